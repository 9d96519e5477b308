/*
 * Cuts texts to a width counted in places, where a Chinese character or an emoji takes two and a
 * Latin letter one. A character that would cross the limit is dropped whole: "a日b" gives "a" at
 * width 2, as 日 needs places 2 and 3, and "a日" at 3.
 */
#include <korvoutils/stringutils.h>

#include <gtest/gtest.h>

using Korvo::Utils::StringUtils;

TEST(StringUtils, FitsTextToItsPlaces)
{
    const struct
    {
        QString text;
        int width;
        QString fitted;
    } cases[] = {
        {QStringLiteral("Preset 1/Clip"), 15, QStringLiteral("Preset 1/Clip")},
        {QStringLiteral("A very long clip name"), 15, QStringLiteral("A very long cli")},
        {QString::fromUtf8("日本語"), 5, QString::fromUtf8("日本")},
        {QString::fromUtf8("a日b"), 2, QStringLiteral("a")},
        {QString::fromUtf8("a日b"), 3, QString::fromUtf8("a日")},
        {QString::fromUtf8("😀x"), 2, QString::fromUtf8("😀")},
        {QString::fromUtf8("😀x"), 1, QString()},
        {QString(), 15, QString()},
        {QStringLiteral("abc"), 0, QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtils::formatFixBitString(c.text, c.width), c.fitted) << c.text.toStdString() << " " << c.width;
    }
}
