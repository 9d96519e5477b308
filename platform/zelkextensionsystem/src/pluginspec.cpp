/*
 * Reads a plug-in's embedded JSON meta data into a PluginSpec, then loads the library and moves
 * the plug-in object through its life cycle. PluginSpecPrivate does the work and PluginSpec only
 * exposes the results. The steps are read(), loadLibrary(), initializePlugin(),
 * initializeExtensions(), delayedInitialize(), stop() and kill(), called from outside in that
 * order, with the state field recording how far a plug-in got. The JSON helpers return false and
 * fill an error text, which ends up in reportError(); a failing step leaves the state as it was.
 */
#include "pluginspec_p.h"

#include "iplugin_p.h"

#include <zelkextensionsystem/iplugin.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>

#include <algorithm>
#include <exception>
#include <type_traits>

namespace Zelk::ExtensionSystem {

namespace {

// These are the exact JSON keys, matched with case and spaces. IID and MetaData sit in the outer
// object that the loader returns; the others are looked up inside MetaData or in the entries of
// its arrays, and Name, Version and Description occur at more than one level.
const char kIid[] = "IID";
const char kMetaData[] = "MetaData";
const char kName[] = "Name";
const char kVersion[] = "Version";
const char kCompatVersion[] = "CompatVersion";
const char kRequired[] = "Required";
const char kDisabledByDefault[] = "Disabled by default";
const char kVendor[] = "Vendor";
const char kCopyright[] = "Copyright";
const char kLicense[] = "License";
const char kDescription[] = "Description";
const char kUrl[] = "Url";
const char kCategory[] = "Category";
const char kArguments[] = "Arguments";
const char kParameter[] = "Parameter";
const char kDependencies[] = "Dependencies";
const char kType[] = "Type";
// A value of the Type key, not a key itself; unlike the keys it is matched without regard to case.
const char kRequiredType[] = "required";
const char kOptionalType[] = "optional";

QString notAString(const QString &key)
{
    return QCoreApplication::translate("PluginSpec", "Value for key \"%1\" is not a string").arg(key);
}

QString notABool(const QString &key)
{
    return QCoreApplication::translate("PluginSpec", "Value for key \"%1\" is not a bool").arg(key);
}

QString notAnArrayOfObjects(const QString &key)
{
    return QCoreApplication::translate("PluginSpec", "Value for key \"%1\" is not an array of objects").arg(key);
}

QString notMultiLine(const QString &key)
{
    return QCoreApplication::translate("PluginSpec", "Value for key \"%1\" is not a string and not an array of strings").arg(key);
}

QString invalidFormat(const QString &key, const QString &value)
{
    // The two-argument arg() replaces both markers in one pass, so a value that itself contains
    // "%1" is shown unchanged. The key is %1 although it comes second in the text.
    return QCoreApplication::translate("PluginSpec", "Value \"%2\" for key \"%1\" has invalid format").arg(key, value);
}

const QRegularExpression &versionPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^([0-9]+)(?:[.]([0-9]+))?(?:[.]([0-9]+))?(?:_([0-9]+))?$"));
    return pattern;
}

// Compares two parts of a version as numbers of any length: a part is a run of digits that
// may not fit a machine integer, and an absent part captures nothing and counts as 0.
int compareVersionParts(const QString &part1, const QString &part2)
{
    // Dropping leading zeros makes "007" equal to "7", and turns "0" into an empty string, the
    // same as an absent part.
    const auto significant = [](const QString &digits) {
        int start = 0;
        while (start < digits.size() && digits.at(start) == QLatin1Char('0'))
            ++start;
        return digits.mid(start);
    };
    const QString digits1 = significant(part1);
    const QString digits2 = significant(part2);
    // Without leading zeros the longer run of digits is the larger number, so "10" beats "9" here.
    // Only runs of equal length reach the text comparison below, where character order and numeric
    // order agree.
    if (digits1.size() != digits2.size())
        return digits1.size() < digits2.size() ? -1 : 1;
    const int order = QString::compare(digits1, digits2);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// Reads an optional string or bool; an absent key leaves the value as it is.
template <typename T>
bool readOptional(const QJsonObject &object, const char *key, T *value, QString *error)
{
    constexpr bool isBool = std::is_same_v<T, bool>;
    const QJsonValue v = object.value(QLatin1String(key));
    // Only an absent key counts as undefined. An explicit JSON null goes on to the type check and
    // is reported as an error.
    if (v.isUndefined())
        return true;
    if (isBool ? !v.isBool() : !v.isString()) {
        *error = isBool ? notABool(QLatin1String(key)) : notAString(QLatin1String(key));
        return false;
    }
    // The branch must be chosen at compile time, because the string assignment would not compile
    // for a bool.
    if constexpr (isBool)
        *value = v.toBool();
    else
        *value = v.toString();
    return true;
}

bool readString(const QJsonObject &object, const char *key, QString *value, QString *error)
{
    return readOptional(object, key, value, error);
}

bool readBool(const QJsonObject &object, const char *key, bool *value, QString *error)
{
    return readOptional(object, key, value, error);
}

// A string, or an array of strings that are its lines.
bool readMultiLineString(const QJsonObject &object, const char *key, QString *value, QString *error)
{
    const QJsonValue v = object.value(QLatin1String(key));
    if (v.isUndefined())
        return true;
    if (v.isString()) {
        *value = v.toString();
        return true;
    }
    if (!v.isArray()) {
        *error = notMultiLine(QLatin1String(key));
        return false;
    }
    // Lines are collected apart from the result, so a bad element in the middle leaves the
    // caller's value untouched. An empty array gives an empty string.
    QStringList lines;
    for (const QJsonValue &line : v.toArray()) {
        if (!line.isString()) {
            *error = notMultiLine(QLatin1String(key));
            return false;
        }
        lines.append(line.toString());
    }
    *value = lines.join(QLatin1Char('\n'));
    return true;
}

// Unlike the optional readers, this one fails on an absent key and also on an empty name. The
// context, when given, is put in front of the message to tell which array the bad entry came from.
bool readRequiredName(const QJsonObject &object, const QString &context, QString *name, QString *error)
{
    const QJsonValue v = object.value(QLatin1String(kName));
    if (!v.isString() || v.toString().isEmpty()) {
        *error = context.isEmpty() ? QCoreApplication::translate("PluginSpec", "Plugin name is missing or not a string")
                                   : QCoreApplication::translate("PluginSpec", "%1: \"Name\" is missing or not a string").arg(context);
        return false;
    }
    *name = v.toString();
    return true;
}

bool readDependency(const QJsonObject &object, PluginDependency *dependency, QString *error)
{
    const QString context = QLatin1String(kDependencies);
    if (!readRequiredName(object, context, &dependency->name, error))
        return false;
    if (!readString(object, kVersion, &dependency->version, error))
        return false;
    // An empty version is allowed and means any version, as provides() treats it; anything else
    // must be comparable by versionCompare().
    if (!dependency->version.isEmpty() && !PluginSpecPrivate::isValidVersion(dependency->version)) {
        *error = invalidFormat(QLatin1String(kVersion), dependency->version);
        return false;
    }
    QString type;
    if (!readString(object, kType, &type, error))
        return false;
    // A dependency without a type is a required one.
    if (type.isEmpty() || type.compare(QLatin1String(kRequiredType), Qt::CaseInsensitive) == 0) {
        dependency->type = PluginDependency::Required;
    } else if (type.compare(QLatin1String(kOptionalType), Qt::CaseInsensitive) == 0) {
        dependency->type = PluginDependency::Optional;
    } else {
        *error = invalidFormat(QLatin1String(kType), type);
        return false;
    }
    return true;
}

bool readArgumentDescription(const QJsonObject &object, PluginArgumentDescription *argument, QString *error)
{
    if (!readRequiredName(object, QLatin1String(kArguments), &argument->name, error))
        return false;
    return readString(object, kParameter, &argument->parameter, error)
           && readString(object, kDescription, &argument->description, error);
}

// An optional array of objects, each read into one value.
template <typename T>
bool readEntries(const QJsonObject &object, const char *key, bool (*readEntry)(const QJsonObject &, T *, QString *),
                 QVector<T> *values, QString *error)
{
    const QJsonValue v = object.value(QLatin1String(key));
    if (v.isUndefined())
        return true;
    const QJsonArray entries = v.toArray();
    // All elements are checked before any is read. toArray() gives an empty array for a value of
    // another type, so the isArray() test is what catches that case.
    if (!v.isArray() || std::any_of(entries.begin(), entries.end(), [](const QJsonValue &e) { return !e.isObject(); })) {
        *error = notAnArrayOfObjects(QLatin1String(key));
        return false;
    }
    // Entries read before a failing one stay in the vector; the caller has to go by the return
    // value.
    for (const QJsonValue &entry : entries) {
        T value;
        if (!readEntry(entry.toObject(), &value, error))
            return false;
        values->append(value);
    }
    return true;
}

} // namespace

// Versions are compared as text here, so "1.0" and "1" are different dependencies although
// versionCompare() calls them equal.
bool PluginDependency::operator==(const PluginDependency &other) const
{
    return name == other.name && version == other.version && type == other.type;
}

// Hashes the same three fields that operator== compares. Equal values must hash alike for the type
// to work as the key of dependencySpecs, so change both together.
uint qHash(const PluginDependency &value, uint seed)
{
    return ::qHash(value.name, seed) ^ ::qHash(value.version, seed) ^ ::qHash(static_cast<int>(value.type), seed);
}

// ---- PluginSpecPrivate

PluginSpecPrivate::PluginSpecPrivate(PluginSpec *pluginSpec)
    : q(pluginSpec)
{
}

// Returns false only for a library that is not a plug-in of the wanted interface, and then records
// no error. Once the IID matches it returns true even if the meta data is bad, so the result does
// not tell whether the plug-in is usable; hasError and the state do.
bool PluginSpecPrivate::read(const QString &path, const QString &iid)
{
    loader.setFileName(path);
    const QJsonObject pluginMetaData = loader.metaData();
    // A library without an IID yields an empty string here, which would equal an empty iid; the
    // second test rejects that match.
    if (pluginMetaData.value(QLatin1String(kIid)).toString() != iid || iid.isEmpty())
        return false;
    const QFileInfo info(path);
    filePath = info.absoluteFilePath();
    location = info.absolutePath();
    readMetaData(pluginMetaData);
    return true;
}

bool PluginSpecPrivate::readMetaData(const QJsonObject &pluginMetaData)
{
    const QJsonValue metaDataValue = pluginMetaData.value(QLatin1String(kMetaData));
    if (!metaDataValue.isObject()) {
        reportError(QCoreApplication::translate("PluginSpec", "Plugin meta data not found"));
        return false;
    }
    metaData = metaDataValue.toObject();

    QString error;
    // Captures the error by reference, so it reports the text present when it is called, and
    // returns false so that each check can end with one statement.
    const auto fail = [this, &error] {
        reportError(error);
        return false;
    };

    if (!readRequiredName(metaData, QString(), &name, &error))
        return fail();
    if (!readString(metaData, kVersion, &version, &error))
        return fail();
    // This also makes Version mandatory: an absent key leaves the string as it was, and an empty
    // one does not match the pattern.
    if (!isValidVersion(version)) {
        error = invalidFormat(QLatin1String(kVersion), version);
        return fail();
    }
    // Set before reading because an absent key leaves the value alone. Without CompatVersion, a
    // plug-in of version 4.2 thus provides only versions that compare equal to 4.2.
    compatVersion = version;
    if (!readString(metaData, kCompatVersion, &compatVersion, &error))
        return fail();
    if (!isValidVersion(compatVersion)) {
        error = invalidFormat(QLatin1String(kCompatVersion), compatVersion);
        return fail();
    }
    // The chain stops at the first failure, so one bad key is reported per run and the fields
    // after it are not read.
    if (!readBool(metaData, kRequired, &required, &error) || !readBool(metaData, kDisabledByDefault, &disabledByDefault, &error)
        || !readString(metaData, kVendor, &vendor, &error) || !readString(metaData, kCopyright, &copyright, &error)
        || !readString(metaData, kUrl, &url, &error) || !readString(metaData, kCategory, &category, &error)
        || !readMultiLineString(metaData, kLicense, &license, &error)
        || !readMultiLineString(metaData, kDescription, &description, &error)) {
        return fail();
    }

    if (!readEntries(metaData, kArguments, &readArgumentDescription, &argumentDescriptions, &error)
        || !readEntries(metaData, kDependencies, &readDependency, &dependencies, &error)) {
        return fail();
    }

    // Starting values taken from the meta data alone. The state is set last, so a plug-in reaches
    // Read only after every check above has passed.
    enabledBySettings = !disabledByDefault;
    effectivelyEnabled = enabledBySettings;
    state = PluginSpec::Read;
    return true;
}

// The requested version must lie between compatVersion and version, both included. With version
// 4.5 and compatVersion 4.2, requests for 4.2, 4.3 and 4.5 succeed, while 4.1 and 4.6 fail. Names
// are compared with case.
bool PluginSpecPrivate::provides(const QString &pluginName, const QString &pluginVersion) const
{
    if (state == PluginSpec::Invalid || pluginName != name)
        return false;
    if (pluginVersion.isEmpty())
        return true;
    return versionCompare(version, pluginVersion) >= 0 && versionCompare(compatVersion, pluginVersion) <= 0;
}

bool PluginSpecPrivate::isValidVersion(const QString &version)
{
    return versionPattern().match(version).hasMatch();
}

// Returns a negative number, 0 or a positive number. An invalid version sorts below every valid
// one, and two invalid ones are equal.
int PluginSpecPrivate::versionCompare(const QString &version1, const QString &version2)
{
    const QRegularExpressionMatch match1 = versionPattern().match(version1);
    const QRegularExpressionMatch match2 = versionPattern().match(version2);
    if (!match1.hasMatch())
        return match2.hasMatch() ? -1 : 0;
    if (!match2.hasMatch())
        return 1;
    for (int part = 1; part <= 4; ++part) {
        // The first differing part decides: 4.10 is above 4.9 because of part 2. Absent parts
        // count as zero, so 4.2 equals 4.2.0_0.
        if (const int order = compareVersionParts(match1.captured(part), match2.captured(part)))
            return order;
    }
    return 0;
}

// Messages add up, one per line, and the flag is set even when the message is empty. The state is
// not changed here.
void PluginSpecPrivate::reportError(const QString &message)
{
    hasError = true;
    if (errorString.isEmpty())
        errorString = message;
    else
        errorString += QLatin1Char('\n') + message;
}

bool PluginSpecPrivate::loadLibrary()
{
    if (!loader.load()) {
        reportError(loader.errorString());
        return false;
    }
    QObject *instance = loader.instance();
    if (!instance) {
        reportError(loader.errorString());
        return false;
    }
    auto *pluginObject = qobject_cast<IPlugin *>(instance);
    if (!pluginObject) {
        reportError(QCoreApplication::translate("PluginSpec", "Plugin is not valid (does not derive from IPlugin)"));
        // The library is loaded at this point but of no use, so it is released again; plugin and
        // state have not been touched yet.
        loader.unload();
        return false;
    }
    plugin = pluginObject;
    // The back link lets the plug-in object reach its spec, and has to be in place before
    // initialize() runs plug-in code.
    plugin->d->pluginSpec = q;
    state = PluginSpec::Loaded;
    return true;
}

// Needs a successful loadLibrary() first, since plugin is used without a null check. On failure
// the state stays as it was and the plug-in's own error text is included in the report.
bool PluginSpecPrivate::initializePlugin(const QStringList &initArguments)
{
    QString error;
    bool initialized = false;
    // A plug-in that throws is a failed plug-in, not a failed process.
    try {
        // If this throws, initialized keeps its false value, so exceptions and a plain false
        // return share the failure path below.
        initialized = plugin->initialize(initArguments, &error);
    } catch (const std::exception &exception) {
        error = QString::fromLocal8Bit(exception.what());
    } catch (...) {
        error = QCoreApplication::translate("PluginSpec", "Unknown exception");
    }
    if (!initialized) {
        reportError(QCoreApplication::translate("PluginSpec", "Plugin initialization failed: %1").arg(error));
        return false;
    }
    state = PluginSpec::Initialized;
    return true;
}

bool PluginSpecPrivate::initializeExtensions()
{
    plugin->extensionsInitialized();
    state = PluginSpec::Running;
    return true;
}

// Calls the plug-in only while it is Running and passes its answer on. The null test comes first,
// and a plug-in that failed to start or was already stopped gives false.
bool PluginSpecPrivate::delayedInitialize()
{
    return plugin && state == PluginSpec::Running && plugin->delayedInitialize();
}

IPlugin::ShutdownFlag PluginSpecPrivate::stop()
{
    if (!plugin)
        return IPlugin::SynchronousShutdown;
    // Set before the call, so plug-in code running inside aboutToShutdown() already sees Stopped,
    // and delayedInitialize() no longer calls into it.
    state = PluginSpec::Stopped;
    return plugin->aboutToShutdown();
}

// Deletes the plug-in object but does not unload the library. Clearing the pointer makes a second
// call harmless and lets stop() and delayedInitialize() return early.
void PluginSpecPrivate::kill()
{
    if (!plugin)
        return;
    delete plugin;
    plugin = nullptr;
    state = PluginSpec::Deleted;
}

// ---- PluginSpec

PluginSpec::PluginSpec()
    : d(std::make_unique<PluginSpecPrivate>(this))
{
}

// Defined here because destroying the unique_ptr needs the complete PluginSpecPrivate type.
PluginSpec::~PluginSpec() = default;

QString PluginSpec::name() const { return d->name; }
QString PluginSpec::version() const { return d->version; }
QString PluginSpec::compatVersion() const { return d->compatVersion; }
QString PluginSpec::vendor() const { return d->vendor; }
QString PluginSpec::copyright() const { return d->copyright; }
QString PluginSpec::license() const { return d->license; }
QString PluginSpec::description() const { return d->description; }
QString PluginSpec::url() const { return d->url; }
QString PluginSpec::category() const { return d->category; }
bool PluginSpec::isRequired() const { return d->required; }
QVector<PluginDependency> PluginSpec::dependencies() const { return d->dependencies; }
QVector<PluginArgumentDescription> PluginSpec::argumentDescriptions() const { return d->argumentDescriptions; }
QStringList PluginSpec::arguments() const { return d->arguments; }
QString PluginSpec::location() const { return d->location; }
QString PluginSpec::filePath() const { return d->filePath; }
QJsonObject PluginSpec::metaData() const { return d->metaData; }
bool PluginSpec::isEnabledBySettings() const { return d->enabledBySettings; }
bool PluginSpec::isEffectivelyEnabled() const { return d->effectivelyEnabled; }
bool PluginSpec::hasError() const { return d->hasError; }
QString PluginSpec::errorString() const { return d->errorString; }
PluginSpec::State PluginSpec::state() const { return d->state; }
// Null again once kill() has run, so callers should not hold on to the pointer past shutdown.
IPlugin *PluginSpec::plugin() const { return d->plugin; }
QHash<PluginDependency, PluginSpec *> PluginSpec::dependencySpecs() const { return d->dependencySpecs; }

} // namespace Zelk::ExtensionSystem
