// The device description as JSON: Device::serailize and Device::unserailize, reading a
// description whole or merging it into a device (the single objects are in
// deviceserializer_objects.cpp). References between objects are stored as key numbers
// and rebuilt on reading: layer sources and MVR/AUX sources by input key or (screen key,
// bus), screen outputs by output key, materials by material key, connectors by (slot
// position, connector position).

#include "deviceserializerparts.h"
#include "jsonvalues.h"

#include <model/connector.h>
#include <model/device.h>

#include <QDebug>
#include <QReadLocker>

#include <algorithm>

namespace Model {

using namespace Json;
using namespace Internal;

// A screen's private lists are restored exactly (unique numbers and PGM source keys).
class ScreenSerializer
{
public:
    // Extends the object made by screenBaseToJson. The effect, flags, physical, materials and
    // logoPos arrays carry no names, and fromJson reads them back by index, so a change of order
    // or length here needs the same change there.
    static QJsonObject toJson(const Screen& s)
    {
        QJsonObject o = screenBaseToJson(s);
        o.insert(k("grid"), fromPair(s.getGrid()));
        const ScreenswitchEffect e = s.getSwitchEffect();
        o.insert(k("effect"), QJsonArray{int(e.getType()), e.getSpeed(), int(e.getTimeLine())});
        o.insert(k("zOrder"), s.getZOrder());
        o.insert(k("flags"), QJsonArray{s.getFtbEnable(), s.isPGMFrozen(), s.isFrozen(), s.getPGMEditEnable()});
        o.insert(k("physical"), QJsonArray{fromSize(s.getPhysicalScreenSize()), int(s.getPhysicalScreenUnit()),
                                           s.getPhysicalScreenEnable()});
        QJsonArray layers;
        for (const auto& l : s.m_layers)
            layers.append(layerToJson(*l));
        o.insert(k("layers"), layers);
        // A bus entry names a layer of "layers" by its unique number. A layer put on a
        // bus without being one of the screen's layers (a PGM copy of a PVW layer) has no
        // entry there to name, so it is left out rather than written as a dangling entry.
        const auto listed = [&s](const std::shared_ptr<Layer>& l) {
            // Compares the pointers and not the numbers, so a copy that shares a unique number
            // with a listed layer is not taken for it.
            return std::find(s.m_layers.begin(), s.m_layers.end(), l) != s.m_layers.end();
        };
        QJsonArray pvw;
        for (const auto& l : s.m_pvw)
            if (listed(l))
                pvw.append(double(l->getUniqueNo()));
        o.insert(k("pvw"), pvw);
        // Each PGM entry is a pair of unique number and source key: layer 7 with source key 3 is
        // written as [7, 3]. PVW entries are bare numbers.
        QJsonArray pgm;
        for (const auto& p : s.m_pgm)
            if (listed(p.first))
                pgm.append(QJsonArray{double(p.first->getUniqueNo()), p.second});
        o.insert(k("pgm"), pgm);
        // Unique numbers are unsigned; a double holds each 32-bit value exactly, which a signed
        // int would not.
        o.insert(k("nextUniqueNo"), double(s.m_nextUniqueNo));
        // An unbound place is written as -1 by materialKey. The order is PVW background, PGM
        // background, PVW logo, PGM logo, which fromJson reads as entries 0 to 3.
        o.insert(k("materials"), QJsonArray{materialKey(s.m_pvwBKG), materialKey(s.m_pgmBKG), materialKey(s.m_pvwLogo),
                                            materialKey(s.m_pgmLogo)});
        o.insert(k("logoPos"), QJsonArray{fromPoint(s.m_pvwLogoPos), fromPoint(s.m_pgmLogoPos)});
        return o;
    }

    // The layers of a screen that a merge keeps, by unique number; the screen is left
    // with no layers, outputs or bindings, ready to be read again.
    static QMap<uint, std::shared_ptr<Layer>> takeLayers(Screen& s)
    {
        QMap<uint, std::shared_ptr<Layer>> layers;
        // If two layers share a number, the first is kept and the second is not offered for reuse.
        for (const auto& l : s.m_layers)
            if (!layers.contains(l->getUniqueNo()))
                layers.insert(l->getUniqueNo(), l);
        // The map holds shared pointers, so the layers outlive their removal from the screen.
        for (const auto& l : s.getLayers())
            s.removeLayer(l);
        for (const auto& out : s.getOutputs())
            s.removeOutput(out);
        // Numbered again as a new screen is: the description names the next number.
        s.m_nextUniqueNo = 1;
        return layers;
    }

    // Reads what toJson wrote. Layers come before the bus lists, because those name layers by
    // unique number. Without kept, each layer is new; with it, a layer whose number is in the map
    // is reused and taken out of the map. The screen must come in without layers, as takeLayers
    // leaves it or as a new screen is. A bad value ends the reading with BadValue, which the
    // callers of readChecked catch.
    static void fromJson(Screen& s, const In& o, const Device& device, QMap<uint, std::shared_ptr<Layer>>* kept = nullptr)
    {
        screenBaseFromJson(s, o, device);
        // A missing grid counts as 1 x 1. Zero passes the check below; negative numbers and
        // numbers above kMaxList are refused.
        const auto grid = o["grid"].toPair(qMakePair(1, 1));
        if (grid.first < 0 || grid.second < 0 || grid.first > kMaxList || grid.second > kMaxList)
            o["grid"].fail(QStringLiteral("%1 x %2 is not a grid").arg(grid.first).arg(grid.second));
        s.setGrid(grid.first, grid.second);
        const In e = o["effect"];
        e.hasEntries(3);
        // toEnum is given the lowest value, the highest value and the one used when the entry is
        // missing; the time line therefore accepts just Linear.
        s.setSwitchEffect(ScreenswitchEffect(e[0].toEnum(ScreenswitchEffect::Cut, ScreenswitchEffect::ZoomIn, ScreenswitchEffect::Cut),
                                             e[1].toDouble(0.5),
                                             e[2].toEnum(ScreenswitchEffect::Linear, ScreenswitchEffect::Linear, ScreenswitchEffect::Linear)));
        s.setZOrder(o["zOrder"].toInt());
        const In flags = o["flags"];
        flags.hasEntries(4);
        s.setFtbEnable(flags[0].toBool());
        s.setPGMFrozen(flags[1].toBool());
        s.setFrozen(flags[2].toBool());
        s.setPGMEditEnable(flags[3].toBool());
        const In physical = o["physical"];
        physical.hasEntries(3);
        s.setPhysicalScreenSize(physical[0].toSize());
        s.setPhysicalScreenUnit(physical[1].toEnum(ScreenBase::Pixel, ScreenBase::Metre, ScreenBase::Pixel));
        s.setPhysicalScreenEnable(physical[2].toBool());
        const In layers = o["layers"];
        const int layerCount = layers.count();
        for (int i = 0; i < layerCount; ++i) {
            const In lo = layers[i];
            const uint unique = lo["uniqueNo"].toUInt();
            // Checked before this entry's layer joins the screen, so a match can come only from an
            // earlier entry. Two layers with one number would make the pvw and pgm lists
            // ambiguous.
            if (s.findLayerByUniqueNo(unique))
                lo["uniqueNo"].fail(QStringLiteral("a second layer with unique number %1").arg(unique));
            std::shared_ptr<Layer> layer = kept ? kept->take(unique) : nullptr;
            // Assigning a fresh Layer wipes the old values but keeps the object itself, so shared
            // pointers held elsewhere go on naming this layer.
            if (layer) {
                *layer = Layer();
                s.adopt(layer);
            } else {
                layer = s.addLayer();
            }
            layerFromJson(*layer, lo, &device);
            // The scene named in the JSON is dropped here; which bus a layer is on follows from
            // the pvw and pgm lists read below.
            layer->setSceneType(Layer::NoScene);
            // layerFromJson does not read the unique number, and the bus look-ups below depend on
            // it.
            layer->setUniqueNo(unique);
        }
        const In pvw = o["pvw"];
        const int pvwCount = pvw.count();
        for (int i = 0; i < pvwCount; ++i) {
            const auto layer = s.findLayerByUniqueNo(pvw[i].toUInt());
            if (!layer)
                pvw[i].fail(QStringLiteral("no layer with unique number %1").arg(pvw[i].toUInt()));
            s.bind2PVW(layer);
        }
        const In pgm = o["pgm"];
        const int pgmCount = pgm.count();
        for (int i = 0; i < pgmCount; ++i) {
            const In p = pgm[i];
            p.requireEntries(2);
            const auto layer = s.findLayerByUniqueNo(p[0].toUInt());
            const uchar sourceKey = p[1].toByte();
            if (!layer)
                p[0].fail(QStringLiteral("no layer with unique number %1").arg(p[0].toUInt()));
            // A layer named twice is listed once with its first source key (a file
            // saved while a repeat bind listed it twice still reads).
            const size_t listed = s.m_pgm.size();
            // bind2PGM takes no source key, so the key is written into the last entry afterwards,
            // and only when the list has grown. With [[7, 3], [7, 5]] the first pass adds layer 7
            // and sets key 3; the second finds the size unchanged and leaves key 3 alone.
            s.bind2PGM(layer);
            if (s.m_pgm.size() > listed)
                s.m_pgm.back().second = sourceKey;
        }
        // The stored number can raise the counter but never lower it: with the counter at 5, a
        // stored 3 leaves 5 and a stored 9 makes it 9. Lowering it could hand out a number that a
        // layer already has.
        s.m_nextUniqueNo = std::max<uint>(s.m_nextUniqueNo, o["nextUniqueNo"].toUInt());
        const In m = o["materials"];
        m.hasEntries(4);
        // Reads -1 to 255, and a missing entry as -1, which the two helpers below turn into an
        // empty handle.
        const auto key = [&](int i) { return m[i].toInt(-1, 255, -1); };
        // The look-ups work because readChecked reads the backgrounds and logos before it reads
        // the screens.
        const auto bkg = [&](int i) { return key(i) < 0 ? weak_materail() : device.findBKG(uchar(key(i))); };
        const auto logo = [&](int i) { return key(i) < 0 ? weak_materail() : device.findLogo(uchar(key(i))); };
        s.bindBKG2PVW(bkg(0));
        s.bindBKG2PGM(bkg(1));
        s.bindLogo2PVW(logo(2));
        s.bindLogo2PGM(logo(3));
        const In pos = o["logoPos"];
        pos.hasEntries(2);
        s.setPVWLogoPos(pos[0].toPoint());
        s.setPGMLogoPos(pos[1].toPoint());
    }
};

// Holds one read lock over the whole walk, so the lists in the result belong to the same moment
// and the references between them fit. It uses the member lists directly, since the list getters
// take the same lock themselves.
QJsonObject Device::serailize() const
{
    QReadLocker lock(&m_lock);
    QJsonObject o;
    o.insert(k("modelId"), m_modelId);
    o.insert(k("id"), m_id);
    o.insert(k("name"), m_name);
    o.insert(k("sn"), m_sn);
    o.insert(k("ip"), m_ip);
    o.insert(k("mask"), m_netMask);
    o.insert(k("gateway"), m_gateway);
    o.insert(k("mac"), m_mac);
    o.insert(k("protocol"), m_protocol);
    o.insert(k("genlock"), QJsonObject{{k("enabled"), m_genlockEnabled},
                                       {k("value"), int(m_genlockValue)},
                                       {k("syncInput"), m_syncInput},
                                       {k("state"), m_genlockState}});
    o.insert(k("swapPgmPvw"), m_swap);
    o.insert(k("mvrEnabled"), m_mvrEnabled);
    o.insert(k("resetOrder"), int(m_resetOrder));

    QJsonArray slotList;
    for (const auto& s : m_slots) {
        QJsonArray connectors;
        for (const auto& c : s->getConnectors())
            connectors.append(QJsonObject{
                {k("position"), c->getPosition()},
                {k("number"), c->getNumber()},
                {k("type"), int(c->getType())},
                {k("interfaceId"), c->getInterfaceId()},
                {k("capacity"), int(c->getCapacityMode())},
                {k("workMode"), int(c->getWorkMode())},
                {k("margin"), double(c->getMargin())},
                {k("printKeyNo"), c->getPrintKeyNo()},
                {k("visible"), c->getVisible()},
                {k("enabled"), c->IsEnabled()},
                {k("used"), c->used()},
                {k("frame"), fromSize(c->getFrameRate())},
                {k("refreshRate"), double(c->getRefreshRate())},
                {k("actual"), QJsonArray{fromSize(c->getActualFrameRate()), double(c->getActualRefreshRate()),
                                         c->isActived()}},
                {k("status"), c->getStatus()}});
        // VPUs are other slots of the device and are named by position, which is why readChecked
        // links them in a second pass.
        QJsonArray vpus;
        for (const auto& v : s->getVPUs())
            vpus.append(v->getPos());
        slotList.append(QJsonObject{{k("pos"), s->getPos()},
                                 {k("type"), int(s->getType())},
                                 {k("modelId"), s->getModelId()},
                                 {k("online"), int(s->getOnline())},
                                 {k("capacity"), s->getSlotCapacityEnum()},
                                 {k("isVPU"), s->isVPU()},
                                 {k("vpus"), vpus},
                                 {k("connectors"), connectors}});
    }
    o.insert(k("slots"), slotList);

    QJsonArray inputs;
    for (const auto& in : m_inputs)
        inputs.append(inputToJson(*in.get()));
    o.insert(k("inputs"), inputs);
    QJsonArray outputs;
    for (const auto& out : m_outputs)
        outputs.append(outputToJson(*out.get()));
    o.insert(k("outputs"), outputs);

    const auto materials = [](const QList<Strell::object_container<Materail>>& list) {
        QJsonArray a;
        for (const auto& m : list)
            // A material still being made (its flag set until the device has taken it)
            // is not in the document yet.
            if (!m->getImageHandleFlag())
                a.append(materialToJson(*m.get()));
        return a;
    };
    o.insert(k("bkgs"), materials(m_bkgs));
    o.insert(k("logos"), materials(m_logos));

    QJsonArray screens;
    for (const auto& s : m_screens)
        screens.append(ScreenSerializer::toJson(*s));
    o.insert(k("screens"), screens);
    QJsonArray auxScreens;
    for (const auto& s : m_auxScreens)
        auxScreens.append(auxScreenToJson(*s));
    o.insert(k("auxScreens"), auxScreens);
    QJsonArray presets;
    for (const auto& p : m_presets)
        presets.append(presetToJson(*p));
    o.insert(k("presets"), presets);
    // The place in the array is the identity: entry 0 is read back into m_mvrs[0] and entry 1 into
    // m_mvrs[1], so the order must stay.
    o.insert(k("mvrs"), QJsonArray{mvrToJson(*m_mvrs[0].get()), mvrToJson(*m_mvrs[1].get())});
    return o;
}

// Builds a separate device from the description. On a bad value it fills error and returns null,
// so a half-read device never gets out. readDescription and mergeDescription use it as a trial run
// before they touch the live device.
std::shared_ptr<Device> Device::fromDescription(const QJsonObject& object, QString& error)
{
    auto device = std::make_shared<Device>();
    try {
        device->readChecked(In(object));
    } catch (const BadValue& bad) {
        error = bad.text();
        return nullptr;
    }
    return device;
}

bool Device::readDescription(const QJsonObject& object, QString* error)
{
    // A scratch device takes the description first: a refused one leaves this device as
    // it was, and one that passed cannot fail on the second reading.
    QString reason;
    // The scratch device is thrown away at once; what counts here is whether the reading went
    // through.
    if (!fromDescription(object, reason)) {
        if (error)
            *error = reason;
        return false;
    }
    try {
        // Reads without kept objects, so the slots, inputs, outputs and screens become new ones.
        // Callers that must keep the existing objects use mergeDescription.
        readChecked(In(object));
    } catch (const BadValue& bad) {
        // readChecked clears the device before it reads, so a failure at this point leaves just
        // the part read before the bad value.
        qCritical().noquote() << "device description changed while it was read:" << bad.text();
        if (error)
            *error = bad.text();
        return false;
    }
    return true;
}

// For callers that need no result: a failure goes to the log and nowhere else. readDescription is
// the call that returns it.
void Device::unserailize(const QJsonObject& object)
{
    QString error;
    if (!readDescription(object, &error))
        qWarning().noquote() << "device description refused, device" << getIPAddress() << "left as it was:" << error;
}

// The device's objects as they were before a merge, filed under the key by which the description
// names them. It lives on the stack of mergeDescription, and readChecked takes entries out as it
// reuses them. Whatever is left when the merge ends was not reused, and its reference is released
// together with this struct.
struct Device::Kept
{
    QMap<uchar, std::shared_ptr<Slot>> cards; // slots by position
    QMap<uchar, Strell::object_container<Input>> inputs;
    QMap<uchar, Strell::object_container<Output>> outputs;
    // Index 0 holds backgrounds and index 1 logos, the same choice readChecked makes with its bkg
    // flag.
    QMap<uchar, Strell::object_container<Materail>> materials[2];
    QMap<uchar, std::shared_ptr<Screen>> screens;
    QMap<uchar, std::shared_ptr<AuxScreen>> auxScreens;
    // Preset numbers are 16 bits wide, unlike the other keys here, and are read with toWord.
    QMap<quint16, std::shared_ptr<Preset>> presets;
};

// Applies a description but keeps existing objects where their keys match, so pointers and handles
// held elsewhere stay attached to the device. It first tries the description on a scratch device,
// then gathers the present objects in Kept, and finally runs readChecked with m_kept set, which
// refills those objects instead of making new ones.
void Device::mergeDescription(const QJsonObject& object)
{
    QString reason;
    if (!fromDescription(object, reason)) {
        qWarning().noquote() << "device description refused, device" << getIPAddress() << "left as it was:" << reason;
        return;
    }
    // Must be filled before readChecked, which starts by clearing the device; the shared
    // references in it keep the objects alive across that.
    Kept kept;
    {
        // The enclosing braces end this read lock before readChecked starts to take the write
        // lock.
        QReadLocker lock(&m_lock);
        // The first of two with one key is kept, as look-ups by key find it.
        for (const auto& slot : m_slots)
            if (!kept.cards.contains(slot->getPos()))
                kept.cards.insert(slot->getPos(), slot);
        for (const auto& in : m_inputs)
            if (!kept.inputs.contains(in->getKeyNo()))
                kept.inputs.insert(in->getKeyNo(), in);
        for (const auto& out : m_outputs)
            if (!kept.outputs.contains(out->getKeyNo()))
                kept.outputs.insert(out->getKeyNo(), out);
        for (const auto& m : m_bkgs)
            if (!kept.materials[0].contains(m->getKeyNo()))
                kept.materials[0].insert(m->getKeyNo(), m);
        for (const auto& m : m_logos)
            if (!kept.materials[1].contains(m->getKeyNo()))
                kept.materials[1].insert(m->getKeyNo(), m);
        for (const auto& screen : m_screens)
            if (!kept.screens.contains(screen->getKeyNo()))
                kept.screens.insert(screen->getKeyNo(), screen);
        for (const auto& screen : m_auxScreens)
            if (!kept.auxScreens.contains(screen->getKeyNo()))
                kept.auxScreens.insert(screen->getKeyNo(), screen);
        for (const auto& preset : m_presets)
            if (!kept.presets.contains(preset->getKeyNo()))
                kept.presets.insert(preset->getKeyNo(), preset);
    }
    // Points at a local variable, so it may be set only while readChecked runs.
    m_kept = &kept;
    try {
        readChecked(In(object));
    } catch (const BadValue& bad) {
        qCritical().noquote() << "device description changed while it was merged:" << bad.text();
    }
    // Reached after success and after a caught BadValue alike. A pointer left behind would outlive
    // kept and be followed by the next reading.
    m_kept = nullptr;
}

// Each structural change takes the write lock itself: a thread that holds the write
// lock cannot take the read lock the list getters use.
void Device::readChecked(const In& o)
{
    // The order of the reading below matters. Slots come before inputs and outputs, which refer to
    // their connectors; inputs, outputs and materials come before the screens, which refer to
    // them; screens come before AUX screens and MVRs, whose sources can be screens. Moving a
    // section up makes its look-ups miss objects that have not been read yet.
    clearAll(false);
    setModelID(o["modelId"].toWord());
    setId(o["id"].toByte());
    setName(o["name"].toText());
    setSN(o["sn"].toText());
    setIPAddress(o["ip"].toText());
    setNetMask(o["mask"].toText());
    setGateWay(o["gateway"].toText());
    setMAC(o["mac"].toText());
    setCommunicationProtocol(o["protocol"].toDouble(1.0));
    const In genlock = o["genlock"];
    setGenlockEnabled(genlock["enabled"].toBool());
    setGenLockValue(genlock["value"].toEnum(GenLock, SyncInput, GenLock));
    setSyncInpurID(genlock["syncInput"].toByte());
    setGenlockOnEnum(genlock["state"].toInt());
    setSwapPgmPvw(o["swapPgmPvw"].toBool());
    setMVREnabled(o["mvrEnabled"].toBool());
    setDeviceResetOrder(o["resetOrder"].toEnum(NoReset, FactoryReset, NoReset));

    const In slotList = o["slots"];
    const int slotCount = slotList.count();
    for (int i = 0; i < slotCount; ++i) {
        const In so = slotList[i];
        const uchar pos = so["pos"].toByte();
        // Connectors and VPU links name a slot by its position alone, so a repeated position is
        // refused.
        if (getSlot(pos))
            so["pos"].fail(QStringLiteral("a second slot at position %1").arg(pos));
        const auto type = so["type"].toEnum(Slot::None, Slot::AuxOutputCard, Slot::None);
        const quint16 card = so["modelId"].toWord();
        // A slot that holds the same card stays, and so do its connectors.
        std::shared_ptr<Slot> slot = m_kept ? m_kept->cards.take(pos) : nullptr;
        QMap<uchar, std::shared_ptr<Connector>> keptConnectors;
        // A position that now holds another card gets a new slot. If position 3 was kept with
        // model id 10 and the description says 11, the old slot is let go here, and keptConnectors
        // stays empty.
        if (slot && (slot->getType() != type || slot->getModelId() != card))
            slot.reset();
        if (slot) {
            // The connectors are taken off and set aside by position, then put back one by one as
            // the description lists them. One that is no longer listed does not return to the
            // slot.
            for (const auto& c : slot->getConnectors()) {
                if (!keptConnectors.contains(c->getPosition()))
                    keptConnectors.insert(c->getPosition(), c);
                slot->removeConnector(c);
            }
            // The links are rebuilt in the second pass, since the slots they pointed to may have
            // been replaced.
            for (const auto& vpu : slot->getVPUs())
                slot->removeVPU(vpu);
            addSlot(slot);
        } else {
            slot = addSlot(pos, type, card);
        }
        slot->setOnline(so["online"].toEnum(Slot::Offline, Slot::Normal, Slot::Offline));
        slot->setSlotCapacityEnum(so["capacity"].toByte());
        slot->setVPU(so["isVPU"].toBool());
        const In connectors = so["connectors"];
        const int connectorCount = connectors.count();
        for (int j = 0; j < connectorCount; ++j) {
            const In co = connectors[j];
            const uchar position = co["position"].toByte();
            // For a new slot the map is empty, so take gives null and a connector is added. A
            // position listed twice reuses the kept connector just once.
            std::shared_ptr<Connector> c = keptConnectors.take(position);
            if (c) {
                // A reused connector may still be marked as used. The mark is dropped here so that
                // the description alone decides, through tryUse further down.
                c->unuse();
                slot->adoptConnector(c);
            } else {
                c = slot->addConnector();
            }
            c->setPosition(position);
            c->setNumber(co["number"].toByte());
            // The catalogues number connector kinds beyond the named ones.
            c->setType(ConnectorType(co["type"].toByte()));
            c->setInterfaceId(co["interfaceId"].toByte());
            // toCapacity refuses a number that is not a capacity mode, whereas the connector type
            // above is cast unchecked on purpose.
            c->setCapacityMode(toCapacity(co["capacity"]));
            c->setWorkMode(co["workMode"].toEnum(WM_Default, WM_NoOutput, WM_Default));
            c->setMargin(co["margin"].toUInt());
            c->setPrintKeyNo(co["printKeyNo"].toInt());
            c->setVisible(co["visible"].toBool(true));
            c->setEnabled(co["enabled"].toBool(true));
            if (co["used"].toBool())
                c->tryUse();
            c->setFrameRate(co["frame"].toSize());
            c->setRefreshRate(float(co["refreshRate"].toDouble()));
            const In actual = co["actual"];
            actual.hasEntries(3);
            c->setActualFrameRate(actual[0].toSize());
            c->setActualRefresh(float(actual[1].toDouble()));
            c->setActived(actual[2].toBool());
            c->setStatus(co["status"].toInt());
        }
    }
    // A second pass, because a slot may name a VPU that is listed after it: when the slot at
    // position 0 names position 5, that slot does not exist yet during the first pass.
    for (int i = 0; i < slotCount; ++i) {
        const In so = slotList[i];
        const auto slot = getSlot(so["pos"].toByte());
        const In vpus = so["vpus"];
        const int vpuCount = vpus.count();
        for (int j = 0; j < vpuCount; ++j) {
            const auto vpu = getSlot(vpus[j].toByte());
            if (!vpu)
                vpus[j].fail(QStringLiteral("no slot at position %1").arg(vpus[j].toByte()));
            slot->addVPU(vpu);
        }
    }

    const In inputs = o["inputs"];
    const int inputCount = inputs.count();
    for (int i = 0; i < inputCount; ++i) {
        // A kept input is refilled in place, so handles to it stay good. A key that was not kept,
        // a repeated key or a plain reading gets a new object.
        auto in = m_kept ? m_kept->inputs.take(inputs[i]["keyNo"].toByte()) : Strell::object_container<Input>();
        if (in.isNull())
            in = Strell::object_container<Input>::create();
        // Filled before it is added, so addInput receives an object that already has its key, name
        // and connectors.
        inputFromJson(*in.get(), inputs[i], *this);
        addInput(in);
    }
    const In outputs = o["outputs"];
    const int outputCount = outputs.count();
    for (int i = 0; i < outputCount; ++i) {
        // Handled like the inputs: matched by key, refilled, then added. Screens look their
        // outputs up by these keys later on.
        auto out = m_kept ? m_kept->outputs.take(outputs[i]["keyNo"].toByte()) : Strell::object_container<Output>();
        if (out.isNull())
            out = Strell::object_container<Output>::create();
        outputFromJson(*out.get(), outputs[i], *this);
        addOutput(out);
    }
    // One reader for both kinds; bkg picks the kept map and the function that makes a new entry. A
    // kept material is adopted under its old handle, otherwise addBKG or addLogo makes one for the
    // key.
    const auto materials = [this](const In& list, bool bkg) {
        const int n = list.count();
        for (int i = 0; i < n; ++i) {
            const uchar key = list[i]["keyNo"].toByte();
            const auto kept = m_kept ? m_kept->materials[bkg ? 0 : 1].take(key) : Strell::object_container<Materail>();
            const auto m = !kept.isNull() ? adoptMaterial(bkg, kept) : bkg ? addBKG(key) : addLogo(key);
            // An entry for which no material was obtained is passed over without failing the
            // reading.
            if (m.data())
                materialFromJson(*m.data(), list[i]);
        }
    };
    materials(o["bkgs"], true);
    materials(o["logos"], false);
    const In screens = o["screens"];
    const int screenCount = screens.count();
    for (int i = 0; i < screenCount; ++i) {
        const In so = screens[i];
        const uchar key = so["keyNo"].toByte();
        std::shared_ptr<Screen> screen = m_kept ? m_kept->screens.take(key) : nullptr;
        // The kept screen is reused just when no screen with this key has been read yet; otherwise
        // addScreen decides what happens.
        if (screen && !findScreen(key)) {
            // Strips the screen before it is filled again, since fromJson adds layers and outputs
            // to what is there. The layers are handed on to be matched by unique number.
            auto layers = ScreenSerializer::takeLayers(*screen);
            // The name is set here because screenBaseFromJson reads neither name nor key. A kept
            // screen has its key already, and a new one gets both from addScreen.
            screen->setName(so["name"].toText());
            adoptScreen(screen);
            ScreenSerializer::fromJson(*screen, so, *this, &layers);
            continue;
        }
        screen = addScreen(true, key, so["name"].toText());
        // addScreen can return null, and the entry is then skipped.
        if (screen)
            ScreenSerializer::fromJson(*screen, so, *this);
    }
    const In auxScreens = o["auxScreens"];
    const int auxCount = auxScreens.count();
    for (int i = 0; i < auxCount; ++i) {
        const In so = auxScreens[i];
        const uchar key = so["keyNo"].toByte();
        std::shared_ptr<AuxScreen> screen = m_kept ? m_kept->auxScreens.take(key) : nullptr;
        if (screen && !findAuxScreen(key)) {
            // AUX layers have no unique number to match them by, so the old ones go and
            // auxScreenFromJson makes new ones. Just the screen object itself survives the merge.
            for (const auto& l : screen->getLayers())
                screen->removeFromAllList(l);
            // Needed because screenBaseFromJson adds the described outputs without removing the
            // present ones.
            for (const auto& out : screen->getOutputs())
                screen->removeOutput(out);
            screen->setName(so["name"].toText());
            adoptAuxScreen(screen);
        } else {
            screen = addAuxScreen(true, key, so["name"].toText());
        }
        if (screen)
            auxScreenFromJson(*screen, so, *this);
    }
    const In presets = o["presets"];
    // Presets have a limit of their own, kMaxPresets, in place of the default list limit.
    const int presetCount = presets.count(kMaxPresets);
    for (int i = 0; i < presetCount; ++i) {
        const In po = presets[i];
        const quint16 number = po["keyNo"].toWord();
        const auto type = po["type"].toEnum(Preset::FromPVW, Preset::FromPGM, Preset::FromPVW);
        std::shared_ptr<Preset> preset = m_kept ? m_kept->presets.take(number) : nullptr;
        if (preset) {
            // presetFromJson reads neither type nor number, so a kept preset gets its type here
            // and a new one gets both from addPreset.
            preset->setPresetType(type);
            adoptPreset(preset);
        } else {
            preset = addPreset(number, type);
        }
        presetFromJson(*preset, po, *this);
    }
    const In mvrs = o["mvrs"];
    // Limits the list to the two MVRs that serailize writes. They are filled in place and not
    // replaced, and an MVR without an entry gets no values here.
    const int mvrCount = mvrs.count(2);
    for (int i = 0; i < mvrCount; ++i)
        mvrFromJson(*m_mvrs[i].get(), mvrs[i], *this);
}

} // namespace Model
