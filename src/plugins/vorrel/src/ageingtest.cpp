/*
 * Runs an ageing test on the active device in two stages: a one-button configuration, then a timed
 * run. The configuration rebuilds screens, AUX screens and multiviewer windows and saves presets
 * 1, 2 and 128. The run takes one input after another to the program side on m_pTakeTimer, then
 * plays the presets on m_pPresetTimer and ends itself. Between ticks m_nInputIndex names the input
 * waiting on preview, which ties the configuration to the take phase. m_running decides whether a
 * finished tick arms another and whether warn writes to the status line or opens a box, so the
 * order in which it is set and cleared matters.
 */
#include <vorrel/ageingtest.h>

#include <vorrel/sourcestatistics.h>

#include <korvowidgets/waitingdialog.h>
#include <model/auxscreen.h>
#include <model/connector.h>
#include <model/device.h>
#include <model/mvr.h>
#include <model/mvritem.h>
#include <model/objectbrige.h>
#include <model/rgball.h>
#include <model/screen.h>
#include <model/slotlabel.h>
#include <tarvik/auxscreencontrol.h>
#include <tarvik/devicecontroler.h>
#include <tarvik/inputcontrol.h>
#include <tarvik/layercontrol.h>
#include <tarvik/mvrcontrol.h>
#include <tarvik/mvritemcontrol.h>
#include <tarvik/outputcontrol.h>
#include <tarvik/presetcontrol.h>
#include <tarvik/screencontrol.h>
#include <zelkvesa/cvt.h>
#include <zelkvesa/dmtschemadata.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QTimer>

#include <cstring>

namespace Vorrel {
namespace Internal {

namespace {

// Two multiviewers of 24 cells make up one page. windowPlacement tiles each as 8 columns by 3 rows
// of 240 x 360, which fills 1920 x 1080, so these counts and the cell size there have to change
// together.
constexpr int kWindowsPerPage = 48;
constexpr int kCellsPerMvr = 24;
const QString kLabelStyle = QStringLiteral("color: rgb(231, 231, 231);");
// Takes border and background off a push button, so that the buttons showing input and preset
// names read as plain text.
const QString kValueStyle = QStringLiteral("border:none;color:#e67007;background-color:transparent;");
const QColor kNeutral(50, 50, 50, 255);

// Asked for at each use instead of being kept, since the active device can change or be absent
// between two ticks.
std::shared_ptr<Model::Device> activeDevice()
{
    return Model::object_brige::instance()->activeDevice();
}

using WaitingHolder = std::shared_ptr<Korvo::Widgets::WaitingDialog>;

WaitingHolder showWaiting(QWidget* parent, const QString& text)
{
    // The holder disposes of the dialog through deleteLater, so it goes away on an early return as
    // well, once control is back in the event loop.
    WaitingHolder dialog(new Korvo::Widgets::WaitingDialog(parent), [](QObject* o) { o->deleteLater(); });
    dialog->showWaitingDialog(text, Korvo::Widgets::WaitingDialog::InfoLevel);
    return dialog;
}

} // namespace

// ---- pure helpers ----------------------------------------------------------------------

AgeingTest::Placement AgeingTest::windowPlacement(int index, int page)
{
    // An index that is not on the page gets the untouched Placement, and callers test onPage
    // first. Index 83 on page 1 gives cell 35: the second multiviewer, c = 11, so column 3 and row
    // 1, and the rectangle starts at (720, 360).
    Placement placement;
    const int cell = index - page * kWindowsPerPage;
    if (index < 0 || cell < 0 || cell >= kWindowsPerPage)
        return placement;
    placement.onPage = true;
    placement.mvr = cell < kCellsPerMvr ? 0 : 1;
    const int c = cell % kCellsPerMvr;
    placement.rect = QRect(240 * (c % 8), 360 * (c / 8), 240, 360);
    return placement;
}

int AgeingTest::pageCount(int windows)
{
    // Subtracting one before dividing keeps a full page from opening another: 48 windows give 1
    // page, 49 give 2. No windows still count as one page, so slot_MvrPageUp can take a remainder
    // by the result without dividing by zero.
    return windows <= 0 ? 1 : (windows - 1) / kWindowsPerPage + 1;
}

int AgeingTest::layersPerInput(int capacity)
{
    // Capacity 1 gives four layers, 2 gives two, and every other value, 0 included, gives eight.
    // fillScreen and slot_take both size their layer loops by it.
    switch (capacity) {
    case 1: return 4;
    case 2: return 2;
    default: return 8;
    }
}

// ---- form --------------------------------------------------------------------------------

AgeingTest::AgeingTest(QWidget* parent)
    : QWidget(parent)
{
    // Has to come first: the connects below use the button pointers it sets.
    buildForm();
    connect(m_config, &QPushButton::clicked, this, &AgeingTest::slot_configData);
    connect(m_pageUp, &QPushButton::clicked, this, &AgeingTest::slot_MvrPageUp);
    connect(m_start, &QPushButton::clicked, this, &AgeingTest::slot_StartTakeCut);
    // Single shots, armed again when a tick has finished: a tick that takes longer than
    // the interval (or waits in a dialog) is never entered a second time.
    m_pTakeTimer = new QTimer(this);
    m_pTakeTimer->setSingleShot(true);
    connect(m_pTakeTimer, &QTimer::timeout, this, &AgeingTest::slot_take);
    m_pPresetTimer = new QTimer(this);
    m_pPresetTimer->setSingleShot(true);
    connect(m_pPresetTimer, &QTimer::timeout, this, &AgeingTest::slot_switchPreset);
    for (QPushButton* button : {m_config, m_start, m_pageUp})
        button->setProperty("ageingTestPushButton", true);
}

AgeingTest::~AgeingTest() = default;

void AgeingTest::buildForm()
{
    setObjectName(QStringLiteral("AgeingTest"));
    resize(1195, 769);
    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrollArea"));
    scroll->setStyleSheet(QStringLiteral("background-color: rgb(35, 37, 42);"));
    scroll->setWidgetResizable(true);
    auto* contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->setGeometry(0, 0, 1175, 749);
    auto* holder = new QWidget(contents);
    holder->setObjectName(QStringLiteral("layoutWidget"));
    holder->setGeometry(11, 42, 1141, 693);
    auto* grid = new QGridLayout(holder);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setVerticalSpacing(12);
    grid->setContentsMargins(32, 32, 0, 0);

    auto label = [&](const char* name, int height) {
        auto* l = new QLabel(holder);
        l->setObjectName(QString::fromLatin1(name));
        if (height > 0)
            l->setFixedHeight(height);
        l->setStyleSheet(kLabelStyle);
        return l;
    };
    auto button = [&](const char* name, const QString& style) {
        auto* b = new QPushButton(holder);
        b->setObjectName(QString::fromLatin1(name));
        if (!style.isEmpty())
            b->setStyleSheet(style);
        return b;
    };
    m_step1 = label("label_step1", 40);
    grid->addWidget(m_step1, 0, 0, 1, 3);
    m_config = button("pushButton_config", QString());
    grid->addWidget(m_config, 1, 0, 1, 2);
    m_status = label("label_config", 0);
    grid->addWidget(m_status, 1, 2, 1, 1);
    m_step2 = label("label_step2", 40);
    grid->addWidget(m_step2, 2, 0, 1, 3);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 8);
    m_start = button("StartTest", QString());
    grid->addWidget(m_start, 3, 0);
    m_input1 = button("pushButton_input1", kValueStyle);
    grid->addWidget(m_input1, 3, 1, 1, 2);
    m_input2 = button("pushButton_input2", kValueStyle);
    grid->addWidget(m_input2, 3, 3);
    m_preset1 = button("pushButton_preset1", kValueStyle);
    grid->addWidget(m_preset1, 3, 4);
    grid->addItem(new QSpacerItem(28, 17, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 5);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 4, 5);
    m_pageUp = button("PageUp", QString());
    m_pageUp->setMaximumWidth(120);
    grid->addWidget(m_pageUp, 4, 6);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 4, 7);
    auto* statisticsRow = new QHBoxLayout;
    statisticsRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    const QMargins margins = statisticsRow->contentsMargins();
    statisticsRow->setContentsMargins(margins.left(), margins.top(), 140, margins.bottom());
    m_statistics = new SourceStatistics(holder);
    m_statistics->setObjectName(QStringLiteral("sourceStatistics"));
    m_statistics->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_statistics->setMinimumSize(880, 220);
    m_statistics->setMaximumSize(880, 220);
    statisticsRow->addWidget(m_statistics);
    grid->addLayout(statisticsRow, 5, 0, 1, 9);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 6, 0);
    scroll->setWidget(contents);
    outer->addWidget(scroll);
    setWindowTitle(QStringLiteral("Form"));
    // Needs all the widgets, so it comes after the last one is made. The two texts below depend on
    // the state of the test, and retranslate leaves them alone.
    retranslate();
    m_status->setText(tr("Not configured, please click one button configuration"));
    m_preset1->setText(tr("preset1"));
}

void AgeingTest::retranslate()
{
    // The status line and the input and preset names are left out because they hold results of the
    // test. The page button gets a neutral text until configMVR next chooses between Page down and
    // Page up.
    m_step1->setText(tr("Step1 Click on [Configuration] to make the device fully loaded"));
    m_config->setText(tr("configuretion"));
    m_step2->setText(tr("Step2 Take test and cut-scene test respectively"));
    m_start->setText(tr("Start"));
    m_pageUp->setText(tr("Page Turning"));
    m_statistics->retranslateUi();
}

void AgeingTest::setIntervals(int takeMs, int presetMs)
{
    // A timer that is already counting keeps its old interval; the new values are read when the
    // next tick is armed.
    m_takeMs = takeMs;
    m_presetMs = presetMs;
}

void AgeingTest::warn(const QString& text)
{
    // During a run nobody watches for boxes, and a box would hold the run up: the status
    // line and the log carry the failure instead.
    if (m_running) {
        qWarning().noquote() << text;
        setStatus(text, QStringLiteral("color:red;"));
        return;
    }
    Zelk::Widgets::FramelessMessageBox::warning(this, tr("Remind"), text, QMessageBox::Ok);
}

void AgeingTest::setStatus(const QString& text, const QString& style)
{
    m_status->setText(text);
    m_status->setStyleSheet(style);
}

bool AgeingTest::stopIfDeviceLost()
{
    // A change the device gave no verdict on leaves it out of step with the model; every
    // later record of the run would only wait out the device's time-out in turn.
    if (m_deviceLost)
        return true;
    const auto device = activeDevice();
    // Outside a run the device's state is not looked at, so the configuration goes by the return
    // values of its own steps.
    if (!m_running || !device || device->isSyncDataSuccess())
        return false;
    // Stays set until the next start or configuration, so that callers further up the stack also
    // get true and give up, although m_running is false by then.
    m_deviceLost = true;
    // Has to come before stopTest: warn writes to the status line while m_running is set and would
    // open a box afterwards. The start button stays disabled, so the device has to be configured
    // again before another run.
    warn(tr("The device does not answer, the ageing test is stopped."));
    stopTest();
    m_config->setEnabled(true);
    return true;
}

bool AgeingTest::isRunning() const
{
    return m_running;
}

void AgeingTest::stopTest()
{
    if (m_pTakeTimer->isActive())
        m_pTakeTimer->stop();
    if (m_pPresetTimer->isActive())
        m_pPresetTimer->stop();
    // With m_running false, a tick that is still on the stack arms no successor. Clearing
    // m_presetsDue makes the next run open with the take phase. The buttons are left to the
    // callers: a lost device gives back the configuration alone, a completed run the start button
    // as well.
    m_running = false;
    m_presetsDue = false;
}

void AgeingTest::resetPage()
{
    const auto device = activeDevice();
    if (!device) {
        warn(tr("please add device."));
        return;
    }
    if (!device->getScreens().empty())
        Tarvik::DeviceControler(device).cleanAllSCreen();
    // The layers of an earlier run are not to be brought back, so m_bPresetPlayed is cleared with
    // the counters, and the start button stays off until a configuration succeeds.
    m_nPresetStep = 0;
    m_nMvrPage = 0;
    m_bPresetPlayed = false;
    m_preset1->setText(QString());
    m_input1->setText(QString());
    m_input2->setText(QString());
    m_pageUp->setEnabled(false);
    m_start->setEnabled(false);
    setStatus(tr("Not configured, please click one button configuration"), QStringLiteral("color:#cccccc;"));
    m_config->setEnabled(true);
    m_statistics->clearTable();
}

// ---- one-button configuration --------------------------------------------------------

void AgeingTest::slot_configData()
{
    qDebug() << "config data begin";
    // The checks down to the multiviewer slot come before anything on the device is changed, so a
    // refusal leaves its setup as it was.
    if (activeInputs().isEmpty()) {
        warn(tr("There is no actived input."));
        return;
    }
    const auto device = activeDevice();
    if (!device)
        return;
    const int mvrSlot = device->deviceConfig().mvrSlotPos;
    if (!device->getSlot(mvrSlot)) {
        warn(tr("%1 is not exsit.Unable to open MVR and add subcard")
                 .arg(Model::slotLabel(device->getModelID(), mvrSlot, false)));
        return;
    }
    // Has to be cleared before the call below: stopIfDeviceLost returns true at once while it is
    // set, and setOutputsTestPattern would stop after its first output.
    m_deviceLost = false;
    setOutputsTestPattern(false);
    setStatus(tr("configurating..."), QStringLiteral("color:#cccccc;"));
    // A run must not start on a device that this configuration left half built.
    m_start->setEnabled(false);
    // Index 0 makes fillScreen stage the second active input on preview while the presets are
    // being saved.
    m_nInputIndex = 0;
    m_nPresetStep = 0;
    const WaitingHolder waiting = showWaiting(this, tr("configing data , please wait."));
    if (const auto mvr = device->getMVR1())
        Tarvik::MVRControl(mvr).clear();
    if (const auto mvr = device->getMVR2())
        Tarvik::MVRControl(mvr).clear();
    // The chain stops at the first step that fails, and later steps need earlier ones: the AUX
    // layers show the new screens, and the presets save those screens with their layers. The
    // multiviewer follows separately, because its windows show the screens and its failure has a
    // message of its own.
    const bool configured = clearScreens() && configOutputTiming() && createScreens() && makeAuxScreens()
        && addAuxLayer() && resetInputColor() && resetOutputColor() && configPreset();
    if (!configured) {
        setStatus(tr("configurate failed"), QStringLiteral("color:red;"));
    } else if (configMVR()) {
        // configPreset has left the first input on the program side and the second on preview. The
        // index now names the one on preview, 1, as slot_take expects.
        ++m_nInputIndex;
        setStatus(tr("configurate end"), QStringLiteral("color:green;"));
        m_start->setEnabled(true);
    } else {
        setStatus(tr("configurate MVR failed"), QStringLiteral("color:red;"));
    }
    waiting->hideWaitingDialog();
}

QList<Model::weak_RInput> AgeingTest::activeInputs() const
{
    QList<Model::weak_RInput> list;
    const auto device = activeDevice();
    if (!device)
        return list;
    const Model::s_DeviceConfig& config = device->deviceConfig();
    // Inputs in the last input slot are left out, as are those without a slot. With inputSlotStart
    // 0 and inputSlotCount 4 the last one is position 3, so active inputs at positions 0 to 2 are
    // used.
    const int lastInputSlot = config.inputSlotStart + config.inputSlotCount - 1;
    for (const Model::weak_RInput& input : device->getInputs()) {
        Model::Input* in = input.data();
        if (!in || !in->isActive())
            continue;
        const auto slot = in->getSlot();
        if (slot && slot->getPos() != lastInputSlot)
            list << input;
    }
    return list;
}

std::shared_ptr<Model::Layer> AgeingTest::createInputLayer(const std::shared_ptr<Model::Screen>& screen,
                                                           const Model::weak_RInput& input)
{
    // The layer is made with the capacity of the input and gets its source in a second step. A
    // failed creation comes back as null, which addLayerToPGM and addLayerToPVW check, so callers
    // pass the result straight on.
    Tarvik::ScreenParameters map;
    map[Model::Screen::ParameterType(4)] = Tarvik::InputControl::getLayerCapacity(input);
    map[Model::Screen::ParameterType(5)] = Model::Layer::Type(0);
    const auto layer = Tarvik::ScreenControl(screen).createLayer(map, true, Model::Layer::SceneType(2));
    if (layer)
        Tarvik::LayerControl(layer).bindInput(input);
    return layer;
}

namespace {

Tarvik::LayerParameters windowMap(const std::shared_ptr<Model::Screen>& screen, int zOrder)
{
    // The layer covers the screen in the screen's own coordinates, so the position of the mosaic
    // rectangle is dropped: one at (1920, 0) sized 3840 x 2160 gives (0, 0) with that size.
    const QRect rect(QPoint(0, 0), screen->getScreenMosaicRect().size());
    Tarvik::LayerParameters map;
    map[Model::Layer::ParameterType(28)] = zOrder;
    map[Model::Layer::ParameterType(22)] = rect;
    map[Model::Layer::ParameterType(51)] = rect;
    map[Model::Layer::ParameterType(33)] = true;
    return map;
}

} // namespace

bool AgeingTest::addLayerToPGM(const std::shared_ptr<Model::Screen>& screen, const std::shared_ptr<Model::Layer>& layer,
                               int zOrder)
{
    // False stands for a missing layer here; the outcome of the window update is not part of the
    // result, unlike in addLayerToPVW.
    if (!layer)
        return false;
    Tarvik::LayerControl(layer).updateLayerData(windowMap(screen, zOrder), true);
    Tarvik::ScreenControl(screen).addLayer2PGM(layer, true, true, false, 255);
    return true;
}

bool AgeingTest::addLayerToPVW(const std::shared_ptr<Model::Screen>& screen, const std::shared_ptr<Model::Layer>& layer,
                               int zOrder)
{
    if (!layer) {
        warn(tr("%1 create layers failed!").arg(screen->getName()));
        return false;
    }
    // The window is set before the layer joins preview, and a failure keeps the layer off it. The
    // false ends the configuration or the current take tick.
    if (!Tarvik::LayerControl(layer).updateLayerData(windowMap(screen, zOrder), true)) {
        warn(tr("%1-%2 set window data failed!").arg(screen->getName(), layer->getName()));
        return false;
    }
    Tarvik::ScreenControl(screen).addLayer2PVW(layer, true, true, false, 255);
    return true;
}

bool AgeingTest::fillScreen(const std::shared_ptr<Model::Screen>& screen, int order)
{
    const auto inputs = activeInputs();
    if (inputs.isEmpty())
        return false;
    const Model::weak_RInput& first = inputs.first();
    const int n = first.data() ? layersPerInput(first.data()->getConnectCapacity()) : 0;
    // The first active input fills the program side. Order 1 stacks its layers the other way
    // round: with four layers i = 0 gets z-order 3 and i = 3 gets 0, where order 0 gives 0 to 3.
    for (int i = 0; i < n; ++i)
        addLayerToPGM(screen, createInputLayer(screen, first), order == 1 ? n - 1 - i : i);
    // A single input leaves nothing to stage, which counts as success.
    if (inputs.size() == 1)
        return true;
    if (m_nInputIndex >= 0 && m_nInputIndex < inputs.size() && inputs[m_nInputIndex].data())
        m_input1->setText(inputs[m_nInputIndex].data()->getName());
    // Stages the input after m_nInputIndex, so index 0 puts the second input on preview. At the
    // last index nothing is staged.
    if (m_nInputIndex + 1 < inputs.size()) {
        const Model::weak_RInput next = inputs[m_nInputIndex + 1];
        if (!next.data())
            return false;
        const int m = layersPerInput(next.data()->getConnectCapacity());
        for (int z = 0; z < m; ++z)
            if (!addLayerToPVW(screen, createInputLayer(screen, next), z))
                return false;
    }
    return true;
}

bool AgeingTest::fillAllScreens(int order)
{
    const auto device = activeDevice();
    if (!device)
        return false;
    for (const auto& screen : device->getScreens()) {
        Tarvik::ScreenControl control(screen);
        // Preview is emptied before the take and again after it, so the take brings up no layers
        // staged earlier and fillScreen starts on an empty preview whatever the take left there.
        control.clearPVW(false);
        takeToPGM(screen);
        control.clearPVW(false);
        if (!fillScreen(screen, order))
            return false;
    }
    return true;
}

void AgeingTest::takeToPGM(const std::shared_ptr<Model::Screen>& screen)
{
    if (!screen)
        return;
    qDebug() << "take to pgm start";
    Tarvik::ScreenControl::take({screen}, screen->getSwitchEffect());
    Tarvik::ScreenControl(screen).syncPGM();
}

void AgeingTest::setOutputsTestPattern(bool on)
{
    const auto device = activeDevice();
    if (!device)
        return;
    Tarvik::OutputParameters map;
    // Parameter 1 alone carries the switch; the other three are sent with the same values both
    // ways.
    map[Model::Output::ParameterType(1)] = on ? 5 : 65535;
    map[Model::Output::ParameterType(4)] = 4;
    map[Model::Output::ParameterType(5)] = 2;
    map[Model::Output::ParameterType(6)] = 2;
    for (const Model::weak_ROutput& output : device->getOutputs()) {
        if (Model::Output* out = output.data())
            Tarvik::OutputControl(out).updateGeneralData(map);
        // A run ends at the first unanswered output instead of going through the rest.
        if (stopIfDeviceLost())
            return;
    }
}

bool AgeingTest::clearScreens()
{
    const auto device = activeDevice();
    if (!device || device->getSlots().isEmpty())
        return false;
    Tarvik::DeviceControler controler(device);
    // A screen that cannot be removed does not stop the loop: the others are still tried, and the
    // false at the end stops the configuration.
    bool ok = true;
    for (const auto& screen : device->getScreens()) {
        Tarvik::ScreenControl(screen).clear();
        if (!controler.removeScreen(screen)) {
            qCritical() << "fail to remove screen.";
            ok = false;
        }
    }
    return ok;
}

bool AgeingTest::configOutputTiming()
{
    Zelk::VESA::__mode mode;
    // vert_refresh fills mode for 1920 x 1080 at 60 Hz, and getCvtTiming derives from it the
    // porches and sync widths copied below.
    Zelk::VESA::vert_refresh(1920, 1080, 60.0f, 0, 1, 0, 0, &mode);
    Zelk::VESA::__pram cvt;
    Zelk::VESA::getCvtTiming(&mode, &cvt);
    Zelk::VESA::s_DMTSchemaData timing;
    // Zeroes the members that are not set below, so that no undefined value is sent to the
    // outputs.
    std::memset(static_cast<void*>(&timing), 0, sizeof timing);
    timing.pixelClock = mode.pixelClock;
    timing.hActive = cvt.hActive;
    timing.hFrontPorch = quint16(cvt.hFrontPorch);
    timing.hSync = quint16(cvt.hSync);
    timing.hBackPorch = cvt.hBackPorch;
    // A total left at zero is rebuilt from its parts: 1920 active, 48 front porch, 32 sync and 80
    // back porch would give 2080. vTotal works alike.
    timing.hTotal = cvt.hTotal ? cvt.hTotal : cvt.hActive + cvt.hFrontPorch + cvt.hSync + cvt.hBackPorch;
    timing.vActive = cvt.vActive;
    timing.vFrontPorch = quint16(cvt.vFrontPorch);
    timing.vSync = quint16(cvt.vSync);
    timing.vBackPorch = cvt.vBackPorch;
    timing.vTotal = cvt.vTotal ? cvt.vTotal : cvt.vActive + cvt.vFrontPorch + cvt.vSync + cvt.vBackPorch;
    timing.refreshRate = 60.0f;
    const auto device = activeDevice();
    if (!device)
        return false;
    Tarvik::OutputParameters map;
    map[Model::Output::ParameterType(18)] = timing;
    for (const Model::weak_ROutput& output : device->getOutputs()) {
        Model::Output* out = output.data();
        // Other kinds of output keep their timing; a missing output is skipped and is no failure.
        if (!out || out->getType() != Model::IOProperty::OutputKind)
            continue;
        if (!Tarvik::OutputControl(out).updateFrameTimingData(map)) {
            warn(tr("Update Output FrameTimingData failed."));
            return false;
        }
    }
    return true;
}

bool AgeingTest::createScreens()
{
    const auto device = activeDevice();
    if (!device || device->getSlots().isEmpty())
        return false;
    Tarvik::DeviceControler controler(device);
    for (const auto& slot : device->getSlots()) {
        if (slot->getType() != Model::Slot::OutputCard)
            continue;
        int k = 0;
        // Counts the connectors in work mode 0, each true comparison adding 1. Four of them make
        // the last two arguments of createScreen 2 and 2.
        for (const auto& connector : slot->getConnectors())
            k += connector->getWorkMode() == 0;
        controler.createScreen(device->findOutputs(slot), k / 2, 2);
    }
    return true;
}

bool AgeingTest::resetInputColor()
{
    const auto device = activeDevice();
    if (!device)
        return false;
    // Takes red, green and blue from kNeutral, but 50 instead of its alpha as the fourth value.
    const s_RGBAll neutral(kNeutral.red(), kNeutral.green(), kNeutral.blue(), 50);
    Tarvik::InputParameters map;
    map[Model::Input::ParameterType(18)] = 0;
    map[Model::Input::ParameterType(19)] = 1.0;
    map[Model::Input::ParameterType(20)] = 50;
    map[Model::Input::ParameterType(21)] = neutral;
    map[Model::Input::ParameterType(22)] = neutral;
    for (const Model::weak_RInput& input : device->getInputs()) {
        Model::Input* in = input.data();
        if (in && !Tarvik::InputControl(in).updateColorData(map)) {
            warn(QStringLiteral("reset input's color data failure"));
            return false;
        }
    }
    return true;
}

bool AgeingTest::resetOutputColor()
{
    const auto device = activeDevice();
    if (!device)
        return false;
    // The same neutral values as for the inputs, under parameter numbers two higher, so a change
    // to one table belongs in the other too.
    const s_RGBAll neutral(kNeutral.red(), kNeutral.green(), kNeutral.blue(), 50);
    Tarvik::OutputParameters map;
    map[Model::Output::ParameterType(20)] = 0;
    map[Model::Output::ParameterType(21)] = 1.0;
    map[Model::Output::ParameterType(22)] = 50;
    map[Model::Output::ParameterType(23)] = neutral;
    map[Model::Output::ParameterType(24)] = neutral;
    for (const Model::weak_ROutput& output : device->getOutputs()) {
        Model::Output* out = output.data();
        if (out && !Tarvik::OutputControl(out).updateColorData(map)) {
            warn(QStringLiteral("reset output's color data failure"));
            return false;
        }
    }
    return true;
}

bool AgeingTest::configPreset()
{
    const auto device = activeDevice();
    if (!device)
        return false;
    const auto screens = device->getScreens();
    if (screens.empty()) {
        warn(tr("no screens to save preset."));
        return false;
    }
    Tarvik::DeviceControler controler(device);
    // Existing presets go first, so that numbers 1, 2 and 128 are not taken when the new ones are
    // made. One that cannot be removed ends the configuration.
    for (const auto& preset : device->getPresets()) {
        if (preset && !controler.removePreset(preset)) {
            qWarning().noquote() << QStringLiteral("Remove Preset [") + preset->getPresetName() + QStringLiteral("] failed!");
            return false;
        }
    }
    // The order of the two fills matters. The reversed stacking is saved as preset 2, then the
    // plain one as 128 and 1, so the configuration ends with the layout the take phase starts
    // from: first input on the program side, second on preview.
    if (!fillAllScreens(1))
        return false;
    const bool second = createTestPreset(screens, Model::Preset::PresetType(1), 2) != nullptr;
    m_nInputIndex = 0;
    if (!fillAllScreens(0))
        return false;
    const bool third = createTestPreset(screens, Model::Preset::PresetType(1), 128) != nullptr;
    const bool first = createTestPreset(screens, Model::Preset::PresetType(1), 1) != nullptr;
    // All three are attempted before the result is formed, so each failure gets its own warning.
    return first && second && third;
}

std::shared_ptr<Model::Preset> AgeingTest::createTestPreset(const std::vector<std::shared_ptr<Model::Screen>>& screens,
                                                            Model::Preset::PresetType type, quint8 number)
{
    QString error;
    // The list of AUX screens is passed empty, so the preset is made from the given screens alone.
    // playPreset later finds it by this number.
    const auto preset = Tarvik::DeviceControler(activeDevice())
                            .createPreset(screens, std::vector<std::shared_ptr<Model::AuxScreen>>(), type, number, error);
    if (!preset)
        warn(tr("Create preset%1 failed.").arg(number));
    return preset;
}

// ---- AUX screens and multiviewer --------------------------------------------------------

bool AgeingTest::makeAuxScreens()
{
    const auto device = activeDevice();
    if (!device)
        return false;
    Tarvik::DeviceControler controler(device);
    // Old AUX screens go first, then each AUX output gets a screen of its own.
    controler.clearAllAuxScreen();
    for (const Model::weak_ROutput& output : device->getOutputs()) {
        Model::Output* out = output.data();
        if (!out || out->getOutputType() != Model::Output::AuxOutput)
            continue;
        const auto aux = controler.addAuxScreen(std::weak_ptr<Model::AuxScreen>());
        if (!aux) {
            qDebug() << "Failed to add auxScreen.";
            return false;
        }
        Tarvik::AuxScreenControl control(aux);
        if (!control.addOutput(output, 0, 0)) {
            qDebug() << "Failed to add output.";
            return false;
        }
        control.updateScreenMosaicData();
        // Done on every pass, so the last AUX screen made ends up as the active one.
        Model::object_brige::instance()->setActivedAuxScreen(aux);
    }
    return true;
}

bool AgeingTest::addAuxLayer()
{
    const auto device = activeDevice();
    if (!device)
        return false;
    const auto screens = device->getScreens();
    const auto auxScreens = device->getAuxScreens();
    if (auxScreens.empty())
        return true;
    if (screens.empty()) {
        // Nothing for the AUX screens to show; the rest of the configuration goes on.
        qWarning() << "No screen for the AUX screens to show; their layers are left out.";
        return true;
    }
    for (size_t k = 0; k < auxScreens.size(); ++k) {
        const auto& aux = auxScreens[k];
        const QRect rect(QPoint(0, 0), aux->getScreenMosaicRect().size());
        // The screens are shared out in turn: with two screens, AUX screens 0, 1 and 2 show
        // screens 0, 1 and 0. The remainder is defined because an empty list has returned above.
        const std::weak_ptr<Model::Screen> screen = screens[k % screens.size()];
        if (!Tarvik::AuxScreenControl(aux).addLayer(screen, Model::AuxLayer::SourceType(1), rect,
                                                    Model::AuxLayer::SceneType(1))) {
            qCritical() << "Add aux window failed!";
            return false;
        }
    }
    return true;
}

std::shared_ptr<Model::MVR> AgeingTest::mvrOf(int index) const
{
    const auto device = activeDevice();
    if (!device)
        return nullptr;
    // Index 0 is the first multiviewer, any other value the second. The result can be null, which
    // addInputWindow and addScreenWindow check.
    return index == 0 ? device->getMVR1() : device->getMVR2();
}

bool AgeingTest::configMVR()
{
    const auto device = activeDevice();
    if (!device || !device->getMVREnabled())
        return false;
    m_pageUp->setEnabled(false);
    if (const auto mvr = device->getMVR1())
        Tarvik::MVRControl(mvr).clear();
    if (const auto mvr = device->getMVR2())
        Tarvik::MVRControl(mvr).clear();
    // Counts all inputs, active or not, because each takes a cell, and then the screens that
    // follow them.
    const int windows = device->getInputs().size() + int(device->getScreens().size());
    const int pages = pageCount(windows);
    // Fewer windows than at the last call can leave the page beyond the end, where windowPlacement
    // would place nothing.
    if (m_nMvrPage >= pages)
        m_nMvrPage = 0;
    m_pageUp->setEnabled(windows > kWindowsPerPage);
    // With 100 windows there are three pages: the first two read Page down, the last Page up,
    // since the next click wraps to the first.
    m_pageUp->setText(m_nMvrPage == 0 || m_nMvrPage < pages - 1 ? tr("Page down") : tr("Page up"));
    addInputWindows();
    addScreenWindows();
    return true;
}

void AgeingTest::addInputWindows()
{
    const auto device = activeDevice();
    if (!device)
        return;
    int index = 0;
    for (const Model::weak_RInput& input : device->getInputs()) {
        // The index moves on for inputs on other pages too, so that a window keeps its cell and
        // the total agrees with the count in configMVR.
        const Placement placement = windowPlacement(index++, m_nMvrPage);
        if (placement.onPage)
            addInputWindow(placement.rect, input, mvrOf(placement.mvr));
    }
}

void AgeingTest::addScreenWindows()
{
    const auto device = activeDevice();
    if (!device)
        return;
    // Screens go on where the inputs stop: with 46 inputs the first two take cells 46 and 47, and
    // the third, index 48, opens page 1.
    int index = device->getInputs().size();
    for (const auto& screen : device->getScreens()) {
        const Placement placement = windowPlacement(index++, m_nMvrPage);
        if (placement.onPage)
            addScreenWindow(QRectF(placement.rect), screen, mvrOf(placement.mvr));
    }
}

namespace {

void finishWindow(const std::shared_ptr<Model::MVRItem>& item)
{
    Tarvik::MVRItemControl control(item);
    Tarvik::MVRItemParameters map;
    // The UMD settings are the ones the new item came with; they are read from it and sent back to
    // it.
    map[Model::MVRItem::ParameterType(2)] = item->getUMDEnable();
    map[Model::MVRItem::ParameterType(3)] = item->getUMDColor();
    control.updateUMDBinary(item->getWindowRect().size(), QString());
    control.updateMvrItemData(map, true);
}

} // namespace

void AgeingTest::addInputWindow(const QRect& rect, Model::weak_RInput input, const std::shared_ptr<Model::MVR>& mvr)
{
    if (!activeDevice() || !mvr)
        return;
    // A refused window is reported and addInputWindows carries on with the next, so configMVR can
    // still return true.
    if (const auto item = Tarvik::MVRControl(mvr).addItem(input, QRectF(rect), false, false, 0xFFFFFFFF))
        finishWindow(item);
    else
        warn(tr("unable to add input to MVR."));
}

void AgeingTest::addScreenWindow(const QRectF& rect, std::weak_ptr<Model::Screen> screen,
                                 const std::shared_ptr<Model::MVR>& mvr)
{
    if (!activeDevice() || !mvr)
        return;
    if (const auto item = Tarvik::MVRControl(mvr).addItem(screen, Model::MVRItem::Type(1), rect, false, 0xFFFFFFFF))
        finishWindow(item);
    else
        warn(tr("unable to add PGM to MVR."));
}

void AgeingTest::slot_MvrPageUp()
{
    const auto device = activeDevice();
    const int windows = device ? device->getInputs().size() + int(device->getScreens().size()) : 0;
    // Steps forward and wraps: with two pages, 0 goes to 1 and 1 back to 0. configMVR then clears
    // both multiviewers and fills them for the new page.
    m_nMvrPage = (m_nMvrPage + 1) % pageCount(windows);
    configMVR();
}

// ---- the run -------------------------------------------------------------------------------

void AgeingTest::startTake()
{
    // Stopping the other timer keeps the two phases apart; startPresets does the same the other
    // way round. The first take comes after a full interval.
    m_pPresetTimer->stop();
    m_pTakeTimer->start(m_takeMs);
}

void AgeingTest::startPresets()
{
    m_pTakeTimer->stop();
    m_nPresetStep = 0;
    m_pPresetTimer->start(m_presetMs);
}

void AgeingTest::slot_StartTakeCut()
{
    m_config->setEnabled(false);
    m_start->setEnabled(false);
    // Set before the timer is armed, because a tick that ends with m_running false arms no other.
    // m_deviceLost is cleared as well, or the first tick would return at once.
    m_running = true;
    m_deviceLost = false;
    startTake();
}

void AgeingTest::slot_take()
{
    // Arms the next tick once this one has finished: the next take, or the first preset
    // step when the take phase is over.
    struct Rearm
    {
        AgeingTest* page;
        // A destructor, so that every return from slot_take passes through it. rearm is declared
        // before the waiting dialog's holder and is therefore destroyed after it. A tick that
        // called stopTest finds m_running false and arms nothing.
        ~Rearm()
        {
            if (!page->m_running)
                return;
            if (page->m_presetsDue) {
                page->m_presetsDue = false;
                page->startPresets();
            } else {
                page->m_pTakeTimer->start(page->m_takeMs);
            }
        }
    } rearm{this};

    m_nPresetStep = 0;
    m_preset1->setText(QString());
    m_preset1->hide();
    const auto device = activeDevice();
    if (!device || device->getScreens().empty()) {
        // Nothing to take on: the run ends and says why, instead of ticking on unseen.
        warn(device ? tr("There is no screen on the device, the ageing test is stopped.")
                    : tr("please add device."));
        // Comes after warn, so that the text lands on the status line while the run still counts
        // as running.
        stopTest();
        m_config->setEnabled(true);
        return;
    }
    if (stopIfDeviceLost())
        return;
    // The presets of an earlier run have changed what the screens show. This tick goes into
    // bringing back the starting layout, and the takes begin with the next one.
    if (m_bPresetPlayed) {
        setOutputsTestPattern(false);
        if (stopIfDeviceLost())
            return;
        slot_resetInput();
        m_bPresetPlayed = false;
        return;
    }
    const auto inputs = activeInputs();
    const auto screens = device->getScreens();
    auto showPGMInput = [&] {
        // Takes the source of the first screen's first program layer to stand for all the screens.
        // With no layer there the old text stays.
        const auto pgm = screens.front()->getPGMLayers();
        if (pgm.empty() || !pgm.front().first)
            return;
        const Model::weak_RInput input = device->findInput(pgm.front().first->getLayerSource().second);
        if (input.data())
            m_input1->setText(input.data()->getName());
    };
    // With one active input the index is 1 after the configuration and there is nothing to take,
    // so the run goes on to the presets. The list is read anew on each tick, so inputs that
    // dropped out can lead here as well.
    if (m_nInputIndex >= inputs.size()) {
        showPGMInput();
        m_presetsDue = true;
        return;
    }
    const WaitingHolder waiting = showWaiting(this, tr("taking, please wait."));
    // Moves on to the input to be staged after this take. With three inputs and one screen the
    // index starts at 1 with input 1 on preview; it becomes 2, input 1 is taken and input 2
    // staged. On the next tick it becomes 3, input 2 is taken and, with nothing left to stage, the
    // index returns to 0 and the presets follow.
    ++m_nInputIndex;
    for (const auto& screen : screens) {
        takeToPGM(screen);
        if (stopIfDeviceLost())
            return;
        // Empties preview before the next input's layers are added, whatever the take has left on
        // it.
        Tarvik::ScreenControl(screen).clearPVW(false);
        if (m_nInputIndex > inputs.size() - 1) {
            m_nInputIndex = 0;
            m_presetsDue = true;
            continue;
        }
        const Model::weak_RInput input = inputs[m_nInputIndex];
        qDebug() << m_nInputIndex << (input.data() ? input.data()->getName() : QString());
        if (!input.data())
            return;
        const int n = layersPerInput(input.data()->getConnectCapacity());
        // A layer that fails ends this tick but not the run, unless the device is lost: Rearm
        // still arms the next one.
        for (int z = 0; z < n; ++z)
            if (!addLayerToPVW(screen, createInputLayer(screen, input), z) || stopIfDeviceLost())
                return;
    }
    showPGMInput();
    waiting->hideWaitingDialog();
}

void AgeingTest::slot_resetInput()
{
    const auto inputs = activeInputs();
    const auto device = activeDevice();
    // With at most one active input there is no take sequence to restore.
    if (inputs.size() <= 1 || !device)
        return;
    for (const auto& screen : device->getScreens()) {
        Tarvik::ScreenControl control(screen);
        control.clearPVW(false);
        takeToPGM(screen);
        control.clearPVW(false);
    }
    // Ends like the configuration: index 0 during the fill puts the second input on preview, and
    // the increment then makes the index name it.
    m_nInputIndex = 0;
    fillAllScreens(0);
    ++m_nInputIndex;
}

void AgeingTest::slot_switchPreset()
{
    m_preset1->hide();
    if (stopIfDeviceLost())
        return;
    bool again = true;
    // Steps 0, 1 and 2 play presets 1, 2 and 128. The fourth tick, step 3, returns to preset 1
    // with the test pattern off, ends the run and passes the switch by its default branch.
    if (m_nPresetStep > 2) {
        // The last step still belongs to the run: its failures go to the status line and a
        // device lost on it ends the run as such. Only once it has been sent is the run over.
        m_pPresetTimer->stop();
        again = false;
        setOutputsTestPattern(false);
        playPreset(1);
        m_input1->setText(tr("preset1"));
        // If the device was lost on this step, stopIfDeviceLost has already ended the run, and the
        // start button has to stay disabled.
        if (!m_deviceLost) {
            stopTest();
            m_config->setEnabled(true);
            m_start->setEnabled(true);
        }
    }
    switch (m_nPresetStep) {
    case 0:
        setOutputsTestPattern(false);
        playPreset(1);
        m_input1->setText(tr("preset1"));
        break;
    case 1:
        playPreset(2);
        m_input1->setText(tr("preset2"));
        break;
    case 2:
        // Preset 128 is saved from the same fill as preset 1, but is shown with the test pattern
        // on; the last step switches the pattern off again.
        setOutputsTestPattern(true);
        playPreset(128);
        m_input1->setText(tr("preset128"));
        break;
    default:
        break;
    }
    // Tells the first take tick of the next run to rebuild the layers.
    m_bPresetPlayed = true;
    ++m_nPresetStep;
    // Not armed after the last step, nor when the device was lost during this one, since m_running
    // is false by then.
    if (again && m_running)
        m_pPresetTimer->start(m_presetMs);
}

void AgeingTest::slot_resetPreset()
{
    // Starts the sequence over with preset 1 at once. Within a run the later steps follow by
    // timer; outside one this single step is all, because the timer is armed only while m_running
    // is set.
    m_input1->setText(QString());
    m_nPresetStep = 0;
    slot_switchPreset();
}

void AgeingTest::slot_presetHandle()
{
    m_nPresetStep = 0;
    slot_switchPreset();
}

void AgeingTest::playPreset(quint8 number)
{
    const auto device = activeDevice();
    if (!device || stopIfDeviceLost())
        return;
    const auto preset = device->findPreset(number);
    // A missing preset is reported and the sequence goes on with its next step.
    if (!preset) {
        warn(tr("play preset failed."));
        return;
    }
    Tarvik::PresetControl control(preset);
    const WaitingHolder waiting = showWaiting(this, tr("playing preset , please wait."));
    Tarvik::PresetParameters map;
    // Presets made by createTestPreset pass type 1, so their key number is sent; for other types
    // the map stays empty.
    if (preset->getPresetType() == Model::Preset::PresetType(1))
        map[Model::Preset::ParameterType(4)] = preset->getKeyNo();
    if (!control.updatePresetInfo(map))
        qDebug() << "load preset failed";
    // A failed update is logged and the take still follows, but nothing is taken once the device
    // is lost.
    if (stopIfDeviceLost())
        return;
    slot_PresetTake();
    waiting->hideWaitingDialog();
}

void AgeingTest::slot_PresetTake()
{
    qDebug() << "preste take start";
    const auto device = activeDevice();
    if (!device)
        return;
    for (const auto& screen : device->getScreens()) {
        // Each screen is taken by itself with its own switch effect, so the check below can end
        // the loop at the first one the device does not answer.
        Tarvik::ScreenControl::take({screen}, screen->getSwitchEffect());
        Tarvik::ScreenControl(screen).syncPGM();
        if (stopIfDeviceLost())
            return;
    }
}

} // namespace Internal
} // namespace Vorrel
