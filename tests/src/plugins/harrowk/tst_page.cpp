// The project file page and the property dialog: listing newest first, stale scans
// dropped, Save Project on the demo device, and the dialog's comment limit. Pictures go
// to <build>/test-output/harrowk/.
#include "harrowktestsupport.h"

#include <engineerdocbackup.h>
#include <engineerdocoperwidget.h>
#include <engineerpropertysettingwidget.h>

#include <modelfixture.h>
#include <testoutput.h>

#include <coreplugin/icore.h>
#include <korvowidgets/fixedbitlineeditex.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <model/serailizer.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

using Harrowk::Internal::EngineerDocBackup;
using Harrowk::Internal::EngineerDocOperWidget;
using namespace harrowktest;

namespace {

class ProjectPageTest : public Model::testing::ModelFixture
{
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        QDir(Core::ICore::deviceConfigFilePath()).removeRecursively();
        Zelk::Widgets::testing::setAutoAnswer([](const Zelk::Widgets::testing::BoxInfo&) { return QMessageBox::Ok; });
        Zelk::Widgets::testing::clearRecordedBoxes();
    }
    void TearDown() override
    {
        Zelk::Widgets::testing::setAutoAnswer({});
        ModelFixture::TearDown();
    }

    static void waitForScan(EngineerDocOperWidget& page)
    {
        QSignalSpy spy(&page, &EngineerDocOperWidget::projectTableUpdated);
        page.slot_projectFilesChanged();
        ASSERT_TRUE(spy.wait(10000));
        // Earlier scans may still report; wait until the last one has.
        while (spy.wait(200)) {
        }
    }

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

    QDir().mkpath(tiventest::testOutputFolder("harrowk"));
    page.resize(1100, 600);
    page.grab().save(tiventest::testOutputFolder("harrowk") + "/page.png");
}

TEST_F(ProjectPageTest, saveProjectWritesTheFirstDefaultNameForTheActiveDevice)
{
    auto device = Model::testing::makeDemoDevice();
    Model::DeviceList::instance()->append(device);
    Model::object_brige::instance()->setActiveDevice(device);
    // The offline device keeps its pictures in its folder.
    Model::Serailizer(Core::ICore::deviceConfigFilePath()).serailize();
    const QString folder = EngineerDocBackup::deviceFolderPath(device->getIPAddress());
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QDir().mkpath(folder + "BKG");
    QDir().mkpath(folder + "LOGO");
    picture.save(folder + "BKG/BKG_0.png");
    picture.save(folder + "LOGO/LOGO_0.png");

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

TEST(ProjectPropertyDialog, commentCounterLimitAndNameRules)
{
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
    dialog.grab().save(tiventest::testOutputFolder("harrowk") + "/property.png");
}

} // namespace
