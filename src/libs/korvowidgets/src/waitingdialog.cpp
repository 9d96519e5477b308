/*
 * A frameless modal dialog with a turning indicator, a message and an optional cancel row.
 * showEvent starts the timer and hideEvent stops it; each tick runs step(), which advances m_angle
 * and has paintEvent redraw the indicator. Close requests and Escape are swallowed, so the dialog
 * stays until code hides it, normally through hideWaitingDialog. attachToWidget makes it follow
 * another parent, whose resizes arrive through eventFilter.
 */
#include <korvowidgets/waitingdialog.h>
#include <korvowidgets/frameline.h>

#include <zelkutils/softassert.h>

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtDebug>
#include <QtMath>

namespace Korvo {
namespace Widgets {

namespace {

// The colour goes into the label's own sheet as well: the application's sheet gives every
// widget a text colour, which would win over the palette and hide the level.
void colourMessage(QLabel* label, const QColor& colour)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::All, QPalette::WindowText, colour);
    label->setPalette(pal);
    label->setStyleSheet(QStringLiteral("background:transparent;color:%1;").arg(colour.name()));
}

} // namespace

QColor WaitingDialog::DEFAULT_BACKGROUND = QColor(56, 58, 63);
QColor WaitingDialog::DEFAULT_BORDER_COLOR = QColor(34, 33, 38);
QColor WaitingDialog::DEFAULT_SHADOW_COLOR = QColor(Qt::black);

WaitingDialog::WaitingDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags | Qt::BypassWindowManagerHint)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // Lets what lies behind show through the fading frame that paintEvent draws around the panel.
    setAttribute(Qt::WA_TranslucentBackground);
    setProperty("isWaitingDialog", true);
    setModal(true);
    resize(270, 160);
    m_timer.setSingleShot(false);
    connect(&m_timer, &QTimer::timeout, this, &WaitingDialog::step);
    setIndicatorSize(LargeIndicator);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    layout->setContentsMargins(15, 5, 15, 20);
    layout->addStretch();
    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    m_label->setStyleSheet(QStringLiteral("background:transparent;"));
    layout->addWidget(m_label);
    auto* lineLayout = new QHBoxLayout;
    m_separator = FrameLine::createHorizontalLine(lineLayout, this, 1, 0);
    m_separator->setStyleSheet(QStringLiteral("background-color:rgb(35,38,45);"));
    layout->addLayout(lineLayout);
    m_cancelRow = new QFrame(this);
    m_cancelRow->setStyleSheet(QStringLiteral("QFrame{background:transparent;}"));
    auto* rowLayout = new QHBoxLayout(m_cancelRow);
    rowLayout->setContentsMargins(24, 0, 24, 0);
    rowLayout->addStretch();
    m_cancel = new QPushButton(m_cancelRow);
    // Push buttons in a QDialog are auto-default, so without this Enter could trigger cancel.
    m_cancel->setAutoDefault(false);
    rowLayout->addWidget(m_cancel);
    layout->addWidget(m_cancelRow);

    // A click is only passed on; hiding the dialog is up to the receiver.
    connect(m_cancel, &QPushButton::clicked, this, &WaitingDialog::signal_canelLoad);
    m_separator->hide();
    m_cancelRow->hide();
    // The dialog filters its own events, so eventFilter sees a Close before the normal handling
    // does.
    installEventFilter(this);
}

WaitingDialog::~WaitingDialog()
{
    // Runs while the label and the cancel row still exist; Qt deletes the children later, in the
    // base destructor.
    hideWaitingDialog();
}

QColor WaitingDialog::levelColor(TooltipLevel level)
{
    switch (level) {
    case WarningLevel:
        return QColor(Qt::yellow);
    case ErrorLevel:
        return QColor(Qt::red);
    default:
        return QColor(Qt::white);
    }
}

// Starts from a clean state: the cancel row is hidden each time, so a caller who wants it calls
// setCanelVisible(true) afterwards.
void WaitingDialog::showWaitingDialog(const QString& text, TooltipLevel level)
{
    qDebug() << "show Waiting Dialog" << text << level << this;
    setCanelVisible(false);
    colourMessage(m_label, levelColor(level));
    m_label->clear();
    m_label->repaint();
    if (!text.isEmpty())
        setInformativeText(text, level);
    // Records that the dialog is wanted, even when the MainWindowMinimized property keeps it
    // hidden just below.
    setProperty("WindowStateShow", true);
    if (property("MainWindowMinimized").toBool())
        QDialog::hide();
    else if (isHidden())
        show();
}

void WaitingDialog::hideWaitingDialog()
{
    qDebug() << "hide Waiting Dialog" << this;
    m_label->clear();
    m_label->repaint();
    if (m_cancelRow->isVisibleTo(this))
        setCanelVisible(false);
    if (!isHidden())
        QDialog::hide();
    setProperty("WindowStateShow", false);
}

void WaitingDialog::setInformativeText(const QString& text, TooltipLevel level)
{
    colourMessage(m_label, levelColor(level));
    m_label->setText(text);
    // Draws at once instead of waiting for the event loop, which the caller's work may hold up.
    m_label->repaint();
}

QString WaitingDialog::informativeText() const
{
    return m_label->text();
}

bool WaitingDialog::isCanelVisible() const
{
    // Asks whether the row would show if the dialog did. A plain isVisible() is false for as long
    // as the dialog itself is hidden.
    return m_cancelRow->isVisibleTo(const_cast<WaitingDialog*>(this));
}

// The cancel row and its line appear together, and the indicator shrinks to medium to leave room
// for them.
void WaitingDialog::setCanelVisible(bool visible)
{
    if (visible == isCanelVisible())
        return;
    m_separator->setVisible(visible);
    m_cancelRow->setVisible(visible);
    if (visible) {
        m_cancel->clearFocus();
        setIndicatorSize(MediumIndicator);
    } else {
        setIndicatorSize(LargeIndicator);
    }
}

void WaitingDialog::setButtonText(const QString& text)
{
    m_cancel->setText(text);
}

// Picks image, angle and tempo together. The small indicator takes 8 steps of 45 degrees, a turn
// in 0.8 s; the others take 12 steps of 30 degrees, a turn in 0.96 s.
void WaitingDialog::setIndicatorSize(IndicatorSize size)
{
    m_size = size;
    if (size == SmallIndicator) {
        m_step = 45;
        m_timer.setInterval(100);
    } else {
        m_step = 30;
        m_timer.setInterval(80);
    }
    QString file;
    switch (size) {
    case MediumIndicator:
        file = QStringLiteral(":/utils/images/progressindicator_medium.png");
        break;
    case LargeIndicator:
        file = QStringLiteral(":/utils/images/progressindicator_big.png");
        break;
    default:
        file = QStringLiteral(":/utils/images/progressindicator_small.png");
        break;
    }
    m_pixmap.load(file);
    updateGeometry();
    update();
}

void WaitingDialog::attachToWidget(QWidget* widget)
{
    if (QWidget* old = parentWidget())
        old->removeEventFilter(this);
    // The flags are passed again because setParent(widget) alone would turn the dialog into an
    // embedded child. Qt hides a widget when its parent changes, so it must be shown again
    // afterwards.
    setParent(widget, windowFlags());
    resizeToParent();
    if (widget)
        widget->installEventFilter(this);
    raise();
}

QSize WaitingDialog::pixmapLogicalSize() const
{
    const qreal ratio = m_pixmap.devicePixelRatio() > 0 ? m_pixmap.devicePixelRatio() : 1.0;
    // Converts image pixels to layout units: 128 pixels at a ratio of 2 are 64.
    return QSize(qRound(m_pixmap.width() / ratio), qRound(m_pixmap.height() / ratio));
}

QSize WaitingDialog::sizeHint() const
{
    return pixmapLogicalSize();
}

// Unlike hideWaitingDialog, this keeps the message, the cancel row and the WindowStateShow
// property.
void WaitingDialog::hide()
{
    QDialog::hide();
}

void WaitingDialog::step()
{
    // Stays within 0 to 359: 330 plus a step of 30 comes back to 0.
    m_angle = (m_angle + m_step + 360) % 360;
    update();
}

void WaitingDialog::moveToCenter()
{
    QWidget* p = parentWidget();
    if (!p) {
        qWarning() << "parentWidget is null!";
        return;
    }
    // The dialog is a window of its own and needs screen coordinates. In a parent of 1000x600 a
    // dialog of 270x160 goes to (365, 220) from the parent's corner.
    const QPoint origin = p->mapToGlobal(QPoint(p->width() / 2 - width() / 2, p->height() / 2 - height() / 2));
    setGeometry(QRect(origin, size()));
}

// Keeps the dialog's size and only centres it again.
void WaitingDialog::resizeToParent()
{
    if (parentWidget())
        moveToCenter();
    else
        Zelk::Utils::writeAssertLocation("\"parentWidget()\" in file waitingdialog.cpp");
}

bool WaitingDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::Close) {
        qDebug() << "Close " << m_altPressed;
        event->ignore();
        // Returning true ends the delivery, so closeEvent does not see this event.
        return true;
    }
    if (watched != this && watched == parentWidget() && event->type() == QEvent::Resize)
        resizeToParent();
    return QDialog::eventFilter(watched, event);
}

void WaitingDialog::paintEvent(QPaintEvent*)
{
    {
        // This painter lives in its own block because it must be finished before a second one
        // opens on the same widget.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        path.addRect(10, 10, width() - 20, height() - 20);
        const QColor& s = DEFAULT_SHADOW_COLOR;
        painter.fillPath(path, QBrush(QColor(s.red(), s.green(), s.blue(), 255)));
        for (int i = 0; i < 10; ++i) {
            // Ten outlines, each one pixel further out, fade towards the edge: alpha is 150 for i
            // = 0, 100 for 1, 50 for 4 and 0 for 9.
            QColor c(0, 0, 0);
            c.setAlpha(int(150 - std::sqrt(double(i)) * 50));
            painter.setPen(c);
            painter.drawRect(10 - i, 10 - i, width() - 20 + 2 * i, height() - 20 + 2 * i);
        }
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setBrush(Qt::NoBrush);
    const int w = rect().width();
    int h = rect().height();
    // With the cancel row shown the indicator moves to the upper half: a height of 160 puts its
    // centre at 40 instead of 80.
    if (isCanelVisible())
        h /= 2;
    // Moves the origin to the centre, turns, and moves it back, so the image spins about its own
    // middle.
    painter.translate(w / 2, h / 2);
    painter.rotate(m_angle);
    painter.translate(-w / 2, -h / 2);
    const QSize ps = pixmapLogicalSize();
    painter.drawPixmap((w - ps.width()) / 2, (h - ps.height()) / 2, m_pixmap);
}

void WaitingDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_timer.start();
    // The parent may have moved while the dialog was hidden, so it is centred at each show.
    if (parentWidget())
        moveToCenter();
    raise();
    activateWindow();
}

void WaitingDialog::hideEvent(QHideEvent* event)
{
    m_timer.stop();
    QDialog::hideEvent(event);
}

void WaitingDialog::closeEvent(QCloseEvent* event)
{
    qDebug() << "m_bAltKeyPressed " << m_altPressed;
    event->ignore();
}

// Key codes are not logged: the dialog may hold the focus while a user types.
void WaitingDialog::keyPressEvent(QKeyEvent* event)
{
    // QDialog would reject and hide the dialog on Escape.
    if (event->key() == Qt::Key_Escape)
        return;
    if (event->key() == Qt::Key_Alt) {
        m_altPressed = true;
        return;
    }
    QDialog::keyPressEvent(event);
}

void WaitingDialog::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        return;
    if (event->key() == Qt::Key_Alt)
        m_altPressed = false;
    QWidget::keyReleaseEvent(event);
}

void WaitingDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
}

} // namespace Widgets
} // namespace Korvo
