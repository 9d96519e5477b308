#include "serverinstanceguard.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

ServerInstanceGuard::~ServerInstanceGuard()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool ServerInstanceGuard::acquire(const std::string &name)
{
    if (m_fd >= 0)
        return true;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.empty() || name.size() + 1 > sizeof address.sun_path) {
        m_error = ENAMETOOLONG;
        return false;
    }
    // Abstract: the name starts with a zero byte and is not a file.
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    const socklen_t length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    // Close-on-exec: a program the server starts (the guarded companion) must not keep the
    // mark after the server has ended.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        m_error = errno;
        return false;
    }
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), length) != 0) {
        m_error = errno;
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_error = 0;
    return true;
}
