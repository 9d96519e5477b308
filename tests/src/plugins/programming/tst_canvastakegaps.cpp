// Takes and captures on the PGM canvas: a T-bar end that meets a running take or a frozen
// PGM, the core's progress texts in the busy dialog, a widget or device that goes away
// meanwhile, and the resource label of an empty bus.
#include "canvasfixture.h"

#include "livecapturedialog.h"

#include <tarvik/devicecontroler.h>
#include <tarvik/screencontrol.h>

#include <fenwald/effectbase.h>
#include <fenwald/panel.h>
#include <gulvar/qzobject.h>
#include <korvowidgets/waitingdialog.h>
#include <model/materail.h>

#include <QPushButton>
#include <QThread>
#include <QSignalSpy>
#include <QTimer>

#include <atomic>

namespace {

class TakeAndCaptureTest : public canvastest::CanvasTest
{
protected:
    // The core reports a progress text to the widget.
    static void reportProgress(ScreenOperateWidget* w, const QString& text)
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(w, "slotUpdateOperatorProcess", Qt::DirectConnection,
                                              Q_ARG(QString, text)));
    }
};

} // namespace

// While the device captures, a progress text shows in the busy dialog with its cancel
// button; once the dialog is gone, later texts bring neither back.
TEST_F(TakeAndCaptureTest, progressTextsShowWhileTheBusyDialogIsUp)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    bool shownDuring = false, cancelDuring = false;
    QString textDuring, buttonDuring;
    control::testing::Script script;
    const auto s = screen;
    script.when(control::testing::Match().hasKey(Model::Screen::PGMCapture)).run([&, s, w](control::CallRecord&) {
        Korvo::Widgets::WaitingDialog* busy = w->waitingDialog();
        ASSERT_TRUE(busy);
        shownDuring = busy->isVisible();
        reportProgress(w, QStringLiteral("Capturing pictures,Progress: 40%"));
        textDuring = busy->informativeText();
        cancelDuring = busy->isCanelVisible();
        if (auto* button = busy->findChild<QPushButton*>())
            buttonDuring = button->text();
        canvastest::answerCapture(s);
    });
    {
        const auto watch = canvastest::onCaptureDialog([](LiveCaptureDialog* dialog) { dialog->reject(); });
        w->on_toolButton_pgmCapture_clicked();
    }
    EXPECT_TRUE(shownDuring);
    EXPECT_EQ(textDuring, QStringLiteral("Capturing pictures,Progress: 40%"));
    EXPECT_TRUE(cancelDuring);
    EXPECT_EQ(buttonDuring, ScreenOperateWidget::tr("Cancel"));

    Korvo::Widgets::WaitingDialog* busy = w->waitingDialog();
    ASSERT_TRUE(busy);
    ASSERT_FALSE(busy->isVisible());
    busy->setCanelVisible(false);
    reportProgress(w, QStringLiteral("Capturing pictures,Progress: 90%"));
    EXPECT_FALSE(busy->isVisible());
    EXPECT_FALSE(busy->isCanelVisible());
    EXPECT_NE(busy->informativeText(), QStringLiteral("Capturing pictures,Progress: 90%"));
}

// The device went away while the user looked at the capture: accepting the dialog stores
// nothing and shows no busy dialog.
TEST_F(TakeAndCaptureTest, aDeviceGoneWhileTheCaptureDialogIsOpenStoresNothing)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    control::testing::Script script;
    const auto s = screen;
    script.when(control::testing::Match().hasKey(Model::Screen::PGMCapture)).run([s](control::CallRecord&) {
        canvastest::answerCapture(s);
    });
    const size_t bkgs = device->getBKGs().size();
    bool seen = false;
    {
        const auto watch = canvastest::onCaptureDialog(
            [](LiveCaptureDialog* dialog) {
                dialog->setMaterailType(Model::Materail::BKG);
                Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
                control::CallRecorder::instance()->clear();
                dialog->accept();
            },
            &seen);
        w->on_toolButton_pgmCapture_clicked();
    }
    ASSERT_TRUE(seen);
    EXPECT_EQ(device->getBKGs().size(), bkgs);
    EXPECT_TRUE(control::CallRecorder::instance()->calls().empty());
    EXPECT_FALSE(w->waitingDialog()->isVisible());
    EXPECT_TRUE(Zelk::Widgets::testing::recordedBoxes().empty());
}

// The T-bar dialog closed, or another screen's stroke at its end, stops the T-bar on every
// canvas: a take running on this one goes on and still ends.
TEST_F(TakeAndCaptureTest, aTBarStopLeavesARunningTakeToEnd)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    screen->setSwitchEffect(Model::ScreenswitchEffect(Model::ScreenswitchEffect::Fade, 0.5));
    Tarvik::ScreenControl(screen).startTake(false);
    ASSERT_EQ(screen->getState(), int(Model::Screen::Take));
    Fenwald::EffectBase* running = w->pgmPanel()->getEffect();
    ASSERT_TRUE(running);
    w->slot_tbarStop();
    w->slot_tbarPercentChanged(1.0, 0.6);
    EXPECT_EQ(w->pgmPanel()->getEffect(), running);
    EXPECT_EQ(screen->getState(), int(Model::Screen::Take));
    QSignalSpy changed(screen.get(), &Model::Screen::signal_stateChanged);
    for (int i = 0; i < 50 && screen->getState() != Model::Screen::Idle; ++i)
        changed.wait(100);
    EXPECT_EQ(screen->getState(), int(Model::Screen::Idle)) << "the take ended";
}

// The widget goes away while the device captures (the page rebuilt its canvases): no
// capture dialog opens and nothing is stored.
TEST_F(TakeAndCaptureTest, aWidgetGoneDuringTheCaptureOpensNoDialog)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    control::testing::Script script;
    const auto s = screen;
    script.when(control::testing::Match().hasKey(Model::Screen::PGMCapture)).run([this, s](control::CallRecord&) {
        canvastest::answerCapture(s);
        widget.reset();
    });
    const size_t bkgs = device->getBKGs().size();
    bool opened = false;
    {
        const auto watch =
            canvastest::onCaptureDialog([](LiveCaptureDialog* dialog) { dialog->reject(); }, &opened, 30);
        // A capture dialog would open, modal, before the call returns.
        w->on_toolButton_pgmCapture_clicked();
    }
    EXPECT_FALSE(widget);
    EXPECT_FALSE(opened);
    EXPECT_EQ(device->getBKGs().size(), bkgs);
}

// A lever moved over a frozen PGM leaves its canvas, its state and the echo-video frame
// reading alone.
TEST_F(TakeAndCaptureTest, aTBarOverAFrozenPGMChangesNothing)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    screen->setPGMFrozen(true);
    auto* qz = QzObject::instance();
    ASSERT_TRUE(qz->getPixmapReaderEnable());
    w->slot_tbarPercentChanged(0.3, 0.0);
    EXPECT_TRUE(qz->getPixmapReaderEnable());
    EXPECT_EQ(screen->getState(), int(Model::Screen::Idle));
    EXPECT_FALSE(w->tbarAnimation());
    EXPECT_FALSE(w->pgmPanel()->getEffect());
    w->slot_tbarPercentChanged(1.0, 0.3);
    EXPECT_TRUE(qz->getPixmapReaderEnable());
    EXPECT_EQ(screen->getState(), int(Model::Screen::Idle));
    screen->setPGMFrozen(false);
}

// An empty bus brings nothing onto the device: its label stays hidden even while another
// screen on the same output card has used up the card's resources.
TEST_F(TakeAndCaptureTest, anEmptyBusNeverShowsItsResourceLabel)
{
    const auto busy = device->findScreen(1);
    for (int i = 0; i < 4; ++i) {
        auto extra = busy->addLayer();
        extra->setWindowRect(QRect(0, 0, 100, 100));
        extra->setCapacity(Model::K4);
        busy->bind2PGM(extra);
    }
    // A screen on the busy screen's card, with nothing on PGM.
    const auto quiet = device->addScreen();
    quiet->setGrid(1, 1);
    const auto output = device->findOutput(6);
    output.data()->setOrder(qMakePair(0, 0));
    output.data()->setOrgPoint(QPoint(0, 0));
    quiet->addOutput(output);
    quiet->setScreenMosaicRect(QRect(0, 0, 1920, 1080));
    ScreenOperateWidget* w = show(quiet);
    ASSERT_TRUE(screen->getPGMLayers().empty());
    w->updateResourceState(ScreenOperateWidget::PGM, false);
    EXPECT_TRUE(w->form()->label_ResourceOutPGM->isHidden());
}

// The widget goes away while the captured picture is stored: the store ends without it.
TEST_F(TakeAndCaptureTest, aWidgetGoneWhileThePictureIsStored)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    control::testing::Script script;
    const auto s = screen;
    script.when(control::testing::Match().hasKey(Model::Screen::PGMCapture)).run([s](control::CallRecord&) {
        canvastest::answerCapture(s);
    });
    std::atomic<bool> release{false};
    Tarvik::DeviceControler::setPictureStore([&](const QImage&) {
        while (!release)
            QThread::yieldCurrentThread();
        return QStringLiteral("stored-picture");
    });
    struct StoreReset
    {
        ~StoreReset() { Tarvik::DeviceControler::setPictureStore({}); }
    } reset;
    bool opened = false;
    std::unique_ptr<QTimer> watch;
    watch = canvastest::onCaptureDialog(
        [&](LiveCaptureDialog* dialog) {
            dialog->setMaterailType(Model::Materail::BKG);
            dialog->accept();
            // During the store, on the GUI thread, the page drops the widget.
            QTimer::singleShot(20, watch.get(), [&] {
                widget.reset();
                release = true;
            });
        },
        &opened);
    QSignalSpy stored(w, &ScreenOperateWidget::signal_materialStored);
    w->on_toolButton_pgmCapture_clicked();
    EXPECT_TRUE(opened);
    EXPECT_TRUE(release);
    EXPECT_FALSE(widget);
    EXPECT_EQ(stored.count(), 0);
}
