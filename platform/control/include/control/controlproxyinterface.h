/*
 * The update and create templates pack a key-to-value map and a model object into call records
 * tagged with the Proxy interface, then hand them to control::detail::submit, which returns
 * acceptance as a bool and the reason through error.
 */
#pragma once
// Device operations on shared model objects (screens, layers, AUX screens, AUX
// layers, multiviewer windows) and the transactions that group operations.

#include <control/calldescription.h>

#include <QString>

class CONTROL_EXPORT ControlProxyInterface
{
public:
    static ControlProxyInterface* instance();
    static void deleteInstance();

    template<class E, class T = void, class Obj>
    bool execUpdateTask(const std::map<E, any>& map, const Obj& obj, QString& error)
    {
        return control::detail::submit(control::detail::record<E, T>(control::Api::Update, iface, map, obj), error);
    }
    template<class E, class T>
    bool execUpdateTask(const std::vector<std::pair<std::map<E, any>, std::shared_ptr<T>>>& batch, QString& error)
    {
        // The whole batch goes through one submit call, so the caller gets a single result and
        // error text for all pairs together.
        auto records = control::detail::batchRecords<E, T>(iface, batch);
        return control::detail::submit(records, error);
    }
    template<class E, class T = void, class P = void, class Obj, class Par>
    bool execCreateTask(const std::map<E, any>& map, const Obj& obj, const Par& parent, QString& error)
    {
        auto r = control::detail::record<E, T>(control::Api::Create, iface, map, obj);
        // The parent must be set before the next line, because submit takes the record over by
        // move.
        control::detail::setParent<P>(r, parent);
        return control::detail::submit(std::move(r), error);
    }

    void openTransaction();
    bool isOpenTransaction();
    bool execTransaction(QString& error);
    void cancelTransaction();

private:
    ControlProxyInterface() = default;
    static constexpr control::Interface iface = control::Interface::Proxy;
};
