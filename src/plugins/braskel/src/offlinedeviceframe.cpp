#include "offlinedeviceframe.h"

#include <control/controldatamanage.h>
#include <control/operationadapter.h>
#include <korvowidgets/fixedbitlineeditex.h>
#include <korvowidgets/waitingdialog.h>
#include <model/connectorconfig.h>
#include <model/device.h>
#include <model/deviceconfigmanager.h>
#include <quisp/devicepanelgraphicsscene.h>
#include <tarvik/devicecontroler.h>
#include <tarvik/devicelistcontroler.h>
#include <zelkwidgets/framelessmessagebox.h>
#include <zelkwidgets/iplineedit.h>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTimer>

namespace Braskel {
namespace Internal {

namespace {
constexpr quint32 kFormPanelOptions = 28;

QLabel* formLabel(QWidget* parent, const char* name, const QString& text, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(alignment);
    return label;
}

Model::Slot::Type slotTypeOf(quint16 modelId, int pos)
{
    const Model::s_DeviceConfig* config = Model::DeviceConfigManager::instance()->findDeviceConfigByID(modelId);
    if (!config)
        return Model::Slot::None;
    const auto in = [pos](int start, int count) { return pos >= start && pos < start + count; };
    if (in(config->inputSlotStart, config->inputSlotCount))
        return Model::Slot::InputCard;
    if (in(config->outputSlotStart, config->outputSlotCount))
        return Model::Slot::OutputCard;
    if (in(config->expansionSlotStart, config->expansionSlotCount))
        return Model::Slot::Expansion;
    return Model::Slot::Other;
}
} // namespace

OfflineDeviceFrame::OfflineDeviceFrame(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("Braskel__Internal__OfflineDeviceFrame"));
    setWindowTitle(tr("Frame"));
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(8);
    grid->setContentsMargins(0, 0, 0, 0);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    grid->addWidget(formLabel(this, "NameLabel", tr("Name"), right), 0, 0);
    m_name = new Korvo::Widgets::FixedBitLineEditEx(this);
    m_name->setObjectName(QStringLiteral("NameEdit"));
    m_name->setFixedSize(180, 26);
    grid->addWidget(m_name, 0, 1);
    grid->addItem(new QSpacerItem(439, 19, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    grid->addWidget(formLabel(this, "TypeLabel", tr("Type"), right), 1, 0);
    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("TypeComboBox"));
    m_type->setFixedSize(180, 26);
    grid->addWidget(m_type, 1, 1);
    grid->addWidget(formLabel(this, "IPAddressLabel", tr("IP"), right), 2, 0);
    m_ip = new Zelk::Widgets::IPLineEdit(this);
    m_ip->setObjectName(QStringLiteral("IPAddressEdit"));
    m_ip->setFixedSize(300, 26);
    grid->addWidget(m_ip, 2, 1);
    grid->addWidget(formLabel(this, "SlotLabel", tr("Slot"), Qt::AlignRight | Qt::AlignTop), 3, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    frame->setStyleSheet(QStringLiteral("background-color: rgb(0, 1, 5);"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setLineWidth(0);
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->setContentsMargins(1, 1, 0, 1);
    m_view = new Quisp::DevicePanelGraphicsView(frame);
    m_view->setObjectName(QStringLiteral("DevcieView"));
    m_view->setFrameShape(QFrame::NoFrame);
    frameLayout->addWidget(m_view);
    grid->addWidget(frame, 3, 1, 1, 2);
    setTabOrder(m_name, m_type);
    setTabOrder(m_type, m_ip);

    m_scene = new Quisp::DevicePanelGraphicsScene;
    m_view->setBackgroundBrush(QBrush(QColor(23, 24, 26)));
    m_view->setScene(m_scene);
    m_view->setFitInViewEnable(true);

    connect(m_type, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &OfflineDeviceFrame::on_TypeComboBox_currentIndexChanged);
    int preferred = -1;
    for (const Model::s_DeviceConfig& config : Model::DeviceConfigManager::instance()->deviceModels()) {
        m_type->addItem(config.modelName, QVariant::fromValue<ushort>(config.modelId));
        if (config.modelName == Model::DeviceConfigManager::defaultModelName())
            preferred = m_type->count() - 1;
    }
    if (preferred > 0)
        m_type->setCurrentIndex(preferred);
    m_type->setItemDelegate(new QStyledItemDelegate(this));
    m_name->setText(QStringLiteral("System1"));
    m_ip->setText(QStringLiteral("192.168.0.10"));
    for (QWidget* widget : {static_cast<QWidget*>(m_name), static_cast<QWidget*>(m_ip), static_cast<QWidget*>(m_type)})
        widget->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_ip->setProperty("Strell_VK", QStringLiteral("Vk_Number"));
    installEventFilter(this);
    m_name->installEventFilter(this);
    m_ip->installEventFilter(this);
    m_type->installEventFilter(this);
    for (QLineEdit* field : m_ip->fields())
        field->installEventFilter(this);
    setFrameShape(QFrame::NoFrame);
}

OfflineDeviceFrame::~OfflineDeviceFrame()
{
    delete m_scene;
}

QString OfflineDeviceFrame::ipAddress() const
{
    return m_ip->text().trimmed();
}

void OfflineDeviceFrame::on_TypeComboBox_currentIndexChanged(int index)
{
    bool ok = false;
    quint16 modelId = quint16(m_type->itemData(index).toUInt(&ok));
    if (!ok)
        modelId = 0;
    m_view->setSceneMinimumSize(m_scene->minimumSceneSize(modelId, kFormPanelOptions));
    m_scene->redrawScene(std::weak_ptr<Model::Device>(), modelId, kFormPanelOptions, QString());
    m_view->resetSceneRect();
    m_scene->setEditable(true);
}

bool OfflineDeviceFrame::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && event->type() == QEvent::MouseButtonPress) {
        if (selectAllOnPress && edit->isEnabled()) {
            QPointer<QLineEdit> guard(edit);
            QTimer::singleShot(0, this, [this, guard] {
                if (guard)
                    guard->selectAll();
                selectAllOnPress = false;
            });
        } else {
            edit->setCursorPosition(edit->cursorPosition());
        }
    } else if (edit && event->type() == QEvent::FocusOut) {
        selectAllOnPress = true;
    }
    if (watched == this) {
        if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            setFocus(Qt::OtherFocusReason);
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void OfflineDeviceFrame::remind(const QString& text)
{
    Zelk::Widgets::FramelessMessageBox::warning(this, tr("Remind"), text, QMessageBox::Ok, QMessageBox::NoButton);
}

bool OfflineDeviceFrame::checkInput(const QString& name, const QString& ip)
{
    if (name.isEmpty()) {
        remind(tr("Device name can not be empty!"));
        return false;
    }
    const auto refuse = [this](const QString& text) {
        remind(text);
        m_ip->setIPFocus();
        return false;
    };
    if (ip.isEmpty())
        return refuse(tr("Device IP address can not be empty!"));
    const QHostAddress address(ip);
    if (address.isNull() || address.isMulticast())
        return refuse(tr("Device IP address is invalid!"));
    const int last = ip.section(QLatin1Char('.'), -1).toInt();
    if (last < 2 || last > 254)
        return refuse(tr("Device IP address is invalid!"));
    if (Tarvik::DeviceListControler().isDeviceIPExist(ip))
        return refuse(tr("Device IP address is already exist!"));
    return true;
}

bool OfflineDeviceFrame::createDevice()
{
    const QString ip = ipAddress();
    const QString name = m_name->text().trimmed();
    if (!checkInput(name, ip))
        return false;
    bool ok = false;
    quint16 modelId = quint16(m_type->currentData().toUInt(&ok));
    if (!ok)
        modelId = 0;
    auto device = std::make_shared<Model::Device>(modelId);
    device->setIPAddress(ip);
    device->setName(name);
    Tarvik::DeviceListControler list;
    const QString mask = list.getSubMask(ip);
    device->setNetMask(mask);
    device->setGateWay(list.getGateWay(ip, mask));

    const auto map = ControlDataManage::getDeviceInfoMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        for (const ControlStruct::ST_DeviceBaseInfo& record : it.value()) {
            if (record.deviceIPAddress() != ip)
                continue;
            Korvo::Widgets::WaitingDialog waiting(parentWidget());
            waiting.showWaitingDialog(tr("Syncing device data , please wait."), Korvo::Widgets::WaitingDialog::InfoLevel);
            OperationAdapter::instance()->updateOnlineDevice(ip, record.serialNumber(),
                                                             std::function<void()>(&ControlStruct::defaultCallBack));
            waiting.hideWaitingDialog();
            return true;
        }
    }

    Tarvik::DeviceControler controler(device);
    const QMap<quint8, quint16> cards = m_scene->subcards();
    for (auto it = cards.cbegin(); it != cards.cend(); ++it) {
        auto slot = std::make_shared<Model::Slot>();
        slot->setParent(device);
        slot->setPos(it.key());
        slot->setType(slotTypeOf(modelId, it.key()));
        slot->setModelId(it.value());
        device->addSlot(slot);
        const Model::s_SubCard* card = Model::ConnectorConfig::instance()->findSubCardByModelId(it.value());
        if (!card) {
            remind(tr("The sub-card %1 in slot %2 has no description.").arg(it.value()).arg(int(it.key()) + 1));
            return false;
        }
        const auto infos = card->getPostionForConnectorInfo();
        const auto connectors = card->getCardConnector();
        for (auto pos = infos.cbegin(); pos != infos.cend(); ++pos) {
            const bool known = connectors.contains(pos.key());
            const Model::s_CardConnector record = connectors.value(pos.key());
            controler.addConnector(it.key(), pos.key(), pos.key(), Model::ConnectorType(pos.value().connectorType),
                                   known ? Model::CapacityMode(record.capacityMode) : Model::InvalidCapacity,
                                   known ? Model::WorkMode(record.workMode) : Model::WM_Default,
                                   known ? record.margin : 0u, known ? record.printKeyNo : pos.key(),
                                   known ? record.visible : true);
        }
    }
    emit signal_addDevice(device);
    return true;
}

} // namespace Internal
} // namespace Braskel
