/*
 * Writes five colours to a temporary settings file, has a theme read them and compares three roles
 * with the colours stored under their names.
 */
#include <korvoutils/theme.h>

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Korvo::Utils::Theme;

// Each role takes the colour of its own key, whatever other keys the file holds and in
// whatever order they are read.
TEST(Theme, eachRoleTakesTheColourOfItsOwnKey)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("own.tiventheme"));
    {
        // The writer is destroyed at the end of this block, which puts its values on disk before
        // the file is opened for reading.
        QSettings ini(file, QSettings::IniFormat);
        // Accent sorts before DialogBackground, so a reader going by position would give that role
        // #030303.
        ini.setValue(QStringLiteral("Colors/Accent"), QStringLiteral("#030303"));
        ini.setValue(QStringLiteral("Colors/DialogBackground"), QStringLiteral("#010101"));
        ini.setValue(QStringLiteral("Colors/DialogBorder"), QStringLiteral("#020202"));
        ini.setValue(QStringLiteral("Colors/WaitingBackground"), QStringLiteral("#040404"));
        ini.setValue(QStringLiteral("Colors/Zebra"), QStringLiteral("#050505"));
    }
    QSettings ini(file, QSettings::IniFormat);
    Theme theme(QStringLiteral("own"));
    theme.readSettings(ini);
    EXPECT_EQ(theme.color(Theme::DialogBackground), QColor("#010101"));
    EXPECT_EQ(theme.color(Theme::DialogBorder), QColor("#020202"));
    EXPECT_EQ(theme.color(Theme::WaitingBackground), QColor("#040404"));
    EXPECT_FALSE(theme.color(7).isValid()) << "a role no key names has no colour";
}
