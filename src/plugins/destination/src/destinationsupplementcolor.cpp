/*
 * Shows and edits the colour settings of the active screen: brightness and contrast as red, green,
 * blue and overall values, plus gamma, hue and saturation. A change in a control reaches its slot,
 * which passes one field to send(), and a refused change leads to a queued reload from the screen.
 * Entering the page connects the signals and then loads the values; loading drops the control
 * connections while it fills the editors, so that the values are not sent back. The screen is not
 * stored but asked for anew in each step, and without outputs the controls are disabled and the
 * slots send nothing.
 */
#include "destinationsupplementcolor.h"

#include "screenpagefields.h"

#include <korvowidgets/groupwidget.h>
#include <korvowidgets/supplememtcolorwidget.h>
#include <korvowidgets/zelkslidereditwidget.h>

#include <model/objectbrige.h>
#include <model/rgball.h>
#include <model/screenbase.h>

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace Destination {
namespace Internal {

namespace {

using Korvo::Widgets::SupplememtColorWidget;
using Korvo::Widgets::ZelkSliderLineEditWidget;

// The cast selects the signal form that carries an int. Gamma uses it too, so its slot receives
// hundredths and not the decimal number shown to the user.
const auto kIntValue = static_cast<void (ZelkSliderLineEditWidget::*)(int)>(&ZelkSliderLineEditWidget::sig_CurValueChanged);

// The result can be null, so callers test it before they use the screen.
std::shared_ptr<Model::ScreenBase> activeScreen()
{
    return Model::object_brige::instance()->getActiveScreen();
}

// The returned row has no parent yet. The caller must add it to a layout, which then takes
// ownership of it.
QHBoxLayout* headerRow(QWidget* group)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 8);
    row->addWidget(group);
    return row;
}

// Brightness and contrast share this setup, so both work on the same scale. The channel widgets
// are hidden, but their ranges still matter because the channel values are loaded and sent along
// with the overall one.
void setUpColorEditor(SupplememtColorWidget* editor)
{
    editor->setRProperty("Supplement_red", true);
    editor->setGProperty("Supplement_green", true);
    editor->setBProperty("Supplement_blue", true);
    // Channels run from 0 to 100, not to 255. The QColor objects exchanged with this editor are
    // therefore just carriers for three such numbers, and 50 is the middle.
    editor->setRValueRange(0, 100);
    editor->setGValueRange(0, 100);
    editor->setBValueRange(0, 100);
    editor->setAllValueRange(0, 100);
    editor->setOpacityVisible(false);
    editor->setRWidgetVisible(false);
    editor->setGWidgetVisible(false);
    editor->setBWidgetVisible(false);
}

} // namespace

DestinationSupplementColor::DestinationSupplementColor(QWidget* parent)
    : Core::PropertyPopupSubWidget(parent)
{
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setSpacing(8);
    m_mainLayout->setContentsMargins(8, 0, 8, 8);

    // Adds the row to the main layout at once, so the order of the calls below is the order on the
    // page: a header must be added before its editor.
    const auto editorRow = [this](SupplememtColorWidget* editor) {
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        row->setContentsMargins(8, 0, 8, 0);
        row->setAlignment(Qt::AlignLeft);
        row->addWidget(editor);
        m_mainLayout->addLayout(row);
    };
    m_contrastGroup = new Korvo::Widgets::GroupWidget(this);
    m_contrastWidget = new SupplememtColorWidget(this);
    setUpColorEditor(m_contrastWidget);
    m_mainLayout->addLayout(headerRow(m_contrastGroup));
    editorRow(m_contrastWidget);

    m_brightnessGroup = new Korvo::Widgets::GroupWidget(this);
    m_brightnessWidget = new SupplememtColorWidget(this);
    setUpColorEditor(m_brightnessWidget);
    m_mainLayout->addLayout(headerRow(m_brightnessGroup));
    editorRow(m_brightnessWidget);

    m_gammaHueSaturationGroup = new Korvo::Widgets::GroupWidget(this);
    m_mainLayout->addLayout(headerRow(m_gammaHueSaturationGroup));
    auto* block = new QVBoxLayout;
    block->setSpacing(8);
    block->setContentsMargins(0, 0, 8, 0);
    auto* resetRow = new QHBoxLayout;
    resetRow->setSpacing(8);
    resetRow->setContentsMargins(0, 0, 0, 0);
    m_resetRowLabel = new QLabel(this);
    // This minimum holds just until updateLabelWidths() runs at the end of construction, because
    // setFixedWidth() replaces it there.
    m_resetRowLabel->setMinimumWidth(58);
    m_resetButton = new QPushButton(this);
    // In a dialog an auto-default button can be triggered by Enter, so confirming a typed number
    // could otherwise reset the three values.
    m_resetButton->setAutoDefault(false);
    m_resetButton->setProperty("applyButton", true);
    resetRow->addWidget(m_resetRowLabel);
    resetRow->addSpacing(16);
    resetRow->addWidget(m_resetButton);
    resetRow->addStretch();
    block->addLayout(resetRow);

    m_gammaEdit = new ZelkSliderLineEditWidget(this);
    m_gammaEdit->setDecimalsValue(2);
    m_gammaEdit->setSpinBoxSingleStep(0.01);
    m_gammaEdit->setDoubleFlag(true);
    // The integer and decimal ranges describe the same span at a factor of 100: 25 is 0.25 and 400
    // is 4.0, and one integer step matches the 0.01 step. Change them together, along with the
    // division in slot_GarmmaRgbValueChanged() and the reset value 100.
    m_gammaEdit->setRange(25, 400);
    m_gammaEdit->setDoubleRange(0.25, 4.0);
    m_hueEdit = new ZelkSliderLineEditWidget(this);
    m_hueEdit->setDoubleFlag(false);
    // The range is signed with 0 as the neutral hue, while saturation below runs from 0 to 100 and
    // resets to its middle, 50.
    m_hueEdit->setRange(-180, 180);
    m_saturationEdit = new ZelkSliderLineEditWidget(this);
    m_saturationEdit->setDoubleFlag(false);
    m_saturationEdit->setRange(0, 100);
    for (ZelkSliderLineEditWidget* slider : {m_gammaEdit, m_hueEdit, m_saturationEdit}) {
        slider->setLabelProperty("StaticLable", true);
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        row->setContentsMargins(8, 0, 0, 0);
        row->setAlignment(Qt::AlignLeft);
        row->addWidget(slider);
        block->addLayout(row);
    }
    block->addStretch();
    m_mainLayout->addLayout(block);

    // Must come last, since it dereferences the groups, editors and button created above.
    retranslateUi();
}

// The child widgets were created with this page as parent, so Qt deletes them with it and nothing
// has to be freed here.
DestinationSupplementColor::~DestinationSupplementColor() = default;

void DestinationSupplementColor::retranslateUi()
{
    m_brightnessGroup->setTitle(tr("Brightness"));
    m_contrastGroup->setTitle(tr("Contrast"));
    for (SupplememtColorWidget* editor : {m_brightnessWidget, m_contrastWidget}) {
        editor->setRLableName(tr("Red"));
        editor->setGLableName(tr("Green"));
        editor->setBLableName(tr("Blue"));
        editor->setAllLableName(QString());
        editor->setButtonText(tr("Reset"));
    }
    m_gammaHueSaturationGroup->setTitle(tr("Gamma/Hue/Saturation"));
    m_resetButton->setText(tr("Reset"));
    m_gammaEdit->setTitle(tr("Gamma"));
    m_hueEdit->setTitle(tr("Hue"));
    m_saturationEdit->setTitle(tr("Saturation"));
    // The widths are measured from the titles just set, so this has to follow them; run earlier,
    // it would size the columns for the previous language.
    updateLabelWidths();
}

void DestinationSupplementColor::enterWindow()
{
    PropertyPopupSubWidget::enterWindow();
    // Connecting before loading matters when there is no screen or it has no outputs: the load
    // then returns early without connecting, and this call is what lets the page notice a later
    // change of the active screen.
    createConnects();
    slot_activeScreenChanged();
}

void DestinationSupplementColor::leaveWindow()
{
    PropertyPopupSubWidget::leaveWindow();
    destroyConnects();
    // The output signals are dropped separately because destroyConnects() leaves them alone; it
    // also runs in the middle of each load, when they have to stay connected.
    if (const auto screen = activeScreen()) {
        disconnect(screen.get(), &Model::ScreenBase::signal_OutputAdded, this,
                   &DestinationSupplementColor::slot_outputsChanged);
        disconnect(screen.get(), &Model::ScreenBase::signal_OutputRemoved, this,
                   &DestinationSupplementColor::slot_outputsChanged);
    }
}

// May run repeatedly, for example from enterWindow() and again at the end of the load that
// follows. Qt::UniqueConnection refuses a second identical connection, so a change is not handled
// twice.
void DestinationSupplementColor::createConnects()
{
    auto* hub = Model::object_brige::instance();
    connect(hub, &Model::object_brige::signal_setActiveScreen, this,
            &DestinationSupplementColor::slot_activeScreenChanged, Qt::UniqueConnection);
    connect(hub, &Model::object_brige::signal_activedAuxScreenChanged, this,
            &DestinationSupplementColor::slot_activeScreenChanged, Qt::UniqueConnection);
    connect(m_brightnessWidget, &SupplememtColorWidget::signal_rgbValueChanged, this,
            &DestinationSupplementColor::slot_brightnessRgbValueChanged, Qt::UniqueConnection);
    connect(m_contrastWidget, &SupplememtColorWidget::signal_rgbValueChanged, this,
            &DestinationSupplementColor::slot_contrastRgbValueChanged, Qt::UniqueConnection);
    connect(m_gammaEdit, kIntValue, this, &DestinationSupplementColor::slot_GarmmaRgbValueChanged, Qt::UniqueConnection);
    connect(m_hueEdit, kIntValue, this, &DestinationSupplementColor::slot_hueRgbValueChanged, Qt::UniqueConnection);
    connect(m_saturationEdit, kIntValue, this, &DestinationSupplementColor::slot_saturationRgbValueChanged,
            Qt::UniqueConnection);
    connect(m_brightnessWidget, &SupplememtColorWidget::signal_buttonClicked, this,
            &DestinationSupplementColor::resetBrightness, Qt::UniqueConnection);
    connect(m_contrastWidget, &SupplememtColorWidget::signal_buttonClicked, this,
            &DestinationSupplementColor::resetContrast, Qt::UniqueConnection);
    // Unique connections do not work for lambdas, so the old one is removed first. Otherwise a
    // second run would add another lambda, and one click would send the three values twice.
    disconnect(m_resetButton, nullptr, this, nullptr);
    connect(m_resetButton, &QPushButton::clicked, this, [this] {
        // The values are in slider units, so 100 is sent as gamma 1.0. The slots are called
        // directly, making three independent changes: if one is refused, the others are still
        // sent. The sliders move in settle(), after a value has been accepted.
        slot_GarmmaRgbValueChanged(100);
        slot_hueRgbValueChanged(0);
        slot_saturationRgbValueChanged(50);
    });
}

// Used both when leaving the page and to silence the controls during a load. The active-screen
// signals are dropped as well, so whoever calls this for a load must call createConnects()
// afterwards.
void DestinationSupplementColor::destroyConnects()
{
    auto* hub = Model::object_brige::instance();
    disconnect(hub, &Model::object_brige::signal_setActiveScreen, this,
               &DestinationSupplementColor::slot_activeScreenChanged);
    disconnect(hub, &Model::object_brige::signal_activedAuxScreenChanged, this,
               &DestinationSupplementColor::slot_activeScreenChanged);
    // The null signal and slot remove every connection from these controls to this page, including
    // any made elsewhere, while connections to other receivers stay. The list type is spelled out
    // because the pointers have different types and could not be deduced to a common one.
    for (QObject* control : std::initializer_list<QObject*>{m_brightnessWidget, m_contrastWidget, m_gammaEdit, m_hueEdit,
                                                            m_saturationEdit, m_resetButton})
        disconnect(control, nullptr, this, nullptr);
}

void DestinationSupplementColor::slot_activeScreenChanged()
{
    const auto screen = activeScreen();
    if (!screen)
        return;
    // Disconnecting first keeps a single connection per signal when the same screen is announced
    // again; otherwise one added output would run slot_outputsChanged() several times.
    disconnect(screen.get(), &Model::ScreenBase::signal_OutputAdded, this, &DestinationSupplementColor::slot_outputsChanged);
    disconnect(screen.get(), &Model::ScreenBase::signal_OutputRemoved, this,
               &DestinationSupplementColor::slot_outputsChanged);
    connect(screen.get(), &Model::ScreenBase::signal_OutputAdded, this, &DestinationSupplementColor::slot_outputsChanged);
    connect(screen.get(), &Model::ScreenBase::signal_OutputRemoved, this, &DestinationSupplementColor::slot_outputsChanged);
    loadColorValues();
    updateFrozenTip();
}

// Looks at the screen's output list and not at the signal's argument, so the enabled state follows
// what getOutputs() holds at this moment.
void DestinationSupplementColor::slot_outputsChanged()
{
    updateEnabled();
    updateFrozenTip();
}

void DestinationSupplementColor::updateEnabled()
{
    const auto screen = activeScreen();
    // The null test comes first, so a missing screen gives false without touching the output list.
    const bool enabled = screen && !screen->getOutputs().isEmpty();
    for (QWidget* control : std::initializer_list<QWidget*>{m_contrastWidget, m_brightnessWidget, m_hueEdit, m_gammaEdit,
                                                            m_saturationEdit, m_resetButton})
        control->setEnabled(enabled);
}

void DestinationSupplementColor::loadColorValues()
{
    // Runs before the early return so that the controls are also disabled when there is nothing to
    // load.
    updateEnabled();
    const auto screen = activeScreen();
    if (!screen || screen->getOutputs().isEmpty())
        return;
    // Without this, filling the editors would look like user input, and the values just read would
    // be sent to the device again. The early return above lies before this line, so it leaves the
    // connections intact.
    destroyConnects();
    const Model::ColorProperty color = screen->getColorProperty();
    const s_RGBAll brightness = color.getRgbBrightness();
    m_brightnessWidget->setAllValue(brightness.all());
    // The channel numbers are only packed into a QColor here. The overall value has no place in it
    // and is set separately.
    m_brightnessWidget->setValue(QColor(brightness.r(), brightness.g(), brightness.b()));
    const s_RGBAll contrast = color.getRgbContrast();
    m_contrastWidget->setAllValue(contrast.all());
    m_contrastWidget->setValue(QColor(contrast.r(), contrast.g(), contrast.b()));
    // The slider counts in hundredths, so the stored gamma has to be converted first; hue and
    // saturation are passed on unchanged.
    m_gammaEdit->setCurValue(gammaToEditor(color.getGamma()));
    m_hueEdit->setCurValue(color.getTone());
    m_saturationEdit->setCurValue(color.getSaturation());
    createConnects();
}

// Sends one field of the active screen and tells the caller whether its control may keep the new
// value. Callers must have checked that a screen exists, because the failure path reads its type.
bool DestinationSupplementColor::send(int field, const any& value, const char* slot, const char* what)
{
    const auto screen = activeScreen();
    const ScreenSend result = sendScreenFields(screen, {{ScreenField(field), value}});
    // Any result other than Refused counts as success, so the caller then settles its slider on
    // the value.
    if (result != ScreenSend::Refused)
        return true;
    const bool aux = screen->getScreenType() == Model::ScreenBase::AuxScreenType;
    qDebug().noquote() << slot
                       << QStringLiteral("modify %1's %2 data failure ")
                              .arg(aux ? QStringLiteral("auxscreen") : QStringLiteral("screen"), QLatin1String(what));
    // The controls show the colour the device still holds, once the editor that reported
    // the change is done with it (it sets its own box again after reporting).
    QMetaObject::invokeMethod(this, [this] { loadColorValues(); }, Qt::QueuedConnection);
    // The caller skips settle() on false; the control is put right by the queued reload instead.
    return false;
}

// Sends the three channels and the overall value together as one field, so a change to one of them
// also rewrites the others with what the editor reports. Unlike the slider slots it sets nothing
// back on success.
void DestinationSupplementColor::slot_brightnessRgbValueChanged(const QColor& color, int all)
{
    const auto screen = activeScreen();
    if (!screen || screen->getOutputs().isEmpty())
        return;
    send(int(ScreenField::RgbBrightness), any(s_RGBAll(color.red(), color.green(), color.blue(), all)), Q_FUNC_INFO,
         "brightness");
}

void DestinationSupplementColor::slot_contrastRgbValueChanged(const QColor& color, int all)
{
    const auto screen = activeScreen();
    if (!screen || screen->getOutputs().isEmpty())
        return;
    // The constructor takes the overall value last, after red, green and blue; all four are ints,
    // so a swapped order would compile unnoticed.
    send(int(ScreenField::RgbContrast), any(s_RGBAll(color.red(), color.green(), color.blue(), all)), Q_FUNC_INFO,
         "contrast");
}

namespace {

// Puts the slider on the value that the device took, without reporting it again.
void settle(ZelkSliderLineEditWidget* slider, int value)
{
    // The previous state is kept and restored, not simply cleared, so a slider that was already
    // blocked by a caller stays blocked. Without blocking, setCurValue() could report the value
    // and enter the sending slot again.
    const bool blocked = slider->blockSignals(true);
    slider->setCurValue(value);
    slider->blockSignals(blocked);
}

} // namespace

void DestinationSupplementColor::slot_GarmmaRgbValueChanged(int value)
{
    const auto screen = activeScreen();
    if (!screen || screen->getOutputs().isEmpty())
        return;
    // Dividing by 100.0 keeps the fraction: 220 becomes 2.2, where integer division would give 2.
    // The value is wrapped as a double, while hue and saturation are wrapped as int, and that type
    // is part of what the receiver gets.
    if (send(int(ScreenField::Gamma), any(double(value) / 100.0), Q_FUNC_INFO, "Gamma"))
        settle(m_gammaEdit, value);
}

void DestinationSupplementColor::slot_hueRgbValueChanged(int value)
{
    const auto screen = activeScreen();
    if (!screen || screen->getOutputs().isEmpty())
        return;
    // The slider is set after acceptance. For a dragged slider this confirms its position, but on
    // a reset it is the step that moves it to 0.
    if (send(int(ScreenField::Hue), any(value), Q_FUNC_INFO, "hue"))
        settle(m_hueEdit, value);
}

void DestinationSupplementColor::slot_saturationRgbValueChanged(int value)
{
    const auto screen = activeScreen();
    if (!screen || screen->getOutputs().isEmpty())
        return;
    // The slider's 0 to 100 value is sent without conversion, so the reset value 50 arrives as 50.
    if (send(int(ScreenField::Saturation), any(value), Q_FUNC_INFO, "saturation"))
        settle(m_saturationEdit, value);
}

// The editor reports each slider it sets (all, red, green, blue, opacity); the reset is
// one change and is sent once, after the editor shows it.
void DestinationSupplementColor::resetBrightness()
{
    const QColor neutral(50, 50, 50, 255);
    {
        // Blocks what the editor itself emits, while signals among its inner widgets still work.
        // The inner scope ends the blocking before the slot is called, and since that call is
        // direct, the change is sent exactly once.
        const QSignalBlocker quiet(m_brightnessWidget);
        m_brightnessWidget->setAllValue(50);
        m_brightnessWidget->setValue(neutral);
    }
    slot_brightnessRgbValueChanged(neutral, 50);
}

// The editor shows the neutral values before the device has answered, in contrast to the gamma,
// hue and saturation reset. If the change is refused, the reload queued by send() brings the old
// contrast back.
void DestinationSupplementColor::resetContrast()
{
    const QColor neutral(50, 50, 50, 255);
    {
        const QSignalBlocker quiet(m_contrastWidget);
        m_contrastWidget->setAllValue(50);
        m_contrastWidget->setValue(neutral);
    }
    slot_contrastRgbValueChanged(neutral, 50);
}

// Only informs the user: the controls are not disabled for a frozen screen, because
// updateEnabled() looks at the outputs alone, so an edit still goes through send().
void DestinationSupplementColor::updateFrozenTip()
{
    const bool frozen = isFrozenRegularScreen(activeScreen());
    const QString tip = frozen ? tr("(PGM is frozen, cannot be adjusted temporarily)") : QString();
    for (Korvo::Widgets::GroupWidget* group : {m_contrastGroup, m_brightnessGroup, m_gammaHueSaturationGroup}) {
        group->setTip(tip);
        group->setTipVisible(frozen);
    }
}

// Gives the name labels one common width so that the sliders line up across the three groups. If
// the widest channel label is 40 and the widest slider title 58, the width is 58 + 12 = 70.
void DestinationSupplementColor::updateLabelWidths()
{
    const QFontMetrics metrics(font());
    // Measuring the contrast editor is enough, as retranslateUi() gives the brightness editor the
    // same labels.
    int width = m_contrastWidget->getMaxLabel();
    for (ZelkSliderLineEditWidget* slider : {m_gammaEdit, m_hueEdit, m_saturationEdit})
        width = std::max(width, metrics.horizontalAdvance(slider->getTitle()));
    width += 12;
    m_brightnessWidget->setAllLabelWidth(width);
    m_contrastWidget->setAllLabelWidth(width);
    for (ZelkSliderLineEditWidget* slider : {m_gammaEdit, m_hueEdit, m_saturationEdit})
        slider->setNameLabelLength(width);
    // This label is given no text; it works as a spacer that keeps the reset button in line with
    // the sliders below it.
    m_resetRowLabel->setFixedWidth(width);
}

} // namespace Internal
} // namespace Destination
