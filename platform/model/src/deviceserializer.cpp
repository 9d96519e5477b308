// The device description as JSON: Device::serailize and Device::unserailize. References
// between objects are stored as key numbers and rebuilt on reading: layer sources and
// MVR/AUX sources by input key or (screen key, bus), screen outputs by output key,
// materials by material key, connectors by (slot position, connector position).

#include "jsonvalues.h"

#include <model/connector.h>
#include <model/device.h>

#include <QReadLocker>

namespace Model {

using namespace Json;

namespace {

const QString k(const char* name)
{
    return QString::fromLatin1(name);
}

QJsonArray connectorRefs(const IOProperty& io)
{
    QJsonArray list;
    for (const auto& p : io.getSlotConnectors())
        if (p.first && p.second)
            list.append(QJsonArray{p.first->getPos(), p.second->getPosition()});
    return list;
}

void restoreConnectors(IOProperty& io, const QJsonValue& v, const Device& device)
{
    io.clearConnectors();
    for (const QJsonValue& e : v.toArray()) {
        const QJsonArray pair = e.toArray();
        const auto slot = device.getSlot(pair.at(0).toInt());
        const auto connector = slot ? slot->getConnector(pair.at(1).toInt()) : nullptr;
        if (connector)
            io.addConnector(slot, connector);
    }
}

QJsonObject ioToJson(const IOProperty& io)
{
    QJsonObject o;
    o.insert(k("keyNo"), io.getKeyNo());
    o.insert(k("name"), io.getName());
    o.insert(k("index"), io.getIndex());
    o.insert(k("connectors"), connectorRefs(io));
    o.insert(k("timing"), fromTiming(io.getFrameTiming()));
    o.insert(k("mixType"), int(io.getMixType()));
    o.insert(k("intercept"), fromRect(io.getIntercept()));
    o.insert(k("interceptRatio"), fromRect(io.getInterceptRatio()));
    o.insert(k("interceptEnable"), io.getInterceptEnable());
    o.insert(k("lockEnable"), io.getLockEnable());
    o.insert(k("color"), fromColorProperty(io.getColorProperty()));
    o.insert(k("colorSpace"), int(io.getColorSpace()));
    o.insert(k("bitDepth"), int(io.getBitDepth()));
    o.insert(k("dvi"), QJsonArray{int(io.getDvi().getColorSpaceBit()), int(io.getDvi().getColorRange()),
                                  int(io.getDvi().getConnectorCapacity())});
    o.insert(k("hdcp"), io.getHDCPEncrypted());
    o.insert(k("testPattern"), QJsonArray{double(io.getTestPattern()), io.getTestPatternGrid(),
                                          io.getTestPatternSpeed(), io.getTestPatternBright()});
    o.insert(k("customImageName"), io.getCustomTestImageName());
    return o;
}

void ioFromJson(IOProperty& io, const QJsonObject& o, const Device& device)
{
    io.setKeyNo(uchar(o.value(k("keyNo")).toInt()));
    io.setName(o.value(k("name")).toString());
    io.setIndex(o.value(k("index")).toInt());
    restoreConnectors(io, o.value(k("connectors")), device);
    io.setFrameTiming(toTiming(o.value(k("timing"))));
    io.setMixType(IOProperty::MixType(o.value(k("mixType")).toInt()));
    io.setIntercept(toRect(o.value(k("intercept"))));
    io.setInterceptRatio(toRect(o.value(k("interceptRatio"))));
    io.setInterceptEnable(o.value(k("interceptEnable")).toBool());
    io.setLockEnable(o.value(k("lockEnable")).toBool());
    toColorProperty(o.value(k("color")), io.getColorProperty());
    io.setColorSpace(IOProperty::ColorSpace(o.value(k("colorSpace")).toInt()));
    io.setBitDepth(IOProperty::BitDepth(o.value(k("bitDepth")).toInt(IOProperty::Depth8)));
    const QJsonArray dvi = o.value(k("dvi")).toArray();
    io.getDvi().setColorSpaceBit(DVIOpt::ColorSpaceBit(dvi.at(0).toInt()));
    io.getDvi().setColorRange(DVIOpt::ColorRange(dvi.at(1).toInt()));
    io.getDvi().setConnectorCapacity(DVIOpt::ConnectorCapacity(dvi.at(2).toInt()));
    io.setHDCPEncrypted(o.value(k("hdcp")).toBool());
    const QJsonArray tp = o.value(k("testPattern")).toArray();
    io.setTestPattern(tp.isEmpty() ? IOProperty::kNoTestPattern : quint32(tp.at(0).toDouble()));
    io.setTestPatternGrid(tp.at(1).toInt());
    io.setTestPatternSpeed(tp.at(2).toInt());
    io.setTestPatternBright(tp.at(3).toInt());
    io.setCustomTestImageName(o.value(k("customImageName")).toString());
}

QJsonObject inputToJson(const Input& in)
{
    QJsonObject o = ioToJson(in);
    const MattingParamer m = in.getMattingParam();
    o.insert(k("interlacing"), in.getIsInterlacing());
    o.insert(k("matting"), QJsonArray{m.brightnessThreshold, m.brightnessGain, m.reserved1, m.backgroundThreshold,
                                      m.foregroundThreshold, m.pickX, m.pickY, m.keyRed, m.keyGreen, m.keyBlue,
                                      m.reserved2, int(m.type)});
    o.insert(k("mattingEnable"), in.getEnableMatting());
    o.insert(k("colorMatting"), in.getColorMattingEnable());
    o.insert(k("lightMatting"), in.getLightMattingEnable());
    o.insert(k("ecCommandItem"), in.ECCommandItem::serailize());
    return o;
}

void inputFromJson(Input& in, const QJsonObject& o, const Device& device)
{
    ioFromJson(in, o, device);
    in.setIsInterlacing(o.value(k("interlacing")).toBool());
    const QJsonArray a = o.value(k("matting")).toArray();
    if (a.size() == 12) {
        MattingParamer m;
        m.brightnessThreshold = a[0].toInt();
        m.brightnessGain = a[1].toInt();
        m.reserved1 = a[2].toInt();
        m.backgroundThreshold = a[3].toDouble();
        m.foregroundThreshold = a[4].toDouble();
        m.pickX = a[5].toInt();
        m.pickY = a[6].toInt();
        m.keyRed = a[7].toInt();
        m.keyGreen = a[8].toInt();
        m.keyBlue = a[9].toInt();
        m.reserved2 = a[10].toInt();
        m.type = MattingParamer::EnMattingType(a[11].toInt());
        in.setMattingParam(m);
    }
    in.setEnableMatting(o.value(k("mattingEnable")).toBool());
    in.setColorMattingEnable(o.value(k("colorMatting")).toBool());
    in.setLightMattingEnable(o.value(k("lightMatting")).toBool());
    in.ECCommandItem::unserailize(o.value(k("ecCommandItem")).toObject());
}

QJsonObject outputToJson(const Output& out)
{
    QJsonObject o = ioToJson(out);
    o.insert(k("outputType"), int(out.getOutputType()));
    o.insert(k("orgPoint"), fromPoint(out.getOrgPoint()));
    o.insert(k("order"), fromPair(out.getOrder()));
    o.insert(k("zOrder"), out.getZOrder());
    o.insert(k("outColorSpace"), int(out.getColorSpace()));
    o.insert(k("sampleRate"), int(out.getSampleRate()));
    o.insert(k("sdiType"), int(out.getSDIType()));
    o.insert(k("featherWidth"), out.getFeatherWidth());
    o.insert(k("featherGamma"), out.getFeatherGamma());
    QJsonArray fuse;
    for (const auto& f : out.getBorderFuseList())
        fuse.append(QJsonArray{int(f.getBorderType()), f.getEnable(), f.getWidth(), f.getGamma()});
    o.insert(k("borderFuse"), fuse);
    return o;
}

void outputFromJson(Output& out, const QJsonObject& o, const Device& device)
{
    ioFromJson(out, o, device);
    out.setOutputType(Output::OutputType(o.value(k("outputType")).toInt()));
    out.setOrgPoint(toPoint(o.value(k("orgPoint"))));
    out.setOrder(toPair(o.value(k("order")), qMakePair(-1, -1)));
    out.setZOrder(o.value(k("zOrder")).toInt());
    out.setColorSpace(Output::enumColorSpace(o.value(k("outColorSpace")).toInt()));
    out.setSampleRate(Output::enumSampleRate(o.value(k("sampleRate")).toInt()));
    out.setSDIType(Output::SDIType(o.value(k("sdiType")).toInt()));
    out.setFeatherWidth(o.value(k("featherWidth")).toInt());
    out.setFeatherGamma(o.value(k("featherGamma")).toDouble(2.2));
    if (o.contains(k("borderFuse"))) {
        std::vector<BorderFuse> list;
        for (const QJsonValue& v : o.value(k("borderFuse")).toArray()) {
            const QJsonArray a = v.toArray();
            BorderFuse f(BorderFuse::BorderType(a.at(0).toInt()));
            f.setEnable(a.at(1).toBool());
            f.setWidth(a.at(2).toInt());
            f.setGamma(a.at(3).toDouble());
            list.push_back(f);
        }
        out.setBorderFuse(list);
    }
}

QJsonObject layerToJson(const Layer& l)
{
    QJsonObject o;
    o.insert(k("keyNo"), l.getKeyNo());
    o.insert(k("uniqueNo"), double(l.getUniqueNo()));
    o.insert(k("scene"), int(l.getSceneType()));
    o.insert(k("type"), int(l.getEnumType()));
    o.insert(k("takeFlag"), l.takeFlag());
    o.insert(k("capacity"), int(l.getCapacity()));
    o.insert(k("name"), l.getName());
    o.insert(k("zOrder"), l.getZOrder());
    o.insert(k("defaultColor"), fromColor(l.getDefaultColor()));
    o.insert(k("updateKeyPad"), l.getUpdateKeyPadEnable());
    o.insert(k("windowRect"), fromRect(l.getWindowRect()));
    o.insert(k("orgPoint"), fromPointF(l.getOrgPoint()));
    o.insert(k("originalWindowRect"), fromRect(l.getOriginalWindowRect()));
    o.insert(k("fullScreen"), l.getFullScreen());
    o.insert(k("maskEnable"), l.getMaskEnable());
    o.insert(k("maskRect"), fromRect(l.getMaskRect()));
    o.insert(k("lock"), l.getLock());
    o.insert(k("zoom"), l.getZoom());
    o.insert(k("border"), QJsonArray{int(l.getBorderType()), int(l.getBorderUnitType()), l.getBorderWidth(),
                                     l.getBorderHeight(), fromColor(l.getBorderColor()), l.getBorderLock(),
                                     l.getBorderZoom()});
    o.insert(k("shadow"), QJsonArray{l.getShadowEnable(), fromColor(l.getShadowColor()), fromRect(l.getShadowRect()),
                                     l.getShadowFeather()});
    o.insert(k("backgroundEnable"), l.getBackgroundEnable());
    o.insert(k("frozenEnable"), l.getFrozenEnable());
    o.insert(k("shapeEnable"), l.getShapeEnable());
    o.insert(k("shape"), l.getShape());
    o.insert(k("layerColor"), fromColor(l.getLayerColor()));
    o.insert(k("layerTrans"), l.getLayerTrans());
    o.insert(k("colorBasic"), l.getColorBasic());
    o.insert(k("colorHue"), l.getColorHue());
    o.insert(k("colorSaturation"), l.getColorSaturation());
    o.insert(k("colorBrightness"), fromRgb(l.getColorBrightnessRgb()));
    o.insert(k("colorContrast"), fromRgb(l.getColorContrastRgb()));
    o.insert(k("flip"), int(l.getFlipType()));
    o.insert(k("aspectRatio"), int(l.getAspectRatio()));
    o.insert(k("image"), QJsonArray{l.getMonoEnabled(), l.getReverseEnabled(), l.getHoriImageEnabled(),
                                    l.getVertImageEnabled()});
    o.insert(k("cutoutColor"), fromColor(l.getCutoutColor()));
    const auto source = l.getLayerSource();
    o.insert(k("source"), QJsonArray{int(source.first), source.second});
    QJsonArray crops;
    for (const auto& c : l.getLayerCrops())
        crops.append(QJsonArray{c.inputKeyNo, c.enabled, fromRect(c.crop), fromRect(c.ratio)});
    o.insert(k("crops"), crops);
    Layer& mutableLayer = const_cast<Layer&>(l);
    if (const KeyFrame* kf = mutableLayer.getKeyframe())
        o.insert(k("keyFrame"), QJsonArray{int(kf->getTiming()), kf->getSpeed()});
    else
        o.insert(k("keyFrame"), QJsonValue());
    o.insert(k("ecCommandItem"), l.ECCommandItem::serailize());
    return o;
}

// Reads every value; the source handle is rebuilt from the device when it has one.
void layerFromJson(Layer& l, const QJsonObject& o, const Device* device)
{
    l.setKeyNo(uchar(o.value(k("keyNo")).toInt(255)));
    l.setSceneType(Layer::SceneType(o.value(k("scene")).toInt()));
    l.setEnumType(Layer::Type(o.value(k("type")).toInt()));
    l.setTakeFlag(o.value(k("takeFlag")).toBool());
    l.setCapacity(CapacityMode(o.value(k("capacity")).toInt()));
    l.setName(o.value(k("name")).toString());
    l.setZOrder(o.value(k("zOrder")).toInt());
    l.setDefaultColor(toColor(o.value(k("defaultColor"))));
    l.setUpdateKeyPadEnable(o.value(k("updateKeyPad")).toBool(true));
    l.setWindowRect(toRect(o.value(k("windowRect"))));
    l.setOrgPoint(toPointF(o.value(k("orgPoint"))));
    l.setOriginalWindowRect(toRect(o.value(k("originalWindowRect"))));
    l.setFullScreen(o.value(k("fullScreen")).toBool());
    l.setMaskEnable(o.value(k("maskEnable")).toBool());
    l.setMaskRect(toRect(o.value(k("maskRect"))));
    l.setLock(o.value(k("lock")).toBool());
    l.setZoom(o.value(k("zoom")).toDouble());
    const QJsonArray border = o.value(k("border")).toArray();
    l.setBorderType(Layer::BorderType(border.at(0).toInt()));
    l.setBorderUnitType(Layer::BorderUnitType(border.at(1).toInt()));
    l.setBorderWidth(border.at(2).toInt());
    l.setBorderHeight(border.at(3).toInt());
    l.setBorderColor(toColor(border.at(4)));
    l.setBorderLock(border.at(5).toBool());
    l.setBorderZoom(border.at(6).toDouble());
    const QJsonArray shadow = o.value(k("shadow")).toArray();
    l.setShadowEnable(shadow.at(0).toBool());
    l.setshadowColor(toColor(shadow.at(1)));
    l.setShadowRect(toRect(shadow.at(2)));
    l.setShadowFeather(shadow.at(3).toInt());
    l.setBackgroundEnable(o.value(k("backgroundEnable")).toBool());
    l.setFrozenEnable(o.value(k("frozenEnable")).toBool());
    l.setShapeEnable(o.value(k("shapeEnable")).toBool());
    l.setShape(o.value(k("shape")).toInt());
    l.setLayerColor(toColor(o.value(k("layerColor"))));
    l.setLayerTrans(o.value(k("layerTrans")).toInt());
    l.setColorBasic(o.value(k("colorBasic")).toBool());
    l.setColorHue(o.value(k("colorHue")).toInt());
    l.setColorSaturation(o.value(k("colorSaturation")).toInt(50));
    l.setColorBrightnessRgb(toRgb(o.value(k("colorBrightness"))));
    l.setColorContrastRgb(toRgb(o.value(k("colorContrast"))));
    l.setFlipType(Layer::FlipType(o.value(k("flip")).toInt()));
    l.setAspectRatio(Layer::AspectRatioType(o.value(k("aspectRatio")).toInt(Layer::Ratio16_9)));
    const QJsonArray image = o.value(k("image")).toArray();
    l.setMonoEnabled(image.at(0).toBool());
    l.setReverseEnabled(image.at(1).toBool());
    l.setHorImageEnabled(image.at(2).toBool());
    l.setVertImageEnabled(image.at(3).toBool());
    l.setCutoutColor(toColor(o.value(k("cutoutColor"))));
    for (const QJsonValue& v : o.value(k("crops")).toArray()) {
        const QJsonArray c = v.toArray();
        Layer::LayerInputCrop crop;
        crop.inputKeyNo = quint8(c.at(0).toInt());
        crop.enabled = quint8(c.at(1).toInt());
        crop.crop = toRect(c.at(2));
        crop.ratio = toRect(c.at(3));
        l.setLayerSource(Layer::PassiveSource, crop.inputKeyNo, crop);
    }
    const QJsonArray source = o.value(k("source")).toArray();
    const auto type = Layer::LayerSourceType(source.at(0).toInt());
    const uchar key = uchar(source.at(1).toInt());
    l.setLayerSource(type, key);
    if (type == Layer::InputSource && device)
        l.setLayerSourceRefrence(device->findInput(key));
    const QJsonArray kf = o.value(k("keyFrame")).toArray();
    if (kf.size() == 2) {
        KeyFrame frame;
        frame.setTiming(KeyFrame::timing(kf.at(0).toInt()));
        frame.setSpeed(kf.at(1).toDouble());
        l.setKeyframe(frame);
    } else {
        l.clearKeyframe();
    }
    l.clearECKeyPageNo();
    l.ECCommandItem::unserailize(o.value(k("ecCommandItem")).toObject());
}

QJsonObject screenBaseToJson(const ScreenBase& s)
{
    QJsonObject o;
    o.insert(k("keyNo"), s.getKeyNo());
    o.insert(k("name"), s.getName());
    o.insert(k("screenType"), int(s.getScreenType()));
    o.insert(k("rect"), fromRect(s.rect()));
    o.insert(k("mosaicRect"), fromRect(s.getScreenMosaicRect()));
    o.insert(k("windowPos"), fromPoint(s.getWindowPos()));
    o.insert(k("frame"), fromSize(s.getFrameRate()));
    o.insert(k("refreshRate"), double(s.getRefreshRate()));
    o.insert(k("color"), fromColorProperty(s.getColorProperty()));
    o.insert(k("testPattern"), QJsonArray{double(s.getTestPattern()), s.getTestPatternGrid(), s.getTestPatternSpeed(),
                                          s.getTestPatternBright()});
    o.insert(k("operationTarget"), int(s.getOperationTarget()));
    o.insert(k("followedPreset"), s.getFollowedPreset());
    QJsonArray outputs;
    for (const auto& out : s.getOutputs())
        if (Output* o2 = out.data())
            outputs.append(o2->getKeyNo());
    o.insert(k("outputs"), outputs);
    o.insert(k("ecCommandItem"), s.ECCommandItem::serailize());
    return o;
}

void screenBaseFromJson(ScreenBase& s, const QJsonObject& o, const Device& device)
{
    s.setScreenType(ScreenBase::ScreenType(o.value(k("screenType")).toInt(s.getScreenType())));
    s.setRect(toRect(o.value(k("rect"))));
    s.setScreenMosaicRect(toRect(o.value(k("mosaicRect"))));
    s.setWindowPos(toPoint(o.value(k("windowPos"))));
    s.setFrameRate(toSize(o.value(k("frame"))));
    s.setRefreshRate(float(o.value(k("refreshRate")).toDouble(60.0)));
    toColorProperty(o.value(k("color")), s.getColorProperty());
    const QJsonArray tp = o.value(k("testPattern")).toArray();
    s.setTestPattern(tp.isEmpty() ? IOProperty::kNoTestPattern : quint32(tp.at(0).toDouble()));
    s.setTestPatternGrid(tp.at(1).toInt());
    s.setTestPatternSpeed(tp.at(2).toInt());
    s.setTestPatternBright(tp.at(3).toInt());
    s.setOperationTarget(ScreenBase::OperationTarget(o.value(k("operationTarget")).toInt(ScreenBase::TargetPVW)));
    s.setFollowedPreset(o.value(k("followedPreset")).toBool());
    for (const QJsonValue& v : o.value(k("outputs")).toArray())
        s.addOutput(device.findOutput(uchar(v.toInt())));
    s.clearECKeyPageNo();
    s.ECCommandItem::unserailize(o.value(k("ecCommandItem")).toObject());
}

int materialKey(const weak_materail& m)
{
    return m.data() ? m.data()->getKeyNo() : -1;
}

QJsonObject auxLayerToJson(const AuxLayer& l)
{
    QJsonObject o;
    o.insert(k("keyNo"), l.getKeyNo());
    o.insert(k("name"), l.getName());
    o.insert(k("scene"), int(l.getSceneType()));
    o.insert(k("windowRect"), fromRect(l.getWindowRect()));
    o.insert(k("sourceType"), int(l.getSourceType()));
    o.insert(k("sourceId"), l.getSourceId());
    return o;
}

void auxLayerFromJson(AuxLayer& l, const QJsonObject& o, const Device* device)
{
    l.setKeyNo(uchar(o.value(k("keyNo")).toInt(255)));
    l.setName(o.value(k("name")).toString());
    l.setWindowRect(toRect(o.value(k("windowRect"))));
    const auto type = AuxLayer::SourceType(o.value(k("sourceType")).toInt());
    const uchar id = uchar(o.value(k("sourceId")).toInt(255));
    if (device && type == AuxLayer::InputSource)
        l.setLayerSourceRefrence(device->findInput(id));
    else if (device)
        l.setLayerSourceRefrence(device->findScreen(id), type);
    l.setSourceType(type);
    l.setSourceId(id);
    l.setSceneType(AuxLayer::SceneType(o.value(k("scene")).toInt()));
}

} // namespace

// A screen's private lists are restored exactly (unique numbers and PGM source keys).
class ScreenSerializer
{
public:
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
        QJsonArray pvw;
        for (const auto& l : s.m_pvw)
            pvw.append(double(l->getUniqueNo()));
        o.insert(k("pvw"), pvw);
        QJsonArray pgm;
        for (const auto& p : s.m_pgm)
            pgm.append(QJsonArray{double(p.first->getUniqueNo()), p.second});
        o.insert(k("pgm"), pgm);
        o.insert(k("nextUniqueNo"), double(s.m_nextUniqueNo));
        o.insert(k("materials"), QJsonArray{materialKey(s.m_pvwBKG), materialKey(s.m_pgmBKG), materialKey(s.m_pvwLogo),
                                            materialKey(s.m_pgmLogo)});
        o.insert(k("logoPos"), QJsonArray{fromPoint(s.m_pvwLogoPos), fromPoint(s.m_pgmLogoPos)});
        return o;
    }

    static void fromJson(Screen& s, const QJsonObject& o, const Device& device)
    {
        screenBaseFromJson(s, o, device);
        const auto grid = toPair(o.value(k("grid")), qMakePair(1, 1));
        s.setGrid(grid.first, grid.second);
        const QJsonArray e = o.value(k("effect")).toArray();
        s.setSwitchEffect(ScreenswitchEffect(ScreenswitchEffect::Type(e.at(0).toInt()), e.at(1).toDouble(0.5),
                                             ScreenswitchEffect::TimeLine(e.at(2).toInt())));
        s.setZOrder(o.value(k("zOrder")).toInt());
        const QJsonArray flags = o.value(k("flags")).toArray();
        s.setFtbEnable(flags.at(0).toBool());
        s.setPGMFrozen(flags.at(1).toBool());
        s.setFrozen(flags.at(2).toBool());
        s.setPGMEditEnable(flags.at(3).toBool());
        const QJsonArray physical = o.value(k("physical")).toArray();
        s.setPhysicalScreenSize(toSize(physical.at(0)));
        s.setPhysicalScreenUnit(ScreenBase::UnitType(physical.at(1).toInt()));
        s.setPhysicalScreenEnable(physical.at(2).toBool());
        for (const QJsonValue& v : o.value(k("layers")).toArray()) {
            const QJsonObject lo = v.toObject();
            auto layer = s.addLayer();
            layerFromJson(*layer, lo, &device);
            layer->setSceneType(Layer::NoScene);
            layer->setUniqueNo(uint(lo.value(k("uniqueNo")).toDouble()));
        }
        for (const QJsonValue& v : o.value(k("pvw")).toArray())
            s.bind2PVW(s.findLayerByUniqueNo(uint(v.toDouble())));
        for (const QJsonValue& v : o.value(k("pgm")).toArray()) {
            const QJsonArray p = v.toArray();
            auto layer = s.findLayerByUniqueNo(uint(p.at(0).toDouble()));
            if (!layer)
                continue;
            s.bind2PGM(layer);
            s.m_pgm.back().second = uchar(p.at(1).toInt());
        }
        s.m_nextUniqueNo = std::max<uint>(s.m_nextUniqueNo, uint(o.value(k("nextUniqueNo")).toDouble()));
        const QJsonArray m = o.value(k("materials")).toArray();
        const auto bkg = [&](int i) { return m.at(i).toInt(-1) < 0 ? weak_materail() : device.findBKG(uchar(m.at(i).toInt())); };
        const auto logo = [&](int i) { return m.at(i).toInt(-1) < 0 ? weak_materail() : device.findLogo(uchar(m.at(i).toInt())); };
        s.bindBKG2PVW(bkg(0));
        s.bindBKG2PGM(bkg(1));
        s.bindLogo2PVW(logo(2));
        s.bindLogo2PGM(logo(3));
        const QJsonArray pos = o.value(k("logoPos")).toArray();
        s.setPVWLogoPos(toPoint(pos.at(0)));
        s.setPGMLogoPos(toPoint(pos.at(1)));
    }
};

namespace {

QJsonObject auxScreenToJson(const AuxScreen& s)
{
    QJsonObject o = screenBaseToJson(s);
    const auto layers = s.getLayers();
    QJsonArray all;
    for (const auto& l : layers)
        all.append(auxLayerToJson(*l));
    o.insert(k("layers"), all);
    const auto indexes = [&](const std::vector<std::shared_ptr<AuxLayer>>& list) {
        QJsonArray a;
        for (const auto& l : list)
            a.append(int(std::find(layers.begin(), layers.end(), l) - layers.begin()));
        return a;
    };
    o.insert(k("pvw"), indexes(s.getPVWLayers()));
    o.insert(k("pgm"), indexes(s.getPGMLayers()));
    return o;
}

void auxScreenFromJson(AuxScreen& s, const QJsonObject& o, const Device& device)
{
    screenBaseFromJson(s, o, device);
    std::vector<std::shared_ptr<AuxLayer>> layers;
    for (const QJsonValue& v : o.value(k("layers")).toArray()) {
        auto layer = s.addLayer();
        auxLayerFromJson(*layer, v.toObject(), &device);
        layer->setSceneType(AuxLayer::NoScene);
        layers.push_back(layer);
    }
    for (const QJsonValue& v : o.value(k("pvw")).toArray())
        if (v.toInt() >= 0 && v.toInt() < int(layers.size()))
            s.bind2PVW(layers[size_t(v.toInt())]);
    for (const QJsonValue& v : o.value(k("pgm")).toArray())
        if (v.toInt() >= 0 && v.toInt() < int(layers.size()))
            s.bind2PGM(layers[size_t(v.toInt())]);
}

QJsonObject materialToJson(const Materail& m)
{
    QJsonObject o;
    o.insert(k("keyNo"), m.getKeyNo());
    o.insert(k("name"), m.getName());
    o.insert(k("size"), fromSize(m.size()));
    o.insert(k("thumbKey"), m.thumbKey());
    o.insert(k("imageKey"), m.imageKey());
    return o;
}

void materialFromJson(Materail& m, const QJsonObject& o)
{
    m.setName(o.value(k("name")).toString());
    m.setSize(toSize(o.value(k("size"))));
    m.setThumbKey(o.value(k("thumbKey")).toString());
    m.setImageKey(o.value(k("imageKey")).toString());
}

QJsonObject presetToJson(const Preset& p)
{
    QJsonObject o;
    o.insert(k("keyNo"), p.getKeyNo());
    o.insert(k("name"), p.getPresetName());
    o.insert(k("type"), int(p.getPresetType()));
    o.insert(k("startTime"), p.getStartTime());
    QJsonArray screens;
    for (const auto& e : p.getScreenElements()) {
        QJsonArray layers;
        for (const auto& l : e.m_layers)
            if (l)
                layers.append(layerToJson(*l));
        screens.append(QJsonObject{{k("keyNo"), e.m_keyNo},
                                   {k("frame"), fromSize(e.m_frame)},
                                   {k("rows"), e.m_rows},
                                   {k("cols"), e.m_cols},
                                   {k("layers"), layers},
                                   {k("bkgKey"), e.m_bkgKey},
                                   {k("logoKey"), e.m_logoKey},
                                   {k("pvwLogoPos"), fromPoint(e.m_pvwLogoPos)},
                                   {k("pgmLogoPos"), fromPoint(e.m_pgmLogoPos)}});
    }
    o.insert(k("screens"), screens);
    QJsonArray aux;
    for (const auto& e : p.getAuxScreenElement()) {
        QJsonArray layers;
        for (const auto& l : e.m_layers)
            if (l)
                layers.append(auxLayerToJson(*l));
        aux.append(QJsonObject{{k("keyNo"), e.m_keyNo}, {k("outputCount"), e.m_outputCount}, {k("layers"), layers}});
    }
    o.insert(k("auxScreens"), aux);
    o.insert(k("ecCommandItem"), p.ECCommandItem::serailize());
    return o;
}

void presetFromJson(Preset& p, const QJsonObject& o, const Device& device)
{
    p.setPresetName(o.value(k("name")).toString());
    p.setStartTime(o.value(k("startTime")).toString());
    QList<PresetScreenElement> screens;
    for (const QJsonValue& v : o.value(k("screens")).toArray()) {
        const QJsonObject so = v.toObject();
        PresetScreenElement e;
        e.m_keyNo = uchar(so.value(k("keyNo")).toInt());
        e.m_frame = toSize(so.value(k("frame")));
        e.m_rows = so.value(k("rows")).toInt();
        e.m_cols = so.value(k("cols")).toInt();
        for (const QJsonValue& lv : so.value(k("layers")).toArray()) {
            auto layer = std::make_shared<Layer>();
            layerFromJson(*layer, lv.toObject(), &device);
            layer->setUniqueNo(uint(lv.toObject().value(k("uniqueNo")).toDouble()));
            e.m_layers.push_back(layer);
        }
        e.m_bkgKey = so.value(k("bkgKey")).toInt(255);
        e.m_logoKey = so.value(k("logoKey")).toInt(255);
        if (e.m_bkgKey != 255)
            e.m_bkg = device.findBKG(uchar(e.m_bkgKey));
        if (e.m_logoKey != 255)
            e.m_logo = device.findLogo(uchar(e.m_logoKey));
        e.m_pvwLogoPos = toPoint(so.value(k("pvwLogoPos")));
        e.m_pgmLogoPos = toPoint(so.value(k("pgmLogoPos")));
        screens.append(e);
    }
    p.initPreset(screens);
    QList<PresetAuxScreenElement> aux;
    for (const QJsonValue& v : o.value(k("auxScreens")).toArray()) {
        const QJsonObject ao = v.toObject();
        PresetAuxScreenElement e;
        e.m_keyNo = uchar(ao.value(k("keyNo")).toInt());
        e.m_outputCount = uchar(ao.value(k("outputCount")).toInt());
        for (const QJsonValue& lv : ao.value(k("layers")).toArray()) {
            auto layer = std::make_shared<AuxLayer>();
            auxLayerFromJson(*layer, lv.toObject(), &device);
            e.m_layers.push_back(layer);
        }
        aux.append(e);
    }
    p.initAuxParameter(aux);
    p.clearECKeyPageNo();
    p.ECCommandItem::unserailize(o.value(k("ecCommandItem")).toObject());
}

QJsonObject mvrToJson(const MVR& mvr)
{
    QJsonObject o = outputToJson(mvr);
    o.insert(k("span"), fromSize(mvr.getMVRRowColSpan()));
    o.insert(k("background"), fromColor(mvr.getBackgroundColor()));
    QJsonArray items;
    for (const auto& i : mvr.getItems()) {
        int sourceKey = -1;
        if (Input* in = i->getInputSource())
            sourceKey = in->getKeyNo();
        else if (auto screen = i->getSourceScreen())
            sourceKey = screen->getKeyNo();
        items.append(QJsonObject{{k("type"), int(i->getType())},
                                 {k("sourceKey"), sourceKey},
                                 {k("windowKey"), i->getWindowKeyNo()},
                                 {k("rect"), fromRect(i->getWindowRect())},
                                 {k("orgPoint"), fromPoint(i->getOrgPoint())},
                                 {k("sizeMode"), int(i->getWindowSizeMode())},
                                 {k("selectEnable"), i->getSelectEnable()},
                                 {k("border"), QJsonArray{fromColor(i->getBorderColor()), i->getBorderWidth(),
                                                          i->getBorderHeight()}},
                                 {k("umd"), QJsonArray{i->getUMD(), i->getUMDEnable(), fromColor(i->getUMDColor()),
                                                       fromRect(i->getUMDWindowRect()),
                                                       fromSize(i->getMinimalUMDSize())}}});
    }
    o.insert(k("items"), items);
    return o;
}

void mvrFromJson(MVR& mvr, const QJsonObject& o, const Device& device)
{
    outputFromJson(mvr, o, device);
    mvr.setMVRRowColSpan(o.contains(k("span")) ? toSize(o.value(k("span"))) : QSize(6, 6));
    mvr.setBackgroundColor(toColor(o.value(k("background"))));
    for (const QJsonValue& v : o.value(k("items")).toArray()) {
        const QJsonObject io = v.toObject();
        auto item = mvr.add();
        const auto type = MVRItem::Type(io.value(k("type")).toInt(MVRItem::InvalidWindow));
        const int sourceKey = io.value(k("sourceKey")).toInt(-1);
        if (type == MVRItem::InputWindow && sourceKey >= 0)
            item->setPtr(device.findInput(uchar(sourceKey)));
        else if ((type == MVRItem::PGMWindow || type == MVRItem::PVWWindow) && sourceKey >= 0)
            item->setPtr(device.findScreen(uchar(sourceKey)), type);
        item->setType(type);
        item->setWindowKeyNo(uchar(io.value(k("windowKey")).toInt()));
        item->setWindowRect(toRect(io.value(k("rect"))));
        item->setOrgPoint(toPoint(io.value(k("orgPoint"))));
        item->setWindowSizeMode(MVRItem::WindowSizeMode(io.value(k("sizeMode")).toInt()));
        item->setSelectEnable(io.value(k("selectEnable")).toBool(true));
        const QJsonArray border = io.value(k("border")).toArray();
        item->setBorderColor(toColor(border.at(0)));
        item->setBorderWidth(border.at(1).toInt());
        item->setBorderHeight(border.at(2).toInt());
        const QJsonArray umd = io.value(k("umd")).toArray();
        item->setUMD(umd.at(0).toString());
        item->setUMDEnable(umd.at(1).toBool());
        item->setUMDColor(toColor(umd.at(2)));
        item->setUMDWindowRect(toRect(umd.at(3)));
        item->setMinimalUMDSize(toSize(umd.at(4)));
    }
}

} // namespace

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
    o.insert(k("mvrs"), QJsonArray{mvrToJson(*m_mvrs[0].get()), mvrToJson(*m_mvrs[1].get())});
    return o;
}

// Each structural change takes the write lock itself: a thread that holds the write
// lock cannot take the read lock the list getters use.
void Device::unserailize(const QJsonObject& o)
{
    clearAll(false);
    setModelID(quint16(o.value(k("modelId")).toInt()));
    setId(uchar(o.value(k("id")).toInt()));
    setName(o.value(k("name")).toString());
    setSN(o.value(k("sn")).toString());
    setIPAddress(o.value(k("ip")).toString());
    setNetMask(o.value(k("mask")).toString());
    setGateWay(o.value(k("gateway")).toString());
    setMAC(o.value(k("mac")).toString());
    setCommunicationProtocol(o.value(k("protocol")).toDouble(1.0));
    const QJsonObject genlock = o.value(k("genlock")).toObject();
    setGenlockEnabled(genlock.value(k("enabled")).toBool());
    setGenLockValue(GenLockEnum(genlock.value(k("value")).toInt()));
    setSyncInpurID(uchar(genlock.value(k("syncInput")).toInt()));
    setGenlockOnEnum(genlock.value(k("state")).toInt());
    setSwapPgmPvw(o.value(k("swapPgmPvw")).toBool());
    setMVREnabled(o.value(k("mvrEnabled")).toBool());
    setDeviceResetOrder(DevicResetOrder(o.value(k("resetOrder")).toInt(NoReset)));

    const QJsonArray slotList = o.value(k("slots")).toArray();
    for (const QJsonValue& v : slotList) {
        const QJsonObject so = v.toObject();
        auto slot = addSlot(so.value(k("pos")).toInt(), Slot::Type(so.value(k("type")).toInt()),
                            quint16(so.value(k("modelId")).toInt()));
        slot->setOnline(Slot::SlotStatusType(so.value(k("online")).toInt()));
        slot->setSlotCapacityEnum(quint8(so.value(k("capacity")).toInt()));
        slot->setVPU(so.value(k("isVPU")).toBool());
        for (const QJsonValue& cv : so.value(k("connectors")).toArray()) {
            const QJsonObject co = cv.toObject();
            auto c = slot->addConnector();
            c->setPosition(uchar(co.value(k("position")).toInt()));
            c->setNumber(uchar(co.value(k("number")).toInt()));
            c->setType(ConnectorType(co.value(k("type")).toInt()));
            c->setInterfaceId(uchar(co.value(k("interfaceId")).toInt()));
            c->setCapacityMode(CapacityMode(co.value(k("capacity")).toInt()));
            c->setWorkMode(WorkMode(co.value(k("workMode")).toInt()));
            c->setMargin(uint(co.value(k("margin")).toDouble()));
            c->setPrintKeyNo(co.value(k("printKeyNo")).toInt());
            c->setVisible(co.value(k("visible")).toBool(true));
            c->setEnabled(co.value(k("enabled")).toBool(true));
            if (co.value(k("used")).toBool())
                c->tryUse();
            c->setFrameRate(toSize(co.value(k("frame"))));
            c->setRefreshRate(float(co.value(k("refreshRate")).toDouble()));
            const QJsonArray actual = co.value(k("actual")).toArray();
            c->setActualFrameRate(toSize(actual.at(0)));
            c->setActualRefresh(float(actual.at(1).toDouble()));
            c->setActived(actual.at(2).toBool());
            c->setStatus(co.value(k("status")).toInt());
        }
    }
    for (const QJsonValue& v : slotList) {
        const QJsonObject so = v.toObject();
        auto slot = getSlot(so.value(k("pos")).toInt());
        for (const QJsonValue& p : so.value(k("vpus")).toArray())
            slot->addVPU(getSlot(p.toInt()));
    }

    for (const QJsonValue& v : o.value(k("inputs")).toArray()) {
        auto in = Strell::object_container<Input>::create();
        inputFromJson(*in.get(), v.toObject(), *this);
        addInput(in);
    }
    for (const QJsonValue& v : o.value(k("outputs")).toArray()) {
        auto out = Strell::object_container<Output>::create();
        outputFromJson(*out.get(), v.toObject(), *this);
        addOutput(out);
    }
    for (const QJsonValue& v : o.value(k("bkgs")).toArray()) {
        const auto m = addBKG(uchar(v.toObject().value(k("keyNo")).toInt()));
        if (m.data())
            materialFromJson(*m.data(), v.toObject());
    }
    for (const QJsonValue& v : o.value(k("logos")).toArray()) {
        const auto m = addLogo(uchar(v.toObject().value(k("keyNo")).toInt()));
        if (m.data())
            materialFromJson(*m.data(), v.toObject());
    }
    for (const QJsonValue& v : o.value(k("screens")).toArray()) {
        const QJsonObject so = v.toObject();
        auto screen = addScreen(true, uchar(so.value(k("keyNo")).toInt()), so.value(k("name")).toString());
        if (screen)
            ScreenSerializer::fromJson(*screen, so, *this);
    }
    for (const QJsonValue& v : o.value(k("auxScreens")).toArray()) {
        const QJsonObject so = v.toObject();
        auto screen = addAuxScreen(true, uchar(so.value(k("keyNo")).toInt()), so.value(k("name")).toString());
        if (screen)
            auxScreenFromJson(*screen, so, *this);
    }
    for (const QJsonValue& v : o.value(k("presets")).toArray()) {
        const QJsonObject po = v.toObject();
        auto preset = addPreset(quint16(po.value(k("keyNo")).toInt()), Preset::PresetType(po.value(k("type")).toInt()));
        presetFromJson(*preset, po, *this);
    }
    const QJsonArray mvrs = o.value(k("mvrs")).toArray();
    for (int i = 0; i < 2 && i < mvrs.size(); ++i)
        mvrFromJson(*m_mvrs[i].get(), mvrs.at(i).toObject(), *this);
}

} // namespace Model
