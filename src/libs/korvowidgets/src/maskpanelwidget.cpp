/*
 * Two overlays, frameless and on top of other windows. One paints a dark veil with a picture and a
 * line of text, placed by pictureRect() and textPoint(); the other shows a progress bar with a
 * percentage beside it.
 */
#include <korvowidgets/maskpanelwidget.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QVBoxLayout>

namespace Korvo {
namespace Widgets {

MaskPanelWidget::MaskPanelWidget(QFrame* parent) : QFrame(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
}

void MaskPanelWidget::setText(const QString& text)
{
    m_text = text;
    update();
}

// Centres the picture across the width and puts its middle at two fifths of the height. For a
// widget of 800 by 600 and a picture of 200 by 100 the corner is (300, 190).
QRect MaskPanelWidget::pictureRect(const QSize& widget, const QSize& picture)
{
    return QRect((widget.width() - picture.width()) / 2, (2 * widget.height()) / 5 - picture.height() / 2,
                 picture.width(), picture.height());
}

// Returns the start of the text's baseline, centred on the picture and five sixths down. With the
// picture at (300, 190), 200 by 100, and a text width of 80, that is (360, 273).
QPoint MaskPanelWidget::textPoint(const QRect& picture, int textWidth)
{
    return QPoint(picture.x() + picture.width() / 2 - textWidth / 2, picture.y() + picture.height() * 5 / 6);
}

void MaskPanelWidget::paintEvent(QPaintEvent*)
{
    const QPixmap picture(m_path);
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 200));
    // Without a picture the area is empty but keeps its place, so the text is still centred.
    const QRect area = pictureRect(size(), picture.isNull() ? QSize(0, 0) : picture.size());
    if (!picture.isNull())
        painter.drawPixmap(area, picture);
    // Measured in the same font the painter uses; otherwise the text would be off centre.
    const QFontMetrics fm(QApplication::font());
    painter.setFont(QApplication::font());
    painter.setPen(Qt::white);
    painter.drawText(textPoint(area, fm.horizontalAdvance(m_text)), m_text);
}

MaskProgressWidget::MaskProgressWidget(QToolButton* parent) : QToolButton(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setMouseTracking(true);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAcceptDrops(true);
    setCheckable(true);
    setProperty("maskProgress", true);
    createWidgets();
}

void MaskProgressWidget::createWidgets()
{
    if (m_bar)
        return;
    m_bar = new QProgressBar(this);
    m_bar->setTextVisible(false);
    m_bar->setFixedHeight(10);
    m_bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_label = new QLabel(this);
    // A fixed width keeps the bar from changing length as the number gains digits.
    m_label->setFixedWidth(36);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(m_bar);
    row->addWidget(m_label);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 0, 32, 0);
    layout->addStretch();
    layout->addLayout(row);
    layout->addStretch();
}

// The bar keeps its default range of 0 to 100, so the value is a percentage: 45 shows as 45%.
void MaskProgressWidget::setProgressValue(unsigned char value)
{
    m_bar->setValue(value);
    m_label->setText(QStringLiteral("%1%").arg(value));
}

} // namespace Widgets
} // namespace Korvo
