/*
 * Groups the controls for picture adjustment so that a caller can load or read the five settings
 * in one call and hear of each edit through a signal of its own quantity. Contrast and brightness
 * travel as Model::s_RGBAll in the calls but as a colour with an int in the signals, while gamma,
 * hue and saturation are plain numbers. ILabel is independent of that panel: it is a QLabel that
 * holds a second label and a line edit, and its methods address one or the other by name.
 */
#pragma once
// Image-quality settings in one panel (contrast, brightness, gamma/hue/saturation), and
// ILabel, a caption with an editable value beside it.

#include <korvowidgets/korvowidgets_global.h>

#include <model/rgball.h>

#include <QColor>
#include <QFrame>
#include <QLabel>

class QValidator;

namespace Korvo {
namespace Widgets {

class ColorWidget;
class FixedBitLineEditEx;
class SpecialColorWidget;

class KORVOWIDGETS_EXPORT ImageQualityFrame : public QFrame
{
    Q_OBJECT
public:
    // Mask bits: 1 contrast, 2 brightness; 4, 8, 16, 32 the special colour parts.
    explicit ImageQualityFrame(QWidget* parent = nullptr);
    ~ImageQualityFrame() override;

    void getImageQuality(Model::s_RGBAll& contrast, Model::s_RGBAll& brightness, double& gamma, int& hue,
                         int& saturation) const;
    // Gamma comes in as float but getImageQuality() gives a double. A float 2.2 widened to double
    // is about 2.2000000477, so compare gammas with a tolerance, not with ==.
    void setImageQuality(const Model::s_RGBAll& contrast, const Model::s_RGBAll& brightness, float gamma, int hue,
                         int saturation);
    int getMaxLengthLabelText();
    void setLabelMaxLength(int width);
    // Bits combine by OR: 1 | 2 = 3 names contrast and brightness, and 4 | 8 | 16 | 32 = 60 names
    // the four special colour parts.
    void setPropertyEnable(unsigned int mask, bool enable);
    void setPropertyVisible(unsigned int mask, bool visible);
    void setSpecialColorWidgetVisiable(bool visible);

    ColorWidget* contrastWidget() const { return m_contrast; }
    ColorWidget* brightnessWidget() const { return m_brightness; }
    SpecialColorWidget* specialColorWidget() const { return m_special; }

signals:
    void signal_BrightnessChanged(QColor color, int allValue);
    void signal_ContrastChanged(QColor color, int allValue);
    // Resets have signals apart from the change signals, with the same arguments, so one slot can
    // serve both.
    void signal_BrightnessValueReset(QColor color, int allValue);
    void signal_ContrastValueReset(QColor color, int allValue);
    void signal_GammaChanged(double value);
    void signal_HueChanged(int value);
    void signal_SaturationChanged(int value);

private:
    void createWidgets();
    void createConnects();

    ColorWidget* m_contrast = nullptr;
    ColorWidget* m_brightness = nullptr;
    SpecialColorWidget* m_special = nullptr;
};

class KORVOWIDGETS_EXPORT ILabel : public QLabel
{
    Q_OBJECT
public:
    explicit ILabel(QWidget* parent = nullptr);
    ~ILabel() override;

    void setLabelText(const QString& text);
    QString labelText() const;
    void setLabelFixedWidth(int width);
    void setLabelProperty(const char* name, const QVariant& value);
    void setLabelValueText(const QString& text);
    QString valueText() const;
    void clear();
    void setMaxLength(int length);
    void setValidator(const QValidator* validator);
    void setValueFixedWidth(int width);
    void setLineEditMinimumWidth(int width);
    void setLineEditMaximumWidth(int width);
    // Hides QObject::setProperty(), which is not virtual: a call through a QObject or QWidget
    // pointer reaches the base version instead. The same split applies to clear(), setDisabled()
    // and hasFocus().
    void setProperty(const char* name, const QVariant& value);
    void setDisabled(bool disabled);
    bool hasFocus() const;
    void setLabelToolTip(const QString& text);
    int getLabelWidth() const;
    FixedBitLineEditEx* valueEdit() const { return m_edit; }
    QLabel* caption() const { return m_caption; }

signals:
    void textChanged();

private:
    void createWidgets();
    void createConnects();

    QLabel* m_caption = nullptr;
    FixedBitLineEditEx* m_edit = nullptr;
};

} // namespace Widgets
} // namespace Korvo
