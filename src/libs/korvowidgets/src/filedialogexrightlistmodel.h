#pragma once
// One folder of a USB disk for the file dialog: subfolders (with a "Go to parent" entry
// except at the root path), then the files matching the name filters, each with an icon
// by file type.

#include <korvowidgets/korvowidgets_global.h>

#include <QDir>
#include <QIcon>
#include <QStandardItemModel>
#include <QStringList>
#include <QStyledItemDelegate>

namespace Korvo {
namespace Widgets {

struct FileEntry
{
    QString path;
    QString name;
    QIcon icon;
    int checkState = 0;
    bool isParentEntry = false;
};

class KORVOWIDGETS_EXPORT FileDialogExRightListModel : public QStandardItemModel
{
    Q_OBJECT
public:
    enum Roles { CheckRole = Qt::UserRole + 101, ParentEntryRole = Qt::UserRole + 103, FullPathRole = Qt::UserRole + 104 };

    FileDialogExRightListModel(const QString& path, QObject* parent = nullptr);
    ~FileDialogExRightListModel() override;

    void entryDirectory(const QString& path, QDir::Filters filters);
    void setNameFilters(const QStringList& filters) { m_nameFilters = filters; }
    QStringList nameFilters() const { return m_nameFilters; }
    void setRootPath(const QString& path) { m_rootPath = path; }
    QString rootPath() const { return m_rootPath; }
    QString currentPath() const;
    QModelIndex indexOfPath(const QString& path) const;
    // Clears the rows and the records.
    void clear();

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

public slots:
    void onStateChanged(Qt::CheckState state);

private:
    QIcon iconForFile(const QFileInfo& info) const;
    FileEntry* entryAt(const QModelIndex& index) const;
    void clearEntries();

    QList<FileEntry*> m_entries;
    QString m_rootPath;
    QDir m_dir;
    QStringList m_nameFilters;
    QIcon m_returnIcon;
    QIcon m_folderIcon;
    QIcon m_imageIcon;
    QIcon m_videoIcon;
    QIcon m_wordIcon;
    QIcon m_sheetIcon;
    QIcon m_pptIcon;
    QIcon m_zipIcon;
    QIcon m_upIcon;
    QIcon m_otherIcon;
    QIcon m_projectIcon;
};

// Toggles the model's check role with a mouse press; paints without a focus frame.
class KORVOWIDGETS_EXPORT FileDialogCheckBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit FileDialogCheckBoxDelegate(QObject* parent = nullptr);
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace Widgets
} // namespace Korvo
