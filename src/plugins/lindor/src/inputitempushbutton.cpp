/*
 * Shows one device input as a tile and lets a click select it. setInput() binds the tile to a key
 * number, connects it to that input's connectors and fills the labels through initContent(), which
 * runs again at each connector signal. The picture takes a slower path: updateInputVideo() only
 * marks the frame stale, and eventFilter() has it copied when the preview paints. The input is
 * looked up anew through lookUpInput() for each of these steps, so a device that has gone is
 * noticed rather than used.
 */
#include "inputitempushbutton.h"

#include "lindorhelpers.h"

#include <coreplugin/icore.h>

#include <korvowidgets/formatresolutionlabel.h>
#include <korvowidgets/videopreviewwidget.h>

#include <model/connector.h>
#include <model/device.h>
#include <model/objectbrige.h>

#include <zelkactionmanager/actionmanager.h>

#include <QAction>
#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace Lindor {
namespace Internal {

namespace {
const char kTransparent[] = "QLabel{background-color:transparent;}";
}

InputItemPushButton::InputItemPushButton(QWidget* parent)
    : QPushButton(parent)
{
    setAcceptDrops(true);
    setFocusPolicy(Qt::NoFocus);
    setProperty("DeviceItemInput", true);
    setFixedSize(396, 130);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_AcceptTouchEvents);

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(1, 1, 1, 1);
    outer->setSpacing(1);

    m_preview = new Korvo::Widgets::VideoPreviewWidget(this);
    m_preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Lets eventFilter() see the preview's paint events, where a stale frame is fetched.
    m_preview->installEventFilter(this);
    auto* previewRow = new QHBoxLayout;
    previewRow->setContentsMargins(0, 0, 0, 0);
    previewRow->addWidget(m_preview);
    outer->addLayout(previewRow);

    auto* info = new QFrame(this);
    info->setProperty("DeviceLeftFrame", true);
    info->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    outer->addWidget(info);
    auto* column = new QVBoxLayout(info);
    column->setContentsMargins(10, 0, 0, 10);
    column->setSpacing(0);

    const auto label = [info](const char* property, bool transparent, Qt::Alignment alignment) {
        auto* l = new QLabel(info);
        // An input name that contains markup is shown as typed instead of being rendered.
        l->setTextFormat(Qt::PlainText);
        l->setProperty(property, true);
        if (transparent)
            l->setStyleSheet(QLatin1String(kTransparent));
        l->setAlignment(alignment);
        return l;
    };
    m_type = label("DeviceInputItemType", true, Qt::AlignLeft | Qt::AlignVCenter);
    m_type->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_index = label("DeviceInputItemIndex", false, Qt::AlignCenter);
    m_name = label("DeviceLable", true, Qt::AlignLeft);
    m_resolution = label("DeviceLable", true, Qt::AlignLeft);
    m_resolution->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_position = label("DeviceLable", true, Qt::AlignLeft);
    m_position->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    auto* typeRow = new QHBoxLayout;
    typeRow->setContentsMargins(0, 2, 0, 0);
    typeRow->addWidget(m_type);
    top->addLayout(typeRow);
    top->addStretch(1);
    auto* indexColumn = new QVBoxLayout;
    indexColumn->setContentsMargins(0, 0, 0, 0);
    indexColumn->addWidget(m_index);
    indexColumn->addStretch(1);
    top->addLayout(indexColumn);
    column->addLayout(top);
    column->addStretch(1);
    auto* text = new QVBoxLayout;
    text->setContentsMargins(0, 0, 0, 0);
    text->setSpacing(5);
    text->addSpacing(6);
    text->addWidget(m_name);
    text->addWidget(m_resolution);
    text->addSpacing(4);
    auto* positionRow = new QHBoxLayout;
    positionRow->setContentsMargins(0, 0, 0, 0);
    positionRow->addWidget(m_position);
    text->addLayout(positionRow);
    column->addLayout(text);
    column->addStretch(1);
}

InputItemPushButton::~InputItemPushButton() = default;

QSize InputItemPushButton::sizeHint() const
{
    return size();
}

// Returns an empty result both when no device is active and when the device has no such input;
// deviceAlive tells the two apart for callers that care.
Model::weak_RInput InputItemPushButton::lookUpInput(bool* deviceAlive) const
{
    const auto device = Model::object_brige::instance()->activeDevice();
    if (deviceAlive)
        *deviceAlive = bool(device);
    if (!device)
        return {};
    // The key is compared because setInput() may have changed it since. An expired device locks to
    // null, which cannot equal the device checked above. An input that was not found is searched
    // for again at the next call.
    if (m_cached && m_cached->getKeyNo() == m_keyNo && m_cachedDevice.lock() == device)
        return m_cached;
    m_cached = device->findInput(m_keyNo);
    m_cachedDevice = device;
    return m_cached;
}

void InputItemPushButton::dropConnections()
{
    for (const auto& connection : qAsConst(m_connections))
        disconnect(connection);
    // Cleared along with the disconnecting, so that connectionCount() counts just the connections
    // of the present input.
    m_connections.clear();
}

void InputItemPushButton::setInput(int ioType, quint8 keyNo)
{
    // A tile listens to the connectors of the input it shows now, and to no other.
    dropConnections();
    m_ioType = ioType;
    m_keyNo = keyNo;
    const Model::weak_RInput input = lookUpInput();
    if (!input)
        return;
    for (const auto& connector : input->getConnectors()) {
        if (!connector)
            continue;
        const auto connection = connect(connector.get(), &Model::Connector::signal_connectorSignalChanged, this,
                                        &InputItemPushButton::initContent, Qt::UniqueConnection);
        // A connector listed twice makes the second unique connect() return an invalid connection,
        // which is not stored.
        if (connection)
            m_connections.append(connection);
    }
    initContent();
}

void InputItemPushButton::initContent()
{
    qDebug().noquote() << "initContent";
    // 255 is the key of a tile that has no input yet, as the member's default shows. Only its
    // preview is refreshed; the labels stay as they are.
    if (m_keyNo == 255) {
        updateInputVideo();
        return;
    }
    bool deviceAlive = false;
    const Model::weak_RInput input = lookUpInput(&deviceAlive);
    if (!deviceAlive)
        return;
    if (!input) {
        qDebug().noquote() << "pInput is null";
        return;
    }
    updateInputVideo();
    // Keys count from 0 and the label from 1, so key 4 shows as 5.
    m_index->setText(QString::number(int(m_keyNo) + 1));
    m_type->setText(connectorTypeName(input));
    m_type->setEnabled(input->isActive());
    const QString name = input->getName();
    // The tool tip carries the whole name, because the label cuts it to 125 pixels with an
    // ellipsis at the end.
    m_name->setToolTip(plainToolTip(name));
    m_name->setText(m_name->fontMetrics().elidedText(name, Qt::ElideRight, 125));
    if (input->isActive()) {
        qDebug().noquote() << "pInput name:" + name + ",getIsInterlacing:" << input->getIsInterlacing();
        m_resolution->setText(Korvo::Widgets::formatResolutionLabel(
            input->getActualFrameRate(), input->getActualRefreshRate(), input->getIsInterlacing()));
    } else {
        m_resolution->setText(tr("No Signal"));
    }
    m_position->setText(input->getPositionName());
}

void InputItemPushButton::updateInputVideo()
{
    // Set before the refresh, so that a paint it brings about already finds the flag. Several
    // updates before one paint cost a single copy.
    m_frameStale = true;
    m_preview->refreshVideo();
}

// The frame as the input's latest, at the size the preview shows it.
void InputItemPushButton::fetchFrame()
{
    // A reference into the preview: writing to it replaces the picture the preview is about to
    // paint.
    QPixmap& frame = m_preview->getVideoFrame();
    bool deviceAlive = false;
    const Model::weak_RInput input = m_keyNo == 255 ? Model::weak_RInput() : lookUpInput(&deviceAlive);
    if (m_keyNo == 255 || !deviceAlive) {
        // A tile without a key or without a live device passes an empty input on and leaves the
        // picture to the core.
        Core::ICore::getInputVideoFrame(Model::weak_RInput(), frame);
        return;
    }
    // With a live device but no input for the key, the last frame stays.
    if (input)
        Core::ICore::getInputVideoFrame(input, frame, shownSize(m_preview));
}

bool InputItemPushButton::eventFilter(QObject* watched, QEvent* event)
{
    // The filter runs before the preview handles the event, so the fetched frame is in place for
    // this very paint. The base call then lets the paint go on.
    if (watched == m_preview && event->type() == QEvent::Paint && m_frameStale) {
        m_frameStale = false;
        fetchFrame();
    }
    return QPushButton::eventFilter(watched, event);
}

void InputItemPushButton::retranslateUi()
{
    const Model::weak_RInput input = lookUpInput();
    if (!input)
        return;
    // Only the texts that depend on the language are renewed. An active input keeps the resolution
    // that initContent() wrote.
    if (!input->isActive())
        m_resolution->setText(tr("No Signal"));
    // The model words the position ("Slot 1-2") in the current language.
    m_position->setText(input->getPositionName());
}

// Makes this tile's input the only selected one. Nothing changes for other buttons, without a live
// device, or when the first selected input is already this one.
void InputItemPushButton::mouseReleaseEvent(QMouseEvent* event)
{
    QPushButton::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    bool deviceAlive = false;
    const Model::weak_RInput input = lookUpInput(&deviceAlive);
    if (!deviceAlive)
        return;
    Model::object_brige* hub = Model::object_brige::instance();
    const auto selection = hub->selectedInputs();
    if (!selection.empty()) {
        const Model::weak_RInput first = selection.front();
        if (!first)
            return;
        // Key and type must both match. A click on the tile that leads a multiple selection
        // therefore leaves the whole selection alone.
        if (first->getKeyNo() == m_keyNo && int(first->getType()) == m_ioType)
            return;
    }
    // Nothing selected yet selects this tile's input as well.
    hub->clearInputList(false);
    // The old selection is gone by now, so the input is appended to an empty list. A tile whose
    // input no longer exists leaves the selection empty.
    if (input)
        hub->appendSelectedInput(input);
    else
        hub->clearInputList(true);
}

void InputItemPushButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
    Zelk::ActionMgr::Command* command = Zelk::ActionMgr::ActionManager::command("Korvo.PropertyPopup");
    // The command may not be registered, or may have no action, so both are checked before the
    // trigger. In extended screen mode a double click does nothing.
    if (!Core::ICore::isScreenExtendedMode() && command && command->action())
        command->action()->activate(QAction::Trigger);
}

} // namespace Internal
} // namespace Lindor
