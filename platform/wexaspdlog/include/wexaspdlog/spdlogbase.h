#pragma once

// Logger set-up of the desktop executable on spdlog.
//
// What callers rely on:
// - sinks are collected with appendConsoleSink / appendRotatingFileSink and turned into one
//   logger by setupLogger; every sink writes the "%l" flag as "TRACE", "DEBUG", "INFO ",
//   "WARN ", "ERROR", "FATAL" (critical) or "OFF  ";
// - the logger passes everything from its level up (trace unless setLevel says otherwise, the
//   level kept for every later setupLogger) and flushes after every message, so the files are
//   complete when the process dies;
// - logger() never returns null: before setupLogger and after shutdownLogger it is a logger
//   without sinks;
// - every member may be called from any thread.

#include <wexaspdlog/wexaspdlog_global.h>

#include <spdlog/logger.h>

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Wexa {

class WEXASPDLOG_EXPORT SpdlogBase
{
public:
    SpdlogBase();
    virtual ~SpdlogBase();

    SpdlogBase(const SpdlogBase &) = delete;
    SpdlogBase &operator=(const SpdlogBase &) = delete;

    // kind 0: colour sink on stdout; any other kind: colour sink on stderr.
    void appendConsoleSink(int kind, const std::string &pattern);
    // kind is reserved (every value gives the same multi-threaded rotating sink). A file that
    // cannot be opened leaves the sink out; the other sinks still work.
    void appendRotatingFileSink(int kind, const std::string &pattern, const std::string &utf8Path,
                                std::size_t maxFileSize, std::size_t maxFiles);
    // Builds the logger from the sinks added so far and registers it under the name (a logger
    // registered under that name before is replaced).
    void setupLogger(const std::string &name = "Tiven");
    std::shared_ptr<spdlog::logger> logger() const;
    // The lowest level the logger passes (spdlog numbering: 0 trace ... 5 critical, 6 off);
    // values outside 0..6 are taken as 0.
    void setLevel(int level);
    int level() const;
    // Flushes, unregisters and drops the logger and forgets the sinks.
    void shutdownLogger();

private:
    mutable std::mutex m_mutex;
    std::vector<spdlog::sink_ptr> m_sinks;
    std::shared_ptr<spdlog::logger> m_logger;
    std::shared_ptr<spdlog::logger> m_idleLogger;
    spdlog::level::level_enum m_level = spdlog::level::trace;
};

} // namespace Wexa

// Callers reach the process logger through the application object.
#include <wexaspdlog/spdlogapplication.h>
