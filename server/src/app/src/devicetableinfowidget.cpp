#include "devicetableinfowidget.h"

#include <pemologger/pemospdlog.h>

#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

constexpr int kColumnWidths[DeviceTableInfoWidget::ColumnCount] = {53, 140, 78, 45, 70, 72};
const char *const kTableFamily = "Microsoft YaHei";

const char *const kTableStyle = "QTableView{background:transparent;border:none;color:rgb(255,255,255);"
                                "selection-background-color:rgba(23,165,230,50);selection-color:rgb(255,255,255);}";
// Set on the header itself: header rules in the table's sheet lose against the tray
// window's sheet.
const char *const kHeaderStyle = "QHeaderView{background:rgba(32,32,32,200);border:none;}"
                                 "QHeaderView::section{background:transparent;height:18px;}";

const char *const kReconnectButtonStyle = "QPushButton{color:rgb(66,145,240);background:transparent;}"
                                          "QPushButton:hover{text-decoration:underline;}"
                                          "QPushButton:pressed{color:rgb(217,243,253);}";

} // namespace

DeviceTableInfoWidget::DeviceTableInfoWidget(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_statusIconMap.insert(0, QPixmap(QStringLiteral(":/Resource/Image/error.png")));
    m_statusIconMap.insert(1, QPixmap(QStringLiteral(":/Resource/Image/warn.png")));
    m_statusIconMap.insert(2, QPixmap(QStringLiteral(":/Resource/Image/connected.png")));

    m_pTitleLabel = new QLabel(this);
    m_pTitleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_pTitleLabel->setText(QStringLiteral("Serial total: 0"));
    m_pTitleLabel->setFixedHeight(53);

    m_pCloseBtn = new QToolButton(this);
    m_pCloseBtn->setObjectName(QStringLiteral("closeBtn"));
    connect(m_pCloseBtn, &QToolButton::clicked, this, &DeviceTableInfoWidget::signal_Close);

    initTable();

    m_pMainLayout = new QVBoxLayout(this);
    m_pMainLayout->setContentsMargins(20, 0, 0, 0);
    m_pMainLayout->setSpacing(0);
    m_pTopLayout = new QHBoxLayout();
    m_pTopLayout->addWidget(m_pTitleLabel, 0, Qt::AlignLeft | Qt::AlignTop);
    m_pTopLayout->addStretch();
    m_pTopLayout->addWidget(m_pCloseBtn, 0, Qt::AlignRight | Qt::AlignTop);
    m_pMainLayout->addLayout(m_pTopLayout);
    m_pMainLayout->addSpacing(0);
    m_pMainLayout->addWidget(m_pTableView);
    m_pMainLayout->addSpacing(20);
}

DeviceTableInfoWidget::~DeviceTableInfoWidget()
{
    disconnect(m_pTableView, nullptr, this, nullptr);
    disconnect(m_pCloseBtn, nullptr, this, nullptr);
}

void DeviceTableInfoWidget::initTable()
{
    m_pTableView = new QTableView(this);
    m_pTableView->setObjectName(QStringLiteral("tableview"));
    m_pModel = new QStandardItemModel(this);

    const QStringList headers = {tr("Result"), tr("Port"), tr("EquipType"), tr("Count"), tr("Status"), tr("Reconnect")};
    QFont headerFont(QString::fromLatin1(kTableFamily), 8);
    headerFont.setWeight(75);
    for (int column = 0; column < headers.size(); ++column) {
        auto *item = new QStandardItem(headers.at(column));
        item->setTextAlignment(Qt::AlignCenter);
        item->setForeground(QColor(255, 255, 255));
        item->setFont(headerFont);
        m_pModel->setHorizontalHeaderItem(column, item);
    }
    m_pTableView->setModel(m_pModel);
    m_pTableView->verticalHeader()->setHidden(true);
    m_pTableView->setSelectionMode(QAbstractItemView::NoSelection);
    m_pTableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTableView->setFocusPolicy(Qt::NoFocus);
    m_pTableView->setMouseTracking(true);
    m_pTableView->setShowGrid(false);
    m_pTableView->horizontalHeader()->setEnabled(false);
    m_pTableView->setStyleSheet(QString::fromLatin1(kTableStyle));
    m_pTableView->horizontalHeader()->setStyleSheet(QString::fromLatin1(kHeaderStyle));
    setColumnWidths();
    m_pTableView->viewport()->installEventFilter(this);
    connect(m_pTableView, &QTableView::entered, this, &DeviceTableInfoWidget::slot_tableWidgetEntered);
}

void DeviceTableInfoWidget::setColumnWidths()
{
    int total = 0;
    for (int column = 0; column < ColumnCount; ++column) {
        m_pTableView->setColumnWidth(column, kColumnWidths[column]);
        total += kColumnWidths[column];
    }
    // The Port column also takes the table's free room on its right, as far as its longest
    // port text needs; a port longer than that still shows whole in its tip.
    QStyleOptionViewItem option;
    option.initFrom(m_pTableView);
    option.widget = m_pTableView;
    int widest = 0;
    for (int row = 0; row < m_pModel->rowCount(); ++row)
        widest = qMax(widest, m_pTableView->itemDelegate()->sizeHint(option, m_pModel->index(row, ColPort)).width());
    const int room = m_pTableView->viewport()->width() - total;
    const int wanted = widest - kColumnWidths[ColPort];
    if (room > 0 && wanted > 0)
        m_pTableView->setColumnWidth(ColPort, kColumnWidths[ColPort] + qMin(room, wanted));
}

bool DeviceTableInfoWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pTableView->viewport() && event->type() == QEvent::Resize)
        setColumnWidths();
    return QWidget::eventFilter(watched, event);
}

QString DeviceTableInfoWidget::titleText() const
{
    return m_pTitleLabel->text();
}

QStandardItem *DeviceTableInfoWidget::makeTextItem(const QString &strText, Qt::Alignment alignment) const
{
    auto *item = new QStandardItem(strText);
    item->setTextAlignment(alignment);
    item->setForeground(QColor(255, 255, 255));
    QFont font(QString::fromLatin1(kTableFamily), 8);
    font.setWeight(50);
    item->setFont(font);
    return item;
}

void DeviceTableInfoWidget::setStatusText(int nRow, bool bComplete)
{
    m_pModel->setItem(
        nRow, ColStatus,
        makeTextItem(bComplete ? QStringLiteral("Complete") : QStringLiteral("Connecting"), Qt::AlignCenter));
}

void DeviceTableInfoWidget::setAllPortStatus(bool bComplete)
{
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        setStatusText(row, bComplete);
        if (QWidget *button = m_pTableView->indexWidget(m_pModel->index(row, ColReconnect)))
            button->setEnabled(true);
    }
}

void DeviceTableInfoWidget::slot_updateDeviceTableWidget(Map_UIDeviceInfo deviceMap, bool bIsSame)
{
    if (!bIsSame) {
        m_pModel->removeRows(0, m_pModel->rowCount());
        for (const auto &entry : deviceMap) {
            const ST_UIDeviceInfo &info = entry.second;
            const int row = m_pModel->rowCount();
            QList<QStandardItem *> items;
            items << makeTextItem(QStringLiteral(" "), Qt::AlignCenter)
                  << makeTextItem(QString::fromStdString(entry.first), Qt::AlignLeft | Qt::AlignVCenter)
                  << makeTextItem(QString::fromStdString(info.m_strEquipType), Qt::AlignCenter)
                  << makeTextItem(QString::number(info.m_cascadeList.size()), Qt::AlignCenter)
                  << makeTextItem(QStringLiteral("Complete"), Qt::AlignCenter)
                  << makeTextItem(QStringLiteral(" "), Qt::AlignCenter);
            m_pModel->appendRow(items);

            auto *iconLabel = new QLabel(m_pTableView);
            // operator[] enters an empty picture for a code without one.
            iconLabel->setPixmap(m_statusIconMap[info.m_nStatus]);
            iconLabel->setAlignment(Qt::AlignCenter);
            iconLabel->setStyleSheet(QStringLiteral("background:transparent"));
            m_pTableView->setIndexWidget(m_pModel->index(row, ColResult), iconLabel);

            auto *button = new QPushButton(QStringLiteral("Reconnect"), m_pTableView);
            button->setStyleSheet(QString::fromLatin1(kReconnectButtonStyle));
            connect(button, &QPushButton::clicked, this, &DeviceTableInfoWidget::slot_OnBtnClicked);
            m_pTableView->setIndexWidget(m_pModel->index(row, ColReconnect), button);
        }
        setColumnWidths();
        m_pTitleLabel->setText(QStringLiteral("Serial total : ") + QString::number(deviceMap.size()));
    }
    setAllPortStatus(true);
    emit signal_ResetMainWindow(true);
    m_strCurSelectDevicePort.clear();
}

void DeviceTableInfoWidget::slot_OnBtnClicked()
{
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button || !button->parent())
        return;
    int nRow = -1;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        if (m_pTableView->indexWidget(m_pModel->index(row, ColReconnect)) == button) {
            nRow = row;
            break;
        }
    }
    if (nRow < 0)
        return;
    const QStandardItem *portItem = m_pModel->item(nRow, ColPort);
    if (!portItem)
        return;
    m_strCurSelectDevicePort = portItem->text();
    if (m_strCurSelectDevicePort.isEmpty()) {
        PEMO_LOG(3, "m_strCurSelectDevicePort is empty!");
        return;
    }
    PEMO_LOG(1, "One Port Reconnect ,row: %d,column:%d,strPort:%s", nRow, static_cast<int>(ColReconnect),
             m_strCurSelectDevicePort.toLocal8Bit().constData());
    setStatusText(nRow, false);
    button->setEnabled(false);
    emit signal_ResetMainWindow(false);
    emit signal_ReconnectOnePort(m_strCurSelectDevicePort);
}

void DeviceTableInfoWidget::slot_tableWidgetEntered(QModelIndex index)
{
    const int column = index.column();
    if (index.isValid() && column >= ColPort && column <= ColStatus && index.row() < m_pModel->rowCount())
        QToolTip::showText(QCursor::pos(), index.data(Qt::DisplayRole).toString());
    else
        QToolTip::hideText();
}
