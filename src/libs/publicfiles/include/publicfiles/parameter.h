#pragma once
// Parameter maps: an ordered map from one class's ParameterType enumeration to `any`,
// holding only the keys a caller wants changed (or queried).
//
// getParameter<T>(key, map) reads one key as T. A missing key logs the warning
// "Invalid parameter type" and yields a default-constructed T; it never throws.

#include <publicfiles/any.h>

#include <QDebug>

#include <map>
#include <stdexcept>

// Declared with the map for callers that signal a missing key themselves.
class no_such_parameter : public std::runtime_error
{
public:
    no_such_parameter() : std::runtime_error("Invalid parameter type") {}
    explicit no_such_parameter(const char* what) : std::runtime_error(what) {}
};

template<class T, class E>
T getParameter(const E& key, const std::map<E, any>& parameters)
{
    const auto it = parameters.find(key);
    if (it == parameters.end()) {
        qWarning("Invalid parameter type");
        return T();
    }
    return it->second.template cast<T>();
}

template<class E>
bool hasParameter(const std::map<E, any>& parameters, const E& key)
{
    return parameters.find(key) != parameters.end();
}
