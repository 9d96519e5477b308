// The layer canvas's hot paths, each timed next to its baseline in the same iteration;
// "ratio" is the case's time over the baseline's.
//  - a Fade frame over 32 layer items and 16 outputs, next to the same paint without it;
//  - rebuilding a canvas of 32 layers (clear, recycle, wire) after 100 rebuilds, next to
//    the first rebuild; "connections" is the receivers of one item's signal afterwards,
//    which must stay at the number one rebuild makes.

#include <fenwald/boundingrectitem.h>
#include <fenwald/layeritemwidget.h>
#include <fenwald/makeeffect.h>
#include <fenwald/panel.h>
#include <fenwald/transitioneffects.h>

#include <QApplication>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

double micro(Clock::time_point from)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - from).count();
}

constexpr int kOutputs = 16;
constexpr int kLayers = 32;

struct Canvas
{
    QGraphicsView view;
    Fenwald::Panel<2> panel{&view};

    Canvas()
    {
        view.resize(1000, 500);
        panel.setSceneRect(QRectF(0, 0, 800, 450));
        for (int i = 0; i < kOutputs; ++i)
            panel.addHelpItem(QRectF((i % 4) * 200, (i / 4) * 112.5, 200, 112.5));
    }

    int movingCalls = 0;

    void rebuild(QObject* receiver)
    {
        panel.clear(false);
        for (int i = 0; i < kLayers; ++i) {
            Fenwald::LayerItemWidget* item = panel.addItem();
            item->resize(QSizeF(120, 70));
            item->setPos((i * 37) % 680, (i * 23) % 380);
            item->setZValue(i);
            item->setLayerDefaultColor(QColor::fromHsv(i * 11 % 360, 180, 200));
            QObject::connect(item, &Fenwald::LayerItemWidget::moving, receiver,
                             [this](auto*, const QPointF&) { ++movingCalls; });
            QObject::connect(item, &Fenwald::LayerItemWidget::selected, receiver, [](auto*, bool) {});
            QObject::connect(item, &Fenwald::LayerItemWidget::resized, receiver, [](auto*) {});
        }
    }
};

void render(Canvas& canvas, QImage& target)
{
    QPainter p(&target);
    canvas.panel.m_scene->render(&p, QRectF(target.rect()), QRectF(0, 0, 800, 450));
}

void fadeFrame(benchmark::State& state)
{
    Canvas canvas;
    QObject receiver;
    canvas.rebuild(&receiver);
    QImage target(800, 450, QImage::Format_ARGB32_Premultiplied);
    Fenwald::CutstomPropertyAnimation animation;
    double plain = 0, faded = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        render(canvas, target);
        plain += micro(t0);
        canvas.panel.addEffect(Fenwald::MakeEffect<1>(Model::ScreenswitchEffect::Linear, 0, &animation));
        animation.setCurrentPercent(0.5);
        t0 = Clock::now();
        render(canvas, target);
        faded += micro(t0);
        canvas.panel.removeEffect();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const double n = double(state.iterations());
    state.counters["fade_us"] = faded / n;
    state.counters["baseline_us"] = plain / n;
    state.counters["ratio"] = faded / plain;
}
BENCHMARK(fadeFrame)->Unit(benchmark::kMicrosecond);

void rebuildAfterHundred(benchmark::State& state)
{
    double first = 0, later = 0;
    int connections = 0;
    for (auto _ : state) {
        Canvas canvas;
        QObject receiver;
        auto t0 = Clock::now();
        canvas.rebuild(&receiver);
        first += micro(t0);
        for (int i = 0; i < 100; ++i)
            canvas.rebuild(&receiver);
        t0 = Clock::now();
        canvas.rebuild(&receiver);
        later += micro(t0);
        // One emission reaches as many receivers as the item has connections.
        Fenwald::LayerItemWidget* item = canvas.panel.getItems().first();
        canvas.movingCalls = 0;
        emit item->moving(item, item->pos());
        connections = canvas.movingCalls;
    }
    state.counters["rebuild_us"] = later / double(state.iterations());
    state.counters["first_us"] = first / double(state.iterations());
    state.counters["ratio"] = later / first;
    state.counters["connections"] = connections;
}
BENCHMARK(rebuildAfterHundred)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
