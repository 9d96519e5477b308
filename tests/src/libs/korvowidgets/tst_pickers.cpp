#include "widgettestsupport.h"

#include <korvowidgets/datewidget.h>
#include <korvowidgets/theming.h>
#include <korvowidgets/tumbler.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace Korvo::Widgets;

namespace {

void wheel(Tumbler& t, int delta)
{
    QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(&t, &e);
}

void moveTo(Tumbler& t, QPoint p, Qt::MouseButtons held = Qt::LeftButton)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(p), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(&t, &move);
}

TEST(TumblerTest, SettersAndWheel)
{
    Tumbler t;
    t.setListValue({"0", "1", "2", "3"});
    t.setCurrentIndex(1);
    wheel(t, 240);
    EXPECT_EQ(t.getCurrentIndex(), 0) << "clamped, not -1";
    t.setCurrentIndex(3);
    QSignalSpy index(&t, &Tumbler::currentIndexChanged);
    QSignalSpy value(&t, &Tumbler::currentValueChanged);
    wheel(t, -120);
    EXPECT_EQ(t.getCurrentIndex(), 3);
    EXPECT_EQ(index.count(), 1);
    EXPECT_EQ(value.count(), 1);
    t.setCurrentValue("13");
    EXPECT_EQ(t.getCurrentIndex(), 3);
    t.setCurrentIndex(7);
    EXPECT_EQ(t.getCurrentIndex(), 3);
}

TEST(TumblerTest, DragClampsToOneStepAndSizes)
{
    Tumbler t;
    t.resize(50, 150);
    t.setListValue({"0", "1", "2", "3", "4"});
    t.setCurrentIndex(2);
    EXPECT_EQ(t.pixelSizeAt(0), 18);
    EXPECT_EQ(t.pixelSizeAt(50), 12);
    QSignalSpy index(&t, &Tumbler::currentIndexChanged);
    QTest::mousePress(&t, Qt::LeftButton, {}, QPoint(25, 40));
    QMouseEvent move(QEvent::MouseMove, QPointF(25, 100), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&t, &move);
    EXPECT_EQ(t.offset(), 50);
    EXPECT_EQ(index.count(), 1);
    t.grab();
    EXPECT_EQ(t.getCurrentIndex(), 1) << "the previous entry becomes current at painting";
    EXPECT_EQ(t.offset(), 0);
    EXPECT_EQ(index.count(), 1) << "without a signal";
}

TEST(TumblerTest, DragsArePerTumbler)
{
    Tumbler a, b;
    for (Tumbler* t : {&a, &b}) {
        t->resize(50, 150);
        t->setListValue({"0", "1", "2"});
        t->setCurrentIndex(1);
    }
    QSignalSpy bIndex(&b, &Tumbler::currentIndexChanged);
    QMouseEvent move(QEvent::MouseMove, QPointF(25, 60), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QTest::mousePress(&a, Qt::LeftButton, {}, QPoint(25, 40));
    QApplication::sendEvent(&a, &move);
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(25, 40));
    QApplication::sendEvent(&b, &move);
    EXPECT_EQ(bIndex.count(), 1) << "a drag on one tumbler does not silence another";
}

TEST(TumblerTest, EndsDoNotDragAndSingleEntryPaintsNothing)
{
    Tumbler t;
    t.resize(50, 150);
    t.setListValue({"0", "1", "2"});
    QTest::mousePress(&t, Qt::LeftButton, {}, QPoint(25, 40));
    QMouseEvent down(QEvent::MouseMove, QPointF(25, 90), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&t, &down);
    EXPECT_EQ(t.offset(), 0);
    Tumbler single;
    single.resize(50, 150);
    single.setListValue({"only"});
    EXPECT_EQ(single.getCurrentValue(), QString("only"));
}

// At either end of the list only the neighbour inside it is drawn: nothing above the first
// entry, nothing below the last.
TEST(TumblerTest, TheEndsOfTheListDrawNoNeighbourPastThem)
{
    widgettest::useShippedSheet();
    Tumbler t;
    t.resize(50, 150);
    t.setListValue({"0", "1", "2"});
    // Pixels unlike the background in rows [top, bottom) (the divider lines lie at a third and
    // two thirds of the height).
    const auto inkIn = [](const QImage& image, int top, int bottom) {
        const QRgb background = image.pixel(1, image.height() / 2);
        int ink = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < image.width(); ++x)
                ink += image.pixel(x, y) != background;
        return ink;
    };
    struct Case
    {
        int index;
        bool above, below;
    } cases[] = {{0, false, true}, {1, true, true}, {2, true, false}};
    for (const Case& c : cases) {
        t.setCurrentIndex(c.index);
        const QImage image = t.grab().toImage();
        widgettest::savePng(&t, QStringLiteral("tumbler-entry-%1").arg(c.index));
        EXPECT_EQ(inkIn(image, 0, 45) > 0, c.above) << c.index;
        EXPECT_EQ(inkIn(image, 105, 150) > 0, c.below) << c.index;
    }
}

TEST(TumblerTest, TimeOfDay)
{
    TumblerTime time;
    time.setTime(9, 5, 0);
    EXPECT_EQ(time.getTime(), QTime(9, 5, 0));
    EXPECT_EQ(time.getTime().toString("hh:mm:ss"), QString("09:05:00"));
    time.setHour(25);
    EXPECT_EQ(time.getHour(), 9);
    time.setAMPM("PM");
    EXPECT_EQ(time.getTimeType(), QString("PM"));
}

// Each column ends one short of its count: 24 (or 12) hours, 60 minutes, 60 seconds.
TEST(TumblerTest, EachColumnEndsBeforeItsCount)
{
    for (const int hours : {24, 12}) {
        TumblerTime time;
        time.setHourList(hours);
        time.setTime(hours - 1, 59, 59);
        ASSERT_EQ(time.getHour(), hours - 1);
        ASSERT_EQ(time.getMin(), 59);
        ASSERT_EQ(time.getSec(), 59);
        time.setTime(hours, 60, 60);
        EXPECT_EQ(time.getHour(), hours - 1) << hours;
        EXPECT_EQ(time.getMin(), 59) << hours;
        EXPECT_EQ(time.getSec(), 59) << hours;
    }
}

// Releasing a drag shorter than a step snaps the drum: pulled up, to the next entry; pulled
// down far enough that the current text passes the middle, to the previous one; a small
// pull down leaves the entry and the offset as they are.
TEST(TumblerTest, AReleasedShortDragSnapsToTheEntryItShowsMost)
{
    const struct
    {
        int dy;
        int index, offset;
    } cases[] = {{-20, 3, 0}, {20, 1, 0}, {5, 2, 5}};
    for (const auto& c : cases) {
        Tumbler t;
        t.resize(50, 150);
        t.setListValue({"0", "1", "2", "3", "4"});
        t.setCurrentIndex(2);
        QTest::mousePress(&t, Qt::LeftButton, {}, QPoint(25, 75));
        moveTo(t, QPoint(25, 75 + c.dy));
        ASSERT_EQ(t.offset(), c.dy);
        t.grab();
        QSignalSpy index(&t, &Tumbler::currentIndexChanged);
        QTest::mouseRelease(&t, Qt::LeftButton, {}, QPoint(25, 75 + c.dy));
        EXPECT_EQ(t.getCurrentIndex(), c.index) << c.dy;
        EXPECT_EQ(t.getCurrentValue(), QString::number(c.index)) << c.dy;
        EXPECT_EQ(t.offset(), c.offset) << c.dy;
        EXPECT_EQ(index.count(), c.index == 2 ? 0 : 1) << c.dy;
        // Once released, a move that reaches it (with mouse tracking on) drags nothing.
        t.setMouseTracking(true);
        moveTo(t, QPoint(25, 75 + c.dy + 30), Qt::NoButton);
        EXPECT_EQ(t.offset(), c.offset) << c.dy;
    }
}

// Only a turn that is at least as much vertical as sideways counts, one entry per 120 units.
TEST(TumblerTest, OnlyAMostlyVerticalWheelTurnCounts)
{
    const struct
    {
        QPoint delta;
        int index;
    } cases[] = {{{0, -120}, 3}, {{120, -120}, 3}, {{-120, 120}, 1}, {{240, -120}, 2}, {{-120, 0}, 2}};
    for (const auto& c : cases) {
        Tumbler t;
        t.setListValue({"0", "1", "2", "3", "4"});
        t.setCurrentIndex(2);
        QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), c.delta, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(&t, &e);
        EXPECT_EQ(t.getCurrentIndex(), c.index) << c.delta.x() << "," << c.delta.y();
    }
}

// The index just past the end is refused like any other outside the list.
TEST(TumblerTest, AnIndexPastTheEndChangesNothing)
{
    Tumbler t;
    t.setListValue({"0", "1", "2"});
    t.setCurrentIndex(1);
    QSignalSpy index(&t, &Tumbler::currentIndexChanged);
    t.setCurrentIndex(3);
    EXPECT_EQ(t.getCurrentIndex(), 1);
    EXPECT_EQ(t.getCurrentValue(), QString("1"));
    EXPECT_EQ(index.count(), 0);
}

// A drum pulled up a whole step and then put on its last entry stays on the last entry when
// it is painted: there is no entry after it to turn to.
TEST(TumblerTest, APullUpOnTheLastEntryTurnsNoFurther)
{
    Tumbler t;
    t.resize(50, 150);
    t.setListValue({"0", "1", "2"});
    t.setCurrentIndex(1);
    QTest::mousePress(&t, Qt::LeftButton, {}, QPoint(25, 100));
    moveTo(t, QPoint(25, 40));
    ASSERT_EQ(t.offset(), -50);
    t.setCurrentIndex(2);
    t.grab();
    EXPECT_EQ(t.getCurrentIndex(), 2);
    EXPECT_EQ(t.getCurrentValue(), QString("2"));
    EXPECT_EQ(t.offset(), -50);
}

// A horizontal tumbler is sized by its width and dragged along x: a pull to the right is
// clamped to one step and brings the previous entry to the middle; a pull along y moves it
// not at all.
TEST(TumblerTest, AHorizontalTumblerIsDraggedSideways)
{
    widgettest::useShippedSheet();
    Tumbler t;
    t.setHorizontal(true);
    ASSERT_TRUE(t.getHorizontal());
    t.resize(150, 50);
    t.setListValue({"0", "1", "2", "3", "4"});
    t.setCurrentIndex(2);
    EXPECT_EQ(t.pixelSizeAt(0), 18);
    widgettest::savePng(&t, QStringLiteral("tumbler-horizontal"));
    QTest::mousePress(&t, Qt::LeftButton, {}, QPoint(40, 25));
    moveTo(t, QPoint(40, 45));
    EXPECT_EQ(t.offset(), 0) << "a pull along y";
    moveTo(t, QPoint(100, 25));
    EXPECT_EQ(t.offset(), 50);
    t.grab();
    EXPECT_EQ(t.getCurrentIndex(), 1);
    EXPECT_EQ(t.offset(), 0);
    t.setHorizontal(false);
    EXPECT_FALSE(t.getHorizontal());
}

// On the console's settings panel (its shipped sheet sets every label 100 pixels wide) the
// arrow stays beside the date, not over it.
TEST(DateWidgetTest, ArrowBesideTheDateOnTheSettingsPanel)
{
    widgettest::useShippedSheet();
    QWidget panel;
    panel.setStyleSheet(Theming::themedStyleSheet(":/darkstyle/floatwidget.css"));
    auto* date = new DateWidget(&panel);
    date->setFixedSize(135, 32);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    QList<QLabel*> labels = date->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 2);
    QLabel* text = labels.at(0)->property("dateText").toBool() ? labels.at(0) : labels.at(1);
    QLabel* arrow = text == labels.at(0) ? labels.at(1) : labels.at(0);
    EXPECT_LE(text->geometry().right(), arrow->geometry().left()) << "the arrow lies over the date";
    EXPECT_LE(text->fontMetrics().horizontalAdvance(text->text()), text->contentsRect().width());
    EXPECT_LE(arrow->geometry().right(), date->width());
}

TEST(DateWidgetTest, TextRangeAndPick)
{
    DateWidget date;
    EXPECT_EQ(date.text(), QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_EQ(date.calendarWidget()->minimumDate(), QDate(1970, 1, 1));
    EXPECT_EQ(date.calendarWidget()->maximumDate(), QDate(2037, 12, 31));
    date.setDateTime(QDate(1960, 1, 2));
    EXPECT_EQ(date.text(), QString("02/01/1960"));
    date.click();
    EXPECT_EQ(date.calendarWidget()->selectedDate(), QDate::currentDate());
    EXPECT_TRUE(date.calendarWidget()->isVisible());
    date.calendarWidget()->setSelectedDate(QDate(2024, 3, 5));
    emit date.calendarWidget()->clicked(QDate(2024, 3, 5));
    EXPECT_EQ(date.text(), QString("05/03/2024"));
    EXPECT_FALSE(date.calendarWidget()->isVisible());
}

} // namespace
