/*
 * Converts the raw DMT rows once into timing records and searches them by size and rate.
 * GetDMTData returns the record itself, while GetDmtTiming derives blanking and sync sums from it.
 * readDMTFromDir checks the installation's lists against the same table and stores the accepted
 * ids for offeredIds. Those ids do not narrow the look-ups, which go through the whole table.
 */
#include <zelkvesa/dmtmanager.h>

#include "dmttable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace Zelk {
namespace VESA {

namespace {

s_DMTSchemaData timingOf(const Internal::DmtRow& row)
{
    s_DMTSchemaData t;
    t.pixelClock = float(row.pixelClock);
    t.hActive = quint32(row.width);
    t.hFrontPorch = quint16(row.hFront);
    t.hSync = quint16(row.hSync);
    t.hBackPorch = quint32(row.hBack);
    t.hLeftBorder = quint16(row.hBorder);
    t.hRightBorder = quint16(row.hBorder);
    // The border lies on both sides and counts twice: 640 active, border 8, front porch 8, sync 96
    // and back porch 40 make 640 + 16 + 8 + 96 + 40 = 800.
    t.hTotal = quint32(row.width + 2 * row.hBorder + row.hFront + row.hSync + row.hBack);
    t.hPolarity = row.hPositive ? 0 : 1;
    t.vActive = quint32(row.height);
    t.vFrontPorch = quint16(row.vFront);
    t.vSync = quint16(row.vSync);
    t.vBackPorch = quint32(row.vBack);
    t.vTopBorder = quint16(row.vBorder);
    t.vBottomBorder = quint16(row.vBorder);
    t.vTotal = quint32(row.height + 2 * row.vBorder + row.vFront + row.vSync + row.vBack);
    t.vPolarity = row.vPositive ? 0 : 1;
    // The nominal rate, not one worked out from clock and totals, because look-ups compare against
    // it.
    t.refreshRate = row.nominalRate;
    return t;
}

// Standard blanking first, then DMT list order.
const s_DMTEntry* findEntry(const QVector<s_DMTEntry>& entries, int width, int height, int tenths)
{
    // The first reduced blanking match is kept only as a fallback; a standard one found later in
    // the list still wins.
    const s_DMTEntry* reduced = nullptr;
    for (const s_DMTEntry& e : entries) {
        if (int(e.timing.hActive) != width || int(e.timing.vActive) != height
            || rateToTenths(e.timing.refreshRate) != tenths)
            continue;
        if (!e.reducedBlanking)
            return &e;
        if (!reduced)
            reduced = &e;
    }
    return reduced;
}

const QVector<s_DMTEntry>& builtInEntries()
{
    // Filled on the first call and constant from then on, so the entry pointers findEntry returns
    // stay valid.
    static const QVector<s_DMTEntry> entries = [] {
        QVector<s_DMTEntry> list;
        list.reserve(Internal::kDmtRowCount);
        for (int i = 0; i < Internal::kDmtRowCount; ++i) {
            const Internal::DmtRow& row = Internal::kDmtRows[i];
            list.append(s_DMTEntry{row.dmtId, row.reducedBlanking, timingOf(row)});
        }
        return list;
    }();
    return entries;
}

} // namespace

int rateToTenths(float rate)
{
    // Adding 0.5 before the cut rounds positive rates to the nearest tenth: 59.94 becomes 599 and
    // 60 becomes 600. Comparing whole tenths avoids testing floats for equality.
    return int(rate * 10.0f + 0.5f);
}


DMTManager* DMTManager::instance()
{
    static DMTManager manager;
    return &manager;
}

bool DMTManager::GetDMTData(const QSize& size, float rate, s_DMTSchemaData& out) const
{
    const s_DMTEntry* e = findEntry(builtInEntries(), size.width(), size.height(), rateToTenths(rate));
    if (!e)
        return false;
    // Written only on a match, so the caller's record is untouched when nothing is found.
    out = e->timing;
    return true;
}

QPair<bool, s_DMTSchemaData> DMTManager::GetDMTData(const QSize& size, float rate) const
{
    // Without a match this stays all zero and is returned beside false.
    s_DMTSchemaData out;
    const bool found = GetDMTData(size, rate, out);
    return qMakePair(found, out);
}

QVector<s_DMTEntry> DMTManager::entries() const
{
    return builtInEntries();
}

bool GetDmtTiming(int width, int height, int rateTenths, mode_table_t* entry)
{
    const s_DMTEntry* e = findEntry(builtInEntries(), width, height, rateTenths);
    // A null entry gives false even if the mode exists.
    if (!e || !entry)
        return false;
    const s_DMTSchemaData& t = e->timing;
    entry->htotal = t.hTotal;
    entry->vtotal = t.vTotal;
    // Includes the borders, so it can exceed front porch, sync and back porch together: a total of
    // 800 with 640 active gives 160, of which 16 are borders of 8 on each side.
    entry->hblank = t.hTotal - t.hActive;
    entry->vblank = t.vTotal - t.vActive;
    entry->hsync = t.hSync;
    entry->vsync = t.vSync;
    entry->hsyncbp = quint32(t.hSync) + t.hBackPorch;
    entry->vsyncbp = quint32(t.vSync) + t.vBackPorch;
    entry->width = int(t.hActive);
    entry->height = int(t.vActive);
    entry->refreshTenths = rateToTenths(t.refreshRate);
    entry->pixelClock = t.pixelClock;
    entry->hpol = t.hPolarity;
    entry->vpol = t.vPolarity;
    return true;
}

bool GetDmtTiming(int width, int height, int rateTenths, mode_table_t& entry)
{
    return GetDmtTiming(width, height, rateTenths, &entry);
}

bool DMTManager::readDMTFromDir(const QString& dir, QString& err)
{
    err.clear();
    // Sorted by name, which fixes the order of the offered ids across files.
    const QFileInfoList files = QDir(dir).entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    QStringList errors;
    if (files.isEmpty())
        errors << QStringLiteral("No display timing list in %1").arg(QDir::toNativeSeparators(dir));
    QVector<int> offered;
    for (const QFileInfo& info : files) {
        QFile file(info.filePath());
        QJsonParseError parse{};
        // A file that cannot be opened yields a null document, so it is refused by the same array
        // test as broken JSON.
        const QJsonDocument document =
            file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll(), &parse) : QJsonDocument();
        if (!document.isArray()) {
            errors << QStringLiteral("%1: not a list of timings").arg(info.fileName());
            continue;
        }
        // Collected per file, so that one bad record keeps the whole file out of the offer.
        QVector<int> ids;
        QString why;
        for (const QJsonValue& value : document.array()) {
            const QJsonObject o = value.toObject();
            const int id = o.value(QLatin1String("id")).toInt(-1);
            const auto& table = builtInEntries();
            const auto found = std::find_if(table.cbegin(), table.cend(), [&](const s_DMTEntry& e) {
                // Id, size and rate must all agree with one entry, so a known id with another size
                // is refused. A missing number reads as -1, and a missing rate becomes -9 tenths.
                return e.dmtId == id && int(e.timing.hActive) == o.value(QLatin1String("width")).toInt(-1)
                       && int(e.timing.vActive) == o.value(QLatin1String("height")).toInt(-1)
                       && rateToTenths(e.timing.refreshRate) == rateToTenths(float(o.value(QLatin1String("rate")).toDouble(-1)));
            });
            if (found == table.cend()) {
                why = QStringLiteral("%1: timing %2 is not in the DMT table").arg(info.fileName()).arg(id);
                break;
            }
            ids.append(id);
        }
        if (why.isEmpty())
            offered += ids;
        else
            errors << why;
    }
    // Replaces the result of an earlier call, even when errors are reported; ids listed twice stay
    // twice.
    m_offered = offered;
    err = errors.join(QLatin1Char('\n'));
    return errors.isEmpty();
}

QVector<int> DMTManager::offeredIds() const
{
    return m_offered;
}

} // namespace VESA
} // namespace Zelk
