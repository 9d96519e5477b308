/*
 * Paints the entries itself and handles mouse and wheel input to move between them, keeping the
 * current index and its text side by side and reporting them through two separate signals.
 * Distances are measured along the scroll direction, and one step is a third of the widget's
 * length there, so it changes with every resize. The time picker combines four such drums and
 * exchanges plain numbers and a QTime with its caller.
 */
#pragma once
// A drum-style picker of one entry of a string list (drag, wheel or set), and a time
// picker of four of them (hour, minute, second, AM/PM).

#include <korvowidgets/korvowidgets_global.h>

#include <QColor>
#include <QStringList>
#include <QTime>
#include <QWidget>

class QWheelEvent;

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT Tumbler : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ getCurrentIndex WRITE setCurrentIndex)
    Q_PROPERTY(QString currentValue READ getCurrentValue WRITE setCurrentValue)
    Q_PROPERTY(bool horizontal READ getHorizontal WRITE setHorizontal)
    Q_PROPERTY(QColor foreground READ getForeground WRITE setForeground)
    Q_PROPERTY(QColor background READ getBackground WRITE setBackground)
    Q_PROPERTY(QColor lineColor READ getLineColor WRITE setLineColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)
public:
    explicit Tumbler(QWidget* parent = nullptr);

    QStringList getListValue() const { return m_list; }
    int getCurrentIndex() const { return m_index; }
    QString getCurrentValue() const { return m_value; }
    bool getHorizontal() const { return m_horizontal; }
    QColor getForeground() const { return m_foreground; }
    QColor getBackground() const { return m_background; }
    QColor getLineColor() const { return m_lineColor; }
    QColor getTextColor() const { return m_textColor; }
    // The same hint serves both orientations. At this size a vertical tumbler has a step of 150 /
    // 3 = 50 pixels, a horizontal one 50 / 3 = 16.
    QSize sizeHint() const override { return QSize(50, 150); }
    QSize minimumSizeHint() const override { return QSize(10, 10); }
    // Takes the event directly, so another object can hand over a wheel event it received;
    // wheelEvent itself is protected.
    void updateScroll(QWheelEvent* event);

    int offset() const { return m_offset; }
    // Font pixel size of an entry drawn at displacement d.
    int pixelSizeAt(int d) const;

signals:
    void currentIndexChanged(int currentIndex);
    void currentValueChanged(QString currentValue);

public slots:
    void setListValue(const QStringList& listValue);
    void setCurrentIndex(int currentIndex);
    // Only the text is passed, so entries with equal text cannot be told apart this way;
    // setCurrentIndex can do that.
    void setCurrentValue(const QString& currentValue);
    void setHorizontal(bool horizontal);
    void setForeground(const QColor& color);
    void setBackground(const QColor& color);
    void setLineColor(const QColor& color);
    void setTextColor(const QColor& color);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int extent() const { return m_horizontal ? width() : height(); }
    // Integer division drops the remainder: a length of 100 gives 33. Below 3 pixels the step is
    // 0, so code that divides by it has to rule that out first.
    int step() const { return extent() / m_divisor; }
    void drawEntry(QPainter& painter, const QString& text, int d, const QColor& color, bool current);

    QStringList m_list;
    int m_index = 0;
    // Until a list or value is set, getCurrentValue() returns this "1" although the list is empty
    // and the index is 0.
    QString m_value = QStringLiteral("1");
    bool m_horizontal = false;
    QColor m_foreground{140, 140, 140};
    QColor m_background{40, 40, 40};
    QColor m_lineColor{46, 142, 180, 200};
    QColor m_textColor{255, 255, 255};
    int m_divisor = 3;
    int m_offset = 0;
    bool m_pressed = false;
    int m_pressPos = 0;
    int m_currentTextPos = 0;
    // The index last announced by a drag of this tumbler.
    int m_lastAnnounced = -1;
};

class KORVOWIDGETS_EXPORT TumblerTime : public QWidget
{
    Q_OBJECT
public:
    explicit TumblerTime(QWidget* parent = nullptr);

    void setHourList(int n);
    void setHour(int hour);
    void setMin(int minute);
    void setSec(int second);
    void setTime(int hour, int minute, int second);
    int getHour() const;
    int getMin() const;
    int getSec() const;
    // A QTime holds hours 0 to 23 and minutes and seconds 0 to 59. One built from other numbers is
    // invalid, which isValid() tells.
    QTime getTime() const;
    void setAMPM(const QString& value);
    QString getTimeType() const;
    void setTypeVisible(bool visible);
    Tumbler* hourTumbler() const { return m_hour; }

private:
    // These four pointers have no default value, so the constructor must set them all before any
    // getter or setter runs.
    Tumbler* m_hour;
    Tumbler* m_minute;
    Tumbler* m_second;
    Tumbler* m_ampm;
};

} // namespace Widgets
} // namespace Korvo
