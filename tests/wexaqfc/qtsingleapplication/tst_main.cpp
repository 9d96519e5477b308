// The test process is a single-instance application of its own id, so that the tests can
// deliver events through it and receive messages from helper processes.
#include <qtsingleapplication/qtsingleapplication.h>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    SharedTools::QtSingleApplication app(QStringLiteral("tst-main-%1").arg(QCoreApplication::applicationPid()), argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
