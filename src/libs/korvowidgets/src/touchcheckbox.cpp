/*
 * Puts a text label in front of a checkable tool button in one frame without margins; the button
 * holds the checked state and the label the text, so the methods just pass values through to one
 * or the other.
 */
#include <korvowidgets/touchcheckbox.h>

#include <QLabel>
#include <QToolButton>

namespace Korvo {
namespace Widgets {

TouchCheckBox::TouchCheckBox(QWidget* parent, direction dir) : QFrame(parent), m_direction(dir)
{
    setStyleSheet(QStringLiteral("background-color:transparent;"));
    m_label = new QLabel(this);
    m_button = new QToolButton(this);
    m_button->setCheckable(true);
    m_button->setFixedSize(32, 30);
    m_button->setProperty("TouchCheckBox", true);
    m_layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_label);
    m_layout->addWidget(m_button);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Fires for user clicks and not for setChecked, so code can set the state without being told
    // of its own change.
    connect(m_button, &QToolButton::clicked, this, &TouchCheckBox::clicked);
}

bool TouchCheckBox::isChecked() const
{
    return m_button->isChecked();
}

void TouchCheckBox::setChecked(bool checked)
{
    m_button->setChecked(checked);
}

void TouchCheckBox::setCheckable(bool checkable)
{
    // Turning this off also unchecks the button, as Qt clears the checked state here.
    m_button->setCheckable(checkable);
}

void TouchCheckBox::setText(const QString& text)
{
    m_label->setText(text);
}

QString TouchCheckBox::text() const
{
    return m_label->text();
}

void TouchCheckBox::setLayoutDirection(QBoxLayout::Direction dir)
{
    m_layout->setDirection(dir);
    update();
}

} // namespace Widgets
} // namespace Korvo
