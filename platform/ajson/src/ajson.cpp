#include "ajson/ajson.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ajson {
namespace detail {

namespace {

void appendEscaped(std::string& out, const std::string& text)
{
    out.push_back('"');
    // A string ends at its first zero byte, as the C strings of the records do.
    for (const char c : text) {
        if (c == '\0')
            break;
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\f': out += "\\f"; break;
        case '\r': out += "\\r"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(static_cast<unsigned char>(c)));
                out += escape;
            } else {
                out.push_back(c);
            }
        }
    }
    out.push_back('"');
}

std::string formatDouble(double value)
{
    if (!std::isfinite(value))
        return "0"; // JSON has no spelling for these
    // to_chars writes as "%.8g" would in the C locale, whatever the process locale is.
    char text[40];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 8);
    return std::string(text, written.ptr);
}

void append(std::string& out, const Json& value)
{
    switch (value.type()) {
    case Json::value_t::object: {
        out.push_back('{');
        bool first = true;
        for (const auto& item : value.items()) {
            if (!first)
                out.push_back(',');
            first = false;
            appendEscaped(out, item.key());
            out.push_back(':');
            append(out, item.value());
        }
        out.push_back('}');
        break;
    }
    case Json::value_t::array: {
        out.push_back('[');
        bool first = true;
        for (const auto& item : value) {
            if (!first)
                out.push_back(',');
            first = false;
            append(out, item);
        }
        out.push_back(']');
        break;
    }
    case Json::value_t::string: appendEscaped(out, value.get_ref<const std::string&>()); break;
    case Json::value_t::boolean: out += value.get<bool>() ? "1" : "0"; break;
    case Json::value_t::number_integer: out += std::to_string(value.get<std::int64_t>()); break;
    case Json::value_t::number_unsigned: out += std::to_string(value.get<std::uint64_t>()); break;
    case Json::value_t::number_float: out += formatDouble(value.get<double>()); break;
    default: out += "null"; break;
    }
}

// Lower-cases the bare words true, false and null outside strings, so that TRUE and
// False read as booleans; other bare words are left for the parser to refuse.
std::string normaliseBareWords(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (inString) {
            out.push_back(c);
            if (c == '\\' && i + 1 < text.size()) {
                out.push_back(text[i + 1]);
                i += 2;
                continue;
            }
            if (c == '"')
                inString = false;
            ++i;
            continue;
        }
        if (c == '"') {
            inString = true;
            out.push_back(c);
            ++i;
            continue;
        }
        if (std::isalpha(static_cast<unsigned char>(c))) {
            std::size_t end = i;
            while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end])))
                ++end;
            std::string word = text.substr(i, end - i);
            std::string lower = word;
            for (char& ch : lower)
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            out += (lower == "true" || lower == "false" || lower == "null") ? lower : word;
            i = end;
            continue;
        }
        out.push_back(c);
        ++i;
    }
    return out;
}

} // namespace

std::string dump(const Json& value)
{
    std::string out;
    out.reserve(1024);
    append(out, value);
    return out;
}

bool parse(const std::string& text, Json& out, std::string& error)
{
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        error = "empty text";
        return false;
    }
    try {
        out = Json::parse(normaliseBareWords(text));
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

Json floatingValue(double value)
{
    // Kept as the value that "%.8g" shows, so that a round trip gives the written text.
    const std::string text = formatDouble(value);
    if (text.find_first_of(".eEn") == std::string::npos)
        return Json(static_cast<std::int64_t>(std::strtoll(text.c_str(), nullptr, 10)));
    double parsed = 0;
    std::from_chars(text.data(), text.data() + text.size(), parsed);
    return Json(parsed);
}

bool booleanValue(const Json& value, bool& out)
{
    if (value.is_boolean()) {
        out = value.get<bool>();
        return true;
    }
    if (value.is_number_integer() || value.is_number_unsigned()) {
        out = value.get<std::int64_t>() != 0;
        return true;
    }
    if (value.is_number_float()) {
        out = value.get<double>() != 0.0;
        return true;
    }
    if (value.is_string()) {
        std::string word = value.get<std::string>();
        for (char& ch : word)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        out = word == "true";
        return true;
    }
    return false;
}

} // namespace detail
} // namespace ajson
