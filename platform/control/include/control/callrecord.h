#pragma once
// What the library keeps of each device operation: the kind of call, the object and
// its parent, and every map key with the type of the value it held.

#include <control/control_global.h>

#include <publicfiles/any.h>

#include <QString>

#include <memory>
#include <vector>

namespace Model {
class Device;
}

namespace control {

enum class Api {
    Update,
    BatchUpdate,
    Query,
    Create,
    Remove,
    SpecialMode,
    Cancel,
    TransactionOpen,
    TransactionExec,
    TransactionCancel
};

// OperationInterface or ControlProxyInterface (or the accessor for the small calls).
enum class Interface { Operation, Proxy, Accessor };

CONTROL_EXPORT QString apiName(Api api);

struct ValueRecord
{
    int key = 0;
    QString typeName;
    QString text;
    any value;
};

constexpr quint32 kNoObjectKey = 0xFFFFFFFFu;

// An object by identity as the device commands name it: class, key and the key of its
// owner (see README.md, "Device commands").
struct ObjectKey
{
    QString className;
    quint32 key = kNoObjectKey;
    quint32 owner = kNoObjectKey;
};

struct ObjectRecord
{
    QString className;
    QString identity;
    const void* address = nullptr;
    bool isNull = true;
    // The object by identity (several for a list of objects), and the address of the
    // device it belongs to (empty when it belongs to none). `device` is the model device
    // it belongs to: the window's own, or one that stands in for it (a project's).
    std::vector<ObjectKey> keys;
    QString deviceIp;
    std::weak_ptr<Model::Device> device;
};

struct CONTROL_EXPORT CallRecord
{
    quint64 seq = 0;
    quint64 batchId = 0;
    int batchIndex = 0;
    int batchSize = 1;
    Api api = Api::Update;
    Interface iface = Interface::Operation;
    QString enumType;
    QString modelClass;
    QString parentClass;
    int materialType = -1;
    ObjectRecord object;
    ObjectRecord parent;
    std::vector<ValueRecord> values;
    quint64 transactionId = 0; // 0 outside a transaction
    bool held = false;         // recorded inside an open transaction, answered later
    bool cancelled = false;
    bool result = true;
    QString error;

    bool hasKey(int key) const;
    const ValueRecord* valueOf(int key) const;
    // "[control] Update Model::Screen Screen 0 'Screen 1' {8:Model::ScreenswitchEffect::Type=1} -> true"
    QString summary() const;
};

} // namespace control
