/*
 * Runs a device's self-test and shows the result as a tree with one root row per tested module and
 * one sub-row per reading. The combo box picks the device, which is held weakly and looked up
 * again by serial number and address. A run copies the device's result into m_record, and both the
 * tree and the diagnostics file are made from that copy. Entering the page renews the dialog,
 * texts and connections first, and then starts a test by itself if the active device is in
 * diagnostics mode.
 */
#include <brimsk/brimskwidget.h>

#include <brimsk/diagnosticsfile.h>

#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <korvowidgets/waitingdialog.h>
#include <model/connectorconfig.h>
#include <model/device.h>
#include <model/deviceconfigmanager.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <model/slotlabel.h>
#include <tarvik/devicecontroler.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace Brimsk {
namespace Internal {

namespace {

// Stored under Qt::UserRole in column 0 to tell module rows from reading rows.
const QString kRootMark = QStringLiteral("UpDataItemRoot");
const QString kSubMark = QStringLiteral("SubItem");
constexpr int kElideWidth = 260;

// A value or state label of a row. A value whose last readings are missing ends in blank
// lines; the label keeps its text but neither draws nor sizes for them, so what it shows
// stays centred in its row as the row's name is.
class RowLabel : public QLabel
{
public:
    QSize sizeHint() const override { return withoutBlankLines(QLabel::sizeHint()); }
    QSize minimumSizeHint() const override { return withoutBlankLines(QLabel::minimumSizeHint()); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(), shown(),
                              foregroundRole());
    }

private:
    // Cuts blank lines from the end only; a blank line between two values stays. From "  1.0\n
    // 0.9\n  " the tail "\n  " is dropped, then "\n  0.9" is not blank and the loop stops.
    QString shown() const
    {
        QString t = text();
        for (int end = t.lastIndexOf(QLatin1Char('\n')); end >= 0 && t.mid(end).trimmed().isEmpty();
             end = t.lastIndexOf(QLatin1Char('\n')))
            t.truncate(end);
        return t;
    }
    QSize withoutBlankLines(QSize size) const
    {
        // The difference in line breaks is the number of lines cut: two in the text and one in the
        // shown part take one line spacing off the height.
        const int blank = text().count(QLatin1Char('\n')) - shown().count(QLatin1Char('\n'));
        size.rheight() -= blank * fontMetrics().lineSpacing();
        return size;
    }
};

// Decides which devices enter the combo box; a null pointer counts as not listed.
bool listed(const std::shared_ptr<Model::Device>& device)
{
    return device && device->deviceConfig().selfTestSupported;
}

// Needed beside the state check, because a module without readings counts as normal there. A
// result that is empty throughout would otherwise pass as a good one.
bool hasReadings(const s_DeviceDiagnostics& record)
{
    for (const auto* group : {&record.mainControl, &record.ARMControl, &record.inputCard, &record.outputCard,
                              &record.otherInfo})
        for (const s_EachmodleData& element : *group)
            if (!element.sections.isEmpty())
                return true;
    return false;
}

} // namespace

BrimskWidget::BrimskWidget(QWidget* parent)
    : Korvo::Widgets::ICenterWidget("Brimsk.Central", parent)
{
    // The widgets must exist first, since retranslateUi() writes into them and returns early
    // without the tree.
    initWidget();
    retranslateUi();
    initDefaultData();
}

BrimskWidget::~BrimskWidget() = default;

void BrimskWidget::initWidget()
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_deviceLabel = new QLabel(this);
    m_deviceLabel->setObjectName(QStringLiteral("DeveiceLabel"));
    m_deviceLabel->setProperty("StaticLable", true);
    m_deviceLabel->setAlignment(Qt::Alignment(0x85));

    m_combo = new QComboBox(this);
    // With this delegate the entries of the drop-down list follow the style sheet, which the combo
    // box's default delegate does only in part.
    m_combo->setItemDelegate(new QStyledItemDelegate(m_combo));
    m_combo->setMinimumHeight(35);
    m_combo->setMinimumWidth(300);
    m_combo->setMaximumWidth(300);
    m_combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);

    m_testButton = new QPushButton(this);
    m_testButton->setObjectName(QStringLiteral("AllUpdatePushBut"));
    m_testButton->setAutoDefault(false);
    m_testButton->setProperty("SupplementGeneralTypeButton", true);
    m_testButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);

    m_treeFrame = new QFrame(this);
    auto* frameLayout = new QVBoxLayout(m_treeFrame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(0);
    m_tree = new QTreeWidget(m_treeFrame);
    m_tree->header()->setVisible(true);
    m_tree->header()->setFixedHeight(40);
    m_tree->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_tree->header()->setSectionResizeMode(QHeaderView::Stretch);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setSelectionMode(QAbstractItemView::NoSelection);
    m_tree->setFocusPolicy(Qt::NoFocus);
    m_tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tree->setProperty("FirmwareUpgrade", true);
    m_tree->setProperty("isFirTree", true);
    frameLayout->addWidget(m_tree);
    setFirmTreeViewHeaderName();

    auto* deviceRow = new QHBoxLayout;
    deviceRow->setContentsMargins(5, 0, 0, 0);
    deviceRow->setSpacing(8);
    deviceRow->addWidget(m_deviceLabel);
    deviceRow->addWidget(m_combo);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(15, 0, 0, 0);
    buttonRow->addWidget(m_testButton);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 5, 0, 5);
    top->setSpacing(36);
    top->addLayout(deviceRow);
    top->addLayout(buttonRow);
    top->addStretch(1);
    auto* treeColumn = new QVBoxLayout;
    treeColumn->setContentsMargins(0, 15, 0, 0);
    treeColumn->setSpacing(32);
    treeColumn->addWidget(m_treeFrame);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(36, 28, 36, 16);
    page->setSpacing(0);
    page->addLayout(top);
    page->addLayout(treeColumn);
}

void BrimskWidget::setFirmTreeViewHeaderName()
{
    m_tree->setColumnCount(3);
    m_tree->setHeaderLabels({tr("Test Type"), tr("Value"), tr("States")});
    m_tree->setColumnWidth(2, 100);
}

// Sets up the names and display kinds. A reading's code is its position in the list, so the order
// is part of the meaning: code 4 of MainControl is "MCUFirmwareSignature", and a name inserted
// before it would shift the ones that follow. Input and output cards share one list.
void BrimskWidget::initDefaultData()
{
    const QStringList mainControl = {tr("SDRAM"), tr("EMMCs"), tr("FONT_LIB"), tr("IMG_LIB"),
                                     tr("MCUFirmwareSignature"), tr("FPGA_AFirmwareSignature"), tr("EMMCVolume"),
                                     tr("FLASHVolume"), tr("FPGA_A.dat"), tr("BackCard_mcu")};
    const QStringList arm = {tr("CP"), tr("xcom"), tr("FPGAtemp"), tr("GTX_CLK"), tr("GTX_CLK_LOCK"),
                             tr("GTX_CLK_LINK"), tr("FPGAver"), tr("VCC_INT"), tr("VCC_AUX"), tr("VCC_BRAM"),
                             tr("FPGA_DDR"), tr("DDRs"), tr("CPUs"), tr("GPUs"), tr("EMMCs"), tr("MidThreads"),
                             tr("LedThreads"), tr("ReViews"), tr("ARMFirmwareSignature"),
                             tr("Backboard_mcuFirmwareSignature")};
    const QStringList card = {tr("VCC_INT"), tr("VCC_AUX"), tr("VCC_BRAM"), tr("DDR"), tr("FPGAtemp"),
                              tr("FPGAver"), tr("FPGAlinks"), tr("FPGAcomMain"), tr("McuCom"), tr("PGM_CLK"),
                              tr("MVR_CLK"), tr("GTX_CLK"), tr("GTX_CLK_LOCK"), tr("GTX_CLK_LINK"), tr("VS_CNT"),
                              tr("HS_CNT"), tr("StorageMedia"), tr("InterfaceChip"), tr("MCUFirmwareSignature"),
                              tr("FPGA_AFirmwareSignature"), tr("FPGA_BFirmwareSignature"), tr("EMMCVolume"),
                              tr("FLASHVolume"), tr("FPGA_A.dat"), tr("FPGA_B.dat")};
    const QStringList other = {tr("floor"), tr("backv"), tr("backfloor"), tr("floortem")};
    m_names.clear();
    m_names[MainControl] = mainControl;
    m_names[ARMControl] = arm;
    m_names[OutputCard] = card;
    m_names[InputCard] = card;
    m_names[OtherInfo] = other;
    m_kinds.clear();
    // Kind 2 shows both the value and the state; setUpDataItemVirs() evaluates the kinds.
    for (auto it = m_names.cbegin(); it != m_names.cend(); ++it)
        m_kinds[it.key()] = QVector<int>(it.value().size(), 2);
}

// The names are translated when they are stored, so they have to be built again here. The tree is
// left empty: its rows hold texts in the old language and are not rebuilt by this call.
void BrimskWidget::retranslateUi()
{
    if (!m_tree)
        return;
    setFirmTreeViewHeaderName();
    initDefaultData();
    m_deviceLabel->setText(tr("Device"));
    m_testButton->setText(tr("Device Test"));
    m_tree->clear();
    initDevice();
}

// The order matters: the automatic test uses the selected device and the waiting dialog, and both
// are set up by initPrameter().
void BrimskWidget::enterWindow()
{
    initPrameter();
    initDeviceDiagnostics();
}

// While the page is left, neither the test button nor a device's online status has an effect here.
void BrimskWidget::leaveWindow()
{
    disconnectConnects();
}

void BrimskWidget::initPrameter()
{
    delete m_waiting;
    m_waiting = new Korvo::Widgets::WaitingDialog(this);
    m_waiting->hide();
    disconnectConnects();
    retranslateUi();
    initDefaultData();
    createConnects();
}

// The flag keeps a second call from connecting twice, which would start two tests with one click.
void BrimskWidget::createConnects()
{
    if (m_connected)
        return;
    connect(m_testButton, &QPushButton::clicked, this, &BrimskWidget::slot_testButClicked);
    if (Model::DeviceList* list = Model::DeviceList::instance())
        connect(list, &Model::DeviceList::signalDeviceOnlineStatusChanged, this,
                &BrimskWidget::slotDeviceOnlineStatusChanged);
    m_connected = true;
}

void BrimskWidget::disconnectConnects()
{
    disconnect(m_testButton, &QPushButton::clicked, this, &BrimskWidget::slot_testButClicked);
    if (Model::DeviceList* list = Model::DeviceList::instance())
        disconnect(list, &Model::DeviceList::signalDeviceOnlineStatusChanged, this,
                   &BrimskWidget::slotDeviceOnlineStatusChanged);
    m_connected = false;
}

void BrimskWidget::initDevice()
{
    // Cuts the combo box's signals to this page before it is emptied and refilled. Otherwise the
    // index changes on the way would reach slot_DeviceChange(), which sets the active device and
    // drops the result.
    m_combo->disconnect(this);
    m_combo->clear();
    Model::DeviceList* list = Model::DeviceList::instance();
    if (!list) {
        qCritical() << "DeviceList::instance() is nullptr!!!";
        return;
    }
    auto* model = new QStandardItemModel(m_combo);
    const QFontMetrics metrics(m_combo->font());
    for (const auto& device : list->getDevices()) {
        if (!listed(device))
            continue;
        const QString info = device->getDeviceInfo();
        // The visible text is shortened in the middle to 260 pixels; the full text goes into the
        // tool tip and the stored data, where getSelectedDevice() finds it.
        auto* item = new QStandardItem(metrics.elidedText(info, Qt::ElideMiddle, kElideWidth));
        item->setToolTip(info);
        item->setData(QStringList{info, device->getIPAddress(), device->getSN()}, DeviceRole);
        model->appendRow(item);
    }
    m_combo->setModel(model); // deletes the previous model, which the combo box owns

    // The active device is found by its address and serial number, not by its text: two
    // devices of the same model may show the same text.
    int current = model->rowCount() > 0 ? 0 : -1;
    if (const auto active = Model::object_brige::instance()->activeDevice()) {
        for (int row = 0; row < model->rowCount(); ++row) {
            const QStringList data = model->item(row)->data(DeviceRole).toStringList();
            if (data.size() == 3 && data[1] == active->getIPAddress() && data[2] == active->getSN()) {
                current = row;
                m_combo->setToolTip(active->getDeviceInfo());
                break;
            }
        }
    } else if (model->rowCount() > 0) {
        // With three rows and no active device, index 2 is chosen. An active device that is not in
        // the list leaves row 0, and an empty list leaves -1.
        current = model->rowCount() - 1;
    }
    m_combo->setCurrentIndex(current);
    // Called by hand, because the index was set while the signal was still cut. Connecting comes
    // last, so that filling the list does not change the active device.
    getSelectedDevice();
    connect(m_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &BrimskWidget::slot_DeviceChange);
}

// Turns the current entry into a device. Serial number and address must both match, and without a
// match the pointer stays empty, so users of it must check the result of lock(). An empty combo
// box returns no data and ends here as well.
void BrimskWidget::getSelectedDevice()
{
    const QStringList data = m_combo->currentData(DeviceRole).toStringList();
    if (data.isEmpty()) {
        qCritical() << "parameter is empty!!!";
        m_pCurSeleDevicePramer.reset();
        return;
    }
    m_combo->setToolTip(data.first());
    m_pCurSeleDevicePramer.reset();
    if (data.size() != 3) {
        qWarning() << "[FirmwareUpgrade] device save info (SN + Ip) error";
        return;
    }
    // The list is searched again instead of keeping the device in the entry, so the combo box does
    // not keep a removed device alive.
    if (Model::DeviceList* list = Model::DeviceList::instance())
        for (const auto& device : list->getDevices())
            if (device && device->getSN() == data[2] && device->getIPAddress() == data[1]) {
                m_pCurSeleDevicePramer = device;
                return;
            }
}

void BrimskWidget::slot_DeviceChange()
{
    getSelectedDevice();
    const auto device = m_pCurSeleDevicePramer.lock();
    if (!device)
        return;
    Model::object_brige::instance()->setActiveDevice(device);
    // The old result belongs to the device chosen before. With the empty record the next call does
    // no more than clear the tree.
    m_record = s_DeviceDiagnostics();
    setUpDataItemVirs();
}

// Builds the device list again if both the reported and the selected device still exist. The
// result tree is not touched.
void BrimskWidget::slotDeviceOnlineStatusChanged(std::weak_ptr<Model::Device> device)
{
    if (!device.expired() && !m_pCurSeleDevicePramer.expired() && m_combo)
        initDevice();
}

// Only a failed run brings a warning. NotRun, which stands for no device or one that is offline,
// just leaves the tree empty.
void BrimskWidget::slot_testButClicked()
{
    if (runSelfTest() == RunResult::Failed)
        selfTestFailed();
}

void BrimskWidget::selfTestFailed()
{
    // Said whatever the device's progress: a refused request is never passed over in silence.
    Zelk::Widgets::FramelessMessageBox::warning(
        Core::ICore::mainWindow(), tr("Waring"),
        tr("Error in self-test process, failed to enter the automatic test module!"), QMessageBox::Ok);
    // A device that got under way with its test is left in diagnostics mode, to be tested again.
    const auto device = m_pCurSeleDevicePramer.lock();
    if (device && device->getDeivceTotalProgress() != 0)
        device->setDeviceDiagnosticsMode(true);
}

// Carries out one run: clear the old result, check the device, show the dialog, send the request,
// then take over the result. NotRun means that nothing was sent and Failed that the request came
// back with an error; in both cases m_record stays empty.
BrimskWidget::RunResult BrimskWidget::runSelfTest()
{
    m_tree->clear();
    // A result belongs to one run: a failed or skipped run must not show (or pass on)
    // the result of an earlier one.
    m_record = s_DeviceDiagnostics();
    const auto device = m_pCurSeleDevicePramer.lock();
    if (!device || !device->getDeviceOnlineFlag())
        return RunResult::NotRun;
    // A run may be started before the page was ever entered, when initPrameter() has not yet made
    // the dialog.
    if (!m_waiting) {
        m_waiting = new Korvo::Widgets::WaitingDialog(this);
        m_waiting->hide();
    }
    // The device's own progress stands beside the text while the request runs.
    const QString text = tr("Getting self test information, please wait.");
    // Captures the shared pointer by value, so the device lives as long as this function object
    // does. The progress is cut to a whole number, so 42.7 is shown as 42%.
    auto progressText = [text, device] {
        return text + QStringLiteral(" %1%").arg(int(device->getDeivceTotalProgress()));
    };
    m_waiting->showWaitingDialog(progressText(), Korvo::Widgets::WaitingDialog::InfoLevel);
    const QMetaObject::Connection progress =
        connect(device.get(), &Model::Device::signal_ModelChanged, m_waiting,
                [waiting = m_waiting, progressText] { waiting->setInformativeText(progressText()); });
    QString error;
    const bool ok = Tarvik::DeviceControler(device).updateDeviceSelfChecking(error);
    // The connected function holds a shared pointer to the very device that sends the signal.
    // Cutting the connection releases it, and stops progress texts from reaching the dialog after
    // the run.
    disconnect(progress);
    if (ok) {
        // The record must be set first, since the tree and the file are both made from it. A file
        // that cannot be written does not change the outcome: the run still counts as Done.
        m_record = device->getDeviceDiagnostics();
        setUpDataItemVirs();
        saveToFile();
        m_waiting->hideWaitingDialog();
        return RunResult::Done;
    }
    qDebug().noquote() << error;
    m_waiting->hideWaitingDialog();
    return RunResult::Failed;
}

// The group is normal if no reading in it has state 0; an empty group is normal too.
bool BrimskWidget::getDeviceDiagnosticsResult(QVector<s_EachmodleData> group) const
{
    for (const s_EachmodleData& element : group)
        if (!getRootItermState(element))
            return false;
    return true;
}

// Returns true when the caller has to stop. An abnormal result takes the device out of diagnostics
// mode, unlike a failed run, after which it may be tested again.
bool BrimskWidget::isReturn(bool normal)
{
    if (normal)
        return false;
    Zelk::Widgets::FramelessMessageBox::warning(
        Core::ICore::mainWindow(), tr("Waring"),
        tr("Abnormal self-test result, failed to enter the automatic test module!"), QMessageBox::Ok);
    if (const auto device = m_pCurSeleDevicePramer.lock())
        device->setDeviceDiagnosticsMode(false);
    return true;
}

// Acts only for an active device in diagnostics mode. It goes from test to check to the offer of
// the next step, and leaves at the first obstacle.
void BrimskWidget::initDeviceDiagnostics()
{
    const auto active = Model::object_brige::instance()->activeDevice();
    if (!active || !active->getDeviceDiagnosticsMode())
        return;
    // A run that failed, or that brought no readings at all, has nothing to pass: one
    // warning, and the device stays in diagnostics mode, so the step can be retried.
    if (runSelfTest() != RunResult::Done || !hasReadings(m_record)) {
        selfTestFailed();
        return;
    }
    // The first abnormal group ends the step, so the user sees one warning even if several groups
    // are bad.
    for (const auto* group : {&m_record.mainControl, &m_record.ARMControl, &m_record.inputCard,
                              &m_record.outputCard, &m_record.otherInfo})
        if (isReturn(getDeviceDiagnosticsResult(*group)))
            return;
    // The mode is ended before the box opens, so closing the box without Next does not bring the
    // test back when the page is entered again.
    if (const auto device = m_pCurSeleDevicePramer.lock())
        device->setDeviceDiagnosticsMode(false);
    Zelk::Widgets::FramelessMessageBox box(Core::ICore::mainWindow());
    box.setWindowTitle(tr("Info"));
    box.setText(tr("If the self-test result is normal, click NEXT to enter the automatic test module."));
    box.setIcon(QMessageBox::Information);
    box.setStandardButtons(QMessageBox::Ok);
    if (QPushButton* next = box.okButton())
        next->setText(tr("Next"));
    if (box.exec() == QMessageBox::Ok)
        Core::ModeManager::activateMode("Vorrel");
}

// Saves the current record for the selected device and returns false if that device is gone or the
// file could not be written. The JSON text made here serves the check and the log; the writing
// function receives the record itself.
bool BrimskWidget::saveToFile()
{
    QByteArray json;
    if (!encodeDiagnostics(m_record, json)) {
        qCritical() << " Encode device test data error";
        return false;
    }
    qDebug().noquote() << " data: " + QString::fromUtf8(json);
    const auto device = m_pCurSeleDevicePramer.lock();
    if (!device) {
        qCritical() << "m_pCurSeleDevicePramer expired!";
        return false;
    }
    const QString folder = m_devicesFolder.isEmpty() ? Core::ICore::deviceConfigFilePath() : m_devicesFolder;
    QString error;
    if (!writeDiagnosticsFile(folder, device->getIPAddress(), device->getName(), m_record,
                              QDateTime::currentDateTime(), &error)) {
        qDebug().noquote() << "Device [" + device->getName() + "] serailize error,reason: " + error;
        return false;
    }
    return true;
}

// ---- the result tree -------------------------------------------------------------------

QString BrimskWidget::getItermName(RootType group, int code) const
{
    const auto it = m_names.constFind(group);
    if (it == m_names.constEnd() || code < 0 || code >= it->size())
        return QStringLiteral("-");
    return it->at(code);
}

// A code outside the list gets kind 1, which shows the state and a dash for the value. Card code
// 25 is such a case, as the list ends at 24; its name becomes a dash as well.
int BrimskWidget::getItermValueType(RootType group, int code) const
{
    const auto it = m_kinds.constFind(group);
    if (it == m_kinds.constEnd() || code < 0 || code >= it->size())
        return 1;
    return it->at(code);
}

// The first reading with the code counts. A missing reading and one with an empty value look the
// same to the caller.
QString BrimskWidget::getSectionValue(int code, const QVector<s_Sections>& sections) const
{
    for (const s_Sections& reading : sections)
        if (reading.code == code)
            return QString::fromUtf8(reading.value);
    return QString();
}

// Collects the values that stand in a module's root row. MainControl with code 4 reads 4 and 9,
// ARMControl with 18 reads 18 and 19, and a card with 18 reads 18 to 20. OtherInfo has no codes
// and so gets the dash.
QString BrimskWidget::getRootItemName(RootType group, int code, const QVector<s_Sections>& sections) const
{
    QList<int> codes;
    switch (group) {
    case MainControl: codes = {code, code + 5}; break;
    case ARMControl: codes = {code, code + 1}; break;
    case OutputCard:
    case InputCard: codes = {code, code + 1, code + 2}; break;
    default: break;
    }
    QString text;
    for (int c : codes) {
        // The two blanks match the indent that setRowItem() puts before the first line. With "V1"
        // and a missing second value the text becomes "V1\n  ", whose blank end RowLabel hides; a
        // missing first value adds no line.
        if (!text.isEmpty())
            text += QStringLiteral("\n  ");
        text += getSectionValue(c, sections);
    }
    return text.isEmpty() ? QStringLiteral("-") : text;
}

// One reading with state 0 makes the whole module false: the states 1, 0, 1 give a false root row.
// Without readings the module is true.
bool BrimskWidget::getRootItermState(const s_EachmodleData& element) const
{
    for (const s_Sections& reading : element.sections)
        if (reading.state == 0)
            return false;
    return true;
}

QString BrimskWidget::getStatesStr(int state) const
{
    return state != 0 ? tr("true") : tr("false");
}

// The row must already be in the tree, because setItemWidget() has no effect on an item outside
// it. The tree takes ownership of the labels, so clear() removes them with their rows.
void BrimskWidget::setRowItem(QTreeWidgetItem* row, const QString& value, const QString& state)
{
    auto* valueLabel = new RowLabel;
    valueLabel->setProperty("FirmwareUpgradeLabel", true);
    valueLabel->setText(QStringLiteral("  ") + value);
    valueLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_tree->setItemWidget(row, 1, valueLabel);
    auto* stateLabel = new RowLabel;
    // The error style depends on comparing translated texts, so callers must pass the state as
    // tr("false") from this class; a dash gets the normal style.
    stateLabel->setProperty(state == tr("false") ? "FirmwareUpgradeLabelError" : "FirmwareUpgradeLabel", true);
    stateLabel->setText(QStringLiteral("  ") + state);
    stateLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_tree->setItemWidget(row, 2, stateLabel);
}

void BrimskWidget::addDataSubItem(QTreeWidgetItem* parent, const QStringList& names, const QStringList& values,
                                  const QStringList& states)
{
    for (int i = 0; i < names.size(); ++i) {
        auto* row = new QTreeWidgetItem(0);
        parent->addChild(row);
        row->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
        row->setText(0, names[i]);
        row->setData(0, Qt::UserRole, kSubMark);
        for (int column = 0; column < 3; ++column)
            row->setBackground(column, QColor(QStringLiteral("#292B31")));
        // value(i) returns an empty string when a list is shorter than the names, where an index
        // access would be out of range.
        setRowItem(row, values.value(i), states.value(i));
    }
}

// Searches the five card lists of the selected device's configuration for the model id and takes
// the first match. Without a device, configuration or match the name is empty.
QString BrimskWidget::getCardNameFormBraskel(unsigned modelId) const
{
    const auto device = m_pCurSeleDevicePramer.lock();
    if (!device) {
        qDebug() << "Current Select Device is null error";
        return QString();
    }
    const Model::s_DeviceConfig* config =
        Model::DeviceConfigManager::instance()->findDeviceConfigByID(device->getModelID());
    if (!config)
        return QString();
    QList<Model::s_SubCardConfig> cards;
    cards << config->inputSubCards << config->outputSubCards << config->expansionSubCards << config->mvrSlotSubCards
          << config->auxSubCards;
    for (const Model::s_SubCardConfig& card : cards)
        if (card.modelId == modelId)
            return card.CardName();
    qDebug() << "Can't find CardName in Device " << modelId;
    return QString();
}

// Builds the tree anew from m_record. The groups appear in the order of the table below, input
// cards before output cards.
void BrimskWidget::setUpDataItemVirs()
{
    m_tree->clear();
    struct Group
    {
        RootType type;
        const QVector<s_EachmodleData>* elements;
        QString rootText;
        // The first reading code for the root row; getRootItemName() derives the others from it.
        int code;
    };
    const Group groups[] = {
        {MainControl, &m_record.mainControl, tr("mainControl"), 4},
        {ARMControl, &m_record.ARMControl, tr("ArmControl"), 18},
        {InputCard, &m_record.inputCard, QString(), 18},
        {OutputCard, &m_record.outputCard, QString(), 18},
        {OtherInfo, &m_record.otherInfo, tr("Other"), 4},
    };
    const Model::ConnectorConfig* catalogue = Model::ConnectorConfig::instance();
    for (const Group& group : groups) {
        const bool card = group.type == InputCard || group.type == OutputCard;
        for (const s_EachmodleData& element : *group.elements) {
            QString rootText = group.rootText;
            if (card) {
                const auto device = m_pCurSeleDevicePramer.lock();
                // Without the device the cards cannot be named, so the rest of this group is
                // dropped; the other groups are still shown.
                if (!device)
                    break;
                const auto slot = device->getSlot(element.slotId);
                // A slot the device does not have gets no row, though its readings stay in the
                // record and in the file.
                if (!slot)
                    continue;
                QString name;
                // The name is looked up only if the catalogue lists the model for this direction.
                // For other cards the name stays empty, and the row shows just the slot label in
                // brackets.
                const auto known = [&](const QList<Model::s_SubCardEntry>& list) {
                    for (const auto& entry : list)
                        if (entry.modelId == slot->getModelId())
                            return true;
                    return false;
                };
                if (group.type == InputCard) {
                    if (known(catalogue->inputSubCards()))
                        name = getCardNameFormBraskel(slot->getModelId());
                } else {
                    if (known(catalogue->outputSubCards()))
                        name = getCardNameFormBraskel(slot->getModelId());
                    // Auxiliary cards are reported among the output cards, so their list is
                    // checked here too.
                    if (known(catalogue->auxCards()))
                        name = getCardNameFormBraskel(slot->getModelId());
                }
                rootText = name + QStringLiteral("(%1)").arg(Model::slotLabel(device->getModelID(), element.slotId, false));
            }
            auto* row = new QTreeWidgetItem(0);
            // Added to the tree before setRowItem(), which needs an item that belongs to it.
            m_tree->addTopLevelItem(row);
            row->setText(0, rootText);
            row->setData(0, Qt::UserRole, kRootMark);
            row->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
            setRowItem(row, getRootItemName(group.type, group.code, element.sections),
                       getRootItermState(element) ? tr("true") : tr("false"));
            // The three lists grow in step, one entry per reading, because addDataSubItem() joins
            // them by index.
            QStringList names, values, states;
            for (const s_Sections& reading : element.sections) {
                names << getItermName(group.type, reading.code);
                const QString value = QString::fromUtf8(reading.value);
                // Kind 0 shows the value alone, kind 2 the value and the state, and the rest the
                // state alone.
                switch (getItermValueType(group.type, reading.code)) {
                case 0:
                    values << value;
                    states << QStringLiteral("-");
                    break;
                case 2:
                    values << value;
                    states << getStatesStr(reading.state);
                    break;
                default:
                    values << QStringLiteral("-");
                    states << getStatesStr(reading.state);
                    break;
                }
            }
            addDataSubItem(row, names, values, states);
        }
    }
}

} // namespace Internal
} // namespace Brimsk
