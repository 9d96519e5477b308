#pragma once

// ServerInstanceGuard: the mark that a server runs on this machine, whoever started it
// and whatever its environment (user, XDG_RUNTIME_DIR, settings path). It is a socket
// bound to the fixed abstract name "\0KorvoServer": the kernel keeps one such name per
// network namespace, frees it when the process ends however it ends, and no file, link
// or folder permission is involved. A server in a network namespace of its own (as the
// tests run it) does not see the servers of another namespace.

#include <string>

class ServerInstanceGuard
{
public:
    // The abstract name (without its leading zero byte).
    static constexpr const char *kName = "KorvoServer";

    ServerInstanceGuard() = default;
    ~ServerInstanceGuard();
    ServerInstanceGuard(const ServerInstanceGuard &) = delete;
    ServerInstanceGuard &operator=(const ServerInstanceGuard &) = delete;

    // True when this process now holds the mark; false when another server holds it or
    // the socket cannot be made (error() says which).
    bool acquire(const std::string &name = kName);
    bool isHeld() const { return m_fd >= 0; }
    // errno of the failed acquire (EADDRINUSE: another server runs).
    int error() const { return m_error; }

private:
    int m_fd = -1;
    int m_error = 0;
};
