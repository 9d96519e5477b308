// The preset controller with damaged stored content: missing layers in a screen
// element, grid values that cannot describe a screen.

#include "controlfixture.h"

#include <tarvik/presetcontrol.h>

#include <model/objectbrige.h>
#include <model/preset.h>

#include <gtest/gtest.h>

namespace {

using namespace Model;
using Tarvik::PresetControl;
using tarviktest::ControlFixture;

class PresetGaps : public ControlFixture
{
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        Model::object_brige::instance()->setActiveDevice(device);
        pvwPreset = device->getPresets().at(0);
        pgmPreset = device->getPresets().at(1);
    }

    std::shared_ptr<Preset> pvwPreset;
    std::shared_ptr<Preset> pgmPreset;
};

// A missing entry among the stored layers has nothing to rebuild: the recall puts the
// other layers on PVW and does not touch the empty entry.
TEST_F(PresetGaps, aMissingStoredLayerIsSkippedByTheRecall)
{
    for (const bool toPGM : {false, true}) {
        SCOPED_TRACE(toPGM ? "PGM" : "PVW");
        SetUp();
        auto preset = toPGM ? pgmPreset : pvwPreset;
        auto elements = preset->getScreenElements();
        const auto stored = elements[0].m_layers;
        ASSERT_FALSE(stored.empty());
        elements[0].m_layers.insert(elements[0].m_layers.begin(), nullptr);
        preset->initPreset(elements);

        PresetControl control(preset);
        EXPECT_TRUE(toPGM ? control.applyGeneralPGMPresetToDevice() : control.applyGeneralPVWPresetToDevice());
        const auto pvw = screen->getPVWLayers();
        ASSERT_EQ(pvw.size(), stored.size());
        for (size_t i = 0; i < pvw.size(); ++i) {
            EXPECT_EQ(pvw[i]->getName(), stored[i]->getName());
        }
        EXPECT_FALSE(screen->getScreenTakeState());
    }
}

// Screen content of a preset that belongs to no device cannot be recalled anywhere.
TEST_F(PresetGaps, aPresetWithoutADeviceRecallsNothing)
{
    auto orphan = std::make_shared<Preset>();
    orphan->initPreset(pvwPreset->getScreenElements());
    ASSERT_TRUE(PresetControl(orphan).checkIsGeneralPreset());
    EXPECT_FALSE(PresetControl(orphan).applyGeneralPVWPresetToDevice());
    EXPECT_FALSE(PresetControl(orphan).applyGeneralPGMPresetToDevice());
    EXPECT_FALSE(PresetControl(nullptr).applyGeneralPVWPresetToDevice());
}

// The stored grid must describe the screen's outputs: both values positive and their
// product the output count. Values whose product only matches by sign or by
// overflow are a damaged record.
TEST_F(PresetGaps, aGridThatCannotDescribeTheScreenIsRefused)
{
    const int outputs = int(screen->getOutputs().size());
    ASSERT_EQ(outputs, 4);
    struct Row
    {
        int rows;
        int cols;
        bool valid;
    };
    const Row rows[] = {
        {2, 2, true}, {1, 4, true}, {4, 1, true}, {-2, -2, false}, {-1, -4, false}, {0, 4, false},
        // 4 * 1073741825 wraps to 4 in 32 bits.
        {4, 1073741825, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(row.rows).arg(row.cols).toStdString());
        auto elements = pvwPreset->getScreenElements();
        elements[0].m_rows = row.rows;
        elements[0].m_cols = row.cols;
        pvwPreset->initPreset(elements);
        QString message;
        EXPECT_EQ(PresetControl(pvwPreset).validGeneralPreset(message), row.valid);
        EXPECT_EQ(message, row.valid ? QStringLiteral("General screen content loaded successfully.")
                                     : QStringLiteral("(the number of output interfaces does not match)."));
    }
}

} // namespace
