/*
 * Keeps one crop rectangle and lets four editors, one each for x, y, width and height, change it.
 * Callers load it with setInterceptValue() and follow edits through signals that carry the whole
 * rectangle, so a receiver need not combine single values. Enabling, resetting and locking are
 * reported by signals of their own.
 */
#pragma once
// Edits a crop rectangle: an enable box with Reset, X, Y, Width and Height rows, and a
// lock that makes the height follow the width.

#include <korvowidgets/korvowidgets_global.h>

#include <QFrame>
#include <QRect>

class QCheckBox;
class QPushButton;
class QToolButton;

namespace Korvo {
namespace Widgets {

class SliderWithSpinWidget;

class KORVOWIDGETS_EXPORT InterceptWidget : public QFrame
{
    Q_OBJECT
public:
    explicit InterceptWidget(QWidget* parent = nullptr);
    ~InterceptWidget() override;

    void setInterceptValue(const QRect& rect);
    // Returns the kept rectangle without asking the editors; getCurValue() is a separate read.
    QRect getInterceptValue() const { return m_rect; }
    QRect getCurValue() const;
    void setXValueRange(int minimum, int maximum);
    void setYValueRange(int minimum, int maximum);
    void setWidthValueRange(int minimum, int maximum);
    void setHeightValueRange(int minimum, int maximum);
    void setMinNum(int minimum);
    // Only stores the flag; the rectangle and the editors' ranges stay as they are at the time of
    // the call.
    void setParaAssociateValid(bool on) { m_associate = on; }
    void setTitle(const QString& text);
    void setInterceptCheckBoxName(const QString& text);
    void setXLabelName(const QString& text);
    void setYLabelName(const QString& text);
    void setWidthLabelName(const QString& text);
    void setHeightLabelName(const QString& text);
    QString getXLabelName() const;
    QString getYLabelName() const;
    QString getWidthLabelName() const;
    QString getHeightLabelName() const;
    void setXFrameVisible(bool visible);
    void setYFrameVisible(bool visible);
    void setWidthFrameVisible(bool visible);
    void setHeightFrameVisible(bool visible);
    void setLockButtonVisible(bool visible);
    void setResetFrameVisible(bool visible);
    void setStretchPara(int label, int slider, int spinBox);
    int getMaxLengthLabelText();
    void setLabelMaxLength(int width);
    void setInterceptChecked(bool checked);

    SliderWithSpinWidget* xEditor() const { return m_x; }
    SliderWithSpinWidget* yEditor() const { return m_y; }
    SliderWithSpinWidget* widthEditor() const { return m_width; }
    SliderWithSpinWidget* heightEditor() const { return m_height; }
    QToolButton* lockButton() const { return m_lock; }
    QPushButton* resetButton() const { return m_reset; }
    QCheckBox* enableBox() const { return m_enable; }
    bool isLocked() const { return m_locked; }

signals:
    void signal_interceptValueChanged(QRect value);
    void signal_resetButtonClicked();
    void signal_interceptCheckBoxCheck(bool bEnable);
    // Connections written with SIGNAL() match this name at run time only, so a rename would break
    // them without a compile error.
    void signal_interceptSliderPresed(QRect intercept);
    void signal_interceptSliderReleased(QRect intercept);
    void sig_Lock(bool bLock);

public slots:
    void slot_interceptCheckBoxCheck(bool bCheck);
    void slot_resetButtonClicked();
    void slot_widthValueChanged(int iValue);
    void slot_heightValueChanged(int iValue);
    void slot_xValueChanged(int iValue);
    void slot_yValueChanged(int iValue);
    void slot_lockButtonClicked();
    void slot_interceptSliderPresed();
    void slot_interceptSliderReleased();
    // Under the lock the width leads: it has this second slot, while the height has no
    // counterpart.
    void slot_widthValueChangedUnderLocked(int iValue);

private:
    void initInterceptWidget();
    // The rectangle comes by reference. If m_rect itself were passed, a write to m_rect inside
    // would change the argument too.
    void valueChanged(const QRect& rect, SliderWithSpinWidget* partner, int maximum, int value);
    void showRect(const QRect& rect);

    QCheckBox* m_enable = nullptr;
    QPushButton* m_reset = nullptr;
    SliderWithSpinWidget* m_width = nullptr;
    SliderWithSpinWidget* m_height = nullptr;
    SliderWithSpinWidget* m_x = nullptr;
    SliderWithSpinWidget* m_y = nullptr;
    // Starts as a null QRect with width and height 0. QRect counts inclusive edges, so x 100 with
    // width 200 has right() 299, not 300; use x() + width() for the far edge.
    QRect m_rect;
    bool m_signalling = false;
    QFrame* m_resetRow = nullptr;
    QToolButton* m_lock = nullptr;
    // isLocked() answers from this flag, not from the button's checked state, so the two must be
    // kept in step.
    bool m_locked = false;
    int m_labelWidth = 0;
    // Limits held apart from the editors' own ranges: setting a range directly on widthEditor() or
    // heightEditor() does not by itself update them.
    int m_widthMax = 4000;
    int m_heightMax = 4000;
    bool m_associate = false;
};

} // namespace Widgets
} // namespace Korvo
