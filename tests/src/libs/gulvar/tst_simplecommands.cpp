/*
 * Checks commands and system functions that do next to nothing: key handlers that return false and
 * at most log, and calls that return 0 without touching their output arguments. Log output is
 * observed through logOf, which routes Qt messages into a list while a callable runs.
 */
#include <gulvar/consolesystem.h>
#include <gulvar/transactioncommand.h>

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Null except while logOf runs, which makes collect drop the text.
QStringList* g_lines = nullptr;

// Qt takes a plain function pointer as handler, so the list is reached through a global instead of
// a capture.
void collect(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (g_lines)
        g_lines->append(text);
}

// Calls must not be nested: the inner one would reset the target to null and the outer one would
// lose its remaining lines.
QStringList logOf(const std::function<void()>& body)
{
    QStringList lines;
    g_lines = &lines;
    const QtMessageHandler old = qInstallMessageHandler(collect);
    body();
    qInstallMessageHandler(old);
    g_lines = nullptr;
    return lines;
}

} // namespace

TEST(SimpleCommands, TransactionCommandLogsPressesOnly)
{
    Gulvar::TransactionCommand command;
    EXPECT_EQ(command.entry(), "TransactionCommand");
    const QStringList pressed = logOf([&] { EXPECT_FALSE(command.keyPressed(42, 3)); });
    ASSERT_EQ(pressed.size(), 1);
    EXPECT_TRUE(pressed.first().contains(" Received key= 42")) << pressed.first().toStdString();
    EXPECT_TRUE(logOf([&] { EXPECT_FALSE(command.keyReleased(42, 3)); }).isEmpty());
    EXPECT_EQ(command.pageKeys(), (std::pair<unsigned, unsigned>(0, 0)));
    EXPECT_EQ(command.maxPage(), 0u);
    EXPECT_EQ(command.defaultOne(), 1u);

    CommandTest test;
    EXPECT_EQ(test.entry(), "test");
    EXPECT_FALSE(test.keyPressed(1, 0));
    EXPECT_FALSE(test.keyReleased(1, 0));
}

TEST(SimpleCommands, SystemCallsSucceedAndLeaveOutputsAlone)
{
    // Each output starts with a recognisable value, so a function that wrote even an empty string
    // or 0 would be noticed.
    QString ip = "10.0.0.1", mask = "255.0.0.0", gateway = "10.0.0.254", date = "d", time = "t";
    int mode = 7, ethMode = 9;
    EXPECT_EQ(getCurrentDeviceIp("eth0", ip, mask, gateway, mode), 0);
    EXPECT_EQ(getEthMode("eth2", ethMode), 0);
    EXPECT_EQ(getDate(date), 0);
    EXPECT_EQ(getTime(time), 0);
    EXPECT_EQ(ip, "10.0.0.1");
    EXPECT_EQ(mask, "255.0.0.0");
    EXPECT_EQ(gateway, "10.0.0.254");
    EXPECT_EQ(mode, 7);
    EXPECT_EQ(ethMode, 9);
    EXPECT_EQ(date, "d");
    EXPECT_EQ(time, "t");
    for (int status : {restartConsel(), getNetStatus("eth0"), setCurrentDeviceIp("a", "b", "c", "eth0"),
                       setEthMode("eth0", 1), getBrightness("x"), setBrightness("5"), setDate("x"), setTime("y")})
        EXPECT_EQ(status, 0);
    closeSupplement();
}
