#pragma once

#include "iobserver.h"
#include "tamsumsgdispatcher_global.h"

#include <list>
#include <memory>
#include <mutex>
#include <vector>

namespace Tamsu {
namespace NOTIFY {

// An ordered list of observers (strong references; one observer may stand in it more
// than once). notifyObserver calls every listed observer's update synchronously, in
// list order, while holding the list's recursive mutex, so passes, add and remove on
// one list are serialised and an update may use the same list on its own thread.
// A pass works on the list as it stood when the pass began: observers added or
// removed during a pass take part from the next pass on. An update that throws is
// logged and the pass goes on.
class TAMSUMSGDISPATCHER_EXPORT Notify
{
public:
    Notify();
    ~Notify();
    Notify(const Notify&) = delete;
    Notify& operator=(const Notify&) = delete;

    void add(std::shared_ptr<IObserver> observer);
    // Removes every entry of that observer.
    void remove(std::shared_ptr<IObserver> observer);
    // True when at least one observer was called.
    bool notifyObserver(std::shared_ptr<INTER_ST::InterProtocolBase> message);
    std::size_t observerCount() const;

private:
    using Snapshot = std::vector<std::shared_ptr<IObserver>>;

    std::list<std::shared_ptr<IObserver>> m_observerList;
    // The list as a pass walks it, made again by add and remove only, so a pass takes
    // a reference instead of copying the list.
    std::shared_ptr<const Snapshot> m_snapshot = std::make_shared<const Snapshot>();
    mutable std::recursive_mutex m_mutex;
};

} // namespace NOTIFY
} // namespace Tamsu
