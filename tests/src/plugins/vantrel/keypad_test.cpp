// The keypad: its key and OLED tables, the keys it sends to the console layer, band
// selection, and the settings mode that carries the page.
#include "keypadtesting.h"
#include <commandrig.h>
#include <othermainmode.h>
#include <settingssection.h>
#include <shippedtheme.h>
#include <control/testing/script.h>

#include "vantrelmode.h"
#include "vantrelplugin.h"

#include <coreplugin/modemanager.h>
#include <coreplugin/propertypopupsubwidget.h>
#include <custel/custelmodemanager.h>
#include <kestrin/kestrinsectionmode.h>
#include <zelkextensionsystem/pluginmanager.h>

#include "mainwindow.h"

#include <vantrel/consolepanel.h>
#include <vantrel/keypad.h>

#include <testoutput.h>

#include <gulvar/qzobject.h>
#include <korvowidgets/qzdropbutton.h>
#include <korvowidgets/textticker.h>
#include <tarvik/devicecontroler.h>

#include <QApplication>
#include <QFrame>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

using control::Api;
using gulvartest::Rig;
using TivenTest::inFreshProcess;
using Vantrel::Internal::keypad;

using vantreltest::child;
using vantreltest::clickFrame;
using vantreltest::inputHolding;
using vantreltest::pairOf;
using KeypadTest = vantreltest::KeypadFixture;

// The body handed to inFreshProcess is a lambda without captures, here and in the tests below, so
// it can use nothing of the fixture object: whatever a check needs is built inside it. Names are
// turned into numbers through a widget's dynamic "key" property, and a name the enumeration does
// not know gives -1.
TEST_F(KeypadTest, KeyAndOledNamesResolveThroughTheEnumerations)
{
    inFreshProcess([] {
        // SCREEN_17 and the empty text are the two failing inputs: both give -1, so a caller has
        // to test for it before using the number as a key.
        const struct
        {
            const char* key;
            int value;
        } keys[] = {{"SCREEN_09", 57}, {"PRESET_24", 80}, {"NUMBER_07", 119}, {"TAKE", 99},
                    {"", -1},          {"SCREEN_17", -1}};
        for (const auto& c : keys) {
            // A new object for each row, so a property left by the row before cannot answer for
            // this one.
            QObject o;
            o.setProperty("key", QString::fromLatin1(c.key));
            EXPECT_EQ(keypad::keyOf(&o), c.value) << c.key;
        }
        QObject o;
        o.setProperty("key", QStringLiteral("OLED_CS001"));
        // OLED slots count from 0 while their names count from 1: OLED_CS001 is slot 0 and
        // OLED_CS101 is slot 100.
        EXPECT_EQ(keypad::oledOf(&o), 0);
        o.setProperty("key", QStringLiteral("OLED_CS101"));
        EXPECT_EQ(keypad::oledOf(&o), 100);

        keypad pad;
        const struct
        {
            const char* name;
            keypad::MODETYPE type;
        } entries[] = {{"ScreenCommand", keypad::SCREEN_MODE}, {"LayerCommand", keypad::LAYER_MODE},
                       {"InputCommand", keypad::INPUT_MODE},   {"MixPresetCommand", keypad::MIXPRESET_MODE},
                       {"", keypad::NO_MODE},                  {"screencommand", keypad::NO_MODE},
                       {"PresetCommand", keypad::NO_MODE}};
        // The entry has to match exactly. "screencommand" fails on its case alone, and presets are
        // known as "MixPresetCommand", so "PresetCommand" gives NO_MODE like the empty text.
        for (const auto& c : entries) {
            EXPECT_EQ(pad.findModeTypeByEntry(QString::fromLatin1(c.name)), c.type) << c.name;
        }

        // The slot tables: which OLED slot shows which key.
        EXPECT_EQ(keypad::oledSlotOfKey(keypad::SCREEN_01), keypad::OLED_CS040);
        EXPECT_EQ(keypad::oledSlotOfKey(keypad::SCREEN_UP), keypad::OLED_CS050);
        EXPECT_EQ(keypad::oledSlotOfKey(keypad::PRESET_17), keypad::OLED_CS008);
        EXPECT_EQ(keypad::oledSlotOfKey(keypad::TRANSITION_TIME), keypad::OLED_CS096);
        EXPECT_EQ(keypad::oledSlotOfKey(keypad::CUT), -1);
    });
}

TEST_F(KeypadTest, TheFormRegistersItsKeysAndLabels)
{
    tiventest::useShippedTheme();
    inFreshProcess([] {
        keypad pad;
        EXPECT_EQ(pad.objectName(), QStringLiteral("keypad"));
        // Both counts are fixed numbers, so a key or a label added to the form or taken from it
        // has to be followed here.
        EXPECT_EQ(pad.keyButtonCount(), 106);
        EXPECT_EQ(pad.oledLabelCount(), 87);
        // Slot -1 has a label too, label_405. As oledSlotOfKey() gives -1 for a key without a
        // slot, such as CUT, chaining the two calls yields this label and not a null pointer.
        EXPECT_EQ(pad.oledLabel(-1), child<Korvo::Widgets::TextTicker>(pad, "label_405"));
        EXPECT_EQ(pad.buttonOfKey(keypad::INPUT_02), child(pad, "toolButton_253"));
        // A key of the enumeration need not have a button: the number keys resolve by name, yet
        // NUMBER_01 gives a null pointer here, so callers have to check what they get.
        EXPECT_EQ(pad.buttonOfKey(keypad::NUMBER_01), nullptr);
        EXPECT_EQ(pad.keyOfButton(child(pad, "toolButton_314")), unsigned(keypad::TAKE));
        // keyOfButton() returns an unsigned number, so its "no key" is -1 seen as unsigned,
        // 0xFFFFFFFF. A test for a value below zero would never hold.
        EXPECT_EQ(pad.keyOfButton(child(pad, "toolButton_331")), 0xFFFFFFFFu) << "end buttons are no keys";
        EXPECT_EQ(pad.pageKeys().size(), 8u);
        // The map leads from a page key to its partner: looking up the preset band's down key
        // gives its up key.
        EXPECT_EQ(pad.pageKeys().at(keypad::PRESET_DW), keypad::PRESET_UP);

        pad.setOledText(QStringLiteral("S1"), keypad::SCREEN_01);
        pad.setOledText(QStringLiteral("R1"), keypad::LAYER_EDIT_RESERVE01);
        // A key without a slot comes last on purpose of order: had this text landed on one of the
        // two labels written before it, the checks below would find it there.
        pad.setOledText(QStringLiteral("no slot"), keypad::SCREEN_DW);
        EXPECT_EQ(child<Korvo::Widgets::TextTicker>(pad, "label_251")->tickerText(), QStringLiteral("S1"));
        EXPECT_EQ(child<Korvo::Widgets::TextTicker>(pad, "label_196")->tickerText(), QStringLiteral("R1"));

        // Drops: a layer item only on a layer key.
        auto* layer = child<Korvo::Widgets::QzDropButton>(pad, "toolButton_227");
        auto* screen = child<Korvo::Widgets::QzDropButton>(pad, "toolButton_315");
        QMimeData data;
        // The dragged text is the entry name, a comma and the object's number, the same form that
        // signal_swapKey carries in the drop tests. Both checks use this one text and swap the two
        // buttons, so only the receiving key can make the difference.
        data.setData(QLatin1String(Korvo::Widgets::QzDropButton::MimeType), "LayerCommand,1");
        EXPECT_TRUE(layer->acceptsDrag(&data, screen));
        EXPECT_FALSE(screen->acceptsDrag(&data, layer));

        // LED pictures, with the unlit big keys showing their own.
        pad.setKeyColor(Model::Led_Green, layer);
        EXPECT_EQ(layer->styleSheet(), QStringLiteral("border-image:url(\":/darkstyle/icon_green.png\")"));
        QWidget* ftb = pad.buttonOfKey(keypad::FTB);
        // White stands for unlit. An ordinary band key then shows icon_white, but the big keys
        // fall back to a picture of their own, so a big key's unlit state cannot be told by
        // looking for "white" in its sheet.
        pad.setKeyColor(Model::Led_White, ftb);
        EXPECT_EQ(ftb->styleSheet(), QStringLiteral("border-image:url(\":/darkstyle/bg_bigkey_lightgreen.png\")"));
        const std::pair<keypad::key_e, const char*> unlit[] = {{keypad::FREEZE_PGM, "bg_bigkey_lightred"},
                                                              {keypad::FREEZE_PVW, "bg_bigkey_lightred"},
                                                              {keypad::CUT, "icon_yellow"},
                                                              {keypad::TAKE, "icon_yellow"},
                                                              {keypad::MATCH_PGM, "bg_bigkey_lightgreen"}};
        for (const auto& key : unlit) {
            pad.setKeyColor(Model::Led_White, pad.buttonOfKey(key.first));
            EXPECT_EQ(pad.buttonOfKey(key.first)->styleSheet(),
                      QStringLiteral("border-image:url(\":/darkstyle/%1.png\")").arg(QLatin1String(key.second)))
                << key.second;
        }
        // FTB still has the light green sheet from the white call above, as the loop does not
        // touch it. A colour number outside the enumeration has to leave that sheet alone and not
        // clear it.
        pad.setKeyColor(Model::QzLedColor(9), ftb);
        EXPECT_TRUE(ftb->styleSheet().contains(QLatin1String("lightgreen"))) << "out-of-range colours change nothing";
        // Page keys have pictures of their own: green gives bg_key_down_green here, where
        // setKeyColor() gave the layer key icon_green.
        pad.setPageKeyColor(Model::Led_Green, keypad::SCREEN_DW);
        EXPECT_EQ(pad.buttonOfKey(keypad::SCREEN_DW)->styleSheet(),
                  QStringLiteral("border-image:url(\":/darkstyle/bg_key_down_green.png\")"));
        // Purple is the last colour the keys know; a key that turns no page takes no page picture.
        pad.setKeyColor(Model::Led_Purple, layer);
        EXPECT_EQ(layer->styleSheet(), QStringLiteral("border-image:url(\":/darkstyle/icon_purple.png\")"));
        QWidget* take = pad.buttonOfKey(keypad::TAKE);
        // TAKE was set to white in the loop, so the sheet kept here is the yellow unlit one.
        // Comparing with the stored text shows that the page colour left no trace.
        const QString takeSheet = take->styleSheet();
        pad.setPageKeyColor(Model::Led_Green, keypad::TAKE);
        EXPECT_EQ(take->styleSheet(), takeSheet);

        pad.resize(1770, 1082);
        // The picture is saved for looking at; no check reads it back. The same holds for the
        // other pictures saved from the whole keypad.
        pad.grab().save(tiventest::testOutputFile(QStringLiteral("vantrel"), QStringLiteral("keypad.png")));
    });
}

// A keypad as built, before the console lights anything, shows the looks its widgets are
// marked for: the big program keys stand 135 wide in their own colours (FREEZE red,
// MATCH PGM and FTB green, CUT and TAKE yellow), the other keys stay 58 wide, the band
// titles are tabs and the end cells carry no key picture.
TEST_F(KeypadTest, TheBigKeysShowTheirOwnLookAsBuilt)
{
    tiventest::useShippedTheme();
    inFreshProcess([] {
        // The rig is declared before the keypad. Locals are destroyed in reverse order, so the rig
        // exists while the keypad is built and is still there when the keypad goes.
        Rig rig;
        keypad pad;
        pad.resize(1770, 1082);
        pad.show();
        // Layout and style sheets take effect while the shown widget's events are handled; widths
        // and pixels read before that would not be the final ones.
        QCoreApplication::processEvents();
        pad.grab().save(tiventest::testOutputFile(QStringLiteral("vantrel"), QStringLiteral("keypad-as-built.png")));
        enum Tint { Red, Green, Yellow };
        const std::pair<keypad::key_e, Tint> big[] = {{keypad::FREEZE_PGM, Red}, {keypad::FREEZE_PVW, Red},
                                                      {keypad::MATCH_PGM, Green}, {keypad::FTB, Green},
                                                      {keypad::CUT, Yellow},      {keypad::TAKE, Yellow}};
        for (const auto& key : big) {
            QWidget* button = pad.buttonOfKey(key.first);
            ASSERT_TRUE(button) << key.first;
            // The width in the sheet is that of the content, and the border adds 2 pixels on
            // either side: 135 + 4 makes 139, and 58 + 4 makes 62 for the ordinary key below.
            EXPECT_EQ(button->width(), 135 + 4) << key.first;
            const QImage drawn = button->grab().toImage();
            // The point is worked out from the picture's size, not the widget's, because a grab on
            // a scaled display has more pixels than the widget has units. For a picture 139 wide
            // it lies at x = 139 / 7 = 19, half way down.
            const QColor c(drawn.pixel(drawn.width() / 7, drawn.height() / 2));
            // A near grey pixel still has some hue, often a meaningless one. Saturation runs from
            // 0 to 255, and at 80 or below the hue is set to -1, which none of the three colour
            // tests accepts.
            const int hue = c.saturation() > 80 ? c.hue() : -1;
            // Red lies on both sides of the point where the hue circle closes, so 350 and 10 both
            // count. The test for hue >= 0 is needed because -1 is also below 20 and would make a
            // grey key pass as red.
            const bool red = hue >= 0 && (hue < 20 || hue > 340);
            // The ranges leave gaps between them: a hue of 30 or 70 is neither red, yellow nor
            // green and fails for whichever key shows it.
            const bool yellow = hue >= 35 && hue <= 65;
            const bool green = hue >= 80 && hue <= 160;
            EXPECT_TRUE(key.second == Red ? red : key.second == Green ? green : yellow)
                << key.first << " drawn " << c.name().toStdString();
        }
        EXPECT_EQ(pad.buttonOfKey(keypad::SCREEN_01)->width(), 58 + 4);

        // The band titles are grey tabs, not OLED fields; the end cells draw no key.
        QWidget* title = child(pad, "label_2");
        const QImage tab = title->grab().toImage();
        // The tab's colour is compared exactly, as a hue test could not see it: with 56 as its
        // highest and 48 as its lowest part, its saturation is about 36 of 255, well under the 80
        // asked of the keys.
        EXPECT_EQ(QColor(tab.pixel(tab.width() / 8, tab.height() / 2)), QColor(48, 50, 56));
        const QImage end = child(pad, "toolButton_331")->grab().toImage();
        // Lightness runs from 0 to 255, so a white key picture would be far above 80. The point is
        // in the middle, 8 pixels up from the lower edge.
        EXPECT_LT(QColor(end.pixel(end.width() / 2, end.height() - 8)).lightness(), 80) << "no white key picture";
    });
}

TEST_F(KeypadTest, KeysSendPressAndReleaseFromTheReplica)
{
    inFreshProcess([] {
        Rig rig;
        keypad pad;
        // The mode is written down together with the key because it holds only during the
        // replica's call. By the time the test could ask for it the flag is down again, as the
        // check after the loop shows.
        struct Seen
        {
            unsigned key;
            bool virtualConsole;
        };
        std::vector<Seen> seen;
        QObject::connect(Rig::manager(), &Gulvar::CommandManager::singal_keyPressed, [&](unsigned key) {
            seen.push_back({key, Rig::manager()->getVirtualConsoleMode()});
        });
        QSignalSpy jumps(Rig::manager(), &Gulvar::CommandManager::signalECKeyClicked);

        auto* take = qobject_cast<QToolButton*>(pad.buttonOfKey(keypad::TAKE));
        // Emitting the button's own signal runs the slots connected to it at once, without a mouse
        // event, so what the console layer received can be read on the next line.
        emit take->pressed();
        const size_t afterPress = seen.size();
        // One press may send more than one signal, so no exact count is asked. The size is kept so
        // that the release can be shown to add something of its own.
        EXPECT_GE(afterPress, 1u) << "the press reaches the console layer";
        emit take->released();
        EXPECT_GT(seen.size(), afterPress) << "and so does the release";
        for (const Seen& s : seen) {
            EXPECT_EQ(s.key, 99u);
            EXPECT_TRUE(s.virtualConsole) << "the console layer knows the key came from the replica";
        }
        EXPECT_FALSE(Rig::manager()->getVirtualConsoleMode());
        EXPECT_EQ(jumps.size(), 0) << "the replica never makes the application jump";
        // The same key pressed on the rig, past the keypad, does raise the jump signal. This also
        // shows that the zero above came from the replica's switch and not from a spy that hears
        // nothing.
        Rig::press(99);
        EXPECT_GE(jumps.size(), 1) << "the jump switch is back on after the replica's calls";
        Rig::release(99);

        // The load key holds its press back; its release reaches the console layer, outside
        // virtual-console mode.
        seen.clear();
        auto* load = qobject_cast<QToolButton*>(pad.buttonOfKey(keypad::PRESET_EDIT_LOAD));
        emit load->pressed();
        EXPECT_TRUE(seen.empty()) << "the press is held back";
        emit load->released();
        // An assertion and not an expectation: front() on an empty vector is undefined, so the
        // lambda has to end here if nothing came.
        ASSERT_EQ(seen.size(), 1u) << "the release is sent";
        EXPECT_EQ(seen.front().key, 102u);
        EXPECT_FALSE(seen.front().virtualConsole);
        EXPECT_FALSE(Rig::manager()->getVirtualConsoleMode());
    });
}

TEST_F(KeypadTest, AReleaseOnABandRowSelectsIt)
{
    inFreshProcess([] {
        keypad pad;
        // The bands are found by their frames: frame_18 holds the layers, frame_20 the inputs,
        // frame_22 the presets and frame_24 the screens. The later tests select a band in the same
        // way.
        QWidget* input = child(pad, "frame_20");
        QWidget* screen = child(pad, "frame_24");
        clickFrame(input, QEvent::MouseButtonPress);
        EXPECT_EQ(pad.modeType(), keypad::NO_MODE) << "a press selects nothing";
        clickFrame(input);
        EXPECT_EQ(pad.modeType(), keypad::INPUT_MODE);
        EXPECT_TRUE(input->property("checked").toBool());
        // The selected band's title is disabled and enabled again when another band takes over:
        // label_6 goes with the inputs, label_2 with the screens.
        EXPECT_FALSE(child(pad, "label_6")->isEnabled());
        clickFrame(screen);
        EXPECT_EQ(pad.modeType(), keypad::SCREEN_MODE);
        EXPECT_FALSE(input->property("checked").toBool());
        EXPECT_TRUE(child(pad, "label_6")->isEnabled());
        EXPECT_TRUE(screen->property("checked").toBool());
        // The selection is no toggle. With a toggle this second release would leave the keypad
        // without a band.
        clickFrame(screen);
        EXPECT_TRUE(screen->property("checked").toBool()) << "a second release keeps the band selected";
        EXPECT_FALSE(child(pad, "label_2")->isEnabled());
    });
}

TEST_F(KeypadTest, TheSettingsModeCarriesItsValues)
{
    inFreshProcess([] {
        Vantrel::Internal::VantrelMode mode;
        EXPECT_EQ(mode.id(), Zelk::Utils::Id("Vantrel"));
        EXPECT_EQ(mode.objectName(), QStringLiteral("VantrelMode"));
        EXPECT_EQ(mode.priority(), 590);
        EXPECT_TRUE(mode.hasKestrin());
        EXPECT_FALSE(mode.hasDeviceToolBar());
        EXPECT_EQ(mode.displayName(), QStringLiteral("Console"));
        EXPECT_EQ(mode.tooltip(), QStringLiteral("Switch to Console module"));
        EXPECT_EQ(mode.icons().size(), 3u);
        // The panel has an id of its own, "Vantrel.Central", beside the mode's "Vantrel". It has
        // its keypad without having been shown on a page.
        Vantrel::Internal::ConsolePanel panel;
        EXPECT_EQ(panel.id(), Zelk::Utils::Id("Vantrel.Central"));
        EXPECT_NE(panel.keys(), nullptr);
    });
}

// Callers reach the plug-in through instance(): never a plug-in that is gone.
TEST_F(KeypadTest, TheInstanceIsThePluginOnlyWhileItLives)
{
    {
        // The inner block ends the plug-in's life before the last check. Construction alone is
        // enough for instance() to return it; initialize() is not called here.
        Vantrel::VantrelPlugin plugin;
        EXPECT_EQ(Vantrel::VantrelPlugin::instance(), &plugin);
    }
    EXPECT_EQ(Vantrel::VantrelPlugin::instance(), nullptr);
}

TEST_F(KeypadTest, ThePluginAddsThePageAndSwitchingTwiceMakesOnePanel)
{
    inFreshProcess([] {
        Rig rig;
        // The object pool and the section's mode manager stand before the plug-in is initialized,
        // since initialize() enters the page into the section. Being declared earlier, they also
        // outlive the plug-in.
        Zelk::ExtensionSystem::PluginManager pool;
        Custel::CustelModeManager section;
        Vantrel::VantrelPlugin plugin;
        ASSERT_TRUE(plugin.initialize({}, nullptr));
        EXPECT_EQ(section.findMode("Vantrel"), plugin.mode());
        EXPECT_EQ(plugin.panel(), nullptr) << "the panel is made when the page is first shown";
        // The first switch makes the panel, and the second has to find it again: a new one would
        // show as a different pointer in the comparison below.
        plugin.switchPage("Vantrel");
        auto* first = plugin.panel();
        ASSERT_NE(first, nullptr);
        plugin.switchPage("Vantrel");
        EXPECT_EQ(plugin.panel(), first);
        // The pop-up's page, made on first use, is in the object pool until the shutdown.
        QPointer<QObject> popupPage = plugin.mode()->propertyPopupSubWidget();
        ASSERT_TRUE(popupPage);
        EXPECT_TRUE(Zelk::ExtensionSystem::PluginManager::allObjects().contains(popupPage.data()));
        // The QPointer turns null when the page is deleted, so its address is kept aside for the
        // checks after the shutdown. There it is only compared and never followed.
        QObject* const page = popupPage.data();
        QList<QObject*> leaving;
        QObject listening; // goes before the list: the mode managers' ends remove objects too
        QObject::connect(&pool, &Zelk::ExtensionSystem::PluginManager::aboutToRemoveObject, &listening,
                         [&leaving](QObject* o) { leaving << o; });
        // No events are processed between this call and the checks, so the page has to be deleted
        // by the time it returns. A deletion merely put off to the event loop would leave
        // popupPage set.
        plugin.aboutToShutdown();
        EXPECT_EQ(plugin.panel(), nullptr);
        EXPECT_EQ(section.findMode("Vantrel"), nullptr);
        EXPECT_TRUE(popupPage.isNull());
        EXPECT_TRUE(leaving.contains(page)) << "the pool's listeners are told before it goes";
        EXPECT_FALSE(Zelk::ExtensionSystem::PluginManager::allObjects().contains(page));
    });
}

TEST_F(KeypadTest, TheSelectedBandFillsTheStripWithItsObjects)
{
    tiventest::useShippedTheme();
    inFreshProcess([] {
        Rig rig;
        keypad pad;
        // This keypad stands alone, with no console page shown. Choosing a band fills the strip
        // from the active device all the same; following later changes is what needs the shown
        // page.
        clickFrame(child(pad, "frame_20"));
        EXPECT_EQ(pad.tiles().size(), 8) << "the demo device has eight inputs";
        for (QWidget* tile : pad.tiles()) {
            EXPECT_EQ(tile->property("Entry").toString(), QStringLiteral("InputCommand"));
            EXPECT_EQ(tile->sizeHint(), QSize(130, 56));
        }

        // Key numbers above 255 are kept whole: 44 and 300 are two presets.
        rig.device->clearPreset();
        rig.device->addPreset(44, Model::Preset::PresetType(0))->setKeyNo(44);
        rig.device->addPreset(300, Model::Preset::PresetType(0))->setKeyNo(300);
        clickFrame(child(pad, "frame_22"));
        // The size is asserted because the next line takes the second tile by its index.
        ASSERT_EQ(pad.tiles().size(), 2);
        EXPECT_EQ(pad.tiles()[1]->property("PresetKeyNo").toInt(), 300);

        clickFrame(child(pad, "frame_22"));
        EXPECT_EQ(pad.tiles().size(), 2) << "a second click on the same band keeps the strip";
        pad.resize(1770, 1082);
        pad.grab().save(tiventest::testOutputFile(QStringLiteral("vantrel"), QStringLiteral("keypad-presets.png")));
    });
}

// Each band fills the strip with its own objects only, whatever the active screen holds.
TEST_F(KeypadTest, EachBandShowsOnlyItsOwnKind)
{
    tiventest::useShippedTheme();
    inFreshProcess([] {
        Rig rig;
        const auto screen = rig.device->getScreens().front();
        // The active screen is set before the keypad is built and a band chosen, because the layer
        // band takes its tiles from that screen.
        Rig::hub()->setActivedScreen(screen);
        keypad pad;
        // The expected counts are read from the device and not written as numbers. For the layer
        // band the layers bound to PVW count, not the whole of the screen's layers.
        const struct
        {
            const char* band;
            const char* entry;
            int tiles;
        } bands[] = {{"frame_24", "ScreenCommand", int(rig.device->getScreens().size())},
                     {"frame_18", "LayerCommand", int(screen->getPVWLayers().size())},
                     {"frame_20", "InputCommand", int(rig.device->getInputs().size())},
                     {"frame_22", "MixPresetCommand", int(rig.device->getPresets().size())}};
        // One keypad goes through the four bands in turn, so a tile left over from the band before
        // would spoil both the count and the entry check.
        for (const auto& b : bands) {
            clickFrame(child(pad, b.band));
            EXPECT_EQ(pad.tiles().size(), b.tiles) << b.entry;
            for (QWidget* tile : pad.tiles()) {
                EXPECT_EQ(tile->property("Entry").toString(), QLatin1String(b.entry));
            }
        }
        clickFrame(child(pad, "frame_24"));
        pad.resize(1770, 1082);
        pad.grab().save(tiventest::testOutputFile(QStringLiteral("vantrel"), QStringLiteral("keypad-screens.png")));
    });
}

TEST_F(KeypadTest, ADroppedItemTakesTheKeyOverAndARefusedBindKeepsTheOldOne)
{
    inFreshProcess([] {
        Rig rig;
        keypad pad;
        auto* key = qobject_cast<Korvo::Widgets::QzDropButton*>(pad.buttonOfKey(keypad::INPUT_02));
        const auto pair = pairOf("InputCommand", 42);
        // Finds an input by its key number, not by its place in the list, and passes over
        // references whose object is gone. It gives a null pointer when no input has the number,
        // hence the assertions after each use.
        auto inputWithKey = [&](int keyNo) -> Model::Input* {
            for (const auto& ref : rig.device->getInputs()) {
                if (ref.data() && ref.data()->getKeyNo() == keyNo)
                    return ref.data();
            }
            return nullptr;
        };
        Model::Input* three = inputWithKey(3);
        ASSERT_NE(three, nullptr);
        // The key needs a holder other than input 3 before the drop; otherwise there would be
        // nothing to take over and nobody to hand the key back to.
        Model::Input* holder = inputHolding(*rig.device, pair, three);
        ASSERT_NE(holder, nullptr) << "the demo device binds INPUT_02 to another input";
        ASSERT_FALSE(three->isBindKeyPad(pair));

        // The device refuses the bind: the old holder gets the key back.
        {
            control::testing::Script script;
            // The refusal matches only an update that adds a key page, so taking the key from the
            // old holder is not stopped by it. It counts for one call: an add that hands the key
            // back to the holder must not be refused as well.
            script.when(control::testing::Match().api(Api::Update).hasKey(Model::Input::KeyPageAdd)).refuse("busy").times(1);
            emit key->signal_swapKey(QStringLiteral("InputCommand,3"));
            EXPECT_FALSE(three->isBindKeyPad(pair));
            EXPECT_TRUE(holder->isBindKeyPad(pair));
        }

        // Malformed texts change nothing and do not refresh the keys.
        QSignalSpy refreshes(Rig::manager(), &Gulvar::CommandManager::signal_updateKeyPanel);
        emit key->signal_swapKey(QStringLiteral("InputCommand3"));
        emit key->signal_swapKey(QStringLiteral("InputCommand,3,4"));
        EXPECT_EQ(refreshes.size(), 0);
        EXPECT_TRUE(holder->isBindKeyPad(pair));

        // The record of calls is emptied so that the counts below belong to this drop alone: one
        // update takes the key from the old holder and one gives it to input 3.
        Rig::clearCalls();
        emit key->signal_swapKey(QStringLiteral("InputCommand,3"));
        EXPECT_TRUE(three->isBindKeyPad(pair));
        EXPECT_FALSE(holder->isBindKeyPad(pair));
        const auto removes = Rig::callsWith(Api::Update, QStringLiteral("Input"), Model::Input::KeyPageRemove);
        const auto adds = Rig::callsWith(Api::Update, QStringLiteral("Input"), Model::Input::KeyPageAdd);
        EXPECT_EQ(removes.size(), 1u);
        EXPECT_EQ(adds.size(), 1u);
        EXPECT_GE(refreshes.size(), 1);

        // The input numbered 0 takes a key as any other.
        Model::Input* zero = inputWithKey(0);
        ASSERT_NE(zero, nullptr);
        emit key->signal_swapKey(QStringLiteral("InputCommand,0"));
        EXPECT_TRUE(zero->isBindKeyPad(pair));
        EXPECT_FALSE(three->isBindKeyPad(pair));
    });
}

// A drop that names no object of the band, or the object that holds the key already, sends
// nothing and leaves the key with its holder; without an active device a drop does not
// even refresh the keys.
TEST_F(KeypadTest, ADropOfNoObjectOrOfTheHolderSendsNothing)
{
    inFreshProcess([] {
        Rig rig;
        keypad pad;
        auto* key = qobject_cast<Korvo::Widgets::QzDropButton*>(pad.buttonOfKey(keypad::INPUT_02));
        ASSERT_NE(key, nullptr);
        const auto pair = pairOf("InputCommand", 42);
        Model::Input* holder = inputHolding(*rig.device, pair);
        ASSERT_NE(holder, nullptr) << "the demo device binds INPUT_02";

        // The two texts take different ways to the same result: 250 finds no input, while the
        // second names the input that has the key already. For the latter, a remove followed by an
        // add would end in the same binding, so the calls are checked too.
        for (const QString& text : {QStringLiteral("InputCommand,250"), QStringLiteral("InputCommand,%1").arg(holder->getKeyNo())}) {
            Rig::clearCalls();
            emit key->signal_swapKey(text);
            EXPECT_TRUE(holder->isBindKeyPad(pair)) << text.toStdString();
            EXPECT_TRUE(Rig::callsWith(Api::Update, QStringLiteral("Input"), -1).empty()) << text.toStdString();
        }

        // An empty weak pointer means that no device is active. The device itself lives on in the
        // rig; only the hub's reference to it is dropped.
        Rig::hub()->setActiveDevice(std::weak_ptr<Model::Device>());
        QSignalSpy refreshes(Rig::manager(), &Gulvar::CommandManager::signal_updateKeyPanel);
        emit key->signal_swapKey(QStringLiteral("InputCommand,3"));
        EXPECT_EQ(refreshes.size(), 0);
    });
}

// The console page as the window shows it: the main window on the settings section, the
// section on the console page, and the page entered (the plug-in's own switch).
class ShownConsolePage
{
public:
    ShownConsolePage()
    {
        // The plug-in is initialized only if the window is ready, as && stops at the first false.
        // A constructor cannot carry a test assertion out to its caller, so the result is kept for
        // isReady().
        m_ready = m_window.isReady() && m_plugin.initialize({}, nullptr);
        enter();
    }
    // The shutdown runs in the destructor's body, before any member is destroyed, so the window
    // and its section are still there when the plug-in takes its page out.
    ~ShownConsolePage() { m_plugin.aboutToShutdown(); }
    bool isReady() const { return m_ready && pad() && keypad::isVirtualConsolePageCurrent(); }
    // Null until the page has been shown once, since the plug-in makes the panel only then. The
    // tests therefore assert isReady() before they follow the pointer.
    keypad* pad() const { return m_plugin.panel() ? m_plugin.panel()->keys() : nullptr; }
    void enter() { m_window.enter("Vantrel"); }
    // Another settings page: the console page is left.
    void leave(Custel::ICustelMode& other)
    {
        // The page is added and then made current by its id. The caller keeps the object, which is
        // passed by address. The second pass over the events handles what the first leaves queued.
        m_window.section()->addMode(&other);
        m_window.section()->activateMode(other.id());
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

private:
    // Members are built in the order of their declaration and destroyed in reverse, so the window
    // stands around the plug-in's whole life.
    tiventest::SettingsSectionWindow m_window;
    Vantrel::VantrelPlugin m_plugin;
    bool m_ready = false;
};

class OtherPage : public Custel::ICustelMode
{
public:
    // The id is the same text as that of the other main mode used below, but this is a page inside
    // the settings section, kept by a different manager.
    OtherPage() { setId("Other"); }
};

// The console page is shown only under the settings section: the main window on another
// section leaves it, though the settings section still has the console page current.
TEST_F(KeypadTest, AnotherMainSectionLeavesTheConsolePage)
{
    inFreshProcess([] {
        Rig rig;
        ShownConsolePage shown;
        ASSERT_TRUE(shown.isReady());
        // Making this object is enough: no call activates it, yet it is the current main mode once
        // the events have been handled.
        const tiventest::OtherMainMode other;
        QCoreApplication::processEvents();
        ASSERT_EQ(Core::ModeManager::currentMode(), Zelk::Utils::Id("Other"));
        EXPECT_FALSE(keypad::isVirtualConsolePageCurrent());
        // Only the main section is switched back. The console page counts as current again without
        // enter(), because the settings section had kept it all along.
        Core::ModeManager::activateMode("Custel");
        QCoreApplication::processEvents();
        EXPECT_TRUE(keypad::isVirtualConsolePageCurrent());
    });
}

// The console page shown on a device of two or more screens, the first one active.
struct TwoScreenPage
{
    // The count comes first, so the tests may use screens[0] and screens[1] freely once they have
    // asserted this.
    bool isReady() const { return screens.size() >= 2 && shown.isReady(); }

    // The order of these members matters, as they are initialized from top to bottom: the rig with
    // its device, the list of screens, the first screen made active, and last the page, which thus
    // finds an active screen when it is built.
    Rig rig;
    const std::vector<std::shared_ptr<Model::Screen>> screens = rig.device->getScreens();
    // The comma expression lets an initializer make the call: the hub is told, and the value is
    // then true. With an empty list && stops before screens[0] is touched.
    const bool firstActive = !screens.empty() && (Rig::hub()->setActivedScreen(screens[0]), true);
    ShownConsolePage shown;
};

TEST_F(KeypadTest, TheStripFollowsOnlyTheActiveScreenAndTheFadeKeys)
{
    inFreshProcess([] {
        TwoScreenPage page;
        ASSERT_TRUE(page.isReady());
        const auto& screens = page.screens;
        keypad& pad = *page.shown.pad();
        clickFrame(child(pad, "frame_18"));
        ASSERT_EQ(pad.modeType(), keypad::LAYER_MODE);
        const int before = pad.tiles().size();
        // Key numbers no other layer has, so each tile is told apart.
        auto first = screens[0]->addLayer();
        // The number is given before the layer is bound, so the tile that the binding brings can
        // already carry it. Adding the layer to the screen is not the step that counts; binding it
        // to PVW is.
        first->setKeyNo(200);
        screens[0]->bind2PVW(first);
        EXPECT_EQ(pad.tiles().size(), before + 1) << "a layer bound on the active screen gets a tile";

        // After the switch the earlier screen's layers no longer reach the strip.
        Rig::hub()->setActivedScreen(screens[1]);
        QCoreApplication::processEvents();
        // Counted anew, because the second screen may have a different number of layers. The stray
        // layer is then bound on the screen left behind, just as the first one was, and has to
        // leave this number alone.
        const int after = pad.tiles().size();
        auto stray = screens[0]->addLayer();
        stray->setKeyNo(201);
        screens[0]->bind2PVW(stray);
        EXPECT_EQ(pad.tiles().size(), after);
        auto own = screens[1]->addLayer();
        own->setKeyNo(202);
        screens[1]->bind2PVW(own);
        EXPECT_EQ(pad.tiles().size(), after + 1);
        screens[1]->removeFromPVW(own);
        EXPECT_EQ(pad.tiles().size(), after) << "a layer taken off PVW takes its tile along";

        QWidget* ftb = pad.buttonOfKey(keypad::FTB);
        ASSERT_TRUE(ftb);
        const QString off = ftb->styleSheet();
        // Two different signals drive the one FTB lamp. It is lit by the first and put out by the
        // second, so the lamp follows the latest signal and is not the sum of two separate states.
        emit QzObject::instance()->signal_qzFtbEnableChanged(true);
        EXPECT_NE(ftb->styleSheet(), off);
        emit QzObject::instance()->signal_softwareFtbEnableChanged(false);
        EXPECT_EQ(ftb->styleSheet(), off);
    });
}

// Another active screen brings its own PVW layers into the layer strip and its own FTB
// and PGM freeze lamps; with no active screen the FTB lamp goes out.
TEST_F(KeypadTest, AnotherActiveScreenBringsItsLayersAndLamps)
{
    inFreshProcess([] {
        TwoScreenPage page;
        ASSERT_TRUE(page.isReady());
        const auto& screens = page.screens;
        keypad& pad = *page.shown.pad();
        // The layers get the numbers 210 and 211, for the first and the second screen, so a number
        // in the strip tells which screen it came from.
        for (int i = 0; i < 2; ++i) {
            auto layer = screens[i]->addLayer();
            layer->setKeyNo(210 + i);
            screens[i]->bind2PVW(layer);
        }
        clickFrame(child(pad, "frame_18"));
        ASSERT_EQ(pad.modeType(), keypad::LAYER_MODE);
        // The keypad is captured by reference and its tiles are read at each call, so the same
        // lambda serves before and after the switch.
        const auto layerKeys = [&pad] {
            QList<int> out;
            for (QWidget* tile : pad.tiles())
                out << tile->property("LayerKeyNo").toInt();
            return out;
        };
        ASSERT_TRUE(layerKeys().contains(210));
        ASSERT_FALSE(layerKeys().contains(211));
        QWidget* ftb = pad.buttonOfKey(keypad::FTB);
        QWidget* freeze = pad.buttonOfKey(keypad::FREEZE_PGM);
        ASSERT_TRUE(ftb && freeze);
        const QString ftbOff = ftb->styleSheet(), freezeOff = freeze->styleSheet();

        // Both states are set while the second screen is not yet active. The lamps therefore have
        // to be read from the screen at the switch; waiting for its next change would leave them
        // dark.
        screens[1]->setFtbEnable(true);
        screens[1]->setPGMFrozen(true);
        Rig::hub()->setActivedScreen(screens[1]);
        QCoreApplication::processEvents();
        EXPECT_TRUE(layerKeys().contains(211));
        EXPECT_FALSE(layerKeys().contains(210));
        EXPECT_NE(ftb->styleSheet(), ftbOff);
        EXPECT_NE(freeze->styleSheet(), freezeOff);
        // The program keys as drawn: FTB lit green, FREEZE PGM lit red.
        ftb->parentWidget()->grab().save(tiventest::testOutputFile("vantrel", "keypad-frozen-fading-screen.png"));

        Rig::hub()->setActivedScreen(std::weak_ptr<Model::Screen>());
        QCoreApplication::processEvents();
        EXPECT_EQ(ftb->styleSheet(), ftbOff);
    });
}

// A new object of another band gets no tile; once the page is left, a renamed preset, a
// new active screen and a device that goes leave its strip, band and lamps as they were.
TEST_F(KeypadTest, OtherBandsAndTheLeftPageTakeNoModelChange)
{
    inFreshProcess([] {
        TwoScreenPage page;
        ASSERT_TRUE(page.isReady());
        Rig& rig = page.rig;
        const auto& screens = page.screens;
        ShownConsolePage& shown = page.shown;
        keypad& pad = *shown.pad();
        clickFrame(child(pad, "frame_20"));
        ASSERT_EQ(pad.modeType(), keypad::INPUT_MODE);
        const int inputs = pad.tiles().size();
        auto preset = rig.device->addPreset(79, Model::Preset::PresetType(0));
        preset->setKeyNo(79);
        // The test announces the preset itself by emitting the device's signal, so the keypad is
        // sure to hear of it while the input band is shown.
        emit rig.device->signal_presetAdded(preset);
        EXPECT_EQ(pad.tiles().size(), inputs) << "a preset in the input strip";

        clickFrame(child(pad, "frame_22"));
        ASSERT_EQ(pad.modeType(), keypad::MIXPRESET_MODE);
        emit rig.device->signal_InputAdded(rig.device->getInputs().front());
        // A preset added while its band is shown is followed for its name.
        preset = rig.device->addPreset(80, Model::Preset::PresetType(0));
        preset->setKeyNo(80);
        emit rig.device->signal_presetAdded(preset);
        // Counted after both new presets, 79 and 80, have come in: the first was there when the
        // band was chosen, the second was announced while it was shown. The last check compares
        // with this number.
        const int presets = pad.tiles().size();
        QToolButton* tile = nullptr;
        for (QWidget* t : pad.tiles()) {
            // Asks whether the property exists and not for its value: toInt() on an absent
            // property gives 0, which is also the number of a real input.
            EXPECT_FALSE(t->property("InputKeyNo").isValid()) << "an input in the preset strip";
            if (t->property("PresetKeyNo").toInt() == 80)
                tile = qobject_cast<QToolButton*>(t);
        }
        ASSERT_TRUE(tile);
        // A tile that has a text keeps it in any case, so the text is emptied first. Only then
        // does an empty tile after the renaming prove that the left page did not react.
        tile->setText(QString());
        QWidget* ftb = pad.buttonOfKey(keypad::FTB);
        ASSERT_TRUE(ftb);
        const QString ftbOff = ftb->styleSheet();

        OtherPage other;
        shown.leave(other);
        ASSERT_FALSE(keypad::isVirtualConsolePageCurrent());
        preset->setPresetName(QStringLiteral("Late"));
        emit preset->signal_ModelChanged();
        EXPECT_TRUE(tile->text().isEmpty());
        screens[1]->setFtbEnable(true);
        Rig::hub()->setActivedScreen(screens[1]);
        QCoreApplication::processEvents();
        EXPECT_EQ(ftb->styleSheet(), ftbOff);
        // On a shown page the loss of the device clears the band and the tiles, as the next test
        // checks. Here the page is left, so the preset band and its tiles have to stay.
        Rig::hub()->setActiveDevice(std::weak_ptr<Model::Device>());
        QCoreApplication::processEvents();
        EXPECT_EQ(pad.modeType(), keypad::MIXPRESET_MODE);
        EXPECT_EQ(pad.tiles().size(), presets);
    });
}

// While the page is shown the strip follows the active device's objects; once it is left
// it follows nothing, and no tile is taken away behind it.
TEST_F(KeypadTest, TheShownPageFollowsTheDeviceAndTheLeftOneDoesNot)
{
    inFreshProcess([] {
        Rig rig;
        ShownConsolePage shown;
        ASSERT_TRUE(shown.isReady());
        keypad& pad = *shown.pad();
        clickFrame(child(pad, "frame_22"));
        const int presets = pad.tiles().size();
        auto added = rig.device->addPreset(77, Model::Preset::PresetType(0));
        added->setKeyNo(77);
        emit rig.device->signal_presetAdded(added);
        ASSERT_EQ(pad.tiles().size(), presets + 1);
        // A tile without a text takes the preset's name when the preset changes.
        QWidget* tile = pad.tiles().last();
        ASSERT_EQ(tile->property("PresetKeyNo").toInt(), 77);
        qobject_cast<QToolButton*>(tile)->setText(QString());
        added->setPresetName(QStringLiteral("Seventy-seven"));
        emit added->signal_ModelChanged();
        // The expected text is the one the preset gives for its OLED, not the name literal, so the
        // tile and the console's label are held to the same wording.
        EXPECT_EQ(qobject_cast<QToolButton*>(tile)->text(), added->getOledText());
        // Only the announcement is sent; the test does not take preset 77 out of the device. The
        // tile goes on the word of the signal.
        emit rig.device->signal_presetAboutToRemove(added);
        QCoreApplication::processEvents();
        EXPECT_EQ(pad.tiles().size(), presets);

        // An input announced again gets no second tile; its tile takes its name only while
        // it has none.
        clickFrame(child(pad, "frame_20"));
        const int inputs = pad.tiles().size();
        // The reference is kept and not the bare object, and it is checked before use because what
        // it refers to can go away.
        const Model::weak_RInput ref = rig.device->getInputs().front();
        ASSERT_TRUE(ref.data());
        emit rig.device->signal_InputAdded(ref);
        ASSERT_EQ(pad.tiles().size(), inputs);
        QToolButton* inputTile = nullptr;
        for (QWidget* t : pad.tiles()) {
            if (t->property("InputKeyNo").toInt() == ref.data()->getKeyNo())
                inputTile = qobject_cast<QToolButton*>(t);
        }
        ASSERT_TRUE(inputTile);
        inputTile->setText(QString());
        // Unlike the preset above, the input needs no signal emitted by the test: setName() alone
        // brings the name to the tile, and at once.
        ref.data()->setName(QStringLiteral("Camera A"));
        EXPECT_EQ(inputTile->text(), QStringLiteral("Camera A"));
        ref.data()->setName(QStringLiteral("Camera B"));
        EXPECT_EQ(inputTile->text(), QStringLiteral("Camera A")) << "a tile with a text keeps it";
        clickFrame(child(pad, "frame_22"));
        // The band has been left and chosen again, which fills the strip anew from the device, so
        // the earlier count no longer serves.
        const int shownPresets = pad.tiles().size();
        // Other bands' objects and layer changes leave the preset strip alone.
        emit rig.device->signal_ScreenAdded(rig.device->getScreens().front());
        emit Rig::hub()->signal_layerClearAll();
        EXPECT_EQ(pad.tiles().size(), shownPresets);
        for (QWidget* t : pad.tiles()) {
            EXPECT_EQ(t->property("Entry").toString(), QStringLiteral("MixPresetCommand"));
        }
        EXPECT_FALSE(pad.removeTile(rig.device->getScreens().front().get())) << "an object without a tile";

        OtherPage other;
        shown.leave(other);
        ASSERT_FALSE(keypad::isVirtualConsolePageCurrent());
        auto later = rig.device->addPreset(78, Model::Preset::PresetType(0));
        later->setKeyNo(78);
        emit rig.device->signal_presetAdded(later);
        EXPECT_EQ(pad.tiles().size(), shownPresets) << "the left page follows nothing";
        // The first preset does have a tile in the strip, so the false answer comes from the page
        // being left and not from a search without result. Above, on the shown page, false meant
        // that the object had no tile.
        EXPECT_FALSE(pad.removeTile(rig.device->getPresets().front().get())) << "nor takes tiles away";
        EXPECT_EQ(pad.tiles().size(), shownPresets);

        // Back on the page the strip shows what came meanwhile; then the device goes: no
        // band, no tiles, the big keys unlit.
        shown.enter();
        EXPECT_EQ(pad.tiles().size(), shownPresets + 1);
        // The FTB lamp is lit before the device goes; otherwise finding it unlit afterwards would
        // say nothing.
        emit QzObject::instance()->signal_qzFtbEnableChanged(true);
        Rig::hub()->setActiveDevice(std::weak_ptr<Model::Device>());
        QCoreApplication::processEvents();
        EXPECT_EQ(pad.modeType(), keypad::NO_MODE);
        EXPECT_TRUE(pad.tiles().isEmpty());
        EXPECT_FALSE(child(pad, "frame_22")->property("checked").toBool());
        // The light green and light red pictures are the unlit looks of these two keys, so finding
        // them means the lamps are out.
        EXPECT_TRUE(pad.buttonOfKey(keypad::FTB)->styleSheet().contains(QLatin1String("bg_bigkey_lightgreen")));
        EXPECT_TRUE(pad.buttonOfKey(keypad::FREEZE_PGM)->styleSheet().contains(QLatin1String("bg_bigkey_lightred")));
    });
}

// An input the device page removes takes its tile along, the input numbered 0 as any other.
TEST_F(KeypadTest, ARemovedInputTakesItsTileAlong)
{
    inFreshProcess([] {
        Rig rig;
        ShownConsolePage shown;
        ASSERT_TRUE(shown.isReady());
        keypad& pad = *shown.pad();
        clickFrame(child(pad, "frame_20"));
        const auto keys = [&pad] {
            QList<int> out;
            for (QWidget* tile : pad.tiles())
                out << tile->property("InputKeyNo").toInt();
            return out;
        };
        for (const int key : {0, 5}) {
            ASSERT_TRUE(keys().contains(key)) << key;
            const int before = pad.tiles().size();
            // The removal goes through the device controller and not through a signal emitted by
            // the test, so the real order of announcing and removing is covered. Input 0 is in the
            // list because a test for a non-zero number would pass it over.
            ASSERT_TRUE(Tarvik::DeviceControler(rig.device).removeInput(rig.device->findInput(uchar(key)))) << key;
            QCoreApplication::processEvents();
            EXPECT_EQ(pad.tiles().size(), before - 1) << key;
            EXPECT_FALSE(keys().contains(key)) << key;
        }
    });
}

// An object announced again while the strip shows its band keeps its one tile.
TEST_F(KeypadTest, AnObjectAnnouncedAgainKeepsItsOneTile)
{
    inFreshProcess([] {
        Rig rig;
        ShownConsolePage shown;
        ASSERT_TRUE(shown.isReady());
        keypad& pad = *shown.pad();
        clickFrame(child(pad, "frame_24"));
        const int screens = pad.tiles().size();
        // The strip must not be empty: front() below needs an element, and a strip without tiles
        // could not show that an object keeps its one tile.
        ASSERT_GT(screens, 0);
        emit rig.device->signal_ScreenAdded(rig.device->getScreens().front());
        EXPECT_EQ(pad.tiles().size(), screens);

        clickFrame(child(pad, "frame_20"));
        const int inputs = pad.tiles().size();
        ASSERT_GT(inputs, 0);
        emit rig.device->signal_InputAdded(rig.device->getInputs().front());
        EXPECT_EQ(pad.tiles().size(), inputs);
    });
}

// A band's keys show the object bound to (page, key) on the band's page, the others the
// unlit look, and the page text the page. The preset keys show the console's merged preset
// list: a desktop preset lights its key yellow and names it.
TEST_F(KeypadTest, BandKeysShowTheObjectsBoundOnTheCurrentPage)
{
    inFreshProcess([] {
        Rig rig;
        keypad pad;
        const auto screens = rig.device->getScreens();
        const auto presets = rig.device->getPresets();
        ASSERT_FALSE(screens.empty());
        ASSERT_FALSE(presets.empty());
        const unsigned page = unsigned(Rig::manager()->page(QStringLiteral("ScreenCommand")));
        const unsigned presetPage = unsigned(Rig::manager()->page(QStringLiteral("MixPresetCommand")));
        // The demo device's own bindings are cleared, so that a lit key or a text can only come
        // from the bindings made in the loop.
        for (const auto& screen : screens)
            screen->clearECKeyPageNo();
        for (const auto& preset : presets)
            preset->clearECKeyPageNo();
        const auto preset = presets.front();
        preset->setOledText(QStringLiteral("Opening"));
        // Offset 0 binds the object on the page that is current, offset 1 on the page after it.
        // The same keypad is used for both, so the second round also shows that the picture and
        // text of the first are taken away again.
        for (const unsigned offset : {0u, 1u}) {
            const bool shown = offset == 0;
            screens.front()->clearECKeyPageNo();
            screens.front()->setECKeyPageNo(gulvartest::pk(page + offset, keypad::SCREEN_01));
            screens.front()->setLedColor(Model::Led_Green);
            // This keypad is not on a shown page, so the test calls the update itself once the
            // model has been changed.
            pad.updateScreenKeys();
            QWidget* first = pad.buttonOfKey(keypad::SCREEN_01);
            auto* firstLabel = child<Korvo::Widgets::TextTicker>(pad, "label_251");
            EXPECT_EQ(first->styleSheet().contains(QLatin1String("icon_green")), shown) << offset;
            EXPECT_EQ(firstLabel->tickerText(), shown ? screens.front()->getOledText() : QString()) << offset;
            EXPECT_TRUE(pad.buttonOfKey(keypad::SCREEN_02)->styleSheet().contains(QLatin1String("icon_white")));
            // Pages count from 0 inside and from 1 on the label: page 0 reads "Page 1". The text
            // follows the manager's page and not the page of the binding, so it is the same in
            // both rounds.
            EXPECT_EQ(child<Korvo::Widgets::TextTicker>(pad, "label_267")->tickerText(),
                      QStringLiteral("Page %1").arg(page + 1));

            preset->clearECKeyPageNo();
            preset->setECKeyPageNo(gulvartest::pk(presetPage + offset, keypad::PRESET_02));
            pad.updateMixPresetKeys();
            EXPECT_EQ(pad.buttonOfKey(keypad::PRESET_02)->styleSheet().contains(QLatin1String("icon_yellow")), shown)
                << offset;
            EXPECT_EQ(pad.oledLabel(keypad::OLED_CS071)->tickerText().contains(QLatin1String("Opening")), shown)
                << offset;
            EXPECT_TRUE(pad.buttonOfKey(keypad::PRESET_01)->styleSheet().contains(QLatin1String("icon_white")));
            EXPECT_TRUE(pad.oledLabel(keypad::OLED_CS072)->tickerText().trimmed().isEmpty());
        }
        // The layer band without an active screen: every key unlit, the page text shown.
        Rig::hub()->setActivedScreen(std::weak_ptr<Model::Screen>());
        // The key is lit red first, so the white picture after the update has to come from the
        // update itself.
        pad.setKeyLedColor(keypad::LAYER_01, Model::Led_Red);
        pad.updateLayerKeys();
        EXPECT_TRUE(pad.buttonOfKey(keypad::LAYER_01)->styleSheet().contains(QLatin1String("icon_white")));
        EXPECT_TRUE(child<Korvo::Widgets::TextTicker>(pad, "label_195")->tickerText().startsWith(QLatin1String("Page ")));
    });
}

// A dropped preset or screen takes the key and becomes the active one.
TEST_F(KeypadTest, ADroppedPresetOrScreenBecomesTheActiveOne)
{
    inFreshProcess([] {
        Rig rig;
        keypad pad;
        const auto presets = rig.device->getPresets();
        const auto screens = rig.device->getScreens();
        ASSERT_GE(presets.size(), 2u);
        ASSERT_GE(screens.size(), 2u);
        // The first preset and screen are made active and the last ones are dropped. With at least
        // two of each these differ, so the checks below see a real change.
        Rig::hub()->setActivedPreset(presets.front());
        Rig::hub()->setActivedScreen(screens.front());
        const auto preset = presets.back();
        const auto screen = screens.back();
        // The binding is called directly, with the entry, the key and the object's number as
        // separate values: the parts a drop carries in its text.
        pad.bindCommandToKey(QStringLiteral("MixPresetCommand"), keypad::PRESET_05, preset->getKeyNo());
        EXPECT_TRUE(preset->isBindKeyPad(
            pairOf("MixPresetCommand", keypad::PRESET_05)));
        EXPECT_EQ(Rig::hub()->activedPreset(), preset);
        pad.bindCommandToKey(QStringLiteral("ScreenCommand"), keypad::SCREEN_03, screen->getKeyNo());
        EXPECT_TRUE(screen->isBindKeyPad(
            pairOf("ScreenCommand", keypad::SCREEN_03)));
        EXPECT_EQ(Rig::hub()->activeScreen(), screen);

        // The screen numbered as a layer of it gives the key to the screen alone.
        const auto first = screens.front();
        const auto pair = pairOf("ScreenCommand", keypad::SCREEN_04);
        Rig::clearCalls();
        // The first screen is no longer active at this point, so the drop also has to bring it
        // back. The number alone does not tell a screen from a layer; the entry name decides where
        // it is looked up.
        pad.bindCommandToKey(QStringLiteral("ScreenCommand"), keypad::SCREEN_04, first->getKeyNo());
        EXPECT_TRUE(first->isBindKeyPad(pair));
        EXPECT_EQ(Rig::hub()->activeScreen(), first);
        EXPECT_TRUE(Rig::callsWith(Api::Update, QStringLiteral("Layer"), -1).empty());
        for (const auto& layer : first->getLayers()) {
            EXPECT_FALSE(layer->isBindKeyPad(pair)) << int(layer->getKeyNo());
        }
    });
}

// A key's fixed text (a function's name, a page) is drawn small enough to fit its label;
// the labels of the band keys keep their font and scroll an object's long name. Keys keep
// their size.
TEST_F(KeypadTest, FixedTextsFitTheirLabelsAndNamesScroll)
{
    tiventest::useShippedTheme();
    inFreshProcess([] {
        keypad pad;
        pad.resize(1770, 1082);
        pad.show();
        QCoreApplication::processEvents();
        auto* layerEdit = child<Korvo::Widgets::TextTicker>(pad, "label_197");
        auto* input = child<Korvo::Widgets::TextTicker>(pad, "label_198");
        ASSERT_TRUE(layerEdit && input);
        // The band's font is read before any text is set, so the later comparison would notice if
        // a long name had shrunk it.
        const QFont bandFont = input->font();
        const struct
        {
            const char* picture;
            QString fixed;
        } languages[] = {{"keypad-layer-edit.png", QStringLiteral("Full screen")},
                         {"keypad-layer-edit-zh_CN.png", QString::fromUtf8("全屏")}};
        for (const auto& language : languages) {
            pad.setOledText(language.fixed, keypad::LAYER_EDIT_RESERVE02);
            EXPECT_EQ(layerEdit->tickerText(), language.fixed);
            // The width is measured with the font the label has after the text was set, so a
            // shrunk font is taken into account. The 4 pixels taken off keep the text clear of the
            // label's edges.
            EXPECT_LE(layerEdit->fontMetrics().horizontalAdvance(language.fixed), layerEdit->width() - 4)
                << language.picture;
            child(pad, "tabWidget_19")->grab().save(
                tiventest::testOutputFile(QStringLiteral("vantrel"), QString::fromLatin1(language.picture)));
        }
        pad.setOledText(QStringLiteral("Camera on the left stage"), keypad::INPUT_01);
        EXPECT_EQ(input->font(), bandFont) << "a name keeps the band's font";
        // The name has to be wider than its label, or the unchanged font above would prove
        // nothing: a short name fits without shrinking.
        EXPECT_GT(input->fontMetrics().horizontalAdvance(input->tickerText()), input->width()) << "and scrolls";
        // The sheet's 58 x 58 inside the key's 2-pixel border, for band and block keys alike.
        for (int key : {int(keypad::LAYER_EDIT_RESERVE02), int(keypad::INPUT_01), int(keypad::PRESET_EDIT_CLEAR)}) {
            // Checked after the texts have been set, so a text that stretched its key would show
            // here. The expected side is 58 + 2 * 2 = 62.
            EXPECT_EQ(pad.buttonOfKey(key)->size(), QSize(58 + 2 * 2, 58 + 2 * 2)) << key;
        }
    });
}
