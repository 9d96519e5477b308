#pragma once
// The auto-save pacer: calls its callback at once and then every 10 s until stopped.
// The thread only keeps time; the callback must hand the save to the GUI thread.

#include <coreplugin/core_global.h>

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <functional>

namespace Core {
namespace Internal {

class CORE_EXPORT WorkThread : public QThread
{
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 10000;

    explicit WorkThread(QObject* parent = nullptr);
    ~WorkThread() override;

    void setCallback(const std::function<void()>& callback) { m_callback = callback; }
    void setPaused(bool paused) { m_paused = paused; }
    bool isPaused() const { return m_paused; }
    // Ends the loop at once (the wait is woken) and joins the thread.
    void stopRun();

protected:
    void run() override;

private:
    std::atomic<bool> m_running{true};
    std::atomic<bool> m_paused{false};
    std::function<void()> m_callback;
    QMutex m_mutex;
    QWaitCondition m_wait;
};

} // namespace Internal
} // namespace Core
