#pragma once

#include <spdlog/pattern_formatter.h>

#include <memory>
#include <string>

namespace Wexa {

// Writes the "%l" flag with the program's level names. Debian's spdlog is a compiled library,
// so its own names cannot be changed at build time; a custom flag is looked up before the
// built-in ones and so takes the letter over.
class LevelNameFormatter : public spdlog::custom_flag_formatter
{
public:
    static spdlog::string_view_t levelName(spdlog::level::level_enum level);

    void format(const spdlog::details::log_msg &msg, const std::tm &time, spdlog::memory_buf_t &dest) override;
    std::unique_ptr<spdlog::custom_flag_formatter> clone() const override;
};

// A pattern formatter for one sink with the level names above.
std::unique_ptr<spdlog::formatter> makeSinkFormatter(const std::string &pattern);

} // namespace Wexa
