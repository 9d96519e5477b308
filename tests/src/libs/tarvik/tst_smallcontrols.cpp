// The input, output, material, slot and DVI controllers and the slot look-ups.

#include "controlfixture.h"

#include <tarvik/dvioptcontrol.h>
#include <tarvik/inputcontrol.h>
#include <tarvik/materialcontrol.h>
#include <tarvik/outputcontrol.h>
#include <tarvik/resources.h>
#include <tarvik/slotcontroler.h>

#include <model/connector.h>
#include <model/mvr.h>
#include <zelkvesa/dmtmanager.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Model;
using control::testing::Match;
using control::testing::Script;
using tarviktest::ControlFixture;

// Adds to the fixture one check that the table-driven tests share. It holds no state of its own:
// the edits and the look at the model come in as callables, and what was sent is read back from
// the fixture's call log.
class SmallControls : public ControlFixture
{
protected:
    // Refused by the device, the edit is false and leaves `written` false; accepted, it is
    // sent in one call, answers true and makes `written` true (an empty one is not asked).
    static void expectWrittenOnlyWhenTaken(const char* name, const std::function<bool()>& edit,
                                           const std::function<bool()>& written)
    {
        {
            // The refusal lasts only as long as this object, so the inner block must close before
            // the second try or that one would be refused as well.
            Script script;
            script.when(Match()).refuse(QStringLiteral("busy"));
            EXPECT_FALSE(edit()) << name;
            // Some edits have no result to look for in the model and pass an empty function;
            // calling one would throw std::bad_function_call.
            if (written) {
                EXPECT_FALSE(written()) << name;
            }
        }
        // Drops whatever the refused try left in the log, so that the count of one below belongs
        // to the accepted try alone. Callers also rely on this: after the helper returns, the log
        // holds just the accepted call.
        clearCalls();
        EXPECT_TRUE(edit()) << name;
        EXPECT_EQ(calls().size(), 1u) << name;
        if (written) {
            EXPECT_TRUE(written()) << name;
        }
    }
};

// Walks one input through name, crop, timing and colour edits. The steps share the input and the
// call log, so the log is cleared where a later step has to prove that nothing was sent.
TEST_F(SmallControls, inputEditsAreCheckedSentAndWritten)
{
    Input* input = device->findInput(0).data();
    Tarvik::InputControl control(input);
    // Setting the name it already has counts as success although no call is made.
    EXPECT_TRUE(control.updateGernalProperty({{Input::Name, any(input->getName())}}));
    EXPECT_TRUE(calls().empty()) << "an unchanged name is not sent";

    // A crop smaller than 64 on a side is enlarged, not refused: 10 x 10 is asked for and 64 x 64
    // is stored.
    ASSERT_TRUE(control.updateGernalProperty({{Input::Crop, any(QRect(0, 0, 10, 10))}}));
    EXPECT_EQ(input->getIntercept().size(), QSize(64, 64));

    EXPECT_FALSE(control.updateFrameTimingData({}));
    // The ratio is in ten-thousandths of the picture, so this is the lower right quarter: it
    // starts halfway across and down and is half as wide and half as high.
    input->setInterceptRatio(QRect(5000, 5000, 5000, 5000));
    clearCalls();
    EXPECT_TRUE(control.updateInputCrop(QRect(), QSize(1920, 1080)));
    EXPECT_TRUE(calls().empty()) << "same size, nothing to recompute";
    // The size passed in is only compared with the input's own; the crop is worked out from the
    // input's 1920 x 1080. Half of that gives 960 and 540, where half of the 1280 x 720 argument
    // would have given 640 and 360.
    ASSERT_TRUE(control.updateInputCrop(QRect(), QSize(1280, 720)));
    EXPECT_EQ(input->getIntercept(), QRect(960, 540, 960, 540));

    {
        Script script;
        script.when(Match()).refuse(QStringLiteral("no"));
        EXPECT_FALSE(control.updateColorData({{Input::Gamma, any(2.2)}}));
        EXPECT_NE(input->getColorProperty().getGamma(), 2.2);
    }
    EXPECT_FALSE(Tarvik::InputControl(nullptr).updateGernalProperty({{Input::Name, any(QStringLiteral("x"))}}));
}

// SL is the fallback wherever no usable capacity is found: no input, no connectors, or a connector
// whose mode is InvalidCapacity. Otherwise the mode set on the connector is passed through.
TEST_F(SmallControls, inputLayerCapacity)
{
    EXPECT_EQ(Tarvik::InputControl::getLayerCapacity(weak_RInput()), SL);
    EXPECT_EQ(Tarvik::InputControl::getLayerCapacity(std::vector<std::shared_ptr<Connector>>{}), SL);
    const auto input = device->findInput(1);
    const auto connector = input->getConnectors().front();
    struct Row
    {
        CapacityMode connector;
        CapacityMode expected;
    };
    // DL and K4 come back unchanged, while InvalidCapacity must not leak out and turns into SL.
    for (const Row& row : {Row{DL, DL}, Row{K4, K4}, Row{InvalidCapacity, SL}}) {
        connector->setCapacityMode(row.connector);
        EXPECT_EQ(Tarvik::InputControl::getLayerCapacity(input), row.expected) << int(row.connector);
    }
}

// Even a real input of the device yields no layer input, and the name of an existing input is not
// reported as one. Callers must therefore be ready for a null result.
TEST_F(SmallControls, layerInputsAreNeitherMadeNorFound)
{
    Tarvik::InputControl control(device->findInput(0).data());
    EXPECT_EQ(control.appendLayerInput(device->findInput(0).data()), nullptr);
    EXPECT_EQ(Tarvik::InputControl(nullptr).appendLayerInput(nullptr), nullptr);
    EXPECT_FALSE(control.isLayerInputExist(device->findInput(0)->getName()));
    // The cast selects the overload that takes a pointer, as opposed to the one above that takes a
    // name.
    EXPECT_FALSE(control.isLayerInputExist(static_cast<Model::LayerInput*>(nullptr)));
    EXPECT_TRUE(calls().empty());
}

// Refused by the device, an input edit is false and leaves the model as it was; accepted,
// it is sent once, answers true and is written.
TEST_F(SmallControls, inputEditsAreWrittenOnlyWhenTheDeviceTakesThem)
{
    Input* input = device->findInput(0).data();
    Tarvik::InputControl control(input);
    // The new values are derived from the current ones so that they are sure to differ. Otherwise
    // the check that nothing was written after a refusal would fail, the model already holding the
    // wanted value.
    const bool hdcp = !input->getHDCPEncrypted();
    const double gamma = input->getColorProperty().getGamma() + 0.5;
    Zelk::VESA::s_DMTSchemaData timing;
    ASSERT_TRUE(Zelk::VESA::DMTManager::instance()->GetDMTData(QSize(1280, 720), 60.0f, timing));
    // Guards the timing row for the same reason: if the input were already at 1280 x 720, its
    // `written` would be true before the edit.
    ASSERT_NE(input->getFrameRate(), QSize(1280, 720));
    QString error;
    struct Row
    {
        const char* name;
        std::function<bool()> edit;
        control::Api api;              // how the device is asked
        int key;                       // a key the device is sent
        size_t keys;                   // how many keys it is sent
        const char* text;              // what the key holds as sent; null: not compared
        std::function<bool()> written; // empty: the edit writes nothing itself
    };
    const control::Api update = control::Api::Update;
    const control::Api query = control::Api::Query;
    // The rows run in order on one input, so each starts from the model the earlier ones left
    // behind. The lambdas capture locals by reference and must not outlive this test.
    const Row rows[] = {
        {"general",
         [&] {
             return control.updateGernalProperty({{Input::Name, any(QStringLiteral("Camera 9"))},
                                                  {Input::HDCP, any(hdcp)},
                                                  {Input::TestPatternKey, any(3u)},
                                                  {Input::LedColor, any(Led_Purple)},
                                                  {Input::KeyPageAdd, any(qMakePair(1u, 4u))}});
         },
         update, Input::Name, 5, "\"Camera 9\"",
         [&] {
             return input->getName() == QStringLiteral("Camera 9") && input->getHDCPEncrypted() == hdcp
                 && input->getTestPattern() == 3u && input->getLedColor() == Led_Purple
                 && input->isBindKeyPad(qMakePair(1u, 4u));
         }},
        {"read", [&] { return control.readGernalProperty({{Input::InterlaceRead, any(true)}}); },
         query, Input::InterlaceRead, 1, "true", {}},
        {"colour", [&] { return control.updateColorData({{Input::Gamma, any(gamma)}}); }, update, Input::Gamma, 1, nullptr,
         [&] { return input->getColorProperty().getGamma() == gamma; }},
        {"timing", [&] { return control.updateFrameTimingData({{Input::FrameTiming, any(timing)}}); },
         update, Input::FrameTiming, 1, nullptr, [&] { return input->getFrameRate() == QSize(1280, 720); }},
        {"cut-out colour", [&] { return control.updateCutoutColor(); }, query, Input::CutoutColorQuery, 1, "true", {}},
        {"live capture", [&] { return control.liveCapture(error); }, update, Input::LiveCapture, 1, "true", {}},
        // The timing the input holds is not sent again: the whole input goes alone.
        {"full detail", [&] { return control.updateInputFullDetail(); }, update, Input::FullDetail, 1, nullptr, {}},
    };
    for (const Row& row : rows) {
        expectWrittenOnlyWhenTaken(row.name, row.edit, row.written);
        // Taken after the helper has cleared the refused try, so the front entry is the accepted
        // call.
        const auto sent = calls();
        ASSERT_FALSE(sent.empty()) << row.name;
        EXPECT_EQ(sent.front().api, row.api) << row.name;
        // A key that was not sent gives a null here, so the assertion has to stand before the text
        // is read.
        const auto* value = sent.front().valueOf(row.key);
        ASSERT_TRUE(value) << row.name;
        if (row.text) {
            EXPECT_EQ(value->text, QString::fromLatin1(row.text)) << row.name;
        }
        // Catches extra keys riding along: the general edit must send exactly its five, the other
        // rows a single one.
        EXPECT_EQ(sent.front().values.size(), row.keys) << row.name;
    }
}

// Without an input, or with an input of no device where the operation needs one, nothing
// is sent and the answer is false.
TEST_F(SmallControls, inputEditsWithoutInputOrDeviceSendNothing)
{
    Input loose;
    // Sets a ratio so that the crop check below does not run on an input that never had one.
    loose.setInterceptRatio(QRect(0, 0, 5000, 5000));
    QString error;
    // The cast is needed because a braced list of a bare nullptr and an Input pointer has no
    // common type to deduce.
    for (Input* input : {static_cast<Input*>(nullptr), &loose}) {
        Tarvik::InputControl control(input);
        const char* which = input ? "no device" : "no input";
        EXPECT_FALSE(control.updateGernalProperty({{Input::Name, any(QStringLiteral("x"))}})) << which;
        EXPECT_FALSE(control.readGernalProperty({{Input::InterlaceRead, any(true)}})) << which;
        EXPECT_FALSE(control.updateColorData({{Input::Gamma, any(2.2)}})) << which;
        EXPECT_FALSE(control.updateFrameTimingData({{Input::FrameTiming, any(loose.getFrameTiming())}})) << which;
        EXPECT_FALSE(control.updateInputFullDetail()) << which;
        EXPECT_FALSE(control.updateInputCrop(QRect(), QSize(1, 1))) << which;
    }
    // These two are asked only without an input; an input of no device is not covered for them.
    // The empty log below then speaks for every call in this test.
    EXPECT_FALSE(Tarvik::InputControl(nullptr).updateCutoutColor());
    EXPECT_FALSE(Tarvik::InputControl(nullptr).liveCapture(error));
    EXPECT_TRUE(calls().empty());
}

// The crop follows its ratio onto a new picture size, rounded, and stays inside the picture.
TEST_F(SmallControls, inputCropFollowsItsRatioInsideThePicture)
{
    Input* input = device->findInput(0).data();
    // The expected crops in the table are computed from this size, so the test stops here if the
    // fixture's input has another.
    ASSERT_EQ(input->getFrameRate(), QSize(1920, 1080));
    struct Row
    {
        QRect ratio;
        QRect crop;
    };
    // The second row shows the rounding: 1/10000 of 1920 is 0.192 and becomes 0, while 3333/10000
    // is 639.9 and becomes 640. The third shows the limit: 6000/10000 of 1920 is 1152, but from
    // 960 only 960 are left, and in height 648 is cut to 540 in the same way.
    const Row rows[] = {
        {QRect(0, 0, 10000, 10000), QRect(0, 0, 1920, 1080)},
        {QRect(1, 1, 3333, 3333), QRect(0, 0, 640, 360)},
        {QRect(5000, 5000, 6000, 6000), QRect(960, 540, 960, 540)},
    };
    for (const Row& row : rows) {
        input->setInterceptRatio(row.ratio);
        // Any size other than the input's own would do here; it just has to differ, or the crop
        // would not be recomputed.
        ASSERT_TRUE(Tarvik::InputControl(input).updateInputCrop(QRect(), QSize(1280, 720)));
        EXPECT_EQ(input->getIntercept(), row.crop) << row.ratio.x() << "," << row.ratio.width();
    }
}

TEST_F(SmallControls, outputTimingAndBatchEdits)
{
    Output* output = device->findOutput(0).data();
    Zelk::VESA::s_DMTSchemaData timing;
    ASSERT_TRUE(Zelk::VESA::DMTManager::instance()->GetDMTData(QSize(1280, 720), 60.0f, timing));
    ASSERT_TRUE(Tarvik::OutputControl(output).updateFrameTimingData({{Output::FrameTiming, any(timing)}}));
    // The timing reaches past the output to its connectors, and both the set and the actual size
    // of each one must follow.
    for (const auto& connector : output->getConnectors()) {
        EXPECT_EQ(connector->getFrameRate(), QSize(1280, 720));
        EXPECT_EQ(connector->getActualFrameRate(), QSize(1280, 720));
    }
    // With the crop off, the active area is the whole picture at the new timing; once the crop is
    // enabled, it is the crop rectangle itself.
    EXPECT_EQ(Tarvik::OutputControl(output).getOutpoutActiveRect(), QRect(0, 0, 1280, 720));
    output->setInterceptEnable(true);
    output->setIntercept(QRect(100, 50, 800, 600));
    EXPECT_EQ(Tarvik::OutputControl(output).getOutpoutActiveRect(), QRect(100, 50, 800, 600));

    auto loose = std::make_unique<Output>();
    clearCalls();
    // The output without a device stands between two good ones, so a loop that checked and sent
    // one output at a time would already have sent the first. All outputs have to be checked
    // before anything goes out.
    EXPECT_FALSE(Tarvik::OutputControl::updateGeneralData({output, loose.get(), device->findOutput(1).data()},
                                                          {{Output::Name, any(QStringLiteral("x"))}}));
    EXPECT_TRUE(calls().empty()) << "nothing is sent when one output has no device";
    ASSERT_TRUE(Tarvik::OutputControl::updateGeneralData({output, device->findOutput(1).data()},
                                                         {{Output::FeatherWidth, any(12)}}));
    // Looks at the second output of the batch, since a write that stopped after the first would go
    // unnoticed otherwise.
    EXPECT_EQ(device->findOutput(1)->getFeatherWidth(), 12);
}

// A timing edit needs the timing and an output on a device; otherwise nothing is sent.
TEST_F(SmallControls, outputTimingWithoutTimingOrDeviceSendsNothing)
{
    Output* output = device->findOutput(0).data();
    Output loose;
    const QString name = output->getName();
    EXPECT_FALSE(Tarvik::OutputControl(output).updateFrameTimingData({}));
    // A map that lacks the timing key is refused as a whole: the name in it is not applied on the
    // side, as the last check confirms.
    EXPECT_FALSE(Tarvik::OutputControl(output).updateFrameTimingData({{Output::Name, any(QStringLiteral("x"))}}));
    EXPECT_FALSE(Tarvik::OutputControl(&loose).updateFrameTimingData({{Output::FrameTiming, any(output->getFrameTiming())}}));
    EXPECT_FALSE(Tarvik::OutputControl(nullptr).updateFrameTimingData({{Output::FrameTiming, any(output->getFrameTiming())}}));
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(output->getName(), name);
}

// Only the card of the output's first connector counts for the VPU question.
TEST_F(SmallControls, outputVpuComesFromTheFirstConnectorsCard)
{
    const auto first = std::make_shared<Slot>();
    const auto later = std::make_shared<Slot>();
    const auto vpu = std::make_shared<Slot>();
    // The VPU goes on the later card first, so that the answer can be seen to change only when the
    // first card gets one.
    later->addVPU(vpu);
    {
        Output output;
        // A connector can belong to an output without having a card; the look-up has to cope with
        // the null slot.
        output.addConnector(nullptr, std::make_shared<Connector>());
        EXPECT_FALSE(Tarvik::OutputControl(&output).containsVPU()) << "first connector on no card";
    }
    Output output;
    // The order of these two calls sets which connector is the first, and with it which card is
    // asked.
    output.addConnector(first, first->addConnector());
    output.addConnector(later, later->addConnector());
    EXPECT_FALSE(Tarvik::OutputControl(&output).containsVPU()) << "only a later card has a VPU";
    first->addVPU(vpu);
    EXPECT_TRUE(Tarvik::OutputControl(&output).containsVPU());
    EXPECT_FALSE(Tarvik::OutputControl(nullptr).containsVPU());
    EXPECT_TRUE(calls().empty());
}

TEST_F(SmallControls, outputPropertiesChangeOnlyWhenTheDeviceTakesThem)
{
    Output* output = device->findOutput(0).data();
    const auto before = output->getMixType();
    // Picks a mix type the output does not have now, so that both the refusal and the change can
    // be seen.
    const auto other = before == IOProperty::Mix2x1 ? IOProperty::Mix1x2 : IOProperty::Mix2x1;
    Output* second = device->findOutput(1).data();
    const int tone = output->getColorProperty().getTone();
    {
        Script script;
        script.when(Match()).refuse(QStringLiteral("busy"));
        EXPECT_FALSE(Tarvik::OutputControl(output).updateGernalProperty({{Output::MixTypeKey, any(other)}}));
        EXPECT_EQ(output->getMixType(), before);
        // The batch form is refused along with the single one, and must leave the tone of its
        // first output alone.
        EXPECT_FALSE(Tarvik::OutputControl::updateColorData({output, second}, {{Output::Tone, any(tone + 5)}}));
        EXPECT_EQ(output->getColorProperty().getTone(), tone);
    }
    // The script ended with the block above, so the very same edit is now accepted.
    ASSERT_TRUE(Tarvik::OutputControl(output).updateGernalProperty({{Output::MixTypeKey, any(other)}}));
    EXPECT_EQ(output->getMixType(), other);
    // An output on no connector has no card and so no VPU.
    Output loose;
    EXPECT_FALSE(Tarvik::OutputControl(&loose).containsVPU());
}

TEST_F(SmallControls, outputDviSendsAllThreeOptions)
{
    Output* output = device->findOutput(2).data();
    // Remembered to show that an option which is sent but was not asked to change keeps its value
    // in the model.
    const auto capacity = output->getDvi().getConnectorCapacity();
    // The caller gives only the colour range, yet bit depth, colour space and capacity must all be
    // in the one call; the values not given are filled in by the control.
    ASSERT_TRUE(Tarvik::OutputControl(output).updateDviConnector(
        {{Tarvik::DVIOptControl::ColorRange, any(DVIOpt::ColorRange(1))}}));
    const auto sent = calls();
    ASSERT_EQ(sent.size(), 1u);
    for (int key : {Output::BitDepthKey, Output::ColorSpaceKey, Output::DviCapacity})
        EXPECT_TRUE(sent.front().hasKey(key)) << key;
    EXPECT_EQ(output->getDvi().getColorRange(), DVIOpt::ColorRange(1));
    EXPECT_EQ(output->getDvi().getConnectorCapacity(), capacity);
    EXPECT_FALSE(Tarvik::OutputControl(output).containsVPU());
}

// Refused by the device, a single-output edit is false and leaves the model as it was;
// accepted, it is sent once and written.
TEST_F(SmallControls, singleOutputEditsAreWrittenOnlyWhenTheDeviceTakesThem)
{
    Output* output = device->findOutput(2).data();
    const int tone = output->getColorProperty().getTone();
    // Takes whichever of the two ranges is not set at present, so the edit is a real change.
    const auto range = output->getDvi().getColorRange() == DVIOpt::Full ? DVIOpt::Limited : DVIOpt::Full;
    struct Row
    {
        const char* name;
        std::function<bool()> edit;
        std::function<bool()> written; // empty: the edit writes nothing itself
    };
    const Row rows[] = {
        {"colour", [&] { return Tarvik::OutputControl(output).updateColorData({{Output::Tone, any(tone + 5)}}); },
         [&] { return output->getColorProperty().getTone() == tone + 5; }},
        {"DVI",
         [&] {
             return Tarvik::OutputControl(output).updateDviConnector({{Tarvik::DVIOptControl::ColorRange, any(range)}});
         },
         [&] { return output->getDvi().getColorRange() == range; }},
        {"read", [&] { return Tarvik::OutputControl(output).readFullDetail({{Output::FullDetail, any(device->findOutput(2))}}); },
         {}},
    };
    for (const Row& row : rows)
        expectWrittenOnlyWhenTaken(row.name, row.edit, row.written);
    clearCalls();
    // An empty read succeeds without a call, unlike an empty timing edit, which is answered with
    // false.
    EXPECT_TRUE(Tarvik::OutputControl(output).readFullDetail({})) << "nothing to read";
    EXPECT_TRUE(calls().empty());
}

TEST_F(SmallControls, materialEditsPerType)
{
    const auto logo = device->getLogos().front();
    ASSERT_TRUE(Tarvik::MaterialControl(logo).updateGeneralProperty({{Materail::Name, any(QStringLiteral("Brand"))}}));
    EXPECT_EQ(logo->getName(), QStringLiteral("Brand"));
    // The device tells materials apart by number: 1 for a logo here, 0 for a background below.
    EXPECT_EQ(calls().front().materialType, 1);
    // An empty query is still sent. If it were not, the last call in the log would be the logo
    // edit and its type would be 1.
    EXPECT_TRUE(Tarvik::MaterialControl(device->getBKGs().front()).queryMaterailData({}));
    EXPECT_EQ(calls().back().materialType, 0);
    EXPECT_FALSE(Tarvik::MaterialControl(weak_materail()).updateMaterialFullDetail());

    // A material of a type the device does not know is neither sent nor changed.
    const auto unknown = device->getBKGs().front();
    const QString unknownName = unknown->getName();
    // 7 is neither BKG nor LOGO. The type is changed on the fixture's own background and put back
    // afterwards.
    unknown->setType(Materail::Type(7));
    const auto sentBefore = calls().size();
    EXPECT_FALSE(Tarvik::MaterialControl(unknown).updateGeneralProperty({{Materail::Name, any(QStringLiteral("Z"))}}));
    EXPECT_EQ(unknown->getName(), unknownName);
    EXPECT_EQ(calls().size(), sentBefore);
    unknown->setType(Materail::BKG);

    // This script lives to the end of the test and refuses everything from here on, so the edits
    // that must succeed have to come before it.
    Script script;
    script.when(Match()).refuse(QStringLiteral("no"));
    EXPECT_FALSE(Tarvik::MaterialControl(logo).updateGeneralProperty({{Materail::Name, any(QStringLiteral("X"))}}));
    EXPECT_EQ(logo->getName(), QStringLiteral("Brand"));
}

// Each material goes to the device once, in the form of its own type; a type the device
// does not know is not read, and a gone material is neither read nor written.
TEST_F(SmallControls, materialsGoOnceInTheFormOfTheirType)
{
    const Materail::Type types[] = {Materail::BKG, Materail::LOGO};
    for (const Materail::Type type : types) {
        const auto material = type == Materail::BKG ? device->getBKGs().front() : device->getLogos().front();
        for (const control::Api api : {control::Api::Update, control::Api::Query}) {
            // Clearing for every pair of type and call lets the count of one below prove that
            // nothing is sent twice.
            clearCalls();
            Tarvik::MaterialControl control(material);
            const bool done = api == control::Api::Update
                ? control.updateGeneralProperty({{Materail::Name, any(QStringLiteral("M"))}})
                : control.queryMaterailData({{Materail::Name, any(QStringLiteral("M"))}});
            EXPECT_TRUE(done) << type << control::apiName(api).toStdString();
            const auto sent = calls();
            ASSERT_EQ(sent.size(), 1u) << type << control::apiName(api).toStdString();
            EXPECT_EQ(sent.front().api, api) << type;
            // The enum value itself is the number the device gets, so reordering the types would
            // change what is sent.
            EXPECT_EQ(sent.front().materialType, int(type)) << type;
        }
    }
    clearCalls();
    const auto unknown = device->getBKGs().front();
    unknown->setType(Materail::Type(7));
    // Reading an unknown type answers true although nothing is sent, whereas editing one answers
    // false. A true result is thus no proof that the device was asked.
    EXPECT_TRUE(Tarvik::MaterialControl(unknown).queryMaterailData({{Materail::Name, any(QStringLiteral("M"))}}));
    EXPECT_FALSE(Tarvik::MaterialControl(weak_materail()).queryMaterailData({{Materail::Name, any(QStringLiteral("M"))}}));
    EXPECT_FALSE(Tarvik::MaterialControl(weak_materail()).updateGeneralProperty({{Materail::Name, any(QStringLiteral("M"))}}));
    EXPECT_TRUE(calls().empty());
}

// The control is built on slot 0 but asked about other positions, which it finds through that
// slot's device.
TEST_F(SmallControls, connectorBusyPerCardKind)
{
    const auto slot = device->getSlot(0);
    Tarvik::SlotControler control(slot);
    struct Row
    {
        const char* name;
        std::function<void()> prepare;
        int slotPos;
        int connector;
        bool busy;
    };
    // The rows depend on their order, since what `prepare` changes stays in place. Genlock, for
    // instance, is enabled once and the next row only switches its source, which shows that slot
    // 1, connector 3 is busy because of the sync source and not because genlock is on.
    const Row rows[] = {
        {"input on a layer", [] {}, 0, 0, true},
        {"unused input", [] {}, 1, 3, false},
        {"sync input with genlock on sync",
         [&] {
             device->setGenlockEnabled(true);
             device->setGenLockValue(Device::SyncInput);
             device->setSyncInpurID(uchar(device->getInputKeyNo(1, 3)));
         },
         1, 3, true},
        {"sync input with genlock on the reference",
         [&] { device->setGenLockValue(Device::GenLock); }, 1, 3, false},
        {"output on a screen", [] {}, 2, 0, true},
        {"output on no screen", [] {}, 3, 3, false},
        {"multiviewer with windows", [] {}, 4, 0, true},
        {"multiviewer disabled", [&] { device->setMVREnabled(false); }, 4, 0, false},
        {"no such slot", [] {}, 9, 0, false},
        {"input card connector without an input", [] {}, 1, 7, false},
        {"another card kind", [&] { device->addSlot(6, Slot::Other)->addConnector(); }, 6, 0, false},
    };
    for (const Row& row : rows) {
        row.prepare();
        EXPECT_EQ(control.isConnectorBusy(row.slotPos, row.connector), row.busy) << row.name;
    }
    // A card of no device counts as busy, while a slot position missing from a real device counts
    // as free.
    EXPECT_TRUE(Tarvik::SlotControler(std::make_shared<Slot>()).isConnectorBusy(0, 0)) << "no device";
}

TEST_F(SmallControls, slotSwitchInfoSkipsUnknownConnectors)
{
    const auto slot = device->getSlot(0);
    Slot::SwitchInfo known;
    known.connPos = 1;
    known.capacityMode = DL;
    Slot::SwitchInfo unknown;
    unknown.connPos = 9;
    // Position 9 has no connector on this card. Its entry is passed over without failing the edit,
    // and the valid entry beside it still takes effect.
    ASSERT_TRUE(Tarvik::SlotControler(slot).updateObject({{Slot::SwitchInfos, any(std::vector<Slot::SwitchInfo>{known, unknown})}}));
    EXPECT_EQ(slot->getConnector(1)->getCapacityMode(), DL);

    DVIOpt dvi;
    const auto bits = dvi.getColorSpaceBit();
    // Works directly on the value handed in, with no output or device behind it, and changes just
    // the option named in the map.
    EXPECT_TRUE(Tarvik::DVIOptControl().updateDviData(dvi, {{Tarvik::DVIOptControl::ColorRange, any(DVIOpt::ColorRange(1))}}));
    EXPECT_EQ(dvi.getColorRange(), DVIOpt::ColorRange(1));
    EXPECT_EQ(dvi.getColorSpaceBit(), bits);
}

// A card's connector setup changes in the model only after its device took it; a card
// of no device sends nothing.
TEST_F(SmallControls, slotEditsAreWrittenOnlyWhenTheDeviceTakesThem)
{
    const auto slot = device->getSlot(0);
    const auto before = slot->getConnector(1)->getCapacityMode();
    Slot::SwitchInfo info;
    info.connPos = 1;
    // Switches to the other of two modes, SL if the connector is at DL and DL otherwise, so that
    // the edit always changes something.
    info.capacityMode = before == DL ? SL : DL;
    // The vector holds a copy of `info`, so moving `info` to position 0 further down does not
    // alter this map.
    const Tarvik::SlotParameters map{{Slot::SwitchInfos, any(std::vector<Slot::SwitchInfo>{info})}};
    expectWrittenOnlyWhenTaken(
        "switch info", [&] { return Tarvik::SlotControler(slot).updateObject(map); },
        [&] { return slot->getConnector(1)->getCapacityMode() == CapacityMode(info.capacityMode); });

    clearCalls();
    const auto loose = std::make_shared<Slot>();
    loose->addConnector();
    // The loose card has a single connector, at position 0. Aiming at it makes sure the false
    // answer is not owed to a connector that does not exist.
    info.connPos = 0;
    EXPECT_FALSE(Tarvik::SlotControler(loose).updateObject({{Slot::SwitchInfos, any(std::vector<Slot::SwitchInfo>{info})}}));
    EXPECT_NE(loose->getConnector(0)->getCapacityMode(), CapacityMode(info.capacityMode));
    EXPECT_FALSE(Tarvik::SlotControler(nullptr).updateObject(map));
    EXPECT_FALSE(Tarvik::SlotControler(nullptr).updateFullDatail());
    EXPECT_TRUE(calls().empty());
}

TEST_F(SmallControls, slotLookups)
{
    // The test uses slots 2 and 3 as output cards and slots 0 and 1 as input cards. The counts
    // further down are taken after output 0 has got its second connector, so they depend on that
    // step.
    const auto outputSlot = device->getSlot(2);
    const auto other = device->getSlot(3);
    const auto output = device->findOutput(0);
    EXPECT_EQ(getSlotOfOutput(output), outputSlot);
    EXPECT_TRUE(isOutputContainsSlot(output, outputSlot));
    EXPECT_FALSE(isOutputContainsSlot(output, other));
    // An output spanning two slots belongs to the first, yet uses both.
    output->addConnector(other, other->getConnector(3));
    EXPECT_EQ(getSlotOfOutput(output), outputSlot);
    EXPECT_TRUE(isOutputContainsSlot(output, other));

    EXPECT_EQ(getScreensOfSlot(outputSlot).size(), 1u);
    EXPECT_EQ(getScreensOfSlot(other).size(), 2u);
    // Passing `screen` leaves none of this card's outputs, though the card has four. An empty
    // screen pointer does not mean an empty result: the other card still reports three.
    EXPECT_EQ(getOutputOfSlot(outputSlot, screen).size(), 0u);
    EXPECT_EQ(getOutputOfSlot(other, std::weak_ptr<Screen>()).size(), 3u);
    EXPECT_EQ(getOutputsOfSlot(outputSlot).size(), 4);
    EXPECT_EQ(getInputOfSlots(device->getSlot(0)).size(), 4);
    // The connector look-up must land on the same input object that its key number finds, not on
    // an equal copy.
    EXPECT_EQ(getInputsOfConnector(device->getSlot(1), 2).data(), device->findInput(uchar(device->getInputKeyNo(1, 2))).data());
    // A connector with no input, or an output asked of an input card, gives a null pointer that
    // callers have to test.
    EXPECT_TRUE(getInputsOfConnector(device->getSlot(1), 7).isNull());
    EXPECT_TRUE(getOutputsOfConnector(device->getSlot(0), 0).isNull());
}

} // namespace
