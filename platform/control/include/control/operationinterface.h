#pragma once
// Device operations: update, query, create and remove, each synchronous on the
// caller's thread. True means the device accepted (after a query the answer is in the
// given object); false means refused, with the reason in `error`. Callers write the
// model themselves after a true result.
//
// The object argument may be a reference, a raw pointer, a shared or weak pointer, a
// model handle, or (for multiviewer windows) a vector of raw pointers. Material forms
// carry a constant K: 0 background, 1 logo.

#include <control/calldescription.h>

#include <QString>

class CONTROL_EXPORT OperationInterface
{
public:
    static OperationInterface* instance();
    static void deleteInstance();

    template<class E, class T = void, class Obj>
    bool execUpdateTask(const std::map<E, any>& map, const Obj& obj, QString& error)
    {
        return submit(control::detail::record<E, T>(control::Api::Update, iface, map, obj), error);
    }
    template<class E, class T, int K, class Obj>
    bool execUpdateTask(const std::map<E, any>& map, const Obj& obj, QString& error)
    {
        auto r = control::detail::record<E, T>(control::Api::Update, iface, map, obj);
        r.materialType = K;
        return submit(std::move(r), error);
    }
    template<class E, class T>
    bool execUpdateTask(const std::vector<std::pair<std::map<E, any>, T*>>& batch, QString& error)
    {
        auto records = control::detail::batchRecords<E, T>(iface, batch);
        return control::detail::submit(records, error);
    }

    template<class E, class T = void, class Obj>
    bool execQueryTask(const std::map<E, any>& map, const Obj& obj, QString& error)
    {
        return submit(control::detail::record<E, T>(control::Api::Query, iface, map, obj), error);
    }
    template<class E, class T, int K, class Obj>
    bool execQueryTask(const std::map<E, any>& map, const Obj& obj, QString& error)
    {
        auto r = control::detail::record<E, T>(control::Api::Query, iface, map, obj);
        r.materialType = K;
        return submit(std::move(r), error);
    }

    template<class E, class T = void, class P = void, class Obj, class Par>
    bool execCreateTask(const std::map<E, any>& map, const Obj& obj, const Par& parent, QString& error)
    {
        return create<E, T, P>(map, obj, parent, -1, error);
    }
    template<class E, class T, class P, int K, class Obj, class Par>
    bool execCreateTask(const std::map<E, any>& map, const Obj& obj, const Par& parent, QString& error)
    {
        return create<E, T, P>(map, obj, parent, K, error);
    }
    template<class E, class T = void, class P = void, class Obj, class Par>
    bool execCreateTask(const std::map<E, any>& map, const Obj& obj, const Par& parent, int materialType,
                        QString& error)
    {
        return create<E, T, P>(map, obj, parent, materialType, error);
    }

    template<class T = void, class P = void, class Obj, class Par>
    bool execRemoveTask(const Obj& obj, const Par& parent, QString& error)
    {
        return remove<T, P>(obj, parent, -1, error);
    }
    template<class T, class P, int K, class Obj, class Par>
    bool execRemoveTask(const Obj& obj, const Par& parent, QString& error)
    {
        return remove<T, P>(obj, parent, K, error);
    }
    template<class T, int K, class P, class Obj, class Par>
    bool execRemoveTask(const Obj& obj, const Par& parent, QString& error)
    {
        return remove<T, P>(obj, parent, K, error);
    }

private:
    OperationInterface() = default;
    static constexpr control::Interface iface = control::Interface::Operation;

    static bool submit(control::CallRecord record, QString& error)
    {
        return control::detail::submit(std::move(record), error);
    }
    template<class E, class T, class P, class Obj, class Par>
    bool create(const std::map<E, any>& map, const Obj& obj, const Par& parent, int materialType, QString& error)
    {
        auto r = control::detail::record<E, T>(control::Api::Create, iface, map, obj);
        control::detail::setParent<P>(r, parent);
        r.materialType = materialType;
        return submit(std::move(r), error);
    }
    template<class T, class P, class Obj, class Par>
    bool remove(const Obj& obj, const Par& parent, int materialType, QString& error)
    {
        auto r = control::detail::record<T>(control::Api::Remove, iface, obj);
        control::detail::setParent<P>(r, parent);
        r.materialType = materialType;
        return submit(std::move(r), error);
    }
};
