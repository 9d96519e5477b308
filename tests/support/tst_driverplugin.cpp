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
