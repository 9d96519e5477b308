// Test plug-in for the real window: installs the demo catalogues before the device files
// are read, and with TIVEN_SELVANE_DRIVE set to an output folder waits for the device the
// server lists and for the window to make it ready, opens Configuration -> Output, writes
// the centre page, the Ctrl+Q pop-up's three tabs and the VPU setting page (the demo model
// marked as VPU capable) as pictures and a report, gives a free output a standard
// resolution from the bar and renames it there (a new name, then one another output
// holds), works that output's General tab with the mouse and keys (colour space, sample
// rate, test mode, a pattern and its levels, its speed stepped, a new name), its Timing
// tab (a custom size, then one above the connector's bandwidth, then a front porch step
// applied in the advanced editor, then a standard resolution from its Default list) and
// its Color tab (plus steps, the Resets, the contrast's too, typed values), then picks
// another output in the pop-up's own list (a name left typed without Enter before) and
// steps its brightness, and closes the window.
// With TIVEN_SELVANE_REFUSAL set as well (the device refuses output updates, or stops
// answering them) it makes the edits of the refusal list instead and reports after each
// "<step>: <what the page, the model and the tile show> told=<the boxes the step showed>".
#include "outputitempushbutton.h"
#include "outputsupplementcolor.h"
#include "outputsupplementedid.h"
#include "outputsupplementgeneral.h"
#include "selvanecenterwidget.h"

#include <demodevice.h>
#include <driverplugin.h>

#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <coreplugin/propertypopupplaceholder.h>
#include <model/device.h>
#include <model/deviceconfigmanager.h>
#include <model/objectbrige.h>
#include <korvowidgets/edidsupplement.h>
#include <korvowidgets/edidsupplementadvanced.h>
#include <korvowidgets/fixedbitlineeditex.h>
#include <korvowidgets/freshrateselectedwidget.h>
#include <korvowidgets/ndoublespinbox.h>
#include <korvowidgets/nspinboxpushbutton.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <korvowidgets/presupposedialolg.h>
#include <korvowidgets/supplememtcolorwidget.h>
#include <korvowidgets/testpictureframes.h>

#include <algorithm>
#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QTest>
#include <QLabel>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>

#include <sliderpart.h>

class SelvaneDriverPlugin : public tiventest::DriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "selvanedriver.json")
public:
    SelvaneDriverPlugin()
        : DriverPlugin(tiventest::answering("TIVEN_SELVANE_DRIVE", tiventest::BoxLine::Text, {}, &installVpuModel)
                           .whenDeviceListed(40000))
    {
    }

    // The demo model with the VPU flag. The core reads the shipped descriptions after the
    // plug-ins start, so the drive installs it again before it opens the output page.
    static void installVpuModel()
    {
        Model::testing::installDemoCatalogues();
        auto* configs = Model::DeviceConfigManager::instance();
        Model::s_DeviceConfig config = *configs->findDeviceConfigByID(Model::testing::kDemoModelId);
        config.vpuSupported = true;
        configs->registerDeviceConfig(config);
    }

private:
    void drive(QWidget* window) override
    {
        installVpuModel();
        const auto device = Model::object_brige::instance()->activeDevice();
        report(QStringLiteral("device=%1").arg(device ? device->getName() : QStringLiteral("none")));
        waitUntilReady(device);
        reportRecords(QStringLiteral("ready"));
        if (!tiventest::openMode(window, "Configuration", "Selvane"))
            report(QStringLiteral("noOutputEntry"));
        auto tiles = [window] {
            int n = 0;
            for (QPushButton* b : window->findChildren<QPushButton*>())
                if (b->property("DeviceItemoutput").isValid() && b->isVisible())
                    ++n;
            return n;
        };
        // The page is shown when it shows the device's output tiles.
        if (!tiventest::waitUntil([&tiles] { return tiles() > 0; }))
            report(QStringLiteral("noTiles"));
        QCoreApplication::sendPostedEvents();
        report(QStringLiteral("tiles=%1").arg(tiles()));
        savePicture(window, QStringLiteral("centre.png"));
        if (m_refusing) {
            driveRefused(window);
            finish(window);
            return;
        }
        if (m_gestures) {
            driveGestures(window);
            finish(window);
            return;
        }
        // The pop-up runs modally: it is looked at from its own event loop once it shows its tabs.
        if (!lookWhileOpen([] { return popupShown() && popupTabs(); }, [this] { grabPopup(); },
                           [window] { tiventest::pressShortcut(window, "Korvo.PropertyPopup"); }))
            report(QStringLiteral("popup=missing"));
        openVpuPage(window);
        reportRecords(QStringLiteral("viewed"));
        chooseResolution(window, QStringLiteral("1280x720"));
        driveBarName(window);
        // The pop-up again, from the bar's property button, now for the output picked: its
        // General tab.
        if (!lookWhileOpen([] { return popupShown() && popupTabs(); }, [this] { driveGeneral(); },
                           [window] {
                               if (Selvane::Internal::SelvaneCenterWidget* centre = centrePage(window))
                                   tiventest::clickNow(centre->propertyButton());
                           }))
            report(QStringLiteral("general=missing"));
        finish(window);
    }

    // The user gives an output that no screen uses a standard resolution: a click on its
    // tile (the bar's resolution button is enabled for such an output only), on the
    // resolution button, on the size in the dialog that opens (its rate follows), and on
    // OK.
    static Selvane::Internal::SelvaneCenterWidget* centrePage(QWidget* window)
    {
        return tiventest::widgetOfClass<Selvane::Internal::SelvaneCenterWidget>(window, "Selvane::Internal::SelvaneCenterWidget");
    }

    void chooseResolution(QWidget* window, const QString& size)
    {
        Selvane::Internal::SelvaneCenterWidget* centre = centrePage(window);
        if (!centre) {
            report(QStringLiteral("noOutputPage"));
            return;
        }
        QList<QPushButton*> tiles;
        for (QPushButton* b : window->findChildren<QPushButton*>())
            if (b->property("DeviceItemoutput").isValid() && b->isVisible())
                tiles << b;
        std::sort(tiles.begin(), tiles.end(), [](QPushButton* a, QPushButton* b) {
            return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
        });
        QToolButton* button = centre->presetButton();
        QPushButton* tile = nullptr;
        for (QPushButton* candidate : tiles) {
            tiventest::clickNow(candidate);
            if (button->isEnabled()) {
                tile = candidate;
                break;
            }
        }
        if (!tile) {
            report(QStringLiteral("resolutionButton=disabled"));
            return;
        }
        report(QStringLiteral("free=%1").arg(centre->nameEdit()->text()));
        reportRecords(QStringLiteral("picked"));
        tiventest::clickNow(button);
        Korvo::Widgets::PresupposeDialolg* dialog = centre->presetDialog();
        QAbstractButton* frame = dialog ? tiventest::shownChoice(dialog, dialog->resolutionGroup(), size) : nullptr;
        if (!frame) {
            report(QStringLiteral("noResolution=%1").arg(size));
            if (dialog)
                dialog->close();
            return;
        }
        savePicture(dialog, QStringLiteral("resolution.png"));
        tiventest::clickNow(frame);
        tiventest::clickNow(dialog->okButton());
        report(QStringLiteral("resolution=%1").arg(centre->resolutionLabel()->text()));
        reportRecords(QStringLiteral("resolution"));
    }

    // The shown tile of the output; null when it has none.
    static Selvane::Internal::OutputItemPushButton* tileOf(Selvane::Internal::SelvaneCenterWidget* centre,
                                                            const Model::Output* output)
    {
        for (Selvane::Internal::OutputItemPushButton* t : centre->tiles())
            if (output && t->isVisible() && t->keyNo() == output->getKeyNo())
                return t;
        return nullptr;
    }

    // A click into the field, its text selected and `text` typed over it, then Enter.
    static void typeLine(QLineEdit* edit, const QString& text)
    {
        tiventest::clickAt(edit);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // The picked output renamed in the bar: a new name with Enter, then the name of
    // another output with Enter, then a click on its tile, which takes the focus out of
    // the bar. After each "<step>: bar=<field> tile=<tile's name> model=<name> told=<boxes>".
    void driveBarName(QWidget* window)
    {
        Selvane::Internal::SelvaneCenterWidget* centre = centrePage(window);
        Model::Output* output = firstOutput();
        Selvane::Internal::OutputItemPushButton* tile = centre ? tileOf(centre, output) : nullptr;
        if (!tile) {
            report(QStringLiteral("noFreeOutput"));
            return;
        }
        boxesSinceLast();
        const auto bar = [centre, tile, output] {
            return QStringLiteral("bar=%1 tile=%2 model=%3")
                .arg(centre->nameEdit()->text(), tile->titleLabel()->text(), output->getName());
        };
        typeLine(centre->nameEdit(), QStringLiteral("Wall Bar"));
        tiventest::waitUntil([tile] { return tile->titleLabel()->text() == QLatin1String("Wall Bar"); });
        reportShown(QStringLiteral("barRenamed"), bar());
        typeLine(centre->nameEdit(), QStringLiteral("Output 1-1"));
        reportShown(QStringLiteral("barTaken"), bar());
        tiventest::clickNow(tile);
        reportShown(QStringLiteral("barLeft"), bar());
    }

    static QAbstractButton* shownButton(QButtonGroup* group, const QString& text)
    {
        for (QAbstractButton* b : group->buttons())
            if (b->text() == text && b->isVisible() && b->isEnabled())
                return b;
        return nullptr;
    }

    // On the General tab of the picked output, as a user: YCbCr, then 4:2:2, then RGB; the
    // test mode's box on, the picker's third pattern, the box off; a new name typed with
    // Enter.
    void driveGeneral()
    {
        QWidget* popup = Core::PropertyPopupPlaceHolder::getInstance();
        QTabBar* tabs = popupTabs();
        if (!tabs) {
            report(QStringLiteral("general=missing"));
            return;
        }
        tiventest::clickTab(tabs, 0);
        // The plug-in's classes are not exported: the page is found by its class name.
        auto* page = tiventest::widgetOfClass<Selvane::Internal::OutputSupplementGeneral>(
            popup, "Selvane::Internal::OutputSupplementGeneral");
        if (!page || !page->isVisible()) {
            QStringList names;
            for (QWidget* w : popup->findChildren<QWidget*>())
                if (QByteArray(w->metaObject()->className()).startsWith("Selvane"))
                    names << QString::fromLatin1(w->metaObject()->className()) + QString::number(w->isVisible());
            report(QStringLiteral("general=missing %1 %2").arg(page ? 1 : 0).arg(names.join(',')));
            popup->close();
            return;
        }
        report(QStringLiteral("general=%1").arg(page->nameEdit()->text()));
        reportRecords(QStringLiteral("generalShown"));
        const std::pair<QButtonGroup*, const char*> choices[] = {{page->colorSpaceGroup(), "YCbCr"},
                                                                 {page->sampleRateGroup(), "4:2:2"},
                                                                 {page->colorSpaceGroup(), "RGB"}};
        for (const auto& choice : choices) {
            QAbstractButton* button = shownButton(choice.first, QLatin1String(choice.second));
            if (button)
                tiventest::clickAt(button);
            report(QStringLiteral("chose=%1|%2|%3")
                       .arg(QLatin1String(choice.second))
                       .arg(button ? 1 : 0)
                       .arg(shownButton(page->sampleRateGroup(), QStringLiteral("4:2:2")) ? 1 : 0));
            reportRecords(QStringLiteral("chose-%1").arg(QLatin1String(choice.second)));
        }
        QCheckBox* box = page->testModeBox();
        const QPoint indicator = tiventest::indicatorOf(box);
        tiventest::clickAt(box, indicator);
        report(QStringLiteral("testMode=%1|%2").arg(box->isChecked()).arg(page->picker()->isEnabled()));
        reportRecords(QStringLiteral("testOn"));
        QAbstractButton* pattern = page->picker()->button(int(Model::IOProperty::TestPattern.value(2).id));
        if (pattern && pattern->isVisible())
            tiventest::clickAt(pattern);
        report(QStringLiteral("pattern=%1").arg(pattern && pattern->isVisible() ? int(Model::IOProperty::TestPattern.value(2).id) : -1));
        reportRecords(QStringLiteral("pattern"));
        drivePatternLevels(page->picker());
        tiventest::clickAt(box, indicator);
        report(QStringLiteral("testMode=%1|%2").arg(box->isChecked()).arg(page->picker()->isEnabled()));
        reportRecords(QStringLiteral("testOff"));
        Korvo::Widgets::FixedBitLineEditEx* edit = page->nameEdit();
        tiventest::clickAt(edit);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QStringLiteral("Wall Left"));
        QTest::keyClick(edit, Qt::Key_Return);
        reportRecords(QStringLiteral("renamed"));
        const auto outputs = Model::object_brige::instance()->selectedOutputs();
        report(QStringLiteral("outputName=%1").arg(outputs.empty() || !outputs.front() ? QString() : outputs.front()->getName()));
        // The name of another output, with Enter.
        tiventest::clickAt(edit);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QStringLiteral("Output 1-1"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCoreApplication::processEvents();
        report(QStringLiteral("takenName=%1").arg(edit->text()));
        reportRecords(QStringLiteral("takenName"));
        savePicture(popup, QStringLiteral("popup-general-driven.png"));
        driveTiming(popup, tabs);
        driveColour(popup, tabs);
        driveOtherOutput(popup, tabs);
        popup->close();
    }

    // The pop-up's own output list: on the General tab a name typed without Enter, then a
    // click on the row of another output; that output's Color tab, its brightness one step
    // up; then a click on the first output's row again.
    void driveOtherOutput(QWidget* popup, QTabBar* tabs)
    {
        QTableWidget* list = nullptr;
        for (QTableWidget* t : popup->findChildren<QTableWidget*>())
            if (t->property("SupplementTable").toBool() && t->isVisible())
                list = t;
        Model::Output* first = firstOutput();
        const auto rowOf = [list](const std::function<bool(int)>& keyFits) -> QTableWidgetItem* {
            for (int row = 0; list && row < list->rowCount(); ++row)
                if (QTableWidgetItem* item = list->item(row, 0); item && keyFits(item->data(Qt::UserRole).toInt()))
                    return item;
            return nullptr;
        };
        const int firstKey = first ? int(first->getKeyNo()) : -1;
        QTableWidgetItem* other = rowOf([firstKey](int key) { return key != firstKey; });
        QTableWidgetItem* own = rowOf([firstKey](int key) { return key == firstKey; });
        if (!first || !other || !own) {
            report(QStringLiteral("otherOutput=missing"));
            return;
        }
        const auto pick = [list](QTableWidgetItem* item) {
            list->scrollToItem(item);
            tiventest::clickAt(list->viewport(), list->visualItemRect(item).center());
        };
        tiventest::clickTab(tabs, 0);
        auto* general = tiventest::widgetOfClass<Selvane::Internal::OutputSupplementGeneral>(
            popup, "Selvane::Internal::OutputSupplementGeneral");
        Korvo::Widgets::FixedBitLineEditEx* edit = general ? general->nameEdit() : nullptr;
        if (!edit || !edit->isVisible()) {
            report(QStringLiteral("otherOutput=missing"));
            return;
        }
        // The window system makes the pop-up the active window, as a click on it does on a
        // desktop: focus moves between its widgets only then.
        popup->activateWindow();
        if (!QTest::qWaitForWindowActive(popup, 5000))
            report(QStringLiteral("popupActive=no"));
        tiventest::clickAt(edit);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QStringLiteral("Wall Centre"));
        pick(other);
        const auto picked = [] {
            Model::Output* o = firstOutput();
            return o ? QStringLiteral("%1/%2").arg(o->getKeyNo()).arg(o->getName()) : QStringLiteral("none");
        };
        report(QStringLiteral("listPicked=%1 field=%2 first=%3").arg(picked(), edit->text(), first->getName()));
        reportRecords(QStringLiteral("listPicked"));
        Selvane::Internal::OutputSupplementColor* colour = openColourTab(popup, tabs);
        if (!colour) {
            report(QStringLiteral("otherColour=missing"));
            return;
        }
        const auto values = [colour] { return colourShown(colour); };
        report(QStringLiteral("otherShown=%1").arg(values()));
        reportRecords(QStringLiteral("otherShown"));
        tiventest::clickAt(colour->brightnessEditor()->allSlider()->plusButton());
        report(QStringLiteral("otherBrighter=%1").arg(values()));
        reportRecords(QStringLiteral("otherBrighter"));
        pick(own);
        report(QStringLiteral("backToFirst=%1 %2").arg(picked(), values()));
        reportRecords(QStringLiteral("backToFirst"));
        savePicture(popup, QStringLiteral("popup-other-output.png"));
    }

    // The Color tab chosen with a click; its page when it shows enabled, else null.
    static Selvane::Internal::OutputSupplementColor* openColourTab(QWidget* popup, QTabBar* tabs)
    {
        tiventest::clickTab(tabs, 2);
        auto* page = tiventest::widgetOfClass<Selvane::Internal::OutputSupplementColor>(
            popup, "Selvane::Internal::OutputSupplementColor");
        return page && page->isVisible() && page->isEnabled() ? page : nullptr;
    }

    // The gamma (hundredths), hue, saturation and brightness of all channels the Color tab shows.
    static QString colourShown(Selvane::Internal::OutputSupplementColor* page)
    {
        return QStringLiteral("%1/%2/%3/%4")
            .arg(page->gammaSlider()->getCurValue())
            .arg(page->hueSlider()->getCurValue())
            .arg(page->saturationSlider()->getCurValue())
            .arg(page->brightnessEditor()->allSlider()->getCurValue());
    }

    // On the Color tab, one click each: the gamma's plus, the hue's plus, the plus of the
    // brightness of all channels; then the gamma, hue and saturation group's Reset and the
    // brightness group's Reset; then a minus step of the gamma and its box left.
    void driveColour(QWidget* popup, QTabBar* tabs)
    {
        Selvane::Internal::OutputSupplementColor* page = openColourTab(popup, tabs);
        if (!page) {
            report(QStringLiteral("colourTab=missing"));
            return;
        }
        const auto values = [page] { return colourShown(page); };
        report(QStringLiteral("colourTab=%1").arg(values()));
        reportRecords(QStringLiteral("colourShown"));
        const std::pair<Korvo::Widgets::ZelkSliderLineEditWidget*, const char*> steps[] = {
            {page->gammaSlider(), "gammaPlus"},
            {page->hueSlider(), "huePlus"},
            {page->brightnessEditor()->allSlider(), "brightnessPlus"}};
        for (const auto& step : steps) {
            if (step.first->isVisible() && step.first->plusButton()->isEnabled())
                tiventest::clickAt(step.first->plusButton());
            report(QStringLiteral("%1=%2").arg(QLatin1String(step.second), values()));
            reportRecords(QLatin1String(step.second));
        }
        tiventest::clickAt(page->resetButton());
        report(QStringLiteral("colourReset=%1").arg(values()));
        reportRecords(QStringLiteral("colourReset"));
        QPushButton* brightnessReset = page->brightnessEditor()->button();
        if (brightnessReset->isVisible())
            tiventest::clickAt(brightnessReset);
        report(QStringLiteral("brightnessReset=%1").arg(values()));
        reportRecords(QStringLiteral("brightnessReset"));
        // The contrast of all channels one step up, then its group's Reset.
        Korvo::Widgets::SupplememtColorWidget* contrast = page->contrastEditor();
        const auto contrastShown = [contrast] { return contrast->allSlider()->getCurValue(); };
        if (contrast->allSlider()->isVisible() && contrast->allSlider()->plusButton()->isEnabled())
            tiventest::clickAt(contrast->allSlider()->plusButton());
        report(QStringLiteral("contrastPlus=%1").arg(contrastShown()));
        reportRecords(QStringLiteral("contrastPlus"));
        if (contrast->button()->isVisible())
            tiventest::clickAt(contrast->button());
        report(QStringLiteral("contrastReset=%1").arg(contrastShown()));
        reportRecords(QStringLiteral("contrastReset"));
        // A minus step of the gamma below the value loaded, then a click into its box and one
        // into the hue's box, which ends the gamma box's editing.
        Korvo::Widgets::ZelkSliderLineEditWidget* gamma = page->gammaSlider();
        if (gamma->isVisible() && gamma->minusButton()->isEnabled())
            tiventest::clickAt(gamma->minusButton());
        report(QStringLiteral("gammaMinus=%1 %2").arg(values(), gamma->getSpinBox()->text()));
        reportRecords(QStringLiteral("gammaMinus"));
        tiventest::clickAt(gamma->getSpinBox());
        tiventest::clickAt(page->hueSlider()->getSpinBox());
        report(QStringLiteral("gammaBoxLeft=%1 %2").arg(values(), gamma->getSpinBox()->text()));
        reportRecords(QStringLiteral("gammaBoxLeft"));
        // The saturation one step up; the hue (-30) and the brightness of all channels (70)
        // typed with Enter; then the focus leaves the brightness box for the gamma's.
        Korvo::Widgets::ZelkSliderLineEditWidget* saturation = page->saturationSlider();
        if (saturation->isVisible() && saturation->plusButton()->isEnabled())
            tiventest::clickAt(saturation->plusButton());
        report(QStringLiteral("saturationPlus=%1").arg(values()));
        reportRecords(QStringLiteral("saturationPlus"));
        tiventest::typeInto(page->hueSlider(), -30);
        report(QStringLiteral("hueTyped=%1").arg(values()));
        reportRecords(QStringLiteral("hueTyped"));
        tiventest::typeInto(page->brightnessEditor()->allSlider(), 70);
        report(QStringLiteral("brightnessTyped=%1").arg(values()));
        reportRecords(QStringLiteral("brightnessTyped"));
        tiventest::clickAt(gamma->getSpinBox());
        report(QStringLiteral("brightnessBoxLeft=%1").arg(values()));
        reportRecords(QStringLiteral("brightnessBoxLeft"));
    }

    // The levels of the test pattern shown: the plus of the blue pattern's brightness (the
    // only level it has), then the checkerboard chosen and its grid typed (4, with Enter).
    void drivePatternLevels(Korvo::Widgets::TestPictureFrames* picker)
    {
        const auto levels = [picker] {
            return QStringLiteral("%1/%2/%3")
                .arg(picker->gridEditor()->getCurValueBox())
                .arg(picker->speedEditor()->getCurValueBox())
                .arg(picker->brightnessEditor()->getCurValueBox());
        };
        Korvo::Widgets::ZelkSliderLineEditWidget* brightness = picker->brightnessEditor();
        if (brightness->isVisible() && brightness->plusButton()->isEnabled())
            tiventest::clickAt(brightness->plusButton());
        report(QStringLiteral("patternBrighter=%1").arg(levels()));
        reportRecords(QStringLiteral("patternBrighter"));
        QAbstractButton* checkerboard = picker->button(int(Model::IOProperty::TestPattern.value(6).id));
        if (checkerboard && checkerboard->isVisible())
            tiventest::clickAt(checkerboard);
        report(QStringLiteral("checkerboard=%1 grid=%2").arg(levels()).arg(picker->gridEditor()->isVisible()));
        reportRecords(QStringLiteral("checkerboard"));
        if (picker->gridEditor()->isVisible())
            tiventest::typeInto(picker->gridEditor(), 4);
        report(QStringLiteral("gridTyped=%1").arg(levels()));
        reportRecords(QStringLiteral("gridTyped"));
        // Its speed one step up, one down, and one more down at its lowest.
        Korvo::Widgets::ZelkSliderLineEditWidget* speed = picker->speedEditor();
        const std::pair<QAbstractButton*, const char*> speedSteps[] = {
            {speed->plusButton(), "speedPlus"}, {speed->minusButton(), "speedMinus"}, {speed->minusButton(), "speedLowest"}};
        for (const auto& step : speedSteps) {
            if (speed->isVisible())
                tiventest::clickAt(step.first);
            report(QStringLiteral("%1=%2").arg(QLatin1String(step.second), levels()));
            reportRecords(QLatin1String(step.second));
        }
    }

    // On the Timing tab: a custom 1024 x 768 (its Apply), then a custom 1920 x 1080 at 75 Hz
    // (the rate from the refresh button's list), which needs more bandwidth than the
    // connector has.
    void driveTiming(QWidget* popup, QTabBar* tabs)
    {
        tiventest::clickTab(tabs, 1);
        auto* page = tiventest::widgetOfClass<Selvane::Internal::OutputSupplementEdid>(
            popup, "Selvane::Internal::OutputSupplementEdid");
        Korvo::Widgets::EdidSupplement* editor = page ? page->simpleEditor() : nullptr;
        if (!editor || !editor->isVisible() || !editor->applyButton()->isEnabled()) {
            report(QStringLiteral("timingTab=missing"));
            return;
        }
        const auto shown = [editor] {
            return QStringLiteral("%1x%2@%3")
                .arg(editor->widthEditor()->getCurValue() * editor->widthStep())
                .arg(editor->heightEditor()->getCurValue())
                .arg(editor->refreshButton()->text());
        };
        report(QStringLiteral("timingTab=%1").arg(shown()));
        reportRecords(QStringLiteral("timingShown"));
        tiventest::typeInto(editor->widthEditor(), 1024);
        tiventest::typeInto(editor->heightEditor(), 768);
        report(QStringLiteral("typed=%1").arg(shown()));
        tiventest::clickAt(editor->applyButton());
        report(QStringLiteral("custom=%1").arg(shown()));
        reportRecords(QStringLiteral("custom"));
        tiventest::typeInto(editor->widthEditor(), 1920);
        tiventest::typeInto(editor->heightEditor(), 1080);
        tiventest::clickAt(editor->refreshButton());
        Korvo::Widgets::FreshRateSelectedWidget* rates = editor->refreshPopup();
        QAbstractButton* rate = rates ? tiventest::shownChoice(rates, rates->buttonGroup(), QStringLiteral("75")) : nullptr;
        if (rate)
            tiventest::clickAt(rate);
        report(QStringLiteral("typed=%1").arg(shown()));
        tiventest::clickAt(editor->applyButton());
        report(QStringLiteral("refused=%1").arg(shown()));
        reportRecords(QStringLiteral("refused"));
        // The Advance box ticked, one plus step of the horizontal front porch in the
        // advanced editor it shows, and that editor's Apply.
        Korvo::Widgets::EdidSupplementAdvanced* advanced = openAdvanced(page);
        if (!advanced) {
            report(QStringLiteral("advanced=missing"));
            return;
        }
        const auto porches = [advanced] { return porchesShown(advanced); };
        report(QStringLiteral("advancedShown=%1").arg(porches()));
        // Each title of the editor shows whole in the font it is drawn with, and its value box
        // stands beside it, not over it.
        QStringList cut;
        for (const auto* e : advanced->findChildren<Korvo::Widgets::NSpinBoxPushbutton*>()) {
            const QLabel* title = e->titleLabel();
            const auto* box = e->findChild<QSpinBox*>();
            if (title->fontMetrics().horizontalAdvance(title->text()) > title->contentsRect().width()
                || (box && box->x() <= title->geometry().right()))
                cut << title->text();
        }
        report(QStringLiteral("advancedCut=%1").arg(cut.isEmpty() ? QStringLiteral("none") : cut.join(',')));
        reportRecords(QStringLiteral("advancedShown"));
        tiventest::clickAt(advanced->hFrontEditor()->plusButton());
        tiventest::clickAt(advanced->applyButton());
        report(QStringLiteral("advanced=%1").arg(porches()));
        reportRecords(QStringLiteral("advanced"));
        savePicture(popup, QStringLiteral("popup-advanced.png"));
        report(QStringLiteral("defaultTiming=%1").arg(chooseDefaultTiming(editor, QStringLiteral("1280x720"))));
        report(QStringLiteral("defaultShown=%1").arg(shown()));
        reportRecords(QStringLiteral("defaultTiming"));
    }

    // The Advance box ticked and the tab scrolled down to the advanced editor's rows and its
    // Apply, as a user does; null when the editor does not show or cannot be applied.
    static Korvo::Widgets::EdidSupplementAdvanced* openAdvanced(Selvane::Internal::OutputSupplementEdid* page)
    {
        QCheckBox* advance = page->advanceBox();
        tiventest::clickAt(advance, tiventest::indicatorOf(advance));
        Korvo::Widgets::EdidSupplementAdvanced* advanced = page->advancedEditor();
        if (!advanced->isVisible() || !advanced->applyButton()->isEnabled())
            return nullptr;
        for (QWidget* w = advanced->parentWidget(); w; w = w->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(w)) {
                area->ensureWidgetVisible(advanced->applyButton());
                break;
            }
        return advanced;
    }

    // The horizontal front porch the editor shows, and the back porch and total of its record.
    static QString porchesShown(Korvo::Widgets::EdidSupplementAdvanced* advanced)
    {
        const auto record = advanced->getCurDMTSchemaData();
        return QStringLiteral("%1/%2/%3").arg(advanced->hFrontEditor()->getCurValue()).arg(record.hBackPorch).arg(record.hTotal);
    }

    // A standard resolution from the Timing tab's own Default button: a click on it, on the
    // size in the dialog it opens (its rate follows) and on OK; the rate the dialog marked,
    // or "none" when it did not offer the size.
    static QString chooseDefaultTiming(Korvo::Widgets::EdidSupplement* editor, const QString& size)
    {
        if (!editor->defaultButton()->isEnabled())
            return QStringLiteral("disabled");
        tiventest::clickAt(editor->defaultButton());
        Korvo::Widgets::PresupposeDialolg* dialog = editor->dialog();
        QAbstractButton* frame = tiventest::shownChoice(dialog, dialog->resolutionGroup(), size);
        if (!frame) {
            dialog->close();
            return QStringLiteral("none");
        }
        tiventest::clickAt(frame);
        QAbstractButton* rate = dialog->rateGroup() ? dialog->rateGroup()->checkedButton() : nullptr;
        const QString chosen = rate ? rate->text() : QStringLiteral("none");
        tiventest::clickAt(dialog->okButton());
        return chosen;
    }

    static Model::Output* firstOutput()
    {
        const auto selection = Model::object_brige::instance()->selectedOutputs();
        return selection.empty() ? nullptr : selection.front().data();
    }

    static QString marked(QButtonGroup* group)
    {
        for (QAbstractButton* b : group->buttons())
            if (b->isVisible() && static_cast<QPushButton*>(b)->isFlat())
                return b->text();
        return QStringLiteral("none");
    }

    // The bar: a standard resolution for the free output and a rename, each refused; the
    // pop-up's General, Timing and Color tabs, each edit refused.
    void driveRefused(QWidget* window)
    {
        const FreeOutput free = giveFreeOutputStandardResolution(window);
        if (!free.tile)
            return;
        Selvane::Internal::SelvaneCenterWidget* centre = free.centre;
        Model::Output* output = free.output;
        Selvane::Internal::OutputItemPushButton* tile = free.tile;
        QStatusBar* status = window->findChild<QStatusBar*>();
        const auto bar = [&] {
            return QStringLiteral("bar=%1/%2 tile=%3/%4 model=%5/%6x%7 status=%8")
                .arg(centre->nameEdit()->text(), centre->resolutionLabel()->text(), tile->titleLabel()->text(),
                     tile->resolutionLabel()->text(), output->getName())
                .arg(output->getFrameRate().width())
                .arg(output->getFrameRate().height())
                .arg(status ? status->currentMessage() : QStringLiteral("none"));
        };
        reportShown(QStringLiteral("barResolution"), bar());
        typeLine(centre->nameEdit(), QStringLiteral("Wall Left"));
        reportShown(QStringLiteral("barRenamed"), bar());
        // A click on the tile takes the focus out of the bar.
        tiventest::clickNow(tile);
        reportShown(QStringLiteral("barLeft"), bar());
        savePicture(window, QStringLiteral("refusal-centre.png"));
        if (!lookWhileOpen([] { return popupShown() && popupTabs(); }, [this] { drivePopupRefused(); },
                           [centre] { tiventest::clickNow(centre->propertyButton()); }))
            report(QStringLiteral("general=missing"));
    }

    // The free output the bar is working on, with its page and tile.
    struct FreeOutput
    {
        Selvane::Internal::SelvaneCenterWidget* centre = nullptr;
        Model::Output* output = nullptr;
        Selvane::Internal::OutputItemPushButton* tile = nullptr;
    };

    // The centre page's free output given 1280 x 720 from the bar's dialog; an empty
    // FreeOutput, reported, when the page or the output does not show.
    FreeOutput giveFreeOutputStandardResolution(QWidget* window)
    {
        boxesSinceLast();
        FreeOutput free;
        free.centre = centrePage(window);
        if (!free.centre) {
            report(QStringLiteral("noOutputPage"));
            return {};
        }
        chooseResolution(window, QStringLiteral("1280x720"));
        free.output = firstOutput();
        free.tile = tileOf(free.centre, free.output);
        if (!free.output || !free.tile) {
            report(QStringLiteral("noFreeOutput"));
            return {};
        }
        return free;
    }

    // The gestures list: the bar's resolution dialog given a size and a rate other than the
    // one it marks, then opened again and cancelled; in the pop-up a custom 1280 x 720 at
    // 50 Hz (from the refresh button's list) applied on the Timing tab; on the Color tab the
    // hue's handle dragged, the saturation's groove clicked beside its handle, the gamma's
    // handle clicked without a move and then stepped with the Right key, the hue taken to its
    // end and a page down by keys, the brightness's handle dragged and the contrast's groove
    // clicked. After each
    // "<step>: <what the page, the model and the tile show> told=<the boxes the step showed>".
    void driveGestures(QWidget* window)
    {
        const FreeOutput free = giveFreeOutputStandardResolution(window);
        if (!free.tile)
            return;
        Selvane::Internal::SelvaneCenterWidget* centre = free.centre;
        Model::Output* output = free.output;
        Selvane::Internal::OutputItemPushButton* tile = free.tile;
        QStatusBar* status = window->findChild<QStatusBar*>();
        const auto bar = [&] {
            return QStringLiteral("bar=%1 tile=%2 model=%3x%4@%5 status=%6")
                .arg(centre->resolutionLabel()->text(), tile->resolutionLabel()->text())
                .arg(output->getFrameRate().width())
                .arg(output->getFrameRate().height())
                .arg(double(output->getRefreshRate()))
                .arg(status ? status->currentMessage() : QStringLiteral("none"));
        };
        boxesSinceLast();
        reportShown(QStringLiteral("barShown"), bar());
        // 1920 x 1080, then the dialog's 50 in place of the rate it marks, and OK.
        tiventest::clickAt(centre->presetButton());
        Korvo::Widgets::PresupposeDialolg* dialog = centre->presetDialog();
        if (QAbstractButton* frame = tiventest::shownChoice(dialog, dialog->resolutionGroup(), QStringLiteral("1920x1080"))) {
            tiventest::clickAt(frame);
            QAbstractButton* marked = dialog->rateGroup()->checkedButton();
            QAbstractButton* rate = tiventest::shownChoice(dialog, dialog->rateGroup(), QStringLiteral("50"));
            report(QStringLiteral("rateMarked=%1 offered=%2").arg(marked ? marked->text() : QStringLiteral("none")).arg(rate ? 1 : 0));
            if (rate)
                tiventest::clickAt(rate);
            savePicture(dialog, QStringLiteral("gestures-rate.png"));
            tiventest::clickAt(dialog->okButton());
        } else if (dialog) {
            dialog->close();
        }
        reportShown(QStringLiteral("barRate"), bar());
        // The dialog again: 1280 x 720 clicked, then its Cancel.
        tiventest::clickAt(centre->presetButton());
        if (QAbstractButton* frame = tiventest::shownChoice(dialog, dialog->resolutionGroup(), QStringLiteral("1280x720")))
            tiventest::clickAt(frame);
        QPushButton* cancel = nullptr;
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->text() == QLatin1String("Cancel") && b->isVisible())
                cancel = b;
        if (cancel)
            tiventest::clickAt(cancel);
        else
            dialog->close();
        reportShown(QStringLiteral("barCancelled"), bar() + QStringLiteral(" dialog=%1").arg(dialog->isVisible()));
        if (!lookWhileOpen([] { return popupShown() && popupTabs(); }, [this] { drivePopupGestures(); },
                           [centre] { tiventest::clickNow(centre->propertyButton()); }))
            report(QStringLiteral("general=missing"));
    }

    void drivePopupGestures()
    {
        QWidget* popup = Core::PropertyPopupPlaceHolder::getInstance();
        QTabBar* tabs = popupTabs();
        Model::Output* o = firstOutput();
        tiventest::clickTab(tabs, 1);
        auto* edid = tiventest::widgetOfClass<Selvane::Internal::OutputSupplementEdid>(
            popup, "Selvane::Internal::OutputSupplementEdid");
        Korvo::Widgets::EdidSupplement* editor = edid ? edid->simpleEditor() : nullptr;
        if (!o || !editor || !editor->isVisible() || !editor->applyButton()->isEnabled()) {
            report(QStringLiteral("timingTab=missing"));
            popup->close();
            return;
        }
        boxesSinceLast();
        const auto timing = [editor, o] {
            return QStringLiteral("page=%1x%2@%3 model=%4x%5@%6")
                .arg(editor->widthEditor()->getCurValue() * editor->widthStep())
                .arg(editor->heightEditor()->getCurValue())
                .arg(editor->refreshButton()->text())
                .arg(o->getFrameRate().width())
                .arg(o->getFrameRate().height())
                .arg(double(o->getRefreshRate()));
        };
        reportShown(QStringLiteral("timingShown"), timing());
        tiventest::typeInto(editor->widthEditor(), 1280);
        tiventest::typeInto(editor->heightEditor(), 720);
        tiventest::clickAt(editor->refreshButton());
        Korvo::Widgets::FreshRateSelectedWidget* rates = editor->refreshPopup();
        QAbstractButton* rate = rates ? tiventest::shownChoice(rates, rates->buttonGroup(), QStringLiteral("50")) : nullptr;
        if (rate)
            tiventest::clickAt(rate);
        report(QStringLiteral("customTyped=%1").arg(timing()));
        reportRecords(QStringLiteral("customTyped"));
        tiventest::clickAt(editor->applyButton());
        reportShown(QStringLiteral("customRate"), timing());

        Selvane::Internal::OutputSupplementColor* colour = openColourTab(popup, tabs);
        if (!colour) {
            report(QStringLiteral("colourTab=missing"));
            popup->close();
            return;
        }
        const auto values = [colour, o] {
            const auto& c = o->getColorProperty();
            return QStringLiteral("page=%1 model=%2/%3/%4")
                .arg(colourShown(colour))
                .arg(qRound(c.getGamma() * 100))
                .arg(c.getTone())
                .arg(c.getSaturation());
        };
        reportShown(QStringLiteral("colourShown"), values());
        // The hue's handle 60 pixels to the right in three moves, let go there.
        tiventest::dragSliderHandle(colour->hueSlider()->getSlider(), 60, 3);
        reportShown(QStringLiteral("hueDragged"), values());
        // A click on the saturation's groove halfway between its handle and its right end.
        QSlider* saturation = colour->saturationSlider()->getSlider();
        const QRect handle = tiventest::sliderPart(saturation);
        const QRect groove = tiventest::sliderPart(saturation, QStyle::SC_SliderGroove);
        tiventest::clickAt(saturation, QPoint((handle.right() + groove.right()) / 2, handle.center().y()));
        reportShown(QStringLiteral("saturationGroove"), values());
        // The gamma's handle pressed and let go where it is, which gives it the focus, then
        // the Right key.
        QSlider* gamma = colour->gammaSlider()->getSlider();
        tiventest::clickAt(gamma, tiventest::sliderPart(gamma).center());
        reportShown(QStringLiteral("gammaHandle"), values() + QStringLiteral(" focus=%1").arg(gamma->hasFocus()));
        QTest::keyClick(gamma, Qt::Key_Right);
        QCoreApplication::processEvents();
        reportShown(QStringLiteral("gammaKey"), values());
        // The hue's handle clicked, then End and Page Down.
        QSlider* hue = colour->hueSlider()->getSlider();
        tiventest::clickAt(hue, tiventest::sliderPart(hue).center());
        QTest::keyClick(hue, Qt::Key_End);
        QCoreApplication::processEvents();
        reportShown(QStringLiteral("hueEnd"), values());
        QTest::keyClick(hue, Qt::Key_PageDown);
        QCoreApplication::processEvents();
        reportShown(QStringLiteral("huePageDown"), values());
        // The brightness's handle 40 pixels to the left in two moves; the contrast's groove
        // clicked halfway between its left end and its handle.
        const auto levels = [colour, o] {
            return QStringLiteral("page=%1/%2 model=%3/%4")
                .arg(colour->brightnessEditor()->allSlider()->getCurValue())
                .arg(colour->contrastEditor()->allSlider()->getCurValue())
                .arg(o->getBrightnessRGB().m4)
                .arg(o->getContrastRGB().m4);
        };
        tiventest::dragSliderHandle(colour->brightnessEditor()->allSlider()->getSlider(), -40, 2);
        reportShown(QStringLiteral("brightnessDragged"), levels());
        QSlider* contrast = colour->contrastEditor()->allSlider()->getSlider();
        const QRect contrastHandle = tiventest::sliderPart(contrast);
        const QRect contrastGroove = tiventest::sliderPart(contrast, QStyle::SC_SliderGroove);
        tiventest::clickAt(contrast, QPoint((contrastGroove.left() + contrastHandle.left()) / 2, contrastHandle.center().y()));
        reportShown(QStringLiteral("contrastGroove"), levels());
        savePicture(popup, QStringLiteral("gestures-colour.png"));
        popup->close();
    }

    void drivePopupRefused()
    {
        QWidget* popup = Core::PropertyPopupPlaceHolder::getInstance();
        QTabBar* tabs = popupTabs();
        tiventest::clickTab(tabs, 0);
        auto* page = tiventest::widgetOfClass<Selvane::Internal::OutputSupplementGeneral>(
            popup, "Selvane::Internal::OutputSupplementGeneral");
        Model::Output* o = firstOutput();
        if (!page || !page->isVisible() || !o) {
            report(QStringLiteral("general=missing"));
            popup->close();
            return;
        }
        // The page fills itself once the pop-up shows.
        tiventest::waitUntil([page] { return !page->nameEdit()->text().isEmpty(); });
        boxesSinceLast();
        const auto general = [page, o] {
            return QStringLiteral("page=%1/%2/%3/%4/%5 model=%6/%7/%8/%9")
                .arg(page->nameEdit()->text(), marked(page->colorSpaceGroup()), marked(page->sampleRateGroup()))
                .arg(page->testModeBox()->isChecked())
                .arg(page->picker()->isEnabled())
                .arg(o->getName())
                .arg(int(o->getColorSpace()))
                .arg(int(o->getSampleRate()))
                .arg(o->getTestPattern() == Model::IOProperty::kNoTestPattern ? QStringLiteral("off")
                                                                                : QString::number(o->getTestPattern()));
        };
        reportShown(QStringLiteral("generalShown"), general());
        const std::pair<QButtonGroup*, const char*> choices[] = {{page->colorSpaceGroup(), "YCbCr"},
                                                                 {page->sampleRateGroup(), "4:2:2"}};
        for (const auto& choice : choices) {
            if (QAbstractButton* button = shownButton(choice.first, QLatin1String(choice.second)))
                tiventest::clickAt(button);
            reportShown(QStringLiteral("chose-%1").arg(QLatin1String(choice.second)), general());
        }
        QCheckBox* box = page->testModeBox();
        tiventest::clickAt(box, tiventest::indicatorOf(box));
        reportShown(QStringLiteral("testOn"), general());
        QAbstractButton* pattern = page->picker()->button(int(Model::IOProperty::TestPattern.value(2).id));
        if (pattern && pattern->isVisible() && page->picker()->isEnabled())
            tiventest::clickAt(pattern);
        reportShown(QStringLiteral("pattern"), general());
        Korvo::Widgets::FixedBitLineEditEx* edit = page->nameEdit();
        tiventest::clickAt(edit);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QStringLiteral("Wall Right"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCoreApplication::processEvents();
        reportShown(QStringLiteral("generalRenamed"), general());
        savePicture(popup, QStringLiteral("refusal-general.png"));
        // The focus leaves the name field for the test mode's box label.
        tiventest::clickAt(page->enableLabel());
        reportShown(QStringLiteral("generalLeft"), general());

        tiventest::clickTab(tabs, 1);
        auto* edid = tiventest::widgetOfClass<Selvane::Internal::OutputSupplementEdid>(
            popup, "Selvane::Internal::OutputSupplementEdid");
        if (Korvo::Widgets::EdidSupplement* editor = edid ? edid->simpleEditor() : nullptr) {
            const auto timing = [editor, o] {
                return QStringLiteral("page=%1x%2 model=%3x%4")
                    .arg(editor->widthEditor()->getCurValue() * editor->widthStep())
                    .arg(editor->heightEditor()->getCurValue())
                    .arg(o->getFrameRate().width())
                    .arg(o->getFrameRate().height());
            };
            reportShown(QStringLiteral("timingShown"), timing());
            tiventest::typeInto(editor->widthEditor(), 1024);
            tiventest::typeInto(editor->heightEditor(), 768);
            tiventest::clickAt(editor->applyButton());
            reportShown(QStringLiteral("custom"), timing());
            chooseDefaultTiming(editor, QStringLiteral("1280x720"));
            reportShown(QStringLiteral("defaultTiming"), timing());
            // One plus step of the horizontal front porch in the advanced editor, applied.
            if (Korvo::Widgets::EdidSupplementAdvanced* advanced = openAdvanced(edid)) {
                reportShown(QStringLiteral("advancedShown"), porchesShown(advanced) + QLatin1Char(' ') + timing());
                tiventest::clickAt(advanced->hFrontEditor()->plusButton());
                tiventest::clickAt(advanced->applyButton());
                reportShown(QStringLiteral("advanced"), porchesShown(advanced) + QLatin1Char(' ') + timing());
            } else {
                report(QStringLiteral("advanced=missing"));
            }
        }

        tiventest::clickTab(tabs, 2);
        auto* colour = tiventest::widgetOfClass<Selvane::Internal::OutputSupplementColor>(
            popup, "Selvane::Internal::OutputSupplementColor");
        if (!colour || !colour->isVisible() || !colour->isEnabled()) {
            report(QStringLiteral("colourTab=missing"));
            popup->close();
            return;
        }
        const auto values = [colour, o] {
            const auto& c = o->getColorProperty();
            return QStringLiteral("page=%1/%2/%3/%4/%5 model=%6/%7/%8/%9/%10")
                .arg(colour->gammaSlider()->getCurValue())
                .arg(colour->hueSlider()->getCurValue())
                .arg(colour->saturationSlider()->getCurValue())
                .arg(colour->brightnessEditor()->allSlider()->getCurValue())
                .arg(colour->contrastEditor()->allSlider()->getCurValue())
                .arg(qRound(c.getGamma() * 100))
                .arg(c.getTone())
                .arg(c.getSaturation())
                .arg(o->getBrightnessRGB().m4)
                .arg(o->getContrastRGB().m4);
        };
        reportShown(QStringLiteral("colourShown"), values());
        tiventest::clickAt(colour->hueSlider()->plusButton());
        reportShown(QStringLiteral("huePlus"), values());
        tiventest::clickAt(colour->brightnessEditor()->allSlider()->plusButton());
        reportShown(QStringLiteral("brightnessPlus"), values());
        // 1.50 typed, as the box shows the gamma.
        QWidget* gammaBox = colour->gammaSlider()->getSpinBox();
        tiventest::clickAt(gammaBox);
        QTest::keyClick(gammaBox, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(gammaBox, QStringLiteral("1.5"));
        QTest::keyClick(gammaBox, Qt::Key_Return);
        reportShown(QStringLiteral("gammaTyped"), values());
        // The focus leaves the gamma's box for the saturation's.
        tiventest::clickAt(colour->saturationSlider()->getSpinBox());
        reportShown(QStringLiteral("gammaLeft"), values());
        // The saturation's and the contrast's plus steps, then the three Resets (gamma, hue
        // and saturation; brightness; contrast), each clicked once.
        tiventest::clickAt(colour->saturationSlider()->plusButton());
        reportShown(QStringLiteral("saturationPlus"), values());
        tiventest::clickAt(colour->contrastEditor()->allSlider()->plusButton());
        reportShown(QStringLiteral("contrastPlus"), values());
        tiventest::clickAt(colour->resetButton());
        reportShown(QStringLiteral("colourReset"), values());
        tiventest::clickAt(colour->brightnessEditor()->button());
        reportShown(QStringLiteral("brightnessReset"), values());
        tiventest::clickAt(colour->contrastEditor()->button());
        reportShown(QStringLiteral("contrastReset"), values());
        savePicture(popup, QStringLiteral("refusal-colour.png"));
        popup->close();
    }

    static bool popupShown()
    {
        QWidget* popup = Core::PropertyPopupPlaceHolder::getInstance();
        return popup && popup->isVisible();
    }

    static QTabBar* popupTabs()
    {
        QWidget* popup = Core::PropertyPopupPlaceHolder::getInstance();
        QTabBar* tabs = popup ? popup->findChild<QTabBar*>() : nullptr;
        return tabs && tabs->count() > 0 ? tabs : nullptr;
    }

    static int vpuColumns()
    {
        QWidget* popup = Core::PropertyPopupPlaceHolder::getInstance();
        int columns = 0;
        if (auto* view = popup ? popup->findChild<QGraphicsView*>(QStringLiteral("graphicsView")) : nullptr)
            if (view->scene())
                for (QGraphicsItem* item : view->scene()->items())
                    if (item->type() == QGraphicsItem::UserType + 1 && item->isVisible())
                        ++columns;
        return columns;
    }

    void grabPopup()
    {
        QWidget* popup = Core::PropertyPopupPlaceHolder::getInstance();
        if (!popup || !popup->isVisible()) {
            report(QStringLiteral("popup=missing"));
            return;
        }
        QTabBar* tabs = popup->findChild<QTabBar*>();
        report(QStringLiteral("tabs=%1").arg(tabs ? tabs->count() : 0));
        const char* names[] = {"popup-general.png", "popup-timing.png", "popup-color.png"};
        for (int i = 0; tabs && i < 3; ++i) {
            tiventest::clickTab(tabs, i);
            for (int k = 0; k < 5; ++k)
                QApplication::processEvents();
            savePicture(popup, QLatin1String(names[i]));
        }
        popup->close();
    }

    // The VPU page, as the function bar's VPU button opens it. The button is shown for
    // this model but enabled only while the device has no outputs, and the demo device
    // has some: its handler is called directly.
    void openVpuPage(QWidget* window)
    {
        QToolButton* button = nullptr;
        for (QToolButton* b : window->findChildren<QToolButton*>())
            if (b->text() == QLatin1String("VPU Setting") && b->isVisible())
                button = b;
        report(QStringLiteral("vpubutton=%1").arg(!button ? "hidden" : button->isEnabled() ? "enabled" : "disabled"));
        QWidget* centre = centrePage(window);
        if (!button || !centre)
            return;
        if (!lookWhileOpen([] { return popupShown() && vpuColumns() > 0; }, [this] { grabVpuPage(); },
                           [centre] { QMetaObject::invokeMethod(centre, "slot_ButtonVPUSettingClicked"); }))
            report(QStringLiteral("vpu=missing"));
    }

    void grabVpuPage()
    {
        QWidget* popup = Core::PropertyPopupPlaceHolder::getInstance();
        if (!popup || !popup->isVisible()) {
            report(QStringLiteral("vpu=missing"));
            return;
        }
        QCoreApplication::sendPostedEvents();
        report(QStringLiteral("vpucolumns=%1").arg(vpuColumns()));
        savePicture(popup, QStringLiteral("vpu.png"));
        popup->close();
    }

    const bool m_refusing = qEnvironmentVariableIsSet("TIVEN_SELVANE_REFUSAL");
    const bool m_gestures = qEnvironmentVariableIsSet("TIVEN_SELVANE_GESTURES");
};

#include "selvanedriverplugin.moc"
