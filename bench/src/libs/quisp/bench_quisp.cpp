// The device panel's hot paths, each timed next to its baseline in the same iteration;
// "ratio" is the case's time over the baseline's.
//  - painting a full panel (20 slots of 16 connectors, all items of the scene), next to
//    drawing the same number of cached pixmaps;
//  - 1,000 hover moves over the panel (hit test and repaint of the panel item), next to
//    1,000 bare repaints of the same item.

#include <quisp/devicepanelgraphicsitem.h>
#include <quisp/devicepanelgraphicsscene.h>

#include <model/connector.h>
#include <model/connectorconfig.h>
#include <model/device.h>
#include <model/deviceconfigmanager.h>

#include <QApplication>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// Fractional microseconds since `from`, read from the steady clock, so a change of the system time
// during a run can't distort a sum.
double micro(Clock::time_point from)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - from).count();
}

constexpr quint16 kModel = 0x750C;
constexpr quint16 kCard = 0x0300;
// Must stay even: makeDevice() gives the first half of the slots to inputs and the second half to
// outputs by integer division.
constexpr int kSlots = 20;
constexpr int kConnectors = 16;

// Registers the model, the connector and the card in process-wide catalogues, then builds a device
// that refers to them by id. Each Panel calls this, so the same ids are registered again for every
// benchmark run.
std::shared_ptr<Model::Device> makeDevice()
{
    Model::s_DeviceConfig config;
    config.modelName = QStringLiteral("Bench");
    config.modelId = kModel;
    config.slotCount = kSlots;
    config.inputSlotCount = kSlots / 2;
    config.outputSlotStart = kSlots / 2;
    // With 20 slots, positions 0 to 9 are inputs and 10 to 19 outputs. The loop that adds the
    // slots splits at the same position, so both have to change together.
    config.outputSlotCount = kSlots / 2;
    Model::DeviceConfigManager::instance()->registerDeviceConfig(config);
    Model::ConnectorConfig* catalogue = Model::ConnectorConfig::instance();
    Model::s_ConnectorInfo hdmi;
    hdmi.connectorType = Model::CT_HDMI14;
    hdmi.iconName = QStringLiteral("hdmi");
    catalogue->registerConnectorInfo(hdmi);
    Model::s_SubCard card;
    card.modelId = kCard;
    card.capacityGroups = {{80}, {160}, {240}, {320}};
    for (quint8 i = 0; i < kConnectors; ++i) {
        Model::s_CardConnector c;
        c.connectorType = Model::CT_HDMI14;
        // Spaces the connectors 20 apart: the first has margin 0, the last 300.
        c.margin = 20u * i;
        card.cardConnectors.insert(i, c);
        card.connectorInfos.insert(i, hdmi);
    }
    catalogue->registerSubCardModel(card);

    auto device = std::make_shared<Model::Device>(kModel);
    for (int pos = 0; pos < kSlots; ++pos) {
        auto slot = device->addSlot(pos, pos < kSlots / 2 ? Model::Slot::InputCard : Model::Slot::OutputCard, kCard);
        slot->setOnline(Model::Slot::Normal);
        for (int i = 0; i < kConnectors; ++i) {
            auto c = slot->addConnector();
            c->setType(Model::CT_HDMI14);
            // Even connectors are active and odd ones are not, so a panel shows 160 of each state.
            c->setActived(i % 2 == 0);
        }
    }
    return device;
}

struct Panel
{
    // Initialised before the constructor body runs, so the model and card are registered by the
    // time the scene is asked for its size.
    std::shared_ptr<Model::Device> device = makeDevice();
    Quisp::DevicePanelGraphicsScene scene;
    QImage target;

    Panel()
    {
        // One size serves both the scene rectangle and the image, which lets render() map the
        // scene to the target without scaling.
        const QSize size = scene.minimumSceneSize(kModel, 0x3E);
        scene.setSceneRect(0, 0, size.width(), size.height());
        scene.redrawScene(device, kModel, 0x3E, QStringLiteral("bench"));
        target = QImage(size, QImage::Format_ARGB32_Premultiplied);
    }
};

void fullPanelPaint(benchmark::State& state)
{
    Panel panel;
    // Loaded before the loop, so decoding isn't timed. The resource has to be linked in: a null
    // pixmap draws nothing and would leave the baseline almost empty.
    const QPixmap icon(QStringLiteral(":/icons/hori/icon_hdmi_green.png"));
    double painted = 0, pixmaps = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        {
            // The inner scope ends the painter before the clock is read, so its teardown counts
            // towards the case. The baseline below is scoped the same way.
            QPainter p(&panel.target);
            panel.scene.render(&p, QRectF(panel.target.rect()), panel.scene.sceneRect());
        }
        painted += micro(t0);
        t0 = Clock::now();
        {
            QPainter p(&panel.target);
            // Lays 320 icons out in rows of 14; the last, i = 319, lands in column 11 of row 22,
            // at (594, 440).
            for (int i = 0; i < kSlots * kConnectors; ++i)
                p.drawPixmap(QPointF((i % 14) * 54, (i / 14) * 20), icon);
        }
        pixmaps += micro(t0);
    }
    const double n = double(state.iterations());
    state.counters["panel_us"] = painted / n;
    state.counters["baseline_us"] = pixmaps / n;
    // Both totals cover the same iterations, so their quotient equals the ratio of the two means.
    state.counters["ratio"] = painted / pixmaps;
}
BENCHMARK(fullPanelPaint)->Unit(benchmark::kMicrosecond);

void hoverMoves(benchmark::State& state)
{
    Panel panel;
    panel.scene.setEditable(true);
    Quisp::DevicePanelGraphicsItem* item = panel.scene.panelItem();
    QStyleOptionGraphicsItem option;
    const QRectF r = item->boundingRect();
    double hovering = 0, repaints = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int i = 0; i < 1000; ++i) {
            QGraphicsSceneMouseEvent move(QEvent::GraphicsSceneMouseMove);
            // The steps 7 and 13 scatter the points over the item: with a width of 500, i = 100
            // gives an offset of 700 % 500 = 200. Width and height must each be at least 1, or the
            // modulo divides by zero.
            move.setScenePos(QPointF(r.left() + (i * 7) % int(r.width()), r.top() + (i * 13) % int(r.height())));
            // sendEvent() returns only after the scene has handled the move, so the paint below
            // already shows its effect.
            QCoreApplication::sendEvent(&panel.scene, &move);
            QPainter p(&panel.target);
            item->paint(&p, &option);
        }
        hovering += micro(t0);
        t0 = Clock::now();
        for (int i = 0; i < 1000; ++i) {
            // update() merely schedules a repaint, and no event loop runs to carry it out, hence
            // the explicit paint. Both loops create a painter per pass, which leaves the move
            // event as the difference between them.
            item->update();
            QPainter p(&panel.target);
            item->paint(&p, &option);
        }
        repaints += micro(t0);
    }
    const double n = double(state.iterations());
    state.counters["hover_us"] = hovering / n;
    state.counters["baseline_us"] = repaints / n;
    state.counters["ratio"] = hovering / repaints;
}
BENCHMARK(hoverMoves)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // The platform plugin is chosen while QApplication is constructed, so this must come first. A
    // value already set in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
