#pragma once

#include <QtGlobal>

#if defined(MODEL_LIBRARY)
#define MODEL_EXPORT Q_DECL_EXPORT
#else
#define MODEL_EXPORT Q_DECL_IMPORT
#endif

namespace Model {

// Assigns when the value differs; true when it changed. Setters emit their change
// signals only then.
template<class T>
inline bool assignIfChanged(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace Model
