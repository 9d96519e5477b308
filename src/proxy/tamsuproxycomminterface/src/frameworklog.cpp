#include "frameworklog.h"

#ifdef TAMSU_COMM_QT_LOG
#include <QDebug>
#else
#include <thrift/TOutput.h>
#endif

namespace Tamsu { namespace Internal {

#ifdef TAMSU_COMM_QT_LOG

void clientLog(FrameworkLogLevel level, const std::string& text)
{
    switch (level) {
    case FrameworkLogLevel::Debug:
        qDebug().noquote() << QString::fromStdString(text);
        break;
    case FrameworkLogLevel::Warning:
        qWarning().noquote() << QString::fromStdString(text);
        break;
    case FrameworkLogLevel::Critical:
        qCritical().noquote() << QString::fromStdString(text);
        break;
    }
}

void globalOutput(FrameworkLogLevel level, const std::string& text)
{
    clientLog(level, text);
}

void processorReport(const std::string& text)
{
    clientLog(FrameworkLogLevel::Critical, text);
}

#else

void clientLog(FrameworkLogLevel, const std::string&)
{
}

void globalOutput(FrameworkLogLevel, const std::string& text)
{
    apache::thrift::GlobalOutput(text.c_str());
}

void processorReport(const std::string& text)
{
    // The library's global output, which the server sends to its log.
    apache::thrift::GlobalOutput(text.c_str());
}

#endif

} } // namespace Tamsu::Internal
