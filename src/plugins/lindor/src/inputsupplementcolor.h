/*
 * Gives the pop-up a sub-page with five colour controls in two kinds. Brightness and contrast use
 * an editor whose slots receive a colour together with a value, while gamma, hue and saturation
 * are sliders whose slots receive a value alone. The resets follow the same split, with one each
 * for brightness and contrast and a shared one for the other three. Changes are handed over as a
 * parameter map through send().
 */
#pragma once
// The Color page of the input pop-up: brightness, contrast, gamma, hue and saturation of
// the first selected input, each change sent at once.

#include "lindor_global.h"

#include <coreplugin/propertypopupsubwidget.h>

#include <tarvik/inputcontrol.h>

// Forward declarations are enough here because the class holds and returns pointers to these types
// only.
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace Korvo {
namespace Widgets {
class GroupWidget;
class SupplememtColorWidget;
class ZelkSliderLineEditWidget;
} // namespace Widgets
} // namespace Korvo

namespace Lindor {
namespace Internal {

class LINDOR_EXPORT InputSupplementColor : public Core::PropertyPopupSubWidget
{
    Q_OBJECT
public:
    explicit InputSupplementColor(QWidget* parent = nullptr);
    ~InputSupplementColor() override;

    void retranslateUi() override;
    void enterWindow() override;
    void leaveWindow() override;

    // The colour says which part of the setting the value belongs to, so both have to be passed on
    // together.
    void slot_brightnessRgbValueChanged(const QColor& color, int value);
    void slot_contrastRgbValueChanged(const QColor& color, int value);
    void slot_GarmmaRgbValueChanged(int value);
    void slot_hueRgbValueChanged(int value);
    void slot_saturationRgbValueChanged(int value);

    // These accessors hand out the page's own pointers without giving up ownership. They return
    // null until the widgets have been assigned.
    Korvo::Widgets::SupplememtColorWidget* brightnessEditor() const { return m_brightness; }
    Korvo::Widgets::SupplememtColorWidget* contrastEditor() const { return m_contrast; }
    Korvo::Widgets::ZelkSliderLineEditWidget* gammaEditor() const { return m_gamma; }
    Korvo::Widgets::ZelkSliderLineEditWidget* hueEditor() const { return m_hue; }
    Korvo::Widgets::ZelkSliderLineEditWidget* saturationEditor() const { return m_saturation; }
    QPushButton* resetButton() const { return m_reset; }
    Korvo::Widgets::GroupWidget* gammaGroup() const { return m_gammaGroup; }

private:
    void createWidgets();
    void createConnects();
    void destroyConnects();
    void refresh();
    void updateEnabledState();
    void updateFrozenTips();
    void setLabelWidths();
    void resetBrightness();
    void resetContrast();
    void resetGammaHueSaturation();
    // Sends one colour key; a refusal puts the model's values back into the controls.
    void send(const Tarvik::InputParameters& map, const char* handler);

    // The pointers start as null, so a check against null tells whether a control has been made
    // yet.
    QVBoxLayout* m_layout = nullptr;
    Korvo::Widgets::SupplememtColorWidget* m_brightness = nullptr;
    Korvo::Widgets::SupplememtColorWidget* m_contrast = nullptr;
    Korvo::Widgets::ZelkSliderLineEditWidget* m_gamma = nullptr;
    Korvo::Widgets::ZelkSliderLineEditWidget* m_hue = nullptr;
    Korvo::Widgets::ZelkSliderLineEditWidget* m_saturation = nullptr;
    Korvo::Widgets::GroupWidget* m_brightnessGroup = nullptr;
    Korvo::Widgets::GroupWidget* m_contrastGroup = nullptr;
    Korvo::Widgets::GroupWidget* m_gammaGroup = nullptr;
    QPushButton* m_reset = nullptr;
    QLabel* m_spacer = nullptr;
};

} // namespace Internal
} // namespace Lindor
