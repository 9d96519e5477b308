// The project file page and the property dialog: listing newest first, stale scans
// dropped, Save Project on the demo device, and the dialog's comment limit. Pictures go
// to <build>/test-output/harrowk/.
#include "projectpagefixture.h"

#include <engineerdocbackup.h>
#include <engineerdocload.h>
#include <engineerdocoperwidget.h>
#include <engineerpropertysettingwidget.h>

#include <modelfixture.h>
#include <testoutput.h>

#include <control/testing/deviceread.h>

#include <coreplugin/icore.h>
#include <korvowidgets/fixedbitlineeditex.h>
#include <korvowidgets/waitingdialog.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <model/serailizer.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QComboBox>
#include <QMutex>
#include <control/callrecorder.h>
#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QFileDialog>
#include <QTimer>
#include <QToolButton>

#include <optional>

using Harrowk::Internal::EngineerDocBackup;
using Harrowk::Internal::EngineerDocLoad;
using Harrowk::Internal::EngineerDocOperWidget;
using Harrowk::Internal::ZipPackageHandle;
using namespace harrowktest;

namespace {

// Once the project property dialog is up, gives it a name and a comment and confirms it.
void answerPropertyDialog(const QString& name, const QString& comment)
{
    QTimer::singleShot(0, [name, comment] {
        auto* dialog = qobject_cast<EngineerPropertySettingWidget*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->nameEdit()->setEditText(name);
        dialog->setComment(comment);
        dialog->okButton()->click();
    });
}

// Once the file dialog is up, chooses the path in it and accepts it.
void answerFileDialog(const QString& path)
{
    QTimer::singleShot(0, [path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->selectFile(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

// Cancels the next file dialog the page opens, after the check; sets asked when one opened.
void cancelNextFileDialog(bool& asked, const std::function<void(QFileDialog*)>& check = {})
{
    asked = false;
    QTimer::singleShot(0, [&asked, check] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        asked = true;
        if (check)
            check(dialog);
        dialog->reject();
    });
}

class ProjectPageTest : public ProjectPageFixture
{
protected:
    static QString addProject(const QString& folder, const QString& name, int ageSeconds)
    {
        const QString path = folder + name + ".korvopro";
        EXPECT_TRUE(writeZip(path, {{"192.168.0.10.json", "{}"}}));
        EXPECT_TRUE(sealZip(path, name, "comment of " + name));
        QFile file(path);
        file.open(QIODevice::ReadWrite);
        file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime);
        return path;
    }
};

TEST_F(ProjectPageTest, listsNewestFirstAndDropsStaleScans)
{
    EngineerDocOperWidget page;
    const QString folder = page.defaultPath();
    EXPECT_TRUE(folder.endsWith("/Bexwood/Tiven/ProjectFiles/"));
    ASSERT_TRUE(QFileInfo(folder).isDir()) << "created by the page";
    waitForScan(page);
    EXPECT_EQ(page.table()->rowCount(), 0);

    addProject(folder, "middle", 200);
    addProject(folder, "a.b", 100);
    addProject(folder, "oldest", 300);
    writeFile(folder + "broken.korvopro", "not an archive");
    waitForScan(page);
    ASSERT_EQ(page.table()->rowCount(), 3);
    EXPECT_EQ(page.table()->item(0, 0)->text(), "a.b");
    EXPECT_EQ(page.table()->item(1, 0)->text(), "middle");
    EXPECT_EQ(page.table()->item(2, 0)->text(), "oldest");
    EXPECT_EQ(page.table()->item(0, 1)->text(), "comment of a.b");
    EXPECT_EQ(page.projectList().at(0).m_strProjectName, "a.b") << "the complete base name";

    // A scan that started before a newer one ends late: its list is dropped.
    const int stale = page.startScanGeneration();
    const int current = page.startScanGeneration();
    QFile::remove(folder + "middle.korvopro");
    page.scanProjectFiles(folder, stale);
    EXPECT_EQ(page.projectList().size(), 3);
    page.scanProjectFiles(folder, current);
    EXPECT_EQ(page.projectList().size(), 2);
    // A folder that cannot be made (a file stands in its way) leaves the list as it was.
    QTemporaryDir outside;
    writeFile(outside.filePath("plain"), "a file");
    page.scanProjectFiles(outside.filePath("plain/ProjectFiles/"), page.startScanGeneration());
    EXPECT_EQ(page.projectList().size(), 2);

    page.resize(1100, 600);
    page.grab().save(tiventest::testOutputFile("harrowk", "page.png"));
}

TEST_F(ProjectPageTest, saveProjectWritesTheFirstDefaultNameForTheActiveDevice)
{
    // The offline device keeps its pictures in its folder.
    auto device = offlineDeviceWithPictures();

    EngineerDocOperWidget page;
    page.initDevice();
    EXPECT_EQ(page.deviceIP(), device->getIPAddress());
    EXPECT_EQ(page.deviceBox()->count(), 1);
    EXPECT_EQ(page.createDefaultProjectName(), "Project1");

    QString shownName;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<EngineerPropertySettingWidget*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        shownName = dialog->nameEdit()->text();
        dialog->okButton()->click();
    });
    page.slot_saveProject();
    EXPECT_EQ(shownName, "Project1");
    ASSERT_TRUE(page.backupThread());
    EXPECT_EQ(page.operatorType(), EngineerDocOperWidget::ExportRunning);
    QSignalSpy finished(page.backupThread(), &QThread::finished);
    ASSERT_TRUE(page.backupThread()->isFinished() || finished.wait(20000));
    QCoreApplication::processEvents();
    EXPECT_EQ(page.operatorType(), EngineerDocOperWidget::NoRun);
    EXPECT_EQ(page.backupThread()->m_nErrorCode, 0);
    EXPECT_TRUE(QFileInfo::exists(page.defaultPath() + "Project1.korvopro"));
    EXPECT_TRUE(device->isAutoSyncDataEnabled());
    EXPECT_TRUE(Zelk::Widgets::testing::recordedBoxes().isEmpty()) << "code 0 shows no box";
}

// Applying another project asks for one project file; a cancelled choice applies nothing.
TEST_F(ProjectPageTest, applyingAnotherProjectAsksForOneProjectFile)
{
    auto device = activeOfflineDemoDevice();
    EngineerDocOperWidget page;
    page.initDevice();
    ASSERT_FALSE(page.deviceIP().isEmpty());
    bool asked = false;
    cancelNextFileDialog(asked, [](QFileDialog* dialog) {
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog->nameFilters(), QStringList({"file(*.korvopro)"}));
    });
    page.slot_applyOtherProject();
    EXPECT_TRUE(asked);
    EXPECT_FALSE(page.loadThread());
    EXPECT_TRUE(Zelk::Widgets::testing::recordedBoxes().isEmpty());
}

// The box names the chosen device in full in its tool tip after every refill, as after a
// choice by the user: the first filling, and a refill that chooses another device.
TEST_F(ProjectPageTest, theDeviceBoxNamesTheChosenDeviceInItsToolTipAfterEveryRefill)
{
    auto first = Model::testing::makeDemoDevice();
    auto second = Model::testing::makeDemoDevice();
    second->setIPAddress(QStringLiteral("192.168.0.77"));
    second->setName(QStringLiteral("Second"));
    Model::DeviceList::instance()->append(first);
    Model::DeviceList::instance()->append(second);
    Model::object_brige::instance()->setActiveDevice(first);
    EngineerDocOperWidget page;
    page.show();
    ASSERT_EQ(page.deviceBox()->count(), 2);
    EXPECT_EQ(page.deviceBox()->toolTip(), first->getDeviceInfo());
    Model::object_brige::instance()->setActiveDevice(second);
    page.initDevice();
    EXPECT_EQ(page.deviceIP(), second->getIPAddress());
    EXPECT_EQ(page.deviceBox()->toolTip(), second->getDeviceInfo());
}

// Only devices that keep project files are offered in the device box.
TEST_F(ProjectPageTest, theDeviceBoxOffersOnlyDevicesThatKeepProjectFiles)
{
    auto keeps = Model::testing::makeDemoDevice();
    auto without = Model::testing::makeDemoDevice();
    without->setIPAddress(QStringLiteral("192.168.0.78"));
    without->deviceConfig().projectFileSupported = false;
    Model::DeviceList::instance()->append(without);
    Model::DeviceList::instance()->append(keeps);
    Model::object_brige::instance()->setActiveDevice(keeps);
    EngineerDocOperWidget page;
    page.initDevice();
    ASSERT_EQ(page.deviceBox()->count(), 1);
    EXPECT_EQ(page.deviceBox()->toolTip(), keeps->getDeviceInfo());
    EXPECT_EQ(page.deviceIP(), keeps->getIPAddress());
}

// Save as of one project writes the file chosen in the dialog; a cancelled choice starts
// no copy.
TEST_F(ProjectPageTest, aSingleSaveAsWritesTheChosenFileAndACancelledChoiceNothing)
{
    QTemporaryDir outside;
    EngineerDocOperWidget page;
    addProject(page.defaultPath(), "one", 10);
    waitForScan(page);
    ASSERT_EQ(page.table()->rowCount(), 1);
    auto* saveAs = page.table()->cellWidget(0, 2)->findChild<QToolButton*>("Save as");
    ASSERT_TRUE(saveAs);

    bool asked = false;
    cancelNextFileDialog(asked);
    saveAs->click();
    EXPECT_TRUE(asked);
    EXPECT_FALSE(page.waitingDialog() && page.waitingDialog()->isVisible()) << "no copy was started";
    QCoreApplication::processEvents();
    EXPECT_TRUE(Zelk::Widgets::testing::recordedBoxes().isEmpty());

    const QString target = QDir(outside.path()).filePath("copy.korvopro");
    answerFileDialog(target);
    saveAs->click();
    ASSERT_TRUE(eventually([] { return !Zelk::Widgets::testing::recordedBoxes().isEmpty(); }, 10000));
    EXPECT_EQ(Zelk::Widgets::testing::recordedBoxes().last().text, "save as success");
    EXPECT_TRUE(QFileInfo(target).isFile());
}

// After an edit that went through, the page still follows its folder: a project copied
// into it later is listed by itself.
TEST_F(ProjectPageTest, afterAnEditThePageStillFollowsItsFolder)
{
    EngineerDocOperWidget page;
    const QString folder = page.defaultPath();
    addProject(folder, "one", 10);
    waitForScan(page);
    ASSERT_EQ(page.table()->rowCount(), 1);
    answerPropertyDialog(QStringLiteral("renamed"), QStringLiteral("new comment"));
    page.table()->cellWidget(0, 2)->findChild<QToolButton*>("Edit")->click();
    ASSERT_TRUE(QFileInfo::exists(folder + "renamed.korvopro"));
    waitForScan(page);
    addProject(folder, "two", 0);
    EXPECT_TRUE(eventually([&] { return page.table()->rowCount() == 2; }, 10000));
}

// Cancelling the folder choice of All Save As copies nothing and reports nothing.
TEST_F(ProjectPageTest, aCancelledAllSaveAsChoiceDoesNothing)
{
    EngineerDocOperWidget page;
    addProject(page.defaultPath(), "one", 10);
    waitForScan(page);
    ASSERT_EQ(page.table()->rowCount(), 1);
    bool asked = false;
    cancelNextFileDialog(asked);
    page.slot_saveasProject();
    EXPECT_TRUE(asked);
    EXPECT_FALSE(page.waitingDialog() && page.waitingDialog()->isVisible()) << "no copy was started";
    QCoreApplication::processEvents();
    EXPECT_TRUE(Zelk::Widgets::testing::recordedBoxes().isEmpty());
}

// All Save As copies every listed project into the chosen folder under its own name.
TEST_F(ProjectPageTest, allSaveAsCopiesEveryProjectIntoTheChosenFolder)
{
    QTemporaryDir outside;
    EngineerDocOperWidget page;
    addProject(page.defaultPath(), "one", 10);
    addProject(page.defaultPath(), "two", 20);
    waitForScan(page);
    ASSERT_EQ(page.table()->rowCount(), 2);
    const QString target = QDir(outside.path()).filePath("copies");
    ASSERT_TRUE(QDir().mkpath(target));
    answerFileDialog(target);
    page.slot_saveasProject();
    ASSERT_TRUE(eventually([] { return !Zelk::Widgets::testing::recordedBoxes().isEmpty(); }, 10000));
    EXPECT_EQ(Zelk::Widgets::testing::recordedBoxes().last().text, "save as success");
    EXPECT_TRUE(QFileInfo(target + "/one.korvopro").isFile());
    EXPECT_TRUE(QFileInfo(target + "/two.korvopro").isFile());
}

TEST(ProjectPropertyDialog, commentCounterLimitAndNameRules)
{
    tiventest::useShippedTheme();
    EngineerPropertySettingWidget dialog(nullptr, QString(), QString());
    dialog.setProjectName("Project7");
    dialog.setComment(QString());
    EXPECT_EQ(dialog.counterLabel()->text(), "0/100");
    dialog.show();
    QTest::keyClicks(dialog.commentEdit(), QString(100, 'a'));
    EXPECT_EQ(dialog.counterLabel()->text(), "100/100");
    QTest::keyClicks(dialog.commentEdit(), "b");
    EXPECT_EQ(dialog.commentEdit()->toPlainText(), QString(100, 'a')) << "the 101st character is removed";
    EXPECT_EQ(dialog.comment().size(), 100);
    EXPECT_EQ(dialog.commentEdit()->textCursor().position(), 100);

    // A paste into the middle of a full comment loses the pasted characters past the limit.
    QTextCursor cursor = dialog.commentEdit()->textCursor();
    cursor.setPosition(50);
    dialog.commentEdit()->setTextCursor(cursor);
    dialog.commentEdit()->insertPlainText("XYZ");
    EXPECT_EQ(dialog.commentEdit()->toPlainText(), QString(100, 'a'));

    dialog.nameEdit()->clear();
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    QTest::keyClicks(dialog.nameEdit(), "n");
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    dialog.nameEdit()->setEditText(" Project7 ");
    EXPECT_EQ(dialog.projectName(), "Project7");
    // The full counter shows whole once the dialog has laid it out, as the user sees it.
    QLabel* counter = dialog.counterLabel();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return counter->contentsRect().width() >= counter->fontMetrics().horizontalAdvance(counter->text()); },
        5000))
        << counter->width();
    dialog.grab().save(tiventest::testOutputFile("harrowk", "property.png"));
}

// Blanks alone are no name (the file would be ".korvopro", hidden from the list), and
// blanks around a taken name do not get it past the check.
TEST(ProjectPropertyDialog, blanksAreNoNameAndDoNotHideATakenOne)
{
    OwnDocuments documents;
    ASSERT_TRUE(documents.isValid());
    const QString folder = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0)
                           + QStringLiteral("/Bexwood/Tiven/ProjectFiles/");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile taken(folder + QStringLiteral("Taken.korvopro"));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    Zelk::Widgets::testing::clearRecordedBoxes();
    Zelk::Widgets::testing::setAutoAnswer([](const Zelk::Widgets::testing::BoxInfo&) { return QMessageBox::Ok; });

    EngineerPropertySettingWidget dialog(nullptr, QString(), QString());
    dialog.setProjectName("Project7");
    dialog.show();
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.nameEdit()->setEditText("   ");
    EXPECT_FALSE(dialog.okButton()->isEnabled()) << "blanks alone are no name";
    dialog.nameEdit()->setEditText(" Taken ");
    ASSERT_TRUE(dialog.okButton()->isEnabled());
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    EXPECT_TRUE(accepted.isEmpty()) << "the dialog stays open";
    const auto boxes = Zelk::Widgets::testing::recordedBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.first().text, "The current file already exists");
    Zelk::Widgets::testing::setAutoAnswer({});

    dialog.nameEdit()->setEditText(" Project7 ");
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    EXPECT_EQ(accepted.size(), 1) << "its own name with blanks around it is free";
}

// The dialog's own OK checks the name against the existing project files; the frame's
// bottom bar (its own OK would accept unchecked) stays hidden, so that OK is the only one.
TEST(ProjectPropertyDialog, onlyTheCheckedOkButtonIsShown)
{
    EngineerPropertySettingWidget dialog(nullptr, QString(), QString());
    dialog.setProjectName("Project7");
    dialog.show();
    EXPECT_TRUE(dialog.bottomBar()->isHidden());
    QList<QPushButton*> shownOk;
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->isVisible() && button->text() == "OK")
            shownOk << button;
    EXPECT_EQ(shownOk, QList<QPushButton*>{dialog.okButton()});
}

} // namespace

namespace {

class OnlineRunTest : public ProjectPageTest
{
};

TEST_F(OnlineRunTest, importRunsSpecialModeSyncChecksResetSyncThenTheThread)
{
    // As in the window, the calls' values are not kept: nothing but the model holds a
    // screen the run replaced.
    control::testing::FullRecord valuesNotKept(false);
    const auto device = activeOnlineDemoDevice();
    ASSERT_TRUE(device && device->getDeviceOnlineFlag());

    EngineerDocOperWidget page;
    page.initDevice();
    {
        EngineerDocBackup backup(nullptr, QString());
        backup.setSavePath(page.defaultPath());
        backup.setDeviceIP(device->getIPAddress());
        backup.setProjectInfo("Online", "c");
        backup.start();
        backup.wait();
        ASSERT_EQ(backup.m_nErrorCode, 0);
    }

    QMutex mutex;
    QStringList log;
    const auto note = [&](const QString& line) {
        QMutexLocker lock(&mutex);
        log << line;
    };
    control::CallRecorder::instance()->clear();
    control::CallRecorder::instance()->setHandler([&](std::vector<control::CallRecord>& records, QString&) {
        const control::CallRecord& r = records.front();
        if (r.api == control::Api::SpecialMode)
            note(QStringList{"special", r.valueOf(0)->text, r.valueOf(1)->text, r.valueOf(2)->text}.join(' '));
        else if (r.api == control::Api::Update && r.modelClass == "Model::Device" && r.hasKey(10))
            note("reset=" + r.valueOf(10)->text);
        else
            note("device");
        return true;
    });
    page.setDeviceSync([&](const QString&, const QString&) {
        note("sync");
        return 0;
    });
    ASSERT_TRUE(page.startLoad(page.defaultPath() + "Online.korvopro"));
    EXPECT_FALSE(device->isAutoSyncDataEnabled()) << "sync off during the run";
    // The run has ended once its finished handler has run.
    ASSERT_TRUE(eventually([&] {
        return page.loadThread()->isFinished() && page.operatorType() == EngineerDocOperWidget::NoRun;
    }));
    control::CallRecorder::instance()->resetHandler();

    ASSERT_GE(log.size(), 6) << log.join(',').toStdString();
    EXPECT_EQ(log.mid(0, 4), QStringList({"special 268435455 true 2", "sync", "reset=3", "sync"}))
        << log.join(',').toStdString();
    // The special mode goes off only after the thread, then the device is read back.
    EXPECT_EQ(log.mid(log.size() - 2), QStringList({"special 268435455 false 2", "sync"})) << log.join(',').toStdString();
    EXPECT_TRUE(log.mid(4, log.size() - 6).contains("device")) << "the thread's calls come between";
    EXPECT_EQ(page.loadThread()->errorCode(), 0);
    EXPECT_TRUE(device->isAutoSyncDataEnabled());
    EXPECT_EQ(page.operatorType(), EngineerDocOperWidget::NoRun);
}

} // namespace

namespace {

// A project of the device with extra entries, in the page's folder.
QString projectFor(const std::shared_ptr<Model::Device>& device, const QString& folder, const QString& name,
                   const QList<ZipEntry>& extra)
{
    QList<ZipEntry> entries{{device->getIPAddress() + ".json", QJsonDocument(device->serailize()).toJson()}};
    entries << extra;
    const QString path = folder + name + ".korvopro";
    EXPECT_TRUE(writeZip(path, entries));
    EXPECT_TRUE(sealZip(path));
    return path;
}

TEST_F(OnlineRunTest, importChecksRunBehindTheWaitingDialogAndTheMessagesSayWhy)
{
    auto device = activeOfflineDemoDevice();
    EngineerDocOperWidget page;
    initWithSyncDone(page);
    QList<ZipEntry> bomb;
    for (int key = 0; key < 4; ++key)
        bomb << ZipEntry{QStringLiteral("BKG/BKG_%1.png").arg(key), QByteArray(2048, 'x'), false, 500ull << 20};
    const QString sound = projectFor(device, page.defaultPath(), "Sound", {});
    const QString refused = projectFor(device, page.defaultPath(), "Bomb", bomb);
    const QString stray = projectFor(device, page.defaultPath(), "Stray", {{"stray.png", "x"}});

    // The checks are under way when startLoad returns; the thread starts after them.
    ASSERT_TRUE(page.startLoad(sound));
    EXPECT_TRUE(page.waitingDialog()->isVisible());
    EXPECT_EQ(page.waitingDialog()->informativeText(), QStringLiteral("Checking the project file, please wait."));
    EXPECT_FALSE(page.loadThread()->isRunning() || page.loadThread()->isFinished());
    ASSERT_TRUE(eventually([&] { return page.loadThread()->isFinished() && page.operatorType() == EngineerDocOperWidget::NoRun; }));
    EXPECT_EQ(page.loadThread()->errorCode(), 0);

    // A refused archive says which bound and starts no thread.
    ASSERT_TRUE(page.startLoad(refused));
    ASSERT_TRUE(eventually([&] { return !page.isCheckingImport() && !lastBox().isEmpty(); }));
    EXPECT_TRUE(lastBox().contains(QStringLiteral("more than 200 times its packed size"))) << lastBox().toStdString();
    EXPECT_FALSE(page.loadThread()->isRunning() || page.loadThread()->isFinished());
    EXPECT_FALSE(page.waitingDialog()->isVisible());

    // An online import that fails says that nothing sent is rolled back: the device is
    // found and read, and its read copy takes the offline one's place.
    Model::DeviceList::instance()->remove(device);
    device = activeOnlineDemoDevice();
    ASSERT_TRUE(device && device->getDeviceOnlineFlag());
    // A picture the apply would stop at is refused by the checks, before the device is
    // reset: nothing was sent, so nothing is said of a rollback.
    Zelk::Widgets::testing::clearRecordedBoxes();
    ASSERT_TRUE(page.startLoad(stray));
    ASSERT_TRUE(eventually([&] { return !page.isCheckingImport() && !lastBox().isEmpty(); }));
    EXPECT_EQ(page.loadThread()->errorCode(), 15);
    EXPECT_FALSE(page.loadThread()->isRunning() || page.loadThread()->isFinished());
    EXPECT_EQ(lastBox().toStdString(), "Incorrect gallery file.");
    EXPECT_EQ(Zelk::Widgets::testing::recordedBoxes().size(), 1) << "one message";

    // A failure on the device during the apply is told with what was left there.
    control::CallRecorder::instance()->setHandler([](std::vector<control::CallRecord>& records, QString&) {
        return records.front().modelClass != "Model::Screen";
    });
    Zelk::Widgets::testing::clearRecordedBoxes();
    ASSERT_TRUE(page.startLoad(sound));
    ASSERT_TRUE(eventually([&] { return page.loadThread()->isFinished() && page.operatorType() == EngineerDocOperWidget::NoRun; }));
    control::CallRecorder::instance()->resetHandler();
    EXPECT_EQ(page.loadThread()->errorCode(), 7);
    EXPECT_TRUE(lastBox().startsWith(QStringLiteral("Project file import failed"))) << lastBox().toStdString();
    EXPECT_TRUE(lastBox().contains(QStringLiteral("Nothing already sent to the device is rolled back")))
        << lastBox().toStdString();
    EXPECT_EQ(Zelk::Widgets::testing::recordedBoxes().size(), 1) << "one message";
}

// A picture of the project that cannot become the device's material stops the online
// apply before any of the project's configuration is sent, and says why.
TEST_F(OnlineRunTest, aPictureThatCannotBeTheDevicesMaterialStopsTheApplyBeforeTheConfiguration)
{
    const auto device = activeOnlineDemoDevice();
    ASSERT_TRUE(device && device->getDeviceOnlineFlag());
    ASSERT_TRUE(device->findBKG(0));
    const QSize size = device->findBKG(0)->size();
    EngineerDocOperWidget page;
    initWithSyncDone(page);

    const struct
    {
        const char* name;
        QSize picture;
        bool deviceRefuses;
        int code;
        bool reset; // whether the device was reset first (the checks let the picture pass)
    } cases[] = {
        {"OtherSize", size + QSize(1, 0), false, EngineerDocLoad::BadGallery, false},
        {"TooWide", QSize(ZipPackageHandle::kMaxPictureSide + 1, 1), false, EngineerDocLoad::BadPicture, false},
        {"Refused", size, true, EngineerDocLoad::GalleryApplyFailed, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString project = projectFor(device, page.defaultPath(), c.name, {{"BKG/BKG_0.png", harrowktest::png(c.picture)}});
        QStringList sent;
        answerDeviceCalls([&](const control::CallRecord& r) {
            sent << control::apiName(r.api) + ' ' + r.modelClass;
            return !(c.deviceRefuses && r.modelClass == "Model::Materail");
        });
        Zelk::Widgets::testing::clearRecordedBoxes();
        ASSERT_TRUE(page.startLoad(project));
        ASSERT_TRUE(eventually([&] {
            return !page.isCheckingImport() && page.operatorType() == EngineerDocOperWidget::NoRun
                   && (page.loadThread()->isFinished() || !Zelk::Widgets::testing::recordedBoxes().isEmpty());
        }));
        control::CallRecorder::instance()->resetHandler();
        EXPECT_EQ(page.loadThread()->errorCode(), c.code);
        EXPECT_EQ(sent.contains("Update Model::Device"), c.reset) << sent.join(',').toStdString();
        EXPECT_FALSE(sent.contains("Create Model::Screen")) << sent.join(',').toStdString();
        EXPECT_FALSE(sent.contains("Create Model::AuxScreen")) << sent.join(',').toStdString();
        EXPECT_EQ(Zelk::Widgets::testing::recordedBoxes().size(), 1);
    }
}

// Each picture of the project becomes a material of its own kind on the device: the BKG's
// picture a BKG and the logo's a logo, with the key its file names.
TEST_F(OnlineRunTest, theProjectsPicturesAreCreatedAsMaterialsOfTheirOwnKind)
{
    const auto device = activeOnlineDemoDevice();
    ASSERT_TRUE(device && device->getDeviceOnlineFlag());
    ASSERT_FALSE(device->getBKGs().empty());
    ASSERT_FALSE(device->getLogos().empty());
    Model::Materail* bkg = device->getBKGs().front().data();
    Model::Materail* logo = device->getLogos().front().data();
    ASSERT_TRUE(bkg && logo);
    EngineerDocOperWidget page;
    initWithSyncDone(page);
    const QString project = projectFor(
        device, page.defaultPath(), "Pictures",
        {{QStringLiteral("BKG/BKG_%1.png").arg(bkg->getKeyNo()), harrowktest::png(bkg->size())},
         {QStringLiteral("LOGO/LOGO_%1.png").arg(logo->getKeyNo()), harrowktest::png(logo->size())}});
    const QString expected = QStringList{QStringLiteral("BKG %1 '%2'").arg(bkg->getKeyNo()).arg(bkg->getName()),
                                         QStringLiteral("LOGO %1 '%2'").arg(logo->getKeyNo()).arg(logo->getName())}
                                 .join(',');

    QStringList created;

    answerDeviceCalls([&](const control::CallRecord& r) {
        if (r.api == control::Api::Create && r.modelClass == "Model::Materail")
            created << r.object.identity;
        return true;
    });
    ASSERT_TRUE(page.startLoad(project));
    ASSERT_TRUE(eventually([&] {
        return page.loadThread()->isFinished() && page.operatorType() == EngineerDocOperWidget::NoRun;
    }));
    control::CallRecorder::instance()->resetHandler();
    EXPECT_EQ(page.loadThread()->errorCode(), 0);
    EXPECT_EQ(created.join(',').toStdString(), expected.toStdString());
}

TEST_F(OnlineRunTest, cancelledBackupImportsNothingAndLeavesSpecialModeInTheFinishedHandler)
{
    const auto device = activeOnlineDemoDevice();
    ASSERT_TRUE(device && device->getDeviceOnlineFlag());
    EngineerDocOperWidget page;
    initWithSyncDone(page);
    const QString project = page.defaultPath() + "Other.korvopro";
    ASSERT_TRUE(writeZip(project, {{"192.168.0.10.json", "{}"}}) && sealZip(project));

    m_answers->setQuestionAnswer(BoxAnswers::click(QMessageBox::Yes));
    QMutex mutex;
    QStringList log;
    control::CallRecorder::instance()->setHandler([&](std::vector<control::CallRecord>& records, QString&) {
        const control::CallRecord& r = records.front();
        {
            QMutexLocker lock(&mutex);
            log << (r.api == control::Api::SpecialMode ? "special" : r.hasKey(10) ? "reset" : "device");
        }
        if (r.api == control::Api::Query) {
            // The user cancels while the first picture is read.
            QMetaObject::invokeMethod(&page, "slot_cancelOperator", Qt::BlockingQueuedConnection);
            return false;
        }
        return true;
    });
    page.applyProjectFile(project);
    ASSERT_TRUE(page.backupThread());
    QSignalSpy finished(page.backupThread(), &QThread::finished);
    ASSERT_TRUE(page.backupThread()->isFinished() || finished.wait(30000));
    QCoreApplication::processEvents();
    control::CallRecorder::instance()->resetHandler();

    EXPECT_EQ(page.backupThread()->m_nErrorCode, EngineerDocBackup::Cancelled);
    EXPECT_EQ(log, QStringList({"special", "device", "special"})) << log.join(',').toStdString();
    EXPECT_FALSE(page.loadThread()) << "no import after a cancelled backup";
    const auto boxes = Zelk::Widgets::testing::recordedBoxes();
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_EQ(boxes.last().text, "User cancels current operation");
    EXPECT_TRUE(device->isAutoSyncDataEnabled());
}

// A background the device will not hand over fails the backup with its own message, and
// the device gets its sync back.
TEST_F(OnlineRunTest, aRefusedBackgroundFailsTheBackupAndSaysSo)
{
    const auto device = activeOnlineDemoDevice();
    ASSERT_TRUE(device && device->getDeviceOnlineFlag());
    ASSERT_FALSE(device->getBKGs().empty());
    EngineerDocOperWidget page;
    page.initDevice();
    control::CallRecorder::instance()->setHandler([](std::vector<control::CallRecord>& records, QString&) {
        return records.front().api != control::Api::Query;
    });
    ASSERT_TRUE(page.startBackup(QStringLiteral("Refused"), QStringLiteral("c")));
    ASSERT_TRUE(eventually([&] {
        return page.backupThread()->isFinished() && page.operatorType() == EngineerDocOperWidget::NoRun;
    }));
    control::CallRecorder::instance()->resetHandler();
    EXPECT_EQ(page.backupThread()->m_nErrorCode, EngineerDocBackup::BkgFailed);
    const auto boxes = Zelk::Widgets::testing::recordedBoxes();
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_EQ(boxes.last().text, "Failed to export bkg");
    EXPECT_TRUE(device->isAutoSyncDataEnabled());
}

} // namespace

namespace {

// The question before an import: Yes backs up first, No imports at once; Cancel, the
// title bar's close and Escape import nothing, and no button answers for Enter.
TEST_F(OnlineRunTest, theBackupQuestionImportsOnlyAfterYesOrNo)
{
    const auto device = activeOnlineDemoDevice();
    ASSERT_TRUE(device && device->getDeviceOnlineFlag());
    const struct
    {
        const char* name;
        BoxAnswers::Act act;
        bool backup;
        bool import;
    } cases[] = {{"cancel", BoxAnswers::click(QMessageBox::Cancel), false, false},
                 {"closed", BoxAnswers::closeByTitleBar(), false, false},
                 {"escape", BoxAnswers::escape(), false, false},
                 {"no", BoxAnswers::click(QMessageBox::No), false, true},
                 {"yes", BoxAnswers::click(QMessageBox::Yes), true, true}};
    for (const auto& c : cases) {
        EngineerDocOperWidget page;
        initWithSyncDone(page);
        const QString project = projectFor(device, page.defaultPath(), QStringLiteral("Apply"), {});
        Zelk::Widgets::testing::clearRecordedBoxes();
        QStringList defaults;
        m_answers->setQuestionAnswer([&defaults, act = c.act](Zelk::Widgets::FramelessMessageBox& box) {
            for (QAbstractButton* button : box.buttons()) {
                auto* push = qobject_cast<QPushButton*>(button);
                if (push && (push->isDefault() || push->autoDefault()))
                    defaults << push->text();
            }
            act(box);
        });
        QStringList sent;
        answerDeviceCalls([&](const control::CallRecord& r) {
            if (r.api == control::Api::SpecialMode)
                sent << "special";
            else if (r.api == control::Api::Update && r.hasKey(10))
                sent << "reset";
            return true;
        });
        page.applyProjectFile(project);
        ASSERT_TRUE(eventually([&] {
            return page.operatorType() == EngineerDocOperWidget::NoRun && !page.isCheckingImport()
                && (!c.import || (page.loadThread() && page.loadThread()->isFinished()));
        })) << c.name;
        control::CallRecorder::instance()->resetHandler();

        const auto boxes = Zelk::Widgets::testing::recordedBoxes();
        ASSERT_FALSE(boxes.isEmpty()) << c.name;
        EXPECT_EQ(boxes.first().title, QStringLiteral("Remind")) << c.name;
        EXPECT_EQ(boxes.first().buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) << c.name;
        EXPECT_TRUE(defaults.isEmpty()) << c.name << ": " << defaults.join(',').toStdString();
        EXPECT_EQ(bool(page.backupThread()), c.backup) << c.name;
        EXPECT_EQ(bool(page.loadThread()), c.import) << c.name;
        EXPECT_EQ(sent.contains("reset"), c.import) << c.name << ": " << sent.join(',').toStdString();
        if (!c.import && !c.backup) {
            EXPECT_TRUE(sent.isEmpty()) << c.name << ": the device is left alone";
        }
        if (c.import) {
            EXPECT_EQ(page.loadThread()->errorCode(), 0) << c.name;
        }
        EXPECT_TRUE(device->isAutoSyncDataEnabled()) << c.name;
    }

    // A box that ends without any answer (its window closed under it) imports nothing either.
    EngineerDocOperWidget page;
    page.initDevice();
    Zelk::Widgets::testing::setAutoAnswer([](const Zelk::Widgets::testing::BoxInfo&) { return QMessageBox::NoButton; });
    page.applyProjectFile(projectFor(device, page.defaultPath(), QStringLiteral("Unanswered"), {}));
    Zelk::Widgets::testing::setAutoAnswer({});
    EXPECT_FALSE(page.loadThread());
    EXPECT_FALSE(page.backupThread());
}

// The checks that read the model run on the GUI thread: the device they look up, the
// free space they test and the project's device they build; the archive's walk runs on
// a worker.
TEST_F(OnlineRunTest, importChecksTouchTheModelOnTheGuiThreadOnly)
{
    const auto device = activeOnlineDemoDevice();
    ASSERT_TRUE(device && device->getDeviceOnlineFlag());
    EngineerDocOperWidget page;
    initWithSyncDone(page);
    const QString project = projectFor(device, page.defaultPath(), QStringLiteral("Threads"), {});

    QThread* const gui = QCoreApplication::instance()->thread();
    QMutex mutex;
    QList<QThread*> modelThreads;
    const auto note = [&] {
        QMutexLocker lock(&mutex);
        modelThreads << QThread::currentThread();
    };
    ASSERT_TRUE(page.startLoad(project));
    // The walk of the archive is under way on its worker; the rest is still to come.
    Harrowk::Internal::EngineerDocLoad* load = page.loadThread();
    ASSERT_TRUE(load);
    Harrowk::Internal::EngineerDocLoad::ModelSteps steps;
    steps.findDevice = [&](const QString& ip) {
        note();
        return Model::DeviceList::instance()->getDeviceByIPAddr(ip);
    };
    steps.fromDescription = [&](const QJsonObject& description, QString& error) {
        note();
        return Model::Device::fromDescription(description, error);
    };
    load->setModelSteps(steps);
    Harrowk::Internal::EngineerDocLoad::DiskSteps disk;
    disk.freeBytes = [&](const QString&) {
        note();
        return quint64(1) << 40;
    };
    load->setDiskSteps(disk);
    ASSERT_TRUE(eventually([&] { return load->isFinished() && page.operatorType() == EngineerDocOperWidget::NoRun; }));
    EXPECT_EQ(load->errorCode(), 0);
    ASSERT_TRUE(load->loadedDevice());
    EXPECT_EQ(load->loadedDevice()->thread(), gui) << "the project's device belongs to the GUI thread";
    EXPECT_EQ(modelThreads.size(), 4) << "look-up, room, look-up, description";
    for (QThread* thread : modelThreads) {
        EXPECT_EQ(thread, gui);
    }
}

} // namespace

namespace {

// A run the device cannot start switches its special mode off again and gives it its sync
// back: the backup before an import when the device refuses the special mode (and then no
// import waits for a later backup), and an import when the device cannot be read in it.
TEST_F(OnlineRunTest, aRunThatCannotStartLeavesTheSpecialModeAndNoImportWaiting)
{
    const auto device = activeOnlineDemoDevice();
    ASSERT_TRUE(device && device->getDeviceOnlineFlag());
    EngineerDocOperWidget page;
    initWithSyncDone(page);
    const QString project = projectFor(device, page.defaultPath(), QStringLiteral("Apply"), {});
    QMutex mutex;
    QStringList special;
    bool refuse = true;
    control::CallRecorder::instance()->setHandler([&](std::vector<control::CallRecord>& records, QString&) {
        const control::CallRecord& r = records.front();
        if (r.api != control::Api::SpecialMode)
            return true;
        QMutexLocker lock(&mutex);
        special << r.valueOf(1)->text;
        return !refuse;
    });

    m_answers->setQuestionAnswer(BoxAnswers::click(QMessageBox::Yes));
    page.applyProjectFile(project);
    EXPECT_FALSE(page.backupThread());
    EXPECT_EQ(special, QStringList({"true", "false"}));
    EXPECT_TRUE(device->isAutoSyncDataEnabled());
    // A backup of its own afterwards is only a backup.
    refuse = false;
    ASSERT_TRUE(page.startBackup(QStringLiteral("Later"), QStringLiteral("c")));
    ASSERT_TRUE(eventually([&] {
        return page.backupThread()->isFinished() && page.operatorType() == EngineerDocOperWidget::NoRun;
    }));
    EXPECT_EQ(page.backupThread()->m_nErrorCode, 0);
    EXPECT_FALSE(page.loadThread()) << "the refused apply left an import behind";

    special.clear();
    page.setDeviceSync([](const QString&, const QString&) { return 1; });
    EXPECT_FALSE(page.startLoad(project));
    control::CallRecorder::instance()->resetHandler();
    EXPECT_EQ(special, QStringList({"true", "false"}));
    EXPECT_TRUE(device->isAutoSyncDataEnabled());
    EXPECT_FALSE(page.isCheckingImport());
}

// The page's messages name the failure: an offline backup whose resource files are missing,
// an import the free disk space cannot unpack (with both sizes), and a file that is no project.
TEST_F(ProjectPageTest, backupAndImportFailuresAreToldByName)
{
    const auto device = activeOfflineDemoDevice();
    EngineerDocOperWidget page;
    page.initDevice();

    ASSERT_TRUE(page.startBackup(QStringLiteral("Offline"), QStringLiteral("c")));
    ASSERT_TRUE(eventually([&] {
        return page.backupThread()->isFinished() && page.operatorType() == EngineerDocOperWidget::NoRun;
    }));
    ASSERT_EQ(page.backupThread()->m_nErrorCode, EngineerDocBackup::OfflineSourceIncomplete);
    EXPECT_EQ(lastBox(), QStringLiteral("Offline device resource file is incomplete"));

    Zelk::Widgets::testing::clearRecordedBoxes();
    ASSERT_TRUE(page.startLoad(projectFor(device, page.defaultPath(), QStringLiteral("Roomless"), {})));
    EngineerDocLoad::DiskSteps disk;
    disk.freeBytes = [](const QString&) { return quint64(1); };
    page.loadThread()->setDiskSteps(disk);
    ASSERT_TRUE(eventually([&] { return !page.isCheckingImport() && !lastBox().isEmpty(); }));
    EXPECT_EQ(page.loadThread()->errorCode(), EngineerDocLoad::NoDiskSpace);
    EXPECT_TRUE(lastBox().startsWith(QStringLiteral("Not enough free disk space to unpack the project file")))
        << lastBox().toStdString();
    EXPECT_FALSE(page.loadThread()->isRunning() || page.loadThread()->isFinished());

    // An archive that was never sealed as a project is no project file at all.
    Zelk::Widgets::testing::clearRecordedBoxes();
    const QString unsealed = page.defaultPath() + QStringLiteral("Unsealed.korvopro");
    ASSERT_TRUE(writeZip(unsealed, {{"192.168.0.10.json", "{}"}}));
    ASSERT_TRUE(page.startLoad(unsealed));
    ASSERT_TRUE(eventually([&] { return !page.isCheckingImport() && !lastBox().isEmpty(); }));
    EXPECT_EQ(lastBox(), QStringLiteral("Incorrect file content"));
}

// Save Project with no active device does nothing, even with a device chosen in the box.
TEST_F(ProjectPageTest, saveProjectWithoutAnActiveDeviceDoesNothing)
{
    const auto device = activeOfflineDemoDevice();
    EngineerDocOperWidget page;
    page.initDevice();
    ASSERT_FALSE(page.deviceIP().isEmpty());
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    page.slot_saveProject();
    EXPECT_FALSE(page.backupThread());
    EXPECT_TRUE(Zelk::Widgets::testing::recordedBoxes().isEmpty());
}

} // namespace

namespace {

TEST_F(ProjectPageTest, editRenamesAndRewritesTheCommentKeepingTheChecksum)
{
    EngineerDocOperWidget page;
    const QString folder = page.defaultPath();
    addProject(folder, "one", 10);
    waitForScan(page);
    ASSERT_EQ(page.table()->rowCount(), 1);
    auto* edit = page.table()->cellWidget(0, 2)->findChild<QToolButton*>("Edit");
    ASSERT_TRUE(edit);
    answerPropertyDialog(QStringLiteral("renamed"), QStringLiteral("new comment"));
    edit->click();
    EXPECT_FALSE(QFileInfo::exists(folder + "one.korvopro"));
    ASSERT_TRUE(QFileInfo::exists(folder + "renamed.korvopro"));
    Harrowk::Internal::EngineerPacketInfo info;
    info.m_strFilePath = folder + "renamed.korvopro";
    ASSERT_TRUE(Harrowk::Internal::ZipPackageHandle::getZipFileEngineerInfo(info));
    EXPECT_EQ(info.m_strProjectName, "renamed");
    EXPECT_EQ(info.m_strComment, "new comment");
    EXPECT_EQ(page.projectList().at(0).m_strFilePath, folder + "renamed.korvopro");
}

TEST_F(ProjectPageTest, saveProjectRefusesWhenNoDefaultNameIsFree)
{
    auto device = activeOfflineDemoDevice();
    EngineerDocOperWidget page;
    page.initDevice();
    for (int n = 1; n <= 999; ++n)
        writeFile(page.defaultPath() + QStringLiteral("Project%1.korvopro").arg(n), "");
    EXPECT_TRUE(page.createDefaultProjectName().isEmpty());
    page.slot_saveProject();
    EXPECT_FALSE(page.backupThread());
    const auto boxes = Zelk::Widgets::testing::recordedBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.first().text, "No default project name is free in the project folder.");
    for (int n = 1; n <= 999; ++n)
        QFile::remove(page.defaultPath() + QStringLiteral("Project%1.korvopro").arg(n));
}

} // namespace

namespace {

TEST_F(ProjectPageTest, importAndSaveAsCopies)
{
    QTemporaryDir outside;
    const QString folder = QDir(outside.path()).filePath("ProjectFiles");
    QDir().mkpath(folder);
    const QString first = addProject(outside.path() + "/", "first", 10);
    const QString second = addProject(outside.path() + "/", "second", 10);
    const QString invalid = outside.path() + "/invalid.korvopro";
    writeFile(invalid, "no archive");
    const QString inFolder = addProject(folder + "/", "inside", 10);

    // Files already in the folder are skipped; a name that exists there is reported.
    EXPECT_EQ(EngineerDocOperWidget::importConcurrent({inFolder, first}, folder), QString());
    EXPECT_TRUE(QFileInfo::exists(folder + "/first.korvopro"));
    EXPECT_EQ(EngineerDocOperWidget::importConcurrent({first}, folder), "Import project file [first] failed");
    // An invalid file stops the job there: earlier files stay copied, later ones are not.
    QFile::remove(folder + "/first.korvopro");
    EXPECT_EQ(EngineerDocOperWidget::importConcurrent({first, invalid, second}, folder),
              QString("The file[%1] context is invalid.").arg(invalid));
    EXPECT_TRUE(QFileInfo::exists(folder + "/first.korvopro"));
    EXPECT_FALSE(QFileInfo::exists(folder + "/second.korvopro"));

    const QString target = QDir(outside.path()).filePath("copies");
    QDir().mkpath(target);
    EXPECT_EQ(EngineerDocOperWidget::saveAsConcurrent({first, second}, target, true), QString());
    EXPECT_EQ(EngineerDocOperWidget::saveAsConcurrent({first}, target + "/first.korvopro", false),
              "save as [first] failed") << "never overwrites";
}

} // namespace

namespace {

TEST_F(ProjectPageTest, aFailedRenameLeavesTheCommentAndAFailedDeleteKeepsItsRecord)
{
    EngineerDocOperWidget page;
    const QString folder = page.defaultPath();
    const QString one = addProject(folder, "one", 20);
    addProject(folder, "two", 10);
    waitForScan(page);
    ASSERT_EQ(page.table()->rowCount(), 2);
    const QString commentBefore = Harrowk::Internal::ZipPackageHandle::getZipFileComment(one);

    // "ONE" differs from the name the dialog opened with only in case, so the dialog
    // takes it; a folder of that name makes the rename fail.
    QDir().mkpath(folder + "ONE.korvopro/inside");
    answerPropertyDialog(QStringLiteral("ONE"), QStringLiteral("changed"));
    page.table()->cellWidget(1, 2)->findChild<QToolButton*>("Edit")->click();
    EXPECT_EQ(Harrowk::Internal::ZipPackageHandle::getZipFileComment(one), commentBefore);
    ASSERT_FALSE(Zelk::Widgets::testing::recordedBoxes().isEmpty());
    EXPECT_EQ(Zelk::Widgets::testing::recordedBoxes().last().text, "File rename failed");

    // The folder made above starts a scan: it ends before the files change again.
    waitForScan(page);
    // All Delete: "one" cannot be removed (a folder stands in its place now) and stays listed.
    QFile::remove(one);
    QDir().mkpath(one + "/inside");
    page.slot_deleteAllProject();
    ASSERT_EQ(page.projectList().size(), 1);
    EXPECT_EQ(page.projectList().first().m_strFilePath, one);
    EXPECT_FALSE(QFileInfo::exists(folder + "two.korvopro"));
    EXPECT_EQ(Zelk::Widgets::testing::recordedBoxes().last().text, "Delete project file [one] failed!");
}

} // namespace

namespace {

// A single Delete the folder refuses (a folder stands in the file's place) keeps the
// record, says so, and the page still follows its folder afterwards.
TEST_F(ProjectPageTest, aFailedDeleteKeepsItsRecordAndThePageFollowsItsFolder)
{
    EngineerDocOperWidget page;
    page.resize(1100, 600);
    page.show();
    const QString folder = page.defaultPath();
    const QString one = addProject(folder, "one", 0);
    waitForScan(page);
    ASSERT_EQ(page.table()->rowCount(), 1);
    QFile::remove(one);
    QDir().mkpath(one + "/inside");
    waitForScan(page);
    ASSERT_EQ(page.table()->rowCount(), 1);

    m_answers->setQuestionAnswer(BoxAnswers::click(QMessageBox::Yes));
    QToolButton* remove = page.table()->cellWidget(0, 2)->findChild<QToolButton*>("Delete");
    ASSERT_TRUE(remove && remove->isVisible());
    QTest::mouseClick(remove, Qt::LeftButton, Qt::NoModifier, remove->rect().center());
    ASSERT_FALSE(Zelk::Widgets::testing::recordedBoxes().isEmpty());
    EXPECT_EQ(Zelk::Widgets::testing::recordedBoxes().last().text, "Delete project file failed!");
    ASSERT_EQ(page.projectList().size(), 1);
    EXPECT_EQ(page.projectList().first().m_strFilePath, one);

    const QString two = addProject(folder, "two", 0);
    EXPECT_TRUE(eventually([&] { return page.table()->rowCount() == 2; }, 10000));
    const auto listed = page.projectList();
    EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [&](const auto& info) { return info.m_strFilePath == two; }));
    page.grab().save(tiventest::testOutputFile("harrowk", "delete-refused.png"));
}

// Cancelling the file choice of Import Project copies nothing, shows no waiting dialog and
// reports nothing.
TEST_F(ProjectPageTest, aCancelledImportChoiceDoesNothing)
{
    EngineerDocOperWidget page;
    page.resize(1100, 600);
    page.show();
    waitForScan(page);
    QPushButton* import = nullptr;
    for (QPushButton* button : page.findChildren<QPushButton*>())
        if (button->text() == "Import Project")
            import = button;
    ASSERT_TRUE(import && import->isVisible());
    bool asked = false;
    cancelNextFileDialog(asked);
    QTest::mouseClick(import, Qt::LeftButton, Qt::NoModifier, import->rect().center());
    EXPECT_TRUE(asked);
    EXPECT_FALSE(page.waitingDialog() && page.waitingDialog()->isVisible());
    QCoreApplication::processEvents();
    EXPECT_TRUE(Zelk::Widgets::testing::recordedBoxes().isEmpty());
    EXPECT_EQ(page.table()->rowCount(), 0);
    page.grab().save(tiventest::testOutputFile("harrowk", "import-cancelled.png"));
}

// An edit that cannot be carried out leaves the file under its old name, and the page
// still follows its folder afterwards: a rename the folder refuses, and a project damaged
// since it was listed (its comment cannot be rewritten).
TEST_F(ProjectPageTest, aFailedEditKeepsTheFileAndThePageFollowsItsFolder)
{
    EngineerDocOperWidget page;
    const QString folder = page.defaultPath();
    const QString one = addProject(folder, "one", 20);
    const QString two = addProject(folder, "two", 10);
    waitForScan(page);
    ASSERT_EQ(page.table()->rowCount(), 2);
    // "ONE" differs from the dialog's name only in case, so the dialog takes it; a folder
    // of that name refuses the rename.
    QDir().mkpath(folder + "ONE.korvopro/inside");
    // Damaged after it was listed: the page keeps its record.
    writeFile(two, "not an archive any more");
    waitForScan(page);
    ASSERT_EQ(page.table()->rowCount(), 2);
    ASSERT_EQ(page.projectList().at(0).m_strFilePath, two);

    const struct
    {
        int row;
        const char* name;
        QString path;
    } cases[] = {{1, "ONE", one}, {0, "renamed", two}}; // damaged last: no later edit reconnects for it
    for (const auto& c : cases) {
        answerPropertyDialog(QLatin1String(c.name), QStringLiteral("changed"));
        page.table()->cellWidget(c.row, 2)->findChild<QToolButton*>("Edit")->click();
        EXPECT_TRUE(QFileInfo(c.path).isFile()) << c.name;
        EXPECT_FALSE(QFileInfo::exists(folder + "renamed.korvopro")) << c.name;
        EXPECT_EQ(page.projectList().at(c.row).m_strFilePath, c.path) << c.name;
    }

    // Scans the edits started have ended; a project copied into the folder then is
    // listed by itself.
    waitForScan(page);
    const QString three = addProject(folder, "three", 0);
    EXPECT_TRUE(eventually([&] { return page.table()->rowCount() == 3; }, 10000));
    const auto listed = page.projectList();
    EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [&](const auto& info) { return info.m_strFilePath == three; }));
}

} // namespace
