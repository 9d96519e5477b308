// The byte record of a preset that a device stores: a header, the name (protocol 1.1),
// the AUX counts (1.2), then screen, layer, AUX screen and AUX layer records.
// Little-endian; a field holds the low bytes of its value in two's complement. Reads the
// model only, so it builds without the device-operation layer.

#include <tarvik/presetcontrol.h>

#include <model/auxlayer.h>
#include <model/layer.h>
#include <model/materail.h>

#include <QDebug>

namespace Tarvik {

namespace {

// Must equal the number of header bytes written in presetFullDetail2Binary: five single-byte
// fields at offsets 0 to 4.
constexpr int kHeaderSize = 5;
// Up to 30 bytes of text and at least one zero byte after it.
constexpr int kNameFieldSize = 31;
// The last field of the screen record starts at offset 48 and takes four bytes, which gives 52.
constexpr int kScreenRecordSize = 52;
constexpr int kAuxScreenRecordSize = 4;
// The largest value a one-byte count can hold; 256 would be stored as 0.
constexpr int kCountLimit = 255;

// A zero-filled record written field by field.
class Record
{
public:
    // Bytes that no put call reaches stay zero, so gaps and absent options need no code of their
    // own. The size is fixed here and put does not extend it, so each offset plus its field size
    // must stay within it.
    explicit Record(int size) : m_bytes(size, '\0') {}

    // Lowest byte first. For example 1920, which is 0x0780, is stored in two bytes as 80 07, and
    // -1 as ff ff. Higher bytes that do not fit are dropped without notice.
    void put(int offset, int size, qint64 value)
    {
        for (int i = 0; i < size; ++i)
            m_bytes[offset + i] = char((quint64(value) >> (8 * i)) & 0xff);
    }
    void put8(int offset, qint64 value) { put(offset, 1, value); }
    void put16(int offset, qint64 value) { put(offset, 2, value); }
    void put32(int offset, qint64 value) { put(offset, 4, value); }
    // Width, height, x, y.
    void putRect(int offset, const QRect& r)
    {
        // Four fields of four bytes, so a rectangle takes 16 bytes: one at b + 20 ends just before
        // the field at b + 36.
        put32(offset, r.width());
        put32(offset + 4, r.height());
        put32(offset + 8, r.x());
        put32(offset + 12, r.y());
    }
    // Alpha in hundredths, then red, green, blue.
    void putColor(int offset, const QColor& c)
    {
        // The cast cuts the fraction off: an alpha of 128 out of 255 is about 0.502 and is stored
        // as 50, while full opacity is stored as 100.
        put8(offset, qint64(c.alphaF() * 100));
        put8(offset + 1, c.red());
        put8(offset + 2, c.green());
        put8(offset + 3, c.blue());
    }
    void putRgb(int offset, const s_RGBAll& v)
    {
        // The fourth member goes first, the same position that alpha has in putColor.
        put8(offset, v.m4);
        put8(offset + 1, v.m1);
        put8(offset + 2, v.m2);
        put8(offset + 3, v.m3);
    }
    // UTF-8 of at most `limit` bytes, cut before a character that would not fit whole.
    void putName(int offset, const QString& name, int limit)
    {
        const QByteArray utf8 = name.toUtf8();
        int length = std::min(utf8.size(), limit);
        // A byte of the form 10xxxxxx continues a character, so the cut moves back until it stands
        // before a leading byte. With a limit of 30 and a three-byte character at bytes 29 to 31,
        // byte 30 is a continuation, and the length becomes 29.
        while (length > 0 && length < utf8.size() && (uchar(utf8[length]) & 0xc0) == 0x80)
            --length;
        for (int i = 0; i < length; ++i)
            m_bytes[offset + i] = utf8[i];
    }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

double protocolOf(const Model::Device& device)
{
    return device.getCommunicationProtocolNumber();
}

int layerRecordSize(double protocol)
{
    // These sizes must follow the layout in getLayerByteArry. The crop rectangle ends at b + 96,
    // which is 129 for b = 33 and 130 for b = 34; the ratio rectangle adds 16 and gives 146.
    const double p10 = protocol * 10;
    return p10 < 11 ? 129 : p10 < 13 ? 130 : 146;
}

int auxLayerRecordSize(double protocol)
{
    // Without the ratio the record ends after the crop at 56 + 16 = 72. With it the last field
    // ends at 88, and the final byte stays zero.
    return protocol * 10 < 13 ? 72 : 89;
}

} // namespace

QByteArray PresetControl::getScreenByteArry(const Model::PresetScreenElement& e, std::weak_ptr<Model::Device> weakDevice,
                                            std::weak_ptr<Model::Preset> weakPreset)
{
    // The weak pointers are locked for the whole call. An empty array is the failure signal, which
    // is unambiguous because a built record has a fixed size above zero.
    const auto device = weakDevice.lock();
    const auto preset = weakPreset.lock();
    if (!device || !preset)
        return QByteArray();
    Record r(kScreenRecordSize);
    r.put8(0, device->getId());
    r.put8(1, e.m_keyNo);
    r.put8(2, e.m_rows);
    r.put8(3, e.m_cols);
    r.put32(4, e.m_frame.width());
    r.put32(8, e.m_frame.height());
    const int type = preset->getPresetType();
    const Model::Materail* bkg = e.m_bkg.data();
    const Model::Materail* logo = e.m_logo.data();
    // Background and logo each have two sets of fields, and the preset type selects which one is
    // filled. For type 0 the flag and key of the background are at 12 and 13, for type 1 at 14 and
    // 15. The other set stays zero, as do both sets when the item is missing or the type is
    // another value.
    if (bkg && (type == 0 || type == 1)) {
        r.put8(type == 0 ? 12 : 14, 1);
        r.put8(type == 0 ? 13 : 15, e.m_bkgKey);
    }
    if (logo && (type == 0 || type == 1)) {
        r.put8(type == 0 ? 16 : 18, 1);
        r.put8(type == 0 ? 17 : 19, e.m_logoKey);
        r.put32(type == 0 ? 20 : 36, logo->size().width());
        r.put32(type == 0 ? 24 : 40, logo->size().height());
    }
    // Both logo positions are written for every type, even without a logo.
    r.put32(28, e.m_pvwLogoPos.x());
    r.put32(32, e.m_pvwLogoPos.y());
    r.put32(44, e.m_pgmLogoPos.x());
    r.put32(48, e.m_pgmLogoPos.y());
    return r.bytes();
}

QByteArray PresetControl::getLayerByteArry(std::weak_ptr<Model::Layer> weakLayer, const Model::PresetScreenElement& e,
                                           std::weak_ptr<Model::Device> weakDevice)
{
    const auto device = weakDevice.lock();
    const auto layer = weakLayer.lock();
    if (!device || !layer)
        return QByteArray();
    const double protocol = protocolOf(*device);
    const bool withRatio = protocol * 10 >= 13;
    // Base offset of everything after the name. From protocol 1.1 on the name field is one byte
    // longer, which moves all later fields by one, so offsets below are given relative to b.
    const int b = protocol * 10 >= 11 ? 34 : 33;
    const Model::Layer& l = *layer;
    Record r(layerRecordSize(protocol));
    r.put8(0, device->getId());
    r.put8(1, e.m_keyNo);
    r.put8(2, l.getKeyNo());
    // The name starts at 3, so a limit of b - 4 leaves the byte before b at zero as a terminator:
    // 29 bytes for b = 33 and 30 for b = 34.
    r.putName(3, l.getName(), b - 4);
    r.put8(b + 0, l.getCapacity());
    r.put8(b + 1, l.getEnumType());
    r.put8(b + 2, l.getZOrder());
    r.put8(b + 3, l.getBackgroundEnable());
    r.put8(b + 4, l.getFrozenEnable());
    r.put8(b + 5, l.getFlipType());
    r.put8(b + 6, l.getMonoEnabled());
    r.put8(b + 7, l.getReverseEnabled());
    r.put8(b + 8, l.getShapeEnable());
    r.put8(b + 9, l.getShape());
    r.put8(b + 10, l.getSceneType());
    r.put8(b + 11, l.getMaskEnable());
    // Stored as edges, not as a size. QRect counts right and bottom inclusively, so a mask at 0
    // that is 1920 wide has the right edge 1919.
    const QRect mask = l.getMaskRect();
    r.put16(b + 12, mask.left());
    r.put16(b + 14, mask.right());
    r.put16(b + 16, mask.top());
    r.put16(b + 18, mask.bottom());
    r.putRect(b + 20, l.getWindowRect());
    r.putRgb(b + 36, l.getColorContrastRgb());
    r.putRgb(b + 40, l.getColorBrightnessRgb());
    r.put16(b + 44, l.getColorHue());
    r.put8(b + 46, l.getColorSaturation());
    r.putColor(b + 47, l.getLayerColor());
    // Starting values for the call that takes the three variables; they are what the record holds
    // if it leaves them alone.
    Model::Layer::LayerSourceType sourceType = Model::Layer::PassiveSource;
    uchar sourceKey = 0;
    Model::Layer::LayerInputCrop crop;
    l.getLayerSource(sourceType, sourceKey, crop);
    r.put8(b + 53, sourceKey);
    r.put8(b + 54, sourceType);
    r.putRect(b + 55, l.getLayerCurrentSourceCrop().crop);
    r.put8(b + 71, l.getBorderType());
    r.put8(b + 72, l.getBorderUnitType());
    r.putColor(b + 73, l.getBorderColor());
    r.put8(b + 77, l.getBorderWidth());
    r.put8(b + 78, l.getBorderHeight());
    r.put8(b + 79, crop.enabled);
    r.putRect(b + 80, crop.crop);
    if (withRatio)
        r.putRect(b + 96, crop.ratio);
    return r.bytes();
}

QByteArray PresetControl::getAuxScreenByteArry(const Model::PresetAuxScreenElement& e,
                                               std::weak_ptr<Model::Device> weakDevice,
                                               std::weak_ptr<Model::Preset> weakPreset)
{
    const auto device = weakDevice.lock();
    // The preset is not read, but it must still exist for the record to be built.
    if (!device || weakPreset.expired())
        return QByteArray();
    Record r(kAuxScreenRecordSize);
    r.put8(0, device->getId());
    r.put8(1, e.m_keyNo);
    r.put16(2, e.m_outputCount);
    return r.bytes();
}

QByteArray PresetControl::getAuxLayerByteArry(std::weak_ptr<Model::AuxLayer> weakLayer,
                                              const Model::PresetAuxScreenElement& e,
                                              std::weak_ptr<Model::Device> weakDevice)
{
    const auto device = weakDevice.lock();
    const auto layer = weakLayer.lock();
    if (!device || !layer)
        return QByteArray();
    const double protocol = protocolOf(*device);
    Record r(auxLayerRecordSize(protocol));
    r.put8(0, device->getId());
    r.put8(1, e.m_keyNo);
    r.put8(2, layer->getKeyNo());
    r.putName(3, layer->getName(), 30);
    r.put8(34, 1);
    r.put8(35, 1);
    r.put8(36, 1);
    r.put8(37, layer->getSceneType());
    r.putRect(38, layer->getWindowRect());
    r.put8(54, layer->getSourceId());
    r.put8(55, layer->getSourceType());
    // Used for a source that is not an input, and for an input that the device no longer has.
    // Otherwise the input's own crop and ratio replace them.
    QRect crop(0, 0, 1920, 1080);
    QRect ratio(10000, 10000, 10000, 10000);
    if (layer->getSourceType() == Model::AuxLayer::InputSource) {
        if (const Model::Input* input = device->findInput(layer->getSourceId()).data()) {
            crop = input->getIntercept();
            ratio = input->getInterceptRatio();
        }
    }
    r.putRect(56, crop);
    if (protocol * 10 >= 13)
        r.putRect(72, ratio);
    return r.bytes();
}

bool PresetControl::presetFullDetail2Binary(std::weak_ptr<Model::Preset> weakPreset, QByteArray& out)
{
    // Builds the complete byte array or nothing: the output argument is assigned only at the end,
    // so on failure the caller's array is unchanged.
    const auto preset = weakPreset.lock();
    const auto device = preset ? preset->getOwnerDevice() : nullptr;
    if (!device)
        return false;
    const double protocol = protocolOf(*device);
    const auto screens = preset->getScreenElements();
    // Before protocol 1.2 there is no place for the AUX counts, so the list is left empty and no
    // AUX records follow either.
    const auto auxScreens = protocol >= 1.2 ? preset->getAuxScreenElement() : QList<Model::PresetAuxScreenElement>();

    // The header holds the total over all screens, not a count per screen. Each layer record
    // carries the key of its screen, which ties the two together.
    int layerCount = 0;
    for (const auto& e : screens)
        layerCount += int(e.m_layers.size());
    int auxLayerCount = 0;
    for (const auto& e : auxScreens)
        auxLayerCount += int(e.m_layers.size());
    // One byte each in the header: a larger count would not match the records.
    if (screens.size() > kCountLimit || layerCount > kCountLimit || auxScreens.size() > kCountLimit ||
        auxLayerCount > kCountLimit) {
        qCritical() << "preset binary: too many screens or layers" << screens.size() << layerCount
                    << auxScreens.size() << auxLayerCount;
        return false;
    }

    QByteArray result;
    // Only a capacity estimate. At protocol 1.2 a preset with one screen and two layers takes 5 +
    // 31 + 2 + 52 + 2 x 130 = 350 bytes.
    result.reserve(kHeaderSize + kNameFieldSize + 2 + kScreenRecordSize * screens.size() +
                   layerRecordSize(protocol) * layerCount + kAuxScreenRecordSize * auxScreens.size() +
                   auxLayerRecordSize(protocol) * auxLayerCount);
    Record header(kHeaderSize);
    header.put8(0, device->getId());
    header.put8(1, preset->getKeyNo());
    header.put8(2, preset->getPresetType());
    header.put8(3, screens.size());
    header.put8(4, layerCount);
    result.append(header.bytes());
    if (protocol >= 1.1) {
        Record name(kNameFieldSize);
        name.putName(0, preset->getPresetName(), kNameFieldSize - 1);
        result.append(name.bytes());
    }
    if (protocol >= 1.2) {
        Record counts(2);
        counts.put8(0, auxScreens.size());
        counts.put8(1, auxLayerCount);
        result.append(counts.bytes());
    }
    // A record that cannot be built would leave the counts and the records apart.
    const auto append = [&](const QByteArray& record) {
        // An empty record marks a failure, for example a null layer pointer, and the callers then
        // give up on the whole preset.
        result.append(record);
        return !record.isEmpty();
    };
    for (const auto& e : screens) {
        if (!append(getScreenByteArry(e, device, preset)))
            return false;
    }
    // A second pass over the same screens, because all screen records must come before the first
    // layer record. The AUX part below follows the same order.
    for (const auto& e : screens)
        for (const auto& layer : e.m_layers) {
            if (!append(getLayerByteArry(layer, e, device)))
                return false;
        }
    for (const auto& e : auxScreens) {
        if (!append(getAuxScreenByteArry(e, device, preset)))
            return false;
    }
    for (const auto& e : auxScreens)
        for (const auto& layer : e.m_layers) {
            if (!append(getAuxLayerByteArry(layer, e, device)))
                return false;
        }
    out = result;
    return true;
}

} // namespace Tarvik
