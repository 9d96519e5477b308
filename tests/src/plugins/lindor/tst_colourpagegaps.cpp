// The input pop-up's Color page: what it shows of the selected input, what each control
// sends, its resets, its frozen-PGM tips, and a left page that sends and reads nothing.
#include "popupfixture.h"

#include "inputsupplementcolor.h"
#include "inputsupplementwidget.h"

#include <korvowidgets/groupwidget.h>
#include <korvowidgets/supplememtcolorwidget.h>
#include <korvowidgets/zelkslidereditwidget.h>

#include <model/layer.h>
#include <model/rgball.h>
#include <model/screen.h>

#include <QPushButton>

#include <functional>

using namespace lindortest;
using namespace Lindor::Internal;
namespace KW = Korvo::Widgets;

namespace {

class ColourPageGapsTest : public PopupFixture
{
protected:
    // Inputs 0 and 1 with colour values of their own; the Color page opened on input 0.
    InputSupplementColor* openOnTwoInputs()
    {
        m_rig = makeDevice({{0}, {1}});
        const int offsets[] = {0, 5};
        for (int key : {0, 1}) {
            auto input = m_rig->findInput(uchar(key));
            Model::ColorProperty& colour = input->getColorProperty();
            const int o = offsets[key];
            colour.setRgbBrightness(s_RGBAll(10 + o, 20 + o, 30 + o, 40 + o));
            colour.setRgbContrast(s_RGBAll(60 + o, 70 + o, 80 + o, 90 + o));
            colour.setGamma(1.5 + o / 100.0);
            colour.setTone(-45 + o);
            colour.setSaturation(33 + o);
        }
        activate(m_rig);
        select({m_rig->findInput(0)});
        m_host = openPopup();
        selectTab(m_host, InputSupplementWidget::ColorPage);
        return static_cast<InputSupplementColor*>(m_host->page(InputSupplementWidget::ColorPage));
    }
    // The values shown: brightness r, g, b, all; contrast r, g, b, all; gamma x 100; hue;
    // saturation.
    static std::vector<int> shown(InputSupplementColor* page)
    {
        std::vector<int> out;
        for (KW::SupplememtColorWidget* editor : {page->brightnessEditor(), page->contrastEditor()}) {
            const QColor c = editor->getColorData();
            out.insert(out.end(), {c.red(), c.green(), c.blue(), editor->getAllValue()});
        }
        for (KW::ZelkSliderLineEditWidget* editor : {page->gammaEditor(), page->hueEditor(), page->saturationEditor()})
            out.push_back(editor->getCurValue());
        return out;
    }
    static void clearCalls() { control::CallRecorder::instance()->clear(); }
    std::shared_ptr<Model::Device> m_rig;
    InputSupplementWidget* m_host = nullptr;
};

bool sameRgbAll(const s_RGBAll& a, const s_RGBAll& b)
{
    return a.r() == b.r() && a.g() == b.g() && a.b() == b.b() && a.all() == b.all();
}

} // namespace

// The page shows every value of the first selected input and follows the selection;
// filling the controls sends nothing.
TEST_F(ColourPageGapsTest, showsTheSelectedInputsValuesWithoutSendingThem)
{
    InputSupplementColor* page = openOnTwoInputs();
    ASSERT_TRUE(page);
    EXPECT_EQ(shown(page), std::vector<int>({10, 20, 30, 40, 60, 70, 80, 90, 150, -45, 33}));
    clearCalls();
    select({m_rig->findInput(1)});
    EXPECT_EQ(shown(page), std::vector<int>({15, 25, 35, 45, 65, 75, 85, 95, 155, -40, 38}));
    EXPECT_EQ(updateCount(), 0) << "a refill is not a change";
    savePicture(m_host->contentHolder(), QStringLiteral("colour-page-second-input.png"));
}

// One step of each control sends its own key once, brightness and contrast with the
// input's red, green and blue as they were.
TEST_F(ColourPageGapsTest, eachControlSendsItsKeyOnce)
{
    InputSupplementColor* page = openOnTwoInputs();
    ASSERT_TRUE(page);
    const auto input = m_rig->findInput(0);

    clearCalls();
    page->hueEditor()->slot_AddValue();
    EXPECT_EQ(updateCount(), 1);
    EXPECT_EQ(sent<int>(Model::Input::Tone), std::vector<int>({-44}));

    clearCalls();
    page->saturationEditor()->slot_Subtraction();
    EXPECT_EQ(updateCount(), 1);
    EXPECT_EQ(sent<int>(Model::Input::Saturation), std::vector<int>({32}));

    clearCalls();
    page->gammaEditor()->slot_AddValue();
    EXPECT_EQ(updateCount(), 1);
    ASSERT_EQ(sent<double>(Model::Input::Gamma).size(), 1u);
    EXPECT_DOUBLE_EQ(sent<double>(Model::Input::Gamma)[0], 1.51);

    const std::pair<int, std::function<KW::SupplememtColorWidget*()>> colours[] = {
        {Model::Input::RgbBrightness, [&] { return page->brightnessEditor(); }},
        {Model::Input::RgbContrast, [&] { return page->contrastEditor(); }},
    };
    const s_RGBAll expected[] = {s_RGBAll(10, 20, 30, 41), s_RGBAll(60, 70, 80, 91)};
    for (int i = 0; i < 2; ++i) {
        clearCalls();
        colours[i].second()->allSlider()->slot_AddValue();
        EXPECT_EQ(updateCount(), 1) << i;
        const auto values = sent<s_RGBAll>(colours[i].first);
        ASSERT_EQ(values.size(), 1u) << i;
        EXPECT_TRUE(sameRgbAll(values[0], expected[i])) << i;
    }
    EXPECT_TRUE(sameRgbAll(input->getContrastRGB(), s_RGBAll(60, 70, 80, 91))) << "the accepted value is kept";
}

// Each reset shows and sends its defaults: brightness and contrast 50 in every part,
// gamma 1.00, hue 0, saturation 50.
TEST_F(ColourPageGapsTest, theResetsShowAndSendTheDefaults)
{
    InputSupplementColor* page = openOnTwoInputs();
    ASSERT_TRUE(page);
    clearCalls();
    emit page->contrastEditor()->signal_buttonClicked();
    EXPECT_EQ(updateCount(), 1);
    const auto contrast = sent<s_RGBAll>(Model::Input::RgbContrast);
    ASSERT_EQ(contrast.size(), 1u);
    EXPECT_TRUE(sameRgbAll(contrast[0], s_RGBAll(50, 50, 50, 50)));

    clearCalls();
    emit page->brightnessEditor()->signal_buttonClicked();
    const auto brightness = sent<s_RGBAll>(Model::Input::RgbBrightness);
    ASSERT_EQ(brightness.size(), 1u);
    EXPECT_TRUE(sameRgbAll(brightness[0], s_RGBAll(50, 50, 50, 50)));
    EXPECT_TRUE(sent<s_RGBAll>(Model::Input::RgbContrast).empty());

    clearCalls();
    page->resetButton()->click();
    EXPECT_EQ(updateCount(), 3) << "the resets' own control changes send nothing more";
    EXPECT_EQ(sent<double>(Model::Input::Gamma), std::vector<double>({1.0}));
    EXPECT_EQ(sent<int>(Model::Input::Tone), std::vector<int>({0}));
    EXPECT_EQ(sent<int>(Model::Input::Saturation), std::vector<int>({50}));
    EXPECT_EQ(shown(page), std::vector<int>({50, 50, 50, 50, 50, 50, 50, 50, 100, 0, 50}));
}

// A left page sends nothing and keeps what it showed through selection changes; entered
// again it shows the input then selected.
TEST_F(ColourPageGapsTest, aLeftPageSendsAndReadsNothing)
{
    InputSupplementColor* page = openOnTwoInputs();
    ASSERT_TRUE(page);
    m_host->leaveWindow();
    clearCalls();
    page->hueEditor()->slot_AddValue();
    page->contrastEditor()->allSlider()->slot_AddValue();
    page->resetButton()->click();
    emit page->brightnessEditor()->signal_buttonClicked();
    EXPECT_EQ(updateCount(), 0);
    const std::vector<int> before = shown(page);
    select({m_rig->findInput(1)});
    EXPECT_EQ(shown(page), before);
    page->enterWindow();
    EXPECT_EQ(shown(page), std::vector<int>({15, 25, 35, 45, 65, 75, 85, 95, 155, -40, 38}));
    EXPECT_EQ(updateCount(), 0);
}

// A frozen PGM showing the input puts its tip on every section; another input's page
// shows none.
TEST_F(ColourPageGapsTest, aFrozenProgramShowsItsTipOnEverySection)
{
    m_rig = makeDevice({{0}, {1}});
    auto screen = m_rig->addScreen();
    auto layer = std::make_shared<Model::Layer>();
    layer->setLayerSource(Model::Layer::InputSource, 0);
    screen->bind2PGM(screen->addLayer(layer), layer);
    screen->setPGMFrozen(true);
    activate(m_rig);
    select({m_rig->findInput(0)});
    m_host = openPopup();
    selectTab(m_host, InputSupplementWidget::ColorPage);
    auto* page = static_cast<InputSupplementColor*>(m_host->page(InputSupplementWidget::ColorPage));
    ASSERT_TRUE(page);
    const auto groups = page->findChildren<KW::GroupWidget*>();
    ASSERT_EQ(groups.size(), 3);
    EXPECT_FALSE(page->isEnabled());
    for (KW::GroupWidget* group : groups) {
        EXPECT_TRUE(group->isTipVisible());
        EXPECT_FALSE(group->tip().isEmpty());
    }
    savePicture(m_host->contentHolder(), QStringLiteral("colour-page-frozen.png"));

    select({m_rig->findInput(1)});
    EXPECT_TRUE(page->isEnabled());
    for (KW::GroupWidget* group : groups) {
        EXPECT_FALSE(group->isTipVisible());
    }
}

// The shown input removed from the device under the open page: a step of any control has
// no input to go to and sends nothing.
TEST_F(ColourPageGapsTest, aStepAfterTheInputWasRemovedSendsNothing)
{
    InputSupplementColor* page = openOnTwoInputs();
    ASSERT_TRUE(page);
    ASSERT_TRUE(m_rig->removeInput(m_rig->findInput(0)));
    clearCalls();
    page->hueEditor()->slot_AddValue();
    page->gammaEditor()->slot_AddValue();
    page->contrastEditor()->allSlider()->slot_AddValue();
    EXPECT_EQ(updateCount(), 0);
}
