// The DMT table against the DMT list of edid-decode, and the look-up rules.

#include <zelkvesa/dmtmanager.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Zelk::VESA;

// Checks the DMT table against what the edid-decode tool prints, then look-ups by size and rate,
// JSON lists that choose entries by id, and the equality of timings. The table test takes the ids
// from the tool's list, runs the tool again for each one and turns the answer into a PublishedMode
// through parseMode. The tests share one DMTManager instance, so the ids it offers are those left
// by the last folder read.
struct PublishedMode
{
    int width = 0, height = 0;
    double clock = 0;
    int hFront = 0, hSync = 0, hBack = 0, hBorder = 0, vFront = 0, vSync = 0, vBack = 0, vBorder = 0;
    bool hPositive = false, vPositive = false, interlaced = false, reducedBlanking = false;
};

// Returns the standard output, or an empty string if the program does not start or takes longer
// than 20 seconds. An empty answer matches no pattern, so a failed run shows up as a failed
// assertion in the caller.
QString run(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(20000))
        return QString();
    return QString::fromLatin1(process.readAllStandardOutput());
}

// Reads size, interlacing and clock from the head, then the two direction lines. Only a missing
// head gives false, and then the mode is untouched; a missing direction line leaves its zeros,
// which the comparison with the table has to catch.
bool parseMode(const QString& text, PublishedMode& mode)
{
    // The dot does not cross a line break, so the clock has to stand on the same line as the rate.
    static const QRegularExpression head(QStringLiteral(R"(DMT 0x[0-9a-f]+:\s+(\d+)x(\d+)(i?)\s+\S+ Hz.*?([\d.]+) MHz)"));
    // One pattern serves both directions. The border part is optional; where it is absent the
    // capture is empty and toInt() makes it 0.
    static const QRegularExpression line(
        QStringLiteral(R"(([HV])front\s+(\d+) [HV]sync\s+(\d+) [HV]back\s+(\d+) [HV]pol ([PN])(?: [HV]border (\d+))?)"));
    const auto h = head.match(text);
    if (!h.hasMatch())
        return false;
    mode.width = h.captured(1).toInt();
    mode.height = h.captured(2).toInt();
    mode.interlaced = !h.captured(3).isEmpty();
    mode.clock = h.captured(4).toDouble();
    // Only the first line is searched, so later text cannot set the flag. The bracket is left open
    // on purpose of matching: "(RB)" and "(RBv2)" both count.
    mode.reducedBlanking = text.section(QLatin1Char('\n'), 0, 0).contains(QLatin1String("(RB"));
    auto it = line.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        const bool horizontal = m.captured(1) == QLatin1String("H");
        (horizontal ? mode.hFront : mode.vFront) = m.captured(2).toInt();
        (horizontal ? mode.hSync : mode.vSync) = m.captured(3).toInt();
        (horizontal ? mode.hBack : mode.vBack) = m.captured(4).toInt();
        (horizontal ? mode.hPositive : mode.vPositive) = m.captured(5) == QLatin1String("P");
        (horizontal ? mode.hBorder : mode.vBorder) = m.captured(6).toInt();
    }
    return true;
}

TEST(DmtTable, everyEntryMatchesThePublishedDmtList)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("edid-decode"));
    if (tool.isEmpty())
        GTEST_SKIP() << "edid-decode is not installed";
    const QString list = run(tool, {QStringLiteral("--list-dmts")});
    // The multiline option lets ^ match at the start of each line; without it only the start of
    // the whole list could match.
    static const QRegularExpression idPattern(QStringLiteral(R"(^DMT (0x[0-9a-f]+):\s+\d+x\d+(i?))"),
                                              QRegularExpression::MultilineOption);
    QMap<int, PublishedMode> published;
    auto it = idPattern.globalMatch(list);
    while (it.hasNext()) {
        const auto m = it.next();
        PublishedMode mode;
        ASSERT_TRUE(parseMode(run(tool, {QStringLiteral("--dmt"), m.captured(1)}), mode)) << m.captured(1).toStdString();
        // Interlaced modes are dropped here, so an interlaced entry in the table would fail the
        // contains check below.
        if (!mode.interlaced)
            published.insert(m.captured(1).toInt(nullptr, 16), mode);
    }
    // Stops an empty or barely parsed list from being compared as if it were the published one.
    ASSERT_GT(published.size(), 80);

    const auto entries = DMTManager::instance()->entries();
    // With the contains check below, equal counts mean that no published mode is missing, as long
    // as no id occurs twice in the table.
    EXPECT_EQ(entries.size(), published.size());
    for (const s_DMTEntry& e : entries) {
        SCOPED_TRACE(QStringLiteral("DMT 0x%1").arg(e.dmtId, 2, 16, QLatin1Char('0')).toStdString());
        ASSERT_TRUE(published.contains(e.dmtId));
        const PublishedMode& p = published.value(e.dmtId);
        const s_DMTSchemaData& t = e.timing;
        EXPECT_EQ(int(t.hActive), p.width);
        EXPECT_EQ(int(t.vActive), p.height);
        EXPECT_NEAR(t.pixelClock, p.clock, 0.0005);
        EXPECT_EQ(t.hFrontPorch, p.hFront);
        EXPECT_EQ(t.hSync, p.hSync);
        EXPECT_EQ(int(t.hBackPorch), p.hBack);
        EXPECT_EQ(t.hLeftBorder, p.hBorder);
        EXPECT_EQ(t.vFrontPorch, p.vFront);
        EXPECT_EQ(t.vSync, p.vSync);
        EXPECT_EQ(int(t.vBackPorch), p.vBack);
        EXPECT_EQ(t.vTopBorder, p.vBorder);
        // The table stores 0 for a positive sync and 1 for a negative one.
        EXPECT_EQ(t.hPolarity, p.hPositive ? 0 : 1);
        EXPECT_EQ(t.vPolarity, p.vPositive ? 0 : 1);
        EXPECT_EQ(e.reducedBlanking, p.reducedBlanking);
        // A border lies on both sides, hence twice. For 1920x1080 at 60 Hz: 1920 + 2 * 0 + 88 + 44
        // + 148 = 2200.
        EXPECT_EQ(int(t.hTotal), p.width + 2 * p.hBorder + p.hFront + p.hSync + p.hBack);
        EXPECT_EQ(int(t.vTotal), p.height + 2 * p.vBorder + p.vFront + p.vSync + p.vBack);
        // The nominal rate is within a hertz of the actual one.
        EXPECT_NEAR(t.refreshRate, t.pixelClock * 1e6 / (double(t.hTotal) * t.vTotal), 1.0);
    }
}

TEST(DmtTable, lookUpMatchesNominalTenthsAndPrefersStandardBlanking)
{
    struct Row
    {
        QSize size;
        float rate;
        bool found;
        double clock;
        int hTotal, vTotal;
    };
    // Rates are matched in tenths of a hertz, so 59.94 does not find the 60 Hz entry of 1920x1080
    // but does find the 4096x2160 entry of that rate. The 1680x1050 row expects standard blanking,
    // 2240 - 1680 = 560 pixels, although DMT also has a reduced-blanking mode of that size and
    // rate.
    const Row rows[] = {
        {QSize(1920, 1080), 60.0f, true, 148.5, 2200, 1125},
        {QSize(1920, 1080), 59.94f, false, 0, 0, 0},
        {QSize(1920, 1080), 50.0f, false, 0, 0, 0},
        {QSize(1680, 1050), 60.0f, true, 146.25, 2240, 1089},
        {QSize(1600, 900), 60.0f, true, 108.0, 1800, 1000},
        {QSize(4096, 2160), 59.94f, true, 556.188, 4176, 2222},
        {QSize(3840, 2160), 60.0f, false, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.size.width());
        const auto result = DMTManager::instance()->GetDMTData(row.size, row.rate);
        ASSERT_EQ(result.first, row.found);
        if (!row.found)
            continue;
        EXPECT_NEAR(result.second.pixelClock, row.clock, 0.001);
        EXPECT_EQ(int(result.second.hTotal), row.hTotal);
        EXPECT_EQ(int(result.second.vTotal), row.vTotal);
    }

    mode_table_t entry;
    // The rate is given in tenths here: 600 is 60 Hz.
    ASSERT_TRUE(GetDmtTiming(1920, 1080, 600, &entry));
    EXPECT_EQ(entry.hblank, 280u);
    EXPECT_EQ(entry.hsync, 44u);
    // Sync and back porch together, 44 + 148 = 192; taken from the blanking of 280 this leaves the
    // front porch of 88.
    EXPECT_EQ(entry.hsyncbp, 192u);
    EXPECT_EQ(entry.hblank - entry.hsyncbp, 88u);
    EXPECT_EQ(entry.vsyncbp, 41u);
    EXPECT_FALSE(GetDmtTiming(1920, 1080, 599, entry));
    EXPECT_FALSE(GetDmtTiming(1920, 1080, 600, nullptr));
}

// True only if the whole text was written. An existing file is truncated, and the QFile closes on
// return, so the content is on hand for the reader that opens it next.
bool writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// The installation's lists are read in file-name order; a list with one record that does
// not name a DMT entry exactly (id, width, height and rate) is refused whole, while the ids
// of the sound lists are offered all the same.
TEST(DmtManager, timingListsOfferOnlyRecordsThatNameAnEntryExactly)
{
    struct Row
    {
        const char* record;
        bool accepted;
    };
    const Row rows[] = {
        {R"({"id": 16, "width": 1024, "height": 768, "rate": 60})", true},
        {R"({"id": 17, "width": 1024, "height": 768, "rate": 60})", false}, // 17 is the 70 Hz mode
        {R"({"id": 16, "width": 1280, "height": 768, "rate": 60})", false},
        {R"({"id": 16, "width": 1024, "height": 720, "rate": 60})", false},
        {R"({"id": 16, "width": 1024, "height": 768, "rate": 70})", false},
        {R"("16")", false},
    };
    DMTManager* dmt = DMTManager::instance();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.record);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        // Sorts before b.json and is sound, so its id has to be offered whether or not b.json is
        // accepted.
        ASSERT_TRUE(writeFile(dir.filePath("a.json"), R"([{"id": 82, "width": 1920, "height": 1080, "rate": 60}])"));
        ASSERT_TRUE(writeFile(dir.filePath("b.json"), QByteArray("[") + row.record + "]"));
        // Has to be passed over for its suffix; read as a list, it would cause an error in the
        // accepted row too.
        ASSERT_TRUE(writeFile(dir.filePath("c.txt"), "not a timing list"));
        QString error;
        EXPECT_EQ(dmt->readDMTFromDir(dir.path(), error), row.accepted);
        // 82 comes before 16 because the order is that of the files, not of the ids. A false
        // return does not mean that nothing is offered: 82 stays.
        EXPECT_EQ(dmt->offeredIds(), row.accepted ? QVector<int>({82, 16}) : QVector<int>({82}));
        EXPECT_EQ(error.isEmpty(), row.accepted) << error.toStdString();
        if (!row.accepted) {
            EXPECT_TRUE(error.startsWith("b.json: ")) << error.toStdString();
        }
    }

    // A folder without lists, or with nothing but a list that is no array, offers nothing.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString error;
    EXPECT_FALSE(dmt->readDMTFromDir(dir.path(), error));
    // The loop's last row left 82 offered, so this also shows that each read replaces the earlier
    // ids.
    EXPECT_TRUE(dmt->offeredIds().isEmpty());
    EXPECT_TRUE(error.startsWith("No display timing list in ")) << error.toStdString();
    ASSERT_TRUE(writeFile(dir.filePath("x.json"), R"({"id": 82})"));
    EXPECT_FALSE(dmt->readDMTFromDir(dir.path(), error));
    EXPECT_EQ(error, QStringLiteral("x.json: not a list of timings"));

    // A list with several wrong records names the first.
    ASSERT_TRUE(QFile::remove(dir.filePath("x.json")));
    ASSERT_TRUE(writeFile(dir.filePath("y.json"), R"([{"id": 17, "width": 1024, "height": 768, "rate": 60},
                                                     {"id": 18, "width": 1024, "height": 768, "rate": 60}])"));
    EXPECT_FALSE(dmt->readDMTFromDir(dir.path(), error));
    // Id 17 does exist, but at 70 Hz: the message means that no entry has this id together with
    // this size and rate.
    EXPECT_EQ(error, QStringLiteral("y.json: timing 17 is not in the DMT table"));
}

TEST(DmtSchemaData, equalityIgnoresOnlyThePixelClock)
{
    s_DMTSchemaData a;
    DMTManager::instance()->GetDMTData(QSize(1280, 720), 60.0f, a);
    s_DMTSchemaData b = a;
    b.pixelClock = 1.0f;
    EXPECT_EQ(a, b);
    b.hTotal += 1;
    EXPECT_NE(a, b);
    // Undoes the change of hTotal, so that the refresh rate is the only difference left.
    b = a;
    b.refreshRate = 60.001f;
    EXPECT_NE(a, b);
    // The flat fields and the two direction records must hold the same values.
    EXPECT_EQ(a.hTotal, a.horizontal.total);
    EXPECT_EQ(a.vSync, a.vertical.syncWidth);
}

} // namespace
