/*
 * Keeps one integer as the value and derives the number in the spin box from it, so a typed number
 * has to be converted back. For the value 250 the box shows 250 at scale 1, 500 at scale 2 and
 * 2.50 in double mode. Writing the box from code could look like an edit by the user, so a guard
 * counter marks the control's own writes.
 */
#pragma once
// Title, slider, spin box and minus/plus buttons editing one integer value. The spin
// box shows the value times a scale, times a factor (multiple mode) or as hundredths
// (double mode).

#include <korvowidgets/korvowidgets_global.h>

#include <QTimer>
#include <QVariant>
#include <QWidget>

class QLabel;
class QToolButton;

namespace Korvo {
namespace Widgets {

class NDoubleSpinBox;
class NSliderEX;

class KORVOWIDGETS_EXPORT ZelkSliderLineEditWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZelkSliderLineEditWidget(QWidget* parent = nullptr);
    ~ZelkSliderLineEditWidget() override;

    void setCurValue(int value);
    void setEditCurValue(int value);
    int getCurValue() const;
    double getDoubleCurValue() const;
    int getCurValueBox() const;

    void setRange(const int& min, const int& max);
    void setMinValue(int min);
    void setMaxValue(int max);
    void setColorKeyRange(int min, int max);
    void setDoubleRange(double low, double high);
    void getRange(int& min, int& max) const;
    int minmun() const;
    int maximum() const;
    void setStep(int step);
    int getStep() const;
    void setPageStep(int step);
    void setSpinBoxSingleStep(double step);

    void setDoubleFlag(bool on);
    void setSync(bool on);
    // The spin box shows value x scale; a scale below 1 is refused.
    void setEvenCharacteristic(int scale);
    int evenCharacteristic() const { return m_scale; }

    void setTitle(const QString& title);
    QString getTitle() const;
    QLabel* getTitleLable() const { return m_title; }
    void setNameLabelLength(int width);
    // The maximum comes first: (80, 40) means at most 80 and at least 40. The slot with one
    // argument shares this name.
    void setLabelWidth(int maximum, int minimum);
    void setPushButtonVisible(bool visible);
    void setPushButtonWidth(int maximum, int minimum);
    void setLabelProperty(const char* name, const QVariant& value);
    NSliderEX* getSlider() const { return m_slider; }
    NDoubleSpinBox* getSpinBox() const { return m_spin; }
    QToolButton* plusButton() const { return m_plus; }
    QToolButton* minusButton() const { return m_minus; }

signals:
    // Overloaded for int and double, so a connection by member pointer has to name the type, for
    // example with qOverload<int>.
    void sig_CurValueChanged(int nValue);
    void sig_CurValueChanged(double nValue);
    void sig_sliderReleased(int nValue);
    void sig_sliderPressed();
    void signal_lineEditValueVChanged();
    void signal_sliderMoved(int value);

public slots:
    void slot_sliderChanged();
    void slot_sliderValueChanged(int value);
    void slot_LineEidtValueFinsh();
    void slot_SliderReleased();
    void slot_SliderPressed();
    void slot_pressSliderValueChanged(int value);
    void slot_AddValue();
    void slot_Subtraction();
    // Hides QObject::setProperty, which is not virtual and returns a bool. A call through a
    // QObject or QWidget pointer bypasses this slot.
    void setProperty(const char* name, const QVariant& value);
    // The factor and its reciprocal are passed separately and must agree for a value to survive
    // the way there and back: with 0.5 and 2, the value 8 shows as 4, and 4 converts back to 8.
    void setMultiple(bool on, double factor, double reciprocal);
    void setLabelWidth(int width);
    void slot_textChanged(const QString&) {}
    void setDecimalsValue(int decimals);
    void slot_EidtfocusIn() {}
    void slot_actionTriggered(int) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setSpin(double value);
    void setSliderReportingOnce(int v);

    QLabel* m_title;
    NSliderEX* m_slider;
    NDoubleSpinBox* m_spin;
    QToolButton* m_minus;
    QToolButton* m_plus;
    QTimer* m_moveTimer;
    bool m_double = false;
    bool m_multiple = false;
    double m_factor = 1.0;
    double m_reciprocal = 1.0;
    bool m_sync = true;
    int m_scale = 1;
    int m_last = 0;
    // A counter, unlike a flag, survives nested writes: it goes from 1 to 2 and back to 1, and the
    // outer write is still guarded.
    int m_editGuard = 0; // > 0 while the control writes its own spin box
    // Comparing the count before and after a step shows whether a report already happened in
    // between.
    quint64 m_propagations = 0; // how often a value was reported (slot_sliderValueChanged)
};

} // namespace Widgets
} // namespace Korvo
