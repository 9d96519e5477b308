/*
 * Declares a pop-up page that lends out its editors through getters and takes new values through
 * public handlers. A handler receives either a QColor with an int or a single int, while the
 * private send pairs an int key with a type-erased value and the caller's name. The page joins its
 * base class through the overridden enter, leave, create and retranslate functions.
 */
#pragma once
// The Color tab of the output property pop-up: RGB contrast and brightness, gamma, hue
// and saturation of the first selected output, each change sent at once, with resets.

#include <coreplugin/propertypopupsubwidget.h>

#include <publicfiles/any.h>

#include <QColor>
#include <QList>

// Forward declarations suffice because only pointers are held here; code that calls into these
// widgets must include their own headers.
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

namespace Selvane {
namespace Internal {

class OutputSupplementColor : public Core::PropertyPopupSubWidget
{
    Q_OBJECT
public:
    explicit OutputSupplementColor(QWidget* parent = nullptr);

    void retranslateUi() override;
    void enterWindow() override;
    void leaveWindow() override;

    Korvo::Widgets::SupplememtColorWidget* brightnessEditor() const { return m_brightness; }
    Korvo::Widgets::SupplememtColorWidget* contrastEditor() const { return m_contrast; }
    Korvo::Widgets::ZelkSliderLineEditWidget* gammaSlider() const { return m_gamma; }
    Korvo::Widgets::ZelkSliderLineEditWidget* hueSlider() const { return m_hue; }
    Korvo::Widgets::ZelkSliderLineEditWidget* saturationSlider() const { return m_saturation; }
    QPushButton* resetButton() const { return m_reset; }
    Korvo::Widgets::GroupWidget* brightnessGroup() const { return m_brightnessGroup; }

    void slot_brightnessRgbValueChanged(const QColor& color, int all);
    void slot_contrastRgbValueChanged(const QColor& color, int all);
    void slot_GarmmaRgbValueChanged(int value);
    void slot_hueRgbValueChanged(int value);
    void slot_saturationRgbValueChanged(int value);
    void resetBrightness();
    void resetContrast();
    void resetGammaHueSaturation();

private:
    // C++ does not reach these overrides from the base class constructor, so they take effect only
    // once this class's own construction has begun.
    void createWidgets() override;
    void createConnects() override;
    void destroyConnects();
    void initParm();
    void updateEnabledState();
    void updateTips();
    int calLabelMaxLength() const;
    void setLabelMaxLength();
    // The compiler cannot check that the type inside value fits the key, so the two have to be
    // kept in step by hand.
    void send(int key, const any& value, const char* caller);

    QVBoxLayout* m_layout = nullptr;
    Korvo::Widgets::SupplememtColorWidget* m_brightness = nullptr;
    Korvo::Widgets::SupplememtColorWidget* m_contrast = nullptr;
    Korvo::Widgets::ZelkSliderLineEditWidget* m_gamma = nullptr;
    Korvo::Widgets::ZelkSliderLineEditWidget* m_hue = nullptr;
    Korvo::Widgets::ZelkSliderLineEditWidget* m_saturation = nullptr;
    Korvo::Widgets::GroupWidget* m_brightnessGroup = nullptr;
    Korvo::Widgets::GroupWidget* m_contrastGroup = nullptr;
    Korvo::Widgets::GroupWidget* m_ghsGroup = nullptr;
    QPushButton* m_reset = nullptr;
    QLabel* m_spacer = nullptr;
    // A stored handle lets disconnect cut exactly that link, even one made to a lambda.
    QList<QMetaObject::Connection> m_connections;
};

} // namespace Internal
} // namespace Selvane
