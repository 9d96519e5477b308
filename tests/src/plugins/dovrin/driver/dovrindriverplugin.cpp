// Test plug-in for the real window: installs the demo catalogues before the device files
// are read, and with TIVEN_DOVRIN_DRIVE set to an output folder waits for the device the
// server lists and for the window to make it ready, opens Configuration -> AUX, writes
// the page and its Preset pop-up as pictures and a report, drops an input on the AUX PVW,
// ticks Follow preset, clicks All Take, closes the AUX PVW's window with its close handle,
// and closes. TIVEN_DOVRIN_STEPS=refused, for a device that refuses what these send:
// the same steps without the pop-up, each followed by what the page and the model show
// of the AUX screen (see reportAux). TIVEN_DOVRIN_STEPS=sources: the source lists' tiles
// clicked, double clicked and dragged onto the canvases at their drawn positions, the
// windows dragged and keyed, Cut twice, All Cut and Clear (see sourceSteps); "refusedsources"
// and "mute" run the device-reaching part of them on a device that refuses or stops
// answering (see deviceSteps); "switch" the AUX screens switched with the header strip
// (see switchSteps); "preset" the preset page of the Preset pop-up with Follow preset
// ticked (see presetSteps); "pgmsources" a screen's PGM dropped on the empty AUX PVW, an
// input on the AUX PGM's window and All Cut, "refusedpgmsources" the same on a refusing
// device (see pgmSourceSteps); "pgmclose" the AUX PGM's window closed and an input on the
// empty AUX PGM, then Clear answered No, "refusedpgmclose" the close and Clear on a device
// that refuses removals (see pgmCloseSteps); "follow" Follow preset ticked and unticked,
// "refusedfollow" it unticked on a device that refuses that (see followSteps).
#include <demodevice.h>
#include <driverplugin.h>

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <coreplugin/propertypopupplaceholder.h>
#include <fenwald/fenwald_global.h>
#include <korvowidgets/inputdetaillistwidgetitem.h>
#include <korvowidgets/inputlistwidget.h>
#include <korvowidgets/screendetaillistwidgetitem.h>
#include <korvowidgets/screenheaderitem.h>
#include <korvowidgets/screenheaderlistwidget.h>
#include <korvowidgets/screenlistwidget.h>
#include <korvowidgets/touchcheckbox.h>
#include <model/device.h>
#include <model/auxlayer.h>
#include <model/auxscreen.h>
#include <model/objectbrige.h>
#include <mordane/presetmainwidget.h>
#include <mordane/presetwidgetitem.h>

#include <QApplication>
#include <QFrame>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

class DovrinDriverPlugin : public tiventest::DriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "dovrindriver.json")
public:
    DovrinDriverPlugin()
        : DriverPlugin(
              tiventest::silent("TIVEN_DOVRIN_DRIVE", &Model::testing::installDemoCatalogues).whenDeviceListed(40000))
    {
    }

private:
    void drive(QWidget* window) override
    {
        const auto device = Model::object_brige::instance()->activeDevice();
        report(QStringLiteral("device=%1").arg(device ? device->getName() : QStringLiteral("none")));
        waitUntilReady(device);
        reportRecords(QStringLiteral("ready"));
        if (!tiventest::openMode(window, "Configuration", "Dovrin"))
            report(QStringLiteral("noConfiguration"));
        auto* section = Configuration::ConfigurationModeManager::instance();
        auto views = [](QWidget* panel) {
            int n = 0;
            for (QGraphicsView* view : panel->findChildren<QGraphicsView*>())
                n += view->isVisible() ? 1 : 0;
            return n;
        };
        // The page is shown when a screen's panel shows its views.
        if (!tiventest::waitUntil([&] {
                bool shown = false;
                for (QWidget* panel : window->findChildren<QFrame*>(QStringLiteral("ScreenOperateWidget")))
                    shown = shown || (panel->isVisible() && views(panel) > 0);
                return section->currentMode() == Zelk::Utils::Id("Dovrin") && shown;
            }))
            report(QStringLiteral("noPanel"));
        QCoreApplication::sendPostedEvents();
        for (QWidget* panel : window->findChildren<QFrame*>(QStringLiteral("ScreenOperateWidget")))
            if (panel->isVisible()) {
                auto* name = panel->findChild<QLabel*>(QStringLiteral("labelScreen"));
                report(QStringLiteral("panel=%1|views=%2").arg(name ? name->text() : QString()).arg(views(panel)));
            }
        savePicture(window, QStringLiteral("aux.png"));
        const QString steps = qEnvironmentVariable("TIVEN_DOVRIN_STEPS");
        if (steps == QLatin1String("refused")) {
            refusedSteps(window);
            finish(window);
            return;
        }
        if (steps == QLatin1String("sources")) {
            sourceSteps(window);
            finish(window);
            return;
        }
        if (steps == QLatin1String("preset")) {
            presetSteps(window);
            finish(window);
            return;
        }
        if (steps == QLatin1String("switch")) {
            switchSteps(window);
            finish(window);
            return;
        }
        if (steps == QLatin1String("pgmsources") || steps == QLatin1String("refusedpgmsources")) {
            pgmSourceSteps(window);
            finish(window);
            return;
        }
        if (steps == QLatin1String("pgmclose") || steps == QLatin1String("refusedpgmclose")) {
            pgmCloseSteps(window, steps == QLatin1String("pgmclose"));
            finish(window);
            return;
        }
        if (steps == QLatin1String("follow") || steps == QLatin1String("refusedfollow")) {
            followSteps(window);
            finish(window);
            return;
        }
        if (steps == QLatin1String("refusedsources") || steps == QLatin1String("mute")) {
            deviceSteps(window);
            finish(window);
            return;
        }
        // The preset pop-up may run its own event loop: it is looked at from a timer once
        // it shows the preset grid.
        bool looked = false;
        const QPointer<QTimer> watch = tiventest::callWhen(
            this,
            [] {
                QWidget* popup = Core::PropertyPopupPlaceHolder::getInstance();
                auto* grid = Mordane::PresetMainWidget::getPresetMainWindow();
                return popup && popup->isVisible() && grid && grid->isVisible();
            },
            [this, &looked] {
                looked = true;
                QWidget* popup = Core::PropertyPopupPlaceHolder::getInstance();
                if (popup && popup->isVisible()) {
                    QCoreApplication::sendPostedEvents();
                    report(QStringLiteral("popup=%1x%2").arg(popup->width()).arg(popup->height()));
                    auto* grid = Mordane::PresetMainWidget::getPresetMainWindow();
                    report(QStringLiteral("grid=%1").arg(grid && grid->isVisible() ? "shown" : "hidden"));
                    savePicture(popup, QStringLiteral("presetpopup.png"));
                    popup->close();
                } else {
                    report(QStringLiteral("popup=missing"));
                }
            });
        if (auto* preset = window->findChild<QToolButton*>(QStringLiteral("buttonPreset")))
            tiventest::userClick(preset);
        if (!tiventest::waitUntil([&looked] { return looked; }, 20000) && watch)
            watch->stop();
        reportRecords(QStringLiteral("viewed"));
        operate(window);
        finish(window);
    }

    // The AUX screen's PVW view; null when the page shows none.
    static QGraphicsView* auxPvw(QWidget* window)
    {
        QGraphicsView* view = nullptr;
        for (QWidget* panel : window->findChildren<QFrame*>(QStringLiteral("ScreenOperateWidget")))
            if (panel->isVisible())
                for (QGraphicsView* v : panel->findChildren<QGraphicsView*>(QStringLiteral("PVM")))
                    if (v->isVisible())
                        view = v;
        return view;
    }

    // An input tile's payload (the input's key number) dropped on the middle of the AUX
    // screen's PVW, where its window stands.
    void dropInput(QWidget* window, const QByteArray& keyNo, const QString& action)
    {
        QGraphicsView* view = auxPvw(window);
        if (!view) {
            report(QStringLiteral("noAuxPvw"));
            return;
        }
        const bool accepted = tiventest::dropOnView(view, QStringLiteral("application/tiven.input.keyno"), keyNo);
        report(QStringLiteral("%1=%2").arg(action).arg(accepted));
        reportRecords(action);
    }

    // The user drops Input 2-2 on the AUX PVW, ticks the AUX screen's Follow preset box,
    // then clicks All Take.
    void operate(QWidget* window)
    {
        dropInput(window, "5", QStringLiteral("aux-drop"));
        Korvo::Widgets::TouchCheckBox* follow = nullptr;
        for (auto* box : window->findChildren<Korvo::Widgets::TouchCheckBox*>(QStringLiteral("cboxFollowPreset")))
            if (box->isVisible())
                follow = box;
        if (follow) {
            const bool before = follow->isChecked();
            tiventest::clickNow(follow->button());
            report(QStringLiteral("follow=%1>%2").arg(before).arg(follow->isChecked()));
        } else {
            report(QStringLiteral("noFollowBox"));
        }
        reportRecords(QStringLiteral("follow"));
        auto* take = window->findChild<QToolButton*>(QStringLiteral("buttonAllTake"));
        if (!take || !take->isVisible() || !take->isEnabled()) {
            report(QStringLiteral("noAllTake"));
            return;
        }
        tiventest::clickNow(take);
        reportRecords(QStringLiteral("taken"));
        closePvwWindow(window);
    }

    // A click on the AUX PVW's window selects it and shows its close handle at its top
    // right corner; a click on the handle closes the window.
    void closePvwWindow(QWidget* window)
    {
        closeWindowOn(auxPvw(window), QStringLiteral("aux-closed"));
    }

    // The view's window clicked at its middle, then its close handle where drawn; reports
    // "<step>=<windows before>><windows after>" and the step's records.
    void closeWindowOn(QGraphicsView* view, const QString& step)
    {
        QGraphicsScene* scene = view ? view->scene() : nullptr;
        if (!scene)
            return;
        const auto itemsOf = [scene](int type) {
            QList<QGraphicsItem*> found;
            for (QGraphicsItem* item : scene->items())
                if (item->type() == type && item->isVisible())
                    found << item;
            return found;
        };
        // The AUX page's window items (QGraphicsItem::UserType + 2).
        const int windowType = QGraphicsItem::UserType + 2;
        const int before = itemsOf(windowType).size();
        const QPoint middle = windowMiddle(view);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, middle);
        QGraphicsItem* handle = nullptr;
        tiventest::waitUntil([&] {
            const auto handles = itemsOf(Fenwald::CircleItemType);
            handle = handles.isEmpty() ? nullptr : handles.first();
            return handle != nullptr;
        });
        if (!handle) {
            report(QStringLiteral("noCloseHandle"));
            return;
        }
        const QPoint at = view->mapFromScene(handle->sceneBoundingRect().center());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        tiventest::waitUntil([&] { return itemsOf(windowType).size() < before; }, m_closeWaitMs);
        report(QStringLiteral("%1=%2>%3").arg(step).arg(before).arg(itemsOf(windowType).size()));
        reportRecords(step);
    }

    // The AUX page's window items (QGraphicsItem::UserType + 2) that a view shows.
    static int windowItems(QGraphicsView* view)
    {
        int n = 0;
        for (QGraphicsItem* item : view && view->scene() ? view->scene()->items() : QList<QGraphicsItem*>())
            n += item->type() == QGraphicsItem::UserType + 2 && item->isVisible() ? 1 : 0;
        return n;
    }

    // "<step>: <AUX screen> pgm=<source id:name,...> pvw=<...> follow=<0|1>" from the
    // model, then "<step>: views pgm=<windows> pvw=<windows> follow=<0|1>" from the shown
    // panel, and the picture <step>.png.
    void reportAux(QWidget* window, const QString& step)
    {
        const auto device = Model::object_brige::instance()->activeDevice();
        const auto sources = [](const std::vector<std::shared_ptr<Model::AuxLayer>>& layers) {
            QStringList ids;
            for (const auto& layer : layers)
                if (layer)
                    ids << QStringLiteral("%1:%2").arg(layer->getSourceId()).arg(layer->getName());
            return ids.join(QLatin1Char(','));
        };
        for (const auto& aux : device ? device->getAuxScreens() : std::vector<std::shared_ptr<Model::AuxScreen>>())
            if (aux)
                report(QStringLiteral("%1: %2 pgm=%3 pvw=%4 follow=%5")
                           .arg(step, aux->getName(), sources(aux->getPGMLayers()), sources(aux->getPVWLayers()))
                           .arg(int(aux->getFollowedPreset())));
        for (QWidget* panel : window->findChildren<QFrame*>(QStringLiteral("ScreenOperateWidget"))) {
            if (!panel->isVisible())
                continue;
            auto* follow = panel->findChild<Korvo::Widgets::TouchCheckBox*>(QStringLiteral("cboxFollowPreset"));
            report(QStringLiteral("%1: views pgm=%2 pvw=%3 follow=%4")
                       .arg(step)
                       .arg(windowItems(panel->findChild<QGraphicsView*>(QStringLiteral("PGM"))))
                       .arg(windowItems(panel->findChild<QGraphicsView*>(QStringLiteral("PVM"))))
                       .arg(follow ? int(follow->isChecked()) : -1));
        }
        savePicture(window, step + QStringLiteral(".png"));
    }

    // The steps of operate() on a device that refuses them; the page's redraws run from
    // the event loop before what it shows is reported.
    void refusedSteps(QWidget* window)
    {
        const auto settle = [] { tiventest::waitUntil([] { return false; }, 300); };
        reportAux(window, QStringLiteral("before"));
        dropInput(window, "5", QStringLiteral("aux-drop"));
        settle();
        reportAux(window, QStringLiteral("aux-drop"));
        Korvo::Widgets::TouchCheckBox* follow = nullptr;
        for (auto* box : window->findChildren<Korvo::Widgets::TouchCheckBox*>(QStringLiteral("cboxFollowPreset")))
            if (box->isVisible())
                follow = box;
        if (follow)
            tiventest::clickNow(follow->button());
        else
            report(QStringLiteral("noFollowBox"));
        settle();
        reportRecords(QStringLiteral("follow"));
        reportAux(window, QStringLiteral("follow"));
        auto* take = window->findChild<QToolButton*>(QStringLiteral("buttonAllTake"));
        if (take && take->isVisible() && take->isEnabled())
            tiventest::clickNow(take);
        else
            report(QStringLiteral("noAllTake"));
        settle();
        reportRecords(QStringLiteral("taken"));
        reportAux(window, QStringLiteral("taken"));
        // A refused close leaves the window standing: the wait for it to go is short.
        m_closeWaitMs = 1000;
        closePvwWindow(window);
        settle();
        reportAux(window, QStringLiteral("aux-closed"));
    }

    // ---- the source lists, the windows and the bottom bar ----

    // The shown view of the AUX panel named "PVM" (PVW) or "PGM"; null when none shows.
    static QGraphicsView* shownView(QWidget* window, const char* name)
    {
        for (QWidget* panel : window->findChildren<QFrame*>(QStringLiteral("ScreenOperateWidget")))
            if (panel->isVisible())
                for (QGraphicsView* v : panel->findChildren<QGraphicsView*>(QLatin1String(name)))
                    if (v->isVisible())
                        return v;
        return nullptr;
    }

    // The window items a view shows, in the scene's order.
    static QList<QGraphicsItem*> windowsOf(QGraphicsView* view)
    {
        QList<QGraphicsItem*> found;
        for (QGraphicsItem* item :
             view && view->scene() ? view->scene()->items(Qt::AscendingOrder) : QList<QGraphicsItem*>())
            if (item->type() == QGraphicsItem::UserType + 2 && item->isVisible())
                found << item;
        return found;
    }

    // Where the view draws its windows: "<x>,<y> <w>x<h>" in view pixels, "," between them.
    static QString drawnWindows(QGraphicsView* view)
    {
        QStringList rects;
        for (QGraphicsItem* item : windowsOf(view)) {
            const QRect r = view->mapFromScene(item->sceneBoundingRect()).boundingRect();
            rects << QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        }
        return rects.join(QLatin1Char(','));
    }

    // The drawn middle of the view's first window; the view's middle when it shows none.
    static QPoint windowMiddle(QGraphicsView* view)
    {
        const QList<QGraphicsItem*> windows = windowsOf(view);
        return windows.isEmpty() ? view->viewport()->rect().center()
                                 : view->mapFromScene(windows.first()->sceneBoundingRect().center());
    }

    // What the drag system gives the view under the pointer when a drag carrying `data`
    // ends at `at`: enter and move, then the drop when the move was accepted, else the leave.
    // "accepted", "ignored" (the drop refused) or "refused" (no drop allowed there).
    static QString dropAt(QGraphicsView* view, const QMimeData* data, const QPoint& at)
    {
        QWidget* viewport = view->viewport();
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        if (enter.isAccepted())
            QApplication::sendEvent(viewport, &move);
        if (!enter.isAccepted() || !move.isAccepted()) {
            QDragLeaveEvent leave;
            QApplication::sendEvent(viewport, &leave);
            return QStringLiteral("refused");
        }
        QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);
        QApplication::processEvents();
        return drop.isAccepted() ? QStringLiteral("accepted") : QStringLiteral("ignored");
    }

    // The list's shown tile for a key number: an input's tile or a screen's entry.
    template <class Tile, class List>
    static Tile* tileOf(List* list, int keyNo, uchar (Tile::*key)() const)
    {
        for (QAbstractButton* button : list ? list->getContentButtons() : QList<QAbstractButton*>())
            if (auto* tile = qobject_cast<Tile*>(button))
                if ((tile->*key)() == keyNo && tile->isVisible() && !tile->visibleRegion().isEmpty())
                    return tile;
        return nullptr;
    }

    // A tile dragged as the mouse does it: pressed at its middle, moved off it until the
    // list starts its drag, released; the drag ends over `view` at `at`. What the drop
    // gave (see dropAt), or "none" when no drag started.
    template <class List>
    QString dragTile(List* list, QAbstractButton* tile, QGraphicsView* view, const QPoint& at)
    {
        if (!list || !tile || !view)
            return QStringLiteral("noTile");
        QString result = QStringLiteral("none");
        list->dragRunner = [&](QMimeData* data, const QPixmap&) {
            m_dragged = data->formats().value(0) + QLatin1Char(':') + QString::fromUtf8(data->data(data->formats().value(0)));
            result = dropAt(view, data, at);
        };
        const QPoint middle = tile->rect().center();
        QTest::mousePress(tile, Qt::LeftButton, Qt::NoModifier, middle);
        const QPoint away(middle.x(), tile->height() + 8);
        for (int i = 0; i < 4 && result == QLatin1String("none"); ++i) {
            const QPoint p = away + QPoint(0, 4 * i);
            QMouseEvent moved(QEvent::MouseMove, p, tile->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(tile, &moved);
        }
        QTest::mouseRelease(tile, Qt::LeftButton, Qt::NoModifier, away);
        list->dragRunner = nullptr;
        return result;
    }

    // The page's source lists and tab widget.
    static Korvo::Widgets::InputListWidget* inputList(QWidget* window)
    {
        return window->findChild<Korvo::Widgets::InputListWidget*>(QStringLiteral("frameInput"));
    }
    static Korvo::Widgets::ScreenListWidget* screenList(QWidget* window)
    {
        return window->findChild<Korvo::Widgets::ScreenListWidget*>(QStringLiteral("frameScreen"));
    }

    // The tab "Input" (0) or "Output" (1) of the page's right column, clicked where drawn.
    void showTab(QWidget* window, int index)
    {
        auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        if (!tabs) {
            report(QStringLiteral("noTabs"));
            return;
        }
        tiventest::clickTab(tabs->tabBar(), index);
        if (!tiventest::waitUntil([tabs, index] { return tabs->currentIndex() == index; }, 5000))
            report(QStringLiteral("noTab=%1").arg(index));
        QCoreApplication::processEvents();
    }

    // Input `keyNo`'s tile dragged onto the view at `at`, as "<step>: drop=<result>".
    void dragInput(QWidget* window, const QString& step, int keyNo, QGraphicsView* view, const QPoint& at)
    {
        auto* list = inputList(window);
        auto* tile = tileOf(list, keyNo, &Korvo::Widgets::InputDetailListWidgetItem::inputKeyNo);
        m_dragged.clear();
        report(QStringLiteral("%1: drop=%2 data=%3").arg(step, dragTile(list, tile, view, at), m_dragged));
    }

    // Screen `keyNo`'s entry of the "Output" tab dragged onto the view at `at`.
    void dragScreen(QWidget* window, const QString& step, int keyNo, QGraphicsView* view, const QPoint& at)
    {
        auto* list = screenList(window);
        auto* tile = tileOf(list, keyNo, &Korvo::Widgets::ScreenDetailListWidgetItem::screenKeyNo);
        m_dragged.clear();
        report(QStringLiteral("%1: drop=%2 data=%3").arg(step, dragTile(list, tile, view, at), m_dragged));
    }

    // Every message the status bar shows from now on, for told().
    void watchStatusBar(QWidget* window)
    {
        if (auto* bar = window->findChild<QStatusBar*>())
            connect(bar, &QStatusBar::messageChanged, this, [this](const QString& text) {
                if (!text.isEmpty())
                    m_told << text;
            });
    }

    // After a step: its records, then "<step>: <the AUX screen as the model and the
    // panel show it>" (reportAux), "<step>: drawn pvw=<windows> pgm=<windows>",
    // "<step>: told=<status bar messages>;box=<boxes>" since the last step and
    // ";status=<the status bar's message now>", and its picture.
    void afterStep(QWidget* window, const QString& step)
    {
        tiventest::waitUntil([] { return false; }, 300);
        reportRecords(step);
        reportAux(window, step);
        report(QStringLiteral("%1: drawn pvw=%2 pgm=%3")
                   .arg(step, drawnWindows(shownView(window, "PVM")), drawnWindows(shownView(window, "PGM"))));
        auto* bar = window->findChild<QStatusBar*>();
        report(QStringLiteral("%1: told=%2;box=%3;status=%4")
                   .arg(step, m_told.join(QLatin1Char('/')), boxesSinceLast(),
                        bar ? bar->currentMessage() : QStringLiteral("-")));
        m_told.clear();
    }

    // A click at the middle of the named button under the window.
    template <class Button>
    bool clickButton(QWidget* window, const char* name)
    {
        for (Button* b : window->findChildren<Button*>(QLatin1String(name)))
            if (b->isVisible())
                return clickDrawn(b);
        report(QStringLiteral("no=%1").arg(QLatin1String(name)));
        return false;
    }

    // The status bar watched, the AUX panel's PVW and PGM views found and what the page
    // shows reported as "before"; false (reported) when the page shows no views.
    bool startSteps(QWidget* window, QGraphicsView*& pvw, QGraphicsView*& pgm)
    {
        watchStatusBar(window);
        pvw = shownView(window, "PVM");
        pgm = shownView(window, "PGM");
        if (!pvw || !pgm) {
            report(QStringLiteral("noAuxViews"));
            return false;
        }
        afterStep(window, QStringLiteral("before"));
        return true;
    }

    // The AUX panel as a user meets it with the mouse: tiles clicked and double clicked
    // (nothing happens), Input 2-2 dragged onto PVW's window twice (the second drag changes
    // nothing), Input 2-1 dropped outside the output area, Screen 1's PGM from the
    // "Output" tab onto PVW's window, PVW's window closed, Input 2-1 dropped on the empty
    // PVW, PVW's window dragged and keyed (windows do not move), the PGM canvas collapsed
    // and opened, then PGM and PVW collapsed in turn and PVW opened, Input 2-2 onto PVW's
    // window again, Clear answered No, Cut twice in a row and once more, Clear answered Yes.
    void sourceSteps(QWidget* window)
    {
        answerBoxes(tiventest::BoxLine::TitleAndText, {QMessageBox::No});
        QGraphicsView* pvw = nullptr;
        QGraphicsView* pgm = nullptr;
        if (!startSteps(window, pvw, pgm))
            return;
        showTab(window, 0);
        auto* list = inputList(window);
        QStringList tiles;
        for (QAbstractButton* button : list ? list->getContentButtons() : QList<QAbstractButton*>())
            if (auto* tile = qobject_cast<Korvo::Widgets::InputDetailListWidgetItem*>(button))
                if (tile->isVisible() && !tile->visibleRegion().isEmpty())
                    tiles << QString::number(tile->inputKeyNo());
        report(QStringLiteral("tiles=%1").arg(tiles.join(QLatin1Char(','))));
        if (auto* tile = tileOf(list, 5, &Korvo::Widgets::InputDetailListWidgetItem::inputKeyNo)) {
            QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, tile->rect().center());
            afterStep(window, QStringLiteral("tile-click"));
            QTest::mouseDClick(tile, Qt::LeftButton, Qt::NoModifier, tile->rect().center());
            afterStep(window, QStringLiteral("tile-dclick"));
        } else {
            report(QStringLiteral("noTile=5"));
        }
        dragInput(window, QStringLiteral("input-drop"), 5, pvw, windowMiddle(pvw));
        afterStep(window, QStringLiteral("input-drop"));
        dragInput(window, QStringLiteral("input-again"), 5, pvw, windowMiddle(pvw));
        afterStep(window, QStringLiteral("input-again"));
        dragInput(window, QStringLiteral("outside"), 4, pvw, QPoint(3, 3));
        afterStep(window, QStringLiteral("outside"));
        showTab(window, 1);
        dragScreen(window, QStringLiteral("screen-drop"), 0, pvw, windowMiddle(pvw));
        afterStep(window, QStringLiteral("screen-drop"));
        closePvwWindow(window);
        afterStep(window, QStringLiteral("pvw-close"));
        showTab(window, 0);
        dragInput(window, QStringLiteral("input-new"), 4, pvw, pvw->viewport()->rect().center());
        afterStep(window, QStringLiteral("input-new"));
        moveWindow(window, pvw);
        // The PGM canvas collapsed and opened again with its expand button.
        if (clickButton<QToolButton>(window, "toolButton_pgmExpand"))
            report(QStringLiteral("pgm-collapsed: pgm=%1 pvw=%2").arg(int(pgm->isVisible())).arg(int(pvw->isVisible())));
        if (clickButton<QToolButton>(window, "toolButton_pgmExpand"))
            report(QStringLiteral("pgm-opened: pgm=%1 pvw=%2").arg(int(pgm->isVisible())).arg(int(pvw->isVisible())));
        afterStep(window, QStringLiteral("expand"));
        // PGM collapsed, then PVW, the one view left open: PGM opens again; PVW opened.
        const auto views = [pgm, pvw] {
            return QStringLiteral("pgm=%1 pvw=%2").arg(int(pgm->isVisible())).arg(int(pvw->isVisible()));
        };
        clickButton<QToolButton>(window, "toolButton_pgmExpand");
        report(QStringLiteral("pgm-off: %1").arg(views()));
        clickButton<QToolButton>(window, "toolButton_pvwExpand");
        report(QStringLiteral("pvw-off: %1").arg(views()));
        clickButton<QToolButton>(window, "toolButton_pvwExpand");
        report(QStringLiteral("pvw-on: %1").arg(views()));
        afterStep(window, QStringLiteral("expand-both"));
        // A drop on PVW's window where it is drawn now.
        dragInput(window, QStringLiteral("drop-expanded"), 5, pvw, windowMiddle(pvw));
        afterStep(window, QStringLiteral("drop-expanded"));
        clickButton<QPushButton>(window, "buttonClear");
        afterStep(window, QStringLiteral("clear-no"));
        cutTwice(window);
        answerBoxes(tiventest::BoxLine::TitleAndText, {QMessageBox::Yes});
        clickButton<QPushButton>(window, "buttonClear");
        afterStep(window, QStringLiteral("clear-yes"));
    }

    // PVW's window clicked, dragged 80 pixels right and down with the button held, then
    // keyed with the arrows and Delete while selected.
    void moveWindow(QWidget* window, QGraphicsView* pvw)
    {
        QWidget* viewport = pvw->viewport();
        const QPoint from = windowMiddle(pvw);
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
        for (int i = 1; i <= 4; ++i) {
            const QPoint p = from + QPoint(20 * i, 20 * i);
            QMouseEvent moved(QEvent::MouseMove, p, viewport->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(viewport, &moved);
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, from + QPoint(80, 80));
        afterStep(window, QStringLiteral("window-drag"));
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, windowMiddle(pvw));
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Delete})
            QTest::keyClick(viewport, key);
        QTest::keyClick(viewport, Qt::Key_Right, Qt::ShiftModifier);
        afterStep(window, QStringLiteral("window-keys"));
    }

    // Cut pressed twice in a row, before the page ran its event loop again; once the
    // device confirmed that cut, Cut once more.
    void cutTwice(QWidget* window)
    {
        clickButton<QToolButton>(window, "buttonCut");
        clickButton<QToolButton>(window, "buttonCut");
        afterStep(window, QStringLiteral("cut"));
        const auto device = Model::object_brige::instance()->activeDevice();
        if (!device || !tiventest::waitUntil([&device] { return !device->isTaking(); }, 15000))
            report(QStringLiteral("stillTaking"));
        clickButton<QToolButton>(window, "buttonCut");
        afterStep(window, QStringLiteral("cut-again"));
    }

    // On a device that refuses (or does not answer) what the AUX page sends: Follow preset
    // ticked, Screen 1's PGM dropped on PVW's window, PVW's window closed, Input 2-1
    // dropped on the PVW canvas, Cut, All Cut, Clear answered Yes. Each step is followed
    // by what the page shows and what the user was told (afterStep).
    void deviceSteps(QWidget* window)
    {
        watchStatusBar(window);
        answerBoxes(tiventest::BoxLine::TitleAndText, {QMessageBox::Yes});
        QGraphicsView* pvw = shownView(window, "PVM");
        if (!pvw) {
            report(QStringLiteral("noAuxViews"));
            return;
        }
        afterStep(window, QStringLiteral("before"));
        for (auto* box : window->findChildren<Korvo::Widgets::TouchCheckBox*>(QStringLiteral("cboxFollowPreset")))
            if (box->isVisible())
                clickDrawn(box->button());
        afterStep(window, QStringLiteral("follow"));
        showTab(window, 1);
        dragScreen(window, QStringLiteral("screen-drop"), 0, pvw, windowMiddle(pvw));
        afterStep(window, QStringLiteral("screen-drop"));
        m_closeWaitMs = 1000;
        closePvwWindow(window);
        afterStep(window, QStringLiteral("pvw-close"));
        showTab(window, 0);
        dragInput(window, QStringLiteral("input-new"), 4, pvw, pvw->viewport()->rect().center());
        afterStep(window, QStringLiteral("input-new"));
        clickButton<QToolButton>(window, "buttonCut");
        afterStep(window, QStringLiteral("cut"));
        clickButton<QToolButton>(window, "buttonAllCut");
        afterStep(window, QStringLiteral("all-cut"));
        clickButton<QPushButton>(window, "buttonClear");
        afterStep(window, QStringLiteral("clear"));
    }

    // The "Output" tab's entries as "<key>:<PGM|PVW>"; PVW's window closed and Screen 1's
    // PGM dragged onto the empty PVW canvas; Input 2-2 dragged onto PGM's window; All Cut.
    // After each step what the page shows (afterStep).
    void pgmSourceSteps(QWidget* window)
    {
        QGraphicsView* pvw = nullptr;
        QGraphicsView* pgm = nullptr;
        if (!startSteps(window, pvw, pgm))
            return;
        showTab(window, 1);
        QStringList entries;
        for (QAbstractButton* button : screenList(window) ? screenList(window)->getContentButtons()
                                                          : QList<QAbstractButton*>())
            if (auto* entry = qobject_cast<Korvo::Widgets::ScreenDetailListWidgetItem*>(button))
                if (entry->isVisible())
                    entries << QStringLiteral("%1:%2").arg(entry->screenKeyNo()).arg(
                        entry->target() == Model::ScreenBase::TargetPVW ? "PVW" : "PGM");
        report(QStringLiteral("outputs=%1").arg(entries.join(QLatin1Char(','))));
        m_closeWaitMs = 3000;
        closePvwWindow(window);
        afterStep(window, QStringLiteral("pvw-close"));
        dragScreen(window, QStringLiteral("screen-new"), 0, pvw, pvw->viewport()->rect().center());
        afterStep(window, QStringLiteral("screen-new"));
        showTab(window, 0);
        dragInput(window, QStringLiteral("pgm-drop"), 5, pgm, windowMiddle(pgm));
        afterStep(window, QStringLiteral("pgm-drop"));
        clickButton<QToolButton>(window, "buttonAllCut");
        afterStep(window, QStringLiteral("all-cut"));
        const auto device = Model::object_brige::instance()->activeDevice();
        if (!device || !tiventest::waitUntil([&device] { return !device->isTaking(); }, 15000))
            report(QStringLiteral("stillTaking"));
    }

    // PGM's window closed with its close handle; when the device took that, Input 2-1
    // dragged onto the empty PGM canvas and Clear answered No, else Clear answered Yes.
    // After each step what the page shows (afterStep).
    void pgmCloseSteps(QWidget* window, bool taken)
    {
        QGraphicsView* pvw = nullptr;
        QGraphicsView* pgm = nullptr;
        if (!startSteps(window, pvw, pgm))
            return;
        answerBoxes(tiventest::BoxLine::TitleAndText, {QMessageBox::Yes});
        // A refused close leaves the window standing: the wait for it to go is short.
        m_closeWaitMs = taken ? 15000 : 1000;
        closeWindowOn(pgm, QStringLiteral("pgm-closed"));
        afterStep(window, QStringLiteral("pgm-close"));
        if (taken) {
            showTab(window, 0);
            dragInput(window, QStringLiteral("pgm-new"), 4, pgm, pgm->viewport()->rect().center());
            afterStep(window, QStringLiteral("pgm-new"));
            answerBoxes(tiventest::BoxLine::TitleAndText, {QMessageBox::No});
            clickButton<QPushButton>(window, "buttonClear");
            afterStep(window, QStringLiteral("clear-no"));
            return;
        }
        clickButton<QPushButton>(window, "buttonClear");
        afterStep(window, QStringLiteral("clear"));
    }

    // Follow preset clicked where drawn: ticked and then unticked when it shows unticked,
    // else unticked. After each click what the page shows (afterStep).
    void followSteps(QWidget* window)
    {
        watchStatusBar(window);
        afterStep(window, QStringLiteral("before"));
        Korvo::Widgets::TouchCheckBox* follow = nullptr;
        for (auto* box : window->findChildren<Korvo::Widgets::TouchCheckBox*>(QStringLiteral("cboxFollowPreset")))
            if (box->isVisible())
                follow = box;
        if (!follow) {
            report(QStringLiteral("noFollowBox"));
            return;
        }
        if (!follow->isChecked()) {
            clickDrawn(follow->button());
            afterStep(window, QStringLiteral("follow-on"));
        }
        clickDrawn(follow->button());
        afterStep(window, QStringLiteral("follow-off"));
    }

    // The header of the strip for the AUX screen named `name`; null when none shows.
    static QAbstractButton* headerOf(QWidget* window, const QString& name)
    {
        auto* strip = window->findChild<Korvo::Widgets::ScreenHeaderListWidget*>(QStringLiteral("frameScreens"));
        for (QAbstractButton* b : strip ? strip->getContentButtons() : QList<QAbstractButton*>())
            if (auto* header = qobject_cast<Korvo::Widgets::ScreenHeaderItem*>(b)) {
                const auto screen = header->screen().lock();
                if (screen && screen->getName() == name && header->isVisible())
                    return header;
            }
        return nullptr;
    }

    // "<step>: selected=<AUX screens the hub selected> active=<the active one>
    // panels=<name>:<PVW windows>/<PGM windows>/<incomplete note shown>,...", left to right.
    void reportPanels(QWidget* window, const QString& step)
    {
        auto* hub = Model::object_brige::instance();
        QStringList selected;
        for (const auto& aux : hub->selectedAuxScreen())
            if (aux)
                selected << aux->getName();
        selected.sort();
        QList<QWidget*> panels;
        for (QWidget* panel : window->findChildren<QFrame*>(QStringLiteral("ScreenOperateWidget")))
            if (panel->isVisible())
                panels << panel;
        std::sort(panels.begin(), panels.end(),
                  [](QWidget* a, QWidget* b) { return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x(); });
        QStringList shown;
        for (QWidget* panel : panels) {
            auto* caption = panel->findChild<QLabel*>(QStringLiteral("labelCaption2"));
            auto* name = panel->findChild<QLabel*>(QStringLiteral("labelScreen"));
            QString text = name && name->isVisible() && !name->text().isEmpty() ? name->text() : QString();
            if (text.isEmpty() && caption && caption->isVisible())
                text = caption->text();
            auto* pvw = panel->findChild<QGraphicsView*>(QStringLiteral("PVM"));
            auto* pgm = panel->findChild<QGraphicsView*>(QStringLiteral("PGM"));
            bool incomplete = false;
            // The note over a view is its one label.
            for (QLabel* label : pvw ? pvw->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly) : QList<QLabel*>())
                incomplete = incomplete || (label->isVisible() && !label->text().isEmpty());
            shown << QStringLiteral("%1:%2/%3/%4")
                         .arg(text.isEmpty() ? QStringLiteral("-") : text)
                         .arg(windowItems(pvw))
                         .arg(windowItems(pgm))
                         .arg(int(incomplete));
        }
        const auto active = hub->activeAuxScreen();
        report(QStringLiteral("%1: selected=%2 active=%3 panels=%4")
                   .arg(step, selected.join(QLatin1Char(',')), active ? active->getName() : QStringLiteral("-"),
                        shown.join(QLatin1Char(','))));
    }

    // The header's toggle clicked where drawn, then what the page shows.
    void clickHeader(QWidget* window, const QString& name, const QString& step)
    {
        if (QAbstractButton* header = headerOf(window, name))
            clickDrawn(header);
        else
            report(QStringLiteral("noHeader=%1").arg(name));
        tiventest::waitUntil([] { return false; }, 300);
        reportPanels(window, step);
        reportRecords(step);
        savePicture(window, step + QStringLiteral(".png"));
    }

    // With a second AUX screen that has no outputs: its header clicked (its panel alone,
    // with the note that it is not complete), Input 2-2 dropped on it, Cut; AUX Screen 1's
    // header again and Input 2-2 dropped on its PVW window; MultiSelect ticked and AUX
    // Screen 2 added (both panels, named), All Take, then Cut.
    void switchSteps(QWidget* window)
    {
        watchStatusBar(window);
        reportPanels(window, QStringLiteral("before"));
        clickHeader(window, QStringLiteral("AUX Screen 2"), QStringLiteral("to-2"));
        showTab(window, 0);
        if (QGraphicsView* pvw = shownView(window, "PVM"))
            dragInput(window, QStringLiteral("drop-2"), 5, pvw, pvw->viewport()->rect().center());
        reportRecords(QStringLiteral("drop-2"));
        clickButton<QToolButton>(window, "buttonCut");
        afterStep(window, QStringLiteral("cut-2"));
        const auto device = Model::object_brige::instance()->activeDevice();
        if (!device || !tiventest::waitUntil([&device] { return !device->isTaking(); }, 15000))
            report(QStringLiteral("stillTaking"));
        clickHeader(window, QStringLiteral("AUX Screen 1"), QStringLiteral("to-1"));
        if (QGraphicsView* pvw = shownView(window, "PVM"))
            dragInput(window, QStringLiteral("drop-1"), 5, pvw, windowMiddle(pvw));
        afterStep(window, QStringLiteral("drop-1"));
        auto* strip = window->findChild<Korvo::Widgets::ScreenHeaderListWidget*>(QStringLiteral("frameScreens"));
        if (strip && strip->multiSelectBox())
            clickDrawn(strip->multiSelectBox()->button());
        else
            report(QStringLiteral("noMultiSelect"));
        clickHeader(window, QStringLiteral("AUX Screen 2"), QStringLiteral("both"));
        clickButton<QToolButton>(window, "buttonAllTake");
        afterStep(window, QStringLiteral("all-take"));
        if (!device || !tiventest::waitUntil([&device] { return !device->isTaking(); }, 15000))
            report(QStringLiteral("stillTaking"));
        clickButton<QToolButton>(window, "buttonCut");
        afterStep(window, QStringLiteral("cut-both"));
        reportPanels(window, QStringLiteral("cut-both"));
    }

    // Follow preset ticked; in the Preset pop-up PVW saved on the empty key 3 from its
    // menu; Input 2-2 dragged onto the AUX PVW's window; in the pop-up again key 3
    // recalled with a click; after each step what the AUX page shows.
    void presetSteps(QWidget* window)
    {
        watchStatusBar(window);
        answerBoxes(tiventest::BoxLine::Text, {QMessageBox::Yes});
        afterStep(window, QStringLiteral("before"));
        Korvo::Widgets::TouchCheckBox* follow = nullptr;
        for (auto* box : window->findChildren<Korvo::Widgets::TouchCheckBox*>(QStringLiteral("cboxFollowPreset")))
            if (box->isVisible())
                follow = box;
        if (follow)
            clickDrawn(follow->button());
        else
            report(QStringLiteral("noFollowBox"));
        afterStep(window, QStringLiteral("follow"));
        inPresetPopup(window, [this](Mordane::PresetMainWidget* grid) {
            Mordane::PresetWidgetItem* empty = grid->getItemWidget(3);
            if (!empty || !empty->isVisible() || empty->getHasPreset())
                report(QStringLiteral("noEmptyKey3"));
            else if (!tiventest::chooseFromContextMenu(empty, empty->rect().center(), QStringLiteral("Save PVW")))
                report(QStringLiteral("notOffered=Save PVW"));
            else if (!tiventest::waitUntil([empty] { return empty->getHasPreset(); }, 10000))
                report(QStringLiteral("notShown=saved"));
            reportKey(grid, 3);
        });
        afterStep(window, QStringLiteral("aux-saved"));
        showTab(window, 0);
        if (QGraphicsView* pvw = shownView(window, "PVM"))
            dragInput(window, QStringLiteral("input-drop"), 5, pvw, windowMiddle(pvw));
        afterStep(window, QStringLiteral("input-drop"));
        inPresetPopup(window, [this](Mordane::PresetMainWidget* grid) {
            Mordane::PresetWidgetItem* key = grid->getItemWidget(3);
            if (!key || !key->getHasPreset()) {
                report(QStringLiteral("noKey3"));
                return;
            }
            const QPoint middle = key->rect().center();
            QWidget* target = key->childAt(middle) ? key->childAt(middle) : key;
            QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(key, middle));
            if (!tiventest::waitUntil([grid] { return grid->currentKey() == 3; }, 5000))
                report(QStringLiteral("notSelected3"));
        });
        afterStep(window, QStringLiteral("aux-recalled"));
    }

    // The Preset button clicked; once the pop-up shows the preset grid with its presets,
    // `steps` on the grid (the pop-up runs its own event loop: they run from a timer of
    // it), then the pop-up closed.
    void inPresetPopup(QWidget* window, const std::function<void(Mordane::PresetMainWidget*)>& steps)
    {
        bool looked = false;
        const QPointer<QTimer> watch = tiventest::callWhen(
            this,
            [] {
                QWidget* popup = Core::PropertyPopupPlaceHolder::getInstance();
                auto* grid = Mordane::PresetMainWidget::getPresetMainWindow();
                return popup && popup->isVisible() && grid && grid->isVisible() && grid->getItemWidget(1)
                       && grid->getItemWidget(1)->getHasPreset();
            },
            [&looked, &steps] {
                looked = true;
                steps(Mordane::PresetMainWidget::getPresetMainWindow());
                if (QWidget* popup = Core::PropertyPopupPlaceHolder::getInstance())
                    popup->close();
            });
        if (auto* preset = window->findChild<QToolButton*>(QStringLiteral("buttonPreset")))
            tiventest::userClick(preset);
        if (!tiventest::waitUntil([&looked] { return looked; }, 30000)) {
            report(QStringLiteral("noPresetPopup"));
            if (watch)
                watch->stop();
        }
        QWidget* popup = Core::PropertyPopupPlaceHolder::getInstance();
        if (!tiventest::waitUntil([popup] { return !popup || !popup->isVisible(); }, 5000))
            report(QStringLiteral("popupLeftOpen"));
    }

    // "key<n>=<name>|<type mark>|<AUX when it holds AUX screens, else ->".
    void reportKey(Mordane::PresetMainWidget* grid, int n)
    {
        if (Mordane::PresetWidgetItem* key = grid->getItemWidget(n))
            report(QStringLiteral("key%1=%2|%3|%4")
                       .arg(n)
                       .arg(key->nameLabel()->text(), key->typeMark()->text(),
                            key->isAux() ? QStringLiteral("AUX") : QStringLiteral("-")));
    }

    QString m_dragged; // "<format>:<data>" of the last drag a list started
    QStringList m_told; // the status bar's messages since the last step

    int m_closeWaitMs = 15000;
};

#include "dovrindriverplugin.moc"
