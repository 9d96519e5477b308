#pragma once
// The shipped theme for tests that draw pages or widgets: the "dark" theme file and the
// application style sheet, applied through the same call as the core plug-in makes at
// start, so a picture shows what the user sees. Header only; the test links korvowidgets,
// korvoutils and korvores.

#include <korvores/korvores.h>
#include <korvoutils/theme.h>
#include <korvowidgets/theming.h>

#include <QSettings>

namespace tiventest {

inline void applyShippedTheme()
{
    Korvo::Resources::initialize();
    Korvo::Utils::Theme::initialPalette();
    auto* theme = new Korvo::Utils::Theme(QStringLiteral("dark"));
    QSettings ini(Korvo::Utils::Theme::defaultThemeFile(), QSettings::IniFormat);
    theme->readSettings(ini);
    Korvo::Widgets::Theming::applyTheme(theme);
}

} // namespace tiventest
