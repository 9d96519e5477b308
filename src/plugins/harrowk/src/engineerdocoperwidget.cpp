/*
 * Shows the project files of one folder in a table and lets the user copy files in and out of it,
 * edit, delete or apply them, and choose the target device. The folder is the source of truth: a
 * worker scan reads it into m_projectList, and the scan's finish handler rebuilds the table from
 * that list on the GUI thread. The list is shared by both threads under m_mutex, and a generation
 * number keeps an outdated scan from overwriting a newer list. Copying also runs on workers, whose
 * result is a message that is empty on success. Slots that change the folder themselves silence
 * the folder watcher meanwhile and then update the list or start a scan. The destructor waits for
 * the workers, since scans use members of the page.
 */
#include "engineerdocoperwidget.h"

#include "engineerdocbackup.h"
#include "engineerdocload.h"
#include "engineerpropertysettingwidget.h"
#include "zippackagehandle.h"

#include <korvowidgets/waitingdialog.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMutexLocker>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent>
#include <QtDebug>

using Zelk::Widgets::FramelessMessageBox;

namespace Harrowk {
namespace Internal {

namespace {

// Item data under this role is a list of four strings: device info, type, name and address.
// slot_changeDevice takes the address from position 3, so the order and the count must stay in
// step with initDevice.
constexpr int kDeviceRole = Qt::UserRole + 1;
// getDiskAvailableSize answers in these units, rounded down, and its callers multiply by the same
// constant before comparing with file sizes in bytes.
constexpr quint64 kMiB = 1048576;

// Null when the slot was not called by a tool button's signal, for instance when it is called
// directly; the row slots return at once then.
QToolButton* senderButton(QObject* sender)
{
    return qobject_cast<QToolButton*>(sender);
}

} // namespace

EngineerDocOperWidget::EngineerDocOperWidget(QWidget* parent)
    : Korvo::Widgets::ICenterWidget("Harrowk.Central", parent)
{
    m_strDocumentPath = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0);
    // The path ends with a slash, and other methods append a file name to it directly.
    m_strDefaultPath =
        m_strDocumentPath + QStringLiteral("/%1/%2/ProjectFiles/").arg(QStringLiteral("Bexwood"), QStringLiteral("Tiven"));
    // The folder has to exist before addPath, because QFileSystemWatcher does not watch a path
    // that is missing.
    QDir().mkpath(m_strDefaultPath);
    m_pFileWatcher = new QFileSystemWatcher;
    m_pFileWatcher->addPath(m_strDefaultPath);
    setProperty("EngineerFile", true);
    // The widgets are made first, since retranslateUi and the connections below use them without a
    // null check.
    createLayout();
    retranslateUi();
    connect(m_pSaveProjectBtn, &QPushButton::clicked, this, &EngineerDocOperWidget::slot_saveProject);
    connect(m_pImportProjectBtn, &QPushButton::clicked, this, &EngineerDocOperWidget::slot_importProject);
    connect(m_pApplyOthersBtn, &QPushButton::clicked, this, &EngineerDocOperWidget::slot_applyOtherProject);
    connect(m_pAllSaveAsBtn, &QPushButton::clicked, this, &EngineerDocOperWidget::slot_saveasProject);
    connect(m_pAllDeleteBtn, &QPushButton::clicked, this, &EngineerDocOperWidget::slot_deleteAllProject);
    connect(m_pDeviceBox, &QComboBox::currentTextChanged, this, &EngineerDocOperWidget::slot_changeDevice);
    connectWatcher(true);
    slot_projectFilesChanged();
}

EngineerDocOperWidget::~EngineerDocOperWidget()
{
    // Neither this watcher nor the import and save watchers have a parent, so the page has to
    // release them itself.
    m_pFileWatcher->deleteLater();
    // The threads are waited for by their destructors; a run still going is asked to
    // stop first.
    delete m_pEngineerDocBackup;
    // The import checks use the import object.
    if (m_pCheckWatcher) {
        // Disconnected before the wait, so that the finish handler cannot run on a page that is
        // being destroyed.
        m_pCheckWatcher->disconnect(this);
        m_pCheckWatcher->waitForFinished();
    }
    // Only deleted once the checks have ended, as they work on this object from another thread.
    delete m_pEngineerDocLoad;
    if (m_pImportWatcher) {
        m_pImportWatcher->waitForFinished();
        m_pImportWatcher->deleteLater();
    }
    if (m_pSaveAsWatcher) {
        m_pSaveAsWatcher->waitForFinished();
        m_pSaveAsWatcher->deleteLater();
    }
    // Scans still running use the page.
    for (QFuture<void>& scan : m_scans)
        scan.waitForFinished();
}

// Builds the widgets and nests the layouts without any text; retranslateUi supplies the texts and
// the button sizes that depend on them, so it has to run afterwards.
void EngineerDocOperWidget::createLayout()
{
    m_pLabel = new QLabel(this);
    m_pDeviceBox = new QComboBox(this);
    m_pDeviceBox->setItemDelegate(new QStyledItemDelegate(m_pDeviceBox));
    m_pDeviceBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_pDeviceBox->setFixedSize(300, 35);
    m_pDeviceBox->setMaximumWidth(300);
    m_pSaveProjectBtn = new QPushButton(this);
    m_pImportProjectBtn = new QPushButton(this);
    m_pApplyOthersBtn = new QPushButton(this);
    m_pAllSaveAsBtn = new QPushButton(this);
    m_pAllDeleteBtn = new QPushButton(this);
    m_pTable = new QTableWidget(this);
    m_pTable->setColumnCount(3);
    m_pTable->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_pTable->verticalHeader()->setVisible(false);
    m_pTable->setFrameShape(QFrame::NoFrame);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_pTable->setFocusPolicy(Qt::NoFocus);
    m_pTable->verticalHeader()->setDefaultSectionSize(48);
    // The outer columns keep the 340 pixels set below, and the comment column takes whatever width
    // is left.
    m_pTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    m_pTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_pTable->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Fixed);
    m_pTable->setColumnWidth(0, 340);
    m_pTable->setColumnWidth(2, 340);
    m_pTable->horizontalHeader()->setContentsMargins(15, 0, 15, 0);

    auto* main = new QVBoxLayout(this);
    main->setSpacing(16);
    main->addSpacing(19);
    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    top->addSpacing(25);
    top->addWidget(m_pLabel);
    top->addWidget(m_pDeviceBox);
    top->addStretch(1);
    main->addLayout(top);
    main->addSpacing(8);
    auto* first = new QHBoxLayout;
    first->setSpacing(16);
    first->addSpacing(25);
    first->addWidget(m_pSaveProjectBtn);
    first->addStretch(0);
    first->addWidget(m_pAllSaveAsBtn);
    first->addWidget(m_pAllDeleteBtn);
    first->addSpacing(24);
    main->addLayout(first);
    auto* tableRow = new QHBoxLayout;
    tableRow->setSpacing(16);
    tableRow->addSpacing(24);
    tableRow->addWidget(m_pTable);
    tableRow->addSpacing(10);
    main->addLayout(tableRow);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("border-top: solid ; background-color:rgb(81, 84, 91)"));
    main->addWidget(line);
    main->addSpacing(10);
    auto* second = new QHBoxLayout;
    second->setSpacing(16);
    second->addStretch(0);
    second->addWidget(m_pImportProjectBtn);
    second->addWidget(m_pApplyOthersBtn);
    second->addSpacing(24);
    main->addLayout(second);
    main->addSpacing(10);
}

// Sets the texts and then fits the sizes to them, as the widths depend on the language. It can be
// run again for a new language, but not before createLayout.
void EngineerDocOperWidget::retranslateUi()
{
    m_pLabel->setText(tr("Device"));
    m_pSaveProjectBtn->setText(tr("Save Project"));
    m_pImportProjectBtn->setText(tr("Import Project"));
    m_pApplyOthersBtn->setText(tr("Apply Others"));
    m_pAllSaveAsBtn->setText(tr("ALL Save as"));
    m_pAllDeleteBtn->setText(tr("All Delete"));
    m_pTable->setHorizontalHeaderLabels({tr("Project file"), tr("Comment"), tr("Operations")});
    const QFontMetrics metrics(font());
    m_pLabel->setFixedWidth(metrics.horizontalAdvance(m_pLabel->text()) + 15);
    const QList<QPushButton*> buttons{m_pSaveProjectBtn, m_pImportProjectBtn, m_pApplyOthersBtn, m_pAllSaveAsBtn,
                                      m_pAllDeleteBtn};
    int widest = 0;
    for (QPushButton* button : buttons)
        widest = qMax(widest, metrics.horizontalAdvance(button->text()));
    // All five buttons get the same width, taken from the longest text with a minimum of 125. A
    // widest text of 90 pixels gives 125, and one of 130 gives 155.
    const int width = widest <= 100 ? 125 : widest + 25;
    for (QPushButton* button : buttons) {
        button->setFixedSize(width, 30);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // The row buttons take their texts when the rows are built, so the table has to be rebuilt for
    // a new language; the finish of this scan does that.
    slot_projectFilesChanged();
    initDevice();
}

// The device list and the active device may have changed while the page was hidden, so the box is
// filled anew each time it is shown.
void EngineerDocOperWidget::showEvent(QShowEvent*)
{
    initDevice();
}

// Cuts the middle out of a long text at 260 pixels, which leaves room for the arrow in the box of
// 300. The result is for display; the full text is kept in the item's data and tool tip.
QString EngineerDocOperWidget::elided(const QString& text) const
{
    return QFontMetrics(m_pDeviceBox->font()).elidedText(text, Qt::ElideMiddle, 260);
}

// Refills the box and restores the choice: the active device wins if there is one, otherwise the
// device chosen before, found by its address.
void EngineerDocOperWidget::initDevice()
{
    // Clearing and refilling change the current text several times; with the slot connected, each
    // change would overwrite m_strDeviceIP with a passing choice.
    disconnect(m_pDeviceBox, &QComboBox::currentTextChanged, this, &EngineerDocOperWidget::slot_changeDevice);
    QString text = m_pDeviceBox->currentText();
    const QString previous = m_strDeviceIP;
    m_pDeviceBox->clear();
    Model::DeviceList* list = Model::DeviceList::instance();
    if (!list) {
        qCritical() << "DeviceList::instance() is nullptr!!!";
        return;
    }
    auto* model = new QStandardItemModel(m_pDeviceBox);
    for (const auto& device : list->getDevices()) {
        // Devices that do not support project files are not offered.
        if (!device || !device->deviceConfig().projectFileSupported)
            continue;
        auto* item = new QStandardItem(elided(device->getDeviceInfo()));
        item->setToolTip(device->getDeviceInfo());
        // The address comes last, at position 3, where slot_changeDevice looks for it.
        item->setData(QStringList{device->getDeviceInfo(), device->getTypeString(), device->getName(),
                                  device->getIPAddress()},
                      kDeviceRole);
        // Matched by address, since the info text of the same device may have changed since the
        // last fill, and the old text would then select nothing.
        if (device->getIPAddress() == previous)
            text = item->text();
        model->appendRow(item);
    }
    // The combo box deletes its previous model, which it parents.
    m_pDeviceBox->setModel(model);
    const auto active = Model::object_brige::instance() ? Model::object_brige::instance()->activeDevice() : nullptr;
    if (active) {
        m_strDeviceIP = active->getIPAddress();
        text = elided(active->getDeviceInfo());
    } else {
        m_strDeviceIP = previous;
    }
    // In a box that cannot be edited, a text that matches no item leaves the current index as it
    // is.
    m_pDeviceBox->setCurrentText(text);
    // The choice was made with the box's own slot disconnected: its tool tip names the
    // device now chosen, as a choice by the user leaves it.
    m_pDeviceBox->setToolTip(m_pDeviceBox->currentData(kDeviceRole).toStringList().value(0));
    connect(m_pDeviceBox, &QComboBox::currentTextChanged, this, &EngineerDocOperWidget::slot_changeDevice);
}

// The text argument is ignored because it may be shortened; the address comes from the data of the
// current item. With no current item the earlier address stays, and a list of the wrong length
// clears it.
void EngineerDocOperWidget::slot_changeDevice(const QString&)
{
    const QStringList data = m_pDeviceBox->currentData(kDeviceRole).toStringList();
    if (data.isEmpty()) {
        qCritical() << "parameter is empty!!!";
        return;
    }
    m_pDeviceBox->setToolTip(data.first());
    if (data.size() == 4) {
        m_strDeviceIP = data.at(3);
    } else {
        m_strDeviceIP.clear();
        qCritical() << "device mark list count error.";
    }
}

// Connects or disconnects the signal only; the folder stays watched. A signal emitted while
// disconnected is not delivered later, so callers bring the list up to date themselves. The unique
// connection keeps a second call with true from starting two scans for one change.
void EngineerDocOperWidget::connectWatcher(bool on)
{
    if (on)
        connect(m_pFileWatcher, &QFileSystemWatcher::directoryChanged, this,
                &EngineerDocOperWidget::slot_projectFilesChanged, Qt::UniqueConnection);
    else
        disconnect(m_pFileWatcher, &QFileSystemWatcher::directoryChanged, this,
                   &EngineerDocOperWidget::slot_projectFilesChanged);
}

// Returns a copy taken under the lock, so the caller can go through it while a scan replaces the
// list.
QList<EngineerPacketInfo> EngineerDocOperWidget::projectList() const
{
    QMutexLocker lock(&m_mutex);
    return m_projectList;
}

// Starts a scan on a worker and returns at once; the table changes only when the scan's finish
// handler runs on this thread. The handler draws whatever list is current, so a scan that was
// discarded as stale merely redraws the newer one.
void EngineerDocOperWidget::slot_projectFilesChanged()
{
    // Taken here and not on the worker, so the numbers follow the order of the requests even if
    // the workers start in another order.
    const int generation = startScanGeneration();
    // A child of the page: a scan that ends after the page is gone has no one left to
    // delete its watcher.
    auto* watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcher<void>::finished, this, [this, watcher] {
        watcher->deleteLater();
        updateProjectTable();
        updateBatchButtons();
        emit projectTableUpdated();
    });
    const QFuture<void> scan = QtConcurrent::run([this, generation] { scanProjectFiles(m_strDefaultPath, generation); });
    // Futures that have ended are dropped, so m_scans does not grow with each folder change and
    // the destructor has few to wait for.
    m_scans.erase(std::remove_if(m_scans.begin(), m_scans.end(), [](const QFuture<void>& f) { return f.isFinished(); }),
                  m_scans.end());
    m_scans << scan;
    // Set after the connection, so that a scan that ends quickly cannot finish unnoticed.
    watcher->setFuture(scan);
}

// Runs on a worker and touches no widget. The lock is held only to copy the old list and to store
// the new one, so the GUI thread does not wait while archives are read. If the folder cannot be
// created, the list stays as it was.
void EngineerDocOperWidget::scanProjectFiles(const QString& folder, int generation)
{
    if (!QDir().mkpath(folder))
        return;
    QList<EngineerPacketInfo> known;
    {
        QMutexLocker lock(&m_mutex);
        known = m_projectList;
    }
    QList<EngineerPacketInfo> fresh;
    // Sorted by modification time with the newest first, which becomes the order of the table
    // rows.
    const QFileInfoList entries = QDir(folder).entryInfoList({QStringLiteral("*%1").arg(QStringLiteral(".korvopro"))},
                                                             QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Time);
    for (const QFileInfo& entry : entries) {
        auto it = std::find_if(known.begin(), known.end(), [&](const EngineerPacketInfo& info) {
            return info.m_strFilePath == entry.filePath();
        });
        // A path already listed keeps its record and the archive is not opened again; only paths
        // new to the list cost a read.
        if (it != known.end()) {
            it->m_strProjectName = entry.completeBaseName();
            fresh << *it;
            continue;
        }
        EngineerPacketInfo info;
        info.m_strFilePath = entry.filePath();
        // A file whose information cannot be read is left out of the list, and so out of the
        // table.
        if (ZipPackageHandle::getZipFileEngineerInfo(info)) {
            // Only the last suffix is removed: a.b.korvopro becomes a.b.
            info.m_strProjectName = entry.completeBaseName();
            fresh << info;
        }
    }
    // The generation is compared under the same lock as the store. The slots that delete or edit
    // raise it while holding this lock, so no change can slip in between the comparison and the
    // assignment.
    QMutexLocker lock(&m_mutex);
    // A later scan, or a change made on the page meanwhile, makes this one stale.
    if (generation != m_scanGeneration.load())
        return;
    m_projectList = fresh;
}

// Rebuilds all rows from m_projectList; GUI thread only. slot_deleteProject and
// slot_editProjectInfo call it with m_mutex already held, so the mutex has to let the same thread
// lock it again.
void EngineerDocOperWidget::updateProjectTable()
{
    QMutexLocker lock(&m_mutex);
    m_pTable->setRowCount(m_projectList.size());
    for (int row = 0; row < m_projectList.size(); ++row) {
        const EngineerPacketInfo& info = m_projectList.at(row);
        auto* name = new QTableWidgetItem(QIcon(QStringLiteral(":resource/images/icon_project_normal.png")),
                                          QFileInfo(info.m_strFilePath).fileName().remove(QStringLiteral(".korvopro")));
        m_pTable->setItem(row, 0, name);
        m_pTable->setItem(row, 1, new QTableWidgetItem(info.m_strComment));
        auto* cell = new QWidget(this);
        auto* layout = new QHBoxLayout(cell);
        // Makes one row button and connects it to its slot; look is the name of a dynamic property
        // set to true.
        const auto button = [&](const QString& text, const char* look, const char* icon, void (EngineerDocOperWidget::*slot)()) {
            auto* b = new QToolButton(this);
            b->setObjectName(text);
            b->setProperty(look, true);
            b->setText(text);
            // The slot finds its file through this path and not through a row number, which a
            // rescan or a deletion could shift while a dialog is open.
            b->setProperty("FilePath", info.m_strFilePath);
            b->setIcon(QIcon(QLatin1String(icon)));
            b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            connect(b, &QToolButton::clicked, this, slot);
            layout->addWidget(b);
        };
        const auto separator = [&](const char* look) {
            auto* line = new QFrame(this);
            line->setFrameShape(QFrame::VLine);
            line->setFixedWidth(1);
            line->setProperty(look, true);
            layout->addWidget(line);
        };
        button(tr("Edit"), "EngineerDocOperBlue", ":resource/images/icon_setting_project_edit.png",
               &EngineerDocOperWidget::slot_editProjectInfo);
        separator("EngineerFunctionLine");
        button(tr("Apply"), "EngineerDocOperBlue", ":resource/images/icon_setting_project_apply.png",
               &EngineerDocOperWidget::slot_applyPoject);
        separator("EngineerFunctionLine");
        button(tr("Save as"), "EngineerDocOperBlue", ":resource/images/icon_setting_project_save.png",
               &EngineerDocOperWidget::slot_singleFileSaveas);
        separator("DeviceFunctionLine");
        button(tr("Delete"), "EngineerDocOperRed", ":resource/images/icon_setting_project_del.png",
               &EngineerDocOperWidget::slot_deleteProject);
        // The table takes ownership of the cell widget and disposes of the one it replaces,
        // together with its buttons.
        m_pTable->setCellWidget(row, 2, cell);
    }
}

// The batch actions make sense only with at least one file. Like updateProjectTable, it may be
// called with the lock already held.
void EngineerDocOperWidget::updateBatchButtons()
{
    QMutexLocker lock(&m_mutex);
    m_pAllSaveAsBtn->setEnabled(!m_projectList.isEmpty());
    m_pAllDeleteBtn->setEnabled(!m_projectList.isEmpty());
}

// Returns the first free name, so gaps are filled: with numbers 1 and 3 taken it gives 2. The disk
// is asked and not the list, which may lag behind. The result is empty when all 999 numbers are
// taken.
QString EngineerDocOperWidget::createDefaultProjectName() const
{
    for (int n = 1; n <= 999; ++n) {
        const QString path = QStringLiteral("%1%2%3%4").arg(m_strDefaultPath, tr("Project")).arg(n).arg(
            QStringLiteral(".korvopro"));
        if (!QFileInfo::exists(path))
            return tr("Project") + QString::number(n);
    }
    return QString();
}

quint64 EngineerDocOperWidget::getDiskAvailableSize(const QString& path)
{
    QStorageInfo storage(path);
    storage.refresh();
    qDebug() << "QStorageInfo rootPath:" << storage.rootPath();
    // Negative when the storage is not valid; this counts as no space, where a plain cast to
    // unsigned would give an enormous number.
    const qint64 available = storage.bytesAvailable();
    // Whole units only: 5.9 MiB free is reported as 5, so the callers' comparisons err towards
    // refusing.
    return available < 0 ? 0 : quint64(available) / kMiB;
}

// Returns an empty list when the dialog is cancelled, which callers treat as nothing to do.
QStringList EngineerDocOperWidget::selectProjectFiles(bool multiple)
{
    QFileDialog dialog(this);
    dialog.setWindowTitle(tr("Project file"));
    dialog.setDirectory(QStringLiteral("."));
    dialog.setNameFilter(QStringLiteral("%1(*%2)").arg(tr("file"), QStringLiteral(".korvopro")));
    dialog.setFileMode(multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    dialog.setViewMode(QFileDialog::Detail);
    return dialog.exec() ? dialog.selectedFiles() : QStringList();
}

// Created on first use and owned by the page; later calls reuse the same dialog.
Korvo::Widgets::WaitingDialog* EngineerDocOperWidget::waiting()
{
    if (!m_pWaitingDialog)
        m_pWaitingDialog = new Korvo::Widgets::WaitingDialog(this);
    return m_pWaitingDialog;
}

void EngineerDocOperWidget::showWaiting(const QString& text)
{
    waiting()->showWaitingDialog(text, Korvo::Widgets::WaitingDialog::InfoLevel);
}

void EngineerDocOperWidget::hideWaiting()
{
    if (m_pWaitingDialog)
        m_pWaitingDialog->hideWaitingDialog();
}

// Checks the space on this thread, copies on a worker, and reports from the finish handler. A
// rescan is started there because the folder signal is off during the copying.
void EngineerDocOperWidget::slot_importProject()
{
    const QStringList files = selectProjectFiles(true);
    if (files.isEmpty())
        return;
    quint64 total = 0;
    for (const QString& file : files)
        total += quint64(QFileInfo(file).size());
    // Equal sizes are refused too. With 5.9 MiB free the limit is 5 MiB, so files of exactly 5 MiB
    // in total are turned away.
    if (total >= getDiskAvailableSize(m_strDefaultPath) * kMiB) {
        FramelessMessageBox::warning(this, tr("Remind"), tr("Not enough space to import all selected files."));
        return;
    }
    showWaiting(tr("Import project files,please wait..."));
    // The watcher of the previous import is released here and not in its own handler;
    // disconnecting it first keeps a late finish from reporting again.
    if (m_pImportWatcher) {
        m_pImportWatcher->disconnect(this);
        m_pImportWatcher->deleteLater();
        m_pImportWatcher = nullptr;
    }
    // Each copied file would otherwise start a scan, possibly while it is only partly written.
    connectWatcher(false);
    m_importFuture = QtConcurrent::run(&EngineerDocOperWidget::importConcurrent, files, m_strDefaultPath);
    m_pImportWatcher = new QFutureWatcher<QString>;
    // The handler captures this pointer and not the member, which a later import may replace.
    QFutureWatcher<QString>* watcher = m_pImportWatcher;
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher] {
        slot_projectFilesChanged();
        hideWaiting();
        const QString result = watcher->result();
        if (!result.isEmpty())
            FramelessMessageBox::warning(this, tr("Warning"), result);
        else
            FramelessMessageBox::information(this, tr("Remind"), tr("Import as success"));
        connectWatcher(true);
    });
    watcher->setFuture(m_importFuture);
}

// Runs on a worker, static so that it cannot touch the page. An invalid archive ends the run at
// once with its own message, and files copied before it stay. A failed copy is only noted, and the
// remaining files are still tried.
QString EngineerDocOperWidget::importConcurrent(const QStringList& files, const QString& folder)
{
    QStringList failed;
    for (const QString& path : files) {
        const QFileInfo source(path);
        const QString destination = QStringLiteral("%1/%2").arg(folder, source.fileName());
        // A file chosen from the project folder itself is already in place and is skipped.
        // Canonical paths make the comparison independent of links and of the trailing slash.
        if (QFileInfo(folder).canonicalFilePath() == source.absoluteDir().canonicalPath())
            continue;
        if (!ZipPackageHandle::checkZipFileValid(path))
            return tr("The file[%1] context is invalid.").arg(path);
        // QFile::copy does not overwrite, so a name already present in the folder is reported as
        // failed and the existing file stays.
        if (!QFile::copy(path, destination))
            failed << source.completeBaseName();
    }
    return failed.isEmpty() ? QString() : tr("Import project file [%1] failed").arg(failed.join(QStringLiteral(", ")));
}

void EngineerDocOperWidget::slot_saveasProject()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("choose Des Directory"), m_strDocumentPath,
                                                             QFileDialog::ShowDirsOnly);
    // Choosing the documents folder itself is treated like a cancel.
    if (folder.isEmpty() || folder == m_strDocumentPath)
        return;
    const quint64 free = getDiskAvailableSize(folder);
    quint64 total = 0;
    QStringList paths;
    {
        QMutexLocker lock(&m_mutex);
        for (const EngineerPacketInfo& info : m_projectList) {
            // A listed file that has since vanished counts as 0 bytes here and turns up later
            // among the failed copies.
            total += quint64(QFileInfo(info.m_strFilePath).size());
            paths << info.m_strFilePath;
        }
    }
    if (total < free * kMiB)
        saveAsProjectFile(paths, folder, true);
    else
        FramelessMessageBox::warning(this, tr("Warning"),
                                     tr("Cannot save the file because there is not enough storage available."));
}

void EngineerDocOperWidget::slot_singleFileSaveas()
{
    QToolButton* button = senderButton(sender());
    if (!button)
        return;
    const QString path = button->property("FilePath").toString();
    if (!QFileInfo::exists(path)) {
        FramelessMessageBox::warning(this, tr("Remind"), tr("The file does not exist."));
        return;
    }
    // The dialog's own overwrite question is turned off because an existing target is refused
    // below; QFile::copy would not replace it in any case.
    const QString target = QFileDialog::getSaveFileName(
        this, tr("choose Des Directory"), m_strDocumentPath + QLatin1Char('/') + QFileInfo(path).fileName(),
        QStringLiteral("%1(*%2)").arg(tr("file"), QStringLiteral(".korvopro")), nullptr,
        QFileDialog::DontConfirmOverwrite);
    if (target.isEmpty() || target == m_strDocumentPath)
        return;
    if (QFileInfo::exists(target)) {
        const QString text =
            tr("Project File [%1] already exist. Please change file name and try again").arg(QFileInfo(target).completeBaseName());
        qWarning() << text;
        FramelessMessageBox::warning(this, tr("Remind"), text);
        return;
    }
    saveAsProjectFile({path}, target, false);
}

// With isDir set, dest is a folder and each file keeps its name; otherwise dest is the full path
// of the target and files should hold a single entry.
void EngineerDocOperWidget::saveAsProjectFile(const QStringList& files, const QString& dest, bool isDir)
{
    showWaiting(tr("save as project file,please wait..."));
    // As for an import, the previous watcher is silenced and released before a new one takes its
    // place.
    if (m_pSaveAsWatcher) {
        m_pSaveAsWatcher->disconnect(this);
        m_pSaveAsWatcher->deleteLater();
        m_pSaveAsWatcher = nullptr;
    }
    m_saveAsFuture = QtConcurrent::run(&EngineerDocOperWidget::saveAsConcurrent, files, dest, isDir);
    m_pSaveAsWatcher = new QFutureWatcher<QString>;
    QFutureWatcher<QString>* watcher = m_pSaveAsWatcher;
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher] {
        hideWaiting();
        const QString result = watcher->result();
        if (!result.isEmpty())
            FramelessMessageBox::warning(this, tr("Warning"), result);
        else
            FramelessMessageBox::information(this, tr("Remind"), tr("save as success"));
    });
    watcher->setFuture(m_saveAsFuture);
}

// Runs on a worker. A failed copy, such as one onto an existing name, does not stop the others;
// the names are gathered into one message, and an empty string means that all were copied.
QString EngineerDocOperWidget::saveAsConcurrent(const QStringList& files, const QString& dest, bool isDir)
{
    qDebug() << "file save path is " << dest;
    QStringList failed;
    for (const QString& file : files) {
        const QString target = isDir ? QStringLiteral("%1/%2").arg(dest, QFileInfo(file).fileName()) : dest;
        if (!QFile::copy(file, target))
            failed << QFileInfo(file).completeBaseName();
    }
    return failed.isEmpty() ? QString() : tr("save as [%1] failed").arg(failed.join(QStringLiteral(", ")));
}

void EngineerDocOperWidget::slot_deleteProject()
{
    QToolButton* button = senderButton(sender());
    if (!button)
        return;
    if (FramelessMessageBox::question(this, tr("Remind"), tr("Confirm to delete the selected project file?"),
                                      QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    const QString path = button->property("FilePath").toString();
    if (!QFileInfo::exists(path)) {
        qCritical() << "File not exist . path:" << path;
        return;
    }
    // Silenced so that the removal does not start a scan; the list is corrected by hand below,
    // without reading the folder.
    connectWatcher(false);
    if (QFile::remove(path)) {
        connectWatcher(true);
        // The lock is held to the end of the block, across two calls that lock m_mutex again on
        // this thread.
        QMutexLocker lock(&m_mutex);
        // A scan begun before the removal may still list the file; raising the generation makes it
        // discard its result and not bring the row back.
        ++m_scanGeneration;
        for (int i = 0; i < m_projectList.size(); ++i)
            if (m_projectList.at(i).m_strFilePath == path) {
                m_projectList.removeAt(i);
                break;
            }
        m_pTable->clearContents();
        updateProjectTable();
        updateBatchButtons();
    } else {
        FramelessMessageBox::warning(this, tr("Warning"), tr("Delete project file failed!"));
        connectWatcher(true);
    }
}

// Removes what it can and keeps the entries whose files could not be removed, so the table
// afterwards shows exactly the failures.
void EngineerDocOperWidget::slot_deleteAllProject()
{
    if (FramelessMessageBox::question(this, tr("Remind"), tr("Confirm to delete all project file?"),
                                      QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    connectWatcher(false);
    QStringList failed;
    {
        QMutexLocker lock(&m_mutex);
        ++m_scanGeneration;
        QList<EngineerPacketInfo> kept;
        for (const EngineerPacketInfo& info : m_projectList) {
            // A file that is already gone counts as deleted: its entry is dropped without an
            // error.
            if (QFileInfo::exists(info.m_strFilePath) && !QFile::remove(info.m_strFilePath)) {
                failed << QFileInfo(info.m_strFilePath).completeBaseName();
                kept << info;
            }
        }
        m_projectList = kept;
    }
    m_pTable->clearContents();
    m_pTable->setRowCount(0);
    updateProjectTable();
    updateBatchButtons();
    connectWatcher(true);
    if (!failed.isEmpty())
        FramelessMessageBox::warning(this, tr("Warning"),
                                     tr("Delete project file [%1] failed!").arg(failed.join(QStringLiteral(", "))));
}

// Works on a copy of the record, since the list may change while the dialog is open. The file is
// changed first and the list only after both the rename and the new comment have succeeded.
void EngineerDocOperWidget::slot_editProjectInfo()
{
    QToolButton* button = senderButton(sender());
    if (!button)
        return;
    const QString path = button->property("FilePath").toString();
    EngineerPacketInfo record;
    {
        QMutexLocker lock(&m_mutex);
        const auto it = std::find_if(m_projectList.cbegin(), m_projectList.cend(),
                                     [&](const EngineerPacketInfo& info) { return info.m_strFilePath == path; });
        if (it == m_projectList.cend())
            return;
        record = *it;
    }
    // The dialog runs without the lock, so that scans finishing meanwhile do not wait.
    auto* dialog = new EngineerPropertySettingWidget(this, QString(), QString());
    dialog->setProjectName(record.m_strProjectName);
    dialog->setComment(record.m_strComment);
    const int answer = dialog->exec();
    // Deletion waits for the event loop, so the name and comment can still be read from the dialog
    // below.
    dialog->deleteLater();
    if (answer != QDialog::Accepted)
        return;
    const QString name = dialog->projectName();
    const QString comment = dialog->comment();
    const QString newPath = m_strDefaultPath + name + QStringLiteral(".korvopro");
    // Renamed first: a taken name leaves the file and its comment as they were.
    connectWatcher(false);
    // An unchanged name skips the rename, which would otherwise fail because the target exists.
    // QFile::rename does not overwrite another file.
    if (newPath != path && !QFile::rename(path, newPath)) {
        connectWatcher(true);
        qWarning() << "File rename failed.";
        FramelessMessageBox::warning(this, tr("Remind"), tr("File rename failed"));
        return;
    }
    QJsonObject object;
    // The checksum is carried over from the record, so that the new text still holds it beside the
    // changed name and comment.
    object.insert(QStringLiteral("Checksum"), record.m_strMD5);
    object.insert(QStringLiteral("projectName"), name);
    object.insert(QStringLiteral("comment"), comment);
    const QString text = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
    if (!ZipPackageHandle::setZipFileComment(newPath, text)) {
        // The rename is taken back when the comment cannot be set, so the file keeps the path
        // under which the list and the row button know it.
        if (newPath != path)
            QFile::rename(newPath, path);
        connectWatcher(true);
        return;
    }
    connectWatcher(true);
    button->setProperty("FilePath", newPath);
    QMutexLocker lock(&m_mutex);
    // Scans started before this point may have seen the old path or the old comment, so their
    // results must not replace the entry changed below.
    ++m_scanGeneration;
    for (EngineerPacketInfo& info : m_projectList)
        if (info.m_strFilePath == path) {
            info.m_strFilePath = newPath;
            info.m_strProjectName = name;
            info.m_strComment = comment;
            break;
        }
    updateProjectTable();
}

// Local time with fixed-width fields from year to second, so sorting these texts alphabetically
// also sorts them by the clock time they show.
QString EngineerDocOperWidget::nowComment()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss"));
}

} // namespace Internal
} // namespace Harrowk
