#pragma once

// Where the framework reports. The server's build writes through the Thrift library's
// global output and standard output; the client library's build (compiled with
// TAMSU_COMM_QT_LOG) writes through Qt logging instead, with a few lines more.

#include <string>

namespace Tamsu { namespace Internal {

enum class FrameworkLogLevel { Debug, Warning, Critical };

// A line that only the client library's build writes.
void clientLog(FrameworkLogLevel level, const std::string& text);
// A line that both builds write: the server build through the global output.
void globalOutput(FrameworkLogLevel level, const std::string& text);
// An exception report of the multiplexed processor: standard output in the server build.
void processorReport(const std::string& text);

} } // namespace Tamsu::Internal
