#pragma once
// The base of the test plug-ins that drive the real window. A driver reads its output
// folder from a variable of its own and does nothing without it; it answers every message
// box with a button the box shows and reports it, appends lines to its report in that
// folder, writes its pictures there (the test hands it a folder under
// <build>/test-output/<library>/) and waits for the window and its devices with the
// bounded waits of eventwait.h, which grow with the build's time-out factor. Each driver
// adds its own steps, report keys and picture names. Header only: the driver links
// tiven_test_driver.

#include "emulatorstate.h"

#include <eventwait.h>
#include <windowdriver.h>

#if __has_include(<configuration/configurationmodemanager.h>)
#include <configuration/configurationmodemanager.h>
#endif
#include "fancytabwidget.h"

#include <coreplugin/icore.h>
#include <control/operationmiddleadapter.h>
#include <coreplugin/modemanager.h>
#include <korvowidgets/ndoublespinbox.h>
#include <korvowidgets/supplememtinterceptwidget.h>
#include <korvowidgets/waitingdialog.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <zelkactionmanager/actionmanager.h>
#include <zelkextensionsystem/iplugin.h>
#include <zelkwidgets/framelessdialog.h>
#include <zelkwidgets/framelessmessagebox.h>

#include "slideclick.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDeadlineTimer>
#include <QDragEnterEvent>
#include <QEvent>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tiventest {

using BoxInfo = Zelk::Widgets::testing::BoxInfo;

// The first of `preferred` that the box shows, as a user picks it; Ok when the box shows
// none of them.
inline int shownAnswer(const BoxInfo& box, const std::vector<QMessageBox::StandardButton>& preferred)
{
    for (QMessageBox::StandardButton button : preferred)
        if (box.buttons.testFlag(button))
            return int(button);
    return int(QMessageBox::Ok);
}

// A click at the middle of the widget, as the mouse gives it. It runs from the event
// loop after the caller returned: what it opens may run an event loop of its own (a box),
// in which the driver's timer must keep firing, and a timer does not fire inside its own
// slot.
inline void userClick(QWidget* widget)
{
    QPointer<QWidget> target(widget);
    QTimer::singleShot(0, qApp, [target] {
        if (target)
            QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    });
}

// A click at the middle of the widget, delivered before this returns, as click() would:
// what it opens runs inside it.
inline void clickNow(QWidget* widget)
{
    if (widget)
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// The visible canvases named `name` ("PGM" or "PVM") under `window`, left to right as drawn.
inline QList<QGraphicsView*> visibleViews(QWidget* window, const char* name)
{
    QList<QGraphicsView*> out;
    for (QGraphicsView* v : window->findChildren<QGraphicsView*>(QLatin1String(name)))
        if (v->isVisible())
            out << v;
    std::sort(out.begin(), out.end(),
              [](QGraphicsView* a, QGraphicsView* b) { return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x(); });
    return out;
}

// The layer items a canvas shows.
inline int shownLayerItems(QGraphicsView* view)
{
    int n = 0;
    for (QGraphicsItem* item : view->scene()->items())
        n += item->type() == QGraphicsItem::UserType + 4 && item->isVisible();
    return n;
}

// A click at `at` in the widget (its middle when `at` is null), delivered before this
// returns, then the events it posted.
inline void clickAt(QWidget* widget, QPoint at = {})
{
    if (!widget)
        return;
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at.isNull() ? widget->rect().center() : at);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// slideClickAt (slideclick.h), then the events it posted.
inline void slideClickAndSettle(QWidget* widget)
{
    slideClickAt(widget);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The last widget under `root` whose class is `className`, as T: for the pages of plug-ins
// whose classes are not exported (a cast would need their meta-objects); null when none.
template <class T = QWidget>
T* widgetOfClass(QWidget* root, const char* className)
{
    T* found = nullptr;
    for (QWidget* w : root ? root->findChildren<QWidget*>() : QList<QWidget*>())
        if (qstrcmp(w->metaObject()->className(), className) == 0)
            found = static_cast<T*>(w);
    return found;
}

// The crop a crop editor shows, as "x,y,wxh".
inline QString cropShown(const Korvo::Widgets::SupplememtInterceptWidget* editor)
{
    return QStringLiteral("%1,%2,%3x%4")
        .arg(editor->xSlider()->getCurValue())
        .arg(editor->ySlider()->getCurValue())
        .arg(editor->widthSlider()->getCurValue())
        .arg(editor->heightSlider()->getCurValue());
}

// A value typed into a value editor's box, as a user: a click, the old text selected away,
// the new one, Enter.
inline void typeInto(Korvo::Widgets::ZelkSliderLineEditWidget* editor, int value)
{
    QWidget* box = editor->getSpinBox();
    clickAt(box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QString::number(value));
    QTest::keyClick(box, Qt::Key_Return);
}

// The middle of a check box's or radio button's drawn indicator, where a user clicks it.
inline QPoint indicatorOf(QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const bool radio = button->inherits("QRadioButton");
    return button->style()
        ->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button)
        .center();
}

// A click at the drawn middle of the bar's tab `index`; nothing when there is no such tab.
inline void clickTab(QTabBar* bar, int index)
{
    if (bar && index >= 0 && index < bar->count())
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

// The tab of the window's mode bar for a mode id; null when there is none.
inline QAbstractButton* modeTab(QWidget* window, const char* id)
{
    auto* tabs = window ? window->findChild<Core::Internal::FancyTabBar*>() : nullptr;
    for (int i = 0; tabs && i < tabs->count(); ++i)
        if (tabs->tabId(i) == Zelk::Utils::Id(id))
            return tabs->tabButton(i);
    return nullptr;
}

// The shown, enabled entry of a navigation bar for a mode id; null when there is none.
inline QAbstractButton* navigationEntry(QWidget* window, const char* id)
{
    if (!window)
        return nullptr;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>(QString::fromLatin1(id)))
        if (button->isVisible() && button->isEnabled())
            return button;
    return nullptr;
}

// Clicks the window's mode tab and then, when one is named, the entry of that mode's
// navigation bar, as a user does, until both are the current ones; whether they became
// so within the time (times the build's factor).
inline bool openMode(QWidget* window, const char* tabId, const char* entryId = nullptr, int timeoutMs = 20000)
{
    QDeadlineTimer nextClick(0);
    return waitUntil(
        [&] {
            QAbstractButton* tab = modeTab(window, tabId);
            QAbstractButton* entry = entryId ? navigationEntry(window, entryId) : nullptr;
            const bool tabShown = tab && tab->isChecked();
            if (tabShown && (!entryId || (entry && entry->isChecked())))
                return true;
            if (nextClick.hasExpired()) {
                if (tab && !tabShown)
                    userClick(tab);
                else if (entry)
                    userClick(entry);
                nextClick.setRemainingTime(200);
            }
            return false;
        },
        timeoutMs);
}

// Whether `widget` lies inside a widget of the class named `className`.
inline bool insideClass(const QWidget* widget, const char* className)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w->inherits(className))
            return true;
    return false;
}

// The device page's shown "+" button (on the strip of devices); null when it is not shown.
inline QAbstractButton* shownDeviceAddButton(QWidget* window)
{
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->property("NaviButtonAdd").toBool() && button->isVisible() && button->isEnabled()
            && insideClass(button, "Braskel::Internal::BraskelCenterWidget"))
            return button;
    return nullptr;
}

// The device page's "Add Device" dialog while it is shown; null otherwise.
inline Zelk::Widgets::FramelessDialog* shownAddDeviceDialog()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->inherits("Braskel::Internal::AddDeviceDialog"))
            return qobject_cast<Zelk::Widgets::FramelessDialog*>(top);
    return nullptr;
}

// Adds the devices the server lists the way a user does while the model holds none:
// Configuration > Device, the strip's "+", Refresh while the dialog lists no device, OK
// once it lists one (its rows come ticked). One click per call and at most one per `next`;
// true once the model holds a device and the dialog is gone.
inline bool addListedDevices(QWidget* window, QDeadlineTimer& next)
{
    if (!Model::DeviceList::instance()->getDevices().isEmpty())
        return !shownAddDeviceDialog();
    if (!window || !next.hasExpired() || !OperationMiddleAdapter::instance()->isConnectHW())
        return false;
    if (Zelk::Widgets::FramelessDialog* dialog = shownAddDeviceDialog()) {
        // A waiting dialog or a box over it: the user waits.
        if (QApplication::activeModalWidget() != dialog)
            return false;
        auto* table = dialog->findChild<QAbstractItemView*>(QStringLiteral("OnlineDevcieTableView"));
        const bool listed = table && table->model() && table->model()->rowCount() > 0;
        QAbstractButton* refresh = dialog->findChild<QAbstractButton*>(QStringLiteral("RefreshButton"));
        userClick(listed ? static_cast<QWidget*>(dialog->okButton()) : refresh);
        next.setRemainingTime(1000);
        return false;
    }
    if (QApplication::activeModalWidget())
        return false;
    if (QAbstractButton* add = shownDeviceAddButton(window)) {
        userClick(add);
        next.setRemainingTime(1000);
        return false;
    }
    QAbstractButton* tab = modeTab(window, "Configuration");
    if (tab && !tab->isChecked())
        userClick(tab);
    else if (QAbstractButton* entry = navigationEntry(window, "Braskel"))
        userClick(entry);
    next.setRemainingTime(300);
    return false;
}

// Switches the active device to its test mode as a user does: Ctrl+N on the panel of
// Configuration > Device. The window runs the device's self-test on Settings > Device
// Test and enters the test mode once its box is answered Next (OK). Says what went wrong
// through `say`; whether the test mode is the current mode within the time.
inline bool enterTestMode(QWidget* window, const std::function<void(const QString&)>& say)
{
    if (!openMode(window, "Configuration", "Braskel"))
        say(QStringLiteral("noDevicePage"));
    QGraphicsView* panel = nullptr;
    waitUntil([window, &panel] {
        for (QGraphicsView* view : window->findChildren<QGraphicsView*>())
            if (view->isVisible() && insideClass(view, "Braskel::Internal::BraskelCenterWidget"))
                panel = view;
        return panel != nullptr;
    });
    if (!panel) {
        say(QStringLiteral("noPanel"));
        return false;
    }
    // The panel's scene takes keys only while its window is the active one.
    window->activateWindow();
    if (!waitUntil([window] { return window->isActiveWindow(); }))
        say(QStringLiteral("windowInactive"));
    panel->setFocus(Qt::TabFocusReason);
    QTest::keyClick(panel, Qt::Key_N, Qt::ControlModifier);
    return waitUntil([] { return Core::ModeManager::currentMode() == Zelk::Utils::Id("Vorrel"); });
}

// Clicks the first visible, enabled button named `name` under `root`, as a user does;
// false when there is none.
inline bool clickNamed(QWidget* root, const char* name)
{
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>(QLatin1String(name))) {
        if (button->isVisible() && button->isEnabled()) {
            clickNow(button);
            return true;
        }
    }
    return false;
}

// The shown button of `group` that reads `text`, once `dialog` shows (within 5 s); null
// when the dialog does not show or has no such button.
inline QAbstractButton* shownChoice(QWidget* dialog, QButtonGroup* group, const QString& text)
{
    if (!dialog || !group || !waitUntil([dialog] { return dialog->isVisible(); }, 5000))
        return nullptr;
    for (QAbstractButton* button : group->buttons())
        if (button->text() == text && button->isVisible())
            return button;
    return nullptr;
}

// Presses the keys of the command registered as `id` on the active window, as a user
// does; false when the command has no action or no keys. What the keys open modally runs
// inside this call.
inline bool pressShortcut(QWidget* window, const char* id)
{
    Zelk::ActionMgr::Command* command = Zelk::ActionMgr::ActionManager::command(id);
    if (!window || !command || !command->action() || command->keySequence().isEmpty())
        return false;
    window->activateWindow();
    if (!waitUntil([window] { return window->isActiveWindow(); }))
        return false;
    const int key = command->keySequence()[0];
    QTest::keyClick(window, Qt::Key(key & ~Qt::KeyboardModifierMask), Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
    return true;
}

// Opens the button's menu with a click and clicks `action` in it, as a user chooses an
// entry; false when the menu did not show the entry. The menu runs its own event loop
// inside the button's click: the entry is clicked from there, and a menu that shows no
// such entry is closed again.
inline bool chooseFromMenu(QToolButton* button, QAction* action)
{
    if (!button || !button->menu() || !action)
        return false;
    QPointer<QMenu> menu(button->menu());
    bool chosen = false;
    QTimer look;
    const QDeadlineTimer deadline(scaledMs(10000));
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (!menu || (!menu->isVisible() && !deadline.hasExpired()))
            return;
        look.stop();
        const QRect entry = menu->isVisible() ? menu->actionGeometry(action) : QRect();
        if (entry.isValid() && action->isVisible() && action->isEnabled()) {
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, entry.center());
            chosen = true;
        } else if (menu->isVisible()) {
            menu->close();
        }
    });
    look.start(20);
    clickNow(button);
    look.stop();
    return chosen;
}

// A right click at `at` in the widget, given to its window as the mouse gives it (Qt
// makes the context-menu event of it), and a click on the entry of the menu it shows
// whose text is `entry`; false when no menu showed that entry. The menu runs its own
// event loop inside the click: the entry is clicked from there, and a menu without it
// is closed again.
inline bool chooseFromContextMenu(QWidget* widget, const QPoint& at, const QString& entry)
{
    QWidget* top = widget ? widget->window() : nullptr;
    if (!top || !top->windowHandle())
        return false;
    bool chosen = false;
    QTimer look;
    const QDeadlineTimer deadline(scaledMs(10000));
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible()) {
            if (deadline.hasExpired())
                look.stop();
            return;
        }
        look.stop();
        for (QAction* action : menu->actions()) {
            if (action->text() == entry && action->isVisible() && action->isEnabled()) {
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
                chosen = true;
                return;
            }
        }
        menu->close();
    });
    look.start(20);
    QTest::mouseClick(top->windowHandle(), Qt::RightButton, Qt::NoModifier, widget->mapTo(top, at));
    look.stop();
    return chosen;
}

// The payload `bytes` of type `mime` dragged onto the middle of the view's viewport and
// dropped there, as a tile's drag delivers it (enter, move, drop); whether the drop was
// accepted.
inline bool dropOnView(QGraphicsView* view, const QString& mime, const QByteArray& bytes,
                       Qt::DropAction action = Qt::CopyAction)
{
    if (!view)
        return false;
    QMimeData data;
    data.setData(mime, bytes);
    QWidget* viewport = view->viewport();
    const QPoint at = viewport->rect().center();
    QDragEnterEvent enter(at, action, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(at, action, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QDropEvent drop(at, action, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    QApplication::processEvents();
    return drop.isAccepted();
}

// What the report says of a box it answers: "box=<title>", "box=<text>",
// "box=<title>:<text>", or nothing.
enum class BoxLine { Title, Text, TitleAndText, None };

// How a driver starts: the variable that names its output folder, how it answers boxes
// (none: it leaves them to its own handler), what it sets up before the window reads its
// devices (the demo catalogues, for one) and the name of its report.
struct DriverSetup
{
    const char* outVariable = nullptr;
    bool answersBoxes = false;
    BoxLine boxLine = BoxLine::None;
    std::vector<QMessageBox::StandardButton> answers = {}; // preferred, Ok when a box shows none
    std::function<void()> beforeDevicesRead = {};
    bool recordsWaits = false; // every waiting dialog's text as "wait=<text>"
    QString reportName = QStringLiteral("report.txt");

    // With a bound: the driver starts by waiting for the device the server lists (see
    // driveWhenDeviceListed) and then runs drive().
    int deviceDeadlineMs = 0;

    DriverSetup& whenDeviceListed(int deadlineMs)
    {
        deviceDeadlineMs = deadlineMs;
        return *this;
    }

    DriverSetup& recordingWaits()
    {
        recordsWaits = true;
        return *this;
    }

    DriverSetup& reportingTo(const QString& name)
    {
        reportName = name;
        return *this;
    }
};

// A setup that answers boxes with the first of `answers` they show and reports them as
// `line` says.
inline DriverSetup answering(const char* outVariable, BoxLine line,
                             std::vector<QMessageBox::StandardButton> answers = {},
                             std::function<void()> beforeDevicesRead = {})
{
    DriverSetup setup;
    setup.outVariable = outVariable;
    setup.answersBoxes = true;
    setup.boxLine = line;
    setup.answers = std::move(answers);
    setup.beforeDevicesRead = std::move(beforeDevicesRead);
    return setup;
}

// A setup that leaves boxes alone.
inline DriverSetup silent(const char* outVariable, std::function<void()> beforeDevicesRead = {})
{
    DriverSetup setup;
    setup.outVariable = outVariable;
    setup.beforeDevicesRead = std::move(beforeDevicesRead);
    return setup;
}

class DriverPlugin : public Zelk::ExtensionSystem::IPlugin
{
public:
    // A driver with no setup reads its folder itself (startDriving).
    explicit DriverPlugin(DriverSetup setup = {}) : m_setup(std::move(setup)) {}

    bool initialize(const QStringList&, QString*) override
    {
        if (m_setup.beforeDevicesRead)
            m_setup.beforeDevicesRead();
        if (!m_setup.outVariable || !startDriving(m_setup.outVariable, m_setup.reportName))
            return true;
        if (m_setup.recordsWaits)
            recordWaitingTexts();
        if (m_setup.answersBoxes)
            answerBoxes(m_setup.boxLine, m_setup.answers);
        return true;
    }

    void extensionsInitialized() override
    {
        if (m_setup.outVariable && driving())
            start();
    }

    ShutdownFlag aboutToShutdown() override { return SynchronousShutdown; }

protected:
    // The driver's first step, once every plug-in is up, when its folder is set.
    virtual void start()
    {
        if (m_setup.deviceDeadlineMs > 0)
            driveWhenDeviceListed(m_setup.deviceDeadlineMs, [this](QWidget* window) { drive(window); });
    }

    // The steps of a driver that starts from the listed device, with the main window.
    virtual void drive(QWidget*) {}

    // Reads the output folder from `outVariable`; false when it is not set: the plug-in
    // then does nothing. The report goes to <out>/<reportName>.
    bool startDriving(const char* outVariable, const QString& reportName = QStringLiteral("report.txt"))
    {
        m_out = qEnvironmentVariable(outVariable);
        m_reportName = reportName;
        return driving();
    }

    bool driving() const { return !m_out.isEmpty(); }

    // Every waiting dialog's text, as it is shown, as the line "wait=<text>".
    void recordWaitingTexts() { qApp->installEventFilter(this); }

    void report(const QString& line) const
    {
        QFile file(m_out + QLatin1Char('/') + m_reportName);
        if (file.open(QIODevice::Append))
            file.write(line.toUtf8() + '\n');
    }

    // A click at the middle of the button, as the mouse gives it; the line
    // "disabled=<name>" instead when the page left it disabled.
    bool clickDrawn(QAbstractButton* button) const
    {
        if (!button->isEnabled()) {
            report(QStringLiteral("disabled=%1").arg(button->objectName()));
            return false;
        }
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        return true;
    }

    // The box lines reported since the last call, joined by ";".
    QString boxesSinceLast()
    {
        QFile file(picturePath(m_reportName));
        QStringList boxes;
        if (file.open(QIODevice::ReadOnly)) {
            const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            for (int i = m_linesSeen; i < lines.size(); ++i)
                if (lines[i].startsWith(QLatin1String("box=")))
                    boxes << lines[i].mid(4);
            m_linesSeen = lines.size();
        }
        return boxes.join(QLatin1Char(';'));
    }

    // The step's records marked, then the line "<step>: <what> told=<boxes since the last>".
    void reportShown(const QString& step, const QString& what)
    {
        reportRecords(step);
        report(QStringLiteral("%1: %2 told=%3").arg(step, what, boxesSinceLast()));
    }

    // <out>/<name>, where the driver's pictures go.
    QString picturePath(const QString& name) const { return m_out + QLatin1Char('/') + name; }

    // The widget as it is drawn on the screen, in <out>/<name>.
    void savePicture(QWidget* widget, const QString& name) const { widget->grab().save(picturePath(name)); }

    // Answers every box from now on with the first of `preferred` that it shows (Ok when
    // none), reporting it as `line` says.
    void answerBoxes(BoxLine line, const std::vector<QMessageBox::StandardButton>& preferred = {})
    {
        Zelk::Widgets::testing::setAutoAnswer([this, line, preferred](const BoxInfo& box) {
            reportBox(line, box);
            return shownAnswer(box, preferred);
        });
    }

    void reportBox(BoxLine line, const BoxInfo& box) const
    {
        switch (line) {
        case BoxLine::Title:
            report(QStringLiteral("box=%1").arg(box.title));
            break;
        case BoxLine::Text:
            report(QStringLiteral("box=%1").arg(box.text));
            break;
        case BoxLine::TitleAndText:
            report(QStringLiteral("box=%1:%2").arg(box.title, box.text));
            break;
        case BoxLine::None:
            break;
        }
    }

    void startPolling(int ms, const std::function<void()>& poll)
    {
        auto* timer = new QTimer(this);
        QObject::connect(timer, &QTimer::timeout, this, poll);
        timer->start(ms);
    }

    // Calls start once the window has opened and come through its start-up: the server
    // button says the server is connected and no modal window stands over the window (or
    // 30 s have passed, times the build's factor). The start-up's waiting dialogs run
    // nested event loops (the console's key map loads behind "Initializing the system"):
    // a scenario started from inside one would run under that dialog to its end.
    void whenCoreOpened(const std::function<void()>& start)
    {
        QObject::connect(Core::ICore::instance(), &Core::ICore::coreOpened, this, [this, start] {
            const QDeadlineTimer deadline(scaledMs(30000));
            auto* timer = new QTimer(this);
            QObject::connect(timer, &QTimer::timeout, this, [timer, start, deadline] {
                QWidget* window = Core::ICore::mainWindow();
                auto* server = window ? window->findChild<QToolButton*>(QStringLiteral("ServerButton")) : nullptr;
                const bool connected = server && server->toolTip().startsWith(QLatin1String("Pemo Server:Connected"));
                if (!deadline.hasExpired() && (!connected || QApplication::activeModalWidget()))
                    return;
                timer->stop();
                timer->deleteLater();
                start();
            });
            timer->start(50);
        });
    }

    // Polls every 200 ms, adding the devices the server lists through the device page
    // while the model holds none (see addListedDevices). Once the main window is up, the
    // model lists a device and no box or dialog is up, or once deadlineMs passed, it calls
    // drive() once, with the window.
    void driveWhenDeviceListed(int deadlineMs, const std::function<void(QWidget*)>& drive)
    {
        m_deadline = QDeadlineTimer(deadlineMs);
        startPolling(200, [this, drive] {
            QWidget* window = Core::ICore::mainWindow();
            if (m_driven)
                return;
            const bool listed = addListedDevices(window, m_nextClick);
            const bool idle = !QApplication::activeModalWidget();
            if (!window || !((listed && idle) || m_deadline.hasExpired()))
                return;
            m_driven = true;
            drive(window);
        });
    }

    // Waits, as a user does, until the window has read the device and made it ready; the
    // line "deviceNotReady" when it did not within 30 s (times the build's factor).
    void waitUntilReady(const std::shared_ptr<Model::Device>& device) const
    {
        if (device && !waitUntil([&device] { return device->getDeviceStatus() == 1; }, 30000))
            report(QStringLiteral("deviceNotReady"));
    }

    // Reports the active device as "device=<address>" ("device=none") and returns it.
    std::shared_ptr<Model::Device> reportActiveDevice() const
    {
        const auto device = Model::object_brige::instance()->activeDevice();
        report(QStringLiteral("device=%1").arg(device ? device->getIPAddress() : QStringLiteral("none")));
        return device;
    }

    // The records each emulated device holds once an action is done, when the test named
    // the emulator.
    void reportRecords(const QString& action) const
    {
        if (const QString line = emulator::recordsLine(action); !line.isEmpty())
            report(line);
    }

    // Calls look() from the event loop that runs once ready() holds (see callWhen), while
    // open() opens what may run a loop of its own (a pop-up); false when look() had not
    // run when open() returned, and then it no longer will.
    bool lookWhileOpen(const std::function<bool()>& ready, const std::function<void()>& look,
                       const std::function<void()>& open)
    {
        const QPointer<QTimer> watch = callWhen(this, ready, look);
        open();
        if (watch && watch->isActive()) {
            watch->stop();
            return false;
        }
        return true;
    }

    // The last line, "done", then the window closes.
    void finish(QWidget* window) const
    {
        report(QStringLiteral("done"));
        window->close();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* waiting = qobject_cast<Korvo::Widgets::WaitingDialog*>(watched))
                report(QStringLiteral("wait=%1").arg(waiting->informativeText()));
        }
        return false;
    }

    QString m_out;

private:
    DriverSetup m_setup;
    QString m_reportName = QStringLiteral("report.txt");
    int m_linesSeen = 0; // report lines read by boxesSinceLast
    QDeadlineTimer m_deadline;
    QDeadlineTimer m_nextClick{0};
    bool m_driven = false;
};

} // namespace tiventest
