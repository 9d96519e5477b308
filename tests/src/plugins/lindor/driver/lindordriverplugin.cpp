// Test plug-in for the real window's input page. With TIVEN_LINDOR_DRIVE set to an output
// folder it waits until the active device shows inputs, opens Configuration > Input the
// way a user would (the mode's bar entry, a click on the first tile), reports the tiles,
// writes page.png, renames the input in the bar with keys, opens the property pop-up with
// its action (Ctrl+Q), writes one picture per tab, picks a standard resolution on its EDID
// page (the emulated source then follows it), steps the saturation on its colour page
// and the brightness of all channels with their plus buttons, works the matting page with
// the mouse (matting on, colour cutout, a key colour picked on the thumbnail and applied,
// brightness cutout, matting off), then the general page's crop (on, Reset, a drag of the
// preview's frame, an X step, off) and HDCP, and closes the window.
// With TIVEN_LINDOR_REFUSAL set as well (the device refuses input updates) it makes the
// edits of the refusal list instead and reports after each "<step>: <what the page, the
// model and the tile show> told=<the boxes the step showed>".
#include <sliderpart.h>
#include "inputitempushbutton.h"
#include "inputsupplementcolor.h"
#include "inputsupplementedit.h"
#include "inputsupplementmatting.h"
#include "inputsupplementwidget.h"
#include "lindorcenterwidget.h"
#include "lindorplugin.h"

#include <driverplugin.h>
#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <coreplugin/propertypopupplaceholder.h>

#include <control/operationadapter.h>
#include <control/operationmiddleadapter.h>
#include <model/devicelist.h>
#include <model/connector.h>
#include <model/device.h>
#include <model/slot.h>
#include <model/objectbrige.h>

#include <korvowidgets/edidsupplement.h>
#include <korvowidgets/edidsupplementadvanced.h>
#include <korvowidgets/nspinboxpushbutton.h>
#include <korvowidgets/fixedbitlineeditex.h>
#include <korvowidgets/freshrateselectedwidget.h>
#include <korvowidgets/presupposedialolg.h>
#include <korvowidgets/supplememtcolorwidget.h>
#include <korvowidgets/supplememtinterceptwidget.h>
#include <korvowidgets/thumbnailwidget.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <zelkactionmanager/actionmanager.h>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QMouseEvent>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <QPointer>
#include <QStatusBar>
#include <QStyleOptionSlider>
#include <QTableWidget>
#include <QToolButton>

#include <korvowidgets/ndoubleradiobutton.h>
#include <korvowidgets/ndoublespinbox.h>
#include <korvowidgets/touchgraphicsview.h>

#include <csignal>
#include <sys/types.h>

class LindorDriverPlugin : public tiventest::DriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "lindordriver.json")
public:
    LindorDriverPlugin() : DriverPlugin(tiventest::answering("TIVEN_LINDOR_DRIVE", tiventest::BoxLine::Text)) {}

private:
    void start() override
    {
        m_deadline = QDeadlineTimer(40000);
        startPolling(200, [this] { poll(); });
    }

    static std::shared_ptr<Model::Device> readyDevice()
    {
        const auto device = Model::object_brige::instance()->activeDevice();
        if (!device || !device->getDeviceOnlineFlag() || device->getDeviceStatus() != 1)
            return nullptr;
        for (const auto& input : device->getInputs())
            if (input && input->getIsOnline())
                return device;
        return nullptr;
    }

    void poll()
    {
        QWidget* window = Core::ICore::mainWindow();
        if (!window || m_step < 0)
            return;
        const bool idle = !QApplication::activeModalWidget();
        if (!m_started) {
            m_started = true;
            report(QStringLiteral("started"));
        }
        if (m_deadline.hasExpired()) {
            const auto device = Model::object_brige::instance()->activeDevice();
            report(QStringLiteral("timeout step=%1 modal=%2 device=%3 online=%4 status=%5 inputs=%6")
                       .arg(m_step)
                       .arg(QApplication::activeModalWidget() ? QApplication::activeModalWidget()->metaObject()->className() : "-")
                       .arg(device ? device->getIPAddress() : QString("-"))
                       .arg(device ? device->getDeviceOnlineFlag() : -1)
                       .arg(device ? device->getDeviceStatus() : -1)
                       .arg(device ? device->getInputs().size() : -1));
            finish(window);
            return;
        }
        // While the window holds no device, the user adds the listed one on the device
        // page; the window reads it and makes it the active one.
        if (m_step == 0 && !readyDevice())
            tiventest::addListedDevices(window, m_nextClick);
        if (!idle)
            return;
        switch (m_step) {
        case 0:
            if (!readyDevice())
                return;
            report(QStringLiteral("device=%1").arg(readyDevice()->getIPAddress()));
            // The user picks Input in the configuration bar.
            if (!tiventest::openMode(window, "Configuration", "Lindor"))
                report(QStringLiteral("noInputEntry"));
            m_step = 1;
            return;
        case 1: {
            Lindor::LindorPlugin* plugin = Lindor::LindorPlugin::instance();
            Lindor::Internal::LindorCenterWidget* page = plugin ? plugin->centerPage() : nullptr;
            if (!page || page->visibleTiles().isEmpty())
                return;
            if (!m_steps.isEmpty()) {
                m_step = 3;
                driveSteps(window, page);
                finish(window);
                return;
            }
            const auto device = readyDevice();
            for (Lindor::Internal::InputItemPushButton* tile : page->visibleTiles()) {
                const auto input = device ? device->findInput(tile->keyNo()) : Model::weak_RInput();
                report(QStringLiteral("tile=%1|%2|%3|%4")
                           .arg(tile->keyNo())
                           .arg(tile->nameLabel()->text(), tile->resolutionLabel()->text())
                           .arg(input && input->isActive() ? 1 : 0));
            }
            report(QStringLiteral("tileSize=%1x%2").arg(page->visibleTiles().first()->width()).arg(page->visibleTiles().first()->height()));
            savePicture(window, QStringLiteral("page.png"));
            reportRecords(QStringLiteral("page"));
            // A click on the first tile selects input 0.
            tiventest::clickNow(page->visibleTiles().first());
            reportRecords(QStringLiteral("selected"));
            const auto selection = Model::object_brige::instance()->selectedInputs();
            report(QStringLiteral("selected=%1").arg(selection.empty() || !selection.front() ? -1 : selection.front()->getKeyNo()));
            report(QStringLiteral("bar=%1").arg(page->resolutionValue()->text()));
            if (m_refusing)
                renameInBarRefused(page);
            else
                renameInBar(page);
            m_step = 2;
            return;
        }
        case 2: {
            Zelk::ActionMgr::Command* command = Zelk::ActionMgr::ActionManager::command("Korvo.PropertyPopup");
            if (!command || !command->action()) {
                report(QStringLiteral("noPopupAction"));
                finish(window);
                return;
            }
            m_step = 3;
            // The pop-up runs modally: it is driven from its own event loop once it shows
            // the input pages' tabs.
            const auto shown = [] {
                Core::PropertyPopupPlaceHolder* popup = Core::PropertyPopupPlaceHolder::getInstance();
                if (!popup || !popup->isVisible())
                    return false;
                auto* host = popupHost();
                return host && host->tabBar()->count() > 0;
            };
            if (!lookWhileOpen(shown, [this] { drivePopup(); }, [window] { tiventest::pressShortcut(window, "Korvo.PropertyPopup"); }))
                report(QStringLiteral("noPopup"));
            report(QStringLiteral("popupClosed"));
            finish(window);
            return;
        }
        default:
            return;
        }
    }

    // The user renames the selected input in the bar: a click in its name field, the old
    // name selected away, the new one typed, Enter; a click on the tile then takes the
    // focus out of the field.
    void renameInBar(Lindor::Internal::LindorCenterWidget* page)
    {
        QLineEdit* edit = page->nameEdit();
        if (!edit || !edit->isVisible() || !edit->isEnabled()) {
            report(QStringLiteral("noNameField"));
            return;
        }
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QStringLiteral("Camera A"));
        QTest::keyClick(edit, Qt::Key_Return);
        reportRecords(QStringLiteral("renamed"));
        tiventest::clickNow(page->visibleTiles().first());
        report(QStringLiteral("focusLeft=%1").arg(!edit->hasFocus()));
        reportRecords(QStringLiteral("left"));
        const auto selection = Model::object_brige::instance()->selectedInputs();
        report(QStringLiteral("name=%1").arg(selection.empty() || !selection.front() ? QString() : selection.front()->getName()));
    }

    // A click on the tab of the pop-up's page of that type (general 0, EDID 1, colour 2,
    // matting 3).
    static void clickPage(Lindor::Internal::InputSupplementWidget* host, int type)
    {
        QTabBar* bar = host->tabBar();
        for (int i = 0; i < bar->count(); ++i)
            if (bar->tabData(i).toInt() == type)
                tiventest::clickTab(bar, i);
    }

    static Lindor::Internal::InputSupplementWidget* popupHost()
    {
        auto* mode = Configuration::ConfigurationModeManager::instance()
                         ? Configuration::ConfigurationModeManager::instance()->findMode("Lindor")
                         : nullptr;
        return mode ? qobject_cast<Lindor::Internal::InputSupplementWidget*>(mode->propertyPopupSubWidget()) : nullptr;
    }

    void drivePopup()
    {
        Core::PropertyPopupPlaceHolder* popup = Core::PropertyPopupPlaceHolder::getInstance();
        auto* host = popupHost();
        if (!popup || !host) {
            report(QStringLiteral("noPopup"));
            if (popup)
                popup->close();
            return;
        }
        report(QStringLiteral("popupSize=%1x%2").arg(popup->width()).arg(popup->height()));
        const char* names[] = {"general", "edid", "color", "matting"};
        for (int type = 0; type < 4; ++type) {
            QTabBar* bar = host->tabBar();
            int index = -1;
            for (int i = 0; i < bar->count(); ++i)
                if (bar->tabData(i).toInt() == type)
                    index = i;
            if (index < 0)
                continue;
            tiventest::clickTab(bar, index);
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
            report(QStringLiteral("tab=%1|%2|%3").arg(QLatin1String(names[type])).arg(index).arg(host->page(
                Lindor::Internal::InputSupplementWidget::PageType(type)) ? 1 : 0));
            savePicture(popup, QStringLiteral("popup-%1.png").arg(QLatin1String(names[type])));
        }
        reportRecords(QStringLiteral("popup"));
        if (m_refusing) {
            drivePopupRefused(host);
            popup->close();
            return;
        }
        chooseTiming(host, QStringLiteral("1280x720"));
        stepSaturation(host);
        driveMatting(host);
        driveCrop(host);
        popup->close();
    }

    // On the EDID page: the standard resolution button, a size in its dialog and OK. The page
    // sends the timing and waits for the device to report the inputs' connectors changed.
    void chooseTiming(Lindor::Internal::InputSupplementWidget* host, const QString& size)
    {
        clickPage(host, 1);
        auto* page = qobject_cast<Lindor::Internal::InputSupplementEdit*>(
            host->page(Lindor::Internal::InputSupplementWidget::PageType(1)));
        Korvo::Widgets::EdidSupplement* editor = page ? page->resolutionEditor() : nullptr;
        if (!editor || !editor->defaultButton()->isVisible() || !editor->defaultButton()->isEnabled()) {
            report(QStringLiteral("noTimingButton"));
            return;
        }
        tiventest::clickAt(editor->defaultButton());
        Korvo::Widgets::PresupposeDialolg* dialog = editor->dialog();
        QAbstractButton* frame = dialog ? tiventest::shownChoice(dialog, dialog->resolutionGroup(), size) : nullptr;
        if (!frame) {
            report(QStringLiteral("noTiming=%1").arg(size));
            if (dialog)
                dialog->close();
            return;
        }
        tiventest::clickAt(frame);
        // The source on the input's connectors follows the new EDID: the device reports
        // the new size at the page's next read.
        const auto selection = Model::object_brige::instance()->selectedInputs();
        if (!selection.empty() && selection.front())
            sourceFollows(selection.front()->getConnectors(), QSize(1280, 720));
        tiventest::clickAt(dialog->okButton());
        report(QStringLiteral("timing=%1x%2").arg(editor->widthEditor()->getCurValue() * editor->widthStep()).arg(editor->heightEditor()->getCurValue()));
        reportRecords(QStringLiteral("timing"));
        // A custom 1920 x 1080 at 75 Hz (the rate from the refresh button's list): more
        // bandwidth than the connector has.
        tiventest::typeInto(editor->widthEditor(), 1920);
        tiventest::typeInto(editor->heightEditor(), 1080);
        tiventest::clickAt(editor->refreshButton());
        Korvo::Widgets::FreshRateSelectedWidget* rates = editor->refreshPopup();
        if (QAbstractButton* rate = rates ? tiventest::shownChoice(rates, rates->buttonGroup(), QStringLiteral("75")) : nullptr)
            tiventest::clickAt(rate);
        tiventest::clickAt(editor->applyButton());
        report(QStringLiteral("customRefused=%1x%2@%3")
                   .arg(editor->widthEditor()->getCurValue() * editor->widthStep())
                   .arg(editor->heightEditor()->getCurValue())
                   .arg(editor->refreshButton()->text()));
        reportRecords(QStringLiteral("customRefused"));
    }

    // Gives the emulated device (TIVEN_LINDOR_STATE_IN, its --state-in file) a signal of that
    // size at 60 Hz on the connectors and has it read the file again.
    void sourceFollows(const QList<std::shared_ptr<Model::Connector>>& connectors, const QSize& size)
    {
        const QString path = qEnvironmentVariable("TIVEN_LINDOR_STATE_IN");
        const qint64 pid = qEnvironmentVariableIntValue("TIVEN_EMULATOR_PID");
        if (path.isEmpty() || pid <= 0)
            return;
        QStringList entries;
        for (const auto& c : connectors)
            if (c && c->getParent())
                entries << QStringLiteral(R"({"slot": %1, "connector": %2, "signal": true, "size": [%3, %4], "refresh": 60})")
                               .arg(c->getParent()->getPos())
                               .arg(c->getPosition())
                               .arg(size.width())
                               .arg(size.height());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(QStringLiteral(R"({"connectors": [%1]})").arg(entries.join(QLatin1Char(','))).toUtf8());
        file.close();
        ::kill(pid_t(pid), SIGUSR2);
    }

    // On the colour page: one click on the saturation's plus button.
    void stepSaturation(Lindor::Internal::InputSupplementWidget* host)
    {
        clickPage(host, 2);
        QWidget* page = host->page(Lindor::Internal::InputSupplementWidget::PageType(2));
        Korvo::Widgets::ZelkSliderLineEditWidget* saturation = nullptr;
        for (auto* editor : page ? page->findChildren<Korvo::Widgets::ZelkSliderLineEditWidget*>() : QList<Korvo::Widgets::ZelkSliderLineEditWidget*>())
            if (editor->getTitle() == QLatin1String("Saturation") && editor->isVisible())
                saturation = editor;
        if (!saturation) {
            report(QStringLiteral("noSaturation"));
            return;
        }
        const int before = saturation->getCurValue();
        QToolButton* plus = saturation->plusButton();
        if (plus->isEnabled())
            QTest::mouseClick(plus, Qt::LeftButton, Qt::NoModifier, plus->rect().center());
        tiventest::waitUntil([&] { return saturation->getCurValue() != before; });
        report(QStringLiteral("saturation=%1>%2").arg(before).arg(saturation->getCurValue()));
        reportRecords(QStringLiteral("saturation"));
        // The first colour group's (brightness) editor of all three channels.
        const auto groups = page->findChildren<Korvo::Widgets::SupplememtColorWidget*>();
        Korvo::Widgets::ZelkSliderLineEditWidget* all = groups.isEmpty() ? nullptr : groups.first()->findChildren<Korvo::Widgets::ZelkSliderLineEditWidget*>().value(0);
        if (all && all->isVisible() && all->plusButton()->isEnabled()) {
            const int was = all->getCurValue();
            QTest::mouseClick(all->plusButton(), Qt::LeftButton, Qt::NoModifier, all->plusButton()->rect().center());
            report(QStringLiteral("brightness=%1>%2").arg(was).arg(all->getCurValue()));
        } else {
            report(QStringLiteral("noBrightness"));
        }
        reportRecords(QStringLiteral("brightness"));
    }

    static QString pickText(Lindor::Internal::InputSupplementMatting* page)
    {
        return QStringLiteral("%1,%2/%3,%4,%5")
            .arg(page->xBox()->value())
            .arg(page->yBox()->value())
            .arg(page->rBox()->value())
            .arg(page->gBox()->value())
            .arg(page->bBox()->value());
    }

    // On the matting page, with the mouse: matting on (its box), the colour cutout (its
    // radio), one step of the foreground threshold's plus, Pickup, a click on the thumbnail
    // a quarter into the picture, Apply; then the brightness cutout, one step of the gain's
    // plus, and matting off by a click on the box's label.
    void driveMatting(Lindor::Internal::InputSupplementWidget* host)
    {
        clickPage(host, 3);
        auto* page = qobject_cast<Lindor::Internal::InputSupplementMatting*>(
            host->page(Lindor::Internal::InputSupplementWidget::PageType(3)));
        Korvo::Widgets::ThumbnailWidget* thumbnail = host->preview();
        if (!page || !page->isVisible() || !page->isEnabled() || !thumbnail) {
            report(QStringLiteral("noMatting"));
            return;
        }
        report(QStringLiteral("matting=%1/%2").arg(page->enableBox()->isChecked()).arg(pickText(page)));
        reportRecords(QStringLiteral("mattingShown"));
        tiventest::clickAt(page->enableBox(), tiventest::indicatorOf(page->enableBox()));
        report(QStringLiteral("mattingOn=%1/%2").arg(page->enableBox()->isChecked()).arg(page->colorRadio()->isEnabled()));
        reportRecords(QStringLiteral("mattingOn"));
        tiventest::clickAt(page->colorRadio(), tiventest::indicatorOf(page->colorRadio()));
        report(QStringLiteral("colourType=%1").arg(page->colorRadio()->isChecked()));
        reportRecords(QStringLiteral("colourType"));
        QToolButton* plus = page->foregroundEditor()->plusButton();
        if (page->foregroundEditor()->isVisible() && plus->isEnabled())
            tiventest::clickAt(plus);
        report(QStringLiteral("foreground=%1").arg(page->foregroundEditor()->getCurValue()));
        reportRecords(QStringLiteral("foreground"));
        tiventest::clickAt(page->pickupButton());
        report(QStringLiteral("pickup=%1/%2").arg(page->isPickMode()).arg(pickText(page)));
        reportRecords(QStringLiteral("pickup"));
        // A quarter into the drawn picture, from its top left.
        const QRect picture = thumbnail->selection();
        tiventest::clickAt(thumbnail, picture.topLeft() + QPoint(picture.width() / 4, picture.height() / 4));
        report(QStringLiteral("picked=%1").arg(pickText(page)));
        savePicture(Core::PropertyPopupPlaceHolder::getInstance(), QStringLiteral("popup-matting-pick.png"));
        reportRecords(QStringLiteral("picked"));
        tiventest::clickAt(page->applyButton());
        report(QStringLiteral("applied=%1/%2").arg(page->isPickMode()).arg(pickText(page)));
        reportRecords(QStringLiteral("applied"));
        tiventest::clickAt(page->brightnessRadio(), tiventest::indicatorOf(page->brightnessRadio()));
        report(QStringLiteral("brightnessType=%1").arg(page->brightnessRadio()->isChecked()));
        reportRecords(QStringLiteral("brightnessType"));
        plus = page->gainEditor()->plusButton();
        if (page->gainEditor()->isVisible() && plus->isEnabled())
            tiventest::clickAt(plus);
        report(QStringLiteral("gain=%1").arg(page->gainEditor()->getCurValue()));
        reportRecords(QStringLiteral("gain"));
        tiventest::clickAt(page->enableLabel());
        report(QStringLiteral("mattingOff=%1/%2").arg(page->enableBox()->isChecked()).arg(page->colorRadio()->isEnabled()));
        reportRecords(QStringLiteral("mattingOff"));
    }

    // On the General page: crop on (its box), Reset (the whole picture), a drag of the
    // preview's crop frame by its bottom right corner, one step of the crop's X plus, crop
    // off, and HDCP switched by its box.
    void driveCrop(Lindor::Internal::InputSupplementWidget* host)
    {
        clickPage(host, 0);
        QWidget* page = host->page(Lindor::Internal::InputSupplementWidget::PageType(0));
        auto* crop = page ? page->findChild<QCheckBox*>(QStringLiteral("checkBox_crop")) : nullptr;
        auto* hdcp = page ? page->findChild<QCheckBox*>(QStringLiteral("checkBox_HDCP")) : nullptr;
        auto* reset = page ? page->findChild<QPushButton*>(QStringLiteral("pushButton")) : nullptr;
        auto* editor = page ? page->findChild<Korvo::Widgets::SupplememtInterceptWidget*>() : nullptr;
        Korvo::Widgets::ThumbnailWidget* preview = host->preview();
        if (!crop || !hdcp || !reset || !editor || !preview || !crop->isVisible() || !crop->isEnabled()) {
            report(QStringLiteral("noCrop"));
            return;
        }
        const auto rect = [editor] { return tiventest::cropShown(editor); };
        report(QStringLiteral("crop=%1|%2").arg(crop->isChecked()).arg(rect()));
        reportRecords(QStringLiteral("generalShown"));
        tiventest::clickAt(crop, tiventest::indicatorOf(crop));
        report(QStringLiteral("cropOn=%1|%2").arg(crop->isChecked()).arg(editor->xSlider()->isEnabled()));
        reportRecords(QStringLiteral("cropOn"));
        tiventest::clickAt(reset);
        report(QStringLiteral("cropReset=%1").arg(rect()));
        reportRecords(QStringLiteral("cropReset"));
        // The frame's bottom right corner, pulled a quarter of the picture up and left.
        const QRect frame = preview->selection();
        const QPoint from = frame.bottomRight() - QPoint(2, 2);
        const QPoint to = from - QPoint(frame.width() / 4, frame.height() / 4);
        QTest::mousePress(preview, Qt::LeftButton, Qt::NoModifier, from);
        for (int i = 1; i <= 4; ++i) {
            QMouseEvent move(QEvent::MouseMove, from + (to - from) * i / 4, preview->mapToGlobal(from + (to - from) * i / 4),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(preview, &move);
        }
        QTest::mouseRelease(preview, Qt::LeftButton, Qt::NoModifier, to);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        report(QStringLiteral("dragged=%1").arg(rect()));
        reportRecords(QStringLiteral("cropDragged"));
        QToolButton* plus = editor->xSlider()->plusButton();
        if (plus->isVisible() && plus->isEnabled())
            tiventest::clickAt(plus);
        report(QStringLiteral("xPlus=%1").arg(rect()));
        reportRecords(QStringLiteral("cropX"));
        tiventest::clickAt(crop, tiventest::indicatorOf(crop));
        report(QStringLiteral("cropOff=%1").arg(crop->isChecked()));
        reportRecords(QStringLiteral("cropOff"));
        if (hdcp->isVisible() && hdcp->isEnabled())
            tiventest::clickAt(hdcp, tiventest::indicatorOf(hdcp));
        report(QStringLiteral("hdcp=%1").arg(hdcp->isChecked()));
        reportRecords(QStringLiteral("hdcp"));
        // The name of another input typed into the page's name field, with Enter.
        auto* name = page->findChild<QLineEdit*>(QStringLiteral("lineEdit"));
        if (name && name->isVisible() && name->isEnabled()) {
            tiventest::clickAt(name);
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(name, QStringLiteral("Input 1-2"));
            QTest::keyClick(name, Qt::Key_Return);
            QCoreApplication::processEvents();
        }
        report(QStringLiteral("takenName=%1").arg(name ? name->text() : QStringLiteral("none")));
        reportRecords(QStringLiteral("takenName"));
    }

    static Model::weak_RInput firstInput()
    {
        const auto selection = Model::object_brige::instance()->selectedInputs();
        return selection.empty() ? Model::weak_RInput() : selection.front();
    }

    static QString modelName()
    {
        const auto input = firstInput();
        return input ? input->getName() : QStringLiteral("none");
    }

    // The refused rename in the bar: Enter, then a click on the tile takes the focus out.
    void renameInBarRefused(Lindor::Internal::LindorCenterWidget* page)
    {
        boxesSinceLast();
        QLineEdit* edit = page->nameEdit();
        Lindor::Internal::InputItemPushButton* tile = page->visibleTiles().first();
        const auto what = [&] {
            return QStringLiteral("bar=%1 tile=%2 model=%3").arg(edit->text(), tile->nameLabel()->text(), modelName());
        };
        reportShown(QStringLiteral("barShown"), what());
        tiventest::clickAt(edit);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QStringLiteral("Camera A"));
        QTest::keyClick(edit, Qt::Key_Return);
        reportShown(QStringLiteral("barRenamed"), what());
        tiventest::clickNow(tile);
        reportShown(QStringLiteral("barLeft"), what());
    }

    // In the pop-up: colour steps and a typed gamma, a standard timing, matting on, crop on,
    // HDCP and a rename on the General page, each refused by the device.
    void drivePopupRefused(Lindor::Internal::InputSupplementWidget* host)
    {
        boxesSinceLast();
        clickPage(host, 2);
        auto* color = qobject_cast<Lindor::Internal::InputSupplementColor*>(
            host->page(Lindor::Internal::InputSupplementWidget::PageType(2)));
        if (color) {
            const auto colour = [color] {
                const auto input = firstInput();
                if (!input)
                    return QStringLiteral("none");
                const auto& c = input->getColorProperty();
                const auto all = color->findChildren<Korvo::Widgets::SupplememtColorWidget*>();
                Korvo::Widgets::ZelkSliderLineEditWidget* brightness =
                    all.isEmpty() ? nullptr : all.first()->findChildren<Korvo::Widgets::ZelkSliderLineEditWidget*>().value(0);
                return QStringLiteral("page=%1/%2/%3 model=%4/%5/%6")
                    .arg(color->saturationEditor()->getCurValue())
                    .arg(brightness ? brightness->getCurValue() : -1)
                    .arg(color->gammaEditor()->getCurValue())
                    .arg(c.getSaturation())
                    .arg(c.getRgbBrightness().m4)
                    .arg(qRound(c.getGamma() * 100));
            };
            reportShown(QStringLiteral("colorShown"), colour());
            tiventest::clickAt(color->saturationEditor()->plusButton());
            reportShown(QStringLiteral("saturation"), colour());
            const auto groups = color->findChildren<Korvo::Widgets::SupplememtColorWidget*>();
            if (auto* all = groups.isEmpty() ? nullptr
                                             : groups.first()->findChildren<Korvo::Widgets::ZelkSliderLineEditWidget*>().value(0))
                tiventest::clickAt(all->plusButton());
            reportShown(QStringLiteral("brightness"), colour());
            tiventest::typeInto(color->gammaEditor(), 150);
            reportShown(QStringLiteral("gammaTyped"), colour());
            // The focus leaves the gamma's box for the saturation's.
            tiventest::clickAt(color->saturationEditor()->getSpinBox());
            reportShown(QStringLiteral("gammaLeft"), colour());
        }
        clickPage(host, 1);
        auto* edid = qobject_cast<Lindor::Internal::InputSupplementEdit*>(
            host->page(Lindor::Internal::InputSupplementWidget::PageType(1)));
        if (Korvo::Widgets::EdidSupplement* editor = edid ? edid->resolutionEditor() : nullptr) {
            const auto timing = [editor] {
                const auto input = firstInput();
                const auto t = input ? input->getFrameTiming() : Zelk::VESA::s_DMTSchemaData();
                return QStringLiteral("page=%1x%2 model=%3x%4")
                    .arg(editor->widthEditor()->getCurValue() * editor->widthStep())
                    .arg(editor->heightEditor()->getCurValue())
                    .arg(t.horizontal.active)
                    .arg(t.vertical.active);
            };
            reportShown(QStringLiteral("timingShown"), timing());
            tiventest::clickAt(editor->defaultButton());
            Korvo::Widgets::PresupposeDialolg* dialog = editor->dialog();
            if (QAbstractButton* frame = dialog ? tiventest::shownChoice(dialog, dialog->resolutionGroup(), QStringLiteral("1280x720")) : nullptr) {
                tiventest::clickAt(frame);
                tiventest::clickAt(dialog->okButton());
            } else if (dialog) {
                dialog->close();
            }
            reportShown(QStringLiteral("timing"), timing());
        }
        clickPage(host, 3);
        auto* matting = qobject_cast<Lindor::Internal::InputSupplementMatting*>(
            host->page(Lindor::Internal::InputSupplementWidget::PageType(3)));
        if (matting) {
            const auto state = [matting] {
                const auto input = firstInput();
                return QStringLiteral("page=%1/%2 model=%3")
                    .arg(matting->enableBox()->isChecked())
                    .arg(matting->colorRadio()->isEnabled())
                    .arg(input && input->getEnableMatting());
            };
            tiventest::clickAt(matting->enableBox(), tiventest::indicatorOf(matting->enableBox()));
            reportShown(QStringLiteral("mattingOn"), state());
            savePicture(Core::PropertyPopupPlaceHolder::getInstance(), QStringLiteral("refusal-matting.png"));
        }
        clickPage(host, 0);
        QWidget* general = host->page(Lindor::Internal::InputSupplementWidget::PageType(0));
        auto* crop = general ? general->findChild<QCheckBox*>(QStringLiteral("checkBox_crop")) : nullptr;
        auto* hdcp = general ? general->findChild<QCheckBox*>(QStringLiteral("checkBox_HDCP")) : nullptr;
        auto* name = general ? general->findChild<QLineEdit*>(QStringLiteral("lineEdit")) : nullptr;
        auto* reset = general ? general->findChild<QPushButton*>(QStringLiteral("pushButton")) : nullptr;
        if (!crop || !hdcp || !name || !reset) {
            report(QStringLiteral("noGeneral"));
            return;
        }
        const auto state = [&] {
            const auto input = firstInput();
            return QStringLiteral("crop=%1/%2 hdcp=%3 name=%4 model=%5/%6/%7")
                .arg(crop->isChecked())
                .arg(reset->isEnabled())
                .arg(hdcp->isChecked())
                .arg(name->text())
                .arg(input && input->getInterceptEnable())
                .arg(input && input->getHDCPEncrypted())
                .arg(modelName());
        };
        reportShown(QStringLiteral("generalShown"), state());
        tiventest::clickAt(crop, tiventest::indicatorOf(crop));
        reportShown(QStringLiteral("cropOn"), state());
        if (hdcp->isVisible() && hdcp->isEnabled())
            tiventest::clickAt(hdcp, tiventest::indicatorOf(hdcp));
        reportShown(QStringLiteral("hdcp"), state());
        tiventest::clickAt(name);
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, QStringLiteral("Camera B"));
        QTest::keyClick(name, Qt::Key_Return);
        QCoreApplication::processEvents();
        reportShown(QStringLiteral("generalRenamed"), state());
        savePicture(Core::PropertyPopupPlaceHolder::getInstance(), QStringLiteral("refusal-general.png"));
        // The focus leaves the name field for the crop's box.
        tiventest::clickAt(hdcp, tiventest::indicatorOf(hdcp) + QPoint(40, 0));
        clickPage(host, 2);
        reportShown(QStringLiteral("generalLeft"), state());
    }

    // --- TIVEN_LINDOR_STEPS --------------------------------------------------------------
    // "pages": on the page a click on the second tile and one back on the first, 1280x720
    // picked for the bar's preset resolution, and a double click on the first tile, which
    // opens the pop-up. On its Color tab the contrast's slider dragged, its Reset, the
    // brightness's plus and Reset, a gamma typed, the focus leaving it, the hue's minus and
    // a typed hue, the saturation's slider dragged and the tab's Reset, then a saturation
    // typed without Enter and another input's row clicked, and the first row again. On the
    // EDID tab a custom width and height typed, and Apply; then Advanced ticked, a front
    // porch and a sync typed, Apply twice, a total and 120 Hz, and Apply. On the General tab crop on by its
    // caption, a typed width, the aspect lock and a typed width, crop off by its caption,
    // HDCP by its caption, and a name typed without Enter before another row is clicked. On
    // the Matting tab matting on, a typed threshold, its Reset and matting off; then a hue
    // typed without Enter on the Color tab, and the pop-up closed. Each step reports
    // "<step>: <what the page and the model show> status=<status bar messages> told=<boxes>".
    // "mute" (the device stops answering input updates): the saturation's plus, HDCP by its
    // caption and the contrast's Reset.
    // "keying": on the Matting tab matting on and the colour cutout, Pickup, a click on the
    // thumbnail and Apply; Pickup again, an X and a Y typed with Enter and Cancel; then the colour's
    // Reset, and the background and foreground thresholds typed.
    // "rows": the second input's row clicked in the pop-up's table; on its Color tab the
    // gamma's plus and a contrast typed; on its General tab crop on by its caption, an X and
    // a Y typed, the crop's Reset and crop off; on its EDID tab a custom size typed, 50 Hz
    // picked from the refresh button's list, and Apply.
    void driveSteps(QWidget* window, Lindor::Internal::LindorCenterWidget* page)
    {
        if (QStatusBar* bar = Core::ICore::statusBar())
            connect(bar, &QStatusBar::messageChanged, this, [this](const QString& text) {
                if (!text.isEmpty())
                    m_statuses << text;
            });
        boxesSinceLast();
        const QList<Lindor::Internal::InputItemPushButton*> tiles = page->visibleTiles();
        const auto bar = [page, &tiles] {
            QStringList flat;
            for (auto* tile : tiles)
                if (tile->isFlat())
                    flat << QString::number(tile->keyNo());
            return QStringLiteral("input=%1 bar=%2 flat=%3").arg(selectedKey()).arg(page->nameEdit()->text(), flat.join(','));
        };
        if (tiles.size() < 2) {
            report(QStringLiteral("noTiles"));
            return;
        }
        step(QStringLiteral("tilesShown"), bar());
        tiventest::clickAt(tiles.at(1));
        step(QStringLiteral("tileClicked"), bar());
        tiventest::clickAt(tiles.at(1));
        step(QStringLiteral("tileAgain"), bar());
        tiventest::clickAt(tiles.at(0));
        step(QStringLiteral("tileBack"), bar());
        if (m_steps == QLatin1String("pages")) {
            // The bar's preset resolution: its button, 1280x720 in its dialog, OK. The page
            // sends the timing and waits for the connectors to report it.
            const auto preset = [page, &bar] {
                const auto input = firstInput();
                const auto t = input ? input->getFrameTiming() : Zelk::VESA::s_DMTSchemaData();
                return bar() + QStringLiteral(" preset=%1 model=%2x%3").arg(page->presetButton()->text()).arg(t.hActive).arg(t.vActive);
            };
            step(QStringLiteral("presetShown"), preset());
            tiventest::clickAt(page->presetButton());
            Korvo::Widgets::PresupposeDialolg* dialog = page->presetDialog();
            QAbstractButton* choice =
                dialog ? tiventest::shownChoice(dialog, dialog->resolutionGroup(), QStringLiteral("1280x720")) : nullptr;
            if (choice) {
                tiventest::clickAt(choice);
                tiventest::clickAt(dialog->okButton());
            } else {
                report(QStringLiteral("noPreset"));
                if (dialog)
                    dialog->close();
            }
            tiventest::waitUntil([page] { return !page->isWaiting(); });
            step(QStringLiteral("presetChosen"), preset());
        }
        auto* tile = tiles.at(0);
        const bool opened = lookWhileOpen(
            [] {
                Core::PropertyPopupPlaceHolder* popup = Core::PropertyPopupPlaceHolder::getInstance();
                auto* host = popupHost();
                return popup && popup->isVisible() && host && host->tabBar()->count() > 0;
            },
            [this] {
                Core::PropertyPopupPlaceHolder* popup = Core::PropertyPopupPlaceHolder::getInstance();
                step(QStringLiteral("opened"), QStringLiteral("input=%1").arg(selectedKey()));
                if (m_steps == QLatin1String("mute"))
                    driveMute(popupHost());
                else if (m_steps == QLatin1String("keying"))
                    driveKeying(popupHost());
                else if (m_steps == QLatin1String("rows"))
                    driveRows(popupHost());
                else if (m_steps == QLatin1String("held"))
                    driveHeld(popupHost());
                else
                    drivePages(popupHost());
                popup->close();
            },
            [tile] { QTest::mouseDClick(tile, Qt::LeftButton, Qt::NoModifier, tile->rect().center()); });
        if (!opened)
            report(QStringLiteral("noPopup"));
        if (m_halfTyped)
            step(QStringLiteral("closedHalfTyped"), colourShown(m_halfTyped));
        if (m_picking) {
            const auto input = firstInput();
            const auto p = input ? input->getMattingParam() : Model::MattingParamer();
            step(QStringLiteral("closedDuringPick"), QStringLiteral("pick=%1 model=%2,%3/%4,%5,%6")
                                                        .arg(m_picking->isPickMode())
                                                        .arg(p.pickX)
                                                        .arg(p.pickY)
                                                        .arg(p.keyRed)
                                                        .arg(p.keyGreen)
                                                        .arg(p.keyBlue));
        }
        (void)window;
    }

    void step(const QString& name, const QString& what)
    {
        QCoreApplication::processEvents();
        const QString status = m_statuses.join(QLatin1Char(';'));
        m_statuses.clear();
        reportShown(name, what + QStringLiteral(" status=") + status);
        // reportShown puts told= last; the status goes before it.
    }

    static QString selectedKey()
    {
        const auto input = firstInput();
        return input ? QString::number(input->getKeyNo()) : QStringLiteral("-");
    }

    // The slider's handle pressed, moved `dx` pixels in four moves and released, as the
    // mouse drags it.
    static void dragSlider(Korvo::Widgets::ZelkSliderLineEditWidget* editor, int dx)
    {
        tiventest::dragSliderHandle(editor->getSlider(), dx, 4);
        for (int i = 0; i < 2; ++i)
            QCoreApplication::processEvents();
    }

    // A click in the box, its text selected away, `text` typed and, with `enter`, Enter.
    static void typeText(QWidget* box, const QString& text, bool enter = true)
    {
        // The user types into the window in front: focus changes reach the box from it.
        QWidget* window = box->window();
        if (!window->isActiveWindow()) {
            window->activateWindow();
            tiventest::waitUntil([window] { return window->isActiveWindow(); }, 5000);
        }
        tiventest::clickAt(box);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
        if (enter)
            QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // A click on the pop-up table's row of the input with that key.
    static void clickRow(Lindor::Internal::InputSupplementWidget* host, int key)
    {
        QTableWidget* table = host->table();
        for (int row = 0; row < table->rowCount(); ++row) {
            QTableWidgetItem* item = table->item(row, 0);
            if (item && item->data(Qt::UserRole).toInt() == key) {
                table->scrollToItem(item);
                tiventest::clickAt(table->viewport(), table->visualItemRect(item).center());
                return;
            }
        }
    }

    static Korvo::Widgets::ZelkSliderLineEditWidget* allOf(Korvo::Widgets::SupplememtColorWidget* editor)
    {
        return editor->allSlider();
    }

    static QString colourShown(Lindor::Internal::InputSupplementColor* page)
    {
        const auto input = firstInput();
        if (!input)
            return QStringLiteral("none");
        const auto& c = input->getColorProperty();
        return QStringLiteral("input=%1 page=%2/%3/%4/%5/%6 box=%12 model=%7/%8/%9/%10/%11")
            .arg(selectedKey())
            .arg(page->contrastEditor()->getAllValue())
            .arg(page->brightnessEditor()->getAllValue())
            .arg(page->gammaEditor()->getCurValue())
            .arg(page->hueEditor()->getCurValue())
            .arg(page->saturationEditor()->getCurValue())
            .arg(c.getRgbContrast().m4)
            .arg(c.getRgbBrightness().m4)
            .arg(qRound(c.getGamma() * 100))
            .arg(c.getTone())
            .arg(c.getSaturation())
            .arg(page->gammaEditor()->getSpinBox()->text());
    }

    // The tab of that page type clicked; its page, or null with the line `missing`.
    template<class Page>
    Page* shownPage(Lindor::Internal::InputSupplementWidget* host, Lindor::Internal::InputSupplementWidget::PageType type,
                    const char* missing) const
    {
        clickPage(host, type);
        auto* page = qobject_cast<Page*>(host->page(type));
        if (page && page->isVisible())
            return page;
        report(QLatin1String(missing));
        return nullptr;
    }

    Lindor::Internal::InputSupplementColor* colourPage(Lindor::Internal::InputSupplementWidget* host) const
    {
        return shownPage<Lindor::Internal::InputSupplementColor>(host, Lindor::Internal::InputSupplementWidget::ColorPage,
                                                                 "noColour");
    }

    Lindor::Internal::InputSupplementMatting* mattingPage(Lindor::Internal::InputSupplementWidget* host) const
    {
        return shownPage<Lindor::Internal::InputSupplementMatting>(
            host, Lindor::Internal::InputSupplementWidget::MattingPage, "noMatting");
    }

    void drivePages(Lindor::Internal::InputSupplementWidget* host)
    {
        using Lindor::Internal::InputSupplementWidget;
        auto* colour = colourPage(host);
        if (!colour)
            return;
        const auto shown = [colour] { return colourShown(colour); };
        step(QStringLiteral("colourShown"), shown());
        dragSlider(allOf(colour->contrastEditor()), 40);
        step(QStringLiteral("contrastDragged"), shown());
        tiventest::clickAt(colour->contrastEditor()->button());
        step(QStringLiteral("contrastReset"), shown());
        tiventest::clickAt(allOf(colour->brightnessEditor())->plusButton());
        step(QStringLiteral("brightnessPlus"), shown());
        tiventest::clickAt(colour->brightnessEditor()->button());
        step(QStringLiteral("brightnessReset"), shown());
        typeText(colour->gammaEditor()->getSpinBox(), QStringLiteral("2.2"));
        step(QStringLiteral("gammaTyped"), shown());
        tiventest::clickAt(colour->hueEditor()->getSpinBox());
        step(QStringLiteral("gammaLeft"), shown());
        tiventest::clickAt(colour->hueEditor()->minusButton());
        step(QStringLiteral("hueMinus"), shown());
        typeText(colour->hueEditor()->getSpinBox(), QStringLiteral("-180"));
        step(QStringLiteral("hueTyped"), shown());
        dragSlider(colour->saturationEditor(), -40);
        step(QStringLiteral("saturationDragged"), shown());
        tiventest::clickAt(colour->resetButton());
        step(QStringLiteral("colourReset"), shown());
        savePicture(Core::PropertyPopupPlaceHolder::getInstance(), QStringLiteral("steps-colour.png"));
        // A value typed and left without Enter for another input's row, then the first row.
        typeText(colour->saturationEditor()->getSpinBox(), QStringLiteral("75"), false);
        clickRow(host, 1);
        step(QStringLiteral("saturationLeftForRow"), shown());
        clickRow(host, 0);
        step(QStringLiteral("rowBack"), shown());

        // The EDID tab: a custom 1024 x 768 at 60 Hz, typed and applied.
        clickPage(host, 1);
        auto* edid = qobject_cast<Lindor::Internal::InputSupplementEdit*>(host->page(InputSupplementWidget::EdidPage));
        if (Korvo::Widgets::EdidSupplement* timing = edid ? edid->resolutionEditor() : nullptr) {
            const auto timingShown = [timing] { return timingState(timing); };
            step(QStringLiteral("timingShown"), timingShown());
            typeText(timing->widthEditor()->getSpinBox(), QStringLiteral("1024"));
            typeText(timing->heightEditor()->getSpinBox(), QStringLiteral("768"));
            step(QStringLiteral("customTyped"), timingShown());
            applied(edid, timing->applyButton(), "customApplied", timingShown);
            driveAdvanced(edid);
        } else {
            report(QStringLiteral("noTiming"));
        }

        clickPage(host, 0);
        QWidget* general = host->page(InputSupplementWidget::GeneralPage);
        auto* crop = general ? general->findChild<QCheckBox*>(QStringLiteral("checkBox_crop")) : nullptr;
        auto* hdcp = general ? general->findChild<QCheckBox*>(QStringLiteral("checkBox_HDCP")) : nullptr;
        auto* cropCaption = general ? general->findChild<QPushButton*>(QStringLiteral("enabledButton")) : nullptr;
        auto* hdcpCaption = general ? general->findChild<QPushButton*>(QStringLiteral("pushButton_hdcp")) : nullptr;
        auto* name = general ? general->findChild<QLineEdit*>(QStringLiteral("lineEdit")) : nullptr;
        auto* editor = general ? general->findChild<Korvo::Widgets::SupplememtInterceptWidget*>() : nullptr;
        if (!crop || !hdcp || !cropCaption || !hdcpCaption || !name || !editor) {
            report(QStringLiteral("noGeneral"));
            return;
        }
        const auto generalShown = [&] {
            const auto input = firstInput();
            const QRect r = input ? input->getIntercept() : QRect();
            return QStringLiteral("input=%1 crop=%2/%3 lock=%4 hdcp=%5 name=%6 model=%7/%8,%9,%10x%11/%12/%13")
                .arg(selectedKey())
                .arg(crop->isChecked())
                .arg(tiventest::cropShown(editor))
                .arg(editor->isLocked())
                .arg(hdcp->isChecked())
                .arg(name->text())
                .arg(input && input->getInterceptEnable())
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height())
                .arg(input && input->getHDCPEncrypted())
                .arg(input ? input->getName() : QString());
        };
        step(QStringLiteral("generalShown"), generalShown());
        tiventest::clickAt(cropCaption);
        step(QStringLiteral("cropCaption"), generalShown());
        typeText(editor->widthSlider()->getSpinBox(), QStringLiteral("1000"));
        step(QStringLiteral("cropWidth"), generalShown());
        typeText(editor->heightSlider()->getSpinBox(), QStringLiteral("500"));
        step(QStringLiteral("cropHeight"), generalShown());
        tiventest::clickAt(editor->lockButton());
        step(QStringLiteral("cropLock"), generalShown());
        typeText(editor->widthSlider()->getSpinBox(), QStringLiteral("800"));
        step(QStringLiteral("cropWidthLocked"), generalShown());
        // Below the height's minimum the lock keeps the height at it: two widths there give
        // the same crop.
        typeText(editor->widthSlider()->getSpinBox(), QStringLiteral("100"));
        step(QStringLiteral("cropWidthSmall"), generalShown());
        typeText(editor->widthSlider()->getSpinBox(), QStringLiteral("110"));
        step(QStringLiteral("cropWidthSmaller"), generalShown());
        tiventest::clickAt(editor->lockButton());
        tiventest::clickAt(cropCaption);
        step(QStringLiteral("cropCaptionOff"), generalShown());
        if (hdcp->isVisible())
            tiventest::clickAt(hdcpCaption);
        step(QStringLiteral("hdcpCaption"), generalShown());
        savePicture(Core::PropertyPopupPlaceHolder::getInstance(), QStringLiteral("steps-general.png"));
        typeText(name, QStringLiteral("Studio"), false);
        clickRow(host, 1);
        step(QStringLiteral("nameLeftForRow"), generalShown());
        clickRow(host, 0);
        step(QStringLiteral("nameRowBack"), generalShown());
        typeText(name, name->text());
        step(QStringLiteral("nameConfirmedUnchanged"), generalShown());

        auto* matting = mattingPage(host);
        if (!matting)
            return;
        const auto mattingShown = [matting] {
            const auto input = firstInput();
            const auto param = input ? input->getMattingParam() : Model::MattingParamer();
            return QStringLiteral("input=%1 page=%2/%3/%4 model=%5/%6/%7")
                .arg(selectedKey())
                .arg(matting->enableBox()->isChecked())
                .arg(matting->thresholdEditor()->getCurValue())
                .arg(matting->gainEditor()->getCurValue())
                .arg(input && input->getEnableMatting())
                .arg(param.brightnessThreshold)
                .arg(param.brightnessGain);
        };
        step(QStringLiteral("mattingShown"), mattingShown());
        tiventest::clickAt(matting->enableBox(), tiventest::indicatorOf(matting->enableBox()));
        step(QStringLiteral("mattingOn"), mattingShown());
        typeText(matting->thresholdEditor()->getSpinBox(), QStringLiteral("200"));
        step(QStringLiteral("thresholdTyped"), mattingShown());
        tiventest::clickAt(matting->brightnessReset());
        step(QStringLiteral("thresholdReset"), mattingShown());
        tiventest::clickAt(matting->enableBox(), tiventest::indicatorOf(matting->enableBox()));
        step(QStringLiteral("mattingOff"), mattingShown());
        // The Color tab again: a hue typed without Enter, and the pop-up closed.
        if (auto* colourAgain = colourPage(host)) {
            typeText(colourAgain->hueEditor()->getSpinBox(), QStringLiteral("90"), false);
            m_halfTyped = colourAgain;
        }
    }

    // The EDID tab's Advanced editor: Advanced ticked, a horizontal front porch and a vertical
    // sync typed, Apply, Apply again; then a horizontal total typed and 120 Hz picked, more
    // bandwidth than the connector has, and Apply.
    void driveAdvanced(Lindor::Internal::InputSupplementEdit* edid)
    {
        Korvo::Widgets::EdidSupplementAdvanced* advanced = edid->advancedEditor();
        const auto shown = [advanced] {
            const auto input = firstInput();
            const auto t = input ? input->getFrameTiming() : Zelk::VESA::s_DMTSchemaData();
            const auto value = [](Korvo::Widgets::NSpinBoxPushbutton* e) { return e->getCurValue(); };
            return QStringLiteral("advanced=%1 page=%2/%3/%4/%5x%6/%7/%8/%9@%10")
                       .arg(advanced->isVisible())
                       .arg(value(advanced->hTotalEditor()))
                       .arg(value(advanced->hActiveEditor()))
                       .arg(value(advanced->hFrontEditor()))
                       .arg(value(advanced->hSyncEditor()))
                       .arg(value(advanced->vTotalEditor()))
                       .arg(value(advanced->vActiveEditor()))
                       .arg(value(advanced->vFrontEditor()))
                       .arg(value(advanced->vSyncEditor()))
                       .arg(advanced->refreshButton()->text())
                   + QStringLiteral(" model=%1/%2/%3/%4x%5/%6/%7/%8@%9")
                         .arg(t.hTotal)
                         .arg(t.hActive)
                         .arg(t.hFrontPorch)
                         .arg(t.hSync)
                         .arg(t.vTotal)
                         .arg(t.vActive)
                         .arg(t.vFrontPorch)
                         .arg(t.vSync)
                         .arg(t.refreshRate);
        };
        QCheckBox* box = edid->advancedBox();
        scrolledTo(box);
        tiventest::clickAt(box, tiventest::indicatorOf(box));
        step(QStringLiteral("advancedTicked"), shown());
        scrolledTo(advanced->applyButton());
        typeText(advanced->hFrontEditor()->spinBox(), QStringLiteral("40"));
        typeText(advanced->vSyncEditor()->spinBox(), QStringLiteral("3"));
        step(QStringLiteral("advancedTyped"), shown());
        applied(edid, advanced->applyButton(), "advancedApplied", shown);
        applied(edid, advanced->applyButton(), "advancedAgain", shown);
        // The horizontal sync's polarity turned to minus on its radio, then Apply.
        const auto polarities = advanced->findChildren<Korvo::Widgets::NDoubleRadioButton*>();
        if (polarities.size() == 2) {
            const auto polarity = [&] {
                const auto input = firstInput();
                const auto t = input ? input->getFrameTiming() : Zelk::VESA::s_DMTSchemaData();
                return shown() + QStringLiteral(" polarity=%1/%2 held=%3/%4")
                                     .arg(polarities.at(0)->getValue())
                                     .arg(polarities.at(1)->getValue())
                                     .arg(t.hPolarity)
                                     .arg(t.vPolarity);
            };
            QRadioButton* minus = polarities.at(0)->minusButton();
            scrolledTo(minus);
            tiventest::clickAt(minus, tiventest::indicatorOf(minus));
            step(QStringLiteral("polarityChosen"), polarity());
            applied(edid, advanced->applyButton(), "polarityApplied", polarity);
        } else {
            report(QStringLiteral("noPolarity"));
        }
        typeText(advanced->hTotalEditor()->spinBox(), QStringLiteral("2200"));
        tiventest::clickAt(advanced->refreshButton());
        auto* rates = advanced->findChild<Korvo::Widgets::FreshRateSelectedWidget*>();
        if (QAbstractButton* rate = rates ? tiventest::shownChoice(rates, rates->buttonGroup(), QStringLiteral("120")) : nullptr)
            tiventest::clickAt(rate);
        else
            report(QStringLiteral("noRate=120"));
        step(QStringLiteral("advancedOverTyped"), shown());
        applied(edid, advanced->applyButton(), "advancedOverApplied", shown);
        savePicture(Core::PropertyPopupPlaceHolder::getInstance(), QStringLiteral("steps-advanced.png"));
    }

    // A click on the EDID tab's `apply`, and the step once the page has done waiting for the
    // device.
    void applied(Lindor::Internal::InputSupplementEdit* edid, QAbstractButton* apply, const char* name,
                 const std::function<QString()>& shown)
    {
        tiventest::clickAt(apply);
        tiventest::waitUntil([edid] { return !edid->isWaiting(); });
        step(QLatin1String(name), shown());
    }

    // The page scrolled until `widget` is in view, as the user scrolls to it.
    static void scrolledTo(QWidget* widget)
    {
        for (QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(w)) {
                area->ensureWidgetVisible(widget);
                QCoreApplication::processEvents();
                return;
            }
    }

    // The EDID tab's size and rate, then the selected input's timing in the model.
    static QString timingState(Korvo::Widgets::EdidSupplement* timing)
    {
        const auto input = firstInput();
        const auto t = input ? input->getFrameTiming() : Zelk::VESA::s_DMTSchemaData();
        return QStringLiteral("page=%1x%2@%3 model=%4x%5@%6")
            .arg(timing->widthEditor()->getCurValue() * timing->widthStep())
            .arg(timing->heightEditor()->getCurValue())
            .arg(timing->refreshButton()->text())
            .arg(t.hActive)
            .arg(t.vActive)
            .arg(t.refreshRate);
    }

    // The General page's crop as the page and the model show it, for the selected input.
    static QString cropState(Korvo::Widgets::SupplememtInterceptWidget* editor, QCheckBox* crop)
    {
        const auto input = firstInput();
        const QRect r = input ? input->getIntercept() : QRect();
        return QStringLiteral("input=%1 crop=%2/%3 model=%4/%5,%6,%7x%8")
            .arg(selectedKey())
            .arg(crop->isChecked())
            .arg(tiventest::cropShown(editor))
            .arg(input && input->getInterceptEnable())
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height());
    }

    void driveRows(Lindor::Internal::InputSupplementWidget* host)
    {
        using Lindor::Internal::InputSupplementWidget;
        auto* colour = colourPage(host);
        if (!colour)
            return;
        const auto shown = [colour] { return colourShown(colour); };
        clickRow(host, 1);
        step(QStringLiteral("rowChosen"), shown());
        tiventest::clickAt(colour->gammaEditor()->plusButton());
        step(QStringLiteral("gammaPlus"), shown());
        typeText(allOf(colour->contrastEditor())->getSpinBox(), QStringLiteral("70"));
        step(QStringLiteral("contrastTyped"), shown());

        clickPage(host, 0);
        QWidget* general = host->page(InputSupplementWidget::GeneralPage);
        auto* crop = general ? general->findChild<QCheckBox*>(QStringLiteral("checkBox_crop")) : nullptr;
        auto* caption = general ? general->findChild<QPushButton*>(QStringLiteral("enabledButton")) : nullptr;
        auto* reset = general ? general->findChild<QPushButton*>(QStringLiteral("pushButton")) : nullptr;
        auto* editor = general ? general->findChild<Korvo::Widgets::SupplememtInterceptWidget*>() : nullptr;
        if (!crop || !caption || !reset || !editor) {
            report(QStringLiteral("noGeneral"));
            return;
        }
        const auto cropNow = [editor, crop] { return cropState(editor, crop); };
        step(QStringLiteral("cropShown"), cropNow());
        tiventest::clickAt(caption);
        step(QStringLiteral("cropOn"), cropNow());
        typeText(editor->xSlider()->getSpinBox(), QStringLiteral("100"));
        step(QStringLiteral("cropX"), cropNow());
        typeText(editor->ySlider()->getSpinBox(), QStringLiteral("40"));
        step(QStringLiteral("cropY"), cropNow());
        tiventest::clickAt(reset);
        step(QStringLiteral("cropReset"), cropNow());
        tiventest::clickAt(caption);
        step(QStringLiteral("cropOff"), cropNow());

        clickPage(host, 1);
        auto* edid = qobject_cast<Lindor::Internal::InputSupplementEdit*>(host->page(InputSupplementWidget::EdidPage));
        Korvo::Widgets::EdidSupplement* timing = edid && edid->isVisible() ? edid->resolutionEditor() : nullptr;
        if (!timing) {
            report(QStringLiteral("noTiming"));
            return;
        }
        const auto timingShown = [timing] { return QStringLiteral("input=%1 ").arg(selectedKey()) + timingState(timing); };
        step(QStringLiteral("timingShown"), timingShown());
        typeText(timing->widthEditor()->getSpinBox(), QStringLiteral("1280"));
        typeText(timing->heightEditor()->getSpinBox(), QStringLiteral("720"));
        tiventest::clickAt(timing->refreshButton());
        Korvo::Widgets::FreshRateSelectedWidget* rates = timing->refreshPopup();
        if (QAbstractButton* rate = rates ? tiventest::shownChoice(rates, rates->buttonGroup(), QStringLiteral("50")) : nullptr)
            tiventest::clickAt(rate);
        else
            report(QStringLiteral("noRate=50"));
        step(QStringLiteral("rateChosen"), timingShown());
        applied(edid, timing->applyButton(), "rateApplied", timingShown);
        savePicture(Core::PropertyPopupPlaceHolder::getInstance(), QStringLiteral("rows-edid.png"));
    }

    void driveMute(Lindor::Internal::InputSupplementWidget* host)
    {
        using Lindor::Internal::InputSupplementWidget;
        auto* colour = colourPage(host);
        if (!colour)
            return;
        const auto modal = [] {
            QWidget* w = QApplication::activeModalWidget();
            return QStringLiteral(" modal=%1").arg(w ? w->metaObject()->className() : "-");
        };
        step(QStringLiteral("colourShown"), colourShown(colour));
        tiventest::clickAt(colour->saturationEditor()->plusButton());
        step(QStringLiteral("saturationMuted"), colourShown(colour));
        tiventest::clickAt(colour->contrastEditor()->button());
        step(QStringLiteral("contrastResetMuted"), colourShown(colour));
        clickPage(host, 0);
        QWidget* general = host->page(InputSupplementWidget::GeneralPage);
        auto* hdcp = general ? general->findChild<QCheckBox*>(QStringLiteral("checkBox_HDCP")) : nullptr;
        auto* hdcpCaption = general ? general->findChild<QPushButton*>(QStringLiteral("pushButton_hdcp")) : nullptr;
        if (!hdcp || !hdcpCaption) {
            report(QStringLiteral("noGeneral"));
            return;
        }
        const auto shown = [&] {
            const auto input = firstInput();
            return QStringLiteral("hdcp=%1 model=%2").arg(hdcp->isChecked()).arg(input && input->getHDCPEncrypted()) + modal();
        };
        step(QStringLiteral("hdcpShown"), shown());
        tiventest::clickAt(hdcpCaption);
        step(QStringLiteral("hdcpMuted"), shown());
        savePicture(Core::PropertyPopupPlaceHolder::getInstance(), QStringLiteral("mute-general.png"));
    }

    void driveKeying(Lindor::Internal::InputSupplementWidget* host)
    {
        auto* matting = mattingPage(host);
        Korvo::Widgets::ThumbnailWidget* thumbnail = host->preview();
        if (!matting || !thumbnail)
            return;
        const auto shown = [matting] {
            const auto input = firstInput();
            const auto p = input ? input->getMattingParam() : Model::MattingParamer();
            return QStringLiteral("pick=%1 page=%2 model=%3,%4/%5,%6,%7 key=%8/%9")
                .arg(matting->isPickMode())
                .arg(pickText(matting))
                .arg(p.pickX)
                .arg(p.pickY)
                .arg(p.keyRed)
                .arg(p.keyGreen)
                .arg(p.keyBlue)
                .arg(p.backgroundThreshold)
                .arg(p.foregroundThreshold);
        };
        step(QStringLiteral("keyingShown"), shown());
        tiventest::clickAt(matting->enableBox(), tiventest::indicatorOf(matting->enableBox()));
        tiventest::clickAt(matting->colorRadio(), tiventest::indicatorOf(matting->colorRadio()));
        step(QStringLiteral("colourCutout"), shown());
        tiventest::clickAt(matting->pickupButton());
        step(QStringLiteral("pickup"), shown());
        // A quarter into the drawn picture, from its top left.
        const QRect picture = thumbnail->selection();
        tiventest::clickAt(thumbnail, picture.topLeft() + QPoint(picture.width() / 4, picture.height() / 4));
        step(QStringLiteral("picked"), shown());
        tiventest::clickAt(matting->applyButton());
        step(QStringLiteral("pickApplied"), shown());
        // Another pick: an X typed with Enter, then Cancel back to the applied one.
        tiventest::clickAt(matting->pickupButton());
        step(QStringLiteral("pickupAgain"), shown());
        typeText(matting->xBox(), QStringLiteral("100"));
        step(QStringLiteral("xTyped"), shown());
        typeText(matting->yBox(), QStringLiteral("200"));
        step(QStringLiteral("yTyped"), shown());
        tiventest::clickAt(matting->cancelButton());
        step(QStringLiteral("pickCancelled"), shown());
        tiventest::clickAt(matting->colorReset());
        step(QStringLiteral("colourKeyReset"), shown());
        // The key's thresholds typed with Enter, the background's, then the foreground's.
        typeText(matting->backgroundEditor()->getSpinBox(), QStringLiteral("1.5"));
        step(QStringLiteral("backgroundTyped"), shown());
        typeText(matting->foregroundEditor()->getSpinBox(), QStringLiteral("35"));
        step(QStringLiteral("foregroundTyped"), shown());
        // Another pick, left by a click on the brightness cutout before Apply.
        const auto typed = [matting, &shown] {
            const auto input = firstInput();
            return shown() + QStringLiteral(" type=%1/%2")
                                 .arg(matting->colorRadio()->isChecked())
                                 .arg(input ? int(input->getMattingParam().type) : -1);
        };
        tiventest::clickAt(matting->pickupButton());
        step(QStringLiteral("pickupForType"), typed());
        tiventest::clickAt(thumbnail, picture.topLeft() + QPoint(picture.width() / 4, picture.height() / 4));
        step(QStringLiteral("pickedForType"), typed());
        tiventest::clickAt(matting->brightnessRadio(), tiventest::indicatorOf(matting->brightnessRadio()));
        step(QStringLiteral("typeDuringPick"), typed());
        // The colour cutout again and a pick the pop-up's closing leaves.
        tiventest::clickAt(matting->colorRadio(), tiventest::indicatorOf(matting->colorRadio()));
        step(QStringLiteral("colourAgain"), typed());
        tiventest::clickAt(matting->pickupButton());
        tiventest::clickAt(thumbnail, picture.topLeft() + QPoint(picture.width() / 4, picture.height() / 4));
        step(QStringLiteral("pickedForClose"), typed());
        m_picking = matting;
        savePicture(Core::PropertyPopupPlaceHolder::getInstance(), QStringLiteral("keying-matting.png"));
    }

    // "held": each tab opened in turn and what it shows reported, with nothing touched.
    void driveHeld(Lindor::Internal::InputSupplementWidget* host)
    {
        using Lindor::Internal::InputSupplementWidget;
        clickPage(host, 0);
        QWidget* general = host->page(InputSupplementWidget::GeneralPage);
        auto* crop = general ? general->findChild<QCheckBox*>(QStringLiteral("checkBox_crop")) : nullptr;
        auto* hdcp = general ? general->findChild<QCheckBox*>(QStringLiteral("checkBox_HDCP")) : nullptr;
        auto* name = general ? general->findChild<QLineEdit*>(QStringLiteral("lineEdit")) : nullptr;
        auto* editor = general ? general->findChild<Korvo::Widgets::SupplememtInterceptWidget*>() : nullptr;
        if (crop && hdcp && name && editor)
            step(QStringLiteral("generalHeld"), QStringLiteral("name=%1 hdcp=%2 ").arg(name->text()).arg(hdcp->isChecked())
                                                    + cropState(editor, crop));
        else
            report(QStringLiteral("noGeneral"));
        clickPage(host, 1);
        auto* edid = qobject_cast<Lindor::Internal::InputSupplementEdit*>(host->page(InputSupplementWidget::EdidPage));
        if (Korvo::Widgets::EdidSupplement* timing = edid && edid->isVisible() ? edid->resolutionEditor() : nullptr)
            step(QStringLiteral("timingHeld"), timingState(timing));
        else
            report(QStringLiteral("noTiming"));
        if (auto* colour = colourPage(host))
            step(QStringLiteral("colourHeld"), colourShown(colour));
        if (auto* matting = mattingPage(host)) {
            const auto input = firstInput();
            const auto p = input ? input->getMattingParam() : Model::MattingParamer();
            step(QStringLiteral("mattingHeld"), QStringLiteral("page=%1/%2/%3/%4/%5 model=%6/%7/%8/%9")
                                                    .arg(matting->enableBox()->isChecked())
                                                    .arg(matting->colorRadio()->isChecked())
                                                    .arg(matting->thresholdEditor()->getCurValue())
                                                    .arg(matting->gainEditor()->getCurValue())
                                                    .arg(pickText(matting))
                                                    .arg(input && input->getEnableMatting())
                                                    .arg(int(p.type))
                                                    .arg(p.brightnessThreshold)
                                                    .arg(p.brightnessGain));
        }
        savePicture(Core::PropertyPopupPlaceHolder::getInstance(), QStringLiteral("held-matting.png"));
    }

    void finish(QWidget* window)
    {
        m_step = -1;
        DriverPlugin::finish(window);
    }

    QDeadlineTimer m_deadline;
    const bool m_refusing = qEnvironmentVariableIsSet("TIVEN_LINDOR_REFUSAL");
    // TIVEN_LINDOR_STEPS: the step list of driveSteps().
    const QString m_steps = qEnvironmentVariable("TIVEN_LINDOR_STEPS");
    QStringList m_statuses; // status bar messages since the last step
    QPointer<Lindor::Internal::InputSupplementColor> m_halfTyped; // a box left typed when the pop-up closed
    QPointer<Lindor::Internal::InputSupplementMatting> m_picking; // a pick left open when the pop-up closed
    int m_step = 0;
    bool m_started = false;
    QDeadlineTimer m_nextClick{0};
};

#include "lindordriverplugin.moc"
