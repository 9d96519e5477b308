/*
 * Declares the frame that holds a file dialog's widgets together with the state behind them:
 * current directory, name filters, accept and file modes, and a shared disk watcher. The
 * FileDialogEx it serves comes in through the constructor and is kept as a plain pointer. Slots
 * for navigation, selection, filter and disk changes sit beside the setters, so signals and direct
 * calls can work on the same fields.
 */
#pragma once
// The visible content and the state of FileDialogEx.

#include <korvowidgets/filedialogex.h>

#include <QFileDialog>
#include <QFrame>
#include <QPointer>
#include <QStringList>

#include <memory>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QToolButton;

namespace Korvo {
namespace Utils {
// A forward declaration is enough for the shared_ptr member, which captures its deleter when it is
// created.
class UDiskWatcher;
}
namespace Widgets {

class FileDialogExRightListModel;
class UDiskListWidget;

namespace Internal {

class KORVOWIDGETS_EXPORT FileDialogExPrivate : public QFrame
{
    Q_OBJECT
public:
    FileDialogExPrivate(FileDialogEx* owner, const QString& directory, const QString& caption,
                        const QString& fileName, const QString& filter);
    ~FileDialogExPrivate() override;

    void init();
    void createConnections();
    void setFileMode(QFileDialog::FileMode mode);
    void setAcceptMode(QFileDialog::AcceptMode mode);
    void setNameFilters(const QStringList& filters);
    QStringList selectedFiles() const;
    void accept();
    void navigateTo(const QString& path);
    QStringList typedFileNames() const;
    QStringList absoluteFileNames(const QStringList& names) const;
    void notifyFilesSelected(const QStringList& files);
    void updateSaveFileName();
    static QString toSlashSeparators(const QString& name);
    static int maxFileNameLength(const QString& path);
    static QString elideText(const QString& text, const QFont& font, int width);

    QString m_defaultFileName;
    QString m_directory;
    QString m_filter;
    QString m_caption;
    // QPointer does not keep the view or the model alive; it turns null when the object is
    // destroyed, so test it before use.
    QPointer<QListView> m_listView;
    QPointer<FileDialogExRightListModel> m_model;
    QFileDialog::AcceptMode m_acceptMode = QFileDialog::AcceptOpen;
    QFileDialog::FileMode m_fileMode = QFileDialog::AnyFile;
    // Guarded because the receiver may be deleted while this object lives on; it then reads as
    // null, while the two names below keep their text.
    QPointer<QObject> m_receiver;
    QByteArray m_member;
    QByteArray m_signal;
    std::shared_ptr<Korvo::Utils::UDiskWatcher> m_watcher;
    bool m_useDefaultCaption = false;
    QString m_currentDirectory;
    QStringList m_currentPatterns;
    QStringList m_nameFilters;
    // Not guarded by a QPointer, so it must not be used once the owner is destroyed.
    FileDialogEx* m_owner;

    // The form.
    QToolButton* btnRefresh = nullptr;
    // The form pointers start as null and can be used only after they have been assigned.
    QLabel* label_4 = nullptr;
    UDiskListWidget* frameUDiskList = nullptr;
    QLabel* labelPathIcon = nullptr;
    QLabel* labelPath = nullptr;
    QPushButton* btnEnter = nullptr;
    QPushButton* btnMultiCheck = nullptr;
    QListView* listViewRight = nullptr;
    QLabel* label_3 = nullptr;
    QLineEdit* fileNameEdit = nullptr;
    QLabel* fileTypeLabel = nullptr;
    QComboBox* fileTypeCombo = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

public slots:
    // Two overloads share this name, so a connect by member pointer has to pick one with qOverload
    // or a cast.
    void enterDirectory(const QModelIndex& index);
    void enterDirectory();
    void setCurrentDirectory(const QString& strDirectory);
    QStringList userSelectedFiles() const;
    void selectionChange();
    void updateOkButton();
    void updateOkButtonText(bool saveAsOnFolder = false);
    void autoCompleteFileName(const QString& text);
    void useNameFilter(int index);
    void slotUDiskChanged();
    void slotFrameUDiskListItemToggled(QAbstractButton* button, bool b);
    void slotButtonRefreshClicked();

private:
    void setupForm();
    void reloadCurrentDirectory();
    void updatePathLabel(const QString& path);
    bool isDirectoryMode() const;
    bool isExistingFileMode() const;
    QDir::Filters entryTypes() const;
    void fillFilterCombo();
};

} // namespace Internal
} // namespace Widgets
} // namespace Korvo
