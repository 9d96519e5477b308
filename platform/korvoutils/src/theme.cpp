/*
 * Keeps the one current theme and answers for its colours and image paths. readSettings fills two
 * maps, and color, values and imageFile read from them. The static functions share one current
 * pointer, which setKorvoTheme replaces and the destructor clears. The application's palette is
 * recorded when the first theme is built or set, if not asked for earlier.
 */
#include <korvoutils/theme.h>

#include <QApplication>
#include <QFileInfo>
#include <QSettings>

namespace Korvo {
namespace Utils {

namespace {

Theme*& current()
{
    static Theme* theme = nullptr;
    return theme;
}

QPalette& firstPalette()
{
    // Evaluated on the first call only, so that call must come once the QApplication exists and
    // before its palette is changed.
    static QPalette palette = QApplication::palette();
    return palette;
}

int roleOf(const QString& name)
{
    if (name == QLatin1String("DialogBackground"))
        return Theme::DialogBackground;
    if (name == QLatin1String("DialogBorder"))
        return Theme::DialogBorder;
    if (name == QLatin1String("WaitingBackground"))
        return Theme::WaitingBackground;
    return -1;
}

QString colorText(const QColor& c)
{
    // Alpha is written first: half-transparent red gives #80ff0000, opaque red #ff0000.
    return c.alpha() == 255 ? c.name(QColor::HexRgb) : c.name(QColor::HexArgb);
}

} // namespace

Theme::Theme(const QString& id, QObject* parent) : QObject(parent), m_id(id)
{
    firstPalette();
}

Theme::~Theme()
{
    // A theme deleted from elsewhere, for example by its parent, must not stay behind as a
    // dangling current pointer.
    if (current() == this)
        current() = nullptr;
}

void Theme::setKorvoTheme(Theme* theme)
{
    firstPalette();
    Theme* old = current();
    if (old == theme)
        return;
    // Set before the old theme is deleted, so that the old one's destructor sees a different
    // pointer and leaves it alone. The test above keeps a theme that is set twice from being
    // deleted.
    current() = theme;
    delete old;
}

Theme* Theme::instance()
{
    return current();
}

QPalette Theme::initialPalette()
{
    return firstPalette();
}

QString Theme::defaultThemeFile()
{
    return QStringLiteral(":/themes/dark.tiventheme");
}

void Theme::readSettings(QSettings& ini)
{
    const QString folder = QFileInfo(ini.fileName()).absolutePath();
    m_displayName = ini.value(QStringLiteral("General/ThemeName"), m_id).toString();
    ini.beginGroup(QStringLiteral("Colors"));
    for (const QString& key : ini.childKeys()) {
        const QColor c(ini.value(key).toString());
        if (c.isValid())
            m_colors.insert(key, c);
    }
    ini.endGroup();
    ini.beginGroup(QStringLiteral("Images"));
    for (const QString& key : ini.childKeys()) {
        QString path = ini.value(key).toString();
        // In a theme file in /opt/t, img/a.png becomes /opt/t/img/a.png.
        if (!path.startsWith(QLatin1String(":/")) && QFileInfo(path).isRelative())
            path = folder + QLatin1Char('/') + path;
        m_images.insert(key, path);
    }
    ini.endGroup();
}

QColor Theme::color(int role) const
{
    for (auto it = m_colors.cbegin(); it != m_colors.cend(); ++it) {
        if (roleOf(it.key()) == role)
            return it.value();
    }
    return QColor();
}

QMap<QString, QVariant> Theme::values() const
{
    QMap<QString, QVariant> map;
    for (auto it = m_colors.cbegin(); it != m_colors.cend(); ++it)
        map.insert(it.key(), colorText(it.value()));
    // Images go in second, so an image replaces a colour of the same name.
    for (auto it = m_images.cbegin(); it != m_images.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

QString Theme::imageFile(const QString& name) const
{
    return m_images.value(name);
}

} // namespace Utils
} // namespace Korvo
