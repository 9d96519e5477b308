/*
 * Implements two kinds of colour editor. The first is built in layers: a slider with a text field,
 * three of these for red, green and blue, and a titled panel around them, with changes passed
 * outwards as one colour. The second, ColorWidget, stacks slider and spin box rows for an overall
 * value, the three channels and an opacity. It gathers the rows into a colour after a user change
 * and uses m_emit to stay silent while code sets several rows in turn.
 */
#include <korvowidgets/colorwidget.h>

#include "stripparts.h"

#include <korvowidgets/sliderwithspinwidget.h>

#include <korvoutils/qsshelper.h>

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace Korvo {
namespace Widgets {

// ---- ColorSlider ----

ColorSlider::ColorSlider(Qt::Orientation orientation, QWidget* parent) : QWidget(parent), m_orientation(orientation)
{
    m_slider = new QSlider(orientation, this);
    m_edit = new QLineEdit(this);
    m_edit->setMaximumWidth(60);
    m_edit->setAlignment(Qt::AlignHCenter);
    m_caption = new QLabel(this);
    m_caption->setStyleSheet(QStringLiteral("border:none;"));
    m_caption->setAlignment(Qt::AlignHCenter);
    auto* layout = new QVBoxLayout(this);
    // The casts give the list one element type; the three pointers have different classes and
    // would not be deduced otherwise.
    for (QWidget* w : {static_cast<QWidget*>(m_slider), static_cast<QWidget*>(m_edit), static_cast<QWidget*>(m_caption)}) {
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(w, 4);
        layout->addLayout(row);
    }
    connect(m_slider, &QSlider::valueChanged, this, &ColorSlider::slot_sliderValueChanged);
    connect(m_edit, &QLineEdit::editingFinished, this, &ColorSlider::slot_lineEditValueChanged);
}

ColorSlider::~ColorSlider()
{
    detachChildren(this);
}

// Slider and validator share the range, so a finished entry fits the slider unclipped. Before the
// first call the slider has Qt's default range of 0 to 99 and the text field accepts any text.
void ColorSlider::setRange(int minimum, int maximum)
{
    m_slider->setRange(minimum, maximum);
    m_edit->setValidator(new QIntValidator(minimum, maximum, this));
}

// The text field is filled through the slider's valueChanged signal, so setting the value the
// slider already has leaves the text as it is.
void ColorSlider::setValue(int value) { m_slider->setValue(value); }
// Changes the text alone; the slider keeps its value.
void ColorSlider::setText(const QString& text) { m_edit->setText(text); }

void ColorSlider::setSliderLabel(QString text)
{
    m_caption->setText(text);
    setLabelwidtth(fontMetrics().horizontalAdvance(text) + 8);
}

void ColorSlider::setLabelwidtth(int width) { m_caption->setMaximumWidth(width); }
void ColorSlider::setLineEditSize(const QSize& size) { m_edit->setMaximumSize(size); }
// Returns what the field shows, which can differ from the slider while the user is typing.
QString ColorSlider::getValue() const { return m_edit->text(); }

void ColorSlider::slot_sliderValueChanged(int value)
{
    // Setting the text from code does not emit editingFinished, so the update does not return to
    // the slider.
    m_edit->setText(QString::number(value, 10));
    emit signal_sliderValueChanged();
}

void ColorSlider::slot_lineEditValueChanged()
{
    // Text that is not a number gives 0. If the slider changes, its own slot rewrites the text and
    // sends the signal, so typing and dragging are reported the same way.
    m_slider->setValue(m_edit->text().toInt(nullptr, 10));
}

// ---- ColorSliders ----

ColorSliders::ColorSliders(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_r = new ColorSlider(Qt::Vertical, this);
    m_g = new ColorSlider(Qt::Vertical, this);
    m_b = new ColorSlider(Qt::Vertical, this);
    m_r->setSliderLabel(tr("R"));
    m_g->setSliderLabel(tr("G"));
    m_b->setSliderLabel(tr("B"));
    m_r->getSlider()->setProperty("Supplement_red", true);
    m_g->getSlider()->setProperty("Supplement_green", true);
    m_b->getSlider()->setProperty("Supplement_blue", true);
    for (ColorSlider* s : {m_r, m_g, m_b}) {
        layout->addWidget(s);
        connect(s, &ColorSlider::signal_sliderValueChanged, this, &ColorSliders::colorValueChanged);
    }
}

ColorSliders::~ColorSliders()
{
    detachChildren(this);
}

// A change in one slider sends the full colour read from the three of them. QColor needs channels
// from 0 to 255, so ranges set on the sliders have to stay within that.
void ColorSliders::colorValueChanged()
{
    emit signal_sliderValueChanged(
        QColor(m_r->getSlider()->value(), m_g->getSlider()->value(), m_b->getSlider()->value()));
}

// ---- ColorsWidget ----

ColorsWidget::ColorsWidget(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    m_title = new QLabel(this);
    m_button = new QPushButton(this);
    header->addWidget(m_title);
    header->addStretch();
    header->addWidget(m_button);
    layout->addLayout(header);
    auto* frame = new QFrame(this);
    frame->setStyleSheet(QStringLiteral("border:1px solid rgb(82,84,94);"));
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(0);
    m_sliders = new ColorSliders(frame);
    frameLayout->addWidget(m_sliders);
    layout->addWidget(frame);
    // Both connections forward a signal straight to a signal of this panel, so users need not know
    // the inner widgets.
    connect(m_sliders, &ColorSliders::signal_sliderValueChanged, this, &ColorsWidget::signal_sliderValueChanged);
    connect(m_button, &QPushButton::clicked, this, &ColorsWidget::signal_resetColor);
}

ColorsWidget::~ColorsWidget()
{
    detachChildren(this);
}

void ColorsWidget::setTitle(const QString& title) { m_title->setText(title); }
void ColorsWidget::setButtonText(const QString& text) { m_button->setText(text); }
// The constructors above set no ranges, and these getters are the way for a caller to do so for
// each channel.
ColorSlider* ColorsWidget::getRColorsSlider() const { return m_sliders->getRColorSlider(); }
ColorSlider* ColorsWidget::getGColorsSlider() const { return m_sliders->getGColorSlider(); }
ColorSlider* ColorsWidget::getBColorsSlider() const { return m_sliders->getBColorSlider(); }

// ---- ColorWidget ----

ColorWidget::ColorWidget(QWidget* parent) : QFrame(parent)
{
    // Has to run first, because the colours below are applied to the rows it creates.
    initColorWidget();
    struct Pick
    {
        SliderWithSpinWidget* row;
        const char* name;
        QColor fill;
    };
    const Pick picks[] = {{m_red, "Red", QColor(214, 0, 0)},
                          {m_green, "Green", QColor(33, 232, 0)},
                          {m_blue, "Blue", QColor(0, 69, 224)}};
    for (const Pick& p : picks) {
        p.row->getColorSlider()->setProperty("colorPicker", QString::fromLatin1(p.name));
        Korvo::Utils::QSShelper::setSlider(p.row->getColorSlider(), QColor(99, 99, 99), p.fill, QColor(128, 128, 128),
                                           QColor(182, 182, 182));
    }
}

ColorWidget::~ColorWidget()
{
    detachChildren(this);
}

void ColorWidget::initColorWidget()
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    layout->setContentsMargins(8, 0, 8, 0);
    m_titleFrame = new QFrame(this);
    m_titleFrame->setFrameShape(QFrame::StyledPanel);
    m_titleFrame->setFrameShadow(QFrame::Raised);
    auto* titleRow = new QHBoxLayout(m_titleFrame);
    titleRow->setSpacing(16);
    titleRow->setContentsMargins(8, 0, 8, 0);
    m_title = new QLabel(tr("title"), m_titleFrame);
    m_title->setMinimumWidth(40);
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_reset = new QPushButton(tr("Reset"), m_titleFrame);
    m_reset->setMinimumSize(60, 30);
    m_reset->setMaximumSize(100, 30);
    titleRow->addWidget(m_title, 2);
    titleRow->addItem(new QSpacerItem(1, 30, QSizePolicy::Expanding, QSizePolicy::Minimum));
    titleRow->setStretch(1, 1);
    titleRow->addWidget(m_reset, 1);
    layout->addWidget(m_titleFrame);

    auto makeRow = [this, layout](const QString& label, int max) {
        auto* row = new SliderWithSpinWidget(this);
        row->setLabelName(label);
        // The range and start value are set before the row is connected below. The slot reads the
        // channel and opacity rows, and some of them do not exist yet while the first rows are
        // being built.
        setRowRange(row, 0, max, 0);
        row->setStretchPara(3, 5, 2);
        row->setFrameShape(QFrame::StyledPanel);
        row->setFrameShadow(QFrame::Raised);
        layout->addWidget(row);
        connect(row, &SliderWithSpinWidget::signal_spinboxValueChanged, this, &ColorWidget::slot_rgbValueChanged);
        return row;
    };
    m_all = makeRow(tr("Overall"), 255);
    m_red = makeRow(tr("R"), 255);
    m_green = makeRow(tr("G"), 255);
    m_blue = makeRow(tr("B"), 255);
    m_opacity = makeRow(tr("Opacity"), 100);
    // Hidden by default, but its value still goes into the colour that slot_rgbValueChanged
    // builds.
    m_opacity->hide();
    connect(m_reset, &QPushButton::clicked, this, &ColorWidget::slot_resetButtonClicked);
    // Measured after the last row exists, so that the labels share one width and the sliders line
    // up.
    const int longest = getMaxLengthLabelText();
    for (SliderWithSpinWidget* row : rows())
        row->setLabelWidgetMaxLength(longest);
}

QList<SliderWithSpinWidget*> ColorWidget::rows() const
{
    return {m_all, m_red, m_green, m_blue, m_opacity};
}

void ColorWidget::setRowRange(SliderWithSpinWidget* row, int min, int max, int value)
{
    // The ranges come first, so that the value is set against the new limits and not the old ones.
    row->setSliderRange(min, max);
    row->setSpinBoxRange(min, max);
    row->setSpinBoxValue(value);
}

void ColorWidget::setColorData(QColor color, int allValue)
{
    // Mutes slot_rgbValueChanged while the rows change one after another; otherwise listeners
    // could receive colours that mix new and old channels. The slot still updates the stored
    // values in the meantime. This works because the connection is direct and the slot runs inside
    // the setter calls.
    m_emit = false;
    m_color = color;
    m_allValue = allValue;
    m_all->setSliderValue(allValue);
    m_red->setSliderValue(color.red());
    m_green->setSliderValue(color.green());
    m_blue->setSliderValue(color.blue());
    // The fraction is cut off, not rounded: an alpha of 128 out of 255 is about 50.2 percent and
    // gives 50.
    m_opacity->setSliderValue(int(color.alphaF() * 100));
    m_emit = true;
}

void ColorWidget::setRange(const unsigned int& min, const unsigned int& max, const unsigned int& value)
{
    m_emit = false;
    for (SliderWithSpinWidget* row : {m_all, m_red, m_green, m_blue})
        setRowRange(row, int(min), int(max), int(value));
    // The flag is set to true and not put back to its earlier value, so these muted sections must
    // not be nested.
    m_emit = true;
}

void ColorWidget::setOpacityRange(const unsigned int& min, const unsigned int& max, const unsigned int& value)
{
    m_emit = false;
    setRowRange(m_opacity, int(min), int(max), int(value));
    m_emit = true;
}

void ColorWidget::setColorTitle(const QString& title) { m_title->setText(title); }
QString ColorWidget::getColorTitle() const { return m_title->text(); }
void ColorWidget::setTitleVisiable(bool visible) { m_titleFrame->setVisible(visible); }
void ColorWidget::setPresetbutVisiable(bool visible) { m_reset->setVisible(visible); }
void ColorWidget::setAllColorWidgetVisiable(bool visible) { m_all->setVisible(visible); }
void ColorWidget::setOpacityVisiable(bool visible) { m_opacity->setVisible(visible); }

void ColorWidget::setStretchPara(int label, int slider, int spinBox)
{
    for (SliderWithSpinWidget* row : rows())
        row->setStretchPara(label, slider, spinBox);
}

// Measures the labels in this widget's font and also stores the result, which setLabelMaxLength
// then uses as its lower limit.
int ColorWidget::getMaxLengthLabelText()
{
    int widest = 0;
    for (SliderWithSpinWidget* row : rows())
        widest = qMax(widest, fontMetrics().horizontalAdvance(row->getLabelName()));
    m_longestLabel = widest;
    return widest;
}

void ColorWidget::setLabelMaxLength(int width)
{
    // The width can only grow here: with 40 stored, a request for 30 or 40 is ignored, while 60 is
    // stored and passed to the rows.
    if (width <= m_longestLabel)
        return;
    m_longestLabel = width;
    for (SliderWithSpinWidget* row : rows())
        row->setLabelWidgetMaxLength(m_longestLabel);
}

void ColorWidget::slot_rgbValueChanged()
{
    QColor color(m_red->getSpinBoxValue(), m_green->getSpinBoxValue(), m_blue->getSpinBoxValue());
    // Opacity is in percent, so 50 gives 0.5. setOpacityRange can allow more than 100, and the
    // bound turns 150 into 1.0 where setAlphaF needs a value from 0 to 1.
    color.setAlphaF(qBound(0.0, m_opacity->getSpinBoxValue() * 0.01, 1.0));
    m_color = color;
    m_allValue = m_all->getSpinBoxValue();
    // The colour and overall value above are stored even when the report is muted, so they follow
    // the rows in both cases.
    if (m_emit)
        emit signal_colorDataChanged(m_color, m_allValue);
}

void ColorWidget::slot_resetButtonClicked()
{
    // Muted so that a reset is announced once through signal_resetButClicked and not as a series
    // of colour changes.
    m_emit = false;
    for (SliderWithSpinWidget* row : {m_all, m_red, m_green, m_blue})
        row->setSliderValue(50);
    m_opacity->setSliderValue(100);
    m_emit = true;
    // The signal carries the fixed reset values, 50 for the channels and the overall value with
    // full opacity, and does not read them back from the rows.
    QColor color(50, 50, 50);
    color.setAlphaF(1.0);
    emit signal_resetButClicked(color, 50);
}

} // namespace Widgets
} // namespace Korvo
