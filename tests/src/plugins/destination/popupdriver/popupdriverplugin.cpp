// Test plug-in for the real window with a device. It installs the demo catalogues before
// the device is read, and with TIVEN_POPUP_DRIVE set to an output folder waits for the
// device the server reports, switches border fusion and output areas on for it, opens
// Configuration -> Screen, selects Screen 1 and presses Ctrl+Q as a user would. In the
// pop-up it shows each tab and writes its picture, re-lays Screen 1 to 1x4 and back to
// 2x2 with the layout buttons, edits each page as an operator does (the general page's
// test pattern and name, the colour sliders and resets, the output's area, the first
// output's origin and border fusion, the screen's actual size) and re-lays the screen
// through the grid dialog; after each step it reports the device's record count and what
// the page shows, and closes the window.
#include <demodevice.h>
#include <driverplugin.h>

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <coreplugin/propertypopupplaceholder.h>
#include <korvowidgets/navisliderframe.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/screen.h>

#include <korvowidgets/supplememtcolorwidget.h>
#include <korvowidgets/supplememtinterceptwidget.h>
#include <korvowidgets/testpictureframes.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <model/output.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QTabBar>
#include <QWindow>

class PopupDriverPlugin : public tiventest::DriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "popupdriver.json")
public:
    PopupDriverPlugin()
        : DriverPlugin(tiventest::answering("TIVEN_POPUP_DRIVE", tiventest::BoxLine::TitleAndText, {QMessageBox::Yes},
                                            &Model::testing::installDemoCatalogues)
                           .whenDeviceListed(45000)
                           .reportingTo(QStringLiteral("popup-report.txt")))
    {
    }

private:
    void drive(QWidget* window) override
    {
        const auto device = reportActiveDevice();
        if (!device || device->getScreens().empty()) {
            finish(window);
            return;
        }
        device->deviceConfig().borderFuseSupported = true;
        device->deviceConfig().outputAreaSupported = true;
        if (!tiventest::openMode(window, "Configuration", "Destination"))
            report(QStringLiteral("noDestinationPage"));
        m_screen = device->getScreens().front();
        auto* hub = Model::object_brige::instance();
        // The user clicks the first screen's card in the page's list (a checked card is
        // the selected one already).
        const auto firstCard = [window]() -> QAbstractButton* {
            for (auto* list : window->findChildren<Korvo::Widgets::NaviSliderFrame*>(QStringLiteral("screenList")))
                if (list->isVisible() && !list->getContentButtons().isEmpty())
                    return list->getContentButtons().first();
            return nullptr;
        };
        if (!tiventest::waitUntil([&firstCard] { return firstCard() != nullptr; }))
            report(QStringLiteral("noScreenCard"));
        else if (!firstCard()->isChecked())
            tiventest::clickNow(firstCard());
        if (!tiventest::waitUntil([this, hub] {
                const auto selected = hub->selectedScreen();
                return hub->activeScreen() == m_screen && selected.size() == 1 && selected.front() == m_screen;
            }))
            report(QStringLiteral("noScreenSelected"));
        QCoreApplication::sendPostedEvents();
        window->activateWindow();
        if (!tiventest::waitUntil([window] { return window->isActiveWindow(); }))
            report(QStringLiteral("windowInactive"));
        // The pop-up runs modally: it is driven from inside its own event loop once it is
        // shown with its tabs and its first page.
        lookWhileOpen(&popupReady, [this] { drivePopup(); }, [window] {
            // Ctrl+Q, as the user presses it on the main window.
            QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Q, Qt::ControlModifier);
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Q, Qt::ControlModifier);
            if (QWindow* handle = window->windowHandle()) {
                QApplication::sendEvent(handle, &press);
                QApplication::sendEvent(handle, &key);
            }
        });
        if (!m_popupSeen)
            report(QStringLiteral("noPopup"));
        finish(window);
    }

    static QString gridText(const std::shared_ptr<Model::Screen>& screen)
    {
        return QStringLiteral("%1x%2/%3")
            .arg(screen->getGrid().first)
            .arg(screen->getGrid().second)
            .arg(screen->getOutputs().size());
    }

    static bool popupReady()
    {
        Core::PropertyPopupPlaceHolder* popup = Core::PropertyPopupPlaceHolder::getInstance();
        if (!popup || !popup->isVisible() || !popup->findChild<QWidget*>(QStringLiteral("ScreenDetailView")))
            return false;
        QTabBar* bar = tiventest::navigationTabBar(popup);
        return bar && bar->count() > 0 && tiventest::navigationPageShown(bar);
    }

    void drivePopup()
    {
        Core::PropertyPopupPlaceHolder* popup = Core::PropertyPopupPlaceHolder::getInstance();
        if (!popup || !popup->isVisible())
            return;
        m_popupSeen = true;
        report(QStringLiteral("popupSize=%1x%2").arg(popup->width()).arg(popup->height()));
        QWidget* view = popup->findChild<QWidget*>(QStringLiteral("ScreenDetailView"));
        QTabBar* bar = tiventest::navigationTabBar(popup);
        if (!view || !bar) {
            report(QStringLiteral("noView"));
            popup->close();
            return;
        }
        QStringList tabs;
        for (int i = 0; i < bar->count(); ++i)
            tabs << bar->tabText(i);
        report(QStringLiteral("tabs=%1").arg(tabs.join(',')));
        const char* names[] = {"general", "color", "output", "advance"};
        for (int kind = 0; kind < 4; ++kind) {
            int index = -1;
            for (int i = 0; i < bar->count(); ++i)
                if (bar->tabData(i).toInt() == kind)
                    index = i;
            tiventest::clickTab(bar, index);
            if (index < 0
                || !tiventest::waitUntil([bar, index] { return bar->currentIndex() == index && tiventest::navigationPageShown(bar); }))
                report(QStringLiteral("noPage=%1").arg(QLatin1String(names[kind])));
            QCoreApplication::sendPostedEvents();
            savePicture(popup, QStringLiteral("popup-%1.png").arg(QLatin1String(names[kind])));
        }
        auto* canvas = view->findChild<QGraphicsView*>(QStringLiteral("graphicsView"));
        auto countItems = [canvas] {
            int n = 0;
            if (canvas && canvas->scene())
                for (QGraphicsItem* item : canvas->scene()->items())
                    n += item->type() == QGraphicsItem::UserType + 5;
            return n;
        };
        report(QStringLiteral("grid=%1 items=%2").arg(gridText(m_screen)).arg(countItems()));
        // A new user tries the 1x4 template and then goes back to 2x2; the device's records
        // are counted before and after each.
        reportRecords(QStringLiteral("opened"));
        for (const char* button : {"button1x4", "button2x2"}) {
            auto* b = view->findChild<QAbstractButton*>(QLatin1String(button));
            if (!b || !b->isEnabled()) {
                report(QStringLiteral("disabled=%1").arg(QLatin1String(button)));
                continue;
            }
            tiventest::userClick(b);
            const int rows = b->property("rows").toInt();
            const int cols = b->property("cols").toInt();
            // The re-layout is done when the screen holds the button's grid and the canvas
            // shows a tile for each of its outputs.
            if (!tiventest::waitUntil([this, rows, cols, &countItems] {
                    const auto grid = m_screen->getGrid();
                    return grid.first == rows && grid.second == cols && countItems() == m_screen->getOutputs().size();
                }))
                report(QStringLiteral("notReLaid=%1").arg(QLatin1String(button)));
            QCoreApplication::sendPostedEvents();
            report(QStringLiteral("%1 grid=%2 items=%3").arg(QLatin1String(button), gridText(m_screen)).arg(countItems()));
            reportRecords(QLatin1String(button));
        }
        editGeneralPage(popup, bar);
        editColorPage(popup, bar);
        editAdvancePage(popup, bar);
        editOutputPage(popup, bar);
        editGridDialog(view);
        popup->close();
    }

    // Shows the tab of that page kind with a click on it; the page once it is shown.
    QWidget* showPage(QTabBar* bar, int kind, const char* className, const char* name)
    {
        int index = -1;
        for (int i = 0; i < bar->count(); ++i)
            if (bar->tabData(i).toInt() == kind)
                index = i;
        tiventest::clickTab(bar, index);
        QWidget* page = nullptr;
        tiventest::waitUntil([&] {
            page = tiventest::widgetOfClass(bar->window(), className);
            return index >= 0 && bar->currentIndex() == index && page && page->isVisible();
        });
        QCoreApplication::sendPostedEvents();
        if (!page || !page->isVisible()) {
            report(QStringLiteral("noPage=%1").arg(QLatin1String(name)));
            return nullptr;
        }
        return page;
    }

    static Korvo::Widgets::ZelkSliderLineEditWidget* editorTitled(QWidget* page, const QString& title)
    {
        for (auto* editor : page->findChildren<Korvo::Widgets::ZelkSliderLineEditWidget*>())
            if (editor->getTitle() == title && editor->isVisible())
                return editor;
        return nullptr;
    }

    // A text typed into a value editor's box as a user does: a click, the old text
    // selected away, the new one, Return.
    static void typeText(Korvo::Widgets::ZelkSliderLineEditWidget* editor, const QString& text)
    {
        QWidget* box = editor->getSpinBox();
        tiventest::clickAt(box);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // The shown push button reading `text` whose row is nearest to `near`'s.
    static QPushButton* buttonNear(QWidget* page, const QString& text, QWidget* near)
    {
        QPushButton* best = nullptr;
        int distance = INT_MAX;
        const int y = near ? near->mapTo(page, near->rect().center()).y() : 0;
        for (auto* button : page->findChildren<QPushButton*>())
            if (button->text() == text && button->isVisible()) {
                const int d = qAbs(button->mapTo(page, button->rect().center()).y() - y);
                if (d < distance) {
                    distance = d;
                    best = button;
                }
            }
        return best;
    }

    // The output's fusion as the model holds it: "edge:enable:gamma:width" per edge.
    static QString fusionText(const Model::Output* output)
    {
        QStringList edges;
        for (const auto& f : output->getBorderFuseList())
            edges << QStringLiteral("%1:%2:%3:%4").arg(int(f.getBorderType())).arg(f.getEnable()).arg(f.getGamma()).arg(f.getWidth());
        return edges.join(QLatin1Char(','));
    }

    void step(const QString& name, const QString& shown)
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        report(QStringLiteral("%1 %2").arg(name, shown));
        reportRecords(name);
    }

    void editGeneralPage(QWidget* popup, QTabBar* bar)
    {
        QWidget* page = showPage(bar, 0, "Destination::Internal::DestinationSupplementGeneral", "general");
        auto* picker = page ? page->findChild<Korvo::Widgets::TestPictureFrames*>() : nullptr;
        auto* box = page ? page->findChild<QCheckBox*>() : nullptr;
        auto* name = page ? page->findChild<QLineEdit*>() : nullptr;
        if (!picker || !box || !name) {
            report(QStringLiteral("noGeneralControls"));
            return;
        }
        const auto shown = [this, picker, box] {
            auto* meta = Korvo::Widgets::TestPictureFrames::metaOf(picker->getCurrentAbstract());
            return QStringLiteral("box=%1 picker=%2 current=%3 levels=%4/%5/%6 screen=%7/%8/%9/%10")
                .arg(box->isChecked())
                .arg(picker->isEnabled())
                .arg(meta ? int(meta->pattern.id) : -1)
                .arg(picker->gridEditor()->getCurValue())
                .arg(picker->speedEditor()->getCurValue())
                .arg(picker->brightnessEditor()->getCurValue())
                .arg(m_screen->getTestPattern())
                .arg(m_screen->getTestPatternGrid())
                .arg(m_screen->getTestPatternSpeed())
                .arg(m_screen->getTestPatternBright());
        };
        // Test pattern on with a click on the box.
        tiventest::clickAt(box, tiventest::indicatorOf(box));
        step(QStringLiteral("general-on"), shown());
        // The fifth picture (vertical bars).
        QList<QAbstractButton*> pictures;
        for (auto* b : picker->patternArea()->findChildren<QAbstractButton*>())
            if (Korvo::Widgets::TestPictureFrames::metaOf(b) && b->isVisible())
                pictures << b;
        report(QStringLiteral("pictures=%1").arg(pictures.size()));
        if (pictures.size() > 4)
            tiventest::clickAt(pictures.at(4));
        step(QStringLiteral("general-pattern"), shown());
        // The grid level typed: 3.
        typeText(picker->gridEditor(), QStringLiteral("3"));
        step(QStringLiteral("general-grid"), shown());
        // The speed level one up with its plus button.
        tiventest::clickAt(picker->speedEditor()->plusButton());
        step(QStringLiteral("general-speed"), shown());
        // Test pattern off.
        tiventest::clickAt(box, tiventest::indicatorOf(box));
        step(QStringLiteral("general-off"), shown());
        savePicture(popup, QStringLiteral("popup-general-edited.png"));
        // The name: the old one selected away, "Main" typed, Return.
        tiventest::clickAt(name);
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, QStringLiteral("Main"));
        QTest::keyClick(name, Qt::Key_Return);
        step(QStringLiteral("general-name"), QStringLiteral("name=%1 screen=%2").arg(name->text(), m_screen->getName()));
    }

    void editColorPage(QWidget* popup, QTabBar* bar)
    {
        QWidget* page = showPage(bar, 1, "Destination::Internal::DestinationSupplementColor", "color");
        auto* gamma = page ? editorTitled(page, QStringLiteral("Gamma")) : nullptr;
        auto* hue = page ? editorTitled(page, QStringLiteral("Hue")) : nullptr;
        auto* saturation = page ? editorTitled(page, QStringLiteral("Saturation")) : nullptr;
        const auto colours = page ? page->findChildren<Korvo::Widgets::SupplememtColorWidget*>()
                                  : QList<Korvo::Widgets::SupplememtColorWidget*>();
        if (!gamma || !hue || !saturation || colours.size() != 2) {
            report(QStringLiteral("noColorControls"));
            return;
        }
        // Contrast is drawn above brightness.
        auto* contrast = colours.at(0)->y() < colours.at(1)->y() ? colours.at(0) : colours.at(1);
        auto* brightness = contrast == colours.at(0) ? colours.at(1) : colours.at(0);
        const auto shown = [this, gamma, hue, saturation, brightness, contrast] {
            const Model::ColorProperty c = m_screen->getColorProperty();
            return QStringLiteral("page=%1/%2/%3/%4/%5 screen=%6/%7/%8/%9/%10")
                .arg(gamma->getCurValue())
                .arg(hue->getCurValue())
                .arg(saturation->getCurValue())
                .arg(brightness->allSlider()->getCurValue())
                .arg(contrast->allSlider()->getCurValue())
                .arg(c.getGamma())
                .arg(c.getTone())
                .arg(c.getSaturation())
                .arg(c.getRgbBrightness().all())
                .arg(c.getRgbContrast().all());
        };
        step(QStringLiteral("color-shown"), shown());
        typeText(gamma, QStringLiteral("2.2"));
        step(QStringLiteral("color-gamma"), shown());
        tiventest::clickAt(hue->plusButton());
        step(QStringLiteral("color-hue"), shown());
        typeText(saturation, QStringLiteral("70"));
        step(QStringLiteral("color-saturation"), shown());
        typeText(brightness->allSlider(), QStringLiteral("60"));
        step(QStringLiteral("color-brightness"), shown());
        typeText(contrast->allSlider(), QStringLiteral("40"));
        step(QStringLiteral("color-contrast"), shown());
        savePicture(popup, QStringLiteral("popup-color-edited.png"));
        tiventest::clickAt(brightness->button());
        step(QStringLiteral("color-brightness-reset"), shown());
        tiventest::clickAt(buttonNear(page, QStringLiteral("Reset"), gamma));
        step(QStringLiteral("color-reset"), shown());
    }

    void editOutputPage(QWidget* popup, QTabBar* bar)
    {
        QWidget* page = showPage(bar, 2, "Destination::Internal::DestinationSupplementOutput", "output");
        auto* editor = page ? page->findChild<Korvo::Widgets::SupplememtInterceptWidget*>() : nullptr;
        QPushButton* apply = nullptr;
        QPushButton* reset = nullptr;
        for (auto* b : page ? page->findChildren<QPushButton*>() : QList<QPushButton*>())
            if (b->isVisible() && b->parentWidget() == page) {
                if (b->text() == QLatin1String("Apply"))
                    apply = b;
                else if (b->text() == QLatin1String("Reset"))
                    reset = b;
            }
        const auto selected = Model::object_brige::instance()->selectedOutputs();
        if (!editor || !apply || !reset || selected.empty() || !selected.front()) {
            report(QStringLiteral("noOutputControls"));
            return;
        }
        Model::Output* output = selected.front().data();
        const auto shown = [editor, output] {
            const QRect r = output->getIntercept();
            return QStringLiteral("output=%1 page=%2 model=%3,%4,%5x%6/%7 fusion=%8")
                .arg(output->getKeyNo())
                .arg(tiventest::cropShown(editor))
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height())
                .arg(output->getInterceptEnable())
                .arg(fusionText(output));
        };
        step(QStringLiteral("output-shown"), shown());
        // Width 1600 and X 100 typed: only the diagram follows.
        typeText(editor->widthSlider(), QStringLiteral("1600"));
        typeText(editor->xSlider(), QStringLiteral("100"));
        step(QStringLiteral("output-typed"), shown());
        tiventest::clickAt(apply);
        step(QStringLiteral("output-apply"), shown());
        savePicture(popup, QStringLiteral("popup-output-edited.png"));
        tiventest::clickAt(reset);
        step(QStringLiteral("output-reset"), shown());
    }

    void editAdvancePage(QWidget* popup, QTabBar* bar)
    {
        QWidget* page = showPage(bar, 3, "Destination::Internal::DestinationSupplementAdvance", "advance");
        auto* x = page ? editorTitled(page, QStringLiteral("Width")) : nullptr;
        auto* gamma = page ? editorTitled(page, QStringLiteral("Gamma")) : nullptr;
        auto* width = page ? editorTitled(page, QStringLiteral("Fusion width")) : nullptr;
        auto* edges = page ? page->findChild<QButtonGroup*>() : nullptr;
        auto* enable = page ? page->findChild<QCheckBox*>() : nullptr;
        auto* actualWidth = page ? page->findChild<QSpinBox*>(QStringLiteral("spinBox_PWidth")) : nullptr;
        const auto selected = Model::object_brige::instance()->selectedOutputs();
        if (!x || !gamma || !width || !edges || !enable || !actualWidth || selected.empty() || !selected.front()) {
            report(QStringLiteral("noAdvanceControls=%1%2%3%4%5%6%7")
                       .arg(!x).arg(!gamma).arg(!width).arg(!edges).arg(!enable).arg(!actualWidth).arg(selected.empty()));
            return;
        }
        Model::Output* output = selected.front().data();
        const auto shown = [x, gamma, width, enable, edges, output] {
            return QStringLiteral("output=%1 page=%2/%3:%4:%5:%6 model=%7,%8 %9")
                .arg(output->getKeyNo())
                .arg(x->getCurValue())
                .arg(edges->checkedId())
                .arg(enable->isChecked())
                .arg(gamma->getCurValue())
                .arg(width->getCurValue())
                .arg(output->getOrgPoint().x())
                .arg(output->getOrgPoint().y())
                .arg(fusionText(output));
        };
        step(QStringLiteral("advance-shown"), shown());
        typeText(x, QStringLiteral("100"));
        step(QStringLiteral("advance-x"), shown());
        tiventest::clickAt(edges->button(1));
        step(QStringLiteral("advance-bottom"), shown());
        tiventest::clickAt(enable, tiventest::indicatorOf(enable));
        step(QStringLiteral("advance-enable"), shown());
        typeText(gamma, QStringLiteral("2.5"));
        step(QStringLiteral("advance-gamma"), shown());
        typeText(width, QStringLiteral("100"));
        step(QStringLiteral("advance-width"), shown());
        savePicture(popup, QStringLiteral("popup-advance-edited.png"));
        tiventest::clickAt(buttonNear(page, QStringLiteral("Reset"), gamma));
        step(QStringLiteral("advance-gamma-reset"), shown());
        // The actual screen size: 4000 typed, Apply.
        tiventest::clickAt(actualWidth);
        QTest::keyClick(actualWidth, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(actualWidth, QStringLiteral("4000"));
        QTest::keyClick(actualWidth, Qt::Key_Return);
        tiventest::clickAt(buttonNear(page, QStringLiteral("Apply"), actualWidth));
        step(QStringLiteral("advance-size"), QStringLiteral("size=%1x%2 physical=%3")
                                                 .arg(m_screen->getPhysicalScreenSize().width())
                                                 .arg(m_screen->getPhysicalScreenSize().height())
                                                 .arg(m_screen->getPhysicalScreenEnable()));
    }

    // The grid dialog: one row less with its minus button, the columns typed as 4, OK.
    void editGridDialog(QWidget* view)
    {
        auto* grid = view->findChild<QAbstractButton*>(QStringLiteral("buttonGrid"));
        if (!grid || !grid->isEnabled()) {
            report(QStringLiteral("noGridButton"));
            return;
        }
        const auto dialogShown = [] {
            return qobject_cast<Zelk::Widgets::FramelessDialog*>(QApplication::activeModalWidget()) != nullptr
                   && QApplication::activeModalWidget()->inherits("GridLayoutSettingWidget");
        };
        const bool looked = lookWhileOpen(dialogShown, [this] {
            auto* dialog = qobject_cast<Zelk::Widgets::FramelessDialog*>(QApplication::activeModalWidget());
            auto* rows = editorTitled(dialog, QStringLiteral("rows:"));
            auto* cols = editorTitled(dialog, QStringLiteral("columns:"));
            if (!rows || !cols) {
                report(QStringLiteral("noGridEditors"));
                dialog->reject();
                return;
            }
            report(QStringLiteral("gridDialog=%1x%2").arg(rows->getCurValue()).arg(cols->getCurValue()));
            tiventest::clickAt(rows->minusButton());
            typeText(cols, QStringLiteral("4"));
            savePicture(dialog, QStringLiteral("popup-grid-dialog.png"));
            report(QStringLiteral("gridChosen=%1x%2").arg(rows->getCurValue()).arg(cols->getCurValue()));
            tiventest::userClick(dialog->okButton());
        }, [grid] { tiventest::clickNow(grid); });
        if (!looked)
            report(QStringLiteral("noGridDialog"));
        auto* canvas = view->findChild<QGraphicsView*>(QStringLiteral("graphicsView"));
        tiventest::waitUntil([this] { return m_screen->getGrid() == qMakePair(1, 4); });
        int items = 0;
        if (canvas && canvas->scene())
            for (QGraphicsItem* item : canvas->scene()->items())
                items += item->type() == QGraphicsItem::UserType + 5;
        step(QStringLiteral("grid-dialog"), QStringLiteral("grid=%1 items=%2").arg(gridText(m_screen)).arg(items));
    }

    std::shared_ptr<Model::Screen> m_screen;
    bool m_popupSeen = false;
};

#include "popupdriverplugin.moc"
