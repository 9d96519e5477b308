#include <korvores/korvores.h>

// The generated resource code registers the trees while the library loads and removes
// them when it unloads. The explicit registration below runs once per process.
static void registerTrees()
{
    Q_INIT_RESOURCE(korvores);
}

namespace Korvo {
namespace Resources {

void initialize()
{
    static const bool done = [] {
        registerTrees();
        return true;
    }();
    (void)done;
}

} // namespace Resources
} // namespace Korvo

void initKorvoResource()
{
    Korvo::Resources::initialize();
}
