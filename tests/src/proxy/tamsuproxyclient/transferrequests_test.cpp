// Read transfers and the removal of an offline device against the test's own stand-in
// for the device server (fakedeviceserver.h): what is refused before anything is sent,
// and what a read puts on the wire.
#include "fakedeviceserver.h"
#include "fakeserverclientfixture.h"
#include "waituntil.h"

#include <tamsuproxyclient/pemoservermessageproxy.h>
#include <tamsuproxyclient/tamsuproxyclienthandler.h>

#include <tamsuproxypackage/packagerequestreadfile.h>
#include <tamsuproxypackage/packagerequestreadimage.h>

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Tamsu::Proxy::Comm::Interface;
using namespace testhelpers;

namespace {

class TransferRequests : public FakeServerClientFixture
{
protected:
    void SetUp() override
    {
        FakeServerClientFixture::SetUp();
        withDevice();
    }
};

} // namespace

// A read that asks for no bytes has nothing to wait for and is refused unsent; one byte
// is enough. A file read goes out as a file request, an image read as an image request,
// both for the device's own bytes rather than a file of the server's machine.
TEST_F(TransferRequests, readsOfNoBytesAreRefusedAndOthersGoOutAsTheirRequest)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("read.bin"));
    std::vector<ST_ProtolDataFile_Request> files;
    m_fake->onFile = [&](const ST_ProtolDataFile_Request &pack) {
        std::lock_guard<std::mutex> lock(m_fake->mutex);
        files.push_back(pack);
    };
    for (const int length : {0, -1}) {
        PackageRequestReadFile file(QStringLiteral("dev1"), 0, 0, 0, 0, 0, 0x0200, 0, 0, 5000, QString(), length, target);
        EXPECT_FALSE(m_client->SendRequestReadFile(&file)) << length;
        EXPECT_FALSE(m_client->clientHandler()->isPending(&file)) << length;
        PackageRequestReadImage image(QStringLiteral("dev1"), 0, 0, 0, 0, 0, 0x0300, 0, 0, 5000, QString(), length, target,
                                      QByteArray(), QImage::Format_RGB32);
        EXPECT_FALSE(m_client->SendRequestReadImage(&image)) << length;
        EXPECT_FALSE(m_client->clientHandler()->isPending(&image)) << length;
    }
    EXPECT_EQ(m_fake->count("file"), 0);
    EXPECT_EQ(m_fake->count("image"), 0);

    PackageRequestReadFile file(QStringLiteral("dev1"), 0, 0, 0, 0, 0, 0x0200, 0, 0, 5000, QString(), 1, target);
    EXPECT_TRUE(m_client->SendRequestReadFile(&file)) << m_client->getErrorCode();
    EXPECT_TRUE(m_client->clientHandler()->isPending(&file));
    PackageRequestReadImage image(QStringLiteral("dev1"), 0, 0, 0, 0, 0, 0x0300, 0, 0, 5000, QString(), 1, target,
                                  QByteArray(), QImage::Format_RGB32);
    EXPECT_TRUE(m_client->SendRequestReadImage(&image)) << m_client->getErrorCode();
    EXPECT_TRUE(m_client->clientHandler()->isPending(&image));
    EXPECT_EQ(m_fake->count("file"), 1);
    EXPECT_EQ(m_fake->count("image"), 1);
    {
        std::lock_guard<std::mutex> lock(m_fake->mutex);
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files.front().m_requstHeader.m_label, static_cast<int>(file.getSerialNum()));
        EXPECT_TRUE(files.front().__isset.m_bIsRequestLocalDevice);
        EXPECT_FALSE(files.front().m_bIsRequestLocalDevice);
    }
    EXPECT_EQ(file.getSeverConnectionKey().toStdString(), m_client->localConnectionKey());
    m_client->clientHandler()->removePackage(&file);
    m_client->clientHandler()->removePackage(&image);
}

// An offline device leaves the table and the desktop hears of the table's change; one
// the table does not hold changes nothing in it, but is reported too.
TEST_F(TransferRequests, anOfflineDeviceLeavesTheTableAndTheChangeIsReported)
{
    QSignalSpy reports(m_client.get(), &IPemoServerBaseProxy::signal_autoReportAllEquipment);
    m_client->removeOfflineDevice(QStringLiteral("unknown"));
    EXPECT_TRUE(m_client->equipmentTable().contains(QStringLiteral("dev1")));
    m_client->removeOfflineDevice(QStringLiteral("dev1"));
    EXPECT_TRUE(m_client->equipmentTable().isEmpty());
    ASSERT_EQ(reports.count(), 2);
    for (const QList<QVariant> &report : reports)
        EXPECT_EQ(report.at(1).value<EventArgs>().eventCode(), 13);
}
