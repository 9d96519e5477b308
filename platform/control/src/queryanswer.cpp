/*
 * Checks a device's answer against the call that asked for it and writes it into the model objects
 * the call names. The work has two phases: each value is checked and turned into a deferred write,
 * and the writes run only after the whole answer has passed, so a refused answer leaves the model
 * as it was. One checker carries the first error through all fields, while the field functions for
 * inputs, outputs, devices and connectors choose the setter by key. Captured pictures take their
 * own path, with a length and checksum test. Unknown classes and keys are passed over without an
 * error.
 */
#include "queryanswer.h"

#include <model/borderfuse.h>
#include <model/connector.h>
#include <model/device.h>
#include <model/input.h>
#include <model/mattingparamer.h>
#include <model/output.h>
#include <model/screen.h>
#include <model/slot.h>

#include <zelkvesa/dmtschemadata.h>

#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace control {
namespace detail {

namespace {

// The value tags of README.md, "Device commands".
enum : quint8 { TBool = 1, TInteger = 2, TReal = 3, TText = 4, TBytes = 5, TRect = 6, TSize = 7, TPoint = 8, TList = 12, TRecord = 14 };

// Kept as 64-bit numbers, so that a value outside the 32-bit range is compared as it is and
// refused, not cut down first.
constexpr qint64 kInt32Min = std::numeric_limits<qint32>::min();
constexpr qint64 kInt32Max = std::numeric_limits<qint32>::max();
constexpr qint64 kUInt32Max = std::numeric_limits<quint32>::max();

using Writes = std::vector<std::function<void()>>;

// Checked reads of an answer's values; the first misfit sticks, with the field it is in.
class Fit
{
public:
    // Refers to the caller's string and uses it as its state: an empty string means that nothing
    // has failed. The string must be empty at the start, or every later check of ok() fails.
    explicit Fit(QString& error) : m_error(error) {}

    bool ok() const { return m_error.isEmpty(); }
    void at(const QString& where) { m_where = where; }
    // Later misfits do not replace the first, which names the real cause. The false it returns
    // lets a check end in "|| fail(...)" and pass the failure straight on.
    bool fail(const QString& why)
    {
        if (m_error.isEmpty())
            m_error = QStringLiteral("%1: %2").arg(m_where, why);
        return false;
    }
    // Every typed read begins here, because the other members of a value mean something only under
    // the matching tag.
    bool tag(const AnswerValue& v, quint8 tag)
    {
        return v.tag == tag || fail(QStringLiteral("a value of tag %1 where %2 belongs").arg(v.tag).arg(tag));
    }
    bool boolean(const AnswerValue& v, bool& out)
    {
        if (!tag(v, TBool))
            return false;
        out = v.boolean;
        return true;
    }
    // Both bounds are inclusive, and out is left alone on a misfit. With bounds 0 and 255, 255
    // passes and 256 fails.
    bool integer(const AnswerValue& v, qint64 lo, qint64 hi, qint64& out)
    {
        if (!tag(v, TInteger))
            return false;
        if (v.integer < lo || v.integer > hi)
            return fail(QStringLiteral("%1 is not from %2 to %3").arg(v.integer).arg(lo).arg(hi));
        out = v.integer;
        return true;
    }
    bool int32(const AnswerValue& v, int& out)
    {
        qint64 n = 0;
        if (!integer(v, kInt32Min, kInt32Max, n))
            return false;
        out = int(n);
        return true;
    }
    bool real(const AnswerValue& v, double lo, double hi, double& out)
    {
        if (!tag(v, TReal))
            return false;
        // Written as a negated "inside" test so that a NaN fails too: each comparison with NaN is
        // false, where "below lo or above hi" would let it through.
        if (!(v.real >= lo && v.real <= hi))
            return fail(QStringLiteral("%1 is not from %2 to %3").arg(v.real).arg(lo).arg(hi));
        out = v.real;
        return true;
    }
    bool text(const AnswerValue& v, QString& out)
    {
        if (!tag(v, TText))
            return false;
        out = v.text;
        return true;
    }
    bool rect(const AnswerValue& v, QRect& out)
    {
        if (!tag(v, TRect))
            return false;
        out = QRect(v.ints[0], v.ints[1], v.ints[2], v.ints[3]);
        return true;
    }
    bool size(const AnswerValue& v, QSize& out)
    {
        if (!tag(v, TSize))
            return false;
        // Zero is allowed and each side may reach 65535: 0x0 passes, 65536x10 does not.
        if (v.ints[0] < 0 || v.ints[1] < 0 || v.ints[0] > 65535 || v.ints[1] > 65535)
            return fail(QStringLiteral("a size of %1x%2").arg(v.ints[0]).arg(v.ints[1]));
        out = QSize(v.ints[0], v.ints[1]);
        return true;
    }
    bool point(const AnswerValue& v, QPoint& out)
    {
        if (!tag(v, TPoint))
            return false;
        out = QPoint(v.ints[0], v.ints[1]);
        return true;
    }
    // A record of that type with that many fields.
    bool record(const AnswerValue& v, const char* type, size_t fields)
    {
        if (!tag(v, TRecord))
            return false;
        if (v.text != QLatin1String(type) || v.items.size() != fields)
            return fail(QStringLiteral("a record %1 of %2 fields where %3 of %4 belongs")
                            .arg(v.text)
                            .arg(v.items.size())
                            .arg(QLatin1String(type))
                            .arg(fields));
        return true;
    }
    bool list(const AnswerValue& v) { return tag(v, TList); }

    // Item 0 is the pixel clock and item 17 the refresh rate, both real; items 1 to 16 are
    // integers and land in f[0] to f[15], horizontal half first.
    bool timing(const AnswerValue& v, Zelk::VESA::s_DMTSchemaData& out)
    {
        if (!record(v, "s_DMTSchemaData", 18))
            return false;
        double clock = 0;
        double rate = 0;
        qint64 f[16] = {};
        // Totals, porches and active sizes are 32 bits, polarities signed, borders,
        // front porches and syncs 16 bits.
        const qint64 hi[16] = {kUInt32Max, kUInt32Max, kInt32Max, kUInt32Max, 65535, 65535, 65535, 65535,
                               kUInt32Max, kUInt32Max, kInt32Max, kUInt32Max, 65535, 65535, 65535, 65535};
        if (!real(v.items[0], 0, 1e6, clock) || !real(v.items[17], 0, 1000, rate))
            return false;
        // An upper bound of kInt32Max marks a signed field, which then also gets the negative half
        // of the range. These are f[2] and f[10], the polarities: -1 passes there, while in f[3],
        // the active width, it fails.
        for (int i = 0; i < 16; ++i)
            if (!integer(v.items[size_t(i + 1)], hi[i] == kInt32Max ? kInt32Min : 0, hi[i], f[i]))
                return false;
        // The narrowing casts from here on lose no integer value, as each was held to the range of
        // its target above. Nothing is written to out before all 18 items have passed.
        out.pixelClock = float(clock);
        out.hTotal = quint32(f[0]);
        out.hBackPorch = quint32(f[1]);
        out.hPolarity = qint32(f[2]);
        out.hActive = quint32(f[3]);
        out.hRightBorder = quint16(f[4]);
        out.hFrontPorch = quint16(f[5]);
        out.hSync = quint16(f[6]);
        out.hLeftBorder = quint16(f[7]);
        out.vTotal = quint32(f[8]);
        out.vBackPorch = quint32(f[9]);
        out.vPolarity = qint32(f[10]);
        out.vActive = quint32(f[11]);
        out.vBottomBorder = quint16(f[12]);
        out.vFrontPorch = quint16(f[13]);
        out.vSync = quint16(f[14]);
        out.vTopBorder = quint16(f[15]);
        out.refreshRate = float(rate);
        return true;
    }
    bool rgb(const AnswerValue& v, s_RGBAll& out)
    {
        return record(v, "s_RGBAll", 4) && int32(v.items[0], out.m1) && int32(v.items[1], out.m2)
               && int32(v.items[2], out.m3) && int32(v.items[3], out.m4);
    }
    bool matting(const AnswerValue& v, Model::MattingParamer& out)
    {
        qint64 type = 0;
        // The chain stops at the first misfit, which can leave out half filled, so it may be used
        // only when this returns true. The comma expression at the end assigns the type and then
        // yields true, because type 0 would otherwise count as a failure.
        return record(v, "MattingParamer", 12) && int32(v.items[0], out.brightnessThreshold)
               && int32(v.items[1], out.brightnessGain) && int32(v.items[2], out.reserved1)
               && real(v.items[3], -1e9, 1e9, out.backgroundThreshold)
               && real(v.items[4], -1e9, 1e9, out.foregroundThreshold) && int32(v.items[5], out.pickX)
               && int32(v.items[6], out.pickY) && int32(v.items[7], out.keyRed) && int32(v.items[8], out.keyGreen)
               && int32(v.items[9], out.keyBlue) && int32(v.items[10], out.reserved2)
               && integer(v.items[11], 0, 1, type) && (out.type = Model::MattingParamer::EnMattingType(type), true);
    }
    // Appends to out, so the caller passes an empty list. One bad item fails the whole list, and
    // the items before it stay in out.
    bool borderFuse(const AnswerValue& v, std::vector<Model::BorderFuse>& out)
    {
        if (!list(v))
            return false;
        for (const AnswerValue& item : v.items) {
            qint64 type = 0;
            bool enable = false;
            int width = 0;
            double gamma = 0;
            if (!record(item, "BorderFuse", 4) || !integer(item.items[0], 0, 3, type) || !boolean(item.items[1], enable)
                || !int32(item.items[2], width) || !real(item.items[3], -1e9, 1e9, gamma))
                return false;
            Model::BorderFuse fuse{Model::BorderFuse::BorderType(type)};
            fuse.setEnable(enable);
            fuse.setWidth(width);
            fuse.setGamma(gamma);
            out.push_back(fuse);
        }
        return true;
    }
    bool power(const AnswerValue& v, Model::Power& out)
    {
        qint64 position = 0;
        bool present = false;
        bool ok = false;
        bool signal = false;
        int status = 0;
        // The record is tested first in the chain, so items 0 to 4 exist by the time they are
        // read.
        if (!record(v, "Power", 5) || !integer(v.items[0], 0, 255, position) || !boolean(v.items[1], present)
            || !boolean(v.items[2], ok) || !boolean(v.items[3], signal) || !int32(v.items[4], status))
            return false;
        out = Model::Power(int(position), present, ok);
        out.setSignal(signal);
        out.setPowerStatus(status);
        return true;
    }
    // Two levels of lists: boards, each with its own list of readings. The value and its limits
    // are taken as raw bytes, with just their tag checked; their meaning is left to whoever shows
    // them. An empty list is valid and gives no boards.
    bool boards(const AnswerValue& v, QVector<Model::s_EachmodleData>& out)
    {
        if (!list(v))
            return false;
        for (const AnswerValue& item : v.items) {
            Model::s_EachmodleData board;
            if (!record(item, "s_EachmodleData", 3) || !int32(item.items[0], board.slotId)
                || !int32(item.items[1], board.modelId) || !list(item.items[2]))
                return false;
            for (const AnswerValue& r : item.items[2].items) {
                Model::s_Sections reading;
                if (!record(r, "s_Sections", 5) || !int32(r.items[0], reading.code) || !tag(r.items[1], TBytes)
                    || !tag(r.items[2], TBytes) || !tag(r.items[3], TBytes) || !int32(r.items[4], reading.state))
                    return false;
                reading.value = r.items[1].bytes;
                reading.max = r.items[2].bytes;
                reading.min = r.items[3].bytes;
                board.sections.push_back(reading);
            }
            out.push_back(board);
        }
        return true;
    }
    bool diagnostics(const AnswerValue& v, Model::s_DeviceDiagnostics& out)
    {
        return record(v, "s_DeviceDiagnostics", 6) && int32(v.items[0], out.deviceId)
               && boards(v.items[1], out.mainControl) && boards(v.items[2], out.ARMControl)
               && boards(v.items[3], out.inputCard) && boards(v.items[4], out.outputCard)
               && boards(v.items[5], out.otherInfo);
    }

private:
    QString& m_error;
    QString m_where;
};

// Fields of the common part of inputs and outputs, under their own keys.
struct IOKeys
{
    int name, testPattern, grid, speed, bright, imageName, crop, cropEnable, mixType, timing, tone, gamma, saturation,
        brightness, contrast, hdcp;
};
// Filled by position, in the order of the members above, so a new member must go into both tables
// at the same place. The numbers overlap: key 7 is the test pattern of an input but the crop
// rectangle of an output, and key 18 is the tone of an input but the timing of an output.
const IOKeys kInputKeys{0, 7, 8, 9, 10, 11, 13, 15, 2, 5, 18, 19, 20, 21, 22, 3};
const IOKeys kOutputKeys{0, 1, 4, 5, 6, 3, 7, 8, 9, 18, 20, 21, 22, 23, 24, 26};

// A field of the common part; false when the key is none of them.
bool ioField(Model::IOProperty* io, const IOKeys& keys, int key, const AnswerValue& v, Fit& fit, Writes& writes)
{
    QString text;
    qint64 n = 0;
    bool flag = false;
    int i = 0;
    double real = 0;
    QRect rect;
    s_RGBAll rgb;
    Zelk::VESA::s_DMTSchemaData timing;
    if (key == keys.name) {
        if (fit.text(v, text))
            writes.push_back([io, text] { io->setName(text); });
    } else if (key == keys.testPattern) {
        if (fit.integer(v, 0, kUInt32Max, n))
            writes.push_back([io, n] { io->setTestPattern(quint32(n)); });
    } else if (key == keys.grid || key == keys.speed || key == keys.bright) {
        // Fields of one type share a branch: the value is checked once and the deferred write
        // picks the setter. The write captures the key table and the value by copy, since it runs
        // after this function has returned.
        if (fit.int32(v, i))
            writes.push_back([io, key, keys, i] {
                if (key == keys.grid)
                    io->setTestPatternGrid(i);
                else if (key == keys.speed)
                    io->setTestPatternSpeed(i);
                else
                    io->setTestPatternBright(i);
            });
    } else if (key == keys.imageName) {
        if (fit.text(v, text))
            writes.push_back([io, text] { io->setCustomTestImageName(text); });
    } else if (key == keys.crop) {
        if (fit.rect(v, rect))
            writes.push_back([io, rect] { io->setIntercept(rect); });
    } else if (key == keys.cropEnable) {
        if (fit.boolean(v, flag))
            writes.push_back([io, flag] { io->setInterceptEnable(flag); });
    } else if (key == keys.mixType) {
        // The bounds are enumerators, so the cast in the write never gets a number outside the
        // two.
        if (fit.integer(v, Model::IOProperty::Mix1x1, Model::IOProperty::MixUnknown, n))
            writes.push_back([io, n] { io->setMixType(Model::IOProperty::MixType(n)); });
    } else if (key == keys.timing) {
        if (fit.timing(v, timing))
            writes.push_back([io, timing] { io->setFrameTiming(timing); });
    } else if (key == keys.tone || key == keys.saturation) {
        if (fit.int32(v, i))
            writes.push_back([io, key, keys, i] {
                if (key == keys.tone)
                    io->getColorProperty().setTone(i);
                else
                    io->getColorProperty().setSaturation(i);
            });
    } else if (key == keys.gamma) {
        if (fit.real(v, -1e9, 1e9, real))
            writes.push_back([io, real] { io->getColorProperty().setGamma(real); });
    } else if (key == keys.brightness || key == keys.contrast) {
        if (fit.rgb(v, rgb))
            writes.push_back([io, key, keys, rgb] {
                if (key == keys.brightness)
                    io->getColorProperty().setRgbBrightness(rgb);
                else
                    io->getColorProperty().setRgbContrast(rgb);
            });
    } else if (key == keys.hdcp) {
        if (fit.boolean(v, flag))
            writes.push_back([io, flag] { io->setHDCPEncrypted(flag); });
    } else {
        return false;
    }
    return true;
}

// The common keys are tried first and end the function when one matches; the switch sees just the
// keys that are the input's own.
void inputField(Model::Input* input, int key, const AnswerValue& v, Fit& fit, Writes& writes)
{
    if (ioField(input, kInputKeys, key, v, fit, writes))
        return;
    qint64 n = 0;
    bool flag = false;
    QRect rect;
    QPoint point;
    Model::MattingParamer matting;
    switch (key) {
    case Model::Input::ColorSpaceKey:
        // As with each field here, the check runs now and the setter later. The number is cast to
        // the enumeration in the write, after its range has been tested.
        if (fit.integer(v, Model::IOProperty::RGBFull, Model::IOProperty::SMPTEReduced, n))
            writes.push_back([input, n] { input->setColorSpace(Model::IOProperty::ColorSpace(n)); });
        break;
    case Model::Input::BitDepthKey:
        if (fit.integer(v, Model::IOProperty::Depth12, Model::IOProperty::Depth8, n))
            writes.push_back([input, n] { input->setBitDepth(Model::IOProperty::BitDepth(n)); });
        break;
    case Model::Input::CropRatio:
        if (fit.rect(v, rect))
            writes.push_back([input, rect] { input->setInterceptRatio(rect); });
        break;
    case Model::Input::MattingEnable:
        if (fit.boolean(v, flag))
            writes.push_back([input, flag] { input->setEnableMatting(flag); });
        break;
    case Model::Input::MattingTypeKey:
        if (fit.integer(v, Model::MattingParamer::Brightness, Model::MattingParamer::Colour, n))
            writes.push_back([input, n] { input->setMattingType(Model::MattingParamer::EnMattingType(n)); });
        break;
    case Model::Input::MattingParam:
        if (fit.matting(v, matting))
            writes.push_back([input, matting] { input->setMattingParam(matting); });
        break;
    case Model::Input::MattingPos:
        if (fit.point(v, point))
            writes.push_back([input, point] { input->setMattingPos(point); });
        break;
    case Model::Input::InterlaceRead:
        if (fit.boolean(v, flag))
            writes.push_back([input, flag] { input->setIsInterlacing(flag); });
        break;
    // A key with no case is ignored and not refused, so a device may send more fields than this
    // code knows.
    default: break;
    }
}

// Same scheme as for inputs, with the output's key table and its own enumerations: the colour
// space here is Output's, not the one of the common base that inputs use.
void outputField(Model::Output* output, int key, const AnswerValue& v, Fit& fit, Writes& writes)
{
    if (ioField(output, kOutputKeys, key, v, fit, writes))
        return;
    qint64 n = 0;
    int i = 0;
    double real = 0;
    QPoint point;
    std::vector<Model::BorderFuse> fuse;
    switch (key) {
    case Model::Output::ColorSpaceKey:
        if (fit.integer(v, Model::Output::RGB, Model::Output::YCbCr, n))
            writes.push_back([output, n] { output->setColorSpace(Model::Output::enumColorSpace(n)); });
        break;
    case Model::Output::SampleRate:
        if (fit.integer(v, Model::Output::Sample444, Model::Output::Sample422, n))
            writes.push_back([output, n] { output->setSampleRate(Model::Output::enumSampleRate(n)); });
        break;
    case Model::Output::SDITypeKey:
        if (fit.integer(v, Model::Output::SDI3GA, Model::Output::SDISD, n))
            writes.push_back([output, n] { output->setSDIType(Model::Output::SDIType(n)); });
        break;
    case Model::Output::OrgPoint:
        if (fit.point(v, point))
            writes.push_back([output, point] { output->setOrgPoint(point); });
        break;
    case Model::Output::FeatherWidth:
        if (fit.int32(v, i))
            writes.push_back([output, i] { output->setFeatherWidth(i); });
        break;
    case Model::Output::FeatherGamma:
        if (fit.real(v, -1e9, 1e9, real))
            writes.push_back([output, real] { output->setFeatherGamma(real); });
        break;
    case Model::Output::BorderFuseList:
        // The list is captured whole and replaces the output's fuses in one call, so an empty list
        // from the device removes them.
        if (fit.borderFuse(v, fuse))
            writes.push_back([output, fuse] { output->setBorderFuse(fuse); });
        break;
    case Model::Output::ZOrder:
        if (fit.int32(v, i))
            writes.push_back([output, i] { output->setZOrder(i); });
        break;
    default: break;
    }
}

// Devices have no part in common with inputs and outputs, so every key is handled in this switch.
void deviceField(Model::Device* device, int key, const AnswerValue& v, Fit& fit, Writes& writes)
{
    qint64 n = 0;
    bool flag = false;
    int i = 0;
    Model::Power power;
    Model::s_DeviceDiagnostics diagnostics;
    switch (key) {
    case Model::Device::GenlockEnable:
        if (fit.boolean(v, flag))
            writes.push_back([device, flag] { device->setGenlockEnabled(flag); });
        break;
    case Model::Device::GenlockValue:
        if (fit.integer(v, Model::Device::GenLock, Model::Device::SyncInput, n))
            writes.push_back([device, n] { device->setGenLockValue(Model::Device::GenLockEnum(n)); });
        break;
    case Model::Device::SyncInputKey:
        // Held to 0 to 255 because the setter is given a uchar: 256 would otherwise become 0.
        if (fit.integer(v, 0, 255, n))
            writes.push_back([device, n] { device->setSyncInpurID(uchar(n)); });
        break;
    case Model::Device::GenlockQuery: // the genlock state
        if (fit.int32(v, i))
            writes.push_back([device, i] { device->setGenlockOnEnum(i); });
        break;
    case Model::Device::PowerQuery:
        if (fit.power(v, power))
            writes.push_back([device, power] {
                // The list is read when the write runs, not when the answer is checked. Several
                // power fields in one answer therefore build on each other: positions 0 and 1 both
                // end up in the list, where copies taken during the check would let the last
                // overwrite the first.
                QList<Model::Power> powers = device->powers();
                const auto same = std::find_if(powers.begin(), powers.end(),
                                               [&](const Model::Power& p) { return p.getPos() == power.getPos(); });
                // The position identifies a power supply: one already listed is replaced in place,
                // a new one goes to the end.
                if (same != powers.end())
                    *same = power;
                else
                    powers.append(power);
                device->setPowers(powers);
            });
        break;
    case Model::Device::SelfCheck:
        // Replaces the whole record, which for a self-test has been emptied by an earlier write of
        // the same answer.
        if (fit.diagnostics(v, diagnostics))
            writes.push_back([device, diagnostics] { device->setDeviceDiagnostics(diagnostics); });
        break;
    default: break;
    }
}

void connectorField(Model::Connector* connector, int key, const AnswerValue& v, Fit& fit, Writes& writes)
{
    bool flag = false;
    QSize size;
    double rate = 0;
    // The signal last, so that whoever follows it finds the frame it carries.
    switch (key) {
    case 0:
        if (fit.boolean(v, flag))
            writes.push_back([connector, flag] { connector->setActived(flag); });
        break;
    case 1:
        // Inserted at the front, while the signal is added at the back. Fields 0, 1 and 2 arrive
        // sorted and the list grows from signal, to size and signal, to rate, size and signal.
        // This works because the list holds the writes of this one object.
        if (fit.size(v, size))
            writes.insert(writes.begin(), [connector, size] { connector->setActualFrameRate(size); });
        break;
    case 2:
        if (fit.real(v, 0, 1000, rate))
            writes.insert(writes.begin(), [connector, rate] { connector->setActualRefresh(float(rate)); });
        break;
    default: break;
    }
}

template<class T>
T* objectOf(const CallRecord& call, const char* className)
{
    return call.object.className == QLatin1String(className) && call.object.address
               ? static_cast<T*>(const_cast<void*>(call.object.address))
               : nullptr;
}

// The connector a device query reads (key 15), when the answer names that one.
Model::Connector* askedConnector(const CallRecord& call, const ObjectKey& key)
{
    const ValueRecord* asked = call.valueOf(Model::Device::ConnectorRead);
    // The stored type is compared first, so that the cast below is made only on a value that holds
    // such a pointer.
    if (!asked || asked->value.type() != typeid(std::shared_ptr<Model::Connector>))
        return nullptr;
    const auto connector = asked->value.cast<std::shared_ptr<Model::Connector>>();
    const auto slot = connector ? connector->getParent() : nullptr;
    // Both the connector's position and its slot's position must match the answer, or readings of
    // one connector would be written into another. A connector without a slot cannot be matched.
    if (!slot || key.key != connector->getPosition() || key.owner != quint32(slot->getPos()))
        return nullptr;
    // The raw pointer outlives the local shared one because the call's record still holds the
    // connector, so the record must live until the writes have run.
    return connector.get();
}

// A connector of the device that a source test (device query 26) answers for, by its
// slot's and its own position.
Model::Connector* testedConnector(const CallRecord& call, Model::Device* device, const ObjectKey& key)
{
    // The owner is limited before it is converted to int, so a large unsigned number cannot turn
    // into a negative slot position.
    if (!device || !call.hasKey(Model::Device::SourceTestQuery) || key.owner > 255)
        return nullptr;
    const auto slot = device->getSlot(int(key.owner));
    if (!slot)
        return nullptr;
    // Found by comparing positions, not by index, so gaps in the connector list or null entries do
    // no harm.
    for (const auto& connector : slot->getConnectors())
        if (connector && quint32(connector->getPosition()) == key.key)
            return connector.get();
    return nullptr;
}

// The losses of the source a source test counted on a connector (field 3, from 0).
void lossesField(Model::Connector* connector, int key, const AnswerValue& v, Fit& fit, Writes& writes)
{
    qint64 count = 0;
    // The key is tested first, so other fields of the connector are skipped without a type check
    // and cannot fail the answer.
    if (key == 3 && fit.integer(v, 0, kInt32Max, count))
        writes.push_back([connector, count] { connector->setLossSourceCnt(int(count)); });
}

} // namespace

// A self-test is sent as an update although it brings readings back, so it is told apart by its
// class and key.
bool isSelfTestRequest(const CallRecord& call)
{
    return call.api == Api::Update && call.modelClass == QLatin1String("Model::Device")
           && call.hasKey(Model::Device::SelfCheck);
}

bool isCaptureRequest(const CallRecord& call)
{
    // Key numbers are counted per class, so each key is looked up only together with the class it
    // belongs to.
    if (call.api != Api::Update)
        return false;
    return (call.modelClass == QLatin1String("Model::Screen") && call.hasKey(Model::Screen::PGMCapture))
           || (call.modelClass == QLatin1String("Model::Input") && call.hasKey(Model::Input::LiveCapture));
}

bool expectsAnswer(const CallRecord& call)
{
    // Queries always have an answer; of the updates, just self-tests and captures do.
    return call.api == Api::Query || isSelfTestRequest(call) || isCaptureRequest(call);
}

bool capturedPicture(const AnswerValue& v, QImage& image, QString& error)
{
    // Emptied first, as the result is judged by whether an image was made: after any failed check
    // it is still null.
    image = QImage();
    // Widened before multiplying, so large sides do not overflow.
    const qint64 pixels = qint64(v.fileWidth) * v.fileHeight;
    // The checks go from cheap to costly and build on each other. The length must be right before
    // the checksum is worth computing, and the size must match three bytes a pixel before the
    // bytes are read as rows: a 4 x 2 picture has 8 pixels and needs exactly 24 bytes. A picture
    // with a zero side is refused.
    if (v.tag != kFileTag)
        error = QStringLiteral("a value of tag %1 where a picture belongs").arg(v.tag);
    else if (quint32(v.bytes.size()) != v.fileLength)
        error = QStringLiteral("the picture brought %1 of %2 bytes").arg(v.bytes.size()).arg(v.fileLength);
    else if (crc32(v.bytes) != v.fileCrc)
        error = QStringLiteral("the picture does not match its checksum");
    else if (pixels == 0 || qint64(v.fileLength) != pixels * 3)
        error = QStringLiteral("a picture of %1 bytes is no %2 x %3 RGB picture")
                    .arg(v.fileLength)
                    .arg(v.fileWidth)
                    .arg(v.fileHeight);
    else
        image = QImage(reinterpret_cast<const uchar*>(v.bytes.constData()), v.fileWidth, v.fileHeight,
                       v.fileWidth * 3, QImage::Format_RGB888)
                    .copy();
    return !image.isNull();
}

// The objects behind the call must stay alive until this returns, since the deferred writes hold
// raw pointers to them. False means that error is set and no write has run.
bool applyAnswer(const CallRecord& call, const DeviceAnswer& answer, QString& error)
{
    // The checker reads an empty string as "no error yet", so text left from an earlier call would
    // make the first field fail.
    error.clear();
    Fit fit(error);
    Writes writes;
    Model::IOProperty* changed = nullptr;
    bool captured = false;
    QString why;
    // Null when the call is about another class. It serves the device's own fields and also the
    // search for the connectors of a source test.
    auto* device = objectOf<Model::Device>(call, "Model::Device");
    // The device's record is the one this test brought: none when it brought no readings.
    if (device && isSelfTestRequest(call))
        writes.push_back([device] { device->setDeviceDiagnostics(Model::s_DeviceDiagnostics()); });
    for (const AnswerObject& object : answer.objects) {
        // Sorted in a copy, since the answer is const. Fields are then handled in ascending key
        // order however the device sent them, and fields with the same key keep their order of
        // arrival.
        auto fields = object.fields;
        std::stable_sort(fields.begin(), fields.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        const QString& cls = object.object.className;
        // Writes are gathered for each object apart, so that a connector putting its frame first
        // moves it ahead of its own signal only, and not ahead of the diagnostics reset or another
        // object's writes.
        Writes own;
        for (const auto& field : fields) {
            // Set before the field is looked at, so that a misfit found at any depth names the
            // class, the object key and the field.
            fit.at(QStringLiteral("%1 %2 field %3").arg(cls).arg(object.object.key).arg(field.first));
            if (cls == QLatin1String("Model::Device") && device) {
                deviceField(device, field.first, field.second, fit, own);
            } else if (cls == QLatin1String("Model::Connector")) {
                // A connector can be matched in two ways: as the one a query read, or as one that
                // a source test counted losses for. The first match wins, and a connector that
                // fits neither is skipped.
                if (Model::Connector* connector = askedConnector(call, object.object))
                    connectorField(connector, field.first, field.second, fit, own);
                else if (Model::Connector* counted = testedConnector(call, device, object.object))
                    lossesField(counted, field.first, field.second, fit, own);
            } else if (cls == QLatin1String("Model::Input")) {
                auto* input = objectOf<Model::Input>(call, "Model::Input");
                // The capture key is taken out before the common input fields, because its value
                // is a picture and not a field that inputField knows. The object key must match,
                // so an answer about another input changes nothing.
                if (input && input->getKeyNo() == object.object.key && field.first == Model::Input::LiveCapture) {
                    QImage image;
                    // A bad picture goes to the checker through fail(), which returns false: the
                    // write is not queued, and the test at the end of the loop body ends the
                    // function.
                    if (isCaptureRequest(call) && (capturedPicture(field.second, image, why) || fit.fail(why))) {
                        own.push_back([input, image] { input->setLiveCaptureImage(image); });
                        captured = true;
                    }
                } else if (input && input->getKeyNo() == object.object.key) {
                    inputField(input, field.first, field.second, fit, own);
                    // One pointer is enough, as a call names one object and just that object is
                    // accepted here.
                    changed = input;
                }
            } else if (cls == QLatin1String("Model::Screen") && field.first == Model::Screen::PGMCapture) {
                auto* screen = objectOf<Model::Screen>(call, "Model::Screen");
                QImage image;
                if (screen && isCaptureRequest(call) && screen->getKeyNo() == object.object.key
                    && (capturedPicture(field.second, image, why) || fit.fail(why))) {
                    // The capture stands for the whole screen; the picture is a reduced copy.
                    const QSize mosaic = screen->getScreenMosaicRect().size();
                    // With a mosaic of 3840x2160 and a picture of 960x540, the size passed on is
                    // 3840x2160. An empty mosaic has no usable size, so the picture's own is
                    // taken.
                    const QSize size = mosaic.isEmpty() ? image.size() : mosaic;
                    own.push_back([screen, image, size] { screen->setLiveCaptureImage(image, size); });
                    captured = true;
                }
            } else if (cls == QLatin1String("Model::Output")) {
                auto* output = objectOf<Model::Output>(call, "Model::Output");
                if (output && output->getKeyNo() == object.object.key) {
                    outputField(output, field.first, field.second, fit, own);
                    changed = output;
                }
            }
            // Tested after each field, so the first misfit ends the work while all the writes are
            // still waiting.
            if (!fit.ok())
                return false;
        }
        writes.insert(writes.end(), own.begin(), own.end());
    }
    // A capture is only whole with its picture.
    if (isCaptureRequest(call) && !captured) {
        error = QStringLiteral("the device brought no picture");
        return false;
    }
    // Nothing from here on can refuse the answer. The order is that of the queue: the diagnostics
    // reset first, if there is one, then object after object.
    for (const auto& write : writes)
        write();
    // Colour values change without a notice of their own.
    if (changed)
        changed->emitModelChanged();
    return true;
}

} // namespace detail
} // namespace control
