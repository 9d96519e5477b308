#include "widgettestsupport.h"

#include "testoutput.h"

#include <shippedtheme.h>

#include <korvores/korvores.h>
#include <korvoutils/theme.h>

#include <QDir>
#include <QSettings>
#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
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

void useShippedSheet()
{
    static bool applied = false;
    if (!applied) {
        tiventest::applyShippedTheme();
        applied = true;
    }
}

QString savePng(QWidget* widget, const QString& name)
{
    useShippedSheet();
    const QString path = tiventest::testOutputFile(QStringLiteral("korvowidgets"), name + ".png");
    widget->grab().save(path);
    return path;
}

QString shootOnHost(QWidget* widget, const QString& name, QSize size)
{
    useShippedSheet();
    QWidget host;
    host.setObjectName("GalleryHost");
    host.setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(widget);
    if (size.isValid())
        host.resize(size);
    host.show();
    QTest::qWaitForWindowExposed(&host);
    QApplication::processEvents();
    const QString path = savePng(&host, name);
    layout->removeWidget(widget);
    widget->setParent(nullptr);
    return path;
}

void WidgetFixture::SetUp()
{
    ModelFixture::SetUp();
    installDarkTheme();
}

} // namespace widgettest
