#pragma once

// A log shared by the test plug-ins and the tests: a property of the application object,
// which every loaded library sees as the same one.

#include <QCoreApplication>
#include <QStringList>
#include <QVariant>

namespace ExtensionSystemTest {

inline constexpr char kLogProperty[] = "extensionSystemTestLog";

inline void appendLog(const QString &line)
{
    QCoreApplication *app = QCoreApplication::instance();
    QStringList log = app->property(kLogProperty).toStringList();
    log.append(line);
    app->setProperty(kLogProperty, log);
}

inline QStringList log()
{
    return QCoreApplication::instance()->property(kLogProperty).toStringList();
}

inline void clearLog()
{
    QCoreApplication::instance()->setProperty(kLogProperty, QStringList());
}

// The entries of one kind ("initialize", "aboutToShutdown", ...) as plug-in names, in order.
inline QStringList namesFor(const QString &event)
{
    QStringList names;
    for (const QString &line : log()) {
        const QStringList parts = line.split(QLatin1Char(':'));
        if (parts.size() >= 2 && parts.at(1) == event)
            names.append(parts.at(0));
    }
    return names;
}

} // namespace ExtensionSystemTest
