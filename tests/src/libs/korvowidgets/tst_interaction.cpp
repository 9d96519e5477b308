/*
 * Checks how the widgets answer values set from code and input from the user, and which signals
 * each of the two produces. User input is imitated by moving inner sliders, clicking buttons or
 * sending events straight to a widget or scene item; the outcome is read back through accessors
 * and signal spies. The crop tests build on each other: frameIn() places a bare frame in a scene,
 * dragItem() moves or resizes it, and the dialog tests use the same drag to follow a change from
 * frame to editors to resulting rectangle. The tests share helper functions but no state, so they
 * can run in any order.
 */
#include "widgettestsupport.h"

#include <korvowidgets/fixedbitlineeditex.h>
#include <korvowidgets/maskpanelwidget.h>
#include <korvowidgets/materailcutdialog.h>
#include <korvowidgets/materaillabel.h>
#include <korvowidgets/ndoublespinbox.h>
#include <korvowidgets/qzdropbutton.h>
#include <korvowidgets/switchcontrol.h>
#include <korvowidgets/tbar.h>
#include <korvowidgets/zelkslidereditwidget.h>

#include <captureitem.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGraphicsSceneMouseEvent>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Korvo::Widgets;

namespace {

// Goes through LEDs 1 to 12 in ascending order, so the result can be compared directly with
// range().
std::vector<int> litLeds(tbar& fader)
{
    std::vector<int> lit;
    for (int n = 1; n <= 12; ++n)
        if (fader.led(n)->isChecked())
            lit.push_back(n);
    return lit;
}

// Both ends are included: range(6, 12) holds seven numbers. A start above the end gives an empty
// list.
std::vector<int> range(int from, int to)
{
    std::vector<int> v;
    for (int i = from; i <= to; ++i)
        v.push_back(i);
    return v;
}

// The slider has 64 steps, so 0.5 lands on 32. The lit column ends at LED 12 * value: from the
// bottom it covers 1 to 6 at 0.5, from the top 6 to 12, with LED 6 in both. At 1.0 this leaves
// only LED 12 from the top. The outer rows are special: 0.05 would be step 3.2 but leaves the
// slider at 0 with no LED lit, and 1.2 puts the slider at its end with every LED off.
TEST(TBar, SetCurValueTable)
{
    const struct
    {
        double value;
        int slider;
        std::vector<int> bottom;
        std::vector<int> top;
    } cases[] = {
        {0.05, 0, {}, {}},
        {0.5, 32, range(1, 6), range(6, 12)},
        {1.0, 64, range(1, 12), {12}},
        {1.2, 64, {}, {}},
    };
    for (const auto& c : cases) {
        for (auto dir : {tbar::FromBottom, tbar::FromTop}) {
            // A new fader for each pair keeps one case from leaving a state for the next.
            tbar fader;
            fader.setTbarDirection(dir);
            QSignalSpy moved(&fader, &tbar::percentChanged);
            fader.setCurValue(c.value);
            EXPECT_EQ(fader.slider()->value(), c.slider) << c.value;
            EXPECT_EQ(litLeds(fader), dir == tbar::FromBottom ? c.bottom : c.top) << c.value << " dir " << dir;
            // A value set from code moves the slider without a signal; only moves of the slider
            // itself are reported, as the next test shows.
            EXPECT_EQ(moved.count(), 0);
        }
    }
    tbar fader;
    fader.setCurValue(0.5);
    // A negative value is ignored, not clamped to 0: the slider stays at the 32 set just before.
    fader.setCurValue(-0.1);
    EXPECT_EQ(fader.slider()->value(), 32);
}

TEST(TBar, UserMovesReportCurrentAndPrevious)
{
    tbar fader;
    QSignalSpy moved(&fader, &tbar::percentChanged);
    // Moving the inner slider stands for the user's hand. Each move reports its own fraction and
    // the one before: 16 / 64 = 0.25 after 0, then 32 / 64 = 0.5 after 0.25.
    fader.slider()->setValue(16);
    fader.slider()->setValue(32);
    ASSERT_EQ(moved.count(), 2);
    EXPECT_DOUBLE_EQ(moved.at(0).at(0).toDouble(), 0.25);
    EXPECT_DOUBLE_EQ(moved.at(0).at(1).toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(moved.at(1).at(0).toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(moved.at(1).at(1).toDouble(), 0.25);
    EXPECT_EQ(litLeds(fader), range(1, 6));
    // The silent set moves the slider but not the remembered fraction, so the move to 48 reports
    // 0.5 as the previous value and not 0.9.
    fader.setCurValue(0.9);
    fader.slider()->setValue(48);
    EXPECT_DOUBLE_EQ(moved.last().at(1).toDouble(), 0.5) << "a silent set keeps the previous fraction";
    // setLed() takes a position in LEDs, not a fraction. The part after the point is dropped, so
    // 5.5 lights five; a position above 12 lights none.
    fader.setLed(5.5);
    EXPECT_EQ(litLeds(fader), range(1, 5));
    fader.setLed(12.5);
    EXPECT_TRUE(litLeds(fader).empty());
}

TEST(TBar, TurnOffLedGoesToTheNearerEnd)
{
    tbar fader;
    fader.setDirectionEnable(true);
    // Step 40 of 64 lies beyond the middle, so with the direction enabled the fader goes on to 64.
    // Unlike setCurValue(), turnOffLed() also updates the previous fraction, here to 1.0.
    fader.setCurValue(40.0 / 64);
    fader.turnOffLed();
    EXPECT_EQ(fader.slider()->value(), 64);
    EXPECT_DOUBLE_EQ(fader.previousFraction(), 1.0);
    fader.setCurValue(0.5);
    fader.turnOffLed();
    EXPECT_EQ(fader.slider()->value(), 0) << "a tie goes to 0";
    // With the direction disabled the end is always 0, even from 0.9, which is much nearer to 64.
    fader.setDirectionEnable(false);
    fader.setCurValue(0.9);
    fader.turnOffLed();
    EXPECT_EQ(fader.slider()->value(), 0);
    EXPECT_TRUE(litLeds(fader).empty());
    fader.enable(false);
    EXPECT_FALSE(fader.slider()->isEnabled());
    EXPECT_FALSE(fader.led(1)->isEnabled());
}

// Turning the LEDs off clears the lit column whichever end it fills from.
TEST(TBar, TurnOffLedClearsTheColumnFromEitherEnd)
{
    for (auto dir : {tbar::FromBottom, tbar::FromTop}) {
        tbar fader;
        fader.setTbarDirection(dir);
        fader.setCurValue(0.5);
        // Without a lit column to begin with, the check after turnOffLed() would pass even if it
        // did nothing.
        ASSERT_FALSE(litLeds(fader).empty()) << "dir " << dir;
        fader.turnOffLed();
        EXPECT_TRUE(litLeds(fader).empty()) << "dir " << dir;
    }
}

// A value of 0 resets the fader: slider at 0 and every LED off.
TEST(TBar, ZeroResetsTheFader)
{
    tbar fader;
    // Starting from 0.5 makes the reset visible, and sets 0 apart from a negative value, which
    // would leave the fader where it is.
    fader.setCurValue(0.5);
    fader.setCurValue(0);
    EXPECT_EQ(fader.slider()->value(), 0);
    EXPECT_TRUE(litLeds(fader).empty());
}

TEST(Switch, ThumbEndsAndClicks)
{
    QWidget host;
    auto* sw = new SwitchControl(&host);
    sw->resize(38, 22);
    host.show();
    EXPECT_EQ(sw->sizeHint(), QSize(38, 22));
    QSignalSpy toggled(sw, &SwitchControl::toggled);
    // The thumb slides to its new place, so its position is only read once the animation has
    // ended. qWaitFor() keeps events running meanwhile and gives up after three seconds.
    sw->setToggle(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sw->isAnimating(); }, 3000));
    // At a width of 38 the thumb rests at 38 - 16 = 22 when on, and at 8 when off.
    EXPECT_EQ(sw->thumbPosition(), 22.0);
    sw->setToggle(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sw->isAnimating(); }, 3000));
    EXPECT_EQ(sw->thumbPosition(), 8.0);
    sw->setToggle(false);
    // Three calls, on, off and off again, give three signals: toggled() follows each setToggle()
    // call, not each change of state.
    EXPECT_EQ(toggled.count(), 3) << "the same state is announced again";

    // A click replaces a checked colour set from code: blue is gone afterwards and the switch is
    // green.
    sw->setCheckedColor(Qt::blue);
    QTest::mouseClick(sw, Qt::LeftButton);
    EXPECT_TRUE(sw->isToggled());
    EXPECT_EQ(sw->checkedColor(), QColor(Qt::green));
    QTest::mouseClick(sw, Qt::RightButton);
    EXPECT_TRUE(sw->isToggled());
    // Pressed, then let go off the switch: nothing changes, and the pressed colour goes.
    const int beforeOff = toggled.count();
    QTest::mousePress(sw, Qt::LeftButton);
    // The release lands 10 pixels beyond the right edge, so press and release do not make a click
    // on the switch.
    QTest::mouseRelease(sw, Qt::LeftButton, Qt::NoModifier, QPoint(sw->width() + 10, sw->height() / 2));
    EXPECT_TRUE(sw->isToggled());
    EXPECT_EQ(toggled.count(), beforeOff);
    EXPECT_EQ(sw->checkedColor(), QColor(Qt::green));
    sw->setEnabled(false);
    // The count is taken anew because the earlier click has already added to it.
    const int before = toggled.count();
    QTest::mouseClick(sw, Qt::LeftButton);
    EXPECT_EQ(toggled.count(), before);
}

// A state set before the layout gives the switch its final width is shown at the right
// end of that width, not where the earlier width ended.
TEST(Switch, ThumbFollowsAWidthChange)
{
    QWidget host;
    auto* sw = new SwitchControl(&host);
    sw->resize(38, 22);
    host.show();
    sw->setToggle(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sw->isAnimating(); }, 3000));
    EXPECT_EQ(sw->thumbPosition(), 22.0);
    // The position is read right after the resize with no wait: the thumb jumps to the new end, 60
    // - 16 = 44, instead of sliding there.
    sw->resize(60, 22);
    EXPECT_EQ(sw->thumbPosition(), 44.0) << "on: the right end of the new width";
    sw->resize(30, 22);
    EXPECT_EQ(sw->thumbPosition(), 14.0);
    sw->setToggle(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sw->isAnimating(); }, 3000));
    sw->resize(80, 22);
    EXPECT_EQ(sw->thumbPosition(), 8.0) << "off stays at the left end";
}

TEST(DropButton, EntryWipeAndSource)
{
    QWidget keypad;
    // Key and source share the keypad and so the same window, while the second plain widget is a
    // window of its own. A drag is only taken from a source in the key's own window.
    auto* key = new QzDropButton(&keypad);
    auto* source = new QToolButton(&keypad);
    key->setProperty("entry", "ScreenCommand");
    QWidget other;
    // Each call hands over its own mime data. As a temporary it lives until the end of the
    // statement, which covers the acceptsDrag() call that uses the bare pointer.
    const auto mime = [](const QByteArray& text) {
        auto* m = new QMimeData;
        m->setData(QzDropButton::MimeType, text);
        return std::unique_ptr<QMimeData>(m);
    };
    // The text up to the first comma must equal the key's entry property, case included; what
    // follows is not compared, and it may be missing altogether.
    EXPECT_TRUE(key->acceptsDrag(mime("ScreenCommand,SCREEN_01,3").get(), source));
    EXPECT_FALSE(key->acceptsDrag(mime("LayerCommand,LAYER_01").get(), source));
    EXPECT_FALSE(key->acceptsDrag(mime("screencommand,x").get(), source));
    EXPECT_TRUE(key->acceptsDrag(mime("ScreenCommand").get(), source));
    EXPECT_FALSE(key->acceptsDrag(mime("ScreenCommand,x").get(), &other)) << "another window";
    EXPECT_FALSE(key->acceptsDrag(mime("ScreenCommand,x").get(), nullptr)) << "another process";
    // With this property set, the command no longer has to match the entry: a layer command now
    // lands on a screen key.
    key->setProperty("Wipe", "true");
    EXPECT_TRUE(key->acceptsDrag(mime("LayerCommand,LAYER_01").get(), source));

    // A drag event from outside the process carries no source and is refused.
    auto data = mime("ScreenCommand,SCREEN_01");
    // The event keeps only a pointer to the mime data, so the data is held in a variable that
    // outlives both events. The key would take any command by now, so only the absent source can
    // be the reason for the refusal.
    QDragEnterEvent enter(QPoint(2, 2), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(key, &enter);
    EXPECT_FALSE(enter.isAccepted());
    QSignalSpy swapped(key, &QzDropButton::signal_swapKey);
    QDropEvent drop(QPointF(2, 2), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    // The drop is sent although the enter was refused, which shows that the drop handler checks
    // the source for itself.
    QApplication::sendEvent(key, &drop);
    EXPECT_EQ(swapped.count(), 0);
}

TEST(Overlays, ProgressAndMaskGeometry)
{
    MaskProgressWidget progress;
    progress.setProgressValue(45);
    EXPECT_EQ(progress.label()->text(), QString("45%"));
    EXPECT_EQ(progress.progressBar()->value(), 45);
    // QProgressBar ignores a value outside its range, so the bar stays at 45 while the label shows
    // the number as given.
    progress.setProgressValue(150);
    EXPECT_EQ(progress.label()->text(), QString("150%"));
    EXPECT_EQ(progress.progressBar()->value(), 45);

    // The picture keeps its size. It is centred across, (100 - 200) / 2 = -50, and stands on the
    // panel's bottom edge, 100 - 120 = -20, so what does not fit is cut off at both sides and at
    // the top.
    EXPECT_EQ(MaskPanelWidget::pictureRect(QSize(100, 100), QSize(200, 120)), QRect(-50, -20, 200, 120));
    // A text 40 wide is centred in 120, which gives x = 40, and its y lies 10 above the bottom at
    // 60.
    EXPECT_EQ(MaskPanelWidget::textPoint(QRect(0, 0, 120, 60), 40), QPoint(40, 50));
    MaskPanelWidget mask;
    mask.resize(300, 200);
    mask.setPixmapPath("/no/such/picture.png");
    mask.setText("device is load,current process is 10% (1 / 10)");
    // grab() makes the panel paint, so this covers drawing the text when the picture file does not
    // exist.
    EXPECT_FALSE(mask.grab().isNull());
}

TEST(MaterialTile, DeleteEnableAndNameEdit)
{
    MaterailLabel tile;
    tile.setDeleteButtonEnable(true);
    EXPECT_TRUE(tile.deleteButton()->isEnabled());
    tile.setDeleteButtonEnable(false);
    EXPECT_FALSE(tile.deleteButton()->isEnabled());
    EXPECT_FALSE(tile.nameEdit()->isEnabled());
    tile.setName("BKG-1");
    QSignalSpy renamed(&tile, &MaterailLabel::signal_modifyName);
    QSignalSpy deleted(&tile, &MaterailLabel::signal_deteleThumb);
    // The name can only be edited between a click on the edit button and the end of editing, which
    // locks the field again.
    tile.editButton()->click();
    EXPECT_TRUE(tile.nameEdit()->isEnabled());
    // Emitting the line edit's signal directly ends the editing without needing focus or a key
    // press. The name is reported even though it was not changed.
    emit tile.nameEdit()->editingFinished();
    ASSERT_EQ(renamed.count(), 1);
    EXPECT_EQ(renamed.at(0).at(0).toString(), QString("BKG-1"));
    EXPECT_FALSE(tile.nameEdit()->isEnabled());
    // click() does nothing on a disabled button, and the button was disabled above.
    tile.deleteButton()->setEnabled(true);
    tile.deleteButton()->click();
    EXPECT_EQ(deleted.count(), 1);
}

// Drives the crop frame with scene mouse events: a hover picks the grip, then a drag.
void dragItem(CaptureItem& item, QGraphicsScene& scene, QPointF from, QPointF to)
{
    // The hover has to come first: it selects the grip that the press and the move then work with.
    // Without it the drag would use whatever grip was selected before.
    QGraphicsSceneHoverEvent hover(QEvent::GraphicsSceneHoverMove);
    hover.setScenePos(from);
    scene.sendEvent(&item, &hover);
    // Sending to the item directly skips the scene's search for the item under the pointer, so a
    // press can also be made outside the frame. Only scene positions are filled in, not item
    // positions.
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setScenePos(from);
    press.setButton(Qt::LeftButton);
    press.setButtons(Qt::LeftButton);
    scene.sendEvent(&item, &press);
    // The drag ends with this single move and no release, so the tests see the rectangle as it is
    // while the button is still down.
    QGraphicsSceneMouseEvent move(QEvent::GraphicsSceneMouseMove);
    move.setScenePos(to);
    move.setButtons(Qt::LeftButton);
    scene.sendEvent(&item, &move);
}

// A crop frame in the scene over a picture of the given size, with its largest size and
// rectangle set.
CaptureItem* frameIn(QGraphicsScene& scene, QSizeF area, QSize largest, QRectF rect)
{
    // addItem() hands the frame to the scene, which deletes it; the returned pointer is valid only
    // as long as the scene.
    auto* item = new CaptureItem;
    scene.addItem(item);
    item->setAreaSize(area);
    item->setMaxSize(largest);
    item->setCaptureRect(rect);
    return item;
}

TEST(CropFrame, ResizeAndMoveWithinLimits)
{
    QGraphicsScene scene;
    auto* item = frameIn(scene, QSizeF(1000, 800), QSize(600, 600), QRectF(0, 0, 300, 200));
    item->addHandlesToScene();
    QSignalSpy changed(item, &CaptureItem::capture_changed);
    // The bottom-right corner is pulled by (500, 500). That would give 800x700, and the largest
    // size stops it at 600x600. The spy was attached after the set-up, so it counts only this
    // drag's one move.
    dragItem(*item, scene, QPointF(300, 200), QPointF(800, 700));
    EXPECT_EQ(item->captureRect(), QRectF(0, 0, 600, 600));
    EXPECT_EQ(changed.count(), 1);
    item->setCaptureRect(QRectF(0, 0, 300, 200));
    // Pulled far past the opposite corner, the frame neither flips nor vanishes: it stops at the
    // smallest side, 128.
    dragItem(*item, scene, QPointF(300, 200), QPointF(-100, -200));
    EXPECT_EQ(item->captureRect(), QRectF(0, 0, 128, 128));

    item->setCaptureRect(QRectF(100, 100, 300, 200));
    // The press is well inside the frame, so the whole frame moves. A shift of 900 would bring x
    // to 1000, but a width of 300 in an area of 1000 allows at most 700.
    dragItem(*item, scene, QPointF(200, 150), QPointF(1100, 150));
    EXPECT_EQ(item->captureRect().x(), 700);
    item->setCaptureRect(QRectF(100, 100, 300, 200));
    dragItem(*item, scene, QPointF(80, 50), QPointF(130, 50));
    EXPECT_EQ(item->captureRect().x(), 150) << "a press outside the rectangle still moves it";
    changed.clear();
    // Setting a rectangle from code gives no signal, not even one below the smallest size; only
    // drags are announced.
    item->setCaptureRect(QRectF(0, 0, 10, 10));
    EXPECT_EQ(changed.count(), 0);
}

TEST(CropFrame, SmallPictureKeepsTheCropInside)
{
    QGraphicsScene scene;
    // The picture is smaller than the usual smallest side of 128. The limit gives way to the
    // picture's own size, so pulling the corner inwards leaves the frame covering all of it.
    auto* item = frameIn(scene, QSizeF(100, 60), QSize(100, 60), QRectF(0, 0, 100, 60));
    dragItem(*item, scene, QPointF(100, 60), QPointF(20, 20));
    EXPECT_EQ(item->captureRect(), QRectF(0, 0, 100, 60));
}

// A left or top side pulled onto the picture's edge or past it lands on the edge and keeps
// the frame's size: only a side pulled to a point inside the picture grows the frame.
TEST(CropFrame, ASidePulledOntoOrPastThePicturesEdgeKeepsTheSize)
{
    struct Case
    {
        const char* what;
        QPointF from;
        QPointF to;
        QRectF expected;
    };
    // The frame spans 100 to 400 across and 100 to 300 down. The left side pulled to 60 leaves the
    // right one at 400, so the width becomes 340; pulled to 0 or beyond, the frame shifts to x = 0
    // and stays 300 wide. The top side works the same way, with 60 giving a height of 240.
    const Case cases[] = {
        {"left edge onto 0", {100, 200}, {0, 200}, {0, 100, 300, 200}},
        {"left edge past 0", {100, 200}, {-40, 200}, {0, 100, 300, 200}},
        {"left edge inside", {100, 200}, {60, 200}, {60, 100, 340, 200}},
        {"top edge onto 0", {250, 100}, {250, 0}, {100, 0, 300, 200}},
        {"top edge past 0", {250, 100}, {250, -40}, {100, 0, 300, 200}},
        {"top edge inside", {250, 100}, {250, 60}, {100, 60, 300, 240}},
        {"top-left corner onto 0", {100, 100}, {0, 0}, {0, 0, 300, 200}},
    };
    for (const Case& c : cases) {
        QGraphicsScene scene;
        // The largest size equals the whole area, so it cannot be what holds the size in these
        // cases.
        auto* item = frameIn(scene, QSizeF(1000, 800), QSize(1000, 800), QRectF(100, 100, 300, 200));
        dragItem(*item, scene, c.from, c.to);
        EXPECT_EQ(item->captureRect(), c.expected) << c.what;
    }
}

// A grip reaches six units out from each side, not including the sixth: a pointer that far
// off the frame moves it instead of resizing.
TEST(CropFrame, AGripReachesUpToSixUnitsFromItsSide)
{
    struct Case
    {
        QPointF at;
        int grip;
    };
    // The sides lie at 100 and 400 across and at 100 and 300 down, so 94 and 406 are exactly six
    // units off and just miss, while 94.5 and 405.5 hit. Within reach of two sides at once, the
    // corner is picked.
    const Case cases[] = {
        {{94, 200}, CaptureItem::Move},        {{94.5, 200}, CaptureItem::LeftEdge},
        {{405.5, 200}, CaptureItem::RightEdge}, {{406, 200}, CaptureItem::Move},
        {{250, 94}, CaptureItem::Move},        {{250, 94.5}, CaptureItem::TopEdge},
        {{250, 305.5}, CaptureItem::BottomEdge}, {{250, 306}, CaptureItem::Move},
        {{94, 94}, CaptureItem::Move},         {{94.5, 94.5}, CaptureItem::TopLeft},
    };
    QGraphicsScene scene;
    auto* item = frameIn(scene, QSizeF(1000, 800), QSize(1000, 800), QRectF(100, 100, 300, 200));
    // One frame serves all the cases in turn, so a Move that follows an edge also shows that the
    // earlier grip is dropped. The hover alone sets the grip, with no press needed.
    for (const Case& c : cases) {
        QGraphicsSceneHoverEvent hover(QEvent::GraphicsSceneHoverMove);
        hover.setScenePos(c.at);
        scene.sendEvent(item, &hover);
        EXPECT_EQ(item->grip(), c.grip) << c.at.x() << "," << c.at.y();
    }
}

// The handles join the item's scene once, and not at all while the item is in none.
TEST(CropFrame, HandlesJoinTheItemsSceneOnce)
{
    auto* item = new CaptureItem;
    // The frame has no scene yet, so this call adds nothing, and nothing is caught up later
    // either: after addItem() the scene holds only the frame.
    item->addHandlesToScene();
    QGraphicsScene scene;
    scene.addItem(item);
    EXPECT_EQ(scene.items().size(), 1);
    item->addHandlesToScene();
    item->addHandlesToScene();
    // The frame and its eight handles, for four sides and four corners. The second call adds no
    // more.
    EXPECT_EQ(scene.items().size(), 9);
}

std::shared_ptr<QImage> picture(QSize size)
{
    auto image = std::make_shared<QImage>(size, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is filled before use.
    image->fill(QColor(40, 90, 160));
    return image;
}

TEST(CropDialog, LogoLimits)
{
    MaterailCutDialog dialog(QSize(512, 512), picture(QSize(2000, 1000)), QSize(2000, 1000), Model::Materail::LOGO);
    EXPECT_EQ(dialog.getTip(), QString("Maximum support resolution:512*512,current resolution:2000*1000."));
    EXPECT_EQ(dialog.getCutRect(), QRect(0, 0, 512, 512));
    auto* page = dialog.cutPage();
    // The largest X and Y are what the picture leaves beside the frame: 2000 - 512 = 1488 and 1000
    // - 512 = 488.
    EXPECT_EQ(page->xEditor()->maximum(), 1488);
    EXPECT_EQ(page->yEditor()->maximum(), 488);
    EXPECT_EQ(page->widthEditor()->minmun(), 128);
    EXPECT_EQ(page->widthEditor()->maximum(), 512);
    EXPECT_EQ(page->heightEditor()->maximum(), 512);
    // Scaling keeps the proportions: a 2:1 picture 512 wide becomes 256 high.
    EXPECT_EQ(dialog.getScaleSize(), QSize(512, 256));
    // The result follows the mode button at once, without the dialog being accepted.
    dialog.scaleButton()->click();
    EXPECT_EQ(dialog.getResult(), MaterailCutDialog::Scale);
    dialog.cutButton()->click();
    EXPECT_EQ(dialog.getResult(), MaterailCutDialog::Cut);

    // Position and size limit each other. A width of 200 raises the largest X to 2000 - 200 =
    // 1800, and only then is 1700 possible, which was above the earlier 1488. X at 1700 in turn
    // leaves 300 for the width, less than the logo's 512.
    page->widthEditor()->getSlider()->setValue(200);
    EXPECT_EQ(page->xEditor()->maximum(), 1800);
    page->xEditor()->getSlider()->setValue(1700);
    EXPECT_EQ(page->widthEditor()->maximum(), 300) << "picture width - X";
    EXPECT_EQ(dialog.getCutRect(), QRect(1700, 0, 200, 512));
}

TEST(CropDialog, ScaleAndBudget)
{
    MaterailCutDialog logo(QSize(1920, 1080), picture(QSize(4000, 3000)), QSize(4000, 3000), Model::Materail::LOGO);
    // The width of 1920 decides the scale, and the height follows from the picture's proportions:
    // 1920 * 3000 / 4000 = 1440.
    EXPECT_EQ(logo.getScaleSize(), QSize(1920, 1440));
    // The quint64 selects the constructor that takes a number of pixels instead of a largest size.
    // 2073600 is 1920 * 1080, a quarter of this picture's pixels, so each side is halved.
    MaterailCutDialog bkg(quint64(2073600), picture(QSize(3840, 2160)), QSize(3840, 2160), Model::Materail::BKG);
    EXPECT_EQ(bkg.getCutRect(), QRect(0, 0, 1920, 1080));
    EXPECT_EQ(bkg.getScaleSize(), QSize(1920, 1080));
    EXPECT_EQ(bkg.cutPage()->widthEditor()->maximum(), 1920);
    EXPECT_EQ(bkg.cutPage()->heightEditor()->maximum(), 1080);
    EXPECT_EQ(budgetFit(QSize(3840, 2160), 2073600), QSize(1920, 1080));
    // The budget limits the area and not a particular side, so an upright picture gets the same
    // two lengths the other way round.
    EXPECT_EQ(budgetFit(QSize(2160, 3840), 2073600), QSize(1080, 1920));
}

TEST(CropDialog, SmallPictureAndMismatchedPair)
{
    MaterailCutDialog small(QSize(512, 512), picture(QSize(100, 60)), QSize(100, 60), Model::Materail::LOGO);
    EXPECT_EQ(small.getCutRect(), QRect(0, 0, 100, 60));
    auto* page = small.cutPage();
    // A side of 100 or 60 is below the usual minimum of 128, so the editors' minimum has to come
    // down with it or their range would be turned inside out.
    EXPECT_LE(page->widthEditor()->minmun(), page->widthEditor()->maximum());
    EXPECT_LE(page->heightEditor()->minmun(), page->heightEditor()->maximum());
    EXPECT_EQ(page->heightEditor()->maximum(), 60);

    // A pixel budget together with the logo kind: the budget of 1000 is not applied, and the
    // 480000 pixels of the picture remain selectable.
    MaterailCutDialog mismatched(quint64(1000), picture(QSize(800, 600)), QSize(800, 600), Model::Materail::LOGO);
    EXPECT_EQ(mismatched.getCutRect(), QRect(0, 0, 800, 600)) << "limited to the picture's own size";
}

// Only a logo has a maximum size to tell: its dialog shows it under the warning; a
// background's shows the warning alone.
TEST(CropDialog, OnlyALogoShowsItsLimitsUnderTheWarning)
{
    MaterailCutDialog logo(QSize(512, 512), picture(QSize(2000, 1000)), QSize(2000, 1000), Model::Materail::LOGO);
    // The label is looked up by its object name, so renaming it in the dialog breaks this test.
    // The background dialog below has no such label at all, rather than an empty one.
    auto* detail = logo.findChild<QLabel*>(QStringLiteral("detailedLabel"));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->text(), QString("Maximum support resolution:512*512,current resolution:2000*1000."));
    MaterailCutDialog bkg(quint64(2073600), picture(QSize(3840, 2160)), QSize(3840, 2160), Model::Materail::BKG);
    EXPECT_EQ(bkg.findChild<QLabel*>(QStringLiteral("detailedLabel")), nullptr);
    EXPECT_TRUE(bkg.getTip().isEmpty());
    widgettest::savePng(&bkg, QStringLiteral("cropdialog-background"));
}

// Dragging the crop frame shows the frame's rectangle in the four editors and leaves the
// frame where the user put it.
TEST(CropDialog, DraggingTheFrameShowsItsRectangleInTheEditors)
{
    MaterailCutDialog dialog(QSize(512, 512), picture(QSize(2000, 1000)), QSize(2000, 1000), Model::Materail::LOGO);
    MaterailCutWidget* page = dialog.cutPage();
    CaptureItem* frame = page->captureItem();
    QGraphicsScene* scene = frame->scene();
    ASSERT_NE(scene, nullptr);
    // The whole frame moved by (300, 100), then its bottom-right corner pulled in by (100, 50).
    dragItem(*frame, *scene, QPointF(256, 256), QPointF(556, 356));
    // After the move the frame spans 300 to 812 and 100 to 612, so this press is exactly on its
    // bottom-right corner. What remains is 512 - 100 = 412 wide and 512 - 50 = 462 high.
    dragItem(*frame, *scene, QPointF(812, 612), QPointF(712, 562));
    const QRect expected(300, 100, 412, 462);
    EXPECT_EQ(frame->captureRect().toRect(), expected);
    EXPECT_EQ(dialog.getCutRect(), expected);
    // The editors must take the new values without sending them back as limited ones, or the frame
    // would jump under the pointer.
    EXPECT_EQ(page->xEditor()->getCurValue(), expected.x());
    EXPECT_EQ(page->yEditor()->getCurValue(), expected.y());
    EXPECT_EQ(page->widthEditor()->getCurValue(), expected.width());
    EXPECT_EQ(page->heightEditor()->getCurValue(), expected.height());

    // At the right end of the picture, the top-left corner pulled right: X and width change
    // together, and the frame keeps its right edge.
    dragItem(*frame, *scene, QPointF(300 + 206, 100 + 231), QPointF(2200, 100 + 231));
    // The pull far to the right is stopped at 2000 - 412 = 1588. It is an ASSERT because the next
    // drag starts from exactly this corner.
    ASSERT_EQ(frame->captureRect().toRect(), QRect(1588, 100, 412, 462));
    // An X of 1688 is above the 1588 that the old width of 412 allows. If X were applied before
    // the width, it would be cut back and the right edge would move off 2000.
    dragItem(*frame, *scene, QPointF(1588, 100), QPointF(1688, 150));
    EXPECT_EQ(frame->captureRect().toRect(), QRect(1688, 150, 312, 412));
    EXPECT_EQ(dialog.getCutRect(), QRect(1688, 150, 312, 412));
}

// The mouse moved over the shown dialog's picture picks the frame's grip under it and
// shows that grip's cursor.
TEST(CropDialog, TheMouseOverTheFramePicksItsGripAndCursor)
{
    MaterailCutDialog dialog(QSize(512, 512), picture(QSize(2000, 1000)), QSize(2000, 1000), Model::Materail::LOGO);
    dialog.show();
    // The view must be shown and laid out before scene points can be mapped to places in its
    // viewport.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* view = dialog.cutPage()->findChild<QGraphicsView*>(QStringLiteral("graphicsView"));
    ASSERT_NE(view, nullptr);
    QWidget* viewport = view->viewport();
    const CaptureItem* frame = dialog.cutPage()->captureItem();
    struct Case
    {
        QPointF at;
        int grip;
        Qt::CursorShape cursor;
    };
    // The frame covers 0 to 512 both ways. The points lie well inside it, on its right side, one
    // unit below the top, and near both top and right, which makes a corner.
    const Case cases[] = {
        {{256, 200}, CaptureItem::Move, Qt::SizeAllCursor},
        {{512, 100}, CaptureItem::RightEdge, Qt::SizeHorCursor},
        {{256, 1}, CaptureItem::TopEdge, Qt::SizeVerCursor},
        {{511, 1}, CaptureItem::TopRight, Qt::SizeBDiagCursor},
    };
    for (const Case& c : cases) {
        const QPoint local = view->mapFromScene(c.at);
        // A point scrolled out of view would not test the frame at all, so the test stops here
        // instead of reporting a wrong grip.
        ASSERT_TRUE(viewport->rect().contains(local)) << c.grip;
        QMouseEvent move(QEvent::MouseMove, local, viewport->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        // The event goes to the viewport, as a real mouse move would, so this covers the whole way
        // through view and scene that dragItem() skips. The view shows the item's cursor on its
        // viewport, which is why the cursor is read there.
        QApplication::sendEvent(viewport, &move);
        EXPECT_EQ(frame->grip(), c.grip);
        EXPECT_EQ(viewport->cursor().shape(), c.cursor) << c.grip;
    }
    widgettest::savePng(&dialog, QStringLiteral("cropdialog-hover"));
}

TEST(CropDialog, KeysLeaveItOpen)
{
    MaterailCutDialog dialog(QSize(512, 512), picture(QSize(2000, 1000)), QSize(2000, 1000), Model::Materail::LOGO);
    dialog.show();
    // In a plain QDialog, Escape would reject and Return or Enter could press a default button.
    for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(&dialog, Qt::Key(key));
    EXPECT_TRUE(dialog.isVisible());
    // exec() blocks until the dialog closes, so the click is queued beforehand and runs inside its
    // event loop. The 1 it returns is QDialog::Accepted.
    QTimer::singleShot(0, dialog.okButton(), &QPushButton::click);
    EXPECT_EQ(dialog.exec(), 1);
}

// The dialog opens modal and centred on its parent, with no minimise or maximise button and
// OK not the default button (Return leaves it open).
TEST(CropDialog, OpensModalCentredOnItsParentWithoutMinimiseOrMaximise)
{
    QWidget parent;
    parent.setGeometry(100, 50, 1200, 900);
    MaterailCutDialog dialog(QSize(512, 512), picture(QSize(2000, 1000)), QSize(2000, 1000), Model::Materail::LOGO,
                             &parent);
    // The dialog is 732 units square, which puts it at (334, 134). It has this position as soon as
    // it is built, before it is shown.
    EXPECT_EQ(dialog.pos(), QPoint(100 + (1200 - 732) / 2, 50 + (900 - 732) / 2));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(dialog.isModal());
    // A child of a hidden window is never visible, so these checks only mean something after the
    // dialog is shown.
    EXPECT_FALSE(dialog.minButton()->isVisible());
    EXPECT_FALSE(dialog.maxButton()->isVisible());
    EXPECT_TRUE(dialog.closeButton()->isVisible());
    EXPECT_FALSE(dialog.okButton()->isDefault());
    widgettest::savePng(&dialog, QStringLiteral("cropdialog-logo-title-bar"));
}

// Only a checked mode button switches page and result; the unchecking of the other changes
// nothing.
TEST(CropDialog, AnUncheckedModeChangesNothing)
{
    MaterailCutDialog dialog(QSize(512, 512), picture(QSize(2000, 1000)), QSize(2000, 1000), Model::Materail::LOGO);
    // The cut page's parent is the stack of pages; the cast gives null if that nesting changes.
    auto* pages = qobject_cast<QStackedWidget*>(dialog.cutPage()->parentWidget());
    ASSERT_NE(pages, nullptr);
    // Ids are 0 for cut and 1 for scale. Changing mode toggles two buttons, one off and one on,
    // and the slot must act only on the one turned on, whichever is reported first.
    dialog.slot_buttonToggled(1, false);
    EXPECT_EQ(dialog.getResult(), MaterailCutDialog::Cut);
    EXPECT_EQ(pages->currentIndex(), 0);
    dialog.scaleButton()->click();
    dialog.slot_buttonToggled(0, false);
    EXPECT_EQ(dialog.getResult(), MaterailCutDialog::Scale);
    EXPECT_EQ(pages->currentIndex(), 1);
}

} // namespace
