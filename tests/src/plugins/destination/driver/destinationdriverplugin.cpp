// Test plug-in for the real window with a device. It installs the demo catalogues before
// the device is read, and with TIVEN_DESTINATION_DRIVE set to an output folder waits for
// the device the server reports, opens Configuration -> Screen as a user clicks it, reports
// what the page shows, writes its picture, opens and cancels the new-screen dialog, removes
// the last two screens (the AUX screen, then Screen 2) with their cards' close buttons and
// closes the window. With TIVEN_DESTINATION_SCREENS set as well it runs the screen steps
// instead (see driveScreens): each card's close button, the add button and the new-screen
// dialog, and the Clear button, their questions answered No and then Yes; for a run whose
// name starts with "aux" the AUX screen steps (see driveAuxScreens), for one that starts
// with "drag" the screens dragged on the canvas (see driveScreenDrag); one that starts with
// "open" opens the page, another configuration page and the screen page again.
#include <demodevice.h>
#include <driverplugin.h>

#include <fenwald/screenlayoutwidget.h>

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <korvowidgets/navisliderframe.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <model/auxscreen.h>
#include <korvowidgets/waitingdialog.h>
#include <zelkwidgets/framelessdialog.h>

#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QGraphicsItem>
#include <QGraphicsView>

class DestinationDriverPlugin : public tiventest::DriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "destinationdriver.json")
public:
    // Boxes are answered as a user would, and named in the report.
    DestinationDriverPlugin()
        : DriverPlugin(tiventest::answering("TIVEN_DESTINATION_DRIVE", tiventest::BoxLine::Title, {QMessageBox::Yes},
                                            &Model::testing::installDemoCatalogues)
                           .whenDeviceListed(40000))
    {
    }

private:
    void drive(QWidget* window) override
    {
        const auto device = reportActiveDevice();
        if (device)
            report(QStringLiteral("modelScreens=%1").arg(device->getAllScreens().size()));
        if (!tiventest::openMode(window, "Configuration", "Destination"))
            report(QStringLiteral("noDestinationPage"));
        auto* section = Configuration::ConfigurationModeManager::instance();
        auto cards = [window] {
            int n = 0;
            for (auto* list : window->findChildren<Korvo::Widgets::NaviSliderFrame*>(QStringLiteral("screenList")))
                if (list->isVisible())
                    n += list->getContentButtons().size();
            return n;
        };
        auto items = [window] {
            int n = 0;
            for (auto* view : window->findChildren<QGraphicsView*>(QStringLiteral("graphicsView")))
                if (view->isVisible() && view->scene())
                    for (QGraphicsItem* item : view->scene()->items())
                        n += item->parentItem() == nullptr && item->isVisible();
            return n;
        };
        // The page is shown when its list holds a card and its canvas an item per screen.
        const int screens = device ? int(device->getAllScreens().size()) : 0;
        if (!tiventest::waitUntil([&] {
                return section && section->currentMode() == Zelk::Utils::Id("Destination") && cards() == screens
                    && items() == screens;
            }))
            report(QStringLiteral("pageNotShown"));
        QCoreApplication::sendPostedEvents();
        if (section)
            report(QStringLiteral("child=%1").arg(section->currentMode().toString()));
        report(QStringLiteral("cards=%1").arg(cards()));
        report(QStringLiteral("canvasItems=%1").arg(items()));
        savePicture(window, QStringLiteral("centre.png"));
        if (!qEnvironmentVariableIsEmpty("TIVEN_DESTINATION_SCREENS")) {
            driveScreens(window, device);
            finish(window);
            return;
        }
        placeTwoOutputs(window, device);
        removeLastScreen(window, device, QStringLiteral("aux-removed"));
        removeLastScreen(window, device, QStringLiteral("screen-removed"));
        finish(window);
    }

    // The close button of the list's last screen card, clicked where it is drawn; the
    // boxes it asks are answered Yes. The device's records are reported as `action` once
    // the card is gone.
    void removeLastScreen(QWidget* window, const std::shared_ptr<Model::Device>& device, const QString& action)
    {
        Korvo::Widgets::NaviSliderFrame* list = nullptr;
        for (auto* candidate : window->findChildren<Korvo::Widgets::NaviSliderFrame*>(QStringLiteral("screenList")))
            if (candidate->isVisible())
                list = candidate;
        if (!list || !device || list->getContentButtons().isEmpty())
            return;
        const int before = list->getContentButtons().size();
        QToolButton* close = nullptr;
        for (QToolButton* b : list->getContentButtons().last()->findChildren<QToolButton*>())
            if (b->property("closeButton").toBool())
                close = b;
        if (!close || !close->isVisible()) {
            report(QStringLiteral("noCloseButton"));
            return;
        }
        QTest::mouseClick(close, Qt::LeftButton, Qt::NoModifier, close->rect().center());
        tiventest::waitUntil([&] { return list->getContentButtons().size() < before; });
        report(QStringLiteral("%1=%2 cards, %3 screens")
                   .arg(action)
                   .arg(list->getContentButtons().size())
                   .arg(device->getAllScreens().size()));
        reportRecords(action);
    }

    // Opens the new-screen dialog from the list's add button and drops two outputs on its
    // preview cells as the tiles' drags would, then writes its picture and cancels.
    void placeTwoOutputs(QWidget* window, const std::shared_ptr<Model::Device>& device)
    {
        Korvo::Widgets::NaviSliderFrame* list = nullptr;
        for (auto* candidate : window->findChildren<Korvo::Widgets::NaviSliderFrame*>(QStringLiteral("screenList")))
            if (candidate->isVisible())
                list = candidate;
        QToolButton* add = list ? list->getPredefinedNaviButton(Korvo::Widgets::NaviSliderFrame::NaviAdd) : nullptr;
        if (!add || !device)
            return;
        reportRecords(QStringLiteral("shown"));
        tiventest::userClick(add);
        QDialog* dialog = nullptr;
        tiventest::waitUntil([&dialog] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && top->property("isAddScreenDialog").toBool())
                    dialog = qobject_cast<QDialog*>(top);
            return dialog != nullptr;
        });
        report(QStringLiteral("dialog=%1").arg(dialog ? 1 : 0));
        if (!dialog)
            return;
        const int placed = putTwoOutputsOnPreview(dialog, device, "previewNotGrown");
        report(QStringLiteral("placed=%1").arg(placed));
        QCoreApplication::sendPostedEvents();
        savePicture(dialog, QStringLiteral("newscreen.png"));
        dialog->reject();
        reportRecords(QStringLiteral("newscreen-cancelled"));
    }

    // The screen steps, the same on every device: each reports the device's records and
    // the line "<step>: cards=<titles> canvas=<screen items> model=<screens> dialog=<0|1>
    // waiting=<shown waiting dialogs> told=<boxes>", and writes <step>.png.
    void driveScreens(QWidget* window, const std::shared_ptr<Model::Device>& device)
    {
        if (!device)
            return;
        boxesSinceLast();
        screenStep(window, device, QStringLiteral("shown"), [] {});
        // A run whose name starts with "open" opens the page, then another configuration
        // page ("away") and the screen page again ("reopened"), each with a click.
        if (qEnvironmentVariable("TIVEN_DESTINATION_SCREENS").startsWith(QLatin1String("open"))) {
            if (!tiventest::openMode(window, "Configuration", "Braskel"))
                report(QStringLiteral("noDevicePage"));
            reportRecords(QStringLiteral("away"));
            screenStep(window, device, QStringLiteral("reopened"), [&] {
                if (!tiventest::openMode(window, "Configuration", "Destination"))
                    report(QStringLiteral("noDestinationPage"));
            });
            return;
        }
        if (qEnvironmentVariable("TIVEN_DESTINATION_SCREENS").startsWith(QLatin1String("drag"))) {
            driveScreenDrag(window, device);
            return;
        }
        if (qEnvironmentVariable("TIVEN_DESTINATION_SCREENS").startsWith(QLatin1String("aux"))) {
            driveAuxScreens(window, device);
            return;
        }
        // The AUX screen's card (the list's last): its question answered No, then Yes.
        noThenYes(window, device, QStringLiteral("close"), [&] { clickLastClose(window); });
        waitForStoredScreens(device);
        // The new-screen dialog with two outputs on two columns: Cancel, then OK. A dialog
        // that stays open after OK is cancelled as its own step.
        screenStep(window, device, QStringLiteral("newscreen-cancel"), [&] {
            if (auto* dialog = dialogWithTwoOutputs(window, device))
                tiventest::clickNow(dialog->cancelButton());
        });
        screenStep(window, device, QStringLiteral("newscreen-ok"), [&] {
            if (auto* dialog = dialogWithTwoOutputs(window, device))
                tiventest::clickNow(dialog->okButton());
        });
        if (auto* dialog = shownNewScreenDialog())
            screenStep(window, device, QStringLiteral("newscreen-closed"),
                       [dialog] { tiventest::clickNow(dialog->cancelButton()); });
        // The Clear button: No, then Yes.
        noThenYes(window, device, QStringLiteral("clear"), [&] { clickClear(window); });
    }

    // The device stores its document a moment after a change it took, on a channel of its
    // own: this waits (bounded) until the stored document holds as many screens as the
    // model, as an operator's next click comes after that.
    void waitForStoredScreens(const std::shared_ptr<Model::Device>& device)
    {
        const qint64 pid = qEnvironmentVariableIntValue("TIVEN_EMULATOR_PID");
        const QString path = qEnvironmentVariable("TIVEN_EMULATOR_STATE_FILE");
        if (pid <= 0 || path.isEmpty())
            return;
        const int screens = int(device->getScreens().size() + device->getAuxScreens().size());
        const bool stored = tiventest::waitUntil(
            [&] {
                const QJsonObject document = tiventest::emulator::documentOf(
                    tiventest::emulator::deviceAt(tiventest::emulator::snapshot(pid, path), device->getIPAddress()));
                return document.value(QLatin1String("screens")).toArray().size()
                           + document.value(QLatin1String("auxScreens")).toArray().size()
                       == screens;
            },
            5000);
        if (!stored)
            report(QStringLiteral("notStored"));
    }

    // Two steps "<name>-no" and "<name>-yes": the click, its question answered No, then
    // the click again, answered Yes.
    template <class Click>
    void noThenYes(QWidget* window, const std::shared_ptr<Model::Device>& device, const QString& name, Click click)
    {
        for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes})
            screenStep(window, device, name + (answer == QMessageBox::No ? "-no" : "-yes"), [&] {
                answerBoxes(tiventest::BoxLine::Text, {answer});
                click();
            });
    }

    // The AUX screen steps: the new-screen dialog while the device holds its AUX screen
    // (cancelled), the AUX screen's card closed (Yes), then the dialog again with the AUX
    // kind chosen, every free AUX output on its cells, and OK; a dialog that stays open is
    // cancelled as its own step. Each dialog step reports "<step>-kinds: regular=<on|off>
    // aux=<on|off> placed=<outputs>" as the dialog offered them.
    void driveAuxScreens(QWidget* window, const std::shared_ptr<Model::Device>& device)
    {
        screenStep(window, device, QStringLiteral("newaux-held"), [&] {
            if (auto* dialog = dialogWithAuxOutputs(window, device, QStringLiteral("newaux-held")))
                tiventest::clickNow(dialog->cancelButton());
        });
        screenStep(window, device, QStringLiteral("close-yes"), [&] {
            answerBoxes(tiventest::BoxLine::Text, {QMessageBox::Yes});
            clickLastClose(window);
        });
        screenStep(window, device, QStringLiteral("newaux-ok"), [&] {
            if (auto* dialog = dialogWithAuxOutputs(window, device, QStringLiteral("newaux-ok")))
                tiventest::clickNow(dialog->okButton());
        });
        if (auto* dialog = shownNewScreenDialog())
            screenStep(window, device, QStringLiteral("newaux-closed"),
                       [dialog] { tiventest::clickNow(dialog->cancelButton()); });
    }

    // The AUX screen and then a regular screen dragged on the page's canvas, each pressed on
    // a point of its caption band that is drawn on top: pressed and released in place
    // ("drag-clicked", the AUX screen), then dragged with the left button held and released
    // 60 right and 40 down ("drag-moved", the AUX screen; "drag-screen-moved", the first
    // regular screen whose caption shows). Each step reports "<step>: screen=<name>
    // item=<x,y> model=<x,y,w,h> said=<failures>" for that screen: where its item is drawn
    // on the canvas, its canvas rectangle in the model, and the failures the status bar told.
    void driveScreenDrag(QWidget* window, const std::shared_ptr<Model::Device>& device)
    {
        QGraphicsView* view = nullptr;
        for (auto* candidate : window->findChildren<QGraphicsView*>(QStringLiteral("graphicsView")))
            if (candidate->isVisible() && candidate->scene())
                view = candidate;
        if (!view) {
            report(QStringLiteral("noCanvas"));
            return;
        }
        std::vector<std::shared_ptr<Model::ScreenBase>> regular;
        for (const auto& screen : device->getScreens())
            regular.push_back(screen);
        std::vector<std::shared_ptr<Model::ScreenBase>> aux;
        for (const auto& screen : device->getAuxScreens())
            aux.push_back(screen);
        dragScreen(view, window, aux, QStringLiteral("drag-clicked"), {});
        dragScreen(view, window, aux, QStringLiteral("drag-moved"), QPoint(60, 40));
        dragScreen(view, window, regular, QStringLiteral("drag-screen-moved"), QPoint(60, 40));
    }

    // The first of `screens` whose caption band shows on the canvas, pressed there, moved by
    // `by` with the left button held (not at all when null) and released.
    void dragScreen(QGraphicsView* view, QWidget* window, const std::vector<std::shared_ptr<Model::ScreenBase>>& screens,
                    const QString& step, QPoint by)
    {
        std::shared_ptr<Model::ScreenBase> screen;
        Fenwald::ScreenLayoutWidget* item = nullptr;
        QPoint caption;
        for (const auto& candidate : screens) {
            for (QGraphicsItem* root : view->scene()->items()) {
                auto* layout = dynamic_cast<Fenwald::ScreenLayoutWidget*>(root);
                if (screen || !layout || layout->parentItem() || layout->caption() != candidate->getName())
                    continue;
                const QRectF band = layout->sceneBoundingRect();
                for (qreal x = band.left() + 10; x < band.right() - 10 && !screen; x += 10) {
                    const QPoint at = view->mapFromScene(QPointF(x, band.top() + 8));
                    QGraphicsItem* hit = view->itemAt(at);
                    while (hit && hit->parentItem())
                        hit = hit->parentItem();
                    if (hit == layout) {
                        screen = candidate;
                        item = layout;
                        caption = at;
                    }
                }
            }
        }
        if (!screen) {
            report(QStringLiteral("noScreenItem=%1").arg(step));
            return;
        }
        const QRect before = screen->rect();
        // The failures the status bar tells during the step; it is emptied first, as it
        // tells a message again only once it changed.
        QStringList said;
        QMetaObject::Connection told;
        if (QStatusBar* bar = Core::ICore::statusBar()) {
            bar->clearMessage();
            told = connect(bar, &QStatusBar::messageChanged, bar, [&said](const QString& message) {
                if (message.contains(QLatin1String("failure reason")))
                    said << message;
            });
        }
        QWidget* viewport = view->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, caption);
        for (int i = 1; i <= 4 && !by.isNull(); ++i) {
            const QPoint p = caption + by * i / 4;
            QMouseEvent moved(QEvent::MouseMove, p, viewport->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &moved);
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, caption + by);
        // A move is done once the model holds a new place, or the user is told that the
        // device refused the one the release sent.
        if (!by.isNull())
            tiventest::waitUntil([&] { return screen->rect() != before || !said.isEmpty(); }, 3000);
        QCoreApplication::sendPostedEvents();
        disconnect(told);
        savePicture(window, step + QStringLiteral(".png"));
        const QRect held = screen->rect();
        reportShown(step, QStringLiteral("screen=%1 item=%2,%3 model=%4,%5,%6,%7 said=%8")
                              .arg(screen->getName())
                              .arg(item->pos().x())
                              .arg(item->pos().y())
                              .arg(held.x())
                              .arg(held.y())
                              .arg(held.width())
                              .arg(held.height())
                              .arg(said.join(QLatin1Char(';'))));
    }

    // The screen list's add button clicked, and the new-screen dialog it opens; null (and
    // a "no..." line) when there is no add button, or when the dialog did not come up.
    Zelk::Widgets::FramelessDialog* openNewScreenDialog(QWidget* window)
    {
        auto* list = shownScreenList(window);
        QToolButton* add = list ? list->getPredefinedNaviButton(Korvo::Widgets::NaviSliderFrame::NaviAdd) : nullptr;
        if (!add) {
            report(QStringLiteral("noAddButton"));
            return nullptr;
        }
        tiventest::userClick(add);
        Zelk::Widgets::FramelessDialog* dialog = nullptr;
        tiventest::waitUntil([&dialog] { return (dialog = shownNewScreenDialog()) != nullptr; });
        if (!dialog)
            report(QStringLiteral("noNewScreenDialog"));
        return dialog;
    }

    // The add button, then the AUX kind clicked where it is drawn (when the dialog offers
    // it) and every AUX output the dialog takes put on its cells in the order of the
    // device's outputs; null when the dialog did not come up.
    Zelk::Widgets::FramelessDialog* dialogWithAuxOutputs(QWidget* window, const std::shared_ptr<Model::Device>& device,
                                                         const QString& step)
    {
        Zelk::Widgets::FramelessDialog* dialog = openNewScreenDialog(window);
        if (!dialog)
            return nullptr;
        QButtonGroup* kinds = dialog->findChild<QButtonGroup*>();
        if (!kinds || !kinds->button(0) || !kinds->button(1)) {
            report(QStringLiteral("noNewScreenKinds"));
            return dialog;
        }
        QAbstractButton* aux = kinds->button(1);
        const auto state = [](QAbstractButton* b) { return QLatin1String(b->isVisible() && b->isEnabled() ? "on" : "off"); };
        const QString offered = QStringLiteral("regular=%1 aux=%2").arg(state(kinds->button(0)), state(aux));
        if (aux->isVisible() && aux->isEnabled())
            tiventest::clickNow(aux);
        QCoreApplication::sendPostedEvents();
        QStringList placed;
        if (aux->isChecked())
            placed = putAuxOutputsOnPreview(dialog, device);
        QCoreApplication::sendPostedEvents();
        savePicture(dialog, step + QStringLiteral("-dialog.png"));
        report(QStringLiteral("%1-kinds: %2 placed=%3").arg(step, offered, placed.join(QLatin1Char(','))));
        return dialog;
    }

    // Every free AUX output of the device on the preview's cells, one per cell in the
    // cells' order, as the preview's drop handling takes them; the names placed.
    QStringList putAuxOutputsOnPreview(QWidget* dialog, const std::shared_ptr<Model::Device>& device)
    {
        const QList<QPointF> cells = previewCells(dialog);
        QStringList placed;
        for (const auto& output : device->getOutputs()) {
            if (placed.size() >= cells.size())
                break;
            if (!output.get() || output->getOutputType() != Model::Output::AuxOutput)
                continue;
            if (dropOutputOnPreview(dialog, output->getName(), cells[placed.size()]))
                placed << output->getName();
        }
        return placed;
    }

    // The centres of the new-screen dialog's preview cells, in the preview's order.
    static QList<QPointF> previewCells(QWidget* dialog)
    {
        QList<QPointF> cells;
        for (QGraphicsView* view : dialog->findChildren<QGraphicsView*>())
            if (view->acceptDrops() && view->scene())
                for (QGraphicsItem* item : view->scene()->items(Qt::AscendingOrder))
                    if (item->type() == QGraphicsItem::UserType + 7)
                        cells << item->sceneBoundingRect().center();
        return cells;
    }

    // An output dragged over a preview cell and dropped there, as the preview's drop
    // handling takes it; false when the preview refused it at the drag.
    static bool dropOutputOnPreview(QWidget* dialog, const QString& output, QPointF cell)
    {
        bool accepted = false;
        QMetaObject::invokeMethod(dialog, "slot_outputDragMove", Q_RETURN_ARG(bool, accepted), Q_ARG(QString, output),
                                  Q_ARG(QPointF, cell));
        if (accepted)
            QMetaObject::invokeMethod(dialog, "slot_outputDropped", Q_ARG(QString, output), Q_ARG(QPointF, cell));
        return accepted;
    }

    template <class Action>
    void screenStep(QWidget* window, const std::shared_ptr<Model::Device>& device, const QString& step, Action action)
    {
        action();
        // The page has followed the model once its list and canvas hold one entry per screen.
        const auto settled = [&] {
            const int screens = int(device->getScreens().size() + device->getAuxScreens().size());
            return int(cardTitles(window).size()) == screens && canvasItems(window) == screens;
        };
        if (!tiventest::waitUntil(settled, 5000))
            report(QStringLiteral("notSettled=%1").arg(step));
        QCoreApplication::sendPostedEvents();
        savePicture(window, step + QStringLiteral(".png"));
        QStringList model;
        for (const auto& screen : device->getScreens())
            model << screen->getName();
        for (const auto& screen : device->getAuxScreens())
            model << screen->getName();
        int waiting = 0;
        for (auto* dialog : window->findChildren<Korvo::Widgets::WaitingDialog*>())
            waiting += dialog->isVisible();
        reportShown(step, QStringLiteral("cards=%1 canvas=%2 model=%3 dialog=%4 waiting=%5")
                              .arg(cardTitles(window).join(QLatin1Char(',')))
                              .arg(canvasItems(window))
                              .arg(model.join(QLatin1Char(',')))
                              .arg(shownNewScreenDialog() ? 1 : 0)
                              .arg(waiting));
    }

    static Korvo::Widgets::NaviSliderFrame* shownScreenList(QWidget* window)
    {
        for (auto* list : window->findChildren<Korvo::Widgets::NaviSliderFrame*>(QStringLiteral("screenList")))
            if (list->isVisible())
                return list;
        return nullptr;
    }

    // The list's cards in their order, each as "<title>:<its outputs line>".
    static QStringList cardTitles(QWidget* window)
    {
        QStringList titles;
        if (auto* list = shownScreenList(window))
            for (QAbstractButton* card : list->getContentButtons()) {
                QString title;
                QString outputs;
                for (QWidget* child : card->findChildren<QWidget*>()) {
                    if (child->property("screenTitle").toBool())
                        title = child->property("text").toString();
                    else if (child->property("screenContent").toBool())
                        outputs = child->property("text").toString(); // the last content line
                }
                titles << title + QLatin1Char(':') + outputs.section(QLatin1Char(' '), 0, 0);
            }
        return titles;
    }

    // The screens drawn on the page's canvas.
    static int canvasItems(QWidget* window)
    {
        int n = 0;
        for (auto* view : window->findChildren<QGraphicsView*>(QStringLiteral("graphicsView")))
            if (view->isVisible() && view->scene())
                for (QGraphicsItem* item : view->scene()->items())
                    n += item->parentItem() == nullptr && item->isVisible();
        return n;
    }

    void clickLastClose(QWidget* window)
    {
        auto* list = shownScreenList(window);
        if (!list || list->getContentButtons().isEmpty()) {
            report(QStringLiteral("noScreenCard"));
            return;
        }
        for (QToolButton* b : list->getContentButtons().last()->findChildren<QToolButton*>())
            if (b->property("closeButton").toBool() && b->isVisible()) {
                tiventest::clickNow(b);
                return;
            }
        report(QStringLiteral("noCloseButton"));
    }

    void clickClear(QWidget* window)
    {
        for (auto* button : window->findChildren<QToolButton*>(QStringLiteral("buttonClear")))
            if (button->isVisible()) {
                clickDrawn(button);
                return;
            }
        report(QStringLiteral("noClearButton"));
    }

    static Zelk::Widgets::FramelessDialog* shownNewScreenDialog()
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->property("isAddScreenDialog").toBool())
                return qobject_cast<Zelk::Widgets::FramelessDialog*>(top);
        return nullptr;
    }

    // The add button, then two columns and the first two outputs the dialog takes on its
    // two cells; null (and a "no..." line) when the dialog did not come up.
    Zelk::Widgets::FramelessDialog* dialogWithTwoOutputs(QWidget* window, const std::shared_ptr<Model::Device>& device)
    {
        Zelk::Widgets::FramelessDialog* dialog = openNewScreenDialog(window);
        if (!dialog)
            return nullptr;
        const int placed = putTwoOutputsOnPreview(dialog, device, "notGrown");
        if (placed != 2)
            report(QStringLiteral("notPlaced=%1").arg(placed));
        QCoreApplication::sendPostedEvents();
        return dialog;
    }
    // Two columns on the new-screen dialog (rows come first), from the columns editor's
    // plus button, then two of the device's outputs put on its preview's first cells as the
    // preview's drop handling takes them; `notGrown` is reported when the preview did not
    // grow. Returns the number of outputs placed.
    int putTwoOutputsOnPreview(QWidget* dialog, const std::shared_ptr<Model::Device>& device, const char* notGrown)
    {
        const auto editors = dialog->findChildren<Korvo::Widgets::ZelkSliderLineEditWidget*>();
        if (editors.size() >= 2) {
            const int before = previewCells(dialog).size();
            tiventest::userClick(editors[1]->plusButton());
            if (!tiventest::waitUntil([&] { return previewCells(dialog).size() > before; }))
                report(QLatin1String(notGrown));
        }
        const QList<QPointF> cells = previewCells(dialog);
        int placed = 0;
        for (const auto& output : device->getOutputs()) {
            if (placed >= 2 || placed >= cells.size() || !output.get())
                break;
            if (dropOutputOnPreview(dialog, output->getName(), cells[placed]))
                ++placed;
        }
        return placed;
    }
};

#include "destinationdriverplugin.moc"
