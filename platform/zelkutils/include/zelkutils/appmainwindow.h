#pragma once
// The application's main window base: a QMainWindow that can bring itself to the front.

#include <zelkutils/zelkutils_global.h>

#include <QMainWindow>

namespace Zelk {
namespace Utils {

class ZELKUTILS_EXPORT AppMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit AppMainWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

public slots:
    // Shows the window normal when it is minimised, then raises and activates it.
    void raiseWindow();
};

} // namespace Utils
} // namespace Zelk
