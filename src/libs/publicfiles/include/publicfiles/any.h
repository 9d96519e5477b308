#pragma once
// Variant value of the parameter maps: holds one copy of a value of any copyable type,
// or nothing. Copying an `any` deep-copies the held value.
//
// `cast<T>()` checks the held type: a value held as another integral, bool or
// enumeration type is converted (some keys are filled with bool by one page and int by
// another); any other mismatch logs a warning and yields a default-constructed T
// instead of reading the wrong type.

#include <QDebug>

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include <cxxabi.h>

namespace publicfiles_detail {

inline std::string demangle(const char* name)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(name);
}

template<class T>
constexpr bool isIntegralLike = std::is_integral<T>::value || std::is_enum<T>::value;

} // namespace publicfiles_detail

class HolderBase
{
public:
    virtual ~HolderBase() = default;
    virtual const std::type_info& type() const = 0;
    virtual HolderBase* clone() const = 0;
    // The value as a 64-bit integer when the held type is integral, bool or an
    // enumeration; false otherwise.
    virtual bool toInteger(std::int64_t& out) const = 0;
};

template<class T>
class Holder final : public HolderBase
{
public:
    explicit Holder(const T& value) : m_held(value) {}
    const std::type_info& type() const override { return typeid(T); }
    HolderBase* clone() const override { return new Holder<T>(m_held); }
    bool toInteger(std::int64_t& out) const override
    {
        if constexpr (publicfiles_detail::isIntegralLike<T>) {
            out = static_cast<std::int64_t>(m_held);
            return true;
        } else {
            (void)out;
            return false;
        }
    }
    const T& held() const { return m_held; }

private:
    T m_held;
};

class any
{
public:
    any() = default;
    any(const any& other) : m_content(other.m_content ? other.m_content->clone() : nullptr) {}
    any(any&& other) noexcept : m_content(other.m_content) { other.m_content = nullptr; }
    template<class T, class = std::enable_if_t<!std::is_same<std::decay_t<T>, any>::value>>
    any(const T& value) : m_content(new Holder<std::decay_t<T>>(value))
    {
    }
    virtual ~any() { delete m_content; }

    any& operator=(const any& other)
    {
        if (this != &other) {
            HolderBase* copy = other.m_content ? other.m_content->clone() : nullptr;
            delete m_content;
            m_content = copy;
        }
        return *this;
    }
    any& operator=(any&& other) noexcept
    {
        std::swap(m_content, other.m_content);
        return *this;
    }
    template<class T, class = std::enable_if_t<!std::is_same<std::decay_t<T>, any>::value>>
    any& operator=(const T& value)
    {
        HolderBase* next = new Holder<std::decay_t<T>>(value);
        delete m_content;
        m_content = next;
        return *this;
    }

    bool empty() const { return m_content == nullptr; }
    const std::type_info& type() const { return m_content ? m_content->type() : typeid(void); }
    template<class T>
    bool holds() const
    {
        return m_content && m_content->type() == typeid(T);
    }

    // The value as a 64-bit integer when it is held as an integral, bool or enumeration.
    bool integerValue(std::int64_t& out) const { return m_content && m_content->toInteger(out); }

    template<class T>
    T cast() const
    {
        if (!m_content)
            return T();
        if (m_content->type() == typeid(T))
            return static_cast<const Holder<T>*>(m_content)->held();
        if constexpr (publicfiles_detail::isIntegralLike<T>) {
            std::int64_t value = 0;
            if (m_content->toInteger(value)) {
                if constexpr (std::is_same<T, bool>::value)
                    return value != 0;
                else
                    return static_cast<T>(value);
            }
        }
        qWarning().noquote() << "any::cast: value held as"
                             << QString::fromStdString(publicfiles_detail::demangle(m_content->type().name()))
                             << "is read as"
                             << QString::fromStdString(publicfiles_detail::demangle(typeid(T).name()))
                             << "- the default value is used";
        return T();
    }

private:
    HolderBase* m_content = nullptr;
};
