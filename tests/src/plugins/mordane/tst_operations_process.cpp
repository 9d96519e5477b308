// The real Tiven of the build with the preset plug-in, the real server and one emulated
// demo device, on the Preset tab, driven as a user does (the mordane driver's step lists):
// - a device that takes everything: the grid's bottom buttons, a key's cover button, names
//   the page refuses, a double click, keys, the scroll buttons, the touch pop-up, the take
//   pane's Swap, All Take and All Cut, the previews after a change of the selection, and
//   Clear All;
// - a device that refuses what the pane and the removals send;
// - a device that stops answering at the first take.
// Each step sends its records once, in order, and nothing else; the tab shows what the
// device holds. Discovery needs a network of the test's own (root). Pictures go to
// <build>/test-output/mordane/<steps>/.
#include <refusedsteps.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <iostream>

namespace {

namespace emu = tiventest::emulator;

std::string all(const QStringList& list)
{
    return list.join(" | ").toStdString();
}

// The step's records that change the device, as "Update Model::Preset 4 {12,5,6}
// accepted".
QStringList changes(const QList<emu::Action>& actions, const char* step)
{
    QStringList out;
    for (const QJsonValue& v : emu::changes(emu::actionNamed(actions, step).records))
        out << emu::describe(v.toObject()) + QLatin1Char(' ') + v.toObject().value("verdict").toString();
    return out;
}

void dump(const tiventest::RefusedStepsRun& run)
{
    std::cerr << all(run.window.report) << "\n";
    for (const emu::Action& a : run.actions)
        std::cerr << a.name.toStdString() << ": " << emu::changesWithVerdicts(run.actions, a.name.toUtf8().constData()) << "\n";
}

} // namespace

TEST(MordaneOperationsWindow, eachGridAndPaneOperationSendsItsRecordsOnce)
{
    const tiventest::RefusedStepsRun run = tiventest::runRefusedSteps(
        {}, "mordane", "operations", QStringLiteral(MORDANEDRIVER_FOLDER), "TIVEN_MORDANE_DRIVE", "TIVEN_MORDANE_STEPS",
        "operations");
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(run.ready);
    dump(run);
    ASSERT_TRUE(run.window.report.contains("done")) << run.window.err.right(3000).toStdString();
}

TEST(MordaneOperationsWindow, refusedPaneAndRemovalsLeaveTheTabShowingWhatTheDeviceHolds)
{
    const tiventest::RefusedStepsRun run = tiventest::runRefusedSteps(
        {"--refuse", "Update:Model::Screen", "--refuse", "Update:Model::Device", "--refuse", "Remove:Model::Preset"},
        "mordane", "pane-refused", QStringLiteral(MORDANEDRIVER_FOLDER), "TIVEN_MORDANE_DRIVE", "TIVEN_MORDANE_STEPS",
        "pane-refused");
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(run.ready);
    dump(run);
    ASSERT_TRUE(run.window.report.contains("done")) << run.window.err.right(3000).toStdString();
}

TEST(MordaneOperationsWindow, aDeviceThatStopsAnsweringGetsEachRecordOnce)
{
    const tiventest::RefusedStepsRun run = tiventest::runRefusedSteps(
        {"--mute-at", "Batch:Model::Screen"}, "mordane", "mute", QStringLiteral(MORDANEDRIVER_FOLDER), "TIVEN_MORDANE_DRIVE",
        "TIVEN_MORDANE_STEPS", "mute");
    if (!run.skip.isEmpty())
        GTEST_SKIP() << run.skip.toStdString();
    ASSERT_TRUE(run.ready);
    dump(run);
    ASSERT_TRUE(run.window.report.contains("done")) << run.window.err.right(3000).toStdString();
}
