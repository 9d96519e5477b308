// The General page: the background role on either bus and its refusals, and the flip buttons,
// read from the call record.
#include "layerpopupfixture.h"

#include <control/testing/script.h>
#include <coreplugin/icore.h>
#include <tarvik/resourcechecks.h>

#include <korvowidgets/fixedbitlineeditex.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QStatusBar>

using Model::Layer;

namespace {
// Layer updates that carry the background flag (key 25): which layer and its value.
std::vector<std::pair<const void*, bool>> backgroundCalls()
{
    std::vector<std::pair<const void*, bool>> out;
    for (const control::CallRecord& r : control::CallRecorder::instance()->calls())
        if (r.modelClass == QLatin1String("Model::Layer") && r.hasKey(25))
            out.emplace_back(r.object.address, r.valueOf(25)->value.cast<bool>());
    return out;
}
} // namespace

class LayerGeneralGaps : public LayerGeneralFixture
{
};

// Unticking takes the role from a background layer only; a layer without it sends nothing.
TEST_F(LayerGeneralGaps, untickingSendsTheRoleOffOnlyForABackgroundLayer)
{
    pvw()[0]->setBackgroundEnable(true);
    select({pvw()[0]});
    QCheckBox* box = general()->backgroundBox();
    ASSERT_TRUE(box->isChecked());
    clearSent();
    box->setChecked(false);
    const auto off = backgroundCalls();
    ASSERT_EQ(off.size(), 1u);
    EXPECT_EQ(off[0].first, pvw()[0].get());
    EXPECT_FALSE(off[0].second);
    EXPECT_FALSE(pvw()[0]->getBackgroundEnable());
    EXPECT_EQ(pvw()[0]->getWindowRect().size(), QSize(800, 600));

    // Ticked without the resources, then unticked before the tip ends: nothing to take back.
    const QRectF full(m_screen->getScreenMosaicRect());
    for (int i = 0; i < 40 && ::CheckOperationResources(m_screen, full, pvw()[1], Layer::PVWScene); ++i) {
        auto extra = m_screen->addLayer();
        extra->setKeyNo(uchar(10 + i));
        extra->setWindowRect(m_screen->getScreenMosaicRect());
        m_screen->bind2PVW(extra);
    }
    ASSERT_FALSE(::CheckOperationResources(m_screen, full, pvw()[1], Layer::PVWScene));
    select({pvw()[1]});
    ASSERT_FALSE(box->isChecked());
    box->setChecked(true);
    ASSERT_FALSE(general()->backgroundTip()->text().isEmpty());
    clearSent();
    box->setChecked(false);
    EXPECT_TRUE(general()->backgroundTip()->text().isEmpty());
    EXPECT_TRUE(control::CallRecorder::instance()->calls().empty());
}

// On PGM the PGM material is unbound and the PGM bus cleared; the PVW bus keeps its roles.
TEST_F(LayerGeneralGaps, backgroundOnPGMReleasesThePGMBusOnly)
{
    const auto pgm = m_screen->getPGMLayers().front().first;
    m_screen->bindBKG2PGM(m_screen->getPVWBKG());
    ASSERT_TRUE(m_screen->getPGMBKG().isValid());
    pvw()[1]->setBackgroundEnable(true);
    select({pgm});
    clearSent();
    general()->backgroundBox()->setChecked(true);
    EXPECT_FALSE(m_screen->getPGMBKG().isValid());
    EXPECT_TRUE(m_screen->getPVWBKG().isValid());
    EXPECT_TRUE(pvw()[1]->getBackgroundEnable());
    EXPECT_TRUE(pgm->getBackgroundEnable());
    const auto calls = backgroundCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, pgm.get());
}

// The device refuses the role either way: the box shows the layer's role again and the
// status bar says the change was not taken.
TEST_F(LayerGeneralGaps, aRefusedBackgroundSpringsBackAndSaysSo)
{
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        pvw()[0]->setBackgroundEnable(!on);
        select({pvw()[1]});
        select({pvw()[0]});
        QCheckBox* box = general()->backgroundBox();
        ASSERT_EQ(box->isChecked(), !on);
        Core::ICore::statusBar()->clearMessage();
        control::testing::Script script;
        script.when(control::testing::Match().modelClass(QStringLiteral("Model::Layer")).hasKey(25))
            .refuse(QStringLiteral("busy"));
        box->setChecked(on);
        EXPECT_EQ(pvw()[0]->getBackgroundEnable(), !on);
        EXPECT_EQ(box->isChecked(), !on);
        EXPECT_EQ(Core::ICore::statusBar()->currentMessage(), "The device did not accept the change.");
    }
}

// Each flip button ends with its type and the two mirrors it stands for.
TEST_F(LayerGeneralGaps, eachFlipButtonSendsItsMirrors)
{
    struct Case
    {
        int button;
        bool hor;
        bool vert;
    };
    const Case cases[] = {{1, true, false}, {2, false, true}, {3, true, true}, {0, false, false}};
    select({pvw()[0]});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        clearSent();
        general()->flipGroup()->button(c.button)->click();
        const auto calls = sent();
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[1].get<int>(3), c.button);
        EXPECT_EQ(calls[1].get<bool>(54), c.hor);
        EXPECT_EQ(calls[1].get<bool>(55), c.vert);
        EXPECT_EQ(pvw()[0]->getHoriImageEnabled(), c.hor);
        EXPECT_EQ(pvw()[0]->getVertImageEnabled(), c.vert);
    }
}

// A refused mirror ends the flip: the flip type is not sent after it, the buttons show
// the layer's mirrors again and the status bar says the change was not taken.
TEST_F(LayerGeneralGaps, aRefusedMirrorSendsNoFlipType)
{
    select({pvw()[0]});
    ASSERT_TRUE(general()->flipGroup()->button(0)->isChecked());
    Core::ICore::statusBar()->clearMessage();
    clearSent();
    control::testing::Script script;
    script.when(control::testing::Match().modelClass(QStringLiteral("Model::Layer")).hasKey(54))
        .refuse(QStringLiteral("busy"));
    general()->flipGroup()->button(1)->click();
    const auto calls = sent();
    ASSERT_EQ(calls.size(), 1u) << "only the refused mirrors were asked for";
    EXPECT_EQ(calls[0].keys(), std::vector<int>({54, 55}));
    EXPECT_FALSE(pvw()[0]->getHoriImageEnabled());
    EXPECT_EQ(int(pvw()[0]->getFlipType()), 0);
    EXPECT_TRUE(general()->flipGroup()->button(0)->isChecked());
    EXPECT_EQ(Core::ICore::statusBar()->currentMessage(), "The device did not accept the change.");
}

// Controls that belong to one layer are open only while exactly one layer is selected.
TEST_F(LayerGeneralGaps, singleLayerControlsCloseForSeveralLayers)
{
    for (const bool several : {true, false}) {
        SCOPED_TRACE(several);
        if (several)
            select({pvw()[0], pvw()[1]});
        else
            select({pvw()[1]});
        EXPECT_EQ(general()->nameEdit()->isEnabled(), !several);
        EXPECT_EQ(general()->backgroundBox()->isEnabled(), !several);
        for (QAbstractButton* b : general()->flipGroup()->buttons()) {
            EXPECT_EQ(b->isEnabled(), !several);
        }
        for (QAbstractButton* b : general()->borderTypeGroup()->buttons()) {
            EXPECT_EQ(b->isEnabled(), !several);
        }
    }
}
