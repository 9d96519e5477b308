/*
 * Runs a modal dialog for choosing files or folders on a USB disk: the public class forwards to a
 * private frame that holds the widgets and the state. A disk change reported by the watcher
 * refills the disk list, the checked disk sets the model's root, and the entries picked there are
 * mirrored in the name edit, while typed names select entries in turn. selectedFiles() reduces
 * selection, text and listed folder to paths, which accept() checks before it emits signals and
 * closes. The static functions wrap one run of this. init() has to come before
 * createConnections(), and both before any setter.
 */
#include "filedialogex_p.h"

#include "filedialogexrightlistmodel.h"
#include "udisklistwidget.h"

#include <korvowidgets/theming.h>

#include <korvoutils/icon.h>
#include <korvoutils/udiskwatcher.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

#include <cerrno>
#include <unistd.h>

// Mode 4 (DirectoryOnly) is part of this dialog's interface, though Qt marks it deprecated.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

namespace Korvo {
namespace Widgets {
namespace Internal {

namespace {

// Draws a one-pixel line: the minimum and maximum sizes pin the thickness to 1 and leave the
// length to the layout. The vertical form swaps the two axes.
QFrame* separator(QWidget* parent, const char* name, bool horizontal)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    f->setFrameShape(QFrame::StyledPanel);
    if (horizontal) {
        f->setMinimumSize(0, 1);
        f->setMaximumSize(16777215, 1);
        f->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    } else {
        f->setMinimumSize(1, 0);
        f->setMaximumSize(1, 16777215);
        f->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    }
    f->setProperty("isSpecialBackgroundSeparator", true);
    return f;
}

// A purely textual test, so path must already be clean and links are not followed. The added slash
// keeps siblings apart: with folder /media/u1, /media/u1/a passes but /media/u10/a does not. A
// folder of / already ends in a slash and is not given a second one, which no clean path would
// match.
bool isUnderFolder(const QString& path, const QString& folder)
{
    const QString f = QDir::cleanPath(folder);
    return path == f || path.startsWith(f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/'));
}

} // namespace

// Stores the arguments but builds no child widgets; they exist once init() has run. The frame
// starts without a parent and gets one when init() puts it in the owner's layout.
FileDialogExPrivate::FileDialogExPrivate(FileDialogEx* owner, const QString& directory, const QString& caption,
                                         const QString& fileName, const QString& filter)
    : QFrame(nullptr)
    , m_defaultFileName(fileName)
    , m_directory(directory)
    , m_filter(filter)
    , m_caption(caption)
    , m_owner(owner)
{
    setStyleSheet(Theming::themedStyleSheet(QStringLiteral(":/darkstyle/navisliderframe.css")));
}

FileDialogExPrivate::~FileDialogExPrivate() = default;

// Builds widgets and layouts only, with no behaviour: the disk column on the left, path row and
// file view on the right, name and type rows with OK and Cancel below. Inner layouts are created
// without a parent because addLayout() gives them one.
void FileDialogExPrivate::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FileDialogEx"));
    resize(1017, 722);
    setProperty("sizeGripEnabled", true);

    auto* vl3 = new QVBoxLayout(this);
    vl3->setObjectName(QStringLiteral("verticalLayout_3"));
    vl3->setSpacing(0);
    vl3->setContentsMargins(0, 0, 0, 0);
    auto* hl3 = new QHBoxLayout;
    hl3->setObjectName(QStringLiteral("horizontalLayout_3"));
    hl3->setSpacing(0);

    auto* vl = new QVBoxLayout;
    vl->setObjectName(QStringLiteral("verticalLayout"));
    vl->setSpacing(0);
    auto* hl = new QHBoxLayout;
    hl->setObjectName(QStringLiteral("horizontalLayout"));
    hl->setContentsMargins(8, 0, 8, 0);
    label_4 = new QLabel(FileDialogEx::tr("USB Disks"), this);
    label_4->setObjectName(QStringLiteral("label_4"));
    label_4->setMinimumSize(0, 36);
    label_4->setMaximumSize(16777215, 32);
    btnRefresh = new QToolButton(this);
    btnRefresh->setObjectName(QStringLiteral("btnRefresh"));
    btnRefresh->setMinimumSize(28, 28);
    btnRefresh->setIconSize(QSize(20, 17));
    hl->addWidget(label_4);
    hl->addItem(new QSpacerItem(40, 20, QSizePolicy::Preferred, QSizePolicy::Minimum));
    hl->addWidget(btnRefresh);
    vl->addLayout(hl);
    vl->addWidget(separator(this, "frame_2", true));
    frameUDiskList = new UDiskListWidget(this);
    frameUDiskList->setObjectName(QStringLiteral("frameUDiskList"));
    frameUDiskList->setMinimumSize(172, 0);
    frameUDiskList->setMaximumSize(172, 16777215);
    frameUDiskList->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    frameUDiskList->setFrameShape(QFrame::StyledPanel);
    frameUDiskList->setFrameShadow(QFrame::Raised);
    vl->addWidget(frameUDiskList);
    hl3->addLayout(vl);
    hl3->addWidget(separator(this, "frame_4", false));

    auto* vl2 = new QVBoxLayout;
    vl2->setObjectName(QStringLiteral("verticalLayout_2"));
    vl2->setSpacing(0);
    auto* hl2 = new QHBoxLayout;
    hl2->setObjectName(QStringLiteral("horizontalLayout_2"));
    hl2->setSpacing(8);
    hl2->setContentsMargins(8, 0, 40, 0);
    labelPathIcon = new QLabel(this);
    labelPathIcon->setObjectName(QStringLiteral("labelPathIcon"));
    labelPathIcon->setFixedSize(20, 17);
    labelPath = new QLabel(this);
    labelPath->setObjectName(QStringLiteral("labelPath"));
    QSizePolicy pathPolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    pathPolicy.setHorizontalStretch(200);
    labelPath->setSizePolicy(pathPolicy);
    labelPath->setMinimumSize(586, 36);
    labelPath->setMaximumSize(16777215, 32);
    labelPath->setWordWrap(false);
    labelPath->setMargin(8);
    btnEnter = new QPushButton(FileDialogEx::tr("Open"), this);
    btnEnter->setObjectName(QStringLiteral("btnEnter"));
    btnMultiCheck = new QPushButton(FileDialogEx::tr("MutiSelect"), this);
    btnMultiCheck->setObjectName(QStringLiteral("btnMultiCheck"));
    for (QPushButton* b : {btnEnter, btnMultiCheck}) {
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        b->setMinimumSize(17, 28);
        b->setIconSize(QSize(20, 17));
    }
    hl2->addWidget(labelPathIcon);
    hl2->addWidget(labelPath);
    hl2->addWidget(btnEnter);
    hl2->addWidget(btnMultiCheck);
    vl2->addLayout(hl2);
    vl2->addWidget(separator(this, "frame_3", true));
    listViewRight = new QListView(this);
    listViewRight->setObjectName(QStringLiteral("listViewRight"));
    listViewRight->setStyleSheet(QStringLiteral("border: none;\nbackground-color: #393A3F;\n"));
    vl2->addWidget(listViewRight);
    hl3->addLayout(vl2);
    vl3->addLayout(hl3);
    vl3->addWidget(separator(this, "frame", true));

    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(8);
    int left = 0;
    // Only the left margin is read back, so the style's own value survives while the other three
    // are replaced.
    grid->getContentsMargins(&left, nullptr, nullptr, nullptr);
    grid->setContentsMargins(left, 10, 20, 10);
    label_3 = new QLabel(FileDialogEx::tr("File Name:"), this);
    label_3->setObjectName(QStringLiteral("label_3"));
    label_3->setLayoutDirection(Qt::LeftToRight);
    label_3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fileNameEdit = new QLineEdit(this);
    fileNameEdit->setObjectName(QStringLiteral("fileNameEdit"));
    fileNameEdit->setContextMenuPolicy(Qt::ActionsContextMenu);
    fileTypeLabel = new QLabel(FileDialogEx::tr("File Type:"), this);
    fileTypeLabel->setObjectName(QStringLiteral("fileTypeLabel"));
    fileTypeLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    fileTypeLabel->setLayoutDirection(Qt::LeftToRight);
    fileTypeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fileTypeCombo = new QComboBox(this);
    fileTypeCombo->setObjectName(QStringLiteral("fileTypeCombo"));
    fileTypeCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    btnOK = new QPushButton(FileDialogEx::tr("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = new QPushButton(FileDialogEx::tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    grid->addItem(new QSpacerItem(100, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 0);
    grid->addWidget(label_3, 0, 1);
    grid->addWidget(fileNameEdit, 0, 2);
    grid->addWidget(btnOK, 0, 3);
    grid->addWidget(fileTypeLabel, 1, 1);
    grid->addWidget(fileTypeCombo, 1, 2);
    grid->addWidget(btnCancel, 1, 3);
    vl3->addLayout(grid);
}

// Fills in the behaviour of the widgets and fits the frame into the owner. It also creates the
// model, the view's selection model and the watcher, which createConnections() dereferences.
void FileDialogExPrivate::init()
{
    setupForm();
    setFocusPolicy(Qt::StrongFocus);
    btnRefresh->setProperty("uDisRefresh", true);
    btnRefresh->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("icon_setting_u_refresh"), QString()));
    btnMultiCheck->setEnabled(false);
    btnMultiCheck->hide();
    labelPathIcon->setPixmap(QPixmap(Korvo::Utils::Icon::imageFileName(QStringLiteral("icon_setting_u_file_path"), QString())));
    btnEnter->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("icon_setting_u_file_normal"), QString()));
    btnEnter->setEnabled(false);
    fileNameEdit->setInputMethodHints(Qt::ImhNoPredictiveText);

    listViewRight->setProperty("FileListView", true);
    m_listView = listViewRight;
    listViewRight->setViewMode(QListView::IconMode);
    listViewRight->setLayoutMode(QListView::SinglePass);
    listViewRight->setResizeMode(QListView::Adjust);
    listViewRight->setWrapping(true);
    listViewRight->setWordWrap(true);
    listViewRight->setTextElideMode(Qt::ElideRight);
    // The view takes no keyboard focus, so a click on an entry leaves it where it was.
    // selectionChange() and autoCompleteFileName() both decide by whether the name edit has focus.
    listViewRight->setFocusPolicy(Qt::NoFocus);
    listViewRight->setIconSize(QSize(44, 47));

    // setModel() also gives the view a new selection model. Setting another model later would
    // leave the connection made in createConnections() on the old one.
    m_model = new FileDialogExRightListModel(m_currentDirectory, this);
    listViewRight->setModel(m_model);
    m_model->setNameFilters(m_currentPatterns);

    // The watcher has no QObject parent, so the shared pointer alone decides its lifetime. The
    // custom deleter uses deleteLater(), which puts the deletion off until the event loop runs
    // instead of destroying the object inside one of its own signals.
    if (!m_watcher)
        m_watcher = std::shared_ptr<Korvo::Utils::UDiskWatcher>(new Korvo::Utils::UDiskWatcher(nullptr),
                                                                 [](QObject* o) { o->deleteLater(); });

    fileTypeCombo->setDuplicatesEnabled(false);
    fileTypeCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    fileTypeCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* layout = new QVBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(this);
    m_owner->setProperty("isFileDialogEx", true);
    m_owner->setFocusPolicy(Qt::StrongFocus);
    m_owner->setLayout(layout);
    m_owner->setDialogMovable(true);
    m_owner->setDialogResizable(false);
    m_owner->setMaxButtonVisible(false);
    m_owner->setCloseButtonVisible(true);
    m_owner->setBottomBarVisible(false);
    m_owner->setOKButtonVisible(false);
    m_owner->setCancelButtonVisible(false);
    m_owner->setWindowTitle(m_caption);
}

void FileDialogExPrivate::createConnections()
{
    connect(listViewRight, &QListView::doubleClicked, this, qOverload<const QModelIndex&>(&FileDialogExPrivate::enterDirectory));
    connect(listViewRight->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FileDialogExPrivate::selectionChange);
    // OK goes to the owner's accept(), which hands over to accept() of this class for the checks.
    // Cancel closes without any.
    connect(btnOK, &QPushButton::clicked, m_owner, &FileDialogEx::accept);
    connect(btnCancel, &QPushButton::clicked, m_owner, &FileDialogEx::reject);
    // Qt calls slots in the order they were connected. The typed text must first be matched to
    // entries, because updateOkButton() judges the files by the selection that this match leaves
    // behind.
    connect(fileNameEdit, &QLineEdit::textChanged, this, &FileDialogExPrivate::autoCompleteFileName);
    connect(fileNameEdit, &QLineEdit::textChanged, this, &FileDialogExPrivate::updateOkButton);
    connect(fileTypeCombo, qOverload<int>(&QComboBox::activated), this, &FileDialogExPrivate::useNameFilter);
    connect(m_watcher.get(), &Korvo::Utils::UDiskWatcher::signalUDiskChanged, this, &FileDialogExPrivate::slotUDiskChanged);
    connect(frameUDiskList, &UDiskListWidget::itemToggled, this, &FileDialogExPrivate::slotFrameUDiskListItemToggled);
    connect(btnRefresh, &QToolButton::clicked, this, &FileDialogExPrivate::slotButtonRefreshClicked);
    connect(btnEnter, &QPushButton::clicked, this, qOverload<>(&FileDialogExPrivate::enterDirectory));
}

bool FileDialogExPrivate::isDirectoryMode() const
{
    return m_fileMode == QFileDialog::Directory || m_fileMode == QFileDialog::DirectoryOnly;
}

bool FileDialogExPrivate::isExistingFileMode() const
{
    return m_fileMode == QFileDialog::ExistingFile || m_fileMode == QFileDialog::ExistingFiles;
}

// Read afresh for each listing by setCurrentDirectory() and navigateTo(), so the flags follow the
// current mode: none in the directory modes, QDir::Files in the others.
QDir::Filters FileDialogExPrivate::entryTypes() const
{
    return isDirectoryMode() ? QDir::Filters() : QDir::Filters(QDir::Files);
}

// ---- file types ----

void FileDialogExPrivate::setNameFilters(const QStringList& filters)
{
    // simplified() trims the ends and reduces runs of white space to one space. cleanFilterList()
    // splits at single spaces, so a double space left in "Images (*.png  *.jpg)" would produce an
    // empty pattern between the two.
    QStringList cleaned;
    for (const QString& f : filters)
        cleaned << f.simplified();
    m_nameFilters = cleaned;
    fillFilterCombo();
}

void FileDialogExPrivate::fillFilterCombo()
{
    fileTypeCombo->clear();
    if (m_nameFilters.isEmpty())
        return;
    // Row i of the combo is m_nameFilters[i], because the combo was cleared first. Adding items
    // does not emit activated(), which reports user choices only, so the first filter has to be
    // applied by hand.
    fileTypeCombo->addItems(m_nameFilters);
    useNameFilter(0);
}

// Takes a combo row and turns it into the patterns for the model. A row just past the known
// filters, such as row 2 with two filters, stands for an extra item at the end of the combo and
// uses that item's text; any other row out of range gives an empty choice.
void FileDialogExPrivate::useNameFilter(int index)
{
    QStringList filters = m_nameFilters;
    if (index == filters.size() && fileTypeCombo->count() > 0)
        filters << fileTypeCombo->itemText(fileTypeCombo->count() - 1);
    const QString chosen = index >= 0 && index < filters.size() ? filters.at(index) : QString();
    // The pattern list is left empty only when there are no filters at all, since splitting an
    // empty string would give a list holding one empty pattern. It must be set before the reload,
    // which passes it to the model.
    m_currentPatterns = chosen.isEmpty() && filters.isEmpty() ? QStringList() : FileDialogEx::cleanFilterList(chosen);
    reloadCurrentDirectory();
    updateSaveFileName();
}

// Goes through navigateTo() so that the path label and the Open button are reset along with the
// listing. Before a disk is listed there is nothing to reload, and the new patterns wait in
// m_currentPatterns for the next listing.
void FileDialogExPrivate::reloadCurrentDirectory()
{
    if (m_model && !m_model->currentPath().isEmpty())
        navigateTo(m_model->currentPath());
}

// ---- modes ----

void FileDialogExPrivate::setFileMode(QFileDialog::FileMode mode)
{
    // Has to be read before m_fileMode changes: it tells a return from a directory mode, where the
    // combo must be rebuilt, from a switch between two file modes, where the user's chosen type
    // should stay.
    const bool wasDirectoryMode = isDirectoryMode();
    m_fileMode = mode;
    listViewRight->setSelectionMode(mode == QFileDialog::ExistingFiles ? QAbstractItemView::ExtendedSelection
                                                                       : QAbstractItemView::SingleSelection);
    if (isDirectoryMode()) {
        // The combo's entries give way to one fixed label, while m_nameFilters keeps the real
        // filters for the way back.
        fileTypeCombo->clear();
        fileTypeCombo->addItem(FileDialogEx::tr("Directories"));
        fileTypeCombo->setEnabled(false);
    } else if (wasDirectoryMode) {
        // Back to files: the file types return.
        fileTypeCombo->setEnabled(true);
        fillFilterCombo();
    }
    updateOkButton();
}

void FileDialogExPrivate::setAcceptMode(QFileDialog::AcceptMode mode)
{
    m_acceptMode = mode;
    m_owner->setAttribute(Qt::WA_DontShowOnScreen, false);
    btnOK->setEnabled(false);
    // Recomputes both the state and the caption of the button, since the caption depends on the
    // accept mode. updateSaveFileName() comes after it and may put a default name in the edit,
    // which triggers another update through textChanged.
    updateOkButton();
    updateSaveFileName();
}

// ---- disks ----

void FileDialogExPrivate::slotButtonRefreshClicked()
{
    m_watcher->refreshUDisk();
}

void FileDialogExPrivate::slotUDiskChanged()
{
    QList<UDisk> disks;
    m_watcher->udiskPorts(disks);
    // The chosen disk and folder stay while that disk is still present.
    UDiskListWidgetItem* was = frameUDiskList->checkedItem();
    // The path is copied out before setUDisks() refills the list, as the item behind the pointer
    // need not outlive that. The folder is likewise read before the model is given a new root.
    const QString keptDisk = was ? was->path() : QString();
    const QString keptFolder = m_model ? m_model->currentPath() : QString();
    frameUDiskList->setUDisks(disks);
    if (disks.isEmpty()) {
        m_model->clear();
        fileNameEdit->setText(QString());
        labelPath->setText(QString());
        // selectedFiles() and absoluteFileNames() fall back on this field when the model lists
        // nothing. Left set, it would place typed names on a disk that is gone.
        m_currentDirectory.clear();
        return;
    }
    bool present = false;
    for (const UDisk& d : disks)
        present = present || d.second == keptDisk;
    if (present) {
        for (UDiskListWidgetItem* item : frameUDiskList->items())
            if (item->path() == keptDisk)
                frameUDiskList->setActivatedItem(item, false);
        // Puts the model's root and listing back at the top of the disk. If the folder shown
        // before no longer qualifies, this is what the user is left with.
        setCurrentDirectory(keptDisk);
        // The folder is compared with the disk's path after links are resolved. If the disk path
        // were a link to /run/u1, a listed folder /run/u1/docs would still be recognised as lying
        // on it.
        const QString diskCanonical = QFileInfo(keptDisk).canonicalFilePath();
        if (!keptFolder.isEmpty() && keptFolder != diskCanonical && QFileInfo(keptFolder).isDir()
            && isUnderFolder(keptFolder, diskCanonical))
            navigateTo(keptFolder);
        // Listing a folder does not itself refresh the button or the default name, so both follow
        // once the final folder is known.
        updateOkButton();
        updateSaveFileName();
        return;
    }
    // Reached when the earlier disk is gone or none was checked. The first disk is taken unless
    // the list has already checked one; listing it is left to slotFrameUDiskListItemToggled().
    if (!frameUDiskList->checkedItem())
        frameUDiskList->activateItem(disks.first().second);
}

// Switching disks can toggle two items, the one left and the one entered. Only the item that
// becomes checked may list its disk; acting on the other would bring back the old one.
void FileDialogExPrivate::slotFrameUDiskListItemToggled(QAbstractButton* button, bool b)
{
    auto* item = qobject_cast<UDiskListWidgetItem*>(button);
    if (!b || !item)
        return;
    setCurrentDirectory(item->path());
    updateOkButton();
    updateSaveFileName();
}

// Called with the path of a disk, not of a folder below it. m_currentDirectory therefore stays at
// the top of the disk while navigateTo() moves only the model's current path, and code that needs
// the listed folder asks the model first. The patterns are set before the listing is requested.
void FileDialogExPrivate::setCurrentDirectory(const QString& strDirectory)
{
    m_model->setRootPath(strDirectory);
    m_model->setNameFilters(m_currentPatterns);
    m_model->entryDirectory(strDirectory, entryTypes());
    m_currentDirectory = strDirectory;
    updatePathLabel(strDirectory);
}

// ---- browsing ----

void FileDialogExPrivate::enterDirectory(const QModelIndex& index)
{
    // Cleaning resolves dot segments, so a path such as /media/u1/docs/.. becomes /media/u1 before
    // it is shown or listed.
    const QString target =
        QDir::cleanPath(QFileInfo(index.data(FileDialogExRightListModel::FullPathRole).toString()).absoluteFilePath());
    navigateTo(target);
}

void FileDialogExPrivate::enterDirectory()
{
    // The Open button acts on exactly one real folder. Files are turned away here because
    // navigateTo() would take a file as the final choice and accept the dialog.
    const QModelIndexList selected = listViewRight->selectionModel()->selectedIndexes();
    if (selected.size() != 1)
        return;
    const QModelIndex index = selected.first();
    if (index.data(FileDialogExRightListModel::ParentEntryRole).toBool())
        return;
    if (!QFileInfo(index.data(FileDialogExRightListModel::FullPathRole).toString()).isDir())
        return;
    enterDirectory(index);
}

// Lists a folder, or accepts the dialog when the path is a file. In that case path itself is not
// passed on: accept() works the files out again from the selection and the name edit.
void FileDialogExPrivate::navigateTo(const QString& path)
{
    btnEnter->setEnabled(false);
    updatePathLabel(path);
    if (QFileInfo(path).isFile()) {
        m_owner->accept();
        return;
    }
    m_model->setNameFilters(m_currentPatterns);
    m_model->entryDirectory(path, entryTypes());
    // In a directory mode, selecting the folder docs writes "docs" in the edit. Once docs is
    // entered, that text would mean docs/docs, so it is removed.
    if (QFileInfo(path).fileName() == fileNameEdit->text())
        fileNameEdit->clear();
}

void FileDialogExPrivate::updatePathLabel(const QString& path)
{
    UDiskListWidgetItem* disk = frameUDiskList->checkedItem();
    if (!disk) {
        labelPath->setProperty("FullPath", QString());
        labelPath->setText(QString());
        return;
    }
    // The property keeps the whole path, because the visible text loses the disk's path and may be
    // shortened.
    labelPath->setProperty("FullPath", path);
    QString shown = path;
    shown.remove(disk->path());
    // Limits the part after the disk name to 500 pixels in the label's font. The name is added
    // afterwards and so is not cut.
    shown = elideText(shown, labelPath->font(), 500);
    labelPath->setText(disk->name().toUpper() + QLatin1Char('/') + shown);
}

QString FileDialogExPrivate::elideText(const QString& text, const QFont& font, int width)
{
    const QFontMetrics fm(font);
    if (fm.horizontalAdvance(text) >= width)
        return fm.elidedText(text, Qt::ElideRight, width);
    return text;
}

// ---- selection and typed names ----

void FileDialogExPrivate::selectionChange()
{
    const QModelIndexList selected = listViewRight->selectionModel()->selectedIndexes();
    // Selecting the parent entry alone moves up at once, with no double click. The return keeps
    // its text out of the name edit.
    if (selected.size() == 1 && selected.first().data(FileDialogExRightListModel::ParentEntryRole).toBool()) {
        enterDirectory(selected.first());
        return;
    }
    const bool leaveOutFolders = !isDirectoryMode();
    QStringList names;
    for (const QModelIndex& index : selected) {
        const bool parent = index.data(FileDialogExRightListModel::ParentEntryRole).toBool();
        const bool folder = QFileInfo(index.data(FileDialogExRightListModel::FullPathRole).toString()).isDir();
        // With several entries selected, the last one that is not the parent entry decides the
        // button's state. enterDirectory() still insists on a single folder.
        if (folder && !parent)
            btnEnter->setEnabled(true);
        else if (!folder)
            btnEnter->setEnabled(false);
        if (folder && leaveOutFolders)
            continue;
        names << index.data(Qt::DisplayRole).toString();
    }
    // Several names are quoted so that typedFileNames() can take them apart again: a.txt and b
    // c.txt become "a.txt" "b c.txt". A single name stays bare, spaces included.
    if (names.size() > 1)
        for (QString& n : names)
            n = QLatin1Char('"') + n + QLatin1Char('"');
    const QString text = names.join(QLatin1Char(' '));
    // While the user types, autoCompleteFileName() changes the selection and so leads back here.
    // Writing the text then would overwrite what is being typed.
    if (!text.isEmpty() && !fileNameEdit->hasFocus() && fileNameEdit->isVisible())
        fileNameEdit->setText(text);
    updateOkButton();
}

QStringList FileDialogExPrivate::typedFileNames() const
{
    const QString text = fileNameEdit->text();
    QStringList names;
    // Text without quotes is one name, even with spaces in it. Empty text also counts as one empty
    // name, which absoluteFileNames() turns into the listed folder, so userSelectedFiles() tests
    // for empty text beforehand.
    if (!text.contains(QLatin1Char('"'))) {
        names << text;
    } else {
        // Splitting "a.txt" "b.txt" at the quotes gives an empty part, a.txt, a space, b.txt and
        // an empty part. The names sit at the odd positions 1 and 3; text outside quotes is
        // ignored, and a missing closing quote still yields the last name.
        const QStringList parts = text.split(QLatin1Char('"'));
        for (int i = 1; i < parts.size(); i += 2)
            names << toSlashSeparators(parts[i]);
    }
    return absoluteFileNames(names);
}

QString FileDialogExPrivate::toSlashSeparators(const QString& name)
{
    QString s = name;
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return s;
}

// Places relative names in the listed folder, or at the top of the disk if the model lists
// nothing. With base /media/u1, docs/a.txt becomes /media/u1/docs/a.txt, while ../x cleans to
// /media/x and is left out. The result can thus be shorter than the input, or empty.
QStringList FileDialogExPrivate::absoluteFileNames(const QStringList& names) const
{
    QStringList out;
    QString base = m_model ? m_model->currentPath() : QString();
    if (base.isEmpty())
        base = m_currentDirectory;
    for (const QString& raw : names) {
        const QString name = toSlashSeparators(raw);
        if (QDir::isAbsolutePath(name)) {
            out << name;
            continue;
        }
        // A relative name lies in the listed folder: one that climbs out of it is dropped,
        // and without a listed folder (no disk) it lies nowhere.
        if (base.isEmpty())
            continue;
        const QString joined = base.endsWith(QLatin1Char('/')) ? base + name : base + QLatin1Char('/') + name;
        if (!isUnderFolder(QDir::cleanPath(joined), base))
            continue;
        out << joined;
    }
    return out;
}

// Brings the selection in line with the typed names. With a and b selected and "b" "c" typed, b is
// struck from previous, c goes into fresh and gets selected, and a remains in previous to be
// deselected.
void FileDialogExPrivate::autoCompleteFileName(const QString& text)
{
    QItemSelectionModel* selection = listViewRight->selectionModel();
    if (text.startsWith(QLatin1String("//")) || text.startsWith(QLatin1Char('\\'))) {
        selection->clearSelection();
        return;
    }
    const QStringList names = typedFileNames();
    if (names.isEmpty())
        return;
    QModelIndexList previous = selection->selectedRows();
    QModelIndexList fresh;
    for (const QString& name : names) {
        const QModelIndex index = m_model->indexOfPath(name);
        if (previous.contains(index))
            previous.removeAll(index);
        else if (index.isValid())
            fresh << index;
    }
    for (const QModelIndex& index : fresh)
        selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Rows that are no longer named are dropped only while the user is typing. When
    // selectionChange() wrote the text, the selection is the source: a folder selected beside
    // files is missing from the text and would be lost here.
    if (fileNameEdit->hasFocus())
        for (const QModelIndex& index : previous)
            selection->select(index, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
}

QStringList FileDialogExPrivate::userSelectedFiles() const
{
    QStringList files;
    const QModelIndexList selected = listViewRight->selectionModel()->selectedIndexes();
    for (const QModelIndex& index : selected)
        files << QDir::cleanPath(
            QFileInfo(index.data(FileDialogExRightListModel::FullPathRole).toString()).absoluteFilePath());
    // Selected entries win over the text, which counts only when nothing is selected.
    if (files.isEmpty() && !fileNameEdit->text().isEmpty())
        files = typedFileNames();
    return files;
}

QStringList FileDialogExPrivate::selectedFiles() const
{
    QStringList files = userSelectedFiles();
    // With nothing chosen, the listed folder itself is the answer, which lets a directory mode
    // return the folder the user is in. Without a disk this adds one empty string, so callers have
    // to check for an empty first entry as well as an empty list. The existing-file modes return
    // an empty list instead.
    if (files.isEmpty() && !isExistingFileMode()) {
        const QString current = m_model ? m_model->currentPath() : QString();
        files << (current.isEmpty() ? m_currentDirectory : current);
    }
    return files;
}

// ---- OK ----

void FileDialogExPrivate::updateOkButton()
{
    if (!btnOK)
        return;
    // Enabling is a coarse test, and accept() does the strict one. A missing file leaves the
    // button enabled and is reported on OK; in the existing-file modes a folder among the files
    // disables it. With no usable path, only the directory modes keep it enabled.
    const QStringList files = selectedFiles();
    const QString text = fileNameEdit->text();
    bool enabled = true;
    if (text.startsWith(QLatin1String("//")) || text.startsWith(QLatin1Char('\\'))) {
        enabled = true;
    } else if (files.isEmpty() || (files.size() == 1 && files.first().isEmpty())) {
        enabled = isDirectoryMode();
    } else if (isExistingFileMode()) {
        for (const QString& f : files)
            enabled = enabled && !QFileInfo(f).isDir();
    }
    btnOK->setEnabled(enabled);
    updateOkButtonText(false);
}

void FileDialogExPrivate::updateOkButtonText(bool saveAsOnFolder)
{
    if (saveAsOnFolder)
        btnOK->setText(tr("Apply"));
    else if (isDirectoryMode())
        btnOK->setText(tr("Choose"));
    else if (m_acceptMode == QFileDialog::AcceptSave)
        btnOK->setText(tr("Save"));
    else
        btnOK->setText(tr("Apply"));
}

void FileDialogExPrivate::updateSaveFileName()
{
    // Without a default name, as in getSaveFileName(), the edit is left alone and a typed name
    // survives a change of file type.
    if (m_acceptMode != QFileDialog::AcceptSave || m_defaultFileName.isEmpty())
        return;
    const QStringList patterns = FileDialogEx::cleanFilterList(fileTypeCombo->currentText());
    const QFileInfo info(m_defaultFileName);
    QString suffix = info.completeSuffix();
    if (!suffix.isEmpty())
        suffix = QStringLiteral("*.") + suffix;
    // Fits the default name to the chosen type. For report.txt and the patterns *.png *.jpg, *.txt
    // is not among them, so the base name report gets .png, the first pattern without its star.
    // baseName() stops at the first dot, so a.b.txt becomes a.png. The result is stored and is the
    // starting point for the next change.
    if (!patterns.contains(suffix) && !patterns.isEmpty() && patterns.first() != QLatin1String("*.*"))
        m_defaultFileName = info.baseName() + patterns.first().mid(1);
    fileNameEdit->setText(m_defaultFileName);
}

// Returns the longest name, in bytes, that the file system holding path allows. pathconf() gives
// -1 both for no limit and for an error, such as a folder that does not exist; callers take -1 as
// unknown and skip the check.
int FileDialogExPrivate::maxFileNameLength(const QString& path)
{
    const QByteArray folder = QFile::encodeName(path);
    errno = 0;
    const long max = ::pathconf(folder.constData(), _PC_NAME_MAX);
    return max < 0 ? -1 : static_cast<int>(max);
}

// ---- accepting ----

void FileDialogExPrivate::notifyFilesSelected(const QStringList& files)
{
    // Both signals must go out before QDialog::accept(), because done() removes the connection
    // that open() made. fileSelected is left out for several files, which is why open() listens to
    // filesSelected in ExistingFiles mode.
    emit m_owner->filesSelected(files);
    if (files.size() == 1)
        emit m_owner->fileSelected(files.first());
}

// Checks the chosen paths by file mode and closes the dialog only if they pass. A plain return
// leaves it open for another try.
void FileDialogExPrivate::accept()
{
    const QStringList files = selectedFiles();
    if (files.isEmpty())
        return;
    const QString title = m_owner->windowTitle();
    switch (m_fileMode) {
    case QFileDialog::AnyFile: {
        const QString name = files.first();
        // No listed folder (no disk) and no name that lies in one: nothing to save to.
        if (name.isEmpty())
            return;
        const QFileInfo info(name);
        const auto refuse = [&](const QString& text) {
            Zelk::Widgets::FramelessMessageBox::warning(m_owner, title, text, QMessageBox::Ok, QMessageBox::NoButton);
        };
        if (info.isDir()) {
            // A typed name that the dialog could not take (one that climbs out of the listed
            // folder) leaves only the folder: say so rather than do nothing.
            const QString typed = fileNameEdit->text().trimmed();
            if (!typed.isEmpty() && listViewRight->selectionModel()->selectedIndexes().isEmpty())
                refuse(FileDialogEx::tr("%1\nThe file name cannot be used here.\nPlease give a name in the listed "
                                        "folder.")
                           .arg(typed));
            return;
        }
        if (!info.exists()) {
            const int max = maxFileNameLength(info.absolutePath());
            // Only new names are measured, as an existing file evidently fits. The limit counts
            // encoded bytes, not characters: with a limit of 255, 100 characters of three bytes
            // each make 300 and are refused.
            if (max >= 0 && QFile::encodeName(info.fileName()).size() > max) {
                refuse(FileDialogEx::tr("%1\nThe file name is too long.\nPlease give a name of at most %2 bytes.")
                           .arg(info.fileName(), QString::number(max)));
                return;
            }
        } else if (m_acceptMode == QFileDialog::AcceptSave) {
            // Replacing a file is confirmed first.
            const auto answer = Zelk::Widgets::FramelessMessageBox::question(
                m_owner, title,
                FileDialogEx::tr("%1 already exists.\nDo you want to replace it?").arg(info.fileName()),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            // No is the default answer, and anything but Yes returns to the dialog with the name
            // still in place.
            if (answer != QMessageBox::Yes)
                return;
        }
        notifyFilesSelected({name});
        // The qualified call skips the override. A plain m_owner->accept() would come straight
        // back into this function without end.
        m_owner->QDialog::accept();
        return;
    }
    case QFileDialog::ExistingFile:
    case QFileDialog::ExistingFiles:
        // The whole list is checked before anything is reported, so one missing file or one folder
        // holds back all of them.
        for (const QString& f : files) {
            const QFileInfo info(f);
            if (!info.exists()) {
                Zelk::Widgets::FramelessMessageBox::warning(
                    m_owner, title,
                    FileDialogEx::tr("%1\nFile not found.\nPlease verify the correct file name was given.")
                        .arg(info.fileName()),
                    QMessageBox::Ok, QMessageBox::NoButton);
                return;
            }
            if (info.isDir())
                return;
        }
        notifyFilesSelected(files);
        m_owner->QDialog::accept();
        return;
    case QFileDialog::Directory:
    case QFileDialog::DirectoryOnly: {
        const QFileInfo info(files.first());
        if (!info.exists()) {
            Zelk::Widgets::FramelessMessageBox::warning(
                m_owner, title,
                FileDialogEx::tr("%1\nDirectory not found.\nPlease verify the correct directory name was given.")
                    .arg(info.fileName()),
                QMessageBox::Ok, QMessageBox::NoButton);
            return;
        }
        // A path that exists but is a file ends here without a message, and the dialog stays open.
        if (info.isDir()) {
            notifyFilesSelected(files);
            m_owner->QDialog::accept();
        }
        return;
    }
    }
}

} // namespace Internal

// ---- FileDialogEx ----

FileDialogEx::FileDialogEx(QWidget* parent) : FileDialogEx(parent, QString(), QString(), QString(), QString()) {}

// The filter is set last because it fills the combo and needs the widgets that init() creates.
FileDialogEx::FileDialogEx(QWidget* parent, const QString& directory, const QString& caption, const QString& fileName,
                           const QString& filter)
    : Zelk::Widgets::FramelessDialog(parent, Qt::WindowFlags())
    , d(new Internal::FileDialogExPrivate(this, directory, caption, fileName, filter))
{
    d->init();
    d->createConnections();
    setNameFilter(filter);
}

FileDialogEx::~FileDialogEx()
{
    // Deleting the frame while the dialog still exists takes it out of its parent's children, so
    // the base destructor does not delete it a second time.
    delete d;
    d = nullptr;
}

namespace {

// Blocks in exec() and reads the result while the dialog is still alive, since selectedUrls()
// works it out from the widgets. Cancelling gives an empty list, which value(0) in the callers
// turns into an empty string.
QStringList runDialog(QWidget* parent, const QString& caption, const QString& directory, const QString& filter,
                      QFileDialog::FileMode fileMode, QFileDialog::AcceptMode acceptMode)
{
    FileDialogEx dialog(parent, directory, caption, QString(), filter);
    dialog.setFileMode(fileMode);
    dialog.setAcceptMode(acceptMode);
    if (dialog.exec() == QDialog::Accepted)
        return dialog.selectedUrls();
    return {};
}

} // namespace

QString FileDialogEx::getOpenFileName(QWidget* parent, const QString& caption, const QString& filter)
{
    return runDialog(parent, caption, QString(), filter, QFileDialog::ExistingFile, QFileDialog::AcceptOpen).value(0);
}

QStringList FileDialogEx::getOpenFileNames(QWidget* parent, const QString& caption, const QString& filter)
{
    return runDialog(parent, caption, QString(), filter, QFileDialog::ExistingFiles, QFileDialog::AcceptOpen);
}

QString FileDialogEx::getExistingDirectory(QWidget* parent, const QString& caption)
{
    return runDialog(parent, caption, QString(), QString(), QFileDialog::DirectoryOnly, QFileDialog::AcceptOpen).value(0);
}

QString FileDialogEx::getSaveFileName(QWidget* parent, const QString& caption, const QString& directory,
                                      const QString& filter)
{
    return runDialog(parent, caption, directory, filter, QFileDialog::AnyFile, QFileDialog::AcceptSave).value(0);
}

void FileDialogEx::setFileMode(QFileDialog::FileMode mode) { d->setFileMode(mode); }
QFileDialog::FileMode FileDialogEx::fileMode() const { return d->m_fileMode; }
void FileDialogEx::setAcceptMode(QFileDialog::AcceptMode mode) { d->setAcceptMode(mode); }
QFileDialog::AcceptMode FileDialogEx::acceptMode() const { return d->m_acceptMode; }
void FileDialogEx::setNameFilter(const QString& filter) { setNameFilters(makeFilterList(filter)); }
void FileDialogEx::setNameFilters(const QStringList& filters) { d->setNameFilters(filters); }
QStringList FileDialogEx::nameFilters() const { return d->m_nameFilters; }
QStringList FileDialogEx::selectedFiles() const { return d->selectedFiles(); }
// Returns plain paths, the same as selectedFiles(), with no URL scheme.
QStringList FileDialogEx::selectedUrls() const { return selectedFiles(); }
// The pointer is lent: the dialog's shared pointer keeps the ownership, so callers must not delete
// it.
Korvo::Utils::UDiskWatcher* FileDialogEx::uDiskWatcher() const { return d->m_watcher.get(); }

// Two semicolons take precedence, and line breaks separate only when there are none: "Images
// (*.png);;Text (*.txt)" gives two filters. Empty input returns an empty list rather than one
// empty filter, which is what fillFilterCombo() tests for.
QStringList FileDialogEx::makeFilterList(const QString& filter)
{
    if (filter.isEmpty())
        return {};
    QString separator = QStringLiteral(";;");
    if (!filter.contains(separator) && filter.contains(QLatin1Char('\n')))
        separator = QStringLiteral("\n");
    return filter.split(separator);
}

// Takes the patterns from the first pair of brackets: "Images (*.png *.jpg)" gives *.png and
// *.jpg. Without brackets the whole text is split, and without a closing one everything after the
// opening one. The list is never empty, as empty text gives one empty string.
QStringList FileDialogEx::cleanFilterList(const QString& text)
{
    const int open = text.indexOf(QLatin1Char('('));
    QString inner = text;
    if (open >= 0) {
        const int close = text.indexOf(QLatin1Char(')'), open + 1);
        inner = close < 0 ? text.mid(open + 1) : text.mid(open + 1, close - open - 1);
    }
    return inner.split(QLatin1Char(' '));
}

// Connects the receiver for this one showing. The mode picks the signal, so it must be set
// beforehand, and the slot has to match: a QStringList for ExistingFiles, a QString otherwise. The
// names are kept because done() needs the same strings to disconnect.
void FileDialogEx::open(QObject* receiver, const char* member)
{
    const QByteArray signal = d->m_fileMode == QFileDialog::ExistingFiles ? QByteArray(SIGNAL(filesSelected(QStringList)))
                                                                          : QByteArray(SIGNAL(fileSelected(QString)));
    connect(this, signal.constData(), receiver, member);
    d->m_signal = signal;
    d->m_receiver = receiver;
    d->m_member = member;
    QDialog::open();
}

// Overrides the slot so that any way of accepting the dialog passes the checks, which finish by
// calling QDialog::accept().
void FileDialogEx::accept()
{
    d->accept();
}

void FileDialogEx::done(int result)
{
    QDialog::done(result);
    // Ends the connection made by open(). If it stayed, opening the dialog again would connect the
    // slot twice and call it twice. After exec() there is no receiver, and this step is skipped.
    if (d->m_receiver)
        disconnect(this, d->m_signal.constData(), d->m_receiver, d->m_member.constData());
    d->m_receiver = nullptr;
    d->m_member.clear();
    d->m_signal.clear();
}

void FileDialogEx::keyPressEvent(QKeyEvent* event)
{
    // Escape is consumed here, so it does not reach QDialog, which would reject the dialog.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

QSize FileDialogEx::sizeHint() const
{
    return QSize(1007, 722);
}

} // namespace Widgets
} // namespace Korvo

QT_WARNING_POP
