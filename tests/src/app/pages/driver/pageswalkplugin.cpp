// Test plug-in for the page walk. With TIVEN_PAGES_WALK set to an output folder it waits
// until the demo device is online, sizes the window (TIVEN_PAGES_SIZE, "WxH"), and visits
// as a user does every mode of the tab bar, every page of the configuration and settings
// sections, every property pop-up page and the dialogs of its table, writing each picture
// and applying the look rules of pagechecks.h. Then it switches the language through the
// status bar's language menu (to TIVEN_PAGES_SWITCH) and walks again. Findings go to the
// report as "fail=" and "language=" lines, the visited modes as "visited=" and the modes
// that exist but were not visited as "unvisited=".
#include "pagechecks.h"

#include <demodevice.h>
#include <driverplugin.h>

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/imode.h>
#include <coreplugin/modemanager.h>
#include <coreplugin/propertypopupplaceholder.h>
#include <korvowidgets/textbesideicon.h>
#include <custel/custelmodemanager.h>
#include <kestrin/ikestrinmode.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/input.h>
#include <model/objectbrige.h>
#include <model/output.h>
#include <model/preset.h>
#include <model/screen.h>
#include <zelkextensionsystem/iplugin.h>
#include <zelkextensionsystem/pluginmanager.h>
#include <zelkextensionsystem/pluginspec.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

void wait(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Waits until the visible widgets under root keep their places over 100 ms (at most 5 s
// times the build's factor): a page or pop-up that is still laying itself out (a slow
// build, a loaded machine) is looked at once it stands still.
void settle(QWidget* root)
{
    const auto places = [root] {
        QVector<QRect> rects;
        for (QWidget* w : root->findChildren<QWidget*>())
            if (w->isVisible())
                rects << QRect(w->mapTo(root, QPoint(0, 0)), w->size());
        return rects;
    };
    QDeadlineTimer deadline(tiventest::scaledMs(5000));
    QVector<QRect> before = places();
    while (!deadline.hasExpired()) {
        wait(100);
        const QVector<QRect> now = places();
        if (now == before)
            return;
        before = now;
    }
}

QString fileName(QString name)
{
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]+")), QStringLiteral("-"));
    return name;
}

QSet<QWidget*> visibleTopLevels()
{
    QSet<QWidget*> tops;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            tops.insert(w);
    return tops;
}

// A dialog of the table: where it is opened and by which button (none: by its key).
struct DialogCase
{
    const char* name;
    const char* mode;   // the tab's mode
    const char* child;  // the section page, or empty
    std::function<QAbstractButton*(QWidget* window)> find;
};

} // namespace

class PagesWalkPlugin : public tiventest::DriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "pageswalk.json")
public:
    // Boxes that pages raise on their own are answered and reported, so the walk goes on.
    PagesWalkPlugin()
        : DriverPlugin(tiventest::answering("TIVEN_PAGES_WALK", tiventest::BoxLine::Text, {QMessageBox::Yes},
                                            &Model::testing::installDemoCatalogues))
    {
    }

private:
    void start() override
    {
        m_deadline = QDeadlineTimer(tiventest::scaledMs(60000));
        startPolling(200, [this] { poll(); });
    }

    void poll()
    {
        if (m_started)
            return;
        QWidget* window = Core::ICore::mainWindow();
        tiventest::addListedDevices(window, m_nextClick);
        const auto devices = Model::DeviceList::instance()->getDevices();
        std::shared_ptr<Model::Device> online;
        for (const auto& d : devices)
            if (d && d->getDeviceOnlineFlag())
                online = d;
        // The walk starts once the window has read the device it found, as it does on its
        // own when a device becomes ready.
        if (!window || QApplication::activeModalWidget()
            || ((!online || !online->isSyncDataSuccess()) && !m_deadline.hasExpired()))
            return;
        m_started = true;
        report(QStringLiteral("device=%1 online=%2").arg(online ? online->getIPAddress() : QStringLiteral("none")).arg(online != nullptr));
        report(QStringLiteral("synced=%1").arg(online && online->isSyncDataSuccess()));
        QTimer::singleShot(500, this, &PagesWalkPlugin::walk);
    }

    void walk()
    {
        QWidget* window = Core::ICore::mainWindow();
        const QString size = qEnvironmentVariable("TIVEN_PAGES_SIZE", QStringLiteral("1260x700"));
        window->resize(size.section(QLatin1Char('x'), 0, 0).toInt(), size.section(QLatin1Char('x'), 1, 1).toInt());
        wait(300);
        report(QStringLiteral("size=%1x%2").arg(window->width()).arg(window->height()));
        for (Zelk::ExtensionSystem::PluginSpec* plugin : Zelk::ExtensionSystem::PluginManager::plugins())
            if (plugin->hasError())
                report(QStringLiteral("pluginError=%1 %2").arg(plugin->name(), plugin->errorString()));
        m_options.live = qEnvironmentVariableIntValue("TIVEN_PAGES_LIVE") != 0;
        m_options.liveNames = {QStringLiteral("buttonTake"), QStringLiteral("buttonCut"), QStringLiteral("tbar"),
                               QStringLiteral("buttonFTB"), QStringLiteral("buttonPGMFreeze"),
                               QStringLiteral("toolButton_313"), QStringLiteral("toolButton_314"),
                               QStringLiteral("toolButton_223"), QStringLiteral("toolButton_224"),
                               QStringLiteral("toolButton_225"), QStringLiteral("toolButton_226")};
        m_options.exempt = [](const QWidget* w) {
            // The keypad's row-end buttons are spacers by design (no picture, no text).
            return w->property("NoBackground").toBool();
        };
        // Laid over controls on purpose: the loading mask over a page, and the console's
        // settings panel that slides over the status view.
        m_options.coverClasses = QStringList{QStringLiteral("Korvo::Widgets::MaskPanelWidget"),
                                  QStringLiteral("Vantrel::Internal::FloatWidgetWidthButton")};
        // Inputs with and without signal, a failed upgrade step, the console's lamps and
        // input indicators, the selected key band.
        m_options.stateProperties = QStringList{QStringLiteral("HasSignal"), QStringLiteral("FirmwareUpgradeLabelError"),
                                     QStringLiteral("grooseneck"), QStringLiteral("side"), QStringLiteral("front"),
                                     QStringLiteral("qzlogo"), QStringLiteral("in1Status"), QStringLiteral("in2Status"),
                                     QStringLiteral("checked")};
        collectNames();

        // TIVEN_PAGES_TEXTS names the file that takes every page's texts and the mode tabs'
        // geometry once the language is the one to compare: after the switch, or from the
        // start in a run that only records (TIVEN_PAGES_RECORD_ONLY, a fresh start in the
        // language the switch chose).
        m_textsFile = qEnvironmentVariable("TIVEN_PAGES_TEXTS");
        m_recordOnly = qEnvironmentVariableIntValue("TIVEN_PAGES_RECORD_ONLY") != 0;
        if (m_recordOnly) {
            m_recording = true;
            pass(QStringLiteral("fresh"), true);
        } else {
            pass(QStringLiteral("start"), false);
            const QString target = qEnvironmentVariable("TIVEN_PAGES_SWITCH");
            m_startLanguage = Core::ICore::overrideLanguage();
            if (!target.isEmpty() && switchLanguage(window, target)) {
                m_recording = true;
                m_switchedLanguage = target;
                switchLanguage(window, m_startLanguage, false);
                pass(QStringLiteral("switched"), true);
            }
        }
        // The peripheral page is offered only while no device is active: the user removes
        // the device, and the last pages are walked without one.
        removeDevices(window);
        wait(600);
        noDevicePass(window);

        QStringList unvisited;
        for (const QString& id : m_allModes)
            if (!m_visited.contains(id))
                unvisited << id;
        for (const QString& id : m_visited)
            report(QStringLiteral("visited=%1").arg(id));
        for (const QString& id : unvisited)
            report(QStringLiteral("unvisited=%1").arg(id));
        for (const QString& line : m_findings)
            report(QStringLiteral("fail=%1").arg(line));
        for (const QString& line : m_language)
            report(QStringLiteral("language=%1").arg(line));
        report(QStringLiteral("done"));
        window->close();
    }

    // The names the device and the model gave: neutral in every language.
    void collectNames()
    {
        const auto device = Model::object_brige::instance()->activeDevice();
        if (!device)
            return;
        m_options.neutralNames << device->getName() << device->getIPAddress();
        for (const auto& s : device->getAuxScreens())
            if (s)
                m_options.neutralNames << s->getName();
        for (const auto& list : {device->getBKGs(), device->getLogos()})
            for (const Model::weak_materail& m : list)
                if (m.data())
                    m_options.neutralNames << m.data()->getName();
        for (const auto& s : device->getScreens())
            if (s) {
                m_options.neutralNames << s->getName();
                for (const auto& l : s->getLayers())
                    if (l)
                        m_options.neutralNames << l->getName();
            }
        for (const auto& i : device->getInputs())
            if (i.get())
                m_options.neutralNames << i->getName() << i->getPositionName();
        for (const auto& o : device->getOutputs())
            if (o.get())
                m_options.neutralNames << o->getName() << o->getPositionName();
        for (const auto& p : device->getPresets())
            if (p)
                m_options.neutralNames << p->getPresetName();
        m_options.neutralNames.remove(QString());
    }

    void pass(const QString& tag, bool last)
    {
        QWidget* window = Core::ICore::mainWindow();
        m_options.language = QLocale().name() == QLatin1String("zh_CN") || walkLanguage() == QLatin1String("zh_CN");
        report(QStringLiteral("pass=%1 language=%2").arg(tag, walkLanguage()));
        const int count = Core::ModeManager::modeCount();
        QList<Core::IMode*> modes;
        for (int i = 0; i < count; ++i)
            if (Core::IMode* m = Core::ModeManager::getMode(i))
                modes << m;
        // The test mode clears the device's screens and presets when it is entered: it
        // goes last, in the last pass only.
        std::stable_partition(modes.begin(), modes.end(), [](Core::IMode* m) { return m->id() != "Vorrel"; });
        // For work on a few pages: TIVEN_PAGES_ONLY names the modes and section pages to walk.
        const QStringList only = qEnvironmentVariable("TIVEN_PAGES_ONLY").split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (Core::IMode* mode : modes) {
            const QString id = mode->id().toString();
            m_allModes.insert(id);
            // The test mode clears the screens the dialogs need: it comes after them.
            if (id == QLatin1String("Vorrel"))
                continue;
            if (!activateTab(window, id))
                continue;
            Kestrin::KestrinModeManager* section = nullptr;
            if (id == QLatin1String("Configuration"))
                section = Configuration::ConfigurationModeManager::instance();
            else if (id == QLatin1String("Custel"))
                section = Custel::CustelModeManager::instance();
            if (!only.isEmpty() && !only.contains(id) && !section)
                continue;
            if (!section) {
                m_visited.insert(id);
                page(window, tag + QLatin1Char('/') + id);
                continue;
            }
            for (const Zelk::Utils::Id& childId : section->modes()) {
                m_allModes.insert(childId.toString());
                if (only.isEmpty() || only.contains(childId.toString()))
                    visitChild(window, section, childId, tag);
            }
            m_visited.insert(id);
        }
        if (!m_recordOnly && (only.isEmpty() || only.contains(QStringLiteral("dialogs")))) {
            const bool switched = m_recording;
            if (switched)
                switchLanguage(window, m_switchedLanguage, false);
            dialogs(window, tag);
            if (switched)
                switchLanguage(window, m_startLanguage, false);
        }
        // The test mode's tab shows once the device passed its self-test, which the user
        // starts on the device page.
        if (last && (only.isEmpty() || only.contains(QStringLiteral("Vorrel"))))
            tiventest::enterTestMode(window, [this](const QString& line) { report(QStringLiteral("testMode=%1").arg(line)); });
        if (last && (only.isEmpty() || only.contains(QStringLiteral("Vorrel"))) && activateTab(window, QStringLiteral("Vorrel"))) {
            m_visited.insert(QStringLiteral("Vorrel"));
            page(window, tag + QStringLiteral("/Vorrel"));
            // The test mode holds the other tabs until the user leaves it by its exit.
            for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
                if (b->property("exitButton").toBool() && b->isVisible()) {
                    tiventest::clickNow(b);
                    wait(1500);
                    break;
                }
        }
    }

    // The page's texts as lines "<page> <widget> <what>: <text>", and the mode tabs' places.
    // The status bar is left out: it shows the switch's own message.
    void record(QWidget* window, const QString& page)
    {
        if (!m_recording || m_textsFile.isEmpty())
            return;
        wait(150);
        QStringList lines;
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* w : widgets) {
            if (!w->isVisible())
                continue;
            bool inStatusBar = false;
            for (const QWidget* p = w; p && !inStatusBar; p = p->parentWidget())
                inStatusBar = qobject_cast<const QStatusBar*>(p);
            if (inStatusBar)
                continue;
            const QString where = page + QLatin1Char(' ') + pagewalk::widgetPath(w);
            pagewalk::forEachText(w, [&](const QString& what, const QString& text) {
                if (!text.isEmpty())
                    lines << QStringLiteral("%1 %2: %3").arg(where, what, pagewalk::plainText(text).simplified());
            });
            if (auto* tab = w->property("fancyTabButton").toBool() ? qobject_cast<Korvo::Widgets::TextBesideIcon*>(w) : nullptr)
                lines << QStringLiteral("%1 tab %2: x %3 width %4, label x %5 width %6")
                             .arg(page, w->property("MenuTabButtonKey").toString())
                             .arg(w->mapTo(window, QPoint(0, 0)).x())
                             .arg(w->width())
                             .arg(tab->textLabel()->x())
                             .arg(tab->textLabel()->width());
        }
        QFile file(m_textsFile);
        if (file.open(QIODevice::Append))
            file.write(lines.join(QLatin1Char('\n')).toUtf8() + '\n');
    }

    // On Configuration > Device, the "×" of each device's entry, answered Yes; reports
    // "removed=<devices left>".
    void removeDevices(QWidget* window)
    {
        if (!tiventest::openMode(window, "Configuration", "Braskel"))
            report(QStringLiteral("noDevicePage"));
        const auto closeButton = [window]() -> QAbstractButton* {
            for (QAbstractButton* b : window->findChildren<QAbstractButton*>(QStringLiteral("closeButton")))
                if (b->isVisible() && b->isEnabled() && tiventest::insideClass(b, "Braskel::Internal::DeviceDetailListWidgetItem"))
                    return b;
            return nullptr;
        };
        tiventest::waitUntil(
            [&closeButton] {
                if (Model::DeviceList::instance()->getDevices().isEmpty())
                    return true;
                tiventest::clickNow(closeButton());
                return false;
            },
            10000);
        report(QStringLiteral("removed=%1").arg(Model::DeviceList::instance()->getDevices().size()));
    }

    void noDevicePass(QWidget* window)
    {
        auto* section = Custel::CustelModeManager::instance();
        if (!section || !activateTab(window, QStringLiteral("Custel")))
            return;
        for (const Zelk::Utils::Id& childId : section->modes()) {
            if (m_visited.contains(childId.toString()))
                continue;
            m_allModes.insert(childId.toString());
            visitChild(window, section, childId, QStringLiteral("nodevice"));
        }
    }

    // A page of a section, reached through its bar button as the user does.
    void visitChild(QWidget* window, Kestrin::KestrinModeManager* section, const Zelk::Utils::Id& childId,
                    const QString& tag)
    {
        const QString child = childId.toString();
        if (!tiventest::clickNamed(window, child.toLatin1().constData()))
            report(QStringLiteral("noEntry=%1").arg(child));
        wait(500);
        // A slow build (a sanitizer build on a loaded machine) may take longer to get there.
        if (section->currentMode() != childId)
            tiventest::waitUntil([&] { return section->currentMode() == childId; }, 10000);
        if (section->currentMode() != childId) {
            report(QStringLiteral("notReached=%1").arg(child));
            return;
        }
        m_visited.insert(child);
        page(window, tag + QLatin1Char('/') + child);
    }

    bool activateTab(QWidget* window, const QString& id)
    {
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
            if (b->property("MenuTabButtonKey").toString() == id && b->isVisible() && b->isEnabled()) {
                tiventest::clickNow(b);
                break;
            }
        wait(600);
        const auto reached = [&] { return Core::ModeManager::currentMode() == Zelk::Utils::Id::fromString(id); };
        if (!reached())
            tiventest::waitUntil(reached, 10000);
        if (!reached()) {
            report(QStringLiteral("notReached=%1").arg(id));
            return false;
        }
        return true;
    }

    // The page as it shows, each tab of its tab widgets, then its property pop-up.
    void page(QWidget* window, const QString& name)
    {
        // After the switch each page is entered in the first language and switched while it
        // is on screen, as a user switches on that page; then its texts are taken.
        if (m_recording && !m_recordOnly)
            switchLanguage(window, m_switchedLanguage, false);
        // The pass's own tag ("switched", "fresh") is left out of the page's name.
        record(window, name.startsWith(QLatin1String("nodevice/")) ? name : name.section(QLatin1Char('/'), 1));
        if (m_recordOnly)
            return;
        pageShots(window, name);
        if (m_recording)
            switchLanguage(window, m_startLanguage, false);
    }

    void pageShots(QWidget* window, const QString& name)
    {
        shoot(window, name);
        for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
            if (!tabs->isVisible() || tabs->count() < 2)
                continue;
            const int was = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (i == was || !tabs->isTabEnabled(i))
                    continue;
                tiventest::clickTab(tabs->tabBar(), i);
                wait(200);
                shoot(window, name + QStringLiteral("-tab%1").arg(i));
            }
            tiventest::clickTab(tabs->tabBar(), was);
        }
        popup(window, name);
    }

    void shoot(QWidget* root, const QString& name)
    {
        wait(150);
        settle(root);
        savePicture(root, fileName(name) + QStringLiteral(".png"));
        pagewalk::Checker(name, m_options, m_findings, m_language).check(root);
        // What lies below or beside the fold of a scroll area, as the user scrolls to it.
        int shot = 0;
        for (QScrollArea* area : root->findChildren<QScrollArea*>()) {
            if (!area->isVisible() || area->visibleRegion().isEmpty())
                continue;
            for (QScrollBar* bar : {area->verticalScrollBar(), area->horizontalScrollBar()}) {
                if (bar->maximum() <= bar->minimum())
                    continue;
                const int was = bar->value();
                const int step = qMax(bar->pageStep(), 1);
                for (int v = bar->minimum() + step, n = 0; n < 6; v += step, ++n) {
                    bar->setValue(qMin(v, bar->maximum()));
                    wait(80);
                    savePicture(root, fileName(name) + QStringLiteral("-s%1.png").arg(++shot));
                    pagewalk::Checker(name, m_options, m_findings, m_language).check(root);
                    if (v >= bar->maximum())
                        break;
                }
                bar->setValue(was);
            }
        }
    }

    // Ctrl+Q as the user presses it; the pop-up runs modally, so it is walked from a timer
    // inside its own loop once it shows (a page without one is left after 700 ms): every
    // tab of its navigation, then Escape.
    void popup(QWidget* window, const QString& name)
    {
        bool handled = false;
        const auto shown = [] {
            auto* popup = Core::PropertyPopupPlaceHolder::getInstance();
            return popup && popup->isVisible();
        };
        const QPointer<QTimer> watch = tiventest::callWhen(this, shown, [this, name, &handled] {
            auto* popup = Core::PropertyPopupPlaceHolder::getInstance();
            if (popup && popup->isVisible()) {
                wait(500);
                walkTabs(popup, name + QStringLiteral("-popup"));
                popup->reject();
            }
            handled = true;
        }, 700);
        QKeyEvent ctrlQ(QEvent::ShortcutOverride, Qt::Key_Q, Qt::ControlModifier);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Q, Qt::ControlModifier, QStringLiteral("q"));
        QApplication::sendEvent(window, &ctrlQ);
        QApplication::sendEvent(window, &press);
        QDeadlineTimer deadline(tiventest::scaledMs(10000));
        while (!handled && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (watch)
            watch->stop();
    }

    void walkTabs(QWidget* root, const QString& name)
    {
        shoot(root, name);
        QList<QTabBar*> bars;
        for (QTabBar* bar : root->findChildren<QTabBar*>())
            if (bar->isVisible() && bar->count() > 1)
                bars << bar;
        for (int b = 0; b < bars.size(); ++b) {
            QTabBar* bar = bars.at(b);
            const int was = bar->currentIndex();
            for (int i = 0; i < bar->count(); ++i) {
                if (i == was || !bar->isTabEnabled(i) || !bar->isVisible())
                    continue;
                tiventest::clickTab(bar, i);
                wait(250);
                // The tabs of a second bar get names of their own: they would overwrite
                // the first bar's pictures otherwise.
                shoot(root, name + (b == 0 ? QStringLiteral("-%1").arg(i) : QStringLiteral("-%1-%2").arg(b).arg(i)));
            }
            if (bar->isVisible())
                tiventest::clickTab(bar, was);
        }
    }

    // The dialogs of the table: each opened as a user opens it (its button clicked, or its
    // key pressed), walked and closed.
    void dialogs(QWidget* window, const QString& tag)
    {
        const auto named = [](const char* name) {
            return [name](QWidget* w) -> QAbstractButton* {
                for (QAbstractButton* b : w->findChildren<QAbstractButton*>(QLatin1String(name)))
                    if (b->isVisible())
                        return b;
                return nullptr;
            };
        };
        const auto marked = [](const char* property) {
            return [property](QWidget* w) -> QAbstractButton* {
                for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                    if (b->property(property).toBool() && b->isVisible())
                        return b;
                return nullptr;
            };
        };
        const auto nthIn = [](const char* className, int n) {
            return [className, n](QWidget* w) -> QAbstractButton* {
                for (QWidget* page : w->findChildren<QWidget*>())
                    if (page->isVisible() && QLatin1String(page->metaObject()->className()) == QLatin1String(className)) {
                        const QList<QPushButton*> buttons = page->findChildren<QPushButton*>();
                        return n < buttons.size() ? buttons.at(n) : nullptr;
                    }
                return nullptr;
            };
        };
        const QList<DialogCase> cases = {
            {"about", "Configuration", "", nullptr},
            {"new-screen", "Configuration", "Destination", marked("NaviButtonAdd")},
            {"tbar", "Configuration", "Programming", named("tbar")},
            {"layer-layouts", "Configuration", "Programming", named("buttonLayout")},
            {"add-device", "Configuration", "Braskel", marked("NaviButtonAdd")},
            {"save-project", "Custel", "Harrowk", nthIn("Harrowk::Internal::EngineerDocOperWidget", 0)},
        };
        for (const DialogCase& c : cases) {
            const QString name = tag + QStringLiteral("/dialog-") + QLatin1String(c.name);
            if (!activateTab(window, QLatin1String(c.mode)))
                continue;
            if (*c.child) {
                if (!tiventest::clickNamed(window, c.child))
                    continue;
                wait(500);
            }
            QAbstractButton* opener = c.find ? c.find(window) : nullptr;
            if (c.find && (!opener || !opener->isEnabled())) {
                m_findings << QStringLiteral("dialog %1: no enabled button opens it").arg(name);
                continue;
            }
            const QSet<QWidget*> before = visibleTopLevels();
            bool handled = false;
            bool found = false;
            // Walked from a timer in the dialog's own loop once it shows (at most 10 s times
            // the build's factor).
            const auto opened = [&before] {
                for (QWidget* top : visibleTopLevels())
                    if (!before.contains(top) && !qobject_cast<QMenu*>(top))
                        return true;
                return false;
            };
            const QPointer<QTimer> watch = tiventest::callWhen(this, opened, [this, &before, &handled, &found, name] {
                wait(600);
                for (QWidget* top : visibleTopLevels()) {
                    if (before.contains(top) || qobject_cast<QMenu*>(top))
                        continue;
                    found = true;
                    walkTabs(top, name);
                    if (auto* d = qobject_cast<QDialog*>(top))
                        d->reject();
                    top->close();
                }
                handled = true;
            }, 10000);
            if (opener) {
                tiventest::clickNow(opener);
            } else {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
                QApplication::sendEvent(window, &press);
            }
            QDeadlineTimer deadline(tiventest::scaledMs(15000));
            while (!handled && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            if (watch)
                watch->stop();
            if (!found)
                m_findings << QStringLiteral("dialog %1: did not open").arg(name);
            wait(300);
        }
    }

    // The language the pass judges: after the switch the pages are entered in the first one
    // and judged in the other.
    QString walkLanguage() const
    {
        return m_recording && !m_recordOnly ? m_switchedLanguage : Core::ICore::overrideLanguage();
    }

    // Chooses the language in the status bar's menu; done once the mode tabs read in it.
    bool switchLanguage(QWidget* window, const QString& locale, bool announce = true)
    {
        auto* button = window->findChild<QToolButton*>(QStringLiteral("LanguageButton"));
        if (QMenu* menu = button ? button->menu() : nullptr) {
            for (QAction* action : menu->actions())
                if (action->data().toString() == locale) {
                    const QString before = tabTexts(window);
                    if (!tiventest::chooseFromMenu(button, action))
                        break;
                    tiventest::waitUntil([&] { return tabTexts(window) != before; }, 10000);
                    wait(100);
                    if (announce)
                        report(QStringLiteral("switched=%1").arg(Core::ICore::overrideLanguage()));
                    return Core::ICore::overrideLanguage() == locale;
                }
        }
        report(QStringLiteral("switched=none"));
        return false;
    }

    static QString tabTexts(QWidget* window)
    {
        QStringList texts;
        for (auto* tab : window->findChildren<Korvo::Widgets::TextBesideIcon*>())
            if (tab->property("fancyTabButton").toBool())
                texts << tab->text();
        return texts.join(QLatin1Char('|'));
    }

    QDeadlineTimer m_deadline;
    QDeadlineTimer m_nextClick;
    bool m_started = false;
    QString m_textsFile;
    bool m_recordOnly = false;
    bool m_recording = false;
    QString m_startLanguage;
    QString m_switchedLanguage;
    pagewalk::Options m_options;
    QStringList m_findings;
    QStringList m_language;
    QSet<QString> m_allModes;
    QSet<QString> m_visited;
};

#include "pageswalkplugin.moc"
