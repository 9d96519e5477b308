/*
 * Presents a choice between two signs as an integer, which callers set and read through setValue()
 * and getValue() and follow through sig_ValueChange().
 */
#pragma once
// A title and two exclusive radio buttons "+" (0) and "-" (1).

#include <korvowidgets/korvowidgets_global.h>

#include <QWidget>

class QButtonGroup;
class QLabel;
class QRadioButton;

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT NDoubleRadioButton : public QWidget
{
    Q_OBJECT
public:
    explicit NDoubleRadioButton(QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setValue(int value);
    int getValue() const;
    QRadioButton* plusButton() const { return m_plus; }
    QRadioButton* minusButton() const { return m_minus; }

signals:
    void sig_ValueChange(int nParamer);

private slots:
    void slot_ValueChange(int nID);

private:
    QLabel* m_title;
    QRadioButton* m_plus;
    QRadioButton* m_minus;
    // Keeps the two buttons exclusive; its checkedId() is -1 while neither is checked.
    QButtonGroup* m_group;
};

} // namespace Widgets
} // namespace Korvo
