/*
 * Implements the key lookup and the one-line log text of CallRecord, names the Api values, and
 * registers the operation result type with Qt.
 */
#include <control/callrecord.h>
#include <control/controlstruct.h>

#include <QDebug>
#include <QStringList>

namespace ControlStruct {

void defaultCallBack()
{
    qDebug() << "[control] operation finished";
}

} // namespace ControlStruct

namespace control {

namespace {
// Only the side effect of the initializer matters: Qt must know the type by name before a queued
// signal can carry it.
[[maybe_unused]] const int s_resultType = qRegisterMetaType<ControlStruct::ST_OperationRes>("ControlStruct::ST_OperationRes");
} // namespace

QString apiName(Api api)
{
    switch (api) {
    case Api::Update: return QStringLiteral("Update");
    case Api::BatchUpdate: return QStringLiteral("BatchUpdate");
    case Api::Query: return QStringLiteral("Query");
    case Api::Create: return QStringLiteral("Create");
    case Api::Remove: return QStringLiteral("Remove");
    case Api::SpecialMode: return QStringLiteral("SpecialMode");
    case Api::Cancel: return QStringLiteral("Cancel");
    case Api::TransactionOpen: return QStringLiteral("TransactionOpen");
    case Api::TransactionExec: return QStringLiteral("TransactionExec");
    case Api::TransactionCancel: return QStringLiteral("TransactionCancel");
    }
    return QString();
}

bool CallRecord::hasKey(int key) const
{
    return valueOf(key) != nullptr;
}

// The first match wins if a key occurs twice. The pointer leads into values, so it is valid only
// until that vector changes.
const ValueRecord* CallRecord::valueOf(int key) const
{
    for (const auto& v : values)
        if (v.key == key)
            return &v;
    return nullptr;
}

QString CallRecord::summary() const
{
    QStringList entries;
    // Type name and text are filled in together, so percent signs in a value are left alone; key 3
    // with int 5 reads "3:int=5".
    for (const auto& v : values)
        entries << QStringLiteral("%1:%2=%3").arg(v.key).arg(v.typeName, v.text);
    QString line = QStringLiteral("[control] %1 %2").arg(apiName(api), modelClass);
    if (!object.identity.isEmpty())
        line += QLatin1Char(' ') + object.identity;
    if (!parent.className.isEmpty())
        line += QStringLiteral(" in ") + (parent.identity.isEmpty() ? parent.className : parent.identity);
    // Updates and queries show their braces even without values, making an empty map visible;
    // other calls omit them.
    if (!values.empty() || api == Api::Update || api == Api::BatchUpdate || api == Api::Query)
        line += QStringLiteral(" {") + entries.join(QStringLiteral(", ")) + QLatin1Char('}');
    line += result ? QStringLiteral(" -> true") : QStringLiteral(" -> false (%1)").arg(error);
    return line;
}

} // namespace control
