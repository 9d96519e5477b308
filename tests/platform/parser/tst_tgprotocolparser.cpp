// Releasing upgrade write packages: deferred where the package's thread runs an event loop
// (the caller may be inside the package's own completion signal), at once elsewhere.

#include <parser/tgprotocolparser.h>

#include <tamsuproxypackage/packagerequestwritedata.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <gtest/gtest.h>

#include <thread>

namespace {

PackageRequestWriteData *writePackage()
{
    return TGProtocolParser::WriteupdateStartspecialpack(QStringLiteral("dev-1"), 1, TGProtocolParser::DeviceType_1, 2,
                                                         3, 500, QStringLiteral("chunk"), false, 0x00120034,
                                                         QByteArray("\x01\x02", 2));
}

TEST(TGProtocolParser, releasesAPackageLaterWhereAnEventLoopRunsAndAtOnceElsewhere)
{
    TGProtocolParser::DeletcPackage(nullptr);

    QPointer<PackageRequestWriteData> deferred(writePackage());
    TGProtocolParser::DeletcPackage(deferred);
    EXPECT_FALSE(deferred.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(deferred.isNull());

    bool goneAtOnce = false;
    std::thread plain([&goneAtOnce] {
        QPointer<PackageRequestWriteData> package(writePackage());
        TGProtocolParser::DeletcPackage(package);
        goneAtOnce = package.isNull();
    });
    plain.join();
    EXPECT_TRUE(goneAtOnce);
}

} // namespace
