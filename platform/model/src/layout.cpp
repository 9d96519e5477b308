/*
 * Loads layout templates from JSON files and hands out copies of them, and maps numbered alpha
 * pictures to their paths. LayoutCatalogue::load() passes each file through parseLayout(),
 * collects the layouts that pass, and swaps the finished list in under the mutex that the lookups
 * also take. One unusable file therefore costs just that file, with its reason added to the error
 * text. Alphamap follows the same pattern: init() builds a new map first and then replaces the old
 * one under its own lock.
 */
#include <model/alphamap.h>
#include <model/layerlayout.h>
#include <model/mvrlayout.h>
#include <model/screenlayout.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>

#include <cmath>

namespace Model {

namespace {
constexpr int kMaxGrid = 16;
constexpr int kMaxWindows = 64;

// Accepts a JSON number only if it is whole and within low..high, both included: with 1..16, 3
// passes while 2.5, 0 and 17 fail. On failure out keeps its old value.
bool intIn(const QJsonValue& value, int low, int high, int& out)
{
    if (!value.isDouble())
        return false;
    // Range first: a number beyond the int range has no int to convert to.
    const double v = value.toDouble();
    // The range test is negated as a whole so that a NaN, for which both comparisons are false, is
    // refused too.
    if (!(v >= low && v <= high) || v != std::floor(v))
        return false;
    out = int(v);
    return true;
}
} // namespace

// Fills layout as it goes, so after a false return it may be half filled and must be dropped. The
// error text is written on failure only.
bool LayoutCatalogue::parseLayout(const QByteArray& json, Layout& layout, QString& error)
{
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parse);
    if (!document.isObject()) {
        // Valid JSON whose top level is an array has no parse error, hence the separate text.
        error = parse.error != QJsonParseError::NoError ? parse.errorString() : QStringLiteral("not an object");
        return false;
    }
    const QJsonObject o = document.object();
    layout.name = o.value(QLatin1String("name")).toString();
    if (layout.name.isEmpty()) {
        error = QStringLiteral("no name");
        return false;
    }
    // rows and cols have to be known before the cells are read, because they bound every cell.
    if (!intIn(o.value(QLatin1String("kind")), 0, 2, layout.kind)
        || !intIn(o.value(QLatin1String("windowCount")), 1, kMaxWindows, layout.windowCount)
        || !intIn(o.value(QLatin1String("rows")), 1, kMaxGrid, layout.rows)
        || !intIn(o.value(QLatin1String("cols")), 1, kMaxGrid, layout.cols)
        || !intIn(o.value(QLatin1String("gapMode")), 0, 2, layout.gapMode)) {
        error = QStringLiteral("kind, windowCount, rows, cols or gapMode out of range");
        return false;
    }
    layout.cells.clear();
    for (const QJsonValue& value : o.value(QLatin1String("cells")).toArray()) {
        const QJsonArray a = value.toArray();
        LayoutCell cell;
        // The tests run left to right: the size before any element is touched, and the position
        // before the span it limits. In a grid of 4 rows, a cell at row 3 can have a rowSpan of 1
        // at most.
        if (a.size() != 4 || !intIn(a[0], 0, layout.rows - 1, cell.row) || !intIn(a[1], 0, layout.cols - 1, cell.col)
            || !intIn(a[2], 1, layout.rows - cell.row, cell.rowSpan) || !intIn(a[3], 1, layout.cols - cell.col, cell.colSpan)) {
            error = QStringLiteral("a cell outside the grid");
            return false;
        }
        layout.cells.append(cell);
    }
    layout.windowRects.clear();
    for (const QJsonValue& value : o.value(QLatin1String("windowRects")).toArray()) {
        const QJsonArray a = value.toArray();
        // at() gives an undefined value past the end, which becomes -1 here, so a short array can
        // be read before its size is checked.
        const QRectF r(a.at(0).toDouble(-1), a.at(1).toDouble(-1), a.at(2).toDouble(-1), a.at(3).toDouble(-1));
        // The small tolerance allows for rounding in x + width and y + height. An x of 0.9 with a
        // width of 0.2 ends at 1.1 and is still refused.
        if (a.size() != 4 || r.x() < 0 || r.y() < 0 || r.width() <= 0 || r.height() <= 0 || r.right() > 1.0 + 1e-9
            || r.bottom() > 1.0 + 1e-9) {
            error = QStringLiteral("a window outside 0..1");
            return false;
        }
        layout.windowRects.append(r);
    }
    // Fewer rectangles than windows are accepted, even none; with a windowCount of 4, a fifth
    // rectangle is refused.
    if (layout.windowRects.size() > layout.windowCount) {
        error = QStringLiteral("more windows than windowCount");
        return false;
    }
    return true;
}

// Returns true only if every file loaded and there was at least one. The layouts that did load are
// installed even when it returns false, and an empty folder leaves the catalogue empty.
bool LayoutCatalogue::load(const QString& dir, QString* error)
{
    const QFileInfoList files = QDir(dir).entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    QList<Layout> layouts;
    QStringList errors;
    for (const QFileInfo& info : files) {
        QFile file(info.filePath());
        Layout layout;
        // Stands as the reason if open() fails; parseLayout() overwrites it when the content is at
        // fault.
        QString why = QStringLiteral("cannot open");
        if (file.open(QIODevice::ReadOnly) && parseLayout(file.readAll(), layout, why)) {
            // The picture shares the base name, so "a.b.json" goes with "a.b.png". The result is
            // not checked: a layout without a picture still counts as loaded.
            layout.picture.load(info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QLatin1String(".png"));
            layouts.append(layout);
        } else {
            errors << QStringLiteral("%1: %2").arg(info.fileName(), why);
        }
    }
    if (files.isEmpty())
        errors << QStringLiteral("No layout template in %1").arg(QDir::toNativeSeparators(dir));
    {
        // Files are read before the lock is taken, so readers wait just for the swap and see
        // either the old list or the new one.
        QMutexLocker lock(&m_mutex);
        m_layouts = layouts;
    }
    if (error)
        *error = errors.join(QLatin1Char('\n'));
    return errors.isEmpty();
}

QList<Layout> LayoutCatalogue::layouts() const
{
    QMutexLocker lock(&m_mutex);
    return m_layouts;
}

// Names are compared case-sensitively. With duplicates the first in file name order wins, and an
// unknown name gives a default-constructed Layout.
Layout LayoutCatalogue::findLayout(const QString& name) const
{
    QMutexLocker lock(&m_mutex);
    for (const Layout& layout : m_layouts)
        if (layout.name == name)
            return layout;
    return Layout();
}

ScreenLayout* ScreenLayout::instance()
{
    static ScreenLayout catalogue;
    return &catalogue;
}

MvrLayout* MvrLayout::instance()
{
    static MvrLayout catalogue;
    return &catalogue;
}

LayerLayout* LayerLayout::instance()
{
    static LayerLayout catalogue;
    return &catalogue;
}

QList<Layout> LayerLayout::getLayout(LayerCount count) const
{
    QList<Layout> found;
    // layouts() returns a copy, so the loop runs without holding the lock.
    for (const Layout& layout : layouts())
        if (count == All || layout.windowCount == int(count))
            found.append(layout);
    return found;
}

Alphamap* Alphamap::instance()
{
    static Alphamap maps;
    return &maps;
}

// Takes files whose base name is a number of zero or more. "007.png" and "7.png" both mean shape
// 7, and the later one in name order replaces the earlier. If nothing fits, the old map is still
// replaced by an empty one and the result is false.
bool Alphamap::init(const QString& configDir)
{
    QMap<int, QString> files;
    const QDir dir(configDir + QLatin1String("/alphamap"));
    for (const QFileInfo& info : dir.entryInfoList({QStringLiteral("*.png")}, QDir::Files, QDir::Name)) {
        bool ok = false;
        const int shape = info.completeBaseName().toInt(&ok);
        if (ok && shape >= 0)
            files.insert(shape, info.absoluteFilePath());
    }
    QMutexLocker lock(&m_mutex);
    m_files = files;
    return !m_files.isEmpty();
}

QString Alphamap::alphamapFile(int shape) const
{
    QMutexLocker lock(&m_mutex);
    return m_files.value(shape);
}

} // namespace Model
