// The pre-check: which keys it drops, clamps or adds, per model type.

#include <modelfixture.h>

#include <tarvik/modeldatamanager.h>

#include <model/connector.h>
#include <model/mvr.h>

#include <gtest/gtest.h>

namespace {

using namespace Model;
using Model::testing::ModelFixture;

// Feeds change maps to ModelDataManager::checkModelData, which edits the map in place by comparing
// it with a model object, and then inspects what is left in the map. Values equal to the model are
// dropped, rectangles and crops that are too small are widened, and borders are limited to the
// rectangle they belong to. The fixture supplies a fresh demo device with its first screen and
// that screen's first PVW layer. A null model object leaves the map as it was. Most tests are
// tables whose rows each start from their own copy of a map.
class PreCheck : public ModelFixture
{
protected:
    // gtest runs this before each test body, and the rectangle test calls it again for each row,
    // so it has to replace all three members with fresh objects.
    void SetUp() override
    {
        ModelFixture::SetUp();
        device = Model::testing::makeDemoDevice();
        screen = device->findScreen(0);
        layer = screen->getPVWLayers().front();
    }
    // The rectangle rule depends on the layer's device and does nothing for a layer without one,
    // so the device is held for the length of the test.
    std::shared_ptr<Device> device;
    std::shared_ptr<Screen> screen;
    std::shared_ptr<Layer> layer;
};

using LayerMap = std::map<Layer::ParameterType, any>;

// The minimum size comes from the layer's source, and a border already in the model is then
// measured against the widened rectangle. If that border no longer fits, the check adds a border
// key the caller did not send, so the new border travels with the new rectangle.
TEST_F(PreCheck, layerRectangleIsWidenedAndBordersFollow)
{
    struct Row
    {
        const char* name;
        // Changes the model before the check. The lambdas read the layer and device members when
        // they are called, so they work on the objects of the latest SetUp.
        std::function<void()> prepare;
        LayerMap map;
        QRect rect;
        int borderWidth; // -1: key absent
        int borderHeight;
    };
    // A limited border is the largest whole number below half the side: a width of 31 turns 20
    // into 15, and a height of 18 turns 9 into 8, because 9 would be exactly half. Each axis is
    // widened on its own, so 1x100 becomes 31x100, and the top left corner stays where the caller
    // put it.
    const Row rows[] = {
        {"input 1920x1080, mix 1x1", [] {}, {{Layer::WindowRect, any(QRect(5, 5, 1, 1))}}, QRect(5, 5, 31, 18), -1, -1},
        {"input border 20 limited by the new rect",
         [&] { layer->setBorderWidth(20); },
         {{Layer::WindowRect, any(QRect(0, 0, 1, 1))}},
         QRect(0, 0, 31, 18),
         15,
         -1},
        {"input border height 9 limited to less than half the new rect's 18",
         [&] { layer->setBorderHeight(9); },
         {{Layer::WindowRect, any(QRect(0, 0, 1, 1))}},
         QRect(0, 0, 31, 18),
         -1,
         8},
        {"mix 2x2 adds two per axis",
         [&] { device->findInput(0).data()->setMixType(IOProperty::Mix2x2); },
         {{Layer::WindowRect, any(QRect(0, 0, 1, 1))}},
         QRect(0, 0, 32, 19),
         -1,
         -1},
        {"large enough stays", [] {}, {{Layer::WindowRect, any(QRect(0, 0, 100, 100))}}, QRect(0, 0, 100, 100), -1, -1},
        {"only too narrow", [] {}, {{Layer::WindowRect, any(QRect(0, 0, 1, 100))}}, QRect(0, 0, 31, 100), -1, -1},
        {"passive source gets 2x2",
         [&] { layer->setLayerSource(uchar(0)); },
         {{Layer::WindowRect, any(QRect(0, 0, 1, 1))}},
         QRect(0, 0, 2, 2),
         -1,
         -1},
        {"missing input leaves the rect",
         [&] { layer->setLayerSource(Layer::InputSource, 99); },
         {{Layer::WindowRect, any(QRect(0, 0, 1, 1))}},
         QRect(0, 0, 1, 1),
         -1,
         -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows change the mix type, the source and the borders of the model, so each one needs
        // a new device; otherwise the border of 20 from the second row would still be there in the
        // third.
        SetUp();
        row.prepare();
        LayerMap map = row.map;
        ModelDataManager::instance()->checkModelData(map, layer.get());
        EXPECT_EQ(getParameter<QRect>(Layer::WindowRect, map), row.rect);
        // A row with -1 demands that the key is absent, which catches a border being added when
        // the old one still fits.
        EXPECT_EQ(hasParameter(map, Layer::BorderWidth), row.borderWidth >= 0);
        if (row.borderWidth >= 0) {
            EXPECT_EQ(getParameter<int>(Layer::BorderWidth, map), row.borderWidth);
        }
        EXPECT_EQ(hasParameter(map, Layer::BorderHeight), row.borderHeight >= 0);
        if (row.borderHeight >= 0) {
            EXPECT_EQ(getParameter<int>(Layer::BorderHeight, map), row.borderHeight);
        }
        TearDown();
    }
}

TEST_F(PreCheck, layerBordersAreLimitedByTheModelRectAndEqualShapeIsDropped)
{
    // These maps carry no WindowRect, so the borders are measured against this rectangle: a width
    // of 60 allows 29 and a height of 40 allows 19. A requested 50 is cut to those values, while
    // 10 passes unchanged.
    layer->setWindowRect(QRect(0, 0, 60, 40));
    layer->setShape(3);
    struct Row
    {
        LayerMap map;
        LayerMap expected;
    };
    const Row rows[] = {
        {{{Layer::BorderWidth, any(50)}}, {{Layer::BorderWidth, any(29)}}},
        {{{Layer::BorderWidth, any(10)}}, {{Layer::BorderWidth, any(10)}}},
        {{{Layer::BorderHeight, any(50)}}, {{Layer::BorderHeight, any(19)}}},
        {{{Layer::Shape, any(3)}}, {}},
        {{{Layer::Shape, any(2)}}, {{Layer::Shape, any(2)}}},
        {{{Layer::Name, any(QString("kept"))}, {Layer::Shape, any(3)}}, {{Layer::Name, any(QString("kept"))}}},
    };
    for (const Row& row : rows) {
        LayerMap map = row.map;
        ModelDataManager::instance()->checkModelData(map, layer.get());
        // An equal size together with the key lookups below proves that the map holds exactly the
        // expected keys, with nothing added.
        ASSERT_EQ(map.size(), row.expected.size());
        for (const auto& e : row.expected) {
            ASSERT_TRUE(hasParameter(map, e.first));
            // Only int values are compared; the QString name is checked for its presence alone.
            if (e.second.holds<int>()) {
                EXPECT_EQ(getParameter<int>(e.first, map), e.second.cast<int>());
            }
        }
    }
    // A layer without a device: the rectangle rule does nothing at all.
    auto orphan = std::make_shared<Layer>();
    // A border of 40 could not fit a 1x1 rectangle, so a map that still has one entry shows that
    // the border rule was skipped along with the widening.
    orphan->setBorderWidth(40);
    LayerMap map{{Layer::WindowRect, any(QRect(0, 0, 1, 1))}};
    ModelDataManager::instance()->checkModelData(map, orphan.get());
    EXPECT_EQ(map.size(), 1u);
    EXPECT_EQ(getParameter<QRect>(Layer::WindowRect, map), QRect(0, 0, 1, 1));
    // No layer (a control made before its layer exists) checks nothing.
    LayerMap none{{Layer::WindowRect, any(QRect(0, 0, 1, 1))}, {Layer::Shape, any(3)}};
    ModelDataManager::instance()->checkModelData(none, static_cast<Layer*>(nullptr));
    EXPECT_EQ(none.size(), 2u);
    EXPECT_EQ(getParameter<QRect>(Layer::WindowRect, none), QRect(0, 0, 1, 1));
}

TEST_F(PreCheck, screenKeysEqualToTheModelAreDropped)
{
    using ScreenMap = std::map<Screen::ParameterType, any>;
    // The model's speed is 0.1, and a requested 0.05 counts as equal to it and is dropped in the
    // table below, while 0.5 differs and is kept.
    screen->setSwitchEffect(ScreenswitchEffect(ScreenswitchEffect::Fade, 0.1));
    struct Row
    {
        ScreenMap map;
        std::vector<Screen::ParameterType> kept;
    };
    // Each key is judged by itself: in the last row Grid goes because it equals the model's 2x2,
    // and Name beside it stays.
    const Row rows[] = {
        {{{Screen::Grid, any(qMakePair(2, 2))}}, {}},
        {{{Screen::Grid, any(qMakePair(2, 1))}}, {Screen::Grid}},
        {{{Screen::EffectType, any(ScreenswitchEffect::Fade)}}, {}},
        {{{Screen::EffectType, any(ScreenswitchEffect::Cut)}}, {Screen::EffectType}},
        {{{Screen::SwitchSpeed, any(0.05)}}, {}},
        {{{Screen::SwitchSpeed, any(0.5)}}, {Screen::SwitchSpeed}},
        {{{Screen::TimeLine, any(ScreenswitchEffect::Linear)}}, {}},
        {{{Screen::Name, any(QString("Screen 1"))}, {Screen::Grid, any(qMakePair(2, 2))}}, {Screen::Name}},
    };
    for (const Row& row : rows) {
        ScreenMap map = row.map;
        ModelDataManager::instance()->checkModelData(map, screen.get());
        ASSERT_EQ(map.size(), row.kept.size());
        for (auto key : row.kept)
            EXPECT_TRUE(hasParameter(map, key));
    }
    // The requested speed below the floor stays as requested when it differs.
    screen->setSwitchSpeed(0.5);
    // With 0.5 in the model the same 0.05 is now a change, so the key survives, and with its
    // original value rather than a raised one.
    ScreenMap slow{{Screen::SwitchSpeed, any(0.05)}};
    ModelDataManager::instance()->checkModelData(slow, screen.get());
    EXPECT_EQ(getParameter<double>(Screen::SwitchSpeed, slow), 0.05);
}

TEST_F(PreCheck, inputCropIsRaisedToTheMinimumAndCutToTheActualPicture)
{
    using InputMap = std::map<Input::ParameterType, any>;
    Input* active = device->findInput(0).data();
    // This gives input 0 an actual picture of 1280x720 to cut crops to; input 5 is left without
    // such a step and stands for the case with no upper limit.
    active->getConnectors().first()->setActualFrameRate(QSize(1280, 720));
    Input* idle = device->findInput(5).data();
    struct Row
    {
        Input* input;
        QRect crop;
        QRect expected;
    };
    // Size is corrected per axis and the position is kept: 10x10 at (5, 5) becomes 64x64 at (5,
    // 5), and 10x700 becomes 64x700. The crop of 2000x1000 passes on the idle input but is cut to
    // 1280x720 on the active one.
    const Row rows[] = {
        {idle, QRect(5, 5, 10, 10), QRect(5, 5, 64, 64)},
        {idle, QRect(0, 0, 2000, 1000), QRect(0, 0, 2000, 1000)},
        {active, QRect(0, 0, 2000, 1000), QRect(0, 0, 1280, 720)},
        {active, QRect(0, 0, 10, 700), QRect(0, 0, 64, 700)},
    };
    for (const Row& row : rows) {
        InputMap map{{Input::Crop, any(row.crop)}};
        ModelDataManager::instance()->checkModelData(map, row.input);
        EXPECT_EQ(getParameter<QRect>(Input::Crop, map), row.expected);
    }

    Zelk::VESA::s_DMTSchemaData timing = idle->getFrameTiming();
    // A pixel clock that is off by 1 does not make the timing a different one, so both keys are
    // dropped and the map ends up empty.
    timing.pixelClock += 1.0f;
    InputMap same{{Input::Name, any(idle->getName())}, {Input::FrameTiming, any(timing)}};
    ModelDataManager::instance()->checkModelData(same, static_cast<IOProperty*>(idle));
    EXPECT_TRUE(same.empty());
    // A different refresh rate does count as a change, so the timing is now kept.
    timing.refreshRate = 50.0f;
    InputMap other{{Input::Name, any(QString("new"))}, {Input::FrameTiming, any(timing)}};
    ModelDataManager::instance()->checkModelData(other, static_cast<IOProperty*>(idle));
    EXPECT_EQ(other.size(), 2u);
    // A control of no input (one made before its input exists) checks nothing.
    InputMap all{{Input::Name, any(QString("new"))}, {Input::Crop, any(QRect(0, 0, 10, 10))}};
    // The same map goes through both forms of the check, the one for the base type, which handles
    // name and timing, and the one for Input, which handles the crop.
    ModelDataManager::instance()->checkModelData(all, static_cast<IOProperty*>(nullptr));
    ModelDataManager::instance()->checkModelData(all, static_cast<Input*>(nullptr));
    EXPECT_EQ(all.size(), 2u);
    EXPECT_EQ(getParameter<QRect>(Input::Crop, all), QRect(0, 0, 10, 10));

    using DeviceMap = std::map<Device::ParameterType, any>;
    // The device already has this name, so that key goes, while the address is kept.
    DeviceMap name{{Device::Name, any(QString("System1"))}, {Device::IPAddress, any(QString("1.2.3.4"))}};
    ModelDataManager::instance()->checkModelData(name, device.get());
    EXPECT_EQ(name.size(), 1u);
    EXPECT_TRUE(hasParameter(name, Device::IPAddress));
}

// A change that carries no crop gets none: the minimum crop is applied only to a crop the
// caller sends, or every rename would also reset the input's crop on the device.
TEST_F(PreCheck, anInputChangeWithoutACropGetsNoCrop)
{
    using InputMap = std::map<Input::ParameterType, any>;
    Input* active = device->findInput(0).data();
    active->getConnectors().first()->setActualFrameRate(QSize(1280, 720));
    // Both inputs are tried because the crop rule treats an input with an actual picture
    // differently from one without.
    for (Input* input : {active, device->findInput(5).data()}) {
        InputMap map{{Input::Name, any(QString("renamed"))}};
        ModelDataManager::instance()->checkModelData(map, input);
        EXPECT_EQ(map.size(), 1u) << input->getName().toStdString();
        EXPECT_FALSE(hasParameter(map, Input::Crop)) << input->getName().toStdString();
    }
}

TEST_F(PreCheck, multiviewerWindowMinimumComesFromItsSource)
{
    using ItemMap = std::map<MVRItem::ParameterType, any>;
    const auto items = device->getMVR1()->getItems();
    struct Row
    {
        std::shared_ptr<MVRItem> item;
        QRect expected;
    };
    // The screen window needs twice the minimum of the input window on each axis, 62x36 against
    // 31x18, for a screen of twice the size on a 2x2 grid.
    const Row rows[] = {
        {items.at(0), QRect(0, 0, 31, 18)}, // input: connector source size 1920x1080
        {items.at(2), QRect(0, 0, 62, 36)}, // Screen 1 PGM: 3840x2160, grid 2x2
    };
    for (const Row& row : rows) {
        ItemMap map{{MVRItem::WindowRect, any(QRect(0, 0, 1, 1))}};
        ModelDataManager::instance()->checkModelData(map, row.item.get());
        EXPECT_EQ(getParameter<QRect>(MVRItem::WindowRect, map), row.expected);
    }
    // An input window whose input has no connector, or an entry that holds none, takes the
    // largest source.
    const auto windowInput = items.at(0)->getPtr().cast<Model::weak_RInput>();
    ASSERT_TRUE(windowInput.data());
    // Emptying the connector list and, further down, adding an entry without a connector are two
    // separate cases: a check for an empty list alone would let the second one through.
    windowInput.data()->clearConnectors();
    ItemMap bare{{MVRItem::WindowRect, any(QRect(0, 0, 1, 1))}};
    ModelDataManager::instance()->checkModelData(bare, items.at(0).get());
    EXPECT_EQ(getParameter<QRect>(MVRItem::WindowRect, bare), QRect(0, 0, 65, 65));
    windowInput.data()->addConnector(nullptr, nullptr);
    ItemMap none{{MVRItem::WindowRect, any(QRect(0, 0, 1, 1))}};
    ModelDataManager::instance()->checkModelData(none, items.at(0).get());
    EXPECT_EQ(getParameter<QRect>(MVRItem::WindowRect, none), QRect(0, 0, 65, 65));
    // A newly added window shows nothing yet, so there is no source to take a size from and the
    // same 65x65 applies.
    auto empty = device->getMVR1()->add();
    ItemMap map{{MVRItem::WindowRect, any(QRect(0, 0, 1, 1))}};
    ModelDataManager::instance()->checkModelData(map, empty.get());
    EXPECT_EQ(getParameter<QRect>(MVRItem::WindowRect, map), QRect(0, 0, 65, 65));
    // No window (a control made before its window exists) checks nothing.
    ItemMap untouched{{MVRItem::WindowRect, any(QRect(0, 0, 1, 1))}};
    ModelDataManager::instance()->checkModelData(untouched, static_cast<MVRItem*>(nullptr));
    EXPECT_EQ(getParameter<QRect>(MVRItem::WindowRect, untouched), QRect(0, 0, 1, 1));
}

} // namespace
