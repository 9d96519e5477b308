// Reading a whole resource file: its bytes as they are, or nothing and a soft assertion
// naming the path when it cannot be opened.

#include <zelkutils/filereader.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList s_warnings;

void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        s_warnings.append(message);
}

TEST(FileReader, aFileIsReadWholeAndAMissingOneGivesNothingAndNamesItsPath)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    static const char raw[] = "a { color: #fff; }\n\0\xff tail";
    const QByteArray bytes(raw, sizeof(raw) - 1);
    const QString present = dir.filePath(QStringLiteral("present.css"));
    QFile file(present);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();
    const QString missing = dir.filePath(QStringLiteral("missing.css"));

    s_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(&collect);
    const QByteArray read = Zelk::Utils::FileReader::fetchQrc(present);
    const QByteArray none = Zelk::Utils::FileReader::fetchQrc(missing);
    qInstallMessageHandler(previous);

    EXPECT_EQ(read, bytes);
    EXPECT_TRUE(none.isNull());
    EXPECT_EQ(s_warnings, QStringList{QStringLiteral("SOFT ASSERT: fetchQrc: %1 not found").arg(missing)});
}

} // namespace
