/*
 * A tool button that shows a date as text and opens a calendar popup to change it. A click on the
 * button runs openCalendar(), and a click on a day runs dayClicked(), which copies the day into
 * the label and hides the popup. The chosen date is kept as the label's text, which is also what
 * text() returns.
 */
#include <korvowidgets/datewidget.h>

#include <QAction>
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QToolButton>

namespace Korvo {
namespace Widgets {

namespace {

const QString kFormat = QStringLiteral("dd/MM/yyyy");

} // namespace

DateWidget::DateWidget(QWidget* parent) : QToolButton(parent)
{
    m_date = new QLabel(this);
    m_date->setProperty("dateText", true);
    m_arrow = new QLabel(this);
    m_arrow->setProperty("dateButton", true);
    m_arrow->setPixmap(QPixmap(QStringLiteral(":/darkstyle/icon_date_arrow_down_normal.png")));
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(12, 0, 12, 0);
    layout->addWidget(m_date);
    layout->addWidget(m_arrow);

    // Created without a parent, as a popup window of its own, so the destructor has to delete it.
    m_calendar = new QCalendarWidget;
    m_calendar->setDateRange(QDate(1970, 1, 1), QDate(2037, 12, 31));
    m_calendar->setWindowFlags(windowFlags() | Qt::Popup | Qt::FramelessWindowHint);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setFixedSize(350, 400);
    m_calendar->setStyleSheet(QStringLiteral("QCalendarWidget QTableView{color:#eeeeee;}"));
    m_calendar->hide();
    // This and the lookups below use the names Qt gives the calendar's inner widgets. Each result
    // is tested, so a name that is not found costs the extra setup and nothing more.
    if (auto* b = m_calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth")))
        b->setProperty("preMonth", true);
    if (auto* b = m_calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth")))
        b->setProperty("nextMonth", true);
    if (auto* month = m_calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"))) {
        month->setProperty("editmonth", true);
        month->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        if (QMenu* menu = month->menu()) {
            menu->setProperty("monthSelected", true);
            connect(menu, &QMenu::triggered, this, [month](QAction* action) {
                month->setMinimumWidth(month->fontMetrics().horizontalAdvance(action->text()) + 32);
            });
        }
    }
    if (auto* b = m_calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton")))
        b->setProperty("yearEdit", true);
    if (auto* year = m_calendar->findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit"))) {
        year->setProperty("yearSpinbox", true);
        year->setAlignment(Qt::AlignHCenter);
    }
    connect(this, &QToolButton::clicked, this, &DateWidget::openCalendar);
    connect(m_calendar, &QCalendarWidget::clicked, this, &DateWidget::dayClicked);
    setDateTime(QDate::currentDate());
}

DateWidget::~DateWidget()
{
    delete m_calendar;
}

// An invalid date gives an empty text, and the calendar's date range is not applied here.
void DateWidget::setDateTime(const QDate& date)
{
    m_date->setText(date.toString(kFormat));
}

QString DateWidget::text() const
{
    return m_date->text();
}

void DateWidget::openCalendar()
{
    m_calendar->setSelectedDate(QDate::currentDate());
    const QPoint corner = mapToGlobal(QPoint(0, 0));
    // Puts the popup above the button with a gap of 10 px: a button at (500, 600) and a calendar
    // height of 400 give (400, 190).
    m_calendar->move(corner.x() - 100, corner.y() - (m_calendar->height() + 10));
    m_calendar->show();
}

void DateWidget::dayClicked()
{
    setDateTime(m_calendar->selectedDate());
    m_calendar->hide();
}

} // namespace Widgets
} // namespace Korvo
