/*
 * Declares the page that shows border and other values of the selected layers and turns widget
 * changes into requests to the model. A border edit enters through a slot, which packs the new
 * values into a parameter map and hands it to sendToSelection between mute() and unmute(), so the
 * page does not answer its own change. The border methods share m_locked and m_ratio:
 * updateBorderSizes loads them from the first selected layer, slot_lockButtonClicked changes them,
 * and slot_InterceptValueChange uses them to derive the height from the width.
 */
#pragma once
// The General page of the layer pop-up: name, flip, background role, border (type,
// width, height, ratio lock, colour) and the mask editor of the selected layers of the
// active screen, read from the model hub. A shape row is built but stays hidden.

#include <coreplugin/propertypopupsubwidget.h>
#include <tarvik/layercontrol.h>

#include <QColor>
#include <QStringList>

#include <memory>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QHBoxLayout;
class QColorDialog;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace Korvo {
namespace Widgets {
class FixedBitLineEditEx;
class GroupWidget;
class SupplememtColorWidget;
class ZelkSliderLineEditWidget;
} // namespace Widgets
} // namespace Korvo

namespace Model {
class Layer;
class Screen;
} // namespace Model

namespace Programming {
namespace Internal {

class LayerMaskWidget;

class LayerSupplementGeneral : public Core::PropertyPopupSubWidget
{
    Q_OBJECT
public:
    explicit LayerSupplementGeneral(QWidget* parent = nullptr);
    ~LayerSupplementGeneral() override;

    void retranslateUi() override;
    void enterWindow() override;
    void leaveWindow() override;

    // These getters return raw member pointers that start as nullptr, so a caller gets null until
    // the widget in question has been built.
    Korvo::Widgets::FixedBitLineEditEx* nameEdit() const { return m_nameEdit; }
    QButtonGroup* flipGroup() const { return m_flipGroup; }
    QButtonGroup* shapeGroup() const { return m_shapeGroup; }
    QButtonGroup* borderTypeGroup() const { return m_borderTypeGroup; }
    QCheckBox* backgroundBox() const { return m_backgroundBox; }
    QLabel* backgroundTip() const { return m_backgroundTip; }
    QWidget* borderArea() const { return m_borderArea; }
    Korvo::Widgets::GroupWidget* borderHeader() const { return m_borderHeader; }
    Korvo::Widgets::GroupWidget* maskHeader() const { return m_maskHeader; }
    Korvo::Widgets::ZelkSliderLineEditWidget* borderWidthEditor() const { return m_widthEditor; }
    Korvo::Widgets::ZelkSliderLineEditWidget* borderHeightEditor() const { return m_heightEditor; }
    QToolButton* lockButton() const { return m_lockButton; }
    Korvo::Widgets::SupplememtColorWidget* colorEditor() const { return m_colorEditor; }
    QToolButton* colorPanelButton() const { return m_colorPanelButton; }
    LayerMaskWidget* maskEditor() const { return m_maskEditor; }
    QWidget* flipRow() const { return m_flipRow; }
    bool borderLocked() const { return m_locked; }
    // Border width divided by border height: 12 by 4 gives 3.0. At 0.0, the start value, the
    // height does not follow the width even if borderLocked() is true.
    double borderRatio() const { return m_ratio; }

private slots:
    void slot_layerModelChanged();
    void slot_layerMaskChanged();
    void slot_backgroundStateChanged(int state);
    void slot_borderWidthValueChanged(int value);
    void slot_borderHeightValueChanged(int value);
    void slot_resetColor();
    // A call with b false is ignored; state 0 closes the border editors and opens the mask editor.
    void slot_borderTypeChanged(int state, bool b);
    void slot_selectedColor();
    void slot_lockButtonClicked();
    void slot_grouplockButton(bool bLock);
    // Fits the height to the given width; the height argument is not used. It sets the editors and
    // sends without muting, so the caller must hold a mute() around it.
    void slot_InterceptValueChange(int width, int height);
    void slot_maskStateChanged(int state);
    void slot_screenChanged();
    void slot_PGMEditEnableChanged();
    void slot_selectedLayerChanged();
    void slot_addLayerFocusOut();
    void slotActivedDeviceChanged();

private:
    void createWidgets() override;
    void createConnects() override;
    void destroyConnects();
    // Nested muting: the connections go at the first mute and come back at the last
    // unmute while the page is entered.
    void mute();
    void unmute();
    void createNameSection();
    void createFlipSection();
    void createShapeSection();
    void createBackgroundSection();
    void createBorderSection();
    void createMaskSection();
    // The width of the lock button beside the border sizes, left empty beside the rows below it.
    int lockRoom() const;
    QHBoxLayout* makeRow(QLabel* title, bool spaceAfterTitle = true);

    std::shared_ptr<Model::Screen> activeScreen() const;
    std::vector<std::shared_ptr<Model::Layer>> selection() const;

    void refreshPage();
    void loadLayerValues();
    void updateEnabling();
    void updateMaskTip();
    void updateShapeTip();
    void updateLabelWidth();
    void releaseBusBackground(const std::shared_ptr<Model::Layer>& layer);
    // One batch of the map for every selected layer; a refusal reloads the page.
    bool sendToSelection(const Tarvik::LayerParameters& map);
    bool sendToLayer(const std::shared_ptr<Model::Layer>& layer, const Tarvik::LayerParameters& map);
    // These handlers stand outside the slots section, so a connect has to use the member pointer
    // form or a lambda; a SLOT() string would not find them.
    void slot_layerNameChanged();
    void slot_flipButtonToggled(int id, bool checked);
    void slot_shapeButtonClicked(int id);
    void slot_borderColorChanged(QColor color, int value);
    void backgroundRefusalEnded(quint64 token);

    // Border section.
    void updateBorderSizes();
    // The lock argument alone does not lock: the height editor is closed only when m_locked is
    // true as well.
    void setBorderEditEnabled(bool enabled, bool lock);
    void updateBorderTip();
    bool maskCapability() const;
    void colorDialogFinished(QColorDialog* dialog, int result);

    QVBoxLayout* m_mainLayout = nullptr;
    QStringList m_shapeNames;
    // True on a new page, yet the height stays independent until m_ratio is above zero.
    bool m_locked = true;
    double m_ratio = 0.0;
    // While set, the border type and colour slots return at once, so a value loaded into a widget
    // is not sent back as an edit.
    bool m_refreshing = false;
    // A count, not a flag, because muted methods call each other: slot_resetColor goes to 1, the
    // slot_borderColorChanged it calls to 2 and back to 1, and only the outer unmute() reaches 0.
    int m_muteDepth = 0;
    quint64 m_backgroundToken = 0;
    std::vector<QMetaObject::Connection> m_connections;
    QMetaObject::Connection m_maskRectConnection;
    // Held apart from m_connections because slot_selectedColor cuts just this one while its dialog
    // is open.
    QMetaObject::Connection m_colorPanelConnection;

    QLabel* m_nameTitle = nullptr;
    QLabel* m_nameRowTitle = nullptr;
    Korvo::Widgets::FixedBitLineEditEx* m_nameEdit = nullptr;
    QWidget* m_flipRow = nullptr;
    QLabel* m_flipTitle = nullptr;
    QLabel* m_flipRowTitle = nullptr;
    QButtonGroup* m_flipGroup = nullptr;
    Korvo::Widgets::GroupWidget* m_shapeHeader = nullptr;
    QLabel* m_shapeRowTitle = nullptr;
    QButtonGroup* m_shapeGroup = nullptr;
    QLabel* m_backgroundTitle = nullptr;
    QLabel* m_backgroundRowTitle = nullptr;
    QCheckBox* m_backgroundBox = nullptr;
    QLabel* m_backgroundTip = nullptr;
    Korvo::Widgets::GroupWidget* m_borderHeader = nullptr;
    QLabel* m_borderTypeTitle = nullptr;
    QButtonGroup* m_borderTypeGroup = nullptr;
    QWidget* m_borderArea = nullptr;
    Korvo::Widgets::ZelkSliderLineEditWidget* m_widthEditor = nullptr;
    Korvo::Widgets::ZelkSliderLineEditWidget* m_heightEditor = nullptr;
    QToolButton* m_lockButton = nullptr;
    Korvo::Widgets::SupplememtColorWidget* m_colorEditor = nullptr;
    QLabel* m_selectColorTitle = nullptr;
    QToolButton* m_colorPanelButton = nullptr;
    Korvo::Widgets::GroupWidget* m_maskHeader = nullptr;
    LayerMaskWidget* m_maskEditor = nullptr;
};

} // namespace Internal
} // namespace Programming
