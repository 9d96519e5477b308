// The project file page around its runs and its folder: runs that have no device, or
// that are asked for while an import is being checked, start nothing; a failed backup
// keeps the import it was to precede from resetting the device; the reset goes to the
// device imported into; refused imports and failed exports are told by name (the device
// leaving its special mode again); Save Project keeps existing project files; the device
// chosen in the box is the one the runs address; the default names reach 999; a
// cancelled edit changes nothing; and the page keeps following its folder after its
// own file operations.
#include "projectpagefixture.h"

#include <engineerdocbackup.h>
#include <engineerdocload.h>
#include <engineerdocoperwidget.h>
#include <engineerpropertysettingwidget.h>

#include <modelfixture.h>
#include <testoutput.h>

#include <control/callrecorder.h>
#include <control/testing/deviceread.h>

#include <coreplugin/icore.h>
#include <korvowidgets/fixedbitlineeditex.h>
#include <korvowidgets/waitingdialog.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <model/preset.h>
#include <model/serailizer.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QImage>
#include <QJsonDocument>
#include <QMutex>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTableWidget>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>

#include <optional>
#include <utility>

using Harrowk::Internal::EngineerDocBackup;
using Harrowk::Internal::EngineerDocLoad;
using Harrowk::Internal::EngineerDocOperWidget;
using namespace harrowktest;

namespace {

// A project of that device (its description only) in the folder.
QString projectFor(const std::shared_ptr<Model::Device>& device, const QString& folder, const QString& name)
{
    const QString path = folder + name + ".korvopro";
    EXPECT_TRUE(writeZip(path, {{device->getIPAddress() + ".json", QJsonDocument(device->serailize()).toJson()}}));
    EXPECT_TRUE(sealZip(path, name, "comment of " + name));
    return path;
}

class PageRunsTest : public ProjectPageFixture
{
};

// The lines the device-operation library writes while this lives when it is handed the
// cancel of an operation it does not run; it runs none here, so it answers an export's
// cancel so.
class CancelLines
{
public:
    CancelLines() { s_previous = qInstallMessageHandler(&CancelLines::keep); }
    ~CancelLines() { qInstallMessageHandler(s_previous); }
    QStringList take()
    {
        QMutexLocker lock(&s_mutex);
        return std::exchange(s_lines, {});
    }

private:
    static void keep(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (message.startsWith(QLatin1String("cancel failed:"))) {
            QMutexLocker lock(&s_mutex);
            s_lines << message;
        }
        if (s_previous)
            s_previous(type, context, message);
    }
    static inline QStringList s_lines;
    static inline QMutex s_mutex;
    static inline QtMessageHandler s_previous = nullptr;
};

// The operator cancels the backup before an import from the waiting dialog, clicking its
// Cancel where it is drawn while the device has not answered its first read yet: the
// export's cancel (operation 4, 10) is handed to the device library once, the operator is
// told, the device leaves the special mode and gets its sync back, no project file is left
// and the import the backup was to precede does not run. (An import offers no Cancel.)
// The same once an earlier import was refused: the page still holds that import's thread,
// and the cancel is the backup's all the same.
TEST_F(PageRunsTest, aBackupCancelledFromTheWaitingDialogStopsAndSaysSo)
{
    const auto device = activeOnlineDemoDevice();
    ASSERT_TRUE(device && device->getDeviceOnlineFlag());
    ASSERT_FALSE(device->getBKGs().empty());
    EngineerDocOperWidget page;
    page.resize(1100, 600);
    page.show();
    initWithSyncDone(page);
    // The device's project with a picture for each of its materials.
    QList<ZipEntry> entries{{device->getIPAddress() + ".json", QJsonDocument(device->serailize()).toJson()}};
    for (const auto& [folder, materials] : {std::make_pair("BKG", device->getBKGs()), std::make_pair("LOGO", device->getLogos())})
        for (const Model::weak_materail& material : materials)
            if (material.data())
                entries << ZipEntry{QStringLiteral("%1/%1_%2.png").arg(folder).arg(material.data()->getKeyNo()),
                                    png(material.data()->size())};
    const QString project = page.defaultPath() + "Cancelled.korvopro";
    ASSERT_TRUE(writeZip(project, entries) && sealZip(project, "Cancelled"));
    CancelLines handed;
    // A file without its comment, outside the project folder: its checks refuse it.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString refused = elsewhere.filePath("Unsealed.korvopro");
    ASSERT_TRUE(writeZip(refused, entries));

    for (const bool afterARefusedImport : {false, true}) {
        SCOPED_TRACE(afterARefusedImport ? "after a refused import" : "first run of the page");
        if (afterARefusedImport) {
            Zelk::Widgets::testing::clearRecordedBoxes();
            m_answers->setQuestionAnswer(BoxAnswers::click(QMessageBox::No));
            page.applyProjectFile(refused);
            ASSERT_TRUE(eventually([&] {
                return !page.isCheckingImport() && lastBox().startsWith(QLatin1String("Incorrect file content"));
            })) << lastBox().toStdString();
            ASSERT_NE(page.loadThread(), nullptr);
        }
        Zelk::Widgets::testing::clearRecordedBoxes();
        handed.take();
        QStringList sent;
        QSemaphore clicked;
        bool held = false;
        control::CallRecorder::instance()->setHandler([&](std::vector<control::CallRecord>& records, QString&) {
            const control::CallRecord& r = records.front();
            bool hold = false;
            {
                QMutexLocker lock(&m_callsMutex);
                sent << (r.api == control::Api::SpecialMode ? "SpecialMode " + r.valueOf(1)->text
                         : r.hasKey(10)                     ? QStringLiteral("reset")
                                                            : control::apiName(r.api) + ' ' + r.modelClass);
                hold = !held && r.api == control::Api::Query;
                held = held || hold;
            }
            // Waits outside the lock: the click's own call comes in the meantime.
            if (hold)
                clicked.tryAcquire(1, 30000);
            return true;
        });
        m_answers->setQuestionAnswer(BoxAnswers::click(QMessageBox::Yes));
        EngineerDocLoad* const earlierLoad = page.loadThread();
        page.applyProjectFile(project);

        // The dialog shows its Cancel while the device holds the call.
        QPushButton* cancel = nullptr;
        const bool offered = eventually([&] {
            {
                QMutexLocker lock(&m_callsMutex);
                if (!held)
                    return false;
            }
            for (QPushButton* b : page.waitingDialog() ? page.waitingDialog()->findChildren<QPushButton*>()
                                                       : QList<QPushButton*>())
                if (b->isVisible() && b->text() == "Cancel")
                    cancel = b;
            return cancel != nullptr;
        });
        if (offered) {
            page.waitingDialog()->grab().save(tiventest::testOutputFile(
                "harrowk", afterARefusedImport ? QStringLiteral("cancel-export-after-import.png")
                                               : QStringLiteral("cancel-export.png")));
            QTest::mouseClick(cancel, Qt::LeftButton, Qt::NoModifier, cancel->rect().center());
        }
        clicked.release();
        ASSERT_TRUE(offered) << "no Cancel to click while the run waits for the device";
        ASSERT_TRUE(eventually([&] {
            EngineerDocBackup* run = page.backupThread();
            return run && run->isFinished() && page.operatorType() == EngineerDocOperWidget::NoRun
                   && !(page.waitingDialog() && page.waitingDialog()->isVisible())
                   && lastBox().startsWith(QLatin1String("User cancels current operation"));
        }));
        QCoreApplication::processEvents();
        control::CallRecorder::instance()->resetHandler();

        const std::string text = sent.join(" | ").toStdString();
        ASSERT_GE(sent.size(), 2) << text;
        EXPECT_EQ(sent.first(), "SpecialMode true") << text;
        EXPECT_EQ(sent.last(), "SpecialMode false") << text;
        EXPECT_EQ(sent.count("SpecialMode false"), 1) << text;
        // The backup read the device only; no reset, no import.
        EXPECT_EQ(sent.count("Cancel "), 0) << text;
        EXPECT_EQ(sent.count("reset"), 0) << text;
        EXPECT_EQ(page.loadThread(), earlierLoad) << "an import after a cancelled backup";
        EXPECT_EQ(page.backupThread()->m_nErrorCode, EngineerDocBackup::Cancelled);
        EXPECT_EQ(QDir(page.defaultPath()).entryList({"*.korvopro"}, QDir::Files), QStringList{"Cancelled.korvopro"})
            << "a project file of the cancelled backup";
        EXPECT_EQ(handed.take(), QStringList{"cancel failed: 4,10 "});
        EXPECT_TRUE(lastBox().startsWith(QLatin1String("User cancels current operation"))) << lastBox().toStdString();
        EXPECT_TRUE(device->isAutoSyncDataEnabled());
        waitForScan(page);
        EXPECT_EQ(page.table()->rowCount(), 1) << "only the project is listed";
    }
}

// Without an active device neither an export nor an import starts, and nothing waits.
TEST_F(PageRunsTest, runsWithoutAnActiveDeviceStartNothing)
{
    const auto device = activeOfflineDemoDevice();
    EngineerDocOperWidget page;
    page.initDevice();
    const QString project = projectFor(device, page.defaultPath(), QStringLiteral("Any"));
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());

    EXPECT_FALSE(page.startBackup(QStringLiteral("Backup"), QStringLiteral("c")));
    EXPECT_FALSE(page.startLoad(project));
    EXPECT_FALSE(page.backupThread());
    EXPECT_FALSE(page.loadThread());
    EXPECT_FALSE(page.isCheckingImport());
    EXPECT_EQ(page.operatorType(), EngineerDocOperWidget::NoRun);
}

// A backup that fails before an import stops the import: the device is not reset, the
// failure is told, and the device gets its sync back.
TEST_F(PageRunsTest, aFailedBackupBeforeAnImportLeavesTheDeviceAsItWas)
{
    const auto device = activeOnlineDemoDevice();
    ASSERT_TRUE(device && device->getDeviceOnlineFlag());
    ASSERT_FALSE(device->getBKGs().empty());
    EngineerDocOperWidget page;
    initWithSyncDone(page);
    const QString project = projectFor(device, page.defaultPath(), QStringLiteral("Apply"));

    QStringList sent;

    answerDeviceCalls([&](const control::CallRecord& r) {
        if (r.api == control::Api::Update && r.hasKey(10))
            sent << "reset";
        // The device will not hand over its backgrounds.
        return r.api != control::Api::Query;
    });
    m_answers->setQuestionAnswer(BoxAnswers::click(QMessageBox::Yes));
    page.applyProjectFile(project);
    ASSERT_TRUE(page.backupThread());
    ASSERT_TRUE(eventually([&] {
        return page.backupThread()->isFinished() && page.operatorType() == EngineerDocOperWidget::NoRun
               && !page.isCheckingImport();
    }));
    // Whatever the failed backup might have started has had its chance to run.
    QCoreApplication::processEvents();
    control::CallRecorder::instance()->resetHandler();

    EXPECT_EQ(page.backupThread()->m_nErrorCode, EngineerDocBackup::BkgFailed);
    EXPECT_FALSE(page.loadThread()) << "an import after a failed backup";
    EXPECT_TRUE(sent.isEmpty()) << sent.join(',').toStdString();
    EXPECT_EQ(lastBox(), QStringLiteral("Failed to export bkg"));
    EXPECT_TRUE(device->isAutoSyncDataEnabled());
}

// A project whose cards differ from the online device's is refused before the device is
// reset, with the reason, and the device leaves its special mode again.
TEST_F(PageRunsTest, aProjectWithOtherCardsIsRefusedByName)
{
    const auto device = activeOnlineDemoDevice();
    ASSERT_TRUE(device && device->getDeviceOnlineFlag());
    ASSERT_FALSE(device->getSlots().isEmpty());
    EngineerDocOperWidget page;
    initWithSyncDone(page);

    const auto other = Model::testing::makeDemoDevice();
    other->setIPAddress(device->getIPAddress());
    int free = 0;
    for (const auto& slot : other->getSlots())
        free = qMax(free, slot->getPos() + 1);
    ASSERT_TRUE(other->addSlot(free, other->getSlots().front()->getType()));
    const QString project = projectFor(other, page.defaultPath(), QStringLiteral("OtherCards"));

    QStringList sent;

    answerDeviceCalls([&](const control::CallRecord& r) {
        if (r.api == control::Api::Update && r.hasKey(10))
            sent << "reset";
        else if (r.api == control::Api::SpecialMode)
            sent << "special " + r.valueOf(1)->text;
        return true;
    });
    ASSERT_TRUE(page.startLoad(project));
    ASSERT_TRUE(eventually([&] { return !page.isCheckingImport() && !lastBox().isEmpty(); }));
    control::CallRecorder::instance()->resetHandler();
    EXPECT_EQ(page.loadThread()->errorCode(), EngineerDocLoad::SlotMismatch);
    EXPECT_EQ(lastBox(), QStringLiteral("Input or output card mismatch"));
    EXPECT_FALSE(page.loadThread()->isRunning() || page.loadThread()->isFinished());
    // No reset; the special mode the checks ran in is left again.
    EXPECT_EQ(sent, QStringList({"special true", "special false"})) << sent.join(',').toStdString();
    EXPECT_TRUE(device->isAutoSyncDataEnabled());
}

// The device the user picks in the box is the one the page's runs address.
TEST_F(PageRunsTest, theDevicePickedInTheBoxIsTheTarget)
{
    auto first = Model::testing::makeDemoDevice();
    auto second = Model::testing::makeDemoDevice();
    second->setIPAddress(QStringLiteral("192.168.0.77"));
    second->setName(QStringLiteral("Second"));
    Model::DeviceList::instance()->append(first);
    Model::DeviceList::instance()->append(second);
    Model::object_brige::instance()->setActiveDevice(first);
    EngineerDocOperWidget page;
    page.initDevice();
    ASSERT_EQ(page.deviceBox()->count(), 2);
    ASSERT_EQ(page.deviceIP(), first->getIPAddress());

    page.deviceBox()->setCurrentIndex(1);
    EXPECT_EQ(page.deviceIP(), second->getIPAddress());
    EXPECT_EQ(page.deviceBox()->toolTip(), second->getDeviceInfo());
    page.deviceBox()->setCurrentIndex(0);
    EXPECT_EQ(page.deviceIP(), first->getIPAddress());
}

// The default name is the first free number, up to and including 999.
TEST_F(PageRunsTest, theDefaultNameIsTheFirstFreeNumberUpTo999)
{
    EngineerDocOperWidget page;
    const struct
    {
        const char* what;
        QList<int> taken;
        const char* name;
    } cases[] = {
        {"none taken", {}, "Project1"},
        {"a gap", {1, 3}, "Project2"},
        {"the first two", {1, 2}, "Project3"},
    };
    const auto path = [&](int n) { return page.defaultPath() + QStringLiteral("Project%1.korvopro").arg(n); };
    for (const auto& c : cases) {
        for (int n : c.taken)
            writeFile(path(n), "");
        EXPECT_EQ(page.createDefaultProjectName(), QLatin1String(c.name)) << c.what;
        for (int n : c.taken)
            QFile::remove(path(n));
    }
    for (int n = 1; n <= 998; ++n)
        writeFile(path(n), "");
    EXPECT_EQ(page.createDefaultProjectName(), QStringLiteral("Project999"));
    for (int n = 1; n <= 998; ++n)
        QFile::remove(path(n));
}

// The page lists a project copied into its folder by itself: from the start, and after
// each of its own operations that stop following the folder while they run (Import
// Project, Delete, All Delete).
TEST_F(PageRunsTest, thePageFollowsItsFolderAfterItsOwnFileOperations)
{
    QTemporaryDir outside;
    EngineerDocOperWidget page;
    const QString folder = page.defaultPath();
    waitForScan(page);
    const auto addProject = [&](const QString& dir, const QString& name) {
        const QString path = dir + name + ".korvopro";
        EXPECT_TRUE(writeZip(path, {{"192.168.0.10.json", "{}"}}));
        EXPECT_TRUE(sealZip(path, name));
        return path;
    };
    const auto listedByItself = [&](int rows) { return eventually([&] { return page.table()->rowCount() == rows; }, 10000); };

    addProject(folder, "first");
    ASSERT_TRUE(listedByItself(1)) << "from the start";

    // Import Project of a file from outside.
    const QString imported = addProject(outside.path() + "/", "imported");
    QTimer::singleShot(0, [imported] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->selectFile(imported);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    page.slot_importProject();
    ASSERT_TRUE(eventually([] { return lastBox() == QStringLiteral("Import as success"); }, 10000)) << lastBox().toStdString();
    ASSERT_TRUE(QFileInfo::exists(folder + "imported.korvopro"));
    waitForScan(page);
    ASSERT_EQ(page.table()->rowCount(), 2);
    addProject(folder, "afterImport");
    EXPECT_TRUE(listedByItself(3)) << "after Import Project";

    // Delete of one row.
    waitForScan(page);
    ASSERT_EQ(page.table()->rowCount(), 3);
    const QString victim = page.table()->cellWidget(0, 2)->findChild<QToolButton*>("Delete")->property("FilePath").toString();
    page.table()->cellWidget(0, 2)->findChild<QToolButton*>("Delete")->click();
    ASSERT_FALSE(QFileInfo::exists(victim));
    ASSERT_EQ(page.table()->rowCount(), 2);
    addProject(folder, "afterDelete");
    EXPECT_TRUE(listedByItself(3)) << "after Delete";

    // All Delete.
    waitForScan(page);
    page.slot_deleteAllProject();
    ASSERT_EQ(page.table()->rowCount(), 0);
    ASSERT_TRUE(QDir(folder).entryList({"*.korvopro"}, QDir::Files).isEmpty());
    addProject(folder, "afterAllDelete");
    EXPECT_TRUE(listedByItself(1)) << "after All Delete";
}

// Save Project never replaces a project file that is already there, whatever name the
// dialog lets through: one with surrounding blanks, or one that differs from the proposed
// name only in case.
TEST_F(PageRunsTest, saveProjectKeepsAnExistingProjectFile)
{
    const auto device = offlineDeviceWithPictures();
    EngineerDocOperWidget page;
    page.initDevice();

    // Blanks around a taken name are refused by the dialog itself, which stays open (the
    // user then cancels); a case other than its proposal's passes the dialog, and the page
    // refuses it.
    const struct
    {
        const char* typed;
        const char* kept; // the project file already there
        const char* told;
    } cases[] = {{" Project2 ", "Project2", "The current file already exists"},
                 {"project1", "project1", "Project File [project1] already exist. Please change file name and try again"}};
    for (const auto& c : cases) {
        const QString kept = projectFor(device, page.defaultPath(), QLatin1String(c.kept));
        const QByteArray before = readFile(kept);
        ASSERT_EQ(page.createDefaultProjectName(), QStringLiteral("Project1")) << c.typed;
        Zelk::Widgets::testing::clearRecordedBoxes();
        const QString typed = QLatin1String(c.typed);
        QTimer::singleShot(0, [typed] {
            auto* dialog = qobject_cast<EngineerPropertySettingWidget*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialog->nameEdit()->setEditText(typed);
            dialog->okButton()->click();
            if (dialog->isVisible())
                dialog->reject();
        });
        page.slot_saveProject();
        if (page.backupThread()) {
            ASSERT_TRUE(eventually([&] {
                return page.backupThread()->isFinished() && page.operatorType() == EngineerDocOperWidget::NoRun;
            })) << c.typed;
        }
        EXPECT_TRUE(readFile(kept) == before) << c.typed << ": the project file was replaced";
        EXPECT_EQ(lastBox(), QLatin1String(c.told)) << c.typed;
        QFile::remove(kept);
    }
}

// A device that leaves the device list while a run is under way is told as missing: an
// export whose device is no longer listed, and an online import whose device goes away
// right after its reset.
TEST_F(PageRunsTest, aDeviceGoneDuringARunIsToldAsMissing)
{
    {
        const auto device = Model::testing::makeDemoDevice();
        const auto other = Model::testing::makeDemoDevice();
        other->setIPAddress(QStringLiteral("192.168.0.77"));
        Model::DeviceList::instance()->append(device);
        Model::DeviceList::instance()->append(other);
        Model::object_brige::instance()->setActiveDevice(device);
        EngineerDocOperWidget page;
        page.initDevice();
        // The page's device leaves the list; another one is active meanwhile.
        Model::object_brige::instance()->setActiveDevice(other);
        Model::DeviceList::instance()->remove(device);
        ASSERT_TRUE(page.startBackup(QStringLiteral("Gone"), QStringLiteral("c")));
        ASSERT_TRUE(eventually([&] {
            return page.backupThread()->isFinished() && page.operatorType() == EngineerDocOperWidget::NoRun;
        }));
        EXPECT_EQ(page.backupThread()->m_nErrorCode, EngineerDocBackup::DeviceMissing);
        EXPECT_EQ(lastBox(), QStringLiteral("Failed to get device information"));
        Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    }

    Zelk::Widgets::testing::clearRecordedBoxes();
    const auto device = activeOnlineDemoDevice();
    ASSERT_TRUE(device && device->getDeviceOnlineFlag());
    EngineerDocOperWidget page;
    page.initDevice();
    int syncs = 0;
    // The second read, after the reset, is the last the device answers.
    page.setDeviceSync([&](const QString&, const QString&) {
        if (++syncs == 2)
            Model::DeviceList::instance()->remove(device);
        return 0;
    });
    ASSERT_TRUE(page.startLoad(projectFor(device, page.defaultPath(), QStringLiteral("Gone"))));
    ASSERT_TRUE(eventually([&] {
        return page.loadThread()->isFinished() && page.operatorType() == EngineerDocOperWidget::NoRun;
    }));
    EXPECT_EQ(page.loadThread()->errorCode(), EngineerDocLoad::DeviceMissing);
    EXPECT_EQ(lastBox(), QStringLiteral("Failed to get device information"));
}

// An edit the user cancels changes nothing, whatever was typed into the dialog.
TEST_F(PageRunsTest, aCancelledEditLeavesTheFileAsItWas)
{
    EngineerDocOperWidget page;
    const QString folder = page.defaultPath();
    const QString one = folder + "one.korvopro";
    ASSERT_TRUE(writeZip(one, {{"192.168.0.10.json", "{}"}}) && sealZip(one, "one", "old comment"));
    waitForScan(page);
    ASSERT_EQ(page.table()->rowCount(), 1);
    const QByteArray before = readFile(one);
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<EngineerPropertySettingWidget*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->nameEdit()->setEditText(QStringLiteral("renamed"));
        dialog->setComment(QStringLiteral("new comment"));
        dialog->reject();
    });
    page.table()->cellWidget(0, 2)->findChild<QToolButton*>("Edit")->click();
    EXPECT_FALSE(QFileInfo::exists(folder + "renamed.korvopro"));
    EXPECT_TRUE(readFile(one) == before) << "the file was rewritten";
    EXPECT_EQ(page.projectList().at(0).m_strComment, QStringLiteral("old comment"));
}

// An export that fails says why: its project file cannot be written (a folder stands at
// its path), or a preset has no binary form (more screens than its header counts).
TEST_F(PageRunsTest, aFailedExportSaysWhy)
{
    const auto device = offlineDeviceWithPictures();
    EngineerDocOperWidget page;
    page.initDevice();
    const struct
    {
        const char* name;
        std::function<void()> spoil;
        int code;
        const char* text;
    } cases[] = {
        {"Blocked", [&] { ASSERT_TRUE(QDir().mkpath(page.defaultPath() + "Blocked.korvopro/inside")); },
         EngineerDocBackup::PackFailed, "Failed to encrypt file"},
        {"Unbuildable",
         [&] {
             auto preset = device->addPreset(3, Model::Preset::FromPVW);
             ASSERT_TRUE(preset);
             preset->initPreset(QVector<Model::PresetScreenElement>(256).toList());
         },
         EngineerDocBackup::PresetFailed, "Failed to export preset"},
    };
    for (const auto& c : cases) {
        c.spoil();
        Zelk::Widgets::testing::clearRecordedBoxes();
        ASSERT_TRUE(page.startBackup(QLatin1String(c.name), QStringLiteral("c"))) << c.name;
        ASSERT_TRUE(eventually([&] {
            return page.backupThread()->isFinished() && page.operatorType() == EngineerDocOperWidget::NoRun;
        })) << c.name;
        EXPECT_EQ(page.backupThread()->m_nErrorCode, c.code) << c.name;
        EXPECT_EQ(lastBox(), QLatin1String(c.text)) << c.name;
        QDir(page.defaultPath() + "Blocked.korvopro").removeRecursively();
    }
}

// The reset before an import goes to the device being imported into, even when another
// device became the active one while the project was checked.
TEST_F(PageRunsTest, theResetGoesToTheChosenDeviceEvenIfAnotherBecameActive)
{
    const auto device = control::testing::readIntoList(Model::testing::makeDemoDevice());
    ASSERT_TRUE(device && device->getDeviceOnlineFlag());
    const auto other = Model::testing::makeDemoDevice();
    other->setIPAddress(QStringLiteral("192.168.0.77"));
    Model::DeviceList::instance()->append(other);
    Model::object_brige::instance()->setActiveDevice(device);
    EngineerDocOperWidget page;
    initWithSyncDone(page);
    ASSERT_TRUE(page.startLoad(projectFor(device, page.defaultPath(), QStringLiteral("Chosen"))));
    EngineerDocLoad::ModelSteps steps;
    steps.fromDescription = [&](const QJsonObject& description, QString& error) {
        Model::object_brige::instance()->setActiveDevice(other);
        return Model::Device::fromDescription(description, error);
    };
    page.loadThread()->setModelSteps(steps);

    QStringList resets;

    answerDeviceCalls([&](const control::CallRecord& r) {
        if (r.api == control::Api::Update && r.hasKey(10))
            resets << r.object.identity;
        return true;
    });
    ASSERT_TRUE(eventually([&] {
        return !page.isCheckingImport() && page.operatorType() == EngineerDocOperWidget::NoRun
               && (page.loadThread()->isFinished() || !lastBox().isEmpty());
    }));
    control::CallRecorder::instance()->resetHandler();
    ASSERT_EQ(resets.size(), 1) << resets.join(',').toStdString();
    EXPECT_TRUE(resets.first().contains(device->getIPAddress())) << resets.first().toStdString();
    EXPECT_TRUE(page.loadThread()->isFinished()) << lastBox().toStdString();
    EXPECT_EQ(page.loadThread()->errorCode(), 0);
}

// A second import asked for while the first one's checks still run starts nothing, and
// the first goes on to its end; also once the archive's walk has ended on its worker and
// its report still waits in the event queue.
TEST_F(PageRunsTest, anImportAskedForDuringTheChecksOfAnotherStartsNothing)
{
    const auto device = activeOfflineDemoDevice();
    EngineerDocOperWidget page;
    page.initDevice();
    // Sixteen MiB that do not pack keep the first archive's walk going for a while.
    QByteArray filler(16 << 20, Qt::Uninitialized);
    QRandomGenerator generator(7);
    generator.fillRange(reinterpret_cast<quint32*>(filler.data()), filler.size() / 4);
    const QString first = page.defaultPath() + "First.korvopro";
    ASSERT_TRUE(writeZip(first, {{device->getIPAddress() + ".json", QJsonDocument(device->serailize()).toJson()},
                                 {"filler.bin", filler}}));
    ASSERT_TRUE(sealZip(first, "First"));
    const QString second = projectFor(device, page.defaultPath(), QStringLiteral("Second"));
    ASSERT_TRUE(page.startLoad(first));
    EngineerDocLoad* const load = page.loadThread();
    ASSERT_TRUE(page.isCheckingImport());
    EXPECT_FALSE(page.startLoad(second));
    EXPECT_EQ(page.loadThread(), load);
    // The walk's worker ends; no event is handled, so its report has not reached the page.
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(30000));
    EXPECT_TRUE(page.isCheckingImport());
    EXPECT_FALSE(page.startLoad(second));
    EXPECT_EQ(page.loadThread(), load);
    ASSERT_TRUE(eventually([&] { return !page.isCheckingImport() && page.operatorType() == EngineerDocOperWidget::NoRun
                                        && (load->isFinished() || !lastBox().isEmpty()); }));
    EXPECT_EQ(page.loadThread(), load);
}

} // namespace
