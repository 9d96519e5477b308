// The VPU setting on a device of six output cards (Out1 to Out6, two outputs each, a VPU
// card without outputs): the binding runs as recorded call sequences, refusals, Clear and
// its question, and the page in the pop-up with a drag in its resource view.
#include "selvanefixture.h"

#include "selvanemode.h"
#include "vpubinder.h"
#include "vpusettingwidget.h"
#include "vpusupplement.h"

#include <control/callrecorder.h>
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

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Selvane::Internal;
namespace ZW = Zelk::Widgets;

namespace {

constexpr quint16 kVpuModel = 0x75A0;
constexpr int kCards = 6;

QString cardName(const SlotPtr& slot)
{
    return slotName(kVpuModel, slot->getPos());
}

// Logs each call, then makes it through the device controller.
class RecordingOperations : public VpuOperations
{
public:
    explicit RecordingOperations(QStringList* log) : m_log(log) {}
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
    void addAllOutput(const std::shared_ptr<Model::Device>& device) override
    {
        *m_log << "addAll";
        VpuOperations::addAllOutput(device);
    }

private:
    QStringList* m_log;
};

class VpuFixture : public SelvaneFixture
{
protected:
    void SetUp() override
    {
        SelvaneFixture::SetUp();
        Model::s_DeviceConfig config = *Model::DeviceConfigManager::instance()->findDeviceConfigByID(
            Model::testing::kDemoModelId);
        config.modelId = kVpuModel;
        config.outputSlotStart = 2;
        config.outputSlotCount = kCards;
        config.vpuSupported = true;
        Model::DeviceConfigManager::instance()->registerDeviceConfig(config);
    }
    void TearDown() override
    {
        control::CallRecorder::instance()->resetHandler();
        SelvaneFixture::TearDown();
    }

    // Cards 1 to 6 in slots 2 to 7; `bindings` are (card, VPU card) pairs, a VPU card has
    // no outputs; each card in `layered` feeds a screen "Screen <card>" with one layer.
    void build(const std::vector<std::pair<int, int>>& bindings, const std::vector<int>& layered)
    {
        vpuDevice = std::make_shared<Model::Device>(kVpuModel);
        vpuDevice->setName(QStringLiteral("VPU rig"));
        for (int card = 1; card <= kCards; ++card) {
            auto slot = vpuDevice->addSlot(card + 1, Model::Slot::OutputCard, quint16(0x103));
            slot->setOnline(Model::Slot::Normal);
            const bool isVPU = std::any_of(bindings.begin(), bindings.end(),
                                           [card](const auto& b) { return b.second == card; });
            for (int c = 0; c < 2; ++c) {
                auto connector = slot->addConnector();
                connector->setType(Model::CT_HDMI14);
                if (isVPU)
                    continue;
                auto output = Strell::object_container<Model::Output>::create();
                const int key = 2 * (card - 1) + c;
                output->setKeyNo(uchar(key));
                output->setName(QStringLiteral("O%1").arg(key));
                connector->tryUse();
                output->addConnector(slot, connector);
                vpuDevice->addOutput(output);
            }
        }
        for (const auto& b : bindings) {
            card(b.second)->setVPU(true);
            card(b.first)->addVPU(card(b.second));
        }
        for (int c : layered) {
            auto screen = vpuDevice->addScreen();
            screen->setName(QStringLiteral("Screen %1").arg(c));
            screen->addOutput(vpuDevice->findOutput(uchar(2 * (c - 1))));
            screen->addLayer();
        }
        activate(vpuDevice);
        clearCalls();
    }

    SlotPtr card(int n) const { return vpuDevice->getSlot(n + 1); }

    // "Out1[Out2] Out2v Out3[] ...": each card's VPUs, or v for a VPU card.
    QString bindings() const
    {
        QStringList parts;
        for (int n = 1; n <= kCards; ++n) {
            const SlotPtr slot = card(n);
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

    int outputsOf(int n) const { return getOutputsOfSlot(card(n)).size(); }

    // Refuses the slot updates that carry `key` (12 binds a VPU, 13 releases one).
    static void refuseSlotKey(int key)
    {
        control::CallRecorder::instance()->setHandler([key](std::vector<control::CallRecord>& records, QString& error) {
            for (const auto& r : records)
                if (r.modelClass == QLatin1String("Model::Slot") && r.hasKey(key)) {
                    error = QStringLiteral("refused by the device");
                    return false;
                }
            return true;
        });
    }

    std::shared_ptr<Model::Device> vpuDevice;
};

struct ApplyCase
{
    const char* name;
    std::vector<std::pair<int, int>> bindings;
    std::vector<int> layered;
    std::vector<int> resources; // per column, Out1 first
    int refusedKey;             // 0: the device takes every call
    QStringList calls;
    const char* after;
    const char* failure;
};

} // namespace

TEST_F(VpuFixture, applyTurnsResourceCountsIntoBindings)
{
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
    };
    for (const ApplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        build(c.bindings, c.layered);
        if (c.refusedKey)
            refuseSlotKey(c.refusedKey);
        QList<VpuColumn> columns;
        for (int n = 1; n <= kCards; ++n)
            columns.append({card(n), c.resources.at(size_t(n - 1))});
        QStringList log;
        RecordingOperations ops(&log);
        VpuBinder binder(ops);
        EXPECT_EQ(binder.apply(vpuDevice, columns), !c.refusedKey);
        EXPECT_EQ(log, c.calls);
        EXPECT_EQ(bindings(), QString::fromLatin1(c.after));
        EXPECT_EQ(binder.failure(), QString::fromLatin1(c.failure));
        // Cards that serve as VPUs have no outputs; every other card has both again.
        for (int n = 1; n <= kCards; ++n)
            EXPECT_EQ(outputsOf(n), card(n)->isVPU() ? 0 : 2) << "Out" << n;
        for (const auto& screen : vpuDevice->getScreens()) {
            const bool cleared = c.calls.contains("clear " + screen->getName());
            EXPECT_EQ(screen->getLayers().empty(), cleared) << screen->getName().toStdString();
        }
        control::CallRecorder::instance()->resetHandler();
    }
}
