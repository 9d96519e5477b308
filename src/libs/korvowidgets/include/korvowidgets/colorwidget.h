/*
 * Builds colour editing in layers: one slider paired with a line edit, a group of three, and a
 * panel that holds the group with a title and a button. The single slider's change signal carries
 * no value, while the group and the panel report a complete QColor. ColorWidget stands apart from
 * these layers: it uses SliderWithSpinWidget rows and keeps a colour and a separate overall
 * number, which its signals send together.
 */
#pragma once
// RGB colour editors: a slider with number box and caption, three of them as red, green
// and blue, a titled panel around those; and ColorWidget, rows for an overall value,
// red, green, blue and opacity with a Reset button.

#include <korvowidgets/korvowidgets_global.h>

#include <QColor>
#include <QFrame>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace Korvo {
namespace Widgets {

// Only declared here and used through pointers; code that calls methods on the rows must include
// the full definition.
class SliderWithSpinWidget;

class KORVOWIDGETS_EXPORT ColorSlider : public QWidget
{
    Q_OBJECT
public:
    ColorSlider(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~ColorSlider() override;

    void setRange(int minimum, int maximum);
    void setValue(int value);
    void setText(const QString& text);
    void setSliderLabel(QString text);
    void setLabelwidtth(int width);
    void setLineEditSize(const QSize& size);
    QSlider* getSlider() const { return m_slider; }
    QLineEdit* getLineEdit() const { return m_edit; }
    // Returns text, so a caller that needs a number has to convert it.
    QString getValue() const;
    QLabel* caption() const { return m_caption; }

signals:
    // Carries no value; a listener reads the current one back through getValue() or getSlider().
    void signal_sliderValueChanged();

public slots:
    void slot_sliderValueChanged(int value);
    void slot_lineEditValueChanged();

private:
    // These members have no default initialiser, so the constructor has to set them before an
    // accessor may be used.
    Qt::Orientation m_orientation;
    QSlider* m_slider;
    QLineEdit* m_edit;
    QLabel* m_caption;
};

class KORVOWIDGETS_EXPORT ColorSliders : public QWidget
{
    Q_OBJECT
public:
    explicit ColorSliders(QWidget* parent = nullptr);
    ~ColorSliders() override;
    ColorSlider* getRColorSlider() const { return m_r; }
    ColorSlider* getGColorSlider() const { return m_g; }
    ColorSlider* getBColorSlider() const { return m_b; }

signals:
    void signal_sliderValueChanged(QColor color);

private:
    // Takes no argument, which matches the channel sliders' change signal and lets one handler
    // serve all three channels.
    void colorValueChanged();

    ColorSlider* m_r;
    ColorSlider* m_g;
    ColorSlider* m_b;
};

class KORVOWIDGETS_EXPORT ColorsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ColorsWidget(QWidget* parent = nullptr);
    ~ColorsWidget() override;
    void setTitle(const QString& title);
    void setButtonText(const QString& text);
    ColorSlider* getRColorsSlider() const;
    ColorSlider* getGColorsSlider() const;
    ColorSlider* getBColorsSlider() const;
    QPushButton* button() const { return m_button; }

signals:
    void signal_sliderValueChanged(QColor color);
    void signal_resetColor();

private:
    QLabel* m_title;
    QPushButton* m_button;
    ColorSliders* m_sliders;
};

class KORVOWIDGETS_EXPORT ColorWidget : public QFrame
{
    Q_OBJECT
public:
    explicit ColorWidget(QWidget* parent = nullptr);
    ~ColorWidget() override;

    void initColorWidget();
    void setColorData(QColor color, int allValue);
    // The colour and the overall number are stored separately, so a full reading needs
    // getAllValue() as well. A default-constructed QColor is invalid, so check isValid() if
    // nothing may have been set yet.
    QColor getColorData() const { return m_color; }
    int getAllValue() const { return m_allValue; }
    // The bounds are unsigned here but setRowRange takes int, so values need to stay at or below
    // 2147483647 to fit a row.
    void setRange(const unsigned int& min, const unsigned int& max, const unsigned int& value);
    void setOpacityRange(const unsigned int& min, const unsigned int& max, const unsigned int& value);
    void setColorTitle(const QString& title);
    QString getColorTitle() const;
    void setTitleVisiable(bool visible);
    void setPresetbutVisiable(bool visible);
    void setAllColorWidgetVisiable(bool visible);
    void setOpacityVisiable(bool visible);
    void setStretchPara(int label, int slider, int spinBox);
    int getMaxLengthLabelText();
    void setLabelMaxLength(int width);

    SliderWithSpinWidget* overallRow() const { return m_all; }
    SliderWithSpinWidget* redRow() const { return m_red; }
    SliderWithSpinWidget* greenRow() const { return m_green; }
    SliderWithSpinWidget* blueRow() const { return m_blue; }
    SliderWithSpinWidget* opacityRow() const { return m_opacity; }
    QPushButton* resetButton() const { return m_reset; }

signals:
    // Has the same argument pair as setColorData, so a receiver can store both values and later
    // pass them back unchanged.
    void signal_colorDataChanged(QColor color, int allValue);
    void signal_resetButClicked(QColor color, int allValue);

public slots:
    void slot_resetButtonClicked();
    void slot_rgbValueChanged();

private:
    QList<SliderWithSpinWidget*> rows() const;
    // Static, so it works only on the row passed in and cannot read or change the stored colour.
    static void setRowRange(SliderWithSpinWidget* row, int min, int max, int value);

    QPushButton* m_reset = nullptr;
    QLabel* m_title = nullptr;
    QColor m_color;
    bool m_emit = false;
    int m_allValue = 0;
    SliderWithSpinWidget* m_all = nullptr;
    SliderWithSpinWidget* m_red = nullptr;
    SliderWithSpinWidget* m_green = nullptr;
    SliderWithSpinWidget* m_blue = nullptr;
    SliderWithSpinWidget* m_opacity = nullptr;
    QFrame* m_titleFrame = nullptr;
    int m_longestLabel = 0;
};

} // namespace Widgets
} // namespace Korvo
