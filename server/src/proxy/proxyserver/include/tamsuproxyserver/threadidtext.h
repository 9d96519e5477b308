#pragma once

#include "tamsuproxyserver_global.h"

#include <string>

namespace Tamsu { namespace Proxy { namespace Server {

// The calling thread's operating-system thread id in decimal. The RPC server keys each
// connection thread's peer address by it, and the core keys each registration by it,
// so both sides must use this one function.
TAMSUPROXYSERVER_EXPORT std::string currentThreadIdText();

} } } // namespace Tamsu::Proxy::Server
