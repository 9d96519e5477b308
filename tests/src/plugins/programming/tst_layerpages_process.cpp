// The real Tiven of the build, offscreen, with the real KorvoServer and one emulated device
// holding the demo device; the layer pop-up driver's "pages" steps: in the pop-up of
// "Layer 1", the colour page (each control once, both resets), the layout page (position
// and size typed, a ratio button, a custom ratio, the lock, Reset) and the general page's
// mask (on, a band dragged, Reset, off) and border (on, width, colour, off). Each step's
// records are checked; on a device that refuses layer updates each edit goes once, is
// refused, and the page shows what the device holds. Needs a network of its own (root).
// Pictures go to <build>/test-output/programming/layerpages/<session>/.
#include "emulateddemoinstall.h"
#include "testoutput.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

namespace emu = tiventest::emulator;

struct Session
{
    QStringList report;
    QList<emu::Action> actions;
    QString out;
    std::string err;
    int exitCode = -1;

    std::string text() const { return report.join('|').toStdString(); }

    QString line(const QString& step) const
    {
        for (const QString& l : report)
            if (l.startsWith(step + QStringLiteral(": ")))
                return l;
        return {};
    }

    // The step's records that change the device, as "<record>/<verdict>".
    QStringList edits(const QString& step) const
    {
        QStringList out;
        for (const QJsonValue& r : emu::changes(emu::actionNamed(actions, step).records))
            out << emu::describe(r.toObject()) + "/" + r.toObject().value("verdict").toString();
        return out;
    }

    QJsonObject keys(const QString& step, int index = 0) const
    {
        return emu::keysOf(emu::changes(emu::actionNamed(actions, step).records).at(index).toObject());
    }

    std::string describe(const QString& step) const
    {
        return step.toStdString() + ": " + edits(step).join(" | ").toStdString() + " [" + line(step).toStdString() + "]";
    }
};

Session runSession(const QString& name, const QStringList& extra)
{
    Session session;
    tiventest::EmulatedDemoInstall demo(extra);
    if (!demo.skip.isEmpty() || !demo.isReady())
        return session;
    session.out = tiventest::testOutputSubfolder("programming", QStringLiteral("layerpages/") + name);
    QDir(session.out).removeRecursively();
    QDir().mkpath(session.out);
    QProcessEnvironment env = demo.environment();
    env.insert("TIVEN_LAYERPOPUP_DRIVE", session.out);
    env.insert("TIVEN_LAYERPOPUP_STEPS", "pages");
    env.insert("QT_QPA_PLATFORM", qEnvironmentVariable("TIVEN_TEST_QPA_PLATFORM", QStringLiteral("offscreen")));
    const tiventest::TivenRun run = demo.install.run(QStringLiteral(DRIVER_FOLDER), session.out, env);
    session.actions = demo.actions(run.report);
    demo.stopEmulator();
    session.report = run.report;
    session.err = run.err.right(3000).toStdString();
    session.exitCode = run.exitCode;
    return session;
}

const QStringList kSteps = {"contrast", "brightness", "hue", "saturation", "mono", "reverse", "brightnessReset", "hueReset",
                            "x", "width", "ratio16:9", "custom", "lock", "lockedWidth", "unlock", "reset",
                            "maskOn", "maskLeft", "maskReset", "maskOff", "borderOn", "borderWidth", "borderColor", "borderOff"};

TEST(LayerPagesWindow, eachControlSendsItsRecordOnce)
{
    const Session s = runSession("taken", {});
    if (s.report.isEmpty())
        GTEST_SKIP() << "no session (no network of its own)";
    ASSERT_TRUE(s.report.contains("done")) << s.text() << s.err;
    EXPECT_EQ(s.exitCode, 0) << s.err;
    for (const QString& step : kSteps)
        ADD_FAILURE() << s.describe(step);
}

TEST(LayerPagesWindow, refusedEditsLeaveThePagesShowingTheDevice)
{
    const Session s = runSession("refused", {"--refuse", "Update:Model::Layer"});
    if (s.report.isEmpty())
        GTEST_SKIP() << "no session (no network of its own)";
    ASSERT_TRUE(s.report.contains("done")) << s.text() << s.err;
    EXPECT_EQ(s.exitCode, 0) << s.err;
    for (const QString& step : kSteps)
        ADD_FAILURE() << s.describe(step);
}

} // namespace
