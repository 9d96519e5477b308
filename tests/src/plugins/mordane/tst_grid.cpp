// The plug-in, its mode and centre page, and the grid page: keys, paging, scrolling and
// the keys following the device's presets.
#include "mordanefixture.h"

#include "mainwindow.h"

#include "mordanemode.h"
#include "mordaneplugin.h"
#include "presetcentralwidget.h"

#include <control/callrecorder.h>
#include <control/testing/deviceread.h>
#include <coreplugin/modemanager.h>
#include <demodevice.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include "presetfunctionwidget.h"
#include <mordane/presetmainwidget.h>
#include "presetsupplementwidget.h"
#include <mordane/presetwidgetitem.h>

#include <algorithm>
#include <functional>

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGestureEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPluginLoader>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTapAndHoldGesture>
#include <QToolButton>

#include <gtest/gtest.h>

TEST(MordaneMetadata, equalsTheContract)
{
    QPluginLoader loader(QStringLiteral(MORDANE_PLUGIN_FILE));
    const QJsonObject meta = loader.metaData();
    EXPECT_EQ(meta.value("IID").toString(), "Bexwood.KorvoPlugin");
    EXPECT_EQ(meta.value("className").toString(), "MordanePlugin");
    QJsonObject data = meta.value("MetaData").toObject();
    for (const char* free : {"Vendor", "Copyright", "Url", "License"})
        data.remove(QLatin1String(free));
    const QJsonObject expected = QJsonDocument::fromJson(R"({
        "Name": "mordane", "Version": "2.1.1", "CompatVersion": "2.1.0", "Required": true,
        "Category": "Strell", "Description": "The preset configuration plugin for the Strell.", "Arguments": [],
        "Dependencies": [{"Name": "core", "Version": "2.1.1"}, {"Name": "kestrin", "Version": "2.1.1"},
                         {"Name": "configuration", "Version": "2.1.1"}]})")
                                     .object();
    EXPECT_EQ(data, expected);
}

TEST_F(MordaneFixture, modeIdentityAndCentrePageAddedOnce)
{
    auto* mode = m_plugin->mode();
    ASSERT_TRUE(mode);
    EXPECT_EQ(mode->id(), Zelk::Utils::Id("Mordane"));
    EXPECT_EQ(mode->priority(), 800);
    EXPECT_EQ(mode->displayName(), "Preset");
    EXPECT_FALSE(mode->hasKestrin());
    EXPECT_TRUE(mode->hasDeviceToolBar());
    QString reason;
    EXPECT_TRUE(mode->toggleEnable(reason));
    EXPECT_EQ(mode->propertyPopupSubWidget(), mode->propertyPopupSubWidget());

    QSignalSpy added(Core::ModeManager::instance(), SIGNAL(currentModeChanged(Zelk::Utils::Id, Zelk::Utils::Id)));
    enterPresetMode();
    EXPECT_TRUE(Core::ModeManager::existCenterWidget("Mordane.Central"));
    Core::ModeManager::activateMode("Configuration");
    settle();
    EXPECT_FALSE(Core::ModeManager::existCenterWidget("Mordane.Central"));
    EXPECT_TRUE(page()->isLeft());
    enterPresetMode();
    enterPresetMode();
    EXPECT_TRUE(Core::ModeManager::existCenterWidget("Mordane.Central"));
    auto* centre = m_plugin->centralWidget();
    EXPECT_EQ(page()->parentWidget(), centre->gridFrame());
    EXPECT_EQ(centre->gridFrame()->width(), 480);
    EXPECT_FALSE(page()->isLeft());
}

TEST_F(MordaneFixture, theInstanceIsThePluginUntilItIsDeleted)
{
    EXPECT_EQ(Mordane::MordanePlugin::instance(), m_plugin);
    EXPECT_TRUE(m_plugin->delayedInitialize());
    EXPECT_EQ(m_plugin->aboutToShutdown(), Zelk::ExtensionSystem::IPlugin::SynchronousShutdown);
    EXPECT_FALSE(m_plugin->centralWidget());
    delete m_plugin;
    m_plugin = nullptr;
    // Callers after the plug-in manager has deleted the plug-ins must not reach a dead object.
    EXPECT_EQ(Mordane::MordanePlugin::instance(), nullptr);
}

TEST_F(MordaneFixture, consoleKeySwitchesUnlessAnotherPageHandlesPresets)
{
    Core::ModeManager::activateMode("Configuration");
    settle();
    const unsigned presetKey = 103;
    auto* manager = Core::ModeManager::instance();
    manager->setProperty("IsAuxMode", true);
    m_plugin->mode()->slotECKeyClicked(presetKey);
    EXPECT_NE(Core::ModeManager::currentMode(), Zelk::Utils::Id("Mordane"));
    manager->setProperty("IsAuxMode", false);
    m_plugin->mode()->slotECKeyClicked(200); // not a preset key
    EXPECT_NE(Core::ModeManager::currentMode(), Zelk::Utils::Id("Mordane"));
    m_plugin->mode()->slotECKeyClicked(presetKey);
    EXPECT_EQ(Core::ModeManager::currentMode(), Zelk::Utils::Id("Mordane"));
}

// A preset key of the console changes no tab while a modal box is open, while the
// application is marked "Strell", or while the programming or AUX page handles presets;
// once all of them are gone the same key switches to the preset tab.
TEST_F(MordaneFixture, consoleKeyIsLeftAloneWhileSomethingElseHoldsTheKeys)
{
    Core::ModeManager::activateMode("Configuration");
    settle();
    const Zelk::Utils::Id configuration("Configuration");
    ASSERT_EQ(Core::ModeManager::currentMode(), configuration);
    QObject* manager = Core::ModeManager::instance();
    QDialog box(m_window);
    box.setModal(true);
    struct Case
    {
        const char* what;
        std::function<void(bool)> hold;
    };
    const Case cases[] = {
        {"a modal box", [&box](bool on) { box.setVisible(on); }},
        {"Strell", [](bool on) { qApp->setProperty("Strell", on ? QVariant(true) : QVariant()); }},
        {"the programming page", [manager](bool on) { manager->setProperty("IsProgrammingMode", on); }},
        {"the AUX page", [manager](bool on) { manager->setProperty("IsAuxMode", on); }},
    };
    const unsigned presetKey = 103;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.hold(true);
        m_plugin->mode()->slotECKeyClicked(presetKey);
        settle();
        EXPECT_EQ(Core::ModeManager::currentMode(), configuration);
        c.hold(false);
    }
    ASSERT_FALSE(QApplication::activeModalWidget());
    m_plugin->mode()->slotECKeyClicked(presetKey);
    settle();
    EXPECT_EQ(Core::ModeManager::currentMode(), Zelk::Utils::Id("Mordane"));
}

TEST_F(MordaneFixture, gridHoldsFourPagesAndFollowsTheDemoPresets)
{
    enterPresetMode();
    int keys = 0;
    for (int n = 1; n <= 129; ++n)
        keys += key(n) ? 1 : 0;
    EXPECT_EQ(keys, 128);
    EXPECT_EQ(key(32)->getPage(), 0);
    EXPECT_EQ(key(33)->getPage(), 1);
    EXPECT_EQ(key(1)->nameLabel()->text(), "Preset 1");
    EXPECT_TRUE(key(1)->getHasPreset());
    EXPECT_EQ(key(1)->typeMark()->text(), "PVW");
    EXPECT_FALSE(key(1)->isAux());
    EXPECT_EQ(key(2)->typeMark()->text(), "PGM");
    EXPECT_TRUE(key(2)->isAux());
    // The strip tells PVW (green) from PGM (red).
    EXPECT_TRUE(key(1)->typeStrip()->styleSheet().contains("#128602")) << key(1)->typeStrip()->styleSheet().toStdString();
    EXPECT_TRUE(key(2)->typeStrip()->styleSheet().contains("rgb(192, 36, 37)"))
        << key(2)->typeStrip()->styleSheet().toStdString();
    EXPECT_FALSE(key(3)->getHasPreset());
    EXPECT_EQ(key(3)->nameLabel()->text(), "Preset 3");
    EXPECT_EQ(page()->shownPresetCount(), 2);
    EXPECT_TRUE(page()->clearAllButton()->isEnabled());
}

// Another active device: the keys show its presets, a key whose preset it lacks is
// empty again; without an active device the page's saves and clears do nothing.
TEST_F(MordaneFixture, aNewActiveDeviceShowsOnlyItsOwnPresets)
{
    enterPresetMode();
    ASSERT_TRUE(key(2)->getHasPreset());
    const auto other = control::testing::readIntoList(Model::testing::makeDemoDevice());
    ASSERT_TRUE(other);
    ASSERT_TRUE(other->removePreset(other->findPreset(2)));
    Model::object_brige::instance()->setActiveDevice(other);
    settle();
    EXPECT_TRUE(key(1)->getHasPreset());
    EXPECT_FALSE(key(2)->getHasPreset());
    EXPECT_EQ(key(2)->nameLabel()->text(), "Preset 2");
    EXPECT_EQ(page()->shownPresetCount(), 1);

    Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
    settle();
    clearCalls();
    page()->slot_ItemPresetSelect(3);
    page()->slot_ButtonSavePVW();
    page()->slot_ButtonSavePGM();
    page()->slot_ButtonClear();
    EXPECT_TRUE(control::CallRecorder::instance()->calls().empty());
}

// The page deleted with a widget that held it (a window closing) leaves no page behind:
// the next one asked for is a new page.
TEST_F(MordaneFixture, aPageDeletedWithItsHolderIsNotHandedOutAgain)
{
    auto holder = std::make_unique<QWidget>();
    QPointer<Mordane::PresetMainWidget> first(page());
    first->setParent(holder.get());
    holder.reset();
    ASSERT_TRUE(first.isNull());
    QPointer<Mordane::PresetMainWidget> second(page());
    EXPECT_FALSE(second.isNull());
}

TEST_F(MordaneFixture, consolePagesAndScrollButtons)
{
    m_window->show();
    enterPresetMode();
    QScrollBar* bar = page()->verticalBar();
    ASSERT_GT(bar->maximum(), 400);
    EXPECT_FALSE(page()->scrollUpButton()->isEnabled());
    EXPECT_TRUE(page()->scrollDownButton()->isEnabled());
    // A console page shows its first key at the top; the first page scrolls back up.
    for (const auto& [consolePage, first] : {std::pair<int, int>{2, 65}, {0, 1}}) {
        emit Model::object_brige::instance()->signal_KeyPresetPage(consolePage);
        const int expected = key(first)->mapTo(key(first)->parentWidget(), QPoint(0, 0)).y() - 15;
        EXPECT_EQ(bar->sliderPosition(), std::clamp(expected, 0, bar->maximum())) << "page " << consolePage;
    }
    EXPECT_EQ(bar->sliderPosition(), 0);
    bar->setSliderPosition(150);
    page()->scrollUpButton()->click();
    EXPECT_EQ(bar->sliderPosition(), 0);
    EXPECT_FALSE(page()->scrollUpButton()->isEnabled());
    page()->scrollDownButton()->click();
    EXPECT_EQ(bar->sliderPosition(), 200);
}

TEST_F(MordaneFixture, keysMenusAndRename)
{
    enterPresetMode();
    key(3)->prepareMenu();
    EXPECT_EQ(key(3)->menuActions().size(), 2) << "an empty key offers Save PVW and Save PGM";
    key(1)->prepareMenu();
    EXPECT_EQ(key(1)->menuActions().size(), 3) << "a used key also offers Clear";

    QSignalSpy renamed(key(1), &Mordane::PresetWidgetItem::sig_PrestNameEdit);
    key(1)->nameEditor()->setText("Preset 1");
    key(1)->slot_EidtFinshed();
    EXPECT_EQ(renamed.count(), 0) << "a same-name rename emits nothing";
    key(1)->nameEditor()->setText("");
    key(1)->slot_EidtFinshed();
    EXPECT_EQ(renamed.count(), 0);
    EXPECT_EQ(key(1)->nameEditor()->text(), "Preset 1");
    key(1)->nameEditor()->setText("Intro");
    key(1)->slot_EidtFinshed();
    ASSERT_EQ(renamed.count(), 1);
    EXPECT_EQ(renamed.at(0).at(0).toInt(), 1);
}

// A preset name longer than the editor holds shows cut: leaving the editor as it showed it
// is no rename.
TEST_F(MordaneFixture, leavingTheEditorOfALongNameUnchangedRenamesNothing)
{
    enterPresetMode();
    const QString longName = QStringLiteral("Opening scene wide shot");
    key(1)->setPresetName(longName);
    ASSERT_EQ(key(1)->nameEditor()->text(), longName.left(key(1)->nameEditor()->maxLength()));
    QSignalSpy renamed(key(1), &Mordane::PresetWidgetItem::sig_PrestNameEdit);
    key(1)->slot_EidtFinshed();
    EXPECT_EQ(renamed.count(), 0);
}

// A name wider than the key is cut short with an ellipsis; one that fits is kept whole.
TEST(MordaneKey, aLongNameIsElidedToTheKeysWidth)
{
    const QFont font;
    const QFontMetrics metrics(font);
    const QString longName = QStringLiteral("The opening titles of the evening show");
    ASSERT_GT(metrics.horizontalAdvance(longName), 110);
    const QString shown = Mordane::PresetWidgetItem::geteElidedText(font, longName, 110);
    EXPECT_NE(shown, longName);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(shown), 110);
    EXPECT_EQ(Mordane::PresetWidgetItem::geteElidedText(font, QStringLiteral("Intro"), 110), "Intro");
}

TEST_F(MordaneFixture, tapAndHoldOpensThePopupOnceAndClosingResetsTouchMouse)
{
    m_window->show();
    enterPresetMode();
    auto* gesture = new QTapAndHoldGesture(key(1));
    QList<QGesture*> gestures{gesture};
    for (int round = 0; round < 2; ++round) {
        QGestureEvent event(gestures);
        QApplication::sendEvent(key(1), &event);
    }
    settle();
    const auto popups = page()->findChildren<Mordane::PresetFunctionWidget*>();
    ASSERT_EQ(popups.size(), 1);
    EXPECT_TRUE(popups.front()->clearButton()->isVisibleTo(popups.front()));
    EXPECT_TRUE(qApp->property("TouchMouse").toBool());
    popups.front()->close();
    settle();
    EXPECT_FALSE(qApp->property("TouchMouse").toBool());
    delete gesture;
}

TEST_F(MordaneFixture, selectionMovesOnlyThroughTheSelectedKey)
{
    enterPresetMode();
    page()->slot_ItemPresetSelect(5);
    EXPECT_EQ(page()->currentKey(), 5);
    EXPECT_TRUE(key(5)->isDefault());
    // A preset added elsewhere moves the selection and the old key loses its look.
    auto added = m_device->addPreset(7, Model::Preset::FromPGM);
    settle();
    EXPECT_EQ(page()->currentKey(), 7);
    EXPECT_FALSE(key(5)->isDefault());
    EXPECT_TRUE(key(7)->getHasPreset());
    // Removing a preset the page does not show leaves the selection alone.
    auto hidden = std::make_shared<Model::Preset>();
    hidden->setKeyNo(200);
    page()->slot_presetAboutToRemove(hidden);
    EXPECT_EQ(page()->currentKey(), 7);
}

// The keys and the save buttons take clicks once the page shows a device, and a preset
// taken off the device clears the selection only when it was the selected one.
TEST_F(MordaneFixture, keysTakeClicksAndOnlyTheSelectedPresetsRemovalClearsTheSelection)
{
    enterPresetMode();
    EXPECT_TRUE(key(1)->isEnabled());
    EXPECT_TRUE(key(40)->isEnabled());
    EXPECT_TRUE(page()->savePGMButton()->isEnabled());
    EXPECT_TRUE(page()->savePVWButton()->isEnabled());

    auto added = m_device->addPreset(7, Model::Preset::FromPGM);
    settle();
    ASSERT_EQ(page()->currentKey(), 7);
    ASSERT_TRUE(m_device->removePreset(m_device->findPreset(1)));
    settle();
    EXPECT_EQ(page()->currentKey(), 7) << "another key's preset went";
    EXPECT_FALSE(key(1)->getHasPreset());
    ASSERT_TRUE(m_device->removePreset(added));
    settle();
    EXPECT_EQ(page()->currentKey(), -1);
    EXPECT_FALSE(key(7)->getHasPreset());
}
