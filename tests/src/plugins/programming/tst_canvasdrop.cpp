// Dragging inputs and pictures onto the canvases: the view's classification and
// payloads, new layers and replaced sources, the layer limit, busy screens, failed
// drops and the layer video throttle.
#include "canvasfixture.h"

#include <fenwald/boundingrectitem.h>
#include <fenwald/dragrect.h>
#include <model/input.h>
#include <model/materail.h>
#include <tarvik/screencontrol.h>

#include <QFocusEvent>
#include <QGraphicsScene>

#include <functional>

using canvastest::mime;
using canvastest::sendDrag;
using Fenwald::LayerItemWidget;
using Model::Layer;
using Type = PVMPanelView::DragType;

namespace {

// Helpers for whole drag sequences. Each one builds its own mime data and frees it on return, so a
// sequence never shares a payload object with the one before it.
class DropTest : public canvastest::CanvasTest
{
protected:
    // A scene point of the PVW canvas at a fraction of its output area, on a whole
    // viewport pixel.
    QPoint at(QGraphicsView* view, const std::shared_ptr<ScreenOperateWidget::Panel>& panel, double fx, double fy)
    {
        // Fractions run from the top left corner: 0.25 and 0.75 give a point a quarter of the way
        // across and three quarters of the way down. The result is rounded to a pixel, so tests
        // that compare positions map that pixel back to the scene instead of using the exact
        // fraction.
        const QRectF area = panel->getBoundingRect();
        return view->mapFromScene(area.topLeft() + QPointF(area.width() * fx, area.height() * fy));
    }
    // An input drag carries the input's name as its payload, while the tests pick inputs by key
    // number.
    QString inputName(int keyNo) const { return device->findInput(uchar(keyNo)).data()->getName(); }

    bool dragTo(QGraphicsView* view, const QPoint& p, const QString& input)
    {
        const std::unique_ptr<QMimeData> data(mime(PVMPanelView::kInputFormat, input));
        // The move is sent only if the enter was accepted, and the result is true only if both
        // were. A false result therefore does not tell which of the two was refused.
        return sendDrag(view, QEvent::DragEnter, p, data.get()) && sendDrag(view, QEvent::DragMove, p, data.get());
    }
    bool drop(QGraphicsView* view, const QPoint& p, const char* format, const QString& payload)
    {
        // Qt delivers a drop only after an accepted enter.
        const std::unique_ptr<QMimeData> data(mime(format, payload));
        // The answer to the enter is dropped, so the returned value is that of the drop alone.
        // Tests use this to send a drop even after a refused move and check that nothing changes.
        sendDrag(view, QEvent::DragEnter, p, data.get());
        return sendDrag(view, QEvent::Drop, p, data.get());
    }
};

} // namespace

TEST_F(DropTest, viewClassifiesByFormatOrderAndParsesMaterialPayloadsStrictly)
{
    // The view is tested by itself, with lambdas in place of the operating widget. What it reports
    // and in which form can then be read from one list of strings.
    QGraphicsScene scene;
    PVMPanelView view;
    view.setScene(&scene);
    view.setLayerVideoManager(manager);
    QStringList seen;
    // The view takes its answer from the return value of this signal: true accepts the enter, and
    // the lambda returning false at the end of the test makes the view ignore it. The move signal
    // is answered in the same way.
    QObject::connect(&view, &PVMPanelView::dragEnter, [&](QPointF, Type t, QString layerType) {
        seen << QStringLiteral("enter:%1:%2").arg(int(t)).arg(layerType);
        return true;
    });
    QObject::connect(&view, &PVMPanelView::dragMove, [&](QPointF, QString payload, Type t) {
        seen << QStringLiteral("move:%1:%2").arg(int(t)).arg(payload);
        return true;
    });
    QObject::connect(&view, &PVMPanelView::signal_inputDropped,
                     [&](QString name, QPointF, LayerItemWidget*) { seen << "input:" + name; });
    QObject::connect(&view, &PVMPanelView::signal_materailDropped, [&](uchar key, uchar type, QPointF, LayerItemWidget*) {
        seen << QStringLiteral("materail:%1,%2").arg(key).arg(type);
    });
    QObject::connect(&view, &PVMPanelView::signal_layerDropped,
                     [&](QString capacity, QString type, QPointF) { seen << "layer:" + capacity + "," + type; });

    // With several formats in one drag the layer template comes before the input, and the input
    // before the picture. The formats are set in different combinations so that each step of that
    // order is seen.
    QMimeData all;
    all.setData(PVMPanelView::kCapacityFormat, "2,Single");
    all.setData(PVMPanelView::kInputFormat, "HDMI-1");
    all.setData(PVMPanelView::kMaterailFormat, "3,1");
    QMimeData two;
    two.setData(PVMPanelView::kInputFormat, "HDMI-1");
    two.setData(PVMPanelView::kMaterailFormat, "3,1");
    // The enter carries the type name split from the payload, so "2,Single" gives "Single", while
    // an input is announced as "mix". The move passes the payload on whole, and the drop splits it
    // into capacity and type.
    const struct { QMimeData* data; QStringList expected; } orders[] = {
        {&all, {"enter:0:Single", "move:0:2,Single", "input:HDMI-1"}},
        {&two, {"enter:1:mix", "move:1:HDMI-1", "input:HDMI-1"}},
    };
    for (const auto& c : orders) {
        seen.clear();
        EXPECT_TRUE(sendDrag(&view, QEvent::DragEnter, QPoint(5, 5), c.data));
        // The pause starts with an accepted enter and must last through the moves, so the state is
        // read once between enter and move and again after the drop.
        EXPECT_FALSE(manager->renderEnabled()) << "layer video paused while the drag is accepted";
        EXPECT_TRUE(sendDrag(&view, QEvent::DragMove, QPoint(5, 5), c.data));
        EXPECT_TRUE(sendDrag(&view, QEvent::Drop, QPoint(5, 5), c.data));
        EXPECT_TRUE(manager->renderEnabled()) << "resumed after the drop";
        EXPECT_EQ(seen, c.expected);
    }

    // A picture payload is two numbers, key and type, each from 0 to 255. Out of range values must
    // be rejected before they are narrowed to uchar: 300 would otherwise become key 44, 256 would
    // become key 0 and -1 would become 255, all of which look like real keys.
    const struct { const char* payload; const char* expected; } payloads[] = {
        {"3,1", "materail:3,1"}, {"5", nullptr}, {"1,2", "materail:1,2"}, {"300,0", nullptr}, {"x,1", nullptr},
        {"255,255", "materail:255,255"}, {"256,1", nullptr}, {"1,256", nullptr}, {"1,-1", nullptr},
        {"-1,1", nullptr},
    };
    for (const auto& c : payloads) {
        const std::unique_ptr<QMimeData> data(mime(PVMPanelView::kMaterailFormat, c.payload));
        sendDrag(&view, QEvent::DragEnter, QPoint(5, 5), data.get());
        // The list is cleared after the enter, so the comparison covers what the drop alone
        // reports.
        seen.clear();
        // A malformed payload is still accepted as a drop; the only sign of the rejection is that
        // no signal follows.
        EXPECT_TRUE(sendDrag(&view, QEvent::Drop, QPoint(5, 5), data.get())) << c.payload;
        EXPECT_EQ(seen, c.expected ? QStringList{c.expected} : QStringList()) << c.payload;
    }

    // An enter that is ignored (a foreign format, or a refusal) leaves layer video on:
    // no leave is promised afterwards.
    QMimeData foreign;
    foreign.setData("text/uri-list", "file:///tmp/a.png");
    EXPECT_FALSE(sendDrag(&view, QEvent::DragEnter, QPoint(5, 5), &foreign));
    EXPECT_TRUE(manager->renderEnabled());
    // The earlier lambda has to go first, because it would still be called and answer true beside
    // the new one.
    QObject::disconnect(&view, &PVMPanelView::dragEnter, nullptr, nullptr);
    QObject::connect(&view, &PVMPanelView::dragEnter, [](QPointF, Type, QString) { return false; });
    // This data holds formats the view knows, so the refusal can only stem from the answer to the
    // signal, unlike the foreign format above.
    EXPECT_FALSE(sendDrag(&view, QEvent::DragEnter, QPoint(5, 5), &two));
    EXPECT_TRUE(manager->renderEnabled());
}

TEST_F(DropTest, viewReportsFocusByReasonAndFindsNoLayerWithoutAScene)
{
    // No scene is set on this view, which the last check of the test needs.
    PVMPanelView view;
    QList<bool> seen;
    QObject::connect(&view, &PVMPanelView::focusChanged, [&](bool focused) { seen << focused; });
    // Gaining focus is reported for the mouse, window activation and other reasons, but not for
    // the tab key, popups or shortcuts. Losing it is reported for all six, so a listener may get a
    // false with no true before it.
    const struct { Qt::FocusReason reason; QList<bool> in; } reasons[] = {
        {Qt::MouseFocusReason, {true}},       {Qt::ActiveWindowFocusReason, {true}}, {Qt::OtherFocusReason, {true}},
        {Qt::TabFocusReason, {}},             {Qt::PopupFocusReason, {}},            {Qt::ShortcutFocusReason, {}},
    };
    for (const auto& c : reasons) {
        seen.clear();
        QFocusEvent in(QEvent::FocusIn, c.reason);
        // The event is sent straight to the view, so the result does not depend on whether the
        // test window really holds the keyboard focus.
        QApplication::sendEvent(&view, &in);
        EXPECT_EQ(seen, c.in) << int(c.reason);
        seen.clear();
        QFocusEvent out(QEvent::FocusOut, c.reason);
        QApplication::sendEvent(&view, &out);
        EXPECT_EQ(seen, QList<bool>{false}) << "every loss is reported, " << int(c.reason);
    }
    // Looking for a layer on a view without a scene must give null and not reach through the
    // missing scene.
    EXPECT_EQ(view.layerItemAt(QPointF(5, 5)), nullptr);
}

TEST_F(DropTest, inputDroppedOnFreeCanvasMakesAHalfSizeLayerOnTop)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    QGraphicsView* view = w->pvwView();
    const QPoint p = at(view, w->pvwPanel(), 0.25, 0.75);
    // The scene point is mapped back from the whole pixel, since that is where the event lands.
    // The expected origin of the layer is worked out from the same point.
    const QPointF scenePt = view->mapToScene(p);
    const QPointF expected = w->mapToScreen(w->pvwPanel(), scenePt);
    const size_t before = screen->getPVWLayers().size();

    ASSERT_TRUE(dragTo(view, p, inputName(2)));
    ASSERT_TRUE(w->pvwPanel()->m_dragRect) << "the preview follows the cursor";
    // The corner of the preview, not its middle, sits at the cursor, and it is compared after
    // rounding to whole scene units.
    EXPECT_EQ(w->pvwPanel()->m_dragRect->rect().topLeft(), scenePt.toPoint());
    saveTo(QStringLiteral("drop"));
    ASSERT_TRUE(drop(view, p, PVMPanelView::kInputFormat, inputName(2)));

    const auto layers = screen->getPVWLayers();
    // The count is asserted before the last layer is read, because the checks below rely on that
    // layer being the new one.
    ASSERT_EQ(layers.size(), before + 1);
    const auto layer = layers.back();
    // The drop point becomes the top left corner of the window, and the size is half a 1920 x 1080
    // output in each direction.
    EXPECT_EQ(layer->getWindowRect(), QRect(expected.toPoint(), QSize(960, 540)));
    // Orders count from 0, so the number of layers before the drop is the next free place on top:
    // with two layers holding 0 and 1, the new one gets 2.
    EXPECT_EQ(layer->getZOrder(), int(before));
    EXPECT_EQ(layer->getLayerSource().second, 2);
    EXPECT_FALSE(w->pvwPanel()->m_dragRect) << "the preview goes with the drop";
    LayerItemWidget* item = w->findLayerItem(w->pvwPanel(), layer);
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->isSelected());
    for (LayerItemWidget* other : w->pvwPanel()->getItems())
        EXPECT_EQ(other->isSelected(), other == item);
    // The source, window, order, full-screen flag and original window: one update.
    const auto sent = callsWith(Layer::WindowRect);
    // The last update that carries the window must hold the other keys too. Separate updates would
    // let the device show a half configured layer in between.
    ASSERT_FALSE(sent.empty());
    for (int key : {int(Layer::ZOrder), int(Layer::OriginalWindowRect), int(Layer::FullScreen), int(Layer::SourceInput)})
        EXPECT_TRUE(sent.back().hasKey(key)) << key;
    // The source may be sent once only; a second update would bind the same input again.
    EXPECT_EQ(callsWith(Layer::SourceInput).size(), 1u);
}

TEST_F(DropTest, dropOnTheCentreSquareChangesOnlyTheSource)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    QGraphicsView* view = w->pvwView();
    const auto layer = screen->getPVWLayers().front();
    LayerItemWidget* item = w->findLayerItem(w->pvwPanel(), layer);
    ASSERT_TRUE(item);
    // The square is given in the item's own coordinates, so it goes through the scene to reach
    // viewport pixels. A point outside it would make a new layer instead of replacing the source.
    const QPoint p = view->mapFromScene(item->mapRectToScene(item->centerRect()).center());
    // The layer object is the same before and after the drop, so its window and order are copied
    // now to have something to compare with.
    const QRect rect = layer->getWindowRect();
    const int z = layer->getZOrder();

    ASSERT_TRUE(dragTo(view, p, inputName(3)));
    EXPECT_FALSE(w->pvwPanel()->m_dragRect) << "no preview while a source is about to be replaced";
    ASSERT_TRUE(drop(view, p, PVMPanelView::kInputFormat, inputName(3)));

    EXPECT_EQ(screen->getPVWLayers().size(), 2u);
    EXPECT_EQ(layer->getLayerSource().second, 3);
    EXPECT_EQ(layer->getWindowRect(), rect);
    EXPECT_EQ(layer->getZOrder(), z);
    // Equal values in the model are not enough: the unchanged window and order must not be sent to
    // the device again either.
    EXPECT_TRUE(callsWith(Layer::WindowRect).empty());
    EXPECT_TRUE(callsWith(Layer::ZOrder).empty());
    // The new source and its capacity go in one update.
    const auto bound = callsWith(Layer::SourceInput);
    ASSERT_EQ(bound.size(), 1u);
    EXPECT_TRUE(bound.front().hasKey(Layer::Capacity));
}

TEST_F(DropTest, layerLimitCountsTheBusOverAllScreensAndBusyScreensRefuse)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    QGraphicsView* view = w->pvwView();
    const QPoint p = at(view, w->pvwPanel(), 0.25, 0.75);
    const QString limit = QCoreApplication::translate("Model", "The number of layers exceeds the limit.");
    // 16 PVW layers over both screens: the other screen's layers count too.
    auto other = device->findScreen(1);
    int pvw = 0;
    // The layers already on PVW are counted first, and the loop below adds only as many as are
    // missing to reach 16.
    for (const auto& s : device->getScreens())
        pvw += int(s->getPVWLayers().size());
    for (; pvw < 16; ++pvw) {
        // The filling layers go to the other screen, so the screen under the drag stays far below
        // 16 by itself. Only a count over the whole device can refuse this drag.
        auto l = other->addLayer();
        l->setWindowRect(QRect(0, 0, 100, 100));
        other->bind2PVW(l);
    }
    EXPECT_FALSE(dragTo(view, p, inputName(2)));
    EXPECT_EQ(statusCount(limit), 1);
    // Taking one layer away leaves 15, and the same drag passes, which pins the limit to exactly
    // 16.
    other->removeFromPVW(other->getPVWLayers().back());
    statuses.clear();
    EXPECT_TRUE(dragTo(view, p, inputName(2)));
    EXPECT_EQ(statusCount(limit), 0);

    // State 4 is answered with the text about taking and state 5 with the text about matching PGM,
    // so the user learns why the drag is refused.
    const struct { int state; QString text; } busy[] = {
        {4, ScreenOperateWidget::tr("The current operation cannot be completed during the screen taking.")},
        {5, ScreenOperateWidget::tr("The current operation cannot be completed while matching the PGM.")},
    };
    for (const auto& c : busy) {
        statuses.clear();
        screen->setState(c.state);
        const std::unique_ptr<QMimeData> data(mime(PVMPanelView::kInputFormat, inputName(2)));
        // The enter is still accepted on a busy screen; the refusal and its message come with the
        // moves. Refusing the enter would end the drag before a message could be shown.
        EXPECT_TRUE(sendDrag(view, QEvent::DragEnter, p, data.get()));
        EXPECT_FALSE(sendDrag(view, QEvent::DragMove, p, data.get()));
        EXPECT_FALSE(sendDrag(view, QEvent::DragMove, p, data.get()));
        EXPECT_EQ(statusCount(c.text), 2) << "shown on every move";
        const size_t layers = screen->getLayers().size();
        drop(view, p, PVMPanelView::kInputFormat, inputName(2));
        EXPECT_EQ(screen->getLayers().size(), layers) << "a busy screen takes no drop";
        // Two moves and one drop make three messages. The enter that the drop helper sends again
        // adds none.
        EXPECT_EQ(statusCount(c.text), 3);
    }
    screen->setState(0);
}

TEST_F(DropTest, failedDropLeavesNoLayerBehind)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    QGraphicsView* view = w->pvwView();
    const QPoint p = at(view, w->pvwPanel(), 0.25, 0.75);
    const size_t layers = screen->getLayers().size();
    control::testing::Script script;
    // Each update of a layer is refused while the script lives, so the drop fails after the layer
    // has been made and the clean-up path has to run.
    script.when(control::testing::Match().modelClass("Model::Layer")).refuse("refused");
    ASSERT_TRUE(dragTo(view, p, inputName(2)));
    drop(view, p, PVMPanelView::kInputFormat, inputName(2));
    // Both lists are checked, because a layer taken off the bus could still remain in the list of
    // the screen.
    EXPECT_EQ(screen->getLayers().size(), layers);
    EXPECT_EQ(screen->getPVWLayers().size(), 2u);
    // The whole list of boxes is compared, so one failed drop may show one message and no more.
    EXPECT_EQ(boxTexts(), QStringList{ScreenOperateWidget::tr("Unable to update source data to PVW!")});
}

TEST_F(DropTest, materialDropBindsKnownPicturesOnly)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    QGraphicsView* view = w->pvwView();
    const auto logo = device->getLogos().front().lock();
    const auto bkg = device->getBKGs().front().lock();
    ASSERT_TRUE(logo && bkg);
    // The background is unbound first, so that a wrong bind by one of the bad payloads below would
    // show.
    screen->unbindPVWBKG();
    const QPoint p = at(view, w->pvwPanel(), 0.5, 0.5);
    const QPointF scenePt = view->mapToScene(p);
    // A logo is placed in device coordinates, so the drop point goes through the translation of
    // the PVW canvas, and the position is that result rounded to whole units.
    const QPointF l = w->pvwTranslation().map2logic(scenePt);

    // The payload is the key of the picture and its type, where 1 stands for a logo and 0 for a
    // background.
    ASSERT_TRUE(drop(view, p, PVMPanelView::kMaterailFormat, QStringLiteral("%1,1").arg(logo->getKeyNo())));
    EXPECT_EQ(screen->getPVWLogo().lock(), logo);
    EXPECT_EQ(screen->getPVWLogoPos(), l.toPoint());

    // The logo drop has sent updates of its own, which must not count against the payloads that
    // follow.
    control::CallRecorder::instance()->clear();
    // Key 250 belongs to no picture of either type, and the last payload pairs a real background
    // key with a type other than 0 and 1. All three are well formed, so the view accepts them and
    // the binding step has to ignore them.
    for (const QString& payload :
         {QStringLiteral("250,0"), QStringLiteral("250,1"), QStringLiteral("%1,2").arg(bkg->getKeyNo())}) {
        EXPECT_TRUE(drop(view, p, PVMPanelView::kMaterailFormat, payload)) << payload.toStdString();
    }
    EXPECT_TRUE(screen->getPVWBKG().expired()) << "an unknown key binds nothing";
    EXPECT_EQ(screen->getPVWLogo().lock(), logo) << "and unbinds nothing";
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);

    // The same background key with type 0 binds, so the refusal of the third payload above was due
    // to its type and not to its key.
    ASSERT_TRUE(drop(view, p, PVMPanelView::kMaterailFormat, QStringLiteral("%1,0").arg(bkg->getKeyNo())));
    EXPECT_EQ(screen->getPVWBKG().lock(), bkg);
}

TEST_F(DropTest, aBusyScreenBindsNoDroppedPicture)
{
    // A screen being taken or matched to PGM keeps its background: the drop is refused
    // with the status text and nothing goes to the device.
    ScreenOperateWidget* w = show(device->findScreen(0));
    QGraphicsView* view = w->pvwView();
    const auto bkg = device->getBKGs().front().lock();
    ASSERT_TRUE(bkg);
    // With no background bound, a drop that got through in spite of the busy state would be
    // visible in the model.
    screen->unbindPVWBKG();
    const QPoint p = at(view, w->pvwPanel(), 0.5, 0.5);
    const QString taking = ScreenOperateWidget::tr("The current operation cannot be completed during the screen taking.");
    screen->setState(4);
    statuses.clear();
    // Unbinding and the state change come before this line, so whatever they send is not counted
    // as coming from the drop.
    control::CallRecorder::instance()->clear();

    drop(view, p, PVMPanelView::kMaterailFormat, QStringLiteral("%1,0").arg(bkg->getKeyNo()));
    EXPECT_TRUE(screen->getPVWBKG().expired());
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
    EXPECT_EQ(statusCount(taking), 1);
    screen->setState(0);
}

TEST_F(DropTest, aNewLayerIsPutOnTheBusItWasDroppedOn)
{
    // The device is told which bus takes the new layer: PVW, or PGM while PGM editing is on.
    ScreenOperateWidget* w = show(device->findScreen(0));
    screen->setPGMEditEnable(true);
    // Pending events are handled before the first drag, so the canvases have taken in the switch
    // to PGM editing.
    QApplication::processEvents();
    const struct
    {
        QGraphicsView* view;
        std::shared_ptr<ScreenOperateWidget::Panel> panel;
        int key;
    } buses[] = {{w->pvwView(), w->pvwPanel(), Model::Screen::PutOnPVW},
                 {w->pgmView(), w->pgmPanel(), Model::Screen::PutOnPGM}};
    for (const auto& bus : buses) {
        control::CallRecorder::instance()->clear();
        // The list is taken anew for each bus, so on the second pass it includes the layer that
        // the first pass made.
        const auto before = screen->getLayers();
        const QPoint p = at(bus.view, bus.panel, 0.25, 0.75);
        ASSERT_TRUE(dragTo(bus.view, p, inputName(2))) << bus.key;
        ASSERT_TRUE(drop(bus.view, p, PVMPanelView::kInputFormat, inputName(2))) << bus.key;
        int put = 0;
        // The lookup takes a bare key number, which does not say which model class it belongs to.
        // Counting only the calls of the screen class keeps an equal number on another class out;
        // each match adds 1.
        for (const auto& call : callsWith(bus.key))
            put += call.modelClass == QStringLiteral("Model::Screen");
        EXPECT_EQ(put, 1) << bus.key;
        // The new layer takes the bus's next free key, never the "no key" 255.
        std::shared_ptr<Layer> added;
        // The new layer is found by comparing with the earlier list, since the list of the screen
        // covers both buses and its order is not relied on here.
        for (const auto& l : screen->getLayers())
            if (std::find(before.begin(), before.end(), l) == before.end())
                added = l;
        ASSERT_TRUE(added) << bus.key;
        EXPECT_NE(added->getKeyNo(), 255) << bus.key;
        for (const auto& l : before) {
            // Key numbers are compared within one scene type only, so a PVW layer and a PGM layer
            // may carry the same number.
            if (l->getSceneType() == added->getSceneType()) {
                EXPECT_NE(l->getKeyNo(), added->getKeyNo()) << bus.key;
            }
        }
    }
}

// A picture dragged over PGM (while PGM may be edited) is taken on its way and binds to
// PGM where it is dropped; PVW keeps its own pictures.
TEST_F(DropTest, picturesDroppedOnPGMBindToPGM)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    screen->setPGMEditEnable(true);
    QApplication::processEvents();
    QGraphicsView* view = w->pgmView();
    const auto bkg = device->getBKGs().front().lock();
    const auto logo = device->getLogos().front().lock();
    ASSERT_TRUE(bkg && logo);
    // Both pictures are taken off PGM first; otherwise one that was already bound there would pass
    // the check without any drop.
    screen->unbindPGMBKG();
    screen->unbindPGMLogo();
    // The PVW pictures are kept as strong pointers, so the comparison at the end is between the
    // objects themselves.
    const auto pvwBKG = screen->getPVWBKG().lock();
    const auto pvwLogo = screen->getPVWLogo().lock();
    const QPoint p = at(view, w->pgmPanel(), 0.5, 0.5);
    const QPoint l = w->pgmTranslation().map2logic(view->mapToScene(p)).toPoint();

    const struct
    {
        const char* name;
        std::shared_ptr<Model::Materail> picture;
        int type;
        // The binding is read through a function because it changes with the drop; a value stored
        // in the table would show the state from before.
        std::function<Model::weak_materail()> pgm;
    } rows[] = {
        {"BKG", bkg, 0, [&] { return screen->getPGMBKG(); }},
        {"logo", logo, 1, [&] { return screen->getPGMLogo(); }},
    };
    for (const auto& r : rows) {
        const QString payload = QStringLiteral("%1,%2").arg(r.picture->getKeyNo()).arg(r.type);
        const std::unique_ptr<QMimeData> data(mime(PVMPanelView::kMaterailFormat, payload));
        // Enter and move are checked one by one, as a picture must be accepted on its way and not
        // just when it is let go. The drop helper then runs its own sequence with a new payload
        // object.
        EXPECT_TRUE(sendDrag(view, QEvent::DragEnter, p, data.get())) << r.name;
        EXPECT_TRUE(sendDrag(view, QEvent::DragMove, p, data.get())) << r.name;
        ASSERT_TRUE(drop(view, p, PVMPanelView::kMaterailFormat, payload)) << r.name;
        EXPECT_EQ(r.pgm().lock(), r.picture) << r.name;
    }
    // Both rows use the same point, but only the logo row sets a position, so it can be checked
    // after the loop.
    EXPECT_EQ(screen->getPGMLogoPos(), l);
    EXPECT_EQ(screen->getPVWBKG().lock(), pvwBKG);
    EXPECT_EQ(screen->getPVWLogo().lock(), pvwLogo);
}

// A shaped layer takes no input that crops its picture: the source change is refused on
// the way, with the reason, and the drop leaves the layer's source alone.
TEST_F(DropTest, aCroppedInputIsRefusedOnAShapedLayer)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    QGraphicsView* view = w->pvwView();
    const auto layer = screen->getPVWLayers().front();
    // The layer gets its shape before the input is cropped. The conflict then does not exist yet
    // while the test is being set up, and it arises from the drag alone.
    layer->setShape(0);
    layer->setShapeEnable(true);
    device->findInput(3).data()->setInterceptEnable(true);
    LayerItemWidget* item = w->findLayerItem(w->pvwPanel(), layer);
    ASSERT_TRUE(item);
    // The middle of the centre square is used because only there does a drop replace the source;
    // anywhere else the drag would be about a new layer.
    const QPoint p = view->mapFromScene(item->mapRectToScene(item->centerRect()).center());
    // The source is a pair, and both halves are compared after the drop, so a change of either one
    // would show.
    const auto source = layer->getLayerSource();
    const QString reason = ScreenOperateWidget::tr("Different window and input source interception are mutually exclusive!");

    EXPECT_FALSE(dragTo(view, p, inputName(3)));
    EXPECT_EQ(statusCount(reason), 1);
    // The drop is sent although the move was refused, to show that the drop does not rely on the
    // earlier refusal for its result.
    drop(view, p, PVMPanelView::kInputFormat, inputName(3));
    EXPECT_EQ(layer->getLayerSource(), source);
    EXPECT_TRUE(callsWith(Layer::SourceInput).empty());
}
