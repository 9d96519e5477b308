#pragma once
// The "Color" page of the screen pop-up: contrast, brightness, gamma, hue and saturation
// of the active screen, each change sent to the device at once.

#include <coreplugin/propertypopupsubwidget.h>

#include <publicfiles/any.h>

#include <QColor>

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

namespace Destination {
namespace Internal {

class DestinationSupplementColor : public Core::PropertyPopupSubWidget
{
    Q_OBJECT
public:
    explicit DestinationSupplementColor(QWidget* parent = nullptr);
    ~DestinationSupplementColor() override;

    void retranslateUi() override;
    void enterWindow() override;
    void leaveWindow() override;

    // Called by the detail view by name when the PGM freeze changes.
    Q_INVOKABLE void updateFrozenTip();

    void slot_brightnessRgbValueChanged(const QColor& color, int all);
    void slot_contrastRgbValueChanged(const QColor& color, int all);
    void slot_GarmmaRgbValueChanged(int value);
    void slot_hueRgbValueChanged(int value);
    void slot_saturationRgbValueChanged(int value);

    Korvo::Widgets::SupplememtColorWidget* brightnessEditor() const { return m_brightnessWidget; }
    Korvo::Widgets::SupplememtColorWidget* contrastEditor() const { return m_contrastWidget; }
    Korvo::Widgets::ZelkSliderLineEditWidget* gammaEditor() const { return m_gammaEdit; }
    Korvo::Widgets::ZelkSliderLineEditWidget* hueEditor() const { return m_hueEdit; }
    Korvo::Widgets::ZelkSliderLineEditWidget* saturationEditor() const { return m_saturationEdit; }
    QPushButton* resetButton() const { return m_resetButton; }
    Korvo::Widgets::GroupWidget* contrastGroup() const { return m_contrastGroup; }

private:
    void slot_activeScreenChanged();
    void slot_outputsChanged();
    void resetBrightness();
    void resetContrast();
    void loadColorValues();
    void updateEnabled();
    void createConnects();
    void destroyConnects();
    void updateLabelWidths();
    // Sends one field; true when the device took it (or the screen is of another kind).
    bool send(int field, const any& value, const char* slot, const char* what);

    QVBoxLayout* m_mainLayout = nullptr;
    Korvo::Widgets::SupplememtColorWidget* m_brightnessWidget = nullptr;
    Korvo::Widgets::SupplememtColorWidget* m_contrastWidget = nullptr;
    Korvo::Widgets::ZelkSliderLineEditWidget* m_gammaEdit = nullptr;
    Korvo::Widgets::ZelkSliderLineEditWidget* m_hueEdit = nullptr;
    Korvo::Widgets::ZelkSliderLineEditWidget* m_saturationEdit = nullptr;
    Korvo::Widgets::GroupWidget* m_brightnessGroup = nullptr;
    Korvo::Widgets::GroupWidget* m_contrastGroup = nullptr;
    Korvo::Widgets::GroupWidget* m_gammaHueSaturationGroup = nullptr;
    QPushButton* m_resetButton = nullptr;
    QLabel* m_resetRowLabel = nullptr;
};

} // namespace Internal
} // namespace Destination
