// Test plug-in for the real window: with TIVEN_TAKEBAR_DRIVE set to an output folder it
// waits for the device the server reports and for the window to make it ready, opens
// Configuration -> Programming and works the page's take bar and bus functions as an
// operator does: an input dropped on Screen 1's PVW, Cut, the T-bar dragged from one end
// to the other, Swap on, Take, Swap off, FTB and PGM Freeze on and off with Screen 1 (and
// each pressed while the other is on) and then with both screens selected, All Take and
// All Cut, Match and Reset. After each step
// it reports the device's record count (reportRecords), what the page's buttons show and
// how many layers each screen's canvases and model hold, and it writes pictures of the
// page after the key steps. Buttons are clicked where they are drawn, and only when the
// page enables them ("disabled=<name>" otherwise). TIVEN_TAKEBAR_STEPS picks another step
// list: "refused" (each take bar control once, for a device that refuses them, with the
// status bar's message) or "repeats" (the focus after a T-bar take, Take twice in a row,
// Take and All Take while the T-bar is half-way) or "mute" (a drop on PVW and a Take for
// a device that stopped giving verdicts, each timed, with the status bar's message, the
// device's sync flag and whatever busy dialog is left up) or "offline" (the device killed
// while the page shows, "lost-wanted" asks the test for it; then started again,
// "back-wanted", the new emulator's id in <out>/emulator.pid; a drop and a Take on it) or
// "tbar-again" (the T-bar pulled half-way up, and then all the way, for a device that
// refuses it, "accept-wanted" asks
// the test for one that takes it, the new emulator's id in <out>/emulator.pid; then
// dragged back down; then half-way up, the pop-up closed and opened again, and to the
// top) or "tbar-mute" (the T-bar dragged up for a device that stops giving
// verdicts half-way, timed) or "effect" (a wipe picked from the effect button's menu, a
// time typed into the time editor and stepped up by its + button, then a Take; after each
// what the page shows, what the model holds and the status bar's message) or "console-preset"
// (the console's PRESET 01 pressed over the console link with the page current, then the
// Screen page clicked and PRESET 02 pressed there; after each the mode, the centre pages
// shown and the presets' lamps). After each drag the lever's drawn state is reported too.
#include <consoledouble.h>
#include <sliderpart.h>

#include <demodevice.h>
#include <driverplugin.h>

#include <configuration/configurationmodemanager.h>
#include <coreplugin/modemanager.h>
#include <korvowidgets/icenterwidget.h>
#include <korvowidgets/tbar.h>
#include <korvowidgets/touchcheckbox.h>
#include <model/device.h>
#include <model/layer.h>
#include <model/objectbrige.h>
#include <model/preset.h>
#include <model/screen.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMenu>
#include <QScrollArea>
#include <QSlider>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>

class TakeDriverPlugin : public tiventest::DriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "takedriver.json")
public:
    TakeDriverPlugin()
        : DriverPlugin(tiventest::answering("TIVEN_TAKEBAR_DRIVE", tiventest::BoxLine::Text, {QMessageBox::Yes},
                                            &Model::testing::installDemoCatalogues)
                           .whenDeviceListed(40000))
    {
        // The console the window links to at start (127.0.0.1:35555, in the test's own
        // network), for the steps that press its keys.
        if (qEnvironmentVariable("TIVEN_TAKEBAR_STEPS") == QLatin1String("console-preset"))
            m_console = std::make_unique<TivenTest::ConsoleDouble>(35555);
    }

private:
    void drive(QWidget* window) override
    {
        m_window = window;
        m_device = reportActiveDevice();
        waitUntilReady(m_device);
        if (!m_device) {
            finish(window);
            return;
        }
        if (!tiventest::openMode(window, "Configuration", "Programming"))
            report(QStringLiteral("noPage"));
        if (!tiventest::waitUntil([this] { return pageShown() && views("PVM").size() == 1; }))
            report(QStringLiteral("noCanvas"));
        reportRecords(QStringLiteral("ready"));
        savePicture(window, QStringLiteral("ready.png"));
        // Other step lists for other devices: one that refuses what the take bar sends, and
        // one for the focus after a T-bar and for repeated takes.
        const QString steps = qEnvironmentVariable("TIVEN_TAKEBAR_STEPS");
        if (steps == QLatin1String("refused"))
            refusedSteps();
        else if (steps == QLatin1String("repeats"))
            focusAndRepeats();
        else if (steps == QLatin1String("mute"))
            muteSteps();
        else if (steps == QLatin1String("offline"))
            offlineSteps();
        else if (steps == QLatin1String("tbar-again"))
            tbarAgainSteps();
        else if (steps == QLatin1String("tbar-mute"))
            tbarMuteSteps();
        else if (steps == QLatin1String("effect"))
            effectSteps();
        else if (steps == QLatin1String("console-preset"))
            consolePresetSteps();
        else
            busSteps();
        finish(window);
    }

    void busSteps()
    {
        drop(0, QStringLiteral("Input 1-3"));
        reportScreens(QStringLiteral("drop"));

        cut();
        // Each transition takes a PVW that differs from PGM: one more input dropped first.
        drop(0, QStringLiteral("Input 1-4"));
        reportScreens(QStringLiteral("drop-tbar"));
        tbar();
        drop(0, QStringLiteral("Input 1-2"));
        reportScreens(QStringLiteral("drop-swap"));
        swapAndTake();
        busFunctions(QStringLiteral("one"));
        oneEndsTheOther();
        selectBothScreens();
        drop(1, QStringLiteral("Input 1-4"));
        reportScreens(QStringLiteral("drop-2"));
        busFunctions(QStringLiteral("both"));
        allTakeAndCut();
        matchAndReset();
    }

    // Every take bar control pressed once on a device that refuses what it sends: after
    // each, what the page shows and what the status bar says.
    void refusedSteps()
    {
        reportScreens(QStringLiteral("ready"));
        const auto press = [this](const char* name, const char* step) {
            click(name);
            waitSettled(QLatin1String(step));
            reportScreens(QLatin1String(step));
            reportStatus(QLatin1String(step));
            savePicture(m_window, QLatin1String(step) + QStringLiteral(".png"));
        };
        press("buttonTake", "take");
        press("buttonCut", "cut");
        tbar(QStringLiteral("tbar"));
        reportStatus(QStringLiteral("tbar"));
        press("buttonAllTake", "all-take");
        press("buttonFTB", "ftb");
        press("buttonPGMFreeze", "freeze");
        press("buttonSwapPgm", "swap");
        report(QStringLiteral("swap: device=%1").arg(int(m_device->isSwapPgmPvw())));
    }

    // A T-bar take, the focus after it, a drop and a Take that follow; then Take pressed
    // twice in a row, and Take and All Take pressed while the T-bar is half-way.
    void focusAndRepeats()
    {
        drop(0, QStringLiteral("Input 1-3"));
        reportScreens(QStringLiteral("drop"));
        tbar(QStringLiteral("tbar"));
        reportFocus(QStringLiteral("tbar"));
        drop(0, QStringLiteral("Input 1-4"));
        reportScreens(QStringLiteral("drop-after-tbar"));
        reportFocus(QStringLiteral("drop-after-tbar"));
        savePicture(m_window, QStringLiteral("drop-after-tbar.png"));
        click("buttonTake");
        waitSettled(QStringLiteral("take-after-tbar"));
        reportScreens(QStringLiteral("take-after-tbar"));
        reportFocus(QStringLiteral("take-after-tbar"));

        drop(0, QStringLiteral("Input 1-2"));
        reportScreens(QStringLiteral("drop-double"));
        // The second press comes before the page has run its event loop again.
        click("buttonTake");
        click("buttonTake");
        waitSettled(QStringLiteral("double-take"));
        reportScreens(QStringLiteral("double-take"));

        drop(0, QStringLiteral("Input 1-1"));
        reportScreens(QStringLiteral("drop-half"));
        tbar(QStringLiteral("tbar-take"), [this] {
            click("buttonTake");
            click("buttonAllTake");
            QApplication::processEvents();
            reportScreens(QStringLiteral("tbar-half"));
        });
    }

    // A drop on PVW and a Take for a device that no longer answers: after each, how long
    // the window took to settle and what it shows.
    void muteSteps()
    {
        reportScreens(QStringLiteral("ready"));
        unanswered(QStringLiteral("drop"), [this] { drop(0, QStringLiteral("Input 1-3")); });
        unanswered(QStringLiteral("take"), [this] { click("buttonTake"); });
    }

    // The device goes away while the page shows, and Take is pressed; then it comes back,
    // the window makes it ready again, and a drop and a Take reach it.
    void offlineSteps()
    {
        reportScreens(QStringLiteral("ready"));
        report(QStringLiteral("lost-wanted"));
        if (!tiventest::waitUntil([this] { return !m_device->getDeviceOnlineFlag(); }, 40000))
            report(QStringLiteral("stillOnline"));
        reportDevice(QStringLiteral("lost"));
        QToolButton* take = button("buttonTake");
        if (take && take->isEnabled() && take->isVisible()) {
            reachable(take);
            QTest::mouseClick(take, Qt::LeftButton, Qt::NoModifier, take->rect().center());
            waitSettled(QStringLiteral("lost-take"));
        }
        reportDevice(QStringLiteral("lost-take"));
        reportScreens(QStringLiteral("lost-take"));
        reportStatus(QStringLiteral("lost-take"));
        savePicture(m_window, QStringLiteral("lost.png"));

        report(QStringLiteral("back-wanted"));
        waitUntilBack();
        reportDevice(QStringLiteral("back"));
        reportScreens(QStringLiteral("back"));
        drop(0, QStringLiteral("Input 1-3"));
        waitSettled(QStringLiteral("drop-back"));
        reportScreens(QStringLiteral("drop-back"));
        click("buttonTake");
        waitSettled(QStringLiteral("take-back"));
        reportScreens(QStringLiteral("take-back"));
        reportStatus(QStringLiteral("take-back"));
        savePicture(m_window, QStringLiteral("back.png"));
    }

    // The T-bar pulled half-way up and closed, and then dragged to the top, on a device
    // that refuses the T-bar; then, once a device
    // that takes it is back in its place, dragged down again.
    void tbarAgainSteps()
    {
        reportScreens(QStringLiteral("ready"));
        tbar(QStringLiteral("tbar-refused-left"), {}, true);
        tbar(QStringLiteral("tbar-refused"));
        reportStatus(QStringLiteral("tbar-refused"));
        report(QStringLiteral("accept-wanted"));
        if (!tiventest::waitUntil([this] { return !m_device->getDeviceOnlineFlag(); }, 40000))
            report(QStringLiteral("stillOnline"));
        waitUntilBack();
        reportScreens(QStringLiteral("back"));
        tbar(QStringLiteral("tbar-accepted"));
        // Another input on PVW; the lever pulled half-way up and left there with the
        // pop-up closed; then, opened again, dragged up to the top.
        drop(0, QStringLiteral("Input 1-3"));
        reportScreens(QStringLiteral("drop-left"));
        tbar(QStringLiteral("tbar-left"), {}, true);
        tbar(QStringLiteral("tbar-resumed"));
    }

    // Waits until the window has found the device again and made it ready.
    void waitUntilBack()
    {
        if (!tiventest::waitUntil([this] { return m_device->getDeviceOnlineFlag() && m_device->getDeviceStatus() == 1; }, 60000))
            report(QStringLiteral("notBack"));
        // The records the new emulator holds go by its own process id.
        QFile pid(m_out + QStringLiteral("/emulator.pid"));
        if (pid.open(QIODevice::ReadOnly))
            qputenv("TIVEN_EMULATOR_PID", pid.readAll().trimmed());
        // Whatever the window does on its own once the device is back runs first.
        waitSettled(QStringLiteral("back"));
    }

    // The T-bar dragged to the top while the device stops giving verdicts: how long the
    // window took, and what it shows afterwards.
    void tbarMuteSteps()
    {
        reportScreens(QStringLiteral("ready"));
        unanswered(QStringLiteral("tbar-mute"), [this] { tbar(QStringLiteral("tbar-mute-drag")); });
    }

    // An input dropped on PVW, then the operator picks a wipe from the effect button's
    // menu, types a time into the time editor and steps it up once, and takes.
    void effectSteps()
    {
        drop(0, QStringLiteral("Input 1-3"));
        waitSettled(QStringLiteral("drop"));
        reportScreens(QStringLiteral("drop"));
        reportSwitch(QStringLiteral("drop"));
        chooseEffect(QStringLiteral("Wipe from left"));
        reportSwitch(QStringLiteral("effect"));
        reportStatus(QStringLiteral("effect"));
        typeSpeed(QStringLiteral("2.5"));
        reportSwitch(QStringLiteral("speed"));
        reportStatus(QStringLiteral("speed"));
        click("buttonIncr");
        reportSwitch(QStringLiteral("incr"));
        reportStatus(QStringLiteral("incr"));
        click("buttonTake");
        waitSettled(QStringLiteral("take"));
        reportScreens(QStringLiteral("take"));
        reportSwitch(QStringLiteral("take"));
        reportStatus(QStringLiteral("take"));
        savePicture(m_window, QStringLiteral("effect-take.png"));
    }

    // The effect button clicked, and the menu's entry `name` clicked where the menu draws
    // it ("noMenu" or "noEffect=<name>" when there is none).
    void chooseEffect(const QString& name)
    {
        if (!click("buttonEffect"))
            return;
        QMenu* menu = nullptr;
        tiventest::waitUntil([&menu] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* m = qobject_cast<QMenu*>(top); m && m->isVisible())
                    menu = m;
            return menu != nullptr;
        });
        if (!menu) {
            report(QStringLiteral("noMenu"));
            return;
        }
        savePicture(menu, QStringLiteral("effect-menu.png"));
        for (QAction* action : menu->actions())
            if (action->text() == name) {
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
                tiventest::waitUntil([menu] { return !menu->isVisible(); }, 5000);
                return;
            }
        report(QStringLiteral("noEffect=%1").arg(name));
        menu->close();
    }

    // The time editor clicked, its text selected with the keyboard and `text` typed, then
    // Return.
    void typeSpeed(const QString& text)
    {
        auto* edit = m_window->findChild<QDoubleSpinBox*>(QStringLiteral("editSpeed"));
        if (!edit || !edit->isVisible() || !edit->isEnabled()) {
            report(QStringLiteral("disabled=editSpeed"));
            return;
        }
        reachable(edit);
        tiventest::clickAt(edit);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // "<step>: effect=<the effect button's tool tip> speed=<the time editor's text>
    // held=<Screen 1's switch effect type>/<its speed>", after the step's records.
    void reportSwitch(const QString& step)
    {
        reportRecords(step);
        QToolButton* effect = button("buttonEffect");
        auto* edit = m_window->findChild<QDoubleSpinBox*>(QStringLiteral("editSpeed"));
        const auto first = screen(0);
        report(QStringLiteral("%1: effect=%2 speed=%3 held=%4/%5")
                   .arg(step, effect ? effect->toolTip() : QStringLiteral("-"), edit ? edit->text() : QStringLiteral("-"))
                   .arg(first ? int(first->getSwitchEffect().getType()) : -1)
                   .arg(first ? first->getSwitchEffect().getSpeed() : -1.0));
    }

    // "<step>: online=<the device's online flag> status=<its status> sync=<synchronised>
    // modal=<modal widget's class or -> take=<Take enabled>".
    void reportDevice(const QString& step)
    {
        QWidget* modal = QApplication::activeModalWidget();
        QToolButton* take = button("buttonTake");
        report(QStringLiteral("%1: online=%2 status=%3 sync=%4 modal=%5 take=%6")
                   .arg(step)
                   .arg(int(m_device->getDeviceOnlineFlag()))
                   .arg(m_device->getDeviceStatus())
                   .arg(int(m_device->isSyncDataSuccess()))
                   .arg(modal ? QLatin1String(modal->metaObject()->className()) : QStringLiteral("-"))
                   .arg(take ? int(take->isEnabled()) : -1));
    }

    // "<step>: ms=<until settled> sync=<device synchronised> modal=<modal widget's class or
    // -> waiting=<busy dialogs shown>", then the screens and the status bar.
    void unanswered(const QString& step, const std::function<void()>& action)
    {
        QElapsedTimer clock;
        clock.start();
        action();
        if (!tiventest::waitUntil([this] { return settled(); }, 20000))
            report(QStringLiteral("unsettled=%1").arg(step));
        const qint64 ms = clock.elapsed();
        tiventest::waitUntil([] { return false; }, 300);
        int waiting = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            waiting += top->isVisible() && qobject_cast<Korvo::Widgets::WaitingDialog*>(top);
        QWidget* modal = QApplication::activeModalWidget();
        report(QStringLiteral("%1: ms=%2 sync=%3 modal=%4 waiting=%5")
                   .arg(step)
                   .arg(ms)
                   .arg(int(m_device->isSyncDataSuccess()))
                   .arg(modal ? QLatin1String(modal->metaObject()->className()) : QStringLiteral("-"))
                   .arg(waiting));
        reportScreens(step);
        reportStatus(step);
        savePicture(m_window, step + QStringLiteral(".png"));
    }

    // "<step>: status=<the status bar's message>".
    void reportStatus(const QString& step)
    {
        QStatusBar* bar = m_window->findChild<QStatusBar*>();
        report(QStringLiteral("%1: status=%2").arg(step, bar ? bar->currentMessage() : QStringLiteral("-")));
    }

    // "<step>: target=<Screen 1's operation target> pgm=<PGM frame focused> pvw=<PVW ...>".
    void reportFocus(const QString& step)
    {
        const auto shownFrame = [this](const char* name) -> QWidget* {
            for (QWidget* w : m_window->findChildren<QWidget*>(QLatin1String(name)))
                if (w->isVisible())
                    return w;
            return nullptr;
        };
        QWidget* pgm = shownFrame("framePGM");
        QWidget* pvw = shownFrame("framePVW");
        const auto first = screen(0);
        report(QStringLiteral("%1: target=%2 pgm=%3 pvw=%4")
                   .arg(step)
                   .arg(first ? int(first->getOperationTarget()) : -1)
                   .arg(pgm ? int(pgm->property("PGMFocus").toBool()) : -1)
                   .arg(pvw ? int(pvw->property("PVWFocus").toBool()) : -1));
    }

    bool pageShown() const
    {
        for (auto* page : m_window->findChildren<Korvo::Widgets::ICenterWidget*>())
            if (page->id() == Zelk::Utils::Id("Programming.Central") && page->isVisible())
                return true;
        return false;
    }

    QToolButton* button(const char* name) const { return m_window->findChild<QToolButton*>(QLatin1String(name)); }

    // A click at the middle of the page's button, as the mouse gives it; "disabled=<name>"
    // instead when the page left it disabled, "hidden=<name>" when it does not show it.
    bool click(const char* name)
    {
        QToolButton* b = button(name);
        if (!b || !b->isVisible()) {
            report(QStringLiteral("hidden=%1").arg(QLatin1String(name)));
            return false;
        }
        if (!b->isEnabled()) {
            report(QStringLiteral("disabled=%1").arg(QLatin1String(name)));
            return false;
        }
        reachable(b);
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
        return true;
    }

    // A button the page's tool area has scrolled out of sight is scrolled to first, as an
    // operator moves the area's bar to reach it ("scrolled=<name>").
    void reachable(QWidget* b)
    {
        if (b->visibleRegion().contains(b->rect().center()))
            return;
        for (QWidget* p = b->parentWidget(); p; p = p->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(p)) {
                area->ensureWidgetVisible(b);
                QApplication::processEvents();
                report(QStringLiteral("scrolled=%1").arg(b->objectName()));
                return;
            }
    }

    // The visible canvases of one side ("PGM" or "PVM"), left to right.
    QList<QGraphicsView*> views(const char* name) const { return tiventest::visibleViews(m_window, name); }

    static int layerItems(QGraphicsView* view) { return tiventest::shownLayerItems(view); }

    std::shared_ptr<Model::Screen> screen(int index) const
    {
        const auto screens = m_device->getScreens();
        return index < int(screens.size()) ? screens[size_t(index)] : nullptr;
    }

    // PRESET 01 pressed and released on the console with the page current; then the user
    // clicks the Screen page of the bar and presses PRESET 02 there.
    void consolePresetSteps()
    {
        const bool linked = TivenTest::waitUntil([this] { return m_console->connected(); }, tiventest::scaledMs(20000));
        report(QStringLiteral("consoleLinked=%1").arg(int(linked)));
        reportModes(QStringLiteral("before"));
        consolePreset(40, 1, QStringLiteral("programming-preset"));
        if (!tiventest::openMode(m_window, "Configuration", "Destination"))
            report(QStringLiteral("noScreenPage"));
        reportModes(QStringLiteral("screen-page"));
        consolePreset(39, 2, QStringLiteral("screen-preset"));
    }

    // The console key `key` pressed and released over the link; the step ends once the
    // preset `number` it recalls is lit green (2) and the device is idle, and once the
    // window ran what a mode change starts 0 ms later.
    void consolePreset(unsigned key, int number, const QString& step)
    {
        const auto lit = [this, number] {
            for (const auto& preset : m_device->getPresets())
                if (preset->getKeyNo() == number)
                    return int(preset->getLedColor()) == 2;
            return false;
        };
        m_console->sendCode(key);
        m_console->sendCode(key + 256);
        if (!tiventest::waitUntil([&] { return lit() && settled(); }, tiventest::scaledMs(20000)))
            report(QStringLiteral("unsettled=%1").arg(step));
        const auto ran = std::make_shared<bool>(false);
        QTimer::singleShot(0, this, [ran] { *ran = true; });
        tiventest::waitUntil([ran] { return *ran; }, 5000);
        reportModes(step);
    }

    // "<step>: mode=<top-level mode>/<section mode> pages=<centre pages shown>
    // presets=<number>:<lamp colour>,...", after the device's records.
    void reportModes(const QString& step)
    {
        reportRecords(step);
        QStringList pages;
        for (auto* page : m_window->findChildren<Korvo::Widgets::ICenterWidget*>())
            if (page->isVisible())
                pages << page->id().toString();
        pages.sort();
        QStringList presets;
        for (const auto& preset : m_device->getPresets())
            presets << QStringLiteral("%1:%2").arg(preset->getKeyNo()).arg(int(preset->getLedColor()));
        auto* section = Configuration::ConfigurationModeManager::instance();
        report(QStringLiteral("%1: mode=%2/%3 pages=%4 presets=%5")
                   .arg(step, Core::ModeManager::currentMode().toString(),
                        section ? section->currentMode().toString() : QString(), pages.join(QLatin1Char(',')),
                        presets.join(QLatin1Char(','))));
        savePicture(m_window, step + QStringLiteral(".png"));
    }

    // Every screen idle and no take the device has not confirmed yet.
    bool settled() const
    {
        for (const auto& s : m_device->getScreens())
            if (s->getState() != 0)
                return false;
        return !m_device->isTaking();
    }

    void waitSettled(const QString& step)
    {
        if (!tiventest::waitUntil([this] { return settled(); }, 20000))
            report(QStringLiteral("unsettled=%1").arg(step));
        // The redraw requests of the step's end run from the event loop.
        tiventest::waitUntil([] { return false; }, 300);
    }

    // "<step>: take=1 cut=1 tbar=1 ftb=0 freeze=0 swap=0 alltake=1 allcut=1", then per
    // screen "<step>: <name> pgm=<model>/<canvas> pvw=<model>/<canvas> ftb= frozen=";
    // canvases are those shown for the selected screens, "-" for one not shown.
    void reportScreens(const QString& step)
    {
        reportRecords(step);
        const auto on = [this](const char* name) {
            QToolButton* b = button(name);
            return b ? QString::number(b->isCheckable() ? b->isChecked() : b->isEnabled()) : QStringLiteral("-");
        };
        report(QStringLiteral("%1: take=%2 cut=%3 tbar=%4 ftb=%5 freeze=%6 swap=%7 alltake=%8 allcut=%9")
                   .arg(step, on("buttonTake"), on("buttonCut"), on("tbar"), on("buttonFTB"), on("buttonPGMFreeze"),
                        on("buttonSwapPgm"), on("buttonAllTake"), on("buttonAllCut")));
        const auto selected = Model::object_brige::instance()->selectedScreen();
        const QList<QGraphicsView*> pgm = views("PGM");
        const QList<QGraphicsView*> pvw = views("PVM");
        int shown = 0;
        for (const auto& s : m_device->getScreens()) {
            const bool isShown = std::find(selected.begin(), selected.end(), s) != selected.end();
            const int at = isShown ? shown++ : -1;
            const auto canvas = [at](const QList<QGraphicsView*>& list) {
                return at >= 0 && at < list.size() ? QString::number(layerItems(list[at])) : QStringLiteral("-");
            };
            report(QStringLiteral("%1: %2 pgm=%3/%4 pvw=%5/%6 ftb=%7 frozen=%8 state=%9")
                       .arg(step, s->getName())
                       .arg(s->getPGMLayers().size())
                       .arg(canvas(pgm))
                       .arg(s->getPVWLayers().size())
                       .arg(canvas(pvw))
                       .arg(int(s->getFtbEnable()))
                       .arg(int(s->isPGMFrozen()))
                       .arg(s->getState()));
        }
    }

    // An input tile's drag payload dropped on the PVW canvas shown at `at` (left to right).
    void drop(int at, const QString& input)
    {
        const QList<QGraphicsView*> pvw = views("PVM");
        if (at >= pvw.size()) {
            report(QStringLiteral("noCanvas=%1").arg(at));
            return;
        }
        tiventest::dropOnView(pvw[at], QStringLiteral("application/tiven.interface.input"), input.toUtf8(),
                              Qt::MoveAction);
    }

    void cut()
    {
        click("buttonCut");
        waitSettled(QStringLiteral("cut"));
        reportScreens(QStringLiteral("cut"));
        savePicture(m_window, QStringLiteral("cut.png"));
    }

    // Where the slider draws its handle or its groove.
    static QRect sliderPart(QSlider* slider, QStyle::SubControl part)
    { return tiventest::sliderPart(slider, part); }

    // The T-bar pop-up's lever pressed at its handle, dragged from its end to the other
    // one in steps and released there, as a hand moves it.
    // With `stopHalfWay` the lever is released half-way instead, the pop-up closed and
    // opened again ("<step>-reopened" its lever).
    void tbar(const QString& step = QStringLiteral("tbar"), const std::function<void()>& halfWay = {},
              bool stopHalfWay = false)
    {
        if (!click("tbar"))
            return;
        Korvo::Widgets::tbar* dialog = nullptr;
        tiventest::waitUntil([&dialog] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* t = qobject_cast<Korvo::Widgets::tbar*>(top); t && t->isVisible())
                    dialog = t;
            return dialog != nullptr;
        });
        if (!dialog) {
            report(QStringLiteral("noTbar"));
            return;
        }
        QSlider* slider = dialog->slider();
        const QRect handle = sliderPart(slider, QStyle::SC_SliderHandle);
        const QRect groove = sliderPart(slider, QStyle::SC_SliderGroove);
        QWindow* win = dialog->windowHandle();
        const auto inWindow = [slider](QPoint p) { return slider->mapTo(slider->window(), p); };
        QPoint at = handle.center();
        report(QStringLiteral("tbar-start=%1").arg(slider->value()));
        QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, inWindow(at));
        // From the handle's place at one end to beyond the groove's other end.
        const int to = at.y() > groove.center().y() ? groove.top() - handle.height() : groove.bottom() + handle.height();
        const int steps = 8;
        const int from = at.y();
        for (int i = 1; i <= (stopHalfWay ? steps / 2 : steps); ++i) {
            at.setY(from + (to - from) * i / steps);
            QTest::mouseMove(win, inWindow(at));
            QApplication::processEvents();
            if (i == steps / 2) {
                report(QStringLiteral("%1-half: state=%2").arg(step).arg(screen(0) ? screen(0)->getState() : -1));
                if (halfWay)
                    halfWay();
            }
        }
        QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, inWindow(at));
        report(QStringLiteral("%1-end=%2/%3").arg(step).arg(slider->value()).arg(slider->maximum()));
        reportLever(step, dialog);
        // Half-way the screens stay in their T-bar move until the pop-up closes.
        if (!stopHalfWay)
            waitSettled(step);
        reportScreens(step);
        savePicture(m_window, step + QStringLiteral(".png"));
        dialog->close();
        waitSettled(step + QStringLiteral("-closed"));
        reportScreens(step + QStringLiteral("-closed"));
        if (stopHalfWay && click("tbar"))
            reportLever(step + QStringLiteral("-reopened"), dialog);
    }

    // "<step>: lever=<slider value> handle=<above|below> the groove's middle> fills=<the
    // end its LEDs fill from: bottom|top> lit=<lit LEDs, 1 at the bottom, or ->", as drawn.
    void reportLever(const QString& step, Korvo::Widgets::tbar* dialog)
    {
        QSlider* slider = dialog->slider();
        const QRect handle = sliderPart(slider, QStyle::SC_SliderHandle);
        const QRect groove = sliderPart(slider, QStyle::SC_SliderGroove);
        QStringList lit;
        for (int n = 1; n <= 12; ++n)
            if (dialog->led(n) && dialog->led(n)->isChecked())
                lit << QString::number(n);
        report(QStringLiteral("%1: lever=%2 handle=%3 fills=%4 lit=%5")
                   .arg(step)
                   .arg(slider->value())
                   .arg(handle.center().y() < groove.center().y() ? "above" : "below")
                   .arg(dialog->getTbarDirection() == Korvo::Widgets::tbar::FromTop ? "top" : "bottom")
                   .arg(lit.isEmpty() ? QStringLiteral("-") : lit.join(QLatin1Char(','))));
        savePicture(dialog, step + QStringLiteral("-lever.png"));
    }

    void swapAndTake()
    {
        click("buttonSwapPgm");
        reportScreens(QStringLiteral("swap-on"));
        report(QStringLiteral("swap-on: device=%1").arg(int(m_device->isSwapPgmPvw())));
        if (click("buttonTake")) {
            QApplication::processEvents();
            // While the take plays the page holds its take controls.
            reportScreens(QStringLiteral("swap-taking"));
        }
        waitSettled(QStringLiteral("swap-take"));
        reportScreens(QStringLiteral("swap-take"));
        savePicture(m_window, QStringLiteral("swap-take.png"));
        click("buttonSwapPgm");
        reportScreens(QStringLiteral("swap-off"));
        report(QStringLiteral("swap-off: device=%1").arg(int(m_device->isSwapPgmPvw())));
    }

    // FTB on and off, then PGM Freeze on and off, on the selected screens.
    void busFunctions(const QString& which)
    {
        for (const char* name : {"buttonFTB", "buttonFTB", "buttonPGMFreeze", "buttonPGMFreeze"}) {
            const bool ftb = qstrcmp(name, "buttonFTB") == 0;
            QToolButton* b = button(name);
            const bool on = b && !b->isChecked();
            click(name);
            const QString step =
                QStringLiteral("%1-%2-%3").arg(ftb ? QStringLiteral("ftb") : QStringLiteral("freeze"), on ? "on" : "off", which);
            reportScreens(step);
            if (on)
                savePicture(m_window, step + QStringLiteral(".png"));
        }
    }

    // FTB pressed on a frozen PGM, then PGM Freeze on a faded one; both off at the end.
    void oneEndsTheOther()
    {
        click("buttonPGMFreeze");
        reportScreens(QStringLiteral("frozen"));
        click("buttonFTB");
        reportScreens(QStringLiteral("ftb-over-freeze"));
        click("buttonPGMFreeze");
        reportScreens(QStringLiteral("freeze-over-ftb"));
        click("buttonPGMFreeze");
        reportScreens(QStringLiteral("both-off"));
    }

    // "Multi" ticked, then Screen 2's button, as an operator selects a second screen.
    void selectBothScreens()
    {
        auto* multi = m_window->findChild<Korvo::Widgets::TouchCheckBox*>(QStringLiteral("cboxMulti"));
        if (multi && multi->button() && multi->isEnabled())
            tiventest::clickAt(multi->button());
        QToolButton* second = nullptr;
        for (QToolButton* b : m_window->findChildren<QToolButton*>())
            if (b->property("ScreenList").toBool() && b->property("index_").toInt() == 1)
                second = b;
        if (second && second->isEnabled() && second->isVisible())
            tiventest::clickAt(second);
        tiventest::waitUntil([this] { return views("PVM").size() == 2; }, 5000);
        report(QStringLiteral("multi=%1 selected=%2 canvases=%3")
                   .arg(multi ? int(multi->isChecked()) : -1)
                   .arg(Model::object_brige::instance()->selectedScreen().size())
                   .arg(views("PVM").size()));
        reportScreens(QStringLiteral("both-selected"));
    }

    void allTakeAndCut()
    {
        if (click("buttonAllTake")) {
            QApplication::processEvents();
            reportScreens(QStringLiteral("all-taking"));
        }
        waitSettled(QStringLiteral("all-take"));
        reportScreens(QStringLiteral("all-take"));
        savePicture(m_window, QStringLiteral("all-take.png"));
        click("buttonAllCut");
        waitSettled(QStringLiteral("all-cut"));
        reportScreens(QStringLiteral("all-cut"));
        savePicture(m_window, QStringLiteral("all-cut.png"));
    }

    // Match is not shown on the page; its button is pressed as the page wires it (its
    // click), and reported so. Reset works on the selected PVW layer: the one dropped last
    // on Screen 2, whose PVW the operator clicks first.
    void matchAndReset()
    {
        const auto first = screen(0);
        // Screen 1's PVW made different from its PGM first.
        drop(0, QStringLiteral("Input 1-2"));
        reportScreens(QStringLiteral("before-match"));
        const QList<QGraphicsView*> pvw = views("PVM");
        if (!pvw.isEmpty())
            tiventest::clickAt(pvw[0]->viewport(), QPoint(4, 4));
        reportRecords(QStringLiteral("focus"));
        QToolButton* match = button("buttonMatch");
        report(QStringLiteral("match-button=%1").arg(match && match->isVisible() ? "shown" : "hidden"));
        if (match && match->isEnabled())
            match->click();
        QApplication::processEvents();
        reportScreens(QStringLiteral("match"));
        savePicture(m_window, QStringLiteral("match.png"));

        drop(0, QStringLiteral("Input 1-1"));
        const auto selected = first ? Model::object_brige::instance()->selectedLayer(first)
                                    : std::vector<std::shared_ptr<Model::Layer>>();
        const auto rect = [](const std::shared_ptr<Model::Layer>& layer) {
            const QRect r = layer->getWindowRect();
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        report(QStringLiteral("reset-before=%1 %2")
                   .arg(selected.size())
                   .arg(selected.size() == 1 ? rect(selected.front()) : QString()));
        reportRecords(QStringLiteral("before-reset"));
        click("buttonReset");
        QApplication::processEvents();
        report(QStringLiteral("reset-after=%1").arg(selected.size() == 1 ? rect(selected.front()) : QString()));
        reportScreens(QStringLiteral("reset"));
        savePicture(m_window, QStringLiteral("reset.png"));
    }

    QWidget* m_window = nullptr;
    std::shared_ptr<Model::Device> m_device;
    std::unique_ptr<TivenTest::ConsoleDouble> m_console;
};

#include "takedriverplugin.moc"
