#pragma once
// A button showing a date ("dd/MM/yyyy") that opens a calendar popup to pick another.

#include <korvowidgets/korvowidgets_global.h>

#include <QDate>
#include <QToolButton>

class QCalendarWidget;
class QLabel;

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT DateWidget : public QToolButton
{
    Q_OBJECT
public:
    explicit DateWidget(QWidget* parent = nullptr);
    ~DateWidget() override;

    void setDateTime(const QDate& date);
    QString text() const;
    QCalendarWidget* calendarWidget() const { return m_calendar; }

private:
    void openCalendar();
    void dayClicked();

    QLabel* m_date;
    QLabel* m_arrow;
    QCalendarWidget* m_calendar;
};

} // namespace Widgets
} // namespace Korvo
