#include <korvowidgets/switchcontrol.h>

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

namespace Korvo {
namespace Widgets {

SwitchControl::SwitchControl(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    connect(&m_timer, &QTimer::timeout, this, &SwitchControl::onTimeout);
}

void SwitchControl::setToggle(bool checked)
{
    m_toggled = checked;
    m_timer.start(1);
    emit toggled(checked);
}

QSize SwitchControl::sizeHint() const
{
    return QSize(2 * (m_thumb + m_margin), m_thumb + 2 * m_margin);
}

QSize SwitchControl::minimumSizeHint() const
{
    return sizeHint();
}

void SwitchControl::onTimeout()
{
    if (m_toggled) {
        m_x += 1;
        if (m_x >= width() - m_thumb)
            m_timer.stop();
    } else {
        m_x -= 1;
        if (m_x <= m_thumb / 2)
            m_timer.stop();
    }
    update();
}

void SwitchControl::resizeEvent(QResizeEvent* event)
{
    m_y = m_thumb / 2;
    // A state reached while the switch had another width (set before the layout gave it its
    // final one) would leave the thumb on the wrong side: at rest, it moves to the end of its
    // state for the new width; while it slides, it stays within the new track.
    if (event->oldSize().width() != event->size().width()) {
        const double on = width() - m_thumb;
        const double off = m_thumb / 2;
        if (!m_timer.isActive())
            m_x = m_toggled ? on : off;
        else
            m_x = qBound(off, m_x, qMax(off, on));
    }
    QWidget::resizeEvent(event);
}

void SwitchControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QColor track, thumb;
    qreal opacity;
    if (!isEnabled()) {
        track = m_background;
        thumb = m_offColor;
        opacity = 0.26;
    } else if (m_toggled) {
        track = m_checkedColor;
        thumb = m_thumbColor;
        opacity = 0.6;
    } else {
        track = m_offColor;
        thumb = m_thumbColor;
        opacity = 0.8;
    }
    QPainterPath path;
    const int radius = height() / 2;
    path.addRoundedRect(QRectF(m_margin, m_y - m_thumb / 2, width() - 2 * m_margin, height()), radius, radius);
    painter.setOpacity(opacity);
    painter.fillPath(path.simplified(), track);
    painter.setOpacity(1.0);
    painter.setBrush(thumb);
    painter.drawEllipse(QRectF(m_x - m_thumb / 2 + 2, m_y - m_thumb / 2, height(), height()));
}

void SwitchControl::mousePressEvent(QMouseEvent* event)
{
    if (!isEnabled())
        return;
    if (event->buttons() & Qt::LeftButton) {
        if (m_toggled)
            m_checkedColor = QColor(7, 138, 0);
        else
            m_offColor = QColor(44, 46, 51);
        update();
        event->accept();
    } else {
        event->ignore();
    }
}

void SwitchControl::mouseReleaseEvent(QMouseEvent* event)
{
    m_checkedColor = QColor(Qt::green);
    m_offColor = QColor(71, 74, 83);
    // A press dragged off the switch and let go elsewhere is withdrawn, as with a button.
    if (isEnabled() && event->type() == QEvent::MouseButtonRelease && event->button() == Qt::LeftButton
        && rect().contains(event->pos())) {
        event->accept();
        m_toggled = !m_toggled;
        emit toggled(m_toggled);
        m_timer.start(1);
    } else {
        event->ignore();
    }
    update();
}

} // namespace Widgets
} // namespace Korvo
