#include "exitsignalwatcher.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler only writes the signal number into the pipe (async-signal-safe); the
// notifier reads it on the GUI thread.
int s_pipe[2] = {-1, -1};
std::atomic<bool> s_inUse{false};
struct sigaction s_previousTerm;
struct sigaction s_previousInt;

void onExitSignal(int nSignal)
{
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(nSignal);
    [[maybe_unused]] const ssize_t written = ::write(s_pipe[0], &byte, 1);
    errno = savedErrno;
}

} // namespace

ExitSignalWatcher::ExitSignalWatcher(QObject *parent) : QObject(parent)
{
    bool expected = false;
    if (!s_inUse.compare_exchange_strong(expected, true))
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, s_pipe) != 0) {
        s_inUse.store(false);
        return;
    }
    struct sigaction action
    {
    };
    action.sa_handler = &onExitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, &s_previousTerm);
    ::sigaction(SIGINT, &action, &s_previousInt);

    m_pNotifier = new QSocketNotifier(s_pipe[1], QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &ExitSignalWatcher::onReadable);
}

ExitSignalWatcher::~ExitSignalWatcher()
{
    if (!m_pNotifier)
        return;
    ::sigaction(SIGTERM, &s_previousTerm, nullptr);
    ::sigaction(SIGINT, &s_previousInt, nullptr);
    delete m_pNotifier;
    ::close(s_pipe[0]);
    ::close(s_pipe[1]);
    s_pipe[0] = s_pipe[1] = -1;
    s_inUse.store(false);
}

void ExitSignalWatcher::onReadable()
{
    unsigned char byte = 0;
    while (::read(s_pipe[1], &byte, 1) == 1)
        emit signal_exitRequested(byte);
}
