// Test plug-in for the real window with a device. It installs the demo catalogues before
// the device is read, and with TIVEN_DESTINATION_DRIVE set to an output folder waits for
// the device the server reports, opens Configuration -> Screen as a user clicks it, reports
// what the page shows, writes its picture, opens and cancels the new-screen dialog, removes
// the last two screens (the AUX screen, then Screen 2) with their cards' close buttons and
// closes the window.
#include <demodevice.h>
#include <driverplugin.h>

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <korvowidgets/navisliderframe.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <model/device.h>
#include <model/objectbrige.h>

#include <QApplication>
#include <QDialog>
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
        auto previewCells = [dialog] {
            QGraphicsView* view = nullptr;
            for (QGraphicsView* candidate : dialog->findChildren<QGraphicsView*>())
                if (candidate->acceptDrops())
                    view = candidate;
            QList<QPointF> cells;
            if (view && view->scene())
                for (QGraphicsItem* item : view->scene()->items(Qt::AscendingOrder))
                    if (item->type() == QGraphicsItem::UserType + 7)
                        cells << item->sceneBoundingRect().center();
            return cells;
        };
        // Two columns (rows come first), from the columns editor's plus button: the preview
        // then holds more cells than before.
        const auto editors = dialog->findChildren<Korvo::Widgets::ZelkSliderLineEditWidget*>();
        if (editors.size() >= 2) {
            const int before = previewCells().size();
            tiventest::userClick(editors[1]->plusButton());
            if (!tiventest::waitUntil([&] { return previewCells().size() > before; }))
                report(QStringLiteral("previewNotGrown"));
        }
        const QList<QPointF> cells = previewCells();
        int placed = 0;
        for (const auto& output : device->getOutputs()) {
            if (placed >= 2 || placed >= cells.size() || !output.get())
                break;
            bool accepted = false;
            QMetaObject::invokeMethod(dialog, "slot_outputDragMove", Q_RETURN_ARG(bool, accepted),
                                      Q_ARG(QString, output->getName()), Q_ARG(QPointF, cells[placed]));
            if (!accepted)
                continue;
            QMetaObject::invokeMethod(dialog, "slot_outputDropped", Q_ARG(QString, output->getName()),
                                      Q_ARG(QPointF, cells[placed]));
            ++placed;
        }
        report(QStringLiteral("placed=%1").arg(placed));
        QCoreApplication::sendPostedEvents();
        savePicture(dialog, QStringLiteral("newscreen.png"));
        dialog->reject();
        reportRecords(QStringLiteral("newscreen-cancelled"));
    }
};

#include "destinationdriverplugin.moc"
