// The VPU setting on a device of six output cards (Out1 to Out6, two outputs each, a VPU
// card without outputs): the binding runs as recorded call sequences, refusals, Clear and
// its question, and the page in the pop-up with a drag in its resource view.
#include "selvanefixture.h"
#include <timepassed.h>

#include "selvanemode.h"
#include "vpubinder.h"
#include "vpusettingwidget.h"
#include "vpusupplement.h"

#include <control/callrecorder.h>
#include <control/testing/script.h>
#include <coreplugin/propertypopupplaceholder.h>
#include <jastro/jastro.h>
#include <jastro/slotitem.h>
#include <model/connector.h>
#include <model/deviceconfigmanager.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <model/slot.h>
#include <tarvik/resources.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

using namespace Selvane::Internal;
namespace ZW = Zelk::Widgets;

namespace {

// The fixture registers a device configuration under this model number, and cardName() uses the
// same number to turn slot positions into the names seen in the logs.
constexpr quint16 kVpuModel = 0x75A0;
// build(), columnsOf() and the expected strings all count on six cards; a different number needs
// every table row rewritten.
constexpr int kCards = 6;
// A refusal of output removals instead of a slot key.
constexpr int kOutputRemoval = -1;
// A refusal of the clear of the first screen instead of a slot key.
constexpr int kScreenClear = -2;

QString cardName(const SlotPtr& slot)
{
    return slotName(kVpuModel, slot->getPos());
}

// Logs each call, then makes it through the device controller.
class RecordingOperations : public VpuOperations
{
public:
    // The log belongs to the test and must outlive this object, which keeps only the pointer.
    explicit RecordingOperations(QStringList* log) : m_log(log) {}
    // The entry is written before the call is made, so a call that the device refuses still shows
    // in the log. That is how the tests see where a run stopped.
    bool resetVPU(const SlotPtr& vpu, const SlotPtr& slot) override
    {
        *m_log << "reset " + cardName(vpu) + " " + cardName(slot);
        return VpuOperations::resetVPU(vpu, slot);
    }
    bool setVPU(const SlotPtr& vpu, const SlotPtr& slot) override
    {
        *m_log << "set " + cardName(vpu) + " " + cardName(slot);
        return VpuOperations::setVPU(vpu, slot);
    }
    // The name is read before the removal, while the output is still there to be asked.
    bool removeOutput(const std::shared_ptr<Model::Device>& device, Model::weak_ROutput output) override
    {
        *m_log << "remove " + output.data()->getName();
        return VpuOperations::removeOutput(device, output);
    }
    bool clearScreen(const std::shared_ptr<Model::Screen>& screen) override
    {
        *m_log << "clear " + screen->getName();
        return VpuOperations::clearScreen(screen);
    }
    // This call returns nothing, so a run cannot fail on it; the tests expect it as the last entry
    // of every run, refused or not.
    void addAllOutput(const std::shared_ptr<Model::Device>& device) override
    {
        *m_log << "addAll";
        VpuOperations::addAllOutput(device);
    }

private:
    QStringList* m_log;
};

// Gives the tests a device whose bindings, screens and refusals they choose per row, and turns the
// resulting state into short strings that can be compared whole.
class VpuFixture : public SelvaneFixture
{
protected:
    void SetUp() override
    {
        SelvaneFixture::SetUp();
        // The demo model's configuration is copied and changed only where the VPU tests need it;
        // the other fields keep values that the program already works with.
        Model::s_DeviceConfig config = *Model::DeviceConfigManager::instance()->findDeviceConfigByID(
            Model::testing::kDemoModelId);
        config.modelId = kVpuModel;
        // Output cards start at slot 2, which is why card n sits in slot n + 1 throughout this
        // file.
        config.outputSlotStart = 2;
        config.outputSlotCount = kCards;
        config.vpuSupported = true;
        Model::DeviceConfigManager::instance()->registerDeviceConfig(config);
    }
    void TearDown() override
    {
        // The recorder is a shared instance, so a refusal left behind by a failed assertion would
        // reach the next test. It goes before the base class takes its own state down.
        control::CallRecorder::instance()->resetHandler();
        SelvaneFixture::TearDown();
    }

    // Cards 1 to 6 in slots 2 to 7; `bindings` are (card, VPU card) pairs, a VPU card has
    // no outputs; each card in `layered` feeds a screen "Screen <card>" with one layer, each
    // card in `bare` a screen "Bare <card>" without layers.
    void build(const std::vector<std::pair<int, int>>& bindings, const std::vector<int>& layered,
               const std::vector<int>& bare = {})
    {
        // Each call makes a new device, so the rows of a table test do not inherit bindings,
        // outputs or layers from the row before.
        vpuDevice = std::make_shared<Model::Device>(kVpuModel);
        vpuDevice->setName(QStringLiteral("VPU rig"));
        for (int card = 1; card <= kCards; ++card) {
            auto slot = vpuDevice->addSlot(card + 1, Model::Slot::OutputCard, quint16(0x103));
            slot->setOnline(Model::Slot::Normal);
            // The second number of a pair is the card that serves as VPU; being the first number
            // does not make a card one.
            const bool isVPU = std::any_of(bindings.begin(), bindings.end(),
                                           [card](const auto& b) { return b.second == card; });
            // A VPU card gets its two connectors as well and only lacks the outputs. Once it is
            // released, addAll can therefore give it outputs again, which the tests check.
            for (int c = 0; c < 2; ++c) {
                auto connector = slot->addConnector();
                connector->setType(Model::CT_HDMI14);
                if (isVPU)
                    continue;
                auto output = Strell::object_container<Model::Output>::create();
                // Keys run on across the cards: card 1 has 0 and 1, card 3 has 2 * 2 + 0 = 4 and
                // 5. The expected logs name these outputs O4 and O5.
                const int key = 2 * (card - 1) + c;
                output->setKeyNo(uchar(key));
                output->setName(QStringLiteral("O%1").arg(key));
                connector->tryUse();
                output->addConnector(slot, connector);
                vpuDevice->addOutput(output);
            }
        }
        // Bindings wait until all the cards exist, since a pair may name a card with a higher
        // number than its owner.
        for (const auto& b : bindings) {
            card(b.second)->setVPU(true);
            card(b.first)->addVPU(card(b.second));
        }
        // The screen takes the card's first output only, so card 3 feeds it through output 4. A
        // card named here must not be a VPU card, which has no output to find.
        for (int c : layered) {
            auto screen = vpuDevice->addScreen();
            screen->setName(QStringLiteral("Screen %1").arg(c));
            screen->addOutput(vpuDevice->findOutput(uchar(2 * (c - 1))));
            screen->addLayer();
        }
        // Same wiring without a layer: the binder must tell a screen that would lose something
        // from one that would not.
        for (int c : bare) {
            auto screen = vpuDevice->addScreen();
            screen->setName(QStringLiteral("Bare %1").arg(c));
            screen->addOutput(vpuDevice->findOutput(uchar(2 * (c - 1))));
        }
        // The calls made while the device is set up are dropped after it becomes the active one,
        // so that they do not count as the test's own.
        activate(vpuDevice);
        clearCalls();
    }

    SlotPtr card(int n) const { return vpuDevice->getSlot(n + 1); }
    // The view's columns with these resource counts, Out1 first.
    QList<VpuColumn> columnsOf(const std::vector<int>& resources) const
    {
        // The vector needs an entry for each of the six cards; at() throws on a shorter one
        // instead of reading past its end.
        QList<VpuColumn> columns;
        for (int n = 1; n <= kCards; ++n)
            columns.append({card(n), resources.at(size_t(n - 1))});
        return columns;
    }

    // "Out1[Out2] Out2v Out3[] ...": each card's VPUs, or v for a VPU card.
    QString bindings() const
    {
        QStringList parts;
        for (int n = 1; n <= kCards; ++n) {
            const SlotPtr slot = card(n);
            // A VPU card shows only its v and no list of its own, so a string such as "Out1[Out2]
            // Out2v" states both ends of a binding: the owner's list and the VPU's flag.
            if (slot->isVPU()) {
                parts << cardName(slot) + "v";
                continue;
            }
            QStringList vpus;
            for (const auto& vpu : slot->getVPUs())
                vpus << cardName(vpu);
            parts << cardName(slot) + "[" + vpus.join(",") + "]";
        }
        return parts.join(' ');
    }

    // Counts outputs through the plugin's own look-up, so the tests see the card as the program
    // does.
    int outputsOf(int n) const { return getOutputsOfSlot(card(n)).size(); }

    // Refuses the slot updates that carry `key` (12 binds a VPU, 13 releases one).
    static void refuseSlotKey(int key)
    {
        // The key is captured by value because the handler stays in use after this function has
        // returned. One matching record refuses the whole batch, and records of other classes or
        // with other keys pass.
        control::CallRecorder::instance()->setHandler([key](std::vector<control::CallRecord>& records, QString& error) {
            for (const auto& r : records)
                if (r.modelClass == QLatin1String("Model::Slot") && r.hasKey(key)) {
                    error = QStringLiteral("refused by the device");
                    return false;
                }
            return true;
        });
    }

    // The first screen keeps its frozen PGM: the device refuses to clear it.
    std::unique_ptr<control::testing::Script> refuseFirstScreenClear()
    {
        // Call this after build(), since it needs the first screen of the new device. The callers
        // hold the returned script until their run is over.
        vpuDevice->getScreens().front()->setPGMFrozen(true);
        auto script = std::make_unique<control::testing::Script>();
        script->when(control::testing::Match().api(control::Api::Update).modelClass("Model::Screen").hasKey(41))
            .refuse("busy");
        return script;
    }

    std::shared_ptr<Model::Device> vpuDevice;
};

// One row of the apply table: the state to build, the resource counts asked for, the device's
// refusal, and the calls, bindings and message expected.
struct ApplyCase
{
    const char* name;
    // Pairs of owner and VPU card, as build() takes them.
    std::vector<std::pair<int, int>> bindings;
    std::vector<int> layered;
    // A card counts itself and its VPUs, and a VPU card counts 0. With Out2 bound to Out1 the
    // untouched state is 2, 0, 1, 1, 1, 1.
    std::vector<int> resources; // per column, Out1 first
    int refusedKey;             // 0: the device takes every call; or kOutputRemoval
    // The order matters as well: the log is compared as one joined string.
    QStringList calls;
    const char* after;
    const char* failure;
    // Last and with a default, so that rows without bare screens can leave it out.
    std::vector<int> bare = {};
};

} // namespace

// A run compares the counts asked for with those the cards have. Cards with too many give
// resources up, first their VPUs and then themselves, and cards with too few take them. In the
// first row Out1 goes from 2 to 1 and releases Out2; Out3 goes from 1 to 2 and gets it. The
// screens with layers on both cards are cleared before the bind.
TEST_F(VpuFixture, applyTurnsResourceCountsIntoBindings)
{
    // Some counts ask for more than there is. With Out2 bound to Out1 the cards hold 6 resources,
    // while 2, 2, 1, 1, 1, 1 asks for 8: Out2 must leave Out1 to become a plain card, yet Out1,
    // first in turn, takes it straight back and Out2 gets nothing. Such a shortage is no failure.
    // Where a card's own count falls to 0, its two outputs are removed before it is bound.
    const ApplyCase cases[] = {
        {"one of A's two resources onto C",
         {{1, 2}}, {1, 3}, {1, 0, 2, 1, 1, 1}, 0,
         {"reset Out2 Out1", "clear Screen 1", "clear Screen 3", "set Out2 Out3", "addAll"},
         "Out1[] Out2v Out3[Out2] Out4[] Out5[] Out6[]", ""},
        {"A's only resource onto C",
         {}, {3}, {0, 1, 2, 1, 1, 1}, 0,
         {"clear Screen 3", "remove O0", "remove O1", "set Out1 Out3", "addAll"},
         "Out1v Out2[] Out3[Out1] Out4[] Out5[] Out6[]", ""},
        {"onto VPU S of M, from X",
         {{1, 2}, {3, 4}, {3, 5}}, {}, {2, 2, 1, 0, 0, 1}, 0,
         {"reset Out4 Out3", "reset Out5 Out3", "reset Out2 Out1", "set Out4 Out1", "set Out5 Out2", "addAll"},
         "Out1[Out4] Out2[Out5] Out3[] Out4v Out5v Out6[]", ""},
        {"pool empty when S leaves M",
         {{1, 2}}, {}, {2, 2, 1, 1, 1, 1}, 0,
         {"reset Out2 Out1", "set Out2 Out1", "addAll"},
         "Out1[Out2] Out2v Out3[] Out4[] Out5[] Out6[]", ""},
        {"the target itself in the pool is skipped",
         {{1, 2}}, {}, {1, 2, 0, 1, 1, 1}, 0,
         {"reset Out2 Out1", "remove O4", "remove O5", "set Out3 Out2", "addAll"},
         "Out1[] Out2[Out3] Out3v Out4[] Out5[] Out6[]", ""},
        {"no drag",
         {{1, 2}}, {1}, {2, 0, 1, 1, 1, 1}, 0,
         {"addAll"},
         "Out1[Out2] Out2v Out3[] Out4[] Out5[] Out6[]", ""},
        {"a released VPU enters the pool once",
         {{1, 2}}, {}, {1, 0, 0, 3, 1, 1}, 0,
         {"reset Out2 Out1", "set Out2 Out4", "remove O4", "remove O5", "set Out3 Out4", "addAll"},
         "Out1[] Out2v Out3v Out4[Out2,Out3] Out5[] Out6[]", ""},
        {"a refused bind stops the run",
         {{1, 2}, {5, 6}}, {1, 3}, {1, 0, 2, 2, 1, 0}, 12,
         {"reset Out2 Out1", "clear Screen 1", "reset Out6 Out5", "clear Screen 3", "set Out2 Out3", "addAll"},
         "Out1[] Out2[] Out3[] Out4[] Out5[] Out6[]", "Setting Out2 as VPU of Out3 failed."},
        {"a refused release clears nothing",
         {{1, 2}}, {1, 3}, {1, 0, 2, 1, 1, 1}, 13,
         {"reset Out2 Out1", "addAll"},
         "Out1[Out2] Out2v Out3[] Out4[] Out5[] Out6[]", "Releasing the VPU Out2 from Out1 failed."},
        {"one of two VPUs moves on, the other stays",
         {{1, 2}, {1, 3}}, {}, {2, 0, 0, 2, 1, 1}, 0,
         {"reset Out2 Out1", "set Out2 Out4", "addAll"},
         "Out1[Out3] Out2v Out3v Out4[Out2] Out5[] Out6[]", ""},
        {"freed cards go to the takers in turn, one each",
         {}, {}, {0, 2, 2, 1, 1, 0}, 0,
         {"remove O0", "remove O1", "set Out1 Out2", "remove O10", "remove O11", "set Out6 Out3", "addAll"},
         "Out1v Out2[Out1] Out3[Out6] Out4[] Out5[] Out6v", ""},
        {"a refused output removal binds nothing",
         {}, {3}, {0, 1, 2, 1, 1, 1}, kOutputRemoval,
         {"clear Screen 3", "remove O0", "addAll"},
         "Out1[] Out2[] Out3[] Out4[] Out5[] Out6[]", "Removing the output O0 failed."},
        {"a VPU its card keeps is not handed on",
         {{1, 2}}, {}, {2, 0, 0, 2, 1, 1}, 0,
         {"remove O4", "remove O5", "set Out3 Out4", "addAll"},
         "Out1[Out2] Out2v Out3v Out4[Out3] Out5[] Out6[]", ""},
        {"a refused release of a VPU that gains resources stops the run",
         {{1, 2}}, {}, {2, 2, 1, 1, 1, 1}, 13,
         {"reset Out2 Out1", "addAll"},
         "Out1[Out2] Out2v Out3[] Out4[] Out5[] Out6[]", "Releasing the VPU Out2 from Out1 failed."},
        {"screens without layers on both cards are not cleared",
         {{1, 2}}, {}, {1, 0, 2, 1, 1, 1}, 0,
         {"reset Out2 Out1", "set Out2 Out3", "addAll"},
         "Out1[] Out2v Out3[Out2] Out4[] Out5[] Out6[]", "", {1, 3}},
    };
    for (const ApplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        build(c.bindings, c.layered, c.bare);
        // Declared inside the loop, so a row's script ends with the row and does not refuse calls
        // of the next.
        std::unique_ptr<control::testing::Script> refusals;
        // Output removals are refused by a script that matches on the call's kind and class; the
        // other refusals go by a slot key through the recorder's handler.
        if (c.refusedKey == kOutputRemoval) {
            refusals = std::make_unique<control::testing::Script>();
            refusals->when(control::testing::Match().api(control::Api::Remove).modelClass("Model::Output"))
                .refuse("refused by the device");
        } else if (c.refusedKey) {
            refuseSlotKey(c.refusedKey);
        }
        const QList<VpuColumn> columns = columnsOf(c.resources);
        QStringList log;
        RecordingOperations ops(&log);
        VpuBinder binder(ops);
        // In this table a row with a refusal expects the run to fail, and a row without one
        // expects success, even when the counts cannot all be met.
        EXPECT_EQ(binder.apply(vpuDevice, columns), !c.refusedKey);
        EXPECT_EQ(log.join(" | ").toStdString(), c.calls.join(" | ").toStdString());
        // A stopped run is not rolled back. With the bind refused, Out2 and Out6 are already
        // released and end as plain cards, not as VPUs of their old owners.
        EXPECT_EQ(bindings().toStdString(), c.after);
        EXPECT_EQ(binder.failure().toStdString(), c.failure);
        // Cards that serve as VPUs have no outputs; every other card has both again.
        for (int n = 1; n <= kCards; ++n) {
            EXPECT_EQ(outputsOf(n), card(n)->isVPU() ? 0 : 2) << "Out" << n;
        }
        for (const auto& screen : vpuDevice->getScreens()) {
            // The expected calls also say which screens must be empty. This catches a clear that
            // was logged but did not work, and layers lost without a logged call.
            const bool cleared = c.calls.contains("clear " + screen->getName());
            const bool bare = screen->getName().startsWith("Bare");
            EXPECT_EQ(screen->getLayers().empty(), cleared || bare) << screen->getName().toStdString();
        }
        // The next row's build must not meet this row's refusal.
        control::CallRecorder::instance()->resetHandler();
    }
}

// A card that gives up its only resource, or one of two, keeps it when a screen it feeds
// cannot be cleared (the device keeps the screen's frozen PGM): the run stops there and
// says why.
TEST_F(VpuFixture, aScreenThatCannotBeClearedStopsTheRun)
{
    // The rows differ in what has happened before the clear. A card giving up itself has lost
    // nothing yet, as its outputs go only after its screens. A card giving up a VPU has already
    // released it.
    const struct
    {
        const char* name;
        std::vector<std::pair<int, int>> bindings;
        std::vector<int> resources;
        const char* calls;
    } cases[] = {
        {"its only resource", {}, {0, 1, 2, 1, 1, 1}, "clear Screen 1 | addAll"},
        {"one of two resources", {{1, 2}}, {1, 0, 2, 1, 1, 1}, "reset Out2 Out1 | clear Screen 1 | addAll"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        build(c.bindings, {1});
        // Set after build(), which replaces the device and its screens.
        const auto script = refuseFirstScreenClear();
        const QList<VpuColumn> columns = columnsOf(c.resources);
        QStringList log;
        RecordingOperations ops(&log);
        VpuBinder binder(ops);
        EXPECT_FALSE(binder.apply(vpuDevice, columns));
        EXPECT_EQ(log.join(" | ").toStdString(), c.calls);
        EXPECT_EQ(binder.failure().toStdString(), "Clearing the screen Screen 1 failed.");
        // Both rows end alike: in the second, Out2 was released before the clear failed and was
        // bound to no one, so it is a plain card too.
        EXPECT_EQ(bindings().toStdString(), "Out1[] Out2[] Out3[] Out4[] Out5[] Out6[]");
        // Out1 still has both outputs, so the screen that kept its layers keeps its source as
        // well.
        EXPECT_EQ(outputsOf(1), 2);
    }
}

namespace {

// Unlike the apply rows, these need no counts or bindings: each starts from Out2 on Out1 and Out4
// on Out3, with layered screens on the two owners.
struct ClearRunCase
{
    const char* name;
    int refusal; // 0: the device takes every call; a slot key; or kScreenClear
    QStringList calls;
    const char* after;
    const char* failure;
};

} // namespace

// Clear releases the VPUs card by card and clears the screens with layers on each card; the
// first refused call ends the run and is named, and the cards get their outputs back.
TEST_F(VpuFixture, clearReleasesCardByCardAndStopsAtTheFirstRefusal)
{
    // The card's release comes before the clear of its screens. When Screen 1 cannot be cleared,
    // Out2 is therefore free already and stays so, while Out3 is not reached and keeps Out4. A
    // refused release stops the run one step earlier, with both bindings whole.
    const ClearRunCase cases[] = {
        {"every call taken", 0,
         {"reset Out2 Out1", "clear Screen 1", "reset Out4 Out3", "clear Screen 3", "addAll"},
         "Out1[] Out2[] Out3[] Out4[] Out5[] Out6[]", ""},
        {"a refused release", 13,
         {"reset Out2 Out1", "addAll"},
         "Out1[Out2] Out2v Out3[Out4] Out4v Out5[] Out6[]", "Releasing the VPU Out2 from Out1 failed."},
        {"a screen that cannot be cleared", kScreenClear,
         {"reset Out2 Out1", "clear Screen 1", "addAll"},
         "Out1[] Out2[] Out3[Out4] Out4v Out5[] Out6[]", "Clearing the screen Screen 1 failed."},
    };
    for (const ClearRunCase& c : cases) {
        SCOPED_TRACE(c.name);
        build({{1, 2}, {3, 4}}, {1, 3});
        std::unique_ptr<control::testing::Script> script;
        // The screen refusal needs a script and a frozen screen; any other value that is not 0 is
        // taken as a slot key.
        if (c.refusal == kScreenClear)
            script = refuseFirstScreenClear();
        else if (c.refusal)
            refuseSlotKey(c.refusal);
        QStringList log;
        RecordingOperations ops(&log);
        VpuBinder binder(ops);
        EXPECT_EQ(binder.clear(vpuDevice), !c.refusal);
        EXPECT_EQ(log.join(" | ").toStdString(), c.calls.join(" | ").toStdString());
        EXPECT_EQ(bindings().toStdString(), c.after);
        EXPECT_EQ(binder.failure().toStdString(), c.failure);
        // Holds after a stopped run too: a card released before the refusal has its outputs back,
        // and one still bound has none.
        for (int n = 1; n <= kCards; ++n) {
            EXPECT_EQ(outputsOf(n), card(n)->isVPU() ? 0 : 2) << "Out" << n;
        }
        control::CallRecorder::instance()->resetHandler();
    }
    // Without a device nothing is asked and nothing erased.
    EXPECT_FALSE(VpuBinder::clearErasesLayers(nullptr));
}

namespace {

// The VPU page in a shown pop-up frame, entered and rebuilt once.
class VpuPageFixture : public VpuFixture
{
protected:
    // Returns null when the pop-up holds another page, so callers assert on it. Call build()
    // first: the page shows the active device.
    VPUSettingWidget* openPage()
    {
        enterOutputMode();
        mode()->setPropertyPage(1);
        // The page is looked up only after the mode is entered and the property page chosen, as
        // the pop-up's widget depends on both. The cast gives null for a widget of another type.
        page = qobject_cast<VPUSupplement*>(mode()->propertyPopupSubWidget());
        if (!page)
            return nullptr;
        m_frame = new Core::PropertyPopupPlaceHolder(false, window());
        m_frame->resize(page->propertyPopupSize());
        m_frame->fireCurrentModeChanged(mode(), nullptr);
        m_frame->show();
        // Entering starts a rebuild that comes later from the event loop, so the columns can be
        // relied on only after the wait below.
        page->enterWindow();
        waitForRebuilds(1);
        return page->content();
    }
    void TearDown() override
    {
        // The frame goes before the base fixture takes the window down. Deleting a child takes it
        // off its Qt parent, so it is not deleted twice, and a null frame is harmless when no page
        // was opened.
        delete m_frame;
        VpuFixture::TearDown();
    }
    // The count is a running total over the form's life, not a number of new rebuilds: after
    // openPage() the next one to wait for is 2.
    void waitForRebuilds(int count)
    {
        EXPECT_TRUE(QTest::qWaitFor([this, count] { return page->content()->rebuildCount() >= count; },
                                    tiventest::scaledMs(2000)));
        settle();
    }
    // Looks the item up on every call, so tests hold no column across a rebuild. The helpers below
    // use the result unchecked; they need a card from 1 to 6 and a view already built.
    SlotItem* column(int n) const
    {
        for (SlotItem* c : page->content()->resourceView()->getSlots())
            if (c->getSlotPos() == n + 1)
                return c;
        return nullptr;
    }
    // Drags the first resource of card `from` onto card `to`, as the mouse does.
    void drag(int from, int to)
    {
        // The card must have a resource to drag: first() on an empty list is not allowed, so a VPU
        // card, which shows none, cannot be the source.
        ResourcesItem* item = column(from)->getItems().first();
        item->setPos(column(to)->sceneBoundingRect().center() - QPointF(20, 10));
        // No mouse events are sent; the item is placed and its two signals are emitted by hand,
        // first the move and then the drop that ends it.
        emit item->moving(item);
        emit item->moveOver(item);
    }
    void click(const char* button)
    {
        // click() runs the connected slots before it returns, so bindings and message boxes can be
        // checked on the next line. Only the rebuild of the view comes later.
        page->content()->findChild<QPushButton*>(QLatin1String(button))->click();
    }
    QList<int> resourceCounts() const
    {
        QList<int> counts;
        for (int n = 1; n <= kCards; ++n)
            counts << column(n)->getItems().size();
        return counts;
    }

    // Null also means that no page is open yet; the table tests use that to open it once and keep
    // it for all rows.
    VPUSupplement* page = nullptr;
    Core::PropertyPopupPlaceHolder* m_frame = nullptr;
};

} // namespace

TEST_F(VpuPageFixture, applyBindsWhatWasDraggedAndRebuildsTheView)
{
    build({{1, 2}}, {});
    VPUSettingWidget* form = openPage();
    ASSERT_TRUE(form);
    EXPECT_EQ(page->contentHolder(), form);
    EXPECT_FALSE(page->navigationHolder());
    EXPECT_FALSE(page->thumbnailHolder());
    EXPECT_EQ(page->propertyPopupSize(), QSize(1366, 768));
    // Out1 shows itself and its VPU Out2, whose own column is empty.
    EXPECT_EQ(resourceCounts(), QList<int>({2, 0, 1, 1, 1, 1}));

    drag(1, 3);
    // The drag alone already changes the view's counts; Apply then turns them into bindings.
    EXPECT_EQ(resourceCounts(), QList<int>({1, 0, 2, 1, 1, 1}));
    click("buttonApply");
    EXPECT_EQ(bindings().toStdString(), "Out1[] Out2v Out3[Out2] Out4[] Out5[] Out6[]");
    waitForRebuilds(2);
    // The same figures as before Apply, but now read back from the device after the rebuild and no
    // longer left over from the drag.
    EXPECT_EQ(resourceCounts(), QList<int>({1, 0, 2, 1, 1, 1}));
    EXPECT_TRUE(ZW::testing::recordedBoxes().isEmpty());
    savePicture(m_frame, "vpu-page.png");

    // A burst of output changes while the pop-up shows makes one rebuild.
    vpuDevice->removeOutput(vpuDevice->findOutput(0));
    vpuDevice->removeOutput(vpuDevice->findOutput(1));
    waitForRebuilds(3);
    // Time for a second rebuild to arrive if the two removals had scheduled one each; checking the
    // count at once would miss it.
    ASSERT_TRUE(tiventest::timerPassed(20));
    EXPECT_EQ(form->rebuildCount(), 3);
    // Hidden, the page does not follow the device.
    m_frame->hide();
    Model::object_brige::instance()->setActiveDevice(m_device);
    ASSERT_TRUE(tiventest::timerPassed(20));
    EXPECT_EQ(form->rebuildCount(), 3);
}

TEST_F(VpuPageFixture, aRefusedBindStopsWithAMessage)
{
    build({{1, 2}}, {});
    ASSERT_TRUE(openPage());
    drag(1, 3);
    // Set after the drag and just before Apply. Only binds are refused, so the release of Out2
    // from Out1 still goes through.
    refuseSlotKey(12);
    click("buttonApply");
    const auto boxes = ZW::testing::recordedBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.first().title, "Remind");
    // Only the start is compared, since the box may add more text after the binder's message.
    EXPECT_TRUE(boxes.first().text.startsWith("Setting Out2 as VPU of Out3 failed.")) << boxes.first().text.toStdString();
    EXPECT_EQ(bindings().toStdString(), "Out1[] Out2[] Out3[] Out4[] Out5[] Out6[]");
    // The view is rebuilt after a failed run too. The dragged counts 1, 0, 2 give way to 1, 1, 1,
    // because Out2 is now a plain card and Out3 got nothing.
    waitForRebuilds(2);
    EXPECT_EQ(resourceCounts(), QList<int>({1, 1, 1, 1, 1, 1})) << "the view shows the model";
}

namespace {

struct ClearCase
{
    const char* name;
    std::vector<std::pair<int, int>> bindings;
    std::vector<int> layered;
    // Given in every row, also where no question is expected; there a box that did appear would be
    // answered No and counted.
    int answer;
    bool asked;
    const char* after;
    bool layersLeft;
};

} // namespace

TEST_F(VpuPageFixture, clearAsksBeforeErasingLayers)
{
    // The question depends on layers on the cards that Clear touches. In the third row Out5 has a
    // layered screen but no VPU, so Clear goes ahead unasked and the layer stays. In the last row
    // Out1 has layers but there is no VPU to release, so nothing is asked or erased.
    const ClearCase cases[] = {
        {"layers, No", {{1, 2}}, {1}, QMessageBox::No, true, "Out1[Out2] Out2v Out3[] Out4[] Out5[] Out6[]", true},
        {"layers, Yes", {{1, 2}}, {1}, QMessageBox::Yes, true, "Out1[] Out2[] Out3[] Out4[] Out5[] Out6[]", false},
        {"no layers", {{1, 2}, {3, 4}}, {5}, QMessageBox::No, false, "Out1[] Out2[] Out3[] Out4[] Out5[] Out6[]", true},
        {"no VPUs", {}, {1}, QMessageBox::No, false, "Out1[] Out2[] Out3[] Out4[] Out5[] Out6[]", true},
    };
    for (const ClearCase& c : cases) {
        SCOPED_TRACE(c.name);
        build(c.bindings, c.layered);
        // Opened in the first row only, after build() has made a device active; later rows enter
        // the same page again with their new device.
        if (!page) {
            ASSERT_TRUE(openPage());
        }
        page->enterWindow();
        // Read after entering the page and before the event loop runs again: the rebuild is
        // deferred, so the one just asked for is still to come.
        const int rebuilds = page->content()->rebuildCount();
        waitForRebuilds(rebuilds + 1);
        const int answer = c.answer;
        ZW::testing::setAutoAnswer([answer](const ZW::testing::BoxInfo&) { return answer; });
        // Boxes from earlier rows would otherwise add to this row's count.
        ZW::testing::clearRecordedBoxes();
        click("buttonClear");
        const auto boxes = ZW::testing::recordedBoxes();
        ASSERT_EQ(boxes.size(), c.asked ? 1 : 0);
        if (c.asked) {
            EXPECT_EQ(boxes.first().text, "The Out Card has been used for screen, setting VPU will erase all layers , "
                                          "are you sure to continue?");
        }
        EXPECT_EQ(bindings().toStdString(), c.after);
        // Each row builds a single screen, so the front one is the screen whose layers are in
        // question.
        EXPECT_EQ(vpuDevice->getScreens().front()->getLayers().empty(), !c.layersLeft);
        for (int n = 1; n <= kCards; ++n) {
            EXPECT_EQ(outputsOf(n), card(n)->isVPU() ? 0 : 2) << "Out" << n;
        }
    }
}

TEST_F(VpuFixture, aPendingRebuildDiesWithTheForm)
{
    build({{1, 2}}, {});
    auto* form = new VPUSettingWidget;
    form->scheduleRebuild();
    // The form goes while its rebuild is still waiting. A callback that outlived it would work on
    // freed memory; the test has no other sign of this than a crash or a memory checker's report.
    delete form;
    // The rebuild was deferred by 1 ms: that timer is past when a later one fires.
    EXPECT_TRUE(tiventest::timerPassed(10));
}

TEST_F(VpuPageFixture, theTitleShowsWholeInTheThemedFont)
{
    // The style is applied before the page is made and measured, so the sizes below are those of
    // the themed font.
    applyStyle();
    build({{1, 2}}, {});
    VPUSettingWidget* form = openPage();
    ASSERT_TRUE(form);
    auto* title = form->findChild<QLabel*>(QStringLiteral("label"));
    ASSERT_TRUE(title);
    settle();
    // The size hint is what the text needs in the current font; a label smaller than that would
    // cut it off.
    EXPECT_GE(title->height(), title->sizeHint().height());
    EXPECT_GE(title->width(), title->sizeHint().width());
}

// A drag onto a card that feeds a screen with layers asks first: the resource moves only
// on Yes.
TEST_F(VpuPageFixture, aDragOntoACardOfALayeredScreenMovesOnlyWhenTheUserAgrees)
{
    // No leaves the counts as they were before the drag, so the resource is back on Out1. Yes
    // takes it from Out1, leaving 0, and makes 2 on Out3.
    const struct
    {
        int answer;
        QList<int> counts;
    } cases[] = {
        {QMessageBox::No, {1, 1, 1, 1, 1, 1}},
        {QMessageBox::Yes, {0, 1, 2, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        build({}, {3});
        if (!page) {
            ASSERT_TRUE(openPage());
        }
        page->enterWindow();
        // The earlier row's drag changed only the view and was not applied; the rebuild shows the
        // new device, so every row starts from one resource per card.
        waitForRebuilds(page->content()->rebuildCount() + 1);
        const int answer = c.answer;
        ZW::testing::setAutoAnswer([answer](const ZW::testing::BoxInfo&) { return answer; });
        ZW::testing::clearRecordedBoxes();
        // The question is asked and answered while the signals are being emitted, so both the box
        // and the counts are final when drag() returns.
        drag(1, 3);
        const auto boxes = ZW::testing::recordedBoxes();
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes.first().title, "Remind");
        EXPECT_EQ(resourceCounts(), c.counts);
    }
}
