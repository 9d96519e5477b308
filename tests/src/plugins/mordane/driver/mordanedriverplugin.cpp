// Test plug-in for the real window: installs the demo catalogues before the device files
// are read, and with TIVEN_MORDANE_DRIVE set to an output folder waits for the device the
// server lists and for the window to make it ready, selects every screen on the screen
// page, opens the Preset tab, writes it as a picture and a report of the keys, clicks
// key 1, and on key 3 (empty) saves the PVW from its menu, renames it, covers it with the
// PGM and clears it, answering each box with Yes; then closes the window.
// TIVEN_MORDANE_STEPS=refused, for a device that refuses what the keys send: key 1 is
// recalled, renamed, covered with the PGM and cleared, then PVW is saved on key 3, and
// after each step the keys, the device's presets and the screens are reported.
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
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

class MordaneDriverPlugin : public tiventest::DriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "mordanedriver.json")
public:
    MordaneDriverPlugin()
        : DriverPlugin(
              tiventest::answering("TIVEN_MORDANE_DRIVE", tiventest::BoxLine::Text, {QMessageBox::Yes},
                                   &Model::testing::installDemoCatalogues)
                  .whenDeviceListed(40000))
    {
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
        if (page && qEnvironmentVariable("TIVEN_MORDANE_STEPS") == QLatin1String("refused")) {
            refusedSteps(window, page);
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

    QElapsedTimer m_clock;
};

#include "mordanedriverplugin.moc"
