#include <tamsuproxyclient/rpccall.h>

#include <thrift/TApplicationException.h>
#include <thrift/protocol/TProtocolException.h>
#include <thrift/transport/TTransportException.h>

#include <QDebug>
#include <QMessageLogger>

using apache::thrift::TApplicationException;
using apache::thrift::TException;
using apache::thrift::protocol::TProtocolException;
using apache::thrift::transport::TTransportException;

RpcOutcome classifyRpcException(std::exception_ptr error, bool protocolExceptionFails)
{
    RpcOutcome outcome;
    outcome.level = QtCriticalMsg;
    try {
        std::rethrow_exception(error);
    } catch (const TTransportException &e) {
        outcome.className = "TTransportException";
        outcome.what = e.what();
        outcome.sent = e.getType() == TTransportException::TIMED_OUT || e.getType() == TTransportException::END_OF_FILE;
    } catch (const TProtocolException &e) {
        outcome.className = "TProtocolException";
        outcome.what = e.what();
        outcome.level = QtWarningMsg;
        outcome.sent = !protocolExceptionFails;
    } catch (const TApplicationException &e) {
        outcome.className = "TApplicationException";
        outcome.what = e.what();
        outcome.sent = false;
    } catch (const TException &e) {
        outcome.className = "TException";
        outcome.what = e.what();
        outcome.sent = false;
    } catch (const std::exception &e) {
        outcome.className = "exception";
        outcome.what = e.what();
        outcome.sent = false;
    }
    return outcome;
}

void logRpcOutcome(const RpcOutcome &outcome, const std::string &operation, const std::string &keyTail)
{
    if (outcome.className.empty())
        return;
    const QString line = QStringLiteral(" [PemoServerMessageProxy] %1 %2 error:%3%4")
                             .arg(QString::fromStdString(operation), QString::fromStdString(outcome.className),
                                  QString::fromStdString(outcome.what), QString::fromStdString(keyTail));
    if (outcome.level == QtWarningMsg)
        qWarning().noquote() << line;
    else
        qCritical().noquote() << line;
}
