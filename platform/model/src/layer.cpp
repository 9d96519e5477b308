/*
 * Holds the state of a layer in one value member, d, and announces changes by signals. The source
 * is a type and a key number, with a weak reference to the input beside them. Crops are kept in a
 * list with the input key number as the lookup key, so switching sources leaves the crops of other
 * inputs in place. Lookups that find no crop build one in freshCrop, which climbs from the layer
 * through its screen to the device; the const getters return it without storing it, while the
 * setters go through currentCrop, which adds it to the list.
 */
#include <model/layer.h>

#include <model/device.h>
#include <model/screen.h>

#include <cmath>

namespace Model {

namespace {
// The pixmap is a function static, so it is created on the first call and not during static
// initialisation, when the GUI application that QPixmap needs does not exist yet.
QPixmap& defaultPicture()
{
    static QPixmap picture;
    return picture;
}
QPixmap& scalePicture()
{
    static QPixmap picture;
    return picture;
}
} // namespace

Layer::Layer(QObject* parent) : QObject(parent) {}

// A QObject cannot be copied, so the copy starts with no parent and no connections. The
// enable_shared_from_this base is also fresh: the copy needs its own shared_ptr and does not join
// the ownership of the original.
Layer::Layer(const Layer& other)
    : QObject(nullptr), ECCommandItem(other), std::enable_shared_from_this<Layer>(), d(other.d)
{
}

Layer& Layer::operator=(const Layer& other)
{
    if (this == &other)
        return *this;
    // Parent and signal connections of this object stay as they are; only the command item part
    // and d are taken over. The signals go out after both are assigned, so listeners read the new
    // state.
    ECCommandItem::operator=(other);
    d = other.d;
    emit signal_maskRectChanged();
    emit signal_BorderChanged();
    emit signal_layerNameChanged();
    emit signal_ModelChanged();
    return *this;
}

Layer::~Layer() = default;

void Layer::setName(const QString& name)
{
    if (!assignIfChanged(d.name, name))
        return;
    emit signal_layerNameChanged();
    emit signal_ModelChanged();
}

void Layer::setMaskRect(const QRect& rect)
{
    if (!assignIfChanged(d.maskRect, rect))
        return;
    emit signal_maskRectChanged();
    emit signal_ModelChanged();
}

void Layer::setLayerColor(const QColor& color)
{
    if (!assignIfChanged(d.layerColor, color))
        return;
    emit signal_layerColorChanged();
    emit signal_ModelChanged();
}

void Layer::getLayerSource(LayerSourceType& type, uchar& keyNo) const
{
    type = d.sourceType;
    keyNo = d.sourceKeyNo;
}

void Layer::getLayerSource(LayerSourceType& type, uchar& keyNo, LayerInputCrop& crop) const
{
    getLayerSource(type, keyNo);
    crop = getCurrentLayerCrop();
}

void Layer::setLayerSource(LayerSourceType type, uchar keyNo)
{
    // The crop list is not touched here, so a layer that returns to an earlier input finds the
    // crop it had there.
    if (d.sourceType == type && d.sourceKeyNo == keyNo)
        return;
    d.sourceType = type;
    d.sourceKeyNo = keyNo;
    // The weak reference belongs to an input source and is dropped for other types, so it cannot
    // point to an input the layer no longer shows.
    if (type != InputSource)
        d.sourceRef = weak_RInput();
    emit signal_ModelChanged();
}

void Layer::setLayerSource(LayerSourceType type, uchar keyNo, const LayerInputCrop& crop)
{
    // This overload does not compare with the old state, so it sends its signals on each call.
    d.sourceType = type;
    d.sourceKeyNo = keyNo;
    if (type != InputSource)
        d.sourceRef = weak_RInput();
    LayerInputCrop stored = crop;
    // The key number of the source wins over the one inside the passed crop; otherwise the entry
    // could not be found again for this source.
    stored.inputKeyNo = keyNo;
    bool replaced = false;
    for (auto& c : d.crops)
        if (c.inputKeyNo == keyNo) {
            c = stored;
            replaced = true;
        }
    if (!replaced)
        d.crops.append(stored);
    emit signal_sourceCropChanged();
    emit signal_ModelChanged();
}

void Layer::setLayerSource(const weak_RInput& input)
{
    Input* in = input.data();
    if (!in)
        return;
    // The reference is stored before the call below, so a listener to its signal_ModelChanged
    // already sees the new input. An expired reference was turned away above and changes nothing.
    d.sourceRef = input;
    setLayerSource(InputSource, in->getKeyNo());
}

void Layer::setLayerSource(uchar keyNo)
{
    // This takes the crop overload, so the entry for this key number is reset to a default crop.
    setLayerSource(PassiveSource, keyNo, LayerInputCrop());
}

void Layer::setLayerSourceRefrence(const weak_RInput& input)
{
    // Only the reference is exchanged; source type and key number stay unchanged.
    if (d.sourceRef == input)
        return;
    d.sourceRef = input;
    emit signal_ModelChanged();
}

Layer::LayerInputCrop Layer::getSourceCrop(const weak_RInput& input) const
{
    Input* in = input.data();
    if (!in)
        return LayerInputCrop();
    for (const auto& c : d.crops)
        if (c.inputKeyNo == in->getKeyNo())
            return c;
    // The built crop is returned but not stored, so asking for an input does not grow the list.
    return freshCrop(in->getKeyNo());
}

Layer::LayerInputCrop Layer::getCurrentLayerCrop() const
{
    for (const auto& c : d.crops)
        if (c.inputKeyNo == d.sourceKeyNo)
            return c;
    return freshCrop(d.sourceKeyNo);
}

// A crop the layer has not set for an input yet: off, and the input's whole picture (so
// that switching it on shows and keeps the whole picture, not an empty rectangle).
Layer::LayerInputCrop Layer::freshCrop(uchar inputKeyNo) const
{
    LayerInputCrop fresh;
    fresh.inputKeyNo = inputKeyNo;
    const std::shared_ptr<Screen> screen = getParent();
    // A layer without a screen or device gets a crop that carries just the key number, with the
    // other members at their defaults.
    const std::shared_ptr<Device> device = screen ? screen->getParent() : nullptr;
    const weak_RInput input = device ? device->findInput(inputKeyNo) : weak_RInput();
    if (input.isValid() && !input->getRealAvailableRect().isEmpty()) {
        fresh.crop = input->getRealAvailableRect();
        fresh.ratio = Input::calcInterceptRatio(fresh.crop, fresh.crop.size());
    }
    return fresh;
}

Layer::LayerInputCrop* Layer::currentCrop()
{
    for (auto& c : d.crops)
        if (c.inputKeyNo == d.sourceKeyNo)
            return &c;
    // This is the changing counterpart of getCurrentLayerCrop: a missing entry is appended so that
    // there is something to edit. The returned pointer leads into d.crops and must not be kept
    // across another change of that list.
    d.crops.append(freshCrop(d.sourceKeyNo));
    return &d.crops.last();
}

void Layer::setLayerCrop(const QRect& crop)
{
    // The entry is created even if the rectangle then proves equal and no signal is sent.
    LayerInputCrop* c = currentCrop();
    if (c->crop == crop)
        return;
    c->crop = crop;
    emit signal_sourceCropChanged();
    emit signal_ModelChanged();
}

void Layer::setSourceCropEnabled(bool enabled)
{
    LayerInputCrop* c = currentCrop();
    if (c->isEnabled() == enabled)
        return;
    c->enabled = enabled ? 1 : 0;
    emit signal_sourceCropEnabledChanged();
    emit signal_ModelChanged();
}

KeyFrame* Layer::setKeyframe(const KeyFrame& keyFrame)
{
    d.keyFrame = keyFrame;
    emit signal_ModelChanged();
    // The pointer leads to the layer's own copy and ends with clearKeyframe. Changes written
    // through it raise no signal.
    return &*d.keyFrame;
}

void Layer::clearKeyframe()
{
    if (!d.keyFrame)
        return;
    d.keyFrame.reset();
    emit signal_ModelChanged();
}

void Layer::loadDefaultPixmap(const QString& path)
{
    defaultPicture() = QPixmap(path);
}

void Layer::loadScalePixmap(const QString& path)
{
    scalePicture() = QPixmap(path);
}

QPixmap Layer::defaultPixmap()
{
    return defaultPicture();
}

QPixmap Layer::scalePixmap()
{
    return scalePicture();
}

bool Layer::checkData(bool fix)
{
    bool ok = true;
    // Only the window rectangle is repaired, and the result still is false for that call; a caller
    // that asked for the fix has to check again to see the repaired state.
    if (!d.windowRect.isValid()) {
        ok = false;
        if (fix)
            setWindowRect(QRect(0, 0, 800, 600));
    }
    // A key number of 255 or above is accepted only while the layer is in no scene.
    if (d.scene != NoScene && d.keyNo >= 255)
        ok = false;
    if (d.scene < NoScene || d.scene > PVWScene)
        ok = false;
    return ok;
}

QString Layer::getOledText() const
{
    const QString text = ECCommandItem::getOledText();
    return text.isEmpty() ? d.name : text;
}

QRect Layer::calInterceptRatio(const QRect& crop, uchar inputKeyNo) const
{
    const std::shared_ptr<Screen> screen = getParent();
    const std::shared_ptr<Device> device = screen ? screen->getParent() : nullptr;
    // The ratio needs the frame size of the input, so a null rectangle is returned when the layer
    // is not attached to a device or the device does not have a valid input under that number.
    if (!device)
        return QRect();
    const weak_RInput input = device->findInput(inputKeyNo);
    if (!input.isValid())
        return QRect();
    return Input::calcInterceptRatio(crop, input->getActualFrameRate());
}

} // namespace Model
