// The USB-disk file dialog, its directory model, its disk list and the disk watcher,
// run on temporary folders standing in for disks.
#include "widgettestsupport.h"

#include "filedialogex_p.h"
#include "filedialogexrightlistmodel.h"
#include "udisklistwidget.h"

#include <korvowidgets/filedialogex.h>

#include <korvoutils/icon.h>
#include <korvoutils/udiskwatcher.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace Korvo::Widgets;
using Korvo::Utils::UDiskWatcher;
namespace zt = Zelk::Widgets::testing;

// QFileDialog::DirectoryOnly and the QMouseEvent constructor that takes no global position are
// used below, and newer Qt headers mark such calls as deprecated.
QT_WARNING_DISABLE_DEPRECATED

namespace {

// Writes a one-byte file, closed when f goes out of scope. A failed ASSERT leaves only this
// function: the failure is recorded, but the calling test or SetUp carries on.
void touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write("x");
}

// Gives each test a fresh tree: usbA holds report.txt, picture.JPEG, notes.doc, photos/one.png and
// the empty folder photos/old, and usbB holds docs/plan.txt. The tests compare whole listings and
// row counts with this tree, so a file added here changes what they must expect. The tree is
// removed with tmp when the fixture is destroyed.
class FileDialogTest : public widgettest::WidgetFixture
{
protected:
    void SetUp() override
    {
        widgettest::WidgetFixture::SetUp();
        ASSERT_TRUE(tmp.isValid());
        QDir root(tmp.path());
        ASSERT_TRUE(root.mkpath("usbA/photos/old"));
        ASSERT_TRUE(root.mkpath("usbB/docs"));
        diskA = root.filePath("usbA");
        diskB = root.filePath("usbB");
        touch(diskA + "/report.txt");
        touch(diskA + "/picture.JPEG");
        touch(diskA + "/notes.doc");
        touch(diskA + "/photos/one.png");
        touch(diskB + "/docs/plan.txt");
    }
    void TearDown() override
    {
        // The answer function and the recorded boxes outlive a single test.
        // SaveAsksBeforeReplacing installs a lambda that refers to a local variable, which is gone
        // by the time this runs, so the function has to be dropped before another box can ask it.
        zt::setAutoAnswer(nullptr);
        zt::clearRecordedBoxes();
        widgettest::WidgetFixture::TearDown();
    }

    // A dialog whose watcher lists the two temporary disks.
    std::unique_ptr<FileDialogEx> dialog(QFileDialog::FileMode fileMode, QFileDialog::AcceptMode acceptMode,
                                         const QString& filter, const QString& fileName = QString())
    {
        auto d = std::make_unique<FileDialogEx>(nullptr, QString(), QStringLiteral("Pick"), fileName, filter);
        d->setFileMode(fileMode);
        d->setAcceptMode(acceptMode);
        d->uDiskWatcher()->setRoots({diskA, diskB});
        // The refresh comes after setRoots, so that the disks it reports are taken from the two
        // temporary folders.
        d->uDiskWatcher()->refreshUDisk();
        return d;
    }

    // The expected lists are in plain name order, for instance notes.doc, photos, picture.JPEG,
    // report.txt, and not in the folders-first row order of the model. Row order is therefore
    // checked on the model itself.
    static QStringList listed(FileDialogEx* d) { return widgettest::fileDialogListing(d); }

    // Looks the view up by its object name, so renaming listViewRight breaks nearly every dialog
    // test. The cast gives null if the view is ever handed a model of another class, such as a
    // proxy.
    static FileDialogExRightListModel* model(FileDialogEx* d)
    {
        return qobject_cast<FileDialogExRightListModel*>(d->findChild<QListView*>("listViewRight")->model());
    }

    // Selects through the selection model, so the dialog sees a selection change but no mouse
    // press or click. The path must match an entry's full path in exact case. With add the earlier
    // selection stays; without it, the row replaces that selection.
    static void selectRow(FileDialogEx* d, const QString& path, bool add = false)
    {
        auto* view = d->findChild<QListView*>("listViewRight");
        const QModelIndex i = model(d)->indexOfPath(path);
        ASSERT_TRUE(i.isValid()) << path.toStdString();
        view->selectionModel()->select(i, add ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect);
    }

    QTemporaryDir tmp;
    QString diskA;
    QString diskB;
};

TEST(UDiskWatcherTable, MountsUnderSearchFoldersOnRemovableDevices)
{
    // In a mount table a space within a path is written as the octal escape \040; the doubled
    // backslash here puts that escape into the text unchanged.
    const QString table = "/dev/sda1 / ext4 rw 0 0\n"
                          "/dev/sdb1 /media/kim/USB\\040STICK vfat rw 0 0\n"
                          "tmpfs /media/kim/ram tmpfs rw 0 0\n"
                          "/dev/sdc1 /mnt/backup ext4 rw 0 0\n"
                          "/dev/sdd1 /srv/data ext4 rw 0 0\n"
                          "/dev/sde1 /run/media/kim/FIXED ext4 rw 0 0\n";
    // Two of the six rows remain. The rows for / and /srv/data lie outside the three search
    // folders, and /dev/sde1 is turned down by the predicate. The predicate would let tmpfs pass,
    // so that row has to be dropped by disksFromMounts itself, although its mount point is under
    // /media/kim.
    const auto disks = UDiskWatcher::disksFromMounts(table, {"/media/kim", "/run/media/kim", "/mnt"},
                                                     [](const QString& dev) { return dev != "/dev/sde1"; });
    ASSERT_EQ(disks.size(), 2);
    // The escape is decoded in both the name and the path, and the name is the last part of the
    // mount point.
    EXPECT_EQ(disks[0], qMakePair(QString("USB STICK"), QString("/media/kim/USB STICK")));
    EXPECT_EQ(disks[1], qMakePair(QString("backup"), QString("/mnt/backup")));
}

TEST_F(FileDialogTest, WatcherReportsInjectedRoots)
{
    UDiskWatcher watcher;
    // A root that does not exist is left out of the result without an error, so three roots give
    // two disks, in the order given.
    watcher.setRoots({diskA, tmp.filePath("missing"), diskB});
    // The spy is attached after setRoots, so the count below covers the refresh alone.
    QSignalSpy changed(&watcher, &UDiskWatcher::signalUDiskChanged);
    watcher.refreshUDisk();
    EXPECT_EQ(changed.count(), 1);
    QList<UDiskWatcher::Disk> disks;
    watcher.udiskPorts(disks);
    ASSERT_EQ(disks.size(), 2);
    EXPECT_EQ(disks[0], qMakePair(QString("usbA"), diskA));
    EXPECT_EQ(disks[1].second, diskB);
}

TEST(FileDialogFilters, SplitAndPatterns)
{
    EXPECT_TRUE(FileDialogEx::makeFilterList("").isEmpty());
    EXPECT_EQ(FileDialogEx::makeFilterList("Text (*.txt);;All (*.*)"), (QStringList{"Text (*.txt)", "All (*.*)"}));
    EXPECT_EQ(FileDialogEx::makeFilterList("Text (*.txt)\nAll (*.*)"), (QStringList{"Text (*.txt)", "All (*.*)"}));
    // When ";;" occurs it is the only separator, so the line break stays as part of the second
    // entry. A line break splits, as in the case above, only where there is no ";;".
    EXPECT_EQ(FileDialogEx::makeFilterList("A;;\nB"), (QStringList{"A", "\nB"}));
    // The patterns are the space-separated words inside the brackets. Without brackets the whole
    // text is split, and a missing closing bracket does not lose the pattern.
    EXPECT_EQ(FileDialogEx::cleanFilterList("Images (*.png *.jpg)"), (QStringList{"*.png", "*.jpg"}));
    EXPECT_EQ(FileDialogEx::cleanFilterList("*.txt *.doc"), (QStringList{"*.txt", "*.doc"}));
    EXPECT_EQ(FileDialogEx::cleanFilterList("Open (*.a"), (QStringList{"*.a"}));
    EXPECT_EQ(FileDialogEx::cleanFilterList("(*.txt *.doc)"), (QStringList{"*.txt", "*.doc"})) << "no name before the brackets";
}

TEST_F(FileDialogTest, ModelListsFoldersFirstWithIconsAndParentEntry)
{
    // These three add further kinds of file for the icon checks: an upper-case suffix, no suffix
    // at all, and korvopro.
    touch(diskA + "/disk.IMG");
    touch(diskA + "/README");
    touch(diskA + "/show.korvopro");
    FileDialogExRightListModel m(QString(), nullptr);
    EXPECT_TRUE(m.currentPath().isEmpty());
    // The root marks where going up ends: listing the root itself gives no parent entry, while
    // listing photos below gives one.
    m.setRootPath(diskA);
    m.setNameFilters({"*"});
    // Filters are set before entryDirectory because the rows checked are those this call builds.
    // The QDir::Files flag is needed as well for files to appear.
    m.entryDirectory(diskA, QDir::Files);
    ASSERT_GT(m.rowCount(), 0);
    // By name alone disk.IMG and notes.doc would come before photos, so finding photos in row 0
    // shows that folders are put ahead of files.
    EXPECT_EQ(m.index(0, 0).data().toString(), QStringLiteral("photos"));
    EXPECT_FALSE(m.index(0, 0).data(FileDialogExRightListModel::ParentEntryRole).toBool());
    for (int r = 1; r < m.rowCount(); ++r) {
        EXPECT_TRUE(QFileInfo(m.index(r, 0).data(FileDialogExRightListModel::FullPathRole).toString()).isFile());
    }
    // currentPath is compared in canonical form, since the temporary folder may be reached through
    // a symbolic link.
    EXPECT_EQ(m.currentPath(), QFileInfo(diskA).canonicalFilePath());
    // The roles are pinned as plain numbers, so inserting or reordering a role fails here even if
    // all code using the names still compiles.
    EXPECT_EQ(FileDialogExRightListModel::CheckRole, 357);
    EXPECT_EQ(FileDialogExRightListModel::ParentEntryRole, 359);
    EXPECT_EQ(FileDialogExRightListModel::FullPathRole, 360);
    EXPECT_EQ(m.index(0, 0).data(Qt::SizeHintRole).toSize(), QSize(130, 114));

    // Copies of one QIcon share a cacheKey, while icons built separately have different ones, so
    // equal keys mean the same icon object. A name that is not listed gives an invalid index and
    // with it the key 0 of a null icon.
    auto iconOf = [&](const QString& name) {
        return m.index(m.indexOfPath(diskA + "/" + name).row(), 0).data(Qt::DecorationRole).value<QIcon>().cacheKey();
    };
    const auto image = Korvo::Utils::Icon::fromTheme("icon_setting_u_image_normal_2x");
    EXPECT_FALSE(image.isNull());
    // Same icon object for every file of a kind: compare the kinds with each other.
    EXPECT_EQ(iconOf("picture.JPEG"), m.index(m.indexOfPath(diskA + "/picture.JPEG").row(), 0)
                                          .data(Qt::DecorationRole).value<QIcon>().cacheKey());
    // The kind is told by the suffix: JPEG and IMG differ, korvopro has an icon of its own, and
    // README, with no suffix, shares the icon of report.txt.
    EXPECT_NE(iconOf("picture.JPEG"), iconOf("disk.IMG"));
    EXPECT_NE(iconOf("disk.IMG"), iconOf("README"));
    EXPECT_NE(iconOf("README"), iconOf("show.korvopro"));
    EXPECT_EQ(iconOf("README"), iconOf("report.txt"));
    // The lookup compares paths in exact case: REPORT.TXT does not find report.txt.
    EXPECT_FALSE(m.indexOfPath(diskA + "/REPORT.TXT").isValid());

    m.entryDirectory(diskA + "/photos", QDir::Files);
    // The parent entry's path is the listed folder followed by "/..", not the resolved path of the
    // folder above.
    const QModelIndex parent = m.indexOfPath(diskA + "/photos/..");
    ASSERT_TRUE(parent.isValid());
    EXPECT_EQ(parent.data().toString(), QStringLiteral("Go to parent"));
    // The stored item text remains ".."; the wording shown to the user is supplied only when the
    // model's data() is asked.
    EXPECT_EQ(m.item(parent.row())->text(), QStringLiteral(".."));
    EXPECT_TRUE(parent.data(FileDialogExRightListModel::ParentEntryRole).toBool());
    EXPECT_EQ(m.rowCount(), 3); // .., old, one.png

    m.onStateChanged(Qt::Checked);
    // Every row is ticked, the parent entry included; 2 is the value of Qt::Checked.
    for (int r = 0; r < m.rowCount(); ++r) {
        EXPECT_EQ(m.index(r, 0).data(FileDialogExRightListModel::CheckRole).toInt(), 2);
    }

    // No name filters, or a directory mode: folders only.
    m.setNameFilters({});
    m.entryDirectory(diskA, QDir::Files);
    EXPECT_EQ(m.rowCount(), 1);
    m.setNameFilters({"*"});
    m.entryDirectory(diskA, QDir::Filters());
    EXPECT_EQ(m.rowCount(), 1);
    // A folder that does not exist empties both the rows and currentPath; the previous listing is
    // not kept.
    m.entryDirectory(tmp.filePath("gone"), QDir::Files);
    EXPECT_EQ(m.rowCount(), 0);
    EXPECT_TRUE(m.currentPath().isEmpty());
    // An invalid index yields a QVariant holding false, not the empty QVariant that Qt models
    // usually return.
    EXPECT_EQ(m.data(QModelIndex(), Qt::DisplayRole), QVariant(false));
}

TEST_F(FileDialogTest, DelegateTogglesCheckRoleOnPressInside)
{
    FileDialogExRightListModel m(QString(), nullptr);
    m.setRootPath(diskA);
    // No name filters are set, so only the folder photos is listed and row 0 is that folder.
    m.entryDirectory(diskA, QDir::Files);
    FileDialogCheckBoxDelegate delegate;
    QStyleOptionViewItem option;
    // The delegate is called without a view, so the rectangle has to be set by hand; it decides
    // which presses count. The point (10, 10) lies within it and (200, 10) lies to its right.
    option.rect = QRect(0, 0, 100, 100);
    const QModelIndex i = m.index(0, 0);
    QMouseEvent inside(QEvent::MouseButtonPress, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent outside(QEvent::MouseButtonPress, QPointF(200, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The check value goes from unset to 2, stays 2 after the press outside, and returns to 0 on
    // the second press inside.
    delegate.editorEvent(&inside, &m, option, i);
    EXPECT_EQ(i.data(FileDialogExRightListModel::CheckRole).toInt(), 2);
    delegate.editorEvent(&outside, &m, option, i);
    EXPECT_EQ(i.data(FileDialogExRightListModel::CheckRole).toInt(), 2);
    delegate.editorEvent(&inside, &m, option, i);
    EXPECT_EQ(i.data(FileDialogExRightListModel::CheckRole).toInt(), 0);
    // The delegate reports a size of its own, which differs from the 130 by 114 the model gives
    // for Qt::SizeHintRole.
    EXPECT_EQ(delegate.sizeHint(option, i), QSize(104, 98));
}

TEST_F(FileDialogTest, DiskListReusesItems)
{
    UDiskListWidget list;
    list.setUDisks({{"one", "/a"}, {"two", "/b"}, {"three", "/c"}});
    EXPECT_EQ(list.items().size(), 3);
    auto* third = list.items().at(2);
    // With fewer disks the surplus item is hidden, unchecked and taken out of items(), but not
    // deleted, so the pointer third may still be read below.
    list.setUDisks({{"one", "/a"}, {"two", "/b"}});
    EXPECT_EQ(list.items().size(), 2);
    EXPECT_TRUE(third->isHidden());
    EXPECT_FALSE(third->isChecked());
    list.setUDisks({{"w", "/w"}, {"x", "/x"}, {"y", "/y"}, {"zeta", "/z"}});
    EXPECT_EQ(list.items().size(), 4);
    // Four child items in total, the same number as in items(), show that the hidden third one was
    // taken back into use and only one new item was made.
    EXPECT_EQ(list.findChildren<UDiskListWidgetItem*>().size(), 4);
    UDiskListWidgetItem* last = list.items().at(3);
    // Upper case is applied only to the label; name() keeps the text as it was given.
    EXPECT_EQ(last->nameLabel()->text(), QStringLiteral("ZETA"));
    EXPECT_EQ(last->name(), QStringLiteral("zeta"));
    EXPECT_EQ(last->toolTip(), QStringLiteral("/z"));
    // Setting the disks checks none of them. In the dialog a disk is already chosen at the start,
    // as FirstDiskListedAndPathLabel shows.
    EXPECT_EQ(list.checkedItem(), nullptr);
    QSignalSpy toggled(&list, &UDiskListWidget::itemToggled);
    list.activateItem("/x");
    list.activateItem("/y");
    // A path that is not in the list changes nothing: /y stays checked and no signal is added to
    // the count.
    list.activateItem("/nowhere");
    EXPECT_EQ(list.checkedItem()->path(), QStringLiteral("/y"));
    EXPECT_EQ(toggled.count(), 3); // x on, x off, y on
    EXPECT_TRUE(list.containsItem("/w"));
}

TEST_F(FileDialogTest, FirstDiskListedAndPathLabel)
{
    auto d = dialog(QFileDialog::ExistingFile, QFileDialog::AcceptOpen, "Text (*.txt);;All (*)");
    auto* list = d->findChild<UDiskListWidget*>("frameUDiskList");
    ASSERT_NE(list->checkedItem(), nullptr);
    EXPECT_EQ(list->checkedItem()->path(), diskA);
    // The first filter applies from the start, so notes.doc and picture.JPEG are missing. Folders
    // are shown whatever the filter says.
    EXPECT_EQ(listed(d.get()), (QStringList{"photos", "report.txt"}));
    // The label is the upper-case disk name, a slash, and then the path below the disk with its
    // own leading slash. That gives USBA/ for the disk's folder and USBA//photos one level down.
    EXPECT_EQ(d->findChild<QLabel*>("labelPath")->text(), QStringLiteral("USBA/"));
    EXPECT_EQ(d->findChild<QPushButton*>("btnOK")->text(), QStringLiteral("Apply"));
    // Asked through QWidget, where sizeHint is public; being virtual, the call still reaches the
    // dialog's own version.
    EXPECT_EQ(static_cast<QWidget*>(d.get())->sizeHint(), QSize(1007, 722));

    // One click on "Go to parent" goes up; the disk's own folder has none.
    auto* view = d->findChild<QListView*>("listViewRight");
    // Emitting the view's signal directly runs the double-click handling without a mouse event, so
    // no row gets selected on the way. This is why the file further down is selected first.
    view->doubleClicked(model(d.get())->indexOfPath(diskA + "/photos"));
    EXPECT_EQ(listed(d.get()), (QStringList{"Go to parent", "old"}));
    EXPECT_EQ(d->findChild<QLabel*>("labelPath")->text(), QStringLiteral("USBA//photos"));
    // Selecting the parent entry is enough to leave the folder; no double click is sent.
    selectRow(d.get(), diskA + "/photos/..");
    EXPECT_EQ(listed(d.get()), (QStringList{"photos", "report.txt"}));

    // Double-clicking a file (the press selects it first) accepts it.
    QSignalSpy one(d.get(), &FileDialogEx::fileSelected);
    selectRow(d.get(), diskA + "/report.txt");
    view->doubleClicked(model(d.get())->indexOfPath(diskA + "/report.txt"));
    ASSERT_EQ(one.count(), 1);
    EXPECT_EQ(one.at(0).at(0).toString(), diskA + "/report.txt");
    EXPECT_EQ(d->result(), QDialog::Accepted);
}

// The Open button follows the selection: on for a folder to go into, off for a file.
TEST_F(FileDialogTest, TheOpenButtonIsOnForAFolderAndOffForAFile)
{
    auto d = dialog(QFileDialog::ExistingFile, QFileDialog::AcceptOpen, "All (*)");
    auto* enter = d->findChild<QPushButton*>("btnEnter");
    ASSERT_TRUE(enter);
    selectRow(d.get(), diskA + "/photos");
    EXPECT_TRUE(enter->isEnabled());
    selectRow(d.get(), diskA + "/report.txt");
    EXPECT_FALSE(enter->isEnabled());
}

TEST_F(FileDialogTest, OkTextByMode)
{
    struct Case
    {
        QFileDialog::FileMode file;
        QFileDialog::AcceptMode accept;
        const char* text;
    };
    // The directory modes give Choose, saving gives Save, and opening one or several existing
    // files gives Apply.
    const Case cases[] = {{QFileDialog::Directory, QFileDialog::AcceptOpen, "Choose"},
                          {QFileDialog::DirectoryOnly, QFileDialog::AcceptOpen, "Choose"},
                          {QFileDialog::AnyFile, QFileDialog::AcceptSave, "Save"},
                          {QFileDialog::ExistingFile, QFileDialog::AcceptOpen, "Apply"},
                          {QFileDialog::ExistingFiles, QFileDialog::AcceptOpen, "Apply"}};
    for (const Case& c : cases) {
        auto d = dialog(c.file, c.accept, "All (*)");
        EXPECT_EQ(d->findChild<QPushButton*>("btnOK")->text(), QString(c.text)) << c.text;
    }
}

TEST_F(FileDialogTest, SaveNameFollowsFileType)
{
    auto d = dialog(QFileDialog::AnyFile, QFileDialog::AcceptSave, "Text (*.txt);;Word (*.docx *.doc);;All (*.*)",
                    "report.doc");
    auto* combo = d->findChild<QComboBox*>("fileTypeCombo");
    auto* edit = d->findChild<QLineEdit*>("fileNameEdit");
    // The first type allows only *.txt, so the suffix of the suggested report.doc is replaced as
    // soon as the dialog is set up.
    EXPECT_EQ(edit->text(), QStringLiteral("report.txt"));
    auto activate = [&](int i) {
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the signal is sent by hand. The index is set first so that a handler reading the
        // combo box finds the new type.
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    };
    activate(1);
    // A type with several patterns gives the first one's suffix: *.docx comes before *.doc, so
    // report.txt becomes report.docx.
    EXPECT_EQ(edit->text(), QStringLiteral("report.docx"));

    auto kept = dialog(QFileDialog::AnyFile, QFileDialog::AcceptSave, "Word (*.doc);;All (*.*)", "report.doc");
    // The suffix already fits *.doc, so the name is left alone. Switching to *.* below does not
    // change it either, since that pattern names no suffix.
    EXPECT_EQ(kept->findChild<QLineEdit*>("fileNameEdit")->text(), QStringLiteral("report.doc"));
    auto* keptCombo = kept->findChild<QComboBox*>("fileTypeCombo");
    keptCombo->setCurrentIndex(1);
    emit keptCombo->activated(1);
    EXPECT_EQ(kept->findChild<QLineEdit*>("fileNameEdit")->text(), QStringLiteral("report.doc"));
}

TEST_F(FileDialogTest, TypedNames)
{
    auto d = dialog(QFileDialog::AnyFile, QFileDialog::AcceptSave, "All (*)");
    auto* edit = d->findChild<QLineEdit*>("fileNameEdit");
    const QString base = QFileInfo(diskA).canonicalFilePath();
    edit->setText("new.txt");
    EXPECT_EQ(d->selectedFiles(), QStringList{base + "/new.txt"});
    // The field holds two quoted names, sub\a.txt and C:\b.txt. Backslashes become slashes, and a
    // drive letter does not make a name absolute here, so both end up under the listed folder.
    edit->setText("\"sub\\a.txt\" \"C:\\b.txt\"");
    EXPECT_EQ(d->selectedFiles(), (QStringList{base + "/sub/a.txt", base + "/C:/b.txt"}));
    edit->setText("/elsewhere/abs.txt");
    EXPECT_EQ(d->selectedFiles(), QStringList{"/elsewhere/abs.txt"});
    // A relative name may not climb out of the listed folder.
    edit->setText("../../escape.txt");
    // The name is dropped and, when saving, the listed folder itself is returned in its place, not
    // an empty list.
    EXPECT_EQ(d->selectedFiles(), QStringList{base});
    // Text that begins like a network path enables OK although no such file is known.
    edit->setText("//server");
    EXPECT_TRUE(d->findChild<QPushButton*>("btnOK")->isEnabled());
}

TEST_F(FileDialogTest, ExistingFilesSelectionAndTyping)
{
    auto d = dialog(QFileDialog::ExistingFiles, QFileDialog::AcceptOpen, "All (*)");
    auto* edit = d->findChild<QLineEdit*>("fileNameEdit");
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    selectRow(d.get(), diskA + "/report.txt");
    EXPECT_EQ(edit->text(), QStringLiteral("report.txt")) << "one name goes in without quotes";
    selectRow(d.get(), diskA + "/notes.doc", true);
    // A selection model promises no order for its selected rows, so both orders are accepted. With
    // more than one name each is put in quotes.
    EXPECT_TRUE(edit->text() == "\"report.txt\" \"notes.doc\"" || edit->text() == "\"notes.doc\" \"report.txt\"")
        << edit->text().toStdString();
    auto* view = d->findChild<QListView*>("listViewRight");
    // Cleared first, so that the two rows counted below can only have been selected by the typed
    // text.
    view->selectionModel()->clearSelection();
    edit->setText("\"picture.JPEG\" \"report.txt\"");
    const QString base = QFileInfo(diskA).canonicalFilePath();
    EXPECT_EQ(view->selectionModel()->selectedRows().size(), 2);

    QSignalSpy many(d.get(), &FileDialogEx::filesSelected);
    d->accept();
    // Several files are reported in a single signal carrying the whole list, not in one signal for
    // each file.
    ASSERT_EQ(many.count(), 1);
    EXPECT_EQ(many.at(0).at(0).toStringList().size(), 2);
}

// Opening existing files: a folder among the chosen entries is nothing to open, so OK
// waits until only files are chosen.
TEST_F(FileDialogTest, ExistingFilesOkWaitsWhileAFolderIsChosen)
{
    auto d = dialog(QFileDialog::ExistingFiles, QFileDialog::AcceptOpen, "All (*)");
    auto* ok = d->findChild<QPushButton*>("btnOK");
    d->resize(1007, 722);
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    selectRow(d.get(), diskA + "/report.txt");
    EXPECT_TRUE(ok->isEnabled());
    selectRow(d.get(), diskA + "/photos", true);
    EXPECT_FALSE(ok->isEnabled());
    widgettest::savePng(d.get(), "filedialog-folder-chosen");
    // Without add this replaces the selection, so the folder is no longer chosen and OK comes
    // back.
    selectRow(d.get(), diskA + "/report.txt");
    EXPECT_TRUE(ok->isEnabled());
}

// Opening existing files with nothing chosen and nothing typed: OK stays off.
TEST_F(FileDialogTest, ExistingFilesOkIsOffWhileNothingIsChosen)
{
    auto d = dialog(QFileDialog::ExistingFiles, QFileDialog::AcceptOpen, "All (*)");
    auto* ok = d->findChild<QPushButton*>("btnOK");
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    selectRow(d.get(), diskA + "/report.txt");
    EXPECT_TRUE(ok->isEnabled());
    // The selection and the name field are both cleared because selecting a row also writes its
    // name into the field, and a name left there would still count as a choice.
    d->findChild<QListView*>("listViewRight")->selectionModel()->clearSelection();
    d->findChild<QLineEdit*>("fileNameEdit")->clear();
    ASSERT_TRUE(d->selectedFiles().isEmpty());
    EXPECT_FALSE(ok->isEnabled());
}

// Saving while no disk is present: there is no folder to save into, so OK stays off until
// a disk comes.
TEST_F(FileDialogTest, SaveOkIsOffWhileNoDiskIsPresent)
{
    // Built directly because the helper dialog() would bring in the two temporary disks.
    FileDialogEx d(nullptr, QString(), QStringLiteral("Pick"), QString(), "All (*)");
    d.uDiskWatcher()->setRoots({tmp.filePath("missing")});
    d.uDiskWatcher()->refreshUDisk();
    d.setFileMode(QFileDialog::AnyFile);
    d.setAcceptMode(QFileDialog::AcceptSave);
    auto* ok = d.findChild<QPushButton*>("btnOK");
    // Without a disk the result is a list with one empty string, not an empty list, so checking
    // only isEmpty() on it would miss this case.
    EXPECT_EQ(d.selectedFiles(), QStringList{QString()});
    EXPECT_FALSE(ok->isEnabled());
    d.uDiskWatcher()->setRoots({diskA});
    // The watcher reports the new disk, and the dialog then lists it and turns OK on without any
    // further call. With no name given, the save target is the disk's folder itself.
    d.uDiskWatcher()->refreshUDisk();
    EXPECT_EQ(d.selectedFiles(), QStringList{QFileInfo(diskA).canonicalFilePath()});
    EXPECT_TRUE(ok->isEnabled());
}

// With no disk present a typed name has no folder to lie in: it is not taken as a file at
// the root of the file system.
TEST_F(FileDialogTest, SaveWithoutADiskDoesNotTakeATypedNameAtTheRoot)
{
    // Any message box is answered at once; otherwise a modal box would hold up the test.
    zt::setAutoAnswer([](const zt::BoxInfo&) { return QMessageBox::Ok; });
    FileDialogEx d(nullptr, QString(), QStringLiteral("Pick"), QString(), "All (*)");
    d.uDiskWatcher()->setRoots({tmp.filePath("missing")});
    d.uDiskWatcher()->refreshUDisk();
    d.setFileMode(QFileDialog::AnyFile);
    d.setAcceptMode(QFileDialog::AcceptSave);
    QSignalSpy chosen(&d, &FileDialogEx::fileSelected);
    d.findChild<QLineEdit*>("fileNameEdit")->setText("new.txt");
    EXPECT_FALSE(d.findChild<QPushButton*>("btnOK")->isEnabled());
    // Calls accept() directly, past the disabled button, to check that accept() refuses by itself
    // and does not rely on the button's state.
    d.accept();
    EXPECT_EQ(chosen.count(), 0) << chosen.value(0).value(0).toString().toStdString();
    EXPECT_NE(d.result(), QDialog::Accepted);
}

// A name typed in the way of a network path enables OK; when it leaves no file to open
// (its one quoted name climbs out of the listed folder), OK does not end the dialog as if
// a file had been chosen.
TEST_F(FileDialogTest, OkWithATypedNameThatLeavesNothingToOpenKeepsTheDialogOpen)
{
    for (const auto mode : {QFileDialog::ExistingFile, QFileDialog::ExistingFiles}) {
        auto d = dialog(mode, QFileDialog::AcceptOpen, "All (*)");
        d->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
        auto* edit = d->findChild<QLineEdit*>("fileNameEdit");
        auto* ok = d->findChild<QPushButton*>("btnOK");
        QSignalSpy chosen(d.get(), &FileDialogEx::filesSelected);
        // The click gives the field the keyboard focus, and the keys that follow go through the
        // same path as real typing, unlike setText.
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
        // The typed text is a backslash followed by the quoted name ../../escape.txt. The leading
        // backslash makes it look like a network path, which turns OK on, while the name itself
        // leads out of the listed folder and is dropped.
        QTest::keyClicks(edit, "\\\"../../escape.txt\"");
        // Must hold before the click: a disabled button ignores the mouse, and the checks after it
        // would then pass without accept() having run.
        ASSERT_TRUE(ok->isEnabled()) << mode;
        QTest::mouseClick(ok, Qt::LeftButton, Qt::NoModifier, ok->rect().center());
        EXPECT_EQ(chosen.count(), 0) << mode;
        EXPECT_TRUE(d->isVisible()) << mode;
        EXPECT_NE(d->result(), QDialog::Accepted) << mode;
    }
}

TEST_F(FileDialogTest, MissingFileWarnsAndStaysOpen)
{
    zt::setAutoAnswer([](const zt::BoxInfo&) { return QMessageBox::Ok; });
    auto d = dialog(QFileDialog::ExistingFile, QFileDialog::AcceptOpen, "All (*)");
    d->findChild<QLineEdit*>("fileNameEdit")->setText("absent.txt");
    QSignalSpy one(d.get(), &FileDialogEx::fileSelected);
    d->accept();
    EXPECT_EQ(one.count(), 0);
    ASSERT_EQ(zt::recordedBoxes().size(), 1);
    EXPECT_EQ(zt::recordedBoxes().at(0).text,
              QStringLiteral("absent.txt\nFile not found.\nPlease verify the correct file name was given."));
    // Message boxes carry the dialog's own caption, which the helper sets to Pick.
    EXPECT_EQ(zt::recordedBoxes().at(0).title, QStringLiteral("Pick"));
}

TEST_F(FileDialogTest, SaveAsksBeforeReplacing)
{
    int answer = QMessageBox::No;
    // The answer is captured by reference, so changing the variable later changes the reply
    // without installing a new function.
    zt::setAutoAnswer([&](const zt::BoxInfo&) { return answer; });
    auto d = dialog(QFileDialog::AnyFile, QFileDialog::AcceptSave, "All (*)");
    QSignalSpy one(d.get(), &FileDialogEx::fileSelected);
    d->findChild<QLineEdit*>("fileNameEdit")->setText("report.txt");
    d->accept();
    // Answering No only cancels this attempt: the same dialog can be accepted again below, and the
    // total of one signal then comes from the Yes.
    EXPECT_EQ(one.count(), 0);
    ASSERT_EQ(zt::recordedBoxes().size(), 1);
    EXPECT_TRUE(zt::recordedBoxes().at(0).text.contains("report.txt"));
    answer = QMessageBox::Yes;
    d->accept();
    ASSERT_EQ(one.count(), 1);
    // A new name goes through without a question.
    zt::clearRecordedBoxes();
    auto fresh = dialog(QFileDialog::AnyFile, QFileDialog::AcceptSave, "All (*)");
    QSignalSpy created(fresh.get(), &FileDialogEx::fileSelected);
    fresh->findChild<QLineEdit*>("fileNameEdit")->setText("brand-new.txt");
    fresh->accept();
    EXPECT_EQ(created.count(), 1);
    EXPECT_TRUE(zt::recordedBoxes().isEmpty());
}

TEST_F(FileDialogTest, SaveRefusesATooLongOrDroppedNameAndSaysWhy)
{
    zt::setAutoAnswer([](const zt::BoxInfo&) { return QMessageBox::Ok; });
    // The limit is read from the file system that holds the temporary folder, because it can
    // differ between disks. pathconf returns -1 when there is no limit or on error, hence the
    // check above 0; the check below 300 makes sure the 300-letter name really is too long.
    const long max = ::pathconf(QFile::encodeName(diskA).constData(), _PC_NAME_MAX);
    ASSERT_GT(max, 0);
    ASSERT_LT(max, 300);
    // The cases are a name over the limit, one that climbs out of the folder, an empty pair of
    // quotes, and nothing typed at all. The first three are refused with a box that begins with
    // the text as typed; the last is refused silently.
    const struct
    {
        QString typed;
        QString box; // empty: nothing to say
    } cases[] = {
        {QString(300, 'n'), QString(300, 'n') + "\nThe file name is too long.\nPlease give a name of at most "
                                + QString::number(max) + " bytes."},
        {"../../escape.txt", "../../escape.txt\nThe file name cannot be used here.\nPlease give a name in the listed folder."},
        {"\"\"", "\"\"\nThe file name cannot be used here.\nPlease give a name in the listed folder."},
        {"", ""},
    };
    for (const auto& c : cases) {
        zt::clearRecordedBoxes();
        auto d = dialog(QFileDialog::AnyFile, QFileDialog::AcceptSave, "All (*)");
        QSignalSpy chosen(d.get(), &FileDialogEx::fileSelected);
        d->findChild<QLineEdit*>("fileNameEdit")->setText(c.typed);
        d->accept();
        EXPECT_EQ(chosen.count(), 0) << c.typed.toStdString();
        if (c.box.isEmpty()) {
            EXPECT_TRUE(zt::recordedBoxes().isEmpty()) << c.typed.toStdString();
            continue;
        }
        ASSERT_EQ(zt::recordedBoxes().size(), 1) << c.typed.toStdString();
        EXPECT_EQ(zt::recordedBoxes().at(0).text, c.box);
        EXPECT_EQ(zt::recordedBoxes().at(0).title, QStringLiteral("Pick"));
    }
    // A name of exactly the longest length the disk takes is saved without a word.
    zt::clearRecordedBoxes();
    auto d = dialog(QFileDialog::AnyFile, QFileDialog::AcceptSave, "All (*)");
    QSignalSpy chosen(d.get(), &FileDialogEx::fileSelected);
    // The limit counts as allowed. It is measured in bytes, and the letter n takes one byte, so
    // here the number of characters and the number of bytes agree.
    d->findChild<QLineEdit*>("fileNameEdit")->setText(QString(int(max), 'n'));
    d->accept();
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(QFileInfo(chosen.at(0).at(0).toString()).fileName(), QString(int(max), 'n'));
    EXPECT_TRUE(zt::recordedBoxes().isEmpty());
}

TEST_F(FileDialogTest, DirectoryModeThenFileModeRestoresTypes)
{
    auto d = dialog(QFileDialog::Directory, QFileDialog::AcceptOpen, "Text (*.txt);;All (*)");
    auto* combo = d->findChild<QComboBox*>("fileTypeCombo");
    // In directory mode the file types give way to a single fixed entry and the box is disabled,
    // so no filter can be picked.
    EXPECT_EQ(combo->count(), 1);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("Directories"));
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_EQ(listed(d.get()), QStringList{"photos"});
    QSignalSpy one(d.get(), &FileDialogEx::fileSelected);
    // Nothing is selected or typed, so the folder being listed is itself the choice.
    d->accept();
    ASSERT_EQ(one.count(), 1);
    EXPECT_EQ(one.at(0).at(0).toString(), QFileInfo(diskA).canonicalFilePath());

    d->setFileMode(QFileDialog::ExistingFile);
    EXPECT_TRUE(combo->isEnabled());
    // The two types passed at construction return, so the dialog has to keep them while directory
    // mode hides them.
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("Text (*.txt)"));
}

TEST_F(FileDialogTest, DiskChangeKeepsChosenDiskWhilePresent)
{
    auto d = dialog(QFileDialog::ExistingFile, QFileDialog::AcceptOpen, "All (*)");
    auto* list = d->findChild<UDiskListWidget*>("frameUDiskList");
    list->activateItem(diskB);
    d->findChild<QListView*>("listViewRight")->doubleClicked(model(d.get())->indexOfPath(diskB + "/docs"));
    EXPECT_EQ(listed(d.get()), (QStringList{"Go to parent", "plan.txt"}));
    // Refreshing while the chosen disk is still present must keep both the disk and the subfolder
    // the user has opened, not jump back to the top of the disk.
    d->uDiskWatcher()->refreshUDisk();
    EXPECT_EQ(list->checkedItem()->path(), diskB);
    EXPECT_EQ(listed(d.get()), (QStringList{"Go to parent", "plan.txt"}));

    // Deleting the folder stands in for pulling out the disk. The dialog then falls back to the
    // first remaining disk and lists its top folder.
    ASSERT_TRUE(QDir(diskB).removeRecursively());
    d->uDiskWatcher()->refreshUDisk();
    EXPECT_EQ(list->checkedItem()->path(), diskA);
    EXPECT_EQ(listed(d.get()), (QStringList{"notes.doc", "photos", "picture.JPEG", "report.txt"}));

    ASSERT_TRUE(QDir(diskA).removeRecursively());
    d->uDiskWatcher()->refreshUDisk();
    // With the last disk gone, the listing and the path label are both emptied, so no trace of the
    // removed disk stays on screen.
    EXPECT_TRUE(listed(d.get()).isEmpty());
    EXPECT_TRUE(d->findChild<QLabel*>("labelPath")->text().isEmpty());
}

TEST_F(FileDialogTest, EscapeKeepsDialogOpenAndOpenConnectsByMode)
{
    auto d = dialog(QFileDialog::ExistingFile, QFileDialog::AcceptOpen, "All (*)");
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    // A plain QDialog is rejected by Escape; this one has to stay open and closes through its
    // Cancel button instead.
    QTest::keyClick(d.get(), Qt::Key_Escape);
    EXPECT_TRUE(d->isVisible());
    d->findChild<QPushButton*>("btnCancel")->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Rejected);

    QSignalSpy receiverSpy(d.get(), &FileDialogEx::fileSelected);
    QObject receiver;
    QStringList got;
    QObject::connect(d.get(), &FileDialogEx::filesSelected, &receiver, [&](const QStringList& f) { got = f; });
    d->open(&receiver, SLOT(deleteLater()));
    d->findChild<QLineEdit*>("fileNameEdit")->setText("report.txt");
    d->accept();
    // With one file chosen, accept() emits both signals: fileSelected with the path and
    // filesSelected with a list of one entry. It also shows that a cancelled dialog can be opened
    // and accepted again.
    EXPECT_EQ(receiverSpy.count(), 1);
    EXPECT_EQ(got.size(), 1);
}

TEST_F(FileDialogTest, DiskAndRefreshButtonsShowPictures)
{
    auto d = dialog(QFileDialog::ExistingFile, QFileDialog::AcceptOpen, "All files (*)");
    QList<QToolButton*> decorated;
    // A button without these properties returns an invalid QVariant, which reads as false, so only
    // the disk buttons and the refresh button are gathered.
    for (QToolButton* b : d->findChildren<QToolButton*>())
        if (b->property("UDisButton").toBool() || b->property("uDisRefresh").toBool())
            decorated << b;
    // Without this count the loop below would pass on an empty list if a property were renamed.
    ASSERT_EQ(decorated.size(), 3); // two disks and the refresh button
    for (QToolButton* b : decorated) {
        // An icon whose picture could not be loaded gives a null pixmap. It is drawn at the size
        // the button itself uses.
        EXPECT_FALSE(b->icon().pixmap(b->iconSize()).isNull()) << b->objectName().toStdString();
    }
}

TEST_F(FileDialogTest, Gallery)
{
    auto d = dialog(QFileDialog::ExistingFile, QFileDialog::AcceptOpen, "All files (*)");
    d->resize(1007, 722);
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    const QString path = widgettest::savePng(d.get(), "filedialogex");
    // QFileInfo reports size 0 for a file that does not exist, so this covers both a missing and
    // an empty picture.
    EXPECT_GT(QFileInfo(path).size(), 0);
}

} // namespace
