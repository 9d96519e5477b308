#pragma once

// ajson: JSON writer and reader for plain records, driven by one declared key list
// per record type, on nlohmann-json's ordered form.
//
// Declaring a record (at global scope, after the record's definition):
//     AJSON_FIELDS(INTER_ST::ST_ComAdditionalInfo, comName, baudRate)
// declares the key list "comName, baudRate": the writer emits the keys in that order,
// which need not be the order of the members in memory.
//
// Writing (toText): compact JSON without blanks or line breaks; every declared key is
// always written; integers in decimal; floating-point values as printf's "%.8g" in the C locale;
// booleans as the digits 1 and 0; strings end at their first zero byte and are escaped
// with \" \\ \b \t \n \f \r and \u00XX (upper-case hex) for the other control
// characters (other bytes pass unchanged); vectors as arrays;
// declared records as nested objects.
//
// Reading (fromText): one object; keys in any order; keys the record does not declare
// are skipped; a declared key that is missing leaves its member as it was. A boolean
// member takes true/false (in any letter case, quoted or not; any other word is
// false) or a number (non-zero is true). A syntax error, a value of the wrong kind, a
// number out of the member's range or an empty text ends the read with false and an
// error text; members read before that keep their new values.

#include "ajson_global.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace ajson {

using Json = nlohmann::ordered_json;

// Specialised for each record by AJSON_FIELDS.
template <class T>
struct Fields;

namespace detail {

template <class T, class = void>
struct IsRecord : std::false_type {};
template <class T>
struct IsRecord<T, decltype(void(Fields<T>::names()))> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

AJSON_EXPORT std::string dump(const Json& value);
AJSON_EXPORT bool parse(const std::string& text, Json& out, std::string& error);
AJSON_EXPORT Json floatingValue(double value);
AJSON_EXPORT bool booleanValue(const Json& value, bool& out);

inline std::string where(const std::string& path)
{
    return path.empty() ? std::string("the document") : "\"" + path + "\"";
}

} // namespace detail

template <class T>
void writeValue(Json& out, const T& value);
template <class T>
bool readValue(const Json& in, T& value, std::string& error, const std::string& path);

template <class T>
void writeValue(Json& out, const T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        out = value ? 1 : 0;
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<std::int64_t>(value);
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>)
            out = static_cast<std::int64_t>(value);
        else
            out = static_cast<std::uint64_t>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        out = detail::floatingValue(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = value;
    } else if constexpr (detail::IsVector<T>::value) {
        out = Json::array();
        for (const auto& element : value) {
            Json item;
            writeValue(item, element);
            out.push_back(std::move(item));
        }
    } else {
        static_assert(detail::IsRecord<T>::value, "ajson: declare the record with AJSON_FIELDS");
        out = Json::object();
        Fields<T>::visit(value, [&out](const char* name, const auto& member) {
            Json item;
            writeValue(item, member);
            out[name] = std::move(item);
        });
    }
}

template <class T>
bool readValue(const Json& in, T& value, std::string& error, const std::string& path)
{
    if constexpr (std::is_same_v<T, bool>) {
        if (!detail::booleanValue(in, value)) {
            error = "expected a boolean at " + detail::where(path);
            return false;
        }
        return true;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        using Number = std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::common_type<T>>;
        using N = typename Number::type;
        if (in.is_number_unsigned()) {
            const auto number = in.get<std::uint64_t>();
            if (number <= static_cast<std::uint64_t>(std::numeric_limits<N>::max())) {
                value = static_cast<T>(number);
                return true;
            }
        } else if (in.is_number_integer()) {
            const auto number = in.get<std::int64_t>();
            const bool fits = std::is_signed_v<N>
                ? (number >= static_cast<std::int64_t>(std::numeric_limits<N>::min())
                   && number <= static_cast<std::int64_t>(std::numeric_limits<N>::max()))
                : (number >= 0 && static_cast<std::uint64_t>(number) <= static_cast<std::uint64_t>(std::numeric_limits<N>::max()));
            if (fits) {
                value = static_cast<T>(number);
                return true;
            }
        } else {
            error = "expected an integer at " + detail::where(path);
            return false;
        }
        error = "number out of range at " + detail::where(path);
        return false;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!in.is_number()) {
            error = "expected a number at " + detail::where(path);
            return false;
        }
        value = in.get<T>();
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!in.is_string()) {
            error = "expected a string at " + detail::where(path);
            return false;
        }
        value = in.get<std::string>();
        return true;
    } else if constexpr (detail::IsVector<T>::value) {
        if (!in.is_array()) {
            error = "expected an array at " + detail::where(path);
            return false;
        }
        value.clear();
        std::size_t index = 0;
        for (const auto& item : in) {
            typename T::value_type element {};
            const bool ok = readValue(item, element, error, path + "[" + std::to_string(index++) + "]");
            if (!ok)
                return false;
            value.push_back(std::move(element));
        }
        return true;
    } else {
        static_assert(detail::IsRecord<T>::value, "ajson: declare the record with AJSON_FIELDS");
        if (!in.is_object()) {
            error = "expected an object at " + detail::where(path);
            return false;
        }
        bool ok = true;
        Fields<T>::visit(value, [&](const char* name, auto& member) {
            if (!ok)
                return;
            const auto found = in.find(name);
            if (found == in.end())
                return;
            ok = readValue(*found, member, error, path.empty() ? std::string(name) : path + "." + name);
        });
        return ok;
    }
}

// The declared key list of a record, as written in AJSON_FIELDS: "a, b, c".
template <class T>
const char* fieldList()
{
    return Fields<T>::names();
}

template <class T>
Json toJson(const T& value)
{
    Json out;
    writeValue(out, value);
    return out;
}

template <class T>
std::string toText(const T& value)
{
    return detail::dump(toJson(value));
}

template <class T>
bool fromJson(const Json& in, T& value, std::string& error)
{
    return readValue(in, value, error, std::string());
}

template <class T>
bool fromText(const std::string& text, T& value, std::string& error)
{
    Json document;
    if (!detail::parse(text, document, error))
        return false;
    if (!document.is_object()) {
        error = "the text does not hold one JSON object";
        return false;
    }
    return fromJson(document, value, error);
}

// Compact text of any JSON value by the writing rules above.
inline std::string dump(const Json& value)
{
    return detail::dump(value);
}

} // namespace ajson

// Member iteration for AJSON_FIELDS (up to 24 members).
#define AJSON_DETAIL_EXPAND(x) x
#define AJSON_DETAIL_VISIT(m) visitor(#m, record.m);
#define AJSON_DETAIL_FE_1(F, a) F(a)
#define AJSON_DETAIL_FE_2(F, a, ...) F(a) AJSON_DETAIL_EXPAND(AJSON_DETAIL_FE_1(F, __VA_ARGS__))
#define AJSON_DETAIL_FE_3(F, a, ...) F(a) AJSON_DETAIL_EXPAND(AJSON_DETAIL_FE_2(F, __VA_ARGS__))
#define AJSON_DETAIL_FE_4(F, a, ...) F(a) AJSON_DETAIL_EXPAND(AJSON_DETAIL_FE_3(F, __VA_ARGS__))
#define AJSON_DETAIL_FE_5(F, a, ...) F(a) AJSON_DETAIL_EXPAND(AJSON_DETAIL_FE_4(F, __VA_ARGS__))
#define AJSON_DETAIL_FE_6(F, a, ...) F(a) AJSON_DETAIL_EXPAND(AJSON_DETAIL_FE_5(F, __VA_ARGS__))
#define AJSON_DETAIL_FE_7(F, a, ...) F(a) AJSON_DETAIL_EXPAND(AJSON_DETAIL_FE_6(F, __VA_ARGS__))
#define AJSON_DETAIL_FE_8(F, a, ...) F(a) AJSON_DETAIL_EXPAND(AJSON_DETAIL_FE_7(F, __VA_ARGS__))
#define AJSON_DETAIL_FE_9(F, a, ...) F(a) AJSON_DETAIL_EXPAND(AJSON_DETAIL_FE_8(F, __VA_ARGS__))
#define AJSON_DETAIL_FE_10(F, a, ...) F(a) AJSON_DETAIL_EXPAND(AJSON_DETAIL_FE_9(F, __VA_ARGS__))
#define AJSON_DETAIL_FE_11(F, a, ...) F(a) AJSON_DETAIL_EXPAND(AJSON_DETAIL_FE_10(F, __VA_ARGS__))
#define AJSON_DETAIL_FE_12(F, a, ...) F(a) AJSON_DETAIL_EXPAND(AJSON_DETAIL_FE_11(F, __VA_ARGS__))
#define AJSON_DETAIL_FE_13(F, a, ...) F(a) AJSON_DETAIL_EXPAND(AJSON_DETAIL_FE_12(F, __VA_ARGS__))
#define AJSON_DETAIL_FE_14(F, a, ...) F(a) AJSON_DETAIL_EXPAND(AJSON_DETAIL_FE_13(F, __VA_ARGS__))
#define AJSON_DETAIL_FE_15(F, a, ...) F(a) AJSON_DETAIL_EXPAND(AJSON_DETAIL_FE_14(F, __VA_ARGS__))
#define AJSON_DETAIL_FE_16(F, a, ...) F(a) AJSON_DETAIL_EXPAND(AJSON_DETAIL_FE_15(F, __VA_ARGS__))
#define AJSON_DETAIL_FE_17(F, a, ...) F(a) AJSON_DETAIL_EXPAND(AJSON_DETAIL_FE_16(F, __VA_ARGS__))
#define AJSON_DETAIL_FE_18(F, a, ...) F(a) AJSON_DETAIL_EXPAND(AJSON_DETAIL_FE_17(F, __VA_ARGS__))
#define AJSON_DETAIL_FE_19(F, a, ...) F(a) AJSON_DETAIL_EXPAND(AJSON_DETAIL_FE_18(F, __VA_ARGS__))
#define AJSON_DETAIL_FE_20(F, a, ...) F(a) AJSON_DETAIL_EXPAND(AJSON_DETAIL_FE_19(F, __VA_ARGS__))
#define AJSON_DETAIL_FE_21(F, a, ...) F(a) AJSON_DETAIL_EXPAND(AJSON_DETAIL_FE_20(F, __VA_ARGS__))
#define AJSON_DETAIL_FE_22(F, a, ...) F(a) AJSON_DETAIL_EXPAND(AJSON_DETAIL_FE_21(F, __VA_ARGS__))
#define AJSON_DETAIL_FE_23(F, a, ...) F(a) AJSON_DETAIL_EXPAND(AJSON_DETAIL_FE_22(F, __VA_ARGS__))
#define AJSON_DETAIL_FE_24(F, a, ...) F(a) AJSON_DETAIL_EXPAND(AJSON_DETAIL_FE_23(F, __VA_ARGS__))
#define AJSON_DETAIL_PICK(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, \
                          _20, _21, _22, _23, _24, NAME, ...)                                                       \
    NAME
#define AJSON_DETAIL_FOR_EACH(F, ...)                                                                               \
    AJSON_DETAIL_EXPAND(AJSON_DETAIL_PICK(__VA_ARGS__, AJSON_DETAIL_FE_24, AJSON_DETAIL_FE_23, AJSON_DETAIL_FE_22,  \
                                          AJSON_DETAIL_FE_21, AJSON_DETAIL_FE_20, AJSON_DETAIL_FE_19,               \
                                          AJSON_DETAIL_FE_18, AJSON_DETAIL_FE_17, AJSON_DETAIL_FE_16,               \
                                          AJSON_DETAIL_FE_15, AJSON_DETAIL_FE_14, AJSON_DETAIL_FE_13,               \
                                          AJSON_DETAIL_FE_12, AJSON_DETAIL_FE_11, AJSON_DETAIL_FE_10,               \
                                          AJSON_DETAIL_FE_9, AJSON_DETAIL_FE_8, AJSON_DETAIL_FE_7,                  \
                                          AJSON_DETAIL_FE_6, AJSON_DETAIL_FE_5, AJSON_DETAIL_FE_4,                  \
                                          AJSON_DETAIL_FE_3, AJSON_DETAIL_FE_2, AJSON_DETAIL_FE_1)(F, __VA_ARGS__))

// Declares the key list of a record type; use at global scope.
#define AJSON_FIELDS(Type, ...)                                              \
    namespace ajson {                                                        \
    template <>                                                              \
    struct Fields<Type>                                                      \
    {                                                                        \
        static const char* names() { return #__VA_ARGS__; }                  \
        template <class Record, class Visitor>                               \
        static void visit(Record& record, Visitor&& visitor)                 \
        {                                                                    \
            AJSON_DETAIL_FOR_EACH(AJSON_DETAIL_VISIT, __VA_ARGS__)           \
        }                                                                    \
    };                                                                       \
    }
