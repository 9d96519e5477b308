// Test plug-in that walks the operator's road in the real window as a user does. With
// TIVEN_ROAD_DRIVE set to an output folder it runs the steps of the road TIVEN_ROAD names
// ("first", "restart" or "refused") in order, each with a bounded wait: it finds widgets
// by object name or id, clicks them with mouse events, drags with the X server's real
// pointer (xpointer.h) and reads what the window shows; it never sets a device state,
// asks the server itself or puts anything into the model. After every step it writes a
// picture of the screen, <out>/<nn>-<step>.png, and the line "step=<step>" to
// <out>/report.txt (with what it read, one "<key>=<value>" line each; every waiting-dialog
// text as "wait=<text>", every status-bar message as "status=<text>"); a box that pops up
// is reported ("box=<text>") and answered with its OK button. A step that does not come
// within its time reports "fail=<step> <why>". The console step writes "console=ready"
// and waits for the take the test's console key brings. At the end it reports "done" and
// closes the window with its close button, answering the close question.
#include <sliderpart.h>
#include "adddevicedialog.h"
#include "braskelcenterwidget.h"
#include "braskelplugin.h"
#include "devicelistwidget.h"
#include "driverplugin.h"
#include "fancytabwidget.h"
#include "testtimeout.h"
#include "xpointer.h"

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <fenwald/fenwald_global.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <korvoutils/flickrframe.h>
#include <korvowidgets/icenterwidget.h>
#include <korvowidgets/maskpanelwidget.h>
#include <korvowidgets/navisliderframe.h>
#include <korvowidgets/tbar.h>
#include <korvowidgets/waitingdialog.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <mordane/presetmainwidget.h>
#include <mordane/presetwidgetitem.h>
#include <quisp/devicepanelgraphicsscene.h>
#include <quisp/subcardgraphicsitem.h>
#include <zelkwidgets/framelessdialog.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QSlider>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace {

using Braskel::Internal::AddDeviceDialog;
using Braskel::Internal::BraskelCenterWidget;

enum class Outcome { Wait, Done };

struct Step
{
    QString name;
    int timeoutMs;
    std::function<Outcome()> run;
};

const int kOnlineRole = Qt::UserRole + 2;
const int kTextRole = Qt::UserRole + 3;

// A click at the middle of the widget, from the event loop after the poll returned.
void click(QWidget* widget)
{
    tiventest::userClick(widget);
}

bool visible(QWidget* widget)
{
    return widget && widget->isVisible() && widget->isEnabled();
}

// The user sees the control to click: enabled, and its middle neither scrolled nor laid
// out of its window's sight.
bool reachable(QWidget* widget)
{
    if (!visible(widget))
        return false;
    const QPoint middle = widget->rect().center();
    return widget->visibleRegion().contains(middle)
           && widget->window()->rect().contains(widget->mapTo(widget->window(), middle));
}

// A control scrolled out of its scroll area's sight is brought in as a user does: a click
// on the scroll bar's track beyond the handle, towards the control, pages on. False while
// it is still out of reach.
bool scrollIntoReach(QWidget* widget)
{
    if (!widget || reachable(widget))
        return widget != nullptr;
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        auto* area = qobject_cast<QAbstractScrollArea*>(up);
        if (!area)
            continue;
        const QRect view = area->viewport()->rect();
        const QPoint at = widget->mapTo(area->viewport(), widget->rect().center());
        QScrollBar* bar = nullptr;
        QPoint track;
        if (at.x() > view.right() || at.x() < view.left()) {
            bar = area->horizontalScrollBar();
            track = QPoint(at.x() > view.right() ? bar->width() - 20 : 20, bar->height() / 2);
        } else if (at.y() > view.bottom() || at.y() < view.top()) {
            bar = area->verticalScrollBar();
            track = QPoint(bar->width() / 2, at.y() > view.bottom() ? bar->height() - 20 : 20);
        }
        if (bar && bar->isVisible()) {
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, track);
            return false;
        }
    }
    return false;
}

// Every widget of that class and object name that shows, top-level windows included.
template<class T>
QList<T*> shown(const QString& name = QString())
{
    QList<T*> found;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        if (auto* self = qobject_cast<T*>(top))
            if (name.isEmpty() || top->objectName() == name)
                found << self;
        for (T* child : top->findChildren<T*>(name))
            if (child->isVisible())
                found << child;
    }
    return found;
}

template<class T>
T* firstShown(const QString& name = QString())
{
    const QList<T*> all = shown<T>(name);
    return all.isEmpty() ? nullptr : all.first();
}

// The layer windows a canvas shows.
int layersOn(QGraphicsView* view)
{
    int count = 0;
    if (view && view->scene())
        for (QGraphicsItem* item : view->scene()->items())
            count += item->type() == Fenwald::LayerItemType && item->isVisible();
    return count;
}

QPoint globalCentre(QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

// Acts at most once a period, so that a step that waits does not click on every poll.
class Throttle
{
public:
    explicit Throttle(int ms) : m_ms(ms) {}
    bool due()
    {
        if (m_clock.isValid() && m_clock.elapsed() < m_ms)
            return false;
        m_clock.start();
        return true;
    }
    void reset() { m_clock.invalidate(); }

private:
    int m_ms;
    QElapsedTimer m_clock;
};

} // namespace

class RoadDriverPlugin : public tiventest::DriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "roaddriver.json")
public:
    bool initialize(const QStringList&, QString*) override { return true; }

    void extensionsInitialized() override
    {
        if (!startDriving("TIVEN_ROAD_DRIVE"))
            return;
        recordWaitingTexts();
        QDir().mkpath(m_out);
        const QString road = qEnvironmentVariable("TIVEN_ROAD", QStringLiteral("first"));
        m_steps = road == QLatin1String("restart") ? restartRoad()
                  : road == QLatin1String("refused") ? refusedRoad()
                                                     : firstRoad();
        if (!m_pointer.open())
            report(QStringLiteral("fail=pointer no X display with the test extension"));
        m_stepClock.start();
        startPolling(100, [this] { poll(); });
    }

private:
    // What the screen shows, dialogs on top included, once the layouts have settled.
    void picture(const QString& name) const
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QApplication::processEvents();
        }
        if (QScreen* screen = QGuiApplication::primaryScreen())
            screen->grabWindow(0).save(QStringLiteral("%1/%2-%3.png").arg(m_out).arg(m_index + 1, 2, 10, QLatin1Char('0')).arg(name));
    }

    QWidget* window() const { return Core::ICore::mainWindow(); }

    BraskelCenterWidget* devicePage() const
    {
        Braskel::BraskelPlugin* plugin = Braskel::BraskelPlugin::instance();
        return plugin ? plugin->centerPage() : nullptr;
    }

    // A box is answered as a user does, with its OK (or Yes) button.
    bool answerBox()
    {
        auto* box = qobject_cast<Zelk::Widgets::FramelessMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return false;
        if (box != m_answered) {
            report(QStringLiteral("box=%1").arg(box->text()));
            picture(m_closing ? QStringLiteral("close-box") : QStringLiteral("box"));
            m_answered = box;
        }
        click(box->okButton());
        return true;
    }

    static QString busyText()
    {
        auto* waiting = qobject_cast<Korvo::Widgets::WaitingDialog*>(QApplication::activeModalWidget());
        return waiting ? QStringLiteral("%1 (%2)").arg(waiting->informativeText()).arg(waiting->isVisible()) : QString();
    }

    static bool busy()
    {
        QWidget* modal = QApplication::activeModalWidget();
        return modal && qobject_cast<Korvo::Widgets::WaitingDialog*>(modal);
    }

    // The loading mask over a page: the device is not ready.
    bool masked() const
    {
        for (auto* mask : window()->findChildren<Korvo::Widgets::MaskPanelWidget*>())
            if (mask->isVisible())
                return true;
        return false;
    }

    // The centre page of a mode while it shows.
    QWidget* centrePage(const char* id) const
    {
        for (auto* page : window()->findChildren<Korvo::Widgets::ICenterWidget*>())
            if (page->id() == Zelk::Utils::Id(id) && page->isVisible())
                return page;
        return nullptr;
    }

    // A tab of the window's tab bar by its mode id.
    QAbstractButton* tab(const char* id) const { return tiventest::modeTab(window(), id); }

    // An entry of the shown navigation bar by its mode id.
    QAbstractButton* entry(const char* id) const { return tiventest::navigationEntry(window(), id); }

    // Clicks the Configuration tab and the entry until the mode's page shows, unmasked.
    Outcome openPage(const char* modeId, const char* pageId)
    {
        if (busy())
            return wait(QStringLiteral("busy: %1").arg(busyText()));
        QWidget* page = centrePage(pageId);
        if (page && !masked())
            return Outcome::Done;
        if (page)
            return wait(QStringLiteral("%1 is masked").arg(QLatin1String(pageId)));
        if (!m_throttle.due())
            return Outcome::Wait;
        QAbstractButton* configuration = tab("Configuration");
        if (configuration && !configuration->isChecked()) {
            click(configuration);
            return wait(QStringLiteral("the Configuration tab is not current"));
        }
        if (QAbstractButton* button = entry(modeId))
            click(button);
        return wait(QStringLiteral("%1 does not show").arg(QLatin1String(pageId)));
    }

    void poll()
    {
        if (!m_gesture.empty()) {
            const auto action = m_gesture.front();
            m_gesture.pop_front();
            action();
            return;
        }
        if (answerBox())
            return;
        if (m_index >= int(m_steps.size())) {
            finish();
            return;
        }
        const Step& step = m_steps[size_t(m_index)];
        // The step is looked at before its time is judged: the window may have kept the
        // event loop busy past the step's time (a sanitizer build builds the preset grid
        // for a minute), and what it did meanwhile may be what the step waits for.
        // A late look is a whole one: the throttle of the step's clicks does not cut it short.
        const bool late = m_stepClock.elapsed() > tiventest::scaledMs(step.timeoutMs);
        if (late)
            m_throttle.reset();
        if (step.run() == Outcome::Wait) {
            if (late) {
                report(QStringLiteral("fail=%1 %2").arg(step.name, m_why));
                picture(step.name + QStringLiteral("-fail"));
                if (m_closing)
                    QCoreApplication::exit(3);
                finish();
            }
            return;
        }
        picture(step.name);
        // How many records each device holds now (the picture ran the step's queued work).
        reportRecords(step.name);
        report(QStringLiteral("step=%1").arg(step.name));
        ++m_index;
        m_why.clear();
        m_stepClock.start();
        m_throttle.reset();
        m_dragged = false;
    }

    void finish()
    {
        if (m_closing)
            return;
        m_closing = true;
        report(QStringLiteral("done"));
        // The close button of the window's own title bar; the close question that follows
        // is answered by the box handler, which keeps polling. Once the question was
        // answered the window hides while the server stops: a hidden button is not
        // clicked again.
        m_steps.clear();
        m_index = 0;
        // Closing stops the server and ends every page: a minute, times the build's factor.
        m_steps.push_back({QStringLiteral("close"), 60000, [this] {
                               for (QToolButton* button : window()->findChildren<QToolButton*>(QStringLiteral("TitleBarCloseButton"))) {
                                   if (button->window() == window() && reachable(button) && m_throttle.due())
                                       click(button);
                               }
                               return Outcome::Wait;
                           }});
        m_stepClock.start();
    }

    // Waits with a reason that a failure reports.
    Outcome wait(const QString& why)
    {
        if (why != m_why)
            report(QStringLiteral("waiting=%1").arg(why));
        m_why = why;
        return Outcome::Wait;
    }

    // A drag with the real pointer, one pointer event a poll: press on the source, a few
    // moves to the target (the source starts its drag on the first), release there. The
    // press goes where `source` says at that moment, and the moves start from there.
    void drag(const std::function<QPoint()>& source, const QPoint& to)
    {
        auto from = std::make_shared<QPoint>();
        m_gesture.push_back([this, source, from] {
            *from = source();
            m_pointer.moveTo(*from);
        });
        m_gesture.push_back([this, source, from] {
            if (source() != *from) {
                *from = source();
                m_pointer.moveTo(*from);
            }
            m_pointer.press();
        });
        const int moves = 6;
        for (int i = 1; i <= moves; ++i)
            m_gesture.push_back([this, from, to, i] { m_pointer.moveTo(*from + (to - *from) * i / moves); });
        m_gesture.push_back([this, to] { m_pointer.moveTo(to + QPoint(1, 1)); });
        m_gesture.push_back([this, to] { m_pointer.moveTo(to); });
        m_gesture.push_back([this] { m_pointer.release(); });
        m_dragged = true;
    }

    void drag(const QPoint& from, const QPoint& to)
    {
        drag([from] { return from; }, to);
    }

    // A tile is pressed where it stands when the button goes down.
    void drag(QWidget* tile, const QPoint& to)
    {
        QPointer<QWidget> source(tile);
        const QPoint last = globalCentre(tile);
        drag([source, last] { return source ? globalCentre(source) : last; }, to);
    }

    // A tile is dragged once it stands still: a list still laying out or paging moves its
    // tiles between the poll that picks one and the press.
    bool settled(QWidget* tile)
    {
        const QPoint at = globalCentre(tile);
        const bool still = tile == m_settling && at == m_settlingAt;
        m_settling = tile;
        m_settlingAt = at;
        return still;
    }

    void watchStatusBar()
    {
        if (m_statusWatched || !Core::ICore::statusBar())
            return;
        m_statusWatched = true;
        connect(Core::ICore::statusBar(), &QStatusBar::messageChanged, this, [this](const QString& text) {
            if (text.isEmpty())
                return;
            report(QStringLiteral("status=%1").arg(text));
            m_lastStatus = text;
            ++m_statusCount;
        });
    }

    // Both devices added with "+", their cards seen, a screen of two outputs made and the
    // layer page open: where both roads of a new user begin.
    std::vector<Step> firstScreen()
    {
        return {
            {QStringLiteral("online"), 60000, [this] { return stepOnline(); }},
            {QStringLiteral("added"), 60000, [this] { return stepAdded(); }},
            {QStringLiteral("cards"), 30000, [this] { return stepCards(); }},
            {QStringLiteral("screen-dialog"), 20000, [this] { return stepScreenDialog(); }},
            {QStringLiteral("screen-outputs"), 20000, [this] { return stepScreenOutputs(); }},
            {QStringLiteral("screen"), 20000, [this] { return stepScreen(); }},
            {QStringLiteral("layer-page"), 20000, [this] { return openPage("Programming", "Programming.Central"); }},
        };
    }

    std::vector<Step> firstRoad()
    {
        std::vector<Step> steps = {
            {QStringLiteral("start"), 60000, [this] { return stepStart(); }},
            {QStringLiteral("tabs"), 20000, [this] { return stepTabs(); }},
        };
        for (Step& step : firstScreen())
            steps.push_back(std::move(step));
        const std::vector<Step> rest = {
            {QStringLiteral("pvw"), 20000, [this] { return stepDropInput(0, 1); }},
            {QStringLiteral("take"), 20000, [this] { return stepTake(); }},
            {QStringLiteral("preset-saved"), 30000, [this] { return stepPresetSaved(); }},
            {QStringLiteral("layer-page-again"), 20000, [this] { return openPage("Programming", "Programming.Central"); }},
            {QStringLiteral("pvw-second"), 20000, [this] { return stepDropInput(1, 2); }},
            {QStringLiteral("tbar"), 20000, [this] { return stepTBar(); }},
            {QStringLiteral("preset-recalled"), 30000, [this] { return stepPresetRecalled(); }},
            {QStringLiteral("layer-page-console"), 20000, [this] { return openPage("Programming", "Programming.Central"); }},
            {QStringLiteral("console"), 20000, [this] { return stepConsole(); }},
        };
        steps.insert(steps.end(), rest.begin(), rest.end());
        return steps;
    }

    // After a restart: the screens come back from the devices, unmasked.
    std::vector<Step> restartRoad()
    {
        return {
            {QStringLiteral("restart-start"), 60000, [this] { return stepWindowUp(); }},
            {QStringLiteral("restart-online"), 20000, [this] { return stepDevicesReady(); }},
            {QStringLiteral("restart-device"), 20000, [this] { return stepDeviceOfTheRoad(); }},
            {QStringLiteral("restart-ready"), 20000, [this] { return stepReadyAgain(); }},
            {QStringLiteral("restart-screens"), 20000, [this] { return stepScreensAgain(); }},
        };
    }

    // The device refuses the layer: the status bar says so and PVW stays empty.
    std::vector<Step> refusedRoad()
    {
        std::vector<Step> steps = {{QStringLiteral("start"), 60000, [this] { return stepStart(); }}};
        for (Step& step : firstScreen())
            steps.push_back(std::move(step));
        steps.push_back({QStringLiteral("pvw-refused"), 20000, [this] { return stepDropRefused(); }});
        return steps;
    }

    Outcome stepWindowUp()
    {
        QWidget* main = window();
        if (!main || !main->isVisible())
            return wait(QStringLiteral("no window"));
        watchStatusBar();
        report(QStringLiteral("shown-at=%1").arg(QDateTime::currentMSecsSinceEpoch()));
        return Outcome::Done;
    }

    // The window is up, idle, and its server button says the server is connected. It
    // opens on the device page with its tab and navigation bar.
    Outcome stepStart()
    {
        QWidget* main = window();
        if (!main || !main->isVisible())
            return wait(QStringLiteral("no window"));
        watchStatusBar();
        auto* server = main->findChild<QToolButton*>(QStringLiteral("ServerButton"));
        // The tip in the window's language, as the user reads it.
        const QString connected = QCoreApplication::translate(
            "Core::Internal::MainWindow", "Pemo Server:Connected,click the button to reconnect the server.");
        if (!server || server->toolTip() != connected)
            return wait(QStringLiteral("server button: %1").arg(server ? server->toolTip() : QString()));
        if (QApplication::activeModalWidget())
            return wait(QStringLiteral("busy"));
        report(QStringLiteral("server=%1").arg(server->text()));
        QAbstractButton* configuration = tab("Configuration");
        report(QStringLiteral("first-tab=%1").arg(configuration && configuration->isChecked()));
        report(QStringLiteral("first-page=%1").arg(centrePage("Braskel.Central") != nullptr));
        report(QStringLiteral("first-bar=%1").arg(entry("Braskel") != nullptr));
        return Outcome::Done;
    }

    // The Preset tab and back: Configuration shows the device page again, with no click on
    // its navigation entry.
    Outcome stepTabs()
    {
        if (busy())
            return wait(QStringLiteral("busy: %1").arg(busyText()));
        if (!m_throttle.due())
            return Outcome::Wait;
        if (!m_leftSection) {
            QAbstractButton* preset = tab("Mordane");
            if (!preset)
                return wait(QStringLiteral("no Preset tab"));
            if (!centrePage("Mordane.Central")) {
                click(preset);
                return wait(QStringLiteral("the preset page does not show"));
            }
            m_leftSection = true;
        }
        if (centrePage("Braskel.Central")) {
            report(QStringLiteral("returned=Braskel"));
            return Outcome::Done;
        }
        QAbstractButton* configuration = tab("Configuration");
        if (configuration && !configuration->isChecked())
            click(configuration);
        return wait(QStringLiteral("the device page does not show again"));
    }

    // "+" on the device strip; the list shows both devices online (Refresh now and then,
    // while the server is still finding them).
    Outcome stepOnline()
    {
        AddDeviceDialog* dialog = AddDeviceDialog::current();
        if (!dialog || !dialog->isVisible()) {
            if (busy() || !m_throttle.due())
                return wait(QStringLiteral("busy"));
            if (!centrePage("Braskel.Central")) {
                if (QAbstractButton* button = entry("Braskel"))
                    click(button);
                return wait(QStringLiteral("no device page"));
            }
            for (QToolButton* add : devicePage()->findChildren<QToolButton*>()) {
                if (add->property("NaviButtonAdd").toBool() && visible(add))
                    click(add);
            }
            return wait(QStringLiteral("no add dialog"));
        }
        auto* table = dialog->findChild<QTableView*>(QStringLiteral("OnlineDevcieTableView"));
        QAbstractItemModel* rows = table ? table->model() : nullptr;
        if (!rows)
            return wait(QStringLiteral("no device table"));
        QStringList online;
        for (int row = 0; row < rows->rowCount(); ++row) {
            if (rows->index(row, 0).data(kOnlineRole).toBool())
                online << rows->index(row, 3).data(kTextRole).toString();
        }
        if (online.size() < 2) {
            auto* refresh = dialog->findChild<QToolButton*>(QStringLiteral("RefreshButton"));
            if (refresh && !busy() && m_refresh.due())
                click(refresh);
            return wait(QStringLiteral("online rows: %1").arg(online.join(QLatin1Char(','))));
        }
        online.sort();
        for (const QString& ip : online)
            report(QStringLiteral("online=%1").arg(ip));
        return Outcome::Done;
    }

    // The dialog's OK: both devices join the device strip.
    Outcome stepAdded()
    {
        AddDeviceDialog* dialog = AddDeviceDialog::current();
        if (dialog && dialog->isVisible()) {
            if (m_throttle.due() && !busy())
                click(dialog->okButton());
            return wait(QStringLiteral("the dialog stays"));
        }
        if (busy())
            return wait(QStringLiteral("busy"));
        const QList<QAbstractButton*> strip = devicePage()->deviceStrip()->getContentButtons();
        if (strip.size() < 2)
            return wait(QStringLiteral("strip holds %1").arg(strip.size()));
        for (QAbstractButton* device : strip)
            report(QStringLiteral("strip=%1").arg(device->text().simplified()));
        return Outcome::Done;
    }

    // Each device of the strip in turn: the page shows its address and the cards of its
    // panel, unmasked; the first device stays the active one.
    Outcome stepCards()
    {
        if (busy())
            return wait(QStringLiteral("busy: %1").arg(busyText()));
        BraskelCenterWidget* page = devicePage();
        const QList<QAbstractButton*> strip = page->deviceStrip()->getContentButtons();
        if (m_cardsOf >= strip.size() + 1 || strip.isEmpty())
            return Outcome::Done;
        // The last round goes back to the first device.
        QAbstractButton* device = strip.at(m_cardsOf % strip.size());
        const QString ip = device->text().simplified().section(QLatin1Char(' '), -1);
        if (!device->isChecked() || page->ipValue()->text() != ip) {
            if (m_throttle.due())
                click(device);
            return wait(QStringLiteral("the page does not show %1 (checked %2, page shows %3)")
                            .arg(ip)
                            .arg(device->isChecked())
                            .arg(page->ipValue()->text()));
        }
        if (masked())
            return wait(QStringLiteral("%1 is masked").arg(ip));
        QStringList cards;
        for (QGraphicsItem* item : page->panelScene()->items(Qt::AscendingOrder))
            if (auto* card = dynamic_cast<Quisp::SubcardGraphicsItem*>(item))
                cards << QStringLiteral("%1:%2").arg(card->slotIndex()).arg(card->subcardModelId(), 0, 16);
        if (cards.isEmpty())
            return wait(QStringLiteral("no cards on the panel of %1").arg(ip));
        std::sort(cards.begin(), cards.end());
        if (m_cardsOf < strip.size()) {
            report(QStringLiteral("cards=%1 %2").arg(ip, cards.join(QLatin1Char(','))));
            picture(QStringLiteral("cards-") + ip);
        } else {
            report(QStringLiteral("active=%1").arg(ip));
        }
        ++m_cardsOf;
        return Outcome::Wait;
    }

    QDialog* newScreenDialog() const
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->property("isAddScreenDialog").toBool())
                return qobject_cast<QDialog*>(top);
        return nullptr;
    }

    // The preview of the new-screen dialog, the view that takes the dropped outputs.
    static QGraphicsView* previewOf(QDialog* dialog)
    {
        for (QGraphicsView* view : dialog->findChildren<QGraphicsView*>())
            if (view->acceptDrops() && view->isVisible())
                return view;
        return nullptr;
    }

    // The preview's cells left to right, top to bottom, in global coordinates.
    static QList<QPoint> cellsOf(QGraphicsView* view)
    {
        QList<QPointF> centres;
        for (QGraphicsItem* item : view->scene()->items())
            if (item->type() == Fenwald::BoundingRectItemType && item->parentItem())
                centres << item->sceneBoundingRect().center();
        std::sort(centres.begin(), centres.end(), [](const QPointF& a, const QPointF& b) {
            return qFuzzyCompare(a.y(), b.y()) ? a.x() < b.x() : a.y() < b.y();
        });
        QList<QPoint> cells;
        for (const QPointF& centre : centres)
            cells << view->viewport()->mapToGlobal(view->mapFromScene(centre));
        return cells;
    }

    // The outputs placed on the preview.
    static int placedOn(QGraphicsView* view)
    {
        int count = 0;
        for (QGraphicsItem* item : view->scene()->items())
            count += item->type() == Fenwald::ScreenItemType && item->isVisible();
        return count;
    }

    // Configuration -> Screen, the list's add button, two columns in the dialog.
    Outcome stepScreenDialog()
    {
        QDialog* dialog = newScreenDialog();
        if (!dialog) {
            if (openPage("Destination", "Destination.Central") == Outcome::Wait)
                return Outcome::Wait;
            Korvo::Widgets::NaviSliderFrame* list = firstShown<Korvo::Widgets::NaviSliderFrame>(QStringLiteral("screenList"));
            QToolButton* add = list ? list->getPredefinedNaviButton(Korvo::Widgets::NaviSliderFrame::NaviAdd) : nullptr;
            if (visible(add) && m_throttle.due())
                click(add);
            return wait(QStringLiteral("no new-screen dialog"));
        }
        const auto editors = dialog->findChildren<Korvo::Widgets::ZelkSliderLineEditWidget*>();
        if (editors.size() < 2)
            return wait(QStringLiteral("no grid editors"));
        if (editors.at(1)->getCurValue() < 2) {
            if (m_throttle.due())
                click(editors.at(1)->plusButton());
            return wait(QStringLiteral("columns: %1").arg(editors.at(1)->getCurValue()));
        }
        QGraphicsView* view = previewOf(dialog);
        if (!view || cellsOf(view).size() < 2)
            return wait(QStringLiteral("the preview has no two cells"));
        return Outcome::Done;
    }

    // The first two output tiles dragged onto the two cells.
    Outcome stepScreenOutputs()
    {
        QDialog* dialog = newScreenDialog();
        QGraphicsView* view = dialog ? previewOf(dialog) : nullptr;
        if (!view)
            return wait(QStringLiteral("no new-screen dialog"));
        const int placed = placedOn(view);
        if (placed >= 2)
            return Outcome::Done;
        if (m_dragged && !m_gesture.empty())
            return Outcome::Wait;
        // The strip of output tiles beside the preview, in its order.
        QList<Korvo::Utils::FlickrItem*> tiles;
        for (auto* strip : dialog->findChildren<Korvo::Utils::FlickrFrame*>())
            if (strip->property("screenMainoutputs").toBool())
                tiles = strip->items();
        const QList<QPoint> cells = cellsOf(view);
        if (tiles.size() < 2 || cells.size() < 2)
            return wait(QStringLiteral("tiles %1, cells %2").arg(tiles.size()).arg(cells.size()));
        if (m_throttle.due()) {
            QLabel* name = tiles.at(placed)->findChild<QLabel*>();
            report(QStringLiteral("output-tile=%1").arg(name ? name->text() : QString()));
            drag(tiles.at(placed), cells.at(placed));
        }
        return wait(QStringLiteral("placed %1").arg(placed));
    }

    // The dialog's OK: the screen list holds the new screen.
    Outcome stepScreen()
    {
        if (QDialog* dialog = newScreenDialog()) {
            auto* frameless = qobject_cast<Zelk::Widgets::FramelessDialog*>(dialog);
            if (frameless && m_throttle.due() && !busy())
                click(frameless->okButton());
            return wait(QStringLiteral("the dialog stays"));
        }
        if (busy())
            return wait(QStringLiteral("busy: %1").arg(busyText()));
        Korvo::Widgets::NaviSliderFrame* list = firstShown<Korvo::Widgets::NaviSliderFrame>(QStringLiteral("screenList"));
        const QList<QAbstractButton*> screens = list ? list->getContentButtons() : QList<QAbstractButton*>();
        if (screens.size() != 1)
            return wait(QStringLiteral("screens listed: %1").arg(screens.size()));
        reportScreenEntry(screens.first());
        return Outcome::Done;
    }

    // A screen list entry: its title, then its mosaic size line.
    void reportScreenEntry(QAbstractButton* entry) const
    {
        const QList<QLabel*> labels = entry->findChildren<QLabel*>();
        report(QStringLiteral("screen=%1").arg(labels.value(0) ? labels.value(0)->text() : QString()));
        report(QStringLiteral("screen-area=%1").arg(labels.value(1) ? labels.value(1)->text() : QString()));
    }

    QGraphicsView* canvas(const char* name) const
    {
        QWidget* page = centrePage("Programming.Central");
        if (!page)
            return nullptr;
        for (QGraphicsView* view : page->findChildren<QGraphicsView*>(QString::fromLatin1(name)))
            if (view->isVisible())
                return view;
        return nullptr;
    }

    QList<Korvo::Utils::FlickrItem*> inputTiles() const
    {
        QWidget* page = centrePage("Programming.Central");
        auto* frame = page ? page->findChild<Korvo::Utils::FlickrFrame*>(QStringLiteral("frameInput")) : nullptr;
        return frame ? frame->items() : QList<Korvo::Utils::FlickrItem*>();
    }

    // Input tile n dragged onto the PVW canvas, until PVW shows `layers` layers.
    Outcome stepDropInput(int n, int layers)
    {
        QGraphicsView* pvw = canvas("PVM");
        if (!pvw)
            return wait(QStringLiteral("no PVW canvas"));
        if (layersOn(pvw) >= layers) {
            report(QStringLiteral("pvw-layers=%1").arg(layersOn(pvw)));
            return Outcome::Done;
        }
        if (m_dragged && !m_gesture.empty())
            return Outcome::Wait;
        const QList<Korvo::Utils::FlickrItem*> tiles = inputTiles();
        if (tiles.size() <= n || !visible(tiles.at(n)))
            return wait(QStringLiteral("input tiles: %1").arg(tiles.size()));
        if (busy())
            return wait(QStringLiteral("busy: %1").arg(busyText()));
        if (!settled(tiles.at(n)))
            return wait(QStringLiteral("%1 moves").arg(tiles.at(n)->text()));
        if (!m_throttle.due())
            return Outcome::Wait;
        // A tile out of the panel's sight: its arrow pages on.
        if (!tiles.at(n)->visibleRegion().contains(tiles.at(n)->rect().center())) {
            QWidget* page = centrePage("Programming.Central");
            auto* down = page->findChild<QToolButton*>(QStringLiteral("toolButton_arrow_down"));
            if (visible(down))
                click(down);
            return wait(QStringLiteral("%1 is out of sight").arg(tiles.at(n)->text()));
        }
        {
            report(QStringLiteral("input=%1").arg(tiles.at(n)->text()));
            // A layer of the second input goes beside the first one's.
            const QRect area = pvw->viewport()->rect();
            const QPoint at(area.left() + area.width() * (n + 1) / 3, area.center().y());
            drag(tiles.at(n), pvw->viewport()->mapToGlobal(at));
        }
        return wait(QStringLiteral("PVW shows %1 layers").arg(layersOn(pvw)));
    }

    // Take: PGM shows what PVW shows.
    Outcome stepTake()
    {
        QGraphicsView* pgm = canvas("PGM");
        QGraphicsView* pvw = canvas("PVM");
        QWidget* page = centrePage("Programming.Central");
        auto* take = page ? page->findChild<QToolButton*>(QStringLiteral("buttonTake")) : nullptr;
        if (!pgm || !pvw || !take)
            return wait(QStringLiteral("no canvases or take button"));
        if (layersOn(pgm) == layersOn(pvw) && layersOn(pgm) > 0) {
            report(QStringLiteral("pgm-layers=%1").arg(layersOn(pgm)));
            return Outcome::Done;
        }
        if (!m_throttle.due())
            return Outcome::Wait;
        if (!scrollIntoReach(take))
            return wait(QStringLiteral("the take button is out of reach"));
        if (!busy())
            click(take);
        return wait(QStringLiteral("PGM shows %1 layers").arg(layersOn(pgm)));
    }

    Mordane::PresetMainWidget* presetPage() const
    {
        Mordane::PresetMainWidget* page = Mordane::PresetMainWidget::getPresetMainWindow();
        return page && page->isVisible() ? page : nullptr;
    }

    // The Preset tab, key 1, Save PVW: key 1 holds a preset.
    Outcome stepPresetSaved()
    {
        if (busy())
            return wait(QStringLiteral("busy: %1").arg(busyText()));
        Mordane::PresetMainWidget* page = presetPage();
        if (!page) {
            if (QAbstractButton* preset = tab("Mordane"); preset && m_throttle.due())
                click(preset);
            return wait(QStringLiteral("the preset page does not show"));
        }
        Mordane::PresetWidgetItem* key = page->getItemWidget(1);
        if (key->getHasPreset()) {
            report(QStringLiteral("preset-held=1"));
            return Outcome::Done;
        }
        if (!m_throttle.due())
            return Outcome::Wait;
        if (page->currentKey() != 1) {
            click(key);
            return wait(QStringLiteral("key 1 is not selected"));
        }
        if (visible(page->savePVWButton()))
            click(page->savePVWButton());
        return wait(QStringLiteral("key 1 holds no preset"));
    }

    // The T-bar's window from its button, its lever dragged from one end to the other:
    // PGM shows what PVW shows.
    Outcome stepTBar()
    {
        QGraphicsView* pgm = canvas("PGM");
        QGraphicsView* pvw = canvas("PVM");
        if (!pgm || !pvw)
            return wait(QStringLiteral("no canvases"));
        auto* lever = firstShown<Korvo::Widgets::tbar>();
        if (m_dragged && m_gesture.empty() && layersOn(pgm) == layersOn(pvw)) {
            report(QStringLiteral("pgm-layers=%1").arg(layersOn(pgm)));
            if (lever)
                QTest::keyClick(lever, Qt::Key_Escape);
            return Outcome::Done;
        }
        if (!m_gesture.empty())
            return Outcome::Wait;
        if (!lever) {
            QWidget* page = centrePage("Programming.Central");
            auto* button = page ? page->findChild<QToolButton*>(QStringLiteral("tbar")) : nullptr;
            if (!m_throttle.due())
                return Outcome::Wait;
            if (!scrollIntoReach(button))
                return wait(QStringLiteral("the T-bar button is out of reach"));
            click(button);
            return wait(QStringLiteral("no T-bar"));
        }
        if (m_dragged)
            return wait(QStringLiteral("PGM shows %1 layers, the lever at %2").arg(layersOn(pgm)).arg(lever->slider()->value()));
        // The handle where the style draws it, pulled past the far end.
        QSlider* slider = lever->slider();
        const QRect handle = tiventest::sliderPart(slider);
        const bool toTop = slider->value() == slider->minimum();
        const QPoint from = slider->mapToGlobal(handle.center());
        const QPoint to = slider->mapToGlobal(QPoint(handle.center().x(), toTop ? -20 : slider->height() + 20));
        report(QStringLiteral("lever-from=%1").arg(slider->value()));
        drag(from, to);
        return Outcome::Wait;
    }

    // Preset tab, a click on key 1: PVW shows the preset's one layer again.
    Outcome stepPresetRecalled()
    {
        if (busy())
            return wait(QStringLiteral("busy: %1").arg(busyText()));
        Mordane::PresetMainWidget* page = presetPage();
        if (!page) {
            if (m_clickedPreset) {
                // Loaded: the layer page shows PVW as the preset holds it.
                if (openPage("Programming", "Programming.Central") == Outcome::Wait)
                    return Outcome::Wait;
                QGraphicsView* pvw = canvas("PVM");
                if (layersOn(pvw) == 1) {
                    report(QStringLiteral("pvw-layers=%1").arg(layersOn(pvw)));
                    return Outcome::Done;
                }
                return wait(QStringLiteral("PVW shows %1 layers").arg(layersOn(pvw)));
            }
            if (QAbstractButton* preset = tab("Mordane"); preset && m_throttle.due())
                click(preset);
            return wait(QStringLiteral("the preset page does not show"));
        }
        if (!m_clickedPreset) {
            if (!m_throttle.due())
                return Outcome::Wait;
            click(page->getItemWidget(1));
            m_clickedPreset = true;
            return wait(QStringLiteral("key 1 clicked"));
        }
        // Back to the layer page to see PVW.
        if (m_throttle.due())
            click(tab("Configuration"));
        return wait(QStringLiteral("back to the layer page"));
    }

    // The console's take key: PGM shows what PVW shows again.
    Outcome stepConsole()
    {
        QGraphicsView* pgm = canvas("PGM");
        QGraphicsView* pvw = canvas("PVM");
        if (!pgm || !pvw)
            return wait(QStringLiteral("no canvases"));
        if (!m_consoleAsked) {
            m_consoleAsked = true;
            m_pgmBefore = layersOn(pgm);
            report(QStringLiteral("console=ready"));
        }
        if (layersOn(pgm) == layersOn(pvw) && layersOn(pgm) != m_pgmBefore) {
            report(QStringLiteral("pgm-layers=%1").arg(layersOn(pgm)));
            return Outcome::Done;
        }
        return wait(QStringLiteral("PGM shows %1 layers, PVW %2").arg(layersOn(pgm)).arg(layersOn(pvw)));
    }

    // The device page's strip shows every device online and done loading (no load bar);
    // read, not set: each has become ready.
    Outcome stepDevicesReady()
    {
        if (busy())
            return wait(QStringLiteral("busy: %1").arg(busyText()));
        if (!centrePage("Braskel.Central"))
            return openPage("Braskel", "Braskel.Central");
        const QList<QAbstractButton*> strip = devicePage()->deviceStrip()->getContentButtons();
        if (strip.size() < 2)
            return wait(QStringLiteral("strip holds %1").arg(strip.size()));
        for (QAbstractButton* button : strip) {
            auto* entry = qobject_cast<Braskel::Internal::DeviceDetailListWidgetItem*>(button);
            const auto device = entry ? entry->device().lock() : nullptr;
            if (!device || !entry->property("isOnline").toBool() || entry->isProgressVisible()
                || device->getDeviceStatus() != 1)
                return wait(QStringLiteral("%1 is not ready").arg(button->text().simplified()));
        }
        report(QStringLiteral("online-at=%1").arg(QDateTime::currentMSecsSinceEpoch()));
        return Outcome::Done;
    }

    // The device the first road worked on (TIVEN_ROAD_DEVICE), picked on the device page's
    // strip: the device read last after a start is the active one.
    Outcome stepDeviceOfTheRoad()
    {
        if (busy())
            return wait(QStringLiteral("busy: %1").arg(busyText()));
        if (!centrePage("Braskel.Central"))
            return openPage("Braskel", "Braskel.Central");
        const QString ip = qEnvironmentVariable("TIVEN_ROAD_DEVICE");
        BraskelCenterWidget* page = devicePage();
        for (QAbstractButton* device : page->deviceStrip()->getContentButtons()) {
            if (device->text().simplified().section(QLatin1Char(' '), -1) != ip)
                continue;
            if (device->isChecked() && page->ipValue()->text() == ip)
                return Outcome::Done;
            if (m_throttle.due())
                click(device);
        }
        return wait(QStringLiteral("the page does not show %1").arg(ip));
    }

    // After a restart the layer page shows the screen again, unmasked: the device was read.
    Outcome stepReadyAgain()
    {
        if (openPage("Programming", "Programming.Central") == Outcome::Wait)
            return Outcome::Wait;
        QGraphicsView* pgm = canvas("PGM");
        QGraphicsView* pvw = canvas("PVM");
        if (!pgm || !pvw || layersOn(pgm) == 0)
            return wait(QStringLiteral("no screen with layers"));
        // Read, not set: the device is online and its read from the device has ended.
        const auto device = Model::object_brige::instance()->activeDevice();
        if (!device || !device->getDeviceOnlineFlag() || device->getDeviceStatus() != 1)
            return wait(QStringLiteral("the device is not ready"));
        report(QStringLiteral("ready-at=%1").arg(QDateTime::currentMSecsSinceEpoch()));
        report(QStringLiteral("ready-device=%1").arg(device->getIPAddress()));
        report(QStringLiteral("pgm-layers=%1").arg(layersOn(pgm)));
        report(QStringLiteral("pvw-layers=%1").arg(layersOn(pvw)));
        return Outcome::Done;
    }

    // The screen page lists the screen, and the preset page its preset.
    Outcome stepScreensAgain()
    {
        if (!m_screensSeen) {
            if (openPage("Destination", "Destination.Central") == Outcome::Wait)
                return Outcome::Wait;
            Korvo::Widgets::NaviSliderFrame* list = firstShown<Korvo::Widgets::NaviSliderFrame>(QStringLiteral("screenList"));
            const QList<QAbstractButton*> screens = list ? list->getContentButtons() : QList<QAbstractButton*>();
            if (screens.isEmpty())
                return wait(QStringLiteral("no screens listed"));
            for (QAbstractButton* screen : screens)
                reportScreenEntry(screen);
            picture(QStringLiteral("restart-screen-page"));
            m_screensSeen = true;
        }
        Mordane::PresetMainWidget* page = presetPage();
        if (!page) {
            if (QAbstractButton* preset = tab("Mordane"); preset && m_throttle.due())
                click(preset);
            return wait(QStringLiteral("the preset page does not show"));
        }
        if (!page->getItemWidget(1)->getHasPreset())
            return wait(QStringLiteral("key 1 holds no preset"));
        report(QStringLiteral("preset-held=1"));
        return Outcome::Done;
    }

    // The first input dropped on PVW while the device refuses layers: the status bar says
    // why and PVW stays empty.
    Outcome stepDropRefused()
    {
        QGraphicsView* pvw = canvas("PVM");
        if (!pvw)
            return wait(QStringLiteral("no PVW canvas"));
        QStatusBar* bar = Core::ICore::statusBar();
        if (m_dragged && m_gesture.empty() && m_statusCount > m_statusBefore && !busy()) {
            if (!m_refusalSeen.isValid())
                m_refusalSeen.start();
            // The model stays as it was, also a moment later.
            if (m_refusalSeen.elapsed() < 1000)
                return Outcome::Wait;
            report(QStringLiteral("refused-status=%1").arg(m_lastStatus));
            report(QStringLiteral("shown-status=%1").arg(bar ? bar->currentMessage() : QString()));
            report(QStringLiteral("pvw-layers=%1").arg(layersOn(pvw)));
            return Outcome::Done;
        }
        if (m_dragged)
            return wait(QStringLiteral("no status-bar message"));
        const QList<Korvo::Utils::FlickrItem*> tiles = inputTiles();
        if (tiles.isEmpty() || !visible(tiles.first()) || busy())
            return wait(QStringLiteral("input tiles: %1").arg(tiles.size()));
        m_statusBefore = m_statusCount;
        report(QStringLiteral("input=%1").arg(tiles.first()->text()));
        drag(tiles.first(), globalCentre(pvw->viewport()));
        return Outcome::Wait;
    }

    std::vector<Step> m_steps;
    int m_index = 0;
    bool m_closing = false;
    QElapsedTimer m_stepClock;
    QString m_why;
    Throttle m_throttle{1000};
    Throttle m_refresh{3000};
    QWidget* m_answered = nullptr;
    XPointer m_pointer;
    std::deque<std::function<void()>> m_gesture;
    bool m_dragged = false;
    bool m_statusWatched = false;
    bool m_leftSection = false;
    int m_cardsOf = 0;
    bool m_clickedPreset = false;
    bool m_consoleAsked = false;
    int m_pgmBefore = 0;
    bool m_screensSeen = false;
    QElapsedTimer m_refusalSeen;
    QPointer<QWidget> m_settling;
    QPoint m_settlingAt;
    QString m_lastStatus;
    int m_statusCount = 0;
    int m_statusBefore = 0;
};

#include "roaddriverplugin.moc"
