// Replaying a large model onto its device (16 screens, 64 outputs, 256 layers, 64
// materials, 100 presets), and the consistency pass with the re-synchronisation of a
// freshly read device (128 inputs and outputs, 255 presets): each next to as many bare
// recorded device calls as it made, in the same iteration.

#include "benchpaired.h"

#include <tarvik/devicecontroler.h>
#include <tarvik/modeldatacheck.h>

#include <control/callrecorder.h>
#include <control/operationinterface.h>
#include <model/connector.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <zelkvesa/dmtmanager.h>

#include <chrono>

namespace {

using namespace Model;
using Clock = std::chrono::steady_clock;

// Cards of four HDMI connectors, each carrying an input or an output.
void addCards(Device& device, int first, int cards, Slot::Type type)
{
    // Looked up once per call and shared by every input or output created below.
    Zelk::VESA::s_DMTSchemaData timing;
    Zelk::VESA::DMTManager::instance()->GetDMTData(QSize(1920, 1080), 60.0f, timing);
    for (int s = first; s < first + cards; ++s) {
        auto slot = device.addSlot(s, type);
        // shared_from_this() requires the device to be owned by a shared_ptr already, as it is
        // after make_shared; a device on the stack would not do.
        slot->setParent(device.shared_from_this());
        slot->setOnline(Slot::Normal);
        for (int i = 0; i < 4; ++i) {
            auto c = slot->addConnector();
            c->setType(CT_HDMI14);
            c->setFrameRate(QSize(1920, 1080));
            c->setRefreshRate(60.0f);
            c->tryUse();
            // Keys count from 0 within each call, whatever the slot number: with first = 4,
            // connector 2 of slot 5 gets (5 - 4) * 4 + 2 = 6. Inputs and outputs therefore both
            // start at 0. The key is a uchar, so one call can number at most 64 cards without
            // wrapping.
            const uchar key = uchar((s - first) * 4 + i);
            if (type == Slot::InputCard) {
                auto in = Strell::object_container<Input>::create();
                in->setKeyNo(key);
                in->setName(QStringLiteral("Input %1").arg(key));
                in->setFrameTiming(timing);
                in->addConnector(slot, c);
                device.addInput(in);
            } else {
                auto out = Strell::object_container<Output>::create();
                out->setKeyNo(key);
                out->setName(QStringLiteral("Output %1").arg(key));
                out->setFrameTiming(timing);
                out->addConnector(slot, c);
                device.addOutput(out);
            }
        }
    }
}

// Numbers the presets from 1 to count, so key 0 stays unused. Each holds a single 2 x 2 screen
// element with one default layer.
void addPresets(Device& device, int count)
{
    for (int p = 0; p < count; ++p) {
        auto preset = device.addPreset(quint16(p + 1), Preset::FromPVW);
        preset->setPresetName(QStringLiteral("Preset %1").arg(p + 1));
        PresetScreenElement e;
        e.m_rows = 2;
        e.m_cols = 2;
        e.m_layers.push_back(std::make_shared<Layer>());
        preset->initPreset({e});
    }
}

std::shared_ptr<Device> largeModel()
{
    auto device = std::make_shared<Device>(Model::testing::kDemoModelId);
    device->setIPAddress(QStringLiteral("192.168.0.50"));
    addCards(*device, 0, 4, Slot::InputCard);
    addCards(*device, 4, 16, Slot::OutputCard);
    for (int s = 0; s < 16; ++s) {
        auto screen = device->addScreen();
        screen->setGrid(2, 2);
        // Screen s takes outputs 4s to 4s + 3, so screen 15 gets 60 to 63 and no output is shared.
        // The outputs are found by key, which is why addCards() has to run first.
        for (int o = 0; o < 4; ++o)
            screen->addOutput(device->findOutput(uchar(s * 4 + o)));
        // Layer keys restart at 0 on each screen, and each window is shifted by 10 pixels in both
        // directions from the one before.
        for (int l = 0; l < 16; ++l) {
            auto layer = screen->addLayer();
            layer->setKeyNo(uchar(l));
            layer->setWindowRect(QRect(l * 10, l * 10, 640, 360));
            screen->bind2PVW(layer);
        }
    }
    for (int m = 0; m < 32; ++m) {
        device->addBKG()->setSize(QSize(1920, 1080));
        device->addLogo()->setSize(QSize(256, 128));
    }
    addPresets(*device, 100);
    return device;
}

// As read from a device: 128 inputs and outputs and 255 presets, with 8 inputs and 8
// presets whose numbers a neighbour holds already.
std::shared_ptr<Device> readDevice()
{
    auto device = std::make_shared<Device>(Model::testing::kDemoModelId);
    device->setIPAddress(QStringLiteral("192.168.0.60"));
    device->setSN(QStringLiteral("BENCH01"));
    addCards(*device, 0, 32, Slot::InputCard);
    addCards(*device, 32, 32, Slot::OutputCard);
    addPresets(*device, 255);
    // Input 100 takes key 0, which the first input still holds, and preset 200 takes key 1, and so
    // on for eight of each. The new keys lie outside the ranges searched, so no lookup is affected
    // by an earlier round.
    for (int i = 0; i < 8; ++i) {
        device->findInput(uchar(100 + i))->setKeyNo(uchar(i));
        device->findPreset(quint16(200 + i))->setKeyNo(quint16(i + 1));
    }
    return device;
}

// Counts every device call while it lives.
struct CallCounter
{
    int calls = 0;
    CallCounter()
    {
        // The handler captures this, so the counter must stay where it was built; the destructor
        // resets the handler before the object is gone. A batch adds as many calls as it has
        // records.
        control::CallRecorder::instance()->setHandler([this](std::vector<control::CallRecord>& records, QString&) {
            calls += int(records.size());
            return true;
        });
    }
    ~CallCounter() { control::CallRecorder::instance()->resetHandler(); }
};

// Sends the same one-parameter name update n times; with n = 0 nothing is sent.
void bareCalls(const std::shared_ptr<Device>& device, int n)
{
    std::map<Device::ParameterType, any> map;
    map[Device::Name] = QStringLiteral("x");
    QString error;
    for (int i = 0; i < n; ++i)
        OperationInterface::instance()->execUpdateTask<Device::ParameterType, Device>(map, device, error);
}

// The operation runs before its baseline, because only then is the number of calls to repeat
// known. prepare() is outside op_us and baseline_us but inside the loop that the benchmark library
// times, so read the counters rather than the library's own time column.
template<class Operation, class Prepare>
void pairedWithCalls(benchmark::State& state, const std::shared_ptr<Device>& device, Operation operation,
                     Prepare prepare)
{
    double opTime = 0;
    double baseTime = 0;
    int calls = 0;
    for (auto _ : state) {
        prepare();
        // Created after prepare(), so that calls made while preparing aren't counted.
        CallCounter counter;
        const auto t0 = Clock::now();
        operation();
        const auto t1 = Clock::now();
        // Copied before the baseline starts: the counter is still installed and would add the bare
        // calls as well.
        calls = counter.calls;
        bareCalls(device, calls);
        const auto t2 = Clock::now();
        opTime += std::chrono::duration<double, std::micro>(t1 - t0).count();
        baseTime += std::chrono::duration<double, std::micro>(t2 - t1).count();
        // Drops this round's records, so that they don't pile up from one iteration to the next.
        control::CallRecorder::instance()->clear();
    }
    // At least 1, which avoids a division by zero if no iteration ran.
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    // The count of the last iteration, not a mean, unlike the times beside it.
    state.counters["calls"] = calls;
    state.counters["op_us"] = opTime / n;
    state.counters["baseline_us"] = baseTime / n;
    state.counters["ratio"] = baseTime > 0 ? opTime / baseTime : 0;
}

void copyModelToDevice(benchmark::State& state)
{
    const auto device = largeModel();
    Model::object_brige::instance()->setActiveDevice(device);
    // Nothing needs preparing: every round replays the same model, built once above.
    pairedWithCalls(
        state, device, [&] { benchmark::DoNotOptimize(Tarvik::DeviceControler(device).copyModelToDevice()); }, [] {});
}
BENCHMARK(copyModelToDevice)->Unit(benchmark::kMillisecond)->Iterations(3);

void refreshAndResync(benchmark::State& state)
{
    // Built once and kept for all rounds, so it carries over whatever earlier rounds changed; only
    // `fresh` is rebuilt each time.
    auto known = readDevice();
    Model::DeviceList::instance()->append(known);
    // Touched ahead of the loop so that any construction on first use falls outside the timing.
    ModelDataCheck::instance();
    // Shared by reference between the two lambdas: prepare() fills it before the operation reads
    // it.
    std::shared_ptr<Device> fresh;
    // Each round merges a device read afresh (built outside the timing).
    pairedWithCalls(
        state, known,
        [&] {
            Tarvik::DeviceControler(known).refreshModelInfo();
            ModelDataCheck::instance()->refreshDeviceInfo(fresh);
        },
        [&] { fresh = readDevice(); });
    // The list is global, so the device is taken out again before another benchmark runs.
    Model::DeviceList::instance()->clear();
}
BENCHMARK(refreshAndResync)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return tarvikbench::runBenchmarks(argc, argv);
}
