/*
 * Counts the users of an object by kind, and lets an object be looked up by serial number without
 * keeping it alive. Each Referable owns a counter and gets its serial in registerOwner(); its
 * destructor takes the serial out of the registry again. The registry holds weak references behind
 * a read-write lock.
 */
#include <model/refrencecounter.h>
#include <model/weakrefrence.h>

#include <QMutexLocker>
#include <QReadWriteLock>

#include <atomic>
#include <unordered_map>

namespace Strell {

RefrenceCounter::RefrenceCounter(QObject* parent) : QObject(parent) {}

bool RefrenceCounter::isBusy() const
{
    return totalCount() > 0;
}

int RefrenceCounter::count(const QByteArray& kind) const
{
    QMutexLocker lock(&m_mutex);
    return m_counts.value(kind);
}

int RefrenceCounter::totalCount() const
{
    QMutexLocker lock(&m_mutex);
    int total = 0;
    for (int n : m_counts)
        total += n;
    return total;
}

void RefrenceCounter::increase(const QByteArray& kind)
{
    {
        QMutexLocker lock(&m_mutex);
        ++m_counts[kind];
    }
    // Sent after the mutex is released, so a directly connected slot may query the counts.
    emit signal_countIncreased();
}

void RefrenceCounter::decrease(const QByteArray& kind)
{
    {
        QMutexLocker lock(&m_mutex);
        auto it = m_counts.find(kind);
        // A decrease with no matching increase is ignored and sends no signal, so counts do not go
        // below zero.
        if (it == m_counts.end() || it.value() <= 0)
            return;
        if (--it.value() == 0)
            m_counts.erase(it);
    }
    emit signal_countDecreased();
}

namespace Registry {

namespace {
struct Store
{
    QReadWriteLock lock;
    std::unordered_map<quint64, std::weak_ptr<void>> owners;
    // Serials start at 1 because 0 marks an object that is not registered.
    std::atomic<quint64> next{1};
};

Store& store()
{
    static Store s;
    return s;
}
} // namespace

quint64 add(const std::weak_ptr<void>& owner)
{
    Store& s = store();
    const quint64 serial = s.next.fetch_add(1);
    QWriteLocker lock(&s.lock);
    s.owners.emplace(serial, owner);
    return serial;
}

void remove(quint64 serial)
{
    Store& s = store();
    QWriteLocker lock(&s.lock);
    s.owners.erase(serial);
}

bool contains(quint64 serial)
{
    Store& s = store();
    QReadLocker lock(&s.lock);
    const auto it = s.owners.find(serial);
    // An owner may have expired while its entry is still listed, so finding the serial is not
    // enough.
    return it != s.owners.end() && !it->second.expired();
}

// The returned pointer keeps the object alive while the caller uses it; an unknown or expired
// serial gives null.
std::shared_ptr<void> lock(quint64 serial)
{
    Store& s = store();
    QReadLocker lock(&s.lock);
    const auto it = s.owners.find(serial);
    return it == s.owners.end() ? std::shared_ptr<void>() : it->second.lock();
}

int size()
{
    Store& s = store();
    QReadLocker lock(&s.lock);
    return int(s.owners.size());
}

} // namespace Registry

Referable::Referable() : m_counter(new RefrenceCounter) {}

// A copy is a new object: it gets its own counter and no serial until it is owned.
Referable::Referable(const Referable&) : m_counter(new RefrenceCounter) {}

Referable::~Referable()
{
    if (m_serial)
        Registry::remove(m_serial);
    delete m_counter;
}

void Referable::registerOwner(const std::shared_ptr<Referable>& owner)
{
    // Registering again keeps the first serial.
    if (owner && owner->m_serial == 0)
        owner->m_serial = Registry::add(std::weak_ptr<void>(owner));
}

} // namespace Strell
