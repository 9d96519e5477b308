/*
 * Keeps what an AUX layer shows: an input, or the PGM or PVW bus of a screen. The setters fill the
 * one handle that matches the source type and reset the others, and the readers depend on that.
 * Source changes end in sourceChanged(), which emits the specific signal before the general one.
 */
#include <model/auxlayer.h>
#include <model/screen.h>

namespace Model {

AuxLayer::AuxLayer(QObject* parent) : QObject(parent) {}

// QObject cannot be copied, so the copy starts with a fresh base, no QObject parent and no
// connections; only the data is taken over.
AuxLayer::AuxLayer(const AuxLayer& other) : QObject(nullptr), std::enable_shared_from_this<AuxLayer>(), d(other.d) {}

AuxLayer& AuxLayer::operator=(const AuxLayer& other)
{
    if (this != &other) {
        d = other.d;
        emit signal_layerSourceChanged();
        emit signal_layerNameChanged();
        emit signal_ModelChanged();
    }
    return *this;
}

AuxLayer::~AuxLayer() = default;

void AuxLayer::setName(const QString& name)
{
    if (!assignIfChanged(d.name, name))
        return;
    emit signal_layerNameChanged();
    emit signal_ModelChanged();
}

void AuxLayer::sourceChanged()
{
    emit signal_layerSourceChanged();
    emit signal_ModelChanged();
}

void AuxLayer::setLayerSourceRefrence(const weak_RInput& input)
{
    d.sourceType = InputSource;
    d.input = input;
    d.pgm = weak_RPGM();
    d.pvw = weak_RPVW();
    d.sourceId = input.data() ? input.data()->getKeyNo() : uchar(255);
    sourceChanged();
}

void AuxLayer::setLayerSourceRefrence(const std::shared_ptr<Screen>& screen, SourceType type)
{
    // Every type other than ScreenPVWSource is treated as PGM, so passing InputSource here stores
    // ScreenPGMSource.
    d.sourceType = type == ScreenPVWSource ? ScreenPVWSource : ScreenPGMSource;
    d.input = weak_RInput();
    d.pgm = screen && d.sourceType == ScreenPGMSource ? screen->weakPGM() : weak_RPGM();
    d.pvw = screen && d.sourceType == ScreenPVWSource ? screen->weakPVW() : weak_RPVW();
    // 255 marks a missing screen.
    d.sourceId = screen ? screen->getKeyNo() : uchar(255);
    sourceChanged();
}

any AuxLayer::getLayerSourceRefrence() const
{
    // Only null handles give an empty result; an expired handle is still returned, so the receiver
    // must check it.
    switch (d.sourceType) {
    case InputSource: return d.input.isNull() ? any() : any(d.input);
    case ScreenPGMSource: return d.pgm.isNull() ? any() : any(d.pgm);
    case ScreenPVWSource: return d.pvw.isNull() ? any() : any(d.pvw);
    }
    return any();
}

std::shared_ptr<Screen> AuxLayer::getSourceScreen() const
{
    // For an input source both bus handles are null and the result is empty.
    if (PGM* bus = d.pgm.data())
        return bus->parent();
    if (PVW* bus = d.pvw.data())
        return bus->parent();
    return {};
}

void AuxLayer::clear()
{
    // The key number is saved first because assigning a new Data resets every field.
    const auto keep = d.keyNo;
    d = Data();
    d.keyNo = keep;
    sourceChanged();
}

bool AuxLayer::checkData() const
{
    if (!d.windowRect.isValid() || d.keyNo >= 255)
        return false;
    // The source must still be alive, not merely set.
    switch (d.sourceType) {
    case InputSource: return d.input.isValid();
    case ScreenPGMSource: return d.pgm.isValid();
    case ScreenPVWSource: return d.pvw.isValid();
    }
    return false;
}

} // namespace Model
