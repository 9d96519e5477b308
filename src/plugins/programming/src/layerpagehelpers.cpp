/*
 * Holds what the layer pages share when an edit is refused or a colour is asked for; the hook set
 * under testing applies to the whole process until it is replaced, and an empty one brings back
 * the real dialog.
 */
#include "layerpagehelpers.h"

#include <coreplugin/icore.h>

#include <QColorDialog>
#include <QCoreApplication>

namespace Programming {
namespace Internal {

namespace {
std::function<int(QColorDialog&)>& colorDialogHook()
{
    static std::function<int(QColorDialog&)> hook;
    return hook;
}
} // namespace

bool handleEditResult(bool accepted, const std::function<void()>& reload)
{
    if (accepted)
        return true;
    if (reload)
        reload();
    Core::ICore::showErrorStatusBarMsg(
        QCoreApplication::translate("Programming::Internal::LayerPages", "The device did not accept the change."), 3000);
    return false;
}

int execColorDialog(QColorDialog& dialog)
{
    if (colorDialogHook()) {
        const int result = colorDialogHook()(dialog);
        // As a closed dialog would: the chosen colour, then finished(result).
        static_cast<QDialog&>(dialog).setResult(result);
        // QColorDialog overrides done as protected, so it is called by name through the
        // meta-object system; the virtual call still runs the dialog's own version.
        QMetaObject::invokeMethod(&dialog, "done", Qt::DirectConnection, Q_ARG(int, result));
        return result;
    }
    return dialog.exec();
}

namespace testing {
void setColorDialogHook(std::function<int(QColorDialog&)> hook)
{
    colorDialogHook() = std::move(hook);
}
} // namespace testing

} // namespace Internal
} // namespace Programming
