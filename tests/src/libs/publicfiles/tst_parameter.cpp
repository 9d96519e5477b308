// The variant value and the parameter map: typed reads, defaults, copies and the type
// check on reading.

#include <publicfiles/parameter.h>

#include <model/rgball.h>

#include <QRect>
#include <QSize>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

enum class Key { A = 0, B = 1, C = 2 };

// A Qt message handler is a plain function without state of its own, so the list it fills is
// reached through this pointer, which is null while no catcher lives.
QStringList* g_warnings = nullptr;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The source file follows the text after " @", so a test can check where a warning came from.
    // Qt leaves context.file null when it records no context. Messages of other types are dropped.
    if (type == QtWarningMsg && g_warnings)
        g_warnings->append(message + QStringLiteral(" @") + QString::fromLatin1(context.file ? context.file : ""));
}

// Collects the warnings written while it lives.
struct WarningCatcher
{
    QStringList warnings;
    QtMessageHandler previous;
    WarningCatcher() : previous(qInstallMessageHandler(collect)) { g_warnings = &warnings; }
    ~WarningCatcher()
    {
        // Clearing the pointer would also silence an enclosing catcher, so catchers have to follow
        // one another and not nest.
        g_warnings = nullptr;
        qInstallMessageHandler(previous);
    }
};

TEST(ParameterMap, missingKeyWarnsOnceAndYieldsTheDefault)
{
    const std::map<Key, any> map{{Key::A, any(7)}};
    {
        // The inner block ends this catcher before the next one is made.
        WarningCatcher catcher;
        const s_RGBAll rgb = getParameter<s_RGBAll>(Key::B, map);
        EXPECT_EQ(rgb, s_RGBAll(50, 50, 50, 50));
        ASSERT_EQ(catcher.warnings.size(), 1);
        EXPECT_TRUE(catcher.warnings.first().startsWith(QStringLiteral("Invalid parameter type")));
        EXPECT_TRUE(catcher.warnings.first().contains(QStringLiteral("publicfiles/parameter")));
    }
    WarningCatcher catcher;
    EXPECT_FALSE(getParameter<QSize>(Key::C, map).isValid());
    EXPECT_EQ(getParameter<int>(Key::C, map), 0);
    EXPECT_TRUE(getParameter<QString>(Key::C, map).isEmpty());
    EXPECT_TRUE(getParameter<QRect>(Key::C, map).isNull());
    // Four reads of the same absent key give four warnings: the warning comes with each read, not
    // once per key. The read of the present key below adds none.
    EXPECT_EQ(catcher.warnings.size(), 4);
    EXPECT_EQ(getParameter<int>(Key::A, map), 7);
    EXPECT_EQ(catcher.warnings.size(), 4);
}

TEST(ParameterMap, presentKeyWithEmptyValueYieldsTheDefaultSilently)
{
    std::map<Key, any> map;
    // operator[] inserts the key with an empty value, so the key is present but holds nothing.
    map[Key::A];
    EXPECT_TRUE(hasParameter(map, Key::A));
    EXPECT_FALSE(hasParameter(map, Key::B));
    WarningCatcher catcher;
    EXPECT_EQ(getParameter<int>(Key::A, map), 0);
    EXPECT_TRUE(catcher.warnings.isEmpty());
}

TEST(ParameterMap, copyIsIndependentAndLastAssignmentWins)
{
    std::map<Key, any> original;
    original[Key::A] = QString("first");
    original[Key::A] = QString("second");
    original[Key::B] = QRect(1, 2, 3, 4);
    EXPECT_EQ(getParameter<QString>(Key::A, original), QString("second"));

    std::map<Key, any> copy = original;
    copy[Key::A] = QString("changed");
    copy[Key::B] = QRect(9, 9, 9, 9);
    copy.erase(Key::B);
    EXPECT_EQ(getParameter<QString>(Key::A, original), QString("second"));
    EXPECT_EQ(getParameter<QRect>(Key::B, original), QRect(1, 2, 3, 4));
    EXPECT_EQ(getParameter<QString>(Key::A, copy), QString("changed"));

    std::map<Key, any> assigned;
    assigned = original;
    // Changed after the assignment, so a map sharing its values with the original would now read
    // "later".
    original[Key::A] = QString("later");
    EXPECT_EQ(getParameter<QString>(Key::A, assigned), QString("second"));
}

enum Colour { Red = 0, Green = 1, Blue = 2 };

TEST(AnyCast, integralBoolAndEnumerationConvertOtherMismatchesYieldTheDefault)
{
    struct Row
    {
        any value;
        int asInt;
        bool asBool;
        Colour asEnum;
        unsigned char asByte;
    };
    // Each stored value is read as four types without a warning; any(2), for example, gives 2,
    // true, Blue and the byte 2.
    const Row rows[] = {
        {any(true), 1, true, Green, 1},
        {any(false), 0, false, Red, 0},
        {any(2), 2, true, Blue, 2},
        {any(Blue), 2, true, Blue, 2},
        {any((unsigned char)1), 1, true, Green, 1},
        {any(0u), 0, false, Red, 0},
    };
    WarningCatcher catcher;
    for (const Row& row : rows) {
        EXPECT_EQ(row.value.cast<int>(), row.asInt);
        EXPECT_EQ(row.value.cast<bool>(), row.asBool);
        EXPECT_EQ(row.value.cast<Colour>(), row.asEnum);
        EXPECT_EQ(row.value.cast<unsigned char>(), row.asByte);
    }
    EXPECT_TRUE(catcher.warnings.isEmpty());

    const any text(QString("12"));
    // Text is not parsed as a number: "12" reads as 0, the default of int.
    EXPECT_EQ(text.cast<int>(), 0);
    EXPECT_FALSE(any(1.5).cast<QSize>().isValid());
    EXPECT_EQ(any(QSize(2, 3)).cast<double>(), 0.0);
    // One warning for each of the three mismatched reads above.
    EXPECT_EQ(catcher.warnings.size(), 3);
    EXPECT_TRUE(catcher.warnings.first().contains(QStringLiteral("QString")));
}

TEST(AnyCast, copiesHoldTheirOwnValue)
{
    any a(QString("x"));
    any b(a);
    // Replaces the string by an int in a; b has to keep its string.
    a = 5;
    EXPECT_EQ(b.cast<QString>(), QString("x"));
    EXPECT_EQ(a.cast<int>(), 5);
    any moved(std::move(b));
    // Moving takes the value out of the source, which is then empty.
    EXPECT_TRUE(b.empty());
    EXPECT_EQ(moved.cast<QString>(), QString("x"));
}

} // namespace
