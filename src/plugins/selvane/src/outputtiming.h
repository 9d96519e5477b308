#pragma once
// Timings of the output pages: a resolution and rate turned into a complete timing record
// (the DMT table first, the CVT formula otherwise), the bandwidth rule, and the send of
// one timing to every selected output.

#include <zelkvesa/dmtmanager.h>
#include <zelkvesa/dmtschemadata.h>

#include <QSize>
#include <QString>

class QWidget;

namespace Model {
class Output;
}

namespace Selvane {
namespace Internal {

using Zelk::VESA::s_DMTSchemaData;

// Porches, sync widths, totals and actives of `t` from the DMT table. False (t untouched)
// when the table has no such mode or its entry cannot be used (a zero total, a blanking
// larger than the total, or sync plus back porch larger than the blanking).
bool fillFromDmt(s_DMTSchemaData& t, const QSize& size, float rate);
// The same from one table entry; false (t untouched) when the entry cannot be used.
bool applyDmtEntry(s_DMTSchemaData& t, const Zelk::VESA::mode_table_t& entry);
// The same fields from the CVT formula; false (t untouched) when the formula gives no mode.
bool fillFromCvt(s_DMTSchemaData& t, const QSize& size, float rate);
// The refresh rate: a positive rate as it is, else computed from the pixel clock.
void completeRefreshRate(s_DMTSchemaData& t, float rate);
// `current` with the timing of size at rate (DMT, else CVT); pixel clock, polarities and
// borders are kept. False when neither gives a mode.
bool timingForPreset(const s_DMTSchemaData& current, const QSize& size, float rate, s_DMTSchemaData& out);

// Pixels per second of the totals at the rate, in 64 bits. False for a total of 0 or
// above 65535, or a rate that is not a finite positive number.
bool timingBandwidth(quint32 hTotal, quint32 vTotal, float rate, quint64& bandwidth);
// The maximum bandwidth of the output's first connector; 0 when it is not known.
quint32 outputBandwidthLimit(const Model::Output& output);
// "Tip" box of a bandwidth above the limit (parent may be null).
void showBandwidthWarning(QWidget* parent, quint32 limit, quint64 current);
// True when the bandwidth of `t` is within `limit` (a limit of 0, not known, sets none);
// otherwise the warning is shown. Totals out of range are refused whatever the limit.
bool checkBandwidth(QWidget* parent, const s_DMTSchemaData& t, quint32 limit);

// Sends `t` as key 18 to every selected output of the active device, in selection order.
// An output without slot connectors or in use is skipped (logged); one whose connector
// cannot carry the bandwidth gets the warning and is skipped; a refusal calls `onRefused`
// with the output. Returns the number of outputs that took the timing.
int sendTimingToSelected(const s_DMTSchemaData& t, QWidget* warningParent,
                         void (*onRefused)(Model::Output*) = nullptr);

} // namespace Internal
} // namespace Selvane
