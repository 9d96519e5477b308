// Test plug-in for the real window: installs the demo catalogues before the device files
// are read, and with TIVEN_MORDANE_DRIVE set to an output folder waits for the device the
// server lists and for the window to make it ready, selects every screen on the screen
// page, opens the Preset tab, writes it as a picture and a report of the keys, clicks
// key 1, and on key 3 (empty) saves the PVW from its menu, renames it, covers it with the
// PGM and clears it, answering each box with Yes; then closes the window.
// TIVEN_MORDANE_STEPS=refused, for a device that refuses what the keys send: key 1 is
// recalled, renamed, covered with the PGM and cleared, then PVW is saved on key 3, and
// after each step the keys, the device's presets and the screens are reported.
// TIVEN_MORDANE_STEPS=operations, for a device that takes everything: an empty key
// clicked, the bottom buttons Save PVW, Save PGM and Clear on it (Save PGM and Clear
// answered No first, then Yes), then Save PGM and Clear on it empty, a click on key 1, its
// cover button, a name another preset holds and one of blanks, Return, Enter and Space,
// the scroll buttons, a finger held on key 5 (its pop-up's Save PVW, then its Clear), the
// pane's Swap on and off, All Take twice in a row, All Cut, a double click on key 2,
// Screen 2 left out of the selection on the screen page, and Clear All.
// TIVEN_MORDANE_STEPS=pane-refused: All Take, All Cut, Swap, Clear All and Clear once
// each. TIVEN_MORDANE_STEPS=mute: All Take, key 1 recalled, renamed and covered with the
// PGM, Save PVW on key 3 and Clear All, each timed. TIVEN_MORDANE_STEPS=load-take: key 2
// renamed, key 1 clicked and All Take, then Save PVW over key 2 from its menu.
// TIVEN_MORDANE_STEPS=console-save: the console's SAVE key pressed, then empty key 3
// clicked on the tab ("consoleLinked=<0|1>" first).
// After each step what the tab shows (reportStep) and its picture.
#include <consoledouble.h>
#include <demodevice.h>
#include <driverplugin.h>

#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <korvowidgets/touchcheckbox.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/preset.h>
#include <model/screen.h>
#include <mordane/presetmainwidget.h>
#include <mordane/presetpreview.h>
#include <mordane/presetwidgetitem.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTouchDevice>
#include <QWindow>

class MordaneDriverPlugin : public tiventest::DriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "mordanedriver.json")
public:
    MordaneDriverPlugin()
        : DriverPlugin(
              tiventest::answering("TIVEN_MORDANE_DRIVE", tiventest::BoxLine::Text, {QMessageBox::Yes},
                                   &Model::testing::installDemoCatalogues)
                  .whenDeviceListed(40000)
                  .recordingWaits())
    {
        // The console the window links to at start (127.0.0.1:35555, in the test's own
        // network), for the steps that press its keys.
        if (qEnvironmentVariable("TIVEN_MORDANE_STEPS") == QLatin1String("console-save"))
            m_console = std::make_unique<TivenTest::ConsoleDouble>(35555);
    }

private:
    void drive(QWidget* window) override
    {
        auto* hub = Model::object_brige::instance();
        const auto device = hub->activeDevice();
        report(QStringLiteral("device=%1").arg(device ? device->getName() : QStringLiteral("none")));
        waitUntilReady(device);
        if (device)
            selectEveryScreen(window, device);
        reportRecords(QStringLiteral("ready"));
        if (!tiventest::openMode(window, "Mordane"))
            report(QStringLiteral("noPresetTab"));
        m_clock.start();
        QTimer::singleShot(100, this, [this, window] { whenShown(window); });
    }

    // As a user selects several screens: on the screen page (Configuration, Programming)
    // the Multi box, then the button of each screen not yet selected.
    void selectEveryScreen(QWidget* window, const std::shared_ptr<Model::Device>& device)
    {
        if (!tiventest::openMode(window, "Configuration", "Programming")) {
            report(QStringLiteral("noScreenPage"));
            return;
        }
        const int screens = static_cast<int>(device->getScreens().size());
        Korvo::Widgets::TouchCheckBox* multi = nullptr;
        QList<QToolButton*> buttons;
        const bool shown = tiventest::waitUntil(
            [&] {
                multi = window->findChild<Korvo::Widgets::TouchCheckBox*>(QStringLiteral("cboxMulti"));
                buttons.clear();
                for (QToolButton* b : window->findChildren<QToolButton*>())
                    if (b->property("ScreenList").toBool() && b->isVisible())
                        buttons << b;
                return multi && multi->isVisible() && multi->isEnabled() && buttons.size() == screens;
            },
            tiventest::scaledMs(20000));
        if (!shown) {
            report(QStringLiteral("noScreenButtons=%1/%2").arg(buttons.size()).arg(screens));
            return;
        }
        if (!multi->isChecked())
            tiventest::clickNow(multi->button());
        for (QToolButton* b : buttons)
            if (!b->isChecked())
                tiventest::clickNow(b);
        report(QStringLiteral("multi=%1 selected=%2")
                   .arg(multi->isChecked())
                   .arg(Model::object_brige::instance()->selectedScreen().size()));
    }

    // The page is read once it shows the device's presets (key 1 holds one, key 2 one
    // from PGM) and a preview, or after 60 s times the build's factor: a slow build (a
    // sanitizer build on a loaded machine) takes many seconds to get there.
    void whenShown(QWidget* window)
    {
        auto* page = Mordane::PresetMainWidget::getPresetMainWindow();
        const auto shown = [&] {
            if (!page || !page->getItemWidget(1) || !page->getItemWidget(2))
                return false;
            bool preview = false;
            for (auto* p : window->findChildren<Mordane::Internal::PresetPreviewBase*>())
                preview = preview || p->isVisible();
            return page->getItemWidget(1)->typeStrip()->isVisible()
                   && page->getItemWidget(2)->typeMark()->text() == QLatin1String("PGM") && preview;
        };
        if (!shown() && m_clock.elapsed() < tiventest::scaledMs(60000)) {
            QTimer::singleShot(100, this, [this, window] { whenShown(window); });
            return;
        }
        if (page) {
            int keys = 0;
            for (int n = 1; n <= 128; ++n)
                keys += page->getItemWidget(n) ? 1 : 0;
            report(QStringLiteral("keys=%1").arg(keys));
            for (int n : {1, 2}) {
                if (auto* key = page->getItemWidget(n))
                    report(QStringLiteral("key%1=%2|%3|%4|%5")
                               .arg(n)
                               .arg(key->nameLabel()->text(), key->typeMark()->text(),
                                    key->typeStrip()->isVisible() ? QStringLiteral("strip") : QStringLiteral("nostrip"),
                                    key->isAux() ? QStringLiteral("AUX") : QStringLiteral("-")));
            }
        }
        const auto previews = window->findChildren<Mordane::Internal::PresetPreviewBase*>();
        for (auto* preview : previews)
            if (preview->isVisible())
                report(QStringLiteral("preview=%1:%2").arg(preview->caption()).arg(preview->screens().size()));
        savePicture(window, QStringLiteral("preset.png"));
        reportRecords(QStringLiteral("viewed"));
        const QString steps = qEnvironmentVariable("TIVEN_MORDANE_STEPS");
        if (page && steps == QLatin1String("refused")) {
            refusedSteps(window, page);
        } else if (page && steps == QLatin1String("operations")) {
            operationSteps(window, page);
        } else if (page && steps == QLatin1String("pane-refused")) {
            paneRefusedSteps(window, page);
        } else if (page && steps == QLatin1String("mute")) {
            muteSteps(window, page);
        } else if (page && steps == QLatin1String("load-take")) {
            loadTakeSteps(window, page);
        } else if (page && steps == QLatin1String("console-save")) {
            consoleSaveSteps(window, page);
        } else if (page) {
            recall(page, 1);
            editKey(page, 3);
        }
        finish(window);
    }

    // A click on the key's drawn middle recalls its preset; the page shows the key
    // selected once it did.
    void recall(Mordane::PresetMainWidget* page, int n)
    {
        Mordane::PresetWidgetItem* key = page->getItemWidget(n);
        if (!key || !key->isVisible()) {
            report(QStringLiteral("noKey%1").arg(n));
            return;
        }
        const QPoint middle = key->rect().center();
        QWidget* target = key->childAt(middle);
        if (!target)
            target = key;
        report(QStringLiteral("clicked=%1").arg(QString::fromLatin1(target->metaObject()->className())));
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(key, middle));
        if (!tiventest::waitUntil([page, n] { return page->currentKey() == n; }, 5000))
            report(QStringLiteral("notSelected%1").arg(n));
        reportRecords(QStringLiteral("recalled"));
    }

    // On key `n`, from its menu (a right click at its drawn middle): Save PVW; a press on
    // its pencil, a new name typed and Enter; Save PGM over it; Clear. Each step is
    // reported once the key shows its outcome.
    void editKey(Mordane::PresetMainWidget* page, int n)
    {
        Mordane::PresetWidgetItem* key = page->getItemWidget(n);
        if (!key || !key->isVisible() || key->getHasPreset()) {
            report(QStringLiteral("noEmptyKey%1").arg(n));
            return;
        }
        const QPoint middle = key->rect().center();
        const auto step = [&](const QString& name, const std::function<bool()>& act, const std::function<bool()>& done) {
            if (!act())
                report(QStringLiteral("notOffered=%1").arg(name));
            else if (!tiventest::waitUntil(done, tiventest::scaledMs(10000)))
                report(QStringLiteral("notShown=%1").arg(name));
            reportRecords(name);
        };
        step(QStringLiteral("saved"), [&] { return tiventest::chooseFromContextMenu(key, middle, QStringLiteral("Save PVW")); },
             [&] { return key->getHasPreset() && key->typeMark()->text() == QLatin1String("PVW"); });
        report(QStringLiteral("key%1=%2|%3").arg(n).arg(key->nameLabel()->text(), key->typeMark()->text()));
        step(QStringLiteral("renamed"),
             [&] {
                 QLineEdit* pencil = key->pencil();
                 if (!pencil->isVisible())
                     return false;
                 QTest::mouseClick(pencil, Qt::LeftButton, Qt::NoModifier, pencil->rect().center());
                 QLineEdit* editor = key->nameEditor();
                 if (!editor->isVisible())
                     return false;
                 QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
                 QTest::keyClicks(editor, QStringLiteral("Opening"));
                 QTest::keyClick(editor, Qt::Key_Return);
                 return true;
             },
             [&] { return key->nameLabel()->text() == QLatin1String("Opening"); });
        step(QStringLiteral("covered"), [&] { return tiventest::chooseFromContextMenu(key, middle, QStringLiteral("Save PGM")); },
             [&] { return key->typeMark()->text() == QLatin1String("PGM"); });
        step(QStringLiteral("cleared"), [&] { return tiventest::chooseFromContextMenu(key, middle, QStringLiteral("Clear")); },
             [&] { return !key->getHasPreset(); });
        report(QStringLiteral("key%1=%2|%3").arg(n).arg(key->nameLabel()->text(), key->getHasPreset() ? QStringLiteral("held")
                                                                                                     : QStringLiteral("empty")));
    }

    // The steps for a device that refuses preset records, each on a key as a user does
    // it, then what the page and the model show (see reportState).
    void refusedSteps(QWidget* window, Mordane::PresetMainWidget* page)
    {
        Mordane::PresetWidgetItem* key1 = page->getItemWidget(1);
        Mordane::PresetWidgetItem* key3 = page->getItemWidget(3);
        if (!key1 || !key3)
            return;
        const QPoint middle = key1->rect().center();
        reportState(window, page, QStringLiteral("before"));
        recall(page, 1);
        settle();
        reportState(window, page, QStringLiteral("recalled"));
        QLineEdit* pencil = key1->pencil();
        QLineEdit* editor = key1->nameEditor();
        if (pencil->isVisible())
            QTest::mouseClick(pencil, Qt::LeftButton, Qt::NoModifier, pencil->rect().center());
        if (editor->isVisible()) {
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(editor, QStringLiteral("Opening"));
            QTest::keyClick(editor, Qt::Key_Return);
        } else {
            report(QStringLiteral("notOffered=renamed"));
        }
        settle();
        reportState(window, page, QStringLiteral("renamed"));
        if (!tiventest::chooseFromContextMenu(key1, middle, QStringLiteral("Save PGM")))
            report(QStringLiteral("notOffered=covered"));
        settle();
        reportState(window, page, QStringLiteral("covered"));
        if (!tiventest::chooseFromContextMenu(key1, middle, QStringLiteral("Clear")))
            report(QStringLiteral("notOffered=cleared"));
        settle();
        reportState(window, page, QStringLiteral("cleared"));
        if (!tiventest::chooseFromContextMenu(key3, key3->rect().center(), QStringLiteral("Save PVW")))
            report(QStringLiteral("notOffered=saved"));
        settle();
        reportState(window, page, QStringLiteral("saved"));
    }

    // The requests a step posted run from the event loop.
    static void settle() { tiventest::waitUntil([] { return false; }, 300); }

    // The step's records, then "<step>: key<n>=<name>|<mark>|<held|empty>" for keys 1 to
    // 3, "<step>: preset<n>=<name>|<PVW|PGM>" for each preset of the model, "<step>:
    // <screen> pgm=<layers> pvw=<layers>" for each screen, "<step>: preview=<caption>:
    // <screens>" for each shown preview, and the picture <step>.png.
    void reportState(QWidget* window, Mordane::PresetMainWidget* page, const QString& step)
    {
        reportRecords(step);
        for (int n = 1; n <= 3; ++n)
            if (Mordane::PresetWidgetItem* key = page->getItemWidget(n))
                report(QStringLiteral("%1: key%2=%3|%4|%5")
                           .arg(step)
                           .arg(n)
                           .arg(key->nameLabel()->text(), key->getHasPreset() ? key->typeMark()->text() : QString(),
                                key->getHasPreset() ? QStringLiteral("held") : QStringLiteral("empty")));
        if (const auto device = Model::object_brige::instance()->activeDevice()) {
            for (const auto& preset : device->getPresets())
                if (preset)
                    report(QStringLiteral("%1: preset%2=%3|%4")
                               .arg(step)
                               .arg(preset->getKeyNo())
                               .arg(preset->getPresetName(), preset->getPresetType() == Model::Preset::FromPGM
                                                                 ? QStringLiteral("PGM")
                                                                 : QStringLiteral("PVW")));
            for (const auto& screen : device->getScreens())
                if (screen)
                    report(QStringLiteral("%1: %2 pgm=%3 pvw=%4")
                               .arg(step, screen->getName())
                               .arg(screen->getPGMLayers().size())
                               .arg(screen->getPVWLayers().size()));
        }
        for (auto* preview : window->findChildren<Mordane::Internal::PresetPreviewBase*>())
            if (preview->isVisible())
                report(QStringLiteral("%1: preview=%2:%3").arg(step, preview->caption()).arg(preview->screens().size()));
        savePicture(window, step + QStringLiteral(".png"));
    }

    // ---- the grid's and the pane's other operations ----

    // A left click at the key's drawn middle, given to its window as the mouse gives it.
    static void clickKey(Mordane::PresetWidgetItem* key)
    {
        QWidget* top = key->window();
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, key->mapTo(top, key->rect().center()));
    }

    // A double click there, as the mouse gives it (press, release, press, release within
    // the double-click time).
    static void doubleClickKey(Mordane::PresetWidgetItem* key)
    {
        QWidget* top = key->window();
        QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, key->mapTo(top, key->rect().center()));
    }

    // The pencil pressed, `text` typed over the name and Return; false when the key offers
    // no pencil.
    static bool typeName(Mordane::PresetWidgetItem* key, const QString& text)
    {
        QLineEdit* pencil = key->pencil();
        if (!pencil->isVisible())
            return false;
        QTest::mouseClick(pencil, Qt::LeftButton, Qt::NoModifier, pencil->rect().center());
        QLineEdit* editor = key->nameEditor();
        if (!editor->isVisible())
            return false;
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        return true;
    }

    // The take pane beside the grid (the centre page's, not the property pop-up's).
    QWidget* shownPane(QWidget* window) const
    {
        for (QWidget* w : window->findChildren<QWidget*>())
            if (w->inherits("Mordane::PresetSupplementWidget") && w->isVisible())
                return w;
        return nullptr;
    }

    // The pane's tool button that reads `text`; null when the pane does not show it.
    QToolButton* paneButton(QWidget* window, const QString& text) const
    {
        QWidget* pane = shownPane(window);
        for (QToolButton* b : pane ? pane->findChildren<QToolButton*>() : QList<QToolButton*>())
            if (b->text() == text && b->isVisible())
                return b;
        return nullptr;
    }

    // A click on the pane's button as a user gives it; "disabled=<text>" or
    // "hidden=<text>" instead when the pane does not offer it.
    bool clickPane(QWidget* window, const QString& text)
    {
        QToolButton* b = paneButton(window, text);
        if (!b) {
            report(QStringLiteral("hidden=%1").arg(text));
            return false;
        }
        if (!b->isEnabled()) {
            report(QStringLiteral("disabled=%1").arg(text));
            return false;
        }
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
        return true;
    }

    // A page button clicked where it is drawn; "disabled=<text>" when the page left it
    // disabled.
    bool clickPage(QPushButton* b)
    {
        if (!b->isEnabled()) {
            report(QStringLiteral("disabled=%1").arg(b->text()));
            return false;
        }
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
        return true;
    }

    // The touch screen of the tap-and-hold steps.
    static QTouchDevice* touchScreen()
    {
        static QTouchDevice* device = QTest::createTouchDevice();
        return device;
    }

    // The shown preset function pop-up; null when none is up.
    static QWidget* shownPopup()
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->inherits("Mordane::PresetFunctionWidget"))
                return top;
        return nullptr;
    }

    // A finger held on the key's middle until its function pop-up shows, then lifted;
    // the pop-up's shown buttons as "popup=<text>,<text>"; then a press on the button
    // that reads `choice`, as a finger gives it. False when no pop-up showed or it lacked
    // the choice.
    bool holdAndChoose(Mordane::PresetWidgetItem* key, const QString& choice)
    {
        QWidget* top = key->window();
        QWindow* window = top->windowHandle();
        const QPoint at = key->mapTo(top, key->rect().center());
        QTest::touchEvent(window, touchScreen()).press(0, at, window);
        const bool shown = tiventest::waitUntil([] { return shownPopup() != nullptr; }, tiventest::scaledMs(5000));
        QTest::touchEvent(window, touchScreen()).release(0, at, window);
        QApplication::processEvents();
        QWidget* popup = shownPopup();
        if (!shown || !popup) {
            report(QStringLiteral("noPopup=%1").arg(key->getPresetIndex()));
            return false;
        }
        QStringList texts;
        QPushButton* chosen = nullptr;
        for (QPushButton* b : popup->findChildren<QPushButton*>())
            if (b->isVisible()) {
                texts << b->text();
                if (b->text() == choice)
                    chosen = b;
            }
        report(QStringLiteral("popup=%1").arg(texts.join(QLatin1Char(','))));
        if (!chosen) {
            popup->close();
            return false;
        }
        QTest::mousePress(chosen, Qt::LeftButton, Qt::NoModifier, chosen->rect().center());
        if (chosen)
            QTest::mouseRelease(chosen, Qt::LeftButton, Qt::NoModifier, chosen->rect().center());
        tiventest::waitUntil([] { return shownPopup() == nullptr; }, 2000);
        return true;
    }

    // The layer items a preview's canvas shows.
    static int layerItems(Mordane::Internal::PresetPreviewBase* preview)
    {
        int n = 0;
        if (preview->view() && preview->view()->scene())
            for (QGraphicsItem* item : preview->view()->scene()->items())
                n += item->type() == QGraphicsItem::UserType + 4;
        return n;
    }

    // "<step>: <what shows> told=<boxes>", after the step's records; what shows:
    // "current=<key> clear=<enabled> clearall=<enabled> key<n>=<name>|<mark>|<held|empty>"
    // for the keys named, "swap=<checked> take=<enabled> cut=<enabled>" of the pane,
    // "<caption>=<screens>/<layer items>" of each shown preview, "model=<selected
    // screens>/<their PGM layers>/<their PVW layers>", "waiting=<busy dialogs up>", "taking=<the device's take mark>", "status=<the status bar's message>".
    void reportStep(QWidget* window, Mordane::PresetMainWidget* page, const QString& step, std::initializer_list<int> keys)
    {
        QStringList shown;
        shown << QStringLiteral("current=%1 clear=%2 clearall=%3")
                     .arg(page->currentKey())
                     .arg(int(page->clearButton()->isEnabled()))
                     .arg(int(page->clearAllButton()->isEnabled()));
        for (int n : keys)
            if (Mordane::PresetWidgetItem* key = page->getItemWidget(n))
                shown << QStringLiteral("key%1=%2|%3|%4")
                             .arg(n)
                             .arg(key->nameLabel()->text(), key->getHasPreset() ? key->typeMark()->text() : QString(),
                                  key->getHasPreset() ? QStringLiteral("held") : QStringLiteral("empty"));
        QToolButton* swap = paneButton(window, QStringLiteral("Swap"));
        QToolButton* take = paneButton(window, QStringLiteral("All Take"));
        QToolButton* cut = paneButton(window, QStringLiteral("All Cut"));
        shown << QStringLiteral("swap=%1 take=%2 cut=%3")
                     .arg(swap ? int(swap->isChecked()) : -1)
                     .arg(take ? int(take->isEnabled()) : -1)
                     .arg(cut ? int(cut->isEnabled()) : -1);
        for (auto* preview : window->findChildren<Mordane::Internal::PresetPreviewBase*>())
            if (preview->isVisible())
                shown << QStringLiteral("%1=%2/%3").arg(preview->caption()).arg(preview->screens().size()).arg(layerItems(preview));
        int waiting = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            waiting += top->isVisible() && qobject_cast<Korvo::Widgets::WaitingDialog*>(top);
        const auto device = Model::object_brige::instance()->activeDevice();
        int pgm = 0;
        int pvw = 0;
        const auto selected = Model::object_brige::instance()->selectedScreen();
        for (const auto& screen : selected)
            if (screen) {
                pgm += screen->getPGMLayers().size();
                pvw += screen->getPVWLayers().size();
            }
        shown << QStringLiteral("model=%1/%2/%3").arg(selected.size()).arg(pgm).arg(pvw);
        QStatusBar* bar = window->findChild<QStatusBar*>();
        shown << QStringLiteral("waiting=%1 taking=%2").arg(waiting).arg(device ? int(device->isTaking()) : -1);
        reportShown(step, shown.join(QLatin1Char(' ')));
        report(QStringLiteral("%1: status=%2").arg(step, bar ? bar->currentMessage() : QStringLiteral("-")));
        savePicture(window, step + QStringLiteral(".png"));
    }

    // Waits until the device's take mark is gone (the device confirmed the take), as a
    // user waits for the transition to end; "stillTaking=<step>" when it stays.
    void waitTakeDone(const QString& step)
    {
        const auto device = Model::object_brige::instance()->activeDevice();
        if (device && !tiventest::waitUntil([device] { return !device->isTaking(); }, tiventest::scaledMs(15000)))
            report(QStringLiteral("stillTaking=%1").arg(step));
    }

    // Waits until `done` holds after a step; "notShown=<step>" when it does not.
    void waitShown(const QString& step, const std::function<bool()>& done)
    {
        if (!tiventest::waitUntil(done, tiventest::scaledMs(10000)))
            report(QStringLiteral("notShown=%1").arg(step));
    }

    // On a device that takes everything, each grid and pane operation a user reaches with
    // the mouse, the touch screen and the keys, one after the other (see reportStep).
    void operationSteps(QWidget* window, Mordane::PresetMainWidget* page)
    {
        Mordane::PresetWidgetItem* key1 = page->getItemWidget(1);
        Mordane::PresetWidgetItem* key2 = page->getItemWidget(2);
        Mordane::PresetWidgetItem* key4 = page->getItemWidget(4);
        Mordane::PresetWidgetItem* key5 = page->getItemWidget(5);
        boxesSinceLast();
        reportStep(window, page, QStringLiteral("before"), {1, 2, 4, 5});

        // An empty key clicked: selected, nothing recalled.
        clickKey(key4);
        waitShown(QStringLiteral("selected"), [page] { return page->currentKey() == 4; });
        reportStep(window, page, QStringLiteral("selected"), {4});
        // The bottom buttons on it: Save PVW makes a preset, Save PGM covers it, Clear
        // removes it.
        clickPage(page->savePVWButton());
        waitShown(QStringLiteral("button-saved"), [key4] { return key4->getHasPreset(); });
        reportStep(window, page, QStringLiteral("button-saved"), {4});
        // Save PGM over it and Clear, each box answered No; the page decides inside the
        // click, so each step is over when the click returns.
        answerBoxes(tiventest::BoxLine::Text, {QMessageBox::No});
        clickPage(page->savePGMButton());
        reportStep(window, page, QStringLiteral("cover-declined"), {4});
        clickPage(page->clearButton());
        reportStep(window, page, QStringLiteral("clear-declined"), {4});
        answerBoxes(tiventest::BoxLine::Text, {QMessageBox::Yes});
        clickPage(page->savePGMButton());
        waitShown(QStringLiteral("button-covered"), [key4] { return key4->typeMark()->text() == QLatin1String("PGM"); });
        reportStep(window, page, QStringLiteral("button-covered"), {4});
        clickPage(page->clearButton());
        waitShown(QStringLiteral("button-cleared"), [key4] { return !key4->getHasPreset(); });
        reportStep(window, page, QStringLiteral("button-cleared"), {4});
        // The empty key again: Save PGM makes a preset of the PGM without a question, and
        // Clear removes it.
        clickKey(key4);
        waitShown(QStringLiteral("pgm-selected"), [page] { return page->currentKey() == 4; });
        clickPage(page->savePGMButton());
        waitShown(QStringLiteral("pgm-saved"), [key4] { return key4->getHasPreset(); });
        reportStep(window, page, QStringLiteral("pgm-saved"), {4});
        clickPage(page->clearButton());
        waitShown(QStringLiteral("pgm-cleared"), [key4] { return !key4->getHasPreset(); });
        reportStep(window, page, QStringLiteral("pgm-cleared"), {4});

        // A click on key 1 recalls its preset (of Screen 1 alone) to PVW: Screen 1 becomes
        // the selection, and both previews show it alone.
        clickKey(key1);
        waitShown(QStringLiteral("recalled"), [page] { return page->currentKey() == 1; });
        settle();
        reportStep(window, page, QStringLiteral("recalled"), {1});

        // Key 1's own cover button: PVW over its preset.
        QToolButton* cover = key1->coverButton();
        if (cover->isVisible())
            QTest::mouseClick(cover, Qt::LeftButton, Qt::NoModifier, cover->rect().center());
        else
            report(QStringLiteral("notOffered=cover"));
        reportStep(window, page, QStringLiteral("cover-button"), {1});

        // Names the page refuses: one another preset holds, and blanks only.
        if (!typeName(key1, QStringLiteral("Preset 2")))
            report(QStringLiteral("notOffered=rename-taken"));
        reportStep(window, page, QStringLiteral("rename-taken"), {1, 2});
        if (!typeName(key1, QStringLiteral("   ")))
            report(QStringLiteral("notOffered=rename-blank"));
        reportStep(window, page, QStringLiteral("rename-blank"), {1});

        // Return, Enter and Space on the tab do nothing.
        for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
            QTest::keyClick(window->windowHandle(), k);
        settle();
        reportStep(window, page, QStringLiteral("keys"), {2});

        // The scroll buttons move the keys by one step and back.
        QScrollBar* bar = page->verticalBar();
        clickDrawnTool(page->scrollDownButton());
        report(QStringLiteral("scrolled-down: bar=%1 up=%2 down=%3")
                   .arg(bar->value())
                   .arg(int(page->scrollUpButton()->isEnabled()))
                   .arg(int(page->scrollDownButton()->isEnabled())));
        clickDrawnTool(page->scrollUpButton());
        report(QStringLiteral("scrolled-up: bar=%1 up=%2 down=%3")
                   .arg(bar->value())
                   .arg(int(page->scrollUpButton()->isEnabled()))
                   .arg(int(page->scrollDownButton()->isEnabled())));
        reportStep(window, page, QStringLiteral("scrolled"), {});

        // A finger held on empty key 5: its pop-up offers Save PVW; held again once it
        // holds a preset: Save PVW and Clear; Clear removes it.
        holdAndChoose(key5, QStringLiteral("Save PVW"));
        waitShown(QStringLiteral("touch-saved"), [key5] { return key5->getHasPreset(); });
        reportStep(window, page, QStringLiteral("touch-saved"), {5});
        holdAndChoose(key5, QStringLiteral("Clear"));
        waitShown(QStringLiteral("touch-cleared"), [key5] { return !key5->getHasPreset(); });
        reportStep(window, page, QStringLiteral("touch-cleared"), {5});

        // The pane: Swap on and off, All Take twice in a row, All Cut.
        clickPane(window, QStringLiteral("Swap"));
        reportStep(window, page, QStringLiteral("swap-on"), {});
        clickPane(window, QStringLiteral("Swap"));
        reportStep(window, page, QStringLiteral("swap-off"), {});
        clickPane(window, QStringLiteral("All Take"));
        clickPane(window, QStringLiteral("All Take"));
        reportStep(window, page, QStringLiteral("all-take"), {});
        waitTakeDone(QStringLiteral("all-take"));
        reportStep(window, page, QStringLiteral("all-take-done"), {});
        clickPane(window, QStringLiteral("All Cut"));
        reportStep(window, page, QStringLiteral("all-cut"), {});
        waitTakeDone(QStringLiteral("all-cut"));

        // A double click on key 2 recalls its preset (to PGM) once: the previews show what
        // the recall put there.
        doubleClickKey(key2);
        waitShown(QStringLiteral("double-clicked"), [page] { return page->currentKey() == 2; });
        settle();
        reportStep(window, page, QStringLiteral("double-clicked"), {2});

        // Screen 2 left out of the selection on the screen page: back on the tab, the
        // previews show Screen 1 alone.
        toggleScreen(window, QStringLiteral("Screen 2"));
        if (!tiventest::openMode(window, "Mordane"))
            report(QStringLiteral("noPresetTab"));
        waitShown(QStringLiteral("deselected"), [window] {
            int shown = 0;
            for (auto* preview : window->findChildren<Mordane::Internal::PresetPreviewBase*>())
                if (preview->isVisible())
                    shown += preview->screens().size() == 1 ? 1 : 100;
            return shown == 2;
        });
        reportStep(window, page, QStringLiteral("deselected"), {1, 2});

        // Clear All removes every preset the device holds.
        clickPage(page->clearAllButton());
        waitShown(QStringLiteral("cleared-all"), [page] { return page->shownPresetCount() == 0; });
        reportStep(window, page, QStringLiteral("cleared-all"), {1, 2});
    }

    // A click on a tool button where it is drawn; "disabled=<name>" when it is disabled.
    void clickDrawnTool(QToolButton* b)
    {
        if (!b->isEnabled()) {
            report(QStringLiteral("disabled=%1").arg(b->property("ScrollButtonUp").toBool() ? "up" : "down"));
            return;
        }
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
    }

    // On the screen page, the button of the screen named `name` clicked, as a user adds
    // it to the selection or leaves it out.
    void toggleScreen(QWidget* window, const QString& name)
    {
        if (!tiventest::openMode(window, "Configuration", "Programming")) {
            report(QStringLiteral("noScreenPage"));
            return;
        }
        QToolButton* button = nullptr;
        tiventest::waitUntil([&] {
            button = nullptr;
            for (QToolButton* b : window->findChildren<QToolButton*>())
                if (b->property("ScreenList").toBool() && b->isVisible() && b->text() == name)
                    button = b;
            return button != nullptr;
        });
        if (!button) {
            report(QStringLiteral("noScreenButton=%1").arg(name));
            return;
        }
        tiventest::clickNow(button);
        report(QStringLiteral("toggled=%1 selected=%2")
                   .arg(name)
                   .arg(Model::object_brige::instance()->selectedScreen().size()));
    }

    // On a device that refuses the screens' and the device's changes and the removal of
    // presets: All Take, All Cut, Swap, Clear All and Clear each once.
    void paneRefusedSteps(QWidget* window, Mordane::PresetMainWidget* page)
    {
        boxesSinceLast();
        reportStep(window, page, QStringLiteral("before"), {1, 2});
        clickPane(window, QStringLiteral("All Take"));
        settle();
        reportStep(window, page, QStringLiteral("all-take"), {});
        clickPane(window, QStringLiteral("All Cut"));
        settle();
        reportStep(window, page, QStringLiteral("all-cut"), {});
        clickPane(window, QStringLiteral("Swap"));
        settle();
        reportStep(window, page, QStringLiteral("swap"), {});
        clickPage(page->clearAllButton());
        settle();
        reportStep(window, page, QStringLiteral("cleared-all"), {1, 2});
        clickKey(page->getItemWidget(1));
        waitShown(QStringLiteral("select-1"), [page] { return page->currentKey() == 1; });
        settle();
        reportRecords(QStringLiteral("select-1"));
        clickPage(page->clearButton());
        settle();
        reportStep(window, page, QStringLiteral("cleared"), {1, 2});
    }

    // On a device that stops answering at the first take: All Take, a click on key 1,
    // a new name from its pencil, Save PGM over it from its menu, Save PVW on empty key 3
    // from its menu, Clear All; each step timed ("<step>: ms=<until settled>").
    void muteSteps(QWidget* window, Mordane::PresetMainWidget* page)
    {
        boxesSinceLast();
        reportStep(window, page, QStringLiteral("before"), {3});
        QElapsedTimer clock;
        clock.start();
        clickPane(window, QStringLiteral("All Take"));
        report(QStringLiteral("all-take-time: ms=%1").arg(clock.elapsed()));
        settle();
        reportStep(window, page, QStringLiteral("all-take"), {});
        Mordane::PresetWidgetItem* key1 = page->getItemWidget(1);
        clock.restart();
        clickKey(key1);
        report(QStringLiteral("recalled-time: ms=%1").arg(clock.elapsed()));
        settle();
        reportStep(window, page, QStringLiteral("recalled"), {1});
        clock.restart();
        if (!typeName(key1, QStringLiteral("Opening")))
            report(QStringLiteral("notOffered=renamed"));
        report(QStringLiteral("renamed-time: ms=%1").arg(clock.elapsed()));
        settle();
        reportStep(window, page, QStringLiteral("renamed"), {1});
        clock.restart();
        if (!tiventest::chooseFromContextMenu(key1, key1->rect().center(), QStringLiteral("Save PGM")))
            report(QStringLiteral("notOffered=covered"));
        report(QStringLiteral("covered-time: ms=%1").arg(clock.elapsed()));
        settle();
        reportStep(window, page, QStringLiteral("covered"), {1});
        Mordane::PresetWidgetItem* key3 = page->getItemWidget(3);
        clock.restart();
        if (!tiventest::chooseFromContextMenu(key3, key3->rect().center(), QStringLiteral("Save PVW")))
            report(QStringLiteral("notOffered=saved"));
        report(QStringLiteral("saved-time: ms=%1").arg(clock.elapsed()));
        settle();
        reportStep(window, page, QStringLiteral("saved"), {3});
        clock.restart();
        clickPage(page->clearAllButton());
        report(QStringLiteral("cleared-all-time: ms=%1").arg(clock.elapsed()));
        settle();
        reportStep(window, page, QStringLiteral("cleared-all"), {1, 2});
    }

    // Key 2 renamed from its pencil, key 1 clicked (its preset loaded onto PVW) and All
    // Take, then Save PVW over key 2 from its menu, answered Yes; each step reported once
    // the tab shows its outcome, or after the device's answer on a device that refuses.
    void loadTakeSteps(QWidget* window, Mordane::PresetMainWidget* page)
    {
        Mordane::PresetWidgetItem* key1 = page->getItemWidget(1);
        Mordane::PresetWidgetItem* key2 = page->getItemWidget(2);
        boxesSinceLast();
        reportStep(window, page, QStringLiteral("before"), {1, 2});
        if (!typeName(key2, QStringLiteral("Closing")))
            report(QStringLiteral("notOffered=renamed"));
        settle();
        reportStep(window, page, QStringLiteral("renamed"), {2});
        clickKey(key1);
        waitShown(QStringLiteral("loaded"), [page] { return page->currentKey() == 1; });
        settle();
        reportStep(window, page, QStringLiteral("loaded"), {1});
        clickPane(window, QStringLiteral("All Take"));
        settle();
        waitTakeDone(QStringLiteral("taken"));
        reportStep(window, page, QStringLiteral("taken"), {1});
        if (!tiventest::chooseFromContextMenu(key2, key2->rect().center(), QStringLiteral("Save PVW")))
            report(QStringLiteral("notOffered=covered"));
        settle();
        reportStep(window, page, QStringLiteral("covered"), {1, 2});
    }

    // The console's SAVE key (97) pressed and released over the link, then a click on
    // empty key 3: the page stores PVW there (a device that refuses: it tells the user).
    void consoleSaveSteps(QWidget* window, Mordane::PresetMainWidget* page)
    {
        Mordane::PresetWidgetItem* key3 = page->getItemWidget(3);
        const bool linked = m_console && TivenTest::waitUntil([this] { return m_console->connected(); }, tiventest::scaledMs(20000));
        report(QStringLiteral("consoleLinked=%1").arg(int(linked)));
        boxesSinceLast();
        reportStep(window, page, QStringLiteral("before"), {3});
        const int received = m_console ? m_console->received().size() : 0;
        if (m_console) {
            m_console->sendCode(97);
            m_console->sendCode(97 + 256);
        }
        // The console's mode lamps answer the key.
        if (m_console && !TivenTest::waitUntil([&] { return m_console->received().size() > received; }, tiventest::scaledMs(5000)))
            report(QStringLiteral("noConsoleAnswer"));
        settle();
        reportStep(window, page, QStringLiteral("save-mode"), {3});
        clickKey(key3);
        // The key shows the new preset, or the page let the key go after a refusal.
        waitShown(QStringLiteral("console-saved"), [key3, page] { return key3->getHasPreset() || page->currentKey() != 3; });
        settle();
        reportStep(window, page, QStringLiteral("console-saved"), {3});
    }

    std::unique_ptr<TivenTest::ConsoleDouble> m_console;
    QElapsedTimer m_clock;
};

#include "mordanedriverplugin.moc"
