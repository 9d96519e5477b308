// Test plug-in for the real window with a device. With TIVEN_VANTREL_DRIVE set to an output
// folder it waits for the device the server reports, opens Settings -> Console, reports what
// the page shows and writes its picture, then clicks the keypad's keys as a user does
// (screens, layers, inputs, take, the layer editing and program keys, the preset keys),
// reporting the model and the device's record count after each and writing pictures on
// the way; then it opens the pop-up with Ctrl+Q as a user presses it, reports and writes
// that picture too, and closes the window. TIVEN_VANTREL_STEPS picks another step list:
// "refusals" (the keypad's layer, screen, take and preset keys on a device told through its
// --state-in file, TIVEN_VANTREL_STATE_IN, to refuse each in turn, then the same keys once
// it accepts again), "mute" (keys on a device that stopped giving verdicts) or "program"
// (LAYER 02 and BOTTOM, MATCH refused and accepted, the next layer page's LAYER 01), each
// key followed by what the device received, what the user was told, the keys' lamps, the
// model and the strip (for "program" the PVW layers' order too); or "panel" (the console
// settings panel in the pop-up: lamps, backlight, the clock (also a time turned on its
// tumblers) and the two ports' addresses, handed to a recording console unit), each step followed
// by what the unit was handed, the panel's settings file and the status view; or "function" (the pop-up's SWAP and PGM EDIT refused,
// then taken and PGM EDIT off again, TAKE with SWAP on, SWAP off in the pop-up opened again
// and TAKE), each key followed by the device's records, the flags, the two keys' lamps and
// what the user was told; or "fade" (FTB and FREEZE PGM refused, then taken, FREEZE PGM
// while fading refused and taken, and FREEZE PGM again), each key followed by the keys'
// report and what the screen holds; or "cut" (CUT refused, then taken); or "pages" (the
// screen band's next page and its SCREEN 01 refused, then taken, the first page again,
// FREEZE PVW and LOAD); or "presets" (SAVE and CLEAR into PRESET 03, each refused and
// then taken, then PRESET 01, and PRESET 02 while a TAKE runs).
#include <demodevice.h>
#include <driverplugin.h>

#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <coreplugin/propertypopupplaceholder.h>
#include <custel/custelmodemanager.h>
#include <model/device.h>
#include <model/layer.h>
#include <model/objectbrige.h>
#include <model/preset.h>
#include <model/screen.h>
#include <vantrel/consoledisplaywidget.h>
#include <vantrel/consolefloatwidget.h>
#include <vantrel/consolepanel.h>
#include <vantrel/keypad.h>
#include <vantrel/supplementfunctionmode.h>

#include <consoleunit.h>
#include <korvowidgets/switchcontrol.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <zelkwidgets/iplineedit.h>
#include <korvowidgets/textticker.h>
#include <korvowidgets/tumbler.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QSettings>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScrollArea>
#include <QWheelEvent>
#include <QStatusBar>

#include <algorithm>
#include <csignal>
#include <functional>

// The console unit as the settings panel meets it: every command line and call it is
// handed, in order (the ports' link and ping checks of the panel's supervision, which
// run on their own clock, apart); the ports' addresses from a table, every check up.
class RecordingUnit : public Vantrel::Internal::ConsoleUnit
{
public:
    int getCurrentDeviceIp(const QString& port, QString& ip, QString& mask, QString& gateway, int& status) override
    {
        QMutexLocker lock(&m_lock);
        const QStringList entry = m_ports.value(port);
        if (entry.size() == 3) {
            ip = entry[0];
            mask = entry[1];
            gateway = entry[2];
            status = 1;
        }
        return 0;
    }
    int setCurrentDeviceIp(const QString& port, const QString& ip, const QString& mask, const char* gateway) override
    {
        const QString g = gateway ? QString::fromLatin1(gateway) : QStringLiteral("null");
        QMutexLocker lock(&m_lock);
        m_calls << QStringLiteral("setCurrentDeviceIp(%1,%2,%3,%4)").arg(port, ip, mask, g);
        m_ports[port] = QStringList{ip, mask, g};
        return 0;
    }
    int setEthMode(const QString& port, int mode) override
    {
        return log(QStringLiteral("setEthMode(%1,%2)").arg(port).arg(mode));
    }
    int getNetStatus(const QString&) override { return 1; }
    int setBrightness(const QString& command) override
    {
        // The supervision's link commands come on its own clock; the rest is the user's.
        if (command.startsWith(QLatin1String("cat ")))
            return 0;
        return log(command);
    }
    int setTime(const QString& time) override { return log(QStringLiteral("setTime(%1)").arg(time)); }
    int setDate(const QString& date) override { return log(QStringLiteral("setDate(%1)").arg(date)); }
    int restartConsel() override { return log(QStringLiteral("restartConsel()")); }

    // The calls since the last take, joined by "|".
    QString take()
    {
        QMutexLocker lock(&m_lock);
        const QString calls = m_calls.join(QLatin1Char('|'));
        m_calls.clear();
        return calls;
    }

private:
    int log(const QString& call)
    {
        QMutexLocker lock(&m_lock);
        m_calls << call;
        return 0;
    }

    QMutex m_lock;
    QStringList m_calls;
    QMap<QString, QStringList> m_ports{
        {QStringLiteral("eth0"), {QStringLiteral("192.168.10.20"), QStringLiteral("255.255.255.0"), QStringLiteral("192.168.10.1")}},
        {QStringLiteral("eth2"), {QStringLiteral("192.168.20.20"), QStringLiteral("255.255.255.0"), QStringLiteral("192.168.20.1")}}};
};

class VantrelDriverPlugin : public tiventest::DriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "vantreldriver.json")
public:
    VantrelDriverPlugin()
        : DriverPlugin(tiventest::answering("TIVEN_VANTREL_DRIVE", tiventest::BoxLine::Text, {},
                                            &Model::testing::installDemoCatalogues)
                           .whenDeviceListed(40000))
    {
    }

private:
    void drive(QWidget* window) override
    {
        const auto device = reportActiveDevice();
        waitUntilReady(device);
        reportRecords(QStringLiteral("ready"));

        // Click the way a user does: the settings tab, then the console's bar button.
        if (!tiventest::openMode(window, "Custel"))
            report(QStringLiteral("noCustelTab"));
        if (tiventest::openMode(window, "Custel", "Vantrel"))
            report(QStringLiteral("barButton=clicked"));
        // The console is shown when its panel and its keypad with its keys are.
        if (!tiventest::waitUntil([window] {
                auto* section = Custel::CustelModeManager::instance();
                bool panel = false, keypad = false;
                for (auto* p : window->findChildren<Vantrel::Internal::ConsolePanel*>())
                    panel = panel || p->isVisible();
                for (auto* pad : window->findChildren<Vantrel::Internal::keypad*>())
                    keypad = keypad || (pad->isVisible() && pad->keyButtonCount() > 0);
                return section && section->currentMode() == Zelk::Utils::Id("Vantrel") && panel && keypad;
            }))
            report(QStringLiteral("noConsole"));
        QCoreApplication::sendPostedEvents();
        if (Custel::CustelModeManager::instance())
            report(QStringLiteral("child=%1").arg(Custel::CustelModeManager::instance()->currentMode().toString()));
        int panels = 0;
        for (auto* panel : window->findChildren<Vantrel::Internal::ConsolePanel*>())
            panels += panel->isVisible();
        report(QStringLiteral("consolePanels=%1").arg(panels));
        int keys = 0;
        for (auto* pad : window->findChildren<Vantrel::Internal::keypad*>())
            if (pad->isVisible())
                keys = pad->keyButtonCount();
        report(QStringLiteral("keys=%1").arg(keys));
        savePicture(window, QStringLiteral("tiven-console.png"));
        const QString steps = qEnvironmentVariable("TIVEN_VANTREL_STEPS");
        if (steps == QLatin1String("refusals") || steps == QLatin1String("mute") || steps == QLatin1String("program")
            || steps == QLatin1String("function") || steps == QLatin1String("fade")
            || steps == QLatin1String("cut") || steps == QLatin1String("pages")
            || steps == QLatin1String("presets")) {
            m_window = window;
            watchStatusBar(window);
            if (steps == QLatin1String("refusals"))
                refusalSteps(device);
            else if (steps == QLatin1String("program"))
                programSteps(device);
            else if (steps == QLatin1String("function"))
                functionSteps(device);
            else if (steps == QLatin1String("fade"))
                fadeSteps(device);
            else if (steps == QLatin1String("cut"))
                cutSteps(device);
            else if (steps == QLatin1String("pages"))
                pageSteps(device);
            else if (steps == QLatin1String("presets"))
                presetEditSteps(device);
            else
                muteSteps(device);
            finish(window);
            return;
        }
        if (steps == QLatin1String("panel")) {
            panelSteps(window);
            finish(window);
            return;
        }
        if (qEnvironmentVariableIsSet("TIVEN_VANTREL_REFUSED_SCREEN")) {
            refusedScreen(window, device);
            finish(window);
            return;
        }
        pressKeys(window, device);

        // The pop-up may run its own event loop: look at it from a timer once it shows its
        // pages, then press Ctrl+Q on the window as the user does.
        tiventest::callWhen(this, &popupReady, [this] { grabPopup(); });
        if (!tiventest::pressShortcut(window, "Korvo.PropertyPopup"))
            report(QStringLiteral("noPopupKeys"));
        if (!tiventest::waitUntil([this] { return m_popupLooked; }, 20000))
            report(QStringLiteral("popupNotLooked"));
        reportRecords(QStringLiteral("viewed"));
        finish(window);
    }

    static Vantrel::Internal::keypad* shownKeypad(QWidget* window)
    {
        Vantrel::Internal::keypad* pad = nullptr;
        for (auto* p : window->findChildren<Vantrel::Internal::keypad*>())
            if (p->isVisible())
                pad = p;
        return pad;
    }

    // SCREEN 03, bound to no screen, on a device that refuses to make screens.
    void refusedScreen(QWidget* window, const std::shared_ptr<Model::Device>& device)
    {
        Vantrel::Internal::keypad* pad = shownKeypad(window);
        if (!pad || !device)
            return;
        auto* hub = Model::object_brige::instance();
        const auto active = hub->activeScreen();
        const size_t screens = device->getScreens().size();
        tiventest::clickAt(pad->buttonOfKey(27));
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        QStringList names;
        for (const auto& screen : device->getScreens())
            names << screen->getName();
        report(QStringLiteral("refused=%1>%2 %3 active=%4")
                   .arg(screens)
                   .arg(device->getScreens().size())
                   .arg(names.join(QLatin1Char(',')))
                   .arg(hub->activeScreen() == active ? QStringLiteral("kept") : QStringLiteral("changed")));
        savePicture(window, QStringLiteral("tiven-console-refused.png"));
        reportRecords(QStringLiteral("refused"));
    }

    // The replica's keys clicked where they are drawn, as a user does, each followed by
    // what the model shows and the device's record count.
    void pressKeys(QWidget* window, const std::shared_ptr<Model::Device>& device)
    {
        Vantrel::Internal::keypad* pad = shownKeypad(window);
        if (!pad || !device)
            return;
        auto* hub = Model::object_brige::instance();
        // A click on the key; with `slide`, the held mouse slides off the key and back first.
        const auto press = [this, pad](int key, bool slide = false) {
            QWidget* button = pad->buttonOfKey(key);
            if (!button || !button->isVisible() || !button->isEnabled())
                report(QStringLiteral("noKey=%1").arg(key));
            // Scrolled into view first, as a user scrolls the page to the key.
            for (QWidget* w = button; w; w = w->parentWidget())
                if (auto* area = qobject_cast<QScrollArea*>(w)) {
                    area->ensureWidgetVisible(button);
                    break;
                }
            if (slide)
                tiventest::slideClickAndSettle(button);
            else
                tiventest::clickAt(button);
            return button != nullptr;
        };
        const auto screenOf = [](const std::shared_ptr<Model::Screen>& screen) {
            return screen ? QString::number(screen->getKeyNo()) : QStringLiteral("none");
        };
        const auto layersOf = [](const std::shared_ptr<Model::Screen>& screen) {
            QStringList layers;
            for (const auto& layer : screen ? screen->getPVWLayers() : std::vector<std::shared_ptr<Model::Layer>>()) {
                const auto source = layer->getLayerSource();
                const QRect r = layer->getWindowRect();
                layers << QStringLiteral("%1:%2:%3,%4,%5x%6")
                              .arg(layer->getName())
                              .arg(source.second)
                              .arg(r.x())
                              .arg(r.y())
                              .arg(r.width())
                              .arg(r.height());
            }
            return layers.join(QLatin1Char(';'));
        };
        const auto selected = [hub] {
            const auto layers = hub->selectedLayer(hub->activeScreen());
            return layers.size() == 1 ? layers.front() : std::shared_ptr<Model::Layer>();
        };

        // SCREEN 02, then SCREEN 01: the screens bound to them become active.
        if (!press(26))
            report(QStringLiteral("noScreenKey"));
        tiventest::waitUntil([&] { return screenOf(hub->activeScreen()) == screenOf(device->getScreens().at(1)); });
        report(QStringLiteral("screenKey=%1").arg(screenOf(hub->activeScreen())));
        reportRecords(QStringLiteral("screen-2"));
        press(25);
        tiventest::waitUntil([&] { return screenOf(hub->activeScreen()) == screenOf(device->getScreens().at(0)); });
        report(QStringLiteral("screenKey=%1").arg(screenOf(hub->activeScreen())));
        reportRecords(QStringLiteral("screen-1"));

        // The third layer key, free on the first screen: a new PVW layer, selected.
        const auto screen = hub->activeScreen();
        const size_t before = screen ? screen->getPVWLayers().size() : 0;
        press(22);
        tiventest::waitUntil([&] { return screen && screen->getPVWLayers().size() > before && selected(); });
        report(QStringLiteral("layerKey=%1").arg(layersOf(screen)));
        reportRecords(QStringLiteral("layer-new"));

        // The third input key, by a hand that slides off the key and back before letting go:
        // the selected layer takes that input, once.
        const auto layer = selected();
        press(43, true);
        tiventest::waitUntil([&] { return layer && layer->getLayerSource().second == 2; });
        report(QStringLiteral("inputKey=%1").arg(layersOf(screen)));
        reportRecords(QStringLiteral("input"));

        // TAKE: the first screen's PVW goes to its PGM.
        press(99);
        tiventest::waitUntil([&] { return screen && screen->getPGMLayers().size() == screen->getPVWLayers().size()
                                          && screen->getState() == 0; });
        report(QStringLiteral("take=%1/%2").arg(screen ? int(screen->getPGMLayers().size()) : -1)
                   .arg(screen ? screen->getState() : -1));
        reportRecords(QStringLiteral("take"));

        // SCREEN 03, bound to no screen: a new screen with a free output, made active.
        const size_t screens = device->getScreens().size();
        press(27);
        tiventest::waitUntil([&] { return device->getScreens().size() > screens
                                          && hub->activeScreen() == device->getScreens().back(); });
        const auto made = device->getScreens().back();
        report(QStringLiteral("newScreen=%1/%2/%3").arg(device->getScreens().size())
                   .arg(screenOf(hub->activeScreen())).arg(made ? made->getOutputs().size() : -1));
        reportRecords(QStringLiteral("screen-new"));
        savePicture(window, QStringLiteral("tiven-console-keys.png"));
        editLayerKeys(window, pad, device, press, layersOf, selected);
    }

    // The layer editing and program keys on the first screen's new layer.
    template <typename Press, typename Layers, typename Selected>
    void editLayerKeys(QWidget* window, Vantrel::Internal::keypad* pad, const std::shared_ptr<Model::Device>& device,
                       const Press& press, const Layers& layersOf, const Selected& selected)
    {
        auto* hub = Model::object_brige::instance();
        const auto screen = device->getScreens().front();
        press(25);
        tiventest::waitUntil([&] { return hub->activeScreen() == screen; });
        reportRecords(QStringLiteral("screen-again"));
        press(22);
        tiventest::waitUntil([&] { return hub->activeScreen() == screen && selected()
                                          && selected() == screen->getPVWLayers().back(); });
        const auto layer = selected();
        report(QStringLiteral("selected=%1").arg(layer ? layer->getName() : QStringLiteral("none")));
        reportRecords(QStringLiteral("select"));
        if (!layer)
            return;

        // FULL SCREEN once: after its 200 ms the layer fills the output under it.
        const QRect before = layer->getWindowRect();
        press(95);
        tiventest::waitUntil([&] { return layer->getWindowRect() != before; });
        report(QStringLiteral("full=%1").arg(layersOf(screen)));
        reportRecords(QStringLiteral("full"));

        press(90);
        report(QStringLiteral("top=%1").arg(layer->getZOrder()));
        reportRecords(QStringLiteral("top"));

        // FTB on; PGM freeze, which takes the fade off first; FTB again, which thaws first;
        // FTB off. After each: what the screen holds ("ftb/freeze") and the two keys as the
        // replica draws them (the picture each key's look names).
        const auto looks = [pad] {
            QStringList names;
            for (int key : {94, 117}) {
                const QString sheet = pad->buttonOfKey(key)->styleSheet();
                const int at = sheet.indexOf(QLatin1String("darkstyle/"));
                names << (at < 0 ? QStringLiteral("plain") : sheet.mid(at + 10).section(QLatin1Char('.'), 0, 0));
            }
            return names.join(QLatin1Char(','));
        };
        for (const auto& [key, step] : {std::pair<int, const char*>{94, "ftb"}, {117, "freeze"}, {94, "ftb-again"},
                                        {94, "ftb-off"}}) {
            press(key);
            report(QStringLiteral("%1=%2/%3 %4").arg(QLatin1String(step)).arg(screen->getFtbEnable())
                       .arg(screen->isPGMFrozen()).arg(looks()));
            reportRecords(QLatin1String(step));
            if (key == 117)
                savePicture(window, QStringLiteral("tiven-console-freeze.png"));
        }

        // CUT once the device ended the take; then REMOVE the selected layer.
        tiventest::waitUntil([&] { return !device->isTaking(); });
        press(100);
        tiventest::waitUntil([&] { return screen->getPGMLayers().size() == screen->getPVWLayers().size(); });
        report(QStringLiteral("cut=%1/%2").arg(screen->getPGMLayers().size()).arg(device->isTaking()));
        reportRecords(QStringLiteral("cut"));
        const size_t layers = screen->getPVWLayers().size();
        press(96);
        tiventest::waitUntil([&] { return screen->getPVWLayers().size() < layers; });
        report(QStringLiteral("removed=%1").arg(layersOf(screen)));
        reportRecords(QStringLiteral("remove"));

        // CLEAR ALL asks first; Yes clears the PVW.
        answerBoxes(tiventest::BoxLine::Text, {QMessageBox::Yes});
        press(93);
        tiventest::waitUntil([&] { return screen->getPVWLayers().empty(); });
        report(QStringLiteral("cleared=%1").arg(screen->getPVWLayers().size()));
        reportRecords(QStringLiteral("clear"));
        presetKeys(device, press);
    }

    // The preset keys: a preset recalled, one saved into a free key, one saved over, one
    // deleted, then all deleted.
    template <typename Press>
    void presetKeys(const std::shared_ptr<Model::Device>& device, const Press& press)
    {
        const auto screen = device->getScreens().front();
        const auto presets = [&] {
            QStringList numbers;
            for (const auto& preset : device->getPresets()) {
                QStringList pairs;
                for (const auto& pair : preset->getECKeyPageList())
                    pairs << QStringLiteral("%1:%2").arg(pair.first).arg(pair.second);
                numbers << QStringLiteral("%1@%2").arg(preset->getKeyNo()).arg(pairs.join(QLatin1Char('+')));
            }
            return numbers.join(QLatin1Char(','));
        };
        report(QStringLiteral("presets=%1").arg(presets()));
        // The first preset key: preset 1 to PVW.
        press(40);
        tiventest::waitUntil([&] { return !screen->getPVWLayers().empty(); });
        report(QStringLiteral("presetLoaded=%1").arg(screen->getPVWLayers().size()));
        reportRecords(QStringLiteral("preset-load"));
        // SAVE, then the third preset key, free: a new preset there.
        const int before = device->getPresets().size();
        press(97);
        press(38);
        tiventest::waitUntil([&] { return device->getPresets().size() > before; });
        report(QStringLiteral("presetSaved=%1").arg(presets()));
        reportRecords(QStringLiteral("preset-save"));
        // SAVE, then the second preset key: saved over preset 2.
        press(97);
        press(39);
        report(QStringLiteral("presetCovered=%1").arg(presets()));
        reportRecords(QStringLiteral("preset-cover"));
        // CLEAR, then the third preset key: that preset deleted.
        const int saved = device->getPresets().size();
        press(103);
        press(38);
        tiventest::waitUntil([&] { return device->getPresets().size() < saved; });
        report(QStringLiteral("presetCleared=%1").arg(presets()));
        reportRecords(QStringLiteral("preset-clear"));
        // CLEAR ALL asks; Yes deletes every preset.
        press(104);
        tiventest::waitUntil([&] { return device->getPresets().isEmpty(); });
        report(QStringLiteral("presetsCleared=%1").arg(device->getPresets().size()));
        reportRecords(QStringLiteral("preset-clear-all"));
    }

    static Vantrel::Internal::SupplementFunctionMode* shownFunctionPage(QWidget* popup)
    {
        Vantrel::Internal::SupplementFunctionMode* page = nullptr;
        for (auto* p : popup->findChildren<Vantrel::Internal::SupplementFunctionMode*>())
            if (p->isVisible())
                page = p;
        return page;
    }

    template <typename T>
    static int visibleCount(QWidget* popup)
    {
        int n = 0;
        for (auto* w : popup->findChildren<T*>())
            n += w->isVisible();
        return n;
    }

    static bool popupReady()
    {
        QWidget* popup = Core::PropertyPopupPlaceHolder::getInstance();
        return popup && popup->isVisible() && visibleCount<Vantrel::Internal::ConsoleDisplayWidget>(popup) > 0
            && visibleCount<Vantrel::Internal::SupplementFunctionMode>(popup) > 0
            && visibleCount<Vantrel::Internal::ConsoleFloatWidget>(popup) > 0;
    }

    void grabPopup()
    {
        m_popupLooked = true;
        QWidget* popup = Core::PropertyPopupPlaceHolder::getInstance();
        report(QStringLiteral("popup=%1").arg(popup && popup->isVisible() ? "visible" : "hidden"));
        if (!popup || !popup->isVisible())
            return;
        QCoreApplication::sendPostedEvents();
        report(QStringLiteral("statusViews=%1").arg(visibleCount<Vantrel::Internal::ConsoleDisplayWidget>(popup)));
        report(QStringLiteral("functionPages=%1").arg(visibleCount<Vantrel::Internal::SupplementFunctionMode>(popup)));
        report(QStringLiteral("settingsPanels=%1").arg(visibleCount<Vantrel::Internal::ConsoleFloatWidget>(popup)));
        report(QStringLiteral("popupSize=%1x%2").arg(popup->width()).arg(popup->height()));
        savePicture(popup, QStringLiteral("tiven-console-popup.png"));
        functionKeys(popup);
        popup->close();
    }

    // The function page's keys, clicked as a user does: PGM EDIT, SWAP, MIX, TIME and
    // SAVE TO DEVICE, each followed by what the model shows and the device's record count.
    // The pop-up is modal: the keys that refuse to act under a modal window stay still.
    void functionKeys(QWidget* popup)
    {
        Vantrel::Internal::SupplementFunctionMode* page = shownFunctionPage(popup);
        auto* hub = Model::object_brige::instance();
        const auto device = hub->activeDevice();
        const auto screen = hub->activeScreen();
        if (!page || !device || !screen)
            return;
        const auto press = [this, page](int key) {
            QWidget* button = page->buttonOfKey(key);
            if (!button || !button->isVisible() || !button->isEnabled())
                report(QStringLiteral("noKey=%1").arg(key));
            tiventest::clickAt(button);
        };
        press(121);
        report(QStringLiteral("pgmEdit=%1").arg(screen->getPGMEditEnable()));
        reportRecords(QStringLiteral("pgm-edit"));
        press(128);
        report(QStringLiteral("swap=%1").arg(device->isSwapPgmPvw()));
        reportRecords(QStringLiteral("swap"));
        press(138);
        report(QStringLiteral("mix=%1").arg(int(screen->getSwitchEffect().getType())));
        reportRecords(QStringLiteral("mix"));
        const double speed = screen->getSwitchEffect().getSpeed();
        press(110);
        report(QStringLiteral("time=%1>%2").arg(speed).arg(screen->getSwitchEffect().getSpeed()));
        reportRecords(QStringLiteral("time"));
        press(122);
        reportRecords(QStringLiteral("save"));
    }


    // ---- Keys on a device that refuses, or stops answering -----------------------------

    // Every message the status bar shows, kept until the step that reports it.
    void watchStatusBar(QWidget* window)
    {
        if (QStatusBar* bar = window->findChild<QStatusBar*>())
            QObject::connect(bar, &QStatusBar::messageChanged, this, [this](const QString& text) {
                if (!text.isEmpty())
                    m_told << text;
            });
    }

    // The key clicked where it is drawn, scrolled into view first as a user scrolls the
    // page to it; "noKey=<code>" when the keypad does not show it enabled.
    bool pressKey(Vantrel::Internal::keypad* pad, int key)
    {
        QWidget* button = pad ? pad->buttonOfKey(key) : nullptr;
        if (!button || !button->isVisible() || !button->isEnabled()) {
            report(QStringLiteral("noKey=%1").arg(key));
            return false;
        }
        for (QWidget* w = button; w; w = w->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(w)) {
                area->ensureWidgetVisible(button);
                break;
            }
        tiventest::clickAt(button);
        return true;
    }

    // A band's row clicked where the row itself is drawn (not on one of its keys), as a
    // user selects the band whose tiles the strip shows.
    bool chooseBand(Vantrel::Internal::keypad* pad, const char* frameName)
    {
        auto* frame = pad->findChild<QFrame*>(QLatin1String(frameName));
        if (!frame || !frame->isVisible())
            return false;
        for (int y = 2; y < frame->height(); y += 4)
            for (int x = 2; x < frame->width(); x += 4)
                if (!frame->childAt(x, y)) {
                    tiventest::clickAt(frame, QPoint(x, y));
                    return true;
                }
        return false;
    }

    // The picture a key's look names ("icon_green", "bg_bigkey_lightred"), "plain" when its
    // look is the style sheet's.
    static QString lampOf(Vantrel::Internal::keypad* pad, int key) { return lampOf(pad->buttonOfKey(key)); }

    static QString lampOf(QWidget* button)
    {
        const QString sheet = button ? button->styleSheet() : QString();
        const int at = sheet.indexOf(QLatin1String("darkstyle/"));
        return at < 0 ? QStringLiteral("plain") : sheet.mid(at + 10).section(QLatin1Char('.'), 0, 0);
    }

    // Has the emulated device refuse `rules` from now on ("Update:Model::Layer"; none: it
    // accepts everything again) through its --state-in file, and waits until its state file
    // shows them in effect; "notRefusing=<rules>" when it did not.
    void deviceRefuses(const QStringList& rules)
    {
        const QString path = qEnvironmentVariable("TIVEN_VANTREL_STATE_IN");
        const qint64 pid = qEnvironmentVariableIntValue("TIVEN_EMULATOR_PID");
        const QString stateFile = qEnvironmentVariable("TIVEN_EMULATOR_STATE_FILE");
        const QJsonArray wanted = QJsonArray::fromStringList(rules);
        QFile file(path);
        if (pid > 0 && file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(QJsonDocument(QJsonObject{{QStringLiteral("refuse"), wanted}}).toJson());
            file.close();
            ::kill(pid_t(pid), SIGUSR2);
        }
        const bool inEffect = tiventest::waitUntil([&] {
            const QJsonObject device = tiventest::emulator::deviceAt(tiventest::emulator::snapshot(pid, stateFile),
                                                                     QStringLiteral("127.0.0.2"));
            const QJsonObject position = device.value(QStringLiteral("positions")).toArray().first().toObject();
            return position.value(QStringLiteral("refuse")).toArray() == wanted;
        });
        if (!inEffect)
            report(QStringLiteral("notRefusing=%1").arg(rules.join(QLatin1Char(','))));
    }

    // Every screen idle and no take the device has not confirmed yet.
    static bool settled(const std::shared_ptr<Model::Device>& device)
    {
        for (const auto& s : device->getScreens())
            if (s->getState() != 0)
                return false;
        return !device->isTaking();
    }

    // After a key: the records it sent, then "<step>: told=<status bar messages>;<boxes>",
    // "<step>: lamps=<key>:<picture>,...", "<step>: model=<screens>/<active> pvw=<layers>
    // pgm=<n> presets=<number>@<page>:<key>:<colour>,..." and "<step>: strip=<tiles>".
    void reportKeys(const QString& step, Vantrel::Internal::keypad* pad, const std::shared_ptr<Model::Device>& device,
                    const QList<int>& keys)
    {
        if (!tiventest::waitUntil([&device] { return settled(device); }, 20000))
            report(QStringLiteral("unsettled=%1").arg(step));
        QCoreApplication::sendPostedEvents();
        reportRecords(step);
        const QString boxes = boxesSinceLast();
        report(QStringLiteral("%1: told=%2;%3").arg(step, m_told.join(QLatin1Char('/')), boxes));
        m_told.clear();
        QStringList lamps;
        for (int key : keys)
            lamps << QStringLiteral("%1:%2").arg(key).arg(lampOf(pad, key));
        report(QStringLiteral("%1: lamps=%2").arg(step, lamps.join(QLatin1Char(','))));
        auto* hub = Model::object_brige::instance();
        const auto active = hub->activeScreen();
        QStringList screens;
        for (const auto& screen : device->getScreens())
            screens << screen->getName();
        QStringList layers;
        for (const auto& layer : active ? active->getPVWLayers() : std::vector<std::shared_ptr<Model::Layer>>())
            layers << QStringLiteral("%1:%2").arg(layer->getName()).arg(layer->getLayerSource().second);
        QStringList presets;
        for (const auto& preset : device->getPresets()) {
            QStringList pairs;
            for (const auto& pair : preset->getECKeyPageList())
                pairs << QStringLiteral("%1:%2").arg(pair.first).arg(pair.second);
            presets << QStringLiteral("%1@%2:%3").arg(preset->getKeyNo()).arg(pairs.join(QLatin1Char('+')))
                           .arg(int(preset->getLedColor()));
        }
        report(QStringLiteral("%1: model=%2/%3 pvw=%4 pgm=%5 presets=%6")
                   .arg(step, screens.join(QLatin1Char(',')), active ? active->getName() : QStringLiteral("none"),
                        layers.join(QLatin1Char(',')))
                   .arg(active ? int(active->getPGMLayers().size()) : -1)
                   .arg(presets.join(QLatin1Char(','))));
        QStringList tiles;
        for (QWidget* tile : pad->tiles())
            if (auto* b = qobject_cast<QAbstractButton*>(tile))
                tiles << b->text();
        report(QStringLiteral("%1: strip=%2").arg(step, tiles.join(QLatin1Char(','))));
    }

    // The page text the preset band shows over its blank key.
    static QString presetPage(Vantrel::Internal::keypad* pad)
    {
        auto* label = pad->oledLabel(Vantrel::Internal::keypad::oledSlotOfKey(87));
        return label ? label->tickerText() : QStringLiteral("none");
    }

    // The keys whose lamps the steps look at: LAYER 03, SCREEN 01 to 03, TAKE, PRESET 01
    // and 02.
    const QList<int> m_watched{22, 25, 26, 27, 99, 40, 39};

    // The shown keypad with its layer band chosen (the strip shows the layers), after the
    // "before" report; null without a keypad or a device.
    Vantrel::Internal::keypad* startKeySteps(const std::shared_ptr<Model::Device>& device)
    {
        Vantrel::Internal::keypad* pad = shownKeypad(m_window);
        if (!pad || !device)
            return nullptr;
        if (!chooseBand(pad, "frame_18"))
            report(QStringLiteral("noLayerBand"));
        reportKeys(QStringLiteral("before"), pad, device, m_watched);
        return pad;
    }

    // The layer, screen, take and preset keys on a device that refuses each in turn; the
    // strip shows the layer band. Then the device accepts again and the same keys work.
    void refusalSteps(const std::shared_ptr<Model::Device>& device)
    {
        Vantrel::Internal::keypad* pad = startKeySteps(device);
        if (!pad)
            return;
        savePicture(m_window, QStringLiteral("before.png"));
        const struct
        {
            const char* step;
            const char* refuse;
            int key;
        } steps[] = {
            {"layer", "Update:Model::Layer", 22},
            {"screen", "Create:Model::Screen", 27},
            {"take", "Batch:Model::Screen", 99},
            {"preset", "Update:Model::Preset", 40},
            // A later refresh of the preset keys: PRESET 02 loads another preset.
            {"preset-next", "Update:Model::Preset", 39},
        };
        for (const auto& s : steps) {
            deviceRefuses({QLatin1String(s.refuse)});
            reportRecords(QStringLiteral("%1-refusing").arg(QLatin1String(s.step)));
            pressKey(pad, s.key);
            reportKeys(QLatin1String(s.step), pad, device, m_watched);
            savePicture(m_window, QLatin1String(s.step) + QStringLiteral(".png"));
        }
        // The next preset page and back: the preset keys are recoloured for each page.
        pressKey(pad, 88);
        report(QStringLiteral("preset-page: %1").arg(presetPage(pad)));
        reportRecords(QStringLiteral("preset-page"));
        pressKey(pad, 87);
        report(QStringLiteral("preset-pages: %1").arg(presetPage(pad)));
        reportKeys(QStringLiteral("preset-pages"), pad, device, m_watched);
        // SCREEN 02 selects the second screen; the screens' lamps are refused.
        deviceRefuses({QStringLiteral("Update:Model::Screen")});
        reportRecords(QStringLiteral("screen-select-refusing"));
        pressKey(pad, 26);
        reportKeys(QStringLiteral("screen-select"), pad, device, m_watched);

        // The device accepts again: each key does what it is for.
        deviceRefuses({});
        reportRecords(QStringLiteral("accepting"));
        for (const auto& [step, key] : {std::pair<const char*, int>{"screen-back", 25}, {"layer-again", 22}, {"screen-again", 27},
                                        {"take-again", 99}, {"preset-again", 40}}) {
            // The new screen is active after SCREEN 03: the take is the first screen's again.
            if (key == 99)
                pressKey(pad, 25);
            pressKey(pad, key);
            reportKeys(QLatin1String(step), pad, device, m_watched);
        }
        savePicture(m_window, QStringLiteral("again.png"));
    }

    // "<step>: order=<layer>:<z-order>,..." of the active screen's PVW layers, bottom first.
    void reportOrder(const QString& step)
    {
        const auto screen = Model::object_brige::instance()->activeScreen();
        auto layers = screen ? screen->getPVWLayers() : std::vector<std::shared_ptr<Model::Layer>>();
        std::stable_sort(layers.begin(), layers.end(), [](const auto& a, const auto& b) {
            return a->getZOrder() < b->getZOrder();
        });
        QStringList order;
        for (const auto& layer : layers)
            order << QStringLiteral("%1:%2").arg(layer->getName()).arg(layer->getZOrder());
        report(QStringLiteral("%1: order=%2").arg(step, order.join(QLatin1Char(','))));
    }

    // The keys that act on the buses: LAYER 02 and BOTTOM put the second layer under the
    // first; MATCH on a device that refuses screen updates, then on one that accepts; then
    // the next layer page and its LAYER 01, a new layer bound to that page's key.
    void programSteps(const std::shared_ptr<Model::Device>& device)
    {
        Vantrel::Internal::keypad* pad = startKeySteps(device);
        if (!pad)
            return;
        reportOrder(QStringLiteral("before"));
        for (const auto& [step, key] : {std::pair<const char*, int>{"select", 23}, {"bottom", 89}}) {
            pressKey(pad, key);
            reportKeys(QLatin1String(step), pad, device, m_watched);
            reportOrder(QLatin1String(step));
        }
        deviceRefuses({QStringLiteral("Update:Model::Screen")});
        reportRecords(QStringLiteral("match-refusing"));
        pressKey(pad, 120);
        reportKeys(QStringLiteral("match-refused"), pad, device, m_watched);
        reportOrder(QStringLiteral("match-refused"));
        deviceRefuses({});
        reportRecords(QStringLiteral("accepting"));
        pressKey(pad, 120);
        reportKeys(QStringLiteral("match"), pad, device, m_watched);
        reportOrder(QStringLiteral("match"));
        savePicture(m_window, QStringLiteral("match.png"));
        pressKey(pad, 84);
        reportKeys(QStringLiteral("layer-page"), pad, device, m_watched);
        pressKey(pad, 24);
        reportKeys(QStringLiteral("layer-page-key"), pad, device, m_watched);
        savePicture(m_window, QStringLiteral("layer-page.png"));
    }

    // Ctrl+Q pressed on the window as a user does; `look` runs from the pop-up's own event
    // loop with its function page, then the pop-up is closed, and this returns once it is.
    void inPopup(const std::function<void(Vantrel::Internal::SupplementFunctionMode*)>& look)
    {
        m_popupLooked = false;
        tiventest::callWhen(this, &popupReady, [this, look] {
            m_popupLooked = true;
            QWidget* popup = Core::PropertyPopupPlaceHolder::getInstance();
            if (Vantrel::Internal::SupplementFunctionMode* page = shownFunctionPage(popup))
                look(page);
            else
                report(QStringLiteral("noFunctionPage"));
            popup->close();
        });
        if (!tiventest::pressShortcut(m_window, "Korvo.PropertyPopup"))
            report(QStringLiteral("noPopupKeys"));
        if (!tiventest::waitUntil([this] {
                QWidget* popup = Core::PropertyPopupPlaceHolder::getInstance();
                return m_popupLooked && !(popup && popup->isVisible());
            }, 20000))
            report(QStringLiteral("noPopupClosed"));
    }

    // A function page key clicked where it is drawn, then, once `done` holds (the device's
    // answer shown, or the refusal told), "<step>: swap=<0|1> pgmEdit=<0|1>
    // lamps=SWAP:<picture>,PGM EDIT:<picture> told=<status bar messages>;<boxes>".
    template <typename Done>
    void pressFunctionKey(const QString& step, Vantrel::Internal::SupplementFunctionMode* page, int key,
                          const std::shared_ptr<Model::Device>& device, const std::shared_ptr<Model::Screen>& screen,
                          const Done& done)
    {
        QWidget* button = page->buttonOfKey(key);
        if (!button || !button->isEnabled()) {
            report(QStringLiteral("noKey=%1").arg(key));
            return;
        }
        clickInView(button);
        if (!tiventest::waitUntil(done, 20000))
            report(QStringLiteral("unsettled=%1").arg(step));
        reportRecords(step);
        report(QStringLiteral("%1: swap=%2 pgmEdit=%3 lamps=%4,%5 told=%6;%7")
                   .arg(step)
                   .arg(int(device->isSwapPgmPvw()))
                   .arg(int(screen->getPGMEditEnable()))
                   .arg(lampOf(page->buttonOfKey(128)), lampOf(page->buttonOfKey(121)), m_told.join(QLatin1Char('/')),
                        boxesSinceLast()));
        m_told.clear();
    }

    // The function page's SWAP and PGM EDIT in the pop-up, on a device that refuses each,
    // then on one that takes them; with SWAP on, the keypad's TAKE exchanges PVW and PGM;
    // SWAP off again, and TAKE copies PVW to PGM.
    void functionSteps(const std::shared_ptr<Model::Device>& device)
    {
        Vantrel::Internal::keypad* pad = startKeySteps(device);
        const auto screen = Model::object_brige::instance()->activeScreen();
        if (!pad || !screen)
            return;
        const auto told = [this] { return !m_told.isEmpty(); };
        const auto swap = [&device](bool on) { return [&device, on] { return device->isSwapPgmPvw() == on; }; };
        const auto pgmEdit = [&screen](bool on) { return [&screen, on] { return screen->getPGMEditEnable() == on; }; };
        inPopup([&](Vantrel::Internal::SupplementFunctionMode* page) {
            deviceRefuses({QStringLiteral("Update:Model::Device")});
            reportRecords(QStringLiteral("swap-refusing"));
            pressFunctionKey(QStringLiteral("swap-refused"), page, 128, device, screen, told);
            deviceRefuses({QStringLiteral("Update:Model::Screen")});
            reportRecords(QStringLiteral("pgm-edit-refusing"));
            // The key shows what the screen holds once the device answered.
            pressFunctionKey(QStringLiteral("pgm-edit-refused"), page, 121, device, screen,
                             [page] { return lampOf(page->buttonOfKey(121)) == QLatin1String("icon_white"); });
            deviceRefuses({});
            reportRecords(QStringLiteral("accepting"));
            pressFunctionKey(QStringLiteral("swap"), page, 128, device, screen, swap(true));
            pressFunctionKey(QStringLiteral("pgm-edit"), page, 121, device, screen, pgmEdit(true));
            pressFunctionKey(QStringLiteral("pgm-edit-off"), page, 121, device, screen, pgmEdit(false));
            savePicture(Core::PropertyPopupPlaceHolder::getInstance(), QStringLiteral("function.png"));
        });
        pressKey(pad, 99);
        reportKeys(QStringLiteral("take-swapped"), pad, device, m_watched);
        inPopup([&](Vantrel::Internal::SupplementFunctionMode* page) {
            pressFunctionKey(QStringLiteral("swap-off"), page, 128, device, screen, swap(false));
        });
        pressKey(pad, 99);
        reportKeys(QStringLiteral("take"), pad, device, m_watched);
        savePicture(m_window, QStringLiteral("take.png"));
    }

    // FTB and FREEZE PGM on a device that refuses screen batches, then on one that takes
    // them; FREEZE PGM while the screen fades, refused and then taken; FREEZE PGM again.
    // After each key: the keys' report with the two keys' lamps, then "<step>:
    // fade=<ftb>/<frozen> bar=<status bar message>" as the active screen holds them.
    void fadeSteps(const std::shared_ptr<Model::Device>& device)
    {
        Vantrel::Internal::keypad* pad = shownKeypad(m_window);
        const auto screen = Model::object_brige::instance()->activeScreen();
        if (!pad || !device || !screen)
            return;
        const QList<int> keys{94, 117};
        QStatusBar* bar = m_window->findChild<QStatusBar*>();
        const auto held = [&](const QString& name) {
            reportKeys(name, pad, device, keys);
            report(QStringLiteral("%1: fade=%2/%3 bar=%4")
                       .arg(name)
                       .arg(int(screen->getFtbEnable()))
                       .arg(int(screen->isPGMFrozen()))
                       .arg(bar ? bar->currentMessage() : QStringLiteral("none")));
        };
        const auto step = [&](const char* name, int key) {
            pressKey(pad, key);
            held(QLatin1String(name));
        };
        held(QStringLiteral("before"));
        deviceRefuses({QStringLiteral("Batch:Model::Screen")});
        reportRecords(QStringLiteral("refusing"));
        step("ftb-refused", 94);
        step("freeze-refused", 117);
        savePicture(m_window, QStringLiteral("refused.png"));
        deviceRefuses({});
        reportRecords(QStringLiteral("accepting"));
        step("ftb", 94);
        deviceRefuses({QStringLiteral("Batch:Model::Screen")});
        reportRecords(QStringLiteral("fading-refusing"));
        step("freeze-fading-refused", 117);
        deviceRefuses({});
        reportRecords(QStringLiteral("fading-accepting"));
        step("freeze", 117);
        step("thaw", 117);
        savePicture(m_window, QStringLiteral("thawed.png"));
    }

    // CUT on a device that refuses screen batches, then on one that takes them; after each
    // the keys' report with the CUT and TAKE lamps.
    void cutSteps(const std::shared_ptr<Model::Device>& device)
    {
        Vantrel::Internal::keypad* pad = startKeySteps(device);
        if (!pad)
            return;
        const QList<int> keys{100, 99};
        deviceRefuses({QStringLiteral("Batch:Model::Screen")});
        reportRecords(QStringLiteral("refusing"));
        pressKey(pad, 100);
        reportKeys(QStringLiteral("cut-refused"), pad, device, keys);
        deviceRefuses({});
        reportRecords(QStringLiteral("accepting"));
        pressKey(pad, 100);
        reportKeys(QStringLiteral("cut"), pad, device, keys);
        savePicture(m_window, QStringLiteral("cut.png"));
    }

    // The screen band's next page and its SCREEN 01 on a device that refuses to make
    // screens, then on one that does, and the first page again; then FREEZE PVW and LOAD,
    // which have no device action from the replica. After each key the keys' report and
    // "<step>: page=<the screen band's page text>".
    void pageSteps(const std::shared_ptr<Model::Device>& device)
    {
        Vantrel::Internal::keypad* pad = startKeySteps(device);
        if (!pad)
            return;
        const QList<int> keys{25, 26, 27, 91, 102};
        const auto step = [&](const char* name, int key) {
            pressKey(pad, key);
            reportKeys(QLatin1String(name), pad, device, keys);
            auto* label = pad->oledLabel(Vantrel::Internal::keypad::oledSlotOfKey(81));
            report(QStringLiteral("%1: page=%2").arg(QLatin1String(name), label ? label->tickerText() : QStringLiteral("none")));
        };
        step("screen-page", 82);
        deviceRefuses({QStringLiteral("Create:Model::Screen")});
        reportRecords(QStringLiteral("refusing"));
        step("page-screen-refused", 25);
        deviceRefuses({});
        reportRecords(QStringLiteral("accepting"));
        step("page-screen", 25);
        savePicture(m_window, QStringLiteral("page-screen.png"));
        step("first-page", 81);
        step("freeze-pvw", 91);
        step("load", 102);
        savePicture(m_window, QStringLiteral("first-page.png"));
    }

    // SAVE and the free PRESET 03 on a device that refuses to make presets, then on one
    // that does; CLEAR and PRESET 03 on a device that refuses to delete presets, then on
    // one that does. After each pair the keys' report with the three preset keys' lamps.
    void presetEditSteps(const std::shared_ptr<Model::Device>& device)
    {
        Vantrel::Internal::keypad* pad = startKeySteps(device);
        if (!pad)
            return;
        const QList<int> keys{40, 39, 38, 97, 103};
        const struct
        {
            const char* step;
            const char* refuse; // null: the device accepts again
            int edit;
        } steps[] = {
            {"save-refused", "Create:Model::Preset", 97}, {"save", nullptr, 97},
            {"clear-refused", "Remove:Model::Preset", 103}, {"clear", nullptr, 103},
        };
        for (const auto& s : steps) {
            const QString step = QLatin1String(s.step);
            deviceRefuses(s.refuse ? QStringList{QLatin1String(s.refuse)} : QStringList());
            reportRecords(step + QStringLiteral("-switch"));
            pressKey(pad, s.edit);
            pressKey(pad, 38);
            reportKeys(step, pad, device, keys);
            savePicture(m_window, step + QStringLiteral(".png"));
        }
        // PRESET 01 plays preset 1; then TAKE, and PRESET 02 while the take runs: "taking=1"
        // when the take was still on after the click, so the key met it.
        pressKey(pad, 40);
        reportKeys(QStringLiteral("load"), pad, device, keys);
        pressKey(pad, 99);
        pressKey(pad, 39);
        const auto screens = device->getScreens();
        const bool taking = std::any_of(screens.begin(), screens.end(), [](const std::shared_ptr<Model::Screen>& s) {
            return s->getState() == Model::Screen::Take;
        });
        report(QStringLiteral("held: taking=%1").arg(int(taking)));
        reportKeys(QStringLiteral("held"), pad, device, keys);
        savePicture(m_window, QStringLiteral("held.png"));
    }

    // Keys on a device that answers nothing any more: LAYER 03, TAKE and PRESET 01, each
    // followed by whether the window still counts the device synchronised and what modal
    // window is left up.
    void muteSteps(const std::shared_ptr<Model::Device>& device)
    {
        Vantrel::Internal::keypad* pad = startKeySteps(device);
        if (!pad)
            return;
        for (const auto& [step, key] : {std::pair<const char*, int>{"layer", 22}, {"take", 99}, {"preset", 40}}) {
            pressKey(pad, key);
            if (!tiventest::waitUntil([&device] { return settled(device); }, 20000))
                report(QStringLiteral("unsettled=%1").arg(QLatin1String(step)));
            QWidget* modal = QApplication::activeModalWidget();
            report(QStringLiteral("%1: sync=%2 modal=%3")
                       .arg(QLatin1String(step))
                       .arg(int(device->isSyncDataSuccess()))
                       .arg(modal ? QLatin1String(modal->metaObject()->className()) : QStringLiteral("-")));
            reportKeys(QLatin1String(step), pad, device, m_watched);
            savePicture(m_window, QLatin1String(step) + QStringLiteral(".png"));
        }
    }


    // ---- The console settings panel in the pop-up ------------------------------------

    // Scrolled into view as a user scrolls to it, then clicked at its middle.
    static void clickInView(QWidget* widget)
    {
        for (QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(w))
                area->ensureWidgetVisible(widget);
        QCoreApplication::processEvents();
        tiventest::clickAt(widget);
    }

    // One octet of an address field typed over, as a user: a click in it, its text
    // selected away, the new number.
    static void typeOctet(Zelk::Widgets::IPLineEdit* edit, int octet, const QString& text)
    {
        QLineEdit* field = edit ? edit->fields().value(octet) : nullptr;
        if (!field)
            return;
        clickInView(field);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    }

    // The form of the main window's clock (the time over the date): "12-hour" when the
    // time ends in AM or PM, else "24-hour".
    static QString clockForm()
    {
        const auto* clock = Core::ICore::mainWindow()->findChild<QLabel*>(QStringLiteral("ClockLabel"));
        const QString time = clock ? clock->text().section(QLatin1Char('\n'), 0, 0) : QString();
        return time.endsWith(QLatin1String(" AM")) || time.endsWith(QLatin1String(" PM")) ? QStringLiteral("12-hour")
                                                                                         : QStringLiteral("24-hour");
    }

    // "<step>: unit=<calls> settings=<file> view=<status view> told=<boxes>".
    void reportPanel(const QString& step, QWidget* view)
    {
        QCoreApplication::processEvents();
        reportRecords(step);
        const QSettings file(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Bexwood"), QStringLiteral("vantrel"));
        QStringList settings;
        for (const char* key : {"grooseneckStatus", "frontStatus", "logoStatus", "grooseneckValue", "frontValue",
                                "screenValue", "timeDiaplay", "qzip", "qzmask", "qzgateway"})
            settings << file.value(QLatin1String(key)).toString();
        QStringList shown;
        if (QWidget* lamp = view->findChild<QWidget*>(QStringLiteral("frame_6")))
            shown << QStringLiteral("gooseneck:") + lamp->property("grooseneck").toString();
        if (QWidget* logo = view->findChild<QWidget*>(QStringLiteral("label_logo")))
            for (const QByteArray& name : logo->dynamicPropertyNames())
                if (name.endsWith("logo"))
                    shown << QStringLiteral("logo:") + logo->property(name).toString();
        if (auto* eth1 = view->findChild<QLabel*>(QStringLiteral("label_5")))
            shown << QStringLiteral("eth1:") + eth1->text();
        report(QStringLiteral("%1: unit=%2 settings=%3 view=%4 told=%5")
                   .arg(step, m_unit.take(), settings.join(QLatin1Char(',')), shown.join(QLatin1Char(',')),
                        boxesSinceLast()));
    }

    // The tumbler turned by `notches` wheel notches at its middle (up, towards its first
    // entry, for a positive count), scrolled into view first.
    static void turn(QWidget* tumbler, int notches)
    {
        for (QWidget* w = tumbler->parentWidget(); w; w = w->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(w))
                area->ensureWidgetVisible(tumbler);
        const QPoint at = tumbler->rect().center();
        for (int i = 0; i < qAbs(notches); ++i) {
            QWheelEvent wheel(at, tumbler->mapToGlobal(at), QPoint(), QPoint(0, notches > 0 ? 120 : -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(tumbler, &wheel);
        }
    }

    // The time's Apply clicked; once the box tells the result (it comes back from a pool
    // thread), "<step>: clock=<form of the main window's clock>" and the panel's report.
    void applyTime(const QString& step, QWidget* apply, QWidget* view)
    {
        const auto told = [this] {
            QFile file(picturePath(QStringLiteral("report.txt")));
            return file.open(QIODevice::ReadOnly) ? file.readAll().count("box=The time setting") : 0;
        };
        const int before = told();
        clickInView(apply);
        if (!tiventest::waitUntil([&] { return told() > before; }))
            report(QStringLiteral("noTimeBox=%1").arg(step));
        report(QStringLiteral("%1: clock=%2").arg(step, clockForm()));
        reportPanel(step, view);
    }

    // Ctrl+Q opens the pop-up; from its own event loop the panel's lamps, backlight, clock
    // and a port's address are set as a user does.
    void panelSteps(QWidget* window)
    {
        Vantrel::Internal::setConsoleUnit(&m_unit);
        tiventest::callWhen(this, &popupReady, [this] { panelInPopup(); });
        if (!tiventest::pressShortcut(window, "Korvo.PropertyPopup"))
            report(QStringLiteral("noPopupKeys"));
        if (!tiventest::waitUntil([this] { return m_popupLooked; }, 20000))
            report(QStringLiteral("popupNotLooked"));
        Vantrel::Internal::setConsoleUnit(nullptr);
    }

    void panelInPopup()
    {
        m_popupLooked = true;
        QWidget* popup = Core::PropertyPopupPlaceHolder::getInstance();
        Vantrel::Internal::ConsoleFloatWidget* panel = nullptr;
        for (auto* p : popup->findChildren<Vantrel::Internal::ConsoleFloatWidget*>())
            if (p->isVisible())
                panel = p;
        QWidget* view = nullptr;
        for (auto* v : popup->findChildren<Vantrel::Internal::ConsoleDisplayWidget*>())
            if (v->isVisible())
                view = v;
        if (!panel || !view) {
            report(QStringLiteral("noPanel"));
            popup->close();
            return;
        }
        const auto child = [panel](const char* name) { return panel->findChild<QWidget*>(QLatin1String(name)); };
        const auto slider = [panel](const char* name) {
            return panel->findChild<Korvo::Widgets::ZelkSliderLineEditWidget*>(QLatin1String(name));
        };
        const auto address = [panel](const char* name) {
            return panel->findChild<Zelk::Widgets::IPLineEdit*>(QLatin1String(name));
        };
        // What loading the panel handed over is not the user's.
        m_unit.take();
        reportPanel(QStringLiteral("shown"), view);

        // The lamps and the backlight: a switch clicked, or a level typed into a slider's box.
        const struct
        {
            const char* step;
            const char* control;
            int level; // -1 for a switch
        } lamps[] = {{"logo", "logo_switchControl", -1},
                     {"lcd", "widget_lcd", 15},
                     {"gooseneck", "grooseneck_switchControl", -1},
                     {"gooseneck-level", "widget_groosen", 5}};
        for (const auto& lamp : lamps) {
            if (lamp.level < 0) {
                clickInView(child(lamp.control));
            } else if (auto* level = slider(lamp.control)) {
                clickInView(level->getSpinBox());
                tiventest::typeInto(level, lamp.level);
            }
            reportPanel(QLatin1String(lamp.step), view);
        }

        // 12 hours, then Apply: the clock is set and the main window's clock follows.
        clickInView(child("pushButton_12"));
        report(QStringLiteral("clock-before=%1").arg(clockForm()));
        reportPanel(QStringLiteral("twelve"), view);
        applyTime(QStringLiteral("time"), child("pushButton_time"), view);

        // ETH1: its address shows; its last octet typed over and applied.
        clickInView(child("pushButton_gigabit"));
        if (auto* ip = address("lineEdit_IP"))
            report(QStringLiteral("eth1-fields=%1/%2/%3")
                       .arg(ip->text(), address("lineEdit_mask")->text(), address("lineEdit_gateWay")->text()));
        reportPanel(QStringLiteral("eth1"), view);
        typeOctet(address("lineEdit_IP"), 3, QStringLiteral("30"));
        clickInView(child("pushButton_apply"));
        reportPanel(QStringLiteral("address"), view);
        // A gateway outside the address's network: refused before anything is set.
        typeOctet(address("lineEdit_gateWay"), 2, QStringLiteral("99"));
        clickInView(child("pushButton_apply"));
        reportPanel(QStringLiteral("gateway"), view);

        // ETH2: its own address shows; its last octet typed over and applied. Then an address
        // and gateway in ETH1's network: refused before anything is set.
        QLabel* eth2 = view->findChild<QLabel*>(QStringLiteral("label_2"));
        const auto eth2Step = [&](const QString& step) {
            reportPanel(step, view);
            report(QStringLiteral("%1: eth2=%2 fields=%3/%4/%5")
                       .arg(step, eth2 ? eth2->text() : QStringLiteral("none"), address("lineEdit_IP")->text(),
                            address("lineEdit_mask")->text(), address("lineEdit_gateWay")->text()));
        };
        clickInView(child("pushButton_hundred"));
        eth2Step(QStringLiteral("eth2"));
        typeOctet(address("lineEdit_IP"), 3, QStringLiteral("40"));
        clickInView(child("pushButton_apply"));
        eth2Step(QStringLiteral("eth2-address"));
        typeOctet(address("lineEdit_IP"), 2, QStringLiteral("10"));
        typeOctet(address("lineEdit_gateWay"), 2, QStringLiteral("10"));
        clickInView(child("pushButton_apply"));
        eth2Step(QStringLiteral("eth2-segment"));

        // A time turned on the tumblers, a wheel notch at a time: the hour to 7, PM, the
        // minutes to 45 and the seconds to 0 (each first turned to its column's top).
        const auto columns = panel->findChild<QWidget*>(QStringLiteral("timeWidget"))->findChildren<Korvo::Widgets::Tumbler*>();
        if (columns.size() == 4) {
            for (const auto& [column, notches] : {std::pair<int, int>{0, 12}, {0, -7}, {3, -1}, {1, 60}, {1, -45}, {2, 60}})
                turn(columns[column], notches);
        } else {
            report(QStringLiteral("noTumblers"));
        }
        applyTime(QStringLiteral("time-chosen"), child("pushButton_time"), view);
        // 24 Hours keeps the hour of day: 7 PM is 19.
        clickInView(child("pushButton_24"));
        applyTime(QStringLiteral("time-24"), child("pushButton_time"), view);
        savePicture(popup, QStringLiteral("panel.png"));
        popup->close();
    }

    RecordingUnit m_unit;

    QWidget* m_window = nullptr;
    QStringList m_told; // status bar messages since the last step's report

    bool m_popupLooked = false;
};

#include "vantreldriverplugin.moc"
