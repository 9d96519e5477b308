#include "tamsuproxyserver/threadidtext.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <sstream>

namespace Tamsu { namespace Proxy { namespace Server {

std::string currentThreadIdText()
{
    // Asked for by every request; a thread's id never changes.
    thread_local const std::string text = [] {
        std::ostringstream id;
        id << static_cast<unsigned int>(::syscall(SYS_gettid));
        return id.str();
    }();
    return text;
}

} } } // namespace Tamsu::Proxy::Server
