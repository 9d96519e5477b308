#include "commandrig.h"

#include <gulvar/layercommand.h>

#include <tarvik/layercontrol.h>
#include <tarvik/screencontrol.h>

#include <QSignalSpy>

using namespace gulvartest;
using Model::Layer;
using Model::Screen;
using TivenTest::inFreshProcess;

namespace {

// The first demo screen active: two PVW layers and one PGM layer, PGM not editable.
std::shared_ptr<Screen> useScreen1(const Rig& rig)
{
    const auto screen = rig.device->getScreens().front();
    Rig::hub()->setActivedScreen(screen);
    Rig::hub()->appendSelectedScreen(screen);
    QCoreApplication::processEvents();
    return screen;
}

void select(const std::shared_ptr<Screen>& screen, const std::vector<std::shared_ptr<Layer>>& layers)
{
    Rig::hub()->clearLayerList();
    for (const auto& layer : layers)
        Rig::hub()->appendSelectedLayer(layer, screen);
    QCoreApplication::processEvents();
}

int deviceCalls()
{
    return control::CallRecorder::instance()->size();
}

} // namespace

// Top (90) and bottom (89) move the one selected layer of the active screen; with no
// layer, several layers or a PGM layer that may not be edited, nothing is sent.
TEST_F(ConsoleKeys, TopAndBottomMoveOnlyASingleEditableSelectedLayer)
{
    inFreshProcess([] {
        Rig rig;
        const auto screen = useScreen1(rig);
        const auto extra = screen->addLayer();
        extra->setWindowRect(QRect(100, 100, 400, 300));
        screen->bind2PVW(extra);
        QCoreApplication::processEvents();
        auto pvw = screen->getPVWLayers();
        ASSERT_EQ(pvw.size(), 3u);
        for (size_t i = 0; i < pvw.size(); ++i)
            pvw[i]->setZOrder(int(i));
        const auto moved = pvw[1];
        const auto others = [&] {
            std::vector<int> z;
            for (const auto& layer : screen->getPVWLayers())
                if (layer != moved)
                    z.push_back(layer->getZOrder());
            return z;
        };

        select(screen, {moved});
        Rig::clearCalls();
        Rig::click(90);
        EXPECT_GT(deviceCalls(), 0);
        for (int z : others())
            EXPECT_LT(z, moved->getZOrder()) << "on top";
        Rig::click(89);
        for (int z : others())
            EXPECT_GT(z, moved->getZOrder()) << "at the bottom";

        const auto pgm = screen->getPGMLayers().front().first;
        ASSERT_FALSE(screen->getPGMEditEnable());
        const struct
        {
            const char* what;
            std::vector<std::shared_ptr<Layer>> selection;
        } refused[] = {{"no layer", {}}, {"two layers", {pvw[0], pvw[2]}}, {"a PGM layer", {pgm}}};
        for (const auto& c : refused) {
            select(screen, c.selection);
            std::vector<int> before;
            for (const auto& layer : screen->getLayers())
                before.push_back(layer->getZOrder());
            Rig::clearCalls();
            for (const unsigned key : {90u, 89u})
                Rig::click(key);
            EXPECT_EQ(deviceCalls(), 0) << c.what;
            std::vector<int> after;
            for (const auto& layer : screen->getLayers())
                after.push_back(layer->getZOrder());
            EXPECT_EQ(after, before) << c.what;
        }
    });
}

// Full screen acts only on a selection that may be edited; with nothing selected, or a
// PGM layer of a screen whose PGM is not editable, the timed step sends nothing.
TEST_F(ConsoleKeys, FullScreenLeavesAnEmptyOrNonEditableSelectionAlone)
{
    inFreshProcess([] {
        Rig rig;
        const auto screen = useScreen1(rig);
        const auto pgm = screen->getPGMLayers().front().first;
        const QRect pgmRect = pgm->getWindowRect();
        const struct
        {
            const char* what;
            std::vector<std::shared_ptr<Layer>> selection;
        } cases[] = {{"no layer", {}}, {"a PGM layer", {pgm}}};
        for (const auto& c : cases) {
            select(screen, c.selection);
            Rig::clearCalls();
            Rig::click(95);
            Rig::manager()->advanceClock(200);
            EXPECT_EQ(deviceCalls(), 0) << c.what;
            EXPECT_EQ(Rig::manager()->pendingTimerCount(), 0u) << c.what;
        }
        EXPECT_EQ(pgm->getWindowRect(), pgmRect);
        EXPECT_FALSE(pgm->getFullScreen());

        // With PGM editing on, the same PGM layer fills the output under it.
        Tarvik::ScreenControl(screen).updateModelData({{Screen::PGMEditEnable, any(true)}}, true);
        ASSERT_TRUE(screen->getPGMEditEnable());
        Tarvik::LayerControl(pgm).updateLayerData({{Layer::WindowRect, any(QRect(100, 100, 400, 300))}}, true);
        select(screen, {pgm});
        Rig::click(95);
        Rig::manager()->advanceClock(200);
        EXPECT_EQ(pgm->getWindowRect(), QRect(0, 0, 1920, 1080));
    });
}

// Without an active screen the editing keys change nothing: the template stays SL, clear
// all held to its end clears nothing, and the device is sent nothing.
TEST_F(ConsoleKeys, WithoutAnActiveScreenTheEditingKeysDoNothing)
{
    inFreshProcess([] {
        Rig rig;
        ASSERT_EQ(Rig::hub()->activeScreen(), nullptr);
        ASSERT_EQ(LED::getOLEDText(92), "SL");
        Rig::clearCalls();
        for (const unsigned key : {92u, 90u, 89u, 96u, 95u, 24u}) {
            Rig::click(key);
            Rig::manager()->advanceClock(200);
            EXPECT_EQ(deviceCalls(), 0) << key;
        }
        EXPECT_EQ(LED::getOLEDText(92), "SL");
        // Clear all held to its end finds no screen to clear.
        QSignalSpy cleared(Rig::hub(), &Model::object_brige::signal_layerClearAll);
        Rig::hold(93, 3000);
        EXPECT_EQ(deviceCalls(), 0);
        EXPECT_EQ(cleared.size(), 0);
    });
}

// A layer that reaches the active screen's PVW elsewhere (the programming page) takes the
// first free layer key, unlit; once another screen is active, the first screen's new
// layers are left to it.
TEST_F(ConsoleKeys, ALayerPutOnTheActivePvwElsewhereTakesTheFirstFreeKey)
{
    inFreshProcess([] {
        Rig rig;
        const auto screen = useScreen1(rig);
        const auto pvw = screen->getPVWLayers();
        ASSERT_EQ(pvw.size(), 2u);
        ASSERT_TRUE(pvw[0]->isBindKeyPad(pk(0, 24)) && pvw[1]->isBindKeyPad(pk(0, 23)));

        const auto added = screen->addLayer();
        added->setWindowRect(QRect(100, 100, 400, 300));
        Rig::clearCalls();
        screen->bind2PVW(added);
        QCoreApplication::processEvents();
        EXPECT_EQ(added->getECKeyPageList(), (QList<QPair<unsigned, unsigned>>{pk(0, 22)}));
        EXPECT_EQ(added->getLedColor(), Model::Led_Yellow);
        const auto sent = Rig::callsWith(Api::Update, "Model::Layer", Layer::KeyPageAdd);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_TRUE(sent.front().hasKey(Layer::LedColor)) << "binding and lamp in one update";
        EXPECT_EQ(LED::getLedColor(22), Model::Led_Yellow);

        Rig::hub()->setActivedScreen(rig.device->getScreens().back());
        QCoreApplication::processEvents();
        const auto later = screen->addLayer();
        later->setWindowRect(QRect(200, 200, 400, 300));
        screen->bind2PVW(later);
        QCoreApplication::processEvents();
        EXPECT_FALSE(later->isBindKeyPad());
    });
}

// Releasing the clear-all key before the 3000 ms hold cancels the clear, also when its
// timer is the only one (the first timer id).
TEST_F(ConsoleKeys, ReleasingClearAllEarlyCancelsItsOnlyTimer)
{
    inFreshProcess([] {
        Rig rig;
        const auto screen = useScreen1(rig);
        const size_t layers = screen->getPVWLayers().size();
        ASSERT_GT(layers, 0u);
        ASSERT_EQ(Rig::manager()->pendingTimerCount(), 0u);
        QSignalSpy cleared(Rig::hub(), &Model::object_brige::signal_layerClearAll);
        Rig::press(93);
        ASSERT_EQ(Rig::manager()->pendingTimerCount(), 1u);
        Rig::manager()->advanceClock(1000);
        Rig::release(93);
        EXPECT_EQ(Rig::manager()->pendingTimerCount(), 0u);
        Rig::manager()->advanceClock(5000);
        EXPECT_EQ(screen->getPVWLayers().size(), layers);
        EXPECT_EQ(cleared.size(), 0);
    });
}
