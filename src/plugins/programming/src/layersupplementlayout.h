#pragma once
// The "Layout" page of the layer property pop-up: position and size of the selected
// layers in screen units (relative to the screen's top-left corner, physical units),
// a ratio lock under which the height follows the width, a reset to the default size,
// and the aspect-ratio controls: five fixed ratios and a custom one.

#include <coreplugin/propertypopupsubwidget.h>

#include <model/layer.h>

#include <QMetaObject>
#include <QRect>
#include <QSize>

#include <map>
#include <memory>
#include <vector>

class QButtonGroup;
class QLabel;
class QPushButton;
class QSettings;

namespace Korvo {
namespace Widgets {
class GroupWidget;
class SupplememtInterceptWidget;
class ZelkSliderLineEditWidget;
} // namespace Widgets
} // namespace Korvo

namespace Programming {
namespace Internal {

class LayerSupplementLayout : public Core::PropertyPopupSubWidget
{
    Q_OBJECT
public:
    explicit LayerSupplementLayout(QWidget* parent = nullptr);
    ~LayerSupplementLayout() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void retranslateUi() override;
    void enterWindow() override;
    void leaveWindow() override;

    // The page's controls and state, for tests and the host.
    Korvo::Widgets::SupplememtInterceptWidget* rectEditor() const { return m_rectEditor; }
    Korvo::Widgets::ZelkSliderLineEditWidget* customRatioEditor() const { return m_customRatio; }
    QButtonGroup* ratioButtonGroup() const { return m_ratioButtonGroup; }
    Korvo::Widgets::GroupWidget* aspectHeader() const { return m_aspectHeader; }
    Korvo::Widgets::GroupWidget* layerHeader() const { return m_layerHeader; }
    // The id of the highlighted ratio button, -1 when none is.
    int highlightedRatioButton() const;
    double ratio() const { return m_ratio; }

public slots:
    void slot_ButtonClicked(int id);
    void slot_cusAspectRationValueChanged(int nValue);
    void slot_WindowsRectChange(QRect rectParamer);
    void setWindowsRectChange(QRect rectParamer);
    void slot_selectedLayersChanged();
    void clearWidgetData();
    void slot_LayerModelChange();
    void slot_ScrrenPGMEditChange();
    void slot_ActiveScrrenChange();
    void slot_Reset();
    void slot_Lock(bool bLock);
    void slot_CheckBoxCheck(bool bParamer);
    void setDisabledParamer(bool bParamer);
    void setInterceptEnable(bool bParamer);
    bool checkOperResourcesIsOverload(QRect curRect,
                                      Model::Layer::AspectRatioType type = Model::Layer::RatioCustom);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void aspectRationValue(double x);
    void createConnects() override;
    void initWidgets();
    std::shared_ptr<Model::Layer> currentLayer() const;
    std::vector<std::shared_ptr<Model::Layer>> selectedLayers() const;
    void connectModelSignals();
    void disconnectModelSignals();
    void connectEditorSignals();
    void disconnectEditorSignals();
    void refreshPage();
    // Whether the page stays enabled for the selection (step of the refresh that may
    // disable it); false when it disabled the page.
    bool applyEnabling();
    void updateTipText();
    static QSize borderMinimumSize(const std::shared_ptr<Model::Layer>& layer, QSize size);
    // Highlights the button of the ratio (Customize for any other); writes nothing.
    int matchRatioButton(double x);
    void highlightRatioButton(int id);
    // After an edit changed the ratio: the layers whose stored type differs get the
    // type of button id, sent to the device.
    void applyAspectRatioType(int id);
    // One update per layer; false when the device refused one of them.
    bool applyWindowRect(const QRectF& rect);
    // Custom-ratio editor range and value after a refresh (h: the shown height).
    void setRefreshRatioRange(int h);
    // ... and after a rectangle edit (w x h: the applied size).
    void setAppliedRatioRange(int w, int h);
    QRect shownRect(const std::shared_ptr<Model::Layer>& layer) const;
    // A refused edit: the page shows the model again and says so.
    void reloadAfterRefusal();

    QLabel* m_ratioLabel = nullptr;
    QLabel* m_customLabel = nullptr;
    QLabel* m_enableLabel = nullptr;
    QLabel* m_xLabel = nullptr;
    QLabel* m_yLabel = nullptr;
    QLabel* m_widthLabel = nullptr;
    QLabel* m_heightLabel = nullptr;
    Korvo::Widgets::GroupWidget* m_aspectHeader = nullptr;
    Korvo::Widgets::GroupWidget* m_layerHeader = nullptr;
    Korvo::Widgets::ZelkSliderLineEditWidget* m_customRatio = nullptr;
    Korvo::Widgets::SupplememtInterceptWidget* m_rectEditor = nullptr;
    std::vector<QPushButton*> m_buttons;

    std::weak_ptr<Model::Layer> m_currentLayer;
    std::weak_ptr<Model::Screen> m_activeScreen;
    QButtonGroup* m_ratioButtonGroup = nullptr;
    std::map<double, int> m_ratioButtons;
    QSize m_capacityResolution = QSize(0, 0);
    QSettings* m_settings = nullptr;
    int m_screenWidth = 0;
    int m_screenHeight = 0;
    QSize m_minSize = QSize(-1, -1);
    double m_ratio = 1.0;
    double m_lastCustomRatio = 0.0;

    QMetaObject::Connection m_selectionConnection;
    QMetaObject::Connection m_layerConnection;
    QMetaObject::Connection m_screenConnection;
    QMetaObject::Connection m_customConnection;
    QMetaObject::Connection m_rectConnection;
};

} // namespace Internal
} // namespace Programming
