/*
 * Runs an automated walk through the active device's inputs and then its outputs, using a newly
 * built screen for the steps. canEnterVorrelMode() checks the preconditions, initTestProcess()
 * clears the device and starts with the first input, and testNextInput() moves one step on until
 * it emits signal_testInterfaceEnd; endVorrel() resets the two indices that hold the position. A
 * step removes the old screens, creates one on an output, binds a layer to the input and takes it
 * to PGM. The steps share the screen through the active screen of Model::object_brige, so
 * createScreen() must run before showOnPGM().
 */
#include <coreplugin/vorrel.h>

#include <coreplugin/icore.h>

#include <model/device.h>
#include <model/devicelist.h>
#include <model/mvr.h>
#include <model/mvritem.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <tarvik/devicecontroler.h>
#include <tarvik/inputcontrol.h>
#include <tarvik/layercontrol.h>
#include <tarvik/mvrcontrol.h>
#include <tarvik/screencontrol.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QtDebug>

namespace Core {
namespace Internal {

namespace {
// Null when there is no hub or no active device, so callers test the result before using it.
std::shared_ptr<Model::Device> activeDevice()
{
    Model::object_brige* hub = Model::object_brige::instance();
    return hub ? hub->activeDevice() : nullptr;
}

// Returns false in every case, which lets canEnterVorrelMode() show the message and refuse in one
// statement.
bool warn(const QString& text)
{
    Zelk::Widgets::FramelessMessageBox::warning(ICore::mainWindow(), Vorrel::tr("Waring"), text, QMessageBox::Ok);
    return false;
}
} // namespace

Vorrel* Vorrel::instance()
{
    static Vorrel vorrel;
    return &vorrel;
}

// Any answer other than Yes, including closing the box, counts as a refusal.
bool Vorrel::isEnterVorrelMode()
{
    return Zelk::Widgets::FramelessMessageBox::question(ICore::mainWindow(), tr("Question"),
                                                        tr("Are you sure to enter automated test mode?"),
                                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
           == QMessageBox::Yes;
}

// The checks run from general to specific and stop at the first failure, so the user sees one
// message. The first looks at the device list, the other two at the active device: a filled list
// with no active device is reported as having no input.
bool Vorrel::canEnterVorrelMode()
{
    if (!checkDevice())
        return warn(tr("There is no device,can not enter automated test mode!"));
    if (!checkInput())
        return warn(tr("There is no input,can not enter automated test mode!"));
    if (!checkOutput())
        return warn(tr("There is no output,can not enter automated test mode!"));
    return true;
}

bool Vorrel::checkDevice()
{
    return !Model::DeviceList::instance()->getDevices().isEmpty();
}

bool Vorrel::checkInput()
{
    const auto device = activeDevice();
    return device && !device->getInputs().isEmpty();
}

bool Vorrel::checkOutput()
{
    const auto device = activeDevice();
    return device && !device->getOutputs().isEmpty();
}

bool Vorrel::checkScreen()
{
    const auto device = activeDevice();
    return device && !device->getScreens().empty();
}

// The screens are cleaned while MVR is still enabled, because cleanAllSCreen() removes their MVR
// items only in that state; switching MVR off first would skip that removal.
void Vorrel::initTestProcess()
{
    const auto device = activeDevice();
    if (!device)
        return;
    emit signal_enabledMode(false);
    emit signal_startTest();
    if (checkScreen())
        cleanAllSCreen();
    if (device->getMVREnabled())
        setMVREnabled(false);
    testInputInterface();
}

void Vorrel::testInputInterface()
{
    const auto device = activeDevice();
    const auto inputs = device ? device->getInputs() : QList<Model::weak_RInput>();
    if (!inputs.isEmpty())
        initInputTestProcess(inputs.first());
}

// The index is raised before use because testInputInterface() has already shown input 0. With 2
// inputs and 1 output, the first call shows input 1, the second output 0, and the third emits
// signal_testInterfaceEnd. The output index is raised after use, since no output has been shown
// before.
void Vorrel::testNextInput()
{
    const auto device = activeDevice();
    const auto inputs = device ? device->getInputs() : QList<Model::weak_RInput>();
    const auto outputs = device ? device->getOutputs() : QList<Model::weak_ROutput>();
    ++m_inputIndex;
    if (m_inputIndex < inputs.size()) {
        initInputTestProcess(inputs.at(m_inputIndex));
    } else if (m_outputIndex < outputs.size()) {
        initOutputTestProcess(outputs.at(m_outputIndex));
        ++m_outputIndex;
    } else {
        emit signal_testInterfaceEnd();
    }
}

// Undoes the signal_enabledMode(false) of initTestProcess() and puts both indices back to 0, so
// that the next run starts at the first input again.
void Vorrel::endVorrel()
{
    emit signal_enabledMode(true);
    m_inputIndex = 0;
    m_outputIndex = 0;
}

void Vorrel::initInputTestProcess(const Model::weak_RInput& input)
{
    const auto device = activeDevice();
    if (!device)
        return;
    if (checkScreen())
        cleanAllSCreen();
    const auto outputs = device->getOutputs();
    // Only the first output that still exists and is not busy gets a screen; createScreen() makes
    // that screen the active one, which showOnPGM() then works on.
    for (const Model::weak_ROutput& output : outputs) {
        if (output.data() && !output.data()->refrenceCounter()->isBusy()) {
            createScreen(output);
            break;
        }
    }
    if (!outputs.isEmpty())
        emit signal_signTestOutput(outputs.first());
    emit signal_signTestInput(input);
    showOnPGM(input);
}

void Vorrel::initOutputTestProcess(const Model::weak_ROutput& output)
{
    const auto device = activeDevice();
    if (!device)
        return;
    if (checkScreen())
        cleanAllSCreen();
    const auto inputs = device->getInputs();
    // Every output is tested with the device's first input. With no inputs an empty reference is
    // passed on to the signal and to showOnPGM().
    const Model::weak_RInput first = inputs.isEmpty() ? Model::weak_RInput() : inputs.first();
    emit signal_signTestInput(first);
    emit signal_signTestOutput(output);
    createScreen(output);
    showOnPGM(first);
}

// A layer of the input's capacity on the active screen, full screen and taken to PGM.
void Vorrel::showOnPGM(const Model::weak_RInput& input)
{
    const auto layer = createLayer(Tarvik::InputControl::getLayerCapacity(input), QStringLiteral("mix"));
    if (!layer)
        return;
    Tarvik::LayerControl(layer).bindInput(input);
    addLayerToPGM(layer);
}

void Vorrel::createScreen(const Model::weak_ROutput& output)
{
    const auto device = activeDevice();
    if (!device)
        return;
    const auto screen = Tarvik::DeviceControler(device).addScreen(false, 255, QString(), 255, 255);
    if (!screen)
        return;
    Tarvik::ScreenControl(screen).addOutput(output, 0, 0);
    // createLayer() and addLayerToPGM() take no screen argument and look up the active one, so
    // this must be set before either is called.
    Model::object_brige::instance()->setActivedScreen(screen);
}

std::shared_ptr<Model::Layer> Vorrel::createLayer(Model::CapacityMode capacity, const QString&)
{
    const auto screen = Model::object_brige::instance()->activeScreen();
    if (!screen)
        return nullptr;
    Tarvik::ScreenParameters map;
    map[Model::Screen::NewLayerCapacity] = capacity;
    map[Model::Screen::NewLayerType] = Model::Layer::MixLayer;
    // The layer starts in the PVW scene and reaches PGM only through the take in addLayerToPGM().
    return Tarvik::ScreenControl(screen).createLayer(map, true, Model::Layer::PVWScene);
}

void Vorrel::addLayerToPGM(const std::weak_ptr<Model::Layer>& weak)
{
    qDebug() << "add layer to pgm  start";
    const auto layer = weak.lock();
    const auto screen = Model::object_brige::instance()->activeScreen();
    if (!layer || !screen)
        return;
    // The rectangle is relative to the screen: one of 1920 x 1080 placed at x = 1920 still gives
    // (0, 0, 1920, 1080).
    const QRect whole(QPoint(0, 0), screen->rect().size());
    Tarvik::LayerParameters map;
    // The count of PVW layers serves as the next z-order, so 2 layers give 2.
    map[Model::Layer::ZOrder] = int(screen->getPVWLayers().size());
    map[Model::Layer::WindowRect] = whole;
    map[Model::Layer::OriginalWindowRect] = whole;
    map[Model::Layer::FullScreen] = true;
    Tarvik::LayerControl(layer).updateLayerData(map, true);
    Tarvik::ScreenControl control(screen);
    control.addLayer2PVW(layer, true, true, false, 255);
    // The layer must be in PVW before the take, which uses the screen's own switch effect;
    // syncPGM() follows once the switch has been requested.
    Tarvik::ScreenControl::take({screen}, screen->getSwitchEffect());
    control.syncPGM();
}

// Collects the PGM and PVW windows that show the given screen; other item types are left out. An
// expired MVR or screen gives an empty list.
QList<std::shared_ptr<Model::MVRItem>> Vorrel::getMVRItems(const std::weak_ptr<Model::MVR>& weakMvr,
                                                           const std::weak_ptr<Model::Screen>& weakScreen)
{
    QList<std::shared_ptr<Model::MVRItem>> found;
    const auto mvr = weakMvr.lock();
    const auto screen = weakScreen.lock();
    if (!mvr || !screen)
        return found;
    for (const auto& item : mvr->getItems()) {
        const bool screenWindow = item && (item->getType() == Model::MVRItem::PGMWindow || item->getType() == Model::MVRItem::PVWWindow);
        if (screenWindow && item->getSourceScreen() == screen)
            found.append(item);
    }
    return found;
}

void Vorrel::cleanAllSCreen()
{
    const auto device = activeDevice();
    if (!device)
        return;
    Tarvik::DeviceControler controler(device);
    for (const auto& screen : device->getScreens()) {
        // The MVR items go before their screen does, because getMVRItems() finds them by comparing
        // their source screen with it.
        if (device->getMVREnabled()) {
            const auto mvr = device->getMVR1();
            for (const auto& item : getMVRItems(mvr, screen))
                Tarvik::MVRControl(mvr).removeItem(item);
        }
        Tarvik::ScreenControl(screen).clear();
        controler.removeScreen(screen);
    }
    // The hub is reset too, so that no removed screen stays selected or active; createLayer()
    // returns null until a new active screen is set.
    Model::object_brige::instance()->clearScreenList(true);
    Model::object_brige::instance()->setActivedScreen(std::shared_ptr<Model::Screen>());
}

void Vorrel::setMVREnabled(bool enabled)
{
    const auto device = activeDevice();
    if (!device)
        return;
    QString error;
    // A failure is only logged and not reported to the caller, so initTestProcess() carries on
    // either way.
    if (!Tarvik::DeviceControler(device).enableMVR(enabled, error))
        qWarning().noquote() << "enable(disable) MVR failed: " + error;
}

} // namespace Internal
} // namespace Core
