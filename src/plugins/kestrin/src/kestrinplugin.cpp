#include "kestrinplugin.h"

namespace Kestrin {
namespace Internal {

bool KestrinPlugin::initialize(const QStringList&, QString*)
{
    return true;
}

} // namespace Internal
} // namespace Kestrin
