#pragma once
// The application theme: named colours and images read from a theme file.
//
// Theme file (INI): [General] ThemeName=..., [Colors] name=#rrggbb, [Images] name=path.
// A relative image path is taken from the theme file's folder; ":/..." is a resource.

#include <korvoutils/korvoutils_global.h>

#include <QColor>
#include <QMap>
#include <QObject>
#include <QPalette>
#include <QString>
#include <QVariant>

class QSettings;

namespace Korvo {
namespace Utils {

class KORVOUTILS_EXPORT Theme : public QObject
{
    Q_OBJECT
public:
    // Colour roles read by the core and the dialogs.
    enum Role { DialogBackground = 63, DialogBorder = 64, WaitingBackground = 65 };

    explicit Theme(const QString& id, QObject* parent = nullptr);
    ~Theme() override;

    // Takes ownership and deletes the previous theme; null is allowed.
    static void setKorvoTheme(Theme* theme);
    static Theme* instance();
    static QPalette initialPalette();
    // The theme shipped with the application (":/themes/dark.tiventheme").
    static QString defaultThemeFile();

    void readSettings(QSettings& ini);

    QColor color(int role) const;
    // Every colour as "#rrggbb" / "#aarrggbb" and every image as its file path.
    QMap<QString, QVariant> values() const;
    QString imageFile(const QString& name) const;
    QString displayName() const { return m_displayName; }
    QString id() const { return m_id; }

private:
    QString m_id;
    QString m_displayName;
    QMap<QString, QColor> m_colors;
    QMap<QString, QString> m_images;
};

} // namespace Utils
} // namespace Korvo
