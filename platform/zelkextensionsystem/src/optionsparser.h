#pragma once

#include <QMap>
#include <QPair>
#include <QStringList>
#include <QVector>

namespace Zelk::ExtensionSystem {

class PluginManagerPrivate;

// One walk over the command line (program name first): application options go to the
// caller's map, the manager's own options are applied, options declared in a plug-in's
// metadata are recorded for that plug-in, the rest are positional arguments.
class OptionsParser
{
public:
    static const char kLoadOption[];
    static const char kNoLoadOption[];
    static const char kTestOption[];
    static const char kProfileOption[];

    OptionsParser(const QStringList &args, const QMap<QString, bool> &appOptions,
                  QMap<QString, QString> *foundAppOptions, QString *errorString, PluginManagerPrivate *manager);

    bool parse();

private:
    enum class PluginOption { None, Taken, Failed };

    bool takeArgument(QString *argument);
    bool checkForAppOption();
    bool checkForLoadOption();
    PluginOption checkForPluginOption();
    bool fail(const QString &message);

    const QStringList &m_args;
    const QMap<QString, bool> &m_appOptions;
    QMap<QString, QString> *m_foundAppOptions;
    QString m_ownErrorString;
    QString *m_errorString;
    PluginManagerPrivate *m_manager;

    int m_index = 0;
    QString m_current;
    QVector<QPair<QString, bool>> m_enableRequests; // plug-in name (or "all"), enabled
};

} // namespace Zelk::ExtensionSystem
