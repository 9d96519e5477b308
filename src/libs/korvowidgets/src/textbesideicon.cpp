/*
 * Shows an icon with a text to its right inside one tool button, using an inner button for the
 * icon and a label for the text. The setters pass their values on to these children. A click on
 * the inner button is forwarded to the outer one, so callers need only connect to the outer
 * button.
 */
#include <korvowidgets/textbesideicon.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

namespace Korvo {
namespace Widgets {

TextBesideIcon::TextBesideIcon(QWidget* parent) : QToolButton(parent)
{
    m_icon = new QToolButton(this);
    m_icon->setContentsMargins(0, 0, 0, 0);
    m_icon->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_icon->setFixedSize(36, 36);
    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_layout = new QHBoxLayout(this);
    // The spacer before the icon carries the left margin, so that setLeftMargin moves it.
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(10);
    m_leftSpacer = new QSpacerItem(15, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    m_layout->addSpacerItem(m_leftSpacer);
    m_layout->addWidget(m_icon, 1);
    m_layout->addWidget(m_label, 1);
    m_layout->addStretch();
    connect(m_icon, &QToolButton::clicked, this, &QToolButton::click);
}

void TextBesideIcon::setIcon(const QIcon& icon)
{
    m_icon->setIcon(icon);
}

void TextBesideIcon::setIconSize(const QSize& size)
{
    m_icon->setIconSize(size);
    // Replaces the fixed 36 by 36 of the constructor; without it the inner button would keep that
    // size whatever the icon's.
    m_icon->setFixedSize(size);
}

void TextBesideIcon::setText(const QString& text)
{
    m_label->setText(text);
}

QString TextBesideIcon::text() const
{
    return m_label->text();
}

void TextBesideIcon::setWidgetCheckable(bool on)
{
    setCheckable(on);
    m_icon->setCheckable(on);
}

void TextBesideIcon::setLeftMargin(int margin)
{
    m_leftSpacer->changeSize(qMax(0, margin), 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    // A spacer resized after it was added takes effect only once the layout is invalidated.
    m_layout->invalidate();
}

} // namespace Widgets
} // namespace Korvo
