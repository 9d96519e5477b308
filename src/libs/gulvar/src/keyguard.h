#pragma once
// The checks every console command makes before it acts on a key: no modal widget
// open, and the application property "Strell" not set.

#include <QApplication>
#include <QCoreApplication>
#include <QVariant>

namespace Gulvar {
namespace Internal {

inline bool modalWidgetOpen()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) && QApplication::activeModalWidget();
}

inline bool strellSet()
{
    return QCoreApplication::instance() && QCoreApplication::instance()->property("Strell").toBool();
}

inline bool keysBlocked()
{
    return modalWidgetOpen() || strellSet();
}

} // namespace Internal
} // namespace Gulvar
