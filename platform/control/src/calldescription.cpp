/*
 * Turns the model objects and type-erased values of a device call into records that hold readable
 * text, comparable keys and the owning device. Objects arrive as a type_info with a void pointer;
 * the helpers compare the type, cast back and read the model. describeObject and describeObjects
 * combine identityOf, objectKey and deviceOf, while describeValue relies on valueText, which
 * returns to identityOf for values that refer to model objects. Finished records pass through
 * submit to CallRecorder and, once accepted, to postTakeEnd. A new model class needs a branch in
 * identityOf, objectKey and deviceOf alike, or its records stay partly blank.
 */
#include <control/calldescription.h>
#include <control/callrecorder.h>

#include "takeend_p.h"

#include <model/auxscreen.h>
#include <model/connector.h>
#include <model/device.h>
#include <model/mvr.h>
#include <model/preset.h>
#include <model/screen.h>
#include <model/slot.h>
#include <model/mvritem.h>

#include <QStringList>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace control {
namespace detail {

namespace {

// The comparison is exact: a base class does not match its derived classes. The type passed along
// must therefore be the one the void pointer was made from, since the static_casts below rest on
// it.
template<class T>
bool is(const std::type_info& type)
{
    return type == typeid(T);
}

QString screenIdentity(const Model::ScreenBase& s, const char* kind)
{
    // The name is filled in last, so a "%1" inside a user-given name is not taken for a
    // placeholder.
    return QStringLiteral("%1 %2 '%3'").arg(QLatin1String(kind)).arg(s.getKeyNo()).arg(s.getName());
}

// Needs a non-null object; the callers test for null first and write "null" themselves. A type
// without a branch gives an empty string.
QString identityOf(const std::type_info& type, const void* object)
{
    using namespace Model;
    if (is<Device>(type)) {
        const auto* d = static_cast<const Device*>(object);
        // Both texts go into one arg call, which replaces them in a single pass, so a percent sign
        // in the name stays as it is.
        return QStringLiteral("Device %1 '%2'").arg(d->getIPAddress(), d->getName());
    }
    if (is<Screen>(type))
        return screenIdentity(*static_cast<const Screen*>(object), "Screen");
    if (is<AuxScreen>(type))
        return screenIdentity(*static_cast<const AuxScreen*>(object), "AuxScreen");
    if (is<ScreenBase>(type))
        return screenIdentity(*static_cast<const ScreenBase*>(object), "Screen");
    if (is<Layer>(type)) {
        const auto* l = static_cast<const Layer*>(object);
        const auto screen = l->getParent();
        return QStringLiteral("Layer %1 '%2' on screen %3")
            .arg(l->getKeyNo())
            .arg(l->getName())
            .arg(screen ? QString::number(screen->getKeyNo()) : QStringLiteral("-"));
    }
    if (is<AuxLayer>(type)) {
        const auto* l = static_cast<const AuxLayer*>(object);
        const auto screen = l->getParent();
        return QStringLiteral("AuxLayer %1 '%2' on AUX screen %3")
            .arg(l->getKeyNo())
            .arg(l->getName())
            .arg(screen ? QString::number(screen->getKeyNo()) : QStringLiteral("-"));
    }
    if (is<Input>(type) || is<Output>(type) || is<MVR>(type) || is<IOProperty>(type)) {
        // The void pointer goes back to its own class first and only then up to IOProperty.
        // Casting it straight to the base would skip the address adjustment needed when the base
        // does not sit at the start of the object.
        const auto* io = is<Input>(type) ? static_cast<const IOProperty*>(static_cast<const Input*>(object))
                         : is<Output>(type) ? static_cast<const IOProperty*>(static_cast<const Output*>(object))
                         : is<MVR>(type)    ? static_cast<const IOProperty*>(static_cast<const MVR*>(object))
                                            : static_cast<const IOProperty*>(object);
        const char* kind = is<Input>(type) ? "Input" : is<MVR>(type) ? "MVR" : "Output";
        return QStringLiteral("%1 %2 '%3'").arg(QLatin1String(kind)).arg(io->getKeyNo()).arg(io->getName());
    }
    if (is<Materail>(type)) {
        const auto* m = static_cast<const Materail*>(object);
        return QStringLiteral("%1 %2 '%3'")
            .arg(m->getType() == Materail::BKG ? QStringLiteral("BKG") : QStringLiteral("LOGO"))
            .arg(m->getKeyNo())
            .arg(m->getName());
    }
    if (is<Preset>(type)) {
        const auto* p = static_cast<const Preset*>(object);
        return QStringLiteral("Preset %1 '%2'").arg(p->getKeyNo()).arg(p->getPresetName());
    }
    if (is<Slot>(type))
        return QStringLiteral("Slot %1").arg(static_cast<const Slot*>(object)->getPos());
    if (is<Connector>(type)) {
        const auto* c = static_cast<const Connector*>(object);
        const auto slot = c->getParent();
        // Slot position 3 and connector position 2 read "Connector 3-2"; without a slot the first
        // number is -1.
        return QStringLiteral("Connector %1-%2").arg(slot ? slot->getPos() : -1).arg(c->getPosition());
    }
    if (is<MVRItem>(type))
        return QStringLiteral("MVR window %1").arg(static_cast<const MVRItem*>(object)->getWindowKeyNo());
    return QString();
}

// The device an object belongs to, through its owners.
const Model::Device* deviceOf(const std::type_info& type, const void* object)
{
    using namespace Model;
    // Despite its name, this gives the raw device pointer, null when there is no owner. It carries
    // no ownership, so the result is meant for immediate use, as in the two functions below.
    const auto ip = [](const std::shared_ptr<Device>& d) -> const Device* { return d.get(); };
    if (!object)
        return nullptr;
    if (is<Device>(type))
        return static_cast<const Device*>(object);
    if (is<Screen>(type) || is<AuxScreen>(type) || is<ScreenBase>(type)) {
        const ScreenBase* s = is<Screen>(type) ? static_cast<const ScreenBase*>(static_cast<const Screen*>(object))
                              : is<AuxScreen>(type) ? static_cast<const ScreenBase*>(static_cast<const AuxScreen*>(object))
                                                    : static_cast<const ScreenBase*>(object);
        return ip(s->getParent());
    }
    if (is<Layer>(type)) {
        // A layer reaches its device in two steps, through its screen; a missing link at either
        // step ends in null.
        const auto screen = static_cast<const Layer*>(object)->getParent();
        return screen ? ip(screen->getParent()) : nullptr;
    }
    if (is<AuxLayer>(type)) {
        const auto screen = static_cast<const AuxLayer*>(object)->getParent();
        return screen ? ip(screen->getParent()) : nullptr;
    }
    if (is<Input>(type))
        return ip(static_cast<const Input*>(object)->getParent());
    if (is<Output>(type))
        return ip(static_cast<const Output*>(object)->getParent());
    if (is<MVR>(type))
        return ip(static_cast<const MVR*>(object)->getParent());
    if (is<IOProperty>(type))
        return ip(static_cast<const IOProperty*>(object)->getParent());
    if (is<Materail>(type))
        return ip(static_cast<const Materail*>(object)->getParent());
    if (is<Slot>(type))
        return ip(static_cast<const Slot*>(object)->parent());
    if (is<Connector>(type)) {
        const auto slot = static_cast<const Connector*>(object)->getParent();
        return slot ? ip(slot->parent()) : nullptr;
    }
    if (is<MVRItem>(type)) {
        const auto mvr = static_cast<const MVRItem*>(object)->getParent();
        return mvr ? ip(mvr->getParent()) : nullptr;
    }
    // Preset has no branch above, so a preset's record has a key and an identity but an empty
    // device address.
    return nullptr;
}

QString deviceIpOf(const std::type_info& type, const void* object)
{
    const Model::Device* device = deviceOf(type, object);
    return device ? device->getIPAddress() : QString();
}

// The model device itself, when something holds it.
std::weak_ptr<Model::Device> deviceObjectOf(const std::type_info& type, const void* object)
{
    const Model::Device* device = deviceOf(type, object);
    // weak_from_this yields an empty weak pointer when no shared_ptr owns the device, instead of
    // throwing as shared_from_this does. The const_cast is needed because the call on a const
    // device would give a weak_ptr to const.
    return device ? const_cast<Model::Device*>(device)->weak_from_this() : std::weak_ptr<Model::Device>();
}

template<class T>
QString listText(const T& list)
{
    return QStringLiteral("%1 entries").arg(int(list.size()));
}

QString rectText(const QRect& r)
{
    // A rectangle at 10,20 of 1920 by 1080 reads "10,20 1920x1080".
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

template<class Handle>
QString handleText(const Handle& h)
{
    using T = std::remove_pointer_t<decltype(h.data())>;
    // T is the static type behind the handle and may be const; typeid ignores that const, so the
    // exact comparison in is() still matches.
    const auto* object = h.data();
    return object ? identityOf(typeid(T), object) : QStringLiteral("null");
}

template<class Pointer>
QString pointerText(const Pointer& p)
{
    using T = typename Pointer::element_type;
    return p ? identityOf(typeid(T), p.get()) : QStringLiteral("null");
}

// Tries the known types one after another and gives short text for people to read; describeValue
// keeps the value itself beside it, so text that rounds or shortens loses nothing.
QString valueText(const any& value)
{
    using namespace Model;
    const std::type_info& t = value.type();
    if (value.empty())
        return QStringLiteral("<empty>");
    std::int64_t integer = 0;
    // Tested ahead of integerValue, so a flag reads true or false and cannot come out as a number.
    if (is<bool>(t))
        return value.cast<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    // Whatever integerValue accepts ends here as a decimal number, so the branches below see only
    // types it declines.
    if (value.integerValue(integer))
        return QString::number(integer);
    // QString::number keeps six significant digits by default, so 1234567 reads "1.23457e+06".
    if (is<float>(t))
        return QString::number(double(value.cast<float>()));
    if (is<double>(t))
        return QString::number(value.cast<double>());
    if (is<QString>(t))
        return QLatin1Char('"') + value.cast<QString>() + QLatin1Char('"');
    if (is<QRect>(t))
        return rectText(value.cast<QRect>());
    if (is<QSize>(t))
        return QStringLiteral("%1x%2").arg(value.cast<QSize>().width()).arg(value.cast<QSize>().height());
    if (is<QPoint>(t))
        return QStringLiteral("%1,%2").arg(value.cast<QPoint>().x()).arg(value.cast<QPoint>().y());
    if (is<QPointF>(t))
        return QStringLiteral("%1,%2").arg(value.cast<QPointF>().x()).arg(value.cast<QPointF>().y());
    if (is<QColor>(t))
        return value.cast<QColor>().name(QColor::HexArgb);
    if (is<QByteArray>(t)) {
        const QByteArray bytes = value.cast<QByteArray>();
        // Only the first 16 bytes are shown, as up to 32 hex digits, while the count is the full
        // size: an array of 20 bytes reads "20 bytes" followed by 32 digits.
        return QStringLiteral("%1 bytes %2").arg(bytes.size()).arg(QString::fromLatin1(bytes.left(16).toHex()));
    }
    if (is<QPair<int, int>>(t))
        return QStringLiteral("(%1,%2)").arg(value.cast<QPair<int, int>>().first).arg(value.cast<QPair<int, int>>().second);
    if (is<QPair<unsigned, unsigned>>(t)) {
        const auto p = value.cast<QPair<unsigned, unsigned>>();
        return QStringLiteral("(%1,%2)").arg(p.first).arg(p.second);
    }
    if (is<s_RGBAll>(t)) {
        const auto c = value.cast<s_RGBAll>();
        return QStringLiteral("(%1,%2,%3,%4)").arg(c.m1).arg(c.m2).arg(c.m3).arg(c.m4);
    }
    if (is<Zelk::VESA::s_DMTSchemaData>(t)) {
        const auto d = value.cast<Zelk::VESA::s_DMTSchemaData>();
        // A mode of 1920x1080 at 60 with totals 2200 and 1125 reads "1920x1080@60 total
        // 2200x1125".
        return QStringLiteral("%1x%2@%3 total %4x%5").arg(d.hActive).arg(d.vActive).arg(double(d.refreshRate)).arg(d.hTotal).arg(d.vTotal);
    }
    if (is<ScreenswitchEffect>(t)) {
        const auto e = value.cast<ScreenswitchEffect>();
        return QStringLiteral("type %1 speed %2").arg(int(e.getType())).arg(e.getSpeed());
    }
    if (is<weak_RInput>(t))
        return handleText(value.cast<weak_RInput>());
    if (is<weak_ROutput>(t))
        return handleText(value.cast<weak_ROutput>());
    if (is<weak_materail>(t))
        return handleText(value.cast<weak_materail>());
    // The null test must stay here, because identityOf reads through the pointer without checking
    // it.
    if (is<Input*>(t))
        return value.cast<Input*>() ? identityOf(typeid(Input), value.cast<Input*>()) : QStringLiteral("null");
    if (is<Output*>(t))
        return value.cast<Output*>() ? identityOf(typeid(Output), value.cast<Output*>()) : QStringLiteral("null");
    if (is<std::shared_ptr<Device>>(t))
        return pointerText(value.cast<std::shared_ptr<Device>>());
    if (is<std::shared_ptr<Screen>>(t))
        return pointerText(value.cast<std::shared_ptr<Screen>>());
    if (is<std::shared_ptr<AuxScreen>>(t))
        return pointerText(value.cast<std::shared_ptr<AuxScreen>>());
    if (is<std::shared_ptr<Layer>>(t))
        return pointerText(value.cast<std::shared_ptr<Layer>>());
    if (is<std::shared_ptr<AuxLayer>>(t))
        return pointerText(value.cast<std::shared_ptr<AuxLayer>>());
    if (is<std::shared_ptr<Slot>>(t))
        return pointerText(value.cast<std::shared_ptr<Slot>>());
    if (is<std::shared_ptr<Connector>>(t))
        return pointerText(value.cast<std::shared_ptr<Connector>>());
    if (is<std::shared_ptr<MVRItem>>(t))
        return pointerText(value.cast<std::shared_ptr<MVRItem>>());
    // An expired weak pointer reads "null", just like one never set. The shared_ptr from lock()
    // lives until the whole expression ends, so the object cannot vanish while its text is built.
    if (is<std::weak_ptr<Slot>>(t))
        return pointerText(value.cast<std::weak_ptr<Slot>>().lock());
    if (is<std::weak_ptr<Screen>>(t))
        return pointerText(value.cast<std::weak_ptr<Screen>>().lock());
    if (is<std::weak_ptr<MVR>>(t))
        return pointerText(value.cast<std::weak_ptr<MVR>>().lock());
    // Lists give only their number of entries, so two lists of equal length have the same text
    // even if their contents differ.
    if (is<std::vector<std::shared_ptr<Layer>>>(t))
        return listText(value.cast<std::vector<std::shared_ptr<Layer>>>());
    if (is<std::vector<std::pair<int, int>>>(t))
        return listText(value.cast<std::vector<std::pair<int, int>>>());
    if (is<std::vector<Slot::SwitchInfo>>(t))
        return listText(value.cast<std::vector<Slot::SwitchInfo>>());
    if (is<QList<weak_ROutput>>(t))
        return listText(value.cast<QList<weak_ROutput>>());
    if (is<QList<PresetScreenElement>>(t))
        return listText(value.cast<QList<PresetScreenElement>>());
    if (is<QList<PresetAuxScreenElement>>(t))
        return listText(value.cast<QList<PresetAuxScreenElement>>());
    // A type without a branch still leaves its name in the text, such as "<SomeType>", rather than
    // an empty string.
    return QLatin1Char('<') + typeName(t) + QLatin1Char('>');
}

} // namespace

QString typeName(const std::type_info& type)
{
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, hence std::free as the deleter. If it fails,
    // the mangled name is used instead, so the result still identifies the type.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return QString::fromLatin1(status == 0 && name ? name.get() : type.name());
}

// Builds the key that tells model objects apart: class name, number and, where numbers repeat
// between owners, the owner as well. A null object or a type without a branch gets the class name
// alone, with key and owner left at their defaults.
ObjectKey objectKey(const std::type_info& type, const void* object)
{
    using namespace Model;
    ObjectKey k;
    k.className = typeName(type);
    if (!object)
        return k;
    // Gives kNoObjectKey for a missing owner, so an orphaned layer or window does not look like
    // one that belongs to owner 0.
    const auto keyOf = [](auto* p) { return p ? quint32(p->getKeyNo()) : kNoObjectKey; };
    if (is<Device>(type)) {
        k.key = static_cast<const Device*>(object)->getId();
    } else if (is<Screen>(type) || is<ScreenBase>(type)) {
        // A screen object that stands for an AUX screen (a take of the AUX screens with
        // the others) names that AUX screen: under its key alone it would be the screen
        // of the same number.
        const auto* screen = is<Screen>(type) ? static_cast<const Screen*>(object)
                                              : static_cast<const ScreenBase*>(object);
        k.key = screen->getKeyNo();
        if (screen->getScreenType() == ScreenBase::AuxScreenType)
            k.className = QStringLiteral("Model::AuxScreen");
    } else if (is<AuxScreen>(type)) {
        k.key = static_cast<const AuxScreen*>(object)->getKeyNo();
    } else if (is<Layer>(type)) {
        const auto* l = static_cast<const Layer*>(object);
        // The key takes the layer's unique number, whereas identityOf prints getKeyNo, so the
        // number in the text need not equal the one in the key.
        k.key = l->getUniqueNo();
        k.owner = keyOf(l->getParent().get());
    } else if (is<AuxLayer>(type)) {
        // An AUX screen numbers its PVW and its PGM layers apart: the scene (256 x 1 PGM,
        // 2 PVW) tells two layers of the same number apart.
        const auto* l = static_cast<const AuxLayer*>(object);
        // Layer 5 becomes 261 in the PGM scene (5 + 256) and 517 in PVW (5 + 512). The two ranges
        // stay apart only while layer numbers are below 256.
        k.key = l->getKeyNo() + 256u * quint32(l->getSceneType());
        k.owner = keyOf(l->getParent().get());
    } else if (is<Input>(type)) {
        k.key = static_cast<const Input*>(object)->getKeyNo();
    } else if (is<Output>(type)) {
        k.key = static_cast<const Output*>(object)->getKeyNo();
    } else if (is<MVR>(type)) {
        k.key = static_cast<const MVR*>(object)->getKeyNo();
    } else if (is<IOProperty>(type)) {
        k.key = static_cast<const IOProperty*>(object)->getKeyNo();
    } else if (is<Materail>(type)) {
        const auto* m = static_cast<const Materail*>(object);
        k.key = m->getKeyNo();
        // Here the owner field holds the kind of material, not an owning object: 0 for a
        // background, 1 otherwise. Background 3 and logo 3 thus get different keys.
        k.owner = m->getType() == Materail::BKG ? 0 : 1;
    } else if (is<Preset>(type)) {
        k.key = static_cast<const Preset*>(object)->getKeyNo();
    } else if (is<Slot>(type)) {
        k.key = quint32(static_cast<const Slot*>(object)->getPos());
    } else if (is<Connector>(type)) {
        const auto* c = static_cast<const Connector*>(object);
        k.key = c->getPosition();
        const auto slot = c->getParent();
        k.owner = slot ? quint32(slot->getPos()) : kNoObjectKey;
    } else if (is<MVRItem>(type)) {
        const auto* i = static_cast<const MVRItem*>(object);
        k.key = i->getWindowKeyNo();
        k.owner = keyOf(i->getParent().get());
    }
    return k;
}

// A null object still gives a usable record: the class name is set, isNull is true and the
// identity reads "null", while keys and device address stay empty.
ObjectRecord describeObject(const std::type_info& type, const void* object)
{
    ObjectRecord r;
    r.className = typeName(type);
    r.address = object;
    r.isNull = object == nullptr;
    r.identity = object ? identityOf(type, object) : QStringLiteral("null");
    if (object) {
        // The class name in the key can differ from the one set above: a Screen object of AUX type
        // keeps its C++ type name in the record but is named Model::AuxScreen in its key.
        r.keys.push_back(objectKey(type, object));
        r.deviceIp = deviceIpOf(type, object);
        r.device = deviceObjectOf(type, object);
    }
    return r;
}

// Describes a whole list as one record. Null entries are skipped in keys but still appear in the
// identity, so a key's position need not match the object's position in the list.
ObjectRecord describeObjects(const std::type_info& type, const std::vector<const void*>& objects)
{
    ObjectRecord r;
    r.className = QStringLiteral("std::vector<%1*>").arg(typeName(type));
    r.address = objects.empty() ? nullptr : objects.front();
    // Only an empty list counts as null; a list holding nothing but null pointers does not,
    // although its address is null too.
    r.isNull = objects.empty();
    QStringList parts;
    for (const void* o : objects) {
        if (o) {
            r.keys.push_back(objectKey(type, o));
            // The first object that yields a non-empty address decides the device for the whole
            // record; the later ones are not asked.
            if (r.deviceIp.isEmpty()) {
                r.deviceIp = deviceIpOf(type, o);
                r.device = deviceObjectOf(type, o);
            }
        }
    }
    for (const void* o : objects)
        parts << (o ? identityOf(type, o) : QStringLiteral("null"));
    r.identity = QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
    return r;
}

ValueRecord describeValue(int key, const any& value)
{
    ValueRecord r;
    r.key = key;
    r.typeName = value.empty() ? QStringLiteral("<empty>") : typeName(value.type());
    r.text = valueText(value);
    r.value = value;
    return r;
}

// The same records go to the recorder and then to postTakeEnd, in that order, because a refused
// call must not announce the end of a take.
bool submit(std::vector<CallRecord>& records, QString& error)
{
    const bool ok = CallRecorder::instance()->submit(records, error);
    if (ok)
        postTakeEnd(records);
    return ok;
}

} // namespace detail
} // namespace control
