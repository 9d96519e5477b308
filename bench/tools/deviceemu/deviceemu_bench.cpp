// Round trips per second between a server-side link (LanController and ProtoStub)
// and one emulated device over one TCP connection, one frame in flight.

#include <deviceemu/emulateddevice.h>
#include <pemodeviceaccess/lancontroller.h>
#include <pemodeviceaccess/readdevicedata_callbacker.h>
#include <pemoserverprotoanalyze/protostub.h>

#include <benchmark/benchmark.h>

#include <condition_variable>
#include <mutex>

namespace {

// Both ends of the exchange: the link calls onReceiveDeviceData when bytes arrive, and roundTrip
// sleeps until that callback reports a match.
class Matcher : public ReadDeviceData_CallBacker
{
public:
    int onReceiveDeviceData() override
    {
        std::string bytes;
        link->read(bytes, 0, link->getReadBufferSize());
        // Any other result leaves matched false, so roundTrip keeps waiting for a later call to
        // complete the answer.
        const bool ok = stub.analyze_DeviceData("3rd-proto", REQUEST_TYPE_READ_REGISTER, bytes, sent) == PROTO_ANALYZE_OK;
        if (ok) {
            std::lock_guard<std::mutex> lock(mutex);
            matched = true;
            cv.notify_one();
        }
        return 0;
    }
    bool roundTrip(INTER_ST::ThirdGenerationCommRequest_Data& request)
    {
        std::list<ST_MSGToHardDriver> frames;
        stub.analyze_ClientData(4096, "3rd-proto", REQUEST_TYPE_READ_REGISTER, &request, frames, {}, false, 0, true);
        {
            // Has to happen before the write: a fast answer could otherwise set matched first and
            // have it erased here, and the wait would run into its timeout.
            std::lock_guard<std::mutex> lock(mutex);
            sent = frames.front();
            matched = false;
        }
        if (link->write(*sent.data, 0, sent.data->size()) != 0)
            return false;
        std::unique_lock<std::mutex> lock(mutex);
        // The predicate covers an answer that came before the wait began, as well as spurious
        // wakeups. After five seconds without a match the result is false.
        const bool ok = cv.wait_for(lock, std::chrono::seconds(5), [&] { return matched; });
        // Done after a timeout too, so the next request does not start with leftovers of this one.
        stub.clearRecvDeviceData();
        return ok;
    }

    std::shared_ptr<LanController> link;
    ProtoStub stub;
    ST_MSGToHardDriver sent;
    std::mutex mutex;
    std::condition_variable cv;
    bool matched = false;
};

void BM_EmulatorRoundTrip(benchmark::State& state)
{
    DeviceEmu::DeviceConfig config;
    config.tcpPort = 0;
    config.discovery = false;
    DeviceEmu::EmulatedDevice device(config);
    if (!device.start()) {
        state.SkipWithError(device.error().c_str());
        return;
    }
    auto matcher = std::make_shared<Matcher>();
    matcher->link = std::make_shared<LanController>(device.portText() + "@Win_bench_1");
    matcher->link->setDeviceAccesser(matcher);
    matcher->link->open();
    INTER_ST::ThirdGenerationCommRequest_Data request;
    request.registerUnitAddress = {0, 1, 0, 0};
    request.validDataLength = static_cast<std::uint64_t>(state.range(0));
    for (auto _ : state) {
        if (!matcher->roundTrip(request)) {
            // Leaves only the loop, so the link is still closed below.
            state.SkipWithError("no reply");
            break;
        }
    }
    matcher->link->close();
    state.counters["round_trips_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                             benchmark::Counter::kIsRate);
}
// The benchmark thread sleeps while it waits for the answer, so a rate based on its CPU time would
// come out far too high; wall time is used.
BENCHMARK(BM_EmulatorRoundTrip)->ArgName("bytes")->Arg(20)->Arg(1024)->UseRealTime();

} // namespace
