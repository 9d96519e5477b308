#pragma once
// Where tests put what they drew: <build>/test-output/<library>/, so anyone can look at
// the pictures after a run. CTest passes the folder in TIVEN_TEST_OUTPUT; a binary run by
// hand falls back to the folder of the build it was compiled in.
//
// Every picture has a name of its own. testOutputFile() claims the name for the running
// test and fails the test when the name is claimed a second time in one run: by another
// test of this program, or, under CTest, by a test of any program (CTest starts one
// process per test; they meet in the claims folder TIVEN_TEST_CLAIMS, which the fixture
// "test-output.claims" empties when a run starts).

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QString>
#include <QUrl>

#include <mutex>

namespace tiventest {

inline QString testOutputRoot()
{
    const QString root = qEnvironmentVariable("TIVEN_TEST_OUTPUT");
    if (!root.isEmpty())
        return root;
#ifdef TIVEN_TEST_OUTPUT_DIR
    return QStringLiteral(TIVEN_TEST_OUTPUT_DIR);
#else
    return QDir::tempPath() + QStringLiteral("/test-output");
#endif
}

// The library's folder, created when missing.
inline QString testOutputFolder(const QString& library)
{
    const QString dir = testOutputRoot() + QLatin1Char('/') + library;
    QDir().mkpath(dir);
    return dir;
}

namespace detail {

// "Suite.Case" of the running test; "(no test)" outside one.
inline QString runningTestName()
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!info)
        return QStringLiteral("(no test)");
    return QString::fromUtf8(info->test_suite_name()) + QLatin1Char('.') + QString::fromUtf8(info->name());
}

// The names claimed in this process in the current iteration of its tests
// (--gtest_repeat starts a new run each time).
class ProcessClaims : public ::testing::EmptyTestEventListener
{
public:
    static ProcessClaims& instance()
    {
        static ProcessClaims* claims = [] {
            auto* c = new ProcessClaims;
            ::testing::UnitTest::GetInstance()->listeners().Append(c);
            return c;
        }();
        return *claims;
    }

    // The earlier claimant, or empty after recording `test` as the first.
    QString claim(const QString& name, const QString& test)
    {
        std::lock_guard<std::mutex> lock(m_guard);
        const auto it = m_claims.constFind(name);
        if (it != m_claims.constEnd())
            return it.value();
        m_claims.insert(name, test);
        return QString();
    }

    void OnTestIterationStart(const ::testing::UnitTest&, int) override
    {
        std::lock_guard<std::mutex> lock(m_guard);
        m_claims.clear();
    }

private:
    std::mutex m_guard;
    QHash<QString, QString> m_claims;
};

// The test that claimed `name` before `test` did; empty when nobody did.
inline QString earlierClaim(const QString& name, const QString& test)
{
    const QString inProcess = ProcessClaims::instance().claim(name, test);
    if (!inProcess.isEmpty())
        return inProcess;
    const QString shared = qEnvironmentVariable("TIVEN_TEST_CLAIMS");
    if (shared.isEmpty())
        return QString();
    // One empty file per claiming test in a folder per name: two tests that claim at the
    // same moment each see the other's file, so at least one of them fails.
    const QString folder = shared + QLatin1Char('/') + name;
    const QString mine = QString::fromLatin1(QUrl::toPercentEncoding(test));
    QDir().mkpath(folder);
    QFile(folder + QLatin1Char('/') + mine).open(QIODevice::WriteOnly);
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& entry : entries) {
        if (entry != mine)
            return QUrl::fromPercentEncoding(entry.toLatin1());
    }
    return QString();
}

} // namespace detail

namespace detail {

inline QString claimTestOutput(const QString& library, const QString& name)
{
    const QString relative = library + QLatin1Char('/') + name;
    const QString test = runningTestName();
    const QString earlier = earlierClaim(relative, test);
    if (!earlier.isEmpty()) {
        ADD_FAILURE() << "test-output/" << relative.toStdString() << " is written twice in one run: by "
                      << earlier.toStdString() << " and by " << test.toStdString()
                      << "; give every picture a name of its own";
    }
    return testOutputRoot() + QLatin1Char('/') + relative;
}

} // namespace detail

// <root>/<library>/<name> with its folder created, claimed for the running test (see
// above). `name` may hold sub-folders ("window/centre.png").
inline QString testOutputFile(const QString& library, const QString& name)
{
    const QString path = detail::claimTestOutput(library, name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

// <root>/<library>/<name>/, created and claimed like a file: the folder of its own that a
// test hands to a program it starts, which names the pictures inside.
inline QString testOutputSubfolder(const QString& library, const QString& name)
{
    const QString path = detail::claimTestOutput(library, name);
    QDir().mkpath(path);
    return path;
}

} // namespace tiventest
