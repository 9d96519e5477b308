// The picture-name claims of testoutput.h: a name claimed twice in one run fails the
// second claimant, in one process and across the processes CTest starts.
#include "testoutput.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A claims folder of the test's own in place of the run's.
class ClaimsFolder
{
public:
    ClaimsFolder() : m_previous(qgetenv("TIVEN_TEST_CLAIMS")) { qputenv("TIVEN_TEST_CLAIMS", QFile::encodeName(m_dir.path())); }
    ~ClaimsFolder() { qputenv("TIVEN_TEST_CLAIMS", m_previous); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};

using tiventest::detail::earlierClaim;

TEST(TestOutputClaims, aSecondClaimNamesTheFirstClaimant)
{
    ClaimsFolder claims;
    const struct
    {
        const char* name;
        const char* test;
        const char* earlier;
    } cases[] = {
        {"claims/one.png", "Pages.first", ""},
        {"claims/two.png", "Pages.second", ""},
        {"claims/one.png", "Pages.second", "Pages.first"},  // another test
        {"claims/two.png", "Pages.second", "Pages.second"}, // the same test again
        {"claims/window", "Window.run", ""},                // a folder handed to a child
        {"claims/window", "Window.other", "Window.run"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(earlierClaim(QString::fromLatin1(c.name), QString::fromLatin1(c.test)), QString::fromLatin1(c.earlier))
            << c.name << " by " << c.test;
}

// Each CTest case runs in a process of its own: a claim left in the claims folder by
// another process counts, one left by the same test (a rerun) does not.
TEST(TestOutputClaims, claimsOfOtherProcessesCount)
{
    ClaimsFolder claims;
    const QString folder = claims.path() + QStringLiteral("/claims/shared.png");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile(folder + QStringLiteral("/Other.test%2F1")).open(QIODevice::WriteOnly));
    EXPECT_EQ(earlierClaim(QStringLiteral("claims/shared.png"), QStringLiteral("Mine.test")), QStringLiteral("Other.test/1"));

    const QString again = claims.path() + QStringLiteral("/claims/rerun.png");
    ASSERT_TRUE(QDir().mkpath(again));
    ASSERT_TRUE(QFile(again + QStringLiteral("/Mine.rerun")).open(QIODevice::WriteOnly));
    EXPECT_EQ(earlierClaim(QStringLiteral("claims/rerun.png"), QStringLiteral("Mine.rerun")), QString());

    // The first claim of a name leaves its own mark for the processes after it.
    EXPECT_EQ(earlierClaim(QStringLiteral("claims/fresh.png"), QStringLiteral("Mine.fresh")), QString());
    EXPECT_TRUE(QFileInfo::exists(claims.path() + QStringLiteral("/claims/fresh.png/Mine.fresh")));
}

TEST(TestOutputClaims, writingOneNameTwiceFailsTheTest)
{
    ClaimsFolder claims;
    const QString path = tiventest::testOutputFile(QStringLiteral("claims"), QStringLiteral("twice.png"));
    EXPECT_TRUE(path.endsWith(QStringLiteral("/claims/twice.png")));
    EXPECT_TRUE(QFileInfo(path).absoluteDir().exists());
    EXPECT_NONFATAL_FAILURE(tiventest::testOutputFile(QStringLiteral("claims"), QStringLiteral("twice.png")),
                            "test-output/claims/twice.png is written twice in one run: by "
                            "TestOutputClaims.writingOneNameTwiceFailsTheTest and by "
                            "TestOutputClaims.writingOneNameTwiceFailsTheTest");
    const QString folder = tiventest::testOutputSubfolder(QStringLiteral("claims"), QStringLiteral("child"));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_NONFATAL_FAILURE(tiventest::testOutputSubfolder(QStringLiteral("claims"), QStringLiteral("child")),
                            "claims/child is written twice");
}

} // namespace
