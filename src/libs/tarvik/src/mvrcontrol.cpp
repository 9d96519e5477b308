/*
 * Manages the windows of one multiviewer and the multiviewer's own settings, in the model and on
 * the device. The MVR is held weakly and locked by the methods that need it, so they must cope
 * with it being gone. Removals and settings are sent first and reach the model after success; a
 * new window goes into the model first and is taken out again if the send fails. Sources are
 * matched by key number, not by pointer or name. refreshModelInfo uses these parts to weed out
 * duplicate and invalid windows.
 */
#include <tarvik/mvrcontrol.h>

#include <tarvik/mvritemcontrol.h>
#include <tarvik/screencontrol.h>

#include <control/controlproxyinterface.h>
#include <control/operationinterface.h>
#include <model/device.h>
#include <model/objectbrige.h>

#include <QDebug>
#include <QImage>
#include <QRegExp>

#include <atomic>

namespace Tarvik {

using Model::MVR;
using Model::MVRItem;
using ItemPtr = std::shared_ptr<Model::MVRItem>;

namespace {

const QColor kPGMBorder(192, 36, 37, 255);
const QColor kPVWBorder(18, 134, 2, 255);

// One removal at a time, process-wide; a removal re-entered from a model notification
// is refused instead of waiting.
std::atomic<bool> g_removing{false};

// Claims the flag on construction without waiting. The caller must ask owned() before going on,
// since a second guard is built all the same but holds nothing.
class RemovalGuard
{
public:
    RemovalGuard()
    {
        bool expected = false;
        // Test and set are one atomic step, so of two threads arriving together exactly one gets
        // the flag.
        m_owned = g_removing.compare_exchange_strong(expected, true);
    }
    ~RemovalGuard()
    {
        // A guard that was refused must not clear the flag, or it would end the claim of the
        // removal still running.
        if (m_owned)
            g_removing.store(false);
    }
    bool owned() const { return m_owned; }

private:
    bool m_owned = false;
};

// Finds the screen behind a PGM or PVW window by way of its bus. The result is null for other
// window types and for a window whose bus is missing, so callers test it before use.
std::shared_ptr<Model::Screen> sourceScreenOf(const MVRItem& item)
{
    if (item.getType() == MVRItem::PGMWindow)
        return item.getPGMSource() ? item.getPGMSource()->parent() : nullptr;
    if (item.getType() == MVRItem::PVWWindow)
        return item.getPVWSource() ? item.getPVWSource()->parent() : nullptr;
    return nullptr;
}

// The label of a bus window: a screen named Main gives Main-PGM or Main-PVW, which keeps the two
// windows of one screen apart.
QString suffixed(const QString& name, MVRItem::Type type)
{
    return (type == MVRItem::PGMWindow ? QStringLiteral("%1-PGM") : QStringLiteral("%1-PVW")).arg(name);
}

// Whether two windows of the same type show the same source (for the pass, also
// logging why a source could not be read).
bool sameSource(const MVRItem& w, const MVRItem& v)
{
    // Windows with the same number are not compared here; refreshModelInfo deals with them in its
    // pass before this one.
    if (&w == &v || w.getType() != v.getType() || w.getWindowKeyNo() == v.getWindowKeyNo())
        return false;
    switch (w.getType()) {
    case MVRItem::InputWindow: {
        // The source is tested for emptiness before the typed getters are called. A source that
        // cannot be read counts as different, so its window is not removed as a duplicate.
        if (w.getPtr().empty() || v.getPtr().empty()) {
            qCritical() << "any object is emtpy!";
            return false;
        }
        if (w.getInputSource() && v.getInputSource())
            return w.getInputSource()->getKeyNo() == v.getInputSource()->getKeyNo();
        qCritical() << "    source chech, invalid input item";
        return false;
    }
    case MVRItem::PGMWindow:
    case MVRItem::PVWWindow: {
        const bool pgm = w.getType() == MVRItem::PGMWindow;
        if (w.getPtr().empty() || v.getPtr().empty()) {
            qCritical() << "any object is emtpy!";
            return false;
        }
        const bool wHas = pgm ? w.getPGMSource() != nullptr : w.getPVWSource() != nullptr;
        const bool vHas = pgm ? v.getPGMSource() != nullptr : v.getPVWSource() != nullptr;
        if (!wHas) {
            qCritical() << (pgm ? "    source chech, invalid pgm item_1" : "    source chech, invalid pvw item_1");
            return false;
        }
        if (!vHas) {
            qCritical() << (pgm ? "    source chech, invalid pgm item_2" : "    source chech, invalid pvw item_2");
            return false;
        }
        // Two buses are the same source when their screens have the same key number, even if the
        // bus objects differ.
        const auto ws = sourceScreenOf(w);
        const auto vs = sourceScreenOf(v);
        if (ws && vs)
            return ws->getKeyNo() == vs->getKeyNo();
        qCritical() << (pgm ? "    source chech, invalid pgm parent item" : "    source chech, invalid pvw parent item");
        return false;
    }
    case MVRItem::InvalidWindow: qCritical() << "    source chech, invalid source item"; return false;
    }
    return false;
}

} // namespace

MVRControl::MVRControl(std::weak_ptr<Model::MVR> mvr) : m_pMVR(std::move(mvr)) {}

MVRControl::~MVRControl() = default;

bool MVRControl::hasDevice() const
{
    const auto mvr = m_pMVR.lock();
    return mvr && mvr->getParent();
}

bool MVRControl::isValidLabel(const QString& text)
{
    // The whole text must match: 1 to 32 characters from Latin letters, digits, white space,
    // hyphen, underscore and the ideographs U+4E00 to U+9FA5. Cam-1 passes, while Cam.1 and an
    // empty text do not.
    static const QRegExp rule(QStringLiteral("[\\-\\s0-9A-Za-z_\\x4e00-\\x9fa5]{1,32}"), Qt::CaseSensitive);
    return rule.exactMatch(text);
}

// ---- Windows ----------------------------------------------------------------------

unsigned int MVRControl::getMVRItemNextKeyNo() const
{
    // Takes the lowest free number, so gaps are filled again: with 0, 1 and 3 in use the result is
    // 2. Valid numbers run from 0 to 254, and 255 means that none is free or the multiviewer is
    // gone.
    const auto mvr = m_pMVR.lock();
    if (!mvr)
        return 255;
    for (unsigned int n = 0; n < 255; ++n) {
        if (!mvr->findMVRItem(uchar(n)))
            return n;
    }
    return 255;
}

// The source must be wrapped as a weak input for input windows and as a shared pointer to a screen
// for bus windows; anything else finds nothing. The type is compared too, so a screen's PGM window
// does not hide its PVW window.
ItemPtr MVRControl::findSameSource(Model::MVRItem::Type type, const any& source) const
{
    const auto mvr = m_pMVR.lock();
    if (!mvr)
        return nullptr;
    for (const auto& item : mvr->getItems()) {
        if (item->getType() != type)
            continue;
        if (type == MVRItem::InputWindow && source.holds<Model::weak_RInput>()) {
            const auto input = source.cast<Model::weak_RInput>();
            if (item->getInputSource() && input.data() && item->getInputSource()->getKeyNo() == input->getKeyNo())
                return item;
        } else if (source.holds<std::shared_ptr<Model::Screen>>()) {
            const auto screen = source.cast<std::shared_ptr<Model::Screen>>();
            const auto shown = sourceScreenOf(*item);
            if (screen && shown && shown->getKeyNo() == screen->getKeyNo())
                return item;
        }
    }
    return nullptr;
}

// The window has to be in the model already. When the send fails a new window is taken out again,
// while one that was there before stays, as isNew tells.
ItemPtr MVRControl::createItem(const std::shared_ptr<Model::MVR>& mvr, const ItemPtr& item,
                               const std::map<Model::MVRItem::ParameterType, any>& map, bool isNew)
{
    QString error;
    if (ControlProxyInterface::instance()->execCreateTask<Model::MVRItem::ParameterType, ItemPtr, std::shared_ptr<MVR>>(
            map, item, mvr, error))
        return item;
    qCritical().noquote() << error;
    if (isNew)
        mvr->remove(item);
    return nullptr;
}

ItemPtr MVRControl::addItem(Model::weak_RInput& input, QRectF rect, bool, bool useKeyNo, unsigned int keyNo)
{
    const auto mvr = m_pMVR.lock();
    if (!mvr || !mvr->getParent() || !input.data() || !input->getParent())
        return nullptr;
    // One input gets at most one window through this method, so the duplicate is sought before a
    // number is chosen and before the model is touched.
    if (const auto same = findSameSource(MVRItem::InputWindow, any(input))) {
        qWarning().noquote() << "[MVRControl] the input is already shown in window" << same->getWindowKeyNo()
                             << input->getName() << "; nothing sent.";
        return nullptr;
    }
    const unsigned int key = useKeyNo ? keyNo : getMVRItemNextKeyNo();
    // The range is tested before the cast to uchar, because 256 would wrap to 0 and be checked as
    // another window. This also catches the 255 that stands for no free number.
    if (key >= 255 || mvr->findMVRItem(uchar(key))) {
        qCritical() << "[MVRControl] window number not free:" << key;
        return nullptr;
    }
    // The window is filled in completely before createItem, which sends it.
    auto item = mvr->addItem(input, MVRItem::InputWindow);
    item->setParent(mvr);
    item->setWindowRect(rect.toRect());
    item->setWindowKeyNo(uchar(key));
    item->setType(MVRItem::InputWindow);
    item->setPtr(input);
    item->setUMD(input->getName());
    return createItem(mvr, item, createMap(*item), true);
}

ItemPtr MVRControl::addItem(std::weak_ptr<Model::Screen> weakScreen, Model::MVRItem::Type type, QRectF rect,
                            bool useKeyNo, unsigned int keyNo)
{
    const auto mvr = m_pMVR.lock();
    const auto screen = weakScreen.lock();
    if (!mvr || !mvr->getParent() || !screen)
        return nullptr;
    // The duplicate test is per bus: a screen can have one PGM and one PVW window at the same
    // time.
    if (type == MVRItem::PGMWindow || type == MVRItem::PVWWindow) {
        if (const auto same = findSameSource(type, any(screen))) {
            qWarning().noquote() << "[MVRControl] the screen's bus is already shown in window"
                                 << same->getWindowKeyNo() << screen->getName() << "; nothing sent.";
            return nullptr;
        }
    }
    const unsigned int key = useKeyNo ? keyNo : getMVRItemNextKeyNo();
    if (key >= 255 || mvr->findMVRItem(uchar(key))) {
        qCritical() << "[MVRControl] window number not free:" << key;
        return nullptr;
    }
    auto item = mvr->add();
    item->setParent(mvr);
    item->setWindowRect(rect.toRect());
    item->setWindowKeyNo(uchar(key));
    item->setType(type);
    item->setUMD(screen->getName());
    item->setPtr(screen, type);
    if (type == MVRItem::PGMWindow)
        item->setBorderColor(kPGMBorder);
    else if (type == MVRItem::PVWWindow)
        item->setBorderColor(kPVWBorder);
    // Replaces the plain screen name set above, so bus windows carry their suffix from the start.
    if (type == MVRItem::PGMWindow || type == MVRItem::PVWWindow)
        item->setUMD(suffixed(screen->getName(), type));
    return createItem(mvr, item, createMap(*item), true);
}

ItemPtr MVRControl::createOnDevice(std::weak_ptr<Model::MVRItem> weakItem)
{
    const auto mvr = m_pMVR.lock();
    const auto item = weakItem.lock();
    // The window must belong to this multiviewer. It is sent as it stands, and passing false below
    // keeps it in the model if the device refuses.
    if (!mvr || !mvr->getParent() || !item || !mvr->getItems().contains(item))
        return nullptr;
    return createItem(mvr, item, createMap(*item), false);
}

// What the device needs to know of a window's source: key 12 the input, 14 the screen
// of a PGM window, 13 that of a PVW window.
std::map<Model::MVRItem::ParameterType, any> MVRControl::createMap(const Model::MVRItem& item)
{
    std::map<Model::MVRItem::ParameterType, any> map;
    // The source is stored under a key that depends on the window type. An input window whose
    // source is not an input, or an invalid window, yields an empty map.
    const any source = item.getPtr();
    switch (item.getType()) {
    case MVRItem::InputWindow:
        if (source.holds<Model::weak_RInput>())
            map[MVRItem::SourceInput] = source.cast<Model::weak_RInput>();
        break;
    case MVRItem::PGMWindow: map[MVRItem::SourceScreenPGM] = std::weak_ptr<Model::Screen>(sourceScreenOf(item)); break;
    case MVRItem::PVWWindow: map[MVRItem::SourceScreenPVW] = std::weak_ptr<Model::Screen>(sourceScreenOf(item)); break;
    case MVRItem::InvalidWindow: break;
    }
    return map;
}

bool MVRControl::checkItemRect(QRectF rect, std::weak_ptr<Model::MVRItem> weakItem, bool) const
{
    // The whole rectangle has to lie on the canvas, which is tested on the unrounded values; the
    // comparison with other windows uses rounded ones.
    if (!canvas().contains(rect))
        return false;
    const auto mvr = m_pMVR.lock();
    if (!mvr)
        return true;
    // The window being moved is left out, as it would collide with its own old place. With an
    // empty reference every window is compared, which suits one not yet created.
    const auto self = weakItem.lock();
    const QRect r = rect.toRect();
    for (const auto& item : mvr->getItems()) {
        // Windows may touch: one covering x 0 to 99 does not intersect one that starts at 100.
        if (item != self && item->getWindowRect().intersects(r))
            return false;
    }
    return true;
}

bool MVRControl::isOverlapped(QRectF rect, std::weak_ptr<Model::MVRItem> weakItem) const
{
    const auto mvr = m_pMVR.lock();
    if (!mvr)
        return false;
    const auto self = weakItem.lock();
    // Shrinking by 3 pixels on each side lets small overlaps pass, unlike checkItemRect. Beside a
    // window covering x 0 to 99, a rectangle starting at 97 counts as free because 97 + 3 = 100,
    // while one starting at 96 overlaps.
    const QRect r = rect.toRect().adjusted(3, 3, -3, -3);
    for (const auto& item : mvr->getItems()) {
        if (item != self && item->getWindowRect().intersects(r))
            return true;
    }
    return false;
}

QPointF MVRControl::getItemCenter(std::weak_ptr<Model::MVRItem> weakItem) const
{
    const auto item = weakItem.lock();
    if (!item)
        return QPointF();
    const QRect r = item->getWindowRect();
    // The result is the top left corner that puts the window's middle at (960, 540), not the
    // middle itself. A 400x300 window gives (760, 390). Halves are whole numbers, so an odd size
    // is rounded down.
    return QPointF(960 - r.width() / 2, 540 - r.height() / 2);
}

QPointF MVRControl::getItemHCenter(std::weak_ptr<Model::MVRItem> weakItem) const
{
    const auto item = weakItem.lock();
    if (!item)
        return QPointF();
    const QRect r = item->getWindowRect();
    // Just x is computed; y stays as it is, so the window moves sideways.
    return QPointF(960 - r.width() / 2, r.y());
}

QPointF MVRControl::getItemVCenter(std::weak_ptr<Model::MVRItem> weakItem) const
{
    const auto item = weakItem.lock();
    if (!item)
        return QPointF();
    const QRect r = item->getWindowRect();
    // The counterpart for the vertical: x is kept and y is computed from the height.
    return QPointF(r.x(), 540 - r.height() / 2);
}

bool MVRControl::isExistenceInput(Model::weak_RInput& input) const
{
    const auto mvr = m_pMVR.lock();
    // An input with a blank name is reported as not shown, even if a window has it as its source.
    if (!input.data() || input->getName().trimmed().isEmpty() || !mvr)
        return false;
    for (const auto& item : mvr->getItems()) {
        if (item->getType() == MVRItem::InputWindow && item->getInputSource() &&
            item->getInputSource()->getKeyNo() == input->getKeyNo())
            return true;
    }
    return false;
}

bool MVRControl::isExistenceScreen(std::weak_ptr<Model::ScreenBase> weakScreen) const
{
    const auto screen = weakScreen.lock();
    const auto mvr = m_pMVR.lock();
    if (!screen || screen->getName().trimmed().isEmpty() || !mvr)
        return false;
    // A PGM or a PVW window is enough; input windows yield no screen and are passed over.
    for (const auto& item : mvr->getItems()) {
        const auto shown = sourceScreenOf(*item);
        if (shown && shown->getKeyNo() == screen->getKeyNo())
            return true;
    }
    return false;
}

bool MVRControl::isMvrItemExist(const QString& umd) const
{
    const auto mvr = m_pMVR.lock();
    if (!mvr)
        return false;
    const auto items = mvr->getItems();
    // Looks at the windows of all types, and the comparison is case-sensitive. A window's own
    // label counts too, so a caller that relabels must first rule out that the label is unchanged.
    return std::any_of(items.begin(), items.end(), [&](const auto& item) { return item->getUMD() == umd; });
}

bool MVRControl::removeOne(const std::shared_ptr<Model::MVR>& mvr, const ItemPtr& item)
{
    QString error;
    std::vector<MVRItem*> list{item.get()};
    // The device is asked first, so a refusal leaves the window in the model and both sides agree.
    if (!OperationInterface::instance()->execRemoveTask<MVRItem, MVR>(list, mvr, error)) {
        qCritical().noquote() << error;
        return false;
    }
    const bool removed = mvr->remove(item);
    // Comes after the removal from the model; the shared pointer held by the caller keeps the
    // window alive until here.
    item->release();
    return removed;
}

bool MVRControl::removeItem(std::weak_ptr<Model::MVRItem> weakItem)
{
    const auto item = weakItem.lock();
    const auto mvr = m_pMVR.lock();
    if (!item || !mvr)
        return false;
    // Holds the claim until the method returns, so it covers both the device call and any
    // notification sent during the removal from the model.
    RemovalGuard guard;
    if (!guard.owned())
        return false;
    // The window itself, not the first one with its number: of two windows sharing a
    // number the look-up by number would find the one that stays.
    if (!mvr->getItems().contains(item))
        return false;
    return removeOne(mvr, item);
}

bool MVRControl::clear()
{
    const auto mvr = m_pMVR.lock();
    if (!mvr)
        return false;
    // The loops run over this copy, since removing windows changes the multiviewer's own list. It
    // also keeps the raw pointers sent to the device valid.
    const auto items = mvr->getItems();
    if (items.isEmpty())
        return true;
    std::vector<MVRItem*> list;
    for (const auto& item : items)
        list.push_back(item.get());
    QString error;
    // All windows go in a single request, so a refusal leaves the model untouched.
    if (!OperationInterface::instance()->execRemoveTask<MVRItem, MVR>(list, mvr, error)) {
        qCritical().noquote() << error;
        return false;
    }
    for (const auto& item : items) {
        // The selection is cleared of the window before the window is released, so the selection
        // does not hold on to it.
        Model::object_brige::instance()->removeSelectedMVRItem(item);
        item->release();
        if (!mvr->remove(item))
            return false;
    }
    return true;
}

// Of windows sharing a number or a source the first stays; windows already removed in
// this pass are not looked at again.
void MVRControl::refreshModelInfo()
{
    const auto mvr = m_pMVR.lock();
    if (!mvr)
        return;
    // removeItem changes the live list, so the passes walk a copy whose indexes stay put, and
    // held() asks the live list whether a window is still there.
    const auto snapshot = mvr->getItems();
    qDebug().noquote() << "[MVRControl] check mvr:" << mvr->getKeyNo() << " " << mvr->getName();
    const auto held = [&](const ItemPtr& item) { return mvr->getItems().contains(item); };
    // First pass, by number: with windows numbered 3, 3 and 5 the second 3 goes. It runs before
    // the source pass, because sameSource skips pairs with equal numbers.
    for (int i = 0; i < snapshot.size(); ++i) {
        const auto& w = snapshot[i];
        for (int j = i + 1; j < snapshot.size() && held(w); ++j) {
            const auto& v = snapshot[j];
            if (v->getWindowKeyNo() != w->getWindowKeyNo() || !held(v))
                continue;
            qCritical().noquote() << "[MVRControl] remove same item:" << w->getWindowKeyNo() << " " << w->getUMD()
                                  << "and" << v->getWindowKeyNo() << " " << v->getUMD();
            removeItem(v);
        }
    }
    // Second pass, by source, over the windows that are left. The outer window is always the
    // earlier one in the list, which is why the later one is removed.
    for (int i = 0; i < snapshot.size(); ++i) {
        const auto& w = snapshot[i];
        for (int j = i + 1; j < snapshot.size() && held(w); ++j) {
            const auto& v = snapshot[j];
            if (!held(v) || !sameSource(*w, *v))
                continue;
            qCritical().noquote() << "[MVRControl] remove source same item:" << w->getWindowKeyNo() << " "
                                  << w->getUMD() << "and" << v->getWindowKeyNo() << " " << v->getUMD();
            removeItem(v);
        }
    }
    // Last pass: windows that remain but fail their own data check are removed as well.
    for (const auto& w : snapshot) {
        if (!held(w) || w->checkData())
            continue;
        qCritical().noquote() << "[MVRControl] remove mvritem:" << w->getWindowKeyNo() << " " << w->getUMD();
        removeItem(w);
    }
}

// ---- Multiviewer properties -------------------------------------------------------

namespace {

bool sendMVR(const std::shared_ptr<MVR>& mvr, const MVRParameters& map)
{
    QString error;
    if (OperationInterface::instance()->execUpdateTask<MVR::ParameterType, MVR>(map, *mvr, error))
        return true;
    qCritical().noquote() << error;
    return false;
}

} // namespace

bool MVRControl::updateGeneralData(const MVRParameters& map)
{
    const auto mvr = m_pMVR.lock();
    // Nothing is written to the model until the device has taken the whole map. A background
    // colour or frame timing in the map would be sent but not stored here; updateColorData and
    // updateFrameTimingData do that.
    if (!mvr || !mvr->getParent() || !sendMVR(mvr, map))
        return false;
    const auto has = [&](MVR::ParameterType key) { return hasParameter(map, key); };
    if (has(MVR::Name))
        mvr->setName(getParameter<QString>(MVR::Name, map));
    if (has(MVR::TestPatternKey))
        mvr->setTestPattern(getParameter<unsigned int>(MVR::TestPatternKey, map));
    if (has(MVR::TestPatternGrid))
        mvr->setTestPatternGrid(getParameter<int>(MVR::TestPatternGrid, map));
    if (has(MVR::TestPatternSpeed))
        mvr->setTestPatternSpeed(getParameter<int>(MVR::TestPatternSpeed, map));
    if (has(MVR::CustomImagePath)) {
        QImage image;
        // The path is sent as it is, while the model needs the picture itself. If the file cannot
        // be loaded here, the model keeps its present image.
        if (image.load(getParameter<QString>(MVR::CustomImagePath, map)))
            mvr->setCustomTestImage(image);
    }
    if (has(MVR::MixTypeKey))
        mvr->setMixType(getParameter<Model::IOProperty::MixType>(MVR::MixTypeKey, map));
    if (has(MVR::SDITypeKey))
        mvr->setSDIType(getParameter<Model::Output::SDIType>(MVR::SDITypeKey, map));
    if (has(MVR::CustomImageName))
        mvr->setCustomTestImageName(getParameter<QString>(MVR::CustomImageName, map));
    if (has(MVR::TestPatternBright))
        mvr->setTestPatternBright(getParameter<int>(MVR::TestPatternBright, map));
    return true;
}

bool MVRControl::updateColorData(const MVRParameters& map)
{
    const auto mvr = m_pMVR.lock();
    // Without a colour there is nothing to set; a default would overwrite the model's.
    if (!mvr || !hasParameter(map, MVR::BackgroundColor) || !sendMVR(mvr, map))
        return false;
    mvr->setBackgroundColor(getParameter<QColor>(MVR::BackgroundColor, map));
    return true;
}

bool MVRControl::updateFrameTimingData(const MVRParameters& map)
{
    // Without a timing there would be nothing to store afterwards, so the call ends before
    // anything is sent.
    if (!hasParameter(map, MVR::FrameTiming))
        return false;
    const auto mvr = m_pMVR.lock();
    if (!mvr || !mvr->getParent() || !sendMVR(mvr, map))
        return false;
    mvr->setFrameTiming(getParameter<Zelk::VESA::s_DMTSchemaData>(MVR::FrameTiming, map));
    return true;
}

bool MVRControl::updateDviConnector(const std::map<DVIOptControl::ParameterType, any>& map)
{
    const auto mvr = m_pMVR.lock();
    if (!mvr)
        return false;
    if (DVIOptControl().updateDviData(mvr->getDvi(), map))
        return true;
    qCritical() << "modify DVI data failure";
    return false;
}

bool MVRControl::updateMVRFullDatail()
{
    MVRParameters map;
    // Holds none of the keys that updateGeneralData copies, so this sends the multiviewer's state
    // without changing the model.
    map[MVR::FullDetail] = m_pMVR;
    return updateGeneralData(map);
}

bool MVRControl::changeMvrUmd(Model::weak_RInput& input)
{
    const auto mvr = m_pMVR.lock();
    if (!input.data() || !mvr)
        return false;
    const QString name = input->getName();
    if (name.trimmed().isEmpty())
        return false;
    // The first window that shows the input decides the result. If no window shows it there is
    // nothing to rename, and the answer is true.
    for (const auto& item : mvr->getItems()) {
        if (item->getType() != MVRItem::InputWindow || !item->getInputSource() ||
            item->getInputSource()->getKeyNo() != input->getKeyNo())
            continue;
        // A label that already reads the name (an unchanged name confirmed, a refused
        // rename) is not sent again.
        if (name == item->getUMD())
            return true;
        // Must follow the test for an unchanged label, since the window would otherwise find
        // itself and be refused as a clash.
        if (isMvrItemExist(name))
            return false;
        if (!isValidLabel(name))
            return false;
        MVRItemParameters map{{MVRItem::UMDText, any(name)}};
        if (MVRItemControl(item).updateMvrItemData(map, true))
            return true;
        qWarning() << "Fail to modify the mvritem name";
        return false;
    }
    return true;
}

bool MVRControl::changeMvrUmd(std::weak_ptr<Model::ScreenBase> weakScreen)
{
    const auto screen = weakScreen.lock();
    const auto mvr = m_pMVR.lock();
    if (!screen || !mvr)
        return false;
    const QString name = screen->getName();
    if (name.trimmed().isEmpty())
        return false;
    // A screen can have both a PGM and a PVW window, so the loop goes on after a success. If the
    // second one fails, the first keeps its new label although the result is false.
    for (const auto& item : mvr->getItems()) {
        if (item->getType() != MVRItem::PGMWindow && item->getType() != MVRItem::PVWWindow)
            continue;
        const auto shown = sourceScreenOf(*item);
        if (!shown || shown->getKeyNo() != screen->getKeyNo())
            continue;
        // Labels carry their suffix, so the clash test looks for the suffixed label.
        const QString label = suffixed(name, item->getType());
        // Goes on instead of returning, because the screen's other bus window may still carry the
        // old name.
        if (label == item->getUMD())
            continue;
        if (isMvrItemExist(label))
            return false;
        if (!isValidLabel(name))
            return false;
        MVRItemParameters map{{MVRItem::UMDText, any(label)}};
        if (!MVRItemControl(item).updateMvrItemData(map, true)) {
            qWarning() << "Fail to modify the mvritem name";
            return false;
        }
    }
    return true;
}

bool MVRControl::mvrScreenLayerSelect(std::shared_ptr<Model::Screen> screen,
                                      std::vector<std::shared_ptr<Model::Layer>> layers)
{
    const auto mvr = m_pMVR.lock();
    if (!Model::object_brige::instance()->activeDevice() || !mvr || !screen)
        return false;
    // Just a single layer can be marked. An empty or multiple selection clears the present mark,
    // and nothing is sent if there is none.
    if (layers.size() != 1)
        return mvr->getSelectedLayer().empty() ? true : clearMVRScreenLayerSelected();
    const auto& layer = layers.front();
    // The window is found by screen and scene type together. If the multiviewer does not show that
    // bus there is nothing to mark, which counts as success.
    const auto item = mvr->findMVRItemByLayerInfo(screen->getKeyNo(), layer->getSceneType());
    if (!item)
        return true;
    MVRItemParameters map{{MVRItem::SelectedLayers, any(layers)}};
    if (!MVRItemControl(item).updateMvrItemData(map, true)) {
        qWarning() << "Fail to modify the SelectLayers";
        return false;
    }
    // Recorded after the device has accepted it. clearMVRScreenLayerSelected later uses the screen
    // number and scene type to find the window again.
    Model::s_SelectedLayerInfo info;
    info.screenKeyNo = screen->getKeyNo();
    info.layerKeyNo = layer->getKeyNo();
    info.sceneType = layer->getSceneType();
    mvr->appendSelectedLayer(info);
    return true;
}

bool MVRControl::clearMVRScreenLayerSelected()
{
    const auto mvr = m_pMVR.lock();
    if (!mvr)
        return false;
    const auto selected = mvr->getSelectedLayer();
    if (selected.empty())
        return true;
    // The entry added last tells which window carries the mark.
    const auto item = mvr->findMVRItemByLayerInfo(selected.back().screenKeyNo, selected.back().sceneType);
    if (!item)
        return true;
    // An empty list of layers is what tells the window to drop its mark.
    MVRItemParameters map{{MVRItem::SelectedLayers, any(std::vector<std::shared_ptr<Model::Layer>>())}};
    if (!MVRItemControl(item).updateMvrItemData(map, true)) {
        qWarning() << "Fail to modify the SelectLayers";
        return false;
    }
    mvr->clearSelectedLayer();
    return true;
}

bool MVRControl::updateMvrScreenAoi(std::weak_ptr<Model::ScreenBase> weakScreen)
{
    const auto screen = weakScreen.lock();
    const auto mvr = m_pMVR.lock();
    if (!screen || !mvr)
        return false;
    for (const auto& item : mvr->getItems()) {
        const auto shown = sourceScreenOf(*item);
        if (!shown || shown->getKeyNo() != screen->getKeyNo())
            continue;
        const QSizeF mosaic = ScreenControl(shown).getScreenMosaicSize();
        QRect r = item->getWindowRect();
        // A window smaller than the mosaic in both directions already fits and is not sent.
        if (mosaic.width() > r.width() && mosaic.height() > r.height())
            continue;
        // Each side is cut on its own and the top left corner stays. A 500x200 window on a
        // 400.5x300 mosaic becomes 400x200, as the fraction is dropped so the result does not
        // exceed the mosaic.
        if (r.width() > mosaic.width())
            r.setWidth(int(mosaic.width()));
        if (r.height() > mosaic.height())
            r.setHeight(int(mosaic.height()));
        MVRItemParameters map{{MVRItem::WindowRect, any(r)}};
        // The first failure ends the loop, so windows handled before it keep their new size.
        if (!MVRItemControl(item).updateMvrItemData(map, true)) {
            qWarning() << "Fail to modify the mvritem Aio WindowRect";
            return false;
        }
    }
    return true;
}

} // namespace Tarvik
