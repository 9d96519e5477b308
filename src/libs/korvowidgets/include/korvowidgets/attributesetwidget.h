/*
 * Declares the editors as Qt widgets that report through signals. AlignmentType gives each button
 * position its own icon setter and click signal, while AttributeSetWidget keeps its labels,
 * sliders and spin boxes in parallel arrays and exchanges the edited values as one QRect. NSpinBox
 * supplies the numeric fields of the latter.
 */
#pragma once
// Property-page editors: AlignmentType, a centred row of up to eight icon buttons; and
// AttributeSetWidget, a rectangle edited with four slider and spin-box pairs kept inside
// a maximum area.

#include <korvowidgets/korvowidgets_global.h>

#include <QFrame>
#include <QIcon>
#include <QRect>
#include <QSpinBox>
#include <QStringList>

// Forward declarations are enough for classes used only through pointers; QSpinBox is included
// because NSpinBox derives from it.
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSlider;
class QToolButton;

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT AlignmentType : public QFrame
{
    Q_OBJECT
public:
    explicit AlignmentType(QWidget* parent = nullptr);

    void setFirstButtonIcon(const QIcon& icon);
    void setSecondButtonIcon(const QIcon& icon);
    void setThirdButtonIcon(const QIcon& icon);
    void setForthButtonIcon(const QIcon& icon);
    void setFifthButtonIcon(const QIcon& icon);
    void setSixthButtonIcon(const QIcon& icon);
    void setSeventhButtonIcon(const QIcon& icon);
    void setEighthButtonIcon(const QIcon& icon);
    void setVisiableButtonNum(int n);
    void initAlignmentTypeWidget();
    void InitButtonProperty();
    // Returns the list by value: changing the returned list leaves the widget's own list alone,
    // but the pointers lead to the same buttons.
    QList<QToolButton*> buttons() const { return m_buttons; }

signals:
    // These signals carry no index, so a receiver tells the buttons apart by the signal it
    // connects to.
    void signal_FirstButtonClicked();
    void signal_SecondButtonClicked();
    void signal_ThirdButtonClicked();
    void signal_ForthButtonClicked();
    void signal_FifthButtonClicked();
    void signal_SixthButtonClicked();
    void signal_SeventhButtonClicked();
    void signal_EighthButtonClicked();

private:
    QList<QToolButton*> m_buttons;
    QHBoxLayout* m_pLayout = nullptr;
};

// A spin box that reports its value only when the user confirms it (Return, Enter, or a
// completed left click on its arrows).
class KORVOWIDGETS_EXPORT NSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit NSpinBox(QWidget* parent = nullptr) : QSpinBox(parent) {}

signals:
    // Separate from the inherited valueChanged(), which QSpinBox also emits for changes that are
    // not yet confirmed.
    void sig_CurValueChange(int nParamer);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // A click arrives as two events, so state has to last from one handler to the next.
    bool m_bMousePressed = false;
};

class KORVOWIDGETS_EXPORT AttributeSetWidget : public QFrame
{
    Q_OBJECT
public:
    explicit AttributeSetWidget(QWidget* parent = nullptr);
    ~AttributeSetWidget() override;

    void setMaxValue(QRect r);
    void setCurValue(QRect r);
    QRect getCurValue() const;
    QRect getCurMaxValue() const;
    void setXMaxValue(int value);
    void setYMaxValue(int value);
    void setWMaxValue(int value);
    void setHMaxValue(int value);
    void setReSetValue();
    void setStatusCheck(bool checkable);
    void setTitleName(const QString& name);
    void setAttributeName(const QStringList& names);

    QCheckBox* checkBox() const { return m_pCheckBox; }
    QPushButton* resetButton() const { return m_reset; }
    // This and the next two accessors index plain arrays without a range check: i must be 0 to 3.
    QSlider* slider(int i) const { return m_sliders[i]; }
    NSpinBox* spinBox(int i) const { return m_spins[i]; }
    QLabel* label(int i) const { return m_labels[i]; }

signals:
    // Carries the whole rectangle, unlike the signal of the same name in NSpinBox, which carries a
    // single number.
    void sig_CurValueChange(QRect curValue);
    void sig_RestCurValue();

protected:
    void sendCurValue();

protected slots:
    void slot_CheckChange();
    void slot_RestButton();
    // The slots take no arguments, so signals that pass a value can still be connected to them;
    // the axis is fixed by the slot's name.
    void slot_valueXChanged();
    void slot_editingXFinished();
    void slot_valueYChanged();
    void slot_editingYFinished();
    void slot_valueWChanged();
    void slot_editingWFinished();
    void slot_valueHChanged();
    void slot_editingHFinished();

private:
    // The values 0 to 3 match the length of the arrays below, so an added axis needs longer arrays
    // too.
    enum Axis { X = 0, Y, W, H };
    void setAxisMax(int axis, int value);
    // Staying inside the maximum area ties x to width and y to height: in an area 1920 wide
    // starting at 0, x = 1000 leaves at most 920 for the width.
    void applyCrossLimit(int axis);
    void valueChanged(int axis);
    void editingFinished(int axis);

    QCheckBox* m_pCheckBox = nullptr;
    QPushButton* m_reset = nullptr;
    // The empty braces set the pointers to null until the controls are assigned.
    QLabel* m_labels[4] = {};
    QSlider* m_sliders[4] = {};
    NSpinBox* m_spins[4] = {};
    // A default QRect has zero width and height until a maximum is stored.
    QRect m_maxRect;
};

} // namespace Widgets
} // namespace Korvo
