// Test plug-in for the real window: installs the demo catalogues before the device files
// are read, and with TIVEN_DOVRIN_DRIVE set to an output folder waits for the device the
// server lists and for the window to make it ready, opens Configuration -> AUX, writes
// the page and its Preset pop-up as pictures and a report, drops an input on the AUX PVW,
// ticks Follow preset, clicks All Take, closes the AUX PVW's window with its close handle,
// and closes. TIVEN_DOVRIN_STEPS=refused, for a device that refuses what these send:
// the same steps without the pop-up, each followed by what the page and the model show
// of the AUX screen (see reportAux).
#include <demodevice.h>
#include <driverplugin.h>

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <coreplugin/propertypopupplaceholder.h>
#include <fenwald/fenwald_global.h>
#include <korvowidgets/touchcheckbox.h>
#include <model/device.h>
#include <model/auxlayer.h>
#include <model/auxscreen.h>
#include <model/objectbrige.h>
#include <mordane/presetmainwidget.h>

#include <QApplication>
#include <QFrame>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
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
        if (qEnvironmentVariable("TIVEN_DOVRIN_STEPS") == QLatin1String("refused")) {
            refusedSteps(window);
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
        QGraphicsView* view = auxPvw(window);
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
        const QPoint middle = view->viewport()->rect().center();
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
        report(QStringLiteral("aux-closed=%1>%2").arg(before).arg(itemsOf(windowType).size()));
        reportRecords(QStringLiteral("aux-closed"));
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

    int m_closeWaitMs = 15000;
};

#include "dovrindriverplugin.moc"
