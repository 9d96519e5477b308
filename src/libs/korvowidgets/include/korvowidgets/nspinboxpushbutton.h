/*
 * Joins a spin box with two step buttons under a title. The class has no value, range or step
 * field of its own, so that state lives in its child widgets and cannot drift from a second copy.
 */
#pragma once
// Title, integer spin box without arrows and minus/plus buttons.

#include <korvowidgets/korvowidgets_global.h>

#include <QWidget>

class QLabel;
class QSpinBox;
class QToolButton;

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT NSpinBoxPushbutton : public QWidget
{
    Q_OBJECT
public:
    explicit NSpinBoxPushbutton(QWidget* parent = nullptr);
    ~NSpinBoxPushbutton() override;

    void setTitle(const QString& title, bool fit = false);
    void setRange(int min, int max);
    void setStep(int step);
    void setCurValue(int value, bool notify);
    int getCurValue() const;
    // Both parameters are outputs, and the caller's variables are overwritten.
    void getRange(int& min, int& max) const;
    int getStep() const;
    QSpinBox* spinBox() const { return m_spin; }
    QToolButton* plusButton() const { return m_plus; }
    QToolButton* minusButton() const { return m_minus; }
    QLabel* titleLabel() const { return m_title; }

signals:
    void sig_ValueChange(int nValue);

private slots:
    void slot_AddValue();
    void slot_SubtractionValue();
    void slot_SpinBoxEidtFinish();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_title;
    // A QSpinBox pulls its value into a new range: 50 becomes 20 when the maximum drops to 20.
    QSpinBox* m_spin;
    QToolButton* m_minus;
    QToolButton* m_plus;
};

} // namespace Widgets
} // namespace Korvo
