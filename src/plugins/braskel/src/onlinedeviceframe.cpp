/*
 * Builds the rows of a device table, keeps their ticks in step with a tri-state header box, and
 * moves the chosen devices into Model::DeviceList. The frame works on copies: it reads the rows
 * from the table model, changes them and writes the full list back with setDeviceInfos, which
 * resets the view and the header box. Online rows become devices through addOnlineDevice, while
 * the other rows already carry a device that is only appended. initOnlineDevices replaces the rows
 * and initOfflineDevices extends them, so they must run in that order. The delegate at the end
 * paints the cells from the model's custom roles.
 */
#include "onlinedeviceframe.h"

#include "braskelplugin.h"

#include <control/controldatamanage.h>
#include <control/operationadapter.h>
#include <control/operationmiddleadapter.h>
#include <coreplugin/icore.h>
#include <korvoutils/icon.h>
#include <korvowidgets/checkboxheaderview.h>
#include <korvowidgets/waitingdialog.h>
#include <model/deviceconfigmanager.h>
#include <model/devicelist.h>
#include <tarvik/devicelistcontroler.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QApplication>
#include <QCheckBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QSharedPointer>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace Braskel {
namespace Internal {

namespace {
// Checked only when a device is handed in through slot_addNewDevice; the lists built by the init
// methods are not cut to this length.
constexpr int kMaxRows = 32;

// The id is narrowed to 16 bits before comparing, so -1 is looked up as 65535. An id without a
// matching configuration gives a null string, which leaves the type cell blank.
QString typeName(qint32 modelId)
{
    for (const Model::s_DeviceConfig& config : Model::DeviceConfigManager::instance()->deviceModels())
        if (config.modelId == quint16(modelId))
            return config.modelName;
    return QString();
}

// Accepts a null pointer and a plugin instance that does not exist, so callers can pass their
// result on without testing it first.
void activate(const std::shared_ptr<Model::Device>& device)
{
    if (device && BraskelPlugin::instance())
        BraskelPlugin::instance()->setActivatedDevice(device);
}

void remind(QWidget* parent, const QString& text)
{
    Zelk::Widgets::FramelessMessageBox::warning(parent, OnlineDeviceFrame::tr("Remind"), text, QMessageBox::Ok,
                                                QMessageBox::NoButton);
}

// The deleter is deleteLater, so the dialog is destroyed from the event loop and not in the middle
// of the function that drops the last pointer. Callers therefore hide it themselves when the work
// is done.
QSharedPointer<Korvo::Widgets::WaitingDialog> waitingDialog(QWidget* parent)
{
    return QSharedPointer<Korvo::Widgets::WaitingDialog>(new Korvo::Widgets::WaitingDialog(parent),
                                                         &QObject::deleteLater);
}
} // namespace

OnlineDeviceTableModel::OnlineDeviceTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

int OnlineDeviceTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children, hence zero here and in
    // columnCount.
    return parent.isValid() ? 0 : m_infos.size();
}

int OnlineDeviceTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 5;
}

// Qt::DisplayRole and Qt::CheckStateRole get an empty value on purpose of the painting: the
// standard item painting then draws neither text nor box, and the delegate draws both from
// TextRole, CheckRole and AddedRole.
QVariant OnlineDeviceTableModel::data(const QModelIndex& index, int role) const
{
    const OnlineDeviceInfo* info = deviceInfo(index);
    if (!info || index.column() < 0 || index.column() > 4)
        return QVariant();
    switch (role) {
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        return info->isOnline ? QVariant(QBrush(Qt::green)) : QVariant(QColor(Qt::white));
    case CheckRole:
        return index.column() == 0 ? QVariant(info->isChecked) : QVariant();
    case AddedRole:
        return index.column() == 0 ? QVariant(info->isAdded) : QVariant();
    case OnlineRole:
        return info->isOnline;
    case TextRole:
        switch (index.column()) {
        case 1:
            return QStringLiteral("%1").arg(info->deviceName());
        case 2:
            return typeName(info->modelId());
        case 3:
            return info->deviceIPAddress();
        case 4:
            return info->isOnline ? tr("Online") : tr("Offline");
        default:
            return QString();
        }
    default:
        return QVariant();
    }
}

// Ticks arrive under Qt::CheckStateRole or CheckRole and are reduced to a bool, so any non-zero
// check state counts as ticked. Only column 0 can be written; for other columns and roles the
// result is false.
bool OnlineDeviceTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // deviceInfo does the range check that makes the direct list access below valid.
    if (!deviceInfo(index))
        return false;
    OnlineDeviceInfo& info = m_infos[index.row()];
    if ((role == Qt::CheckStateRole || role == CheckRole) && index.column() == 0) {
        info.isChecked = value.toBool();
        emit dataChanged(index, index);
        // headerState leaves added rows out of its count, so a tick on such a row cannot change
        // the header.
        if (!info.isAdded)
            updateHeaderState();
        return true;
    }
    if (role == AddedRole && index.column() == 0) {
        info.isAdded = value.toBool();
        return true;
    }
    return false;
}

QVariant OnlineDeviceTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal) {
        switch (section) {
        case 1:
            return tr("Name");
        case 2:
            return tr("Type");
        case 3:
            return tr("IP");
        case 4:
            return tr("Status");
        default:
            return QString();
        }
    }
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    return QVariant();
}

Qt::ItemFlags OnlineDeviceTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return QAbstractTableModel::flags(index);
    // Only the first column can be ticked; the remaining cells can just be selected.
    if (index.column() == 0)
        return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

void OnlineDeviceTableModel::setDeviceInfos(const QList<OnlineDeviceInfo>& infos)
{
    // The reset pair makes attached views drop their old indexes and selection. The header state
    // is sent after it, when the new rows are already in place.
    beginResetModel();
    m_infos = infos;
    endResetModel();
    updateHeaderState();
}

// Returns a pointer into m_infos, or null for an index outside the list. The pointer is good only
// until the rows are replaced, so copy the row before calling anything that may do that.
const OnlineDeviceInfo* OnlineDeviceTableModel::deviceInfo(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_infos.size())
        return nullptr;
    return &m_infos[index.row()];
}

// Compares the ticked rows with the rows that can still be added. With 5 rows of which 2 are
// added, 3 ticks give Checked, 1 or 2 give PartiallyChecked and 0 gives Unchecked. A table that is
// empty or holds only added rows is Unchecked, because the zero test comes first.
Qt::CheckState OnlineDeviceTableModel::headerState() const
{
    int added = 0;
    int checked = 0;
    for (const OnlineDeviceInfo& info : m_infos) {
        if (info.isAdded)
            ++added;
        else if (info.isChecked)
            ++checked;
    }
    if (checked == 0)
        return Qt::Unchecked;
    return checked >= m_infos.size() - added ? Qt::Checked : Qt::PartiallyChecked;
}

void OnlineDeviceTableModel::updateHeaderState()
{
    emit stateChanged(headerState());
}

// Any state other than Checked clears the ticks. Each row goes through setData, so the header
// state is sent once per row not yet added: ticking three clear rows sends PartiallyChecked twice
// and then Checked.
void OnlineDeviceTableModel::onStateChanged(Qt::CheckState state)
{
    for (int row = 0; row < m_infos.size(); ++row)
        setData(index(row, 0), state == Qt::Checked, Qt::CheckStateRole);
}

OnlineDeviceFrame::OnlineDeviceFrame(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("Braskel__Internal__OnlineDeviceFrame"));
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    auto* horizontalLayout = new QHBoxLayout;
    horizontalLayout->addStretch();
    m_refresh = new QToolButton(this);
    m_refresh->setObjectName(QStringLiteral("RefreshButton"));
    horizontalLayout->addWidget(m_refresh);
    verticalLayout->addLayout(horizontalLayout);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("OnlineDevcieTableView"));
    m_table->setStyleSheet(QStringLiteral("background-color: rgb(53, 56, 62);"));
    verticalLayout->addWidget(m_table);
    auto* horizontalLayout_2 = new QHBoxLayout;
    horizontalLayout_2->setSpacing(0);
    m_offlineButton = new QPushButton(this);
    m_offlineButton->setObjectName(QStringLiteral("selectOfflineButton"));
    horizontalLayout_2->addWidget(m_offlineButton);
    horizontalLayout_2->addStretch();
    verticalLayout->addLayout(horizontalLayout_2);

    m_model = new OnlineDeviceTableModel(this);
    m_header = new Korvo::Widgets::CheckBoxHeaderView(Qt::Horizontal, this);
    auto* delegate = new OnlineDeviceCheckBoxDelegate(this);
    // These dynamic properties can be matched by style sheet selectors, so renaming them may
    // change how the widgets look.
    m_header->setProperty("isOnlineDevice", true);
    m_table->setProperty("isOnlineDevice", true);
    m_offlineButton->setText(tr("Add offline device"));
    m_table->setHorizontalHeader(m_header);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setFrameShape(QFrame::NoFrame);
    m_header->setHighlightSections(false);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(40);
    // The model must be set before the resize mode of section 0 is chosen below, because the
    // header has no sections until a model supplies columns.
    m_table->setModel(m_model);
    m_header->setSectionResizeMode(QHeaderView::Stretch);
    // Has to follow the call for all sections, which would otherwise put the tick column back to
    // Stretch.
    m_header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_table->setItemDelegate(delegate);
    m_refresh->setText(tr("Refresh"));
    m_refresh->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_refresh->setIconSize(QSize(16, 16));
    m_refresh->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("btn_fresh_normal"), QString()));
    m_refresh->setProperty("isFreshBtn", true);

    connect(m_refresh, &QToolButton::clicked, this, &OnlineDeviceFrame::on_RefreshButton_clicked);
    connect(m_table, &QTableView::doubleClicked, this, &OnlineDeviceFrame::on_OnlineDevcieTableView_doubleClicked);
    // The header and the model are linked both ways: row ticks update the header box, and the
    // header box ticks or clears the rows.
    connect(m_model, &OnlineDeviceTableModel::stateChanged, m_header, &Korvo::Widgets::CheckBoxHeaderView::onStateChanged);
    connect(m_header, &Korvo::Widgets::CheckBoxHeaderView::stateChanged, m_model, &OnlineDeviceTableModel::onStateChanged);
    connect(m_offlineButton, &QPushButton::clicked, this, &OnlineDeviceFrame::signal_switch2Offline);
    setFrameShape(QFrame::NoFrame);
}

// Asks for the device list, updates the general data and resets the current device before it reads
// the map, so the rows are built from what those calls left there. The result replaces the whole
// table, including rows that initOfflineDevices or slot_addNewDevice put in.
void OnlineDeviceFrame::initOnlineDevices()
{
    qDebug() << "[UI] request online device list begin";
    OperationMiddleAdapter::instance()->requestDeviceList();
    qDebug() << "[UI] request online device list end";
    qDebug() << "[UI] update online device list begin";
    OperationAdapter::instance()->updateOnlineDeviceGeneral(std::function<void()>(&ControlStruct::defaultCallBack));
    qDebug() << "[UI] update online device list end";
    OperationAdapter::instance()->resetCurrentDevice();
    const auto map = ControlDataManage::getDeviceInfoMap();
    QList<OnlineDeviceInfo> rows;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        for (const ControlStruct::ST_DeviceBaseInfo& record : it.value()) {
            OnlineDeviceInfo row;
            // Assigns only the base part of the row; the tick, the flags and the device pointer
            // keep their defaults until set below.
            static_cast<ControlStruct::ST_DeviceBaseInfo&>(row) = record;
            row.isChecked = true;
            row.isOnline = true;
            // A reported device counts as added when the device list already holds one with the
            // same IP address, whatever its name.
            row.isAdded = Model::DeviceList::instance()->findDevice(record.deviceIPAddress()) != nullptr;
            // The comparison ignores the tick and the device pointer, so a record reported twice
            // still gives one row.
            if (!rows.contains(row))
                rows.append(row);
        }
    }
    m_model->setDeviceInfos(rows);
    if (!rows.isEmpty())
        m_table->resizeColumnsToContents();
}

// Starts from the rows already in the table and appends the offline devices of the device list.
// Their isAdded flag makes them appear ticked and keeps both ways of adding from taking them
// again.
void OnlineDeviceFrame::initOfflineDevices()
{
    QList<OnlineDeviceInfo> rows = m_model->deviceInfos();
    for (const auto& device : Model::DeviceList::instance()->deviceList()) {
        // Devices flagged online are left to initOnlineDevices, which gets its rows from the
        // reported data.
        if (!device || device->getDeviceOnlineFlag())
            continue;
        OnlineDeviceInfo row;
        row.m_nModelId = device->getModelID();
        row.m_strIPAddress = device->getIPAddress();
        row.m_strDeviceName = device->getName();
        row.isChecked = true;
        row.isAdded = true;
        if (!rows.contains(row))
            rows.append(row);
    }
    m_model->setDeviceInfos(rows);
}

// Without a hardware connection the online step is left out and the offline devices are still
// listed, whereas refreshInitOnlineDevices stops in that case.
void OnlineDeviceFrame::initDevices()
{
    const auto waiting = waitingDialog(Core::ICore::mainWindow());
    if (OperationMiddleAdapter::instance()->isConnectHW()) {
        waiting->showWaitingDialog(tr("Refresh device data , please wait."), Korvo::Widgets::WaitingDialog::InfoLevel);
        initOnlineDevices();
    }
    initOfflineDevices();
    waiting->hideWaitingDialog();
}

void OnlineDeviceFrame::refreshInitOnlineDevices()
{
    // Returning before any change keeps the present rows on screen when there is no connection.
    if (!OperationMiddleAdapter::instance()->isConnectHW()) {
        qWarning() << "[UI] server not running";
        return;
    }
    const auto waiting = waitingDialog(this);
    waiting->showWaitingDialog(tr("Refresh device data , please wait."), Korvo::Widgets::WaitingDialog::InfoLevel);
    initOnlineDevices();
    initOfflineDevices();
    waiting->hideWaitingDialog();
}

void OnlineDeviceFrame::on_RefreshButton_clicked()
{
    refreshInitOnlineDevices();
}

// The device is not put into the device list here. The row keeps it alive through its shared
// pointer until the user adds it, which is why isAdded is false.
void OnlineDeviceFrame::slot_addNewDevice(std::shared_ptr<Model::Device> device)
{
    if (!device)
        return;
    QList<OnlineDeviceInfo> rows = m_model->deviceInfos();
    // With 31 rows one more is accepted; with 32 the device is refused and the table stays as it
    // was.
    if (rows.size() >= kMaxRows) {
        remind(this, tr("device numbers is overload!"));
        return;
    }
    OnlineDeviceInfo row;
    row.m_strDeviceName = device->getName();
    row.m_nModelId = device->getModelID();
    row.m_strIPAddress = device->getIPAddress();
    row.isChecked = true;
    row.isAdded = false;
    row.isOnline = device->getDeviceOnlineFlag();
    row.device = device;
    rows.append(row);
    m_model->setDeviceInfos(rows);
}

// Shows the reminder itself, so a caller only has to stop when the result is false.
bool OnlineDeviceFrame::hasSelectedDevices()
{
    // Every ticked row counts, added ones included (they are drawn ticked): a table of
    // added rows only adds nothing and refuses nothing.
    for (const OnlineDeviceInfo& info : m_model->deviceInfos())
        if (info.isChecked)
            return true;
    remind(this, tr("Please select at least one device to add!"));
    return false;
}

// Creates and activates one device from a reported row. On failure the result is null and the
// caller shows the text in error, since no message appears here.
std::shared_ptr<Model::Device> OnlineDeviceFrame::addOnlineDevice(const OnlineDeviceInfo& info, QString& error)
{
    std::map<Tarvik::DeviceListControler::ParameterType, any> map;
    map[Tarvik::DeviceListControler::IPAddress] = info.deviceIPAddress();
    map[Tarvik::DeviceListControler::Address] = info.deviceName();
    map[Tarvik::DeviceListControler::IdentityString] = info.serialNumber();
    Model::Device* created = Tarvik::DeviceListControler().createOnlineDevice(map, error);
    if (!created)
        return nullptr;
    // shared_from_this needs an object that a shared pointer already owns, so createOnlineDevice
    // must return a device with an owner. This pointer joins that ownership instead of starting a
    // second one.
    const std::shared_ptr<Model::Device> device = created->shared_from_this();
    activate(device);
    return device;
}

// Splits the ticked rows into devices to create and devices to append, and handles the appended
// ones first. The result is true only if at least one device was added and no creation failed.
bool OnlineDeviceFrame::addSelectedDevices()
{
    if (!hasSelectedDevices())
        return false;
    QList<OnlineDeviceInfo> rows = m_model->deviceInfos();
    QList<OnlineDeviceInfo> toCreate;
    QList<OnlineDeviceInfo> toAppend;
    for (const OnlineDeviceInfo& row : rows) {
        // Added rows are drawn ticked too, so the tick alone does not make a row a candidate.
        if (!row.isChecked || row.isAdded)
            continue;
        (row.isOnline ? toCreate : toAppend).append(row);
    }
    QString errors;
    std::shared_ptr<Model::Device> last;
    if (!toAppend.isEmpty()) {
        for (const OnlineDeviceInfo& row : toAppend) {
            // A row whose device was handed over earlier has a null pointer and is passed over.
            if (!row.device)
                continue;
            last = Model::DeviceList::instance()->append(row.device);
            // The search still matches after a release because equality does not look at the
            // device pointer. Releasing it means that a later call cannot append the same device
            // again.
            const int at = rows.indexOf(row);
            if (at >= 0)
                rows[at].device.reset();
            activate(last);
        }
        // The loop changed only the local copy, so the released pointers reach the table with this
        // call.
        m_model->setDeviceInfos(rows);
    }
    if (!toCreate.isEmpty()) {
        const auto waiting = waitingDialog(Core::ICore::mainWindow());
        waiting->showWaitingDialog(tr("Syncing device data , please wait."), Korvo::Widgets::WaitingDialog::InfoLevel);
        for (const OnlineDeviceInfo& row : toCreate) {
            QString error;
            const auto device = addOnlineDevice(row, error);
            if (!device) {
                errors += row.deviceName() + QStringLiteral(": ") + error + QStringLiteral("\n");
                // The first failure ends the loop but not the method, so the waiting dialog is
                // still hidden. If the second of three rows fails, the first device stays added,
                // the third is not tried, and the result is false with one error line.
                break;
            }
            last = device;
        }
        waiting->hideWaitingDialog();
    }
    // Reached with nothing to do when the ticked rows are all added already; the result is false
    // and no message is shown.
    if (toCreate.isEmpty() && toAppend.isEmpty())
        return false;
    // The device added last ends up active. Online devices are created after the appended ones, so
    // a created device wins over an appended one.
    if (errors.isEmpty() && last) {
        activate(last);
        return true;
    }
    // After a partial failure the devices added so far remain, and the last of them is still
    // activated.
    if (last)
        activate(last);
    remind(Core::ICore::dialogParent(), tr("Fail to add device\n%1").arg(errors));
    return false;
}

void OnlineDeviceFrame::on_OnlineDevcieTableView_doubleClicked(const QModelIndex& index)
{
    // Column 0 holds the tick box, so a double click there must not add the device.
    if (index.column() < 1 || index.column() > 4)
        return;
    const OnlineDeviceInfo* found = m_model->deviceInfo(index);
    if (!found || found->isAdded)
        return;
    // The copy is needed because found points into the model's list, which may be replaced while
    // the device is being added.
    const OnlineDeviceInfo info = *found;
    std::shared_ptr<Model::Device> added;
    // The device is added first; the dialog closes afterwards.
    if (info.isOnline) {
        const auto waiting = waitingDialog(Core::ICore::mainWindow());
        waiting->showWaitingDialog(tr("Syncing device data , please wait."), Korvo::Widgets::WaitingDialog::InfoLevel);
        QString error;
        added = addOnlineDevice(info, error);
        waiting->hideWaitingDialog();
        if (!added) {
            qDebug() << "Fail to create device.";
            remind(Core::ICore::dialogParent(), tr("Fail to add device\n%1")
                                                    .arg(info.deviceName() + QStringLiteral(": ") + error + QStringLiteral("\n")));
            // Each early return skips signal_Close, so a failed attempt does not ask for the
            // dialog to close.
            return;
        }
    } else {
        if (!info.device) {
            qDebug() << "Fail to create device.";
            return;
        }
        added = Model::DeviceList::instance()->append(info.device);
        QList<OnlineDeviceInfo> rows = m_model->deviceInfos();
        const int at = rows.indexOf(info);
        if (at >= 0)
            rows[at].device.reset();
        m_model->setDeviceInfos(rows);
    }
    // addOnlineDevice has activated its device already; the appended device of the other branch is
    // activated only here.
    activate(added);
    emit signal_Close();
}

} // namespace Internal
} // namespace Braskel

// Calls QStyledItemDelegate::paint directly and so bypasses the painting of CheckBoxDelegate. That
// call supplies the background and selection, and the box or the text is drawn on top of it.
void OnlineDeviceCheckBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    // Without this flag cleared, the current cell would get a focus frame of its own.
    cell.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, cell, index);
    if (index.column() == 0) {
        const bool checked = index.data(Braskel::Internal::OnlineDeviceTableModel::CheckRole).toBool();
        const bool added = index.data(Braskel::Internal::OnlineDeviceTableModel::AddedRole).toBool();
        QStyleOptionButton box;
        box.rect = option.rect;
        box.iconSize = QSize(16, 16);
        // Never shown; it is passed as the widget so that the style can apply what it defines for
        // a QCheckBox.
        QCheckBox scratch;
        if (added) {
            // State_Enabled is missing here, so an added row gets a ticked box in its disabled
            // look, whatever its own tick says.
            box.state = QStyle::State_On | QStyle::State_Open;
            scratch.setChecked(true);
        } else {
            box.state = QStyle::State_Enabled | (checked ? QStyle::State_On : QStyle::State_Off);
        }
        // The option may come without a widget, in which case the application style is used.
        QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, &scratch);
        return;
    }
    const QString text = index.data(Braskel::Internal::OnlineDeviceTableModel::TextRole).toString();
    painter->save();
    painter->setPen(index.data(Braskel::Internal::OnlineDeviceTableModel::OnlineRole).toBool() ? QColor(Qt::green)
                                                                                               : QColor(Qt::white));
    const QFontMetrics metrics(painter->font());
    // drawText expects the baseline, not the top edge. In a row 40 high at y 0, with ascent 12 and
    // descent 4, the text block starts at 12 and the baseline is 24.
    const int baseline = option.rect.y() + (option.rect.height() - (metrics.ascent() + metrics.descent())) / 2
                         + metrics.ascent();
    // A text longer than its cell is shortened with an ellipsis, not drawn over the next column.
    const int room = qMax(0, option.rect.width() - 16 - 4);
    // The text starts 16 pixels in and 4 stay free on the right, so a cell 100 wide leaves 80.
    // Below 20 the room is held at 0 instead of going negative.
    painter->drawText(option.rect.x() + 16, baseline, metrics.elidedText(text, Qt::ElideRight, room));
    painter->restore();
}
