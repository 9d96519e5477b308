// What an input or output tells from its connectors and slots: its place, signal, online
// state, capacity and rates; its mix grid, its consistency check and which setters announce.

#include <model/connector.h>
#include <model/input.h>
#include <model/slot.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace Model;

// An input with `count` connectors of one slot at position `slotPos`.
struct Wired
{
    // The fixture holds the slot, input and connectors itself, so they stay alive as long as the
    // Wired does. Tests can therefore still toggle a connector after the input has dropped it.
    std::shared_ptr<Slot> slot = std::make_shared<Slot>();
    std::shared_ptr<Input> input = std::make_shared<Input>();
    QList<std::shared_ptr<Connector>> connectors;

    explicit Wired(int count, uchar slotPos = 0)
    {
        // Positions count from zero here but from one in the displayed name: position 3 reads as
        // "Slot 4".
        slot->setPos(slotPos);
        for (int i = 0; i < count; ++i) {
            // The slot creates the connector and the input lists that same one under that same
            // slot. This matching pair is what checkData accepts, and connectors[i] is the input's
            // entry i.
            connectors.append(slot->addConnector());
            input->addConnector(slot, connectors.last());
        }
    }
};

TEST(IOPropertyConnectors, placeCapacityAndRatesComeFromTheFirstConnector)
{
    // With a count of 0 the loop adds nothing, so these are the values of an input without any
    // entry: SL as capacity, empty sizes, a zero rate and no slot.
    Wired none(0);
    EXPECT_TRUE(none.input->getPositionName().isEmpty());
    EXPECT_EQ(none.input->getConnectCapacity(), SL);
    EXPECT_EQ(none.input->getConnectorFrameRate(), QSize());
    EXPECT_EQ(none.input->getConnectorRefreshRate(), 0.0f);
    EXPECT_FALSE(none.input->getSlot());

    Wired two(2, 3);
    // The two connectors differ in capacity, size and rate, so a getter that read the second or
    // last one would fail here.
    two.connectors[0]->setCapacityMode(DL);
    two.connectors[0]->setFrameRate(QSize(3840, 1080));
    two.connectors[0]->setRefreshRate(50.0f);
    two.connectors[1]->setCapacityMode(K4);
    two.connectors[1]->setFrameRate(QSize(1280, 720));
    two.connectors[1]->setRefreshRate(30.0f);
    EXPECT_EQ(two.input->getPositionName(), QStringLiteral("Slot 4-1"));
    EXPECT_EQ(two.input->getConnectCapacity(), DL);
    EXPECT_EQ(two.input->getConnectorFrameRate(), QSize(3840, 1080));
    EXPECT_EQ(two.input->getConnectorRefreshRate(), 50.0f);
    EXPECT_EQ(two.input->getSlot(), two.slot);

    // A first entry whose connector is gone tells nothing, even when a later one is there.
    const auto input = std::make_shared<Input>();
    // The empty entry stays in front and is not skipped. The live connector behind it still
    // carries K4, 1280 x 720 and 30, and none of these may show through.
    input->addConnector(two.slot, nullptr);
    input->addConnector(two.slot, two.connectors[1]);
    EXPECT_TRUE(input->getPositionName().isEmpty());
    EXPECT_EQ(input->getConnectCapacity(), SL);
    EXPECT_EQ(input->getConnectorFrameRate(), QSize());
    EXPECT_EQ(input->getConnectorRefreshRate(), 0.0f);
}

TEST(IOPropertyConnectors, onlineFollowsTheFirstSlot)
{
    Wired wired(1);
    wired.slot->setOnline(Slot::Offline);
    EXPECT_FALSE(wired.input->getIsOnline());
    wired.slot->setOnline(Slot::Normal);
    EXPECT_TRUE(wired.input->getIsOnline());
    // Without a slot there is nothing to be online, so the answer is false. The temporary lives
    // until the end of the whole expression, which covers the call.
    EXPECT_FALSE(Wired(0).input->getIsOnline());
}

TEST(IOPropertyConnectors, anyActiveConnectorGivesASignalAndOnlyAFlipIsAnnounced)
{
    Wired wired(2);
    QSignalSpy state(wired.input.get(), &IOProperty::signal_stateChanged);
    EXPECT_FALSE(wired.input->isActive());

    wired.connectors[1]->setActived(true);
    EXPECT_TRUE(wired.input->isActive()) << "the second connector alone carries the signal";
    ASSERT_EQ(state.count(), 1);
    // Taking the report out empties the spy, so the counts that follow start from zero again.
    EXPECT_TRUE(state.takeFirst().first().toBool());

    wired.connectors[0]->setActived(true);
    EXPECT_EQ(state.count(), 0) << "still active: no flip";
    // The first connector is still active, so losing the second one does not change the input's
    // combined state.
    wired.connectors[1]->setActived(false);
    EXPECT_EQ(state.count(), 0);

    // This was the last active connector, so the combined state flips and is reported once, with
    // false as its argument.
    wired.connectors[0]->setActived(false);
    EXPECT_FALSE(wired.input->isActive());
    ASSERT_EQ(state.count(), 1);
    EXPECT_FALSE(state.takeFirst().first().toBool());

    // Both connectors are inactive at this point, so clearing them causes no flip of its own. The
    // zero count below covers the clearing and the later activation together.
    wired.input->clearConnectors();
    wired.connectors[0]->setActived(true);
    EXPECT_EQ(state.count(), 0) << "a connector taken away no longer reaches the input";
    EXPECT_FALSE(wired.input->isActive());
}

TEST(IOPropertyMix, eachMixTypeGivesItsRowsAndColumns)
{
    struct Case
    {
        IOProperty::MixType type;
        int rows;
        int cols;
    };
    // The type names give columns first, while the expected pair gives rows first: Mix2x1 is one
    // row of two columns. An unknown mix has no cells, 0 x 0.
    const Case cases[] = {{IOProperty::Mix1x1, 1, 1}, {IOProperty::Mix2x1, 1, 2}, {IOProperty::Mix1x2, 2, 1},
                          {IOProperty::Mix3x1, 1, 3}, {IOProperty::Mix1x3, 3, 1}, {IOProperty::Mix4x1, 1, 4},
                          {IOProperty::Mix1x4, 4, 1}, {IOProperty::Mix2x2, 2, 2}, {IOProperty::MixUnknown, 0, 0}};
    Input input;
    for (const Case& c : cases) {
        input.setMixType(c.type);
        EXPECT_EQ(input.getMixFrame(), qMakePair(c.rows, c.cols)) << int(c.type);
    }
}

TEST(IOPropertyCheck, needsAKeyBelow255AndEveryConnectorInItsSlot)
{
    const auto otherSlot = std::make_shared<Slot>();
    struct Case
    {
        const char* what;
        int connectors;
        uchar key;
        int fault; // 0 none, 1 an entry without slot, 2 an entry without connector, 3 the slot of another card
        bool sound;
    };
    // The two key cases sit on either side of the limit: 254 passes and 255 fails, although the
    // connectors are sound in both.
    const Case cases[] = {
        {"one connector, key 0", 1, 0, 0, true},
        {"two connectors, key 254", 2, 254, 0, true},
        {"key 255", 1, 255, 0, false},
        {"no connector", 0, 0, 0, false},
        {"an entry without slot", 2, 0, 1, false},
        {"an entry without connector", 2, 0, 2, false},
        {"a connector listed with another slot", 2, 0, 3, false},
    };
    for (const Case& c : cases) {
        // A fault is appended behind two sound entries, so it is the third one. A check that
        // looked only at the first entry would miss it.
        Wired wired(c.connectors);
        wired.input->setKeyNo(c.key);
        if (c.fault == 1) {
            wired.input->addConnector(nullptr, wired.slot->addConnector());
        } else if (c.fault == 2) {
            wired.input->addConnector(wired.slot, nullptr);
        } else if (c.fault == 3) {
            // Neither pointer is null here. The fault shows only when the entry's slot is compared
            // with the slot that owns the connector.
            wired.input->addConnector(otherSlot, wired.slot->addConnector());
        }
        EXPECT_EQ(wired.input->checkData(), c.sound) << c.what;
    }
}

TEST(IOPropertySetters, announceOnlyAChange)
{
    Input input;
    QSignalSpy model(&input, &IOProperty::signal_ModelChanged);
    QSignalSpy named(&input, &IOProperty::signal_nameChanged);
    QSignalSpy cropped(&input, &IOProperty::signal_interceptChanged);

    // Each step gives the number of reports expected from each of the three signals. The steps
    // share one input and run in order, so every "same" step relies on the value set just before
    // it.
    struct Step
    {
        const char* what;
        std::function<void()> apply;
        int model;
        int named;
        int cropped;
    };
    Zelk::VESA::s_DMTSchemaData timing;
    timing.hActive = 1920;
    timing.vActive = 1080;
    timing.refreshRate = 60.0f;
    // The copy differs in the pixel clock alone, so a comparison of size and refresh rate only
    // would miss the change.
    Zelk::VESA::s_DMTSchemaData clocked = timing;
    clocked.pixelClock = 148.5f;
    QImage picture(4, 4, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is filled before it is compared. The later copy()
    // has its own pixel data, which means equality must rest on content and not on shared storage.
    picture.fill(Qt::red);
    const Step steps[] = {
        {"a new name", [&] { input.setName("In"); }, 1, 1, 0},
        {"the same name", [&] { input.setName("In"); }, 0, 0, 0},
        {"a new crop", [&] { input.setIntercept(QRect(0, 0, 10, 10)); }, 1, 0, 1},
        {"the same crop", [&] { input.setIntercept(QRect(0, 0, 10, 10)); }, 0, 0, 0},
        {"a new timing", [&] { input.setFrameTiming(timing); }, 1, 0, 0},
        {"the same timing", [&] { input.setFrameTiming(timing); }, 0, 0, 0},
        {"only the pixel clock changes", [&] { input.setFrameTiming(clocked); }, 1, 0, 0},
        {"a new picture", [&] { input.setCustomTestImage(picture); }, 1, 0, 0},
        {"the same picture", [&] { input.setCustomTestImage(picture.copy()); }, 0, 0, 0},
    };
    for (const Step& s : steps) {
        // Clearing the spies makes each count belong to one step alone.
        model.clear();
        named.clear();
        cropped.clear();
        s.apply();
        EXPECT_EQ(model.count(), s.model) << s.what;
        EXPECT_EQ(named.count(), s.named) << s.what;
        EXPECT_EQ(cropped.count(), s.cropped) << s.what;
    }
    // The last timing set was the clocked one, so size, rate and pixel clock all come from it.
    EXPECT_EQ(input.getFrameRate(), QSize(1920, 1080));
    EXPECT_EQ(input.getRefreshRate(), 60.0f);
    EXPECT_EQ(input.getFrameTiming().pixelClock, 148.5f);
}

TEST(IOPropertyTestPattern, knownIdsHaveTheirNamesAndOthersNone)
{
    struct Case
    {
        quint32 id;
        const char* name;
    };
    // Ids 22 and 23 are neighbours with and without a name. An id without a name gives the text
    // "None", not an empty string.
    const Case cases[] = {{0, "Red"}, {22, "Orientation"}, {0x300, "Custom picture"}, {0xFFFE, "Reserved"},
                          {23, "None"}, {IOProperty::kNoTestPattern, "None"}};
    for (const Case& c : cases) {
        EXPECT_EQ(IOProperty::testPatternDisplayName(c.id), QLatin1String(c.name)) << c.id;
    }
}

} // namespace
