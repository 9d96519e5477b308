// Slider steps per second on the screen colour page when every step waits for the device:
// gamma steps through a call record that answers after 5 ms or 50 ms ("steps_per_s"),
// next to the same steps answered at once in the same run ("undelayed_steps_per_s");
// "ratio" is delayed over undelayed.

#include "destinationsupplementcolor.h"

#include <modelfixture.h>

#include <control/testing/script.h>
#include <korvowidgets/ndoublespinbox.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

class Rig : public Model::testing::ModelFixture
{
public:
    Rig()
    {
        SetUp();
        m_device = Model::testing::makeDemoDevice();
        Model::DeviceList::instance()->append(m_device);
        Model::object_brige::instance()->setActiveDevice(m_device);
        Model::object_brige::instance()->setActivedScreen(m_device->getScreens().front());
        m_page = std::make_unique<Destination::Internal::DestinationSupplementColor>();
        m_page->enterWindow();
    }
    ~Rig() override
    {
        m_page.reset();
        m_device.reset();
        TearDown();
    }
    void TestBody() override {}

    // Steps the gamma slider as a drag does (one value per step); returns steps per second.
    double steps(int count)
    {
        QSlider* slider = m_page->gammaEditor()->getSlider();
        const auto start = Clock::now();
        for (int i = 0; i < count; ++i)
            slider->setValue(100 + (m_next++ % 200));
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        return seconds > 0 ? count / seconds : 0;
    }

private:
    std::shared_ptr<Model::Device> m_device;
    std::unique_ptr<Destination::Internal::DestinationSupplementColor> m_page;
    int m_next = 0;
};

void BM_GammaSteps(benchmark::State& state)
{
    const int delayMs = int(state.range(0));
    Rig rig;
    const int count = delayMs >= 50 ? 10 : 40;
    double delayed = 0;
    double undelayed = 0;
    int rounds = 0;
    for (auto _ : state) {
        undelayed += rig.steps(count);
        {
            control::testing::Script script;
            script.when(control::testing::Match().api(control::Api::Update)).delay(delayMs, false);
            delayed += rig.steps(count);
        }
        ++rounds;
    }
    state.counters["steps_per_s"] = delayed / rounds;
    state.counters["undelayed_steps_per_s"] = undelayed / rounds;
    state.counters["ratio"] = undelayed > 0 ? delayed / undelayed : 0;
}
BENCHMARK(BM_GammaSteps)->Arg(5)->Arg(50)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
