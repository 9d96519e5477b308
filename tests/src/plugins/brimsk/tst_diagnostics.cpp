// The self-test record's JSON text, the diagnostics file and the slot labels.
#include <brimsk/diagnosticsfile.h>

#include <model/deviceconfig.h>
#include <model/slotlabel.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace Brimsk;

namespace {

// One board in mainControl holding a single reading. The fields not set here, such as max, min and
// slotId, keep their defaults, which the exact-text test expects as "" and 0.
s_DeviceDiagnostics oneReading(const QByteArray& value, qint32 code = 4, qint32 state = 1)
{
    s_DeviceDiagnostics record;
    s_EachmodleData board;
    board.modelId = 1;
    s_Sections reading;
    reading.code = code;
    reading.value = value;
    reading.state = state;
    board.sections.push_back(reading);
    record.mainControl.push_back(board);
    return record;
}

QByteArray encoded(const s_DeviceDiagnostics& record)
{
    QByteArray json;
    // A failed encode is reported but does not stop the test, so the caller still gets whatever
    // json holds.
    EXPECT_TRUE(encodeDiagnostics(record, json));
    return json;
}

QByteArray valueOf(const QByteArray& json)
{
    // The 8 skips the length of "value": itself. The slice ends before ,"max", so this relies on
    // max being written right after value, and the result keeps its surrounding quotes.
    const int start = json.indexOf("\"value\":") + 8;
    return json.mid(start, json.indexOf(",\"max\"") - start);
}

} // namespace

TEST(DiagnosticsJson, emptyAndOneBoardRecordsAreExactCompactText)
{
    const QByteArray empty = encoded(s_DeviceDiagnostics());
    // Comparing the whole text pins the key order and the absence of spaces; empty lists are still
    // written as [].
    EXPECT_EQ(empty, "{\"deviceId\":0,\"mainControl\":[],\"ARMControl\":[],\"inputCard\":[],\"outputCard\":[],"
                     "\"otherInfo\":[]}");
    EXPECT_EQ(empty.size(), 93);
    EXPECT_EQ(encoded(oneReading("V1.0")),
              "{\"deviceId\":0,\"mainControl\":[{\"slotId\":0,\"modelId\":1,\"sections\":[{\"code\":4,\"value\":"
              "\"V1.0\",\"max\":\"\",\"min\":\"\",\"state\":1}]}],\"ARMControl\":[],\"inputCard\":[],"
              "\"outputCard\":[],\"otherInfo\":[]}");
}

TEST(DiagnosticsJson, stringsAreEscapedAndEndAtAZeroByte)
{
    const struct
    {
        // A QByteArray can carry a zero byte: the "ab\0cd" case passes its length 5, or the
        // constructor would itself stop after "ab". The "\x01" "b" literal is split because \x01b
        // would be read as one hex escape.
        QByteArray value;
        QByteArray written;
    } cases[] = {
        {"a\"b", "\"a\\\"b\""},
        {"a\\b", "\"a\\\\b\""},
        {"a\tb", "\"a\\tb\""},
        {QByteArray("a\x01" "b"), "\"a\\u0001b\""},
        {QByteArray("a\x1f"), "\"a\\u001F\""},
        {QByteArray("ab\0cd", 5), "\"ab\""},
        {"1/2", "\"1/2\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(valueOf(encoded(oneReading(c.value))), c.written) << c.value.toHex().constData();
}

TEST(DiagnosticsJson, negativeNumbersKeepTheirSign)
{
    const QByteArray json = encoded(oneReading("x", -3, -1));
    EXPECT_TRUE(json.contains("\"code\":-3")) << json.constData();
    EXPECT_TRUE(json.contains("\"state\":-1")) << json.constData();
}

TEST(DiagnosticsFile, writesOneLineTimeNameAndJsonAndReplacesTheFile)
{
    QTemporaryDir dir;
    // A fixed time makes the start of the file's line predictable.
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9));
    QString error;
    // The device folder does not exist yet: it is made.
    ASSERT_TRUE(writeDiagnosticsFile(dir.path(), "192.168.0.10", "My Device", oneReading("first"), when, &error))
        << error.toStdString();
    // The byte FF is not valid UTF-8; the file is expected to hold EF BF BD, the replacement
    // character, in its place.
    ASSERT_TRUE(writeDiagnosticsFile(dir.path(), "192.168.0.10", "My Device", oneReading("second\xff"), when, &error))
        << error.toStdString();
    const QDir folder(dir.filePath("192.168.0.10"));
    // The exact list also shows that no second or temporary file stays behind.
    EXPECT_EQ(folder.entryList(QDir::Files), QStringList{"192.168.0.10_diagnostics.json"});
    QFile file(folder.filePath("192.168.0.10_diagnostics.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QByteArray json;
    encodeDiagnostics(oneReading("second\xef\xbf\xbd"), json);
    EXPECT_EQ(content, "2024-03-05 14:07:09 My Device   " + json);
    EXPECT_FALSE(content.contains('\n'));
}

TEST(DiagnosticsFile, onlyAPlainIPv4AddressNamesTheFolder)
{
    QTemporaryDir dir;
    // This folder is never created by the test. "../x" would land beside it, so the parent is
    // listed at the end to show that a refused address creates nothing at either place.
    const QString inside = dir.filePath("Devices");
    for (const char* ip : {"../x", "..", "1.2.3", "1.2.3.4/..", "256.1.1.1", "1.2.3.256", "1.2.3.4 ", ""}) {
        QString error;
        EXPECT_FALSE(writeDiagnosticsFile(inside, ip, "d", s_DeviceDiagnostics(), QDateTime::currentDateTime(), &error))
            << ip;
        EXPECT_FALSE(error.isEmpty()) << ip;
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    // 255 is the highest value a part may have; 256 is refused above.
    EXPECT_TRUE(isIPv4Address("10.0.0.255"));
}

TEST(DiagnosticsFile, aFolderThatCannotBeMadeGivesFalse)
{
    QTemporaryDir dir;
    // A plain file occupies the folder's name, so creating the folder fails even for root, which
    // permissions alone would not ensure.
    QFile blocker(dir.filePath("Devices"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString error;
    EXPECT_FALSE(writeDiagnosticsFile(dir.filePath("Devices"), "10.0.0.1", "d", s_DeviceDiagnostics(),
                                      QDateTime::currentDateTime(), &error));
}

// A file that opens but cannot be written in full is a failure, and the file written
// before stays as it was. The process may write only a few bytes to any file meanwhile.
TEST(DiagnosticsFile, aFileThatCannotBeWrittenInFullGivesFalseAndKeepsTheOldOne)
{
    QTemporaryDir dir;
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9));
    QString error;
    ASSERT_TRUE(writeDiagnosticsFile(dir.path(), "10.0.0.1", "d", oneReading("old"), when, &error));
    const QString path = dir.filePath("10.0.0.1/10.0.0.1_diagnostics.json");
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray old = before.readAll();
    before.close();

    rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the oversized write fail with an error
    // that the code under test can return.
    const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit drops, so an unprivileged process can raise it again. At 16 bytes not
    // even the 19-character time fits.
    small.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // Cleared so that a message found later comes from this second write.
    error.clear();
    const bool written = writeDiagnosticsFile(dir.path(), "10.0.0.1", "d", oneReading("new"), when, &error);
    // Limit and handler are restored before any check, since test output going to a file would be
    // cut short too.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);

    EXPECT_FALSE(written);
    EXPECT_FALSE(error.isEmpty());
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), old);
    EXPECT_EQ(QDir(dir.filePath("10.0.0.1")).entryList(QDir::Files), QStringList{"10.0.0.1_diagnostics.json"});
}

TEST(SlotLabel, namesSlotsByTheirRange)
{
    Model::s_DeviceConfig config;
    config.inputSlotStart = 1;
    config.inputSlotCount = 2;
    config.outputSlotStart = 3;
    config.outputSlotCount = 3;
    // Slot 5 lies in both the output range 3 to 5 and the multiviewer range, so the mvr flag
    // decides: false gives Out3 (5 - 3 + 1), true gives MVR. Slot 4 stays Out2 even with the flag,
    // being outside the multiviewer range.
    config.mvrSlotStart = 5;
    config.mvrSlotCount = 1;
    config.expansionSlotStart = 6;
    config.expansionSlotCount = 1;
    const struct
    {
        int slot;
        bool mvr;
        const char* label;
    } cases[] = {{1, false, "In1"}, {2, false, "In2"}, {3, false, "Out1"}, {5, false, "Out3"}, {5, true, "MVR"},
                 {4, true, "Out2"}, {6, false, "Exp"}, {0, false, "invalid slot type."}, {7, true, "invalid slot type."}};
    for (const auto& c : cases)
        EXPECT_EQ(Model::slotLabel(&config, c.slot, c.mvr), c.label) << c.slot;
    // A null configuration gives the same text as a slot outside every range.
    EXPECT_EQ(Model::slotLabel(nullptr, 1, false), "invalid slot type.");
}
