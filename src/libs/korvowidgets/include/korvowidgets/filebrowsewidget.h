#pragma once
// Picture browser: one process-wide modal dialog that scans fixed root folders in the
// background, keeps watching them and shows the pictures found as pages of twelve
// thumbnails. The folder walk runs on a worker; it builds private lists from a copy of
// the roots and hands them to the GUI thread, which alone touches lists, watchers and
// the scan flag.

#include <korvowidgets/korvowidgets_global.h>

#include <zelkwidgets/framelessdialog.h>

#include <QMap>
#include <QMutex>
#include <QPushButton>
#include <QSet>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <map>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QFileSystemWatcher;
class QLabel;
class QTimer;
class QToolButton;

namespace Zelk {
namespace Utils {
class FlowLayout;
}
} // namespace Zelk

namespace Korvo {
namespace Widgets {

// A thumbnail button: a label inside that scales its pixmap to its own size.
class KORVOWIDGETS_EXPORT PushButtonImage : public QPushButton
{
    Q_OBJECT
public:
    explicit PushButtonImage(QWidget* parent = nullptr);
    QLabel* imageLabel() const { return m_label; }

private:
    QLabel* m_label;
};

// What one scan task found: the pictures under each scanned root (walk order) and,
// for device roots, the subfolders the root's watcher should follow.
struct FileBrowseScanResult
{
    std::map<QString, std::vector<QString>> pictures;
    std::map<QString, QStringList> folders;
};

class KORVOWIDGETS_EXPORT FileBrowseWidget : public Zelk::Widgets::FramelessDialog
{
    Q_OBJECT
public:
    ~FileBrowseWidget() override;

    static QString openScanFileBrowse(QWidget* parent);
    static FileBrowseWidget* getInstance();
    static QString getSelectFile();

    static bool m_bScanFlage;
    static QStringList m_strFileListFormat;
    static QStringList m_strListRootPath;
    static QString m_strSelectFilePath;

    virtual void retranslateUi();

    // The flat picture list the pages show and its page count.
    const std::vector<QString>& pictureFiles() const { return m_pictureList; }
    int pageCount() const { return m_pageCount; }
    int currentPage() const { return m_curPage; }
    // True while a change waits for its delay to rescan its root.
    bool isRescanPending() const;
    // Stops a running scan within a folder entry or two and waits for it; no scan starts
    // afterwards. The destructor and the application's quit call it.
    void stopScans();

signals:
    void signal_UpdateInfo(const QString& strInfo);
    void signal_SCanFinished();
    void signal_ScanResult(quint64 generation, const Korvo::Widgets::FileBrowseScanResult& result);

public slots:
    void slot_OkButton();
    void slot_CancelButton();
    void slot_ButtonSelect(QAbstractButton* pItem);
    void slot_PageUp();
    void slot_PageDown();
    void slot_ScanFinished();
    void slot_qzDeviceDirectoryChange(const QString& path);
    void slot_qzDeviceFileUpdate();
    void slot_qzDeviceFileScan();
    void slot_USBdiskDirectoryChange(const QString& path);

protected:
    explicit FileBrowseWidget(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    // Roots and rescan delay injectable: device roots, the USB-disk root, the delay in ms.
    FileBrowseWidget(const QStringList& deviceRoots, const QString& usbRoot, int rescanDelayMs,
                     QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void construct(const QStringList& deviceRoots, const QString& usbRoot);
    void createWidget();
    void initParamer(const QStringList& deviceRoots, const QString& usbRoot);
    void initSystemWatcher();
    void setCurPage(int page);
    void displayPicture();
    void setOkCancelButtonAutoDefault(bool flag);
    void SingleToFlip(const QPoint&) {}
    void applyScanResult(quint64 generation, const Korvo::Widgets::FileBrowseScanResult& result);
    void armRescan(const QString& root);
    void rebuildFlatList(const Korvo::Widgets::FileBrowseScanResult& fresh);

    static FileBrowseWidget* m_Instance;

    QMutex m_pageLock;
    std::map<QString, std::vector<QString>> m_pictureLists;
    std::vector<QString> m_pictureList;
    std::map<QString, QFileSystemWatcher*> m_watchers;
    QSet<QTimer*> m_rescanTimers;
    QString m_usbRoot;
    QToolButton* m_pageUp = nullptr;
    QToolButton* m_pageDown = nullptr;
    QLabel* m_pageLabel = nullptr;
    Zelk::Utils::FlowLayout* m_flowLayout = nullptr;
    QButtonGroup* m_group = nullptr;
    int m_itemsPerPage = 12;
    int m_pageCount = 1;
    int m_curPage = 0;
    int m_rescanDelayMs = 2500;
    quint64 m_generation = 0;
    quint64 m_flagGeneration = 0;
    std::atomic<bool> m_stopScans{false};
    QThreadPool m_pool;
};

} // namespace Widgets
} // namespace Korvo

Q_DECLARE_METATYPE(Korvo::Widgets::FileBrowseScanResult)
