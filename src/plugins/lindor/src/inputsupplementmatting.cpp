/*
 * Builds and runs the cutout page for the first selected input, either by brightness or by a key
 * colour picked from the picture. Model values flow in through readInputParamer, and edits flow
 * out as a small parameter map through one of the two send overloads, which reload the page when
 * the device refuses. Loading and multi-step changes run between disconnectEditors and
 * connectEditors, so that filling an editor doesn't send it back. Picking a colour is a mode of
 * its own: keepPick remembers the point and colour beforehand, Apply confirms the new pick, and
 * Cancel, hiding or leaving the page returns to the remembered one.
 */
#include "inputsupplementmatting.h"

#include "lindorhelpers.h"

#include <korvowidgets/thumbnailwidget.h>
#include <korvowidgets/waitingdialog.h>
#include <korvowidgets/zelkslidereditwidget.h>

#include <model/device.h>
#include <model/objectbrige.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDebug>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace Lindor {
namespace Internal {

namespace {

using Korvo::Widgets::ZelkSliderLineEditWidget;

// The signal is overloaded for int and double, so the cast selects one. Connect and disconnect
// share these constants and therefore name the same overload; a mismatch would leave a connection
// standing.
const auto kIntChanged = static_cast<void (ZelkSliderLineEditWidget::*)(int)>(&ZelkSliderLineEditWidget::sig_CurValueChanged);
const auto kDoubleChanged =
    static_cast<void (ZelkSliderLineEditWidget::*)(double)>(&ZelkSliderLineEditWidget::sig_CurValueChanged);
const auto kSpinChanged = static_cast<void (QSpinBox::*)(int)>(&QSpinBox::valueChanged);

QLabel* rightLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setProperty("StaticLable", true);
    return label;
}

// Without the arrow buttons the box looks like a plain line edit, yet it keeps QSpinBox's
// clamping: a value outside the range is moved to the nearest limit.
QSpinBox* spinBox(QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setProperty("SliderLineEditLineEdit", true);
    return box;
}

} // namespace

InputSupplementMatting::InputSupplementMatting(QWidget* parent)
    : Core::PropertyPopupSubWidget(parent)
{
    // The widgets must exist before anything else here, because the connections, the styles and
    // the texts all dereference them.
    createWidgets();
    createConnects();
    initStyles();
    retranslateUi();
    // Setting the ranges clamps the editors, which must send nothing.
    disconnectEditors();
    initRanges();
    connectEditors();
}

InputSupplementMatting::~InputSupplementMatting() = default;

void InputSupplementMatting::createWidgets()
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(8, 0, 8, 16);
    m_heading = new QLabel(this);
    m_heading->setProperty("SupplementLabelStyle", true);
    m_heading->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    layout->addWidget(m_heading);

    auto* enableFrame = new QFrame(this);
    auto* grid = new QGridLayout(enableFrame);
    grid->setContentsMargins(16, 8, 0, 0);
    m_enableLabel = rightLabel(enableFrame);
    // The label is a separate widget from the check box, so its clicks reach eventFilter, which
    // passes them on to the box.
    m_enableLabel->installEventFilter(this);
    m_enableBox = new QCheckBox(enableFrame);
    m_enableBox->setProperty("backgroundBox", true);
    m_brightnessRadio = new QRadioButton(enableFrame);
    m_colorRadio = new QRadioButton(enableFrame);
    m_typeGroup = new QButtonGroup(this);
    m_typeGroup->setExclusive(true);
    // The ids 0 and 1 do triple duty: they are the page index in m_typeStack, the argument of
    // slot_MattingTypeChange, and the number cast to EnMattingType for the device. Changing one
    // means changing all three.
    m_typeGroup->addButton(m_brightnessRadio, 0);
    m_typeGroup->addButton(m_colorRadio, 1);
    m_typeStack = new QStackedWidget(enableFrame);
    grid->addWidget(m_enableLabel, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(m_enableBox, 0, 1);
    grid->addWidget(m_brightnessRadio, 1, 1);
    grid->addWidget(m_colorRadio, 2, 1);
    grid->addWidget(m_typeStack, 3, 1);
    layout->addWidget(enableFrame, 1);
    layout->addStretch();

    // Created without a parent; adding the page to the stack further down makes the stack its
    // owner.
    auto* brightnessPage = new QWidget;
    auto* brightnessGrid = new QGridLayout;
    brightnessGrid->setSpacing(10);
    brightnessGrid->setContentsMargins(35, 16, 0, 0);
    m_brightnessReset = new QPushButton(brightnessPage);
    m_thresholdLabel = rightLabel(brightnessPage);
    m_threshold = new ZelkSliderLineEditWidget(brightnessPage);
    m_gainLabel = rightLabel(brightnessPage);
    m_gain = new ZelkSliderLineEditWidget(brightnessPage);
    brightnessGrid->addWidget(m_brightnessReset, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    brightnessGrid->addWidget(m_thresholdLabel, 1, 0);
    brightnessGrid->addWidget(m_threshold, 1, 1, Qt::AlignLeft | Qt::AlignVCenter);
    brightnessGrid->addWidget(m_gainLabel, 2, 0);
    brightnessGrid->addWidget(m_gain, 2, 1, Qt::AlignLeft | Qt::AlignVCenter);
    auto* brightnessColumn = new QVBoxLayout(brightnessPage);
    // The stretches in this row and in its column take up the spare room, so the grid stays at the
    // top left instead of spreading over the page.
    auto* brightnessRow = new QHBoxLayout;
    brightnessRow->addLayout(brightnessGrid);
    brightnessRow->addStretch();
    brightnessColumn->addLayout(brightnessRow);
    brightnessColumn->addStretch();
    // Pages are numbered in the order they are added. This one must come first to be page 0,
    // matching the id of the brightness radio button, and the colour page follows as page 1.
    m_typeStack->addWidget(brightnessPage);

    auto* colorPage = new QWidget;
    auto* colorGrid = new QGridLayout(colorPage);
    colorGrid->setSpacing(10);
    colorGrid->setContentsMargins(35, 16, 0, 0);
    m_colorReset = new QPushButton(colorPage);
    colorGrid->addWidget(m_colorReset, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);

    m_pickFrame = new QFrame(colorPage);
    m_pickFrame->setStyleSheet(QStringLiteral("QFrame{background-color:rgb(48, 50, 54);}"));
    auto* pickRow = new QHBoxLayout(m_pickFrame);
    pickRow->setSpacing(10);
    pickRow->setContentsMargins(16, 16, 16, 16);
    m_pickStack = new QStackedWidget(m_pickFrame);
    auto* pickPage = new QWidget;
    auto* pickLayout = new QHBoxLayout(pickPage);
    m_pickup = new QPushButton(pickPage);
    m_pickup->setProperty("inputMattingPickup", true);
    pickLayout->addWidget(m_pickup);
    auto* applyPage = new QWidget;
    auto* applyLayout = new QHBoxLayout(applyPage);
    applyLayout->setSpacing(10);
    m_apply = new QPushButton(applyPage);
    m_cancel = new QPushButton(applyPage);
    applyLayout->addWidget(m_apply);
    applyLayout->addWidget(m_cancel);
    // The order matters here too: index 0 offers Pickup and index 1 offers Apply and Cancel, and
    // isPickMode tests for index 1.
    m_pickStack->addWidget(pickPage);
    m_pickStack->addWidget(applyPage);
    pickRow->addWidget(m_pickStack, 0, Qt::AlignLeft);
    m_separator = new QLabel(m_pickFrame);
    m_separator->setFixedWidth(1);
    m_separator->setStyleSheet(QStringLiteral("QLabel{background-color:rgb(137, 138, 143);}"));
    pickRow->addWidget(m_separator);
    auto* coordinates = new QGridLayout;
    coordinates->setSpacing(10);
    coordinates->setContentsMargins(0, 0, 0, 0);
    m_xLabel = rightLabel(m_pickFrame);
    m_x = spinBox(m_pickFrame);
    m_yLabel = rightLabel(m_pickFrame);
    m_y = spinBox(m_pickFrame);
    // A typed coordinate goes out once, when Enter or the focus leaving confirms it, not
    // digit by digit.
    m_x->setKeyboardTracking(false);
    m_y->setKeyboardTracking(false);
    m_rLabel = rightLabel(m_pickFrame);
    m_r = spinBox(m_pickFrame);
    m_gLabel = rightLabel(m_pickFrame);
    m_g = spinBox(m_pickFrame);
    m_bLabel = rightLabel(m_pickFrame);
    m_b = spinBox(m_pickFrame);
    coordinates->addWidget(m_xLabel, 0, 0);
    coordinates->addWidget(m_x, 0, 1);
    coordinates->addWidget(m_yLabel, 0, 2);
    coordinates->addWidget(m_y, 0, 3);
    coordinates->addWidget(m_rLabel, 1, 0);
    coordinates->addWidget(m_r, 1, 1);
    coordinates->addWidget(m_gLabel, 1, 2);
    coordinates->addWidget(m_g, 1, 3);
    coordinates->addWidget(m_bLabel, 1, 4);
    coordinates->addWidget(m_b, 1, 5);
    pickRow->addLayout(coordinates);
    pickRow->addStretch();
    colorGrid->addWidget(m_pickFrame, 1, 0);

    auto* thresholdFrame = new QFrame(colorPage);
    auto* thresholdGrid = new QGridLayout(thresholdFrame);
    thresholdGrid->setSpacing(10);
    thresholdGrid->setContentsMargins(0, 8, 0, 0);
    m_backgroundLabel = rightLabel(thresholdFrame);
    m_background = new ZelkSliderLineEditWidget(thresholdFrame);
    m_foregroundLabel = rightLabel(thresholdFrame);
    m_foreground = new ZelkSliderLineEditWidget(thresholdFrame);
    thresholdGrid->addWidget(m_backgroundLabel, 1, 0);
    thresholdGrid->addWidget(m_background, 1, 1, Qt::AlignLeft | Qt::AlignVCenter);
    thresholdGrid->addWidget(m_foregroundLabel, 2, 0);
    thresholdGrid->addWidget(m_foreground, 2, 1, Qt::AlignLeft | Qt::AlignVCenter);
    colorGrid->addWidget(thresholdFrame, 2, 0);
    m_typeStack->addWidget(colorPage);
}

void InputSupplementMatting::initStyles()
{
    for (auto* editor : {m_threshold, m_gain, m_background, m_foreground}) {
        editor->setMinimumWidth(640);
        editor->setNameLabelLength(0);
        if (QWidget* title = editor->findChild<QLabel*>())
            Q_UNUSED(title)
    }
    // Inside a dialog, Enter presses an auto-default button. Enter also confirms a typed
    // coordinate here, so without this line the same key could trigger Reset or Cancel.
    for (QPushButton* button : {m_pickup, m_apply, m_cancel, m_brightnessReset, m_colorReset})
        button->setAutoDefault(false);
    // The colour boxes only show values: they are filled from the model or by a reset, and none of
    // them is connected to a slot.
    for (QSpinBox* box : {m_r, m_g, m_b})
        box->setEnabled(false);
    // The coordinates can be edited only while picking; slot_PickupButton unlocks them.
    setCoordinateDisabled(true);
}

// The colour thresholds are held as whole steps of one hundredth, next to a matching range in real
// units. A step of 1919 stands for 19.19, 20 for 0.2 and 10000 for 100.0, so each pair of ranges
// below must be changed together.
void InputSupplementMatting::initRanges()
{
    m_threshold->setRange(0, 255);
    m_threshold->setStep(1);
    m_gain->setRange(0, 1023);
    m_gain->setStep(1);
    for (auto* editor : {m_background, m_foreground}) {
        editor->setDoubleFlag(true);
        editor->setDecimalsValue(2);
    }
    // The colour-key range keeps the background's minimum at 0.
    m_background->setColorKeyRange(0, 1919);
    m_background->setDoubleRange(0.0, 19.19);
    m_foreground->setColorKeyRange(20, 10000);
    m_foreground->setDoubleRange(0.2, 100.0);
    for (QSpinBox* box : {m_r, m_g, m_b})
        box->setRange(0, 255);
}

void InputSupplementMatting::setThumbnailWidget(Korvo::Widgets::ThumbnailWidget* thumbnail)
{
    // The page keeps the pointer but doesn't delete the widget. It may be null, which is why each
    // use tests it first. The unique connection lets the same widget be set twice without every
    // picked point arriving twice.
    m_thumbnail = thumbnail;
    if (m_thumbnail)
        connect(m_thumbnail, &Korvo::Widgets::ThumbnailWidget::signal_PickUpPoint, this,
                &InputSupplementMatting::slot_PickUpPoint, Qt::UniqueConnection);
}

void InputSupplementMatting::retranslateUi()
{
    m_heading->setText(tr("Cutout"));
    m_enableLabel->setText(tr("Enable"));
    m_brightnessRadio->setText(tr("Brightness cutout"));
    m_colorRadio->setText(tr("Color cutout"));
    m_thresholdLabel->setText(tr("Brightness threshold"));
    m_gainLabel->setText(tr("brightness gain"));
    m_pickup->setText(tr("Pickup"));
    m_apply->setText(tr("Apply"));
    m_cancel->setText(tr("Cancel"));
    m_xLabel->setText(tr("horizontal coordinates"));
    m_yLabel->setText(tr("vertical coordinate"));
    m_rLabel->setText(tr("background R Value"));
    m_gLabel->setText(tr("background G Value"));
    m_bLabel->setText(tr("background B Value"));
    m_brightnessReset->setText(tr("Reset"));
    m_colorReset->setText(tr("Reset"));
    m_backgroundLabel->setText(tr("Background the threshold"));
    m_foregroundLabel->setText(tr("Prospects for threshold"));
}

void InputSupplementMatting::enterWindow()
{
    qDebug().noquote() << Q_FUNC_INFO << "enterWindow";
    PropertyPopupSubWidget::enterWindow();
    // Reading on entry also puts the page back on the Pickup button, since the load passes through
    // switchMattingType.
    readInputParamer();
}

void InputSupplementMatting::leaveWindow()
{
    PropertyPopupSubWidget::leaveWindow();
    if (m_thumbnail)
        m_thumbnail->setMattingEnalbe(false);
    // Leaving in the middle of a pick counts as Cancel. slot_CancelButton leaves the pick mode
    // first, so if hideEvent follows, it finds the mode already off and doesn't cancel a second
    // time.
    if (isPickMode()) {
        qDebug().noquote() << "reset matting data!";
        slot_CancelButton();
    }
}

// Covers the ways the page can vanish without leaveWindow having run. An unfinished pick is
// cancelled here as well, so the model and the device don't keep a point that was never applied.
void InputSupplementMatting::hideEvent(QHideEvent* event)
{
    PropertyPopupSubWidget::hideEvent(event);
    if (m_thumbnail)
        m_thumbnail->setMattingEnalbe(false);
    if (isPickMode()) {
        qDebug().noquote() << "cancel matting data!";
        slot_CancelButton();
    }
}

void InputSupplementMatting::showEvent(QShowEvent* event)
{
    PropertyPopupSubWidget::showEvent(event);
}

bool InputSupplementMatting::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_enableLabel && event->type() == QEvent::MouseButtonPress) {
        // click() emits clicked just as a mouse press on the box would, so slot_MattingEnable
        // runs; setChecked would change the tick without sending anything. On a disabled box
        // click() does nothing. Returning true ends the handling of the press.
        m_enableBox->click();
        return true;
    }
    return PropertyPopupSubWidget::eventFilter(watched, event);
}

// The visible page of m_pickStack is the only record of the pick mode; there is no separate flag.
// Any code that changes this index therefore starts or ends a pick.
bool InputSupplementMatting::isPickMode() const
{
    return m_pickStack->currentIndex() == 1;
}

// The connections made directly here last as long as the page. Those in connectEditors are dropped
// and restored around each load.
void InputSupplementMatting::createConnects()
{
    connect(m_brightnessReset, &QPushButton::clicked, this, &InputSupplementMatting::slot_LigthReSetButton);
    connect(m_colorReset, &QPushButton::clicked, this, &InputSupplementMatting::slot_ColorReSetButton);
    connect(m_apply, &QPushButton::clicked, this, &InputSupplementMatting::slot_ApplayButton);
    connect(m_pickup, &QPushButton::clicked, this, &InputSupplementMatting::slot_PickupButton);
    connect(m_cancel, &QPushButton::clicked, this, &InputSupplementMatting::slot_CancelButton);
    connectEditors();
    Model::object_brige* hub = Model::object_brige::instance();
    connect(hub, &Model::object_brige::signal_selectedInputsChanged, this, &InputSupplementMatting::slot_selectedInputsChanged);
    // A changed connector signal runs the full reload, which fetches the picture size again and
    // with it the coordinate ranges.
    connect(hub, &Model::object_brige::signal_connectorSignalChanged, this,
            &InputSupplementMatting::slot_selectedInputsChanged);
}

// Qt::UniqueConnection makes repeated calls harmless: a nested reload may already have reconnected
// the editors when the outer method calls this again, and a second connection would send every
// edit twice.
void InputSupplementMatting::connectEditors()
{
    // buttonClicked and clicked fire for clicks but not for setChecked, so setting the radio
    // buttons or the check box from code doesn't run these slots.
    connect(m_typeGroup, SIGNAL(buttonClicked(int)), this, SLOT(slot_MattingTypeChange(int)), Qt::UniqueConnection);
    connect(m_enableBox, &QCheckBox::clicked, this, &InputSupplementMatting::slot_MattingEnable, Qt::UniqueConnection);
    connect(m_threshold, kIntChanged, this, &InputSupplementMatting::slot_LigthMattingValueChange, Qt::UniqueConnection);
    connect(m_gain, kIntChanged, this, &InputSupplementMatting::slot_LigthMattingValueChange, Qt::UniqueConnection);
    connect(m_y, kSpinChanged, this, &InputSupplementMatting::slot_CoorValueChange, Qt::UniqueConnection);
    connect(m_x, kSpinChanged, this, &InputSupplementMatting::slot_CoorValueChange, Qt::UniqueConnection);
    connect(m_background, kDoubleChanged, this, &InputSupplementMatting::slot_ColorMattingValueChange, Qt::UniqueConnection);
    connect(m_foreground, kDoubleChanged, this, &InputSupplementMatting::slot_ColorMattingValueChange, Qt::UniqueConnection);
}

// Must mirror connectEditors line by line. An editor missing here would stay live during a load
// and send a half-loaded set of values to the device.
void InputSupplementMatting::disconnectEditors()
{
    disconnect(m_typeGroup, SIGNAL(buttonClicked(int)), this, SLOT(slot_MattingTypeChange(int)));
    disconnect(m_enableBox, &QCheckBox::clicked, this, &InputSupplementMatting::slot_MattingEnable);
    disconnect(m_threshold, kIntChanged, this, &InputSupplementMatting::slot_LigthMattingValueChange);
    disconnect(m_gain, kIntChanged, this, &InputSupplementMatting::slot_LigthMattingValueChange);
    disconnect(m_y, kSpinChanged, this, &InputSupplementMatting::slot_CoorValueChange);
    disconnect(m_x, kSpinChanged, this, &InputSupplementMatting::slot_CoorValueChange);
    disconnect(m_background, kDoubleChanged, this, &InputSupplementMatting::slot_ColorMattingValueChange);
    disconnect(m_foreground, kDoubleChanged, this, &InputSupplementMatting::slot_ColorMattingValueChange);
}

QSize InputSupplementMatting::frameSize(const Model::weak_RInput& input) const
{
    return inputPictureSize(input);
}

void InputSupplementMatting::slot_selectedInputsChanged()
{
    qDebug().noquote() << "select Input changed";
    readInputParamer();
}

void InputSupplementMatting::readInputParamer()
{
    qDebug().noquote() << "read Input matting paramer";
    // Lifts the lock left by an earlier load. The page is locked again below when no input is
    // selected, when the input is shown on a frozen program, or when it isn't active.
    setEnabled(true);
    const Model::weak_RInput input = firstSelectedInput();
    if (!input) {
        setEnabled(false);
        return;
    }
    disconnectEditors();
    const Model::MattingParamer param = input->getCurMattingParamer();
    // From here on the loaded point and colour are what Cancel goes back to.
    keepPick(param);
    m_enableBox->setChecked(input->getEnableMatting());
    setTypeDisabled(!input->getEnableMatting());
    m_brightnessRadio->setChecked(false);
    m_colorRadio->setChecked(false);
    (param.type != 0 ? m_colorRadio : m_brightnessRadio)->setChecked(true);
    // Shows the page that fits the type and ends any pick in progress. A send that is refused
    // during a pick thus also leaves the pick mode, because it reloads through here.
    switchMattingType(int(param.type));
    m_threshold->setCurValue(param.brightnessThreshold);
    m_gain->setCurValue(param.brightnessGain);
    m_r->setValue(param.keyRed);
    m_g->setValue(param.keyGreen);
    m_b->setValue(param.keyBlue);
    // Rounded: a threshold the page wrote reads back as the same editor step.
    m_background->setCurValue(qRound(param.backgroundThreshold * 100.0));
    // Example: 29 steps are written as 0.29, and 0.29 * 100.0 gives slightly less than 29. Cutting
    // off the fraction would show 28, and each load followed by a save could lose another step.
    m_foreground->setCurValue(qRound(param.foregroundThreshold * 100.0));

    const QSize size = frameSize(input);
    const QRect crop = input->getIntercept();
    const bool cropOn = input->getInterceptEnable();
    QPoint point(param.pickX, param.pickY);
    QPoint fallback;
    // Coordinates are those of the whole picture, not relative to the crop. A crop at x = 100 with
    // width 200 allows x from 100 to 299. A stored point of x = 50 lies outside, so the crop's
    // centre is taken instead, here x = 199.
    if (cropOn) {
        // The boxes stop at the crop's last pixel.
        m_x->setRange(crop.x(), crop.x() + std::max(0, crop.width() - 1));
        m_y->setRange(crop.y(), crop.y() + std::max(0, crop.height() - 1));
        fallback = crop.center();
        if (!crop.contains(point))
            point = fallback;
    } else {
        // A picture of 1920 x 1080 gives 0 to 1919 and 0 to 1079, with (960, 540) as the fallback.
        // For an empty size the max keeps the range at 0 to 0 instead of ending at -1.
        m_x->setRange(0, std::max(0, size.width() - 1));
        m_y->setRange(0, std::max(0, size.height() - 1));
        fallback = QPoint(size.width() / 2, size.height() / 2);
    }
    if (m_thumbnail) {
        m_thumbnail->setThumbnailTolSize(size);
        m_thumbnail->setThumbnailRect(cropOn ? crop : QRect(0, 0, size.width(), size.height()));
    }
    // (-1, -1) means no point yet; an edge coordinate of 0 is a real pick. The load only
    // shows the point it uses and writes nothing.
    if (point.x() < 0 || point.y() < 0)
        point = fallback;
    showPickUpPoint(point);
    const auto device = liveActiveDevice();
    if (device) {
        if (shownOnFrozenProgram(device, input) || !input->isActive())
            setEnabled(false);
        connectEditors();
    }
}

// The blockers keep both boxes silent even when the editors are connected. The ranges must be set
// before the call: setValue clamps, so with a range of 100 to 299 an x of 400 would show as 299 in
// the box while the thumbnail was given 400.
void InputSupplementMatting::showPickUpPoint(const QPoint& point)
{
    if (m_thumbnail)
        m_thumbnail->setPickUpPoint(point);
    const QSignalBlocker bx(m_x);
    const QSignalBlocker by(m_y);
    m_x->setValue(point.x());
    m_y->setValue(point.y());
}

// The matting state of an input before the page writes it into the model ahead of the send.
struct HeldMatting
{
    // Takes copies, so it has to be built before the first setter touches the model. Built later,
    // it would hold the new state and restore nothing.
    explicit HeldMatting(const Model::Input& input)
        : enable(input.getEnableMatting()), colour(input.getColorMattingEnable()),
          light(input.getLightMattingEnable()), param(input.getMattingParam())
    {
    }

    // Writes to the model only. The device refused the change, so there is nothing to undo on its
    // side.
    void restore(Model::Input& input) const
    {
        input.setEnableMatting(enable);
        input.setColorMattingEnable(colour);
        input.setLightMattingEnable(light);
        input.setMattingParam(param);
    }

    bool enable;
    bool colour;
    bool light;
    Model::MattingParamer param;
};

// For callers that leave the model alone and put new values only in the map. After a refusal,
// reloading is enough to make the editors show the old values again. False also means that no
// input is selected.
bool InputSupplementMatting::send(const Tarvik::InputParameters& map)
{
    const Model::weak_RInput input = firstSelectedInput();
    if (!input)
        return false;
    if (Tarvik::InputControl(input.data()).updateGernalProperty(map))
        return true;
    // The device kept its values: show them again.
    readInputParamer();
    return false;
}

// For callers that have already changed the matting flags in the model. The old state must be
// restored before the reload, or the page would read back and show the refused values.
bool InputSupplementMatting::send(const Tarvik::InputParameters& map, const HeldMatting& held)
{
    const Model::weak_RInput input = firstSelectedInput();
    if (!input)
        return false;
    if (Tarvik::InputControl(input.data()).updateGernalProperty(map))
        return true;
    // The model was written ahead of the device, which kept its state: put it back.
    held.restore(*input.data());
    readInputParamer();
    return false;
}

void InputSupplementMatting::slot_LigthMattingValueChange()
{
    const Model::weak_RInput input = firstSelectedInput();
    if (!input)
        return;
    // Starting from the model's copy keeps the fields this page part doesn't edit, such as the
    // pick point and key colour, as they were when the whole struct is sent.
    Model::MattingParamer param = input->getMattingParam();
    param.brightnessThreshold = m_threshold->getCurValue();
    param.brightnessGain = m_gain->getCurValue();
    Tarvik::InputParameters map;
    map[Model::Input::MattingParam] = param;
    send(map);
}

void InputSupplementMatting::slot_LigthReSetButton()
{
    if (!firstSelectedInput())
        return;
    // With the editors live, each of the two assignments would send on its own, the first with the
    // old gain. Disconnected, both land first and one call sends 180 and 115 together.
    disconnectEditors();
    m_threshold->setCurValue(180);
    m_gain->setCurValue(115);
    connectEditors();
    slot_LigthMattingValueChange();
}

void InputSupplementMatting::slot_ColorMattingValueChange(double value)
{
    // One slot serves both sliders and the reset, so it reads every editor afresh instead of
    // relying on the value passed in.
    Q_UNUSED(value)
    const Model::weak_RInput input = firstSelectedInput();
    if (!input)
        return;
    Model::MattingParamer param = input->getMattingParam();
    param.pickX = m_x->value();
    param.pickY = m_y->value();
    param.keyRed = m_r->value();
    param.keyGreen = m_g->value();
    param.keyBlue = m_b->value();
    param.backgroundThreshold = m_background->getCurValue() / 100.0;
    param.foregroundThreshold = m_foreground->getCurValue() / 100.0;
    Tarvik::InputParameters map;
    map[Model::Input::MattingParam] = param;
    if (!send(map))
        return;
    // Each slider limits the other so that the background stays at least one step below the
    // foreground. With background 20 and foreground 2000, the background may go from 0 to 1999 and
    // the foreground from 21 to 10000. After a refusal this part is skipped, because the reload
    // has changed the editors.
    m_background->setColorKeyRange(0, m_foreground->getCurValue() - 1);
    m_foreground->setColorKeyRange(m_background->getCurValue() + 1, 10000);
}

void InputSupplementMatting::slot_ColorReSetButton()
{
    resetColorValue();
}

void InputSupplementMatting::resetColorValue()
{
    qDebug().noquote() << "reset Color data!";
    if (!firstSelectedInput())
        return;
    disconnectEditors();
    // In steps of one hundredth: 0.20 for the background and 20.00 for the foreground. The key
    // colour below becomes pure green, (0, 255, 0).
    m_background->setCurValue(20);
    m_foreground->setCurValue(2000);
    m_r->setValue(0);
    m_g->setValue(255);
    m_b->setValue(0);
    initPickUpPoint();
    connectEditors();
    applyColorMatting(true);
    // Needed in addition to the call above: applyColorMatting sends the parameters held by the
    // model, whereas this one collects the reset values from the editors and sends them.
    slot_ColorMattingValueChange(0.0);
}

// Puts the point in the middle of the crop, or of the whole picture when no crop is on. It sends
// nothing itself; startPickUp follows it with sendMattingPos, and resetColorValue sends the point
// with the other colour values.
void InputSupplementMatting::initPickUpPoint()
{
    const Model::weak_RInput input = firstSelectedInput();
    if (!input)
        return;
    const QSize size = frameSize(input);
    QPoint point;
    if (input->getInterceptEnable()) {
        point = input->getIntercept().center();
    } else {
        m_x->setRange(0, std::max(0, size.width() - 1));
        m_y->setRange(0, std::max(0, size.height() - 1));
        point = QPoint(size.width() / 2, size.height() / 2);
    }
    if (m_thumbnail) {
        m_thumbnail->setEnablePickUp(true);
        m_thumbnail->setPickUpPoint(point);
    }
    showPickUpPoint(point);
}

void InputSupplementMatting::sendMattingPos()
{
    if (!firstSelectedInput())
        return;
    // Only the position goes out, without the rest of the matting parameters, so moving the point
    // doesn't resend thresholds or type.
    Tarvik::InputParameters map;
    map[Model::Input::MattingPos] = QPoint(m_x->value(), m_y->value());
    send(map);
}

void InputSupplementMatting::readCutoutColor()
{
    const Model::weak_RInput input = firstSelectedInput();
    if (!input)
        return;
    auto* dialog = new Korvo::Widgets::WaitingDialog(this);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->showWaitingDialog(tr("Please wait..."), Korvo::Widgets::WaitingDialog::InfoLevel);
    // The new colour isn't returned but read from the model afterwards, so the boxes must be
    // filled after this call.
    Tarvik::InputControl(input.data()).updateCutoutColor();
    // On a refusal the model still holds the colour it had, which is what shows.
    const Model::MattingParamer param = input->getMattingParam();
    m_r->setValue(param.keyRed);
    m_g->setValue(param.keyGreen);
    m_b->setValue(param.keyBlue);
    dialog->hideWaitingDialog();
    // The dialog is a child of the page and would otherwise stay allocated until the page itself
    // is destroyed, one more for each pick.
    dialog->deleteLater();
}

// The enable argument sets only the model's colour flag; the map carries MattingEnable true and
// the colour type in either case. slot_PickupButton passes false for the time of the pick, while
// Apply, Cancel and the reset pass true.
void InputSupplementMatting::applyColorMatting(bool enable)
{
    const Model::weak_RInput input = firstSelectedInput();
    if (!input)
        return;
    const HeldMatting held(*input.data());
    input->setColorMattingEnable(enable);
    Tarvik::InputParameters map;
    map[Model::Input::MattingEnable] = true;
    map[Model::Input::MattingTypeKey] = Model::MattingParamer::Colour;
    map[Model::Input::MattingParam] = input->getMattingParam();
    // The type is stored only once the device has accepted it, so a refusal leaves nothing to take
    // back here.
    if (send(map, held))
        input->setMattingType(Model::MattingParamer::Colour);
    // Moves the point of return to the current parameters. After Apply, a later Cancel therefore
    // goes back to the applied pick and not to the one before it.
    keepPick(input->getMattingParam());
}

void InputSupplementMatting::startPickUp()
{
    disconnectEditors();
    initPickUpPoint();
    sendMattingPos();
    readCutoutColor();
    connectEditors();
}

void InputSupplementMatting::slot_PickupButton()
{
    m_pickStack->setCurrentIndex(1);
    if (m_thumbnail)
        m_thumbnail->setMattingEnalbe(true);
    setCoordinateDisabled(false);
    // Must come before startPickUp: it ends in keepPick, which records the point and colour that
    // Cancel restores. Afterwards the pick has already moved to the centre and a new colour has
    // been read.
    applyColorMatting(false);
    startPickUp();
}

void InputSupplementMatting::slot_PickUpPoint(QPoint point)
{
    // Going from (10, 20) to (300, 400) with live boxes would first send (300, 20), a point nobody
    // picked. Disconnected, both coordinates change first and the finished point goes out once,
    // before its colour is read.
    disconnectEditors();
    m_x->setValue(point.x());
    m_y->setValue(point.y());
    sendMattingPos();
    readCutoutColor();
    connectEditors();
}

// Shared by both coordinate boxes, so it takes x and y from the boxes and not from the signal. The
// thumbnail marker follows what was typed.
void InputSupplementMatting::slot_CoorValueChange()
{
    if (m_thumbnail) {
        m_thumbnail->setEnablePickUp(true);
        m_thumbnail->setPickUpPoint(QPoint(m_x->value(), m_y->value()));
    }
    sendMattingPos();
}

void InputSupplementMatting::leavePickMode()
{
    m_pickStack->setCurrentIndex(0);
    setCoordinateDisabled(true);
    if (m_thumbnail)
        m_thumbnail->setMattingEnalbe(false);
}

// Only the point and the key colour are remembered. Thresholds and type aren't part of a pick, so
// Cancel leaves them alone.
void InputSupplementMatting::keepPick(const Model::MattingParamer& param)
{
    m_savedX = param.pickX;
    m_savedY = param.pickY;
    m_savedR = param.keyRed;
    m_savedG = param.keyGreen;
    m_savedB = param.keyBlue;
}

// Changes the model only; the callers send afterwards. It starts from the current parameters and
// replaces just the five saved values.
void InputSupplementMatting::restoreSavedPick(const Model::weak_RInput& input)
{
    Model::MattingParamer param = input->getMattingParam();
    param.pickX = m_savedX;
    param.pickY = m_savedY;
    param.keyRed = m_savedR;
    param.keyGreen = m_savedG;
    param.keyBlue = m_savedB;
    input->setMattingParam(param);
}

void InputSupplementMatting::slot_ApplayButton()
{
    leavePickMode();
    if (firstSelectedInput())
        applyColorMatting(true);
}

void InputSupplementMatting::slot_CancelButton()
{
    // The mode ends before the selection is tested, so the page and the thumbnail return to normal
    // even when no input is selected any more.
    leavePickMode();
    const Model::weak_RInput input = firstSelectedInput();
    if (!input)
        return;
    // Has to precede applyColorMatting below, which sends the parameters it finds in the model;
    // otherwise the abandoned colour would go out.
    restoreSavedPick(input);
    // Both boxes change silently and the restored point goes out once.
    {
        const QSignalBlocker bx(m_x);
        const QSignalBlocker by(m_y);
        m_x->setValue(m_savedX);
        m_y->setValue(m_savedY);
    }
    m_r->setValue(m_savedR);
    m_g->setValue(m_savedG);
    m_b->setValue(m_savedB);
    if (m_thumbnail)
        m_thumbnail->setPickUpPoint(QPoint(m_x->value(), m_y->value()));
    sendMattingPos();
    qDebug().noquote() << "cancel color data!";
    applyColorMatting(true);
}

void InputSupplementMatting::slot_MattingEnable()
{
    const bool on = m_enableBox->isChecked();
    // Ticking the box during a pick abandons the pick. Only the model is put back here, since
    // updateMattingEnable sends these parameters next along with the new state.
    if (isPickMode()) {
        leavePickMode();
        setTypeDisabled(true);
        const Model::weak_RInput input = firstSelectedInput();
        if (!input)
            return;
        restoreSavedPick(input);
    }
    qDebug().noquote() << "set matting enable" << on;
    updateMattingEnable(on);
    // The box shows what the device took.
    setTypeDisabled(!m_enableBox->isChecked());
}

void InputSupplementMatting::updateMattingEnable(bool enable)
{
    const Model::weak_RInput input = firstSelectedInput();
    if (!input)
        return;
    // checkedId() is -1 when no radio button is checked; brightness, type 0, is then used.
    const int type = m_typeGroup->checkedId() < 0 ? 0 : m_typeGroup->checkedId();
    const HeldMatting held(*input.data());
    input->setEnableMatting(enable);
    // Both flags are cleared first, so switching off leaves neither set and switching on leaves
    // exactly the one that fits the type.
    input->setColorMattingEnable(false);
    input->setLightMattingEnable(false);
    if (enable) {
        if (type == 1)
            input->setColorMattingEnable(true);
        else
            input->setLightMattingEnable(true);
    }
    Tarvik::InputParameters map;
    map[Model::Input::MattingEnable] = enable;
    map[Model::Input::MattingTypeKey] = Model::MattingParamer::EnMattingType(type);
    map[Model::Input::MattingParam] = input->getMattingParam();
    if (send(map, held))
        input->setMattingType(Model::MattingParamer::EnMattingType(type));
}

void InputSupplementMatting::slot_MattingTypeChange(int iid)
{
    qDebug().noquote() << "Change matting type!" << iid;
    // Noted before the cancel, which ends the pick mode; asked afterwards, isPickMode would be
    // false and the check for a repeated click below could not work.
    const bool picking = isPickMode();
    if (picking)
        slot_CancelButton();
    // The page changes even without a selected input; only the sending needs one.
    switchMattingType(iid);
    const Model::weak_RInput input = firstSelectedInput();
    if (!input)
        return;
    // Leaving the pick sent the colour cutout as it was: the colour cutout clicked again has
    // nothing more to send.
    if (picking && iid == int(Model::MattingParamer::Colour) && input->getEnableMatting() &&
        input->getMattingParam().type == Model::MattingParamer::Colour && input->getColorMattingEnable() &&
        !input->getLightMattingEnable())
        return;
    const HeldMatting held(*input.data());
    // Exactly one of the two flags is set: id 1 sets colour, any other id sets brightness.
    input->setColorMattingEnable(iid == 1);
    input->setLightMattingEnable(iid != 1);
    input->setMattingType(Model::MattingParamer::EnMattingType(iid));
    Tarvik::InputParameters map;
    map[Model::Input::MattingEnable] = true;
    map[Model::Input::MattingTypeKey] = Model::MattingParamer::EnMattingType(iid);
    map[Model::Input::MattingParam] = input->getMattingParam();
    send(map, held);
}

// With two pages, only 0 and 1 are accepted; -1 or 2 leaves the page as it is. A valid type also
// ends the pick mode on screen, but restores no saved pick. slot_MattingTypeChange therefore
// cancels before it calls this.
void InputSupplementMatting::switchMattingType(int type)
{
    if (type > m_typeStack->count() - 1 || type < 0)
        return;
    m_typeStack->setCurrentIndex(type);
    m_pickStack->setCurrentIndex(0);
    setCoordinateDisabled(true);
    if (m_thumbnail)
        m_thumbnail->setMattingEnalbe(false);
}

void InputSupplementMatting::setCoordinateDisabled(bool disabled)
{
    m_x->setDisabled(disabled);
    m_y->setDisabled(disabled);
}

// Disabling the stack also disables everything on its pages, including the Reset and Pickup
// buttons, so none of them can send while matting is off.
void InputSupplementMatting::setTypeDisabled(bool disabled)
{
    m_brightnessRadio->setDisabled(disabled);
    m_colorRadio->setDisabled(disabled);
    m_typeStack->setDisabled(disabled);
}

} // namespace Internal
} // namespace Lindor
