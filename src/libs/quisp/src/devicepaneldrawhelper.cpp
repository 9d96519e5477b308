/*
 * Lays out, paints and hit-tests a device panel whose slots are either stacked as rows or stand
 * side by side as columns. The constructor stores a set of callbacks per model id, bound to what
 * they need of the id and layout; callers look them up by id and pass the panel rectangle plus a
 * bit mask of the parts to show. The geometry is computed afresh from device configuration, layout
 * and mask, and painting and click tests share slotRect, so they agree on where a slot lies.
 * Painting also fills shared state: pixmaps loaded on first use, and two power rectangles that are
 * null until a main card strip has been drawn.
 */
#include <quisp/devicepaneldrawhelper.h>
#include <quisp/subcarddrawhelper.h>

#include <korvoutils/icon.h>

#include <model/connectorconfig.h>
#include <model/device.h>
#include <model/deviceconfigmanager.h>
#include <model/slot.h>

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionGraphicsItem>

#include <map>
#include <mutex>

namespace Quisp {
namespace Internal {

// State behind the helper: callback tables keyed by model id, pictures cached between paints, and
// the places where the power indicators were last drawn. As the helper is shared through
// getInstance, this state is common to the panels drawn with it.
class DevicePanelDrawHelperPrivate
{
public:
    std::map<quint16, PanelBoundingRectCallback> panelBoundingRectCallbacks;
    std::map<quint16, DrawPanelMainCardCallback> drawPanelMainCardCallbacks;
    std::map<quint16, DrawPanelSlotsCallback> drawPanelSlotsCallbacks;
    std::map<quint16, IsClickSwitchSubCardButtonCallback> isClickSwitchSubCardButtonCallbacks;
    std::map<quint16, CaptionButtonClickedCallback> captionButtonClickedCallbacks;
    std::map<quint16, SwitchSubcardModeRectClickedCallback> switchSubcardModeRectClickedCallbacks;
    std::map<quint16, CapacityGroupRectClickedCallback> capacityGroupRectClickedCallbacks;
    std::map<quint16, ValidSubCardsCallback> validSubCardsCallbacks;
    std::map<quint16, SubcardBoundingRectCallback> subcardBoundingRectCallbacks;
    std::map<quint16, SlotBoundingRectCallback> slotBoundingRectCallbacks;
    std::map<quint16, DrawSubcardCallback> drawSubcardCallbacks;
    std::map<quint16, DrawCapacityPosCallback> drawCapacityPosCallbacks;
    std::map<quint16, PanelCaptionBoundingRectCallback> panelCaptionBoundingRectCallbacks;
    std::map<quint16, ConnectorBoundingRectCallback> connectorBoundingRectCallbacks;
    // These start null and are filled by loadOnce during painting, so constructing the helper
    // reads no image files.
    QPixmap powerOnPixmap, powerOffPixmap, powerCuePixmap;
    QPixmap deviceOnlinePixmap, deviceOfflinePixmap;
    QPixmap ethernetOnPixmap, ethernetOffPixmap;
    // Keyed by the genlock state the device reports; drawGenlockIndicator fills it in one go.
    QMap<int, QPixmap> genlockPixmaps;
    QPixmap switchButtonNormalPixmap, switchButtonPressedPixmap, switchButtonHoverPixmap;
    // Overwritten by each drawMainCardStrip call, so they describe the strip painted last,
    // whichever device it belonged to.
    QRectF power1Rect, power2Rect;
};

} // namespace Internal

namespace {

// Protects the creation and deletion of g_helper, not the work done through the pointer
// afterwards.
std::mutex g_helperGuard;
DevicePanelDrawHelper* g_helper = nullptr;

// An unregistered id gives a default-constructed callback, so the caller has to test the result
// before calling it. Nothing is inserted into the table by the lookup.
template<class Map>
typename Map::mapped_type findIn(const Map& map, quint16 modelId)
{
    const auto it = map.lower_bound(modelId);
    // lower_bound stops at the first key not below modelId, so the key must still be compared:
    // with keys 0x7506 and 0x7507, looking up 0x7503 lands on 0x7506 and must not match.
    if (it != map.end() && it->first == modelId)
        return it->second;
    return {};
}

// A picture that is already held is kept, even if a later call names another file. A failed load
// leaves the pixmap null, so the next paint tries again.
void loadOnce(QPixmap& pixmap, const QString& file)
{
    if (pixmap.isNull() && !file.isEmpty())
        pixmap.load(file);
}

QString themeFile(const char* name)
{
    return Korvo::Utils::Icon::imageFileName(QString::fromLatin1(name), QString());
}

// Top-left that centres a picture of `size` in `rect` (halves by integer division).
QPoint centred(const QRectF& rect, const QSize& size)
{
    // For a rect from 0 with width 48 and a picture 31 wide, x is 0 + 24 - 15 = 9. A picture
    // larger than the rect sticks out on both sides.
    return QPoint(int(rect.left() + rect.width() / 2 - size.width() / 2),
                  int(rect.top() + rect.height() / 2 - size.height() / 2));
}

// Gives null for an id the manager does not know; the geometry and painting methods here test for
// that and then return an empty result or draw nothing.
const Model::s_DeviceConfig* configOf(quint16 modelId)
{
    return Model::DeviceConfigManager::instance()->findDeviceConfigByID(modelId);
}

// The range is half open and a count of 0 matches nothing. The end is an int, so start 250 with
// count 10 ends at 260 instead of wrapping round to 4.
bool inRange(int n, quint8 start, quint8 count) { return n >= start && n < int(start) + int(count); }

} // namespace

// Tells under which kind slot n appears for this mask, or 0 if it is not shown. A slot lying in
// several ranges takes the first kind whose bit is set, in the order input, output, expansion.
// Labels, switch buttons and the button click test all depend on this one answer, which keeps them
// in step.
quint32 shownSlotKind(const Model::s_DeviceConfig& config, quint32 mask, int n)
{
    if (inRange(n, config.inputSlotStart, config.inputSlotCount) && (mask & Constants::eInputCard))
        return Constants::eInputCard;
    if (inRange(n, config.outputSlotStart, config.outputSlotCount) && (mask & Constants::eOutputCard))
        return Constants::eOutputCard;
    if (inRange(n, config.expansionSlotStart, config.expansionSlotCount) && (mask & Constants::eExpansionCard))
        return Constants::eExpansionCard;
    return 0;
}

// The lock makes sure that two threads asking at once get the same object. The pointer stays valid
// until deleteInstance is called.
DevicePanelDrawHelper* DevicePanelDrawHelper::getInstance()
{
    std::lock_guard<std::mutex> lock(g_helperGuard);
    if (!g_helper)
        g_helper = new DevicePanelDrawHelper;
    return g_helper;
}

// Pointers from getInstance dangle after this, and so do callbacks fetched earlier that captured
// the helper; fetch both again. Calling it with no instance does nothing, and a later getInstance
// builds a new helper.
void DevicePanelDrawHelper::deleteInstance()
{
    std::lock_guard<std::mutex> lock(g_helperGuard);
    delete g_helper;
    g_helper = nullptr;
}

// The ids registered here are the ones the find methods can answer for, and the layout chosen for
// an id decides its whole geometry. The private object must exist first, since registerModel
// writes into it.
DevicePanelDrawHelper::DevicePanelDrawHelper() : d(new Internal::DevicePanelDrawHelperPrivate)
{
    registerModel(0x7506, RowLayout);
    registerModel(0x7507, ColumnLayout);
    registerModel(0x7502, RowLayout);
    registerModel(0x750C, RowLayout);
}

DevicePanelDrawHelper::~DevicePanelDrawHelper()
{
    delete d;
}

// Wraps the layout-aware methods in lambdas with id and layout fixed, so callers need not know the
// arrangement. The lambdas that capture this must not outlive the helper. Registering an id again
// replaces its entries.
void DevicePanelDrawHelper::registerModel(quint16 id, Layout layout)
{
    d->panelBoundingRectCallbacks[id] = [this, id, layout](const quint32& mask) {
        return panelBoundingRect(id, layout, mask);
    };
    d->panelCaptionBoundingRectCallbacks[id] = [this, id](const QRectF& panel, const quint32& mask) {
        // An unknown model or a mask without the caption bit yields an empty rectangle, so nothing
        // can be hit or placed there.
        if (!configOf(id) || !(mask & Constants::eCaption))
            return QRectF(0, 0, 0, 0);
        return panelCaptionRect(panel);
    };
    // The strip looks the same in both layouts, so neither id nor layout is captured.
    d->drawPanelMainCardCallbacks[id] = [this](const QRectF& panel, std::weak_ptr<Model::Device> device,
                                               QPainter* painter, const QStyleOptionGraphicsItem*) {
        drawMainCardStrip(panel, device, painter);
    };
    d->drawPanelSlotsCallbacks[id] = [this, id, layout](const QRectF& panel, std::weak_ptr<Model::Device> device,
                                                        const quint32& mask, const bool& editable,
                                                        const quint8& hover, QPainter* painter,
                                                        const QStyleOptionGraphicsItem*) {
        drawPanelSlots(id, layout, panel, device, mask, editable, hover, painter);
    };
    d->isClickSwitchSubCardButtonCallbacks[id] = [this, id, layout](const QRectF& panel, const quint32& mask,
                                                                    const QPointF& pos) {
        return isClickSwitchSubCardButton(id, layout, panel, mask, pos);
    };
    d->switchSubcardModeRectClickedCallbacks[id] = [this, id, layout](const QRectF& panel, const quint32& mask,
                                                                      const QPointF& pos) {
        return switchSubcardModeRectClicked(id, layout, panel, mask, pos);
    };
    d->capacityGroupRectClickedCallbacks[id] = [this, layout](const quint32& subcard, const QRectF& rect,
                                                              const quint8& group) {
        return capacityGroupRect(layout, subcard, rect, group);
    };
    // The first argument is ignored: the candidates depend on the model and the slot number alone.
    d->validSubCardsCallbacks[id] = [this, id](const quint32&, const int& slot, ValidSubCardList& out) {
        fillValidSubCards(id, slot, out);
    };
    d->subcardBoundingRectCallbacks[id] = [this, id, layout](const QRectF& panel, const quint32& mask,
                                                             const quint32& slot) {
        return subcardBoundingRect(id, layout, panel, mask, slot);
    };
    d->slotBoundingRectCallbacks[id] = [this, id, layout](const QRectF& panel, const quint32& mask,
                                                          const quint32& slot, const quint32& dx, const quint32& dy) {
        return slotBoundingRect(id, layout, panel, mask, slot, dx, dy);
    };
    // The flow direction is a template argument and so has to be fixed at compile time; the choice
    // is made once here. Drawing and connector lookup must use the same direction, or connector
    // rectangles would not match the picture. capacityGroupRect follows the same directions.
    if (layout == RowLayout) {
        d->drawSubcardCallbacks[id] = [](const QRectF& rect, QMap<quint8, Model::s_CardConnector> connectors,
                                         const Model::s_SubCard* card, const quint32& workMode, QPainter* painter,
                                         const QStyleOptionGraphicsItem* option) {
            SubcardDrawHelper::getInstance()->drawSubcard<Constants::eRightToLeft>(rect, connectors, card, workMode,
                                                                                   painter, option);
        };
        d->connectorBoundingRectCallbacks[id] = [](const QRectF& rect, const Model::s_ConnectorInfo* info,
                                                   const Model::s_CardConnector* connector, QString& path) {
            return SubcardDrawHelper::getInstance()->connectorBoundingRect<Constants::eRightToLeft>(rect, info,
                                                                                                    connector, path);
        };
    } else {
        d->drawSubcardCallbacks[id] = [](const QRectF& rect, QMap<quint8, Model::s_CardConnector> connectors,
                                         const Model::s_SubCard* card, const quint32& workMode, QPainter* painter,
                                         const QStyleOptionGraphicsItem* option) {
            SubcardDrawHelper::getInstance()->drawSubcard<Constants::eTopToBottom>(rect, connectors, card, workMode,
                                                                                   painter, option);
        };
        d->connectorBoundingRectCallbacks[id] = [](const QRectF& rect, const Model::s_ConnectorInfo* info,
                                                   const Model::s_CardConnector* connector, QString& path) {
            return SubcardDrawHelper::getInstance()->connectorBoundingRect<Constants::eTopToBottom>(rect, info,
                                                                                                    connector, path);
        };
    }
    d->drawCapacityPosCallbacks[id] = [this, layout](const QRectF& rect, const quint32& tw, const quint32& th,
                                                     const quint32& offset, const quint32& margin) {
        return capacityPos(layout, rect, tw, th, offset, margin);
    };
}

// Generates one const lookup method per callback kind; the kind is pasted into both the method
// name and the return type. The caller receives a copy of the stored callback, not a reference
// into the table.
#define QUISP_FINDER(Kind, member)                                                                                    \
    Kind##Callback DevicePanelDrawHelper::find##Kind##Callback(const quint16& modelId) const                          \
    {                                                                                                                 \
        return findIn(d->member, modelId);                                                                            \
    }
QUISP_FINDER(PanelBoundingRect, panelBoundingRectCallbacks)
QUISP_FINDER(PanelCaptionBoundingRect, panelCaptionBoundingRectCallbacks)
QUISP_FINDER(DrawPanelMainCard, drawPanelMainCardCallbacks)
QUISP_FINDER(DrawPanelSlots, drawPanelSlotsCallbacks)
QUISP_FINDER(IsClickSwitchSubCardButton, isClickSwitchSubCardButtonCallbacks)
QUISP_FINDER(CaptionButtonClicked, captionButtonClickedCallbacks)
QUISP_FINDER(SwitchSubcardModeRectClicked, switchSubcardModeRectClickedCallbacks)
QUISP_FINDER(CapacityGroupRectClicked, capacityGroupRectClickedCallbacks)
QUISP_FINDER(ValidSubCards, validSubCardsCallbacks)
QUISP_FINDER(SubcardBoundingRect, subcardBoundingRectCallbacks)
QUISP_FINDER(SlotBoundingRect, slotBoundingRectCallbacks)
QUISP_FINDER(DrawSubcard, drawSubcardCallbacks)
QUISP_FINDER(DrawCapacityPos, drawCapacityPosCallbacks)
QUISP_FINDER(ConnectorBoundingRect, connectorBoundingRectCallbacks)
#undef QUISP_FINDER

QRectF DevicePanelDrawHelper::getPower1Rect() const
{
    // Null until drawMainCardStrip has run; afterwards in the coordinates of the panel rectangle
    // passed to that call.
    return d->power1Rect;
}

QRectF DevicePanelDrawHelper::getPower2Rect() const
{
    return d->power2Rect;
}

void DevicePanelDrawHelper::drawPanelBackground(const QRectF& rect, QPainter* painter,
                                                const QStyleOptionGraphicsItem*)
{
    painter->save();
    painter->setBrush(QBrush(Qt::black));
    // The pen is 2 wide and centred on the edge, so one unit of it lies inside the panel. The
    // caption and the main card strip are inset by 1 to leave it visible. The black brush fills
    // the interior, so this has to be painted before the other parts.
    painter->setPen(QPen(QBrush(QColor(42, 92, 171)), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawRect(rect);
    painter->restore();
}

// The height of 38 is also what panelBoundingRect adds for a caption and what slotRect allows for
// above the slots (2 + 38 = 40), so the three must change together. A panel 382 wide gives a bar
// 380 wide.
QRectF DevicePanelDrawHelper::panelCaptionRect(const QRectF& panel) const
{
    return QRectF(panel.x() + 1, panel.y() + 1, panel.width() - 2, 38);
}

// Fills the bar from left to right: status icon, model name, then the tip in whatever room
// remains. An expired device is drawn as offline, and an unknown model has an empty name. A
// negative tipRight means that no buttons limit the tip.
void DevicePanelDrawHelper::drawPanelCaption(const QRectF& rect, std::weak_ptr<Model::Device> device,
                                             const quint16& modelId, const QString& tip, QPainter* painter,
                                             const QStyleOptionGraphicsItem*, qreal tipRight)
{
    const QRectF c = panelCaptionRect(rect);
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->fillRect(c, QColor(50, 69, 97));
    loadOnce(d->deviceOnlinePixmap, themeFile("device_status_online"));
    loadOnce(d->deviceOfflinePixmap, themeFile("device_status_offline"));
    const auto dev = device.lock();
    const bool online = dev && dev->getDeviceOnlineFlag();
    // The online picture's size places both pictures, so the name does not move when the device
    // changes state.
    const QRectF icon(c.left() + 16, c.top(), d->deviceOnlinePixmap.width(), 38);
    painter->drawPixmap(centred(icon, d->deviceOnlinePixmap.size()),
                        online ? d->deviceOnlinePixmap : d->deviceOfflinePixmap);

    const Model::s_DeviceConfig* config = configOf(modelId);
    const QString name = config ? config->modelName : QString();
    QFont font = painter->font();
    font.setPointSize(12);
    font.setWeight(75);
    painter->setFont(font);
    // The minimum width of 38 keeps a place for the name even when it is empty, so the tip does
    // not slide up against the icon.
    const QRectF nameRect(icon.right() + 8, c.top(), qMax(QFontMetrics(font).horizontalAdvance(name), 38), 38);
    painter->setPen(online ? QColor(6, 175, 46) : QColor(220, 220, 220));
    painter->drawText(nameRect, Qt::AlignCenter, name);

    // Taken after the name's font was set, so the tip inherits its weight.
    QFont tipFont = painter->font();
    tipFont.setPointSize(12);
    painter->setFont(tipFont);
    // The tip keeps to the bar, left of the caption buttons: on one line when it fits,
    // else wrapped onto two lines (in a smaller type if need be), else elided.
    const QFontMetrics tipMetrics(tipFont);
    const qreal right = tipRight < 0 ? c.right() - 8 : qMin(tipRight, c.right() - 8);
    // With the bar ending at 381 and the name at 120, the tip has 373 - 128 = 245; a tipRight of
    // 300 cuts that to 172. A name running past the limit gives 0, not a negative width.
    const qreal room = qMax<qreal>(0, right - (nameRect.right() + 8));
    const QRectF tipRect(nameRect.right() + 8, c.top(), qMin<qreal>(tipMetrics.horizontalAdvance(tip), room), 38);
    painter->setPen(QColor(220, 220, 220));
    if (tipMetrics.horizontalAdvance(tip) <= room) {
        painter->drawText(tipRect, Qt::AlignCenter, tip);
    } else {
        QFont small = tipFont;
        small.setPointSize(9);
        bool wrapped = false;
        // The larger type is tried first, so 9 points is used only when the tip wrapped at 12
        // points is higher than the 38 of the bar.
        for (const QFont& f : {tipFont, small}) {
            const QFontMetrics fm(f);
            if (fm.boundingRect(tipRect.toRect(), Qt::TextWordWrap, tip).height() <= tipRect.height()) {
                painter->setFont(f);
                painter->drawText(tipRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, tip);
                wrapped = true;
                break;
            }
        }
        // The painter's font is changed only when a wrapped size fits, so here it is still tipFont
        // and tipMetrics measures what will be drawn.
        if (!wrapped)
            painter->drawText(tipRect, Qt::AlignLeft | Qt::AlignVCenter,
                              tipMetrics.elidedText(tip, Qt::ElideRight, int(room)));
    }
    painter->restore();
}

// Paints the 62 high strip along the bottom of the panel and records the power rectangles on the
// way. Each indicator returns the area it took, and the next one starts after it. The indicators
// change the painter's font and pen without restoring them; the save and restore here contain
// that.
void DevicePanelDrawHelper::drawMainCardStrip(const QRectF& panel, std::weak_ptr<Model::Device> device,
                                              QPainter* painter)
{
    const auto dev = device.lock();
    // These defaults are what an expired device shows: no power, offline, genlock state 0.
    bool online = false;
    bool signal[2] = {false, false};
    int status[2] = {0, 0};
    int genlock = 0;
    if (dev) {
        online = dev->getDeviceOnlineFlag();
        // A supply that does not exist keeps its defaults and is drawn as off; it still takes its
        // place in the strip.
        for (int i = 0; i < 2; ++i)
            if (dev->isExistPower(i)) {
                const Model::Power power = dev->getPower(i);
                signal[i] = power.getSignal();
                status[i] = power.getPowerStatus();
            }
        genlock = dev->getGenlockOnEnum();
    }
    const QRectF strip(panel.x() + 1, panel.bottom() - 62, panel.width() - 2, 62);
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->fillRect(strip, QColor(42, 44, 49));
    int x = 24;
    // Offsets count from the strip's left edge. With power indicators 40 wide they start at 24 and
    // 24 + 40 + 16 = 80, and genlock at 136. The cue needs both a signal and status 1, so a supply
    // without signal never shows it.
    d->power1Rect = drawPowerIndicator(strip, x, tr("Power 1"), signal[0], signal[0] && status[0] == 1, painter);
    x = int(24 + d->power1Rect.width() + 16);
    d->power2Rect = drawPowerIndicator(strip, x, tr("Power 2"), signal[1], signal[1] && status[1] == 1, painter);
    x = int(x + d->power2Rect.width() + 16);
    x = int(x + drawGenlockIndicator(strip, x, genlock, painter).width() + 16);
    x = int(x + drawEthernetIndicator(strip, x, online, painter).width() + 32);
    // The search ends at the first selected slot whether or not it has an error, so errors of
    // slots that are not selected do not appear. The text starts where the indicators end, which
    // is why it comes last.
    if (dev) {
        for (const auto& slot : dev->getSlots()) {
            if (slot && slot->isSelected()) {
                if (slot->getOnline() != Model::Slot::Normal)
                    drawSlotError(strip, x, slot->getSlotErrorDescription(), painter);
                break;
            }
        }
    }
    painter->restore();
}

// Places the icon 8 below the strip's top and the label 8 above its bottom, both centred in a
// column as wide as the wider of the two. The result spans icon and label and serves both as the
// stored power rectangle and as the advance to the next indicator.
QRectF DevicePanelDrawHelper::drawPowerIndicator(const QRectF& strip, int x, const QString& label, bool on, bool cue,
                                                 QPainter* painter)
{
    QFont font = painter->font();
    font.setPointSize(11);
    painter->setFont(font);
    const QFontMetrics fm(font);
    const int tw = fm.horizontalAdvance(label);
    const int th = fm.height();
    loadOnce(d->powerOnPixmap, QStringLiteral(":/icons/vert/icon_power_green.png"));
    loadOnce(d->powerOffPixmap, QStringLiteral(":/icons/vert/icon_power_white.png"));
    const QRectF r(strip.left() + x, strip.top() + 8, qMax(d->powerOnPixmap.width(), tw), d->powerOnPixmap.height());
    const QRectF l(r.left(), strip.bottom() - th - 8, r.width(), th);
    const QPoint p = centred(r, d->powerOnPixmap.size());
    painter->drawPixmap(p, on ? d->powerOnPixmap : d->powerOffPixmap);
    if (cue) {
        loadOnce(d->powerCuePixmap, QStringLiteral(":/icons/hori/icon_power_cue.png"));
        // Puts the cue's centre on the icon's right edge and its foot 4 below the icon. For an
        // icon of 32 by 32 and a cue of 16 by 16, the cue starts at 24, 20 from the icon's corner
        // and ends at 40, 36.
        painter->drawPixmap(QPoint(p.x() + d->powerOnPixmap.width() - d->powerCuePixmap.width() / 2,
                                   p.y() + d->powerOnPixmap.height() - d->powerCuePixmap.height() + 4),
                            d->powerCuePixmap);
    }
    painter->setPen(on ? QColor(6, 175, 46) : QColor(134, 134, 134));
    painter->drawText(l, Qt::AlignCenter, label);
    return r.united(l);
}

// Uses the same column layout as drawPowerIndicator, sized by the lit picture in both states. The
// flag passed in by drawMainCardStrip is the device's online flag.
QRectF DevicePanelDrawHelper::drawEthernetIndicator(const QRectF& strip, int x, bool on, QPainter* painter)
{
    const QString label = tr("Ethernet");
    QFont font = painter->font();
    font.setPointSize(11);
    painter->setFont(font);
    const QFontMetrics fm(font);
    loadOnce(d->ethernetOnPixmap, QStringLiteral(":/icons/vert/icon_fastethernet_green.png"));
    loadOnce(d->ethernetOffPixmap, QStringLiteral(":/icons/vert/icon_fastethernet_white.png"));
    const QRectF r(strip.left() + x, strip.top() + 8, qMax(d->ethernetOnPixmap.width(), fm.horizontalAdvance(label)),
                   d->ethernetOnPixmap.height());
    const QRectF l(r.left(), strip.bottom() - fm.height() - 8, r.width(), fm.height());
    painter->drawPixmap(centred(r, d->ethernetOnPixmap.size()), on ? d->ethernetOnPixmap : d->ethernetOffPixmap);
    painter->setPen(on ? QColor(6, 175, 46) : QColor(134, 134, 134));
    painter->drawText(l, Qt::AlignCenter, label);
    return r.united(l);
}

QRectF DevicePanelDrawHelper::drawGenlockIndicator(const QRectF& strip, int x, int state, QPainter* painter)
{
    // All four pictures go in on the first call, at keys 0 to 3 in the order of the array. A
    // picture that fails to load is stored as null and not tried again, unlike with loadOnce.
    if (d->genlockPixmaps.isEmpty()) {
        const char* files[] = {":/icons/vert/icon_genlock_white.png", ":/icons/vert/icon_genlock_In_green.png",
                               ":/icons/vert/icon_genlock_Loop_green.png", ":/icons/vert/icon_genlock_green.png"};
        for (int i = 0; i < 4; ++i)
            if (!d->genlockPixmaps.contains(i))
                d->genlockPixmaps.insert(i, QPixmap(QString::fromLatin1(files[i])));
    }
    // The place is that of the state-0 icon whatever the state: a state the device reports
    // without an icon (a negative one included) draws nothing and moves nothing.
    const QPixmap first = d->genlockPixmaps.value(0);
    const QRectF r(strip.left() + x, strip.top() + 8, first.width(), first.height());
    // QMap::value gives a null pixmap for a missing key and does not add it, so an unexpected
    // state leaves the map as it was.
    const QPixmap current = d->genlockPixmaps.value(state);
    if (!current.isNull())
        painter->drawPixmap(centred(r, first.size()), current);
    return r;
}

// Draws the text centred in height, cut with an ellipsis at the strip's right edge. In a strip
// from 1 to 381 with x = 284 the text starts at 285 and has 96 units. An empty text draws nothing
// and returns a null rectangle.
QRectF DevicePanelDrawHelper::drawSlotError(const QRectF& strip, int x, const QString& text, QPainter* painter)
{
    if (text.isEmpty())
        return QRectF();
    QFont font = painter->font();
    font.setPointSize(11);
    painter->setFont(font);
    const QFontMetrics fm(font);
    QRectF e(strip.left() + x, strip.top() + (strip.height() - fm.height()) / 2, fm.horizontalAdvance(text),
             fm.height());
    QString shown = text;
    if (e.right() > strip.right()) {
        e.setWidth(strip.right() - e.left());
        shown = fm.elidedText(text, Qt::ElideRight, int(e.width()));
    }
    painter->setPen(QColor(255, 66, 66));
    painter->drawText(e, Qt::AlignCenter, shown);
    return e;
}

// Paints the slot's background and then its label over it. A slot of a kind the mask hides is left
// untouched. Font and pen are not restored here; drawPanelSlots saves the painter around its loop.
void DevicePanelDrawHelper::drawSlotLabel(const QRectF& slotRect, const QRectF& labelRect,
                                          const std::shared_ptr<Model::Device>& device, quint16 modelId, quint32 mask,
                                          int n, QPainter* painter)
{
    const Model::s_DeviceConfig* config = configOf(modelId);
    if (!config)
        return;
    const quint32 kind = shownSlotKind(*config, mask, n);
    if (!kind)
        return;
    painter->setPen(QPen(QBrush(QColor(0, 4, 9)), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // The fill comes before the outline; the other way round it would cover the inner half of the
    // 2 wide line.
    painter->fillRect(slotRect, QColor(69, 72, 82));
    painter->drawRect(slotRect);
    QColor fill;
    QString text;
    const std::shared_ptr<Model::Slot> slot = device ? device->getSlot(n) : nullptr;
    if (kind == Constants::eInputCard) {
        fill = QColor(5, 183, 51);
        // Numbers count from 1 within the kind, not across the device: slot 5 with inputs starting
        // at 4 is "In 2". Outputs are numbered the same way.
        text = QStringLiteral("In %1").arg(n - config->inputSlotStart + 1);
    } else if (kind == Constants::eOutputCard) {
        // A non-null slot implies a non-null device, so testing slot first is what makes the call
        // on device valid when it has expired.
        if (n == config->mvrSlotPos && slot && device->getMVREnabled()) {
            fill = QColor(47, 190, 122);
            text = QStringLiteral("MVR");
        } else {
            fill = QColor(42, 134, 193);
            text = QStringLiteral("Out %1").arg(n - config->outputSlotStart + 1);
        }
    } else {
        fill = QColor(189, 157, 5);
        text = QStringLiteral("Exp");
        // An expansion slot reads "Aux" when the card it holds is in the catalogue's list of aux
        // cards; without a slot object it stays "Exp".
        if (slot)
            for (const auto& aux : Model::ConnectorConfig::instance()->auxCards())
                if (aux.modelId == slot->getModelId())
                    text = QStringLiteral("Aux");
    }
    painter->fillRect(labelRect, fill);
    painter->setPen(Qt::white);
    painter->drawText(labelRect, Qt::AlignCenter, text);
}

// Appends to out without clearing it, so the caller must pass an empty list to get just this
// slot's cards. The range tests are independent, not exclusive: a slot lying in two ranges
// collects the cards of both.
void DevicePanelDrawHelper::fillValidSubCards(quint16 modelId, int n, ValidSubCardList& out) const
{
    const Model::s_DeviceConfig* config = configOf(modelId);
    const Model::ConnectorConfig* catalogue = Model::ConnectorConfig::instance();
    if (!config || !catalogue)
        return;
    const auto accept = [&out](const QList<Model::s_SubCardEntry>& catalogueList,
                               const QList<Model::s_SubCardConfig>& deviceList) {
        // Keeps the cards that both lists contain and enable, in catalogue order and with the
        // device's name for them. Catalogue A, B, C against device C, A gives A, C. The break adds
        // a catalogue entry once even if the device list repeats it.
        for (const auto& c : catalogueList)
            for (const auto& dc : deviceList)
                if (dc.modelId == c.modelId && dc.enabled && c.enabled) {
                    out.append(qMakePair(dc.cardName, quint16(c.modelId)));
                    break;
                }
    };
    if (inRange(n, config->inputSlotStart, config->inputSlotCount))
        accept(catalogue->inputSubCards(), config->inputSubCards);
    if (inRange(n, config->outputSlotStart, config->outputSlotCount)) {
        // The special list replaces the ordinary output list, and only when all four conditions
        // hold; in other cases the slot is treated as a plain output.
        const bool mvrSlot =
            n == config->mvrSlotPos && config->mvrSupported && config->mvrOpenStatus != 0 && !config->mvrExclusive;
        accept(catalogue->outputSubCards(), mvrSlot ? config->mvrSlotSubCards : config->outputSubCards);
    }
    if (inRange(n, config->auxSlotStart, config->auxSlotCount))
        accept(catalogue->auxCards(), config->auxSubCards);
    if (inRange(n, config->expansionSlotStart, config->expansionSlotCount)) {
        // Expansion slots take cards from two catalogue lists, both checked against the device's
        // one expansion list, with expansion cards ahead of aux cards.
        accept(catalogue->expansionSubCards(), config->expansionSubCards);
        accept(catalogue->auxCards(), config->expansionSubCards);
    }
}

// ---- Per-model geometry -----------------------------------------------------------

namespace {
// One slot's size in each layout. The literals 382 and 366 in panelBoundingRect are 378 + 4 and
// 362 + 4, so they must follow any change here.
constexpr int kRowSlotWidth = 378;
constexpr int kRowSlotHeight = 52;
constexpr int kColumnSlotWidth = 52;
constexpr int kColumnSlotHeight = 362;
} // namespace

QRectF DevicePanelDrawHelper::panelBoundingRect(quint16 modelId, Layout layout, quint32 mask) const
{
    const Model::s_DeviceConfig* c = configOf(modelId);
    if (!c)
        return QRectF(0, 0, 0, 0);
    // The 4 is a margin of 2 on either side; slotRect starts the slots at the same 2.
    int w = 4;
    int h = 4;
    if (layout == RowLayout) {
        // Outputs and expansion slots share one column, so either or both make 382; inputs add a
        // second column, giving 760. Inputs alone give 4 + 378 = 382.
        if (mask & (Constants::eExpansionCard | Constants::eOutputCard))
            w = 382;
        if (mask & Constants::eInputCard)
            w += kRowSlotWidth;
        // When inputs are shown their count sets the height and the other column is not measured,
        // so that column must not be the taller one. Four inputs give 4 + 52 * 4 = 212, or 312
        // with caption and main card.
        int rows = 0;
        if (mask & Constants::eInputCard)
            rows = c->inputSlotCount;
        else if ((mask & Constants::eExpansionCard) && (mask & Constants::eOutputCard))
            rows = c->expansionSlotCount + c->outputSlotCount;
        else if (mask & Constants::eOutputCard)
            rows = c->outputSlotCount;
        else if (mask & Constants::eExpansionCard)
            rows = c->expansionSlotCount;
        h = 4 + kRowSlotHeight * rows;
    } else {
        // Here the kinds stand side by side, so the widths add up: 1 expansion, 4 input and 2
        // output slots give 4 + 52 * 7 = 368. The height does not depend on the counts.
        if (mask & Constants::eExpansionCard)
            w += kColumnSlotWidth * c->expansionSlotCount;
        if (mask & Constants::eInputCard)
            w += kColumnSlotWidth * c->inputSlotCount;
        if (mask & Constants::eOutputCard)
            w += kColumnSlotWidth * c->outputSlotCount;
        if (mask & (Constants::eExpansionCard | Constants::eInputCard | Constants::eOutputCard))
            h = 366;
    }
    if (mask & Constants::eCaption)
        h += 38;
    if (mask & Constants::eMainCard)
        h += 62;
    return QRectF(0, 0, w, h);
}

// Turns a slot number into its cell, closing the gaps left by hidden kinds. It does not check that
// the slot itself is shown: a hidden slot still gets a rectangle, which may coincide with a
// visible one, so callers must filter.
QRectF DevicePanelDrawHelper::slotBoundingRect(quint16 modelId, Layout layout, const QRectF& panel, quint32 mask,
                                               quint32 slot, quint32 dx, quint32 dy) const
{
    const Model::s_DeviceConfig* c = configOf(modelId);
    if (!c)
        return QRectF(0, 0, 0, 0);
    const int n = int(slot);
    const bool input = inRange(n, c->inputSlotStart, c->inputSlotCount);
    const bool output = inRange(n, c->outputSlotStart, c->outputSlotCount);
    if (layout == RowLayout) {
        qreal left = panel.left() + dx;
        // Inputs occupy the left column, and the others move right by one slot width only if that
        // column is present.
        if (!input && (mask & Constants::eInputCard))
            left += kRowSlotWidth;
        // Inputs use their number directly as row, which relies on them starting at 0. With
        // outputs 4 to 5 and expansion 6 to 7, slot 6 is in row 6 - 4 = 2 below the shown outputs,
        // but in row 0 when outputs are hidden.
        int row = n;
        if (!input)
            row = (output || (mask & Constants::eOutputCard)) ? n - c->outputSlotStart : n - c->expansionSlotStart;
        return QRectF(left, panel.top() + dy + kRowSlotHeight * row, kRowSlotWidth, kRowSlotHeight);
    }
    // Relies on slots being numbered expansion, input, output from 0. With 1 expansion slot and 4
    // inputs, output 5 is in column 5 when all are shown and in 5 - 1 - 4 = 0 when outputs stand
    // alone.
    int column = n;
    if (input && !(mask & Constants::eExpansionCard))
        column = n - c->expansionSlotCount;
    if (output) {
        if (!(mask & Constants::eExpansionCard))
            column -= c->expansionSlotCount;
        if (!(mask & Constants::eInputCard))
            column -= c->inputSlotCount;
    }
    return QRectF(panel.left() + kColumnSlotWidth * column + dx, panel.top() + dy, kColumnSlotWidth,
                  kColumnSlotHeight);
}

// The one place that fixes where slots begin in the panel: 2 from the left, and 2 from the top or
// 40 below a caption. Painting and click tests go through it and must keep doing so to stay
// aligned.
QRectF DevicePanelDrawHelper::slotRect(quint16 modelId, Layout layout, const QRectF& panel, quint32 mask,
                                       quint32 slot) const
{
    return slotBoundingRect(modelId, layout, panel, mask, slot, 2, (mask & Constants::eCaption) ? 40 : 2);
}

// The button area is the last 48 units of the cell, at the right end of a row or the foot of a
// column. Both the painting and the click test use it, so the whole area reacts, not just the
// picture.
QRectF DevicePanelDrawHelper::switchButtonRect(Layout layout, const QRectF& r) const
{
    if (layout == RowLayout)
        return QRectF(r.right() - 48, r.top(), 48, r.height());
    return QRectF(r.left(), r.bottom() - 48, r.width(), 48);
}

// Paints the slot cells and, when editable, a switch button on each shown one. An expired device
// still gets its cells, labelled from the configuration. A hoverSlot at or above the slot count
// highlights nothing.
void DevicePanelDrawHelper::drawPanelSlots(quint16 modelId, Layout layout, const QRectF& panel,
                                           std::weak_ptr<Model::Device> device, quint32 mask, bool editable,
                                           quint8 hoverSlot, QPainter* painter)
{
    const Model::s_DeviceConfig* c = configOf(modelId);
    if (!c)
        return;
    const auto dev = device.lock();
    painter->save();
    QFont font = painter->font();
    font.setFamily(QStringLiteral("Arial"));
    font.setWeight(75);
    font.setPointSize(10);
    painter->setFont(font);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    for (int n = 0; n < c->slotCount; ++n) {
        const QRectF r = slotRect(modelId, layout, panel, mask, quint32(n));
        // The label takes 40 at the left of a row or 24 at the top of a column;
        // subcardBoundingRect cuts off the same amounts.
        const QRectF l = layout == RowLayout ? QRectF(r.left(), r.top(), 40, r.height())
                                             : QRectF(r.left(), r.top(), r.width(), 24);
        drawSlotLabel(r, l, dev, modelId, mask, n, painter);
        // Only slots of a kind the panel shows get a switch button.
        if (editable && shownSlotKind(*c, mask, n)) {
            loadOnce(d->switchButtonNormalPixmap, themeFile("btn_interface_add_normal"));
            loadOnce(d->switchButtonPressedPixmap, themeFile("btn_interface_add_pressed"));
            loadOnce(d->switchButtonHoverPixmap, themeFile("btn_interface_add_hover"));
            const QRectF b = switchButtonRect(layout, r);
            painter->drawPixmap(centred(b, d->switchButtonNormalPixmap.size()),
                                n == hoverSlot ? d->switchButtonHoverPixmap : d->switchButtonNormalPixmap);
        }
    }
    painter->setRenderHint(QPainter::TextAntialiasing, false);
    painter->restore();
}

// Repeats the filter and rectangles of drawPanelSlots, so a hit is a slot whose button area was
// laid out there, and -1 means none. It knows nothing of the editable flag; the caller has to
// leave it out for panels that are not editable.
int DevicePanelDrawHelper::isClickSwitchSubCardButton(quint16 modelId, Layout layout, const QRectF& panel,
                                                      quint32 mask, const QPointF& pos) const
{
    const Model::s_DeviceConfig* c = configOf(modelId);
    if (!c)
        return -1;
    for (int n = 0; n < c->slotCount; ++n)
        if (shownSlotKind(*c, mask, n)
            && switchButtonRect(layout, slotRect(modelId, layout, panel, mask, quint32(n))).contains(pos))
            return n;
    return -1;
}

// Finds the slot whose whole cell, label and button included, contains the point, or returns -1.
int DevicePanelDrawHelper::switchSubcardModeRectClicked(quint16 modelId, Layout layout, const QRectF& panel,
                                                        quint32 mask, const QPointF& pos) const
{
    const Model::s_DeviceConfig* c = configOf(modelId);
    if (!c)
        return -1;
    // Starting at the first visible kind matters because hidden slots get rectangles too. In rows
    // with only outputs 4 to 5 shown, hidden input 0 falls on the same cell as output 4, and a
    // search from 0 would return 0. The order of the tests follows which kind stands first in each
    // layout.
    int start = 0;
    if (layout == RowLayout) {
        if (mask & Constants::eInputCard)
            start = c->inputSlotStart;
        else if (mask & Constants::eOutputCard)
            start = c->outputSlotStart;
        else if (mask & Constants::eExpansionCard)
            start = c->expansionSlotStart;
    } else {
        if (mask & Constants::eExpansionCard)
            start = c->expansionSlotStart;
        else if (mask & Constants::eInputCard)
            start = c->inputSlotStart;
        else if (mask & Constants::eOutputCard)
            start = c->outputSlotStart;
    }
    for (int n = start; n < c->slotCount; ++n)
        if (slotRect(modelId, layout, panel, mask, quint32(n)).contains(pos))
            return n;
    return -1;
}

// Gives the part of the cell left for the card beside or below the label. A row cell at 2, 40 of
// 378 by 52 becomes 42, 40 of 338 by 52; a column cell of 52 by 362 becomes 52 by 338. A slot
// number past the end gives an empty rectangle.
QRectF DevicePanelDrawHelper::subcardBoundingRect(quint16 modelId, Layout layout, const QRectF& panel, quint32 mask,
                                                  quint32 slot) const
{
    const Model::s_DeviceConfig* c = configOf(modelId);
    if (!c || slot >= c->slotCount)
        return QRectF(0, 0, 0, 0);
    const QRectF r = slotRect(modelId, layout, panel, mask, slot);
    return layout == RowLayout ? r.adjusted(40, 0, 0, 0) : r.adjusted(0, 24, 0, 0);
}

// A group reaches from the position of the group with the next lower id to its own, measured along
// the card's flow direction and across its full breadth. Group 0 has no predecessor and starts at
// the card's edge.
QRectF DevicePanelDrawHelper::capacityGroupRect(Layout layout, quint32 subcardModelId, const QRectF& rect,
                                                quint8 group) const
{
    const auto groups = Model::ConnectorConfig::instance()->getCapacityGroup(quint16(subcardModelId));
    if (layout == RowLayout) {
        const int r = int(rect.right());
        int left = r;
        int right = r;
        // Positions count leftwards from the right edge. With groups 0 and 1 at 100 and 200 and
        // the edge at 380, group 1 spans 180 to 280 and group 0 spans 280 to 380.
        for (const auto& g : groups) {
            if (g.id == group)
                left = r - g.position;
            if (group != 0 && g.id == group - 1)
                right = r - g.position;
        }
        return QRectF(left, rect.top(), right - left, rect.height());
    }
    const int t = int(rect.top());
    int top = t;
    int bottom = t;
    // The same positions count downwards from the top: with the edge at 64, group 1 spans 164 to
    // 264.
    for (const auto& g : groups) {
        if (group != 0 && g.id == group - 1)
            top = t + g.position;
        if (g.id == group)
            bottom = t + g.position;
    }
    return QRectF(rect.left(), top, rect.width(), bottom - top);
}

// Places a box made of the text plus a margin on both sides: offset runs along the card, and the
// box is centred across it. A row uses just the text height and a column just the width.
QPointF DevicePanelDrawHelper::capacityPos(Layout layout, const QRectF& rect, quint32 tw, quint32 th, quint32 offset,
                                           quint32 margin) const
{
    // For a rect at y 40 and 52 high, with th 16 and margin 4, y is 40 + (52 - 24) / 2 = 54. The
    // factor 2.0 makes the sum floating point, so a box larger than the rect gives a negative
    // shift instead of unsigned wrap-around.
    if (layout == RowLayout)
        return QPointF(rect.x() + offset, rect.y() + (rect.height() - (th + 2.0 * margin)) / 2);
    return QPointF(rect.x() + (rect.width() - (tw + 2.0 * margin)) / 2, rect.y() + offset);
}

} // namespace Quisp
