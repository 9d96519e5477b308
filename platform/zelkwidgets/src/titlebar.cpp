#include <zelkwidgets/titlebar.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

namespace Zelk {
namespace Widgets {

TitleBar::TitleBar(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TitleBar"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 0, 4, 0);
    layout->setSpacing(2);
    m_icon = new QLabel(this);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("TitleBarTitle"));
    layout->addWidget(m_icon);
    layout->addWidget(m_title, 1);
    const char* names[4] = {"TitleBarMinButton", "TitleBarMaxButton", "TitleBarRestoreButton", "TitleBarCloseButton"};
    const char* marks[4] = {"\u2013", "\u25a1", "\u2750", "\u2715"};
    for (int i = 0; i < 4; ++i) {
        m_buttons[i] = new QToolButton(this);
        m_buttons[i]->setObjectName(QLatin1String(names[i]));
        m_buttons[i]->setText(QString::fromUtf8(marks[i]));
        m_buttons[i]->setAutoRaise(true);
        m_buttons[i]->setFocusPolicy(Qt::NoFocus);
        m_buttons[i]->setFixedSize(30, 24);
        m_buttons[i]->setVisible(!m_hidden[i]);
        layout->addWidget(m_buttons[i]);
    }
    connect(m_buttons[0], &QToolButton::clicked, this, &TitleBar::minimuned);
    connect(m_buttons[1], &QToolButton::clicked, this, &TitleBar::maximumed);
    connect(m_buttons[2], &QToolButton::clicked, this, &TitleBar::normaled);
    connect(m_buttons[3], &QToolButton::clicked, this, &TitleBar::requestClose);
    retranslateUi();
}

void TitleBar::setTitle(const QString& title)
{
    m_title->setText(title);
}

QString TitleBar::title() const
{
    return m_title->text();
}

void TitleBar::setTitleAlignment(Qt::Alignment alignment)
{
    m_title->setAlignment(alignment);
}

void TitleBar::setIcon(const QIcon& icon)
{
    m_icon->setPixmap(icon.pixmap(16, 16));
}

void TitleBar::setMaximized(bool maximized)
{
    m_maximized = maximized;
    // Only one of maximise and restore shows, and only when the caller has not hidden both.
    const bool either = !m_hidden[1] || !m_hidden[2];
    m_hidden[1] = !either || maximized;
    m_hidden[2] = !either || !maximized;
    m_buttons[1]->setVisible(!m_hidden[1]);
    m_buttons[2]->setVisible(!m_hidden[2]);
}

void TitleBar::setButtonVisible(int button, bool visible)
{
    if (button < 1 || button > 4)
        return;
    m_hidden[button - 1] = !visible;
    m_buttons[button - 1]->setVisible(visible);
}

bool TitleBar::isButtonVisible(int button) const
{
    return button >= 1 && button <= 4 && !m_hidden[button - 1];
}

QToolButton* TitleBar::button(int button) const
{
    return button >= 1 && button <= 4 ? m_buttons[button - 1] : nullptr;
}

void TitleBar::appendCloseEvent(std::function<bool()> function)
{
    if (function)
        m_closeEvents.push_back(std::move(function));
}

void TitleBar::retranslateUi()
{
    m_buttons[0]->setToolTip(tr("Minimize"));
    m_buttons[1]->setToolTip(tr("Maximize"));
    m_buttons[2]->setToolTip(tr("Restore"));
    m_buttons[3]->setToolTip(tr("Close"));
}

void TitleBar::switchMaxMin()
{
    if (m_maximized)
        emit normaled();
    else
        emit maximumed();
}

void TitleBar::requestClose()
{
    for (const auto& function : m_closeEvents) {
        if (!function())
            return;
    }
    emit closed();
}

void TitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && (isButtonVisible(MaxButton) || isButtonVisible(RestoreButton)))
        switchMaxMin();
    QWidget::mouseDoubleClickEvent(event);
}

} // namespace Widgets
} // namespace Zelk
