// The device description as JSON: Device::serailize and Device::unserailize. References
// between objects are stored as key numbers and rebuilt on reading: layer sources and
// MVR/AUX sources by input key or (screen key, bus), screen outputs by output key,
// materials by material key, connectors by (slot position, connector position).

#include "jsonvalues.h"

#include <model/connector.h>
#include <model/device.h>

#include <QDebug>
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

void restoreConnectors(IOProperty& io, const In& list, const Device& device)
{
    io.clearConnectors();
    const int n = list.count();
    for (int i = 0; i < n; ++i) {
        const In pair = list[i];
        pair.requireEntries(2);
        const auto slot = device.getSlot(pair[0].toByte());
        const auto connector = slot ? slot->getConnector(pair[1].toByte()) : nullptr;
        if (connector)
            io.addConnector(slot, connector);
    }
}

// The console binding of an object: (page, key) pairs, LED and display text.
void readCommandItem(ECCommandItem& item, const In& o)
{
    const In pages = o["keyPages"];
    if (pages.present()) {
        item.clearECKeyPageNo();
        const int n = pages.count(1024);
        for (int i = 0; i < n; ++i) {
            pages[i].requireEntries(2);
            item.setECKeyPageNo(qMakePair(unsigned(pages[i][0].toUInt()), unsigned(pages[i][1].toUInt())));
        }
    }
    if (o["ledBlink"].present())
        item.setIsLedBlink(o["ledBlink"].toBool());
    if (o["ledColor"].present())
        item.setLedColor(o["ledColor"].toEnum(Led_Red, Led_Purple, Led_Red));
    if (o["oledText"].present())
        item.setOledText(o["oledText"].toText());
}

CapacityMode toCapacity(const In& v)
{
    const int mode = v.toByte(SL);
    if (mode > K4 && mode != InvalidCapacity)
        v.fail(QStringLiteral("%1 is not a capacity mode").arg(mode));
    return CapacityMode(mode);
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

void ioFromJson(IOProperty& io, const In& o, const Device& device)
{
    io.setKeyNo(o["keyNo"].toByte());
    io.setName(o["name"].toText());
    io.setIndex(o["index"].toInt());
    restoreConnectors(io, o["connectors"], device);
    io.setFrameTiming(o["timing"].toTiming());
    io.setMixType(o["mixType"].toEnum(IOProperty::Mix1x1, IOProperty::MixUnknown, IOProperty::Mix1x1));
    io.setIntercept(o["intercept"].toRect());
    io.setInterceptRatio(o["interceptRatio"].toRect());
    io.setInterceptEnable(o["interceptEnable"].toBool());
    io.setLockEnable(o["lockEnable"].toBool());
    o["color"].toColorProperty(io.getColorProperty());
    io.setColorSpace(o["colorSpace"].toEnum(IOProperty::RGBFull, IOProperty::SMPTEReduced, IOProperty::RGBFull));
    io.setBitDepth(o["bitDepth"].toEnum(IOProperty::Depth12, IOProperty::Depth8, IOProperty::Depth8));
    const In dvi = o["dvi"];
    dvi.hasEntries(3);
    io.getDvi().setColorSpaceBit(dvi[0].toEnum(DVIOpt::Bit8, DVIOpt::Bit12, DVIOpt::Bit8));
    io.getDvi().setColorRange(dvi[1].toEnum(DVIOpt::Full, DVIOpt::Limited, DVIOpt::Full));
    io.getDvi().setConnectorCapacity(dvi[2].toEnum(DVIOpt::SingleLink, DVIOpt::DualLink, DVIOpt::SingleLink));
    io.setHDCPEncrypted(o["hdcp"].toBool());
    const In tp = o["testPattern"];
    tp.hasEntries(4);
    io.setTestPattern(tp[0].toUInt(IOProperty::kNoTestPattern));
    io.setTestPatternGrid(tp[1].toInt());
    io.setTestPatternSpeed(tp[2].toInt());
    io.setTestPatternBright(tp[3].toInt());
    io.setCustomTestImageName(o["customImageName"].toText());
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

void inputFromJson(Input& in, const In& o, const Device& device)
{
    ioFromJson(in, o, device);
    in.setIsInterlacing(o["interlacing"].toBool());
    const In a = o["matting"];
    if (a.hasEntries(12)) {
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
        m.type = a[11].toEnum(MattingParamer::Brightness, MattingParamer::Colour, MattingParamer::Brightness);
        in.setMattingParam(m);
    }
    in.setEnableMatting(o["mattingEnable"].toBool());
    in.setColorMattingEnable(o["colorMatting"].toBool());
    in.setLightMattingEnable(o["lightMatting"].toBool());
    readCommandItem(in, o["ecCommandItem"]);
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

void outputFromJson(Output& out, const In& o, const Device& device)
{
    ioFromJson(out, o, device);
    out.setOutputType(o["outputType"].toEnum(Output::ScreenOutput, Output::AuxOutput, Output::ScreenOutput));
    out.setOrgPoint(o["orgPoint"].toPoint());
    out.setOrder(o["order"].toPair(qMakePair(-1, -1)));
    out.setZOrder(o["zOrder"].toInt());
    out.setColorSpace(o["outColorSpace"].toEnum(Output::RGB, Output::YCbCr, Output::RGB));
    out.setSampleRate(o["sampleRate"].toEnum(Output::Sample444, Output::Sample422, Output::Sample444));
    out.setSDIType(o["sdiType"].toEnum(Output::SDI3GA, Output::SDISD, Output::SDI3GA));
    out.setFeatherWidth(o["featherWidth"].toInt());
    out.setFeatherGamma(o["featherGamma"].toDouble(2.2));
    const In fuse = o["borderFuse"];
    if (fuse.present()) {
        std::vector<BorderFuse> list;
        const int n = fuse.count(4);
        for (int i = 0; i < n; ++i) {
            const In a = fuse[i];
            a.requireEntries(4);
            BorderFuse f(a[0].toEnum(BorderFuse::Top, BorderFuse::Right, BorderFuse::Top));
            f.setEnable(a[1].toBool());
            f.setWidth(a[2].toInt());
            f.setGamma(a[3].toDouble());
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
void layerFromJson(Layer& l, const In& o, const Device* device)
{
    l.setKeyNo(o["keyNo"].toByte(255));
    l.setSceneType(o["scene"].toEnum(Layer::NoScene, Layer::PVWScene, Layer::NoScene));
    l.setEnumType(o["type"].toEnum(Layer::MixLayer, Layer::SingleLayer, Layer::MixLayer));
    l.setTakeFlag(o["takeFlag"].toBool());
    l.setCapacity(toCapacity(o["capacity"]));
    l.setName(o["name"].toText());
    l.setZOrder(o["zOrder"].toInt());
    l.setDefaultColor(o["defaultColor"].toColor());
    l.setUpdateKeyPadEnable(o["updateKeyPad"].toBool(true));
    l.setWindowRect(o["windowRect"].toRect());
    l.setOrgPoint(o["orgPoint"].toPointF());
    l.setOriginalWindowRect(o["originalWindowRect"].toRect());
    l.setFullScreen(o["fullScreen"].toBool());
    l.setMaskEnable(o["maskEnable"].toBool());
    l.setMaskRect(o["maskRect"].toRect());
    l.setLock(o["lock"].toBool());
    l.setZoom(o["zoom"].toDouble());
    const In border = o["border"];
    border.hasEntries(7);
    l.setBorderType(border[0].toEnum(Layer::BorderNone, Layer::BorderHaloIn, Layer::BorderNone));
    l.setBorderUnitType(border[1].toEnum(Layer::BorderPixel, Layer::BorderPercent, Layer::BorderPixel));
    l.setBorderWidth(border[2].toInt());
    l.setBorderHeight(border[3].toInt());
    l.setBorderColor(border[4].toColor());
    l.setBorderLock(border[5].toBool());
    l.setBorderZoom(border[6].toDouble());
    const In shadow = o["shadow"];
    shadow.hasEntries(4);
    l.setShadowEnable(shadow[0].toBool());
    l.setshadowColor(shadow[1].toColor());
    l.setShadowRect(shadow[2].toRect());
    l.setShadowFeather(shadow[3].toInt());
    l.setBackgroundEnable(o["backgroundEnable"].toBool());
    l.setFrozenEnable(o["frozenEnable"].toBool());
    l.setShapeEnable(o["shapeEnable"].toBool());
    l.setShape(o["shape"].toInt());
    l.setLayerColor(o["layerColor"].toColor());
    l.setLayerTrans(o["layerTrans"].toInt());
    l.setColorBasic(o["colorBasic"].toBool());
    l.setColorHue(o["colorHue"].toInt());
    l.setColorSaturation(o["colorSaturation"].toInt(50));
    l.setColorBrightnessRgb(o["colorBrightness"].toRgb());
    l.setColorContrastRgb(o["colorContrast"].toRgb());
    l.setFlipType(o["flip"].toEnum(Layer::FlipNone, Layer::FlipDiagonal, Layer::FlipNone));
    l.setAspectRatio(o["aspectRatio"].toEnum(Layer::Ratio1_1, Layer::RatioCustom, Layer::Ratio16_9));
    const In image = o["image"];
    image.hasEntries(4);
    l.setMonoEnabled(image[0].toBool());
    l.setReverseEnabled(image[1].toBool());
    l.setHorImageEnabled(image[2].toBool());
    l.setVertImageEnabled(image[3].toBool());
    l.setCutoutColor(o["cutoutColor"].toColor());
    const In crops = o["crops"];
    const int cropCount = crops.count();
    for (int i = 0; i < cropCount; ++i) {
        const In c = crops[i];
        c.requireEntries(4);
        Layer::LayerInputCrop crop;
        crop.inputKeyNo = c[0].toByte();
        crop.enabled = c[1].toByte();
        crop.crop = c[2].toRect();
        crop.ratio = c[3].toRect();
        l.setLayerSource(Layer::PassiveSource, crop.inputKeyNo, crop);
    }
    const In source = o["source"];
    source.hasEntries(2);
    const auto type = source[0].toEnum(Layer::PassiveSource, Layer::InputSource, Layer::PassiveSource);
    const uchar key = source[1].toByte();
    l.setLayerSource(type, key);
    if (type == Layer::InputSource && device)
        l.setLayerSourceRefrence(device->findInput(key));
    const In kf = o["keyFrame"];
    if (kf.hasEntries(2)) {
        KeyFrame frame;
        frame.setTiming(kf[0].toEnum(KeyFrame::Timing0, KeyFrame::Timing3, KeyFrame::Timing0));
        frame.setSpeed(kf[1].toDouble());
        l.setKeyframe(frame);
    } else {
        l.clearKeyframe();
    }
    l.clearECKeyPageNo();
    readCommandItem(l, o["ecCommandItem"]);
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

void screenBaseFromJson(ScreenBase& s, const In& o, const Device& device)
{
    s.setScreenType(o["screenType"].toEnum(ScreenBase::NormalScreen, ScreenBase::SuperScreen, s.getScreenType()));
    s.setRect(o["rect"].toRect());
    s.setScreenMosaicRect(o["mosaicRect"].toRect());
    s.setWindowPos(o["windowPos"].toPoint());
    s.setFrameRate(o["frame"].toSize());
    s.setRefreshRate(float(o["refreshRate"].toDouble(60.0)));
    o["color"].toColorProperty(s.getColorProperty());
    const In tp = o["testPattern"];
    tp.hasEntries(4);
    s.setTestPattern(tp[0].toUInt(IOProperty::kNoTestPattern));
    s.setTestPatternGrid(tp[1].toInt());
    s.setTestPatternSpeed(tp[2].toInt());
    s.setTestPatternBright(tp[3].toInt());
    s.setOperationTarget(o["operationTarget"].toEnum(ScreenBase::TargetPGM, ScreenBase::TargetNone, ScreenBase::TargetPVW));
    s.setFollowedPreset(o["followedPreset"].toBool());
    const In outputs = o["outputs"];
    const int n = outputs.count();
    for (int i = 0; i < n; ++i)
        s.addOutput(device.findOutput(outputs[i].toByte()));
    s.clearECKeyPageNo();
    readCommandItem(s, o["ecCommandItem"]);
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

void auxLayerFromJson(AuxLayer& l, const In& o, const Device* device)
{
    l.setKeyNo(o["keyNo"].toByte(255));
    l.setName(o["name"].toText());
    l.setWindowRect(o["windowRect"].toRect());
    const auto type = o["sourceType"].toEnum(AuxLayer::InputSource, AuxLayer::ScreenPVWSource, AuxLayer::InputSource);
    const uchar id = o["sourceId"].toByte(255);
    if (device && type == AuxLayer::InputSource)
        l.setLayerSourceRefrence(device->findInput(id));
    else if (device)
        l.setLayerSourceRefrence(device->findScreen(id), type);
    l.setSourceType(type);
    l.setSourceId(id);
    l.setSceneType(o["scene"].toEnum(AuxLayer::NoScene, AuxLayer::PVWScene, AuxLayer::NoScene));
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

    // The layers of a screen that a merge keeps, by unique number; the screen is left
    // with no layers, outputs or bindings, ready to be read again.
    static QMap<uint, std::shared_ptr<Layer>> takeLayers(Screen& s)
    {
        QMap<uint, std::shared_ptr<Layer>> layers;
        for (const auto& l : s.m_layers)
            if (!layers.contains(l->getUniqueNo()))
                layers.insert(l->getUniqueNo(), l);
        for (const auto& l : s.getLayers())
            s.removeLayer(l);
        for (const auto& out : s.getOutputs())
            s.removeOutput(out);
        // Numbered again as a new screen is: the description names the next number.
        s.m_nextUniqueNo = 1;
        return layers;
    }

    static void fromJson(Screen& s, const In& o, const Device& device, QMap<uint, std::shared_ptr<Layer>>* kept = nullptr)
    {
        screenBaseFromJson(s, o, device);
        const auto grid = o["grid"].toPair(qMakePair(1, 1));
        if (grid.first < 0 || grid.second < 0 || grid.first > kMaxList || grid.second > kMaxList)
            o["grid"].fail(QStringLiteral("%1 x %2 is not a grid").arg(grid.first).arg(grid.second));
        s.setGrid(grid.first, grid.second);
        const In e = o["effect"];
        e.hasEntries(3);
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
            if (s.findLayerByUniqueNo(unique))
                lo["uniqueNo"].fail(QStringLiteral("a second layer with unique number %1").arg(unique));
            std::shared_ptr<Layer> layer = kept ? kept->take(unique) : nullptr;
            if (layer) {
                *layer = Layer();
                s.adopt(layer);
            } else {
                layer = s.addLayer();
            }
            layerFromJson(*layer, lo, &device);
            layer->setSceneType(Layer::NoScene);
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
            auto layer = s.findLayerByUniqueNo(p[0].toUInt());
            const uchar sourceKey = p[1].toByte();
            if (!layer)
                continue;
            s.bind2PGM(layer);
            s.m_pgm.back().second = sourceKey;
        }
        s.m_nextUniqueNo = std::max<uint>(s.m_nextUniqueNo, o["nextUniqueNo"].toUInt());
        const In m = o["materials"];
        m.hasEntries(4);
        const auto key = [&](int i) { return m[i].toInt(-1, 255, -1); };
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

void auxScreenFromJson(AuxScreen& s, const In& o, const Device& device)
{
    screenBaseFromJson(s, o, device);
    std::vector<std::shared_ptr<AuxLayer>> layers;
    const In list = o["layers"];
    const int n = list.count();
    for (int i = 0; i < n; ++i) {
        auto layer = s.addLayer();
        auxLayerFromJson(*layer, list[i], &device);
        layer->setSceneType(AuxLayer::NoScene);
        layers.push_back(layer);
    }
    const auto bind = [&](const In& indexes, void (AuxScreen::*bindTo)(const std::shared_ptr<AuxLayer>&)) {
        const int count = indexes.count();
        for (int i = 0; i < count; ++i)
            (s.*bindTo)(layers[size_t(indexes[i].toInt(0, int(layers.size()) - 1, 0))]);
    };
    bind(o["pvw"], &AuxScreen::bind2PVW);
    bind(o["pgm"], &AuxScreen::bind2PGM);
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

void materialFromJson(Materail& m, const In& o)
{
    m.setName(o["name"].toText());
    m.setSize(o["size"].toSize());
    m.setThumbKey(o["thumbKey"].toText());
    m.setImageKey(o["imageKey"].toText());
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

void presetFromJson(Preset& p, const In& o, const Device& device)
{
    p.setPresetName(o["name"].toText());
    p.setStartTime(o["startTime"].toText());
    QList<PresetScreenElement> screens;
    const In screenList = o["screens"];
    const int screenCount = screenList.count();
    for (int i = 0; i < screenCount; ++i) {
        const In so = screenList[i];
        PresetScreenElement e;
        e.m_keyNo = so["keyNo"].toByte();
        e.m_frame = so["frame"].toSize();
        e.m_rows = so["rows"].toInt(0, kMaxList, 0);
        e.m_cols = so["cols"].toInt(0, kMaxList, 0);
        const In layers = so["layers"];
        const int layerCount = layers.count();
        for (int j = 0; j < layerCount; ++j) {
            auto layer = std::make_shared<Layer>();
            layerFromJson(*layer, layers[j], &device);
            layer->setUniqueNo(layers[j]["uniqueNo"].toUInt());
            e.m_layers.push_back(layer);
        }
        e.m_bkgKey = so["bkgKey"].toByte(255);
        e.m_logoKey = so["logoKey"].toByte(255);
        if (e.m_bkgKey != 255)
            e.m_bkg = device.findBKG(uchar(e.m_bkgKey));
        if (e.m_logoKey != 255)
            e.m_logo = device.findLogo(uchar(e.m_logoKey));
        e.m_pvwLogoPos = so["pvwLogoPos"].toPoint();
        e.m_pgmLogoPos = so["pgmLogoPos"].toPoint();
        screens.append(e);
    }
    p.initPreset(screens);
    QList<PresetAuxScreenElement> aux;
    const In auxList = o["auxScreens"];
    const int auxCount = auxList.count();
    for (int i = 0; i < auxCount; ++i) {
        const In ao = auxList[i];
        PresetAuxScreenElement e;
        e.m_keyNo = ao["keyNo"].toByte();
        e.m_outputCount = ao["outputCount"].toByte();
        const In layers = ao["layers"];
        const int layerCount = layers.count();
        for (int j = 0; j < layerCount; ++j) {
            auto layer = std::make_shared<AuxLayer>();
            auxLayerFromJson(*layer, layers[j], &device);
            e.m_layers.push_back(layer);
        }
        aux.append(e);
    }
    p.initAuxParameter(aux);
    p.clearECKeyPageNo();
    readCommandItem(p, o["ecCommandItem"]);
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

void mvrFromJson(MVR& mvr, const In& o, const Device& device)
{
    outputFromJson(mvr, o, device);
    mvr.setMVRRowColSpan(o["span"].present() ? o["span"].toSize() : QSize(6, 6));
    mvr.setBackgroundColor(o["background"].toColor());
    const In items = o["items"];
    const int n = items.count();
    for (int i = 0; i < n; ++i) {
        const In io = items[i];
        const auto type = io["type"].toEnum(MVRItem::InputWindow, MVRItem::InvalidWindow, MVRItem::InvalidWindow);
        const int sourceKey = io["sourceKey"].toInt(-1, 255, -1);
        auto item = mvr.add();
        if (type == MVRItem::InputWindow && sourceKey >= 0)
            item->setPtr(device.findInput(uchar(sourceKey)));
        else if ((type == MVRItem::PGMWindow || type == MVRItem::PVWWindow) && sourceKey >= 0)
            item->setPtr(device.findScreen(uchar(sourceKey)), type);
        item->setType(type);
        item->setWindowKeyNo(io["windowKey"].toByte());
        item->setWindowRect(io["rect"].toRect());
        item->setOrgPoint(io["orgPoint"].toPoint());
        item->setWindowSizeMode(io["sizeMode"].toEnum(MVRItem::FreeSize, MVRItem::FixedRatio, MVRItem::FreeSize));
        item->setSelectEnable(io["selectEnable"].toBool(true));
        const In border = io["border"];
        border.hasEntries(3);
        item->setBorderColor(border[0].toColor());
        item->setBorderWidth(border[1].toInt());
        item->setBorderHeight(border[2].toInt());
        const In umd = io["umd"];
        umd.hasEntries(5);
        item->setUMD(umd[0].toText());
        item->setUMDEnable(umd[1].toBool());
        item->setUMDColor(umd[2].toColor());
        item->setUMDWindowRect(umd[3].toRect());
        item->setMinimalUMDSize(umd[4].toSize());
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
    if (!fromDescription(object, reason)) {
        if (error)
            *error = reason;
        return false;
    }
    try {
        readChecked(In(object));
    } catch (const BadValue& bad) {
        qCritical().noquote() << "device description changed while it was read:" << bad.text();
        if (error)
            *error = bad.text();
        return false;
    }
    return true;
}

void Device::unserailize(const QJsonObject& object)
{
    QString error;
    if (!readDescription(object, &error))
        qWarning().noquote() << "device description refused, device" << getIPAddress() << "left as it was:" << error;
}

struct Device::Kept
{
    QMap<uchar, std::shared_ptr<Slot>> cards; // slots by position
    QMap<uchar, Strell::object_container<Input>> inputs;
    QMap<uchar, Strell::object_container<Output>> outputs;
    QMap<uchar, Strell::object_container<Materail>> materials[2];
    QMap<uchar, std::shared_ptr<Screen>> screens;
    QMap<uchar, std::shared_ptr<AuxScreen>> auxScreens;
    QMap<quint16, std::shared_ptr<Preset>> presets;
};

void Device::mergeDescription(const QJsonObject& object)
{
    QString reason;
    if (!fromDescription(object, reason)) {
        qWarning().noquote() << "device description refused, device" << getIPAddress() << "left as it was:" << reason;
        return;
    }
    Kept kept;
    {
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
    m_kept = &kept;
    try {
        readChecked(In(object));
    } catch (const BadValue& bad) {
        qCritical().noquote() << "device description changed while it was merged:" << bad.text();
    }
    m_kept = nullptr;
}

// Each structural change takes the write lock itself: a thread that holds the write
// lock cannot take the read lock the list getters use.
void Device::readChecked(const In& o)
{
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
        if (getSlot(pos))
            so["pos"].fail(QStringLiteral("a second slot at position %1").arg(pos));
        const auto type = so["type"].toEnum(Slot::None, Slot::AuxOutputCard, Slot::None);
        const quint16 card = so["modelId"].toWord();
        // A slot that holds the same card stays, and so do its connectors.
        std::shared_ptr<Slot> slot = m_kept ? m_kept->cards.take(pos) : nullptr;
        QMap<uchar, std::shared_ptr<Connector>> keptConnectors;
        if (slot && (slot->getType() != type || slot->getModelId() != card))
            slot.reset();
        if (slot) {
            for (const auto& c : slot->getConnectors()) {
                if (!keptConnectors.contains(c->getPosition()))
                    keptConnectors.insert(c->getPosition(), c);
                slot->removeConnector(c);
            }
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
            std::shared_ptr<Connector> c = keptConnectors.take(position);
            if (c) {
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
        auto in = m_kept ? m_kept->inputs.take(inputs[i]["keyNo"].toByte()) : Strell::object_container<Input>();
        if (in.isNull())
            in = Strell::object_container<Input>::create();
        inputFromJson(*in.get(), inputs[i], *this);
        addInput(in);
    }
    const In outputs = o["outputs"];
    const int outputCount = outputs.count();
    for (int i = 0; i < outputCount; ++i) {
        auto out = m_kept ? m_kept->outputs.take(outputs[i]["keyNo"].toByte()) : Strell::object_container<Output>();
        if (out.isNull())
            out = Strell::object_container<Output>::create();
        outputFromJson(*out.get(), outputs[i], *this);
        addOutput(out);
    }
    const auto materials = [this](const In& list, bool bkg) {
        const int n = list.count();
        for (int i = 0; i < n; ++i) {
            const uchar key = list[i]["keyNo"].toByte();
            const auto kept = m_kept ? m_kept->materials[bkg ? 0 : 1].take(key) : Strell::object_container<Materail>();
            const auto m = !kept.isNull() ? adoptMaterial(bkg, kept) : bkg ? addBKG(key) : addLogo(key);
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
        if (screen && !findScreen(key)) {
            auto layers = ScreenSerializer::takeLayers(*screen);
            screen->setName(so["name"].toText());
            adoptScreen(screen);
            ScreenSerializer::fromJson(*screen, so, *this, &layers);
            continue;
        }
        screen = addScreen(true, key, so["name"].toText());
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
            for (const auto& l : screen->getLayers())
                screen->removeFromAllList(l);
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
    const int presetCount = presets.count(kMaxPresets);
    for (int i = 0; i < presetCount; ++i) {
        const In po = presets[i];
        const quint16 number = po["keyNo"].toWord();
        const auto type = po["type"].toEnum(Preset::FromPVW, Preset::FromPGM, Preset::FromPVW);
        std::shared_ptr<Preset> preset = m_kept ? m_kept->presets.take(number) : nullptr;
        if (preset) {
            preset->setPresetType(type);
            adoptPreset(preset);
        } else {
            preset = addPreset(number, type);
        }
        presetFromJson(*preset, po, *this);
    }
    const In mvrs = o["mvrs"];
    const int mvrCount = mvrs.count(2);
    for (int i = 0; i < mvrCount; ++i)
        mvrFromJson(*m_mvrs[i].get(), mvrs[i], *this);
}

} // namespace Model
