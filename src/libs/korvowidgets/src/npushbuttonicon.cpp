/*
 * A push button that shows its icon and text in two child labels, with the icon loaded from
 * picture paths kept as properties on the button. Entering and leaving swap the picture until
 * setCurPressed marks the button as current; from then on it stays fixed until setCurPressedOff.
 */
#include <korvowidgets/npushbuttonicon.h>

#include "stripparts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QStyle>

namespace Korvo {
namespace Widgets {

NPushButtonIcon::NPushButtonIcon(QWidget* parent) : QPushButton(parent)
{
    m_iconLabel = new QLabel(this);
    m_iconLabel->setStyleSheet(QStringLiteral("QLabel{background-color: transparent;}"));
    m_iconLabel->setFixedWidth(32);
    m_textLabel = new QLabel(this);
    m_textLabel->setProperty("PushButtonIconText", true);
    m_textLabel->setStyleSheet(QStringLiteral("QLabel{background-color: transparent;font-size: 14px;}"));
    m_textLabel->setFixedWidth(150);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_iconLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(m_textLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    setProperty("PushButtonIcon", true);
}

// The base hint knows nothing of the labels, whose text is not the button's own, so it is widened
// to what the layout needs.
QSize NPushButtonIcon::sizeHint() const
{
    return QPushButton::sizeHint().expandedTo(layout()->sizeHint());
}

void NPushButtonIcon::setText(const QString& text)
{
    m_textLabel->setText(text);
}

// The property holds a picture path; an unset one gives an empty path and so a null pixmap, which
// blanks the icon.
void NPushButtonIcon::showPicture(const char* property)
{
    m_iconLabel->setPixmap(QPixmap(this->property(property).toString()));
}

void NPushButtonIcon::enterEvent(QEvent* event)
{
    QPushButton::enterEvent(event);
    if (!m_current)
        showPicture("hover");
}

void NPushButtonIcon::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    if (!m_current)
        showPicture("normal");
}

void NPushButtonIcon::mousePressEvent(QMouseEvent* event)
{
    QAbstractButton::mousePressEvent(event);
}

void NPushButtonIcon::setCurPressed()
{
    m_current = true;
    showPicture("checked-pressed");
    setFlat(true);
    // Changing a dynamic property does not restyle a widget by itself, hence the repolish after
    // each change.
    setProperty("PushButtonIcon", false);
    repolish(this);
    m_textLabel->setProperty("PushButtonIconText", false);
    repolish(m_textLabel);
}

void NPushButtonIcon::setCurPressedOff()
{
    m_current = false;
    showPicture("normal");
    setFlat(false);
    setProperty("PushButtonIcon", true);
    repolish(this);
    m_textLabel->setProperty("PushButtonIconText", true);
    repolish(m_textLabel);
}

} // namespace Widgets
} // namespace Korvo
