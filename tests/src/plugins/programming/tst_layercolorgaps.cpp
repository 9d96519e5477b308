// The colour page: the mono and reverse rows per capability pair, and when it keeps its
// enabled state.

#include "tst_layerpage_fixture.h"

#include "layersupplementcolor.h"

#include <QCheckBox>
#include <QLabel>

using namespace layerpagetest;
using Programming::Internal::LayerSupplementColor;

namespace {

class LayerColorGaps : public LayerPageTest
{
};

} // namespace

// One supported switch keeps its row and the section title, which then names that switch.
TEST_F(LayerColorGaps, eachCapabilityPairShowsItsRowsAndTitle)
{
    struct Case
    {
        bool mono;
        bool reverse;
        const char* title;
    };
    const Case cases[] = {
        {true, false, "monocolor"},
        {false, true, "reversecolor"},
        {true, true, "monocolor/reversecolor"},
        {false, false, "monocolor/reversecolor"},
    };
    select({pvw[0]});
    auto* p = open<LayerSupplementColor>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        editModelDescription([&c](Model::s_DeviceConfig& config) {
            config.monoSupported = c.mono;
            config.reverseSupported = c.reverse;
        });
        Model::object_brige::instance()->setActiveDevice(device);
        settle();
        EXPECT_EQ(p->monoCheckBox()->isHidden(), !c.mono);
        EXPECT_EQ(p->reverseCheckBox()->isHidden(), !c.reverse);
        EXPECT_EQ(p->monoReverseTitle()->isHidden(), !c.mono && !c.reverse);
        EXPECT_EQ(p->monoReverseTitle()->text(), QLatin1String(c.title));
    }
    savePicture(QStringLiteral("layerpage-color-capabilities"));
}

// With nothing selected there is no layer to judge: the page keeps the state it had.
TEST_F(LayerColorGaps, aPageDisabledForAPgmLayerStaysDisabledWhenTheSelectionEmpties)
{
    select({pgm});
    screen->setPGMFrozen(true);
    auto* p = open<LayerSupplementColor>();
    ASSERT_FALSE(p->isEnabled());
    select({});
    EXPECT_FALSE(p->isEnabled());
}

// The PGM edit switch of the screen the page followed does not wake a left page.
TEST_F(LayerColorGaps, aLeftPageIgnoresThePgmEditSwitch)
{
    select({pgm});
    auto* p = open<LayerSupplementColor>();
    auto* hub = Model::object_brige::instance();
    hub->clearScreenList();
    hub->appendSelectedScreen(screen);
    settle();
    screen->setPGMEditEnable(false);
    ASSERT_FALSE(p->isEnabled()) << "the entered page follows the switch";
    screen->setPGMEditEnable(true);
    ASSERT_TRUE(p->isEnabled());
    p->leaveWindow();
    screen->setPGMEditEnable(false);
    EXPECT_TRUE(p->isEnabled());
}
