#pragma once
// Turns the arguments of a device operation into call records: the model class and
// identity of the object (whatever form it is passed in) and each map entry's key,
// held type and printable value.

#include <control/callrecord.h>

#include <model/weakrefrence.h>

#include <map>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace control {
namespace detail {

CONTROL_EXPORT QString typeName(const std::type_info& type);
CONTROL_EXPORT ObjectRecord describeObject(const std::type_info& type, const void* object);
CONTROL_EXPORT ObjectRecord describeObjects(const std::type_info& type, const std::vector<const void*>& objects);
CONTROL_EXPORT ValueRecord describeValue(int key, const any& value);
// The identity of a model object of that type (class name only for a null object).
CONTROL_EXPORT ObjectKey objectKey(const std::type_info& type, const void* object);

// The model class behind an object argument: a reference, a raw pointer, a shared or
// weak pointer, a model handle, or a vector of raw pointers.
template<class X>
struct ObjectOf
{
    using type = X;
    static ObjectRecord describe(const X& x) { return describeObject(typeid(X), &x); }
};
template<class X>
struct ObjectOf<X*>
{
    using type = X;
    static ObjectRecord describe(X* p) { return describeObject(typeid(X), p); }
};
template<class X>
struct ObjectOf<std::shared_ptr<X>>
{
    using type = X;
    static ObjectRecord describe(const std::shared_ptr<X>& p) { return describeObject(typeid(X), p.get()); }
};
template<class X>
struct ObjectOf<std::weak_ptr<X>>
{
    using type = X;
    static ObjectRecord describe(const std::weak_ptr<X>& p) { return describeObject(typeid(X), p.lock().get()); }
};
template<class X>
struct ObjectOf<Strell::weak_refrence<X>>
{
    using type = X;
    static ObjectRecord describe(const Strell::weak_refrence<X>& p) { return describeObject(typeid(X), p.data()); }
};
template<class X>
struct ObjectOf<std::vector<X*>>
{
    using type = X;
    static ObjectRecord describe(const std::vector<X*>& list)
    {
        return describeObjects(typeid(X), std::vector<const void*>(list.begin(), list.end()));
    }
};

template<class Explicit, class Obj>
using ModelClassOf = typename ObjectOf<std::decay_t<std::conditional_t<std::is_void<Explicit>::value, Obj, Explicit>>>::type;

template<class E>
std::vector<ValueRecord> valuesOf(const std::map<E, any>& map)
{
    std::vector<ValueRecord> values;
    values.reserve(map.size());
    for (const auto& entry : map)
        values.push_back(describeValue(int(entry.first), entry.second));
    return values;
}

template<class T, class Obj>
CallRecord record(Api api, Interface iface, const Obj& obj)
{
    CallRecord r;
    r.api = api;
    r.iface = iface;
    r.modelClass = typeName(typeid(ModelClassOf<T, Obj>));
    r.object = ObjectOf<std::decay_t<Obj>>::describe(obj);
    return r;
}

template<class E, class T, class Obj>
CallRecord record(Api api, Interface iface, const std::map<E, any>& map, const Obj& obj)
{
    CallRecord r = record<T>(api, iface, obj);
    r.enumType = typeName(typeid(E));
    r.values = valuesOf(map);
    return r;
}

template<class P, class Par>
void setParent(CallRecord& r, const Par& parent)
{
    r.parentClass = typeName(typeid(ModelClassOf<P, Par>));
    r.parent = ObjectOf<std::decay_t<Par>>::describe(parent);
}

template<class E, class T, class Pointer>
std::vector<CallRecord> batchRecords(Interface iface, const std::vector<std::pair<std::map<E, any>, Pointer>>& batch)
{
    std::vector<CallRecord> records;
    for (const auto& pair : batch)
        records.push_back(record<E, T>(Api::BatchUpdate, iface, pair.first, pair.second));
    if (records.empty()) {
        CallRecord empty;
        empty.api = Api::BatchUpdate;
        empty.iface = iface;
        empty.enumType = typeName(typeid(E));
        empty.modelClass = typeName(typeid(T));
        records.push_back(empty);
    }
    for (size_t i = 0; i < records.size(); ++i) {
        records[i].batchIndex = int(i);
        records[i].batchSize = int(batch.size());
    }
    return records;
}

CONTROL_EXPORT bool submit(std::vector<CallRecord>& records, QString& error);

inline bool submit(CallRecord record, QString& error)
{
    std::vector<CallRecord> records{std::move(record)};
    return submit(records, error);
}

} // namespace detail
} // namespace control
