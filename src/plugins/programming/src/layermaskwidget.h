#pragma once
// The mask editor of the layer general page: four band widths (top, bottom, left,
// right) shown in physical output pixels and stored in the screen's mosaic units, and
// the switch that turns the mask on or off. Works on the single selected layer.

#include <QWidget>

#include <memory>

class QCheckBox;
class QPushButton;

namespace Korvo {
namespace Widgets {
class ZelkSliderLineEditWidget;
}
} // namespace Korvo

namespace Model {
class Layer;
}

namespace Programming {
namespace Internal {

class LayerMaskWidget : public QWidget
{
    Q_OBJECT
public:
    explicit LayerMaskWidget(QWidget* parent = nullptr);
    ~LayerMaskWidget() override;

    void refreshMask();
    int getMaxLabelLength() const;
    void setLabelWidth(int width);
    void retranslateUi();

    QCheckBox* checkBox() const { return m_checkBox; }
    QPushButton* enableButton() const { return m_enable; }
    QPushButton* resetButton() const { return m_reset; }
    Korvo::Widgets::ZelkSliderLineEditWidget* topEditor() const { return m_top; }
    Korvo::Widgets::ZelkSliderLineEditWidget* bottomEditor() const { return m_bottom; }
    Korvo::Widgets::ZelkSliderLineEditWidget* leftEditor() const { return m_left; }
    Korvo::Widgets::ZelkSliderLineEditWidget* rightEditor() const { return m_right; }

signals:
    void signal_stateChanged(int state);

private slots:
    void slot_maskStateChanged(int state);
    void slot_clickedCheckBox();
    void slot_maskRectChanged(int value);
    void slot_resetMask();

private:
    struct Target;
    bool target(Target& t) const;
    void createConnects();
    void updateMaskRange();
    void applyMaskRect(const QRect& shown);
    QRect currentMaskRect() const;
    void setMaskControlsEnabled(bool enabled);
    void setEditorSignalsBlocked(bool blocked);

    QPushButton* m_enable = nullptr;
    QCheckBox* m_checkBox = nullptr;
    QPushButton* m_reset = nullptr;
    Korvo::Widgets::ZelkSliderLineEditWidget* m_top = nullptr;
    Korvo::Widgets::ZelkSliderLineEditWidget* m_bottom = nullptr;
    Korvo::Widgets::ZelkSliderLineEditWidget* m_left = nullptr;
    Korvo::Widgets::ZelkSliderLineEditWidget* m_right = nullptr;
};

} // namespace Internal
} // namespace Programming
