// The preset controller: validation messages, recall to PVW, PGM and AUX screens,
// information updates and the console key table.

#include "controlfixture.h"

#include <tarvik/presetcontrol.h>

#include <model/auxscreen.h>
#include <model/deviceconfigmanager.h>
#include <model/objectbrige.h>
#include <model/preset.h>

#include <gtest/gtest.h>

namespace {

using namespace Model;
using control::Api;
using control::testing::Match;
using control::testing::Script;
using Tarvik::PresetControl;
using tarviktest::ControlFixture;

// Checks the preset controller against the device, screens and presets that ControlFixture sets
// up. Stored content goes in through initPreset or initAuxParameter, a temporary PresetControl
// then validates or recalls it, and the tests read the outcome from the return value, the message,
// the screens' PVW layers and the list of recorded calls. SetUp must run first, since every test
// relies on the device and most on the two presets taken from it. Tests that count calls clear the
// list first where earlier steps may have added to it.
class PresetTest : public ControlFixture
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first: the lines below read the device, which this class
        // never assigns itself.
        ControlFixture::SetUp();
        // getKeyValue and getBindKeyPad are static and take no device argument, so the active
        // device is set before any test calls them.
        Model::object_brige::instance()->setActiveDevice(device);
        pvwPreset = device->getPresets().at(0);
        pgmPreset = device->getPresets().at(1);
        aux = device->getAuxScreens().front();
    }

    // Carries general screen content without an AUX part; its first screen element stores two
    // layers.
    std::shared_ptr<Preset> pvwPreset;
    // Carries both parts, two screens and one AUX screen, so a fault in the AUX part alone can
    // make it partly invalid.
    std::shared_ptr<Preset> pgmPreset;
    std::shared_ptr<AuxScreen> aux;
};

TEST_F(PresetTest, validationMessages)
{
    struct Row
    {
        const char* name;
        std::function<void()> arrange;
        // Points at the fixture member instead of copying it: SetUp assigns the member again for
        // each row, and a copy made with the table would still hold the preset of the first
        // set-up.
        std::shared_ptr<Preset>* preset;
        PresetControl::PresetMsgType result;
        QString message;
    };
    // The messages of the two parts are joined with no separator, so the expected texts run
    // together. A fault in the general part gives PresetInvalid, one in the AUX part only
    // PresetPartlyInvalid.
    const std::vector<Row> rows = {
        {"valid general", [] {}, &pvwPreset, PresetControl::PresetValid, "General screen content loaded successfully."},
        {"valid both", [] {}, &pgmPreset, PresetControl::PresetValid,
         "General screen content loaded successfully.aux screen content loaded successfully."},
        {"screen gone",
         [this] {
             auto e = pvwPreset->getScreenElements().front();
             // Key numbers count from 0 and the message counts from 1, so key 2 is reported as
             // screen 3.
             e.m_keyNo = 2;
             pvwPreset->initPreset({e});
         },
         &pvwPreset, PresetControl::PresetInvalid,
         "general screen content failed to loadthis preset screen: 3 is not found in current device."},
        {"outputs changed",
         [this] { screen->removeOutput(screen->getOutputs().front()); }, &pvwPreset, PresetControl::PresetInvalid,
         "general screen content failed to load(the number of output interfaces does not match)."},
        {"aux gone", [this] { device->removeAuxScreen(aux); }, &pgmPreset, PresetControl::PresetPartlyInvalid,
         "preset failed to loadThere is no 1 Aux screen"},
        {"aux outputs changed", [this] { aux->removeOutput(aux->getOutputs().front()); }, &pgmPreset,
         PresetControl::PresetPartlyInvalid, "preset failed to load(The number of output interfaces is inconsistent!)."},
    };
    for (const auto& row : rows) {
        // Each row damages the device or the preset, so the fixture is set up again to keep one
        // row's damage out of the next.
        SetUp();
        row.arrange();
        QString message = QStringLiteral("untouched");
        EXPECT_EQ(PresetControl(*row.preset).validPreset(message), row.result) << row.name;
        EXPECT_EQ(message, row.message) << row.name;
    }

    // With no content in either part the whole check passes and leaves the message alone. Asked
    // directly, both part checks fail, but only the general one writes a reason.
    auto empty = device->addPreset(5, Preset::FromPVW);
    QString message = QStringLiteral("untouched");
    EXPECT_EQ(PresetControl(empty).validPreset(message), PresetControl::PresetValid);
    EXPECT_EQ(message, "untouched");
    EXPECT_FALSE(PresetControl(empty).validGeneralPreset(message));
    EXPECT_EQ(message, "Invalid parent object");
    message = QStringLiteral("untouched");
    EXPECT_FALSE(PresetControl(empty).validAuxPreset(message));
    EXPECT_EQ(message, "untouched");
    EXPECT_FALSE(PresetControl(nullptr).validGeneralPreset(message));
    EXPECT_EQ(message, "Invalid preset object");
    // Screen content but no owner device: nothing to compare it with.
    auto orphan = std::make_shared<Preset>();
    orphan->initPreset(pvwPreset->getScreenElements());
    message = QStringLiteral("untouched");
    EXPECT_FALSE(PresetControl(orphan).validGeneralPreset(message));
    EXPECT_EQ(message, "Invalid parent object");
}

TEST_F(PresetTest, sourceCheckAfterARecall)
{
    QString message;
    EXPECT_TRUE(PresetControl(pvwPreset).checkSource(message));
    auto e = pvwPreset->getScreenElements().front();
    // The element is a copy, but its layer list holds shared pointers, so this changes the
    // preset's own layer and no initPreset is needed.
    e.m_layers.front()->setCapacity(K4);
    QString text;
    EXPECT_FALSE(PresetControl(pvwPreset).checkSource(text));
    EXPECT_EQ(text, QStringLiteral("The current input source %1 type is incorrect").arg(device->findInput(0)->getName()));
    // Key 200 matches no input, which gives a different message from an input that exists with the
    // wrong type.
    e.m_layers.front()->setLayerSource(Layer::InputSource, 200);
    EXPECT_FALSE(PresetControl(pvwPreset).checkSource(text));
    EXPECT_EQ(text, "The current source was not found!");
    // The resource check does not look for the missing source: it passes on the same preset that
    // checkSource has just refused.
    QString resources;
    EXPECT_TRUE(PresetControl(pvwPreset).validPresetResources(resources));
}

TEST_F(PresetTest, pvwRecallRebuildsTheScreensLayers)
{
    // A third PVW layer that the preset does not store. The recall must remove it, and this
    // pointer keeps it alive so that its key binding can be read afterwards.
    auto extra = pvwLayer(*screen, 7);
    // The pair is page first, then key: page 1, key 33.
    extra->setECKeyPageNo(qMakePair(1u, 33u));
    ASSERT_EQ(screen->getPVWLayers().size(), 3u);
    const auto stored = pvwPreset->getScreenElements().front().m_layers;
    ASSERT_EQ(stored.size(), 2u);

    ASSERT_TRUE(PresetControl(pvwPreset).updatePresetInfo({{Preset::RecallToPVW, any(quint16(1))}}));
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_TRUE(calls().front().hasKey(Preset::RecallToPVW));
    const auto pvw = screen->getPVWLayers();
    ASSERT_EQ(pvw.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        // The recall builds new layers from the stored ones. If the screen shared the preset's
        // objects, later edits on PVW would alter the preset.
        EXPECT_NE(pvw[i], stored[i]);
        EXPECT_NE(pvw[i]->getUniqueNo(), stored[i]->getUniqueNo()) << "the screen's own numbering";
        EXPECT_EQ(pvw[i]->getName(), stored[i]->getName());
        EXPECT_EQ(pvw[i]->getWindowRect(), stored[i]->getWindowRect());
        EXPECT_EQ(pvw[i]->getLayerSource(), stored[i]->getLayerSource());
    }
    EXPECT_FALSE(extra->isBindKeyPad()) << "the removed layer's key binding is dropped";
    EXPECT_FALSE(screen->getScreenTakeState());
}

TEST_F(PresetTest, pgmRecallSetsThePvwLogoPositionFromThePgmOne)
{
    auto e = pgmPreset->getScreenElements().front();
    e.m_logo = device->getLogos().front();
    e.m_logoKey = 0;
    // The two positions differ so that the result shows which one was used: a PGM recall has to
    // put 300, 400 on PVW, not 1, 2.
    e.m_pvwLogoPos = QPoint(1, 2);
    e.m_pgmLogoPos = QPoint(300, 400);
    // initPreset takes the full element list, so the changed element goes back beside the other
    // screen's.
    auto elements = pgmPreset->getScreenElements();
    elements[0] = e;
    pgmPreset->initPreset(elements);
    ASSERT_TRUE(PresetControl(pgmPreset).updatePresetInfo({{Preset::RecallToPGM, any(quint16(2))}}));
    EXPECT_EQ(screen->getPVWLogoPos(), QPoint(300, 400));
    EXPECT_EQ(screen->getPVWLogo().data(), device->getLogos().front().data());
    EXPECT_EQ(screen->getPVWLayers().size(), e.m_layers.size());
    // The AUX screen follows the preset, with every layer over its mosaic.
    ASSERT_EQ(aux->getPVWLayers().size(), 1u);
    EXPECT_EQ(aux->getPVWLayers().front()->getWindowRect(), aux->getScreenMosaicRect());
    EXPECT_TRUE(aux->getFollowedPreset());
    EXPECT_FALSE(aux->isScreenBeenTaked());
}

TEST_F(PresetTest, recallRefusals)
{
    // A screen gone after the check: the screens before it are rebuilt, the apply fails.
    const auto stored = pgmPreset->getScreenElements().front().m_layers;
    device->removeScreen(device->findScreen(1));
    EXPECT_FALSE(PresetControl(pgmPreset).applyGeneralPGMPresetToDevice());
    EXPECT_EQ(screen->getPVWLayers().size(), stored.size());

    // An AUX screen gone: the apply fails and no AUX screen stays marked as taken.
    auto second = device->addAuxScreen();
    auto auxElements = pgmPreset->getAuxScreenElement();
    auxElements.front().m_keyNo = 99;
    pgmPreset->initAuxParameter(auxElements);
    EXPECT_FALSE(PresetControl(pgmPreset).applyAuxPresetToDevice());
    EXPECT_FALSE(aux->isScreenBeenTaked());
    EXPECT_FALSE(second->isScreenBeenTaked());
    EXPECT_FALSE(aux->getScreenTakeState());
    // No preset, or a preset of no device, has nothing to recall.
    EXPECT_FALSE(PresetControl(nullptr).applyAuxPresetToDevice());
    EXPECT_FALSE(PresetControl(std::make_shared<Preset>()).applyAuxPresetToDevice());

    // Too many layers for the device: nothing is sent.
    clearCalls();
    // Two stored layers and twenty copies make 22 on the first screen.
    auto big = pvwPreset->getScreenElements();
    for (int i = 0; i < 20; ++i)
        big[0].m_layers.push_back(std::make_shared<Layer>(*big[0].m_layers.front()));
    pvwPreset->initPreset(big);
    EXPECT_FALSE(PresetControl(pvwPreset).updatePresetInfo({{Preset::RecallToPVW, any(quint16(1))}}));
    EXPECT_TRUE(calls().empty());

    // A refused load changes nothing.
    const auto pvw = screen->getPVWLayers();
    Script script;
    script.when(Match()).refuse("busy");
    EXPECT_FALSE(PresetControl(pgmPreset).updatePresetInfo({{Preset::RecallToPGM, any(quint16(2))}}));
    EXPECT_EQ(screen->getPVWLayers(), pvw);
    EXPECT_FALSE(PresetControl(std::make_shared<Preset>()).updatePresetInfo({{Preset::Name, any(QStringLiteral("x"))}}));
}

TEST_F(PresetTest, informationUpdatesAndKeyTable)
{
    ASSERT_TRUE(PresetControl(pvwPreset).updatePresetInfo({{Preset::Name, any(QStringLiteral("Opening"))}}));
    EXPECT_EQ(pvwPreset->getPresetName(), "Opening");
    {
        Script script;
        script.when(Match()).refuse("busy");
        EXPECT_FALSE(PresetControl(pvwPreset).updatePresetInfo({{Preset::Name, any(QStringLiteral("Closing"))}}));
        EXPECT_EQ(pvwPreset->getPresetName(), "Opening");
    }
    clearCalls();
    {
        Script script;
        // Only requests for the key table are refused, so the preset's own update still succeeds.
        script.when(Match().modelClass("Model::ECCommandItem")).refuse("no table");
        ASSERT_TRUE(PresetControl(pgmPreset).updatePresetInfo(
            {{Preset::KeyPageAdd, any(qMakePair(1u, 40u))}, {Preset::LedColor, any(Led_Green)}}))
            << "a refused key table is only logged";
    }
    EXPECT_TRUE(pgmPreset->isBindKeyPad(qMakePair(1u, 40u)));
    EXPECT_EQ(pgmPreset->getLedColor(), Led_Green);
    // One call updates the preset and the last one creates the key table, which is sent even when
    // it is then refused.
    ASSERT_EQ(calls().size(), 2u);
    EXPECT_EQ(calls().back().api, Api::Create);
    // The arguments run key first, then page, the reverse of the pair used for binding. Key 40 is
    // bound on both pages, and the page decides which preset is found.
    EXPECT_EQ(PresetControl::getKeyValue(40, 1), pgmPreset);
    EXPECT_EQ(PresetControl::getKeyValue(40, 0), pvwPreset);
    EXPECT_EQ(PresetControl::getKeyValue(39, 1), nullptr);

    // A device model without a description: nothing is sent.
    auto other = std::make_shared<Device>(quint16(0x1234));
    auto lone = other->addPreset(1, Preset::FromPVW);
    clearCalls();
    EXPECT_FALSE(PresetControl(lone).updatePresetInfo({{Preset::Name, any(QStringLiteral("x"))}}));
    EXPECT_TRUE(calls().empty());
}

TEST_F(PresetTest, freeConsoleKeys)
{
    // The table maps console positions 1 to 32 to key numbers, which do not follow the position
    // order: position 1 is key 40, position 16 is key 1.
    const auto table = PresetControl::getKeyPandMap();
    ASSERT_EQ(table.size(), 32u);
    EXPECT_EQ(table.at(1), 40);
    EXPECT_EQ(table.at(16), 1);
    EXPECT_EQ(table.at(17), 73);
    EXPECT_EQ(table.at(32), 65);

    // This preset holds key 40 on page 0, which has to be free for the first search.
    pvwPreset->clearECKeyPageNo();
    int page = 0;
    EXPECT_EQ(PresetControl::getBindKeyPad(page), 40);
    EXPECT_EQ(page, 0);
    for (int i = 1; i <= 8; ++i)
        pvwPreset->setECKeyPageNo(qMakePair(0u, unsigned(table.at(i))));
    // The search follows positions, not key numbers: with positions 1 to 8 bound it answers key 8,
    // although the table also holds key 1, further on.
    EXPECT_EQ(PresetControl::getBindKeyPad(page), 8);
    for (int p : {2, 3})
        for (const auto& entry : table)
            pgmPreset->setECKeyPageNo(qMakePair(unsigned(p), unsigned(entry.second)));
    page = 2;
    // Every key of page 2 is bound, and the search does not move to page 1, where key 40 is still
    // free.
    EXPECT_EQ(PresetControl::getBindKeyPad(page), -1);
    EXPECT_EQ(page, 2) << "the page is left alone";
    page = 1;
    EXPECT_EQ(PresetControl::getBindKeyPad(page), 40);
    // These lie just outside pages 0 to 3, on either side.
    for (int bad : {-1, 4}) {
        page = bad;
        EXPECT_EQ(PresetControl::getBindKeyPad(page), -1);
        EXPECT_EQ(page, bad);
    }
}

TEST_F(PresetTest, selectionAndSwitchingGuard)
{
    PresetControl control(pgmPreset);
    EXPECT_TRUE(control.presetScreenTbar());
    // A screen in the TBar state blocks switching, while ResourceOut does not.
    screen->setState(Screen::TBar);
    EXPECT_FALSE(control.presetScreenTbar());
    screen->setState(Screen::ResourceOut);
    EXPECT_TRUE(control.presetScreenTbar());

    std::vector<std::shared_ptr<Screen>> screens;
    std::vector<std::shared_ptr<AuxScreen>> auxScreens;
    ASSERT_TRUE(control.presetScreenValidSelect(screens, auxScreens));
    EXPECT_EQ(screens.size(), 2u);
    EXPECT_EQ(auxScreens.size(), 1u);
    ASSERT_TRUE(control.presetAppendSelectedScreen(screens, auxScreens));
    EXPECT_TRUE(device->isMultiScreens());
    std::vector<std::shared_ptr<Screen>> one{screen};
    std::vector<std::shared_ptr<AuxScreen>> none;
    // The new selection replaces the old one: going from two screens and an AUX screen to one
    // screen clears the multi-screen flag.
    ASSERT_TRUE(control.presetAppendSelectedScreen(one, none));
    EXPECT_FALSE(device->isMultiScreens());
    EXPECT_FALSE(PresetControl(std::make_shared<Preset>()).presetScreenTbar()) << "no owner device";
}

} // namespace

// A recall that brings the device's PVW layers to exactly its limit goes to the device;
// one layer more is refused before anything is sent.
TEST_F(PresetTest, aRecallUpToTheLayerLimitIsSentOneMoreIsRefused)
{
    const auto* config = DeviceConfigManager::instance()->findDeviceConfigByID(device->getModelID());
    ASSERT_TRUE(config);
    // Counts the PVW layers that stay after the recall. It starts from all screens, and the loop
    // below takes off those the preset covers, because their layers are replaced.
    int others = 0;
    for (const auto& s : device->getScreens())
        others += int(s->getPVWLayers().size());
    auto elements = pvwPreset->getScreenElements();
    ASSERT_FALSE(elements.empty());
    ASSERT_FALSE(elements[0].m_layers.empty());
    for (const auto& e : elements) {
        for (const auto& s : device->getScreens()) {
            if (s->getKeyNo() == e.m_keyNo) {
                others -= int(s->getPVWLayers().size());
                break;
            }
        }
    }
    int stored = 0;
    // Starts at 1 because the first element's layer list is resized below and must not be counted
    // here.
    for (int i = 1; i < elements.size(); ++i)
        stored += int(elements[i].m_layers.size());
    // With a limit of 16, 3 layers on other screens and 2 in the later elements, for example, the
    // first element could take 11.
    const int room = config->maxLayerCount - others - stored;
    ASSERT_GT(room, 0);
    const auto layer = elements[0].m_layers.front();
    // The refused count goes first, so it meets the device in the state from which the room was
    // worked out.
    for (const int count : {room + 1, room}) {
        SCOPED_TRACE(count);
        // Each pass starts from the unchanged elements, so the counts do not add up.
        auto sized = elements;
        sized[0].m_layers.clear();
        for (int i = 0; i < count; ++i)
            sized[0].m_layers.push_back(std::make_shared<Layer>(*layer));
        pvwPreset->initPreset(sized);
        clearCalls();
        EXPECT_EQ(PresetControl(pvwPreset).updatePresetInfo({{Preset::RecallToPVW, any(quint16(1))}}), count == room);
        EXPECT_EQ(calls().size(), count == room ? 1u : 0u);
    }
}
