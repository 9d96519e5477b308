// The real Tiven of the build, offscreen, with the real KorvoServer and one emulated device
// holding the demo device, on Settings -> Console (the window driver's other step lists):
// - a device told to refuse, in turn, layer updates, screen creation, screen batches,
//   preset updates and screen updates: LAYER 03, SCREEN 03, TAKE, PRESET 01, PRESET 02 and
//   SCREEN 02 send their records, the user is told, and the keys' lamps, the model and the
//   layer strip show what the device holds; once it accepts again the keys do what they
//   are for;
// - a device that goes mute once the window made it ready: LAYER 03, TAKE and PRESET 01
//   each send their records once, leave no box up and tell the user;
// - the keys that act on the buses: LAYER 02 and BOTTOM, MATCH refused and then accepted,
//   and LAYER 01 of the next layer page, each sending its records once, in order;
// - the console settings panel in the pop-up against a console unit that records what it
//   is handed: lamps, backlight, clock and a port's address, the device receiving nothing;
// - the pop-up's SWAP and PGM EDIT refused, then taken, and the keypad's TAKE with SWAP on
//   and off;
// - FTB, FREEZE PGM and CUT on a device that refuses screen batches, then takes them;
// - the screen band's next page and its SCREEN 01 refused, then taken; FREEZE PVW and LOAD;
// - SAVE and CLEAR into PRESET 03 on a device that refuses each, then takes it; PRESET 01,
//   then PRESET 02 while a TAKE runs.
// Discovery needs a network of the test's own (root). Pictures go to
// <build>/test-output/vantrel/refusals/, .../mute/, .../program/, .../panel/, .../function/,
// .../fade/, .../cut/, .../pages/ and .../presets/.
#include "emulateddemoinstall.h"
#include "testoutput.h"

#include <QDateTime>
#include <QDir>
#include <QJsonDocument>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <tuple>

namespace {

namespace emu = tiventest::emulator;

std::string all(const QStringList& list) { return list.join(" | ").toStdString(); }

struct KeypadRun
{
    QString skip;
    QStringList report;
    QList<emu::Action> actions;
    QJsonArray records; // all the device received, document stores included
    QString out;
    std::string err;
};

// One run of the window with the driver's step list `steps` on a device started with
// `options`; the device's --state-in file is one the driver may rewrite.
KeypadRun runKeypad(const char* steps, QStringList options)
{
    KeypadRun run;
    QTemporaryDir held;
    QFile stateIn(held.filePath(QStringLiteral("state-in.json")));
    if (!stateIn.open(QIODevice::WriteOnly) || stateIn.write("{}") != 2) {
        run.skip = QStringLiteral("cannot write the device's state-in file");
        return run;
    }
    stateIn.close();
    options << QStringLiteral("--state-in") << stateIn.fileName();
    tiventest::EmulatedDemoInstall demo(options);
    run.skip = demo.skip;
    if (!run.skip.isEmpty())
        return run;
    EXPECT_TRUE(demo.isReady());
    if (!demo.isReady())
        return run;
    run.out = tiventest::testOutputSubfolder("vantrel", steps);
    QDir(run.out).removeRecursively();
    QDir().mkpath(run.out);
    QProcessEnvironment env = demo.environment();
    env.insert("TIVEN_VANTREL_DRIVE", run.out);
    env.insert("TIVEN_VANTREL_STEPS", steps);
    env.insert("TIVEN_VANTREL_STATE_IN", stateIn.fileName());
    const tiventest::TivenRun window = demo.install.run(QStringLiteral(DRIVER_FOLDER), run.out, env);
    run.report = window.report;
    run.err = window.err.right(3000).toStdString();
    run.actions = demo.actions(window.report);
    run.records = emu::commandsOf(emu::deviceAt(emu::readState(demo.stateFile()), QStringLiteral("127.0.0.2")));
    demo.stopEmulator();
    return run;
}

// The changes of a step, each as "<kind> <class> <key> {<keys>} <verdict>".
std::string changesOf(const KeypadRun& run, const char* step)
{
    QStringList lines;
    for (const QJsonValue& v : emu::changes(emu::actionNamed(run.actions, QLatin1String(step)).records))
        lines << emu::describe(v.toObject()) + QLatin1Char(' ') + v.toObject().value("verdict").toString();
    return all(lines);
}

// The value under `key` of the step's first change that holds it (with `nth`, of the
// nth such change, from 0), as compact JSON.
std::string valueOf(const KeypadRun& run, const char* step, const char* key, int nth = 0)
{
    for (const QJsonValue& v : emu::changes(emu::actionNamed(run.actions, QLatin1String(step)).records)) {
        const QJsonValue value = emu::keysOf(v.toObject()).value(QLatin1String(key));
        if (!value.isUndefined() && nth-- == 0) {
            const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
            return text.mid(1, text.size() - 2).toStdString();
        }
    }
    return "missing";
}

// The run came to its end, every key was there and every step settled.
::testing::AssertionResult ranThrough(const KeypadRun& run)
{
    if (!run.report.contains("done"))
        return ::testing::AssertionFailure() << all(run.report) << run.err;
    for (const QString& line : run.report)
        if (line.startsWith("no") || line.startsWith("unsettled="))
            return ::testing::AssertionFailure() << line.toStdString() << "\n" << all(run.report);
    return ::testing::AssertionSuccess();
}

// What a step sent: "<kind> <class> <key> {<keys>} <verdict> | ...".
struct Sent
{
    const char* step;
    const char* sent;
};

// Each step's changes as `sent` says, and no change repeated within a step.
template <size_t N>
void expectSentOnce(const KeypadRun& run, const Sent (&steps)[N])
{
    for (const Sent& s : steps) {
        EXPECT_EQ(changesOf(run, s.step), s.sent) << s.step;
        EXPECT_TRUE(emu::repeats(emu::actionNamed(run.actions, QLatin1String(s.step)).records).isEmpty()) << s.step;
    }
}

void expectShown(const KeypadRun& run, const QString& line)
{
    EXPECT_TRUE(run.report.contains(line)) << line.toStdString() << "\n" << all(run.report);
}

// The pictures the run wrote to its folder, "<name>.png" each.
void expectPictures(const KeypadRun& run, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        EXPECT_FALSE(QImage(run.out + QStringLiteral("/%1.png").arg(QLatin1String(name))).isNull()) << name;
    }
}

// The value under `key` of the nth change of `step` that holds it, as compact JSON.
struct Value
{
    const char* step;
    const char* key;
    int nth;
    const char* value;
};

template <size_t N>
void expectValues(const KeypadRun& run, const Value (&values)[N])
{
    for (const Value& v : values) {
        EXPECT_EQ(valueOf(run, v.step, v.key, v.nth), v.value) << v.step << " key " << v.key << " #" << v.nth;
    }
}

// What the device and the window hold before the keys: the demo device's two screens, the
// first active with its two PVW layers (the strip's tiles) and one PGM layer, presets 1
// and 2 bound to PRESET 01 and 02 and yellow.
const QString kHeld = QStringLiteral("model=Screen 1,Screen 2/Screen 1 pvw=Layer 1:0,layer 2:1 pgm=1 "
                                     "presets=1@0:40:3,2@0:39:3");
const QString kStrip = QStringLiteral("strip=Layer 1,layer 2");

} // namespace

TEST(VantrelRefusal, keysTheDeviceRefusesSendOnceTellAndShowWhatItHolds)
{
    const KeypadRun run = runKeypad("refusals", {});
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(ranThrough(run));

    // Each key's records once, in order, and nothing else; switching the device's
    // refusals sends nothing.
    const Sent steps[] = {
        {"before", ""},
        {"layer-refusing", ""},
        // LAYER 03, free: the new layer's source and place, refused; nothing follows it.
        {"layer", "Update Model::Layer 4 {22,28,42} refused"},
        {"screen-refusing", ""},
        {"screen", "Create Model::Screen 2 {} refused"},
        {"take-refusing", ""},
        {"take", "Batch Model::Screen 0 {6} refused"},
        {"preset-refusing", ""},
        // PRESET 01 recalls preset 1 and lights it; both refused.
        {"preset", "Update Model::Preset 1 {3} refused | Update Model::Preset 1 {9} refused"},
        {"preset-next-refusing", ""},
        // PRESET 02: preset 2 (a PGM preset) recalled and lit, refused; preset 1's lamp
        // is the yellow the device holds, so it is not sent.
        {"preset-next", "Update Model::Preset 2 {4} refused | Update Model::Preset 2 {9} refused"},
        // The next preset page holds no preset; back on the first, the page is recoloured
        // with preset 2 selected, and the lamp the device does not hold is asked for again.
        {"preset-page", ""},
        {"preset-pages", "Update Model::Preset 2 {9} refused"},
        {"screen-select-refusing", ""},
        // SCREEN 02: the second screen's layer bound to the free layer key, and the two
        // screens' lamps asked for by each of the key's three recolours (the active screen,
        // the selection cleared, the selection made), refused each time.
        {"screen-select",
         "Update Model::Layer 1 {46,48} accepted | Update Model::Screen 0 {26} refused | "
         "Update Model::Screen 1 {26} refused | Update Model::Screen 0 {26} refused | "
         "Update Model::Screen 1 {26} refused | Update Model::Screen 0 {26} refused | "
         "Update Model::Screen 1 {26} refused"},
        {"accepting", ""},
        // SCREEN 01: the model already holds the lamps the device holds; nothing to send.
        {"screen-back", ""},
        // Accepted again: LAYER 03 makes the layer, binds it to the key and selects it.
        {"layer-again",
         "Update Model::Layer 5 {22,28,42} accepted | Update Model::Screen 0 {17} accepted | "
         "Batch Model::Layer 5 {11,12,9} accepted | Update Model::Layer 5 {46} accepted | "
         "Update Model::Layer 5 {48} accepted | Update Model::MVRItem 3 {17} accepted | "
         "Update Model::Layer 5 {48} accepted | Update Model::Input 0 {26} accepted"},
        // SCREEN 03 makes a screen on a free output, bound to the key and active.
        {"screen-again",
         "Create Model::Screen 2 {} accepted | Update Model::Screen 2 {24} accepted | "
         "Update Model::Screen 2 {13,16} accepted | Update Model::Screen 2 {46} accepted | "
         "Update Model::Screen 2 {12,45,46,47} accepted | Update Model::Screen 2 {3} accepted | "
         "Update Model::Screen 2 {26} accepted | Update Model::Input 0 {26} accepted | "
         "Update Model::Screen 0 {26} accepted | Update Model::Screen 2 {26} accepted"},
        // SCREEN 01, then TAKE: the first screen's take.
        {"take-again",
         "Update Model::Input 0 {26} accepted | Update Model::Screen 0 {26} accepted | "
         "Update Model::Screen 2 {26} accepted | Batch Model::Screen 0 {6} accepted"},
    };
    ASSERT_EQ(run.actions.size(), int(std::size(steps)) + 2) << all(run.report);
    // PRESET 01 once more: preset 1 recalled to PVW first and lit last, its new layers bound
    // to the free layer keys in between.
    const std::string recalled = changesOf(run, "preset-again");
    EXPECT_EQ(recalled.rfind("Update Model::Preset 1 {3} accepted | ", 0), 0u) << recalled;
    EXPECT_TRUE(QString::fromStdString(recalled).endsWith(" | Update Model::Preset 1 {9} accepted")) << recalled;
    EXPECT_TRUE(QString::fromStdString(recalled).contains("Update Model::Layer 9 {46,48} accepted")) << recalled;
    EXPECT_TRUE(emu::repeats(emu::actionNamed(run.actions, "preset-again").records).isEmpty()) << recalled;
    for (const auto& s : steps) {
        EXPECT_EQ(changesOf(run, s.step), s.sent) << s.step;
        if (qstrcmp(s.step, "screen-select") != 0) {
            EXPECT_TRUE(emu::repeats(emu::actionNamed(run.actions, QLatin1String(s.step)).records).isEmpty()) << s.step;
        }
    }
    EXPECT_EQ(valueOf(run, "layer", "42"), R"({"object":{"class":"Model::Input","key":0}})");
    EXPECT_EQ(valueOf(run, "layer-again", "46"), R"({"fields":[0,22],"type":"pair"})");
    EXPECT_EQ(valueOf(run, "screen-again", "24"), R"({"fields":[0,27],"type":"pair"})");
    EXPECT_EQ(valueOf(run, "preset", "9"), "2");
    EXPECT_EQ(valueOf(run, "preset-pages", "9"), "2");
    EXPECT_EQ(valueOf(run, "preset-again", "9"), "2");

    // Each refusal is told on the status bar; the keys, the model and the layer strip show
    // what the device holds: no new layer, no third screen, PGM as it was, both presets
    // yellow on the device. The replica lights the pressed preset key as the current one.
    const QString unlit = QStringLiteral("lamps=22:icon_white,25:icon_green,26:icon_yellow,27:icon_white,99:icon_yellow");
    const struct
    {
        const char* step;
        const char* told;
        QString lamps;
    } shown[] = {
        {"layer", "Change on the device, failure reason: Refused 9000;",
         QStringLiteral("lamps=22:icon_white,25:icon_green,26:icon_yellow,27:icon_white,99:plain,40:icon_yellow,39:icon_yellow")},
        {"screen", "Create on the device, failure reason: Refused 9000;",
         QStringLiteral("lamps=22:icon_white,25:icon_green,26:icon_yellow,27:icon_white,99:plain,40:icon_yellow,39:icon_yellow")},
        {"take", "Changes on the device, failure reason: Refused 9000;", unlit + ",40:icon_yellow,39:icon_yellow"},
        {"preset", "General screen content loaded successfully./Change on the device, failure reason: Refused 9000;",
         unlit + ",40:icon_green,39:icon_yellow"},
        {"preset-next",
         "General screen content loaded successfully.aux screen content loaded successfully./Change on the device, "
         "failure reason: Refused 9000;",
         unlit + ",40:icon_yellow,39:icon_green"},
        {"preset-pages", ";", unlit + ",40:icon_yellow,39:icon_green"},
    };
    // The refused lamps are not told (the screen keys log them); the keys keep the first
    // screen lit as the device does, while the second is the active one and the strip
    // shows its layer.
    expectShown(run, QStringLiteral("screen-select: told=;"));
    expectShown(run, QStringLiteral("screen-select: ") + unlit + QStringLiteral(",40:icon_yellow,39:icon_green"));
    expectShown(run, QStringLiteral("screen-select: model=Screen 1,Screen 2/Screen 2 pvw=Layer 1:2 pgm=0 "
                                    "presets=1@0:40:3,2@0:39:3"));
    expectShown(run, QStringLiteral("screen-select: strip=Layer 1"));
    for (const auto& s : shown) {
        const QString step = QLatin1String(s.step);
        expectShown(run, step + QStringLiteral(": told=") + QLatin1String(s.told));
        expectShown(run, step + QStringLiteral(": ") + s.lamps);
        expectShown(run, step + QStringLiteral(": ") + kHeld);
        expectShown(run, step + QStringLiteral(": ") + kStrip);
    }
    expectShown(run, QStringLiteral("preset-page: Page 2"));
    expectShown(run, QStringLiteral("preset-pages: Page 1"));

    // Once the device accepts, the keys do what they are for and show it.
    expectShown(run, QStringLiteral("layer-again: lamps=22:icon_green,25:icon_green,26:icon_yellow,27:icon_white,99:icon_yellow,40:icon_yellow,39:icon_green"));
    expectShown(run, QStringLiteral("layer-again: model=Screen 1,Screen 2/Screen 1 pvw=Layer 1:0,layer 2:1,layer 3:0 pgm=1 "
                                    "presets=1@0:40:3,2@0:39:3"));
    expectShown(run, QStringLiteral("layer-again: strip=Layer 1,layer 2,layer 3"));
    expectShown(run, QStringLiteral("screen-again: lamps=22:icon_white,25:icon_yellow,26:icon_yellow,27:icon_green,99:icon_yellow,40:icon_yellow,39:icon_green"));
    expectShown(run, QStringLiteral("screen-again: model=Screen 1,Screen 2,Screen 3/Screen 3 pvw= pgm=0 "
                                    "presets=1@0:40:3,2@0:39:3"));
    expectShown(run, QStringLiteral("take-again: told=Take finished;"));
    expectShown(run, QStringLiteral("take-again: model=Screen 1,Screen 2,Screen 3/Screen 1 pvw=Layer 1:0,layer 2:1,layer 3:0 "
                                    "pgm=3 presets=1@0:40:3,2@0:39:3"));
    expectShown(run, QStringLiteral("preset-again: lamps=22:icon_white,25:icon_green,26:icon_yellow,27:icon_yellow,99:icon_yellow,40:icon_green,39:icon_yellow"));
    expectShown(run, QStringLiteral("preset-again: model=Screen 1,Screen 2,Screen 3/Screen 1 pvw=Layer 1:0,layer 2:1 pgm=3 "
                                    "presets=1@0:40:2,2@0:39:3"));
    expectPictures(run, {"before", "layer", "screen", "take", "preset", "preset-next", "again"});
}

TEST(VantrelRefusal, keysOnAMuteDeviceSendOnceAndTellTheUser)
{
    // The records the window sends while it reads the device and makes it ready: the
    // device answers these and no later ones.
    const int startup = 42;
    const KeypadRun run = runKeypad("mute", {"--mute-after", QString::number(startup)});
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(ranThrough(run));
    // The start-up's last record is the document store that follows its changes; on a busy
    // machine it may reach the device just after the window is ready, and it is still the
    // last record the device answers.
    const bool storeLate = run.report.contains(QStringLiteral("records=ready 127.0.0.2:%1").arg(startup - 1))
                           && run.records.size() >= startup
                           && run.records.at(startup - 1).toObject().value("kind").toString() == "Store";
    if (!storeLate)
        expectShown(run, QStringLiteral("records=ready 127.0.0.2:%1").arg(startup));

    // Each key's record once, never judged, and nothing after it: PRESET 01 lights the key
    // it recalled, as it does when the recall fails.
    const struct
    {
        const char* step;
        const char* sent;
        const char* lamps;
    } steps[] = {
        {"layer", "Update Model::Layer 4 {22,28,42} unanswered", "22:icon_white,25:icon_green,26:icon_yellow,27:icon_white,99:plain,40:icon_yellow,39:icon_yellow"},
        {"take", "Batch Model::Screen 0 {6} unanswered", "22:icon_white,25:icon_green,26:icon_yellow,27:icon_white,99:icon_yellow,40:icon_yellow,39:icon_yellow"},
        {"preset", "Update Model::Preset 1 {3} unanswered | Update Model::Preset 1 {9} unanswered",
         "22:icon_white,25:icon_green,26:icon_yellow,27:icon_white,99:icon_yellow,40:icon_green,39:icon_yellow"},
    };
    for (const auto& s : steps) {
        const QString step = QLatin1String(s.step);
        EXPECT_EQ(changesOf(run, s.step), s.sent) << s.step;
        // No box is left up and the window no longer counts the device synchronised.
        expectShown(run, step + QStringLiteral(": sync=0 modal=-"));
        // The user is told on the status bar.
        EXPECT_TRUE(std::any_of(run.report.begin(), run.report.end(), [&step](const QString& line) {
            return line.startsWith(step + QStringLiteral(": told=")) && line.contains("Device response timed out");
        })) << s.step << "\n" << all(run.report);
        // The page shows what the device last confirmed.
        expectShown(run, step + QStringLiteral(": lamps=") + QLatin1String(s.lamps));
        expectShown(run, step + QStringLiteral(": ") + kHeld);
        expectShown(run, step + QStringLiteral(": ") + kStrip);
        EXPECT_FALSE(QImage(run.out + QStringLiteral("/%1.png").arg(step)).isNull()) << s.step;
    }
}

// The console settings panel in the pop-up, driven as a user does, against a console unit
// that records what it is handed: the lamps, the backlight, the clock (the time shown, later
// one turned on the tumblers) and an address of each port reach it once each, in order, the
// settings file keeps them, the status view and the main window's clock follow, and the
// device receives nothing.
TEST(VantrelPanel, theSettingsPanelHandsTheConsoleUnitWhatTheUserSets)
{
    const KeypadRun run = runKeypad("panel", {});
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(run.report.contains("done")) << all(run.report) << run.err;
    for (const QString& line : run.report) {
        EXPECT_FALSE(line.startsWith("no") || line.startsWith("popupNot")) << all(run.report);
    }

    // Settings: gooseneck, front and LOGO lamp on, gooseneck and front brightness, LCD
    // brightness, clock form, the address, mask and gateway applied by hand.
    const QString logoOff = QStringLiteral("echo  2  0 > /sys/devices/platform/key_led.0/lamp_led_on_off");
    const QString backlight = QStringLiteral("echo  252 > /sys/devices/platform/backlight1/backlight/backlight1/brightness|"
                                             "echo  252 >  /sys/devices/platform/backlight/backlight/backlight/brightness");
    const QString address = QStringLiteral("192.168.10.30,255.255.255.0,192.168.10.1");
    const struct
    {
        const char* step;
        QString unit;
        QString settings;
        QString view;
        const char* told;
    } steps[] = {
        // Loading stored the lamps on, the LCD level and the 24-hour clock.
        {"shown", "", "true,true,true,,,10,0,,,", "gooseneck:true,logo:true,eth1:192.168.10.20", ""},
        {"logo", logoOff, "true,true,false,,,10,0,,,", "gooseneck:true,logo:false,eth1:192.168.10.20", ""},
        {"lcd", backlight, "true,true,false,,,15,0,,,", "gooseneck:true,logo:false,eth1:192.168.10.20", ""},
        {"gooseneck", "", "false,true,false,,,15,0,,,", "gooseneck:false,logo:false,eth1:192.168.10.20", ""},
        // A brightness set while its lamp is off is kept for when it is on again.
        {"gooseneck-level", "", "false,true,false,5,,15,0,,,", "gooseneck:false,logo:false,eth1:192.168.10.20", ""},
        {"twelve", "", "false,true,false,5,,15,1,,,", "gooseneck:false,logo:false,eth1:192.168.10.20", ""},
        {"eth1", "", "false,true,false,5,,15,1,,,", "gooseneck:false,logo:false,eth1:192.168.10.20", ""},
        // The port's address: manual style, link down, the address, link up.
        {"address",
         "setEthMode(eth0,0)|ip link set eth0 down|setCurrentDeviceIp(eth0," + address + ")|ip link set eth0 up",
         "false,true,false,5,,15,1," + address, "gooseneck:false,logo:false,eth1:192.168.10.30", ""},
        // A gateway outside the address's network: refused with a box, nothing handed over.
        {"gateway", "", "false,true,false,5,,15,1," + address, "gooseneck:false,logo:false,eth1:192.168.10.30",
         "Fail to set network information."},
    };
    for (const auto& s : steps)
        expectShown(run, QStringLiteral("%1: unit=%2 settings=%3 view=%4 told=%5")
                             .arg(QLatin1String(s.step), s.unit, s.settings, s.view, QLatin1String(s.told)));
    expectShown(run, QStringLiteral("eth1-fields=192.168.10.20/255.255.255.0/192.168.10.1"));

    // Apply in the 12-hour form: the time in 24 hours and today's date, then the box; the
    // main window's clock turns to the 12-hour form only then.
    expectShown(run, QStringLiteral("clock-before=24-hour"));
    expectShown(run, QStringLiteral("time: clock=12-hour"));
    const QStringList time = run.report.filter(QRegularExpression(QStringLiteral("^time: unit=")));
    ASSERT_EQ(time.size(), 1) << all(run.report);
    const QRegularExpressionMatch sent = QRegularExpression(
        QStringLiteral(R"(^time: unit=setTime\((\d{1,2}):(\d{1,2}):(\d{1,2})\)\|setDate\((\d{4}-\d{2}-\d{2})\) )"
                       R"(settings=false,true,false,5,,15,1,,, view=.* told=The time setting was successful\.$)"))
                                                .match(time.first());
    ASSERT_TRUE(sent.hasMatch()) << time.first().toStdString();
    const QDateTime now = QDateTime::currentDateTime();
    EXPECT_LE((now.time().hour() - sent.captured(1).toInt() + 24) % 24, 1) << time.first().toStdString();
    EXPECT_TRUE(sent.captured(4) == now.date().toString(Qt::ISODate)
                || sent.captured(4) == now.date().addDays(-1).toString(Qt::ISODate))
        << time.first().toStdString();

    // A time turned on the tumblers, 7 PM and 45 minutes, goes in 24 hours, as 19; back in
    // the 24-hour form the tumblers keep the hour of day, and the main window's clock
    // follows once the time is applied.
    for (const auto& [step, form, clock] : {std::tuple<const char*, int, const char*>{"time-chosen", 1, "12-hour"},
                                            {"time-24", 0, "24-hour"}}) {
        expectShown(run, QStringLiteral("%1: clock=%2").arg(QLatin1String(step), QLatin1String(clock)));
        const QString line = QStringLiteral("%1: unit=setTime(19:45:0)|setDate(%2) settings=false,true,false,5,,15,%3,"
                                            "192.168.20.40,255.255.255.0,192.168.20.1 "
                                            "view=gooseneck:false,logo:false,eth1:192.168.10.30 "
                                            "told=The time setting was successful.")
                                 .arg(QLatin1String(step));
        const QDate today = QDate::currentDate();
        EXPECT_TRUE(run.report.contains(line.arg(today.toString(Qt::ISODate)).arg(form))
                    || run.report.contains(line.arg(today.addDays(-1).toString(Qt::ISODate)).arg(form)))
            << step << "\n" << all(run.report);
    }

    // ETH2 shows its own address; applied, the status view shows it. An address in ETH1's
    // network is refused with a box before anything is handed over.
    const QString eth2 = QStringLiteral("192.168.20.40,255.255.255.0,192.168.20.1");
    const struct
    {
        const char* step;
        QString unit;
        QString settings;
        const char* shown;
        const char* told;
    } ports[] = {
        {"eth2", "", "false,true,false,5,,15,1," + address,
         "eth2=192.168.20.20 fields=192.168.20.20/255.255.255.0/192.168.20.1", ""},
        {"eth2-address",
         "setEthMode(eth2,0)|ip link set eth2 down|setCurrentDeviceIp(eth2," + eth2 + ")|ip link set eth2 up",
         "false,true,false,5,,15,1," + eth2, "eth2=192.168.20.40 fields=192.168.20.40/255.255.255.0/192.168.20.1", ""},
        {"eth2-segment", "", "false,true,false,5,,15,1," + eth2,
         "eth2=192.168.20.40 fields=192.168.10.40/255.255.255.0/192.168.10.1", "Fail to set network information."},
    };
    for (const auto& p : ports) {
        expectShown(run, QStringLiteral("%1: unit=%2 settings=%3 view=gooseneck:false,logo:false,eth1:192.168.10.30 told=%4")
                             .arg(QLatin1String(p.step), p.unit, p.settings, QLatin1String(p.told)));
        expectShown(run, QStringLiteral("%1: %2").arg(QLatin1String(p.step), QLatin1String(p.shown)));
    }

    // The panel reaches the console unit only: after the window made the device ready, the
    // device receives nothing.
    ASSERT_EQ(run.actions.size(), int(std::size(steps)) + int(std::size(ports)) + 4) << all(run.report);
    for (const emu::Action& action : run.actions.mid(1)) {
        EXPECT_TRUE(emu::changes(action.records).isEmpty()) << action.name.toStdString() << ": "
                                                             << all(emu::describeAll(emu::changes(action.records)));
    }
    EXPECT_FALSE(QImage(run.out + "/panel.png").isNull());
}

// The keys that act on the buses, clicked as a user does: LAYER 02 selects the second
// layer and BOTTOM puts it under the first; MATCH on a device that refuses screen updates
// sends its one update and leaves PVW as it was; accepted, PVW holds copies of PGM; the
// next layer page's LAYER 01 makes a layer bound to that page's key.
TEST(VantrelProgram, bottomMatchAndALayerPageReachTheDeviceOnceInOrder)
{
    const KeypadRun run = runKeypad("program", {});
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(ranThrough(run));

    // Each step's records once, in order, and nothing else.
    const Sent steps[] = {
        {"before", ""},
        // LAYER 02: the second layer selected, its input's key lit.
        {"select", "Update Model::MVRItem 3 {17} accepted | Update Model::Layer 2 {48} accepted | "
                   "Update Model::Input 1 {26} accepted"},
        // BOTTOM: the PVW order once.
        {"bottom", "Update Model::Screen 0 {21} accepted"},
        {"match-refusing", ""},
        // MATCH refused: its one update, nothing after it.
        {"match-refused", "Update Model::Screen 0 {23} refused"},
        {"accepting", ""},
        // MATCH: the match, then the PVW layers' keys released, and the copy of the PGM
        // layer bound to the first free layer key, yellow.
        {"match", "Update Model::Screen 0 {23} accepted | Update Model::Layer 1 {48,49} accepted | "
                  "Update Model::Layer 2 {48,49} accepted | Update Model::MVRItem 3 {17} accepted | "
                  "Update Model::Layer 4 {46,48} accepted | Update Model::Input 1 {26} accepted"},
        // The next layer page sends nothing; its LAYER 01 makes a layer bound to it.
        {"layer-page", ""},
        {"layer-page-key",
         "Update Model::Layer 5 {22,28,42} accepted | Update Model::Screen 0 {17} accepted | "
         "Batch Model::Layer 5 {11,12,9} accepted | Update Model::Layer 5 {46} accepted | "
         "Update Model::Layer 5 {48} accepted | Update Model::MVRItem 3 {17} accepted | "
         "Update Model::Layer 5 {48} accepted | Update Model::Input 0 {26} accepted"},
    };
    ASSERT_EQ(run.actions.size(), int(std::size(steps)) + 1) << all(run.report);
    expectSentOnce(run, steps);
    const Value values[] = {
        {"bottom", "21", 0, "0"},
        {"match-refused", "23", 0, "true"},
        {"match", "23", 0, "true"},
        {"match", "49", 0, R"({"fields":[0,24],"type":"pair"})"},
        {"match", "49", 1, R"({"fields":[0,23],"type":"pair"})"},
        {"match", "46", 0, R"({"fields":[0,24],"type":"pair"})"},
        {"match", "48", 2, "3"},
        {"layer-page-key", "46", 0, R"({"fields":[1,24],"type":"pair"})"},
    };
    expectValues(run, values);

    // BOTTOM puts the second layer under the first; the refused MATCH is told and leaves
    // PVW, its order and the strip as they were; the accepted one leaves a copy of the
    // PGM layer; the new layer of the next page joins it.
    expectShown(run, QStringLiteral("bottom: order=layer 2:0,Layer 1:1"));
    expectShown(run, QStringLiteral("match-refused: told=Change on the device, failure reason: Refused 9000;"));
    expectShown(run, QStringLiteral("match-refused: ") + kHeld);
    expectShown(run, QStringLiteral("match-refused: ") + kStrip);
    expectShown(run, QStringLiteral("match-refused: order=layer 2:0,Layer 1:1"));
    expectShown(run, QStringLiteral("match: told=;"));
    expectShown(run, QStringLiteral("match: model=Screen 1,Screen 2/Screen 1 pvw=Layer 1:0 pgm=1 presets=1@0:40:3,2@0:39:3"));
    expectShown(run, QStringLiteral("match: strip=Layer 1"));
    expectShown(run, QStringLiteral("layer-page-key: model=Screen 1,Screen 2/Screen 1 pvw=Layer 1:0,layer 2:0 pgm=1 "
                                    "presets=1@0:40:3,2@0:39:3"));
    expectShown(run, QStringLiteral("layer-page-key: strip=Layer 1,layer 2"));
    expectPictures(run, {"match", "layer-page"});
}

// The function page's SWAP and PGM EDIT in the pop-up, clicked as a user does: refused, each
// sends its one update and the page keeps what the device holds, and the user is told;
// taken, each update once with its value and the key lit as the device holds it. With SWAP
// on the keypad's TAKE exchanges PVW and PGM; SWAP off again, TAKE copies PVW to PGM.
TEST(VantrelFunction, swapAndPgmEditReachTheDeviceOnceAndARefusalKeepsWhatItHolds)
{
    const KeypadRun run = runKeypad("function", {});
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(ranThrough(run));

    const Sent steps[] = {
        {"before", ""},
        {"swap-refusing", ""},
        {"swap-refused", "Update Model::Device 0 {18} refused"},
        {"pgm-edit-refusing", ""},
        {"pgm-edit-refused", "Update Model::Screen 0 {44} refused"},
        {"accepting", ""},
        {"swap", "Update Model::Device 0 {18} accepted"},
        {"pgm-edit", "Update Model::Screen 0 {44} accepted"},
        {"pgm-edit-off", "Update Model::Screen 0 {44} accepted"},
        // TAKE with SWAP on: PVW's layers leave their keys for PGM, and PGM's layer, now on
        // PVW, takes the first free one.
        {"take-swapped", "Batch Model::Screen 0 {6} accepted | Update Model::Layer 1 {48,49} accepted | "
                         "Update Model::Layer 2 {48,49} accepted | Update Model::Layer 3 {46,48} accepted"},
        {"swap-off", "Update Model::Device 0 {18} accepted"},
        {"take", "Batch Model::Screen 0 {6} accepted"},
    };
    ASSERT_EQ(run.actions.size(), int(std::size(steps)) + 1) << all(run.report);
    expectSentOnce(run, steps);
    const struct
    {
        const char* step;
        const char* key;
        const char* value;
    } values[] = {
        {"swap-refused", "18", "true"}, {"pgm-edit-refused", "44", "true"}, {"swap", "18", "true"},
        {"pgm-edit", "44", "true"},     {"pgm-edit-off", "44", "false"},    {"swap-off", "18", "false"},
        {"take-swapped", "46", R"({"fields":[0,24],"type":"pair"})"},
    };
    for (const auto& v : values) {
        EXPECT_EQ(valueOf(run, v.step, v.key), v.value) << v.step << " key " << v.key;
    }

    // A refusal leaves the flag and its key as the device holds them; SWAP's is told.
    expectShown(run, QStringLiteral("swap-refused: swap=0 pgmEdit=0 lamps=icon_white,plain "
                                    "told=Change on the device, failure reason: Refused 9000;"));
    EXPECT_TRUE(std::any_of(run.report.begin(), run.report.end(), [](const QString& line) {
        return line.startsWith("pgm-edit-refused: swap=0 pgmEdit=0 lamps=icon_white,icon_white told=");
    })) << all(run.report);
    expectShown(run, QStringLiteral("swap: swap=1 pgmEdit=0 lamps=icon_green,icon_white told=;"));
    expectShown(run, QStringLiteral("pgm-edit: swap=1 pgmEdit=1 lamps=icon_green,icon_green told=;"));
    expectShown(run, QStringLiteral("pgm-edit-off: swap=1 pgmEdit=0 lamps=icon_green,icon_white told=;"));
    expectShown(run, QStringLiteral("swap-off: swap=0 pgmEdit=0 lamps=icon_white,icon_white told=;"));
    // TAKE with SWAP on: PGM's layer comes to PVW and PVW's two go to PGM; with SWAP off
    // PGM takes a copy of PVW.
    expectShown(run, QStringLiteral("take-swapped: model=Screen 1,Screen 2/Screen 1 pvw=Layer 1:0 pgm=2 "
                                    "presets=1@0:40:3,2@0:39:3"));
    expectShown(run, QStringLiteral("take: model=Screen 1,Screen 2/Screen 1 pvw=Layer 1:0 pgm=1 "
                                    "presets=1@0:40:3,2@0:39:3"));
    EXPECT_FALSE(QImage(run.out + "/function.png").isNull());
    EXPECT_FALSE(QImage(run.out + "/take.png").isNull());
}

// FTB and FREEZE PGM clicked as a user does on a device that refuses screen batches: each
// sends its one batch, the user is told, and the screen and both keys keep what the
// device holds. Taken, FTB fades; FREEZE PGM while fading takes the fade off first, then
// freezes: refused, both batches are sent, the fade stays and nothing is frozen; taken,
// the fade goes and PGM freezes, and pressed again it thaws.
TEST(VantrelFade, fadeAndFreezeTheDeviceRefusesKeepWhatItHolds)
{
    const KeypadRun run = runKeypad("fade", {});
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(ranThrough(run));

    const Sent steps[] = {
        {"before", ""},
        {"refusing", ""},
        {"ftb-refused", "Batch Model::Screen 0 {39} refused"},
        {"freeze-refused", "Batch Model::Screen 0 {41} refused"},
        {"accepting", ""},
        {"ftb", "Batch Model::Screen 0 {39} accepted"},
        {"fading-refusing", ""},
        {"freeze-fading-refused", "Batch Model::Screen 0 {39} refused | Batch Model::Screen 0 {41} refused"},
        {"fading-accepting", ""},
        {"freeze", "Batch Model::Screen 0 {39} accepted | Batch Model::Screen 0 {41} accepted"},
        {"thaw", "Batch Model::Screen 0 {41} accepted"},
    };
    ASSERT_EQ(run.actions.size(), int(std::size(steps)) + 1) << all(run.report);
    expectSentOnce(run, steps);
    const Value values[] = {
        {"ftb-refused", "39", 0, "true"},  {"freeze-refused", "41", 0, "true"}, {"ftb", "39", 0, "true"},
        {"freeze-fading-refused", "39", 0, "false"}, {"freeze-fading-refused", "41", 0, "true"},
        {"freeze", "39", 0, "false"}, {"freeze", "41", 0, "true"},
        {"thaw", "41", 0, "false"},
    };
    expectValues(run, values);

    // What the screen and the keys hold after each key. The status bar keeps the refusal
    // until another message comes; the first refusal is told, the same words again leave
    // it as it is.
    const QString refused = QStringLiteral("Changes on the device, failure reason: Refused 9000");
    expectShown(run, QStringLiteral("ftb-refused: told=") + refused + QLatin1Char(';'));
    const struct
    {
        const char* step;
        const char* fade;
        const char* lamps;
        QString bar;
    } shown[] = {
        // What the bar says before the keys is the window's own start-up.
        {"before", "0/0", "94:bg_bigkey_lightgreen,117:bg_bigkey_lightred", QString()},
        {"ftb-refused", "0/0", "94:bg_bigkey_lightgreen,117:bg_bigkey_lightred", refused},
        {"freeze-refused", "0/0", "94:bg_bigkey_lightgreen,117:bg_bigkey_lightred", refused},
        {"ftb", "1/0", "94:icon_green,117:bg_bigkey_lightred", refused},
        {"freeze-fading-refused", "1/0", "94:icon_green,117:bg_bigkey_lightred", refused},
        {"freeze", "0/1", "94:bg_bigkey_lightgreen,117:icon_red", refused},
        {"thaw", "0/0", "94:bg_bigkey_lightgreen,117:bg_bigkey_lightred", refused},
    };
    for (const auto& s : shown) {
        const QString step = QLatin1String(s.step);
        const QString fade = step + QStringLiteral(": fade=") + QLatin1String(s.fade) + QStringLiteral(" bar=");
        if (s.bar.isNull()) {
            EXPECT_FALSE(run.report.filter(QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(fade))).isEmpty())
                << fade.toStdString() << "\n" << all(run.report);
        } else {
            expectShown(run, fade + s.bar);
        }
        expectShown(run, step + QStringLiteral(": lamps=") + QLatin1String(s.lamps));
        expectShown(run, step + QStringLiteral(": ") + kHeld);
        // No band was chosen: the strip holds no tiles, whatever the pointer passed over.
        expectShown(run, step + QStringLiteral(": strip="));
    }
    expectPictures(run, {"refused", "thawed"});
}

// CUT clicked as a user does on a device that refuses screen batches: the cut's one batch,
// nothing after it, the user told, PVW and PGM as the device holds them and the device
// free for the next switch; taken, the cut and its effect put back, and PGM holds PVW.
TEST(VantrelCut, aCutTheDeviceRefusesLeavesBothBusesAndTheNextCutWorks)
{
    const KeypadRun run = runKeypad("cut", {});
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(ranThrough(run));
    const Sent steps[] = {
        {"before", ""},
        {"refusing", ""},
        {"cut-refused", "Batch Model::Screen 0 {6} refused"},
        {"accepting", ""},
        {"cut", "Batch Model::Screen 0 {6} accepted | Batch Model::Screen 0 {9} accepted"},
    };
    ASSERT_EQ(run.actions.size(), int(std::size(steps)) + 1) << all(run.report);
    expectSentOnce(run, steps);
    expectShown(run, QStringLiteral("cut-refused: told=Changes on the device, failure reason: Refused 9000;"));
    expectShown(run, QStringLiteral("cut-refused: ") + kHeld);
    expectShown(run, QStringLiteral("cut-refused: ") + kStrip);
    expectShown(run, QStringLiteral("cut: told=Take finished;"));
    expectShown(run, QStringLiteral("cut: model=Screen 1,Screen 2/Screen 1 pvw=Layer 1:0,layer 2:1 pgm=2 "
                                    "presets=1@0:40:3,2@0:39:3"));
    EXPECT_FALSE(QImage(run.out + "/cut.png").isNull());
}

// The screen band's next page clicked as a user does: its SCREEN 01, on a device that
// refuses to make screens, sends its one create and leaves the screens as the device
// holds them; taken, a screen is made and bound to the second page's key. Back on the
// first page, FREEZE PVW and LOAD send nothing.
TEST(VantrelPages, aScreenKeyOfTheNextPageReachesTheDeviceOnceAndARefusalLeavesNoScreen)
{
    const KeypadRun run = runKeypad("pages", {});
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(ranThrough(run));
    const Sent steps[] = {
        {"before", ""},
        // The next page, and back, send nothing.
        {"screen-page", ""},
        {"refusing", ""},
        // The second page's SCREEN 01, free: the screen's create, refused; nothing follows it.
        {"page-screen-refused", "Create Model::Screen 2 {} refused"},
        {"accepting", ""},
        // Taken: the screen made, bound to the second page's key, given a free output and its
        // mosaic, lit as the active screen; the first screen's key turns yellow.
        {"page-screen",
         "Create Model::Screen 2 {} accepted | Update Model::Screen 2 {24} accepted | "
         "Update Model::Screen 2 {13,16} accepted | Update Model::Screen 2 {46} accepted | "
         "Update Model::Screen 2 {12,45,46,47} accepted | Update Model::Screen 2 {3} accepted | "
         "Update Model::Screen 2 {26} accepted | Update Model::Screen 0 {26} accepted | "
         "Update Model::Screen 2 {26} accepted"},
        {"first-page", ""},
        // FREEZE PVW is no device action any more, and LOAD has none from the replica.
        {"freeze-pvw", ""},
        {"load", ""},
    };
    ASSERT_EQ(run.actions.size(), int(std::size(steps)) + 1) << all(run.report);
    expectSentOnce(run, steps);
    const Value values[] = {
        {"page-screen", "24", 0, R"({"fields":[1,25],"type":"pair"})"},
        {"page-screen", "26", 0, "3"},
        {"page-screen", "26", 1, "3"},
        {"page-screen", "26", 2, "2"},
    };
    expectValues(run, values);

    // The refusal is told, and the screens and the keys stay as the device holds them; the
    // second page shows its own screen keys, unlit. Taken, the new screen is the active
    // one and lights SCREEN 01 of the second page; back on the first, the first two
    // screens' keys are yellow.
    const QString made = QStringLiteral("model=Screen 1,Screen 2,Screen 3/Screen 3 pvw= pgm=0 presets=1@0:40:3,2@0:39:3");
    const struct
    {
        const char* step;
        const char* page;
        const char* told;
        const char* lamps;
        QString model;
    } shown[] = {
        {"screen-page", "Page 2", "", "25:icon_white,26:icon_white,27:icon_white,91:plain,102:plain", kHeld},
        {"page-screen-refused", "Page 2", "Create on the device, failure reason: Refused 9000",
         "25:icon_white,26:icon_white,27:icon_white,91:plain,102:plain", kHeld},
        {"page-screen", "Page 2", "", "25:icon_green,26:icon_white,27:icon_white,91:bg_bigkey_lightred,102:plain", made},
        {"first-page", "Page 1", "", "25:icon_yellow,26:icon_yellow,27:icon_white,91:bg_bigkey_lightred,102:plain", made},
        {"freeze-pvw", "Page 1", "", "25:icon_yellow,26:icon_yellow,27:icon_white,91:bg_bigkey_lightred,102:plain", made},
    };
    for (const auto& s : shown) {
        const QString step = QLatin1String(s.step);
        expectShown(run, step + QStringLiteral(": page=") + QLatin1String(s.page));
        expectShown(run, step + QStringLiteral(": told=") + QLatin1String(s.told) + QLatin1Char(';'));
        expectShown(run, step + QStringLiteral(": lamps=") + QLatin1String(s.lamps));
        expectShown(run, step + QStringLiteral(": ") + s.model);
    }
    expectShown(run, QStringLiteral("load: told=;"));
    expectShown(run, QStringLiteral("load: ") + made);
    expectPictures(run, {"page-screen", "first-page"});
}

// SAVE and CLEAR with the free PRESET 03, clicked as a user does, on a device that refuses
// to make presets, then to delete them, and then takes each. Then PRESET 01 plays preset
// 1, and PRESET 02 clicked while a TAKE runs plays nothing.
TEST(VantrelPresetEdit, saveAndClearTheDeviceRefusesKeepWhatItHolds)
{
    const KeypadRun run = runKeypad("presets", {});
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(ranThrough(run));
    const Sent steps[] = {
        {"before", ""},
        {"save-refused-switch", ""},
        // SAVE, PRESET 03: the preset's create, refused; nothing is bound or lit.
        {"save-refused", "Create Model::Preset 3 {12,5,6} refused"},
        {"save-switch", ""},
        // Taken: the preset made, bound to the key and lit, and the key table sent.
        {"save", "Create Model::Preset 3 {12,5,6} accepted | Update Model::Preset 3 {7,9} accepted | "
                 "Create Model::ECCommandItem {0} accepted"},
        {"clear-refused-switch", ""},
        // CLEAR, PRESET 03: the current preset's lamp turned yellow, then the removal,
        // refused; nothing follows it.
        {"clear-refused", "Update Model::Preset 3 {9} accepted | Remove Model::Preset 3 {} refused"},
        {"clear-switch", ""},
        // Taken: the preset removed, unlit, its key released, and the key table sent.
        {"clear", "Remove Model::Preset 3 {} accepted | Update Model::Preset 3 {9} accepted | "
                  "Update Model::Preset 3 {10} accepted | Create Model::ECCommandItem {0} accepted"},
        // PRESET 01: preset 1 recalled, its layers bound to the free layer keys, and lit.
        {"load", "Update Model::Preset 1 {3} accepted | Update Model::Layer 4 {46,48} accepted | "
                 "Update Model::Layer 5 {46,48} accepted | Update Model::Preset 1 {9} accepted"},
        // TAKE, then PRESET 02 while the take runs: the take only, no recall of preset 2.
        {"held", "Batch Model::Screen 0 {6} accepted"},
    };
    ASSERT_EQ(run.actions.size(), int(std::size(steps)) + 1) << all(run.report);
    expectSentOnce(run, steps);
    const Value values[] = {
        {"save", "7", 0, R"({"fields":[0,38],"type":"pair"})"},
        {"save", "9", 0, "2"},
        {"clear-refused", "9", 0, "3"},
        {"clear", "9", 0, "4"},
        {"clear", "10", 0, R"({"fields":[0,38],"type":"pair"})"},
    };
    expectValues(run, values);

    // Each refusal is told and the presets stay as the device holds them: no third preset
    // after the refused save, the third kept (yellow) after the refused clear.
    const QString two = QStringLiteral("model=Screen 1,Screen 2/Screen 1 pvw=Layer 1:0,layer 2:1 pgm=1 "
                                       "presets=1@0:40:3,2@0:39:3");
    const struct
    {
        const char* step;
        const char* told;
        QString model;
    } shown[] = {
        {"save-refused", "Create on the device, failure reason: Refused 9000", two},
        {"save", "", two + QStringLiteral(",3@0:38:2")},
        {"clear-refused", "Removal on the device, failure reason: Refused 9000", two + QStringLiteral(",3@0:38:3")},
        {"clear", "", two},
    };
    for (const auto& s : shown) {
        const QString step = QLatin1String(s.step);
        expectShown(run, step + QStringLiteral(": told=") + QLatin1String(s.told) + QLatin1Char(';'));
        expectShown(run, step + QStringLiteral(": ") + s.model);
    }
    // The refused save leaves PRESET 03 unlit; the taken one lights it; the refused clear
    // leaves it the yellow the device holds, no longer the current key; the taken clear
    // puts it out.
    expectShown(run, QStringLiteral("save-refused: lamps=40:icon_yellow,39:icon_yellow,38:icon_white,97:icon_white,103:icon_white"));
    expectShown(run, QStringLiteral("save: lamps=40:icon_yellow,39:icon_yellow,38:icon_green,97:icon_white,103:icon_white"));
    expectShown(run, QStringLiteral("clear-refused: lamps=40:icon_yellow,39:icon_yellow,38:icon_yellow,97:icon_white,103:icon_white"));
    expectShown(run, QStringLiteral("clear: lamps=40:icon_yellow,39:icon_yellow,38:icon_white,97:icon_white,103:icon_white"));
    expectPictures(run, {"save-refused", "save", "clear-refused", "clear", "held"});

    // PRESET 02 held back by the take leaves PRESET 01 the lit key and preset 1 the one
    // played; it does not light as if preset 2 had been. Only a click the take still met
    // shows it (on a slow machine the take may be over first).
    const QString played = QStringLiteral("lamps=40:icon_green,39:icon_yellow,38:icon_white,97:icon_white,103:icon_white");
    expectShown(run, QStringLiteral("load: ") + played);
    if (run.report.contains(QStringLiteral("held: taking=1"))) {
        expectShown(run, QStringLiteral("held: ") + played);
        expectShown(run, QStringLiteral("held: model=Screen 1,Screen 2/Screen 1 pvw=Layer 1:0,layer 2:1 pgm=2 "
                                        "presets=1@0:40:2,2@0:39:3"));
    }
}
