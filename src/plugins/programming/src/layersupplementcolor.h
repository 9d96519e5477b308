#pragma once
// The "Color" page of the layer property pop-up: contrast and brightness levels, hue,
// saturation, mono and reverse colour of the selected layers. Every change goes at once
// to every selected layer of the active screen in one batch.

#include <coreplugin/propertypopupsubwidget.h>

#include <QColor>
#include <QList>
#include <QMetaObject>

class QCheckBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace Korvo {
namespace Widgets {
class SupplememtColorWidget;
class ZelkSliderLineEditWidget;
} // namespace Widgets
} // namespace Korvo

namespace Programming {
namespace Internal {

class LayerSupplementColor : public Core::PropertyPopupSubWidget
{
    Q_OBJECT
public:
    explicit LayerSupplementColor(QWidget* parent = nullptr);

    void retranslateUi() override;
    void enterWindow() override;
    void leaveWindow() override;

    // The page's controls, for tests and the host.
    Korvo::Widgets::SupplememtColorWidget* brightnessEditor() const { return m_brightness; }
    Korvo::Widgets::SupplememtColorWidget* contrastEditor() const { return m_contrast; }
    Korvo::Widgets::ZelkSliderLineEditWidget* hueEditor() const { return m_hue; }
    Korvo::Widgets::ZelkSliderLineEditWidget* saturationEditor() const { return m_saturation; }
    QPushButton* resetButton() const { return m_reset; }
    QCheckBox* monoCheckBox() const { return m_monoCheck; }
    QCheckBox* reverseCheckBox() const { return m_reverseCheck; }
    QLabel* monoReverseTitle() const { return m_monoReverseTitle; }

private slots:
    void slot_brightnessRgbValueChanged(QColor color, int value);
    void slot_ContrastRgbValueChanged(QColor color, int value);
    void slot_hueRgbValueChanged(int value);
    void slot_saturationRgbValueChanged(int value);
    void slot_monoColorStateChanged(int state);
    void slot_ReverseColorStateChanged(int state);
    void slot_screenChanged();
    void slot_layerChanged();
    void slot_PGMEditEnableChanged();
    void slotActivedDeviceChanged();

private:
    void initUI();
    void createConnects() override;
    void destroyConnects();
    void updateWidgetData();
    void updateLabelWidth();
    int maxLabelWidth() const;
    // Sends one key to every selected layer; a refusal reloads the page from the model.
    template<class T>
    void send(int key, const T& value);

    QVBoxLayout* m_layout = nullptr;
    Korvo::Widgets::SupplememtColorWidget* m_brightness = nullptr;
    Korvo::Widgets::SupplememtColorWidget* m_contrast = nullptr;
    Korvo::Widgets::ZelkSliderLineEditWidget* m_hue = nullptr;
    Korvo::Widgets::ZelkSliderLineEditWidget* m_saturation = nullptr;
    QLabel* m_brightnessTitle = nullptr;
    QLabel* m_contrastTitle = nullptr;
    QLabel* m_hueSaturationTitle = nullptr;
    QLabel* m_monoReverseTitle = nullptr;
    QLabel* m_resetSpacer = nullptr;
    QPushButton* m_reset = nullptr;
    QLabel* m_monoLabel = nullptr;
    QLabel* m_reverseLabel = nullptr;
    QCheckBox* m_monoCheck = nullptr;
    QCheckBox* m_reverseCheck = nullptr;
    QList<QMetaObject::Connection> m_connections;
    QMetaObject::Connection m_pgmEditConnection;
};

} // namespace Internal
} // namespace Programming
