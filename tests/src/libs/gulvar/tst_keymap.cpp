/*
 * Feeds key map XML to Gulvar::parseKeyMap and compares the code and processor pairs that come
 * back. The first two tests run tables of inline XML through parsed(): one covers single entries,
 * where a bad one is dropped and the parse still succeeds, the other whole documents that may be
 * rejected. The last test puts the keypad_config.xml from the source tree through the same helper.
 */
#include <gulvar/commandmanager.h>

#include <QFile>

#include <gtest/gtest.h>

#include <set>

using Gulvar::KeyMapEntry;

namespace {

// Returns the entries even when the parse fails, so a caller can check that a failure left none
// behind. Order and duplicates are kept, and the error text is dropped.
std::vector<std::pair<unsigned, std::string>> parsed(const QByteArray& xml, bool* ok = nullptr)
{
    std::vector<KeyMapEntry> entries;
    QString error;
    const bool result = Gulvar::parseKeyMap(xml, entries, error);
    if (ok)
        *ok = result;
    std::vector<std::pair<unsigned, std::string>> out;
    for (const auto& e : entries)
        out.emplace_back(e.code, e.processor);
    return out;
}

using Pairs = std::vector<std::pair<unsigned, std::string>>;

} // namespace

TEST(KeyMap, EntriesAndRanges)
{
    struct Row
    {
        const char* name;
        QByteArray body;
        Pairs expected;
    };
    // Both ends of a range count, so 17-24 gives eight entries, while 24-17 gives none. The
    // 22-2000000004 row is followed by a valid key 1, which shows that a refused range doesn't
    // stop the entries after it; 65535 is still accepted as a code.
    const Row rows[] = {
        {"key wins over range", R"(<entry key="5" range="1-10" processor="A"/>)", {{5, "A"}}},
        {"range of eight", R"(<entry range="17-24" processor="A"/>)",
         {{17, "A"}, {18, "A"}, {19, "A"}, {20, "A"}, {21, "A"}, {22, "A"}, {23, "A"}, {24, "A"}}},
        {"reversed range adds none", R"(<entry range="24-17" processor="A"/>)", {}},
        {"signed key", R"(<entry key="+7" processor="A"/>)", {{7, "A"}}},
        {"file order", R"(<entry key="99" processor="B"/><entry key="99" processor="A"/>)", {{99, "B"}, {99, "A"}}},
        {"neither attribute", R"(<entry processor="A"/>)", {}},
        {"other children ignored", R"(<other key="3" processor="A"/><entry key="4" processor="A"/>)", {{4, "A"}}},
        {"no processor skipped", R"(<entry key="3"/><entry key="4" processor="A"/>)", {{4, "A"}}},
        {"non-numeric key skipped", R"(<entry key="x3" processor="A"/><entry key="3 " processor="A"/>)", {}},
        {"range without dash skipped", R"(<entry range="1724" processor="A"/>)", {}},
        {"range with text skipped", R"(<entry range="1-b" processor="A"/>)", {}},
        {"range beyond 16-bit codes skipped", R"(<entry range="22-2000000004" processor="A"/><entry key="1" processor="A"/>)",
         {{1, "A"}}},
        {"range below zero skipped", R"(<entry range="-3-2" processor="A"/>)", {}},
        {"range ending at the last code", R"(<entry range="65535-65535" processor="A"/>)", {{65535, "A"}}},
        {"attribute names are case-sensitive", R"(<entry Key="3" processor="A"/>)", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bool ok = false;
        EXPECT_EQ(parsed("<entrys>" + row.body + "</entrys>", &ok), row.expected);
        EXPECT_TRUE(ok);
    }
}

TEST(KeyMap, DocumentLevelFailuresLoadNothing)
{
    struct Row
    {
        const char* name;
        QByteArray xml;
        bool ok;
        Pairs expected;
    };
    // The unparsable row has a readable key 1 ahead of the mismatched end tag, yet expects no
    // entries: a failure must not hand back a partial map.
    const Row rows[] = {
        {"byte-order mark", "\xEF\xBB\xBF<?xml version=\"1.0\"?><entrys><entry key=\"1\" processor=\"A\"/></entrys>", true,
         {{1, "A"}}},
        {"wrong root", R"(<entries><entry key="1" processor="A"/></entries>)", false, {}},
        {"second top-level root is found", R"(<x/><entrys><entry key="2" processor="A"/></entrys>)", true, {{2, "A"}}},
        {"unparsable", R"(<entrys><entry key="1" processor="A"></entrys>)", false, {}},
        {"empty", "", false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Starts as the opposite of the expected result, so the check below can pass only if
        // parsed() writes the flag.
        bool ok = !row.ok;
        EXPECT_EQ(parsed(row.xml, &ok), row.expected);
        EXPECT_EQ(ok, row.ok);
    }
}

TEST(KeyMap, ShippedFileNamesOnlyKnownProcessors)
{
    QFile file(QStringLiteral(TIVEN_TEST_SOURCE_DIR "/src/libs/gulvar/share/config/keypad_config.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    bool ok = false;
    const Pairs entries = parsed(file.readAll(), &ok);
    ASSERT_TRUE(ok);
    // A processor name newly used in the shipped file must be added here too, or the loop below
    // fails.
    const std::set<std::string> known = {"TransactionCommand", "FunctionCommand", "NumberCommand", "MixPresetCommand",
                                         "InputCommand",       "LayerCommand",    "ScreenCommand",  "test"};
    std::set<unsigned> codes;
    for (const auto& [code, processor] : entries) {
        EXPECT_TRUE(known.count(processor)) << processor;
        codes.insert(code);
    }
    // Checks only that each of these codes occurs at least once, not which processor it is mapped
    // to.
    for (unsigned pageKey : {81u, 82u, 83u, 84u, 85u, 86u, 87u, 88u})
        EXPECT_TRUE(codes.count(pageKey)) << pageKey;
}
