/*
 * Stacks an icon over a text inside one tool button, with stretches on all sides that keep both
 * centred. The setters hand icon, size and text to the inner button and label, while the checkable
 * flag goes to both buttons. Clicks on the inner button are forwarded to the outer one.
 */
#include <korvowidgets/textundericon.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Korvo {
namespace Widgets {

TextUnderIcon::TextUnderIcon(QWidget* parent) : QToolButton(parent)
{
    m_icon = new QToolButton(this);
    m_icon->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_label = new QLabel(this);
    m_label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    auto* iconRow = new QHBoxLayout;
    iconRow->addStretch();
    iconRow->addWidget(m_icon);
    iconRow->addStretch();
    layout->addLayout(iconRow);
    auto* textRow = new QHBoxLayout;
    textRow->addStretch();
    textRow->addWidget(m_label);
    textRow->addStretch();
    layout->addLayout(textRow);
    layout->addStretch();
    installEventFilter(this);
    m_icon->installEventFilter(this);
    setMouseTracking(true);
    // The inner button takes the mouse events over the icon, so the outer button would not report
    // those clicks by itself.
    connect(m_icon, &QToolButton::clicked, this, &QToolButton::click);
}

void TextUnderIcon::setIcon(const QIcon& icon)
{
    m_icon->setIcon(icon);
    m_icon->setAutoFillBackground(true);
}

void TextUnderIcon::setIconSize(const QSize& size)
{
    m_icon->setIconSize(size);
}

void TextUnderIcon::setText(const QString& text)
{
    m_label->setText(text);
}

void TextUnderIcon::setWidgetCheckable(bool on)
{
    setCheckable(on);
    m_icon->setCheckable(on);
}

// Receives the events of this widget and of the inner button, and leaves the decision to the base
// class.
bool TextUnderIcon::eventFilter(QObject* watched, QEvent* event)
{
    return QToolButton::eventFilter(watched, event);
}

} // namespace Widgets
} // namespace Korvo
