// Test plug-in for the real window with a device. It installs the demo catalogues before
// the device is read, and with TIVEN_POPUP_DRIVE set to an output folder waits for the
// device the server reports, switches border fusion and output areas on for it, opens
// Configuration -> Screen, selects Screen 1 and presses Ctrl+Q as a user would. In the
// pop-up it shows each tab and writes its picture, re-lays Screen 1 to 1x4 and back to
// 2x2 with the layout buttons, edits each page as an operator does (the general page's
// test pattern and name, the colour sliders and resets, the output's area, the first
// output's origin and border fusion, the screen's actual size) and re-lays the screen
// through the grid dialog; after each step it reports the device's record count and what
// the page shows, and closes the window. With TIVEN_POPUP_REFUSAL ("screen" or "output",
// what the emulated device refuses) it makes edits the device refuses instead, and the
// pages' own refusals, and reports what the pages, the list, the canvas and the status bar
// show afterwards. With TIVEN_POPUP_OUTPUTS it changes Screen 1's outputs on the detail
// canvas with the mouse instead: an output closed, one dragged into the freed cell, and
// one dragged onto another's cell.
#include <demodevice.h>
#include <driverplugin.h>

#include <configuration/configurationmodemanager.h>
#include <fenwald/boundingrectitem.h>
#include <fenwald/screenitemwidget.h>
#include <fenwald/screenlayoutwidget.h>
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
#include <QLabel>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolButton>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMouseEvent>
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
                           .reportingTo(reportName()))
    {
    }

private:
    static QString reportName()
    {
        const QString refusal = qEnvironmentVariable("TIVEN_POPUP_REFUSAL");
        return refusal.isEmpty() ? QStringLiteral("popup-report.txt") : QStringLiteral("refusal-%1-report.txt").arg(refusal);
    }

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
        if (!m_refusal.isEmpty()) {
            reportRecords(QStringLiteral("opened"));
            driveRefusals(popup, bar, view);
            popup->close();
            return;
        }
        if (m_outputSteps) {
            reportRecords(QStringLiteral("opened"));
            driveOutputSteps(view);
            popup->close();
            return;
        }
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

    // The general page's picker, box and name edit, the page shown with a click on its tab.
    struct GeneralControls
    {
        Korvo::Widgets::TestPictureFrames* picker = nullptr;
        QCheckBox* box = nullptr;
        QLineEdit* name = nullptr;
    };

    GeneralControls showGeneralPage(QTabBar* bar)
    {
        QWidget* page = showPage(bar, 0, "Destination::Internal::DestinationSupplementGeneral", "general");
        GeneralControls controls;
        if (page) {
            controls.picker = page->findChild<Korvo::Widgets::TestPictureFrames*>();
            controls.box = page->findChild<QCheckBox*>();
            controls.name = page->findChild<QLineEdit*>();
        }
        if (!controls.picker || !controls.box || !controls.name) {
            report(QStringLiteral("noGeneralControls"));
            return {};
        }
        return controls;
    }

    // What the picker and the box show, and the screen's pattern and levels.
    static QString patternShown(const GeneralControls& c, const std::shared_ptr<Model::ScreenBase>& screen)
    {
        auto* meta = Korvo::Widgets::TestPictureFrames::metaOf(c.picker->getCurrentAbstract());
        return QStringLiteral("box=%1 picker=%2 current=%3 levels=%4/%5/%6 screen=%7/%8/%9/%10")
            .arg(c.box->isChecked())
            .arg(c.picker->isEnabled())
            .arg(meta ? int(meta->pattern.id) : -1)
            .arg(c.picker->gridEditor()->getCurValue())
            .arg(c.picker->speedEditor()->getCurValue())
            .arg(c.picker->brightnessEditor()->getCurValue())
            .arg(screen->getTestPattern())
            .arg(screen->getTestPatternGrid())
            .arg(screen->getTestPatternSpeed())
            .arg(screen->getTestPatternBright());
    }

    // The picker's shown picture buttons, in order.
    static QList<QAbstractButton*> pictureButtons(Korvo::Widgets::TestPictureFrames* picker)
    {
        QList<QAbstractButton*> pictures;
        for (auto* b : picker->patternArea()->findChildren<QAbstractButton*>())
            if (Korvo::Widgets::TestPictureFrames::metaOf(b) && b->isVisible())
                pictures << b;
        return pictures;
    }

    void editGeneralPage(QWidget* popup, QTabBar* bar)
    {
        const GeneralControls controls = showGeneralPage(bar);
        if (!controls.picker)
            return;
        const auto shown = [this, controls] { return patternShown(controls, m_screen); };
        // Test pattern on with a click on the box.
        tiventest::clickAt(controls.box, tiventest::indicatorOf(controls.box));
        step(QStringLiteral("general-on"), shown());
        // The fifth picture (vertical bars).
        const QList<QAbstractButton*> pictures = pictureButtons(controls.picker);
        report(QStringLiteral("pictures=%1").arg(pictures.size()));
        if (pictures.size() > 4)
            tiventest::clickAt(pictures.at(4));
        step(QStringLiteral("general-pattern"), shown());
        // The grid level typed: 3.
        typeText(controls.picker->gridEditor(), QStringLiteral("3"));
        step(QStringLiteral("general-grid"), shown());
        // The speed level one up with its plus button.
        tiventest::clickAt(controls.picker->speedEditor()->plusButton());
        step(QStringLiteral("general-speed"), shown());
        // Test pattern off.
        tiventest::clickAt(controls.box, tiventest::indicatorOf(controls.box));
        step(QStringLiteral("general-off"), shown());
        savePicture(popup, QStringLiteral("popup-general-edited.png"));
        // The name: the old one selected away, "Main" typed, Return.
        typeName(controls.name, QStringLiteral("Main"));
        step(QStringLiteral("general-name"), QStringLiteral("name=%1 screen=%2").arg(controls.name->text(), m_screen->getName()));
    }

    // The colour page's editors, the page shown with a click on its tab; all null (and the
    // line `missing`) when one is missing.
    struct ColorControls
    {
        QWidget* page = nullptr;
        Korvo::Widgets::ZelkSliderLineEditWidget* gamma = nullptr;
        Korvo::Widgets::ZelkSliderLineEditWidget* hue = nullptr;
        Korvo::Widgets::ZelkSliderLineEditWidget* saturation = nullptr;
        Korvo::Widgets::SupplememtColorWidget* brightness = nullptr;
        Korvo::Widgets::SupplememtColorWidget* contrast = nullptr;
    };
    ColorControls showColorPage(QTabBar* bar, const char* missing)
    {
        ColorControls c;
        QWidget* page = showPage(bar, 1, "Destination::Internal::DestinationSupplementColor", "color");
        auto* gamma = page ? editorTitled(page, QStringLiteral("Gamma")) : nullptr;
        auto* hue = page ? editorTitled(page, QStringLiteral("Hue")) : nullptr;
        auto* saturation = page ? editorTitled(page, QStringLiteral("Saturation")) : nullptr;
        const auto colours = page ? page->findChildren<Korvo::Widgets::SupplememtColorWidget*>()
                                  : QList<Korvo::Widgets::SupplememtColorWidget*>();
        if (!gamma || !hue || !saturation || colours.size() != 2) {
            report(QLatin1String(missing));
            return c;
        }
        // Contrast is drawn above brightness.
        c.contrast = colours.at(0)->y() < colours.at(1)->y() ? colours.at(0) : colours.at(1);
        c.brightness = c.contrast == colours.at(0) ? colours.at(1) : colours.at(0);
        c.page = page;
        c.gamma = gamma;
        c.hue = hue;
        c.saturation = saturation;
        return c;
    }

    void editColorPage(QWidget* popup, QTabBar* bar)
    {
        const ColorControls c = showColorPage(bar, "noColorControls");
        if (!c.page)
            return;
        QWidget* page = c.page;
        auto* gamma = c.gamma;
        auto* hue = c.hue;
        auto* saturation = c.saturation;
        auto* contrast = c.contrast;
        auto* brightness = c.brightness;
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

    // The output page's area and the output's area and fusion in the model:
    // "output=0 page=100,0,1600x1080 model=100,0,1600x1080/1 fusion=<fusion>".
    static QString areaShown(const Korvo::Widgets::SupplememtInterceptWidget* editor, const Model::Output* output)
    {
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
        const auto shown = [editor, output] { return areaShown(editor, output); };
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

    // The border fusion page's controls and the first selected output, the page shown with
    // a click on its tab; all null (and the line "noAdvanceControls=...") when one is missing.
    struct AdvanceControls
    {
        QWidget* page = nullptr;
        Korvo::Widgets::ZelkSliderLineEditWidget* x = nullptr;
        Korvo::Widgets::ZelkSliderLineEditWidget* gamma = nullptr;
        Korvo::Widgets::ZelkSliderLineEditWidget* width = nullptr;
        QButtonGroup* edges = nullptr;
        QCheckBox* enable = nullptr;
        QSpinBox* actualWidth = nullptr;
        Model::Output* output = nullptr;
    };

    AdvanceControls showAdvancePage(QTabBar* bar)
    {
        AdvanceControls c;
        c.page = showPage(bar, 3, "Destination::Internal::DestinationSupplementAdvance", "advance");
        if (c.page) {
            c.x = editorTitled(c.page, QStringLiteral("Width"));
            c.gamma = editorTitled(c.page, QStringLiteral("Gamma"));
            c.width = editorTitled(c.page, QStringLiteral("Fusion width"));
            c.edges = c.page->findChild<QButtonGroup*>();
            c.enable = c.page->findChild<QCheckBox*>();
            c.actualWidth = c.page->findChild<QSpinBox*>(QStringLiteral("spinBox_PWidth"));
        }
        const auto selected = Model::object_brige::instance()->selectedOutputs();
        if (!selected.empty())
            c.output = selected.front().data();
        if (!c.x || !c.gamma || !c.width || !c.edges || !c.enable || !c.actualWidth || !c.output) {
            report(QStringLiteral("noAdvanceControls=%1%2%3%4%5%6%7")
                       .arg(!c.x).arg(!c.gamma).arg(!c.width).arg(!c.edges).arg(!c.enable).arg(!c.actualWidth)
                       .arg(!c.output));
            return {};
        }
        return c;
    }

    // The page's origin x and the checked edge's fusion, and the output's origin and fusion
    // in the model: "output=0 page=100/1:1:250:100 model=100,0 <fusion>".
    static QString advanceShown(const AdvanceControls& c)
    {
        return QStringLiteral("output=%1 page=%2/%3:%4:%5:%6 model=%7,%8 %9")
            .arg(c.output->getKeyNo())
            .arg(c.x->getCurValue())
            .arg(c.edges->checkedId())
            .arg(c.enable->isChecked())
            .arg(c.gamma->getCurValue())
            .arg(c.width->getCurValue())
            .arg(c.output->getOrgPoint().x())
            .arg(c.output->getOrgPoint().y())
            .arg(fusionText(c.output));
    }

    void editAdvancePage(QWidget* popup, QTabBar* bar)
    {
        const AdvanceControls c = showAdvancePage(bar);
        if (!c.page)
            return;
        const auto shown = [c] { return advanceShown(c); };
        step(QStringLiteral("advance-shown"), shown());
        typeText(c.x, QStringLiteral("100"));
        step(QStringLiteral("advance-x"), shown());
        tiventest::clickAt(c.edges->button(1));
        step(QStringLiteral("advance-bottom"), shown());
        tiventest::clickAt(c.enable, tiventest::indicatorOf(c.enable));
        step(QStringLiteral("advance-enable"), shown());
        typeText(c.gamma, QStringLiteral("2.5"));
        step(QStringLiteral("advance-gamma"), shown());
        typeText(c.width, QStringLiteral("100"));
        step(QStringLiteral("advance-width"), shown());
        savePicture(popup, QStringLiteral("popup-advance-edited.png"));
        tiventest::clickAt(buttonNear(c.page, QStringLiteral("Reset"), c.gamma));
        step(QStringLiteral("advance-gamma-reset"), shown());
        // The actual screen size: 4000 typed, Apply.
        tiventest::clickAt(c.actualWidth);
        QTest::keyClick(c.actualWidth, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(c.actualWidth, QStringLiteral("4000"));
        QTest::keyClick(c.actualWidth, Qt::Key_Return);
        tiventest::clickAt(buttonNear(c.page, QStringLiteral("Apply"), c.actualWidth));
        step(QStringLiteral("advance-size"), QStringLiteral("size=%1x%2 physical=%3")
                                                 .arg(m_screen->getPhysicalScreenSize().width())
                                                 .arg(m_screen->getPhysicalScreenSize().height())
                                                 .arg(m_screen->getPhysicalScreenEnable()));
    }

    using GridEdit = std::function<void(Zelk::Widgets::FramelessDialog*, Korvo::Widgets::ZelkSliderLineEditWidget* rows,
                                        Korvo::Widgets::ZelkSliderLineEditWidget* cols)>;

    // Opens the grid dialog with a click on the view's grid button, reports the grid it
    // shows ("gridDialog=2x2") and hands its editors to `edit`, which closes it.
    void inGridDialog(QWidget* view, const GridEdit& edit)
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
        const bool looked = lookWhileOpen(dialogShown, [this, edit] {
            auto* dialog = qobject_cast<Zelk::Widgets::FramelessDialog*>(QApplication::activeModalWidget());
            auto* rows = editorTitled(dialog, QStringLiteral("rows:"));
            auto* cols = editorTitled(dialog, QStringLiteral("columns:"));
            if (!rows || !cols) {
                report(QStringLiteral("noGridEditors"));
                dialog->reject();
                return;
            }
            report(QStringLiteral("gridDialog=%1x%2").arg(rows->getCurValue()).arg(cols->getCurValue()));
            edit(dialog, rows, cols);
        }, [grid] { tiventest::clickNow(grid); });
        if (!looked)
            report(QStringLiteral("noGridDialog"));
    }

    // The grid dialog: one row less with its minus button, the columns typed as 4, OK.
    void editGridDialog(QWidget* view)
    {
        inGridDialog(view, [this](Zelk::Widgets::FramelessDialog* dialog, Korvo::Widgets::ZelkSliderLineEditWidget* rows,
                                  Korvo::Widgets::ZelkSliderLineEditWidget* cols) {
            tiventest::clickAt(rows->minusButton());
            typeText(cols, QStringLiteral("4"));
            savePicture(dialog, QStringLiteral("popup-grid-dialog.png"));
            report(QStringLiteral("gridChosen=%1x%2").arg(rows->getCurValue()).arg(cols->getCurValue()));
            tiventest::userClick(dialog->okButton());
        });
        auto* canvas = view->findChild<QGraphicsView*>(QStringLiteral("graphicsView"));
        tiventest::waitUntil([this] { return m_screen->getGrid() == qMakePair(1, 4); });
        int items = 0;
        if (canvas && canvas->scene())
            for (QGraphicsItem* item : canvas->scene()->items())
                items += item->type() == QGraphicsItem::UserType + 5;
        step(QStringLiteral("grid-dialog"), QStringLiteral("grid=%1 items=%2").arg(gridText(m_screen)).arg(items));
    }

    // The screen's layout on the detail canvas and the tile of the output named `name`.
    static Fenwald::ScreenLayoutWidget* shownLayout(QGraphicsView* canvas)
    {
        if (canvas && canvas->scene())
            for (QGraphicsItem* item : canvas->scene()->items())
                if (auto* layout = dynamic_cast<Fenwald::ScreenLayoutWidget*>(item))
                    return layout;
        return nullptr;
    }

    static Fenwald::ScreenItemWidget* shownTile(QGraphicsView* canvas, const QString& name)
    {
        Fenwald::ScreenLayoutWidget* layout = shownLayout(canvas);
        for (Fenwald::ScreenItemWidget* tile : layout ? layout->getChildItems() : QList<Fenwald::ScreenItemWidget*>())
            if (tile->caption() == name)
                return tile;
        return nullptr;
    }

    // Where a scene point is drawn in the canvas's viewport.
    static QPoint drawnAt(QGraphicsView* canvas, const QPointF& scenePoint) { return canvas->mapFromScene(scenePoint); }

    // The canvas's tiles by the cell under their middle ("row,col:name", by cell), then
    // what the model holds ("name@row,col/x,y", in the screen's list order).
    QString outputsShown(QGraphicsView* canvas) const
    {
        QStringList tiles;
        Fenwald::ScreenLayoutWidget* layout = shownLayout(canvas);
        for (Fenwald::ScreenItemWidget* tile : layout ? layout->getChildItems() : QList<Fenwald::ScreenItemWidget*>()) {
            const QPointF middle = tile->mapToScene(tile->rect().center());
            QString cell = QStringLiteral("-");
            for (Fenwald::BoundingRectItem* c : layout->cells())
                if (c->sceneBoundingRect().contains(middle))
                    cell = QStringLiteral("%1,%2").arg(c->property("row").toInt()).arg(c->property("col").toInt());
            tiles << cell + QLatin1Char(':') + tile->caption();
        }
        tiles.sort();
        QStringList model;
        for (const Model::weak_ROutput& output : m_screen->getOutputs())
            model << QStringLiteral("%1@%2,%3/%4,%5")
                         .arg(output->getName())
                         .arg(output->getOrder().first)
                         .arg(output->getOrder().second)
                         .arg(output->getOrgPoint().x())
                         .arg(output->getOrgPoint().y());
        return QStringLiteral("canvas=%1 model=%2 grid=%3").arg(tiles.join(';'), model.join(';'), gridText(m_screen));
    }

    // The tile of output `name` dragged with the left button held, as the mouse does it,
    // until its middle lies a quarter cell past the middle of cell (row, col), and released.
    void dragTile(QGraphicsView* canvas, const QString& name, int row, int col)
    {
        Fenwald::ScreenLayoutWidget* layout = shownLayout(canvas);
        Fenwald::ScreenItemWidget* tile = shownTile(canvas, name);
        Fenwald::BoundingRectItem* cell = layout ? layout->findCell(row, col) : nullptr;
        if (!tile || !cell) {
            report(QStringLiteral("noTile=%1").arg(name));
            return;
        }
        QWidget* viewport = canvas->viewport();
        const QRectF target = cell->sceneBoundingRect();
        const QPoint from = drawnAt(canvas, tile->mapToScene(tile->rect().center()));
        const QPoint to = drawnAt(canvas, target.center() + QPointF(target.width() / 4, target.height() / 4));
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
        for (int i = 1; i <= 8; ++i) {
            const QPoint p = from + (to - from) * i / 8;
            QMouseEvent moved(QEvent::MouseMove, p, viewport->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &moved);
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
    }

    // How many boxes the report has told so far: a refused move tells one and moves nothing,
    // so its wait ends there.
    int boxesTold() const
    {
        QFile file(picturePath(reportName()));
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        int boxes = 0;
        for (const QByteArray& line : file.readAll().split('\n'))
            boxes += line.startsWith("box=") ? 1 : 0;
        return boxes;
    }

    // Screen 1's outputs changed on the detail canvas as an operator does: the last
    // output's close mark clicked (the question about the screen's layers answered Yes),
    // the first output's tile dragged into the cell that freed, and the second output's
    // tile dragged onto the third's; each step's records and what the canvas and the
    // model show.
    void driveOutputSteps(QWidget* view)
    {
        auto* canvas = view->findChild<QGraphicsView*>(QStringLiteral("graphicsView"));
        const QList<Model::weak_ROutput> outputs = m_screen->getOutputs();
        if (!canvas || outputs.size() != 4 || !shownLayout(canvas)) {
            report(QStringLiteral("noOutputsCanvas"));
            return;
        }
        QStringList names;
        for (const Model::weak_ROutput& output : outputs)
            names << output->getName();
        boxesSinceLast();
        reportShown(QStringLiteral("outputs-shown"), outputsShown(canvas));
        Fenwald::ScreenItemWidget* last = shownTile(canvas, names.at(3));
        if (!last) {
            report(QStringLiteral("noTile=%1").arg(names.at(3)));
            return;
        }
        const QPair<int, int> freed = outputs.at(3)->getOrder();
        QTest::mouseClick(canvas->viewport(), Qt::LeftButton, Qt::NoModifier,
                          drawnAt(canvas, last->mapToScene(last->closeMarkRect().center())));
        if (!tiventest::waitUntil([this] { return m_screen->getOutputs().size() == 3; }))
            report(QStringLiteral("notClosed"));
        reportShown(QStringLiteral("output-closed"), outputsShown(canvas));
        savePicture(view->window(), QStringLiteral("outputs-closed.png"));
        int told = boxesTold();
        dragTile(canvas, names.at(0), freed.first, freed.second);
        if (!tiventest::waitUntil([&] { return outputs.at(0)->getOrder() == freed || boxesTold() > told; }))
            report(QStringLiteral("notMoved"));
        reportShown(QStringLiteral("output-moved"), outputsShown(canvas));
        const QPair<int, int> taken = outputs.at(2)->getOrder();
        told = boxesTold();
        dragTile(canvas, names.at(1), taken.first, taken.second);
        if (!tiventest::waitUntil([&] { return outputs.at(1)->getOrder() == taken || boxesTold() > told; }))
            report(QStringLiteral("notExchanged"));
        reportShown(QStringLiteral("output-exchanged"), outputsShown(canvas));
        savePicture(view->window(), QStringLiteral("outputs-exchanged.png"));
    }

    std::shared_ptr<Model::Screen> m_screen;
    bool m_popupSeen = false;
    // With TIVEN_POPUP_OUTPUTS set, the driver changes Screen 1's outputs on the detail
    // canvas instead (driveOutputSteps).
    const bool m_outputSteps = qEnvironmentVariableIsSet("TIVEN_POPUP_OUTPUTS");
    // With TIVEN_POPUP_REFUSAL set ("screen" or "output": what the device refuses), the
    // driver makes the edits the device refuses and the pages' own refusals instead.
    const QString m_refusal = qEnvironmentVariable("TIVEN_POPUP_REFUSAL");
    // What the window tells the user: the status bar's message, the boxes come as "box=".
    static QString statusText()
    {
        QStatusBar* bar = Core::ICore::statusBar();
        return bar ? bar->currentMessage() : QString();
    }

    // One refused edit or refusal of a page: the status bar is emptied first, so that what
    // it shows afterwards is this edit's; "<name> <shown>", "<name> told=<status bar>".
    void refusedStep(const QString& name, const std::function<void()>& edit, const std::function<QString()>& shown)
    {
        if (QStatusBar* bar = Core::ICore::statusBar())
            bar->clearMessage();
        edit();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        step(name, shown());
        report(QStringLiteral("%1 told=%2").arg(name, statusText()));
    }

    // The screen's row in the pop-up's list and its caption on the detail canvas.
    static QString namesShown(QWidget* popup, const std::shared_ptr<Model::ScreenBase>& screen)
    {
        QStringList rows;
        for (auto* table : popup->findChildren<QTableWidget*>())
            if (table->property("navigat").toBool())
                for (int i = 0; i < table->rowCount(); ++i)
                    if (table->item(i, 0))
                        rows << table->item(i, 0)->text();
        // The cards of the centre page's screen list, behind the pop-up: their titles.
        QStringList cards;
        for (auto* list : Core::ICore::mainWindow()->findChildren<Korvo::Widgets::NaviSliderFrame*>(QStringLiteral("screenList")))
            for (QAbstractButton* card : list->getContentButtons())
                if (QLabel* title = card->findChild<QLabel*>())
                    cards << title->text();
        return QStringLiteral("list=%1 cards=%2 screen=%3").arg(rows.join(','), cards.join(','), screen->getName());
    }

    // The grid the detail canvas draws and the tiles on it.
    static QString canvasGrid(QWidget* view)
    {
        auto* canvas = view->findChild<QGraphicsView*>(QStringLiteral("graphicsView"));
        QString grid = QStringLiteral("none");
        int tiles = 0;
        if (canvas && canvas->scene())
            for (QGraphicsItem* item : canvas->scene()->items()) {
                if (auto* layout = dynamic_cast<Fenwald::ScreenLayoutWidget*>(item))
                    grid = QStringLiteral("%1x%2").arg(layout->getGrid().first).arg(layout->getGrid().second);
                tiles += item->type() == QGraphicsItem::UserType + 5;
            }
        return QStringLiteral("%1/%2").arg(grid).arg(tiles);
    }

    // The name typed into the general page's edit as a user does, Return.
    static void typeName(QLineEdit* name, const QString& text)
    {
        tiventest::clickAt(name);
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, text);
        QTest::keyClick(name, Qt::Key_Return);
    }

    void driveRefusals(QWidget* popup, QTabBar* bar, QWidget* view)
    {
        if (m_refusal == QLatin1String("screen")) {
            refuseGeneralEdits(popup, bar, m_screen, QStringLiteral("general"));
            refuseColorEdits(popup, bar, m_screen, QStringLiteral("color"));
            refuseColorResets(popup, bar);
            refuseActualSize(popup, bar);
            refuseGridDialog(view, QStringLiteral("grid-refused"), {});
            showAuxScreen(popup, bar);
        } else {
            refuseByThePages(popup, bar);
            refuseOutputEdits(popup, bar);
            refuseGridDialog(view, QStringLiteral("grid-refused"), QStringLiteral("grid-too-large"));
        }
    }

    // General page of `screen` (Screen 1 shows a pattern already): another picture, a grid
    // level typed, the box off, a name typed.
    void refuseGeneralEdits(QWidget* popup, QTabBar* bar, const std::shared_ptr<Model::ScreenBase>& screen,
                            const QString& prefix)
    {
        const GeneralControls controls = showGeneralPage(bar);
        if (!controls.picker)
            return;
        auto* picker = controls.picker;
        auto* box = controls.box;
        auto* name = controls.name;
        const auto shown = [controls, screen] { return patternShown(controls, screen); };
        step(prefix + QStringLiteral("-shown"), shown());
        const QList<QAbstractButton*> pictures = pictureButtons(picker);
        if (box->isChecked() && pictures.size() > 4) {
            refusedStep(prefix + QStringLiteral("-pattern"), [&] { tiventest::clickAt(pictures.at(4)); }, shown);
            refusedStep(prefix + QStringLiteral("-grid"), [&] { typeText(picker->gridEditor(), QStringLiteral("3")); },
                        shown);
            refusedStep(prefix + QStringLiteral("-off"), [&] { tiventest::clickAt(box, tiventest::indicatorOf(box)); },
                        shown);
        } else {
            refusedStep(prefix + QStringLiteral("-on"), [&] { tiventest::clickAt(box, tiventest::indicatorOf(box)); },
                        shown);
        }
        savePicture(popup, prefix + QStringLiteral("-pattern.png"));
        refusedStep(prefix + QStringLiteral("-name"), [&] { typeName(name, QStringLiteral("Main")); }, [&] {
            return QStringLiteral("name=%1 %2").arg(name->text(), namesShown(popup, screen));
        });
        savePicture(popup, prefix + QStringLiteral("-name.png"));
    }

    // Colour page: a gamma typed, the brightness typed.
    void refuseColorEdits(QWidget* popup, QTabBar* bar, const std::shared_ptr<Model::ScreenBase>& screen,
                          const QString& prefix)
    {
        QWidget* page = showPage(bar, 1, "Destination::Internal::DestinationSupplementColor", "color");
        auto* gamma = page ? editorTitled(page, QStringLiteral("Gamma")) : nullptr;
        const auto colours = page ? page->findChildren<Korvo::Widgets::SupplememtColorWidget*>()
                                  : QList<Korvo::Widgets::SupplememtColorWidget*>();
        if (!gamma || colours.size() != 2) {
            report(QStringLiteral("noColorControls"));
            return;
        }
        auto* brightness = colours.at(0)->y() < colours.at(1)->y() ? colours.at(1) : colours.at(0);
        const auto shown = [gamma, brightness, screen] {
            const Model::ColorProperty c = screen->getColorProperty();
            return QStringLiteral("page=%1/%2 screen=%3/%4")
                .arg(gamma->getCurValue())
                .arg(brightness->allSlider()->getCurValue())
                .arg(c.getGamma())
                .arg(c.getRgbBrightness().all());
        };
        step(prefix + QStringLiteral("-shown"), shown());
        refusedStep(prefix + QStringLiteral("-gamma"), [&] { typeText(gamma, QStringLiteral("2.2")); }, shown);
        refusedStep(prefix + QStringLiteral("-brightness"), [&] { typeText(brightness->allSlider(), QStringLiteral("60")); },
                    shown);
        savePicture(popup, prefix + QStringLiteral(".png"));
    }

    // Colour page of Screen 1 (whose hue, saturation and contrast are not the defaults):
    // the gamma, hue and saturation reset, then the contrast's reset button.
    void refuseColorResets(QWidget* popup, QTabBar* bar)
    {
        const ColorControls c = showColorPage(bar, "noColorResets");
        QPushButton* reset = c.page ? buttonNear(c.page, QStringLiteral("Reset"), c.gamma) : nullptr;
        if (!reset) {
            report(QStringLiteral("noColorReset"));
            return;
        }
        auto* gamma = c.gamma;
        auto* hue = c.hue;
        auto* saturation = c.saturation;
        auto* contrast = c.contrast;
        const auto shown = [this, gamma, hue, saturation, contrast] {
            const Model::ColorProperty c = m_screen->getColorProperty();
            return QStringLiteral("page=%1/%2/%3/%4 screen=%5/%6/%7/%8")
                .arg(gamma->getCurValue())
                .arg(hue->getCurValue())
                .arg(saturation->getCurValue())
                .arg(contrast->allSlider()->getCurValue())
                .arg(c.getGamma())
                .arg(c.getTone())
                .arg(c.getSaturation())
                .arg(c.getRgbContrast().all());
        };
        step(QStringLiteral("reset-shown"), shown());
        refusedStep(QStringLiteral("reset-three"), [&] { tiventest::clickAt(reset); }, shown);
        refusedStep(QStringLiteral("reset-contrast"), [&] { tiventest::clickAt(contrast->button()); }, shown);
        savePicture(popup, QStringLiteral("color-reset.png"));
    }

    // Border fusion page's virtual points: the actual width typed, Apply.
    void refuseActualSize(QWidget* popup, QTabBar* bar)
    {
        QWidget* page = showPage(bar, 3, "Destination::Internal::DestinationSupplementAdvance", "advance");
        auto* actualWidth = page ? page->findChild<QSpinBox*>(QStringLiteral("spinBox_PWidth")) : nullptr;
        if (!actualWidth) {
            report(QStringLiteral("noActualSize"));
            return;
        }
        step(QStringLiteral("size-shown"), QStringLiteral("page=%1 size=%2x%3 physical=%4")
                                               .arg(actualWidth->value())
                                               .arg(m_screen->getPhysicalScreenSize().width())
                                               .arg(m_screen->getPhysicalScreenSize().height())
                                               .arg(m_screen->getPhysicalScreenEnable()));
        refusedStep(
            QStringLiteral("size"),
            [&] {
                tiventest::clickAt(actualWidth);
                QTest::keyClick(actualWidth, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(actualWidth, QStringLiteral("4000"));
                QTest::keyClick(actualWidth, Qt::Key_Return);
                tiventest::clickAt(buttonNear(page, QStringLiteral("Apply"), actualWidth));
            },
            [&] {
                return QStringLiteral("page=%1 size=%2x%3 physical=%4")
                    .arg(actualWidth->value())
                    .arg(m_screen->getPhysicalScreenSize().width())
                    .arg(m_screen->getPhysicalScreenSize().height())
                    .arg(m_screen->getPhysicalScreenEnable());
            });
        savePicture(popup, QStringLiteral("size.png"));
    }

    // The general page's own refusals: another screen's name, blanks only.
    void refuseByThePages(QWidget* popup, QTabBar* bar)
    {
        QLineEdit* name = showGeneralPage(bar).name;
        if (!name)
            return;
        const auto names = [&] {
            return QStringLiteral("name=%1 %2").arg(name->text(), namesShown(popup, m_screen));
        };
        refusedStep(QStringLiteral("name-taken"), [&] { typeName(name, QStringLiteral("Screen 2")); }, names);
        savePicture(popup, QStringLiteral("name-taken.png"));
        refusedStep(QStringLiteral("name-blank"), [&] { typeName(name, QStringLiteral("   ")); }, names);
    }

    // Output page and border fusion page of the first output, whose updates the device
    // refuses: the origin typed, the bottom edge's fusion on, its gamma typed, an output area
    // applied.
    void refuseOutputEdits(QWidget* popup, QTabBar* bar)
    {
        const AdvanceControls c = showAdvancePage(bar);
        if (!c.page)
            return;
        Model::Output* output = c.output;
        const auto fusionShown = [c] { return advanceShown(c); };
        auto* x = c.x;
        auto* edges = c.edges;
        auto* enable = c.enable;
        refusedStep(QStringLiteral("advance-x"), [&] { typeText(x, QStringLiteral("100")); }, fusionShown);
        tiventest::clickAt(edges->button(1));
        refusedStep(QStringLiteral("advance-enable"), [&] { tiventest::clickAt(enable, tiventest::indicatorOf(enable)); },
                    fusionShown);
        savePicture(popup, QStringLiteral("advance.png"));

        QWidget* area = showPage(bar, 2, "Destination::Internal::DestinationSupplementOutput", "output");
        auto* editor = area ? area->findChild<Korvo::Widgets::SupplememtInterceptWidget*>() : nullptr;
        QPushButton* apply = nullptr;
        for (auto* b : area ? area->findChildren<QPushButton*>() : QList<QPushButton*>())
            if (b->isVisible() && b->parentWidget() == area && b->text() == QLatin1String("Apply"))
                apply = b;
        if (!editor || !apply) {
            report(QStringLiteral("noOutputControls"));
            return;
        }
        const auto shown = [editor, output] { return areaShown(editor, output); };
        refusedStep(QStringLiteral("output-apply"), [&] {
            typeText(editor->widthSlider(), QStringLiteral("1600"));
            typeText(editor->xSlider(), QStringLiteral("100"));
            tiventest::clickAt(apply);
        }, shown);
        savePicture(popup, QStringLiteral("output-area.png"));
        // Away to the general tab and back: the page shows the area the device holds.
        showPage(bar, 0, "Destination::Internal::DestinationSupplementGeneral", "general");
        showPage(bar, 2, "Destination::Internal::DestinationSupplementOutput", "output");
        step(QStringLiteral("output-again"), shown());
    }

    // The grid dialog: with `tooLarge`, OK on the grid the screen holds first (more cells
    // than the device has outputs) and 9 typed as rows; then 1x4 typed, OK.
    void refuseGridDialog(QWidget* view, const QString& name, const QString& tooLarge)
    {
        const auto shown = [this, view] {
            return QStringLiteral("grid=%1 canvas=%2").arg(gridText(m_screen), canvasGrid(view));
        };
        if (QStatusBar* bar = Core::ICore::statusBar())
            bar->clearMessage();
        inGridDialog(view, [this, tooLarge, shown](Zelk::Widgets::FramelessDialog* dialog,
                                                   Korvo::Widgets::ZelkSliderLineEditWidget* rows,
                                                   Korvo::Widgets::ZelkSliderLineEditWidget* cols) {
            if (!tooLarge.isEmpty()) {
                tiventest::clickNow(dialog->okButton());
                QCoreApplication::processEvents();
                savePicture(dialog, tooLarge + QStringLiteral(".png"));
                step(tooLarge, QStringLiteral("open=%1 %2").arg(dialog->isVisible()).arg(shown()));
                typeText(rows, QStringLiteral("9"));
                report(QStringLiteral("rowsTyped9=%1").arg(rows->getCurValue()));
            }
            typeText(rows, QStringLiteral("1"));
            typeText(cols, QStringLiteral("4"));
            report(QStringLiteral("gridChosen=%1x%2").arg(rows->getCurValue()).arg(cols->getCurValue()));
            tiventest::userClick(dialog->okButton());
        });
        tiventest::waitUntil([] { return !QApplication::activeModalWidget()
                                         || !QApplication::activeModalWidget()->inherits("GridLayoutSettingWidget"); });
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        step(name, shown());
        report(QStringLiteral("%1 told=%2").arg(name, statusText()));
        savePicture(view->window(), name + QStringLiteral(".png"));
    }

    // The AUX screen's row clicked in the pop-up's list; its general and colour pages.
    void showAuxScreen(QWidget* popup, QTabBar* bar)
    {
        const auto device = Model::object_brige::instance()->activeDevice();
        if (!device || device->getAuxScreens().empty()) {
            report(QStringLiteral("noAuxScreen"));
            return;
        }
        const std::shared_ptr<Model::ScreenBase> aux = device->getAuxScreens().front();
        QTableWidget* list = nullptr;
        for (auto* table : popup->findChildren<QTableWidget*>())
            if (table->property("navigat").toBool())
                list = table;
        QTableWidgetItem* row = nullptr;
        for (int i = 0; list && i < list->rowCount(); ++i)
            if (list->item(i, 0) && list->item(i, 0)->text() == aux->getName())
                row = list->item(i, 0);
        if (!row) {
            report(QStringLiteral("noAuxRow"));
            return;
        }
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(row).center());
        if (!tiventest::waitUntil([aux] { return Model::object_brige::instance()->getActiveScreen() == aux; }))
            report(QStringLiteral("auxNotActive"));
        QCoreApplication::sendPostedEvents();
        reportRecords(QStringLiteral("aux-opened"));
        refuseGeneralEdits(popup, bar, aux, QStringLiteral("aux-general"));
        refuseColorEdits(popup, bar, aux, QStringLiteral("aux-color"));
    }
};

#include "popupdriverplugin.moc"
