#include <ajson/ajson.h>

#include <commalocale.h>

#include <gtest/gtest.h>

namespace {

struct Inner
{
    std::string name;
    std::uint16_t port = 0;
};

struct Sample
{
    bool flag = false;
    std::int32_t number = -1;
    double ratio = 0;
    std::string text;
    std::vector<std::string> words;
    std::vector<Inner> inners;
    Inner single;
};

} // namespace

// Declared in another order than the members, to show that the list decides.
AJSON_FIELDS(Inner, port, name)
AJSON_FIELDS(Sample, text, flag, number, ratio, words, inners, single)

TEST(Ajson, declaredKeyListIsKeptVerbatim)
{
    EXPECT_STREQ(ajson::fieldList<Sample>(), "text, flag, number, ratio, words, inners, single");
}

TEST(Ajson, writesCompactTextInDeclaredOrder)
{
    Sample sample;
    EXPECT_EQ(ajson::toText(sample),
              R"({"text":"","flag":0,"number":-1,"ratio":0,"words":[],"inners":[],"single":{"port":0,"name":""}})");

    sample.flag = true;
    sample.number = 2147483647;
    sample.words = {"a", "b"};
    sample.inners = {{"x", 1}, {"y", 65535}};
    EXPECT_EQ(ajson::toText(sample),
              R"({"text":"","flag":1,"number":2147483647,"ratio":0,"words":["a","b"],)"
              R"("inners":[{"port":1,"name":"x"},{"port":65535,"name":"y"}],"single":{"port":0,"name":""}})");
}

TEST(Ajson, floatingPointUsesEightSignificantDigits)
{
    const std::pair<double, const char*> cases[] = {
        {0.0, "0"}, {1.5, "1.5"}, {3.0, "3"}, {-2.25, "-2.25"}, {0.123456789, "0.12345679"},
        {123456789.0, "1.2345679e+08"}, {1e20, "1e+20"}, {1e-5, "1e-05"}, {1.3, "1.3"}, {1.5e-9, "1.5e-09"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ajson::dump(ajson::toJson(c.first)), c.second) << c.first;
}

TEST(Ajson, numbersIgnoreTheUsersLocale)
{
    CommaLocale german;
    if (!german.active())
        GTEST_SKIP() << "no locale with a decimal comma could be made here";
    const std::pair<double, const char*> cases[] = {{1.3, "1.3"}, {1.5e-9, "1.5e-09"}, {-2.25, "-2.25"}};
    for (const auto& c : cases)
        EXPECT_EQ(ajson::dump(ajson::toJson(c.first)), c.second) << c.first;
    Sample sample;
    sample.ratio = 1.3;
    const std::string text = ajson::toText(sample);
    Sample back;
    std::string error;
    ASSERT_TRUE(ajson::fromText(text, back, error)) << error;
    EXPECT_DOUBLE_EQ(back.ratio, 1.3);
    EXPECT_EQ(ajson::toText(back), text);
}

TEST(Ajson, stringsEscapeQuotesBackslashesAndControls)
{
    const std::pair<std::string, std::string> cases[] = {
        {"plain", R"("plain")"},
        {"q\"b\\", R"("q\"b\\")"},
        {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
        {std::string("\x01\x0b\x1f", 3), R"("\u0001\u000B\u001F")"},
        {std::string("ab\0cd", 5), R"("ab")"},
        {"a/b", R"("a/b")"},
        {"\xe4\xb8\xad", "\"\xe4\xb8\xad\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ajson::dump(ajson::toJson(c.first)), c.second);
}

TEST(Ajson, readsKeysInAnyOrderAndSkipsUnknownOnes)
{
    Sample sample;
    std::string error;
    ASSERT_TRUE(ajson::fromText(R"({"unknown":{"deep":[1,2]},"number":7,"text":"t","single":{"name":"n","port":9}})",
                                sample, error))
        << error;
    EXPECT_EQ(sample.number, 7);
    EXPECT_EQ(sample.text, "t");
    EXPECT_EQ(sample.single.name, "n");
    EXPECT_EQ(sample.single.port, 9);
    EXPECT_FALSE(sample.flag) << "missing keys keep their values";

    Sample untouched;
    untouched.number = 55;
    ASSERT_TRUE(ajson::fromText("{}", untouched, error));
    EXPECT_EQ(untouched.number, 55);
}

TEST(Ajson, booleansAcceptWordsInAnyCaseAndNumbers)
{
    const std::pair<const char*, bool> cases[] = {
        {R"({"flag":1})", true},     {R"({"flag":0})", false},      {R"({"flag":true})", true},
        {R"({"flag":TRUE})", true},  {R"({"flag":"True"})", true},  {R"({"flag":false})", false},
        {R"({"flag":"yes"})", false}, {R"({"flag":2})", true},        {R"({"flag":-1})", true},
        {R"({"flag":0.5})", true},   {R"({"flag":0.0})", false},
    };
    for (const auto& c : cases) {
        Sample sample;
        sample.flag = !c.second;
        std::string error;
        ASSERT_TRUE(ajson::fromText(c.first, sample, error)) << c.first << " " << error;
        EXPECT_EQ(sample.flag, c.second) << c.first;
    }
}

TEST(Ajson, wordsInsideStringsKeepTheirCase)
{
    // Only bare words are read in any case; text in quotes, also after an escaped quote,
    // comes back as it was written.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"text":"TRUE False Null"})", "TRUE False Null"},
        {R"({"text":"say \"True\" or NULL"})", "say \"True\" or NULL"},
        {R"({"text":"C:\\FALSE"})", "C:\\FALSE"},
    };
    for (const auto& c : cases) {
        Sample sample;
        std::string error;
        ASSERT_TRUE(ajson::fromText(c.first, sample, error)) << c.first << " " << error;
        EXPECT_EQ(sample.text, c.second) << c.first;
    }
}

TEST(Ajson, refusesBadTextWithAnErrorText)
{
    // The error text names what was wrong and, for a member, where.
    const std::pair<const char*, const char*> cases[] = {
        {"", "empty text"},
        {" \r\n\t", "empty text"},
        {"[1,2]", "does not hold one JSON object"},
        {R"({"number":)", ""},                         // syntax error
        {R"({"number":"7"})", "integer at \"number\""}, // wrong kind
        {R"({"number":2147483648})", "out of range at \"number\""},
        {R"({"single":{"port":-1}})", "out of range at \"single.port\""}, // 16 bits
        {R"({"words":["a",3]})", "string at \"words[1]\""},
        {R"({"number":1.5})", "integer at \"number\""},
        {R"({"flag":yes})", ""}, // bare word
        {R"({"flag":null})", "boolean at \"flag\""},
        {R"({"flag":Null})", "boolean at \"flag\""},
        {R"({"flag":[1]})", "boolean at \"flag\""},
        {R"({"flag":{}})", "boolean at \"flag\""},
    };
    for (const auto& c : cases) {
        Sample sample;
        std::string error;
        EXPECT_FALSE(ajson::fromText(c.first, sample, error)) << c.first;
        EXPECT_FALSE(error.empty()) << c.first;
        EXPECT_NE(error.find(c.second), std::string::npos) << c.first << ": " << error;
    }
}

TEST(Ajson, roundTripGivesTheSameText)
{
    Sample sample;
    sample.flag = true;
    sample.number = -42;
    sample.ratio = 1.25;
    sample.text = "line\nbreak \"quoted\"";
    sample.words = {"", "x"};
    sample.inners = {{"n", 5200}};
    const std::string text = ajson::toText(sample);
    Sample back;
    std::string error;
    ASSERT_TRUE(ajson::fromText(text, back, error)) << error;
    EXPECT_EQ(ajson::toText(back), text);
}
