// The colour page against the demo device: what each action sends, what loading sends,
// the capability and PGM rules, and a refused edit.

#include "tst_layerpage_fixture.h"

#include "layersupplementcolor.h"
#include "layersupplementshared.h"

#include <korvowidgets/supplememtcolorwidget.h>
#include <korvowidgets/zelkslidereditwidget.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using namespace layerpagetest;
using Programming::Internal::LayerSupplementColor;

namespace {

// Drives the open page through its sliders, buttons and check boxes, then compares the recorded
// layer updates with the values the model and the page hold afterwards. A test first puts values
// into the demo layers, then selects layers, then opens the page. Opening ends by clearing the
// records, so sent() and statusCount() tell only of what the test did next. Selecting again while
// the page is open makes it load another layer, and select() lets the queued events run before it
// returns.
class LayerPageColor : public LayerPageTest
{
};

using Action = std::function<void(LayerSupplementColor*)>;

// Two pairs in expected stand for two separate updates with one key each, as in the hue/saturation
// reset, not for one update with two keys.
struct ColorCase
{
    const char* name;
    Action action;
    // One map per call, in order: key -> value as s_RGBAll, int or bool.
    std::vector<std::pair<int, QVariant>> expected;
};

// QVariant does not convert a custom type by itself, so the value goes in through fromValue; its
// userType() is then what the loop below tests to choose the s_RGBAll comparison.
QVariant rgb(int r, int g, int b, int all)
{
    return QVariant::fromValue(s_RGBAll(r, g, b, all));
}

} // namespace

TEST_F(LayerPageColor, eachActionSendsItsMapToTheSelectedLayer)
{
    // The level sliders change only the last of the four numbers: a stored (20, 30, 40, 10) set to
    // 70 goes out as (20, 30, 40, 70). The resets replace all four with 50.
    const std::vector<ColorCase> cases = {
        {"brightness level keeps the stored colour",
         [](LayerSupplementColor* p) { p->brightnessEditor()->allSlider()->getSlider()->setValue(70); },
         {{37, rgb(20, 30, 40, 70)}}},
        {"contrast level", [](LayerSupplementColor* p) { p->contrastEditor()->allSlider()->getSlider()->setValue(65); },
         {{38, rgb(60, 61, 62, 65)}}},
        {"brightness reset sends the neutral level once",
         [](LayerSupplementColor* p) { p->brightnessEditor()->button()->click(); }, {{37, rgb(50, 50, 50, 50)}}},
        {"contrast reset", [](LayerSupplementColor* p) { p->contrastEditor()->button()->click(); },
         {{38, rgb(50, 50, 50, 50)}}},
        {"hue/saturation reset", [](LayerSupplementColor* p) { p->resetButton()->click(); },
         {{34, 0}, {36, 50}}},
        {"hue", [](LayerSupplementColor* p) { p->hueEditor()->getSlider()->setValue(-180); }, {{34, -180}}},
        {"saturation", [](LayerSupplementColor* p) { p->saturationEditor()->getSlider()->setValue(100); }, {{36, 100}}},
        {"mono", [](LayerSupplementColor* p) { p->monoCheckBox()->click(); }, {{52, true}}},
        {"reverse", [](LayerSupplementColor* p) { p->reverseCheckBox()->click(); }, {{53, true}}},
    };
    const auto layer = pvw[0];
    for (const ColorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one layer, so each starts by undoing what the row before changed. The
        // start values differ from those the actions send, which makes every action a real change.
        layer->setColorBrightnessRgb(s_RGBAll(20, 30, 40, 10));
        layer->setColorContrastRgb(s_RGBAll(60, 61, 62, 63));
        layer->setColorHue(12);
        layer->setColorSaturation(34);
        layer->setMonoEnabled(false);
        layer->setReverseEnabled(false);
        select({layer});
        auto* p = open<LayerSupplementColor>();
        c.action(p);
        const auto& s = sent();
        // An assertion, because the loop below indexes the expected pairs by the number of updates
        // recorded.
        ASSERT_EQ(s.size(), c.expected.size());
        for (size_t i = 0; i < s.size(); ++i) {
            const int key = c.expected[i].first;
            const QVariant& want = c.expected[i].second;
            // The whole key list is compared, so an update that carries an extra key fails even
            // when the expected value is right.
            EXPECT_EQ(s[i].keys, std::vector<int>{key});
            // The type held by the expected value decides how the recorded one is read: {52, true}
            // is read as bool, {34, -180} as int.
            if (want.userType() == qMetaTypeId<s_RGBAll>()) {
                const s_RGBAll got = s[i].value<s_RGBAll>(key);
                const s_RGBAll exp = want.value<s_RGBAll>();
                EXPECT_EQ(got, exp) << got.r() << "," << got.g() << "," << got.b() << "," << got.all();
            } else if (want.type() == QVariant::Bool) {
                EXPECT_EQ(s[i].value<bool>(key), want.toBool());
            } else {
                EXPECT_EQ(s[i].value<int>(key), want.toInt());
            }
        }
        // The page goes before the next row sets the model, so it cannot react to those setters.
        // open() alone would drop it only after the next page had been built.
        page.reset();
    }
}

TEST_F(LayerPageColor, oneChangeReachesEverySelectedLayerInOneBatch)
{
    select({pvw[0], pvw[1]});
    auto* p = open<LayerSupplementColor>();
    p->hueEditor()->getSlider()->setValue(40);
    const auto& s = sent();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].batchId, s[1].batchId);
    // Two updates with one batch number could still both be for the same layer; this rules that
    // out.
    EXPECT_NE(s[0].layer, s[1].layer);
    EXPECT_EQ(pvw[0]->getColorHue(), 40);
    EXPECT_EQ(pvw[1]->getColorHue(), 40);
}

TEST_F(LayerPageColor, loadingAndSwitchingLayersSendNothing)
{
    pvw[1]->setColorBrightnessRgb(s_RGBAll(1, 2, 3, 4));
    pvw[1]->setMonoEnabled(true);
    pvw[1]->setColorHue(-90);
    select({pvw[0]});
    auto* p = open<LayerSupplementColor>();
    // The page already shows the first layer here, so the second one's values are written into
    // filled controls, and that must not pass for edits by the user.
    select({pvw[1]});
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(p->brightnessEditor()->getAllValue(), 4);
    EXPECT_TRUE(p->monoCheckBox()->isChecked());
    EXPECT_EQ(p->hueEditor()->getCurValue(), -90);
    savePicture(QStringLiteral("layerpage-color"));
}

TEST_F(LayerPageColor, capabilitiesDecideTheMonoAndReverseRows)
{
    select({pvw[0]});
    auto* p = static_cast<LayerSupplementColor*>(open<LayerSupplementColor>());
    editModelDescription([](Model::s_DeviceConfig& c) {
        c.monoSupported = false;
        c.reverseSupported = true;
    });
    // It is the same device as before; setting it again comes after the new description is
    // registered, so that the open page can take it up.
    Model::object_brige::instance()->setActiveDevice(device);
    settle();
    // isHidden() tells whether the widget itself was hidden, whatever the state of the widgets
    // around it.
    EXPECT_TRUE(p->monoCheckBox()->isHidden());
    EXPECT_FALSE(p->reverseCheckBox()->isHidden());
    EXPECT_EQ(p->monoReverseTitle()->text(), QStringLiteral("reversecolor"));

    editModelDescription([](Model::s_DeviceConfig& c) { c.monoSupported = c.reverseSupported = false; });
    Model::object_brige::instance()->setActiveDevice(device);
    settle();
    EXPECT_TRUE(p->monoReverseTitle()->isHidden());
    EXPECT_EQ(p->monoReverseTitle()->text(), QStringLiteral("monocolor/reversecolor"));

    // With no active device (the last one removed) nothing describes the model: both rows.
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    settle();
    EXPECT_FALSE(p->monoCheckBox()->isHidden());
    EXPECT_FALSE(p->reverseCheckBox()->isHidden());
}

TEST_F(LayerPageColor, aPgmLayerOfAFrozenOrLockedScreenDisablesThePage)
{
    select({pgm});
    screen->setPGMFrozen(true);
    auto* p = open<LayerSupplementColor>();
    EXPECT_FALSE(p->isEnabled());
    // The screen is still frozen, so an enabled page shows that freezing holds back PGM layers
    // only.
    select({pvw[0]});
    EXPECT_TRUE(p->isEnabled());
    // Unfrozen first, so that the edit lock alone has to disable the page.
    screen->setPGMFrozen(false);
    screen->setPGMEditEnable(false);
    select({pgm});
    EXPECT_FALSE(p->isEnabled());
}

TEST_F(LayerPageColor, aRefusedEditShowsTheModelAgainAndSaysSo)
{
    control::testing::Script script;
    // Key 34 is the one a hue change sends, so the refusal meets the slider move below.
    script.when(control::testing::Match().modelClass(QStringLiteral("Model::Layer")).hasKey(34)).refuse("busy");
    pvw[0]->setColorHue(12);
    select({pvw[0]});
    auto* p = open<LayerSupplementColor>();
    p->hueEditor()->getSlider()->setValue(90);
    EXPECT_EQ(pvw[0]->getColorHue(), 12);
    EXPECT_EQ(p->hueEditor()->getCurValue(), 12);
    // Exactly one message: putting the slider back from 90 to 12 must not count as a second
    // refused edit.
    EXPECT_EQ(statusCount(Programming::Internal::LayerPages::refusedEditMessage()), 1);
}

// Nothing selected: a change has no layer to go to, so nothing is sent and no refusal shows.
TEST_F(LayerPageColor, withoutASelectedLayerAChangeSendsAndReportsNothing)
{
    select({});
    auto* p = open<LayerSupplementColor>();
    p->hueEditor()->getSlider()->setValue(40);
    p->resetButton()->click();
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(statusCount(Programming::Internal::LayerPages::refusedEditMessage()), 0);
}

// A selection change still on its way when the page is left must not wake the page up:
// a left page neither reloads nor sends.
TEST_F(LayerPageColor, aSelectionChangeArrivingAfterLeavingKeepsThePageQuiet)
{
    pvw[1]->setColorHue(-90);
    select({pvw[0]});
    auto* p = open<LayerSupplementColor>();
    const int shown = p->hueEditor()->getCurValue();
    auto* hub = Model::object_brige::instance();
    // The same steps as select() but without settle(), which would deliver the change before the
    // page is left.
    hub->clearLayerList();
    hub->appendSelectedLayer(pvw[1], screen);
    p->leaveWindow();
    settle();
    EXPECT_EQ(p->hueEditor()->getCurValue(), shown);
    p->hueEditor()->getSlider()->setValue(40);
    EXPECT_TRUE(sent().empty());
}
