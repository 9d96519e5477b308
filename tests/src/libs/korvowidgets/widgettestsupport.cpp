#include "widgettestsupport.h"

#include <korvores/korvores.h>
#include <korvoutils/theme.h>

#include <QDir>
#include <QSettings>
#include <QWidget>

namespace widgettest {

void installDarkTheme()
{
    Korvo::Resources::initialize();
    if (Korvo::Utils::Theme::instance())
        return;
    auto* theme = new Korvo::Utils::Theme(QStringLiteral("dark"));
    QSettings ini(Korvo::Utils::Theme::defaultThemeFile(), QSettings::IniFormat);
    theme->readSettings(ini);
    Korvo::Utils::Theme::setKorvoTheme(theme);
}

QString savePng(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("TIVEN_BUILD_DIR", QDir::currentPath()) + "/test-output/korvowidgets";
    QDir().mkpath(folder);
    const QString path = folder + "/" + name + ".png";
    widget->grab().save(path);
    return path;
}

void WidgetFixture::SetUp()
{
    ModelFixture::SetUp();
    installDarkTheme();
}

} // namespace widgettest
