/*
 * Edits the brightness, contrast, gamma, hue and saturation of the first selected input. refresh()
 * copies the input's values into the editors, and each editor's change goes through its slot into
 * a one-entry parameter map that send() hands to the input control. The editors are disconnected
 * whenever code sets their values, so that only the user's changes are sent. A refused change
 * brings the input's values back through refresh(). enterWindow() and leaveWindow() tie the panel
 * to the selection only while it is in use.
 */
#include "inputsupplementcolor.h"

#include "lindorhelpers.h"

#include <korvowidgets/groupwidget.h>
#include <korvowidgets/supplememtcolorwidget.h>
#include <korvowidgets/zelkslidereditwidget.h>

#include <model/device.h>
#include <model/objectbrige.h>
#include <model/rgball.h>

#include <tarvik/inputcontrol.h>

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace Lindor {
namespace Internal {

namespace {

// All channels run from 0 to 100, not 0 to 255, so the QColor objects exchanged with this editor
// carry percentages.
void setUpColorEditor(Korvo::Widgets::SupplememtColorWidget* editor)
{
    editor->setRValueRange(0, 100);
    editor->setGValueRange(0, 100);
    editor->setBValueRange(0, 100);
    editor->setAllValueRange(0, 100);
    editor->setRWidgetVisible(false);
    editor->setGWidgetVisible(false);
    editor->setBWidgetVisible(false);
    editor->setOpacityVisible(false);
    editor->setAllLableName(QString());
    editor->setRProperty("Supplement_red", true);
    editor->setGProperty("Supplement_green", true);
    editor->setBProperty("Supplement_blue", true);
}

QHBoxLayout* groupRow(QWidget* group)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 8);
    row->addWidget(group);
    return row;
}

} // namespace

InputSupplementColor::InputSupplementColor(QWidget* parent)
    : Core::PropertyPopupSubWidget(parent)
{
    createWidgets();
    createConnects();
    // Each change of the selection reloads the panel. The connection is made here too, so the
    // panel follows the selection even before the first enterWindow().
    connect(Model::object_brige::instance(), &Model::object_brige::signal_selectedInputsChanged, this,
            &InputSupplementColor::refresh, Qt::UniqueConnection);
    refresh();
    setLabelWidths();
    retranslateUi();
}

InputSupplementColor::~InputSupplementColor() = default;

void InputSupplementColor::createWidgets()
{
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(8);
    m_layout->setContentsMargins(8, 0, 8, 8);

    m_contrastGroup = new Korvo::Widgets::GroupWidget(this);
    m_contrast = new Korvo::Widgets::SupplememtColorWidget(this);
    setUpColorEditor(m_contrast);
    m_layout->addLayout(groupRow(m_contrastGroup));
    auto* contrastRow = new QHBoxLayout;
    contrastRow->setSpacing(0);
    contrastRow->setContentsMargins(0, 0, 8, 0);
    contrastRow->addWidget(m_contrast, 0, Qt::AlignLeft | Qt::AlignTop);
    m_layout->addLayout(contrastRow);

    m_brightnessGroup = new Korvo::Widgets::GroupWidget(this);
    m_brightness = new Korvo::Widgets::SupplememtColorWidget(this);
    setUpColorEditor(m_brightness);
    m_layout->addLayout(groupRow(m_brightnessGroup));
    auto* brightnessRow = new QHBoxLayout;
    brightnessRow->setSpacing(0);
    brightnessRow->setContentsMargins(0, 0, 8, 0);
    brightnessRow->addWidget(m_brightness, 0, Qt::AlignLeft);
    m_layout->addLayout(brightnessRow);

    m_gammaGroup = new Korvo::Widgets::GroupWidget(this);
    m_layout->addLayout(groupRow(m_gammaGroup));
    auto* block = new QVBoxLayout;
    block->setSpacing(8);
    block->setContentsMargins(0, 0, 8, 0);
    auto* resetRow = new QHBoxLayout;
    resetRow->setSpacing(8);
    resetRow->setContentsMargins(8, 0, 0, 0);
    m_spacer = new QLabel(this);
    m_spacer->setMinimumWidth(58);
    m_reset = new QPushButton(this);
    m_reset->setProperty("applyButton", true);
    // In a dialog an auto-default button can be pressed by the Enter key, which would reset the
    // values while a number is being typed.
    m_reset->setAutoDefault(false);
    resetRow->addWidget(m_spacer);
    resetRow->addWidget(m_reset);
    resetRow->addStretch();
    block->addLayout(resetRow);

    m_gamma = new Korvo::Widgets::ZelkSliderLineEditWidget(this);
    m_gamma->setDoubleFlag(true);
    m_gamma->setDecimalsValue(2);
    m_gamma->setSpinBoxSingleStep(0.01);
    // The slider works in whole hundredths of the gamma shown: 25 stands for 0.25, 100 for 1.00
    // and 400 for 4.00. Both ranges have to keep this factor of 100, which refresh() and the gamma
    // slot also use.
    m_gamma->setRange(25, 400);
    m_gamma->setDoubleRange(0.25, 4.0);
    m_hue = new Korvo::Widgets::ZelkSliderLineEditWidget(this);
    m_hue->setRange(-180, 180);
    m_saturation = new Korvo::Widgets::ZelkSliderLineEditWidget(this);
    m_saturation->setRange(0, 100);
    for (auto* editor : {m_gamma, m_hue, m_saturation})
        block->addWidget(editor, 0, Qt::AlignLeft);
    m_layout->addLayout(block);
    m_layout->addStretch();
}

void InputSupplementColor::createConnects()
{
    using Korvo::Widgets::SupplememtColorWidget;
    using Korvo::Widgets::ZelkSliderLineEditWidget;
    // The change signal is overloaded; the cast picks the version with the int value.
    const auto intSignal = static_cast<void (ZelkSliderLineEditWidget::*)(int)>(&ZelkSliderLineEditWidget::sig_CurValueChanged);
    // Unique connections make a repeated call harmless: enterWindow() may run while the editors
    // are still connected, and a change must not be sent twice.
    connect(m_brightness, &SupplememtColorWidget::signal_buttonClicked, this, &InputSupplementColor::resetBrightness,
            Qt::UniqueConnection);
    connect(m_contrast, &SupplememtColorWidget::signal_buttonClicked, this, &InputSupplementColor::resetContrast,
            Qt::UniqueConnection);
    connect(m_brightness, &SupplememtColorWidget::signal_rgbValueChanged, this,
            &InputSupplementColor::slot_brightnessRgbValueChanged, Qt::UniqueConnection);
    connect(m_contrast, &SupplememtColorWidget::signal_rgbValueChanged, this,
            &InputSupplementColor::slot_contrastRgbValueChanged, Qt::UniqueConnection);
    connect(m_gamma, intSignal, this, &InputSupplementColor::slot_GarmmaRgbValueChanged, Qt::UniqueConnection);
    connect(m_hue, intSignal, this, &InputSupplementColor::slot_hueRgbValueChanged, Qt::UniqueConnection);
    connect(m_saturation, intSignal, this, &InputSupplementColor::slot_saturationRgbValueChanged, Qt::UniqueConnection);
    connect(m_reset, &QPushButton::clicked, this, &InputSupplementColor::resetGammaHueSaturation, Qt::UniqueConnection);
}

void InputSupplementColor::destroyConnects()
{
    // Cuts everything that runs from this editor to the panel, whatever the signal. The selection
    // signal comes from another sender and stays connected.
    disconnect(m_brightness, nullptr, this, nullptr);
    disconnect(m_contrast, nullptr, this, nullptr);
    disconnect(m_gamma, nullptr, this, nullptr);
    disconnect(m_hue, nullptr, this, nullptr);
    disconnect(m_saturation, nullptr, this, nullptr);
    disconnect(m_reset, nullptr, this, nullptr);
}

void InputSupplementColor::refresh()
{
    // Setting the editors below must not look like a change by the user, or the values just read
    // would be sent back. Without a selected input the editors keep their values and stay
    // disconnected until a later refresh finds one.
    destroyConnects();
    const Model::weak_RInput input = firstSelectedInput();
    if (!input)
        return;
    const s_RGBAll brightness = input->getBrightnessRGB();
    m_brightness->setAllValue(brightness.all());
    m_brightness->setValue(QColor(brightness.r(), brightness.g(), brightness.b()));
    const s_RGBAll contrast = input->getContrastRGB();
    m_contrast->setAllValue(contrast.all());
    m_contrast->setValue(QColor(contrast.r(), contrast.g(), contrast.b()));
    // Rounded: 0.29 x 100 is 28.999... in binary and must read back as 29.
    m_gamma->setCurValue(qRound(input->getColorProperty().getGamma() * 100.0));
    m_hue->setCurValue(input->getColorProperty().getTone());
    m_saturation->setCurValue(input->getColorProperty().getSaturation());
    updateEnabledState();
    updateFrozenTips();
    // Connected last, when all editors hold the input's values.
    createConnects();
}

void InputSupplementColor::updateEnabledState()
{
    // Enabled first, so that a panel locked for the previous input opens again when the new one is
    // not frozen.
    setEnabled(true);
    // Any frozen PGM that shows the input keeps its picture from being adjusted.
    if (shownOnFrozenProgram(liveActiveDevice(), firstSelectedInput()))
        setEnabled(false);
}

void InputSupplementColor::updateFrozenTips()
{
    const bool frozen = shownOnFrozenProgram(liveActiveDevice(), firstSelectedInput());
    // The tip tells the user why the panel is locked; otherwise it is emptied and hidden. The text
    // is translated here, which is why retranslateUi() calls this method too.
    const QString tip = frozen ? tr("(PGM is frozen, cannot be adjusted temporarily)") : QString();
    for (auto* group : {m_brightnessGroup, m_contrastGroup, m_gammaGroup}) {
        group->setTip(tip);
        group->setTipVisible(frozen);
    }
}

// The common end of all value slots. The handler's name serves the log alone; the slots pass their
// own Q_FUNC_INFO, so a failure shows which value was refused.
void InputSupplementColor::send(const Tarvik::InputParameters& map, const char* handler)
{
    const Model::weak_RInput input = firstSelectedInput();
    if (!input)
        return;
    if (!Tarvik::InputControl(input.data()).updateColorData(map)) {
        qDebug().noquote() << handler << "modify model's color data failure ";
        // The device kept its value: show it again, and once more when the editor's
        // notification is over, which puts the refused value back into its box (the box
        // would send it again when it loses the focus).
        refresh();
        // A delay of 0 runs the lambda once control is back in the event loop. With the panel as
        // context it is dropped if the panel is destroyed first, and the check skips a panel that
        // has been left meanwhile.
        QTimer::singleShot(0, this, [this] {
            if (!isLevave())
                refresh();
        });
    }
}

void InputSupplementColor::slot_brightnessRgbValueChanged(const QColor& color, int value)
{
    Tarvik::InputParameters map;
    // The three channels and the overall level always travel together, so a change of one also
    // sends the other three as the editor shows them.
    map[Model::Input::RgbBrightness] = s_RGBAll(color.red(), color.green(), color.blue(), value);
    send(map, Q_FUNC_INFO);
}

void InputSupplementColor::slot_contrastRgbValueChanged(const QColor& color, int value)
{
    Tarvik::InputParameters map;
    map[Model::Input::RgbContrast] = s_RGBAll(color.red(), color.green(), color.blue(), value);
    send(map, Q_FUNC_INFO);
}

void InputSupplementColor::slot_GarmmaRgbValueChanged(int value)
{
    Tarvik::InputParameters map;
    // Back from hundredths to the real value: 29 becomes 0.29, the inverse of the rounding in
    // refresh().
    map[Model::Input::Gamma] = double(value) / 100.0;
    send(map, Q_FUNC_INFO);
}

void InputSupplementColor::slot_hueRgbValueChanged(int value)
{
    Tarvik::InputParameters map;
    map[Model::Input::Tone] = value;
    send(map, Q_FUNC_INFO);
}

void InputSupplementColor::slot_saturationRgbValueChanged(int value)
{
    Tarvik::InputParameters map;
    map[Model::Input::Saturation] = value;
    send(map, Q_FUNC_INFO);
}

void InputSupplementColor::resetBrightness()
{
    const QColor neutral(50, 50, 50, 255);
    // The two setters run disconnected, so no half-reset mix of new level and old channels can go
    // out. The slot is then called once by hand and sends 50 for all four values.
    destroyConnects();
    m_brightness->setAllValue(50);
    m_brightness->setValue(neutral);
    createConnects();
    slot_brightnessRgbValueChanged(neutral, 50);
}

void InputSupplementColor::resetContrast()
{
    const QColor neutral(50, 50, 50, 255);
    // Silent while the editor is set, as for the brightness, followed by one explicit send.
    destroyConnects();
    m_contrast->setAllValue(50);
    m_contrast->setValue(neutral);
    createConnects();
    slot_contrastRgbValueChanged(neutral, 50);
}

void InputSupplementColor::resetGammaHueSaturation()
{
    destroyConnects();
    m_gamma->setCurValue(100);
    m_hue->setCurValue(0);
    m_saturation->setCurValue(50);
    createConnects();
    // Three separate sends, each with a fixed number and not with the editor's value. If the gamma
    // is refused, refresh() puts old values back into the editors, yet hue 0 and saturation 50 are
    // still sent. Gamma 100 arrives as 1.0.
    slot_GarmmaRgbValueChanged(100);
    slot_hueRgbValueChanged(0);
    slot_saturationRgbValueChanged(50);
}

void InputSupplementColor::enterWindow()
{
    qDebug().noquote() << Q_FUNC_INFO << "enterWindow";
    PropertyPopupSubWidget::enterWindow();
    createConnects();
    connect(Model::object_brige::instance(), &Model::object_brige::signal_selectedInputsChanged, this,
            &InputSupplementColor::refresh, Qt::UniqueConnection);
    // Catches up with selection or value changes made while the panel was not listening.
    refresh();
}

void InputSupplementColor::leaveWindow()
{
    PropertyPopupSubWidget::leaveWindow();
    // A panel that has been left no longer reloads with each new selection; enterWindow() restores
    // the connection.
    disconnect(Model::object_brige::instance(), &Model::object_brige::signal_selectedInputsChanged, this,
               &InputSupplementColor::refresh);
    destroyConnects();
}

// Gives all editors one label width so that their sliders line up. If the contrast labels need 45
// pixels and the widest title 52, each label gets 52 + 12 = 64.
void InputSupplementColor::setLabelWidths()
{
    const QFontMetrics metrics(font());
    // Asking the contrast editor is enough for both colour editors, since retranslateUi() gives
    // them the same texts.
    int width = m_contrast->getMaxLabel();
    for (auto* editor : {m_gamma, m_hue, m_saturation})
        width = std::max(width, metrics.horizontalAdvance(editor->getTitle()));
    width += 12;
    m_brightness->setAllLabelWidth(width);
    m_contrast->setAllLabelWidth(width);
    for (auto* editor : {m_gamma, m_hue, m_saturation})
        editor->setNameLabelLength(width);
    // The spacer is as wide as the labels, which keeps the reset button in line with the sliders
    // below it.
    m_spacer->setFixedWidth(width);
}

void InputSupplementColor::retranslateUi()
{
    m_brightnessGroup->setTitle(tr("Brightness"));
    m_contrastGroup->setTitle(tr("Contrast"));
    for (auto* editor : {m_brightness, m_contrast}) {
        editor->setRLableName(tr("Red"));
        editor->setGLableName(tr("Green"));
        editor->setBLableName(tr("Blue"));
        editor->setAllLableName(QString());
        editor->setButtonText(tr("Reset"));
    }
    m_gammaGroup->setTitle(tr("Gamma/Hue/Saturation"));
    m_reset->setText(tr("Reset"));
    m_gamma->setTitle(tr("Gamma"));
    m_hue->setTitle(tr("Hue"));
    m_saturation->setTitle(tr("Saturation"));
    // Must follow the new titles, as the widths are measured from them and differ from language to
    // language.
    setLabelWidths();
    updateFrozenTips();
}

} // namespace Internal
} // namespace Lindor
