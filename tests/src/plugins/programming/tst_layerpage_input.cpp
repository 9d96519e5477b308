// The input page against the demo device: crop ranges and edits, the passive switch,
// the layer colour with its reset and dialog, and the crop capability.

#include "tst_layerpage_fixture.h"

#include "layersupplementinput.h"
#include "layersupplementshared.h"

#include <model/connector.h>

#include <korvowidgets/groupwidget.h>
#include <korvowidgets/supplememtcolorwidget.h>
#include <korvowidgets/supplememtinterceptwidget.h>
#include <korvowidgets/zelkslidereditwidget.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

using namespace layerpagetest;
using Model::Layer;
using Programming::Internal::LayerSupplementInput;

namespace {

// Works the crop editor, the passive switch and the colour controls of the open page and compares
// the keys and values of the updates that follow. Crop tests start from a layer cropped to its
// whole input, where the expected ranges and shares are easy to work out. Several tests then
// change the selection, the screen's rules or the input's signal under the open page and check
// both what it shows and that it sends nothing. The colour dialog is reached through a static
// hook, so it needs no user.
class LayerPageInput : public LayerPageTest
{
protected:
    void TearDown() override
    {
        // The hook is static and outlives the page, and the one set in the colour test refers to a
        // local counter. Clearing it here also covers a test that ended early at an assertion.
        LayerSupplementInput::setColorDialogHook(nullptr);
        LayerPageTest::TearDown();
    }

    // Layer 1 shows input 0 (1920 x 1080) with the whole picture cropped and the crop on.
    void cropWholeInput()
    {
        pvw[0]->setLayerCrop(QRect(0, 0, 1920, 1080));
        pvw[0]->setSourceCropEnabled(true);
    }
};

// Both ends in one string, so a single comparison covers them and a failure prints them together.
QString range(Korvo::Widgets::ZelkSliderLineEditWidget* s)
{
    return QStringLiteral("%1..%2").arg(s->minmun()).arg(s->maximum());
}

} // namespace

TEST_F(LayerPageInput, cropRangesKeepTheCropInsideTheInput)
{
    cropWholeInput();
    select({pvw[0]});
    auto* p = open<LayerSupplementInput>();
    auto* e = p->cropEditor();
    // A crop as wide as the input leaves no room to move: 1920 - 1920 gives 0 as the largest x.
    // The width can still run from 64 up to the full 1920.
    EXPECT_EQ(range(e->xSlider()), QStringLiteral("0..0"));
    EXPECT_EQ(range(e->ySlider()), QStringLiteral("0..0"));
    EXPECT_EQ(range(e->widthSlider()), QStringLiteral("64..1920"));
    EXPECT_EQ(range(e->heightSlider()), QStringLiteral("64..1080"));
    EXPECT_TRUE(p->cropCheckBox()->isChecked());
    EXPECT_TRUE(p->cropCheckBox()->isEnabled());
    EXPECT_TRUE(e->isEnabled());
    EXPECT_FALSE(p->interceptHeader()->isTipVisible());
    EXPECT_TRUE(sent().empty());
    savePicture(QStringLiteral("layerpage-input"));
}

TEST_F(LayerPageInput, cropEditsGoToTheFirstLayerOnlyAndARefusalSpringsBack)
{
    cropWholeInput();
    select({pvw[0]});
    auto* p = open<LayerSupplementInput>();
    p->cropEditor()->widthSlider()->getSlider()->setValue(960);
    auto s = sent();
    ASSERT_EQ(s.size(), 1u);
    // One edit carries the crop twice: key 39 in pixels, key 41 as shares of the input in
    // ten-thousandths. A width of 960 out of 1920 becomes 5000, the full height 10000.
    EXPECT_EQ(s[0].keys, (std::vector<int>{39, 41}));
    EXPECT_EQ(s[0].value<QRect>(39), QRect(0, 0, 960, 1080));
    EXPECT_EQ(s[0].value<QRect>(41), QRect(0, 0, 5000, 10000)) << "half of the 1920 x 1080 picture";
    EXPECT_EQ(pvw[0]->getCurrentLayerCrop().crop, QRect(0, 0, 960, 1080));

    clearCalls();
    p->cropCheckBox()->click();
    ASSERT_EQ(sent().size(), 1u);
    // The key is checked as well as the value, because value<bool>() would also give false for a
    // key that was not sent.
    EXPECT_EQ(sent()[0].keys, std::vector<int>{40});
    EXPECT_FALSE(sent()[0].value<bool>(40));
    EXPECT_FALSE(p->cropEditor()->isEnabled());
    // Switched on again, since the edits below need an enabled editor.
    p->cropCheckBox()->click();

    // The same value again sends nothing.
    clearCalls();
    // The editor stands at 960, so going to 961 and back makes two changes and two updates. It
    // ends at 960, the value the refused edit below must return to.
    p->cropEditor()->widthSlider()->getSlider()->setValue(961);
    p->cropEditor()->widthSlider()->getSlider()->setValue(960);
    EXPECT_EQ(sent().size(), 2u);

    clearCalls();
    control::testing::Script script;
    // The crop update also carries key 41; matching on one of its keys is enough to refuse the
    // whole update. The script is set only now, so the edits above went through.
    script.when(control::testing::Match().modelClass(QStringLiteral("Model::Layer")).hasKey(39)).refuse("busy");
    p->cropEditor()->widthSlider()->getSlider()->setValue(800);
    EXPECT_EQ(p->cropEditor()->getCurWidthValue(), 960);
    EXPECT_EQ(statusCount(Programming::Internal::LayerPages::refusedEditMessage()), 1);
}

TEST_F(LayerPageInput, passiveOnTwoLayersIsOneBatch)
{
    select({pvw[0], pvw[1]});
    auto* p = open<LayerSupplementInput>();
    EXPECT_FALSE(p->passiveCheckBox()->isChecked());
    EXPECT_FALSE(p->cropCheckBox()->isEnabled());
    p->passiveCheckBox()->click();
    const auto& s = sent();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].batchId, s[1].batchId);
    EXPECT_EQ(s[0].keys, std::vector<int>{43});
    EXPECT_EQ(s[1].keys, std::vector<int>{43});
    // The batch holds a value of its own for each layer, 0 for the first and 1 for the second, not
    // one value for both.
    EXPECT_EQ(s[0].value<uchar>(43), uchar(0));
    EXPECT_EQ(s[1].value<uchar>(43), uchar(1));
    EXPECT_EQ(pvw[1]->getLayerSource().first, Layer::PassiveSource);
}

TEST_F(LayerPageInput, switchingBackSkipsALayerWhoseInputIsGone)
{
    // Setting a source by number alone makes the layer passive. No input has the number 200 while
    // input 1 exists, so only the second layer has something to switch back to.
    pvw[0]->setLayerSource(uchar(200));
    pvw[1]->setLayerSource(uchar(1));
    select({pvw[0], pvw[1]});
    auto* p = open<LayerSupplementInput>();
    // The click below toggles the box, so it switches back to the inputs only if the box is
    // checked first.
    ASSERT_TRUE(p->passiveCheckBox()->isChecked());
    p->passiveCheckBox()->click();
    const auto& s = sent();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].keys, std::vector<int>{42});
    EXPECT_EQ(pvw[1]->getLayerSource(), qMakePair(Layer::InputSource, uchar(1)));
    EXPECT_EQ(pvw[0]->getLayerSource(), qMakePair(Layer::PassiveSource, uchar(200)));
}

TEST_F(LayerPageInput, pressingThePassiveTextTogglesTheBox)
{
    select({pvw[0]});
    auto* p = open<LayerSupplementInput>();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent() delivers the press before it returns and does not take ownership, so the event
    // can live on the stack. No release follows: the press alone must toggle the box.
    QApplication::sendEvent(p->passiveLabel(), &press);
    EXPECT_TRUE(p->passiveCheckBox()->isChecked());
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].keys, std::vector<int>{43});
}

TEST_F(LayerPageInput, colourResetAndDialogEachSendOneUpdate)
{
    // Only the first layer is made passive, yet the colour edits below go to both selected layers.
    pvw[0]->setLayerSource(uchar(0));
    pvw[0]->setLayerColor(QColor(200, 100, 50));
    select({pvw[0], pvw[1]});
    auto* p = open<LayerSupplementInput>();
    EXPECT_TRUE(p->selectColorButton()->isEnabled());

    p->colorEditor()->button()->click();
    auto s = sent();
    ASSERT_EQ(s.size(), 2u) << "one batch for both layers";
    EXPECT_EQ(s[0].batchId, s[1].batchId);
    // The reset gives opaque black, not the colour the layer had before.
    EXPECT_EQ(s[0].value<QColor>(32), QColor(0, 0, 0, 255));

    clearCalls();
    int dialogs = 0;
    // The hook takes the place of running the dialog: it picks the colour and returns the result
    // code, so the test does not wait for a user. The counter shows that the dialog was asked for
    // once.
    LayerSupplementInput::setColorDialogHook([&](QColorDialog& dialog) {
        ++dialogs;
        EXPECT_TRUE(dialog.testOption(QColorDialog::DontUseNativeDialog));
        dialog.setCurrentColor(QColor(10, 20, 30));
        return int(QDialog::Accepted);
    });
    p->selectColorButton()->click();
    EXPECT_EQ(dialogs, 1);
    s = sent();
    // Going from black to (10, 20, 30) moves three colour values. Sending on each slider move
    // would give three updates per layer; two in all means one for each layer.
    ASSERT_EQ(s.size(), 2u) << "the chosen colour once, not once per slider";
    EXPECT_EQ(s[0].value<QColor>(32), QColor(10, 20, 30, 255));
    EXPECT_EQ(pvw[1]->getLayerColor(), QColor(10, 20, 30, 255));

    clearCalls();
    // A cancelled dialog must leave the colour alone, so nothing may be sent.
    LayerSupplementInput::setColorDialogHook([](QColorDialog&) { return int(QDialog::Rejected); });
    p->selectColorButton()->click();
    EXPECT_TRUE(sent().empty());
}

TEST_F(LayerPageInput, enablingFollowsShapeInputStateAndPgmRules)
{
    cropWholeInput();
    pvw[0]->setShapeEnable(true);
    select({pvw[0]});
    auto* p = open<LayerSupplementInput>();
    EXPECT_FALSE(p->passiveCheckBox()->isEnabled());
    EXPECT_FALSE(p->cropCheckBox()->isEnabled());
    EXPECT_EQ(p->interceptHeader()->tip(), QStringLiteral("(Shape is turned on, cannot be adjusted temporarily)"));

    // The shape is switched off first, so that its tip no longer applies and the one about the
    // input can show.
    pvw[0]->setShapeEnable(false);
    for (const auto& connector : device->findInput(0).data()->getConnectors())
        connector->setActived(false);
    // No settle() follows, so the tip must already be up to date when this call returns.
    Model::object_brige::instance()->signal_connectorSignalChanged({});
    EXPECT_EQ(p->interceptHeader()->tip(), QStringLiteral("(Input is passive, cannot be adjusted temporarily)"));
    EXPECT_FALSE(p->cropCheckBox()->isEnabled());

    screen->setPGMFrozen(true);
    select({pgm});
    EXPECT_FALSE(p->isEnabled());
}

TEST_F(LayerPageInput, noCropSectionWithoutTheCapability)
{
    // Changed before the page is opened, so the page is built and loaded with the capability
    // already off.
    editModelDescription([](Model::s_DeviceConfig& c) { c.layerCrop = false; });
    cropWholeInput();
    select({pvw[0]});
    auto* p = open<LayerSupplementInput>();
    EXPECT_TRUE(p->interceptFrame()->isHidden());
    EXPECT_TRUE(p->interceptHeader()->isHidden());
    // A crop change that still arrives sends nothing and the editor shows the model.
    p->cropEditor()->setEnabled(true);
    // The edit to 700 must spring back to 1920, the width of the stored crop.
    p->cropEditor()->widthSlider()->getSlider()->setValue(700);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(p->cropEditor()->getCurWidthValue(), 1920);
}

// The style sheet and the width alignment find the labels by their object names.
TEST_F(LayerPageInput, theLabelsCarryTheirObjectNamesAndTexts)
{
    select({pvw[0]});
    auto* p = open<LayerSupplementInput>();
    const struct
    {
        const char* name;
        const char* text;
    } labels[] = {{"label_enabled", "Enabled"}, {"label_X", "X"},         {"label_y", "Y"},
                  {"label_W", "Width"},         {"label_H", "Height"},    {"label_passive", "Passive"},
                  {"label_Red", "Red"},         {"label_Green", "Green"}, {"label_Blue", "Blue"},
                  {"label_Opacity", "Opacity"}, {"label_selected", "Select Color"}};
    for (const auto& l : labels) {
        const QList<QLabel*> found = p->findChildren<QLabel*>(QLatin1String(l.name));
        // Exactly one label may carry each name: a missing one would leave front() without an
        // element, and a second one would make the lookup by name ambiguous. The names are matched
        // with their case, as in label_X and label_y.
        ASSERT_EQ(found.size(), 1) << l.name;
        EXPECT_EQ(found.front()->text(), QLatin1String(l.text)) << l.name;
    }
}

// The selection emptied under the open page: a crop click or a PGM edit switch finds no
// layer and leaves everything as it is.
TEST_F(LayerPageInput, withTheSelectionEmptiedCropAndPgmEditChangesDoNothing)
{
    cropWholeInput();
    select({pvw[0]});
    auto* p = open<LayerSupplementInput>();
    ASSERT_TRUE(p->cropCheckBox()->isEnabled());
    ASSERT_TRUE(p->isEnabled());
    Model::object_brige::instance()->clearLayerList();
    // Only the recorder is cleared, and below its raw list is checked instead of sent(), so a call
    // of another kind or on another model fails the test too.
    control::CallRecorder::instance()->clear();
    // The signal is emitted directly because click() would also flip the box; this way only the
    // page's reaction is tested.
    emit p->cropCheckBox()->clicked(false);
    // Flips whatever the flag is, so the screen sees a real change.
    screen->setPGMEditEnable(!screen->getPGMEditEnable());
    EXPECT_TRUE(control::CallRecorder::instance()->calls().empty());
    EXPECT_TRUE(pvw[0]->getCurrentLayerCrop().isEnabled());
    EXPECT_TRUE(p->isEnabled());
}

// A page disabled for a locked PGM layer stays disabled once the selection is emptied:
// with no layer there is nothing the PGM edit rule could allow.
TEST_F(LayerPageInput, aPageDisabledForAPgmLayerStaysDisabledWhenTheSelectionEmpties)
{
    // Locked before the page opens, so the page starts out disabled. The empty selection must keep
    // that state, and the preview layer selected afterwards must lift it.
    screen->setPGMEditEnable(false);
    select({pgm});
    auto* p = open<LayerSupplementInput>();
    ASSERT_FALSE(p->isEnabled());
    select({});
    EXPECT_FALSE(p->isEnabled());
    select({pvw[0]});
    EXPECT_TRUE(p->isEnabled());
}

// A colour the device takes is not reported as refused, and the editor keeps it.
TEST_F(LayerPageInput, anAcceptedColourIsNotReportedAsRefused)
{
    pvw[0]->setLayerSource(uchar(0));
    select({pvw[0]});
    auto* p = open<LayerSupplementInput>();
    p->colorEditor()->button()->click();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(pvw[0]->getLayerColor(), QColor(0, 0, 0, 255));
    // The accepted colour changes the model, and the page follows that change; neither step may be
    // taken for a refusal.
    EXPECT_EQ(statusCount(Programming::Internal::LayerPages::refusedEditMessage()), 0);
}

// A passive layer whose key is also an input's number has no input to crop: the crop
// editor offers nothing rather than that input's picture.
TEST_F(LayerPageInput, aPassiveLayerOffersNoCropRange)
{
    // The layer's passive key 0 is also the number of the 1920 x 1080 input. Looking it up as an
    // input would give a width range of 64..1920 instead of 0..0.
    pvw[0]->setLayerSource(uchar(0));
    select({pvw[0]});
    auto* p = open<LayerSupplementInput>();
    EXPECT_EQ(range(p->cropEditor()->widthSlider()), QStringLiteral("0..0"));
    EXPECT_EQ(range(p->cropEditor()->heightSlider()), QStringLiteral("0..0"));
}

// A signal change arriving with the selection emptied under the open page leaves it as
// it is: there is no layer to show.
TEST_F(LayerPageInput, aSignalChangeWithNoSelectedLayerLeavesThePage)
{
    cropWholeInput();
    select({pvw[0]});
    auto* p = open<LayerSupplementInput>();
    Model::object_brige::instance()->clearLayerList();
    // Emitted without settle() after the list was emptied, so the page meets the signal while it
    // still shows the first layer's crop.
    Model::object_brige::instance()->signal_connectorSignalChanged({});
    EXPECT_TRUE(p->cropCheckBox()->isChecked());
    EXPECT_TRUE(sent().empty());
}
