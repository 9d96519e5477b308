#include <korvowidgets/filebrowsewidget.h>

#include "picturewalk.h"

#include <zelkutils/flowlayout.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QApplication>
#include <QBuffer>
#include <QButtonGroup>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMutexLocker>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QScrollArea>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Korvo {
namespace Widgets {

namespace {

// A thumbnail is decoded on the GUI thread, so a file may cost it only so much: a source
// above this many pixels is decoded only by a format that shrinks while decoding, and a
// file is read whole only up to this size.
constexpr qint64 kMaxSourcePixels = 64 * 1000 * 1000;
constexpr qint64 kMaxWholeFileBytes = 32 * 1024 * 1024;
const QSize kThumbnailSize(200, 200);

// JPEG decodes at an eighth, a quarter or a half of its size; the other formats decode
// whole and are scaled afterwards.
bool decodesScaled(const QImageReader& reader)
{
    const QByteArray format = reader.format().toLower();
    return format == "jpeg" || format == "jpg";
}

// True when the reader's source is known to be too large to decode whole here.
bool tooLargeToDecode(const QImageReader& reader)
{
    const QSize size = reader.size();
    return size.isValid() && qint64(size.width()) * size.height() > kMaxSourcePixels && !decodesScaled(reader);
}

// Opens a listed picture for reading without waiting on the open: a name that is no
// longer a regular file (a pipe or a device put in its place after the scan) is refused
// instead of holding the GUI thread until a writer comes.
bool openRegularFile(const QString& file, QFile* in)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    return in->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
}

// The picture of an opened file at 200 x 200: decoded directly at that size, by the format
// its name's suffix names, or by its content when the suffix names no format ("icon"), so
// that the reader tells the format it decodes with; when that gives nothing, the whole file
// is read and decoded by its content and scaled. A source too large for either gives no
// picture.
QPixmap thumbnailOf(const QString& file, QFile& in)
{
    const QByteArray suffix = QFileInfo(file).suffix().toLower().toLatin1();
    QImageReader reader(&in, QImageReader::supportedImageFormats().contains(suffix) ? suffix : QByteArray());
    if (tooLargeToDecode(reader))
        return QPixmap();
    reader.setScaledSize(kThumbnailSize);
    const QImage direct = reader.read();
    if (!direct.isNull())
        return QPixmap::fromImage(direct);
    // Decoding by suffix failed: try again on the content alone.
    if (in.size() > kMaxWholeFileBytes || !in.seek(0))
        return QPixmap();
    QBuffer content;
    content.setData(in.readAll());
    content.open(QIODevice::ReadOnly);
    QImageReader byContent(&content);
    if (tooLargeToDecode(byContent))
        return QPixmap();
    if (decodesScaled(byContent))
        byContent.setScaledSize(kThumbnailSize);
    const QImage whole = byContent.read();
    if (whole.isNull())
        return QPixmap();
    return QPixmap::fromImage(whole).scaled(kThumbnailSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

PushButtonImage::PushButtonImage(QWidget* parent)
    : QPushButton(parent)
    , m_label(new QLabel(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_label->setFixedHeight(120);
    m_label->setScaledContents(true);
    layout->addWidget(m_label);
}

FileBrowseWidget* FileBrowseWidget::m_Instance = nullptr;
bool FileBrowseWidget::m_bScanFlage = false;
QStringList FileBrowseWidget::m_strFileListFormat;
QStringList FileBrowseWidget::m_strListRootPath;
QString FileBrowseWidget::m_strSelectFilePath;

FileBrowseWidget::FileBrowseWidget(QWidget* parent, Qt::WindowFlags f)
    : FramelessDialog(parent, f)
{
    construct({QStringLiteral("/home"), QStringLiteral("/media")}, QStringLiteral("/mnt"));
}

FileBrowseWidget::FileBrowseWidget(const QStringList& deviceRoots, const QString& usbRoot, int rescanDelayMs,
                                   QWidget* parent, Qt::WindowFlags f)
    : FramelessDialog(parent, f)
    , m_rescanDelayMs(rescanDelayMs)
{
    construct(deviceRoots, usbRoot);
}

FileBrowseWidget::~FileBrowseWidget()
{
    // The scan task posts its result to this object: stop it and let it end first.
    stopScans();
    if (m_Instance == this)
        m_Instance = nullptr;
    m_bScanFlage = false;
}

void FileBrowseWidget::stopScans()
{
    m_stopScans.store(true);
    m_pool.waitForDone();
}

void FileBrowseWidget::construct(const QStringList& deviceRoots, const QString& usbRoot)
{
    qRegisterMetaType<FileBrowseScanResult>("Korvo::Widgets::FileBrowseScanResult");
    // The browser lives until the process ends: a scan still walking then stops at once
    // rather than hold the exit up.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &FileBrowseWidget::stopScans);
    // One scan at a time, so results arrive in the order the scans were asked for.
    m_pool.setMaxThreadCount(1);
    connect(this, &FileBrowseWidget::signal_ScanResult, this, &FileBrowseWidget::applyScanResult,
            Qt::QueuedConnection);

    setMinimumSize(980, 800);
    setMinButtonVisible(false);
    setMaxButtonVisible(false);
    setOKButtonVisible(true);
    setCancelButtonVisible(true);
    setOkCancelButtonAutoDefault(false);
    setFocusPolicy(Qt::NoFocus);
    if (okButton())
        connect(okButton(), &QPushButton::clicked, this, &FileBrowseWidget::slot_OkButton);
    if (cancelButton())
        connect(cancelButton(), &QPushButton::clicked, this, &FileBrowseWidget::slot_CancelButton);

    createWidget();
    initParamer(deviceRoots, usbRoot);
    initSystemWatcher();
    retranslateUi();
}

void FileBrowseWidget::createWidget()
{
    auto* outer = new QVBoxLayout;
    outer->setContentsMargins(5, 5, 5, 2);
    outer->setSpacing(10);

    auto* scroll = new QScrollArea;
    scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* frame = new QFrame;
    frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_flowLayout = new Zelk::Utils::FlowLayout(frame, 0, 6, 6);
    m_flowLayout->setContentsMargins(6, 6, 0, 6);
    scroll->setWidget(frame);
    outer->addWidget(scroll);

    auto* pageBar = new QHBoxLayout;
    pageBar->setContentsMargins(0, 0, 0, 8);
    pageBar->setSpacing(0);
    m_pageUp = new QToolButton;
    m_pageUp->setObjectName(QStringLiteral("pageUp"));
    m_pageUp->setFixedSize(30, 19);
    m_pageUp->setProperty("arrowOrangeTop", true);
    m_pageLabel = new QLabel;
    m_pageLabel->setObjectName(QStringLiteral("pageLabel"));
    m_pageLabel->setFixedWidth(90);
    m_pageLabel->setAlignment(Qt::AlignCenter);
    m_pageDown = new QToolButton;
    m_pageDown->setObjectName(QStringLiteral("pageDown"));
    m_pageDown->setFixedSize(30, 19);
    m_pageDown->setProperty("arrowOrangeDown", true);
    pageBar->addStretch();
    pageBar->addWidget(m_pageUp);
    pageBar->addSpacing(25);
    pageBar->addWidget(m_pageLabel);
    pageBar->addSpacing(25);
    pageBar->addWidget(m_pageDown);
    pageBar->addStretch();
    outer->addLayout(pageBar);

    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    for (int i = 0; i < 12; ++i) {
        auto* button = new PushButtonImage;
        button->setFixedSize(200, 200);
        button->setProperty("BrowseButton", true);
        button->setProperty("Path", QString());
        button->setToolTip(QString());
        button->setAutoDefault(false);
        m_flowLayout->addWidget(button);
        m_group->addButton(button, i);
    }
    setLayout(outer);

    connect(m_group, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &FileBrowseWidget::slot_ButtonSelect);
    connect(m_pageUp, &QToolButton::clicked, this, &FileBrowseWidget::slot_PageUp);
    connect(m_pageDown, &QToolButton::clicked, this, &FileBrowseWidget::slot_PageDown);
    m_itemsPerPage = 12;
    m_curPage = 1;
}

void FileBrowseWidget::initParamer(const QStringList& deviceRoots, const QString& usbRoot)
{
    m_strFileListFormat.clear();
    m_strFileListFormat << QStringLiteral("jpg") << QStringLiteral("jpeg") << QStringLiteral("png")
                        << QStringLiteral("icon") << QStringLiteral("bmp");
    m_strListRootPath = deviceRoots;
    m_usbRoot = usbRoot;
    m_pictureLists.clear();
    m_curPage = 0;
}

void FileBrowseWidget::initSystemWatcher()
{
    auto addWatcher = [this](const QString& root, void (FileBrowseWidget::*slot)(const QString&)) {
        auto* watcher = new QFileSystemWatcher(this);
        watcher->setProperty("WatcherPath", root);
        if (QFileInfo(root).isDir() && !watcher->addPath(root))
            qWarning() << "picture browser cannot watch" << root;
        m_watchers[root] = watcher;
        connect(watcher, &QFileSystemWatcher::directoryChanged, this, slot);
    };
    for (const QString& root : m_strListRootPath)
        addWatcher(root, &FileBrowseWidget::slot_qzDeviceDirectoryChange);
    addWatcher(m_usbRoot, &FileBrowseWidget::slot_USBdiskDirectoryChange);

    m_strListRootPath.append(m_usbRoot);
    setProperty("ScanPath", m_strListRootPath);
    connect(this, &FileBrowseWidget::signal_SCanFinished, this, &FileBrowseWidget::slot_ScanFinished);
    // The first scan of every root; it does not raise the scan flag.
    slot_qzDeviceFileScan();
}

QString FileBrowseWidget::openScanFileBrowse(QWidget* parent)
{
    qDebug() << "open filebrowse";
    if (m_bScanFlage) {
        Zelk::Widgets::FramelessMessageBox::warning(parent, tr("Remind"), tr("Scanning picture. . ."),
                                                    QMessageBox::Ok);
        return QString();
    }
    QString result;
    if (getInstance()->exec() == QDialog::Accepted) {
        result = m_strSelectFilePath;
        qDebug() << "open filebrowse :" << result;
    }
    return result;
}

FileBrowseWidget* FileBrowseWidget::getInstance()
{
    if (!m_Instance)
        m_Instance = new FileBrowseWidget(nullptr, Qt::WindowFlags());
    return m_Instance;
}

QString FileBrowseWidget::getSelectFile()
{
    return m_strSelectFilePath;
}

void FileBrowseWidget::retranslateUi()
{
    setWindowTitle(tr("Browse pictures"));
}

bool FileBrowseWidget::isRescanPending() const
{
    return !m_rescanTimers.isEmpty();
}

void FileBrowseWidget::slot_OkButton()
{
    accept();
}

void FileBrowseWidget::slot_CancelButton()
{
    reject();
}

void FileBrowseWidget::slot_ButtonSelect(QAbstractButton* pItem)
{
    if (!pItem)
        return;
    m_strSelectFilePath = pItem->property("Path").toString();
    if (!QFileInfo(m_strSelectFilePath).isFile())
        m_strSelectFilePath.clear();
}

void FileBrowseWidget::slot_PageUp()
{
    m_curPage = qMax(m_curPage - 1, 1);
    setCurPage(m_curPage);
}

void FileBrowseWidget::slot_PageDown()
{
    m_curPage = qMin(m_curPage + 1, m_pageCount);
    setCurPage(m_curPage);
}

void FileBrowseWidget::slot_ScanFinished()
{
    const QString text = tr("The image being scanned is complete. . .");
    emit signal_UpdateInfo(text);
    qDebug() << Q_FUNC_INFO << text;
}

void FileBrowseWidget::slot_qzDeviceDirectoryChange(const QString& /*path*/)
{
    auto* watcher = qobject_cast<QFileSystemWatcher*>(sender());
    if (!watcher)
        return;
    armRescan(watcher->property("WatcherPath").toString());
}

void FileBrowseWidget::slot_USBdiskDirectoryChange(const QString& /*path*/)
{
    armRescan(m_usbRoot);
}

void FileBrowseWidget::armRescan(const QString& root)
{
    // Every change arms a timer of its own: two changes in one delay give two rescans,
    // each a delay after its change. A shot rescans the root of its own change, so a
    // change under another root in the meantime does not take its rescan away.
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, timer, root] {
        m_rescanTimers.remove(timer);
        timer->deleteLater();
        setProperty("PicturePath", root);
        slot_qzDeviceFileUpdate();
    });
    m_rescanTimers.insert(timer);
    setProperty("PicturePath", root);
    timer->start(m_rescanDelayMs);
}

void FileBrowseWidget::slot_qzDeviceFileUpdate()
{
    const QString root = property("PicturePath").toString();
    if (root.isEmpty() || m_stopScans.load())
        return;
    m_pictureLists[root] = {};
    auto found = m_watchers.find(root);
    if (found != m_watchers.end()) {
        QFileSystemWatcher* watcher = found->second;
        const QStringList watched = watcher->directories();
        if (!watched.isEmpty())
            watcher->removePaths(watched);
        if (QFileInfo(root).isDir())
            watcher->addPath(root);
    }
    if (!isHidden())
        hide();
    setProperty("ScanPath", QStringList{root});
    emit signal_UpdateInfo(tr("Scanning picture. . ."));
    m_bScanFlage = true;
    slot_qzDeviceFileScan();
    m_flagGeneration = m_generation;
}

void FileBrowseWidget::slot_qzDeviceFileScan()
{
    // The task works on copies only; its result comes back through a queued signal.
    const QStringList roots = property("ScanPath").toStringList();
    const QStringList formats = m_strFileListFormat;
    const QString usbRoot = m_usbRoot;
    const quint64 generation = ++m_generation;
    if (m_stopScans.load())
        return;
    m_pool.start([this, roots, formats, usbRoot, generation] {
        FileBrowseScanResult result;
        for (const QString& root : roots) {
            std::vector<QString>& files = result.pictures[root];
            Internal::walkPictureRoot(root, formats, files, root == usbRoot ? nullptr : &result.folders[root],
                                      [this] { return m_stopScans.load(std::memory_order_relaxed); });
        }
        // A stopped scan hands over nothing: its lists are incomplete.
        if (!m_stopScans.load())
            emit signal_ScanResult(generation, result);
    });
}

void FileBrowseWidget::applyScanResult(quint64 generation, const FileBrowseScanResult& result)
{
    for (const auto& entry : result.pictures)
        m_pictureLists[entry.first] = entry.second;
    for (const auto& entry : result.folders) {
        auto found = m_watchers.find(entry.first);
        if (found == m_watchers.end())
            continue;
        // Two rescans of one root may report the same folders: add each once.
        const QStringList current = found->second->directories();
        const QSet<QString> watched(current.begin(), current.end());
        QStringList added;
        for (const QString& folder : entry.second) {
            if (!watched.contains(folder))
                added << folder;
        }
        if (added.isEmpty())
            continue;
        const QStringList refused = found->second->addPaths(added);
        if (!refused.isEmpty())
            qWarning() << "picture browser cannot watch" << refused.size() << "folders under" << entry.first;
    }
    rebuildFlatList(result);
    // Only the scan that raised the flag (or a later one) lowers it.
    if (generation >= m_flagGeneration)
        m_bScanFlage = false;
    emit signal_SCanFinished();
}

void FileBrowseWidget::rebuildFlatList(const FileBrowseScanResult& fresh)
{
    m_pictureList.clear();
    for (const auto& entry : m_pictureLists) {
        // The roots this scan walked were just listed: only the kept lists of the other
        // roots are checked for files gone since.
        const bool walked = fresh.pictures.count(entry.first) > 0;
        for (const QString& file : entry.second) {
            if (walked || QFileInfo::exists(file))
                m_pictureList.push_back(file);
        }
    }
    const int n = static_cast<int>(m_pictureList.size());
    m_pageCount = n == 0 ? 1 : (n - 1) / m_itemsPerPage + 1;
    m_curPage = 1;
}

void FileBrowseWidget::setCurPage(int page)
{
    QMutexLocker locker(&m_pageLock);
    m_pageUp->setEnabled(false);
    m_pageDown->setEnabled(false);
    m_pageLabel->setText(QStringLiteral("%1/%2").arg(page).arg(m_pageCount));
    m_pageUp->setEnabled(page > 1);
    m_pageDown->setEnabled(page < m_pageCount);
    displayPicture();
}

void FileBrowseWidget::displayPicture()
{
    for (int i = 0; i < 12; ++i) {
        auto* button = qobject_cast<PushButtonImage*>(m_group->button(i));
        if (!button)
            continue;
        button->imageLabel()->setPixmap(QPixmap());
        button->setToolTip(QString());
        button->setProperty("Path", QString());
        button->setEnabled(false);
        const int index = m_itemsPerPage * (m_curPage - 1) + i;
        if (index < 0 || index >= static_cast<int>(m_pictureList.size()))
            continue;
        const QString& file = m_pictureList[static_cast<size_t>(index)];
        // A regular file that cannot be opened (not readable) is offered without a picture.
        QFile in;
        const bool opened = openRegularFile(file, &in);
        if (!opened && !QFileInfo(file).isFile())
            continue;
        const QPixmap pixmap = opened ? thumbnailOf(file, in) : QPixmap();
        button->imageLabel()->setPixmap(pixmap);
        button->setEnabled(true);
        button->setProperty("Path", file);
        button->setToolTip(file);
    }
}

void FileBrowseWidget::setOkCancelButtonAutoDefault(bool flag)
{
    if (okButton())
        okButton()->setAutoDefault(flag);
    if (cancelButton())
        cancelButton()->setAutoDefault(flag);
}

void FileBrowseWidget::showEvent(QShowEvent* event)
{
    if (event->type() != QEvent::Show)
        return;
    setCurPage(m_curPage);
    retranslateUi();
    m_strSelectFilePath.clear();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect geometry = screen->geometry();
        move((geometry.width() - width()) / 2, (geometry.height() - height()) / 2);
    }
}

bool FileBrowseWidget::eventFilter(QObject* watched, QEvent* event)
{
    return QObject::eventFilter(watched, event);
}

} // namespace Widgets
} // namespace Korvo
