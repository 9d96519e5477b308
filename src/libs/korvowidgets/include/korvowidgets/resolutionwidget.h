/*
 * Two timing editors assembled from label, slider and spin box rows. ResolutionWidget holds a
 * preset list beside three custom rows, with a radio group choosing the side in use;
 * PolarityWidget splits one direction of a frame timing into four rows and a sign choice. Edits in
 * the rows are meant to enter through private slots and leave through signals, while setters and
 * getters move whole values in and out. Inline getters hand out the child widgets themselves, so
 * outside code can change a row without passing through its owner.
 */
#pragma once
// Editors of a timing: ResolutionWidget picks a preset timing or a custom width, height
// and refresh rate; PolarityWidget edits one direction (total, front porch, active, sync,
// polarity) and keeps the back porch as the remainder.

#include <korvowidgets/korvowidgets_global.h>

#include <zelkvesa/dmtschemadata.h>

#include <QFrame>
#include <QList>
#include <QSize>

// Forward declarations suffice because the classes below hold these types by pointer; a source
// file that calls into one needs the full header.
class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QLabel;
class QRadioButton;

namespace Korvo {
namespace Widgets {

class SliderWithDoubleSpinWidget;
class SliderWithSpinWidget;

class KORVOWIDGETS_EXPORT ResolutionWidget : public QFrame
{
    Q_OBJECT
public:
    // The values are written out, so an integer 0 means preset and 1 means custom wherever the
    // state is stored or compared as a number.
    enum RadioBtnCheckedState { PresetChecked = 0, CustomChecked = 1 };

    explicit ResolutionWidget(QWidget* parent = nullptr);
    ~ResolutionWidget() override;

    void initResolutionWidget();
    void initPresetResolutionRatioData(const QList<Zelk::VESA::s_DMTSchemaData>& list);
    void appendPresetResolutionRatio(const Zelk::VESA::s_DMTSchemaData& data);
    void clearPresetResolutionRatio();
    int presetFrameRateCount() const;
    QString getPresetCurrentText() const;
    void setPresetCurrentIndex(int index);
    // Both overloads return their data through reference arguments and report the outcome as a
    // bool. Test the bool before using the arguments, since nothing in the arguments marks them as
    // filled.
    bool getCurrentPresetResolutionRatio(Zelk::VESA::s_DMTSchemaData& out) const;
    bool getCurrentPresetResolutionRatio(QSize& size, float& rate) const;
    void setCurrentPresetResolutionRatio(const QSize& size, float rate);
    // The int result is separate from the timing, which comes back through the last argument.
    int getDMTSchemaData(const QSize& size, float rate, Zelk::VESA::s_DMTSchemaData& out) const;
    void getCustomResolutionRatio(QSize& size, float& rate) const;
    void setCustomResolutionRatio(const QSize& size, float rate);
    RadioBtnCheckedState getBtnGroupCheckedState() const;
    bool isPresetRadioButtonChecked() const;
    bool isCustomRadioButtonChecked() const;
    void setRadioButtonPresetChecked();
    void setRadioButtonCustomChecked();
    void setRadioButVisiable(bool visible);
    void setWidthRange(int minimum, int maximum);
    void setHeigthRange(int minimum, int maximum);
    void setRefreshRateRange(int minimum, int maximum);
    void setWidthSingleStep(int step);
    void setHeightSingleStep(int step);
    int getLabelTextMaxLength() const;
    void calcLabelDisplaySize(int minimum);

    // These return the stored pointers, not copies, so a range or value set through them acts on
    // the live editor.
    QComboBox* presetList() const { return m_presets; }
    SliderWithSpinWidget* widthEditor() const { return m_width; }
    SliderWithSpinWidget* heightEditor() const { return m_height; }
    SliderWithDoubleSpinWidget* refreshEditor() const { return m_rate; }
    QFrame* radioRow() const { return m_radioRow; }

signals:
    void signal_presetResolutionRatioSelected();
    void signal_customResolutionRatioSelected();
    // A direct connection passes the reference straight through; a queued one copies the data,
    // which requires the type to be known to Qt's meta-type system.
    void signal_curPresetResolutionRatioChanged(const Zelk::VESA::s_DMTSchemaData& data);
    void signal_customResolutionRatioChanged(const QSize& size, float rate);

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    // In an exclusive QButtonGroup one switch toggles two buttons, so a handler of this shape sees
    // false for the old button and true for the new one. Reacting to both would do the work twice.
    void slot_radioButtonGroupToggled(QAbstractButton* button, bool checked);
    void slot_resolutionIndexChanged(int index);
    void slot_customWidthValueChanged(int value);
    void slot_customHeightValueChanged(int value);
    void slot_refreshRateChanged(double value);

private:
    void createCustomResolutionRatioConnects();
    void destoryCustomResolutionRatioConnects();
    // The rate is a float: 59.94 is held as about 59.939999, which is not equal to the double
    // 59.94. Compare float with float, or allow a tolerance.
    int findLast(const QSize& size, float rate) const;

    SliderWithSpinWidget* m_width;
    SliderWithSpinWidget* m_height;
    SliderWithDoubleSpinWidget* m_rate;
    QComboBox* m_presets;
    QRadioButton* m_preset;
    QRadioButton* m_custom;
    QButtonGroup* m_group;
    // Starts as 0 by 0, which QSize reports as valid but empty; a default QSize would be -1 by -1
    // and invalid. Test with isEmpty() to detect the starting state.
    QSize m_customSize{0, 0};
    QFrame* m_radioRow;
};

// The back porch has no row of its own: with total 2200, front porch 88, active 1920 and sync 44
// it is 148. Front porch, active and sync together must not exceed the total, or the remainder
// falls below zero.
class KORVOWIDGETS_EXPORT PolarityWidget : public QFrame
{
    Q_OBJECT
public:
    explicit PolarityWidget(QWidget* parent = nullptr);
    ~PolarityWidget() override;

    void setPolarityData(const Zelk::VESA::s_FrameTiming& timing);
    void getPolarityData(Zelk::VESA::s_FrameTiming& out) const;
    // The bounds are unsigned, but the row for the total takes int ranges, so values above the int
    // maximum cannot be represented there.
    void resetTatalTimingRange(unsigned minimum, unsigned maximum);
    void setPolarityDirection(QString direction);
    int getLabelTextMaxLength() const;
    void calcLabelDisplaySize(const int& minimum);
    // Qt runs a slot once per connection, so repeating an ordinary connect makes one edit run its
    // slot twice. Keep calls to this pair balanced.
    void createFrameTimingConnect();
    void destoryFrameTimingConnect();

    SliderWithSpinWidget* totalEditor() const { return m_total; }
    SliderWithSpinWidget* frontPorchEditor() const { return m_front; }
    SliderWithSpinWidget* activeEditor() const { return m_active; }
    SliderWithSpinWidget* syncEditor() const { return m_sync; }
    QRadioButton* positiveButton() const { return m_plus; }
    QRadioButton* negativeButton() const { return m_minus; }
    QLabel* polarityLabel() const { return m_polarityLabel; }

signals:
    void signal_polarityDataChanged();

private slots:
    void slot_totalWidthValueChanged(int value);
    void slot_frontFrochValueChanged(int value);
    void slot_widthValueChanged(int value);
    void slot_syncValueChanged(int value);
    void slot_syncPolarityTypeToggled(QAbstractButton* button, bool checked);

private:
    void initPolarityWidget();
    void resetTimingMinMax();

    SliderWithSpinWidget* m_total;
    SliderWithSpinWidget* m_front;
    SliderWithSpinWidget* m_active;
    SliderWithSpinWidget* m_sync;
    QLabel* m_polarityLabel;
    QRadioButton* m_plus;
    QRadioButton* m_minus;
    QButtonGroup* m_group;
    // The braces value-initialise the timing, so plain number members start at zero and not at
    // indeterminate values.
    Zelk::VESA::s_FrameTiming m_timing{};
    int m_labelWidth = 0;
};

} // namespace Widgets
} // namespace Korvo
