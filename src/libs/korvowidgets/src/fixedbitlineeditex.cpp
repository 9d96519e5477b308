/*
 * Limits a line edit by a budget in which ASCII characters cost one unit and others two. User
 * edits pass through slot_textEdited, which cuts the text to the budget, and leaving the field or
 * pressing Return trims it and reports the end of editing.
 */
#include <korvowidgets/fixedbitlineeditex.h>

#include <QKeyEvent>
#include <QRegExpValidator>
#include <QTimer>

namespace Korvo {
namespace Widgets {

FixedBitLineEditEx::FixedBitLineEditEx(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new QRegExpValidator(QRegExp(QStringLiteral("[0-9a-zA-Z\\s_\\-\\x4e00-\\x9fa5]+")), this));
    connect(this, &QLineEdit::textEdited, this, &FixedBitLineEditEx::slot_textEdited);
    // This cap counts characters and applies besides the budget: with 30 units, 15 wide characters
    // fit, but still only 15 ASCII ones.
    setMaxLength(15);
    setAttribute(Qt::WA_MacShowFocusRect, false);
}

void FixedBitLineEditEx::setMaxBitLength(int units)
{
    m_budget = units > 0 ? units : 15;
}

int FixedBitLineEditEx::unitCost(QChar c)
{
    return c.unicode() < 0x80 ? 1 : 2;
}

QString FixedBitLineEditEx::fitToBudget(const QString& text, int units)
{
    // The character that exceeds the budget is dropped: costs 1, 1, 2, 2 with 5 units sum to 1, 2,
    // 4, 6, so three characters remain.
    int sum = 0;
    int n = 0;
    for (; n < text.size(); ++n) {
        sum += unitCost(text.at(n));
        if (sum > units)
            break;
    }
    return text.left(n);
}

bool FixedBitLineEditEx::showsCut(const QString& name) const
{
    // Both sides are trimmed because the cut may end in a space that the field has since removed.
    return name.size() > maxLength() && text().trimmed() == name.left(maxLength()).trimmed();
}

void FixedBitLineEditEx::setEditText(const QString& text)
{
    slot_textEdited(text);
    setCursorPosition(this->text().size());
}

void FixedBitLineEditEx::slot_textEdited(const QString& text)
{
    // setText moves the cursor to the end, so its place is restored. It does not emit textEdited,
    // so this slot is not re-entered.
    const int cursor = cursorPosition();
    setText(fitToBudget(text, m_budget));
    setCursorPosition(cursor);
}

void FixedBitLineEditEx::slot_TextEnd()
{
    setText(text().trimmed());
    emit editingFinished();
}

void FixedBitLineEditEx::mousePressEvent(QMouseEvent* event)
{
    if (m_selectAllArmed && isEnabled()) {
        // Delayed until the press is handled, since the press itself would clear the selection.
        QTimer::singleShot(0, this, [this] {
            selectAll();
            m_selectAllArmed = false;
        });
    }
    setFocus(Qt::OtherFocusReason);
    QLineEdit::mousePressEvent(event);
}

void FixedBitLineEditEx::keyPressEvent(QKeyEvent* event)
{
    QLineEdit::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        setText(text().trimmed());
        emit editingFinished();
    }
}

void FixedBitLineEditEx::keyReleaseEvent(QKeyEvent* event)
{
    QWidget::keyReleaseEvent(event);
}

void FixedBitLineEditEx::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
}

void FixedBitLineEditEx::focusOutEvent(QFocusEvent* event)
{
    setText(text().trimmed());
    QLineEdit::focusOutEvent(event);
    // The base class reports only acceptable input; an empty field fails the validator's "+" and
    // is reported here.
    if (!hasAcceptableInput())
        emit editingFinished();
    m_selectAllArmed = true;
    deselect();
}

} // namespace Widgets
} // namespace Korvo
