// A shared library without plug-in metadata, lying in a plug-in folder.
#include <QtGlobal>

extern "C" Q_DECL_EXPORT int extensionSystemTestNotAPlugin()
{
    return 1;
}
