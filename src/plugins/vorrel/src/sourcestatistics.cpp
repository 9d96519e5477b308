/*
 * Shows the source loss count of the active device's input ports, with a column for each input
 * slot and a row for each port. Obtain requests the results and, on success, fits the table to the
 * current device and fills it from the counts held by the connectors. Reset sends a control value
 * to the device and empties the cells once that update has succeeded. Without an active device
 * both buttons do nothing.
 */
#include <vorrel/sourcestatistics.h>

#include <korvowidgets/waitingdialog.h>
#include <model/connector.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <tarvik/devicecontroler.h>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

namespace Vorrel {
namespace Internal {

namespace {
// Cell text for a port with no card or connector behind it, which keeps it apart from a real count
// of 0.
const QString kMissing = QStringLiteral("nullptr");
}

SourceStatistics::SourceStatistics(QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SourceStatistics"));
    resize(880, 220);
    // The maximum equals the initial size, so a surrounding layout cannot enlarge the widget.
    setMaximumSize(880, 220);
    auto* vertical = new QVBoxLayout(this);
    vertical->setObjectName(QStringLiteral("verticalLayout"));
    vertical->setSpacing(16);
    auto* horizontal = new QHBoxLayout;
    horizontal->setObjectName(QStringLiteral("horizontalLayout"));
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    horizontal->addWidget(m_label);
    horizontal->addItem(new QSpacerItem(580, 20, QSizePolicy::Preferred, QSizePolicy::Minimum));
    m_obtain = new QPushButton(this);
    m_obtain->setObjectName(QStringLiteral("button_obtain"));
    m_obtain->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_obtain->setMinimumSize(98, 0);
    // Equal minimum and maximum widths pin the button to 98 pixels despite its Expanding policy;
    // 16777215 is Qt's value for no limit, here on the height.
    m_obtain->setMaximumSize(98, 16777215);
    horizontal->addWidget(m_obtain);
    m_reset = new QPushButton(this);
    m_reset->setObjectName(QStringLiteral("button_reset"));
    m_reset->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_reset->setMinimumSize(98, 0);
    m_reset->setMaximumSize(98, 16777215);
    horizontal->addWidget(m_reset);
    vertical->addLayout(horizontal);
    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("tableWidget"));
    m_table->setMinimumSize(864, 158);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vertical->addWidget(m_table);
    // Needs the label and both buttons to exist, so it comes after they are built.
    retranslateUi();
    sizeTable();
    connect(m_obtain, &QPushButton::clicked, this, &SourceStatistics::slot_obtain);
    connect(m_reset, &QPushButton::clicked, this, &SourceStatistics::slot_reset);
}

void SourceStatistics::retranslateUi()
{
    setWindowTitle(tr("Form"));
    m_label->setText(tr("Input source loss statistics"));
    m_obtain->setText(tr("Obtain"));
    m_reset->setText(tr("Reset"));
}

void SourceStatistics::clearTable()
{
    m_table->clearContents();
}

// Uses the largest connector count among the input slots, but at least 4 rows: cards with 2 and 6
// connectors give 6 rows, cards with 2 and 3 give 4. Headers are rewritten only when the matching
// count changes. Without a device the table keeps its size, and fillTable() calls this again
// later.
void SourceStatistics::sizeTable()
{
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return;
    const Model::s_DeviceConfig& config = device->deviceConfig();
    int ports = 4;
    for (int i = 0; i < config.inputSlotCount; ++i)
        if (const auto slot = device->getSlot(config.inputSlotStart + i))
            ports = std::max(ports, int(slot->getConnectors().size()));
    if (m_table->columnCount() != config.inputSlotCount) {
        m_table->setColumnCount(config.inputSlotCount);
        QStringList headers;
        for (int i = 0; i < config.inputSlotCount; ++i)
            headers << tr("Input %1").arg(i + 1);
        m_table->setHorizontalHeaderLabels(headers);
    }
    if (m_table->rowCount() != ports) {
        m_table->setRowCount(ports);
        QStringList headers;
        for (int j = 0; j < ports; ++j)
            headers << tr("Port-%1").arg(j + 1);
        m_table->setVerticalHeaderLabels(headers);
    }
}

// Reuses the item if the cell has one. After clearContents() the cells have none, so a new item is
// made, which the table then owns.
void SourceStatistics::setCell(int row, int column, const QString& text)
{
    if (QTableWidgetItem* item = m_table->item(row, column))
        item->setText(text);
    else
        m_table->setItem(row, column, new QTableWidgetItem(text));
}

void SourceStatistics::fillTable()
{
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return;
    // The device may differ from the one the table was last sized for.
    sizeTable();
    const Model::s_DeviceConfig& config = device->deviceConfig();
    const auto deviceSlots = device->getSlots();
    // Column i stands for the slot at inputSlotStart + i: with a start of 2, column 1, headed
    // Input 2, shows slot 3.
    for (int i = 0; i < config.inputSlotCount; ++i) {
        std::shared_ptr<Model::Slot> slot;
        for (const auto& s : deviceSlots)
            if (s && s->getPos() == config.inputSlotStart + i)
                slot = s;
        for (int j = 0; j < m_table->rowCount(); ++j) {
            QString text = kMissing;
            if (slot)
                for (const auto& connector : slot->getConnectors())
                    if (connector && connector->getPosition() == j)
                        text = QString::number(connector->getLossSourceCnt());
            setCell(j, i, text);
        }
    }
}

void SourceStatistics::slot_obtain()
{
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return;
    // The custom deleter hands the dialog to the event loop through deleteLater() when the pointer
    // goes out of scope. Hiding is a separate step, done below.
    std::shared_ptr<Korvo::Widgets::WaitingDialog> waiting(new Korvo::Widgets::WaitingDialog(this),
                                                           [](QObject* o) { o->deleteLater(); });
    waiting->showWaitingDialog(tr("Obtaining the data, please wait."), Korvo::Widgets::WaitingDialog::InfoLevel);
    // When the request fails, the cells keep the values of the last successful one.
    if (Tarvik::DeviceControler(device).getSourceTestResult())
        fillTable();
    waiting->hideWaitingDialog();
}

void SourceStatistics::slot_reset()
{
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return;
    Tarvik::DeviceParameters map;
    map[Model::Device::SourceTestControl] = Model::Device::SourceTestCtrlType(0);
    // The cells are emptied only after the device update succeeds, so a failed reset leaves the
    // old counts visible. They stay blank until the next successful Obtain.
    if (Tarvik::DeviceControler(device).updateDeviceInfo(map))
        clearTable();
}

} // namespace Internal
} // namespace Vorrel
