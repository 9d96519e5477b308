// Transition effects: the overlay on the layer canvas, every effect running to its
// end, what each leaves covered part-way, removal from inside effectFinished, and the
// Fade driven by the T-bar animation.
#include "fenwaldtestsupport.h"

#include <fenwald/boundingrectitem.h>
#include <fenwald/cutstompropertyanimation.h>
#include <fenwald/layeritemwidget.h>
#include <fenwald/makeeffect.h>
#include <fenwald/panel.h>
#include <fenwald/transitioneffects.h>

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Fenwald;
using fenwaldtest::makeView;
using Model::ScreenswitchEffect;

namespace {

using Maker = EffectBase* (*)(ScreenswitchEffect::TimeLine, int, CutstomPropertyAnimation*);

// Pairs an effect's id with the function that builds it. MakeEffect takes the id as a template
// argument, fixed at compile time, so a loop can only go through the effects by way of function
// pointers such as these.
struct Playable
{
    int id;
    Maker make;
};

// Ids run from 1 to 22 and then jump to 30, so an id is not an index: index 22 holds id 30. The
// thirty percent test walks its own rows in step with this table, so a new entry needs a row at
// the same place there.
const Playable kPlayable[] = {
    {1, &MakeEffect<1>},   {2, &MakeEffect<2>},   {3, &MakeEffect<3>},   {4, &MakeEffect<4>},
    {5, &MakeEffect<5>},   {6, &MakeEffect<6>},   {7, &MakeEffect<7>},   {8, &MakeEffect<8>},
    {9, &MakeEffect<9>},   {10, &MakeEffect<10>}, {11, &MakeEffect<11>}, {12, &MakeEffect<12>},
    {13, &MakeEffect<13>}, {14, &MakeEffect<14>}, {15, &MakeEffect<15>}, {16, &MakeEffect<16>},
    {17, &MakeEffect<17>}, {18, &MakeEffect<18>}, {19, &MakeEffect<19>}, {20, &MakeEffect<20>},
    {21, &MakeEffect<21>}, {22, &MakeEffect<22>}, {30, &MakeEffect<30>},
};

// A canvas with two outputs and a few layers, as a take leaves it under the cover.
struct Canvas
{
    // The view has to stay declared before the panel: members are built in order and the panel's
    // initialiser reads view.get(). Destruction runs the other way, so the panel goes while its
    // view still exists.
    std::unique_ptr<QGraphicsView> view = makeView(420, 160);
    Panel<2> panel{view.get()};

    Canvas()
    {
        panel.setSceneRect(QRectF(0, 0, 420, 160));
        panel.setBackgroundColor(QColor(23, 24, 26));
        // The two outputs touch at x 210 and together span (10, 10, 400 x 112). The cover's
        // expected rectangle (11, 11, 398 x 110) is derived from this, so moving either output
        // changes what the tests must expect.
        panel.addHelpItem(QRectF(10, 10, 200, 112))->setCaption("1");
        panel.addHelpItem(QRectF(210, 10, 200, 112))->setCaption("2");
        const QColor colours[] = {QColor(200, 80, 60), QColor(60, 160, 90), QColor(70, 110, 210)};
        // The layers land at (20, 20), (140, 30) and (260, 40), each 150 x 80, so neighbours
        // overlap by 30. The half-way test samples points that must lie on a layer.
        for (int i = 0; i < 3; ++i) {
            LayerItemWidget* item = panel.addItem();
            item->setLayerDefaultColor(colours[i]);
            item->resize(QSizeF(150, 80));
            item->setPos(20 + i * 120, 20 + i * 10);
            item->setZValue(i);
        }
    }
};

// Puts an effect at progress p whatever its type. A Fade is set through its opacity, which falls
// as the progress rises: p 0.3 gives opacity 0.7. The others are set through the property name,
// and a misspelt name would only add a dynamic property and leave the picture as it was.
void setProgress(EffectBase* effect, double p)
{
    if (auto* fade = qobject_cast<FadeEffect*>(effect))
        fade->setOpacity(1.0 - p);
    else
        effect->setProperty("Progress", p);
}

// Cells of one picture per effect, six to a row, each labelled with its id.
struct EffectSheet
{
    static constexpr int kCellW = 210;
    static constexpr int kCellH = 80;
    static constexpr int kColumns = 6;
    // The row count is rounded up so that the last, partly filled row has space: 23 effects give
    // (23 + 5) / 6 = 4 rows, an image of 1260 x 320.
    QImage image{kColumns * kCellW, int((std::size(kPlayable) + kColumns - 1) / kColumns) * kCellH,
                 QImage::Format_ARGB32};
    int count = 0;

    // A new QImage holds undefined pixels, so the cells left empty in the last row need this fill.
    EffectSheet() { image.fill(QColor(10, 10, 12)); }
    // The cell comes by value, so the label is painted on a copy and the caller's picture stays as
    // rendered. The label starts at y 128, below the outputs, which end at 122.
    void add(QImage cell, int id)
    {
        QPainter cp(&cell);
        cp.setPen(Qt::white);
        cp.drawText(QRectF(4, 128, 200, 28), Qt::AlignLeft, QString("id %1").arg(id));
        // Painting on the cell has to end before the cell is used as the source of the next
        // drawing.
        cp.end();
        QPainter painter(&image);
        // Each 420 x 160 picture is drawn at half size. The eighth one, at count 7, goes to column
        // 1 of row 1, that is to (210, 80).
        painter.drawImage(QRectF((count % kColumns) * kCellW, (count / kColumns) * kCellH, kCellW, kCellH), cell);
        ++count;
    }
    bool save(const QString& name) const { return image.save(tiventest::testOutputFile("fenwald", name + ".png")); }
};

// Draws the scene itself, without going through the view. Source and target are both 420 x 160, so
// a scene point and its pixel have the same coordinates, which the colour checks depend on.
QImage render(Canvas& canvas)
{
    QImage cell(420, 160, QImage::Format_ARGB32);
    cell.fill(Qt::black);
    QPainter cp(&cell);
    canvas.panel.m_scene->render(&cp, QRectF(cell.rect()), QRectF(0, 0, 420, 160));
    return cell;
}

} // namespace

// Follows one overlay from attaching through replacement to removal, and checks that the scene
// gets its cover, mask and output rectangles back in order each time.
TEST(FenwaldEffects, overlayHidesTheOutputRectanglesUntilRemoved)
{
    Canvas canvas;
    Panel<2>& panel = canvas.panel;
    EffectBase* effect = MakeEffect<3>(ScreenswitchEffect::Linear, 10000, nullptr);
    // The guard turns null when the effect is deleted, which shows the deletion without touching a
    // pointer that may dangle.
    QPointer<EffectBase> guard = effect;
    QGraphicsItem* cover = panel.addEffect(effect);
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(panel.getEffect(), effect);
    EXPECT_EQ(cover->zValue(), 65535.0);
    EXPECT_EQ(cover->graphicsEffect(), effect);
    EXPECT_EQ(cover->sceneBoundingRect(), QRectF(11, 11, 398, 110)) << "the output area inset by 1";
    EXPECT_EQ(panel.getItems(65547).size(), 1) << "one mask";
    // The mask lies one step below the cover at 65535, so the cover is drawn over it.
    EXPECT_EQ(panel.getItems(65547).first()->zValue(), 65534.0);
    for (QGraphicsItem* rect : panel.getItems(BoundingRectItemType))
        EXPECT_FALSE(rect->isVisible());
    EXPECT_TRUE(effect->isRunning()) << "attaching starts the effect's own clock";

    // Replacing the effect takes the first one off.
    EffectBase* second = MakeEffect<1>(ScreenswitchEffect::Linear, 10000, nullptr);
    panel.addEffect(second);
    EXPECT_EQ(panel.getEffect(), second);
    // The replaced effect is deleted through the event queue, and no event loop runs here, so the
    // pending deletions are carried out by hand before the guard is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    // Still one mask and not two: the first effect's mask left together with it.
    EXPECT_EQ(panel.getItems(65547).size(), 1);

    panel.removeEffect();
    EXPECT_EQ(panel.getEffect(), nullptr);
    for (QGraphicsItem* rect : panel.getItems(BoundingRectItemType))
        EXPECT_TRUE(rect->isVisible());
    EXPECT_TRUE(panel.getItems(65546).isEmpty());
    EXPECT_TRUE(panel.getItems(65547).isEmpty());
    panel.removeEffect(); // nothing shown: harmless
}

// No effect to show takes the one shown off and lays no cover or mask: the output
// rectangles show again.
TEST(FenwaldEffects, noEffectTakesTheShownOneOffAndLaysNothing)
{
    Canvas canvas;
    Panel<2>& panel = canvas.panel;
    QPointer<EffectBase> shown = MakeEffect<3>(ScreenswitchEffect::Linear, 10000, nullptr);
    ASSERT_NE(panel.addEffect(shown), nullptr);
    // A null effect acts as a removal, and the null return tells the caller that no cover was
    // made.
    EXPECT_EQ(panel.addEffect(nullptr), nullptr);
    EXPECT_EQ(panel.getEffect(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown.isNull());
    EXPECT_TRUE(panel.getItems(65546).isEmpty()) << "no cover";
    EXPECT_TRUE(panel.getItems(65547).isEmpty()) << "no mask";
    for (QGraphicsItem* rect : panel.getItems(BoundingRectItemType)) {
        EXPECT_TRUE(rect->isVisible());
    }
    render(canvas).save(tiventest::testOutputFile("fenwald", "effect-none.png"));
}

TEST(FenwaldEffects, everyEffectPlaysToItsEnd)
{
    Canvas canvas;
    for (const Playable& p : kPlayable) {
        SCOPED_TRACE(p.id);
        EffectBase* effect = p.make(ScreenswitchEffect::Linear, 40, nullptr);
        ASSERT_NE(effect, nullptr);
        // The spy has to be in place before addEffect, because attaching starts the clock.
        QSignalSpy finished(effect, &EffectBase::effectFinished);
        canvas.panel.addEffect(effect);
        // The wait returns as soon as the signal comes; 3000 ms is only the limit for a slow
        // machine.
        EXPECT_TRUE(finished.wait(3000));
        EXPECT_EQ(finished.count(), 1);
        // A Fade ends with opacity 0, the others with progress 1, so both the property name and
        // the expected end value depend on the type.
        const QByteArray property = qobject_cast<FadeEffect*>(effect) ? "Opacity" : "Progress";
        EXPECT_DOUBLE_EQ(effect->property(property).toDouble(), qobject_cast<FadeEffect*>(effect) ? 0.0 : 1.0);
        // All effects share this canvas, so each one is taken off before the next is attached.
        canvas.panel.removeEffect();
    }
}

TEST(FenwaldEffects, removingTheEffectInsideItsOwnFinishIsClean)
{
    Canvas canvas;
    Panel<2>& panel = canvas.panel;
    EffectBase* effect = MakeEffect<12>(ScreenswitchEffect::Linear, 20, nullptr);
    QPointer<EffectBase> guard = effect;
    int finishedCalls = 0;
    // The handler removes the very object that is emitting. Deleting it at once would pull the
    // sender away in the middle of its own signal, so the deletion has to wait.
    QObject::connect(effect, &EffectBase::effectFinished, [&] {
        ++finishedCalls;
        panel.removeEffect();
        // Still alive here: the effect goes once the event loop comes back.
        EXPECT_FALSE(guard.isNull());
    });
    // Connected after the handler, the spy is called second. Signals blocked by the removal do not
    // stop an emission already under way, so the spy still sees this one.
    QSignalSpy finished(effect, &EffectBase::effectFinished);
    panel.addEffect(effect);
    ASSERT_TRUE(finished.wait(3000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(finishedCalls, 1);
    EXPECT_EQ(panel.getEffect(), nullptr);
}

TEST(FenwaldEffects, aRemovedEffectReportsNothing)
{
    Canvas canvas;
    EffectBase* effect = MakeEffect<5>(ScreenswitchEffect::Linear, 30, nullptr);
    int calls = 0;
    QObject::connect(effect, &EffectBase::effectFinished, [&] { ++calls; });
    QPointer<EffectBase> guard = effect;
    canvas.panel.addEffect(effect);
    canvas.panel.removeEffect();
    // The raw pointer may still be read here because the deletion is only queued; once the wait
    // below runs the event loop, only the guard may be used.
    EXPECT_TRUE(effect->signalsBlocked());
    EXPECT_TRUE(QTest::qWaitFor([&] { return guard.isNull(); }, 2000));
    EXPECT_EQ(calls, 0);
}

TEST(FenwaldEffects, theTbarDrivesABoundFade)
{
    Canvas canvas;
    // The animation has no parent, so the test owns it, and it outlives the Fade that it drives.
    auto animation = std::make_unique<CutstomPropertyAnimation>();
    EXPECT_EQ(animation->parent(), nullptr);
    EffectBase* effect = MakeEffect<1>(ScreenswitchEffect::Linear, 0, animation.get());
    auto* fade = qobject_cast<FadeEffect*>(effect);
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->opacity(), 1.0);
    QSignalSpy finished(effect, &EffectBase::effectFinished);
    canvas.panel.addEffect(effect);
    EXPECT_FALSE(effect->isRunning()) << "a bound Fade has no clock of its own";
    EXPECT_EQ(canvas.panel.getEffect()->getAnimation(), animation.get());

    for (double p : {0.0, 0.3, 0.6}) {
        animation->setCurrentPercent(p);
        // For example 0.3 must give 0.7. The tolerance only allows for rounding in the double
        // arithmetic.
        EXPECT_NEAR(fade->opacity(), 1.0 - p, 1e-12);
    }
    fenwaldtest::saveScene(canvas.panel.m_scene, QRectF(0, 0, 420, 160), QSize(420, 160), "tbar-fade");
    animation->setCurrentPercent(1.0);
    EXPECT_EQ(fade->opacity(), 0.0);
    // Reaching opacity 0 through the animation emits no effectFinished, so whoever moves the T-bar
    // has to take the effect off.
    EXPECT_FALSE(finished.wait(60)) << "it never finishes by itself";

    // A new effect deletes the Fade; the animation then writes nothing.
    canvas.panel.addEffect(MakeEffect<3>(ScreenswitchEffect::Linear, 10000, nullptr));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The animation's target turns null with the Fade's deletion, so a later percentage is still
    // stored but has nowhere to be written.
    EXPECT_EQ(animation->targetObject(), nullptr);
    animation->setCurrentPercent(0.5);
    EXPECT_EQ(animation->currentPercent(), 0.5);
    canvas.panel.removeEffect();
}

TEST(FenwaldEffects, animationSkipsWhatItCannotWrite)
{
    QObject plain;
    // QObject::setProperty would create a dynamic property for an unknown name, so the animation
    // must check that the property exists before it writes.
    CutstomPropertyAnimation unknown(&plain, "Opacity", 1.0, 0.0);
    unknown.setCurrentPercent(0.5);
    EXPECT_FALSE(plain.property("Opacity").isValid()) << "no dynamic property is made";

    FadeEffect fade(ScreenswitchEffect::Linear, 0);
    // The literals 1 and 0 make int variants, unlike the 1.0 and 0.0 above, so the opacity stays
    // at its initial 1.0.
    CutstomPropertyAnimation intStart(&fade, "Opacity", 1, 0);
    intStart.setCurrentPercent(0.5);
    EXPECT_EQ(fade.opacity(), 1.0) << "only double start values are animated";
}

TEST(FenwaldEffects, everyEffectAtHalfWay)
{
    // One strip per effect, each drawn at 50 %, into effects.png.
    EffectSheet sheet;
    for (const Playable& p : kPlayable) {
        SCOPED_TRACE(p.id);
        Canvas canvas;
        EffectBase* effect = p.make(ScreenswitchEffect::Linear, 100000, nullptr);
        canvas.panel.addEffect(effect);
        // The effect's clock is already running, but no event loop runs between here and the
        // drawing, so it cannot move the progress that was just set.
        setProgress(effect, 0.0);
        const QImage start = render(canvas);
        // At the start the cover hides the layers over the whole output area.
        EXPECT_EQ(start.pixelColor(100, 60), QColor(23, 24, 26));
        // The first point lies on the first layer and the second on the third, so the background
        // colour at both can only come from the cover.
        EXPECT_EQ(start.pixelColor(300, 90), QColor(23, 24, 26));
        setProgress(effect, 0.5);
        const QImage cell = render(canvas);
        EXPECT_NE(cell, start) << "half-way something of the layers shows";
        sheet.add(cell, p.id);
        canvas.panel.removeEffect();
    }
    ASSERT_TRUE(sheet.save("effects"));
}

TEST(FenwaldEffects, whatEachEffectLeavesCoveredAtThirtyPercent)
{
    // Nine points of the output area (11, 11, 398 x 110) at 10 %, 50 % and 90 % of its
    // width and height, row by row: '#' still under the cover, '.' showing the layers,
    // '~' a blend of both.
    struct Row
    {
        int id;
        const char* points;
    };
    // Read id 12 as top row covered, middle row open only at its centre, bottom row covered. Id 1
    // is a blend at all nine points, as a Fade changes the whole area evenly.
    const Row rows[] = {
        {1, "~~~ ~~~ ~~~"},  {2, "... .## .##"},  {3, ".## .## .##"},  {4, ".## .## ..."},
        {5, "### ### ..."},  {6, "##. ##. ..."},  {7, "##. ##. ##."},  {8, "... ##. ##."},
        {9, "... ### ###"},  {10, "#.# #.# #.#"}, {11, "### ... ###"}, {12, "### #.# ###"},
        {13, "... .## .##"}, {14, ".## .## .##"}, {15, ".## .## ..."}, {16, "### ### ..."},
        {17, "##. ##. ..."}, {18, "##. ##. ##."}, {19, "... ##. ##."}, {20, "... ### ###"},
        {21, "... ### ..."}, {22, ".#. .#. .#."}, {30, "... .#. ..."},
    };
    ASSERT_EQ(std::size(rows), std::size(kPlayable));
    const QColor cover(23, 24, 26);
    EffectSheet sheet;
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].id);
        ASSERT_EQ(kPlayable[i].id, rows[i].id);
        Canvas canvas;
        // One layer under the others fills the whole output area.
        LayerItemWidget* under = canvas.panel.addItem();
        under->setLayerDefaultColor(QColor(230, 200, 40));
        under->resize(QSizeF(398, 110));
        under->setPos(11, 11);
        under->setZValue(-1);
        // Taken before the effect is attached, this is the reference for a fully open point.
        const QImage open = render(canvas);
        EffectBase* effect = kPlayable[i].make(ScreenswitchEffect::Linear, 100000, nullptr);
        canvas.panel.addEffect(effect);
        setProgress(effect, 0.3);
        const QImage drawn = render(canvas);
        QString seen;
        for (double fy : {0.1, 0.5, 0.9}) {
            if (!seen.isEmpty())
                seen += ' ';
            for (double fx : {0.1, 0.5, 0.9}) {
                // The sample columns come out at x 50, 210 and 369: 11 + 0.1 * 398 = 50.8, cut to
                // 50.
                const QPoint at(int(11 + fx * 398), int(11 + fy * 110));
                ASSERT_NE(open.pixelColor(at), cover);
                const QColor c = drawn.pixelColor(at);
                // An exact match with the cover is tested first, then one with the open picture;
                // anything else counts as a blend, so a single step of colour difference already
                // gives '~'.
                seen += c == cover ? '#' : c == open.pixelColor(at) ? '.' : '~';
            }
        }
        EXPECT_EQ(seen, QString::fromLatin1(rows[i].points));
        sheet.add(drawn, rows[i].id);
        canvas.panel.removeEffect();
    }
    ASSERT_TRUE(sheet.save("effects-30"));
}
