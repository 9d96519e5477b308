#pragma once
// Name edit limited by a unit budget (ASCII 1 unit, anything else 2) and 15 characters,
// accepting letters, digits, blanks, "_", "-" and CJK ideographs.

#include <korvowidgets/korvowidgets_global.h>

#include <QLineEdit>

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT FixedBitLineEditEx : public QLineEdit
{
    Q_OBJECT
public:
    explicit FixedBitLineEditEx(QWidget* parent = nullptr);

    // Sets the unit budget only (0 or less gives 15); the character limit stays.
    void setMaxBitLength(int units);
    int getMaxBitLength() const { return m_budget; }
    void setEditText(const QString& text);

    // Whether the field shows name only as setting it there left it: a name longer than the
    // field holds is cut to its length, and leaving the field unchanged is then no rename.
    bool showsCut(const QString& name) const;

    // The longest prefix of text within the budget.
    static QString fitToBudget(const QString& text, int units);
    static int unitCost(QChar c);

private slots:
    void slot_textEdited(const QString& text);
    void slot_TextEnd();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int m_budget = 15;
    bool m_selectAllArmed = true;
};

} // namespace Widgets
} // namespace Korvo
