/*
 * Lists one folder into a Qt item model and lets a delegate toggle a check mark on each row.
 * entryDirectory queries folders first, then files, and for each result adds a FileEntry record
 * and a matching row. data and setData work on the records by row number, so records and rows must
 * keep the same order and count. The root path and name filters are read only while listing, so
 * set them before calling entryDirectory.
 */
#include "filedialogexrightlistmodel.h"

#include <korvoutils/icon.h>

#include <QDebug>
#include <QElapsedTimer>
#include <QMouseEvent>

namespace Korvo {
namespace Widgets {

namespace {

QIcon themed(const char* name)
{
    return Korvo::Utils::Icon::fromTheme(QLatin1String(name), QString());
}

} // namespace

// The model starts empty and the icons are loaded once here, to be shared by all entries; rows
// appear only through entryDirectory.
FileDialogExRightListModel::FileDialogExRightListModel(const QString&, QObject* parent)
    : QStandardItemModel(parent)
    , m_dir(QString())
    , m_returnIcon(themed("icon_setting_u_return_normal_2x"))
    , m_folderIcon(themed("icon_setting_u_file_normal"))
    , m_imageIcon(themed("icon_setting_u_image_normal_2x"))
    , m_videoIcon(themed("icon_setting_u_video_normal_2x"))
    , m_wordIcon(themed("icon_setting_u_word_normal_2x"))
    , m_sheetIcon(themed("icon_setting_u_execl_normal_2x"))
    , m_pptIcon(themed("icon_setting_u_ppt_normal_2x"))
    , m_zipIcon(themed("icon_setting_u_zip_normal_2x"))
    , m_upIcon(themed("icon_setting_u_up_2x"))
    , m_otherIcon(themed("icon_setting_u_orther_2x"))
    , m_projectIcon(themed("icon_setting_u_korvo_2x"))
{
}

FileDialogExRightListModel::~FileDialogExRightListModel()
{
    clearEntries();
}

void FileDialogExRightListModel::clearEntries()
{
    qDeleteAll(m_entries);
    m_entries.clear();
}

// Rows go before the records, so no row is left pointing at a deleted record. The base clear is
// not virtual, so call this one through the derived type, or the records stay behind.
void FileDialogExRightListModel::clear()
{
    QStandardItemModel::clear();
    clearEntries();
}

// The canonical path resolves links and "..", so after entering "/media/u/a/.." this gives
// "/media/u". A default QDir stands for the working directory, which is why that path is reported
// as empty: it means no folder has been entered.
QString FileDialogExRightListModel::currentPath() const
{
    const QString path = m_dir.canonicalPath();
    return path == QDir(QString()).canonicalPath() ? QString() : path;
}

// Only the text after the last dot counts, in lower case: "a.tar.ZIP" gives "zip" and the zip
// icon. A name without a dot has an empty suffix and falls through to the general icon.
QIcon FileDialogExRightListModel::iconForFile(const QFileInfo& info) const
{
    const QString name = info.fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot < 0 ? QString() : name.mid(dot + 1).toLower();
    static const QStringList image = {"jpg", "jpeg", "png", "bmp"};
    static const QStringList video = {"mp4", "avi", "flv"};
    static const QStringList word = {"docx", "doc"};
    static const QStringList sheet = {"xlsx", "xls"};
    static const QStringList ppt = {"pptx", "ppt"};
    static const QStringList project = {"korvopro", "korvo"};
    if (image.contains(suffix))
        return m_imageIcon;
    if (video.contains(suffix))
        return m_videoIcon;
    if (word.contains(suffix))
        return m_wordIcon;
    if (sheet.contains(suffix))
        return m_sheetIcon;
    if (ppt.contains(suffix))
        return m_pptIcon;
    if (suffix == QLatin1String("zip"))
        return m_zipIcon;
    if (project.contains(suffix))
        return m_projectIcon;
    if (suffix == QLatin1String("img"))
        return m_upIcon;
    return m_otherIcon;
}

void FileDialogExRightListModel::entryDirectory(const QString& path, QDir::Filters filters)
{
    // An empty path keeps the current listing, whereas a missing folder below leaves the model
    // cleared.
    if (path.isEmpty())
        return;
    clear();
    m_dir = QDir(path);
    if (!m_dir.exists())
        return;
    QElapsedTimer timer;
    timer.start();
    // The root is recognised by comparing text, so the path must be spelled exactly as it was
    // given to setRootPath. At the root ".." is left out; elsewhere NoDot keeps it as the way up.
    const QDir::Filters folderQuery = path == m_rootPath ? (QDir::AllDirs | QDir::NoDotAndDotDot)
                                                         : (QDir::AllDirs | QDir::NoDot);
    QDir folders(path);
    folders.setNameFilters({});
    QFileInfoList all = folders.entryInfoList(folderQuery, QDir::NoSort);
    qDebug() << "*****QDir::entryInfoList Elapse === " << timer.elapsed() << "ms";
    // Without name filters only folders are shown. NoFilter is -1 and has every bit set, so it
    // would pass the mask test and needs its own comparison.
    if (!m_nameFilters.isEmpty() && filters != QDir::NoFilter && (filters & QDir::TypeMask)) {
        QDir files(path);
        files.setNameFilters(m_nameFilters);
        // Folders come from the query above; this one lists files only.
        all += files.entryInfoList((filters & ~QDir::Dirs & ~QDir::AllDirs) | QDir::Files, QDir::NoSort);
    }
    timer.restart();
    for (const QFileInfo& info : all) {
        auto* entry = new FileEntry;
        entry->path = info.absoluteFilePath();
        entry->name = info.fileName();
        if (info.isDir()) {
            entry->isParentEntry = entry->name == QLatin1String("..");
            entry->icon = entry->isParentEntry ? m_returnIcon : m_folderIcon;
            // Qt cleans "folder/.." to the parent; the entry keeps the listed folder's form.
            if (entry->isParentEntry)
                entry->path = m_dir.absolutePath() + QStringLiteral("/..");
        } else if (info.isFile()) {
            entry->icon = iconForFile(info);
        }
        // The record must exist before appendRow, because the insertion signal can make a view
        // call data for the new row at once.
        m_entries.append(entry);
        auto* item = new QStandardItem;
        item->setData(0, CheckRole);
        item->setData(entry->icon, Qt::DecorationRole);
        item->setData(entry->name, Qt::DisplayRole);
        item->setData(entry->path, FullPathRole);
        item->setData(entry->isParentEntry, ParentEntryRole);
        appendRow(item);
    }
    qDebug() << "*****allList.size() == " << all.size() << "  *****allList Elapse === " << timer.elapsed() << "ms";
}

// Compares with the path stored in the item at listing time, by exact text. The parent row is
// therefore found only under its "/.." form.
QModelIndex FileDialogExRightListModel::indexOfPath(const QString& path) const
{
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex i = index(row, 0);
        if (QStandardItemModel::data(i, FullPathRole).toString() == path)
            return i;
    }
    return QModelIndex();
}

// The pointer stays owned by the model and is valid only until the next clear or entryDirectory.
FileEntry* FileDialogExRightListModel::entryAt(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return nullptr;
    return m_entries[index.row()];
}

QVariant FileDialogExRightListModel::data(const QModelIndex& index, int role) const
{
    FileEntry* entry = entryAt(index);
    if (!entry)
        return QVariant(false);
    switch (role) {
    case Qt::DisplayRole:
        // The translated label exists only for display; the record keeps "..".
        return entry->isParentEntry ? tr("Go to parent") : entry->name;
    case Qt::DecorationRole:
        return entry->icon;
    case Qt::SizeHintRole:
        return QSize(130, 114);
    case CheckRole:
        return entry->checkState;
    case ParentEntryRole:
        return entry->isParentEntry;
    case FullPathRole:
        return entry->path;
    default:
        return QStandardItemModel::data(index, role);
    }
}

bool FileDialogExRightListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Changes reach the record, not the item's own copy. The default EditRole is not handled and
    // returns false.
    FileEntry* entry = entryAt(index);
    if (!entry)
        return false;
    switch (role) {
    case Qt::DisplayRole:
        entry->name = value.toString();
        return true;
    case Qt::DecorationRole:
        entry->icon = value.canConvert<QIcon>() ? value.value<QIcon>() : QIcon();
        return true;
    case CheckRole:
        // Stored as 0 or 2, the values of Qt::Unchecked and Qt::Checked.
        entry->checkState = value.toBool() ? 2 : 0;
        return true;
    case ParentEntryRole:
        entry->isParentEntry = value.toBool();
        return true;
    case FullPathRole:
        entry->path = value.toString();
        return true;
    default:
        return false;
    }
}

Qt::ItemFlags FileDialogExRightListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return QStandardItemModel::flags(index);
    // Rows are neither editable nor user-checkable, so the base delegate does not toggle them
    // itself; the press handling in FileDialogCheckBoxDelegate does.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

void FileDialogExRightListModel::onStateChanged(Qt::CheckState state)
{
    // PartiallyChecked is not equal to Checked, so it clears the marks.
    for (int row = 0; row < rowCount(); ++row)
        setData(index(row, 0), state == Qt::Checked, CheckRole);
}

FileDialogCheckBoxDelegate::FileDialogCheckBoxDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

bool FileDialogCheckBoxDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                             const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // A double click sends one press and then MouseButtonDblClick, so it toggles only once.
    if (event->type() == QEvent::MouseButtonPress && index.column() == 0) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (option.rect.contains(mouse->pos())) {
            const bool checked = model->data(index, FileDialogExRightListModel::CheckRole).toBool();
            model->setData(index, !checked, FileDialogExRightListModel::CheckRole);
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

void FileDialogCheckBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    QStyleOptionViewItem copy(option);
    initStyleOption(&copy, index);
    // The option is const, so the focus flag is removed from a copy.
    if (option.state & QStyle::State_HasFocus)
        copy.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, copy, index);
}

QSize FileDialogCheckBoxDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    // Replaces the base implementation, which would read the model's SizeHintRole of 130 by 114.
    return QSize(104, 98);
}

} // namespace Widgets
} // namespace Korvo
