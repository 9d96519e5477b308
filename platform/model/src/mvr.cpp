/*
 * Manages the windows of a multi-view output and the source that each window shows. An MVRItem
 * refers to an input or to the PGM or PVW bus of a screen, and counts itself as a user on that
 * source's reference counter. Each change of source goes through dropSource(), which gives the old
 * count back before a new one is taken. MVR holds the items, hands out their window keys and
 * announces changes to the list.
 */
#include <model/mvr.h>
#include <model/screen.h>

#include <QSet>

namespace Model {

namespace {
// Increase and decrease must use this same kind, since counts are kept per kind.
const QByteArray kMVRKind = QByteArrayLiteral("Model::MVR");
} // namespace

MVRItem::MVRItem(QObject* parent) : QObject(parent) {}

MVRItem::~MVRItem()
{
    dropSource();
}

QString MVRItem::getName() const
{
    if (Input* in = m_input.data())
        return in->getName();
    if (auto screen = getSourceScreen())
        return screen->getName() + (m_type == PGMWindow ? QStringLiteral("-PGM") : QStringLiteral("-PVW"));
    return QString();
}

// Returns the reference that matches m_type, or an empty any if that reference is null.
any MVRItem::getPtr() const
{
    switch (m_type) {
    case InputWindow: return m_input.isNull() ? any() : any(m_input);
    case PGMWindow: return m_pgm.isNull() ? any() : any(m_pgm);
    case PVWWindow: return m_pvw.isNull() ? any() : any(m_pvw);
    case InvalidWindow: break;
    }
    return any();
}

// The counter is reached through the reference, so it must be decreased before the references are
// cleared. The setters fill one reference at a time, so the first counter found is the one to give
// back. m_type stays as it was.
void MVRItem::dropSource()
{
    Strell::RefrenceCounter* counter = m_input.counter();
    if (!counter)
        counter = m_pgm.counter();
    if (!counter)
        counter = m_pvw.counter();
    if (counter)
        counter->decrease(kMVRKind);
    m_input = weak_RInput();
    m_pgm = weak_RPGM();
    m_pvw = weak_RPVW();
}

void MVRItem::setPtr(const weak_RInput& input)
{
    dropSource();
    m_input = input;
    m_type = InputWindow;
    if (auto* counter = m_input.counter())
        counter->increase(kMVRKind);
    emit signal_ModelChanged();
}

// With a null screen, or a type other than PGM or PVW, the item ends up without a source although
// the type is stored.
void MVRItem::setPtr(const std::shared_ptr<Screen>& screen, Type type)
{
    dropSource();
    m_type = type;
    if (screen && type == PGMWindow)
        m_pgm = screen->weakPGM();
    else if (screen && type == PVWWindow)
        m_pvw = screen->weakPVW();
    Strell::RefrenceCounter* counter = m_pgm.counter() ? m_pgm.counter() : m_pvw.counter();
    if (counter)
        counter->increase(kMVRKind);
    emit signal_ModelChanged();
}

std::shared_ptr<Screen> MVRItem::getSourceScreen() const
{
    if (PGM* bus = m_pgm.data())
        return bus->parent();
    if (PVW* bus = m_pvw.data())
        return bus->parent();
    return {};
}

void MVRItem::release()
{
    dropSource();
    emit signal_ModelChanged();
}

bool MVRItem::checkData() const
{
    switch (m_type) {
    case InputWindow: return m_input.isValid();
    case PGMWindow: return m_pgm.isValid();
    case PVWWindow: return m_pvw.isValid();
    case InvalidWindow: break;
    }
    return false;
}

MVR::MVR(QObject* parent) : Output(parent) {}

MVR::~MVR() = default;

// Finds the lowest free key, so gaps are reused: with 0, 1 and 3 taken it returns 2. The value 255
// means that 0 to 254 are all in use.
uchar MVR::nextWindowKey() const
{
    QSet<int> used;
    for (const auto& i : m_items)
        used.insert(i->getWindowKeyNo());
    for (int key = 0; key < 255; ++key)
        if (!used.contains(key))
            return uchar(key);
    return 255;
}

std::shared_ptr<MVRItem> MVR::add()
{
    auto item = std::make_shared<MVRItem>();
    item->setWindowKeyNo(nextWindowKey());
    // The parent link is weak, so the item does not keep its MVR alive.
    item->setParent(weak_from_this());
    m_items.append(item);
    emit signal_ModelChanged();
    return item;
}

std::shared_ptr<MVRItem> MVR::addItem(const weak_RInput& input, MVRItem::Type type)
{
    auto item = add();
    item->setPtr(input);
    // setPtr() sets the type to InputWindow, so the requested type has to be applied after it.
    item->setType(type);
    return item;
}

bool MVR::remove(const std::shared_ptr<MVRItem>& item)
{
    if (!item || !m_items.contains(item))
        return false;
    // Releasing here gives the source count back at once, even if someone else still holds the
    // item.
    item->release();
    m_items.removeOne(item);
    emit signal_ModelChanged();
    return true;
}

void MVR::clearItems()
{
    // remove() changes m_items, so the loop walks a copy.
    const auto items = m_items;
    for (const auto& i : items)
        remove(i);
    clearSelectedLayer();
}

std::shared_ptr<MVRItem> MVR::findMVRItem(uchar windowKeyNo) const
{
    for (const auto& i : m_items)
        if (i->getWindowKeyNo() == windowKeyNo)
            return i;
    return {};
}

std::shared_ptr<MVRItem> MVR::findMVRItemByLayerInfo(uchar screenKeyNo, Layer::SceneType scene) const
{
    // Any scene other than PGMScene is searched for as a PVW window.
    const MVRItem::Type wanted = scene == Layer::PGMScene ? MVRItem::PGMWindow : MVRItem::PVWWindow;
    for (const auto& i : m_items) {
        const auto screen = i->getSourceScreen();
        if (i->getType() == wanted && screen && screen->getKeyNo() == screenKeyNo)
            return i;
    }
    return {};
}

void MVR::appendSelectedLayer(const s_SelectedLayerInfo& info)
{
    m_selected.push_back(info);
    emit signal_ModelChanged();
}

void MVR::clearSelectedLayer()
{
    if (m_selected.empty())
        return;
    m_selected.clear();
    emit signal_ModelChanged();
}

// Fails on an item with an unusable source or on a repeated window key; an empty list passes.
bool MVR::checkData() const
{
    QSet<int> keys;
    for (const auto& i : m_items) {
        if (!i->checkData() || keys.contains(i->getWindowKeyNo()))
            return false;
        keys.insert(i->getWindowKeyNo());
    }
    return true;
}

} // namespace Model
