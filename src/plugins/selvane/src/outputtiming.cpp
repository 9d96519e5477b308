/*
 * Turns a resolution and rate into a full timing record, checks its bandwidth against the
 * connector and sends it to the selected outputs. timingForPreset fills a copy of the current
 * timing from the DMT table and falls back to the CVT formula when the table gives nothing usable.
 * sendTimingToSelected then takes a finished record and, for each output it does not skip,
 * compares the bandwidth with the limit of that output's first connector before handing the timing
 * over. The functions keep no state between calls; results travel through reference parameters,
 * and a false return from the fill functions means the record was not written.
 */
#include "outputtiming.h"

#include "outputhelpers.h"

#include <tarvik/outputcontrol.h>

#include <korvowidgets/edidsupplementadvanced.h>
#include <model/connector.h>
#include <model/connectorconfig.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/output.h>
#include <zelkvesa/cvt.h>
#include <zelkvesa/dmtmanager.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QCoreApplication>
#include <QDebug>

#include <cmath>

namespace Selvane {
namespace Internal {

namespace {

constexpr quint32 kMaxTotal = 65535;

// One direction of a DMT entry: total, blanking, sync width, sync width plus back porch.
bool usableDirection(quint32 total, quint32 blank, quint32 syncBack)
{
    // The two comparisons keep the unsigned subtractions in applyDmtEntry from wrapping: active is
    // total minus blanking, front porch is blanking minus sync and back porch.
    return total != 0 && blank <= total && syncBack <= blank;
}

quint32 sumOfParts(quint32 active, quint16 border1, quint16 border2, quint16 sync, quint16 front, quint32 back)
{
    // The first term is 32 bits wide, so the narrower parts are widened before they are added. For
    // example 1920 + 0 + 0 + 44 + 88 + 148 gives 2200.
    return active + border1 + border2 + sync + front + back;
}

} // namespace

bool fillFromDmt(s_DMTSchemaData& t, const QSize& size, float rate)
{
    Zelk::VESA::mode_table_t entry;
    // The table is asked in tenths of a hertz, cut to a whole number: 60 becomes 600.
    if (!Zelk::VESA::GetDmtTiming(size.width(), size.height(), int(rate * 10), &entry))
        return false;
    if (!applyDmtEntry(t, entry)) {
        qWarning() << Q_FUNC_INFO << "unusable DMT entry for" << size << rate << "; using CVT";
        return false;
    }
    return true;
}

bool applyDmtEntry(s_DMTSchemaData& t, const Zelk::VESA::mode_table_t& entry)
{
    // Both directions are checked before the first write, so a bad vertical half cannot leave a
    // record with only its horizontal half replaced.
    if (!usableDirection(entry.htotal, entry.hblank, entry.hsyncbp)
        || !usableDirection(entry.vtotal, entry.vblank, entry.vsyncbp))
        return false;
    // The entry stores cumulative widths, so the parts come from differences. With total 2200,
    // blanking 280, sync plus back porch 192 and sync 44, the front porch is 88, the back porch
    // 148 and the active width 1920.
    t.hFrontPorch = quint16(entry.hblank - entry.hsyncbp);
    t.hSync = quint16(entry.hsync);
    t.hBackPorch = quint16(entry.hsyncbp - entry.hsync);
    t.hTotal = entry.htotal;
    t.hActive = entry.htotal - entry.hblank;
    t.vFrontPorch = quint16(entry.vblank - entry.vsyncbp);
    t.vSync = quint16(entry.vsync);
    t.vBackPorch = quint16(entry.vsyncbp - entry.vsync);
    t.vTotal = entry.vtotal;
    t.vActive = entry.vtotal - entry.vblank;
    return true;
}

bool fillFromCvt(s_DMTSchemaData& t, const QSize& size, float rate)
{
    Zelk::VESA::__mode mode;
    Zelk::VESA::vert_refresh(size.width(), size.height(), rate, 0, 1, 0, 0, &mode);
    Zelk::VESA::__pram params;
    Zelk::VESA::getCvtTiming(&mode, &params);
    // This test has to stay ahead of the assignments, because callers rely on an unchanged record
    // when false is returned.
    if (params.hActive == 0 || params.vActive == 0)
        return false;
    t.hActive = params.hActive;
    t.hFrontPorch = quint16(params.hFrontPorch);
    t.hSync = quint16(params.hSync);
    t.hBackPorch = params.hBackPorch;
    // A total the formula leaves at 0 is rebuilt from the parts, so the assignments above must
    // come first. The borders are those already in the record, since the formula does not set them
    // here.
    t.hTotal = params.hTotal != 0 ? params.hTotal
                                  : sumOfParts(t.hActive, t.hRightBorder, t.hLeftBorder, t.hSync, t.hFrontPorch,
                                               t.hBackPorch);
    t.vActive = params.vActive;
    t.vFrontPorch = quint16(params.vFrontPorch);
    t.vSync = quint16(params.vSync);
    t.vBackPorch = params.vBackPorch;
    t.vTotal = params.vTotal != 0 ? params.vTotal
                                  : sumOfParts(t.vActive, t.vBottomBorder, t.vTopBorder, t.vSync, t.vFrontPorch,
                                               t.vBackPorch);
    return true;
}

void completeRefreshRate(s_DMTSchemaData& t, float rate)
{
    Korvo::Widgets::calcRefreshRate(t, rate);
}

bool timingForPreset(const s_DMTSchemaData& current, const QSize& size, float rate, s_DMTSchemaData& out)
{
    // Working on a copy leaves the result untouched on failure and also lets a caller pass the
    // same object as input and result.
    s_DMTSchemaData t = current;
    if (!fillFromDmt(t, size, rate) && !fillFromCvt(t, size, rate))
        return false;
    completeRefreshRate(t, rate);
    out = t;
    return true;
}

bool timingBandwidth(quint32 hTotal, quint32 vTotal, float rate, quint64& bandwidth)
{
    bandwidth = 0;
    if (hTotal == 0 || vTotal == 0 || hTotal > kMaxTotal || vTotal > kMaxTotal || !std::isfinite(rate) || rate <= 0)
        return false;
    // At 60 Hz, totals of 2200 by 1125 give 148500000. The result is 64 bits wide because large
    // totals at a high rate exceed 32 bits.
    bandwidth = quint64(double(quint64(hTotal) * quint64(vTotal)) * double(rate));
    return true;
}

quint32 outputBandwidthLimit(const Model::Output& output)
{
    const auto connectors = output.getConnectors();
    if (connectors.isEmpty() || !connectors.first())
        return 0;
    Model::s_ConnectorInfo info;
    if (!Model::ConnectorConfig::instance()->findConnectorInfo(Model::CardOutput, connectors.first()->getType(), info))
        return 0;
    return info.getMaxBand();
}

void showBandwidthWarning(QWidget* parent, quint32 limit, quint64 current)
{
    auto* box = new Zelk::Widgets::FramelessMessageBox(parent);
    box->setWindowTitle(QCoreApplication::translate("Selvane::Internal::OutputSupplementEdid", "Tip"));
    box->setText(
        QCoreApplication::translate("Selvane::Internal::OutputSupplementEdid", "The bandwidth exceeded the max bandwidth limit!"));
    box->setInformativeText(QCoreApplication::translate("Selvane::Internal::OutputSupplementEdid",
                                                        "Maximum supported bandwidth:%1M,Current bandwidth:%2M.")
                                .arg(limit / 1000000)
                                .arg(QString::number(double(current) / 1e6, 'f', 1)));
    box->setIcon(QMessageBox::Warning);
    box->setStandardButtons(QMessageBox::Ok);
    // The call blocks until the box is closed, so a loop over several outputs waits here at each
    // warning.
    box->exec();
    box->deleteLater();
}

bool checkBandwidth(QWidget* parent, const s_DMTSchemaData& t, quint32 limit)
{
    quint64 current = 0;
    if (!timingBandwidth(t.hTotal, t.vTotal, t.refreshRate, current)) {
        qWarning() << Q_FUNC_INFO << "timing totals out of range:" << t.hTotal << t.vTotal << t.refreshRate;
        showBandwidthWarning(parent, limit, current);
        return false;
    }
    // A connector whose maximum is not known (0) sets no limit.
    if (limit == 0 || quint64(limit) >= current)
        return true;
    showBandwidthWarning(parent, limit, current);
    return false;
}

int sendTimingToSelected(const s_DMTSchemaData& t, QWidget* warningParent, void (*onRefused)(Model::Output*))
{
    if (!Model::object_brige::instance()->activeDevice())
        return 0;
    int sent = 0;
    for (const auto& ref : Model::object_brige::instance()->selectedOutputs()) {
        Model::Output* output = ref.data();
        if (!output)
            continue;
        if (output->getSlotConnectors().isEmpty()) {
            qWarning() << Q_FUNC_INFO << "output without slot connectors skipped:" << output->getName();
            continue;
        }
        if (isOutputBusy(output)) {
            qWarning() << Q_FUNC_INFO << "output in use skipped:" << output->getName();
            continue;
        }
        // The limit is looked up per output because connectors can differ, so one timing may be
        // sent to some outputs and refused for others, with one warning box for each refusal.
        if (!checkBandwidth(warningParent, t, outputBandwidthLimit(*output)))
            continue;
        Tarvik::OutputControl control(output);
        if (control.updateFrameTimingData({{Model::Output::FrameTiming, any(t)}}))
            ++sent;
        else if (onRefused)
            onRefused(output);
    }
    return sent;
}

} // namespace Internal
} // namespace Selvane
