/*
 * Two command classes that log key presses, ignore releases, return false for both and connect no
 * signals.
 */
#include <gulvar/transactioncommand.h>

#include <QDebug>

namespace Gulvar {

// Defined out of line here, so the classes derived from Command need this definition linked in.
Command::~Command() = default;

QString TransactionCommand::entry()
{
    return QStringLiteral("TransactionCommand");
}

bool TransactionCommand::keyPressed(unsigned key, unsigned)
{
    qDebug() << Q_FUNC_INFO << " Received key=" << key;
    return false;
}

bool TransactionCommand::keyReleased(unsigned, unsigned)
{
    return false;
}

void TransactionCommand::createConnections() {}

} // namespace Gulvar

QString CommandTest::entry()
{
    return QStringLiteral("test");
}

bool CommandTest::keyPressed(unsigned key, unsigned page)
{
    qDebug() << "test command key" << key << "page" << page;
    return false;
}

bool CommandTest::keyReleased(unsigned, unsigned)
{
    return false;
}

void CommandTest::createConnections() {}
