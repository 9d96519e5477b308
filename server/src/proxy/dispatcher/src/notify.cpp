/*
 * Maintains the observers twice under one mutex: as a list that add and remove edit, and as an
 * immutable vector rebuilt from it that notifyObserver walks. The vector is replaced as a whole,
 * so a pass under way keeps the old one alive through its own reference.
 */
#include "tamsumsgdispatcher/notify.h"

#include <pemologger/pemospdlog.h>

#include <exception>
#include <vector>

namespace Tamsu {
namespace NOTIFY {

Notify::Notify() = default;
Notify::~Notify() = default;

void Notify::add(std::shared_ptr<IObserver> observer)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_observerList.push_back(std::move(observer));
    m_snapshot = std::make_shared<const Snapshot>(m_observerList.begin(), m_observerList.end());
}

void Notify::remove(std::shared_ptr<IObserver> observer)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // Compares pointers: removing A from A, B, A leaves B, and an unlisted observer changes
    // nothing.
    m_observerList.remove(observer);
    m_snapshot = std::make_shared<const Snapshot>(m_observerList.begin(), m_observerList.end());
}

std::size_t Notify::observerCount() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_observerList.size();
}

bool Notify::notifyObserver(std::shared_ptr<INTER_ST::InterProtocolBase> message)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // The pass walks the list as it stood, so an update may add or remove entries (its
    // own included).
    const std::shared_ptr<const Snapshot> observers = m_snapshot;
    for (const auto& observer : *observers) {
        try {
            observer->update(message);
        } catch (const std::exception& e) {
            PEMO_LOG(3, "Notify::notifyObserver observer update threw: %s", e.what());
        } catch (...) {
            PEMO_LOG(3, "Notify::notifyObserver observer update threw");
        }
    }
    // Tells that observers were listed, not that they succeeded: it is true even when their
    // updates threw.
    return !observers->empty();
}

} // namespace NOTIFY
} // namespace Tamsu
