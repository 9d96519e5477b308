/*
 * Edits the colour settings of the first selected output: brightness and contrast per channel,
 * gamma, hue and saturation. Data runs in a circle: initParm loads the output's values into the
 * editors, an editor's signal goes through its slot to send, and a refused change makes initParm
 * load again. The editors' connections are cut while code sets their values, or loading would send
 * the values straight back. m_connections holds these links, and its being empty means "not
 * connected". The page listens to the selection from construction until leaveWindow, and again
 * from enterWindow.
 */
#include "outputsupplementcolor.h"

#include "outputhelpers.h"

#include <korvowidgets/groupwidget.h>
#include <korvowidgets/supplememtcolorwidget.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/output.h>
#include <model/rgball.h>
#include <model/screen.h>
#include <tarvik/outputcontrol.h>

#include <QBoxLayout>
#include <QDebug>
#include <QLabel>
#include <QPushButton>

namespace Selvane {
namespace Internal {

namespace {

// All values are percentages from 0 to 100, so the QColor objects on this page serve as containers
// for three percentages and not as real colours. QColor(50, 50, 50) means 50 percent per channel.
void setUpColorEditor(Korvo::Widgets::SupplememtColorWidget* editor)
{
    editor->setRValueRange(0, 100);
    editor->setGValueRange(0, 100);
    editor->setBValueRange(0, 100);
    editor->setAllValueRange(0, 100);
    editor->setRProperty("Supplement_red", true);
    editor->setGProperty("Supplement_green", true);
    editor->setBProperty("Supplement_blue", true);
    editor->setOpacityVisible(false);
    editor->setRWidgetVisible(false);
    editor->setGWidgetVisible(false);
    editor->setBWidgetVisible(false);
}

// The new row has no parent; the addLayout call that receives it takes ownership.
QHBoxLayout* groupRow(QWidget* group)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 8);
    row->addWidget(group);
    return row;
}

// The field order is red, green, blue, overall value, and initParm reads it back in the same
// order. For example QColor(40, 50, 60) with 70 gives m1 = 40, m2 = 50, m3 = 60 and m4 = 70.
s_RGBAll rgbAll(const QColor& color, int all)
{
    s_RGBAll value;
    value.m1 = color.red();
    value.m2 = color.green();
    value.m3 = color.blue();
    value.m4 = all;
    return value;
}

} // namespace

OutputSupplementColor::OutputSupplementColor(QWidget* parent)
    : Core::PropertyPopupSubWidget(parent)
{
    // Must come first, since the connections and initParm use the editors it creates.
    createWidgets();
    // enterWindow makes the same connection again. UniqueConnection refuses the duplicate, which
    // would otherwise run initParm twice for one change of selection.
    connect(Model::object_brige::instance(), &Model::object_brige::signal_selectedOutputsChanged, this,
            &OutputSupplementColor::initParm, Qt::UniqueConnection);
    createConnects();
    initParm();
    setLabelMaxLength();
}

void OutputSupplementColor::createWidgets()
{
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(8);
    m_layout->setContentsMargins(8, 0, 8, 16);
    m_brightness = new Korvo::Widgets::SupplememtColorWidget(this);
    m_contrast = new Korvo::Widgets::SupplememtColorWidget(this);
    setUpColorEditor(m_brightness);
    setUpColorEditor(m_contrast);
    m_gamma = new Korvo::Widgets::ZelkSliderLineEditWidget(this);
    m_hue = new Korvo::Widgets::ZelkSliderLineEditWidget(this);
    m_saturation = new Korvo::Widgets::ZelkSliderLineEditWidget(this);
    // The slider counts whole hundredths while its box shows decimals: position 25 reads 0.25, 100
    // reads 1.00 and 400 reads 4.00.
    m_gamma->setDoubleFlag(true);
    m_gamma->setDecimalsValue(2);
    m_gamma->setSpinBoxSingleStep(0.01);
    m_gamma->setRange(25, 400);
    // The box shows hundredths: without its own range it would keep the slider's 25..400,
    // widened only down to the values loaded, and clamp a step below them.
    m_gamma->setDoubleRange(0.25, 4.0);
    m_hue->setDoubleFlag(false);
    m_hue->setRange(-180, 180);
    m_saturation->setDoubleFlag(false);
    m_saturation->setRange(0, 100);
    m_brightnessGroup = new Korvo::Widgets::GroupWidget(this);
    m_contrastGroup = new Korvo::Widgets::GroupWidget(this);
    m_ghsGroup = new Korvo::Widgets::GroupWidget(this);
    m_reset = new QPushButton(this);
    m_reset->setAutoDefault(false);
    m_reset->setProperty("applyButton", true);
    m_spacer = new QLabel(this);
    m_spacer->setMinimumWidth(58);

    const auto editorRow = [](QWidget* editor) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 8, 0);
        row->addWidget(editor, 0, Qt::AlignLeft);
        return row;
    };
    m_layout->addLayout(groupRow(m_contrastGroup));
    m_layout->addLayout(editorRow(m_contrast));
    m_layout->addLayout(groupRow(m_brightnessGroup));
    m_layout->addLayout(editorRow(m_brightness));
    m_layout->addLayout(groupRow(m_ghsGroup));
    auto* column = new QVBoxLayout;
    column->setSpacing(8);
    column->setContentsMargins(0, 0, 8, 0);
    auto* resetRow = new QHBoxLayout;
    resetRow->setSpacing(8);
    resetRow->setContentsMargins(0, 0, 0, 0);
    resetRow->addWidget(m_spacer);
    resetRow->addSpacing(8);
    resetRow->addWidget(m_reset);
    resetRow->addStretch();
    column->addLayout(resetRow);
    for (QWidget* slider : {m_gamma, m_hue, m_saturation}) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(slider, 0, Qt::AlignLeft);
        column->addLayout(row);
    }
    column->addStretch();
    m_layout->addLayout(column);
    // Runs at the end because it writes to the editors, groups, button and spacer made above.
    retranslateUi();
}

void OutputSupplementColor::retranslateUi()
{
    m_brightnessGroup->setTitle(tr("Brightness"));
    m_contrastGroup->setTitle(tr("Contrast"));
    m_ghsGroup->setTitle(tr("Gamma/Hue/Saturation"));
    for (Korvo::Widgets::SupplememtColorWidget* editor : {m_brightness, m_contrast}) {
        editor->setRLableName(tr("Red"));
        editor->setGLableName(tr("Green"));
        editor->setBLableName(tr("Blue"));
        editor->setAllLableName(QString());
        editor->setButtonText(tr("Reset"));
    }
    m_reset->setText(tr("Reset"));
    m_gamma->setTitle(tr("Gamma"));
    m_hue->setTitle(tr("Hue"));
    m_saturation->setTitle(tr("Saturation"));
    // Titles differ in length between languages, so the common label width is measured again once
    // the new texts are in place. The tips hold translated text too and are rebuilt for the same
    // reason.
    setLabelMaxLength();
    updateTips();
}

void OutputSupplementColor::enterWindow()
{
    // The base class comes first, because initParm below does nothing as long as isLevave() is
    // true.
    Core::PropertyPopupSubWidget::enterWindow();
    connect(Model::object_brige::instance(), &Model::object_brige::signal_selectedOutputsChanged, this,
            &OutputSupplementColor::initParm, Qt::UniqueConnection);
    createConnects();
    // The page did not hear selection changes after leaveWindow, so the editors may show another
    // output's values until they are loaded here.
    initParm();
}

void OutputSupplementColor::leaveWindow()
{
    Core::PropertyPopupSubWidget::leaveWindow();
    disconnect(Model::object_brige::instance(), &Model::object_brige::signal_selectedOutputsChanged, this,
               &OutputSupplementColor::initParm);
    destroyConnects();
}

void OutputSupplementColor::createConnects()
{
    // A second set of connections would send each edit twice, so a filled list ends the call.
    // initParm, the resets and enterWindow can thus call this without asking first.
    if (!m_connections.isEmpty())
        return;
    using Color = Korvo::Widgets::SupplememtColorWidget;
    using Slider = Korvo::Widgets::ZelkSliderLineEditWidget;
    m_connections << connect(m_brightness, &Color::signal_rgbValueChanged, this,
                             &OutputSupplementColor::slot_brightnessRgbValueChanged)
                  << connect(m_contrast, &Color::signal_rgbValueChanged, this,
                             &OutputSupplementColor::slot_contrastRgbValueChanged)
                  << connect(m_gamma, QOverload<int>::of(&Slider::sig_CurValueChanged), this, &OutputSupplementColor::slot_GarmmaRgbValueChanged)
                  << connect(m_hue, QOverload<int>::of(&Slider::sig_CurValueChanged), this, &OutputSupplementColor::slot_hueRgbValueChanged)
                  << connect(m_saturation, QOverload<int>::of(&Slider::sig_CurValueChanged), this,
                             &OutputSupplementColor::slot_saturationRgbValueChanged)
                  << connect(m_brightness, &Color::signal_buttonClicked, this, &OutputSupplementColor::resetBrightness)
                  << connect(m_contrast, &Color::signal_buttonClicked, this, &OutputSupplementColor::resetContrast)
                  << connect(m_reset, &QPushButton::clicked, this, &OutputSupplementColor::resetGammaHueSaturation);
}

void OutputSupplementColor::destroyConnects()
{
    for (const QMetaObject::Connection& c : m_connections)
        disconnect(c);
    // Disconnecting does not empty the list, and createConnects would take the dead entries for
    // live connections and never connect again.
    m_connections.clear();
}

// Sends a single key and value to the first selected output only, even when several are selected.
// A failure does not loop: initParm cuts the editors' connections while it restores their values.
// The caller's name serves the log alone.
void OutputSupplementColor::send(int key, const any& value, const char* caller)
{
    Model::Output* o = firstSelectedOutput();
    if (!o)
        return;
    if (!Tarvik::OutputControl(o).updateColorData({{Model::Output::ParameterType(key), value}})) {
        qDebug() << caller << "modify model's color data failure ";
        // The editors show again what the device holds.
        initParm();
    }
}

void OutputSupplementColor::slot_brightnessRgbValueChanged(const QColor& color, int all)
{
    send(Model::Output::RgbBrightness, any(rgbAll(color, all)), Q_FUNC_INFO);
}

void OutputSupplementColor::slot_contrastRgbValueChanged(const QColor& color, int all)
{
    send(Model::Output::RgbContrast, any(rgbAll(color, all)), Q_FUNC_INFO);
}

void OutputSupplementColor::slot_GarmmaRgbValueChanged(int value)
{
    // Turns the slider's hundredths back into the factor the model stores, so 115 becomes 1.15.
    // initParm does the reverse.
    send(Model::Output::Gamma, any(double(value) / 100.0), Q_FUNC_INFO);
}

void OutputSupplementColor::slot_hueRgbValueChanged(int value)
{
    send(Model::Output::Tone, any(value), Q_FUNC_INFO);
}

void OutputSupplementColor::slot_saturationRgbValueChanged(int value)
{
    send(Model::Output::Saturation, any(value), Q_FUNC_INFO);
}

// The resets set their editors with the editors' connections held off, then send each
// key once.
void OutputSupplementColor::resetBrightness()
{
    // Remembers whether the editors were connected, so that a reset does not connect a page that
    // was disconnected before it.
    const bool connected = !m_connections.isEmpty();
    destroyConnects();
    m_brightness->setAllValue(50);
    m_brightness->setValue(QColor(50, 50, 50));
    if (connected)
        createConnects();
    slot_brightnessRgbValueChanged(QColor(50, 50, 50), 50);
}

void OutputSupplementColor::resetContrast()
{
    const bool connected = !m_connections.isEmpty();
    destroyConnects();
    m_contrast->setAllValue(50);
    m_contrast->setValue(QColor(50, 50, 50));
    if (connected)
        createConnects();
    slot_contrastRgbValueChanged(QColor(50, 50, 50), 50);
}

void OutputSupplementColor::resetGammaHueSaturation()
{
    const bool connected = !m_connections.isEmpty();
    destroyConnects();
    m_gamma->setCurValue(100);
    m_hue->setCurValue(0);
    m_saturation->setCurValue(50);
    if (connected)
        createConnects();
    // The three values go out as separate changes: gamma 1.0, hue 0 and saturation 50. If one is
    // refused, send reloads the editors and the others are still sent.
    slot_GarmmaRgbValueChanged(100);
    slot_hueRgbValueChanged(0);
    slot_saturationRgbValueChanged(50);
}

void OutputSupplementColor::initParm()
{
    if (isLevave())
        return;
    Model::Output* o = firstSelectedOutput();
    if (!o) {
        setEnabled(false);
        return;
    }
    setEnabled(true);
    // From here to createConnects the editors are silent, so new values reach them without being
    // taken for edits. An early return added in between would leave the page deaf to its own
    // controls.
    destroyConnects();
    const s_RGBAll brightness = o->getBrightnessRGB();
    m_brightness->setAllValue(brightness.m4);
    m_brightness->setValue(QColor(brightness.m1, brightness.m2, brightness.m3));
    const s_RGBAll contrast = o->getContrastRGB();
    m_contrast->setAllValue(contrast.m4);
    m_contrast->setValue(QColor(contrast.m1, contrast.m2, contrast.m3));
    const auto& color = o->getColorProperty();
    // Rounded, so that a stored 1.15 shows 1.15 and is not sent back as 1.14.
    m_gamma->setCurValue(qRound(color.getGamma() * 100));
    m_hue->setCurValue(color.getTone());
    m_saturation->setCurValue(color.getSaturation());
    // Has to follow the setEnabled(true) above, as it may disable the page again for a frozen
    // screen.
    updateEnabledState();
    updateTips();
    createConnects();
}

void OutputSupplementColor::updateEnabledState()
{
    const auto device = Model::object_brige::instance()->activeDevice();
    Model::Output* o = firstSelectedOutput();
    if (!device || !o)
        return;
    const auto screen = firstScreenOf(*device, o);
    // An output that no ordinary screen holds, for instance one used by an AUX screen only, does
    // not get here and keeps the state initParm gave the page.
    if (screen)
        setEnabled(!screen->isPGMFrozen());
}

void OutputSupplementColor::updateTips()
{
    // The tips are cleared before the checks, so an early return cannot leave the frozen message
    // of an earlier output standing.
    for (Korvo::Widgets::GroupWidget* group : {m_brightnessGroup, m_contrastGroup, m_ghsGroup}) {
        group->setTip(QString());
        group->setTipVisible(false);
    }
    const auto device = Model::object_brige::instance()->activeDevice();
    Model::Output* o = firstSelectedOutput();
    if (!device || !o)
        return;
    const auto screen = firstScreenOf(*device, o);
    // The same condition as in updateEnabledState; keep the two alike, so that a page disabled by
    // a freeze also says why.
    if (screen && screen->isPGMFrozen()) {
        for (Korvo::Widgets::GroupWidget* group : {m_brightnessGroup, m_contrastGroup, m_ghsGroup}) {
            group->setTip(tr("(PGM is frozen, cannot be adjusted temporarily)"));
            group->setTipVisible(true);
        }
    }
}

int OutputSupplementColor::calLabelMaxLength() const
{
    const QFontMetrics metrics(font());
    // Asking the contrast editor is enough, because retranslateUi gives both colour editors the
    // same label texts. With 40 from it and titles of 52, 30 and 80 pixels, the result is 80 + 12
    // = 92.
    int widest = m_contrast->getMaxLabel();
    for (const auto* slider : {m_gamma, m_hue, m_saturation})
        widest = qMax(widest, metrics.horizontalAdvance(slider->getTitle()));
    return widest + 12;
}

void OutputSupplementColor::setLabelMaxLength()
{
    const int width = calLabelMaxLength();
    m_brightness->setAllLabelWidth(width);
    m_contrast->setAllLabelWidth(width);
    for (auto* slider : {m_gamma, m_hue, m_saturation})
        slider->setNameLabelLength(width);
    // Takes the place of the initial minimum of 58 and gives the spacer the width of the name
    // column, so the Reset button lines up with the sliders below and not with their names.
    m_spacer->setFixedWidth(width);
}

} // namespace Internal
} // namespace Selvane
