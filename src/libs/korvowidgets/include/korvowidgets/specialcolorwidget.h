/*
 * Two independent widgets for the same three picture settings. The first takes and returns all
 * three values in one call, and enables or hides its parts through a mask; the second exposes its
 * three slider editors and reports each as an int. Their signals differ in type for gamma, so one
 * cannot simply stand in for the other.
 */
#pragma once
// Editors of a picture's gamma, hue and saturation: SpecialColorWidget (rows with a
// Reset button, parts switched by a bit mask) and SpecialColorsWidget (three slider
// editors under a titled header).

#include <korvowidgets/korvowidgets_global.h>

#include <QFrame>
#include <QWidget>

class QLabel;
class QPushButton;

namespace Korvo {
namespace Widgets {

class SliderWithDoubleSpinWidget;
class SliderWithSpinWidget;
class ZelkSliderLineEditWidget;

class KORVOWIDGETS_EXPORT SpecialColorWidget : public QFrame
{
    Q_OBJECT
public:
    // Mask bits of the parts.
    enum Part { GammaPart = 0x04, HuePart = 0x08, SaturationPart = 0x10, TitlePart = 0x20 };

    explicit SpecialColorWidget(QWidget* parent = nullptr);
    ~SpecialColorWidget() override;

    void initSpecialColorWidget();
    void setSpecialColorPara(double gamma, int hue, int saturation);
    void getSpecialColorPara(double& gamma, int& hue, int& saturation) const;
    // Combine Part bits with a bitwise or: 0x04 | 0x08 = 0x0C addresses gamma and hue, and 0x3C
    // addresses all four parts. Bits 0x01 and 0x02 belong to no part.
    void setPropertyEnable(unsigned int mask, bool enable);
    void setPropertyVisible(unsigned int mask, bool visible);
    int getMaxLengthLabelText();
    void setLabelMaxLength(int width);

    SliderWithDoubleSpinWidget* gammaRow() const { return m_gamma; }
    SliderWithSpinWidget* hueRow() const { return m_hue; }
    SliderWithSpinWidget* saturationRow() const { return m_saturation; }
    QFrame* titleFrame() const { return m_titleFrame; }
    QPushButton* resetButton() const { return m_reset; }

signals:
    void signal_gammaSpinBoxValueChanged(double dValue);
    void signal_toneSpinBoxValueChanged(int iValue);
    void signal_saturaSpinBoxValueChanged(int iValue);

public slots:
    void slot_gammaSpinBoxValueChanged(double value);
    void slot_toneSpinBoxValueChanged(int value);
    void slot_saturaSpinBoxValueChanged(int value);
    void slot_resetButtonClicked();

private:
    // Takes a callable so that enabling and showing can share one walk over the mask. The body is
    // not in the header, so it must be visible in the source file that uses it.
    template <typename F>
    void forParts(unsigned mask, bool on, F apply);

    // The child pointers start null, and the getters above return null until the rows have been
    // created.
    SliderWithSpinWidget* m_hue = nullptr;
    SliderWithSpinWidget* m_saturation = nullptr;
    SliderWithDoubleSpinWidget* m_gamma = nullptr;
    // Starts false, whereas the crop panel's member of the same name starts true; do not assume
    // the same initial state.
    bool m_emit = false;
    QPushButton* m_reset = nullptr;
    int m_longestLabel = 0;
    QFrame* m_titleFrame = nullptr;
};

class KORVOWIDGETS_EXPORT SpecialColorsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SpecialColorsWidget(QWidget* parent = nullptr);
    ~SpecialColorsWidget() override;

    void setTitle(const QString& title);
    void setButtonText(const QString& text);
    // Ranges here are whole numbers, gamma's too. A fractional gamma such as 2.2 has to be scaled
    // by the caller, since an int would keep just 2.
    void seGammarRange(int min, int max);
    void seHueRange(int min, int max);
    void seSaturationRange(int min, int max);
    ZelkSliderLineEditWidget* getGammar() const { return m_gammar; }
    ZelkSliderLineEditWidget* getHue() const { return m_hue; }
    ZelkSliderLineEditWidget* getSaturation() const { return m_saturation; }
    QPushButton* button() const { return m_button; }

signals:
    void signal_GammarValueChanged(int value);
    void signal_HueValueChanged(int value);
    void signal_SaturationValueChanged(int value);
    void signal_resetSpecialColor();

private:
    // These pointers have no initialisers, so the constructor must set each one before a getter or
    // setter uses it.
    QLabel* m_title;
    QPushButton* m_button;
    ZelkSliderLineEditWidget* m_gammar;
    ZelkSliderLineEditWidget* m_hue;
    ZelkSliderLineEditWidget* m_saturation;
};

} // namespace Widgets
} // namespace Korvo
