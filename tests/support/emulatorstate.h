#pragma once
// What emulated devices received, read from the emulator's state file (deviceemulator
// --state-file, written at exit and on SIGUSR1): the devices by link address, the records
// of each in arrival order, and the checks the end-to-end tests make on the records of
// one operator action. Header only, so that test drivers inside the window use it too.
//
// A record (see tools/deviceemu/README.md) is {"seq", "channel", "kind", "class",
// "verdict", "operations": [{"kind", "class", "objects", "parent", "keys"}]}; channel 1
// carries the document stores that follow every accepted change, channel 0 the operations.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QThread>

#include <functional>

#include <csignal>
#include <sys/types.h>

namespace tiventest {
namespace emulator {

inline QJsonObject readState(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Asks the emulator (by its process id) to write its state file and reads it; an empty
// object when none came within `ms`.
inline QJsonObject snapshot(qint64 pid, const QString& path, int ms = 10000)
{
    QFile::remove(path);
    if (pid <= 0 || ::kill(pid_t(pid), SIGUSR1) != 0)
        return {};
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const QJsonObject state = readState(path);
        if (!state.isEmpty())
            return state;
        if (clock.elapsed() > ms)
            return {};
        QThread::msleep(5);
    }
}

// The device whose link is at that address ("127.0.0.2:5200" for "127.0.0.2").
inline QJsonObject deviceAt(const QJsonObject& state, const QString& ip)
{
    for (const QJsonValue& device : state.value(QStringLiteral("devices")).toArray())
        if (device.toObject().value(QStringLiteral("link")).toString().startsWith(ip + QLatin1Char(':')))
            return device.toObject();
    return {};
}

// The records the device at cascade position 0 received, in arrival order.
inline QJsonArray commandsOf(const QJsonObject& device)
{
    const QJsonArray positions = device.value(QStringLiteral("positions")).toArray();
    return positions.first().toObject().value(QStringLiteral("commands")).toArray();
}

inline QJsonObject documentOf(const QJsonObject& device)
{
    const QJsonArray positions = device.value(QStringLiteral("positions")).toArray();
    return positions.first().toObject().value(QStringLiteral("document")).toObject();
}

// The refusals in effect at the device's cascade position 0 ("Update:Model::Layer", ...).
inline QJsonArray refusalsOf(const QJsonObject& device)
{
    const QJsonArray positions = device.value(QStringLiteral("positions")).toArray();
    return positions.first().toObject().value(QStringLiteral("refuse")).toArray();
}

// Gives the emulator (by its process id) `held` in its --state-in file `path` and has it
// read the file again; true once its state file shows the device at `ip` refusing
// `refusals`, which are in effect with the rest of the new state, within `ms`.
inline bool holdState(qint64 pid, const QString& stateFile, const QString& path, const QByteArray& held,
                      const QJsonArray& refusals, const QString& ip, int ms = 10000)
{
    QFile file(path);
    if (pid <= 0 || path.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(held);
    file.close();
    if (::kill(pid_t(pid), SIGUSR2) != 0)
        return false;
    QElapsedTimer clock;
    clock.start();
    while (refusalsOf(deviceAt(snapshot(pid, stateFile), ip)) != refusals)
        if (clock.elapsed() > ms)
            return false;
    return true;
}

// The records of `from` up to (not including) `to`, document stores left out.
inline QJsonArray operations(const QJsonArray& records, int from = 0, int to = -1)
{
    QJsonArray out;
    const int end = to < 0 ? records.size() : qMin(to, records.size());
    for (int i = qMax(0, from); i < end; ++i) {
        const QJsonObject record = records.at(i).toObject();
        if (record.value(QStringLiteral("channel")).toInt() == 0)
            out.append(record);
    }
    return out;
}

// The map of the record's first operation.
inline QJsonObject keysOf(const QJsonObject& record)
{
    return record.value(QStringLiteral("operations")).toArray().first().toObject().value(QStringLiteral("keys")).toObject();
}

// An entry that names a model object of that class and key.
inline bool names(const QJsonValue& value, const QString& modelClass, int key)
{
    const QJsonObject object = value.toObject().value(QStringLiteral("object")).toObject();
    return object.value(QStringLiteral("class")).toString() == modelClass && object.value(QStringLiteral("key")).toInt() == key;
}

// The first accepted record at or after `from` of that kind and class whose first
// operation's entries satisfy `keys`; -1 when there is none.
inline int find(const QJsonArray& records, int from, const QString& kind, const QString& modelClass,
                const std::function<bool(const QJsonObject&)>& keys = {})
{
    for (int i = qMax(0, from); i < records.size(); ++i) {
        const QJsonObject record = records.at(i).toObject();
        if (record.value(QStringLiteral("kind")).toString() != kind
            || record.value(QStringLiteral("class")).toString() != modelClass
            || record.value(QStringLiteral("verdict")).toString() != QLatin1String("accepted"))
            continue;
        if (!keys || keys(keysOf(record)))
            return i;
    }
    return -1;
}

// "Update Model::Input 3 {26}": kind, class, the first object's key and the map keys; a
// batch or a transaction names its operation count.
inline QString describe(const QJsonObject& record)
{
    const QJsonArray ops = record.value(QStringLiteral("operations")).toArray();
    const QJsonObject first = ops.first().toObject();
    const QJsonObject object = first.value(QStringLiteral("objects")).toArray().first().toObject();
    QString text = record.value(QStringLiteral("kind")).toString() + QLatin1Char(' ')
                   + record.value(QStringLiteral("class")).toString();
    if (object.contains(QStringLiteral("key")))
        text += QLatin1Char(' ') + QString::number(object.value(QStringLiteral("key")).toInt());
    text += QStringLiteral(" {") + QStringList(keysOf(record).keys()).join(QLatin1Char(',')) + QLatin1Char('}');
    if (ops.size() > 1)
        text += QStringLiteral(" x%1").arg(ops.size());
    return text;
}

inline QStringList describeAll(const QJsonArray& records)
{
    QStringList out;
    for (const QJsonValue& record : records)
        out << describe(record.toObject());
    return out;
}

// Changes that repeat the change before them for the same objects: same kind, class,
// objects and entries (values included); reads are left out. One operator action changes
// each object once.
inline QStringList repeats(const QJsonArray& records)
{
    QStringList out;
    QHash<QString, QJsonValue> last;
    for (const QJsonValue& value : records) {
        const QJsonObject record = value.toObject();
        if (record.value(QStringLiteral("kind")).toString() == QLatin1String("Query"))
            continue;
        const QJsonArray ops = record.value(QStringLiteral("operations")).toArray();
        QJsonArray objects;
        for (const QJsonValue& op : ops)
            objects.append(op.toObject().value(QStringLiteral("objects")));
        const QString target = record.value(QStringLiteral("class")).toString()
                               + QString::fromUtf8(QJsonDocument(objects).toJson(QJsonDocument::Compact));
        const QJsonValue what = QJsonArray{record.value(QStringLiteral("kind")), ops};
        const auto before = last.constFind(target);
        if (before != last.constEnd() && before.value() == what)
            out << describe(record);
        last.insert(target, what);
    }
    return out;
}

// The records that change the device: reads left out.
inline QJsonArray changes(const QJsonArray& records)
{
    QJsonArray out;
    for (const QJsonValue& record : records)
        if (record.toObject().value(QStringLiteral("kind")).toString() != QLatin1String("Query"))
            out.append(record);
    return out;
}

// Counts the records whose description starts with `prefix` ("Update Model::Input").
inline int count(const QJsonArray& records, const QString& prefix)
{
    int n = 0;
    for (const QJsonValue& record : records)
        n += describe(record.toObject()).startsWith(prefix);
    return n;
}

// "records=<action> <ip>:<count> ...": the number of records each device of the state holds.
inline QString countsLine(const QString& action, const QJsonObject& state)
{
    QStringList counts;
    for (const QJsonValue& device : state.value(QStringLiteral("devices")).toArray()) {
        const QString ip = device.toObject().value(QStringLiteral("link")).toString().section(QLatin1Char(':'), 0, 0);
        counts << QStringLiteral("%1:%2").arg(ip).arg(commandsOf(device.toObject()).size());
    }
    return QStringLiteral("records=%1 %2").arg(action, counts.join(QLatin1Char(' ')));
}

// What a driver inside the window reports once an action is done: "records=<action>
// <ip>:<count> ...", the number of records each device holds by then, for actionsOf().
// TIVEN_EMULATOR_PID and TIVEN_EMULATOR_STATE_FILE name the emulator and its state file;
// without them the line is empty. The action's queued work runs first.
inline QString recordsLine(const QString& action)
{
    const qint64 pid = qEnvironmentVariableIntValue("TIVEN_EMULATOR_PID");
    const QString path = qEnvironmentVariable("TIVEN_EMULATOR_STATE_FILE");
    if (pid <= 0 || path.isEmpty())
        return {};
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return countsLine(action, snapshot(pid, path));
}

// The environment that makes a driver report recordsLine() after its actions.
inline void nameEmulator(QProcessEnvironment& env, qint64 pid, const QString& stateFile)
{
    env.insert(QStringLiteral("TIVEN_EMULATOR_PID"), QString::number(pid));
    env.insert(QStringLiteral("TIVEN_EMULATOR_STATE_FILE"), stateFile);
}

// One operator action and the records its device received for it (document stores left
// out).
struct Action
{
    QString name;
    QJsonArray records;
};

// Cuts a device's records into the actions of a run, by the lines "records=<action>
// <ip>:<count> ..." that a driver reports after each action with the count each device
// held then; the first action holds every record before its line.
inline QList<Action> actionsOf(const QStringList& report, const QJsonArray& records, const QString& ip)
{
    QList<Action> out;
    int from = 0;
    const QString prefix = QStringLiteral("records=");
    for (const QString& line : report) {
        if (!line.startsWith(prefix))
            continue;
        const QStringList fields = line.mid(prefix.size()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        int to = -1;
        for (const QString& field : fields.mid(1))
            if (field.section(QLatin1Char(':'), 0, 0) == ip)
                to = field.section(QLatin1Char(':'), 1).toInt();
        if (to < 0)
            continue;
        out.append({fields.value(0), operations(records, from, to)});
        from = to;
    }
    return out;
}

// The actions of a run for the device at `ip` in a snapshot of the emulator's state.
inline QList<Action> actionsAt(const QJsonObject& state, const QStringList& report, const QString& ip)
{
    return actionsOf(report, commandsOf(deviceAt(state, ip)), ip);
}

inline Action actionNamed(const QList<Action>& actions, const QString& name)
{
    for (const Action& action : actions)
        if (action.name == name)
            return action;
    return {};
}

// The changes of the action named `step`, each as "<describe> <its keys as JSON> <verdict>",
// joined by " | ".
inline std::string changesWithVerdicts(const QList<Action>& actions, const char* step)
{
    QStringList lines;
    for (const QJsonValue& value : changes(actionNamed(actions, QLatin1String(step)).records)) {
        const QJsonObject record = value.toObject();
        lines << QStringLiteral("%1 %2 %3")
                     .arg(describe(record),
                          QString::fromUtf8(QJsonDocument(keysOf(record)).toJson(QJsonDocument::Compact)),
                          record.value(QStringLiteral("verdict")).toString());
    }
    return lines.join(QStringLiteral(" | ")).toStdString();
}

// What a driver reported for `step` in its line "<step>: <text>"; "missing" without one.
inline std::string reportedAt(const QStringList& report, const char* step)
{
    const QString prefix = QStringLiteral("%1: ").arg(QLatin1String(step));
    for (const QString& line : report)
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).toStdString();
    return "missing";
}

} // namespace emulator
} // namespace tiventest
