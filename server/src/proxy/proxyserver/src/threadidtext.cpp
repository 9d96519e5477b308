#include "tamsuproxyserver/threadidtext.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <sstream>

namespace Tamsu { namespace Proxy { namespace Server {

std::string currentThreadIdText()
{
    std::ostringstream text;
    text << static_cast<unsigned int>(::syscall(SYS_gettid));
    return text.str();
}

} } } // namespace Tamsu::Proxy::Server
