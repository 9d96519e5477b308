/*
 * Walks the command line once and hands each entry to its taker. The current entry is tested
 * against the application's options, then the manager's own, then those declared by plug-ins, and
 * the first match wins. Options and their values share one cursor, m_index, which takeArgument
 * moves forward. Load requests are collected on the way and applied to PluginManagerPrivate only
 * after the walk. A failure ends the parsing with a message in the error string.
 */
#include "optionsparser.h"

#include "pluginmanager_p.h"
#include "pluginspec_p.h"

#include <QCoreApplication>

namespace Zelk::ExtensionSystem {

const char OptionsParser::kLoadOption[] = "-load";
const char OptionsParser::kNoLoadOption[] = "-noload";
const char OptionsParser::kTestOption[] = "-test";
const char OptionsParser::kProfileOption[] = "-profile";

namespace {

} // namespace

// The argument list and the option map are held by reference, so both must outlive the parser.
// Without an errorString the messages go to a member, which spares later code a null check.
OptionsParser::OptionsParser(const QStringList &args, const QMap<QString, bool> &appOptions,
                             QMap<QString, QString> *foundAppOptions, QString *errorString,
                             PluginManagerPrivate *manager)
    : m_args(args)
    , m_appOptions(appOptions)
    , m_foundAppOptions(foundAppOptions)
    , m_errorString(errorString ? errorString : &m_ownErrorString)
    , m_manager(manager)
{
    m_errorString->clear();
}

bool OptionsParser::parse()
{
    // Results of an earlier parse are cleared first, so that parsing again does not pile up
    // arguments.
    m_manager->arguments.clear();
    m_manager->testRunRequested = false;
    m_manager->profiling = false;
    for (PluginSpec *pluginSpec : qAsConst(m_manager->pluginSpecs))
        pluginSpec->d->arguments.clear();

    // The first entry is the program.
    for (m_index = 1; m_index < m_args.size(); ++m_index) {
        m_current = m_args.at(m_index);
        if (m_appOptions.contains(m_current)) {
            if (!checkForAppOption())
                return false;
        } else if (m_current == QLatin1String(kLoadOption) || m_current == QLatin1String(kNoLoadOption)) {
            if (!checkForLoadOption())
                return false;
        } else if (m_current == QLatin1String(kTestOption)) {
            m_manager->testRunRequested = true;
        } else if (m_current == QLatin1String(kProfileOption)) {
            m_manager->profiling = true;
        } else {
            const PluginOption pluginOption = checkForPluginOption();
            if (pluginOption == PluginOption::Failed)
                return false;
            if (pluginOption == PluginOption::None) {
                // A leading dash is enough, so a lone "-" or a value such as "-5" is refused here
                // too.
                if (m_current.startsWith(QLatin1Char('-')))
                    return fail(QCoreApplication::translate("PluginManager", "Unknown option %1").arg(m_current));
                m_manager->arguments.append(m_current);
            }
        }
    }

    // Requests run in the order given and the last one wins: "-noload all -load Foo" leaves Foo
    // and the required plug-ins enabled. Since they wait for the end of the walk, an unknown
    // option changes no enabled state.
    for (const auto &request : qAsConst(m_enableRequests)) {
        if (!m_manager->setEnabledFromCommandLine(request.first, request.second))
            return fail(QCoreApplication::translate("PluginManager", "The plugin '%1' does not exist.").arg(request.first));
    }
    m_manager->updateEffectivelyEnabled();
    return true;
}

bool OptionsParser::takeArgument(QString *argument)
{
    // The next entry is taken whatever it looks like, even with a leading dash. With four entries
    // and the option at index 3, 3 + 1 reaches the size and the option fails.
    if (m_index + 1 >= m_args.size())
        return fail(QCoreApplication::translate("PluginManager", "The option %1 requires an argument.").arg(m_current));
    *argument = m_args.at(++m_index);
    return true;
}

bool OptionsParser::checkForAppOption()
{
    QString argument;
    // The map's value tells whether the option takes an argument. Without one an empty string is
    // stored, and a repeated option keeps its last argument.
    if (m_appOptions.value(m_current) && !takeArgument(&argument))
        return false;
    if (m_foundAppOptions)
        m_foundAppOptions->insert(m_current, argument);
    return true;
}

bool OptionsParser::checkForLoadOption()
{
    const bool enable = m_current == QLatin1String(kLoadOption);
    QString name;
    if (!takeArgument(&name))
        return false;
    m_enableRequests.append({name, enable});
    return true;
}

// Records an option that a plug-in declares (with its parameter when it declares one).
OptionsParser::PluginOption OptionsParser::checkForPluginOption()
{
    // Plug-ins may share an option; each owner then gets it with the same value. The first
    // declaration found decides whether a parameter follows.
    QVector<PluginSpec *> owners;
    QString parameter;
    for (PluginSpec *pluginSpec : qAsConst(m_manager->pluginSpecs)) {
        for (const PluginArgumentDescription &description : qAsConst(pluginSpec->d->argumentDescriptions)) {
            if (description.name != m_current)
                continue;
            if (owners.isEmpty())
                parameter = description.parameter;
            owners.append(pluginSpec);
            // One match per plug-in is enough; going on could record the option twice for it.
            break;
        }
    }
    if (owners.isEmpty())
        return PluginOption::None;
    QString value;
    if (!parameter.isEmpty() && !takeArgument(&value))
        return PluginOption::Failed;
    for (PluginSpec *pluginSpec : qAsConst(owners)) {
        pluginSpec->d->arguments.append(m_current);
        if (!parameter.isEmpty())
            pluginSpec->d->arguments.append(value);
    }
    return PluginOption::Taken;
}

bool OptionsParser::fail(const QString &message)
{
    *m_errorString = message;
    return false;
}

} // namespace Zelk::ExtensionSystem
