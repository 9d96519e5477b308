/*
 * Adds to the main window a way to bring itself forward, leaving the minimised state first.
 */
#include <zelkutils/appmainwindow.h>

namespace Zelk {
namespace Utils {

AppMainWindow::AppMainWindow(QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
}

void AppMainWindow::raiseWindow()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

} // namespace Utils
} // namespace Zelk
