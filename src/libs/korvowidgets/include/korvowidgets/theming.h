#pragma once
// Replaces the theme placeholders of a style sheet with the current theme's values:
// "tivenTheme.color.NAME;" (the semicolon stays) and "tivenTheme.image.NAME".

#include <korvowidgets/korvowidgets_global.h>

#include <QMap>
#include <QString>
#include <QVariant>

namespace Korvo {
namespace Utils {
class Theme;
}
namespace Widgets {

class KORVOWIDGETS_EXPORT Theming
{
public:
    Theming() = default;
    Theming& operator=(const Theming&) { return *this; }
    Theming& operator=(Theming&&) { return *this; }

    // The theme's value map, copied once; fetched again while it is still empty.
    static const QMap<QString, QVariant>& theme();
    static QString replaceCssColors(const QString& sheet);
    static QString replaceCssImages(const QString& sheet);
    // Fetches, decodes, and themes a style-sheet resource.
    static QString themedStyleSheet(const QString& resourcePath);
    // Makes the theme current (taking it) and styles the application with it: the
    // dialog colours it names and the application sheet, ":/darkstyle/global.css" followed
    // by ":/darkstyle/defaultfont.css", themed. The core plug-in starts with this; tests
    // that draw pages call it too, so that they show what the user sees.
    static void applyTheme(Utils::Theme* theme);
    // The application sheet alone, themed with the current theme.
    static void applyStyleSheet();
};

} // namespace Widgets
} // namespace Korvo
