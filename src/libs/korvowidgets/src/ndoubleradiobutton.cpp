/*
 * A titled pair of plus and minus radio buttons that acts as a two-state value: the ids in the
 * button group, 0 for plus and 1 for minus, are what is read and signalled. A click travels from
 * the group through the slot to sig_ValueChange, while a value set in code only moves the check
 * mark.
 */
#include <korvowidgets/ndoubleradiobutton.h>

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace Korvo {
namespace Widgets {

NDoubleRadioButton::NDoubleRadioButton(QWidget* parent) : QWidget(parent)
{
    m_title = new QLabel(this);
    m_title->setFixedWidth(99);
    m_title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_title->setProperty("SliderLineEditLineLabel", true);
    m_plus = new QRadioButton(QStringLiteral("+"), this);
    m_minus = new QRadioButton(QStringLiteral("-"), this);
    m_plus->setFixedSize(60, 30);
    m_minus->setFixedSize(60, 30);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    m_group->addButton(m_plus, 0);
    m_group->addButton(m_minus, 1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    layout->addWidget(m_title, 0, Qt::AlignRight | Qt::AlignVCenter);
    layout->addSpacing(8);
    layout->addWidget(m_plus, 0, Qt::AlignVCenter);
    layout->addWidget(m_minus, 0, Qt::AlignVCenter);
    connect(m_group, &QButtonGroup::idClicked, this, &NDoubleRadioButton::slot_ValueChange);
}

void NDoubleRadioButton::setTitle(const QString& title)
{
    m_title->setText(title);
}

// Any nonzero value selects minus, so 5 reads back as 1.
void NDoubleRadioButton::setValue(int value)
{
    (value != 0 ? m_minus : m_plus)->setChecked(true);
}

// Gives -1 until a button has been checked, since neither starts out checked.
int NDoubleRadioButton::getValue() const
{
    return m_group->checkedId();
}

void NDoubleRadioButton::slot_ValueChange(int nID)
{
    emit sig_ValueChange(nID);
}

} // namespace Widgets
} // namespace Korvo
