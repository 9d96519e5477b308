/*
 * Steps through the connectors of the active device and puts a test picture on them, so that
 * inputs, outputs and MVR connectors can be checked against a drawn panel. startTest() draws the
 * panel and begins at the first slot; the Next button, the Return key or a click on a connector
 * then moves the cursor held in m_nCurSlot and m_nCurConnector. A step clears the old screens,
 * marks the connectors involved, then builds a screen with a full-size layer or fills an MVR.
 * Methods that need the device fetch it afresh and give up when there is none.
 */
#include <vorrel/interfacetest.h>

#include <korvowidgets/waitingdialog.h>
#include <model/auxscreen.h>
#include <model/connector.h>
#include <model/device.h>
#include <model/mvr.h>
#include <model/mvritem.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <model/slot.h>
#include <quisp/constants.h>
#include <quisp/devicepanelgraphicsscene.h>
#include <tarvik/auxscreencontrol.h>
#include <tarvik/devicecontroler.h>
#include <tarvik/inputcontrol.h>
#include <tarvik/layercontrol.h>
#include <tarvik/mvrcontrol.h>
#include <tarvik/mvritemcontrol.h>
#include <tarvik/screencontrol.h>

#include <QHBoxLayout>
#include <QKeyEvent>

namespace Vorrel {
namespace Internal {

namespace {

const char kNoDevice[] = "There's no active device";
const char kNoScreen[] = "There's no active screen.";

// Connector picking in test mode, and the panel with caption (Next), expansion, input,
// output and main cards.
constexpr quint32 kPanelWorkMode = Quisp::Constants::eSelectConnectorMode | Quisp::Constants::eTestMode;
constexpr quint32 kPanelItemTypes = Quisp::Constants::eCaption | Quisp::Constants::eExpansionCard
    | Quisp::Constants::eInputCard | Quisp::Constants::eOutputCard | Quisp::Constants::eMainCard;
// Both values are OR-ed flags, so the build stops when a change to the Quisp constants alters
// either result. 62 is 2 + 4 + 8 + 16 + 32.
static_assert(kPanelWorkMode == 20 && kPanelItemTypes == 62, "the test panel's work mode and item types");

// Callers keep the returned shared pointer in a local, which holds the device alive until they
// finish. It can be null and has to be tested before use.
std::shared_ptr<Model::Device> activeDevice()
{
    return Model::object_brige::instance()->activeDevice();
}

// Shows the busy dialog for the lifetime of the object.
class Busy
{
public:
    Busy(QWidget* parent, const QString& text)
        : m_dialog(new Korvo::Widgets::WaitingDialog(parent))
    {
        m_dialog->showWaitingDialog(text, Korvo::Widgets::WaitingDialog::InfoLevel);
    }
    // Runs on every way out of the enclosing scope, so the many early returns need no hiding of
    // their own. deleteLater() leaves the deletion to the event loop.
    ~Busy()
    {
        m_dialog->hideWaitingDialog();
        m_dialog->deleteLater();
    }

private:
    Korvo::Widgets::WaitingDialog* m_dialog;
};

} // namespace

InterfaceTest::InterfaceTest(QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("InterfaceTest"));
    resize(1323, 862);
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout_3"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new Quisp::DevicePanelGraphicsView(this);
    m_view->setObjectName(QStringLiteral("graphicsView"));
    layout->addWidget(m_view);
    setWindowTitle(QStringLiteral("Form"));
    // Lets the widget take the keyboard by Tab or click; keyPressEvent() is reached only with the
    // focus.
    setFocusPolicy(Qt::StrongFocus);

    // The scene gets no parent and is owned by m_scene; the view merely borrows it through get().
    m_scene = std::make_unique<Quisp::DevicePanelGraphicsScene>();
    m_scene->setPanelWorkMode(kPanelWorkMode);
    m_view->setScene(m_scene.get());
    m_view->resetSceneRect();
    connect(m_scene.get(), &Quisp::DevicePanelGraphicsScene::nextButtonClicked, this,
            &InterfaceTest::on_pushButton_next_clicked);
    connect(m_scene.get(), &Quisp::DevicePanelGraphicsScene::signal_selectedConnectorItem, this,
            &InterfaceTest::slot_connectSelected);
    // The sender is a shared instance that this widget does not own. With this as the receiver, Qt
    // drops the connection when the widget is destroyed.
    connect(Model::object_brige::instance(), &Model::object_brige::signal_connectorSignalChanged, this,
            &InterfaceTest::slotConnectorSignalChanged);
}

// m_scene is destroyed with the members, before the QWidget base class deletes the child view. The
// view is therefore detached here, while both still exist.
InterfaceTest::~InterfaceTest()
{
    m_view->setScene(nullptr);
}

// The tip is handed to the scene as already translated text, so a change of language needs the
// panel drawn again.
void InterfaceTest::retranslateUi()
{
    refreshPanel();
    setWindowTitle(QStringLiteral("Form"));
}

// Without an active device the panel stays as it was. The minimum size and the redraw must be
// given the same model id and item types, because the first is computed for what the second draws.
void InterfaceTest::refreshPanel()
{
    const auto device = activeDevice();
    if (!device)
        return;
    const QString tip =
        tr("Please connect the signal to the corresponding position of the input identified on the panel.");
    const quint16 modelId = device->getModelID();
    const quint32 itemTypes = kPanelItemTypes;
    m_view->setSceneMinimumSize(m_scene->minimumSceneSize(modelId, itemTypes));
    m_scene->redrawScene(device, modelId, itemTypes, tip);
    m_view->resetSceneRect();
}

// Also works as a restart, since initTestProcess() puts the cursor back on the first slot. The
// panel is drawn for the current device before the test marks any connector on it, and the focus
// is taken last so that Return reaches keyPressEvent().
void InterfaceTest::startTest()
{
    m_scene->setPanelWorkMode(kPanelWorkMode);
    refreshPanel();
    initTestProcess();
    setFocus();
}

void InterfaceTest::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return)
        on_pushButton_next_clicked();
    // Accepts every key, not just Return, so none travels on to the parent widget.
    event->accept();
}

void InterfaceTest::on_pushButton_next_clicked()
{
    testNextInput();
}

// Normal and aux screens sit in separate lists and need separate calls; each call is skipped when
// its list is empty.
void InterfaceTest::clearScreens()
{
    const auto device = activeDevice();
    if (!device)
        return;
    Tarvik::DeviceControler controler(device);
    if (!device->getScreens().empty())
        controler.cleanAllSCreen();
    if (!device->getAuxScreens().empty())
        controler.clearAllAuxScreen();
}

// Rewinds the cursor to the position of the first slot, which need not be 0, and runs the first
// test at once. A device without slots leaves the cursor unchanged.
void InterfaceTest::initTestProcess()
{
    const auto device = activeDevice();
    if (!device) {
        qDebug() << kNoDevice;
        return;
    }
    if (!device->getScreens().empty())
        Tarvik::DeviceControler(device).cleanAllSCreen();
    const auto deviceSlots = device->getSlots();
    if (deviceSlots.isEmpty())
        return;
    m_nCurSlot = deviceSlots.first()->getPos();
    m_nCurConnector = 0;
    signTestOutput();
    testNextInput();
}

// Searches from the cursor for the next connector that can be tested and sets up its test. For
// example, with slotCount 2 and the cursor at slot 1, connector 4 of a card with 4 connectors, the
// index is past the end and the slot becomes 2; as 1 < 2, the cursor wraps to the first slot,
// connector 0. True means that a connector was chosen, not that each set-up step succeeded.
bool InterfaceTest::testNextInput()
{
    const auto device = activeDevice();
    if (!device) {
        qDebug() << kNoDevice;
        return false;
    }
    const Busy busy(this, tr("Testing the interface, please wait."));
    const int slotCount = device->deviceConfig().slotCount;
    // A device with nothing to test would be walked for ever: the search ends when it
    // has wrapped round twice, that is after at least one full pass without a test.
    int wraps = 0;
    for (;;) {
        if (slotCount - 1 < m_nCurSlot) {
            const auto deviceSlots = device->getSlots();
            if (deviceSlots.isEmpty() || ++wraps > 1) {
                qDebug() << "No connector of the device can be tested.";
                return false;
            }
            m_nCurSlot = deviceSlots.first()->getPos();
            m_nCurConnector = 0;
        }
        // Slot positions can have gaps, so a null slot is stepped over and does not end the
        // search.
        const auto slot = device->getSlot(m_nCurSlot);
        if (!slot) {
            ++m_nCurSlot;
            continue;
        }
        if (m_nCurConnector >= slot->getConnectors().size()) {
            ++m_nCurSlot;
            m_nCurConnector = 0;
            continue;
        }
        // The old screens go first, before signTestOutput() and initInputTestProcess() look for an
        // output that is not busy.
        clearScreens();
        // The cursor moves on before the outcome is known. A connector that cannot be tested is
        // thus not tried again after a continue, and the next call starts behind the one tested
        // now: testing index 2 leaves 3.
        const int index = m_nCurConnector++;
        const uchar s = uchar(m_nCurSlot);
        const uchar c = uchar(index);
        // A continue in these cases resumes the search loop. The other end of the path is marked
        // before the tested connector, because signTestConnector() resets any other connector that
        // holds 2; in the reverse order the mark of the tested one would be lost.
        switch (slot->getType()) {
        case Model::Slot::InputCard: {
            signTestOutput();
            const Model::weak_RInput input = device->findInput(s, c);
            if (!input.data())
                continue;
            // Remembers the direction, which slot_connectSelected() compares with the card type of
            // a clicked connector.
            m_bOutputTest = false;
            initInputTestProcess(input);
            if (const auto connector = slot->getConnector(index))
                signTestConnector(connector, 2);
            return true;
        }
        case Model::Slot::OutputCard:
        case Model::Slot::AuxOutputCard: {
            signTestInput();
            m_bOutputTest = true;
            const Model::weak_ROutput output = device->findOutput(s, c);
            if (!output.data())
                continue;
            initOutputTestProcess(output);
            if (const auto connector = slot->getConnector(index))
                signTestConnector(connector, 2);
            return true;
        }
        case Model::Slot::MVRCard: {
            signTestInput();
            m_bOutputTest = true;
            // An MVR card can carry two kinds of connector. One that canMakeMVR() accepts is fed
            // through makeMVR(); otherwise one listed as an aux output is tested like an ordinary
            // output, and the rest are skipped.
            if (canMakeMVR(m_nCurSlot, index)) {
                if (const auto connector = slot->getConnector(index))
                    signTestConnector(connector, 2);
                makeMVR(index);
                return true;
            }
            const Model::weak_ROutput output = device->findOutput(s, c);
            if (canMakeAUX(m_nCurSlot, index) && output.data()) {
                if (const auto connector = slot->getConnector(index))
                    signTestConnector(connector, 2);
                initOutputTestProcess(output);
                return true;
            }
            continue;
        }
        default:
            continue;
        }
    }
}

// Jumps to a clicked connector without changing the test direction. While m_bOutputTest is true,
// an output card gives false != true and goes on, whereas an input card gives true != true and
// returns. While it is false, only input cards pass.
void InterfaceTest::slot_connectSelected(int slotIndex, int connectorIndex)
{
    const auto device = activeDevice();
    if (!device)
        return;
    const auto slot = device->getSlot(slotIndex);
    if (!slot)
        return;
    const Busy busy(this, tr("Testing the interface, please wait."));
    const bool inputCard = slot->getType() == Model::Slot::InputCard;
    if (inputCard != m_bOutputTest)
        clearScreens();
    else
        return; // against the current direction: nothing changes
    const auto connector = slot->getConnector(connectorIndex);
    if (inputCard) {
        signTestOutput();
        if (connector)
            signTestConnector(connector, 2);
        const Model::weak_RInput input = device->findInput(uchar(slotIndex), uchar(connectorIndex));
        if (input.data())
            initInputTestProcess(input);
    } else {
        signTestInput();
        if (connector)
            signTestConnector(connector, 2);
        if (canMakeMVR(slotIndex, connectorIndex)) {
            makeMVR(connectorIndex);
        } else {
            const Model::weak_ROutput output = device->findOutput(uchar(slotIndex), uchar(connectorIndex));
            if (output.data())
                initOutputTestProcess(output);
        }
    }
    // Places the cursor behind the clicked connector, so that Next carries on from there: a click
    // on connector 1 of slot 3 leaves slot 3, connector 2.
    m_nCurConnector = connectorIndex + 1;
    m_nCurSlot = slotIndex;
}

// Shows the input on the first output that is not busy. signTestOutput() chooses by the same rule,
// so the marked output is the one that carries the picture; keep the two loops alike. The search
// ends with that output even when createScreen() fails, and with no idle output nothing is built.
void InterfaceTest::initInputTestProcess(Model::weak_RInput input)
{
    const auto device = activeDevice();
    if (!device) {
        qDebug() << kNoDevice;
        return;
    }
    for (const Model::weak_ROutput& output : device->getOutputs()) {
        if (!output.data() || output.data()->refrenceCounter()->isBusy())
            continue;
        if (const auto screen = createScreen(output))
            addLayer(screen, input);
        return;
    }
}

// Takes the first input as the picture source, which is also the one signTestInput() marks.
void InterfaceTest::initOutputTestProcess(Model::weak_ROutput output)
{
    const auto device = activeDevice();
    if (!device) {
        qDebug() << kNoDevice;
        return;
    }
    const auto inputs = device->getInputs();
    if (inputs.isEmpty())
        return;
    if (const auto screen = createScreen(output))
        addLayer(screen, inputs.first());
}

// Gives back a screen with the output placed at its origin, or null when a step fails or the
// output is of neither type handled here.
std::shared_ptr<Model::ScreenBase> InterfaceTest::createScreen(Model::weak_ROutput output)
{
    const auto device = activeDevice();
    if (!device || !output.data()) {
        qDebug() << kNoDevice;
        return nullptr;
    }
    Tarvik::DeviceControler controler(device);
    switch (output.data()->getOutputType()) {
    case Model::Output::ScreenOutput: {
        const auto screen = controler.addScreen(false, 255, QString(), 255, 255);
        if (!screen) {
            qDebug() << "Failed to add screen.";
            return nullptr;
        }
        Tarvik::ScreenControl control(screen);
        if (!control.addOutput(output, 0, 0)) {
            qDebug() << "Failed to add output.";
            return nullptr;
        }
        // Comes after the output is added and before addLayerToPGM() sizes the layer from
        // getScreenMosaicRect().
        control.updateScreenMosaicData();
        // createLayer() and addLayerToPGM() work on activeScreen() and are not handed a screen, so
        // the new one has to be made active before addLayer() is called.
        Model::object_brige::instance()->setActivedScreen(screen);
        return screen;
    }
    case Model::Output::AuxOutput: {
        const auto screen = controler.addAuxScreen(std::weak_ptr<Model::AuxScreen>());
        if (!screen) {
            qDebug() << "Failed to add auxScreen.";
            return nullptr;
        }
        Tarvik::AuxScreenControl control(screen);
        if (!control.addOutput(output, 0, 0)) {
            qDebug() << "Failed to add output.";
            return nullptr;
        }
        control.updateScreenMosaicData();
        Model::object_brige::instance()->setActivedAuxScreen(screen);
        return screen;
    }
    }
    return nullptr;
}

std::shared_ptr<Model::Layer> InterfaceTest::createLayer(Model::CapacityMode capacity)
{
    const auto screen = Model::object_brige::instance()->activeScreen();
    if (!screen) {
        qDebug() << kNoScreen;
        return nullptr;
    }
    Tarvik::ScreenParameters map;
    map[Model::Screen::ParameterType(4)] = capacity;
    map[Model::Screen::ParameterType(5)] = Model::Layer::Type(0);
    return Tarvik::ScreenControl(screen).createLayer(map, true, Model::Layer::SceneType(2));
}

// On a normal screen the input is bound before addLayerToPGM(), because that call ends with a
// take. An aux screen needs no take here: its layer is added in one call, covering the screen from
// the origin.
bool InterfaceTest::addLayer(std::shared_ptr<Model::ScreenBase> screen, Model::weak_RInput input)
{
    if (!screen)
        return false;
    if (screen->getScreenType() == Model::ScreenBase::NormalScreen) {
        const auto layer = createLayer(Tarvik::InputControl::getLayerCapacity(input));
        if (!layer) {
            qDebug() << "Failed to create Layer.";
            return false;
        }
        Tarvik::LayerControl(layer).bindInput(input);
        addLayerToPGM(layer);
    } else if (screen->getScreenType() == Model::ScreenBase::AuxScreenType) {
        // The cast is unchecked and relies on the screen type tested just above.
        const auto aux = std::static_pointer_cast<Model::AuxScreen>(screen);
        const QRect rect(QPoint(0, 0), aux->getScreenMosaicRect().size());
        if (!Tarvik::AuxScreenControl(aux).addLayer(input, rect, Model::AuxLayer::SceneType(1))) {
            qCritical() << "Add aux window failed!";
            return false;
        }
    }
    return true;
}

// Stretches the layer over the whole active screen, adds it to PVW and then calls slot_Take(). A
// take before addLayer2PVW() would run without the new layer.
void InterfaceTest::addLayerToPGM(std::weak_ptr<Model::Layer> layer)
{
    const auto screen = Model::object_brige::instance()->activeScreen();
    if (!screen) {
        qDebug() << kNoScreen;
        return;
    }
    const auto l = layer.lock();
    if (!l)
        return;
    const QRect rect(QPoint(0, 0), screen->getScreenMosaicRect().size());
    Tarvik::LayerParameters map;
    // The number of layers in PVW before addLayer2PVW() runs, so 0 when PVW is empty.
    map[Model::Layer::ParameterType(28)] = int(screen->getPVWLayers().size());
    map[Model::Layer::ParameterType(22)] = rect;
    map[Model::Layer::ParameterType(51)] = rect;
    map[Model::Layer::ParameterType(33)] = true;
    Tarvik::LayerControl(l).updateLayerData(map, true);
    Tarvik::ScreenControl(screen).addLayer2PVW(l, true, true, false, 255);
    slot_Take();
}

// Takes the screens one per call, so that each uses its own switch effect. A failed sync is logged
// and the loop goes on with the next screen.
void InterfaceTest::slot_Take()
{
    qDebug() << "take start";
    const auto device = activeDevice();
    if (!device)
        return;
    for (const auto& screen : device->getScreens()) {
        Tarvik::ScreenControl::take({screen}, screen->getSwitchEffect());
        if (!Tarvik::ScreenControl(screen).syncPGM())
            qDebug() << "Failed to sync PGM";
    }
}

// Both MVRs are emptied before the connector is looked up, so a call for a connector outside
// mvrConnectors still clears them. The connector number doubles as the key for getMVRByKeyNo().
bool InterfaceTest::makeMVR(int nConnectorIndex)
{
    const auto device = activeDevice();
    if (!device)
        return false;
    if (const auto mvr = device->getMVR1())
        Tarvik::MVRControl(mvr).clear();
    if (const auto mvr = device->getMVR2())
        Tarvik::MVRControl(mvr).clear();
    const auto& list = device->deviceConfig().mvrConnectors;
    if (std::none_of(list.begin(), list.end(), [&](const auto& e) { return e.first == nConnectorIndex; }))
        return false;
    auto inputs = device->getInputs();
    if (inputs.isEmpty())
        return false;
    if (const auto mvr = device->getMVRByKeyNo(uchar(nConnectorIndex)))
        addInputToMVR(QRect(0, 0, 1920, 1080), inputs.first(), mvr);
    return true;
}

void InterfaceTest::addInputToMVR(QRect rect, Model::weak_RInput& rInput, std::shared_ptr<Model::MVR> pMVR)
{
    if (!activeDevice() || !pMVR)
        return;
    const auto item = Tarvik::MVRControl(pMVR).addItem(rInput, QRectF(rect), false, false, 0xFFFFFFFF);
    if (!item) {
        qDebug() << "failed to add input to MVR.";
        return;
    }
    Tarvik::MVRItemControl control(item);
    Tarvik::MVRItemParameters map;
    // Flag and colour are read from the new item and handed back, so the update keeps the item's
    // own settings.
    map[Model::MVRItem::ParameterType(2)] = item->getUMDEnable();
    map[Model::MVRItem::ParameterType(3)] = item->getUMDColor();
    control.updateUMDBinary(item->getWindowRect().size(), QString());
    control.updateMvrItemData(map, true);
}

// slot_connectSelected() asks this for any card that is not an input card, so the slot is compared
// as well: the same connector number on another slot must not count as an MVR connector.
bool InterfaceTest::canMakeMVR(int nSlotIndex, int nConnectorIndex)
{
    const auto device = activeDevice();
    if (!device || !device->getMVREnabled() || nSlotIndex != device->deviceConfig().mvrSlotPos)
        return false;
    const auto& list = device->deviceConfig().mvrConnectors;
    return std::any_of(list.begin(), list.end(), [&](const auto& e) { return e.first == nConnectorIndex; });
}

// The slot is ignored and the connector number alone decides, so the caller must have settled the
// card type first, as testNextInput() does by asking only for MVR cards.
bool InterfaceTest::canMakeAUX(int, int nConnectorIndex)
{
    const auto device = activeDevice();
    if (!device)
        return false;
    const auto& list = device->deviceConfig().auxOutputConnectors;
    return std::any_of(list.begin(), list.end(), [&](const auto& e) { return e.first == nConnectorIndex; });
}

// Keeps status 2 on one connector at most: whatever status is being set, any other connector
// holding 2 goes back to 0. If one connector holds 2 and another is given 8, the first ends at 0
// and the second at 8. Marks of 8 are not reset here, and a null connector just clears the marks
// of 2.
void InterfaceTest::signTestConnector(std::shared_ptr<Model::Connector> connector, int status)
{
    const auto device = activeDevice();
    if (!device) {
        qDebug() << kNoDevice;
        return;
    }
    for (const auto& slot : device->getSlots())
        for (const auto& c : slot->getConnectors())
            if (c != connector && c->getStatus() == 2)
                c->setStatus(0);
    if (connector)
        connector->setStatus(status);
    m_scene->redrawScene();
}

// Marks the source side of an output test with 8, using only the first connector of the first
// input.
void InterfaceTest::signTestInput()
{
    const auto device = activeDevice();
    if (!device) {
        qDebug() << kNoDevice;
        return;
    }
    const auto inputs = device->getInputs();
    if (inputs.isEmpty() || !inputs.first().data())
        return;
    const auto connectors = inputs.first().data()->getSlotConnectors();
    if (!connectors.isEmpty())
        signTestConnector(connectors.first().second, 8);
    m_scene->redrawScene();
}

// Marks the receiving side of an input test with 8. The loop stops at the first idle output even
// if that has no connectors, to stay in step with initInputTestProcess().
void InterfaceTest::signTestOutput()
{
    const auto device = activeDevice();
    if (!device) {
        qDebug() << kNoDevice;
        return;
    }
    for (const Model::weak_ROutput& output : device->getOutputs()) {
        if (!output.data() || output.data()->refrenceCounter()->isBusy())
            continue;
        const auto connectors = output.data()->getSlotConnectors();
        if (!connectors.isEmpty())
            signTestConnector(connectors.first().second, 8);
        break;
    }
    m_scene->redrawScene();
}

// The connector may be gone by the time the signal is handled, hence the lock. The scene is told
// the slot position, not the single connector.
void InterfaceTest::slotConnectorSignalChanged(std::weak_ptr<Model::Connector> pConnector)
{
    const auto connector = pConnector.lock();
    if (!connector)
        return;
    if (const auto slot = connector->getParent()) {
        const quint16 pos = quint16(slot->getPos());
        m_scene->updateConnectorStatus(pos);
    }
}

} // namespace Internal
} // namespace Vorrel
