/*
 * Checks QtLockedFile's read and write locks between objects in one process and between processes.
 * The exclusionCases table drives both: one side holds a lock, the other asks for one, and the
 * expected answer follows from the two modes. For the second side in another process, a helper
 * program takes the lock, reports it on standard output and keeps it until its input gets a line
 * or ends. Each test works on a path in its own temporary directory.
 */
#include <qtlockedfile/qtlockedfile.h>

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

using SharedTools::QtLockedFile;

namespace {

constexpr int ProcessTimeoutMs = 20000;

// These are the words the helper takes as its second argument.
const char *modeName(QtLockedFile::LockMode mode)
{
    return mode == QtLockedFile::ReadLock ? "read" : "write";
}

class LockedFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("locked"));
    }

    // Every call gives a separate object with its own descriptor on the same path; ReadWrite
    // creates the file on first use.
    std::unique_ptr<QtLockedFile> openFile() const
    {
        auto file = std::make_unique<QtLockedFile>(m_path);
        EXPECT_TRUE(file->open(QIODevice::ReadWrite));
        return file;
    }

    QTemporaryDir m_dir;
    QString m_path;
};

struct ExclusionCase
{
    QtLockedFile::LockMode held;
    QtLockedFile::LockMode wanted;
    bool granted;
};

const ExclusionCase exclusionCases[] = {
    {QtLockedFile::ReadLock, QtLockedFile::ReadLock, true},
    {QtLockedFile::ReadLock, QtLockedFile::WriteLock, false},
    {QtLockedFile::WriteLock, QtLockedFile::ReadLock, false},
    {QtLockedFile::WriteLock, QtLockedFile::WriteLock, false},
};

} // namespace

// Two objects on one path exclude each other inside one process, and closing some other
// descriptor of the file leaves the holder's lock in place.
TEST_F(LockedFileTest, locksOfTwoDescriptorsExcludeEachOther)
{
    for (const ExclusionCase &c : exclusionCases) {
        SCOPED_TRACE(std::string(modeName(c.held)) + " then " + modeName(c.wanted));
        auto holder = openFile();
        auto other = openFile();
        ASSERT_TRUE(holder->lock(c.held, false));
        EXPECT_EQ(other->lock(c.wanted, false), c.granted);

        // POSIX record locks taken with fcntl vanish when the process closes any descriptor of the
        // file; the holder's lock must survive this.
        QFile bystander(m_path);
        ASSERT_TRUE(bystander.open(QIODevice::ReadOnly));
        bystander.close();
        // In the read/read case other already has its lock. Dropping it makes the next request a
        // new one that is tested against the holder.
        other->unlock();
        EXPECT_EQ(other->lock(c.wanted, false), c.granted);

        ASSERT_TRUE(holder->unlock());
        EXPECT_TRUE(other->lock(c.wanted, false));
        EXPECT_EQ(other->lockMode(), c.wanted);
    }
}

TEST_F(LockedFileTest, lockStateFollowsLockUnlockAndClose)
{
    QtLockedFile unopened(m_path);
    EXPECT_FALSE(unopened.lock(QtLockedFile::WriteLock, false));
    EXPECT_FALSE(unopened.isLocked());

    auto file = openFile();
    EXPECT_EQ(file->lockMode(), QtLockedFile::NoLock);
    ASSERT_TRUE(file->lock(QtLockedFile::WriteLock, false));
    EXPECT_TRUE(file->isLocked());
    // Asking again for the mode already held succeeds, and so does the change down to a read lock
    // that follows.
    EXPECT_TRUE(file->lock(QtLockedFile::WriteLock, false));
    ASSERT_TRUE(file->lock(QtLockedFile::ReadLock, false));
    EXPECT_EQ(file->lockMode(), QtLockedFile::ReadLock);
    ASSERT_TRUE(file->unlock());
    EXPECT_EQ(file->lockMode(), QtLockedFile::NoLock);
    EXPECT_TRUE(file->unlock());

    ASSERT_TRUE(file->lock(QtLockedFile::WriteLock, false));
    file->close();
    EXPECT_FALSE(file->isLocked());
    // A second descriptor shows that close() gave up the lock itself, not just the state kept in
    // the object.
    auto other = openFile();
    EXPECT_TRUE(other->lock(QtLockedFile::WriteLock, false));
}

// A refused change from read to write keeps the read lock that was held.
TEST_F(LockedFileTest, refusedUpgradeKeepsTheReadLock)
{
    auto first = openFile();
    auto second = openFile();
    ASSERT_TRUE(first->lock(QtLockedFile::ReadLock, false));
    ASSERT_TRUE(second->lock(QtLockedFile::ReadLock, false));
    EXPECT_FALSE(second->lock(QtLockedFile::WriteLock, false));
    EXPECT_EQ(second->lockMode(), QtLockedFile::ReadLock);
    auto third = openFile();
    EXPECT_FALSE(third->lock(QtLockedFile::WriteLock, false));
}

// A lock held by another process excludes ours; a blocking request is granted once the
// other process lets go.
TEST_F(LockedFileTest, locksExcludeAcrossProcesses)
{
    for (const ExclusionCase &c : exclusionCases) {
        SCOPED_TRACE(std::string("other process holds ") + modeName(c.held) + ", we want " + modeName(c.wanted));
        QProcess helper;
        helper.start(QStringLiteral(LOCKEDFILE_HELPER), {m_path, QString::fromLatin1(modeName(c.held))});
        ASSERT_TRUE(helper.waitForStarted(ProcessTimeoutMs));
        // Output may arrive in pieces, so this waits for a whole line. If the helper exits early
        // the loop ends and the next assertion fails.
        while (!helper.canReadLine() && helper.state() == QProcess::Running)
            ASSERT_TRUE(helper.waitForReadyRead(ProcessTimeoutMs));
        ASSERT_EQ(helper.readLine().trimmed(), QByteArray("locked"));

        auto file = openFile();
        EXPECT_EQ(file->lock(c.wanted, false), c.granted);
        if (!c.granted) {
            // The blocking request runs on a thread of its own so that the wait stays bounded.
            auto promise = std::make_shared<std::promise<bool>>();
            // The promise is shared with the thread so that it outlives this scope if the thread
            // has to be detached.
            std::future<bool> granted = promise->get_future();
            QtLockedFile *raw = file.get();
            std::thread waiter([raw, promise, mode = c.wanted] { promise->set_value(raw->lock(mode, true)); });
            // Never granted while the other process holds its lock (a correct lock cannot fail this).
            EXPECT_EQ(granted.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
            helper.write("\n");
            EXPECT_TRUE(helper.waitForBytesWritten(ProcessTimeoutMs));
            const bool done = granted.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
            // The thread may still be inside lock(). Destroying a joinable thread would terminate
            // the program, so it is detached, and release() leaves the file object alive for it.
            if (!done) {
                waiter.detach();
                file.release();
                FAIL() << "blocking lock not granted after the other process unlocked";
            }
            waiter.join();
            EXPECT_TRUE(granted.get());
            EXPECT_EQ(file->lockMode(), c.wanted);
        }
        // In the granted case the helper still holds its lock; end of input makes it unlock and
        // exit. Exit code 0 confirms that its unlock worked.
        helper.closeWriteChannel();
        EXPECT_TRUE(helper.waitForFinished(ProcessTimeoutMs));
        EXPECT_EQ(helper.exitCode(), 0);
        if (helper.state() != QProcess::NotRunning) {
            helper.kill();
            helper.waitForFinished(ProcessTimeoutMs);
        }
    }
}
