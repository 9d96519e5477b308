// The USB-disk file dialog with paths that are not what the mode asks for, and with a
// listed folder that goes away: it never hands back the wrong kind of path.
#include "widgettestsupport.h"

#include "filedialogexrightlistmodel.h"
#include "udisklistwidget.h"

#include <korvowidgets/filedialogex.h>

#include <korvoutils/udiskwatcher.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace Korvo::Widgets;
namespace zt = Zelk::Widgets::testing;

QT_WARNING_DISABLE_DEPRECATED

namespace {

class FileDialogGapsTest : public widgettest::WidgetFixture
{
protected:
    void SetUp() override
    {
        widgettest::WidgetFixture::SetUp();
        ASSERT_TRUE(tmp.isValid());
        disk = tmp.filePath("usb");
        ASSERT_TRUE(QDir().mkpath(disk + "/photos/old"));
        QFile file(disk + "/report.txt");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        zt::setAutoAnswer([](const zt::BoxInfo&) { return QMessageBox::Ok; });
    }
    void TearDown() override
    {
        zt::setAutoAnswer(nullptr);
        zt::clearRecordedBoxes();
        widgettest::WidgetFixture::TearDown();
    }

    std::unique_ptr<FileDialogEx> dialog(QFileDialog::FileMode mode)
    {
        auto d = std::make_unique<FileDialogEx>(nullptr, QString(), QStringLiteral("Pick"), QString(), "All (*)");
        d->setFileMode(mode);
        d->setAcceptMode(QFileDialog::AcceptOpen);
        d->uDiskWatcher()->setRoots({disk});
        d->uDiskWatcher()->refreshUDisk();
        return d;
    }

    static QStringList listed(FileDialogEx* d) { return widgettest::fileDialogListing(d); }

    QTemporaryDir tmp;
    QString disk;
};

// What OK does with a typed name of the wrong kind: a folder is no file to open, a file is
// no folder to choose, a missing folder is said so; only the right kind ends the dialog.
TEST_F(FileDialogGapsTest, okTakesOnlyThePathKindTheModeAsksFor)
{
    const QString base = QFileInfo(disk).canonicalFilePath();
    const struct
    {
        QFileDialog::FileMode mode;
        QString typed;
        QStringList chosen; // empty: the dialog stays open
        QString box;        // empty: nothing to say
    } cases[] = {
        {QFileDialog::ExistingFile, "photos", {}, {}},
        {QFileDialog::ExistingFiles, "\"report.txt\" \"photos\"", {}, {}},
        {QFileDialog::Directory, "report.txt", {}, {}},
        {QFileDialog::DirectoryOnly, "absent", {},
         "absent\nDirectory not found.\nPlease verify the correct directory name was given."},
        {QFileDialog::Directory, "photos", {base + "/photos"}, {}},
        {QFileDialog::ExistingFile, "report.txt", {base + "/report.txt"}, {}},
    };
    for (const auto& c : cases) {
        zt::clearRecordedBoxes();
        auto d = dialog(c.mode);
        QSignalSpy chosen(d.get(), &FileDialogEx::filesSelected);
        d->findChild<QLineEdit*>("fileNameEdit")->setText(c.typed);
        d->accept();
        const std::string what = c.typed.toStdString() + " in mode " + std::to_string(int(c.mode));
        if (c.chosen.isEmpty()) {
            EXPECT_EQ(chosen.count(), 0) << what;
            EXPECT_NE(d->result(), QDialog::Accepted) << what;
        } else {
            ASSERT_EQ(chosen.count(), 1) << what;
            EXPECT_EQ(chosen.at(0).at(0).toStringList(), c.chosen) << what;
            EXPECT_EQ(d->result(), QDialog::Accepted) << what;
        }
        if (c.box.isEmpty()) {
            EXPECT_TRUE(zt::recordedBoxes().isEmpty()) << what;
        } else {
            ASSERT_EQ(zt::recordedBoxes().size(), 1) << what;
            EXPECT_EQ(zt::recordedBoxes().at(0).text, c.box) << what;
        }
    }
}

// The disk stays but the folder listed on it is removed: a disk change lists the disk's own
// folder again rather than the folder that is gone.
TEST_F(FileDialogGapsTest, aListedFolderThatIsGoneFallsBackToTheDisk)
{
    auto d = dialog(QFileDialog::ExistingFile);
    auto* view = d->findChild<QListView*>("listViewRight");
    auto* model = qobject_cast<FileDialogExRightListModel*>(view->model());
    ASSERT_TRUE(model);
    view->doubleClicked(model->indexOfPath(disk + "/photos"));
    ASSERT_EQ(listed(d.get()), (QStringList{"Go to parent", "old"}));

    ASSERT_TRUE(QDir(disk + "/photos").removeRecursively());
    d->uDiskWatcher()->refreshUDisk();
    EXPECT_EQ(listed(d.get()), QStringList{"report.txt"});
    EXPECT_EQ(model->currentPath(), QFileInfo(disk).canonicalFilePath());
}

// Acts on the file dialog once a modal run has shown it: the static functions build and run
// their own dialog, so the test reaches it as a user does, on the screen.
void whenShown(const std::function<void(FileDialogEx*)>& act)
{
    auto* poll = new QTimer;
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<FileDialogEx*>(w);
            if (d && d->isVisible() && QApplication::activeModalWidget() == d) {
                poll->stop();
                poll->deleteLater();
                act(d);
                return;
            }
        }
    });
    poll->start();
}

// The static functions hand back what was chosen in the dialog they ran, and nothing when
// it was cancelled.
TEST_F(FileDialogGapsTest, theStaticFunctionsReturnTheChoice)
{
    QFile notes(disk + "/notes.doc");
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    const QString base = QFileInfo(disk).canonicalFilePath();
    auto choose = [this](const QString& typed, const char* button) {
        whenShown([this, typed, button](FileDialogEx* d) {
            d->uDiskWatcher()->setRoots({disk});
            d->uDiskWatcher()->refreshUDisk();
            d->findChild<QLineEdit*>("fileNameEdit")->setText(typed);
            auto* b = d->findChild<QPushButton*>(button);
            QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
            // A dialog that did not end is ended here, so the run cannot hang the test.
            if (d->isVisible())
                d->reject();
        });
    };
    auto canonical = [](const QStringList& paths) {
        QStringList out;
        for (const QString& p : paths)
            out << QFileInfo(p).canonicalFilePath();
        return out;
    };

    choose("report.txt", "btnOK");
    EXPECT_EQ(canonical({FileDialogEx::getOpenFileName(nullptr, "Pick", "All (*)")}), QStringList{base + "/report.txt"});
    choose("\"report.txt\" \"notes.doc\"", "btnOK");
    QStringList many = canonical(FileDialogEx::getOpenFileNames(nullptr, "Pick", "All (*)"));
    many.sort();
    EXPECT_EQ(many, (QStringList{base + "/notes.doc", base + "/report.txt"}));
    choose("photos", "btnOK");
    EXPECT_EQ(canonical({FileDialogEx::getExistingDirectory(nullptr, "Pick")}), QStringList{base + "/photos"});
    choose("new.txt", "btnOK");
    EXPECT_EQ(FileDialogEx::getSaveFileName(nullptr, "Pick", tmp.path(), "All (*)"), base + "/new.txt");

    choose("report.txt", "btnCancel");
    EXPECT_TRUE(FileDialogEx::getOpenFileName(nullptr, "Pick", "All (*)").isEmpty());
    choose("\"report.txt\" \"notes.doc\"", "btnCancel");
    EXPECT_TRUE(FileDialogEx::getOpenFileNames(nullptr, "Pick", "All (*)").isEmpty());
}

// Each kind of file has its own icon, the same for every file of the kind whatever the case
// of its suffix.
TEST_F(FileDialogGapsTest, theListShowsOneIconPerKindOfFile)
{
    const QStringList names = {"a.jpg", "B.PNG", "c.mp4", "d.doc", "e.xlsx", "f.ppt", "g.zip",
                               "h.korvopro", "i.IMG", "j.txt", "README"};
    // The kind of each name above: equal numbers share an icon, different numbers do not.
    const int kinds[] = {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 8};
    for (const QString& name : names) {
        QFile f(disk + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
    }
    FileDialogExRightListModel m(QString(), nullptr);
    m.setRootPath(disk);
    m.setNameFilters({"*"});
    m.entryDirectory(disk, QDir::Files);
    auto iconOf = [&](const QString& name) {
        return m.indexOfPath(QFileInfo(disk + "/" + name).absoluteFilePath()).data(Qt::DecorationRole).value<QIcon>();
    };
    for (int i = 0; i < names.size(); ++i) {
        ASSERT_FALSE(iconOf(names[i]).isNull()) << names[i].toStdString();
        for (int j = 0; j < i; ++j) {
            EXPECT_EQ(iconOf(names[i]).cacheKey() == iconOf(names[j]).cacheKey(), kinds[i] == kinds[j])
                << names[i].toStdString() << " and " << names[j].toStdString();
        }
    }
}

// Writing to a row: the roles the model keeps are stored and reported so; another role, or
// no row at all, is refused and changes nothing.
TEST_F(FileDialogGapsTest, writingARowReportsWhatWasStored)
{
    FileDialogExRightListModel m(QString(), nullptr);
    m.setRootPath(disk);
    m.setNameFilters({"*"});
    m.entryDirectory(disk, QDir::Files);
    ASSERT_GE(m.rowCount(), 2);
    const QModelIndex row = m.index(1, 0);
    const struct
    {
        int role;
        QVariant value;
        QVariant readBack;
    } stored[] = {
        {Qt::DisplayRole, QString("renamed"), QString("renamed")},
        {FileDialogExRightListModel::CheckRole, true, 2},
        {FileDialogExRightListModel::ParentEntryRole, true, true},
        {FileDialogExRightListModel::FullPathRole, QString("/x/y"), QString("/x/y")},
    };
    for (const auto& c : stored) {
        EXPECT_TRUE(m.setData(row, c.value, c.role)) << c.role;
        EXPECT_EQ(m.data(row, c.role), c.readBack) << c.role;
    }
    const QVariant tip = m.data(row, Qt::ToolTipRole);
    EXPECT_FALSE(m.setData(row, QString("tip"), Qt::ToolTipRole));
    EXPECT_EQ(m.data(row, Qt::ToolTipRole), tip);
    EXPECT_FALSE(m.setData(row, QString("edited"), Qt::EditRole));

    EXPECT_FALSE(m.setData(QModelIndex(), true, FileDialogExRightListModel::CheckRole));
    EXPECT_EQ(m.data(QModelIndex(), FileDialogExRightListModel::FullPathRole), QVariant(false));
}

// The disk column is a plain strip of disks: none of the strip's own navigation buttons is
// shown beside them, and only a listed path counts as a listed disk.
TEST_F(FileDialogGapsTest, theDiskColumnShowsOnlyTheDisks)
{
    auto d = dialog(QFileDialog::ExistingFile);
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    auto* list = d->findChild<UDiskListWidget*>("frameUDiskList");
    ASSERT_TRUE(list);
    for (const auto type : {NaviSliderFrame::NaviAdd, NaviSliderFrame::NaviPrev, NaviSliderFrame::NaviNext,
                            NaviSliderFrame::NaviClear}) {
        QToolButton* button = list->getPredefinedNaviButton(type);
        EXPECT_TRUE(!button || !button->isVisibleTo(d.get())) << type;
    }
    EXPECT_TRUE(list->containsItem(disk));
    EXPECT_FALSE(list->containsItem(disk + "/photos"));
    EXPECT_FALSE(list->containsItem(QString()));
}

// Only a backslash starts an escape in the mount table: a disk named with digits keeps its
// name, and a line too short to name a mount point is passed over.
TEST(UDiskWatcherMounts, digitsInANameAreNoEscapeAndShortLinesAreSkipped)
{
    const QString table = "/dev/sdb1 /media/kim/CAM100 vfat rw 0 0\n"
                          "broken\n"
                          "/dev/sdc1 /media/kim/A\\040B vfat rw 0 0\n";
    const auto disks = Korvo::Utils::UDiskWatcher::disksFromMounts(table, {"/media/kim"},
                                                                   [](const QString&) { return true; });
    ASSERT_EQ(disks.size(), 2);
    EXPECT_EQ(disks[0], qMakePair(QString("CAM100"), QString("/media/kim/CAM100")));
    EXPECT_EQ(disks[1], qMakePair(QString("A B"), QString("/media/kim/A B")));
}

} // namespace
