// The screen page's adding, removing and clearing of screens in the real Tiven of the
// build, offscreen, with one emulated demo device found through the real KorvoServer: a
// device that takes every record, one that refuses creating and removing screens and AUX
// screens, and one that stops answering at the first screen it is asked to create. The
// driver clicks, as a user does, the AUX screen card's close button (its question answered
// No, then Yes), the add button with two outputs placed in the new-screen dialog (Cancel,
// then OK) and the Clear button (No, then Yes). For each step the device received each
// record once, and the list, the canvas and the model show the screens the device holds;
// a failure is told. Two more runs make an AUX screen in the dialog (the AUX kind chosen
// with the mouse, the freed AUX output on its cell) on a device that takes it and on one
// that refuses its name, two more make a screen whose name or output the device refuses,
// two drag screens on the canvas by their captions, and two more drag screens the device
// stores at places of their own. Pictures go to <build>/test-output/destination/screens/<run>/.
// Discovery needs a network of its own (root).
#include <refusedsteps.h>

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

namespace emu = tiventest::emulator;

std::string all(const QStringList& list) { return list.join(" | ").toStdString(); }

// "Remove Model::AuxScreen 0 {} accepted": each record of the step with its verdict.
QStringList sentAt(const QList<emu::Action>& actions, const char* step)
{
    QStringList out;
    for (const QJsonValue& value : emu::actionNamed(actions, QLatin1String(step)).records) {
        const QJsonObject record = value.toObject();
        out << QStringLiteral("%1 %2").arg(emu::describe(record), record.value("verdict").toString());
    }
    return out;
}

struct Step
{
    const char* step;
    QStringList sent;  // every record of the step, in order, with its verdict
    const char* shown; // "cards=... canvas=N model=... dialog=D waiting=0"
    const char* told;  // the boxes of the step, joined by ";"
};

void expectSteps(const tiventest::RefusedStepsRun& run, const std::vector<Step>& steps)
{
    ASSERT_TRUE(run.window.report.contains("done")) << run.window.err.right(3000).toStdString();
    EXPECT_EQ(run.window.exitCode, 0) << run.window.err.right(3000).toStdString();
    for (const QString& line : run.window.report)
        EXPECT_FALSE(line.startsWith("not") || line.startsWith("no")) << all(run.window.report);
    for (const Step& s : steps) {
        const QJsonArray records = emu::actionNamed(run.actions, QLatin1String(s.step)).records;
        EXPECT_EQ(all(sentAt(run.actions, s.step)), all(s.sent)) << s.step;
        EXPECT_TRUE(emu::repeats(records).isEmpty()) << s.step << ": " << all(emu::describeAll(records));
        EXPECT_EQ(emu::reportedAt(run.window.report, s.step), QStringLiteral("%1 told=%2").arg(s.shown, s.told).toStdString())
            << s.step;
        EXPECT_FALSE(QImage(run.out + "/" + s.step + ".png").isNull()) << s.step;
    }
}

tiventest::RefusedStepsRun runScreens(const QStringList& emulatorOptions, const char* run)
{
    return tiventest::runRefusedSteps(emulatorOptions, "destination", (std::string("screens/") + run).c_str(),
                                      QStringLiteral(DRIVER_FOLDER), "TIVEN_DESTINATION_DRIVE",
                                      "TIVEN_DESTINATION_SCREENS", run);
}

// The names of the screens and AUX screens the device holds at the end.
QStringList heldScreens(const QJsonObject& document)
{
    QStringList held;
    for (const char* kind : {"screens", "auxScreens"})
        for (const QJsonValue& screen : document.value(QLatin1String(kind)).toArray())
            held << screen.toObject().value("name").toString();
    return held;
}

// "Update Model::Screen 0 {3} [64,64,192,108] refused": each canvas rectangle of a screen
// or AUX screen the step sent, with the rectangle and its verdict.
QStringList placesSent(const QList<emu::Action>& actions, const char* step)
{
    QStringList placed;
    for (const QJsonValue& value : emu::actionNamed(actions, QLatin1String(step)).records) {
        const QJsonObject record = value.toObject();
        const QString kind = emu::describe(record);
        const char* place = kind.startsWith("Update Model::Screen ")      ? "3"
                            : kind.startsWith("Update Model::AuxScreen ") ? "2"
                                                                           : nullptr;
        if (!place || !emu::keysOf(record).contains(QLatin1String(place)))
            continue;
        const QJsonArray rect = emu::keysOf(record).value(QLatin1String(place)).toObject().value("rect").toArray();
        placed << QStringLiteral("%1 %2 %3")
                      .arg(kind, QString::fromUtf8(QJsonDocument(rect).toJson(QJsonDocument::Compact)),
                           record.value("verdict").toString());
    }
    return placed;
}

// Emulator options that have the device hold the demo device as its stored document with
// each screen and AUX screen at its own place on the canvas (name: x, y, width, height),
// in a store under `folder`: the later --store is the one the emulator keeps.
QStringList placedScreens(const QString& folder, const QMap<QString, QRect>& places)
{
    Model::testing::installDemoCatalogues();
    const QStringList arguments = Model::testing::demoEmulatorArguments(folder);
    for (const QFileInfo& info : QDir(folder).entryInfoList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadWrite))
            continue;
        QJsonObject document = QJsonDocument::fromJson(file.readAll()).object();
        for (const char* kind : {"screens", "auxScreens"}) {
            QJsonArray screens = document.value(QLatin1String(kind)).toArray();
            for (int i = 0; i < screens.size(); ++i) {
                QJsonObject screen = screens[i].toObject();
                const QRect r = places.value(screen.value("name").toString());
                if (!r.isNull())
                    screen.insert("rect", QJsonArray{r.x(), r.y(), r.width(), r.height()});
                screens[i] = screen;
            }
            document.insert(QLatin1String(kind), screens);
        }
        file.resize(0);
        file.write(QJsonDocument(document).toJson(QJsonDocument::Compact));
    }
    return arguments.mid(arguments.indexOf(QStringLiteral("--store")));
}

} // namespace

const char kAuxQuestion[] = "Screen is used in AUX Layer. Are you sure to delete it?";
const char kClearQuestion[] = "Are you sure to delete all screens?";
const char kHeld[] = "cards=Screen 1:4,Screen 2:2,AUX Screen 1:1 canvas=3 model=Screen 1,Screen 2,AUX Screen 1 dialog=0 waiting=0";
const char kAuxGone[] = "cards=Screen 1:4,Screen 2:2 canvas=2 model=Screen 1,Screen 2 dialog=0 waiting=0";

TEST(DestinationScreens, aDeviceThatTakesEveryRecord)
{
    const tiventest::RefusedStepsRun run = runScreens({}, "accept");
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(run.ready);
    const char* three = "cards=Screen 1:4,Screen 2:2,Screen 3:2 canvas=3 model=Screen 1,Screen 2,Screen 3 dialog=0 waiting=0";
    EXPECT_EQ(emu::reportedAt(run.window.report, "shown"), std::string(kHeld) + " told=");
    expectSteps(run, {
        {"close-no", {}, kHeld, kAuxQuestion},
        // The AUX screen's two layers, then the screen.
        {"close-yes",
         {"Remove Model::AuxLayer 512 {} accepted", "Remove Model::AuxLayer 256 {} accepted",
          "Remove Model::AuxScreen 0 {} accepted"},
         kAuxGone, kAuxQuestion},
        {"newscreen-cancel", {}, kAuxGone, ""},
        // The screen, its name and grid, its two outputs, its mosaic, canvas rectangle and
        // binding.
        {"newscreen-ok",
         {"Create Model::Screen 2 {} accepted", "Update Model::Screen 2 {0,11} accepted",
          "Update Model::Screen 2 {13,16} accepted", "Update Model::Screen 2 {46} accepted",
          "Update Model::Output 7 {15} accepted", "Update Model::Screen 2 {13,16} accepted",
          "Update Model::Screen 2 {12,45,46,47} accepted", "Update Model::Output 7 {28} accepted",
          "Update Model::Screen 2 {3} accepted", "Update Model::Screen 2 {24,26} accepted",
          "Update Model::Screen 0 {26} accepted"},
         three, ""},
        {"clear-no", {}, three, kClearQuestion},
        // Each screen's content, then the screen and its console key; Screen 1's
        // multiviewer windows go with it.
        {"clear-yes",
         {"Batch Model::Screen 0 {37} accepted", "Batch Model::Screen 0 {20} accepted",
          "Batch Model::Screen 0 {34} accepted", "Batch Model::Screen 0 {19} x2 accepted",
          "Remove Model::MVRItem 2 {} accepted", "Remove Model::MVRItem 3 {} accepted",
          "Remove Model::Screen 0 {} accepted", "Update Model::Screen 0 {26} accepted",
          "Update Model::Screen 0 {27} accepted", "Batch Model::Screen 1 {19} accepted",
          "Remove Model::Screen 1 {} accepted", "Update Model::Screen 1 {26} accepted",
          "Update Model::Screen 1 {27} accepted", "Remove Model::Screen 2 {} accepted",
          "Update Model::Screen 2 {26} accepted", "Update Model::Screen 2 {27} accepted"},
         "cards= canvas=0 model= dialog=0 waiting=0", kClearQuestion},
    });
    EXPECT_EQ(all(heldScreens(run.document)), "");
}

TEST(DestinationScreens, aDeviceThatRefusesScreens)
{
    const tiventest::RefusedStepsRun run = runScreens(
        {"--refuse", "Create:Model::Screen", "--refuse", "Remove:Model::Screen", "--refuse", "Create:Model::AuxScreen",
         "--refuse", "Remove:Model::AuxScreen"},
        "refuse");
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(run.ready);
    // Every refused screen stays listed and drawn, the new one is not, and the user is
    // told; the content the user agreed to clear is cleared.
    const std::string kept = std::string(kClearQuestion) + ";Fail to remove screen. Screen 1, Screen 2, AUX Screen 1";
    expectSteps(run, {
        {"close-no", {}, kHeld, kAuxQuestion},
        {"close-yes",
         {"Remove Model::AuxLayer 512 {} accepted", "Remove Model::AuxLayer 256 {} accepted",
          "Remove Model::AuxScreen 0 {} refused"},
         kHeld, "Screen is used in AUX Layer. Are you sure to delete it?;Fail to remove screen."},
        {"newscreen-cancel", {}, kHeld, ""},
        // The dialog stays open with its outputs; Cancel then closes it.
        {"newscreen-ok", {"Create Model::Screen 2 {} refused"},
         "cards=Screen 1:4,Screen 2:2,AUX Screen 1:1 canvas=3 model=Screen 1,Screen 2,AUX Screen 1 dialog=1 waiting=0",
         "Fail to add screen."},
        {"newscreen-closed", {}, kHeld, ""},
        {"clear-no", {}, kHeld, kClearQuestion},
        {"clear-yes",
         {"Batch Model::Screen 0 {37} accepted", "Batch Model::Screen 0 {20} accepted",
          "Batch Model::Screen 0 {34} accepted", "Batch Model::Screen 0 {19} x2 accepted",
          "Update Model::Layer 1 {48,49} accepted", "Update Model::Layer 2 {48,49} accepted",
          "Remove Model::MVRItem 2 {} accepted", "Remove Model::MVRItem 3 {} accepted",
          "Remove Model::Screen 0 {} refused", "Batch Model::Screen 1 {19} accepted",
          "Remove Model::Screen 1 {} refused", "Remove Model::AuxScreen 0 {} refused",
          "Update Model::Screen 0 {26} accepted"},
         kHeld, kept.c_str()},
    });
    EXPECT_EQ(all(heldScreens(run.document)), "Screen 1 | Screen 2 | AUX Screen 1");
}

TEST(DestinationScreens, aDeviceThatStopsAnsweringAtTheNewScreen)
{
    const tiventest::RefusedStepsRun run = runScreens({"--mute-at", "Create:Model::Screen"}, "mute");
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(run.ready);
    // The AUX screen goes as on any device; the new screen's record goes unanswered: the
    // user is told, no screen is listed for it and nothing more is sent for it. Clear sends
    // each screen's records once, unanswered, and keeps both listed.
    expectSteps(run, {
        {"close-yes",
         {"Remove Model::AuxLayer 512 {} accepted", "Remove Model::AuxLayer 256 {} accepted",
          "Remove Model::AuxScreen 0 {} accepted"},
         kAuxGone, kAuxQuestion},
        {"newscreen-ok", {"Create Model::Screen 2 {} unanswered"},
         "cards=Screen 1:4,Screen 2:2 canvas=2 model=Screen 1,Screen 2 dialog=1 waiting=0", "Fail to add screen."},
        {"newscreen-closed", {}, kAuxGone, ""},
        {"clear-yes",
         {"Batch Model::Screen 0 {37} unanswered", "Batch Model::Screen 0 {20} unanswered",
          "Remove Model::Screen 0 {} unanswered", "Batch Model::Screen 1 {19} unanswered",
          "Remove Model::Screen 1 {} unanswered", "Update Model::Screen 0 {26} unanswered"},
         kAuxGone, "Are you sure to delete all screens?;Fail to remove screen. Screen 1, Screen 2"},
    });
    EXPECT_EQ(all(heldScreens(run.document)), "Screen 1 | Screen 2");
}

// The AUX screen steps: the device's one AUX output carries one AUX screen, so the dialog
// offers the AUX kind only once the held AUX screen is gone; then the user makes one.
const char kAuxHeld[] = "newaux-held-kinds: regular=on aux=off placed=";
const char kAuxOffered[] = "newaux-ok-kinds: regular=on aux=on placed=AUX 1";

TEST(DestinationScreens, anAuxScreenMadeInTheDialogOnTheFreedAuxOutput)
{
    const tiventest::RefusedStepsRun run = runScreens({}, "aux-accept");
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(run.ready);
    EXPECT_TRUE(run.window.report.contains(kAuxHeld)) << all(run.window.report);
    EXPECT_TRUE(run.window.report.contains(kAuxOffered)) << all(run.window.report);
    expectSteps(run, {
        {"newaux-held", {}, kHeld, ""},
        {"close-yes",
         {"Remove Model::AuxLayer 512 {} accepted", "Remove Model::AuxLayer 256 {} accepted",
          "Remove Model::AuxScreen 0 {} accepted"},
         kAuxGone, kAuxQuestion},
        // The AUX screen once, its name, its one output with its origin, the output list,
        // its mosaic, and its canvas rectangle once.
        {"newaux-ok",
         {"Create Model::AuxScreen 0 {9} accepted", "Update Model::AuxScreen 0 {1} accepted",
          "Update Model::Output 9 {15} accepted", "Update Model::AuxScreen 0 {4,5} accepted",
          "Update Model::AuxScreen 0 {3,8} accepted", "Update Model::AuxScreen 0 {2} accepted"},
         "cards=Screen 1:4,Screen 2:2,AUX Screen 1:1 canvas=3 model=Screen 1,Screen 2,AUX Screen 1 dialog=0 waiting=0",
         ""},
    });
    EXPECT_EQ(all(heldScreens(run.document)), "Screen 1 | Screen 2 | AUX Screen 1");
}

TEST(DestinationScreens, anAuxScreenWhoseNameTheDeviceRefuses)
{
    const tiventest::RefusedStepsRun run = runScreens({"--refuse", "Update:Model::AuxScreen"}, "aux-refuse");
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(run.ready);
    EXPECT_TRUE(run.window.report.contains(kAuxOffered)) << all(run.window.report);
    // The device took the AUX screen and refused its name: the half-made screen is taken
    // off the device again, the user is told, and the dialog stays open until cancelled.
    expectSteps(run, {
        {"close-yes",
         {"Remove Model::AuxLayer 512 {} accepted", "Remove Model::AuxLayer 256 {} accepted",
          "Remove Model::AuxScreen 0 {} accepted"},
         kAuxGone, kAuxQuestion},
        {"newaux-ok",
         {"Create Model::AuxScreen 0 {9} accepted", "Update Model::AuxScreen 0 {1} refused",
          "Remove Model::AuxScreen 0 {} accepted"},
         "cards=Screen 1:4,Screen 2:2 canvas=2 model=Screen 1,Screen 2 dialog=1 waiting=0", "Fail to add aux screen."},
        {"newaux-closed", {}, kAuxGone, ""},
    });
    EXPECT_EQ(all(heldScreens(run.document)), "Screen 1 | Screen 2");
}

// A new screen the device takes whose name and grid, or whose first output's origin, it
// then refuses: the half-made screen is taken off the device again, the user is told once,
// and the dialog stays open with its outputs until cancelled, which sends nothing.
const char kNotAdded[] = "cards=Screen 1:4,Screen 2:2 canvas=2 model=Screen 1,Screen 2 dialog=1 waiting=0";

TEST(DestinationScreens, aNewScreenWhoseNameTheDeviceRefuses)
{
    const tiventest::RefusedStepsRun run = runScreens({"--refuse", "Update:Model::Screen"}, "name-refuse");
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(run.ready);
    expectSteps(run, {
        {"newscreen-ok",
         {"Create Model::Screen 2 {} accepted", "Update Model::Screen 2 {0,11} refused",
          "Remove Model::Screen 2 {} accepted"},
         kNotAdded, "Fail to add screen."},
        {"newscreen-closed", {}, kAuxGone, ""},
    });
}

TEST(DestinationScreens, aNewScreenWhoseOutputTheDeviceRefuses)
{
    const tiventest::RefusedStepsRun run = runScreens({"--refuse", "Update:Model::Output"}, "output-refuse");
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(run.ready);
    // The outputs get no z order for a screen that was not made.
    expectSteps(run, {
        {"newscreen-ok",
         {"Create Model::Screen 2 {} accepted", "Update Model::Screen 2 {0,11} accepted",
          "Update Model::Screen 2 {13,16} accepted", "Update Model::Screen 2 {46} accepted",
          "Update Model::Output 7 {15} refused", "Remove Model::Screen 2 {} accepted"},
         kNotAdded, "Fail to add screen."},
        {"newscreen-closed", {}, kAuxGone, ""},
    });
}

// The AUX screen and then Screen 2 dragged on the page's canvas with the mouse, each by its
// caption: a press and release in place sends nothing; a drag sends the new place once on
// release. A device that takes it holds the place the item is drawn at; on one that
// refuses AUX screen updates (the place the page gave the AUX screen on entry was refused
// as well, so it keeps an empty one at the corner) the AUX screen's item goes back to the
// place the device holds, the status bar telling the failure, and Screen 2 moves as on
// any device.
TEST(DestinationScreens, screensDraggedOnTheCanvas)
{
    const struct
    {
        const char* run;
        QStringList refuse;
        const char* clicked;
        const char* moved;
        QJsonArray sent; // the rectangle the AUX screen's release sent
        const char* verdict;
    } runs[] = {
        {"drag-accept", {}, "screen=AUX Screen 1 item=64,64 model=64,64,192,108 said= told=",
         "screen=AUX Screen 1 item=124,104 model=124,104,192,108 said= told=", {124, 104, 192, 108}, "accepted"},
        {"drag-refuse", {"--refuse", "Update:Model::AuxScreen"}, "screen=AUX Screen 1 item=0,0 model=0,0,0,0 said= told=",
         "screen=AUX Screen 1 item=0,0 model=0,0,0,0 said=Change on the device, failure reason: Refused 9000 told=",
         {60, 40, 0, 0}, "refused"},
    };
    const auto rectOf = [](const QJsonArray& records, const char* key) {
        return records.isEmpty() ? QJsonArray() : emu::keysOf(records.first().toObject()).value(key).toObject().value("rect").toArray();
    };
    for (const auto& r : runs) {
        const tiventest::RefusedStepsRun run = runScreens(r.refuse, r.run);
        if (!run.skip.isEmpty())
            GTEST_SKIP() << run.skip.toStdString();
        ASSERT_TRUE(run.ready);
        ASSERT_TRUE(run.window.report.contains("done")) << all(run.window.report);
        EXPECT_EQ(emu::reportedAt(run.window.report, "drag-clicked"), r.clicked) << r.run;
        EXPECT_EQ(all(sentAt(run.actions, "drag-clicked")), "") << r.run;
        EXPECT_EQ(emu::reportedAt(run.window.report, "drag-moved"), r.moved) << r.run;
        const QJsonArray aux = emu::actionNamed(run.actions, "drag-moved").records;
        EXPECT_EQ(all(sentAt(run.actions, "drag-moved")),
                  QStringLiteral("Update Model::AuxScreen 0 {2} %1").arg(QLatin1String(r.verdict)).toStdString())
            << r.run;
        EXPECT_EQ(rectOf(aux, "2"), r.sent) << r.run;
        // Screen 2's press picks it (the console's keys follow the picked screen); its new
        // place goes out once.
        EXPECT_EQ(emu::reportedAt(run.window.report, "drag-screen-moved"),
                  "screen=Screen 2 item=124,104 model=124,104,192,108 said= told=")
            << r.run;
        const QJsonArray moved = emu::actionNamed(run.actions, "drag-screen-moved").records;
        QJsonArray places;
        for (const QJsonValue& record : moved)
            if (emu::describe(record.toObject()) == "Update Model::Screen 1 {3}")
                places.append(record);
        EXPECT_EQ(places.size(), 1) << r.run << ": " << all(sentAt(run.actions, "drag-screen-moved"));
        EXPECT_EQ(rectOf(places, "3"), QJsonArray({124, 104, 192, 108})) << r.run;
        EXPECT_TRUE(emu::repeats(moved).isEmpty()) << r.run << ": " << all(emu::describeAll(moved));
        for (const char* picture : {"drag-moved", "drag-screen-moved"}) {
            EXPECT_FALSE(QImage(run.out + "/" + picture + ".png").isNull()) << r.run << " " << picture;
        }
    }
}

// Screens the device keeps at places of their own: opening the page sends none of them.
// The AUX screen and then Screen 1 dragged by their captions: each new place goes out
// once. A device that takes it holds the place the item is drawn at; on one that refuses
// screen updates Screen 1's item goes back to the place the device keeps, the status bar
// telling the failure as for the AUX screen, and the AUX screen moves as on any device.
TEST(DestinationScreens, storedScreensDraggedOnTheCanvas)
{
    const QMap<QString, QRect> places = {{"Screen 1", {32, 32, 192, 108}},
                                         {"Screen 2", {448, 32, 192, 108}},
                                         {"AUX Screen 1", {448, 224, 192, 108}}};
    const struct
    {
        const char* run;
        QStringList refuse;
        const char* moved;    // Screen 1 after its drag
        const char* verdict;  // of Screen 1's new place
    } runs[] = {
        {"drag-placed-accept", {}, "screen=Screen 1 item=92,72 model=92,72,192,108 said= told=", "accepted"},
        {"drag-placed-refuse", {"--refuse", "Update:Model::Screen"},
         "screen=Screen 1 item=32,32 model=32,32,192,108 said=Change on the device, failure reason: Refused 9000 told=",
         "refused"},
    };
    for (const auto& r : runs) {
        const QTemporaryDir store;
        ASSERT_TRUE(store.isValid());
        const tiventest::RefusedStepsRun run = runScreens(QStringList(r.refuse) << placedScreens(store.path(), places), r.run);
        if (!run.skip.isEmpty())
            GTEST_SKIP() << run.skip.toStdString();
        ASSERT_TRUE(run.ready);
        ASSERT_TRUE(run.window.report.contains("done")) << all(run.window.report);
        // The device made ready and the page opened: no screen is given a place.
        EXPECT_EQ(all(placesSent(run.actions, "shown")), "") << r.run;
        EXPECT_EQ(emu::reportedAt(run.window.report, "drag-clicked"),
                  "screen=AUX Screen 1 item=448,224 model=448,224,192,108 said= told=")
            << r.run;
        EXPECT_EQ(emu::reportedAt(run.window.report, "drag-moved"),
                  "screen=AUX Screen 1 item=508,264 model=508,264,192,108 said= told=")
            << r.run;
        EXPECT_EQ(all(sentAt(run.actions, "drag-moved")), "Update Model::AuxScreen 0 {2} accepted") << r.run;
        EXPECT_EQ(emu::reportedAt(run.window.report, "drag-screen-moved"), r.moved) << r.run;
        const QJsonArray moved = emu::actionNamed(run.actions, "drag-screen-moved").records;
        QStringList sent; // each new place of Screen 1 with its verdict
        for (const QJsonValue& record : moved) {
            if (emu::describe(record.toObject()) == "Update Model::Screen 0 {3}")
                sent << QJsonDocument(emu::keysOf(record.toObject()).value("3").toObject().value("rect").toArray())
                                  .toJson(QJsonDocument::Compact)
                       << record.toObject().value("verdict").toString();
        }
        EXPECT_EQ(all(sent), std::string("[92,72,192,108] | ") + r.verdict)
            << r.run << ": " << all(sentAt(run.actions, "drag-screen-moved"));
        EXPECT_TRUE(emu::repeats(moved).isEmpty()) << r.run << ": " << all(emu::describeAll(moved));
        EXPECT_FALSE(QImage(run.out + "/drag-screen-moved.png").isNull()) << r.run;
    }
}

// The demo device holds its screens without places on the canvas: opening the page gives
// each one place, all at the same corner and the size of an empty screen item. A device
// that refuses them keeps its empty places, so the items fall back to them; the screens
// placed after a refused one still get the full size, never an empty rectangle. Opening
// the page again asks for none of them again.
TEST(DestinationScreens, placesGivenOnOpeningThePage)
{
    const struct
    {
        const char* run;
        QStringList refuse;
        const char* verdict;
    } runs[] = {
        {"open-accept", {}, "accepted"},
        {"open-refuse", {"--refuse", "Update:Model::Screen", "--refuse", "Update:Model::AuxScreen"}, "refused"},
    };
    for (const auto& r : runs) {
        const tiventest::RefusedStepsRun run = runScreens(r.refuse, r.run);
        if (!run.skip.isEmpty())
            GTEST_SKIP() << run.skip.toStdString();
        ASSERT_TRUE(run.ready);
        ASSERT_TRUE(run.window.report.contains("done")) << all(run.window.report);
        EXPECT_EQ(emu::reportedAt(run.window.report, "shown"), std::string(kHeld) + " told=") << r.run;
        const QStringList placed = placesSent(run.actions, "shown");
        EXPECT_EQ(all(placed), QStringLiteral("Update Model::Screen 0 {3} [64,64,192,108] %1 | "
                                              "Update Model::Screen 1 {3} [64,64,192,108] %1 | "
                                              "Update Model::AuxScreen 0 {2} [64,64,192,108] %1")
                                   .arg(QLatin1String(r.verdict))
                                   .toStdString())
            << r.run;
        // Another page and this one again, each clicked: the rebuild shows the same screens
        // and asks the device nothing, not even the places it refused.
        EXPECT_EQ(emu::reportedAt(run.window.report, "reopened"), std::string(kHeld) + " told=") << r.run;
        EXPECT_EQ(all(sentAt(run.actions, "reopened")), "") << r.run;
    }
}
