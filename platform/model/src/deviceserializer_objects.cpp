// The JSON of each object of the device description: inputs, outputs and their
// connectors, layers, screens, AUX screens and layers, materials, presets and MVR.
// References are written as key numbers and rebuilt from the device on reading.
#include "deviceserializerparts.h"

#include "jsonvalues.h"

#include <model/connector.h>
#include <model/device.h>

#include <QDebug>

namespace Model {

using namespace Json;

namespace Internal {

// Latin-1 is enough, since the keys passed in are plain ASCII literals.
const QString k(const char* name)
{
    return QString::fromLatin1(name);
}

// Writes each connector as its slot's position and its own position within that slot: connector 1
// in the slot at position 4 becomes [4, 1]. A pair with either half missing has no numbers to
// write and is left out.
QJsonArray connectorRefs(const IOProperty& io)
{
    QJsonArray list;
    for (const auto& p : io.getSlotConnectors())
        if (p.first && p.second)
            list.append(QJsonArray{p.first->getPos(), p.second->getPosition()});
    return list;
}

// The inverse of connectorRefs. The device's slots and connectors must have been read already. A
// pair that names no present slot or connector is dropped silently, while an entry that is not a
// pair makes the reading fail.
void restoreConnectors(IOProperty& io, const In& list, const Device& device)
{
    // A merge passes in objects that are still in use, and their old connectors would otherwise
    // stay beside the new ones.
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
    // A list that is present, even an empty one, replaces the bindings; a missing one leaves them
    // as they are. That is why layerFromJson, screenBaseFromJson and presetFromJson clear the
    // bindings before they call this.
    if (pages.present()) {
        item.clearECKeyPageNo();
        const int n = pages.count(1024);
        for (int i = 0; i < n; ++i) {
            pages[i].requireEntries(2);
            item.setECKeyPageNo(qMakePair(unsigned(pages[i][0].toUInt()), unsigned(pages[i][1].toUInt())));
        }
    }
    // The LED and text values follow the same rule: a key that is missing leaves the item's
    // present value alone.
    if (o["ledBlink"].present())
        item.setIsLedBlink(o["ledBlink"].toBool());
    if (o["ledColor"].present())
        item.setLedColor(o["ledColor"].toEnum(Led_Red, Led_Purple, Led_Red));
    if (o["oledText"].present())
        item.setOledText(o["oledText"].toText());
}

// Reads a capacity mode, with SL when the value is missing. Connectors and layers share it, so
// both accept the same set.
CapacityMode toCapacity(const In& v)
{
    const int mode = v.toByte(SL);
    // InvalidCapacity lies outside the run that ends at K4 and is still a legal stored value, so
    // it needs its own test; a plain range check would refuse it.
    if (mode > K4 && mode != InvalidCapacity)
        v.fail(QStringLiteral("%1 is not a capacity mode").arg(mode));
    return CapacityMode(mode);
}

// The part that inputs, outputs and MVRs have in common. inputToJson and outputToJson add their
// keys to the same object, and inserting a key twice would overwrite the first value, so a new key
// here must differ from theirs.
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
    // Written by position: colour space bit, colour range, connector capacity. ioFromJson reads
    // entries 0 to 2 in that order.
    o.insert(k("dvi"), QJsonArray{int(io.getDvi().getColorSpaceBit()), int(io.getDvi().getColorRange()),
                                  int(io.getDvi().getConnectorCapacity())});
    o.insert(k("hdcp"), io.getHDCPEncrypted());
    // The pattern number is unsigned and goes in as a double; grid, speed and brightness follow
    // it. Screens use the same four places.
    o.insert(k("testPattern"), QJsonArray{double(io.getTestPattern()), io.getTestPatternGrid(),
                                          io.getTestPatternSpeed(), io.getTestPatternBright()});
    o.insert(k("customImageName"), io.getCustomTestImageName());
    return o;
}

// Sets the common values on an input, output or MVR, new or kept. The device is needed just for
// the connectors, whose slots must have been read before.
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
    // Filled through the reference that getColorProperty returns, so there is no setter call to
    // look for.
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
    // A missing number has to mean that no pattern is shown, so the default is kNoTestPattern and
    // not zero, which could be the number of a pattern.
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
    // Twelve values by position, read back by inputFromJson as entries 0 to 11. The reserved
    // fields are written too, so they survive saving and reading, and they hold the later entries
    // in their places.
    o.insert(k("matting"), QJsonArray{m.brightnessThreshold, m.brightnessGain, m.reserved1, m.backgroundThreshold,
                                      m.foregroundThreshold, m.pickX, m.pickY, m.keyRed, m.keyGreen, m.keyBlue,
                                      m.reserved2, int(m.type)});
    o.insert(k("mattingEnable"), in.getEnableMatting());
    o.insert(k("colorMatting"), in.getColorMattingEnable());
    o.insert(k("lightMatting"), in.getLightMattingEnable());
    // The qualified name calls the ECCommandItem part directly, whatever serailize the input
    // itself may have.
    o.insert(k("ecCommandItem"), in.ECCommandItem::serailize());
    return o;
}

void inputFromJson(Input& in, const In& o, const Device& device)
{
    ioFromJson(in, o, device);
    in.setIsInterlacing(o["interlacing"].toBool());
    const In a = o["matting"];
    // The parameters are replaced as one set, and only when the twelve entries are there; a
    // missing array leaves the input with the values it has.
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

// Extends the common IO values. mvrToJson calls this as well, so a key added here also turns up in
// the MVR objects.
QJsonObject outputToJson(const Output& out)
{
    QJsonObject o = ioToJson(out);
    o.insert(k("outputType"), int(out.getOutputType()));
    o.insert(k("orgPoint"), fromPoint(out.getOrgPoint()));
    o.insert(k("order"), fromPair(out.getOrder()));
    o.insert(k("zOrder"), out.getZOrder());
    // Output has a colour space type of its own beside the one in IOProperty, and ioToJson already
    // uses the key colorSpace for that one, hence the second name.
    o.insert(k("outColorSpace"), int(out.getColorSpace()));
    o.insert(k("sampleRate"), int(out.getSampleRate()));
    o.insert(k("sdiType"), int(out.getSDIType()));
    o.insert(k("featherWidth"), out.getFeatherWidth());
    o.insert(k("featherGamma"), out.getFeatherGamma());
    QJsonArray fuse;
    // Each edge is written as its border type, enable flag, width and gamma.
    for (const auto& f : out.getBorderFuseList())
        fuse.append(QJsonArray{int(f.getBorderType()), f.getEnable(), f.getWidth(), f.getGamma()});
    o.insert(k("borderFuse"), fuse);
    return o;
}

// Used for plain outputs and, through mvrFromJson, for MVRs. It sets values only; adding the
// output to the device is left to the caller.
void outputFromJson(Output& out, const In& o, const Device& device)
{
    ioFromJson(out, o, device);
    out.setOutputType(o["outputType"].toEnum(Output::ScreenOutput, Output::AuxOutput, Output::ScreenOutput));
    out.setOrgPoint(o["orgPoint"].toPoint());
    // A missing order is read as (-1, -1), which keeps it apart from a stored (0, 0).
    out.setOrder(o["order"].toPair(qMakePair(-1, -1)));
    out.setZOrder(o["zOrder"].toInt());
    out.setColorSpace(o["outColorSpace"].toEnum(Output::RGB, Output::YCbCr, Output::RGB));
    out.setSampleRate(o["sampleRate"].toEnum(Output::Sample444, Output::Sample422, Output::Sample444));
    out.setSDIType(o["sdiType"].toEnum(Output::SDI3GA, Output::SDISD, Output::SDI3GA));
    out.setFeatherWidth(o["featherWidth"].toInt());
    out.setFeatherGamma(o["featherGamma"].toDouble(2.2));
    const In fuse = o["borderFuse"];
    // Without the key the output keeps its fuse list; an empty array replaces it with an empty
    // list.
    if (fuse.present()) {
        std::vector<BorderFuse> list;
        // At most four entries are accepted. They are gathered first and set together, so a bad
        // entry does not leave the output with half a list.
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

// Writes a layer in full, for the layers of a screen as well as for those stored in a preset. The
// unique number is written here, but layerFromJson does not read it; its callers do.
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
    // Seven places: type, unit, width, height, colour, lock, zoom. layerFromJson reads the same
    // indexes.
    o.insert(k("border"), QJsonArray{int(l.getBorderType()), int(l.getBorderUnitType()), l.getBorderWidth(),
                                     l.getBorderHeight(), fromColor(l.getBorderColor()), l.getBorderLock(),
                                     l.getBorderZoom()});
    // Four places: enable flag, colour, rectangle, feather.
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
    // Four flags in the order mono, reverse, horizontal, vertical.
    o.insert(k("image"), QJsonArray{l.getMonoEnabled(), l.getReverseEnabled(), l.getHoriImageEnabled(),
                                    l.getVertImageEnabled()});
    o.insert(k("cutoutColor"), fromColor(l.getCutoutColor()));
    const auto source = l.getLayerSource();
    // The source is stored as type and key number. The handle to the input is not stored and is
    // looked up again on reading.
    o.insert(k("source"), QJsonArray{int(source.first), source.second});
    // Crops are held per input key, so each entry carries its key, the enable flag, the crop and
    // the ratio, whether or not that input is the current source.
    QJsonArray crops;
    for (const auto& c : l.getLayerCrops())
        crops.append(QJsonArray{c.inputKeyNo, c.enabled, fromRect(c.crop), fromRect(c.ratio)});
    o.insert(k("crops"), crops);
    // getKeyframe is called on a non-const layer; the cast serves reading only, and nothing is
    // changed through it.
    Layer& mutableLayer = const_cast<Layer&>(l);
    // A layer without a key frame gets an explicit null, which the reader takes as an order to
    // clear the key frame.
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
    // The unique number is left to the callers: the screen reader has to check it for repeats
    // first, and presetFromJson sets it itself.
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
    // The fallback here is 50, not zero, so a description without this key does not drain the
    // layer of colour.
    l.setColorSaturation(o["colorSaturation"].toInt(50));
    l.setColorBrightnessRgb(o["colorBrightness"].toRgb());
    l.setColorContrastRgb(o["colorContrast"].toRgb());
    l.setFlipType(o["flip"].toEnum(Layer::FlipNone, Layer::FlipDiagonal, Layer::FlipNone));
    // The fallback is Ratio16_9, which lies inside the accepted range and is not its first value.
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
        // A crop is entered by making its input key the layer's source for a moment, as a passive
        // source. The loop thus leaves the last crop's key as the source, and the real source has
        // to be set after it.
        l.setLayerSource(Layer::PassiveSource, crop.inputKeyNo, crop);
    }
    const In source = o["source"];
    source.hasEntries(2);
    const auto type = source[0].toEnum(Layer::PassiveSource, Layer::InputSource, Layer::PassiveSource);
    const uchar key = source[1].toByte();
    // Must follow the crops. With crops for keys 2 and 5 and a stored source of input 2, the loop
    // ends on key 5 and this line brings the layer back to 2.
    l.setLayerSource(type, key);
    // Only an input source has a handle to look up; for a passive source, or without a device,
    // type and key stand alone.
    if (type == Layer::InputSource && device)
        l.setLayerSourceRefrence(device->findInput(key));
    const In kf = o["keyFrame"];
    // A null or missing key frame takes the other branch, so a layer that is being refilled does
    // not keep an old one.
    if (kf.hasEntries(2)) {
        KeyFrame frame;
        frame.setTiming(kf[0].toEnum(KeyFrame::Timing0, KeyFrame::Timing3, KeyFrame::Timing0));
        frame.setSpeed(kf[1].toDouble());
        l.setKeyframe(frame);
    } else {
        l.clearKeyframe();
    }
    // readCommandItem leaves the bindings alone when the list is missing, so they are cleared here
    // first.
    l.clearECKeyPageNo();
    readCommandItem(l, o["ecCommandItem"]);
}

// The part that screens and AUX screens have in common. Key and name are written here but read by
// Device::readChecked, which needs them to find, adopt or make the screen before the rest is
// filled in.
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
    // A handle whose output no longer exists gives null and is left out, as there is no key to
    // write.
    for (const auto& out : s.getOutputs())
        if (Output* o2 = out.data())
            outputs.append(o2->getKeyNo());
    o.insert(k("outputs"), outputs);
    o.insert(k("ecCommandItem"), s.ECCommandItem::serailize());
    return o;
}

// Sets the common values of a screen that already has its key and name. Outputs are added to those
// present, so a reused screen must come without any: takeLayers sees to that for screens and
// readChecked for AUX screens. The device's outputs must have been read before.
void screenBaseFromJson(ScreenBase& s, const In& o, const Device& device)
{
    // The fallback is the present type, so a description without this key leaves the type that the
    // screen was made with.
    s.setScreenType(o["screenType"].toEnum(ScreenBase::NormalScreen, ScreenBase::SuperScreen, s.getScreenType()));
    s.setRect(o["rect"].toRect());
    s.setScreenMosaicRect(o["mosaicRect"].toRect());
    s.setWindowPos(o["windowPos"].toPoint());
    s.setFrameRate(o["frame"].toSize());
    // A missing rate becomes 60, so the screen is not left with a rate of zero.
    s.setRefreshRate(float(o["refreshRate"].toDouble(60.0)));
    o["color"].toColorProperty(s.getColorProperty());
    const In tp = o["testPattern"];
    tp.hasEntries(4);
    s.setTestPattern(tp[0].toUInt(IOProperty::kNoTestPattern));
    s.setTestPatternGrid(tp[1].toInt());
    s.setTestPatternSpeed(tp[2].toInt());
    s.setTestPatternBright(tp[3].toInt());
    // The accepted range runs from TargetPGM to TargetNone, and a missing value becomes TargetPVW.
    s.setOperationTarget(o["operationTarget"].toEnum(ScreenBase::TargetPGM, ScreenBase::TargetNone, ScreenBase::TargetPVW));
    s.setFollowedPreset(o["followedPreset"].toBool());
    const In outputs = o["outputs"];
    const int n = outputs.count();
    for (int i = 0; i < n; ++i)
        s.addOutput(device.findOutput(outputs[i].toByte()));
    // Same reason as for layers: a missing list would otherwise leave the old bindings of a reused
    // screen in place.
    s.clearECKeyPageNo();
    readCommandItem(s, o["ecCommandItem"]);
}

// Gives -1 for an unbound handle. Keys are 0 to 255, so -1 cannot be confused with the material
// under key 0.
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
    // The type says what the id refers to: an input key for InputSource, otherwise a screen key.
    o.insert(k("sourceType"), int(l.getSourceType()));
    o.insert(k("sourceId"), l.getSourceId());
    return o;
}

// Fills an AUX layer and binds its source from the device. Inputs and screens must have been read
// by then, which is why AUX screens and presets come after both in readChecked.
void auxLayerFromJson(AuxLayer& l, const In& o, const Device* device)
{
    l.setKeyNo(o["keyNo"].toByte(255));
    l.setName(o["name"].toText());
    l.setWindowRect(o["windowRect"].toRect());
    const auto type = o["sourceType"].toEnum(AuxLayer::InputSource, AuxLayer::ScreenPVWSource, AuxLayer::InputSource);
    const uchar id = o["sourceId"].toByte(255);
    // The type picks the list to search, because input 3 and screen 3 can both exist. The screen
    // form also takes the type, which tells which bus of the screen is shown.
    if (device && type == AuxLayer::InputSource)
        l.setLayerSourceRefrence(device->findInput(id));
    else if (device)
        l.setLayerSourceRefrence(device->findScreen(id), type);
    // Type and id are set after the references, so the values from the description stand even if
    // the look-up found nothing.
    l.setSourceType(type);
    l.setSourceId(id);
    l.setSceneType(o["scene"].toEnum(AuxLayer::NoScene, AuxLayer::PVWScene, AuxLayer::NoScene));
}

// AUX layers have no unique number, so the pvw and pgm lists name them by their place in the
// layers array. The array and both index lists must come from the same order of layers.
QJsonObject auxScreenToJson(const AuxScreen& s)
{
    QJsonObject o = screenBaseToJson(s);
    const auto layers = s.getLayers();
    QJsonArray all;
    for (const auto& l : layers)
        all.append(auxLayerToJson(*l));
    o.insert(k("layers"), all);
    // Finds each bus layer by pointer and writes its distance from the start: with layers A, B and
    // C, and B and C on PGM, the pgm list is [1, 2].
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

// Makes all the layers first, then binds them to the buses by index. The screen must come in
// without layers, as readChecked arranges for a reused one.
void auxScreenFromJson(AuxScreen& s, const In& o, const Device& device)
{
    screenBaseFromJson(s, o, device);
    // Keeps the layers in the order of the JSON, so an index from pvw or pgm finds the right one
    // without relying on how the screen orders its own list.
    std::vector<std::shared_ptr<AuxLayer>> layers;
    const In list = o["layers"];
    const int n = list.count();
    for (int i = 0; i < n; ++i) {
        auto layer = s.addLayer();
        auxLayerFromJson(*layer, list[i], &device);
        // The stored scene is dropped, as it is for screen layers; the bus lists below decide
        // where the layer goes.
        layer->setSceneType(AuxLayer::NoScene);
        layers.push_back(layer);
    }
    // Takes the bind function as a member pointer, so both buses share one loop. An index may run
    // from 0 to the number of layers less one: with three layers, 2 is accepted and 3 is out of
    // range.
    const auto bind = [&](const In& indexes, void (AuxScreen::*bindTo)(const std::shared_ptr<AuxLayer>&)) {
        const int count = indexes.count();
        for (int i = 0; i < count; ++i) {
            // An empty entry reads as the first layer, which a screen without layers lacks.
            if (layers.empty())
                indexes[i].fail(QStringLiteral("no AUX layer to bind"));
            (s.*bindTo)(layers[size_t(indexes[i].toInt(0, int(layers.size()) - 1, 0))]);
        }
    };
    bind(o["pvw"], &AuxScreen::bind2PVW);
    bind(o["pgm"], &AuxScreen::bind2PGM);
}

// Describes a material without its picture: thumbKey and imageKey are written as text, and no
// image data goes into the JSON.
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

// The key number is not read here. addBKG or addLogo was given it, or the kept material has it
// already.
void materialFromJson(Materail& m, const In& o)
{
    m.setName(o["name"].toText());
    m.setSize(o["size"].toSize());
    m.setThumbKey(o["thumbKey"].toText());
    m.setImageKey(o["imageKey"].toText());
}

// A preset's layers are written in full and not as references to the layers on the screens, since
// presetFromJson makes separate objects of them.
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
        // Empty places in the element's layer list are skipped, so the array holds real layers
        // only.
        for (const auto& l : e.m_layers)
            if (l)
                layers.append(layerToJson(*l));
        // Background and logo are stored by key alone; the handles are looked up again from the
        // device on reading.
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

// Reads everything but type and number, which readChecked has set by then. Screens and AUX screens
// are gathered in local lists and handed over whole, so a bad entry stops the reading before
// initPreset or initAuxParameter sees a partial list.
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
        // Rows and columns are held between 0 and kMaxList, the same upper limit as a screen's
        // grid.
        e.m_rows = so["rows"].toInt(0, kMaxList, 0);
        e.m_cols = so["cols"].toInt(0, kMaxList, 0);
        const In layers = so["layers"];
        const int layerCount = layers.count();
        for (int j = 0; j < layerCount; ++j) {
            // Always a new layer: merging keeps the preset object but not the layers inside it.
            auto layer = std::make_shared<Layer>();
            layerFromJson(*layer, layers[j], &device);
            // Set here because layerFromJson leaves it out. Repeats are not refused, since nothing
            // in a preset's description names a layer by this number.
            layer->setUniqueNo(layers[j]["uniqueNo"].toUInt());
            e.m_layers.push_back(layer);
        }
        e.m_bkgKey = so["bkgKey"].toByte(255);
        e.m_logoKey = so["logoKey"].toByte(255);
        // 255 stands for no material, and also for a missing key. Key 4 is looked up among the
        // backgrounds, while 255 leaves m_bkg empty; the logo follows the same rule.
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
            // AUX layers of a preset are built without an AUX screen, but their sources are still
            // bound to the device.
            auto layer = std::make_shared<AuxLayer>();
            auxLayerFromJson(*layer, layers[j], &device);
            e.m_layers.push_back(layer);
        }
        aux.append(e);
    }
    p.initAuxParameter(aux);
    // Clears the bindings of a kept preset in case the description lists none.
    p.clearECKeyPageNo();
    readCommandItem(p, o["ecCommandItem"]);
}

// An MVR is written as an output with a grid span, a background and its windows added.
QJsonObject mvrToJson(const MVR& mvr)
{
    QJsonObject o = outputToJson(mvr);
    o.insert(k("span"), fromSize(mvr.getMVRRowColSpan()));
    o.insert(k("background"), fromColor(mvr.getBackgroundColor()));
    QJsonArray items;
    for (const auto& i : mvr.getItems()) {
        // Holds the key of the input or, failing that, of the screen shown in the window, and
        // stays -1 for a window without a source. The item's type tells the reader which of the
        // two the key belongs to.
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

// Fills one of the device's two MVRs in place. Windows are added to those the MVR already has, as
// nothing here removes any. Inputs and screens must have been read, since the windows look their
// sources up by key.
void mvrFromJson(MVR& mvr, const In& o, const Device& device)
{
    outputFromJson(mvr, o, device);
    // A missing span becomes 6 x 6, which needs the separate test because toSize is given no
    // fallback here.
    mvr.setMVRRowColSpan(o["span"].present() ? o["span"].toSize() : QSize(6, 6));
    mvr.setBackgroundColor(o["background"].toColor());
    const In items = o["items"];
    const int n = items.count();
    for (int i = 0; i < n; ++i) {
        const In io = items[i];
        const auto type = io["type"].toEnum(MVRItem::InputWindow, MVRItem::InvalidWindow, MVRItem::InvalidWindow);
        // The range starts at -1, which means no source; the tests below then skip the look-up.
        const int sourceKey = io["sourceKey"].toInt(-1, 255, -1);
        auto item = mvr.add();
        // Type and key are tested together: key 3 is searched among the inputs for an input
        // window, and among the screens for a PGM or PVW window. Another type gets no source,
        // whatever its key says.
        if (type == MVRItem::InputWindow && sourceKey >= 0)
            item->setPtr(device.findInput(uchar(sourceKey)));
        else if ((type == MVRItem::PGMWindow || type == MVRItem::PVWWindow) && sourceKey >= 0)
            item->setPtr(device.findScreen(uchar(sourceKey)), type);
        // Set after setPtr, and for windows without a source as well, so the type from the
        // description is the one that stands.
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
        // Five places: text, enable flag, colour, rectangle, minimal size, in the order mvrToJson
        // writes them.
        umd.hasEntries(5);
        item->setUMD(umd[0].toText());
        item->setUMDEnable(umd[1].toBool());
        item->setUMDColor(umd[2].toColor());
        item->setUMDWindowRect(umd[3].toRect());
        item->setMinimalUMDSize(umd[4].toSize());
    }
}

} // namespace Internal
} // namespace Model
