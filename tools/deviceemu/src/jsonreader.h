/*
 * Parses a whole JSON text into a tree of Json values by recursive descent. JsonReader keeps one
 * position, which its helpers move past what they consume, and value() calls itself for array
 * items and object members with the depth counted up. A failing helper returns false, its callers
 * pass that up, and the first message is kept with its byte position for document() to hand out.
 * The position is not set back, so one reader serves one document() call.
 */
#pragma once

// A small JSON reader over untrusted text (RFC 8259, strings UTF-8, nesting bounded): the
// device's check of stored documents and the reader of --state-in.

#include "deviceemu/commandrecord.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace DeviceEmu {
namespace detail {

// A JSON value as the reader found it.
struct Json
{
    // The kind tells which of the members below counts; the others keep their defaults.
    enum Kind { Null, Bool, Number, String, Array, Object } kind = Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<Json> items;
    // A vector of pairs keeps the order of the text and also repeated names, which a map would
    // lose.
    std::vector<std::pair<std::string, Json>> members;

    // The first of several equal names wins. A value that is no object has no members and so gives
    // null.
    const Json* member(const std::string& name) const
    {
        for (const auto& m : members)
            if (m.first == name)
                return &m.second;
        return nullptr;
    }
};

class JsonReader
{
public:
    JsonReader(const std::string& text, int maxDepth) : m_text(text), m_maxDepth(maxDepth) {}

    bool document(Json& out, std::string& error)
    {
        space();
        // The comma expression skips trailing white space before the end test, so nothing else may
        // follow the value. For "{} x" the value itself succeeds and leaves no message, hence the
        // fallback, here with byte 3.
        if (!value(out, 0) || (space(), m_at != m_text.size())) {
            error = m_error.empty() ? "not JSON at byte " + std::to_string(m_at) : m_error;
            return false;
        }
        return true;
    }

private:
    bool fail(const std::string& why)
    {
        // Keeps the innermost reason: when hex4 fails within a surrogate pair, the later "lone
        // surrogate" does not replace its message.
        if (m_error.empty())
            m_error = why + " at byte " + std::to_string(m_at);
        return false;
    }
    // The zero returned at the end matches none of the characters the parser looks for, so callers
    // need no bounds check of their own.
    char peek() const { return m_at < m_text.size() ? m_text[m_at] : '\0'; }
    void space()
    {
        // A zero byte is no white space (strchr would match the terminator of its set).
        while (m_at < m_text.size() && std::memchr(" \t\r\n", m_text[m_at], 4))
            ++m_at;
    }
    bool literal(const char* word)
    {
        const std::size_t n = std::strlen(word);
        // compare() stops at the end of the text, so a cut-off "tr" is simply unequal. What
        // follows the word is left to the caller, which rejects the x of "truex".
        if (m_text.compare(m_at, n, word) != 0)
            return fail("unknown literal");
        m_at += n;
        return true;
    }
    // Expects a code point that is no surrogate, which string() has ruled out before. U+20AC takes
    // the three-byte branch and becomes E2 82 AC.
    static void appendUtf8(std::string& out, std::uint32_t cp)
    {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    // Takes exactly four digits, each shifting the value by four bits, and leaves the position
    // after them.
    bool hex4(std::uint32_t& cp)
    {
        if (m_at + 4 > m_text.size())
            return fail("short \\u escape");
        cp = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = m_text[m_at++];
            cp <<= 4;
            if (c >= '0' && c <= '9')
                cp |= static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                cp |= static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                cp |= static_cast<std::uint32_t>(c - 'A' + 10);
            else
                return fail("bad \\u escape");
        }
        return true;
    }
    // Appends to out, so callers pass an empty string. On failure out holds the part read so far.
    bool string(std::string& out)
    {
        if (peek() != '"')
            return fail("string expected");
        ++m_at;
        while (m_at < m_text.size()) {
            // Unsigned, so that the bytes of a multi-byte character, 0x80 and up, do not turn
            // negative and count as control characters below.
            const unsigned char c = static_cast<unsigned char>(m_text[m_at++]);
            // Bytes are copied one at a time, so UTF-8 can be judged only once the string is
            // complete.
            if (c == '"')
                return isValidUtf8(out) || fail("string is not UTF-8");
            if (c < 0x20)
                return fail("control character in a string");
            if (c != '\\') {
                out += static_cast<char>(c);
                continue;
            }
            const char e = peek();
            ++m_at;
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                std::uint32_t cp = 0;
                if (!hex4(cp))
                    return false;
                if (cp >= 0xD800 && cp < 0xDC00) {
                    std::uint32_t low = 0;
                    // The operands run strictly in order: backslash, u, then four digits, each
                    // moving the position only after the one before matched.
                    if (peek() != '\\' || (++m_at, peek() != 'u') || (++m_at, !hex4(low)) || low < 0xDC00 || low > 0xDFFF)
                        return fail("lone surrogate");
                    // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
                    // 0x1F600.
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                    return fail("lone surrogate");
                }
                appendUtf8(out, cp);
                break;
            }
            default: return fail("bad escape");
            }
        }
        return fail("string without its end");
    }
    // The grammar is checked by hand before strtod sees the text, because strtod alone also takes
    // forms that JSON forbids, such as hexadecimal numbers, "inf" and "nan".
    bool number(double& out)
    {
        const std::size_t start = m_at;
        if (peek() == '-')
            ++m_at;
        const std::size_t digits = m_at;
        while (std::isdigit(static_cast<unsigned char>(peek())))
            ++m_at;
        // Rejects a lone minus and leading zeros: "01" has two digits starting with 0, while "0"
        // and "-0.5" have just one before the point.
        if (m_at == digits || (m_text[digits] == '0' && m_at - digits > 1))
            return fail("bad number");
        if (peek() == '.') {
            ++m_at;
            const std::size_t fraction = m_at;
            while (std::isdigit(static_cast<unsigned char>(peek())))
                ++m_at;
            if (m_at == fraction)
                return fail("bad number");
        }
        if (peek() == 'e' || peek() == 'E') {
            ++m_at;
            if (peek() == '+' || peek() == '-')
                ++m_at;
            const std::size_t exponent = m_at;
            while (std::isdigit(static_cast<unsigned char>(peek())))
                ++m_at;
            if (m_at == exponent)
                return fail("bad number");
        }
        out = std::strtod(m_text.substr(start, m_at - start).c_str(), nullptr);
        // A number such as 1e999 becomes infinity and is refused, so users of the tree get only
        // finite values.
        return std::isfinite(out) || fail("number out of range");
    }
    bool value(Json& out, int depth)
    {
        // With a limit of 1, [1] passes, as its item is at depth 1, but [[1]] fails at depth 2.
        // Without this the text could drive the recursion as deep as it likes.
        if (depth > m_maxDepth)
            return fail("nested deeper than " + std::to_string(m_maxDepth));
        space();
        const char c = peek();
        if (c == '{' || c == '[') {
            out.kind = c == '{' ? Json::Object : Json::Array;
            const char close = c == '{' ? '}' : ']';
            ++m_at;
            space();
            // The empty container is settled before the loop, because the loop demands an item
            // after the bracket and after each comma. That is also why [1,] fails.
            if (peek() == close) {
                ++m_at;
                return true;
            }
            for (;;) {
                space();
                Json item;
                if (out.kind == Json::Object) {
                    std::string name;
                    if (!string(name))
                        return false;
                    space();
                    if (peek() != ':')
                        return fail("':' expected");
                    ++m_at;
                    if (!value(item, depth + 1))
                        return false;
                    out.members.emplace_back(std::move(name), std::move(item));
                } else {
                    if (!value(item, depth + 1))
                        return false;
                    out.items.push_back(std::move(item));
                }
                space();
                if (peek() == ',') {
                    ++m_at;
                    continue;
                }
                if (peek() != close)
                    return fail("',' or the end expected");
                ++m_at;
                return true;
            }
        }
        if (c == '"') {
            out.kind = Json::String;
            return string(out.text);
        }
        if (c == 't' || c == 'f') {
            out.kind = Json::Bool;
            out.boolean = c == 't';
            return literal(c == 't' ? "true" : "false");
        }
        if (c == 'n') {
            out.kind = Json::Null;
            return literal("null");
        }
        // Whatever starts with no other known character ends here, so an empty text or a stray
        // letter is reported as a bad number.
        out.kind = Json::Number;
        return number(out.number);
    }

    // Only a reference, so the text must live as long as the reader does.
    const std::string& m_text;
    int m_maxDepth;
    std::size_t m_at = 0;
    std::string m_error;
};

} // namespace detail
} // namespace DeviceEmu
