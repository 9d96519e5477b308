#pragma once
// The one object of a control singleton that tests may delete and make again: made on
// the first instance() from any thread, exactly once however many threads ask at a time.

#include <QMutex>
#include <QMutexLocker>

namespace control {
namespace detail {

template<class T>
class InstanceHolder
{
public:
    template<class Make>
    T* get(Make make)
    {
        QMutexLocker lock(&m_mutex);
        if (!m_object)
            m_object = make();
        return m_object;
    }
    void reset()
    {
        T* old = nullptr;
        {
            QMutexLocker lock(&m_mutex);
            old = m_object;
            m_object = nullptr;
        }
        delete old;
    }

private:
    QMutex m_mutex;
    T* m_object = nullptr;
};

} // namespace detail
} // namespace control
