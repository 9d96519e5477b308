/*
 * Draws a picker whose entries turn by drag or mouse wheel, and joins four of them into a time
 * picker. m_value is the chosen entry and m_index its position; the setters write both, emit both
 * signals and ask for a repaint. During a drag mouseMoveEvent changes m_offset, and paintEvent
 * turns a full step of offset into a move to the neighbouring entry. drawEntry leaves the position
 * of the current text in m_currentTextPos, which mouseReleaseEvent reads to settle on a neighbour.
 * Entries are looked up by their text, so a list needs distinct entries.
 */
#include <korvowidgets/tumbler.h>

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace Korvo {
namespace Widgets {

namespace {

QStringList numbers(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QString::number(i);
    return list;
}

} // namespace

Tumbler::Tumbler(QWidget* parent) : QWidget(parent)
{
    for (int i = 1; i <= 12; ++i)
        m_list << QString::number(i);
    setFont(QFont(QStringLiteral("Arial"), 14));
}

// Text shrinks with its distance d from the middle: with an extent of 200 an entry at 0 gets 25
// pixels and one at -40 gets 20.
int Tumbler::pixelSizeAt(int d) const
{
    return (extent() - qAbs(d)) / 8;
}

void Tumbler::setListValue(const QStringList& listValue)
{
    // An empty list is refused and the old entries stay, as the code below takes the first entry.
    if (listValue.isEmpty())
        return;
    m_list = listValue;
    setCurrentIndex(0);
    setCurrentValue(m_list.first());
}

// An index outside the list is ignored without a signal; mouseReleaseEvent relies on this when it
// asks for one past either end.
void Tumbler::setCurrentIndex(int currentIndex)
{
    if (currentIndex < 0 || currentIndex >= m_list.size())
        return;
    m_index = currentIndex;
    m_value = m_list.at(currentIndex);
    emit currentIndexChanged(m_index);
    emit currentValueChanged(m_value);
    update();
}

void Tumbler::setCurrentValue(const QString& currentValue)
{
    // A value that is not in the list changes nothing. With duplicates the first match wins.
    const int i = m_list.indexOf(currentValue);
    if (i < 0)
        return;
    m_value = currentValue;
    m_index = i;
    emit currentIndexChanged(m_index);
    emit currentValueChanged(m_value);
    update();
}

void Tumbler::setHorizontal(bool horizontal)
{
    if (m_horizontal == horizontal)
        return;
    m_horizontal = horizontal;
    update();
}

// Each generated setter repaints only on a real change of colour. The macro is undefined again
// after its last use.
#define TUMBLER_COLOUR_SETTER(name, member) \
    void Tumbler::name(const QColor& color) \
    { \
        if (member == color) \
            return; \
        member = color; \
        update(); \
    }
TUMBLER_COLOUR_SETTER(setForeground, m_foreground)
TUMBLER_COLOUR_SETTER(setBackground, m_background)
TUMBLER_COLOUR_SETTER(setLineColor, m_lineColor)
TUMBLER_COLOUR_SETTER(setTextColor, m_textColor)
#undef TUMBLER_COLOUR_SETTER

void Tumbler::mousePressEvent(QMouseEvent* event)
{
    m_pressed = true;
    // Drags are measured along the axis in which the entries lie, so the other coordinate is
    // dropped.
    m_pressPos = m_horizontal ? event->pos().x() : event->pos().y();
}

void Tumbler::mouseMoveEvent(QMouseEvent* event)
{
    const int p = m_horizontal ? event->pos().x() : event->pos().y();
    if (m_list.size() < 2 || !m_pressed)
        return;
    const int current = m_list.indexOf(m_value);
    // The first entry has no neighbour before it and the last none after it, so a drag that way is
    // ignored.
    if ((current == 0 && p >= m_pressPos) || (current == m_list.size() - 1 && p <= m_pressPos))
        return;
    // At most one step per move: paintEvent shifts the index by one entry at a time.
    m_offset = qBound(-step(), p - m_pressPos, step());
    // paintEvent changes the selection without a signal, so the new entry is announced here on the
    // next move, once per entry.
    if (current != m_lastAnnounced) {
        emit currentIndexChanged(current);
        emit currentValueChanged(m_value);
        m_lastAnnounced = current;
    }
    update();
}

void Tumbler::mouseReleaseEvent(QMouseEvent*)
{
    m_pressed = false;
    // m_currentTextPos dates from the last paint and is the leading edge of the text, not its
    // centre. The offset is cleared so that the chosen neighbour is drawn in the middle.
    if (m_offset < 0 && m_currentTextPos < extent() / 2) {
        m_offset = 0;
        setCurrentIndex(m_index + 1);
    } else if (m_offset >= 0 && m_currentTextPos > extent() / 2) {
        m_offset = 0;
        setCurrentIndex(m_index - 1);
    }
}

void Tumbler::wheelEvent(QWheelEvent* event)
{
    updateScroll(event);
}

void Tumbler::updateScroll(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    // Mainly sideways scrolling is left alone.
    if (delta.y() == 0 || qAbs(delta.x()) > qAbs(delta.y()))
        return;
    const int steps = delta.y() / 120;
    // A positive delta goes towards the start of the list. For example, 240 is two steps, which
    // from index 1 gives -1 and is raised to 0.
    int index = m_index - steps;
    if (steps > 0)
        index = qMax(0, index);
    else
        index = qMin(m_list.size() - 1, index);
    setCurrentIndex(index);
}

void Tumbler::drawEntry(QPainter& painter, const QString& text, int d, const QColor& color, bool current)
{
    QFont f = font();
    // A font needs a pixel size above zero, while pixelSizeAt drops to zero or below far from the
    // middle.
    f.setPixelSize(qMax(1, pixelSizeAt(d)));
    painter.setFont(f);
    painter.setPen(color);
    const QFontMetrics fm(f);
    QRect box;
    if (m_horizontal) {
        const int w = fm.horizontalAdvance(text);
        // Centres the text d pixels from the middle: in a width of 200, text 20 wide at d = 30
        // starts at 120.
        box = QRect(width() / 2 + d - w / 2, 0, w, height());
        if (current)
            m_currentTextPos = box.left();
    } else {
        const int h = fm.height();
        box = QRect(0, height() / 2 + d - h / 2, width(), h);
        if (current)
            m_currentTextPos = box.top();
    }
    painter.drawText(box, Qt::AlignCenter, text);
}

void Tumbler::paintEvent(QPaintEvent*)
{
    if (m_list.size() < 2)
        return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The position is derived from m_value again and written back to m_index below, so the two
    // agree after each paint.
    int index = m_list.indexOf(m_value);
    const int s = step();
    // A full step makes the neighbour current and moves the press position along. With a step of
    // 40, a press at 100 dragged to 60 gives offset -40: the index rises by one, m_pressPos
    // becomes 60 and the offset 0. The neighbour was due at offset + 40 = 0 anyway, so nothing
    // jumps.
    if (m_offset >= s && index > 0) {
        m_pressPos += s;
        m_offset -= s;
        index -= 1;
    }
    if (m_offset <= -s && index < m_list.size() - 1) {
        m_pressPos -= s;
        m_offset += s;
        index += 1;
    }
    m_index = index;
    m_value = m_list.at(index);
    painter.setPen(Qt::NoPen);
    painter.fillRect(rect(), m_background);
    painter.setPen(QPen(m_lineColor, 3, Qt::SolidLine, Qt::RoundCap));
    if (m_horizontal) {
        // Two lines at the thirds of the widget frame the current entry.
        painter.drawLine(width() / 3, 10, width() / 3, height() - 10);
        painter.drawLine(2 * width() / 3, 10, 2 * width() / 3, height() - 10);
    } else {
        painter.drawLine(10, height() / 3, width() - 10, height() / 3);
        painter.drawLine(10, 2 * height() / 3, width() - 10, 2 * height() / 3);
    }
    drawEntry(painter, m_value, m_offset, m_textColor, true);
    // Neighbours sit one step to either side and move with the same offset; at the ends of the
    // list one is missing.
    if (index > 0)
        drawEntry(painter, m_list.at(index - 1), m_offset - s, m_foreground, false);
    if (index < m_list.size() - 1)
        drawEntry(painter, m_list.at(index + 1), m_offset + s, m_foreground, false);
}

TumblerTime::TumblerTime(QWidget* parent) : QWidget(parent)
{
    m_hour = new Tumbler(this);
    m_minute = new Tumbler(this);
    m_second = new Tumbler(this);
    m_ampm = new Tumbler(this);
    m_minute->setListValue(numbers(60));
    m_second->setListValue(numbers(60));
    m_ampm->setListValue({QStringLiteral("AM"), QStringLiteral("PM")});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (Tumbler* t : {m_hour, m_minute, m_second, m_ampm})
        layout->addWidget(t);
    setHourList(24);
}

// Refills the hours with 0 to n - 1 and falls back to hour 0, so call it before setHour.
void TumblerTime::setHourList(int n)
{
    m_hour->setListValue(numbers(n));
}

void TumblerTime::setHour(int hour)
{
    // The text must match an entry exactly. Entries carry no leading zeros, and an hour outside
    // the list leaves the selection as it was.
    m_hour->setCurrentValue(QString::number(hour));
}

void TumblerTime::setMin(int minute)
{
    m_minute->setCurrentValue(QString::number(minute));
}

void TumblerTime::setSec(int second)
{
    m_second->setCurrentValue(QString::number(second));
}

void TumblerTime::setTime(int hour, int minute, int second)
{
    setHour(hour);
    setMin(minute);
    setSec(second);
}

int TumblerTime::getHour() const
{
    return m_hour->getCurrentValue().toInt();
}

int TumblerTime::getMin() const
{
    return m_minute->getCurrentValue().toInt();
}

int TumblerTime::getSec() const
{
    return m_second->getCurrentValue().toInt();
}

QTime TumblerTime::getTime() const
{
    // The parts are joined unpadded, as in "7:5:9", which the single-letter format accepts. The
    // AM/PM column plays no part in the result.
    return QTime::fromString(QStringLiteral("%1:%2:%3").arg(getHour()).arg(getMin()).arg(getSec()),
                             QStringLiteral("h:m:s"));
}

void TumblerTime::setAMPM(const QString& value)
{
    m_ampm->setCurrentValue(value);
}

QString TumblerTime::getTimeType() const
{
    return m_ampm->getCurrentValue();
}

void TumblerTime::setTypeVisible(bool visible)
{
    m_ampm->setVisible(visible);
}

} // namespace Widgets
} // namespace Korvo
