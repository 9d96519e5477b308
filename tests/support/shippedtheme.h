#pragma once
// The shipped theme for tests that draw pages or widgets: the "dark" theme file and the
// application style sheet, applied through the same call as the core plug-in makes at
// start, so a picture shows what the user sees. Header only; the test links korvowidgets
// and korvoutils; the style sheets come from korvores, registered when that library loads
// (with the core plug-in) or here when the test links it.

#if __has_include(<korvores/korvores.h>)
#include <korvores/korvores.h>
#define TIVEN_TEST_HAS_KORVORES 1
#endif
#include <korvoutils/theme.h>
#include <korvowidgets/theming.h>

#include <QSettings>

namespace tiventest {

inline void applyShippedTheme()
{
#ifdef TIVEN_TEST_HAS_KORVORES
    Korvo::Resources::initialize();
#endif
    Korvo::Utils::Theme::initialPalette();
    auto* theme = new Korvo::Utils::Theme(QStringLiteral("dark"));
    QSettings ini(Korvo::Utils::Theme::defaultThemeFile(), QSettings::IniFormat);
    theme->readSettings(ini);
    Korvo::Widgets::Theming::applyTheme(theme);
}

// For tests that save pictures: the shipped theme, applied once per test process, before
// the first picture (sizes asserted before it are those of the bare style).
inline void useShippedTheme()
{
    static bool applied = false;
    if (!applied) {
        applyShippedTheme();
        applied = true;
    }
}

} // namespace tiventest
