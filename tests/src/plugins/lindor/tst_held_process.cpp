// The real Tiven of the build, offscreen, with the real KorvoServer and one emulated device
// whose stored document gives its first input values other than the defaults (a name, HDCP,
// a crop, colour values, matting on with the colour cutout, its own key point and colour,
// and a brightness key): the pop-up opened from the tile shows on each tab what the device
// holds, and opening the tabs sends the device nothing. Discovery needs a network of the
// test's own (root). Pictures go to <build>/test-output/lindor/held/.
#include "refusedsteps.h"

#include <demodevice.h>
#include <model/device.h>

#include <QDir>
#include <QRect>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

namespace emu = tiventest::emulator;

// Emulator options that have the device hold the demo device with input 0 changed, in a
// store under `folder`: the later --store is the one the emulator keeps.
QStringList heldInput(const QString& folder)
{
    Model::testing::installDemoCatalogues();
    const QStringList arguments = Model::testing::demoEmulatorArguments(folder);
    const auto demo = Model::testing::makeDemoDevice();
    const auto input = demo->findInput(0);
    input->setName(QStringLiteral("Studio Cam"));
    input->setHDCPEncrypted(true);
    input->setInterceptEnable(true);
    input->setIntercept(QRect(100, 50, 800, 600));
    Model::ColorProperty& colour = input->getColorProperty();
    colour.setRgbContrast(Model::s_RGBAll(50, 50, 50, 65));
    colour.setRgbBrightness(Model::s_RGBAll(50, 50, 50, 40));
    colour.setGamma(1.8);
    colour.setTone(30);
    colour.setSaturation(70);
    Model::MattingParamer matting;
    matting.type = Model::MattingParamer::Colour;
    matting.brightnessThreshold = 150;
    matting.brightnessGain = 90;
    matting.pickX = 300;
    matting.pickY = 200;
    matting.keyRed = 10;
    matting.keyGreen = 20;
    matting.keyBlue = 30;
    input->setMattingParam(matting);
    input->setEnableMatting(true);
    for (const QFileInfo& info : QDir(folder).entryInfoList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile file(info.filePath());
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(QJsonDocument(demo->serailize()).toJson(QJsonDocument::Compact));
    }
    return arguments.mid(arguments.indexOf(QStringLiteral("--store")));
}

} // namespace

TEST(LindorHeld, eachTabShowsWhatTheDeviceHoldsAndOpeningSendsNothing)
{
    const QTemporaryDir store;
    ASSERT_TRUE(store.isValid());
    const tiventest::RefusedStepsRun run =
        tiventest::runRefusedSteps(heldInput(store.path()), "lindor", "held", QStringLiteral(LINDORDRIVER_FOLDER),
                                   "TIVEN_LINDOR_DRIVE", "TIVEN_LINDOR_STEPS", "held");
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(run.ready);
    const std::string report = run.window.report.join(" | ").toStdString();
    const std::vector<std::pair<const char*, std::string>> shown = {
        {"tilesShown", "input=0 bar=Studio Cam flat=0 status= told="},
        {"generalHeld", "name=Studio Cam hdcp=1 input=0 crop=1/100,50,800x600 model=1/100,50,800x600 status= told="},
        {"timingHeld", "page=1920x1080@60 model=1920x1080@60 status= told="},
        {"colourHeld", "input=0 page=65/40/180/30/70 box=1.80 model=65/40/180/30/70 status= told="},
        {"mattingHeld", "page=1/1/150/90/300,200/10,20,30 model=1/1/150/90 status= told="},
    };
    for (const auto& [step, text] : shown) {
        EXPECT_EQ(emu::reportedAt(run.window.report, step), text) << step << "\n" << report;
    }
    // Nothing changed on the device after the window came up with it (the first action holds
    // the start's records).
    ASSERT_FALSE(run.actions.isEmpty());
    for (const emu::Action& action : run.actions.mid(1)) {
        EXPECT_TRUE(emu::changes(action.records).isEmpty()) << action.name.toStdString() << ": "
                                                            << emu::describeAll(action.records).join(" | ").toStdString();
    }
}
