// The demo device's structure: naming rules, buses, signals and the setter contract.

#include <modelfixture.h>

#include <model/auxscreen.h>
#include <model/connector.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <model/refrencecounter.h>
#include <model/slot.h>
#include <model/userkey.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace Model;
using Model::testing::ModelFixture;

class Structure : public ModelFixture
{
};

TEST_F(Structure, demoDeviceFollowsTheNamingRules)
{
    const auto device = Model::testing::makeDemoDevice();
    ASSERT_EQ(device->getInputs().size(), 8);
    ASSERT_EQ(device->getOutputs().size(), 9);
    struct Row
    {
        int key;
        const char* input;
        const char* output;
    };
    const Row rows[] = {{0, "Input 1-1", "Output 1-1"}, {3, "Input 1-4", "Output 1-4"}, {4, "Input 2-1", "Output 2-1"},
                        {7, "Input 2-4", "Output 2-4"}};
    for (const Row& row : rows) {
        EXPECT_EQ(device->findInput(uchar(row.key)).data()->getName(), QLatin1String(row.input));
        EXPECT_EQ(device->findOutput(uchar(row.key)).data()->getName(), QLatin1String(row.output));
    }
    EXPECT_EQ(device->findOutput(Model::testing::kDemoAuxOutputKey).data()->getName(), QStringLiteral("AUX 1"));
    EXPECT_EQ(device->getAuxOutputName(), QStringLiteral("AUX 2"));
    EXPECT_TRUE(device->findInput(3).data()->isActive());
    EXPECT_FALSE(device->findInput(4).data()->isActive());
    EXPECT_EQ(device->findOutput(5).data()->getFrameRate(), QSize(1920, 1080));
    EXPECT_EQ(device->getInputKeyNo(1, 2), 6);
    EXPECT_EQ(device->getOutputKeyNo(4, 0), 8);
    EXPECT_EQ(device->getOutputKeyNo(4, 1), 9);

    EXPECT_EQ(device->getNextScreenName(), QStringLiteral("Screen 3"));
    device->removeScreen(device->findScreen(0));
    EXPECT_EQ(device->getNextScreenName(), QStringLiteral("Screen 1"));
    const auto again = device->addScreen();
    EXPECT_EQ(again->getKeyNo(), 0);
    EXPECT_EQ(again->getName(), QStringLiteral("Screen 1"));
}

TEST_F(Structure, busesTrackSceneAndSourceKeys)
{
    const auto device = Model::testing::makeDemoDevice();
    const auto screen = device->findScreen(0);
    ASSERT_EQ(screen->getPVWLayers().size(), 2u);
    const auto pvw = screen->getPVWLayers().front();
    const auto pgm = screen->getPGMLayers();
    ASSERT_EQ(pgm.size(), 1u);
    EXPECT_NE(pgm.front().first, pvw);
    EXPECT_EQ(pgm.front().second, pvw->getKeyNo());
    EXPECT_EQ(pgm.front().first->getSceneType(), Layer::PGMScene);
    EXPECT_EQ(pgm.front().first->getParent(), screen);
    EXPECT_GT(pgm.front().first->getUniqueNo(), pvw->getUniqueNo());

    QSignalSpy removed(screen.get(), &Screen::signal_PGMRemoved);
    EXPECT_TRUE(screen->removeFromPGM(uchar(0)));
    EXPECT_FALSE(screen->removeFromPGM(uchar(0)));
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(pgm.front().first->getSceneType(), Layer::NoScene);

    // Removing a layer takes it off both buses.
    screen->bind2PGM(pvw);
    EXPECT_TRUE(screen->removeLayer(pvw));
    EXPECT_TRUE(screen->getPGMLayers().empty());
    EXPECT_EQ(screen->getPVWLayers().size(), 1u);
    EXPECT_FALSE(screen->removeLayer(pvw));

    // A screen using an output makes it busy; the use ends with the screen.
    const auto output = device->findOutput(0);
    EXPECT_EQ(output.counter()->count("Model::Screen"), 1);
    device->removeScreen(screen);
    EXPECT_EQ(output.counter()->count("Model::Screen"), 1);
}

TEST_F(Structure, settersEmitOnceAndOnlyOnChange)
{
    auto layer = std::make_shared<Layer>();
    QSignalSpy changed(layer.get(), &Layer::signal_ModelChanged);
    QSignalSpy mask(layer.get(), &Layer::signal_maskRectChanged);
    QSignalSpy border(layer.get(), &Layer::signal_BorderChanged);
    const std::vector<std::function<void()>> setters = {
        [&] { layer->setName(QStringLiteral("a")); },
        [&] { layer->setMaskRect(QRect(1, 1, 2, 2)); },
        [&] { layer->setBorderWidth(4); },
        [&] { layer->setWindowRect(QRect(0, 0, 10, 10)); },
        [&] { layer->setColorBrightnessRgb(s_RGBAll(1, 2, 3, 4)); },
    };
    for (const auto& set : setters) {
        const int before = changed.count();
        set();
        EXPECT_EQ(changed.count(), before + 1);
        set();
        EXPECT_EQ(changed.count(), before + 1);
    }
    EXPECT_EQ(mask.count(), 1);
    EXPECT_EQ(border.count(), 1);

    // A key frame is cleared once; clearing none announces nothing.
    layer->setKeyframe(KeyFrame());
    const int before = changed.count();
    layer->clearKeyframe();
    EXPECT_EQ(layer->getKeyframe(), nullptr);
    layer->clearKeyframe();
    EXPECT_EQ(changed.count(), before + 1);
}

// A screen's setters announce a change once, and a repeat of the same value not at all.
TEST_F(Structure, screenSettersEmitOnceAndOnlyOnChange)
{
    const auto device = Model::testing::makeDemoDevice();
    const auto screen = device->findScreen(1);
    QSignalSpy changed(screen.get(), &ScreenBase::signal_ModelChanged);
    const std::vector<std::pair<const char*, std::function<void()>>> setters = {
        {"state", [&] { screen->setState(Screen::Cut); }},
        {"grid", [&] { screen->setGrid(3, 5); }},
        {"fade to black", [&] { screen->setFtbEnable(!screen->getFtbEnable()); }},
        {"PGM frozen", [&] { screen->setPGMFrozen(!screen->isPGMFrozen()); }},
        {"PGM edit", [&] { screen->setPGMEditEnable(!screen->getPGMEditEnable()); }},
        {"PVW logo position", [&] { screen->setPVWLogoPos(QPoint(3, 4)); }},
        {"PGM logo position", [&] { screen->setPGMLogoPos(QPoint(5, 6)); }},
        {"name", [&] { screen->setName(QStringLiteral("Renamed")); }},
        {"mosaic rectangle", [&] { screen->setScreenMosaicRect(QRect(7, 8, 90, 60)); }},
        {"operation target", [&] { screen->setOperationTarget(ScreenBase::TargetPGM); }},
    };
    for (const auto& set : setters) {
        SCOPED_TRACE(set.first);
        const int before = changed.count();
        set.second();
        EXPECT_EQ(changed.count(), before + 1);
    }
    // The same values again.
    const int before = changed.count();
    screen->setState(Screen::Cut);
    screen->setGrid(3, 5);
    screen->setFtbEnable(screen->getFtbEnable());
    screen->setPGMFrozen(screen->isPGMFrozen());
    screen->setPGMEditEnable(screen->getPGMEditEnable());
    screen->setPVWLogoPos(QPoint(3, 4));
    screen->setPGMLogoPos(QPoint(5, 6));
    screen->setName(QStringLiteral("Renamed"));
    screen->setScreenMosaicRect(QRect(7, 8, 90, 60));
    screen->setOperationTarget(ScreenBase::TargetPGM);
    EXPECT_EQ(changed.count(), before);
}

// A console key is bound to a screen once; a repeated binding, or removing or clearing
// bindings the screen lacks, announces nothing.
TEST_F(Structure, consoleKeysBindOnceAndOnlyChangesAreAnnounced)
{
    const auto device = Model::testing::makeDemoDevice();
    const auto screen = device->findScreen(1);
    screen->clearECKeyPageNo();
    QSignalSpy changed(screen.get(), &ScreenBase::signal_ModelChanged);
    const QPair<unsigned, unsigned> key(2, 5);

    screen->clearECKeyPageNo();
    EXPECT_EQ(changed.count(), 0);
    screen->setECKeyPageNo(key);
    screen->setECKeyPageNo(key);
    EXPECT_EQ(screen->getECKeyPageList(), (QList<QPair<unsigned, unsigned>>{key}));
    EXPECT_EQ(changed.count(), 1);
    screen->resetECKeyPageNo(qMakePair(2u, 6u));
    EXPECT_EQ(changed.count(), 1);
    screen->clearECKeyPageNo();
    EXPECT_FALSE(screen->isBindKeyPad());
    EXPECT_EQ(changed.count(), 2);
}

// A screen holds an output once and counts its use once; removing an output the screen
// does not hold leaves the uses other screens counted on it alone.
TEST_F(Structure, aScreenCountsEachOutputOnceAndGivesBackOnlyItsOwnUse)
{
    const auto device = Model::testing::makeDemoDevice();
    const auto holder = device->findScreen(0);
    const auto other = device->findScreen(1);
    ASSERT_FALSE(holder->getOutputs().isEmpty());
    const weak_ROutput output = holder->getOutputs().front();
    ASSERT_FALSE(other->containsOutput(output));
    Strell::RefrenceCounter* counter = output.counter();
    ASSERT_NE(counter, nullptr);
    const int uses = counter->count("Model::Screen");
    ASSERT_GT(uses, 0);
    const int held = holder->getOutputs().size();
    QSignalSpy added(holder.get(), &ScreenBase::signal_OutputAdded);
    QSignalSpy removed(other.get(), &ScreenBase::signal_OutputRemoved);

    holder->addOutput(output);
    holder->addOutput(weak_ROutput());
    other->removeOutput(output);

    EXPECT_EQ(holder->getOutputs().size(), held);
    EXPECT_EQ(counter->count("Model::Screen"), uses);
    EXPECT_EQ(added.count() + removed.count(), 0);
}

// No layer, or a layer already on PVW, binds nothing and announces nothing; a copy of no
// layer is a fresh layer of the screen; a layer taken off PVW reports it once.
TEST_F(Structure, emptyOrRepeatedBindsLeaveTheBusesAlone)
{
    const auto device = Model::testing::makeDemoDevice();
    const auto screen = device->findScreen(0);
    const auto pvw = screen->getPVWLayers().front();
    const auto pgmBefore = screen->getPGMLayers();
    QSignalSpy pvwBound(screen.get(), &Screen::signal_PVWBind);
    QSignalSpy pgmBound(screen.get(), &Screen::signal_PGMBind);
    screen->bind2PVW(pvw);
    screen->bind2PVW(std::shared_ptr<Layer>());
    EXPECT_FALSE(screen->bind2PGM(std::shared_ptr<Layer>(), pvw));
    EXPECT_EQ(pvwBound.count() + pgmBound.count(), 0);
    EXPECT_EQ(screen->getPVWLayers().size(), 2u);
    EXPECT_EQ(screen->getPGMLayers(), pgmBefore);

    const int count = screen->getLayerCount();
    const auto fresh = screen->addLayer(std::shared_ptr<Layer>());
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->getParent(), screen);
    EXPECT_EQ(fresh->getSceneType(), Layer::NoScene);
    EXPECT_EQ(screen->getLayerCount(), count + 1);

    EXPECT_TRUE(screen->removeFromPVW(pvw));
    EXPECT_EQ(pvw->getSceneType(), Layer::NoScene);
    EXPECT_FALSE(screen->removeFromPVW(pvw));
}

// A layer is on PGM once: binding it again, from its own or another PVW source, adds no
// entry, keeps the first source and announces nothing; one removal takes it off.
TEST_F(Structure, aLayerBoundToPgmAgainIsListedOnce)
{
    const auto device = Model::testing::makeDemoDevice();
    const auto screen = device->findScreen(0);
    const auto pvw = screen->getPVWLayers();
    ASSERT_EQ(pvw.size(), 2u);
    ASSERT_NE(pvw[0]->getKeyNo(), pvw[1]->getKeyNo());
    const auto layer = screen->addLayer();
    const size_t before = screen->getPGMLayers().size();
    QSignalSpy bound(screen.get(), &Screen::signal_PGMBind);
    QSignalSpy changed(screen.get(), &Screen::signal_ModelChanged);
    const struct
    {
        const char* step;
        std::shared_ptr<Layer> source;
    } steps[] = {{"first bind", pvw[0]}, {"again from the same source", pvw[0]}, {"again from another source", pvw[1]}};
    for (const auto& s : steps) {
        EXPECT_EQ(screen->bind2PGM(layer, s.source), layer) << s.step;
        const auto pgm = screen->getPGMLayers();
        EXPECT_EQ(pgm.size(), before + 1) << s.step;
        EXPECT_EQ(pgm.back(), std::make_pair(layer, pvw[0]->getKeyNo())) << s.step;
        EXPECT_EQ(layer->getSceneType(), Layer::PGMScene) << s.step;
        EXPECT_EQ(bound.count(), 1) << s.step;
        EXPECT_EQ(changed.count(), 1) << s.step;
    }
    ASSERT_EQ(bound.count(), 1);
    EXPECT_EQ(bound.front().at(1).value<std::weak_ptr<Layer>>().lock(), pvw[0]);

    EXPECT_TRUE(screen->removeFromPGM(layer));
    EXPECT_EQ(screen->getPGMLayers().size(), before);
    EXPECT_EQ(layer->getSceneType(), Layer::NoScene);
    EXPECT_FALSE(screen->removeFromPGM(layer));
}

// An output's mosaic rectangle is its origin and resolution; an output that is gone has none.
TEST_F(Structure, aMosaicRectFollowsTheOutputAndIsEmptyWithoutOne)
{
    const auto device = Model::testing::makeDemoDevice();
    const auto screen = device->findScreen(0);
    const auto output = device->findOutput(1);
    output->setOrgPoint(QPoint(1920, 0));
    EXPECT_EQ(screen->getMosaicRect(output), QRectF(1920, 0, 1920, 1080));
    EXPECT_EQ(screen->getMosaicRect(weak_ROutput()), QRectF());
}

// A screen is unsound with key 255 or a negative grid.
TEST_F(Structure, aScreenWithoutKeyOrWithANegativeGridIsUnsound)
{
    const auto device = Model::testing::makeDemoDevice();
    const struct
    {
        uchar key;
        int rows;
        int cols;
        bool sound;
    } cases[] = {{1, 2, 3, true}, {255, 2, 3, false}, {1, -1, 3, false}};
    const auto screen = device->findScreen(1);
    ASSERT_TRUE(screen);
    for (const auto& c : cases) {
        screen->setKeyNo(c.key);
        screen->setGrid(c.rows, c.cols);
        EXPECT_EQ(screen->checkData(), c.sound) << int(c.key) << " " << c.rows << "x" << c.cols;
    }
}

// A layer name is found only on the scene asked about: the PVW list, the PGM list, or all
// layers of the screen for no scene.
TEST_F(Structure, aLayerNameIsFoundOnlyOnTheSceneAskedAbout)
{
    const auto device = Model::testing::makeDemoDevice();
    const auto screen = device->findScreen(0);
    const auto onPvw = screen->addLayer();
    const auto onPgm = screen->addLayer();
    const auto loose = screen->addLayer();
    onPvw->setName(QStringLiteral("Only PVW"));
    onPgm->setName(QStringLiteral("Only PGM"));
    loose->setName(QStringLiteral("Nowhere"));
    screen->bind2PVW(onPvw);
    screen->bind2PGM(onPgm, onPvw);
    const struct
    {
        const char* name;
        Layer::SceneType scene;
        bool found;
    } rows[] = {
        {"Only PVW", Layer::PVWScene, true},  {"Only PGM", Layer::PVWScene, false},
        {"Only PGM", Layer::PGMScene, true},  {"Only PVW", Layer::PGMScene, false},
        {"Nowhere", Layer::PGMScene, false},  {"Nowhere", Layer::NoScene, true},
        {"Only PGM", Layer::NoScene, true},   {"Missing", Layer::NoScene, false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(screen->isExsitLayer(QLatin1String(row.name), row.scene), row.found)
            << row.name << " on scene " << int(row.scene);
    }
}

// Taking off PGM a layer that is not there reports false and announces nothing.
TEST_F(Structure, aLayerNotOnPgmIsNotTakenOff)
{
    const auto device = Model::testing::makeDemoDevice();
    const auto screen = device->findScreen(0);
    const auto pvw = screen->getPVWLayers().front();
    QSignalSpy removed(screen.get(), &Screen::signal_PGMRemoved);
    EXPECT_FALSE(screen->removeFromPGM(pvw));
    EXPECT_FALSE(screen->removeFromPGM(std::shared_ptr<Layer>()));
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(screen->getPGMLayers().size(), 1u);
    EXPECT_EQ(pvw->getSceneType(), Layer::PVWScene);
}

// The type byte of a preset read from outside (a device's preset, the fuzzer's input) may
// hold any value: PVW, PGM, or geometry only for every other one.
TEST_F(Structure, presetsKeepATypeOfAnyByte)
{
    const auto device = Model::testing::makeDemoDevice();
    QSignalSpy added(device.get(), &Device::signal_presetAdded);
    quint16 number = 100;
    for (const int byte : {0, 1, 2, 255}) {
        const auto preset = device->addPreset(number++, Preset::PresetType(byte));
        ASSERT_TRUE(preset);
        EXPECT_EQ(int(preset->getPresetType()), byte);
        EXPECT_EQ(device->findPreset(preset->getKeyNo()), preset);
        preset->setPresetType(Preset::FromPGM);
        EXPECT_EQ(preset->getPresetType(), Preset::FromPGM) << byte;
    }
    EXPECT_EQ(added.count(), 4);
}

TEST_F(Structure, inputRemovalIsAnnouncedWhileTheInputLives)
{
    const auto device = Model::testing::makeDemoDevice();
    DeviceList::instance()->append(device);
    const weak_RInput input = device->findInput(5);
    QString nameAtRemoval;
    QObject::connect(DeviceList::instance(), &DeviceList::signalDeviceInputRemoved, device.get(),
                     [&](std::weak_ptr<Device>, Input* removed) { nameAtRemoval = removed->getName(); });
    EXPECT_TRUE(device->removeInput(input));
    EXPECT_EQ(nameAtRemoval, QStringLiteral("Input 2-2"));
    EXPECT_TRUE(input.expired());
    EXPECT_FALSE(device->removeInput(input));
}

// What the pages ask of a device while the operator edits: an input dropped by its name,
// whether a card's input is still shown, a screen removed twice or through an empty handle,
// the same address again.
TEST_F(Structure, aDeviceAnswersAndRemovesOnlyWhatItHolds)
{
    const auto device = Model::testing::makeDemoDevice();
    EXPECT_EQ(device->findInput(QStringLiteral("Input 2-2")).data(), device->findInput(5).data());
    EXPECT_FALSE(device->findInput(QStringLiteral("Input 9-9")).data());

    // Input 2 is shown only by a layer of the second screen, input 3 only on the AUX screen.
    EXPECT_TRUE(device->isInputUsed(2));
    EXPECT_TRUE(device->isInputUsed(3));
    EXPECT_FALSE(device->isInputUsed(7));

    const auto screen = device->findScreen(1);
    const auto aux = device->getAuxScreens().front();
    EXPECT_TRUE(device->removeScreen(screen));
    EXPECT_TRUE(device->removeAuxScreen(aux));
    EXPECT_FALSE(device->isInputUsed(2));

    QSignalSpy changed(device.get(), &Device::signal_ModelChanged);
    QSignalSpy ip(device.get(), &Device::signal_deviceIPChanged);
    EXPECT_FALSE(device->removeScreen(screen));
    EXPECT_FALSE(device->removeAuxScreen(aux));
    // A handle whose screen is gone (or that never had one) removes nothing.
    EXPECT_FALSE(device->removeScreen(std::weak_ptr<Screen>()));
    EXPECT_FALSE(device->removeAuxScreen(std::weak_ptr<AuxScreen>()));
    EXPECT_EQ(device->getScreens().size(), 1u);
    device->setIPAddress(device->getIPAddress());
    EXPECT_EQ(changed.count() + ip.count(), 0);
    device->setIPAddress(QStringLiteral("192.168.0.11"));
    EXPECT_EQ(ip.count(), 1);
}

// An output is removed from its own device and from every screen showing it, once; one of
// another device is refused and stays with its owner, without a signal on either.
TEST_F(Structure, anOutputIsRemovedOnlyByTheDeviceHoldingIt)
{
    const auto device = Model::testing::makeDemoDevice();
    const auto other = Model::testing::makeDemoDevice();
    const auto screen = device->findScreen(0);
    ASSERT_FALSE(screen->getOutputs().isEmpty());
    const weak_ROutput own = screen->getOutputs().front();
    const weak_ROutput foreign = other->findOutput(own.data()->getName());
    ASSERT_TRUE(foreign.data());
    const int outputs = device->getOutputs().size();
    QSignalSpy removed(device.get(), &Device::signal_OutputRemoved);
    QSignalSpy otherRemoved(other.get(), &Device::signal_OutputRemoved);

    EXPECT_FALSE(device->removeOutput(foreign));
    EXPECT_EQ(device->getOutputs().size(), outputs);
    EXPECT_EQ(removed.count(), 0);

    EXPECT_TRUE(device->removeOutput(own));
    EXPECT_FALSE(screen->containsOutput(own));
    EXPECT_FALSE(device->removeOutput(own));
    EXPECT_EQ(device->getOutputs().size(), outputs - 1);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(other->getOutputs().size(), outputs);
    EXPECT_EQ(other->findOutput(foreign.data()->getName()).data(), foreign.data());
    EXPECT_EQ(otherRemoved.count(), 0);
}

// A user key is copied in once and removed once, with a change each time; a key the
// device does not hold (none, one already removed) is refused without a signal.
TEST_F(Structure, aUserKeyIsRemovedOnceAndAnUnknownOneIsRefused)
{
    const auto device = Model::testing::makeDemoDevice();
    UserKey key;
    key.setName(QStringLiteral("Warm"));
    QSignalSpy changed(device.get(), &Device::signal_ModelChanged);
    UserKey* const held = device->addUserKey(key);
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(device->isUserKeyExsits(QStringLiteral("Warm")));

    EXPECT_FALSE(device->removeUserKey(nullptr));
    EXPECT_FALSE(device->removeUserKey(&key));
    EXPECT_TRUE(device->removeUserKey(held));
    EXPECT_FALSE(device->isUserKeyExsits(QStringLiteral("Warm")));
    EXPECT_FALSE(device->removeUserKey(held));
    EXPECT_EQ(changed.count(), 2);
}

// A background or logo is removed from its own list once, with its signals; one the list
// does not hold (the other kind, one already removed, none) is refused without a signal.
TEST_F(Structure, materialsAreRemovedFromTheirOwnListOnlyAndAnnouncedOnce)
{
    const auto device = Model::testing::makeDemoDevice();
    const weak_materail bkg = device->addBKG(7);
    const weak_materail logo = device->addLogo(7);
    ASSERT_TRUE(bkg.data() && logo.data());
    QSignalSpy changed(device.get(), &Device::signal_ModelChanged);
    QSignalSpy bkgRemoved(device.get(), &Device::signal_BKGRemoved);
    QSignalSpy logoRemoved(device.get(), &Device::signal_LogoRemoved);
    EXPECT_FALSE(device->removeBKG(logo));
    EXPECT_FALSE(device->removeLogo(bkg));
    EXPECT_FALSE(device->removeBKG(weak_materail()));
    EXPECT_FALSE(device->removeLogo(weak_materail()));
    EXPECT_EQ(changed.count() + bkgRemoved.count() + logoRemoved.count(), 0);

    const std::size_t bkgs = device->getBKGs().size();
    EXPECT_TRUE(device->removeBKG(bkg));
    EXPECT_EQ(device->getBKGs().size(), bkgs - 1);
    EXPECT_TRUE(device->removeLogo(logo));
    EXPECT_FALSE(device->removeLogo(logo));
    EXPECT_EQ(bkgRemoved.count(), 1);
    EXPECT_EQ(logoRemoved.count(), 1);
    EXPECT_EQ(changed.count(), 2);
}

// A multiviewer finds a screen's PGM or PVW window by the screen and scene, removes only
// its own windows, and passes its check only while every window has a source and a key
// of its own.
TEST_F(Structure, multiviewerWindowsAreFoundByTheirScreenAndRemovedOnlyFromTheirOwnMultiviewer)
{
    const auto device = Model::testing::makeDemoDevice();
    const auto mvr = device->getMVR1();
    const auto other = device->getMVR2();
    ASSERT_TRUE(mvr && other);
    mvr->clearItems();
    other->clearItems();
    const auto screen = device->getScreens().front();
    const auto pgm = mvr->add();
    pgm->setPtr(screen, MVRItem::PGMWindow);
    const auto pvw = mvr->add();
    pvw->setPtr(screen, MVRItem::PVWWindow);
    EXPECT_EQ(mvr->findMVRItemByLayerInfo(screen->getKeyNo(), Layer::PGMScene), pgm);
    EXPECT_EQ(mvr->findMVRItemByLayerInfo(screen->getKeyNo(), Layer::PVWScene), pvw);
    EXPECT_FALSE(mvr->findMVRItemByLayerInfo(uchar(screen->getKeyNo() + 1), Layer::PGMScene));
    EXPECT_TRUE(mvr->checkData());

    QSignalSpy changed(other.get(), &MVR::signal_ModelChanged);
    EXPECT_FALSE(other->remove(pgm));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(pgm->checkData()) << "a refused removal leaves the window its source";
    EXPECT_EQ(mvr->getItems().size(), 2);

    const uchar key = pvw->getWindowKeyNo();
    pvw->setWindowKeyNo(pgm->getWindowKeyNo());
    EXPECT_FALSE(mvr->checkData()) << "two windows with one key";
    pvw->setWindowKeyNo(key);
    ASSERT_TRUE(mvr->checkData());
    mvr->add();
    EXPECT_FALSE(mvr->checkData()) << "a window without a source";
}

// A window is found by its window key number, the number the device knows it by, until it
// is removed; a number no window carries finds nothing.
TEST_F(Structure, aMultiviewerWindowIsFoundByItsKeyUntilItIsRemoved)
{
    const auto device = Model::testing::makeDemoDevice();
    const auto mvr = device->getMVR1();
    ASSERT_TRUE(mvr);
    mvr->clearItems();
    const auto first = mvr->add();
    const auto second = mvr->add();
    second->setWindowKeyNo(9);
    EXPECT_EQ(mvr->findMVRItem(first->getWindowKeyNo()), first);
    EXPECT_EQ(mvr->findMVRItem(9), second);
    EXPECT_FALSE(mvr->findMVRItem(8));
    ASSERT_TRUE(mvr->remove(second));
    EXPECT_FALSE(mvr->findMVRItem(9));
    EXPECT_EQ(mvr->findMVRItem(first->getWindowKeyNo()), first);
}

// The look-ups the pages use by a multiviewer's key, an AUX screen's name and an output's
// card position find what the device holds and nothing else; a preset the device does not
// hold is neither removed nor announced.
TEST_F(Structure, lookupsFindHeldObjectsAndAForeignPresetIsNotRemoved)
{
    const auto device = Model::testing::makeDemoDevice();
    for (const auto& mvr : {device->getMVR1(), device->getMVR2()})
        EXPECT_EQ(device->getMVRByKeyNo(mvr->getKeyNo()), mvr);
    EXPECT_FALSE(device->getMVRByKeyNo(uchar(200)));

    const auto aux = device->getAuxScreens().front();
    EXPECT_EQ(device->findAuxScreen(aux->getName()), aux);
    EXPECT_FALSE(device->findAuxScreen(QStringLiteral("AUX Screen 99")));

    for (const uchar key : {uchar(0), uchar(5), Model::testing::kDemoAuxOutputKey}) {
        Output* output = device->findOutput(key).data();
        ASSERT_TRUE(output);
        const auto place = output->getSlotConnectors().first();
        EXPECT_EQ(device->findOutput(place.first->getPos(), uchar(place.second->getPosition())).data(), output)
            << int(key);
    }
    EXPECT_FALSE(device->findOutput(uchar(99), uchar(0)).data());

    const auto held = device->addPreset(7, Preset::FromPVW);
    const auto foreign = std::make_shared<Preset>();
    QSignalSpy aboutToRemove(device.get(), &Device::signal_presetAboutToRemove);
    QSignalSpy changed(device.get(), &Device::signal_ModelChanged);
    EXPECT_FALSE(device->removePreset(foreign));
    EXPECT_EQ(aboutToRemove.count() + changed.count(), 0);
    EXPECT_TRUE(device->removePreset(held));
    EXPECT_EQ(aboutToRemove.count(), 1);
    EXPECT_FALSE(device->getPresets().contains(held));
}

// A window takes from a screen the bus its kind names; a screen given with another kind,
// or no screen at all, leaves the window without a source.
TEST_F(Structure, aWindowTakesOnlyTheBusItsKindNames)
{
    const auto device = Model::testing::makeDemoDevice();
    const auto mvr = device->getMVR1();
    ASSERT_TRUE(mvr);
    const auto screen = device->getScreens().front();
    const struct
    {
        bool withScreen;
        MVRItem::Type type;
        bool pgm;
        bool pvw;
    } cases[] = {{true, MVRItem::InputWindow, false, false}, {true, MVRItem::InvalidWindow, false, false},
                 {true, MVRItem::PGMWindow, true, false},    {true, MVRItem::PVWWindow, false, true},
                 {false, MVRItem::PGMWindow, false, false},  {false, MVRItem::PVWWindow, false, false}};
    for (const auto& c : cases) {
        const auto item = mvr->add();
        item->setPtr(c.withScreen ? screen : std::shared_ptr<Screen>(), c.type);
        const std::string label = "kind " + std::to_string(int(c.type)) + (c.withScreen ? " with" : " without") + " a screen";
        EXPECT_EQ(item->getType(), c.type) << label;
        EXPECT_EQ(item->getPGMSource() != nullptr, c.pgm) << label;
        EXPECT_EQ(item->getPVWSource() != nullptr, c.pvw) << label;
        EXPECT_EQ(item->getSourceScreen(), c.pgm || c.pvw ? screen : nullptr) << label;
        EXPECT_EQ(item->checkData(), c.pgm || c.pvw) << label;
        EXPECT_TRUE(mvr->remove(item));
    }
}

// Clearing a multiviewer's selected layers announces a change only when it held some.
TEST_F(Structure, clearingSelectedLayersAnnouncesOnlyWhenThereWereSome)
{
    const auto device = Model::testing::makeDemoDevice();
    const auto mvr = device->getMVR1();
    ASSERT_TRUE(mvr);
    mvr->clearSelectedLayer();
    QSignalSpy changed(mvr.get(), &MVR::signal_ModelChanged);
    mvr->clearSelectedLayer();
    EXPECT_EQ(changed.count(), 0);

    mvr->appendSelectedLayer({1, 2, Layer::PVWScene});
    ASSERT_EQ(mvr->getSelectedLayer().size(), 1u);
    changed.clear();
    mvr->clearSelectedLayer();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(mvr->getSelectedLayer().empty());
}

// A slot finds a connector by its position before its number, keeps each processing unit
// once (an expired one not at all) and announces only what changes its lists.
TEST_F(Structure, aSlotFindsConnectorsByPositionFirstAndKeepsEachUnitOnce)
{
    const auto slot = std::make_shared<Slot>();
    const auto first = slot->addConnector();
    const auto second = slot->addConnector();
    first->setNumber(1);
    second->setNumber(0);
    EXPECT_EQ(slot->getConnector(0), first);
    EXPECT_EQ(slot->getConnector(1), second);
    EXPECT_FALSE(slot->getConnector(5));

    const auto unitA = std::make_shared<Slot>();
    const auto unitB = std::make_shared<Slot>();
    QSignalSpy changed(slot.get(), &Slot::signal_ModelChanged);
    slot->addVPU(unitA);
    slot->addVPU(unitB);
    slot->addVPU(unitA);
    slot->addVPU(std::weak_ptr<Slot>());
    EXPECT_EQ(slot->getVPUs(), (std::vector<std::shared_ptr<Slot>>{unitA, unitB}));
    EXPECT_EQ(changed.count(), 2);
    slot->removeVPU(std::make_shared<Slot>());
    EXPECT_EQ(changed.count(), 2);
    slot->removeVPU(unitA);
    EXPECT_EQ(slot->getVPUs(), std::vector<std::shared_ptr<Slot>>{unitB});
    EXPECT_EQ(changed.count(), 3);

    QSignalSpy online(slot.get(), &Slot::signal_onlineChanged);
    slot->setOnline(Slot::Normal);
    slot->setOnline(Slot::Normal);
    slot->setOnline(Slot::Offline);
    EXPECT_EQ(online.count(), 2);
}

// A slot is sound with a known card type and connectors on distinct positions; a card the
// catalogue does not know lays its connectors out 56 pixels apart, each present.
TEST_F(Structure, aSlotChecksItsTypeAndPositionsAndLaysOutUnknownCards)
{
    const struct
    {
        int type;
        bool samePosition;
        bool sound;
    } cases[] = {{Slot::None, false, true}, {Slot::AuxOutputCard, false, true}, {Slot::AuxOutputCard + 1, false, false},
                 {-1, false, false}, {Slot::InputCard, true, false}};
    for (const auto& c : cases) {
        const auto slot = std::make_shared<Slot>();
        slot->setType(Slot::Type(c.type));
        slot->addConnector();
        const auto second = slot->addConnector();
        if (c.samePosition) {
            second->setPosition(0);
        }
        EXPECT_EQ(slot->checkData(), c.sound) << "type " << c.type << (c.samePosition ? ", one position twice" : "");
    }

    const auto slot = std::make_shared<Slot>();
    slot->setModelId(0xFFFF);
    slot->addConnector();
    slot->addConnector()->setNumber(7);
    const auto records = slot->getCardConnectors();
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records.value(1).margin, 56u);
    EXPECT_EQ(records.value(1).number, 7);
    EXPECT_EQ(records.value(1).capacityMode, SL);
    for (const auto& r : records) {
        EXPECT_TRUE(r.present);
    }
}

// An AUX screen keeps its layers per scene: each scene's look-up and next free key number
// read that scene's list only, and a removal from a list that lacks the layer is refused
// and not announced.
TEST_F(Structure, auxLayersAreFoundNumberedAndRemovedPerScene)
{
    const auto device = Model::testing::makeDemoDevice();
    const auto aux = device->addAuxScreen();
    ASSERT_TRUE(aux);
    const auto pvw0 = aux->addLayer();
    const auto pvw1 = aux->addLayer();
    const auto pgm0 = aux->addLayer();
    pvw0->setKeyNo(0);
    pvw1->setKeyNo(1);
    pgm0->setKeyNo(0);
    aux->bind2PVW(pvw0);
    aux->bind2PVW(pvw1);
    aux->bind2PGM(pgm0);
    EXPECT_EQ(aux->findLayer(0, AuxLayer::PVWScene), pvw0);
    EXPECT_EQ(aux->findLayer(0, AuxLayer::PGMScene), pgm0);
    EXPECT_EQ(aux->findLayer(1, AuxLayer::NoScene), pvw1);
    EXPECT_FALSE(aux->findLayer(1, AuxLayer::PGMScene));
    EXPECT_EQ(aux->getLayerNextKeyNo(AuxLayer::PVWScene), 2);
    EXPECT_EQ(aux->getLayerNextKeyNo(AuxLayer::PGMScene), 1);
    EXPECT_TRUE(aux->checkData());

    QSignalSpy changed(aux.get(), &AuxScreen::signal_ModelChanged);
    EXPECT_FALSE(aux->removeFromPVW(pgm0));
    EXPECT_FALSE(aux->removeFromPGM(pvw0));
    EXPECT_FALSE(aux->removeFromAllList(std::make_shared<AuxLayer>()));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(aux->removeFromPVW(pvw1));
    EXPECT_FALSE(aux->findLayer(1, AuxLayer::PVWScene));
    EXPECT_TRUE(aux->removeFromAllList(pgm0));
    EXPECT_FALSE(aux->findLayer(0, AuxLayer::PGMScene));
    EXPECT_EQ(aux->findLayer(0, AuxLayer::NoScene), pvw0);

    aux->setKeyNo(255);
    EXPECT_FALSE(aux->checkData());
}

} // namespace
