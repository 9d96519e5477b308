#pragma once
// Icons and image files by name, from the current theme or the built-in icon folder.

#include <korvoutils/korvoutils_global.h>

#include <QIcon>
#include <QString>

namespace Korvo {
namespace Utils {

class KORVOUTILS_EXPORT Icon
{
public:
    // The theme's image of that name (with its "_2x" twin as a second size), else
    // "<name>.png" in ":/icons/"; an empty icon when neither exists.
    static QIcon fromTheme(const QString& name, const QString& themeName = QString());
    static QString imageFileName(const QString& name, const QString& themeName = QString());
};

class KORVOUTILS_EXPORT StyleHelper
{
public:
    // "<base>@2x.<ext>" on screens with a device-pixel ratio of 1.5 or more when that
    // file exists; otherwise the file itself.
    static QString dpiSpecificImageFile(const QString& file);
};

} // namespace Utils
} // namespace Korvo
