// Drags the canvases refuse on their way: a layer template (no canvas creates layers from
// one) and anything dragged onto a widget whose screen has gone.
#include "canvasfixture.h"

using canvastest::mime;
using canvastest::sendDrag;

namespace {

class DragRefusalTest : public canvastest::CanvasTest
{
protected:
    // Drag events are sent in viewport pixels, so the middle of the panel is mapped from scene
    // coordinates back through the view that shows it.
    QPoint centre(QGraphicsView* view, const std::shared_ptr<ScreenOperateWidget::Panel>& panel) const
    {
        return view->mapFromScene(panel->getBoundingRect().center());
    }
};

} // namespace

TEST_F(DragRefusalTest, aLayerTemplateIsNotTakenOnEitherCanvas)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    // PGM editing is switched on first, so that a refusal on the PGM side comes from the template
    // and not from a bus closed to edits.
    screen->setPGMEditEnable(true);
    QApplication::processEvents();
    const size_t layers = screen->getLayers().size();
    for (const auto& side : {std::make_pair(w->pvwView(), w->pvwPanel()), std::make_pair(w->pgmView(), w->pgmPanel())}) {
        const QPoint p = centre(side.first, side.second);
        const std::unique_ptr<QMimeData> data(mime(PVMPanelView::kCapacityFormat, QStringLiteral("0,mix")));
        // The answer to the enter is left open here; the move is what has to be refused. The drop
        // is sent regardless, to show that it neither leaves a preview behind nor adds a layer.
        sendDrag(side.first, QEvent::DragEnter, p, data.get());
        EXPECT_FALSE(sendDrag(side.first, QEvent::DragMove, p, data.get()));
        sendDrag(side.first, QEvent::Drop, p, data.get());
        EXPECT_FALSE(side.second->m_dragRect);
    }
    EXPECT_EQ(screen->getLayers().size(), layers);
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
}

TEST_F(DragRefusalTest, aWidgetWhoseScreenHasGoneTakesNoDrag)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    QGraphicsView* view = w->pvwView();
    // The drag point and the input name are taken while the screen still exists, so that the later
    // events carry a valid position and a known input.
    const QPoint p = centre(view, w->pvwPanel());
    const QString input = device->findInput(2).data()->getName();
    device->removeScreen(screen);
    // The device and the fixture both let go of the screen. The assertion below proves that no
    // other owner is left, which the rest of the test depends on.
    screen.reset();
    ASSERT_TRUE(w->screen().expired());
    control::CallRecorder::instance()->clear();

    const std::unique_ptr<QMimeData> data(mime(PVMPanelView::kInputFormat, input));
    EXPECT_FALSE(sendDrag(view, QEvent::DragEnter, p, data.get()));
    // The slots are also called directly, because a view that refuses the enter does not pass the
    // later steps on to them.
    EXPECT_FALSE(w->slot_dragEnter(QPointF(), PVMPanelView::DragType::input, QStringLiteral("mix")));
    EXPECT_FALSE(w->slot_PVWdragMove(view->mapToScene(p), input, PVMPanelView::DragType::input));
    w->slot_inputDropped(input, view->mapToScene(p), nullptr, ScreenOperateWidget::PVW);
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
    EXPECT_TRUE(boxTexts().isEmpty());
}
