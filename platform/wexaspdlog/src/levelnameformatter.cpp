/*
 * Replaces the level text that spdlog would write: makeSinkFormatter binds a LevelNameFormatter to
 * the letter l of a pattern formatter, which then calls format and gets the name from a fixed
 * table.
 */
#include "levelnameformatter.h"

namespace Wexa {

spdlog::string_view_t LevelNameFormatter::levelName(spdlog::level::level_enum level)
{
    static const spdlog::string_view_t names[] = {"TRACE", "DEBUG", "INFO ", "WARN ", "ERROR", "FATAL", "OFF  "};
    // The table follows the order of spdlog's level values, so warn, value 3, gives "WARN "; a
    // negative value becomes a huge index and ends at the question marks.
    const auto index = static_cast<std::size_t>(level);
    return index < sizeof(names) / sizeof(names[0]) ? names[index] : spdlog::string_view_t("?????");
}

void LevelNameFormatter::format(const spdlog::details::log_msg &msg, const std::tm &, spdlog::memory_buf_t &dest)
{
    const spdlog::string_view_t name = levelName(msg.level);
    dest.append(name.data(), name.data() + name.size());
}

std::unique_ptr<spdlog::custom_flag_formatter> LevelNameFormatter::clone() const
{
    return std::make_unique<LevelNameFormatter>();
}

std::unique_ptr<spdlog::formatter> makeSinkFormatter(const std::string &pattern)
{
    auto formatter = std::make_unique<spdlog::pattern_formatter>();
    // The flag has to be known before set_pattern, which compiles the pattern.
    formatter->add_flag<LevelNameFormatter>('l');
    formatter->set_pattern(pattern);
    return formatter;
}

} // namespace Wexa
