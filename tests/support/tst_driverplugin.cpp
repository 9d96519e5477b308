// The driver base of driverplugin.h on its own: which button a box is answered with, and
// what a driver's setup does when its plug-in initialises (the report line of a box, the
// report's name, the step before the devices are read, nothing without the folder).
#include "driverplugin.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

using tiventest::BoxLine;

class SetupDriver : public tiventest::DriverPlugin
{
public:
    explicit SetupDriver(tiventest::DriverSetup setup) : DriverPlugin(std::move(setup)) {}
    using DriverPlugin::driving;
    using DriverPlugin::lookWhileOpen;

    int started = 0;

private:
    void start() override { ++started; }
};

// The driver's variable names a fresh folder while the case runs; boxes are no longer
// answered after it.
class DriverSetupTest : public ::testing::Test
{
protected:
    void SetUp() override { qputenv(kVariable, QFile::encodeName(m_dir.path())); }
    void TearDown() override
    {
        qunsetenv(kVariable);
        Zelk::Widgets::testing::setAutoAnswer({});
        Zelk::Widgets::testing::clearRecordedBoxes();
    }

    QString reportText(const QString& name = QStringLiteral("report.txt")) const
    {
        QFile file(m_dir.path() + QLatin1Char('/') + name);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    static int askQuestion(QMessageBox::StandardButtons buttons)
    {
        return Zelk::Widgets::FramelessMessageBox::question(nullptr, QStringLiteral("Remove"), QStringLiteral("Remove it?"),
                                                            buttons);
    }

    // Whether a box went to the user (its own loop) rather than to an answer the driver set;
    // the user presses its OK.
    static bool boxReachesTheUser()
    {
        bool handed = false;
        Zelk::Widgets::testing::setShownHandler([&handed](Zelk::Widgets::FramelessMessageBox* box) {
            handed = true;
            box->button(QMessageBox::Ok)->click();
        });
        askQuestion(QMessageBox::Ok);
        Zelk::Widgets::testing::setShownHandler({});
        return handed;
    }

    static constexpr const char* kVariable = "TIVEN_DRIVERPLUGIN_TEST_DRIVE";
    QTemporaryDir m_dir;
};

TEST(DriverAnswers, theFirstPreferredButtonTheBoxShowsElseOk)
{
    struct Case
    {
        QMessageBox::StandardButtons shown;
        std::vector<QMessageBox::StandardButton> preferred;
        QMessageBox::StandardButton expected;
    };
    const Case cases[] = {
        {QMessageBox::Yes | QMessageBox::No, {QMessageBox::Yes}, QMessageBox::Yes},
        {QMessageBox::Ok, {QMessageBox::Yes}, QMessageBox::Ok},
        {QMessageBox::Yes | QMessageBox::No, {}, QMessageBox::Ok},
        {QMessageBox::Yes | QMessageBox::No, {QMessageBox::No, QMessageBox::Yes}, QMessageBox::No},
        {QMessageBox::Yes | QMessageBox::No, {QMessageBox::Cancel, QMessageBox::Yes}, QMessageBox::Yes},
        {QMessageBox::Ok | QMessageBox::Cancel, {QMessageBox::Cancel, QMessageBox::Yes}, QMessageBox::Cancel},
    };
    for (const Case& c : cases) {
        tiventest::BoxInfo box;
        box.buttons = c.shown;
        EXPECT_EQ(tiventest::shownAnswer(box, c.preferred), int(c.expected)) << int(c.shown);
    }
}

TEST_F(DriverSetupTest, answersAndReportsBoxesAsTheSetupSays)
{
    struct Case
    {
        BoxLine line;
        QString reported;
    };
    const Case cases[] = {
        {BoxLine::Title, QStringLiteral("box=Remove\n")},
        {BoxLine::Text, QStringLiteral("box=Remove it?\n")},
        {BoxLine::TitleAndText, QStringLiteral("box=Remove:Remove it?\n")},
        {BoxLine::None, QString()},
    };
    for (const Case& c : cases) {
        QFile::remove(m_dir.path() + QStringLiteral("/report.txt"));
        SetupDriver driver(tiventest::answering(kVariable, c.line, {QMessageBox::Yes}));
        ASSERT_TRUE(driver.initialize({}, nullptr));
        EXPECT_TRUE(driver.driving());
        EXPECT_EQ(askQuestion(QMessageBox::Yes | QMessageBox::No), int(QMessageBox::Yes));
        EXPECT_EQ(reportText(), c.reported) << int(c.line);
    }
}

TEST_F(DriverSetupTest, writesTheReportItsSetupNames)
{
    SetupDriver driver(tiventest::answering(kVariable, BoxLine::Text).reportingTo(QStringLiteral("popup-report.txt")));
    driver.initialize({}, nullptr);
    EXPECT_EQ(askQuestion(QMessageBox::Yes | QMessageBox::No), int(QMessageBox::Ok));
    EXPECT_EQ(reportText(QStringLiteral("popup-report.txt")), QStringLiteral("box=Remove it?\n"));
    EXPECT_FALSE(QFile::exists(m_dir.path() + QStringLiteral("/report.txt")));
}

// The step before the devices are read runs whether the driver drives or not (the demo
// catalogues serve a window the test does not drive too); without its folder the driver
// leaves boxes alone and writes nothing.
TEST_F(DriverSetupTest, withoutItsFolderOnlyTheStepBeforeTheDevicesRuns)
{
    qunsetenv(kVariable);
    int before = 0;
    SetupDriver driver(tiventest::answering(kVariable, BoxLine::Text, {}, [&before] { ++before; }));
    EXPECT_TRUE(driver.initialize({}, nullptr));
    EXPECT_EQ(before, 1);
    EXPECT_FALSE(driver.driving());
    EXPECT_TRUE(boxReachesTheUser());
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());
}

// A driver's steps start once the plug-ins are up, and only when its folder is set.
TEST_F(DriverSetupTest, startsOnlyWithItsFolder)
{
    SetupDriver driving(tiventest::silent(kVariable));
    driving.initialize({}, nullptr);
    driving.extensionsInitialized();
    EXPECT_EQ(driving.started, 1);

    qunsetenv(kVariable);
    SetupDriver idle(tiventest::silent(kVariable));
    idle.initialize({}, nullptr);
    idle.extensionsInitialized();
    EXPECT_EQ(idle.started, 0);
}

// Only a setup that asks for them reports the waiting dialogs' texts: the other drivers'
// reports hold their own lines alone.
TEST_F(DriverSetupTest, reportsWaitingTextsOnlyWhenItsSetupAsks)
{
    for (const bool asks : {false, true}) {
        QFile::remove(m_dir.path() + QStringLiteral("/report.txt"));
        tiventest::DriverSetup setup = tiventest::silent(kVariable);
        if (asks)
            setup.recordingWaits();
        SetupDriver driver(setup);
        driver.initialize({}, nullptr);
        Korvo::Widgets::WaitingDialog waiting;
        waiting.showWaitingDialog(QStringLiteral("Reading the device"));
        waiting.hideWaitingDialog();
        EXPECT_EQ(reportText(), asks ? QStringLiteral("wait=Reading the device\n") : QString()) << asks;
    }
}

// What opens a pop-up may run its own loop: the look runs inside it once the pop-up is
// ready, and a pop-up that never got there is said so, with no look after it.
TEST_F(DriverSetupTest, looksWhileThePopupIsOpenOrSaysItDidNot)
{
    SetupDriver driver(tiventest::silent(kVariable));
    int looks = 0;
    EXPECT_TRUE(driver.lookWhileOpen([] { return true; }, [&looks] { ++looks; },
                                     [&looks] { tiventest::waitUntil([&looks] { return looks > 0; }); }));
    EXPECT_EQ(looks, 1);

    looks = 0;
    EXPECT_FALSE(driver.lookWhileOpen([] { return true; }, [&looks] { ++looks; }, [] {}));
    QCoreApplication::processEvents();
    EXPECT_EQ(looks, 0);
}

TEST(DriverClicks, theFirstShownEnabledButtonOfTheName)
{
    QWidget root;
    auto* hidden = new QPushButton(&root);
    auto* disabled = new QPushButton(&root);
    auto* shown = new QPushButton(&root);
    for (QPushButton* button : {hidden, disabled, shown})
        button->setObjectName(QStringLiteral("Take"));
    disabled->setEnabled(false);
    root.show();
    hidden->hide();
    int clicks[3] = {0, 0, 0};
    QObject::connect(hidden, &QPushButton::clicked, [&clicks] { ++clicks[0]; });
    QObject::connect(disabled, &QPushButton::clicked, [&clicks] { ++clicks[1]; });
    QObject::connect(shown, &QPushButton::clicked, [&clicks] { ++clicks[2]; });
    EXPECT_TRUE(tiventest::clickNamed(&root, "Take"));
    EXPECT_EQ(clicks[0] + clicks[1], 0);
    EXPECT_EQ(clicks[2], 1);
    shown->hide();
    EXPECT_FALSE(tiventest::clickNamed(&root, "Take"));
    EXPECT_FALSE(tiventest::clickNamed(&root, "Cut"));
}

TEST_F(DriverSetupTest, aSilentSetupLeavesBoxesAlone)
{
    int before = 0;
    SetupDriver driver(tiventest::silent(kVariable, [&before] { ++before; }));
    EXPECT_TRUE(driver.initialize({}, nullptr));
    EXPECT_EQ(before, 1);
    EXPECT_TRUE(driver.driving());
    EXPECT_TRUE(boxReachesTheUser());
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());
}

} // namespace
