// The start-up's helpers: the settings path beside the executable and the stand-ins for
// the Windows fonts that the style sheets name.
#include "serverstartup.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>

namespace {

TEST(ServerStartup, settingsFileIsBesideTheExecutable)
{
    EXPECT_EQ(QString::fromLocal8Bit(serverSettingsPath().c_str()),
              QCoreApplication::applicationDirPath() + QStringLiteral("/korvoserver.ini"));
}

TEST(ServerStartup, missingWindowsFontsFallBackToAPackagedOne)
{
    installFontFallbacks();
    const QStringList installed = QFontDatabase().families();
    for (const QString &family : {QStringLiteral("Microsoft YaHei"), QStringLiteral("微软雅黑")}) {
        SCOPED_TRACE(family.toStdString());
        if (installed.contains(family))
            continue;
        EXPECT_TRUE(QFont::substitutes(family).contains(QStringLiteral("DejaVu Sans"), Qt::CaseInsensitive));
    }
}

} // namespace
