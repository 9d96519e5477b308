// The export thread on a disk that fills while the presets are written: the run fails
// with the preset code and leaves no project file behind.
#include "demodevicefixture.h"
#include "harrowktestsupport.h"

#include <engineerdocbackup.h>

#include <control/callrecorder.h>
#include <tarvik/presetcontrol.h>

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

using Harrowk::Internal::EngineerDocBackup;
using namespace harrowktest;

namespace {

const QString kIP = QStringLiteral("192.168.0.10");

class ExportDiskFullTest : public DemoDeviceFixture
{
protected:
    void TearDown() override
    {
        control::CallRecorder::instance()->resetHandler();
        DemoDeviceFixture::TearDown();
    }
};

// The file-size limit of the process, with the signal of its breach ignored so that a
// write beyond it fails instead; restored when the guard goes.
struct FileSizeLimit
{
    FileSizeLimit() { ::getrlimit(RLIMIT_FSIZE, &saved); }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        if (handlerSet)
            std::signal(SIGXFSZ, handler);
    }
    bool set(rlim_t bytes)
    {
        if (!handlerSet) {
            handler = std::signal(SIGXFSZ, SIG_IGN);
            handlerSet = true;
        }
        rlimit small = saved;
        small.rlim_cur = bytes;
        return ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    rlimit saved{};
    void (*handler)(int) = SIG_DFL;
    bool handlerSet = false;
};

// The disk fills once the pictures are in: the small presets still fit, the last, large
// one is cut short when its buffered bytes reach the disk. The run fails with the preset
// code and packs nothing (a package would hold a truncated preset), and the online
// device's folders are emptied again.
TEST_F(ExportDiskFullTest, aPresetCutShortByAFullDiskFailsTheExport)
{
    readOnline();
    auto large = m_device->addPreset(9, Model::Preset::FromPVW);
    large->initPreset(QVector<Model::PresetScreenElement>(200).toList());
    QByteArray binary;
    ASSERT_TRUE(Tarvik::PresetControl::presetFullDetail2Binary(large, binary));
    // The data-stream form: a 4-byte count, then the bytes.
    const qint64 largeFile = binary.size() + 4;
    const rlim_t limit = rlim_t(largeFile * 3 / 4);
    ASSERT_GT(limit, rlim_t(4096)) << "room for the pictures and the small presets";

    FileSizeLimit disk;
    bool filled = false;
    // The device is asked for the background picture after the description is written
    // and before any picture or preset: the disk fills from there on.
    control::CallRecorder::instance()->setHandler([&](std::vector<control::CallRecord>& records, QString&) {
        if (records.front().api == control::Api::Query && !filled)
            filled = disk.set(limit);
        return true;
    });
    EngineerDocBackup backup(nullptr, QString());
    backup.setSavePath(m_out.path() + "/");
    backup.setDeviceIP(kIP);
    backup.setProjectInfo("Full", "comment");
    backup.start();
    backup.wait();
    ASSERT_TRUE(filled);

    EXPECT_EQ(backup.m_nErrorCode, EngineerDocBackup::PresetFailed);
    EXPECT_TRUE(QDir(m_out.path()).entryList({"*.korvopro"}, QDir::Files).isEmpty());
    EXPECT_TRUE(QDir(EngineerDocBackup::deviceFolderPath(kIP) + "Preset").isEmpty());
}

} // namespace
