/*
 * Builds an spdlog logger from sinks collected beforehand. The append calls fill m_sinks,
 * setupLogger copies that list into a new logger, and logger() hands out the current one, or an
 * idle one that discards its messages while there is none. Sinks appended after setupLogger
 * therefore take effect only with the next setupLogger call. m_mutex guards the sink list, the
 * level and the current logger.
 */
#include <wexaspdlog/spdlogbase.h>

#include "levelnameformatter.h"

#include <spdlog/sinks/null_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <cstdio>

namespace Wexa {

namespace {

// Failures of the logger set-up cannot go through the logger itself.
void reportSetupError(const char *what, const std::exception &error)
{
    std::fprintf(stderr, "wexaspdlog: %s: %s\n", what, error.what());
}

} // namespace

SpdlogBase::SpdlogBase()
    : m_idleLogger(std::make_shared<spdlog::logger>("idle", std::make_shared<spdlog::sinks::null_sink_mt>()))
{
}

SpdlogBase::~SpdlogBase()
{
    // The spdlog registry may already be gone at static destruction: only flush here.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_logger)
        m_logger->flush();
}

void SpdlogBase::appendConsoleSink(int kind, const std::string &pattern)
{
    spdlog::sink_ptr sink;
    if (kind == 0)
        sink = std::make_shared<spdlog::sinks::stdout_color_sink_mt>();
    else
        sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    sink->set_formatter(makeSinkFormatter(pattern));
    // The lock starts only here: until push_back the sink is known to this call alone.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sinks.push_back(std::move(sink));
}

void SpdlogBase::appendRotatingFileSink(int, const std::string &pattern, const std::string &utf8Path,
                                        std::size_t maxFileSize, std::size_t maxFiles)
{
    spdlog::sink_ptr sink;
    try {
        // The constructor opens the file, so a path that cannot be opened throws here; the logger
        // then works with the remaining sinks.
        sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(utf8Path, maxFileSize, maxFiles);
    } catch (const std::exception &error) {
        reportSetupError("rotating file sink left out", error);
        return;
    }
    sink->set_formatter(makeSinkFormatter(pattern));
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sinks.push_back(std::move(sink));
}

void SpdlogBase::setupLogger(const std::string &name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto logger = std::make_shared<spdlog::logger>(name, m_sinks.begin(), m_sinks.end());
    logger->set_level(m_level);
    // Trace is the lowest level, so each logged message is flushed at once and a crash loses
    // little, at the price of speed.
    logger->flush_on(spdlog::level::trace);
    try {
        // register_logger throws when the name is taken, so an earlier logger of that name goes
        // first. If registering fails all the same, the logger still serves callers of logger().
        spdlog::drop(name);
        spdlog::register_logger(logger);
    } catch (const std::exception &error) {
        reportSetupError("logger not registered", error);
    }
    m_logger = std::move(logger);
}

std::shared_ptr<spdlog::logger> SpdlogBase::logger() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_logger ? m_logger : m_idleLogger;
}

void SpdlogBase::setLevel(int level)
{
    // Numbers outside the range fall back to trace, so -1 logs everything rather than nothing.
    const auto value = level >= spdlog::level::trace && level <= spdlog::level::off ? static_cast<spdlog::level::level_enum>(level)
                                                                                    : spdlog::level::trace;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Kept even without a logger, so that setupLogger can apply a level chosen earlier.
    m_level = value;
    if (m_logger)
        m_logger->set_level(value);
}

int SpdlogBase::level() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_level);
}

void SpdlogBase::shutdownLogger()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_logger) {
        m_logger->flush();
        // Only our own logger leaves the registry, not one registered later under the name.
        if (spdlog::get(m_logger->name()) == m_logger)
            spdlog::drop(m_logger->name());
        m_logger.reset();
    }
    m_sinks.clear();
}

} // namespace Wexa
