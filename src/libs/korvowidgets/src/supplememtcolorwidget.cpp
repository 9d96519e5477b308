/*
 * Builds a colour panel: a top row with a label and a reset button above five slider rows, for an
 * overall value, red, green, blue and opacity. A change in any row ends in signal_rgbValueChanged,
 * which carries the whole colour and the overall value, both read fresh from the rows. The overall
 * value is reported beside the colour and is not mixed into it here. Titles and ranges come from
 * the setters, and the connections are kept in m_connections so that they can be cut and made
 * again.
 */
#include <korvowidgets/supplememtcolorwidget.h>

#include "stripparts.h"

#include <korvowidgets/zelkslidereditwidget.h>

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace Korvo {
namespace Widgets {

SupplememtColorWidget::SupplememtColorWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("color"));
    resize(777, 341);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // 16777215 is Qt's largest widget size, so only the width is limited, to the same 1180 as the
    // rows below.
    setMaximumSize(1180, 16777215);
    setWindowTitle(QCoreApplication::translate("color", "Form"));
    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout"));
    outer->addLayout(column);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_frame->setFixedHeight(32);
    auto* top = new QHBoxLayout(m_frame);
    top->setObjectName(QStringLiteral("horizontalLayout"));
    top->setSpacing(0);
    top->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(m_frame);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setMinimumWidth(66);
    m_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_button = new QPushButton(QCoreApplication::translate("color", "Reset"), m_frame);
    m_button->setObjectName(QStringLiteral("resetButton"));
    m_button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_button->setFixedHeight(30);
    // Keeps Enter, pressed in one of the edits, from triggering a reset when the panel sits in a
    // dialog.
    m_button->setAutoDefault(false);
    m_button->setProperty("applyButton", true);
    top->addWidget(m_label);
    top->addSpacerItem(new QSpacerItem(16, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    top->addWidget(m_button);
    top->addSpacerItem(new QSpacerItem(40, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addWidget(m_frame);
    const char* names[] = {"AllSlider", "widget", "widget_2", "widget_3", "widget_4"};
    // Runs parallel to names: entry i of both belongs to the same row, and the loop's order is
    // also the order on screen.
    ZelkSliderLineEditWidget** targets[] = {&m_all, &m_red, &m_green, &m_blue, &m_opacity};
    for (int i = 0; i < 5; ++i) {
        auto* s = new ZelkSliderLineEditWidget(this);
        s->setObjectName(QString::fromLatin1(names[i]));
        s->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        s->setFixedHeight(44);
        s->setMaximumWidth(1180);
        s->setLabelProperty("StaticLable", true);
        column->addWidget(s);
        *targets[i] = s;
    }
    // Must follow the loop, because it connects the rows through the members the loop fills.
    createConnects();
}

SupplememtColorWidget::~SupplememtColorWidget()
{
    detachChildren(this);
}

QList<ZelkSliderLineEditWidget*> SupplememtColorWidget::sliders() const
{
    return {m_all, m_red, m_green, m_blue, m_opacity};
}

// Call destroyConnects before calling this again; the connections are not made unique, so a second
// set would report each change twice.
void SupplememtColorWidget::createConnects()
{
    const auto intSignal = qOverload<int>(&ZelkSliderLineEditWidget::sig_CurValueChanged);
    for (ZelkSliderLineEditWidget* s : {m_red, m_green, m_blue, m_opacity})
        m_connections << connect(s, intSignal, this, &SupplememtColorWidget::slot_rgbValueChanged);
    m_connections << connect(m_all, intSignal, this, &SupplememtColorWidget::slot_rgbAllValueChanged);
    m_connections << connect(m_button, &QPushButton::clicked, this, &SupplememtColorWidget::signal_buttonClicked);
}

// Clearing the list leaves no stale handles, so createConnects can fill it again.
void SupplememtColorWidget::destroyConnects()
{
    for (const auto& c : m_connections)
        disconnect(c);
    m_connections.clear();
}

// The colour rows must stay within 0 to 255, as QColor is invalid outside that. Opacity is a
// percentage from 0 to 100: 50 becomes an alpha of 0.5.
QColor SupplememtColorWidget::getColorData() const
{
    QColor c(m_red->getCurValue(), m_green->getCurValue(), m_blue->getCurValue());
    c.setAlphaF(m_opacity->getCurValue() * 0.01);
    return c;
}

int SupplememtColorWidget::getAllValue() const
{
    return m_all->getCurValue();
}

// Leaves the overall row alone. Opacity is rounded to whole percent, which is coarser than 8-bit
// alpha: 127 and 128 both become 50.
void SupplememtColorWidget::setValue(const QColor& color)
{
    m_red->setCurValue(color.red());
    m_green->setCurValue(color.green());
    m_blue->setCurValue(color.blue());
    m_opacity->setCurValue(int(std::round(color.alphaF() * 100)));
}

void SupplememtColorWidget::setAllValue(int value)
{
    m_all->setCurValue(value);
}

void SupplememtColorWidget::setAllValueRange(const int& min, const int& max)
{
    m_all->setRange(min, max);
}

void SupplememtColorWidget::setRValueRange(const int& min, const int& max)
{
    m_red->setRange(min, max);
}

void SupplememtColorWidget::setGValueRange(const int& min, const int& max)
{
    m_green->setRange(min, max);
}

void SupplememtColorWidget::setBValueRange(const int& min, const int& max)
{
    m_blue->setRange(min, max);
}

void SupplememtColorWidget::setOpacityValueRange(const int& min, const int& max)
{
    m_opacity->setRange(min, max);
}

void SupplememtColorWidget::setAllLableName(const QString& name)
{
    m_all->setTitle(name);
}

void SupplememtColorWidget::setRLableName(const QString& name)
{
    m_red->setTitle(name);
}

void SupplememtColorWidget::setGLableName(const QString& name)
{
    m_green->setTitle(name);
}

void SupplememtColorWidget::setBLableName(const QString& name)
{
    m_blue->setTitle(name);
}

void SupplememtColorWidget::setOpacityLableName(const QString& name)
{
    m_opacity->setTitle(name);
}

void SupplememtColorWidget::setRProperty(const char* name, const QVariant& value)
{
    m_red->setProperty(name, value);
}

void SupplememtColorWidget::setGProperty(const char* name, const QVariant& value)
{
    m_green->setProperty(name, value);
}

void SupplememtColorWidget::setBProperty(const char* name, const QVariant& value)
{
    m_blue->setProperty(name, value);
}

void SupplememtColorWidget::setTitleProperty(const char* name, const QVariant& value)
{
    m_label->setProperty(name, value);
}

// The visibility setters honour their argument.
void SupplememtColorWidget::setAllVisible(bool visible)
{
    m_all->setVisible(visible);
}

void SupplememtColorWidget::setRWidgetVisible(bool visible)
{
    m_red->setVisible(visible);
}

void SupplememtColorWidget::setGWidgetVisible(bool visible)
{
    m_green->setVisible(visible);
}

void SupplememtColorWidget::setBWidgetVisible(bool visible)
{
    m_blue->setVisible(visible);
}

void SupplememtColorWidget::setOpacityVisible(bool visible)
{
    m_opacity->setVisible(visible);
}

// Hides the whole top row, label included, not just the button.
void SupplememtColorWidget::setButtonVisible(bool visible)
{
    m_frame->setVisible(visible);
}

void SupplememtColorWidget::setButtonText(const QString& text)
{
    m_button->setText(text);
}

// The reset button goes with the three colour rows; the overall and opacity rows keep their state.
void SupplememtColorWidget::setRGBWidgetISEnabled(bool enabled)
{
    for (QWidget* w : {static_cast<QWidget*>(m_red), static_cast<QWidget*>(m_green), static_cast<QWidget*>(m_blue),
                       static_cast<QWidget*>(m_button)})
        w->setEnabled(enabled);
}

// Differs from setAllLabelWidth in the row setter it calls, setLabelWidth here and
// setNameLabelLength there. Both give the top label the same fixed width.
void SupplememtColorWidget::setLabelWidth(int width)
{
    m_label->setFixedWidth(width);
    for (ZelkSliderLineEditWidget* s : sliders())
        s->setLabelWidth(width);
}

void SupplememtColorWidget::setAllLabelWidth(int width)
{
    m_label->setFixedWidth(width);
    for (ZelkSliderLineEditWidget* s : sliders())
        s->setNameLabelLength(width);
}

// Call this after the titles are set, since the width is measured from them, and again when a
// title or the font changes.
void SupplememtColorWidget::setNameLabelLength()
{
    setAllLabelWidth(getMaxLabel());
}

int SupplememtColorWidget::getMaxLabel() const
{
    const QFontMetrics fm = m_red->fontMetrics();
    int widest = 0;
    // isVisibleTo ignores whether the panel itself is on screen, so the test also works before the
    // first show.
    if (m_all->isVisibleTo(this))
        widest = qMax(fm.horizontalAdvance(m_all->getTitle()), fm.horizontalAdvance(m_red->getTitle()));
    for (ZelkSliderLineEditWidget* s : {m_opacity, m_green, m_blue}) {
        const int w = fm.horizontalAdvance(s->getTitle());
        if (w >= widest)
            widest = w;
    }
    // Adds 10 pixels of room: a widest title of 60 gives 70.
    return widest + 10;
}

void SupplememtColorWidget::slot_rgbValueChanged()
{
    emit signal_rgbValueChanged(getColorData(), getAllValue());
}

// The argument is not needed, as getAllValue reads the row again. The colour is sent along, so
// receivers get the full state from either slot.
void SupplememtColorWidget::slot_rgbAllValueChanged(int)
{
    emit signal_rgbValueChanged(getColorData(), getAllValue());
}

} // namespace Widgets
} // namespace Korvo
