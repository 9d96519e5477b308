/*
 * Holds the editors, the pick controls and the last applied point and colour in one widget, so
 * that a pick can run over several events and be taken back. The host hands over its preview
 * through setThumbnailWidget() before it places the page in a scroll area, then drives it with
 * enterWindow() and leaveWindow(). Slots take in changes from the editors, the thumbnail and the
 * input selection, and the send() overloads carry parameter maps to the device.
 */
#pragma once
// The Matting page of the input pop-up: brightness or colour cutout of the first selected
// input, with the key colour picked from a point of its picture.

#include "lindor_global.h"

#include <coreplugin/propertypopupsubwidget.h>

#include <model/input.h>

#include <tarvik/inputcontrol.h>

#include <QPoint>

class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;

namespace Korvo {
namespace Widgets {
class ThumbnailWidget;
class ZelkSliderLineEditWidget;
} // namespace Widgets
} // namespace Korvo

namespace Lindor {
namespace Internal {

// Left incomplete because send() takes it by const reference; a source that builds one or reads
// its fields needs the full definition.
struct HeldMatting;

class LINDOR_EXPORT InputSupplementMatting : public Core::PropertyPopupSubWidget
{
    Q_OBJECT
public:
    // The host creates the page without a parent. QScrollArea::setWidget() then makes it a child,
    // and it is deleted together with that area.
    explicit InputSupplementMatting(QWidget* parent = nullptr);
    ~InputSupplementMatting() override;

    // The thumbnail is borrowed: the host lends the same widget to the General page too, so this
    // page must neither delete nor reparent it.
    void setThumbnailWidget(Korvo::Widgets::ThumbnailWidget* thumbnail);
    void retranslateUi() override;
    // Can come several times with no leaveWindow() in between, since the host enters its pages
    // again after a table refresh or a model change. Work done here has to bear repetition.
    void enterWindow() override;
    // The host's own leaveWindow() calls this on each page it has created, so the page may not be
    // the current one and may have been left already.
    void leaveWindow() override;
    void readInputParamer();
    void resetColorValue();

    bool isPickMode() const;
    // These accessors are const but return non-const widgets, so a caller that changes a value
    // also sets off whatever is connected to that widget.
    QCheckBox* enableBox() const { return m_enableBox; }
    QLabel* enableLabel() const { return m_enableLabel; }
    QRadioButton* brightnessRadio() const { return m_brightnessRadio; }
    QRadioButton* colorRadio() const { return m_colorRadio; }
    Korvo::Widgets::ZelkSliderLineEditWidget* thresholdEditor() const { return m_threshold; }
    Korvo::Widgets::ZelkSliderLineEditWidget* gainEditor() const { return m_gain; }
    Korvo::Widgets::ZelkSliderLineEditWidget* backgroundEditor() const { return m_background; }
    Korvo::Widgets::ZelkSliderLineEditWidget* foregroundEditor() const { return m_foreground; }
    QSpinBox* xBox() const { return m_x; }
    QSpinBox* yBox() const { return m_y; }
    QSpinBox* rBox() const { return m_r; }
    QSpinBox* gBox() const { return m_g; }
    QSpinBox* bBox() const { return m_b; }
    QPushButton* pickupButton() const { return m_pickup; }
    QPushButton* applyButton() const { return m_apply; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* brightnessReset() const { return m_brightnessReset; }
    QPushButton* colorReset() const { return m_colorReset; }

public slots:
    void slot_selectedInputsChanged();
    void slot_MattingEnable();
    void slot_MattingTypeChange(int iid);
    void slot_LigthReSetButton();
    void slot_ColorReSetButton();
    void slot_PickupButton();
    void slot_ApplayButton();
    void slot_CancelButton();
    void slot_LigthMattingValueChange();
    void slot_ColorMattingValueChange(double value);
    void slot_CoorValueChange();
    void slot_PickUpPoint(QPoint point);

protected:
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Sees only objects on which this page was installed as event filter; returning true keeps the
    // event from the watched object.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createWidgets();
    void initStyles();
    void initRanges();
    void createConnects();
    void connectEditors();
    void disconnectEditors();
    void switchMattingType(int type);
    void setCoordinateDisabled(bool disabled);
    void setTypeDisabled(bool disabled);
    void showPickUpPoint(const QPoint& point);
    void initPickUpPoint();
    void startPickUp();
    void sendMattingPos();
    void readCutoutColor();
    void applyColorMatting(bool enable);
    void updateMattingEnable(bool enable);
    QSize frameSize(const Model::weak_RInput& input) const;
    void leavePickMode();
    // The last applied point and key colour back into the input's parameters (model only).
    void restoreSavedPick(const Model::weak_RInput& input);
    void keepPick(const Model::MattingParamer& param);
    // Sends one map to the first selected input; false when the device refused.
    bool send(const Tarvik::InputParameters& map);
    bool send(const Tarvik::InputParameters& map, const HeldMatting& held);

    QLabel* m_heading = nullptr;
    QLabel* m_enableLabel = nullptr;
    QCheckBox* m_enableBox = nullptr;
    QButtonGroup* m_typeGroup = nullptr;
    QRadioButton* m_brightnessRadio = nullptr;
    QRadioButton* m_colorRadio = nullptr;
    QStackedWidget* m_typeStack = nullptr;
    QLabel* m_thresholdLabel = nullptr;
    Korvo::Widgets::ZelkSliderLineEditWidget* m_threshold = nullptr;
    QLabel* m_gainLabel = nullptr;
    Korvo::Widgets::ZelkSliderLineEditWidget* m_gain = nullptr;
    QFrame* m_pickFrame = nullptr;
    QPushButton* m_pickup = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_cancel = nullptr;
    QLabel* m_separator = nullptr;
    QLabel* m_xLabel = nullptr;
    QSpinBox* m_x = nullptr;
    QLabel* m_yLabel = nullptr;
    QSpinBox* m_y = nullptr;
    QLabel* m_rLabel = nullptr;
    QSpinBox* m_r = nullptr;
    QLabel* m_gLabel = nullptr;
    QSpinBox* m_g = nullptr;
    QLabel* m_bLabel = nullptr;
    QSpinBox* m_b = nullptr;
    QStackedWidget* m_pickStack = nullptr;
    QPushButton* m_brightnessReset = nullptr;
    QPushButton* m_colorReset = nullptr;
    QLabel* m_backgroundLabel = nullptr;
    Korvo::Widgets::ZelkSliderLineEditWidget* m_background = nullptr;
    QLabel* m_foregroundLabel = nullptr;
    Korvo::Widgets::ZelkSliderLineEditWidget* m_foreground = nullptr;
    // Null during construction, because the host sets it on the finished object.
    Korvo::Widgets::ThumbnailWidget* m_thumbnail = nullptr;
    // -1 lies outside a picture whose first pixel is at 0, so an untouched pair can't be taken for
    // a real point, not even the corner (0, 0).
    int m_savedX = -1;
    int m_savedY = -1;
    // The key colour starts as pure green: 0, 255, 0 on a scale of 0 to 255.
    int m_savedR = 0;
    int m_savedG = 255;
    int m_savedB = 0;
};

} // namespace Internal
} // namespace Lindor
