/*
 * A crop rectangle edited through four sliders, readable as single numbers or as one QRect. The
 * sliders depend on one another: the position limits the size, and the lock makes the height
 * follow the width. Flags control linking, range handling and reporting, so set them before the
 * values they should affect. Changes are reported as a whole rectangle, with separate signals for
 * the start and end of a drag.
 */
#pragma once
// Crop panel: x, y, width and height sliders kept within the picture, an enable box, a
// Reset button and a lock that ties the height to the width.

#include <korvowidgets/korvowidgets_global.h>

#include <QRect>
#include <QWidget>

class QCheckBox;
class QHBoxLayout;
class QPushButton;
class QToolButton;

namespace Korvo {
namespace Widgets {

class ZelkSliderLineEditWidget;

class KORVOWIDGETS_EXPORT SupplememtInterceptWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SupplememtInterceptWidget(QWidget* parent = nullptr);

    void setCurRectValue(const QRect& rect);
    void setCurRectEditValue(const QRect& rect);
    void setCurXValue(const int& v);
    void setCurYValue(const int& v);
    void setCurWidthValue(const int& v);
    void setCurHeightValue(const int& v);
    int getCurXValue() const;
    int getCurYValue() const;
    int getCurWidthValue() const;
    int getCurHeightValue() const;
    // QRect counts inclusively: x 0 with width 1920 has right() 1919. Use width() and height()
    // when comparing with the sliders.
    QRect getCurRectValue() const;
    void setXValueRange(const int& min, const int& max);
    void setYValueRange(const int& min, const int& max);
    void setWidthValueRange(const int& min, const int& max);
    void setHeightValueRange(const int& min, const int& max);
    void setWidthMinValue(int min);
    void setHeightMinValue(int min);
    void setWidthStep(int step);
    int getYValueMax() const;
    int getWidthValueMax() const;
    int getHeightValueMax() const;
    int getHeightMaximum() const;
    int getHeightMinmum() const;
    void setSync(bool on);
    // This setter and the two after it just store a flag; values already in the sliders are not
    // re-evaluated by the call.
    void setParaAssociateValid(bool on) { m_associate = on; }
    void setRangeFlage(bool on) { m_rangeFlag = on; }
    void setEmitEnabled(bool on) { m_emit = on; }

    void setWidgetEnabled(bool enabled);
    void setToggled(bool toggled);
    void setToggledLock(bool toggled);
    void setLockStatus(bool lock, bool active);
    void setLockStatusParamer(bool p);
    bool isLocked() const { return m_locked; }
    void setCheckBoxStatus(bool enabled);
    bool getEable() const;
    QCheckBox* getCheckBox() const { return m_check; }
    void setEnableButtonVisible(bool visible);
    void setResetButton(bool visible);
    void setLockButtonVisible(bool visible);
    // Virtual so that a subclass can add its own texts; an override should call this version to
    // keep the panel's texts translated.
    virtual void retranslateUi();
    void setEnableText();
    void setLabelWidth(int width);
    int getMaxLabelLength() const;
    // This and the next method accept a call and do nothing, so a title or its visibility cannot
    // be set through them.
    void setTitle(const QString&) {}
    void setTitleVisible(bool) {}

    ZelkSliderLineEditWidget* xSlider() const { return m_x; }
    ZelkSliderLineEditWidget* ySlider() const { return m_y; }
    ZelkSliderLineEditWidget* widthSlider() const { return m_w; }
    ZelkSliderLineEditWidget* heightSlider() const { return m_h; }
    QToolButton* lockButton() const { return m_lock; }

protected:
    // A language change re-translates the width and height titles.
    void changeEvent(QEvent* event) override;

signals:
    void sig_ValueChanged(QRect rect);
    void sig_CheckBoxCheck(bool checked);
    void sig_Lock(bool locked);
    void sig_Reset();
    void signal_interceptSliderPresed(QRect rect);
    void signal_interceptSliderReleased(QRect rect);
    void signal_sliderMoved(int value);

public slots:
    // Keeping the crop inside the picture pairs x with width and y with height: in a picture 1920
    // wide, x 400 leaves at most 1520 for the width.
    void slot_XValueChanged(int v);
    void slot_YValueChanged(int v);
    void slot_WidthValueChanged(int v);
    void slot_HeightValueChanged(int v);
    // Receives a Qt::CheckState number, where checked is 2 and not 1; 1 means partially checked.
    void slot_enableStateChanged(int state);
    void slot_lockButtonClicked();
    void slot_widthValueChangedUnderLocked(int w);
    void slot_sliderPressed();
    void slot_sliderReleased();
    void slot_toggled(bool) {}

private:
    // The partner slider and its bounds are arguments, so one routine can serve both the
    // horizontal and the vertical pair.
    void valueChanged(ZelkSliderLineEditWidget* partner, int min, int limit, int v);

    ZelkSliderLineEditWidget* m_x;
    ZelkSliderLineEditWidget* m_y;
    ZelkSliderLineEditWidget* m_w;
    ZelkSliderLineEditWidget* m_h;
    QHBoxLayout* m_header;
    QCheckBox* m_check;
    // The limits start at 0 and carry no useful range until the range setters have been called.
    int m_widthMax = 0;
    int m_widthMin = 0;
    int m_heightMax = 0;
    int m_heightMin = 0;
    bool m_associate = true;
    bool m_rangeFlag = false;
    QToolButton* m_lock;
    QToolButton* m_second;
    bool m_locked = false;
    QPushButton* m_reset;
    bool m_emit = true;
};

} // namespace Widgets
} // namespace Korvo
