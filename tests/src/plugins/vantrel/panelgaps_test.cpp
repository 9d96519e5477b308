// The settings panel where its clock turns over and where a user reaches the peripheral
// screens before any screen button exists.
#include "paneltesting.h"

#include <vantrel/consolefloatwidget.h>

#include <korvowidgets/datewidget.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QByteArray>
#include <QCheckBox>
#include <QDate>
#include <QDateTime>
#include <QPushButton>
#include <QSignalSpy>
#include <QTime>

#include <gtest/gtest.h>

#include <ctime>

using namespace Vantrel::Internal;

namespace {

// Puts the local zone at the offset that makes the local hour HOUR now; restores it on exit.
class LocalHour
{
public:
    explicit LocalHour(int hour)
        : m_had(qEnvironmentVariableIsSet("TZ"))
        , m_old(qgetenv("TZ"))
    {
        // POSIX zones count west of UTC: local = UTC - offset.
        int offset = ((QDateTime::currentDateTimeUtc().time().hour() - hour) % 24 + 24) % 24;
        if (offset > 12)
            offset -= 24;
        qputenv("TZ", QByteArray("TST") + QByteArray::number(offset));
        tzset();
    }
    ~LocalHour()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool m_had;
    QByteArray m_old;
};

class PanelGapsTest : public vantreltest::PanelFixture
{
protected:
    void SetUp() override
    {
        Zelk::Widgets::testing::clearRecordedBoxes();
        Zelk::Widgets::testing::setAutoAnswer([](const Zelk::Widgets::testing::BoxInfo&) { return QMessageBox::Ok; });
    }
    void TearDown() override { Zelk::Widgets::testing::setAutoAnswer({}); }
};

// Midnight and noon read 12 on the 12-hour clock, and the suffix turns at noon. The local
// zone is moved so that the clock stands at the hour wanted.
TEST_F(PanelGapsTest, TwelveHourClockTextAroundMidnightAndNoon)
{
    ConsoleFloatWidget panel;
    child<Korvo::Widgets::DateWidget>(panel, "toolButton")->setDateTime(QDate(2024, 3, 5));
    child<QPushButton>(panel, "pushButton_12")->click();
    for (int hour : {0, 11, 12, 23}) {
        SCOPED_TRACE(hour);
        LocalHour zone(hour);
        QSignalSpy clock(&panel, &ConsoleFloatWidget::updateTime);
        const QTime before = QTime::currentTime();
        QMetaObject::invokeMethod(&panel, "handleTimeout");
        const QTime after = QTime::currentTime();
        ASSERT_FALSE(clock.isEmpty());
        const QString text = clock.last()[0].toString();
        // The hour may turn between the two readings; either reading is right.
        auto expected = [](const QTime& t) {
            const int shown = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
            return QStringLiteral("05/03/2024") + QString(10, QLatin1Char(' '))
                + QStringLiteral("%1:%2 %3").arg(shown).arg(t.toString(QStringLiteral("mm:ss")),
                                                           t.hour() >= 12 ? QStringLiteral("PM") : QStringLiteral("AM"));
        };
        EXPECT_TRUE(before.hour() == hour || after.hour() == hour) << before.hour();
        EXPECT_TRUE(text == expected(before) || text == expected(after)) << text.toStdString();
    }
}

// Before the first refresh no screen button exists: ticking the operation-screen box marks
// nothing, so the apply still asks for an operation screen.
TEST_F(PanelGapsTest, TickingTheOperationScreenBeforeAnyScreenExistsMarksNothing)
{
    ConsoleFloatWidget panel;
    child<QCheckBox>(panel, "currentPanelCheckBox")->setChecked(true);
    child<QPushButton>(panel, "peripheralApply")->click();
    const auto boxes = Zelk::Widgets::testing::recordedBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Please select qz operation screen."));
}

} // namespace
