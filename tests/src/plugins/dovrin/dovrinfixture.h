/*
 * Builds the application around the AUX page anew for each test and takes it down again in a set
 * order. SetUp() puts the settings, the automatic answers and the main window in place before the
 * section and the plug-in that need them, then makes one device active and clears the call
 * recorder, so a test sees only its own calls. The page helpers build on each other: enterAux()
 * opens the page, showAuxScreens() fills and selects on it, and oneShownPanelWithALayer() picks a
 * panel from the result. They share m_device and the hub's selection, and run the event loop after
 * each change because the page may redraw from posted events.
 */
#pragma once
// The AUX page's fixture: the main window with the configuration section, the plug-in, and
// the demo device read into the list and active; boxes answer Yes.

#include <control/testing/deviceread.h>
#include <modelfixture.h>
#include <propertypopupcommand.h>
#include <shippedtheme.h>

#include "auxgraphics.h"
#include "dovrincenterwidget.h"
#include "dovrinplugin.h"
#include "screenoperatewidget.h"

#include "mainwindow.h"

#include <configuration/configurationmodemanager.h>
#include <control/callrecorder.h>
#include <coreplugin/modemanager.h>
#include <kestrin/kestrinsectionmode.h>
#include <model/auxscreen.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <mordane/presetmainwidget.h>
#include <zelkextensionsystem/pluginmanager.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneDragDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace dovrintest {

// Handling one event can post another, hence several passes. It does not wait, so a timer that is
// not yet due does not fire.
inline void settle()
{
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
}

// Sends one drag event of the given kind with the data to the scene; whether it took it.
inline bool sendDrag(QGraphicsScene* scene, QEvent::Type type, const char* mime, const QByteArray& data,
                     const QPointF& pos)
{
    // The event keeps only a pointer to this data. A local is enough because sendEvent() returns
    // after the event was handled.
    QMimeData mimeData;
    mimeData.setData(QLatin1String(mime), data);
    QGraphicsSceneDragDropEvent event(type);
    event.setMimeData(&mimeData);
    event.setScenePos(pos);
    event.setProposedAction(Qt::CopyAction);
    event.setPossibleActions(Qt::CopyAction);
    // Events start out accepted, so without this the function would report success for a drag
    // nobody handled.
    event.ignore();
    QApplication::sendEvent(scene, &event);
    return event.isAccepted();
}

class DovrinFixture : public Model::testing::ModelFixture
{
protected:
    void SetUp() override
    {
        tiventest::useShippedTheme();
        ModelFixture::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        // The settings live in the temporary folder, which keeps a run away from the user's own
        // settings and from those of other tests.
        m_settings = new QSettings(m_dir.filePath("user.ini"), QSettings::IniFormat);
        Zelk::ExtensionSystem::PluginManager::setSettings(m_settings);
        // The callback captures this fixture, so TearDown() has to unset it before the fixture is
        // gone.
        Zelk::Widgets::testing::setAutoAnswer([this](const Zelk::Widgets::testing::BoxInfo&) {
            ++m_questions;
            return int(QMessageBox::Yes);
        });
        m_window = new Core::Internal::MainWindow;
        ASSERT_TRUE(m_window->init(nullptr));
        m_window->resize(1260, 760);
        m_propertyCommand = tiventest::registerPropertyPopupCommand();
        m_configuration = new Configuration::ConfigurationModeManager;
        m_section = new Kestrin::KestrinSectionMode(m_configuration);
        m_section->setId("Configuration");
        m_section->setPriority(900);
        Zelk::ExtensionSystem::PluginManager::addObject(m_section);
        m_plugin = new Dovrin::DovrinPlugin;
        ASSERT_TRUE(m_plugin->initialize({}, nullptr));
        m_device = control::testing::readIntoList(Model::testing::makeDemoDevice());
        ASSERT_TRUE(m_device);
        Model::object_brige::instance()->setActiveDevice(m_device);
        // Building the window and reading the device may record calls; clearing comes last so that
        // they do not count towards the test.
        control::CallRecorder::instance()->clear();
    }
    void TearDown() override
    {
        control::CallRecorder::instance()->resetHandler();
        // Google Test runs TearDown() even when an ASSERT in SetUp() stopped it early, in which
        // case the plug-in may not exist.
        if (m_plugin) {
            m_plugin->aboutToShutdown();
            delete m_plugin;
        }
        Mordane::PresetMainWidget::destroyPresetMainWindow();
        // Taken out of the plug-in manager before it is deleted, so the manager is not left with a
        // dangling pointer.
        Zelk::ExtensionSystem::PluginManager::removeObject(m_section);
        delete m_section;
        delete m_configuration;
        delete m_window;
        m_propertyCommand.reset();
        Zelk::Widgets::testing::setAutoAnswer(nullptr);
        m_device.reset();
        delete m_settings;
        ModelFixture::TearDown();
    }
    // Two modes are nested: the window's Configuration section first, then the AUX page inside it.
    // The events between them let the section's own switch finish before its page is chosen.
    Dovrin::Internal::DovrinCenterWidget* enterAux()
    {
        m_window->show();
        Core::ModeManager::activateMode("Configuration");
        settle();
        m_configuration->activateMode("Dovrin");
        settle();
        return m_plugin->centralWidget();
    }
    // Needs at least one AUX screen on the device, since front() of an empty list is undefined.
    std::shared_ptr<Model::AuxScreen> aux() const { return m_device->getAuxScreens().front(); }
    // The AUX panel's PVW canvas, drawn at 1000x500, with no window on it.
    Dovrin::Internal::AuxGraphicsScene* emptyPvwCanvas(Dovrin::Internal::ScreenOperateWidget& panel) const
    {
        // The size is set before the output rectangles are set up for the view, and the items are
        // rebuilt only after the model's layers are gone, so the scene shows an empty screen.
        panel.pvwView()->resize(1000, 500);
        panel.initOutputRects(panel.pvwView());
        for (const auto& layer : aux()->getPVWLayers())
            aux()->removeFromAllList(layer);
        panel.pvwScene()->initAuxGraphicsItem();
        return panel.pvwScene();
    }
    // Gives the device `count` AUX screens in all, each on the AUX output, and shows them
    // all selected on the AUX page.
    Dovrin::Internal::DovrinCenterWidget* showAuxScreens(int count)
    {
        // Screens already on the device count: with one present and a count of 3, two are added.
        // None are removed, so a smaller count still shows all that exist.
        while (int(m_device->getAuxScreens().size()) < count) {
            auto extra = m_device->addAuxScreen();
            extra->addOutput(m_device->findOutput(Model::testing::kDemoAuxOutputKey));
            extra->setScreenMosaicRect(QRect(0, 0, 1920, 1080));
        }
        enterAux();
        auto* hub = Model::object_brige::instance();
        // The old selection is dropped first, so what is shown comes from the device's present
        // list alone.
        hub->clearAuxScreenList();
        hub->appendSelectedAuxScreen(m_device->getAuxScreens());
        settle();
        return m_plugin->centralWidget();
    }

    // Shows one AUX screen on the AUX page; its panel, when the screen has a PVW layer.
    std::shared_ptr<Dovrin::Internal::ScreenOperateWidget> oneShownPanelWithALayer()
    {
        auto* page = showAuxScreens(1);
        // Null is returned when the page shows no panel, when the panel's screen is gone or when
        // its PVW has no layer, so callers check before use.
        if (!page || page->shownPages().empty())
            return nullptr;
        const auto& panel = page->shownPages().front();
        const auto screen = panel->getAuxScreen().lock();
        return screen && !screen->getPVWLayers().empty() ? panel : nullptr;
    }

    // Both canvases shown: a scroll of either canvas moves the other along, both ways.
    static void expectCanvasesScrollTogether(Dovrin::Internal::ScreenOperateWidget& panel)
    {
        const std::pair<QScrollBar*, QScrollBar*> pairs[] = {
            {panel.pvwView()->horizontalScrollBar(), panel.pgmView()->horizontalScrollBar()},
            {panel.pvwView()->verticalScrollBar(), panel.pgmView()->verticalScrollBar()}};
        for (const auto& bars : pairs) {
            QScrollBar* pvw = bars.first;
            QScrollBar* pgm = bars.second;
            // Only values that both bars can take are used, because a scroll bar clamps a value
            // outside its range and the two would then differ. With a common range of 0 to 10, PVW
            // is set to 3 and PGM must follow, then PGM is set to 8 and PVW must follow.
            const int low = std::max(pvw->minimum(), pgm->minimum());
            const int high = std::min(pvw->maximum(), pgm->maximum());
            ASSERT_LT(low + 4, high) << "both canvases scroll";
            pvw->setValue(low + 3);
            EXPECT_EQ(pgm->value(), low + 3);
            pgm->setValue(high - 2);
            EXPECT_EQ(pvw->value(), high - 2);
        }
    }

    // Declared first, so it is constructed before the other members and destroyed after them;
    // SetUp() and TearDown() call its static functions.
    Zelk::ExtensionSystem::PluginManager m_pluginManager;
    QTemporaryDir m_dir;
    // This and the raw pointers below are owned by the fixture and deleted by hand in TearDown(),
    // where the order matters. They start null because SetUp() can stop halfway.
    QSettings* m_settings = nullptr;
    Core::Internal::MainWindow* m_window = nullptr;
    Configuration::ConfigurationModeManager* m_configuration = nullptr;
    Kestrin::KestrinSectionMode* m_section = nullptr;
    Dovrin::DovrinPlugin* m_plugin = nullptr;
    std::unique_ptr<QObject> m_propertyCommand;
    std::shared_ptr<Model::Device> m_device;
    int m_questions = 0; // questions the boxes asked
};

} // namespace dovrintest
