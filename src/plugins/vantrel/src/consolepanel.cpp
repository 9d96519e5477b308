#include <vantrel/consolepanel.h>

#include <vantrel/keypad.h>

#include <QHBoxLayout>

namespace Vantrel {
namespace Internal {

ConsolePanel::ConsolePanel(QWidget* parent)
    : Korvo::Widgets::ICenterWidget("Vantrel.Central", parent)
    , m_keypad(new keypad(this))
{
    m_keypad->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* layout = new QHBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_keypad);
    setLayout(layout);
}

void ConsolePanel::enterWindow()
{
    if (m_keypad)
        m_keypad->refreshAll();
}

void ConsolePanel::leaveWindow()
{
}

void ConsolePanel::retranslateUi()
{
    if (m_keypad)
        m_keypad->retranslateUi();
}

} // namespace Internal
} // namespace Vantrel
