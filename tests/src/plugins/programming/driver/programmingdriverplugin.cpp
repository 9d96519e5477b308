// Test plug-in for the real window: installs the demo catalogues before the device files
// are read, and with TIVEN_PROGRAMMING_DRIVE set to an output folder waits for the device
// the server reports and for the window to make it ready, opens Configuration -> Programming,
// reports the screen buttons and the focus, writes the centre page and the layout
// templates, drops an input on the second screen's PVW and writes the ratio pop-up of its
// layer, takes PVW to PGM, writes the page again, drops another input, types its X and
// steps its width, removes its layer with the page's Remove and clears the PVW (boxes
// answered Yes), writes the page and closes the window. Buttons are
// clicked where they are drawn, and only when the page enables them.
#include <demodevice.h>
#include <driverplugin.h>

#include <configuration/configurationmodemanager.h>
#include <control/controldatamanage.h>
#include <control/controlstruct.h>
#include <control/operationadapter.h>
#include <control/operationmiddleadapter.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <korvowidgets/icenterwidget.h>
#include <korvowidgets/ndoublespinbox.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

class ProgrammingDriverPlugin : public tiventest::DriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "programmingdriver.json")
public:
    ProgrammingDriverPlugin()
        : DriverPlugin(tiventest::silent("TIVEN_PROGRAMMING_DRIVE", &Model::testing::installDemoCatalogues))
    {
    }

private:
    void start() override
    {
        whenCoreOpened([this] {
            m_deadline = QDeadlineTimer(40000);
            startPolling(200, [this] { poll(); });
        });
    }

    QList<QToolButton*> screenButtons(QWidget* window) const
    {
        QList<QToolButton*> buttons;
        for (QToolButton* b : window->findChildren<QToolButton*>())
            if (b->property("ScreenList").toBool())
                buttons << b;
        std::sort(buttons.begin(), buttons.end(),
                  [](QToolButton* a, QToolButton* b) { return a->property("index_").toInt() < b->property("index_").toInt(); });
        return buttons;
    }

    // Until a device stands in the list (a server may take a while to report it).
    void poll()
    {
        if (m_started)
            return;
        const bool listed = tiventest::addListedDevices(Core::ICore::mainWindow(), m_nextClick);
        if (!(listed && !QApplication::activeModalWidget()) && !m_deadline.hasExpired())
            return;
        m_started = true;
        QTimer::singleShot(300, this, &ProgrammingDriverPlugin::drive);
    }

    void drive()
    {
        QWidget* window = Core::ICore::mainWindow();
        auto* hub = Model::object_brige::instance();
        // The device the user added is the active one.
        const auto device = hub->activeDevice();
        report(QStringLiteral("device=%1").arg(device ? device->getName() : QStringLiteral("none")));
        report(QStringLiteral("ip=%1 online=%2")
                   .arg(device ? device->getIPAddress() : QString())
                   .arg(device && device->getDeviceOnlineFlag()));
        waitUntilReady(device);
        // A box left open at start-up is answered first.
        while (QWidget* modal = QApplication::activeModalWidget()) {
            const auto* box = qobject_cast<Zelk::Widgets::FramelessMessageBox*>(modal);
            report(QStringLiteral("closed=%1 %2")
                       .arg(QString::fromLatin1(modal->metaObject()->className()), box ? box->text() : QString()));
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
            QApplication::processEvents();
            if (QApplication::activeModalWidget() == modal)
                break;
        }
        whenPageShows(window, [this, window, hub] {
            auto* config = Configuration::ConfigurationModeManager::instance();
            report(QStringLiteral("mode=%1/%2").arg(Core::ModeManager::currentMode().toString(),
                                                    config ? config->currentMode().toString() : QString()));
            int all = 0;
            for (QWidget* w : QApplication::allWidgets())
                all += w->property("ScreenList").toBool();
            QWidget* pageWidget = nullptr;
            for (QWidget* w : QApplication::allWidgets())
                if (w->objectName() == QLatin1String("FenwaldWidget"))
                    pageWidget = w;
            report(QStringLiteral("page=%1 inwindow=%2 all=%3 screens=%4")
                       .arg(pageWidget != nullptr)
                       .arg(pageWidget && window->isAncestorOf(pageWidget))
                       .arg(all)
                       .arg(hub->activeDevice() ? int(hub->activeDevice()->getScreens().size()) : -1));
            QStringList names;
            for (QToolButton* b : screenButtons(window))
                names << b->toolTip() + (b->isChecked() ? QStringLiteral("*") : QString());
            report(QStringLiteral("buttons=%1").arg(names.join(',')));
            const auto active = hub->activeScreen();
            report(QStringLiteral("target=%1").arg(active ? int(active->getOperationTarget()) : -1));
            savePicture(window, QStringLiteral("centre.png"));
            grabLayouts(window);
            const QList<QToolButton*> buttons = screenButtons(window);
            if (buttons.size() > 1)
                clickDrawn(buttons[1]);
            QTimer::singleShot(300, this, [this, window, hub] { take(window, hub); });
        });
    }

    // The user clicks the Configuration tab, then the Programming entry of its bar, until
    // the page shows (at most 20 s, times the build's factor); then `then`.
    void whenPageShows(QWidget* window, std::function<void()> then)
    {
        auto* timer = new QTimer(this);
        const QDeadlineTimer deadline(tiventest::scaledMs(20000));
        connect(timer, &QTimer::timeout, this, [window, timer, deadline, then] {
            bool shows = false;
            for (auto* page : window->findChildren<Korvo::Widgets::ICenterWidget*>())
                shows = shows || (page->id() == Zelk::Utils::Id("Programming.Central") && page->isVisible());
            if (shows || deadline.hasExpired()) {
                timer->stop();
                timer->deleteLater();
                then();
                return;
            }
            QAbstractButton* configuration = tiventest::modeTab(window, "Configuration");
            if (configuration && !configuration->isChecked())
                tiventest::userClick(configuration);
            else if (QAbstractButton* entry = tiventest::navigationEntry(window, "Programming"))
                tiventest::userClick(entry);
        });
        timer->start(200);
    }

    void take(QWidget* window, Model::object_brige* hub)
    {
        const auto selected = hub->selectedScreen();
        const auto screen = selected.empty() ? nullptr : selected.front();
        report(QStringLiteral("before=%1").arg(screen ? int(screen->getPGMLayers().size()) : -1));
        reportRecords(QStringLiteral("before-drop"));
        dropInput(window, QStringLiteral("Input 1-3"));
        report(QStringLiteral("pvw=%1").arg(screen ? int(screen->getPVWLayers().size()) : -1));
        reportRecords(QStringLiteral("drop"));
        // The ratio button edits the selected layer: the dropped one.
        grabRatio(window);
        if (auto* take = window->findChild<QToolButton*>(QStringLiteral("buttonTake")))
            clickDrawn(take);
        QTimer::singleShot(1500, this, [this, window, screen] {
            reportRecords(QStringLiteral("take"));
            report(QStringLiteral("after=%1 state=%2")
                       .arg(screen ? int(screen->getPGMLayers().size()) : -1)
                       .arg(screen ? screen->getState() : -1));
            savePicture(window, QStringLiteral("after-take.png"));
            removeAndClear(window, screen);
            finish(window);
        });
    }

    // The selected layer's X typed into its editor (100, Return), then one click on the
    // width's plus button; each step is reported with the layer's window once the page
    // shows the new value.
    void editGeometry(QWidget* window, const std::shared_ptr<Model::Screen>& screen)
    {
        auto* x = window->findChild<Korvo::Widgets::ZelkSliderLineEditWidget*>(QStringLiteral("xPosWidget"));
        auto* width = window->findChild<Korvo::Widgets::ZelkSliderLineEditWidget*>(QStringLiteral("widthWidget"));
        const auto layers = Model::object_brige::instance()->selectedLayer(screen);
        if (!x || !width || layers.size() != 1) {
            report(QStringLiteral("noGeometryEditors"));
            return;
        }
        const auto layer = layers.front();
        const auto rect = [&layer] {
            const QRect r = layer->getWindowRect();
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        report(QStringLiteral("window-before=%1 x=%2 w=%3").arg(rect()).arg(x->getCurValue()).arg(width->getCurValue()));
        QLineEdit* xText = x->getSpinBox()->findChild<QLineEdit*>();
        if (xText) {
            QTest::mouseClick(xText, Qt::LeftButton, Qt::NoModifier, xText->rect().center());
            QTest::keyClick(xText, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(xText, QStringLiteral("100"));
            QTest::keyClick(xText, Qt::Key_Return);
            tiventest::waitUntil([&] { return x->getCurValue() == 100; }, tiventest::scaledMs(5000));
        }
        report(QStringLiteral("window-x=%1 x=%2").arg(rect()).arg(x->getCurValue()));
        reportRecords(QStringLiteral("x-typed"));
        const int before = width->getCurValue();
        clickDrawn(width->plusButton());
        tiventest::waitUntil([&] { return width->getCurValue() != before; }, tiventest::scaledMs(5000));
        report(QStringLiteral("window-w=%1 w=%2").arg(rect()).arg(width->getCurValue()));
        reportRecords(QStringLiteral("w-plus"));
    }

    // Another input dropped on PVW (it is the selected layer), its geometry edited, the
    // page's Remove, then its Clear of the PVW; each box is answered Yes from the Remove on.
    void removeAndClear(QWidget* window, const std::shared_ptr<Model::Screen>& screen)
    {
        if (!screen)
            return;
        dropInput(window, QStringLiteral("Input 1-4"));
        const int dropped = int(screen->getPVWLayers().size());
        report(QStringLiteral("pvw-second=%1").arg(dropped));
        reportRecords(QStringLiteral("second-drop"));
        editGeometry(window, screen);
        answerBoxes(tiventest::BoxLine::Text, {QMessageBox::Yes});
        const auto pvwCount = [screen] { return int(screen->getPVWLayers().size()); };
        if (auto* remove = window->findChild<QToolButton*>(QStringLiteral("buttonRemove")); remove && clickDrawn(remove))
            tiventest::waitUntil([&] { return pvwCount() < dropped; }, tiventest::scaledMs(10000));
        report(QStringLiteral("pvw-removed=%1").arg(pvwCount()));
        reportRecords(QStringLiteral("removed"));
        if (auto* clear = window->findChild<QToolButton*>(QStringLiteral("buttonClear")); clear && clickDrawn(clear))
            tiventest::waitUntil([&] { return pvwCount() == 0; }, tiventest::scaledMs(10000));
        report(QStringLiteral("pvw-cleared=%1").arg(pvwCount()));
        reportRecords(QStringLiteral("cleared"));
        savePicture(window, QStringLiteral("after-clear.png"));
    }

    // Clicks the page's button and hands the visible pop-up that it opened to `shown`.
    void openPopup(QWidget* window, const char* buttonName, const std::function<bool(QWidget*)>& isPopup,
                   const std::function<void(QWidget*)>& shown)
    {
        auto* button = window->findChild<QToolButton*>(QLatin1String(buttonName));
        if (!button || !clickDrawn(button))
            return;
        QApplication::processEvents();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && isPopup(top)) {
                shown(top);
                top->close();
            }
    }

    // The ratio pop-up opens inside the window, above its button at the window's foot.
    void grabRatio(QWidget* window)
    {
        const auto isRatio = [](QWidget* top) {
            auto* choice = top->findChild<QPushButton*>();
            return top->windowFlags().testFlag(Qt::Popup) && choice && choice->property("refreshRateButton").toBool();
        };
        openPopup(window, "buttonRatio", isRatio, [this, window](QWidget* top) {
            const QRect popup = top->frameGeometry();
            report(QStringLiteral("ratio=%1").arg(window->frameGeometry().contains(popup) ? "inside" : "outside"));
            // The page with the pop-up drawn where it stands.
            QPixmap shot = window->grab();
            QPainter painter(&shot);
            painter.drawPixmap(popup.topLeft() - window->frameGeometry().topLeft(), top->grab());
            painter.end();
            shot.save(picturePath(QStringLiteral("ratio.png")));
        });
    }

    void grabLayouts(QWidget* window)
    {
        const auto isLayouts = [](QWidget* top) { return top->objectName() == QLatin1String("LayerLayoutWidget"); };
        openPopup(window, "buttonLayout", isLayouts, [this](QWidget* top) {
            savePicture(top, QStringLiteral("layouts.png"));
            report(QStringLiteral("layouts=shown"));
        });
    }

    // A drag of the input's tile payload onto the visible PVW canvas.
    void dropInput(QWidget* window, const QString& name)
    {
        QGraphicsView* view = nullptr;
        for (QGraphicsView* v : window->findChildren<QGraphicsView*>(QStringLiteral("PVM")))
            if (v->isVisible())
                view = v;
        tiventest::dropOnView(view, QStringLiteral("application/tiven.interface.input"), name.toUtf8(), Qt::MoveAction);
    }

    QDeadlineTimer m_deadline;
    QDeadlineTimer m_nextClick{0};
    bool m_started = false;
};

#include "programmingdriverplugin.moc"
