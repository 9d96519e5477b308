// The input page with a crop inside the picture, and layer changes that arrive after the
// selection was emptied, against the demo device (input 0 is 1920 x 1080).

#include "tst_layerpage_fixture.h"

#include "layersupplementinput.h"
#include "layersupplementshared.h"

#include <korvowidgets/supplememtcolorwidget.h>
#include <korvowidgets/supplememtinterceptwidget.h>
#include <korvowidgets/zelkslidereditwidget.h>

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QToolButton>

using namespace layerpagetest;
using Model::Layer;
using Programming::Internal::LayerSupplementInput;

namespace {

class LayerInputEdges : public LayerPageTest
{
};

QString range(Korvo::Widgets::ZelkSliderLineEditWidget* s)
{
    return QStringLiteral("%1..%2").arg(s->minmun()).arg(s->maximum());
}

} // namespace

// An 800 x 600 crop at (100, 50) can move right and down only as far as it still fits the
// picture, and grow only up to the picture's right and bottom edges.
TEST_F(LayerInputEdges, aCropInsideThePictureMovesAndGrowsOnlyWithinIt)
{
    pvw[0]->setLayerCrop(QRect(100, 50, 800, 600));
    pvw[0]->setSourceCropEnabled(true);
    select({pvw[0]});
    auto* p = open<LayerSupplementInput>();
    auto* e = p->cropEditor();
    EXPECT_EQ(range(e->xSlider()), QStringLiteral("0..1120"));
    EXPECT_EQ(range(e->ySlider()), QStringLiteral("0..480"));
    EXPECT_EQ(range(e->widthSlider()), QStringLiteral("64..1820"));
    EXPECT_EQ(range(e->heightSlider()), QStringLiteral("64..1030"));
    EXPECT_EQ(e->getCurRectValue(), QRect(100, 50, 800, 600));
    EXPECT_TRUE(e->isEnabled());
    EXPECT_TRUE(sent().empty());
}

// The selection emptied under the open page, and the former first layer then changes
// before the page has seen the new selection: the page finds no layer and keeps what it
// shows.
TEST_F(LayerInputEdges, aLayerChangeAfterTheSelectionEmptiedLeavesThePage)
{
    select({});
    auto* p = open<LayerSupplementInput>();
    // Selected under the open page, so that it follows this layer as its first one.
    select({pvw[0]});
    ASSERT_FALSE(p->passiveCheckBox()->isChecked());
    ASSERT_FALSE(p->colorEditor()->redSlider()->isEnabled());
    Model::object_brige::instance()->clearLayerList();
    pvw[0]->setLayerSource(uchar(0));
    settle();
    EXPECT_FALSE(p->colorEditor()->redSlider()->isEnabled());
    EXPECT_FALSE(p->passiveCheckBox()->isChecked());
    EXPECT_TRUE(sent().empty());
}

// The device refuses every layer update: the crop box and the colour go back to what the
// layer holds, the passive box to the layer's source, and each refusal is said once.
TEST_F(LayerInputEdges, refusedEditsSpringBackAndAreReported)
{
    pvw[0]->setLayerCrop(QRect(0, 0, 1920, 1080));
    pvw[0]->setSourceCropEnabled(true);
    pvw[0]->setLayerColor(QColor(200, 100, 50));
    select({pvw[0]});
    auto* p = open<LayerSupplementInput>();
    ASSERT_TRUE(p->cropCheckBox()->isChecked());
    control::testing::Script script;
    script.when(control::testing::Match().modelClass(QStringLiteral("Model::Layer"))).refuse("busy");
    const QString refused = Programming::Internal::LayerPages::refusedEditMessage();

    p->cropCheckBox()->click();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_TRUE(p->cropCheckBox()->isChecked());
    EXPECT_TRUE(p->cropEditor()->isEnabled());
    EXPECT_TRUE(pvw[0]->getCurrentLayerCrop().isEnabled());
    EXPECT_EQ(statusCount(refused), 1);

    // The opacity stays editable on a layer that shows its input.
    p->colorEditor()->opacitySlider()->getSlider()->setValue(40);
    EXPECT_EQ(sent().size(), 2u);
    EXPECT_EQ(p->colorEditor()->getColorData(), pvw[0]->getLayerColor());
    EXPECT_EQ(pvw[0]->getLayerColor(), QColor(200, 100, 50));
    EXPECT_EQ(statusCount(refused), 2);

    p->passiveCheckBox()->click();
    EXPECT_EQ(sent().size(), 3u);
    EXPECT_FALSE(p->passiveCheckBox()->isChecked());
    EXPECT_EQ(pvw[0]->getLayerSource().first, Layer::InputSource);
    EXPECT_EQ(statusCount(refused), 3);
}

// A model without layer crop gets no crop switch either: a click that still arrives sends
// nothing and the layer keeps its crop state.
TEST_F(LayerInputEdges, withoutTheCropCapabilityTheCropBoxSendsNothing)
{
    editModelDescription([](Model::s_DeviceConfig& c) { c.layerCrop = false; });
    pvw[0]->setLayerCrop(QRect(0, 0, 1920, 1080));
    pvw[0]->setSourceCropEnabled(true);
    select({pvw[0]});
    auto* p = open<LayerSupplementInput>();
    ASSERT_TRUE(p->interceptFrame()->isHidden());
    p->cropCheckBox()->click();
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(pvw[0]->getCurrentLayerCrop().isEnabled());
}

// The selection emptied under the open page of a passive layer: the colour reset and the
// passive box find no layer, so nothing goes to the device and the colour controls stay
// as the layer left them.
TEST_F(LayerInputEdges, withTheSelectionEmptiedColourResetAndPassiveSendNothing)
{
    pvw[0]->setLayerSource(uchar(0));
    select({pvw[0]});
    auto* p = open<LayerSupplementInput>();
    ASSERT_TRUE(p->passiveCheckBox()->isChecked());
    ASSERT_TRUE(p->colorEditor()->redSlider()->isEnabled());
    Model::object_brige::instance()->clearLayerList();
    control::CallRecorder::instance()->clear();
    p->colorEditor()->button()->click();
    p->passiveCheckBox()->click();
    EXPECT_TRUE(control::CallRecorder::instance()->calls().empty());
    EXPECT_TRUE(p->colorEditor()->redSlider()->isEnabled());
    EXPECT_TRUE(p->selectColorButton()->isEnabled());
    EXPECT_EQ(statusCount(Programming::Internal::LayerPages::refusedEditMessage()), 0);
}
