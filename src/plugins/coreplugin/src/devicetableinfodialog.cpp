#include "devicetableinfodialog.h"

#include <control/operationmiddleadapter.h>
#include <korvoutils/icon.h>
#include <korvowidgets/waitingdialog.h>

#include <QCursor>
#include <QDebug>
#include <QEventLoop>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

const int kColumnWidths[] = {63, 138, 90, 60, 70, 97};

const char kReconnectStyle[] =
    "QPushButton{color:rgb(66, 145, 240); border: 0px solid #595b64;}QPushButton:hover{text-decoration:underline;}"
    "QPushButton:pressed{color:rgb(217, 243, 253);}QPushButton{background:transparent;}";

QStandardItem* makeItem(const QString& text, Qt::Alignment alignment)
{
    auto* item = new QStandardItem(text);
    item->setTextAlignment(alignment);
    item->setForeground(QColor(255, 255, 255, 255));
    return item;
}

} // namespace

DeviceTableInfoDialog::DeviceTableInfoDialog(QWidget* parent, Qt::WindowFlags flags)
    : Zelk::Widgets::FramelessDialog(parent, flags)
{
    setOKButtonVisible(false);
    setCancelButtonVisible(false);
    setModal(true);
    setFixedSize(580, 360);

    m_statusPixmaps.insert(0, QPixmap(QStringLiteral(":/darkstyle/device_error.png")));
    m_statusPixmaps.insert(1, QPixmap(QStringLiteral(":/darkstyle/device_warn.png")));
    m_statusPixmaps.insert(2, QPixmap(QStringLiteral(":/darkstyle/device_connected.png")));

    m_waitingDialog = new Korvo::Widgets::WaitingDialog(this);

    m_layout = new QVBoxLayout;
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(20, 0, 20, 0);

    m_serverButton = new QPushButton;
    m_serverButton->setFixedSize(140, 35);
    updateServerButton();
    connect(m_serverButton, &QPushButton::clicked, this, &DeviceTableInfoDialog::slot_restartServer);

    m_model = new QStandardItemModel(0, 6);
    m_model->setHorizontalHeaderLabels({tr("Result"), tr("Port"), tr("EquipType"),
                                        tr("Count"), tr("Status"), tr("Reconnect")});
    m_tableView = new QTableView;
    m_tableView->setFixedSize(520, 240);
    m_tableView->setModel(m_model);
    m_tableView->verticalHeader()->hide();
    m_tableView->horizontalHeader()->setEnabled(false);
    m_tableView->setSelectionMode(QAbstractItemView::NoSelection);
    m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableView->setFocusPolicy(Qt::NoFocus);
    m_tableView->setShowGrid(false);
    m_tableView->setMouseTracking(true);
    connect(m_tableView, &QTableView::entered, this, &DeviceTableInfoDialog::slot_tableWidgetEntered);
    applyColumnLayout();

    m_layout->addWidget(m_serverButton);
    m_layout->addWidget(m_tableView);
    setLayout(m_layout);

    refresh();
    connect(OperationMiddleAdapter::instance(), &OperationMiddleAdapter::signal_completeConnectAllController, this,
            [this] {
                updateServerButton();
                refresh();
            });
    qInfo() << "Server device list loaded ...";
}

DeviceTableInfoDialog::~DeviceTableInfoDialog()
{
    disconnect(m_tableView, nullptr, this, nullptr);
    m_tableView->deleteLater();
    m_model->deleteLater();
}

void DeviceTableInfoDialog::updateServerButton()
{
    m_serverButton->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("pemoserver_connected_normal"), QString()));
    m_serverButton->setText(tr("Server %1").arg(OperationMiddleAdapter::instance()->getServerVersion()));
}

void DeviceTableInfoDialog::applyColumnLayout()
{
    for (int column = 0; column < 6; ++column) {
        m_tableView->setColumnWidth(column, kColumnWidths[column]);
        if (QStandardItem* header = m_model->horizontalHeaderItem(column)) {
            header->setTextAlignment(Qt::AlignCenter);
            header->setForeground(QColor(255, 255, 255, 255));
        }
    }
}

void DeviceTableInfoDialog::fillMapUIDeviceInfo(const QMap<QString, EquipmentInfo>& equipment,
                                                DeviceListUI::Map_UIDeviceInfo& map)
{
    for (const EquipmentInfo& record : equipment) {
        if (record.m_strDeviceKey.isEmpty()) {
            qCritical() << "deviceKey is empty!";
            continue;
        }
        if (record.m_strLinkPortDesc.isEmpty()) {
            qCritical() << "linkPortDesc is empty!";
            continue;
        }
        DeviceListUI::ST_UIDeviceInfo row;
        for (const EquipmentInfo& member : record.m_cascadeList) {
            row.strEquipType = QString::number(quint16(member.m_moduleID), 16);
            row.listDevice << row.strEquipType;
        }
        const int status = record.m_nDeviceLinkStatus;
        row.nLinkStatus = (status == 2 || status == 1) ? status : 0;
        map.insert(record.m_strLinkPortDesc, row);
    }
}

void DeviceTableInfoDialog::getMapUIDeviceInfo(DeviceListUI::Map_UIDeviceInfo& map)
{
    fillMapUIDeviceInfo(OperationMiddleAdapter::instance()->getDeviceInfoList(), map);
}

// Each row keeps its own status after a refresh, so a link in error is not shown as
// complete.
void DeviceTableInfoDialog::refresh()
{
    DeviceListUI::Map_UIDeviceInfo map;
    getMapUIDeviceInfo(map);
    slot_updateDeviceTableWidget(map, false);
}

void DeviceTableInfoDialog::slot_updateDeviceTableWidget(const DeviceListUI::Map_UIDeviceInfo& map, bool bIsSame)
{
    const Qt::Alignment leftCentred = Qt::AlignLeft | Qt::AlignVCenter;
    if (bIsSame) {
        for (int row = 0; row < m_model->rowCount(); ++row) {
            m_model->setItem(row, StatusColumn, makeItem(tr("Complete"), Qt::AlignCenter));
            if (QWidget* button = m_tableView->indexWidget(m_model->index(row, ReconnectColumn)))
                button->setEnabled(true);
        }
        return;
    }

    m_model->removeRows(0, m_model->rowCount());
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const int row = m_model->rowCount();
        const DeviceListUI::ST_UIDeviceInfo& info = it.value();
        m_model->appendRow({makeItem(QStringLiteral(" "), Qt::AlignCenter), makeItem(it.key(), leftCentred),
                            makeItem(info.strEquipType, Qt::AlignCenter),
                            makeItem(QString::number(info.listDevice.size()), Qt::AlignCenter),
                            makeItem(info.nLinkStatus == 2 ? tr("Complete") : tr("Connecting"),
                                     leftCentred),
                            makeItem(QStringLiteral(" "), Qt::AlignCenter)});

        auto* picture = new QLabel;
        picture->setStyleSheet(QStringLiteral("background:transparent"));
        picture->setAlignment(Qt::AlignCenter);
        picture->setPixmap(m_statusPixmaps.value(info.nLinkStatus));
        m_tableView->setIndexWidget(m_model->index(row, ResultColumn), picture);

        auto* button = new QPushButton(tr("Reconnect"));
        button->setProperty("devicekey", it.key());
        button->setProperty("rowIndex", row);
        button->setStyleSheet(QLatin1String(kReconnectStyle));
        connect(button, &QPushButton::clicked, this, &DeviceTableInfoDialog::slot_OnBtnClicked);
        m_tableView->setIndexWidget(m_model->index(row, ReconnectColumn), button);
    }
    applyColumnLayout();
}

void DeviceTableInfoDialog::slot_OnBtnClicked()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button || !button->parent())
        return;
    const QString key = button->property("devicekey").toString();
    const int row = button->property("rowIndex").toInt();
    if (key.isEmpty()) {
        qCritical() << "devicekey is empty!";
        return;
    }
    qInfo().noquote() << "One Port Reconnect ,row: " << row << ",strPort:" << key;
    if (QStandardItem* status = m_model->item(row, StatusColumn))
        status->setText(tr("Connecting"));
    m_waitingDialog->showWaitingDialog(tr("Device reconnecting , please wait."));
    OperationMiddleAdapter::instance()->requestDevice(key);
    m_waitingDialog->hideWaitingDialog();
    refresh();
}

void DeviceTableInfoDialog::slot_restartServer()
{
    m_waitingDialog->showWaitingDialog(tr("Starting server , please wait."));
    OperationMiddleAdapter::instance()->startServer(true);
    QEventLoop wait;
    QTimer::singleShot(1000, &wait, &QEventLoop::quit);
    wait.exec();
    m_waitingDialog->hideWaitingDialog();
}

void DeviceTableInfoDialog::slot_tableWidgetEntered(const QModelIndex& index)
{
    if (index.isValid() && index.column() >= PortColumn && index.column() <= StatusColumn &&
        index.row() < m_model->rowCount()) {
        QToolTip::showText(QCursor::pos(), m_model->data(index).toString());
        return;
    }
    QToolTip::hideText();
}
