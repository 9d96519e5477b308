/*
 * Runs a fader dialog: a vertical slider from 0 to 64 beside twelve indicator buttons that light
 * up with its position. A change of the slider goes through slider_changed, which redraws the
 * lights and reports the new and the previous fraction. setCurValue and turnOffLed place the
 * slider with its signals blocked, so they report nothing and call setLed themselves.
 */
#include <korvowidgets/tbar.h>

#include <QFrame>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace Korvo {
namespace Widgets {

tbar::tbar(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("tbar"));
    resize(108, 228);
    setWindowTitle(tr("Form"));
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(m_frame);
    auto* row = new QHBoxLayout(m_frame);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    const int side = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    row->setContentsMargins(side, 16, side, 16);
    auto* column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setContentsMargins(side, 10, side, 12);
    // Added from 12 down to 1, so number 12 is at the top. Disabled buttons take no clicks, yet
    // setLed can still check them from code.
    for (int n = 12; n >= 1; --n) {
        auto* led = new QToolButton(m_frame);
        led->setObjectName(QStringLiteral("button%1").arg(n));
        led->setEnabled(false);
        led->setCheckable(true);
        led->setFixedSize(14, 8);
        led->setProperty("index", n);
        led->setProperty("tbar", true);
        column->addWidget(led);
    }
    row->addLayout(column);
    m_slider = new QSlider(Qt::Vertical, m_frame);
    m_slider->setObjectName(QStringLiteral("verticalSlider"));
    m_slider->setRange(0, 64);
    m_slider->setMinimumSize(66, 0);
    m_slider->setMaximumSize(66, 16777215);
    m_slider->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    row->addWidget(m_slider);
    setAttribute(Qt::WA_TranslucentBackground);
    m_frame->setProperty("tbar", true);
    m_slider->setProperty("tbar", true);
    connect(m_slider, &QSlider::valueChanged, this, &tbar::slider_changed);
}

QToolButton* tbar::led(int n) const
{
    return m_frame->findChild<QToolButton*>(QStringLiteral("button%1").arg(n));
}

void tbar::enable(bool on)
{
    m_slider->setEnabled(on);
}

void tbar::setLed(double level)
{
    // FromTop lights level and up, otherwise level and down: level 4 gives 4 to 12, or 1 to 4.
    // Level 0 and levels above 12, such as the 255 from turnOffLed, darken all twelve.
    const bool any = level != 0 && level <= 12 && level != 255;
    for (QObject* child : m_frame->children()) {
        // The frame's children also include its layout and the slider, for which the cast below
        // would be invalid.
        if (child->metaObject() != &QToolButton::staticMetaObject)
            continue;
        auto* led = static_cast<QToolButton*>(child);
        const int n = led->property("index").toInt();
        led->setChecked(any && (m_direction == FromTop ? n >= level : level >= n));
    }
}

void tbar::slider_changed(int value)
{
    // The factor is 1/64, tied to the slider's range: 64 gives 12, 32 gives 6, and 5 gives 0.94,
    // cut to 0.
    setLed(int(float(value) * 0.015625f * 12));
    const double cur = double(value) / m_slider->maximum();
    emit percentChanged(cur, m_previous);
    m_previous = cur;
}

void tbar::setCurValue(double x)
{
    if (x < 0)
        return;
    const int level = int(std::floor(x * 12));
    const int position = int(std::floor(m_slider->maximum() * x));
    setLed(level);
    const QSignalBlocker block(m_slider);
    // Below one twelfth the slider rests at 0, not at its computed position: 0.05 gives level 0
    // and position 3, and 0 is set.
    if (level < 1)
        m_slider->setValue(0);
    else if (level <= 12)
        m_slider->setValue(position);
    else
        m_slider->setValue(m_slider->maximum());
}

void tbar::turnOffLed()
{
    const QSignalBlocker block(m_slider);
    if (m_direction == FromTop)
        setLed(255);
    else if (m_direction == FromBottom)
        setLed(0);
    if (!m_directionEnabled) {
        m_slider->setValue(0);
        m_previous = 0;
    }
    const int v = m_slider->value();
    const int m = m_slider->maximum();
    // Snaps to the nearer end: 40 of 64 goes to 64, the midpoint 32 to 0. m_previous is set by
    // hand because slider_changed does not run while signals are blocked.
    if (std::abs(v) > std::abs(m - v)) {
        m_slider->setValue(m);
        m_previous = 1.0;
    } else {
        m_slider->setValue(0);
        m_previous = 0;
    }
}

double tbar::getCurrentTBarPercentage()
{
    return double(m_slider->value()) / m_slider->maximum();
}

} // namespace Widgets
} // namespace Korvo
