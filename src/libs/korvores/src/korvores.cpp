#include <korvores/korvores.h>

#include <QDir>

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
