#pragma once
// Shared set-up of the widget tests: the dark theme, the resource trees, the model
// fixture, and PNG output of what a widget drew.

#include <modelfixture.h>
#include <zelkextensionsystem/pluginmanager.h>
#include <zelkutils/id.h>
#include <zelkvesa/dmtschemadata.h>

#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

class QAbstractButton;
class QWidget;

namespace widgettest {

// Makes the shipped dark theme current (once per process).
void installDarkTheme();

// Pictures show a widget as the user sees it: with the shipped theme and application sheet,
// applied once per test process (savePng and shootOnHost apply it before drawing).
void useShippedSheet();

// Renders the widget to <build>/test-output/korvowidgets/<name>.png; returns the path.
QString savePng(QWidget* widget, const QString& name);

// The names a file dialog lists in its right-hand list, sorted.
QStringList fileDialogListing(const QWidget* dialog);

// Puts the widget on a host (of the given size, styled by the shipped sheet), shows it, saves the picture as
// <name>.png and takes the widget back off the host; returns the path. With `findings`, the look checks
// (lookFindings) of the widget on its host are added to it.
QString shootOnHost(QWidget* widget, const QString& name, QSize size = QSize(), QStringList* findings = nullptr);

// What a user would find wrong with a shown widget: the page walk's rules (blank, clipped, state) and
// two more: "overlap" (two texts or controls drawn over one another) and "hit" (a click at the middle
// of a control reaches another widget). One line per finding.
QStringList lookFindings(QWidget* root, const QString& name);

// A press of the button at its middle held while the mouse slides off it and back, then let
// go there.
void pressSlidingOffAndBack(QAbstractButton* button);

class WidgetFixture : public Model::testing::ModelFixture
{
protected:
    void SetUp() override;
};

// A widget fixture with a plug-in manager of its own; objects put in its pool are taken out
// of it and deleted at the test's end (those already gone are skipped).
class PooledObjectsFixture : public WidgetFixture
{
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        qRegisterMetaType<Zelk::Utils::Id>();
        m_manager = std::make_unique<Zelk::ExtensionSystem::PluginManager>();
    }
    void TearDown() override
    {
        for (const QPointer<QObject>& object : m_pooled) {
            if (object) {
                Zelk::ExtensionSystem::PluginManager::removeObject(object);
                delete object.data();
            }
        }
        m_manager.reset();
        WidgetFixture::TearDown();
    }
    template <typename T>
    T* pool(T* object)
    {
        Zelk::ExtensionSystem::PluginManager::addObject(object);
        m_pooled.append(object);
        return object;
    }

    std::unique_ptr<Zelk::ExtensionSystem::PluginManager> m_manager;
    QList<QPointer<QObject>> m_pooled;
};

// 1920 x 1080 at 60 Hz, 148.5 MHz, both polarities 0; the back porches left for the editor to derive.
inline Zelk::VESA::s_DMTSchemaData fullHdTiming()
{
    Zelk::VESA::s_DMTSchemaData t{};
    t.pixelClock = 148.5f;
    t.hTotal = 2200;
    t.hActive = 1920;
    t.hFrontPorch = 88;
    t.hSync = 44;
    t.hPolarity = 0;
    t.vTotal = 1125;
    t.vActive = 1080;
    t.vFrontPorch = 4;
    t.vSync = 5;
    t.vPolarity = 0;
    t.refreshRate = 60.f;
    return t;
}

} // namespace widgettest
