// Layers made by a drop: a dropped input makes a mix layer that the selection holds, and
// single-layer templates are refused on a screen whose first output card has VPUs.
#include "canvasfixture.h"

#include <model/slot.h>
#include <tarvik/resources.h>

using canvastest::mime;
using canvastest::sendDrag;
using Model::Layer;

namespace {

class DropLayerTest : public canvastest::CanvasTest
{
};

} // namespace

TEST_F(DropLayerTest, aDroppedInputMakesAMixLayerThatTheSelectionHolds)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    QGraphicsView* view = w->pvwView();
    const QRectF area = w->pvwPanel()->getBoundingRect();
    // A quarter across and three quarters down is a free place on the canvas, so the drop makes a
    // layer and does not replace a source.
    const QPoint p = view->mapFromScene(area.topLeft() + QPointF(area.width() * 0.25, area.height() * 0.75));
    const QString input = device->findInput(2).data()->getName();
    const auto before = screen->getPVWLayers();
    const std::unique_ptr<QMimeData> data(mime(PVMPanelView::kInputFormat, input));
    ASSERT_TRUE(sendDrag(view, QEvent::DragEnter, p, data.get()));
    ASSERT_TRUE(sendDrag(view, QEvent::DragMove, p, data.get()));
    ASSERT_TRUE(sendDrag(view, QEvent::Drop, p, data.get()));
    // The new layer is announced to other parts through events, so these run before the video
    // record and the selection are read.
    QApplication::processEvents();

    const auto layers = screen->getPVWLayers();
    ASSERT_EQ(layers.size(), before.size() + 1);
    const auto added = layers.back();
    EXPECT_EQ(added->getEnumType(), Layer::MixLayer);
    Model::sLayerVideoConfig record;
    // The record is looked up by the unique number of the layer, and its letter "M" must agree
    // with the mix type of the model.
    ASSERT_TRUE(manager->findLayerVideoConfig(added->getUniqueNo(), &record));
    EXPECT_EQ(record.typeLetter, QStringLiteral("M"));
    // The vector is compared whole: the new layer has to be the single selected one, not just one
    // among others.
    EXPECT_EQ(Model::object_brige::instance()->selectedLayer(screen), (std::vector<std::shared_ptr<Layer>>{added}));

    // The model layer of a template follows its type name, in any letter case.
    const struct { const char* name; Layer::Type type; } types[] = {
        {"mix", Layer::MixLayer}, {"Single", Layer::SingleLayer}, {"SINGLE", Layer::SingleLayer}};
    for (const auto& t : types) {
        // The call returns a weak pointer. Locking it also proves that the layer is owned
        // elsewhere and outlives the call.
        const auto made = w->createModelLayer(Model::SL, QLatin1String(t.name), Layer::PVWScene).lock();
        ASSERT_TRUE(made) << t.name;
        EXPECT_EQ(made->getEnumType(), t.type) << t.name;
    }
}

TEST_F(DropLayerTest, aSingleTemplateIsRefusedOnlyWhereTheFirstOutputsCardHasVPUs)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    // The card of the first output decides for the whole screen, so the VPU is attached to this
    // card and removed from it again.
    const auto card = getSlotOfOutput(screen->getOutputs().front());
    ASSERT_TRUE(card);
    const auto vpu = device->addSlot(9, Model::Slot::Other);
    vpu->setVPU(true);
    // Only a single-layer template on a card with a VPU is refused. The row with a capital S shows
    // that the type name is compared without regard to case; a mix template passes either way.
    const struct { bool vpus; const char* type; bool entered; } rows[] = {
        {false, "single", true}, {false, "mix", true}, {true, "Single", false}, {true, "mix", true}};
    for (const auto& r : rows) {
        if (r.vpus)
            card->addVPU(vpu);
        else
            card->removeVPU(vpu);
        for (const bool pgm : {false, true}) {
            const QString type = QLatin1String(r.type);
            // The enter slots are called directly for both buses, and one expected value per row
            // serves both, so the rule must be the same on PVW and PGM.
            const bool entered = pgm ? w->slot_dragEnterPGM(QPointF(), PVMPanelView::DragType::layer, type)
                                     : w->slot_dragEnter(QPointF(), PVMPanelView::DragType::layer, type);
            EXPECT_EQ(entered, r.entered) << r.vpus << r.type << pgm;
        }
    }
    card->removeVPU(vpu);
}
