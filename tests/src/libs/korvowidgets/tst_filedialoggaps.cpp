// The USB-disk file dialog with paths that are not what the mode asks for, and with a
// listed folder that goes away: it never hands back the wrong kind of path.
#include "widgettestsupport.h"

#include "filedialogexrightlistmodel.h"

#include <korvowidgets/filedialogex.h>

#include <korvoutils/udiskwatcher.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

} // namespace
