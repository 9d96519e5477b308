/*
 * Finds image files by name, first in the current theme and then among the built-in icons.
 * fromTheme uses this search for the plain image and again for its larger twin; the device-pixel
 * variant starts from a file path and involves no theme.
 */
#include <korvoutils/icon.h>
#include <korvoutils/theme.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QtDebug>

namespace Korvo {
namespace Utils {

QString Icon::imageFileName(const QString& name, const QString& themeName)
{
    Theme* theme = Theme::instance();
    // Only the current theme can be searched: the name of another one leads straight to the
    // built-in icons.
    if (theme && (themeName.isEmpty() || themeName == theme->id())) {
        const QString file = theme->imageFile(name);
        if (!file.isEmpty() && QFileInfo::exists(file))
            return file;
    }
    const QString builtIn = QStringLiteral(":/icons/%1.png").arg(name);
    if (QFileInfo::exists(builtIn))
        return builtIn;
    return QString();
}

QIcon Icon::fromTheme(const QString& name, const QString& themeName)
{
    const QString file = imageFileName(name, themeName);
    if (file.isEmpty()) {
        qDebug() << "Icon::fromTheme: no image named" << name;
        return QIcon();
    }
    QIcon icon(file);
    // The twin goes through its own search, so a themed image may get a built-in twin.
    const QString twin = imageFileName(name + QStringLiteral("_2x"), themeName);
    if (!twin.isEmpty())
        icon.addFile(twin);
    return icon;
}

QString StyleHelper::dpiSpecificImageFile(const QString& file)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && screen->devicePixelRatio() >= 1.5) {
        const QFileInfo info(file);
        const QString twin = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("@2x.")
                             + info.suffix();
        if (QFileInfo::exists(twin))
            return twin;
    }
    return file;
}

} // namespace Utils
} // namespace Korvo
