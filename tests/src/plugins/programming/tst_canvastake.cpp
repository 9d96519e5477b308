// The take and the T-bar on the PGM canvas, and capturing PGM as a picture.
#include "canvasfixture.h"

#include "livecapturedialog.h"

#include <fenwald/cutstompropertyanimation.h>
#include <fenwald/effectbase.h>
#include <fenwald/imageitem.h>
#include <gulvar/commandmanager.h>
#include <gulvar/qzobject.h>
#include <korvowidgets/waitingdialog.h>
#include <model/materail.h>
#include <tarvik/devicecontroler.h>
#include <tarvik/screencontrol.h>

#include <QElapsedTimer>
#include <QThread>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

using Fenwald::LayerItemWidget;
using Model::Layer;
using Model::ScreenswitchEffect;

namespace {

// The helpers act on the inherited screen and widget, so a test calls show() before it uses them.
class TakeTest : public canvastest::CanvasTest
{
protected:
    void TearDown() override
    {
        // The store is set through a static call and outlives a test. One test installs a lambda
        // that refers to its own local variables, so it has to be dropped before another test can
        // store a picture.
        Tarvik::DeviceControler::setPictureStore({});
        CanvasTest::TearDown();
    }

    // Starts a take on the current screen with the given effect and a speed in seconds. It does
    // not wait: a timed take is still running when this returns.
    void take(ScreenswitchEffect::Type type, double speed)
    {
        screen->setSwitchEffect(ScreenswitchEffect(type, speed));
        // Cleared after the effect is set and before the take starts, so that callsWith()
        // afterwards sees only what the take itself sent.
        control::CallRecorder::instance()->clear();
        Tarvik::ScreenControl(screen).startTake(false);
    }

    // Runs the event loop until the screen reaches the state, for at most 50 waits of 200 ms,
    // about ten seconds. The state is tested before each wait, so a state already reached returns
    // at once, and a change to some other state merely uses up one round.
    bool waitForState(int state)
    {
        QSignalSpy changed(screen.get(), &Model::Screen::signal_stateChanged);
        for (int i = 0; i < 50 && screen->getState() != state; ++i)
            changed.wait(200);
        return screen->getState() == state;
    }

    // Gives -1.0 when PGM has no effect. That lies outside the range of an opacity, so a missing
    // effect cannot pass for a fully faded one.
    double opacity() const
    {
        Fenwald::EffectBase* effect = widget->pgmPanel()->getEffect();
        return effect ? effect->property("Opacity").toDouble() : -1.0;
    }
};

// The device answers a PGM capture request with this picture.
struct CaptureAnswer
{
    // The two sizes are independent: size is the screen area reported with the capture,
    // pictureSize the pixels of the picture itself. The optional callback runs inside the request,
    // after the picture has been handed over, which lets a test act while the capture is still
    // going on.
    CaptureAnswer(const std::shared_ptr<Model::Screen>& s, const QSize& size, std::function<void()> during = {},
                  const QSize& pictureSize = QSize(320, 180))
    {
        script.when(control::testing::Match().hasKey(Model::Screen::PGMCapture)).run([s, size, during, pictureSize](control::CallRecord&) {
            QImage picture(pictureSize, QImage::Format_RGB32);
            picture.fill(qRgb(40, 90, 160));
            s->setLiveCaptureImage(picture, size);
            if (during)
                during();
        });
    }
    // The rule belongs to this member, so the object has to stay in scope across the click that
    // captures.
    control::testing::Script script;
};


} // namespace

// These types have no animation to wait for: the state is read directly after take(), with no
// event loop in between, and must already be back at 0.
TEST_F(TakeTest, takesWithoutAnEffectEndAtOnce)
{
    show(device->findScreen(0));
    QSignalSpy shown(Gulvar::CommandManager::instance(), &Gulvar::CommandManager::signalShowWaitingDialog);
    const struct { int id; bool restore; } cases[] = {{0, true}, {25, false}, {31, false}};
    for (const auto& c : cases) {
        take(ScreenswitchEffect::Type(c.id), 1.0);
        EXPECT_EQ(screen->getState(), 0) << c.id;
        const auto restore = callsWith(Model::Screen::RestoreEffectType);
        // Only type 0 sends the restore key, exactly once and with the value 0. The other two must
        // end without it.
        EXPECT_EQ(restore.size(), c.restore ? 1u : 0u) << c.id;
        if (c.restore) {
            EXPECT_EQ(restore.front().valueOf(Model::Screen::RestoreEffectType)->value.cast<int>(), 0);
        }
        EXPECT_FALSE(widget->pgmPanel()->getEffect());
    }
    // The spy is not cleared between the rounds, so this one check covers all three takes.
    EXPECT_EQ(shown.count(), 0);
}

// The two speeds sit on either side of the limit: exactly 1.0 s asks for no dialog, 1.5 s asks for
// one.
TEST_F(TakeTest, onlyTakesLongerThanASecondAskForTheBusyDialog)
{
    show(device->findScreen(0));
    auto* manager = Gulvar::CommandManager::instance();
    QSignalSpy shown(manager, &Gulvar::CommandManager::signalShowWaitingDialog);
    QSignalSpy hidden(manager, &Gulvar::CommandManager::signalHideWaitingDialog);
    const struct { double speed; int shown; } cases[] = {{1.0, 0}, {1.5, 1}};
    for (const auto& c : cases) {
        shown.clear();
        hidden.clear();
        take(ScreenswitchEffect::Fade, c.speed);
        EXPECT_EQ(screen->getState(), 1);
        EXPECT_TRUE(widget->pgmPanel()->getEffect());
        EXPECT_EQ(shown.count(), c.shown);
        // The hide signal comes for the 1.0 s take as well, although no dialog was asked for, so
        // it serves as the end mark in both rounds.
        ASSERT_TRUE(hidden.wait(5000));
        EXPECT_EQ(screen->getState(), 0);
        // The state is back at 0 by now, but the canvas may let go of its effect only in a later
        // event, so pending events run before the effect is checked.
        QApplication::processEvents();
        EXPECT_FALSE(widget->pgmPanel()->getEffect());
    }
}

// With nothing drawn there is no animation whose end could finish the take, so it has to end by
// time. Even Cut stays in state 1 until then.
TEST_F(TakeTest, aHiddenWidgetEndsTheTakeAfterTheSwitchTime)
{
    show(device->findScreen(0));
    widget->hide();
    for (const auto type : {ScreenswitchEffect::Fade, ScreenswitchEffect::Cut}) {
        QElapsedTimer clock;
        clock.start();
        take(type, 0.5);
        EXPECT_EQ(screen->getState(), 1);
        EXPECT_FALSE(widget->pgmPanel()->getEffect()) << "nothing is drawn";
        ASSERT_TRUE(waitForState(0));
        // The speed is 0.5 s. The check allows 50 ms less because timers may fire slightly early.
        EXPECT_GE(clock.elapsed(), 450);
    }
}

// The slot takes the new position and the previous one, so each call passes on the position where
// the last one stopped. State 3 is the T-bar state, which lasts from the first move until the
// lever reaches 1.0.
TEST_F(TakeTest, tbarFadesByHandAndEndsItsState)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    auto* qz = QzObject::instance();
    w->slot_tbarPercentChanged(0.3, 0.0);
    EXPECT_EQ(screen->getState(), 3);
    ASSERT_TRUE(w->tbarAnimation());
    EXPECT_DOUBLE_EQ(opacity(), 1.0) << "the first position reaches the Fade with the next move";
    // The pixmap reader switch sits on a shared instance, so a stroke that did not turn it on
    // again would leave it off beyond this widget.
    EXPECT_FALSE(qz->getPixmapReaderEnable());
    w->slot_tbarPercentChanged(0.5, 0.3);
    saveTo(QStringLiteral("take"));
    w->slot_tbarPercentChanged(0.6, 0.5);
    // Opacity is one minus the lever position: at 0.6 it is 1 - 0.6 = 0.4.
    EXPECT_NEAR(opacity(), 0.4, 1e-9);
    w->slot_tbarPercentChanged(1.0, 0.6);
    EXPECT_EQ(screen->getState(), 0);
    EXPECT_FALSE(w->tbarAnimation());
    EXPECT_TRUE(qz->getPixmapReaderEnable());
    QApplication::processEvents();
    EXPECT_FALSE(w->pgmPanel()->getEffect());

    QSignalSpy states(screen.get(), &Model::Screen::signal_stateChanged);
    // From 0.0 straight to 1.0 the state goes to 3 and back to 0 within the call, which makes the
    // two signals counted below.
    w->slot_tbarPercentChanged(1.0, 0.0);
    EXPECT_EQ(states.count(), 2) << "a jump to the end starts and stops in one call";
    EXPECT_EQ(screen->getState(), 0);
}

TEST_F(TakeTest, tbarWaitsForARunningTakeAndAFreezeCannotStrandIt)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    take(ScreenswitchEffect::Fade, 1.0);
    ASSERT_EQ(screen->getState(), 1);
    // The pointer is kept so that the check after the lever move proves the very same effect is
    // still in place, not a new one of the same kind.
    Fenwald::EffectBase* running = w->pgmPanel()->getEffect();
    w->slot_tbarPercentChanged(0.3, 0.0);
    EXPECT_EQ(screen->getState(), 1) << "no T-bar during a take";
    EXPECT_FALSE(w->tbarAnimation());
    EXPECT_EQ(w->pgmPanel()->getEffect(), running);
    ASSERT_TRUE(waitForState(0)) << "the take still ends";

    // Frozen half-way: moving on to the end, or closing the T-bar, still ends it.
    for (int close = 0; close < 2; ++close) {
        // The first round leaves PGM frozen, and a stroke has to start on an unfrozen one. The
        // freeze comes only after state 3 is reached.
        screen->setPGMFrozen(false);
        w->slot_tbarPercentChanged(0.3, 0.0);
        ASSERT_EQ(screen->getState(), 3);
        screen->setPGMFrozen(true);
        // Round 0 moves the lever to the end, round 1 closes the T-bar half-way. Both must leave
        // state 3 in spite of the freeze.
        if (close)
            w->slot_tbarStop();
        else
            w->slot_tbarPercentChanged(1.0, 0.3);
        EXPECT_EQ(screen->getState(), 0) << close;
        EXPECT_FALSE(w->tbarAnimation());
        QApplication::processEvents();
        EXPECT_FALSE(w->pgmPanel()->getEffect());
    }
}

TEST_F(TakeTest, pvwLayersGoOntoThePGMCanvasInZOrder)
{
    screen = device->findScreen(1);
    // The values are neither sorted nor unique: 3 goes to the existing layer, then 1, 2 and 1 to
    // the added ones. The repeated 1 shows how ties are ordered.
    const int zs[] = {3, 1, 2, 1};
    auto first = screen->getPVWLayers().front();
    first->setZOrder(zs[0]);
    for (int i = 1; i < 4; ++i) {
        auto l = screen->addLayer();
        l->setWindowRect(QRect(100 * i, 0, 400, 300));
        l->setZOrder(zs[i]);
        screen->bind2PVW(l);
    }
    ScreenOperateWidget* w = show(screen);
    const auto pvw = screen->getPVWLayers();
    // Starting a stroke is enough to bring the PVW layers onto the PGM canvas, so the lever need
    // not reach the end.
    w->slot_tbarPercentChanged(0.3, 0.0);
    QList<int> order;
    QList<std::shared_ptr<Layer>> ones;
    const auto items = w->pgmPanel()->getItems();
    // The items are read from the back of the list, which gives the lowest layer first.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const auto layer = (*it)->property("DataPtr").value<std::shared_ptr<Layer>>();
        order << layer->getZOrder();
        if (layer->getZOrder() == 1)
            ones << layer;
    }
    EXPECT_EQ(order, (QList<int>{1, 1, 2, 3}));
    // Indexes 1 and 3 are the two layers that got the value 1 above, so the one added earlier has
    // to lie below.
    EXPECT_EQ(ones, (QList<std::shared_ptr<Layer>>{pvw[1], pvw[3]})) << "equal ones in their model order";
    w->slot_tbarStop();
}

TEST_F(TakeTest, captureProposesTheFirstFreeName)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    CaptureAnswer device_(screen, QSize(3840, 2160));
    const struct { int existing; const char* proposed; } cases[] = {{2, "PGM-Capture03"}, {9, "PGM-Capture10"}};
    int named = 0;
    for (const auto& c : cases) {
        // The counter runs on across the cases. The first adds 01 and 02, so 03 is free; the
        // second adds 03 to 09, so 10 is proposed.
        for (; named < c.existing; ++named)
            device->addBKG(0).data()->setName(QStringLiteral("PGM-Capture%1").arg(named + 1, 2, 10, QLatin1Char('0')));
        QString proposal;
        // The handler is installed before the click because the dialog is modal and opens before
        // the click handler returns. The returned object must stay alive until then.
        const auto watch = canvastest::onCaptureDialog([&](LiveCaptureDialog* dialog) {
            proposal = dialog->getCaptureName();
            if (c.existing == 2)
                dialog->grab().save(tiventest::testOutputFile(QStringLiteral("programming"), QStringLiteral("capture.png")));
            // Rejecting stores nothing, so the next case starts from exactly the names added by
            // the loop.
            dialog->reject();
        });
        w->on_toolButton_pgmCapture_clicked();
        EXPECT_EQ(proposal, QLatin1String(c.proposed));
    }
}

TEST_F(TakeTest, captureChecksFollowTheChosenKindAndThePictureSize)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    // Runs one whole capture and accepts it as the given kind, 0 for a BKG and 1 for a logo.
    // Recorded boxes are cleared first, so boxTexts() afterwards belongs to this capture alone,
    // and each run also checks that the busy dialog is gone.
    const auto store = [&](int type, const QSize& size, const QSize& picture = QSize(320, 180)) {
        CaptureAnswer answer(screen, size, {}, picture);
        Zelk::Widgets::testing::clearRecordedBoxes();
        const auto watch = canvastest::onCaptureDialog([type](LiveCaptureDialog* dialog) {
            dialog->setMaterailType(type);
            dialog->accept();
        });
        w->on_toolButton_pgmCapture_clicked();
        EXPECT_FALSE(w->waitingDialog()->isVisible());
    };
    const QString bkgLimit = ScreenOperateWidget::tr("The picture you added exceeds the BKG width-height limit.");
    const QString logoLimit = ScreenOperateWidget::tr("The picture you added exceeds the LOGO width-height limit.");
    size_t bkgs = device->getBKGs().size();
    // A width of 65536 is still allowed and 65537 is the first one refused. The picture is 320 x
    // 180 both times, so a BKG is judged by the reported area.
    store(0, QSize(65536, 1080));
    EXPECT_FALSE(boxTexts().contains(bkgLimit));
    EXPECT_EQ(device->getBKGs().size(), ++bkgs);
    store(0, QSize(65537, 1080));
    EXPECT_EQ(boxTexts(), QStringList{bkgLimit});
    EXPECT_EQ(device->getBKGs().size(), bkgs);

    const size_t logos = device->getLogos().size();
    // A logo's sides are those of the picture the device receives, not of the screen
    // area it was captured from.
    store(1, QSize(3840, 2160), QSize(512, 512));
    EXPECT_TRUE(boxTexts().isEmpty());
    EXPECT_EQ(device->getLogos().size(), logos + 1) << "a logo is not held to the BKG limits";
    // One pixel over 512 is refused, while the 512 x 512 picture before it passed with the same
    // screen area.
    store(1, QSize(3840, 2160), QSize(513, 512));
    EXPECT_EQ(boxTexts(), QStringList{logoLimit});
    EXPECT_EQ(device->getLogos().size(), logos + 1);

    // Width x height x 4 bytes counted in 64 bits: 2^34 bytes do not fit.
    store(0, QSize(65536, 65536));
    // Both sides are exactly at the BKG limit, so the size check passes and the space check has to
    // refuse. In 32 bits 65536 x 65536 x 4 would wrap to 0 and seem to fit.
    EXPECT_EQ(boxTexts(), QStringList{ScreenOperateWidget::tr("There is not enough space left to complete the operation!")});
    EXPECT_EQ(device->getBKGs().size(), bkgs);

    // Fills the list to the maximum of 256, so the next BKG is refused for its number although its
    // size is fine.
    while (device->getBKGs().size() < 256)
        device->addBKG(0);
    store(0, QSize(1920, 1080));
    EXPECT_EQ(boxTexts(),
              QStringList{ScreenOperateWidget::tr(
                  "The maximum number of pictures has been reached and cannot be added any more.")});
    EXPECT_EQ(Zelk::Widgets::testing::recordedBoxes().front().title, ScreenOperateWidget::tr("Warning"));
    EXPECT_EQ(device->getBKGs().size(), 256u);
    const size_t logosNow = device->getLogos().size();
    store(1, QSize(256, 256));
    EXPECT_TRUE(boxTexts().isEmpty()) << "the BKG count does not limit a logo";
    EXPECT_EQ(device->getLogos().size(), logosNow + 1);

    // A failed store is reported with its reason.
    while (device->getBKGs().size() > bkgs)
        device->removeBKG(device->getBKGs().back());
    // The BKG list was shortened first, as a full one would be refused before the store is
    // reached. This store then returns the invalid-picture value to make the storing itself fail.
    Tarvik::DeviceControler::setPictureStore([](const QImage&) { return QString(Model::Materail::kInvalidPicture); });
    store(0, QSize(1920, 1080));
    ASSERT_EQ(boxTexts().size(), 1);
    // With an empty argument the text is just the part before the reason, so the check does not
    // depend on how the reason is worded.
    EXPECT_TRUE(boxTexts().front().startsWith(ScreenOperateWidget::tr("Fail to add BKG! %1").arg(QString())));
}

TEST_F(TakeTest, cancelWhileCapturingOrStoring)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    {
        // The cancel is sent from inside the capture request, while the click handler is still
        // waiting for its answer.
        CaptureAnswer answer(screen, QSize(3840, 2160), [w] { emit w->waitingDialog()->signal_canelLoad(); });
        bool opened = true;
        const auto watch = canvastest::onCaptureDialog([](LiveCaptureDialog* dialog) { dialog->reject(); }, &opened);
        w->on_toolButton_pgmCapture_clicked();
        EXPECT_EQ(w->waitingDialog()->informativeText(), ScreenOperateWidget::tr("Please wait,canceling..."));
        EXPECT_FALSE(w->waitingDialog()->isCanelVisible());
        EXPECT_FALSE(w->waitingDialog()->isVisible());
        EXPECT_FALSE(control::CallRecorder::instance()->calls(control::Api::Cancel).empty());
        // Let the poller give up: no dialog may open.
        QSignalSpy never(w, &ScreenOperateWidget::signal_resourceChanged);
        // Nothing is expected from this spy. Its wait only keeps the event loop running for 100
        // ms, so that a late dialog would have time to appear.
        never.wait(100);
        EXPECT_FALSE(qobject_cast<LiveCaptureDialog*>(QApplication::activeModalWidget()));
    }

    // The store finishes although the user cancelled meanwhile: the picture goes again.
    CaptureAnswer answer(screen, QSize(1920, 1080));
    // Shared between two threads: the store spins on it while the GUI thread sets it, so it has to
    // be atomic. The store must not run on the GUI thread, or the timer that releases it could
    // never fire.
    std::atomic<bool> release{false};
    Tarvik::DeviceControler::setPictureStore([&](const QImage&) {
        while (!release)
            QThread::yieldCurrentThread();
        return QStringLiteral("stored-picture");
    });
    const size_t bkgs = device->getBKGs().size();
    const auto watch = canvastest::onCaptureDialog([&](LiveCaptureDialog* dialog) {
        dialog->accept();
        // The timer fires while the store is still held back. Cancelling before setting the flag
        // makes sure the store can finish only after the cancel.
        QTimer::singleShot(20, [&] {
            emit w->waitingDialog()->signal_canelLoad();
            release = true;
        });
    });
    w->on_toolButton_pgmCapture_clicked();
    // The store did return a picture, so an unchanged count means that the BKG was taken out again
    // or never kept.
    EXPECT_EQ(device->getBKGs().size(), bkgs);
    EXPECT_FALSE(w->waitingDialog()->isVisible());
}

TEST_F(TakeTest, theTakeDrawsTheLogoWhereThePGMCanvasWouldPlaceIt)
{
    // A screen whose mosaic area starts at x = 1920.
    screen = device->addScreen();
    screen->setGrid(1, 1);
    const auto output = device->findOutput(6);
    output.data()->setOrder(qMakePair(0, 0));
    output.data()->setOrgPoint(QPoint(1920, 0));
    screen->addOutput(output);
    screen->setScreenMosaicRect(QRect(1920, 0, 1920, 1080));
    // Physical units twice the mosaic ones.
    device->deviceConfig().physicalSizeSupported = true;
    device->deviceConfig().freeOutputPlacement = true;
    // 3840 x 2160 over a mosaic of 1920 x 1080 gives a factor of two. Together with the origin at
    // 1920, a missing shift or scale would move the logo visibly.
    screen->setPhysicalScreenSize(QSize(3840, 2160));
    screen->bindLogo2PVW(device->getLogos().front());
    screen->setPVWLogoPos(QPoint(2920, 600));
    ScreenOperateWidget* w = show(screen);
    take(ScreenswitchEffect::Fade, 1.0);
    // Looks among the image items for the one with z value 32, which is how the logo drawn by the
    // running take is told apart from other pictures.
    QGraphicsItem* logo = nullptr;
    for (QGraphicsItem* picture : w->pgmPanel()->getItems(Fenwald::ImageItemType))
        if (picture->zValue() == 32)
            logo = picture;
    ASSERT_TRUE(logo);
    const Fenwald::ImageItem* pvwLogo = w->findLogoItem(w->pvwPanel());
    ASSERT_TRUE(pvwLogo);
    // The same place relative to each canvas's output area (the views differ a little).
    const QRectF pvwArea = w->pvwPanel()->getBoundingRect();
    const QRectF pgmArea = w->pgmPanel()->getBoundingRect();
    // Both positions are turned into fractions of their own area, so panels of different size can
    // be compared. The tolerance is 0.2 percent of the width or height.
    EXPECT_NEAR((pvwLogo->pos().x() - pvwArea.x()) / pvwArea.width(),
                (logo->pos().x() - pgmArea.x()) / pgmArea.width(), 0.002);
    EXPECT_NEAR((pvwLogo->pos().y() - pvwArea.y()) / pvwArea.height(),
                (logo->pos().y() - pgmArea.y()) / pgmArea.height(), 0.002);
    // Lets the take finish, so that none is still running when the fixture is torn down.
    ASSERT_TRUE(waitForState(0));
}

TEST_F(TakeTest, aRefusedPGMEditChangeShowsTheModelAgain)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    const bool before = screen->getPGMEditEnable();
    {
        control::testing::Script script;
        // The refusal is limited to this block. The same change made after it must go through.
        script.when(control::testing::Match().hasKey(Model::Screen::PGMEditEnable)).refuse("refused");
        w->form()->toolButton_pgmEdit->setChecked(!before);
        EXPECT_EQ(screen->getPGMEditEnable(), before);
        EXPECT_EQ(w->form()->toolButton_pgmEdit->isChecked(), before);
    }
    // setChecked() signals only a real change, so this second try works only because the refused
    // one put the button back.
    w->form()->toolButton_pgmEdit->setChecked(!before);
    EXPECT_EQ(screen->getPGMEditEnable(), !before);
    EXPECT_EQ(w->pgmView()->acceptDrops(), !before) << "PGM takes drops while it may be edited";
}

TEST_F(TakeTest, switchSettingsGoToTheScreen)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    w->setSwitchEffect(ScreenswitchEffect::WipeLeft);
    // The widget takes milliseconds and the model keeps seconds: 2500 becomes 2.5.
    w->setSwitchSpeed(2500);
    w->setSwitchTimeLine(ScreenswitchEffect::Linear);
    EXPECT_EQ(screen->getSwitchEffect().getType(), ScreenswitchEffect::WipeLeft);
    EXPECT_DOUBLE_EQ(screen->getSwitchEffect().getSpeed(), 2.5);
    EXPECT_EQ(ScreenOperateWidget::timeLines().size(), 1);

    // Each setter reaches the device with its own key; the combined one only when asked to.
    const struct
    {
        const char* name;
        std::function<void()> set;
        Model::Screen::ParameterType key;
        size_t sent;
    } rows[] = {
        {"effect", [w] { w->setSwitchEffect(ScreenswitchEffect::Fade); }, Model::Screen::EffectType, 1},
        {"speed", [w] { w->setSwitchSpeed(1500); }, Model::Screen::SwitchSpeed, 1},
        {"all, sent", [w] { w->setSwitchSettings(ScreenswitchEffect::WipeLeft, 2000, ScreenswitchEffect::Linear, true); },
         Model::Screen::EffectType, 1},
        {"all, kept", [w] { w->setSwitchSettings(ScreenswitchEffect::Fade, 1000, ScreenswitchEffect::Linear, false); },
         Model::Screen::EffectType, 0},
    };
    // Each row sets a value different from the one before it, so the count of 0 in the last row
    // comes from its false flag and not from an unchanged effect.
    for (const auto& r : rows) {
        control::CallRecorder::instance()->clear();
        r.set();
        EXPECT_EQ(callsWith(int(r.key)).size(), r.sent) << r.name;
    }
}

TEST_F(TakeTest, pgmEditChangesDeselectPGMLayersAndTheViewsAreNeverBothHidden)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    auto* hub = Model::object_brige::instance();
    const auto pgm = screen->getPGMLayers().front().first;
    const auto pvw = screen->getPVWLayers().front();
    hub->appendSelectedLayer(std::vector<std::shared_ptr<Layer>>{pgm, pvw}, screen);
    // Flipping the current value makes this a real change whichever way the fixture has set it.
    // The PGM layer then leaves the selection and the PVW layer stays in it.
    screen->setPGMEditEnable(!screen->getPGMEditEnable());
    EXPECT_EQ(hub->selectedLayer(screen), (std::vector<std::shared_ptr<Layer>>{pvw}));

    auto* pgmExpand = w->form()->toolButton_pgmExpand;
    auto* pvwExpand = w->form()->toolButton_pvwExpand;
    // toggle() does nothing on a button that is not checkable, so both are made checkable first.
    pgmExpand->setCheckable(true);
    pvwExpand->setCheckable(true);
    pvwExpand->toggle();
    w->slot_PvwExpanding(false);
    EXPECT_FALSE(w->pvwView()->isVisible());
    // PVW is already hidden here, so hiding PGM too would leave no canvas. The widget has to bring
    // PVW back.
    w->slot_PgmExpanding(false);
    EXPECT_TRUE(w->pvwView()->isVisible() || w->pgmView()->isVisible());
    EXPECT_TRUE(w->pvwView()->isVisible()) << "hiding PGM with PVW hidden shows PVW";
    EXPECT_FALSE(w->pgmView()->isVisible());
}

TEST_F(TakeTest, closingAPictureUnbindsIt)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    Fenwald::ImageItem* bkg = w->findBKGItem(w->pvwPanel());
    ASSERT_TRUE(bkg);
    // The item's signal is emitted directly, so the test needs no mouse position on the close
    // button. A PVW background and a PGM logo together cover both canvases.
    emit bkg->closeClicked(bkg);
    EXPECT_TRUE(screen->getPVWBKG().expired());
    EXPECT_FALSE(w->waitingDialog()->isVisible());
    Fenwald::ImageItem* logo = w->findLogoItem(w->pgmPanel());
    ASSERT_TRUE(logo);
    emit logo->closeClicked(logo);
    EXPECT_TRUE(screen->getPGMLogo().expired());
}

// A widget whose screen has gone, or a page without an active device, sends nothing, asks
// for nothing and opens no capture.
TEST_F(TakeTest, withoutAScreenOrADeviceNothingIsSentOrOpened)
{
    // Only a weak pointer leaves the block. The local shared one ends with it, so once the device
    // has removed the screen the widget is built on an expired pointer.
    std::weak_ptr<Model::Screen> gone;
    {
        auto s = device->addScreen();
        gone = s;
        device->removeScreen(s);
    }
    ScreenOperateWidget orphan(gone, manager);
    QSignalSpy resources(&orphan, &ScreenOperateWidget::signal_resourceChanged);
    control::CallRecorder::instance()->clear();
    // The T-bar calls run as a full stroke of start, move and stop, as each one has to cope with
    // the missing screen by itself.
    const std::function<void()> calls[] = {
        [&] { orphan.setSwitchSettings(ScreenswitchEffect::Fade, 1500, ScreenswitchEffect::Linear, true); },
        [&] { orphan.slot_followPresetClicked(true); },
        [&] { orphan.slot_tbarStart(); },
        [&] { orphan.slot_tbarPercentChanged(0.3, 0.0); },
        [&] { orphan.slot_tbarStop(); },
        [&] { orphan.updateResourceState(ScreenOperateWidget::PGM, true); },
        [&] { orphan.updateResourceState(ScreenOperateWidget::PVW, true); },
        [&] { orphan.on_toolButton_pgmCapture_clicked(); },
    };
    for (const auto& call : calls)
        call();
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
    EXPECT_EQ(resources.count(), 0);
    // The reader switch is shared, so a stroke without a screen must not have left it off.
    EXPECT_TRUE(QzObject::instance()->getPixmapReaderEnable());

    ScreenOperateWidget* w = show(device->findScreen(0));
    // Cleared only after show(), so this widget has a live screen and lacks just the active
    // device.
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    bool opened = false;
    // Rejects a capture dialog should one open after all, so that a modal one does not hold up the
    // test.
    const auto watch = canvastest::onCaptureDialog([](LiveCaptureDialog* dialog) { dialog->reject(); }, &opened);
    w->on_toolButton_pgmCapture_clicked();
    EXPECT_TRUE(callsWith(Model::Screen::PGMCapture).empty());
    // Without a capture the busy dialog need not exist, so a null pointer counts as not shown.
    EXPECT_TRUE(!w->waitingDialog() || !w->waitingDialog()->isVisible());
    EXPECT_FALSE(qobject_cast<LiveCaptureDialog*>(QApplication::activeModalWidget()));
}
