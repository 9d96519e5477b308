/*
 * Looks after one multiviewer window: it draws the window's text label as a 1-bit bitmap, applies
 * parameter changes to device and model, and switches the window to another source. A parameter
 * change first redraws and places the label on the item, then sends the request if asked to, and
 * writes the map's other values to the item last. A source switch is a remove, a create and a
 * label update in that order, with a way back from each step. The label lives on the shared item
 * between calls, so a refused update has to put the earlier one back.
 */
#include <tarvik/mvritemcontrol.h>

#include <tarvik/screencontrol.h>

#include <control/operationinterface.h>
#include <model/connector.h>
#include <model/connectorconfig.h>
#include <model/mvr.h>

#include <QDebug>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Tarvik {

using Model::MVR;
using Model::MVRItem;

namespace {

constexpr int kBoxWidthLimit = 500;
constexpr int kBoxHeightLimit = 32;
constexpr int kMargin = 8;
// Fitting stops once the size is at or below this. As it goes down in steps of 2, an odd start
// passes it by one: 23 ends at 13.
constexpr int kSmallestFittedSize = 14;

int area(const QSize& s)
{
    return s.width() * s.height();
}

// The rule's fallback for a label past the picture's edge, then kept inside it.
QPoint keepOnPicture(int x, int y, const QRect& window, const QSize& label, const QSize& picture)
{
    // With a 1920 wide picture, a 480 wide window and a 200 wide label, x = 1930 falls back to
    // 1440, while x = 1800 is still on the picture and is only pulled in to 1720.
    if (x >= picture.width())
        x = picture.width() - window.width();
    if (y >= picture.height())
        y = picture.height() - window.height();
    if (picture.width() >= label.width())
        x = std::min(x, picture.width() - label.width());
    if (picture.height() >= label.height())
        y = std::min(y, picture.height() - label.height());
    // A default QSize is -1 by -1, so without a picture both coordinates turn negative above and
    // the label ends at (0, 0).
    return QPoint(std::max(x, 0), std::max(y, 0));
}

QString suffixed(const QString& name, MVRItem::Type type)
{
    if (type == MVRItem::PGMWindow)
        return QStringLiteral("%1-PGM").arg(name);
    if (type == MVRItem::PVWWindow)
        return QStringLiteral("%1-PVW").arg(name);
    return name;
}

// The creation map of a source, as the multiviewer controller builds it.
MVRItemParameters sourceMap(MVRItem::Type type, const any& source)
{
    MVRItemParameters map;
    // A type that doesn't match what the source holds leaves the map empty.
    if (type == MVRItem::InputWindow && source.holds<Model::weak_RInput>()) {
        map[MVRItem::SourceInput] = source.cast<Model::weak_RInput>();
    } else if (type == MVRItem::PGMWindow && source.holds<Model::weak_RPGM>()) {
        const auto bus = source.cast<Model::weak_RPGM>();
        // If the bus is gone the key is still entered, with a null screen.
        map[MVRItem::SourceScreenPGM] = bus.data() ? bus->parent() : std::shared_ptr<Model::Screen>();
    } else if (type == MVRItem::PVWWindow && source.holds<Model::weak_RPVW>()) {
        const auto bus = source.cast<Model::weak_RPVW>();
        map[MVRItem::SourceScreenPVW] = bus.data() ? bus->parent() : std::shared_ptr<Model::Screen>();
    }
    return map;
}

} // namespace

// The item may be null. The size getters, updateUMDBinary, updateMvrItemData and switchSource test
// for that; currentLabel, storeLabel, setItemData, createOnDevice and switchTo rely on their
// caller having done so.
MVRItemControl::MVRItemControl(std::shared_ptr<Model::MVRItem> item) : m_pItem(std::move(item)) {}

// ---- Label ------------------------------------------------------------------------

bool MVRItemControl::renderUMD(const QSize& box, const QString& text, UMDLabel& label)
{
    // A 480x270 box is cut to 480x32, which leaves 472 for the text width and a first pixel size
    // of 24. A box of 8 or less in either direction leaves no room, and label is then untouched.
    const int w0 = std::min(box.width(), kBoxWidthLimit);
    const int h0 = std::min(box.height(), kBoxHeightLimit);
    int available = w0 - kMargin;
    int pixelSize = h0 - kMargin;
    if (available <= 0 || pixelSize <= 0)
        return false;

    QFont font = QGuiApplication::font();
    font.setFamily(QStringLiteral("Courier New"));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    font.setWeight(10);
    while (pixelSize > kSmallestFittedSize) {
        font.setPixelSize(pixelSize);
        const int needed = QFontMetrics(font).horizontalAdvance(text) + kMargin;
        // The first size that fits also narrows the label to its text: an advance of 150 gives a
        // width of 158. If no size fits, the full available width stays and the text is cut at the
        // image edge.
        if (needed <= available) {
            available = needed;
            break;
        }
        pixelSize -= 2;
    }
    font.setPixelSize(pixelSize);
    label.pixelSize = pixelSize;
    label.size = QSize(available, pixelSize + kMargin);
    const QRect bounds = QFontMetrics(font).boundingRect(text);
    label.minimalSize = QSize(bounds.width() + kMargin, bounds.height() + kMargin);

    // This format has 32 bits per pixel, which the QRgb cast on the scan lines below depends on.
    QImage image(label.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixels are read back.
        QPainter painter(&image);
        painter.setFont(font);
        painter.drawText(QRect(QPoint(0, 0), label.size), Qt::AlignHCenter | Qt::AlignVCenter, text);
    }
    const int lw = label.size.width();
    const int pixels = lw * label.size.height();
    // The division rounds down, so up to 7 last pixels have no bit: 101x22 is 2222 pixels, giving
    // 277 bytes and dropping 6 pixels. The index test in the loop keeps those from being written
    // past the end.
    label.bits = QByteArray(pixels / 8, '\0');
    char* out = label.bits.data();
    for (int y = 0; y < label.size.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < lw; ++x) {
            // Rows follow each other without padding, lowest bit first. With a width of 101, pixel
            // x = 3 in row 1 is n = 104, which is bit 0 of byte 13. Partly covered edge pixels
            // count as set.
            const int n = y * lw + x;
            if (n / 8 < label.bits.size() && qAlpha(line[x]) != 0)
                out[n / 8] = char(out[n / 8] | (1 << (n % 8)));
        }
    }
    return true;
}

QPoint MVRItemControl::placeUMD(const QRect& window, const QSize& box, const QSize& label, const QSize& picture)
{
    // Centred at the bottom of the box: a window at (100, 50) with box 480x270 and label 200x32
    // gives (240, 288).
    const int x = window.x() + box.width() / 2 - label.width() / 2;
    const int y = window.y() + box.height() - label.height();
    return keepOnPicture(x, y, window, label, picture);
}

QSize MVRItemControl::pictureSize() const
{
    const auto mvr = m_pItem ? m_pItem->getParent() : nullptr;
    // Despite the getter's name, the value serves as the picture's width and height.
    return mvr ? mvr->getConnectorFrameRate() : QSize();
}

MVRItemControl::Label MVRItemControl::currentLabel() const
{
    return Label{m_pItem->getMinimalUMDSize(), m_pItem->getUMDWindowRect(), m_pItem->getBinary()};
}

void MVRItemControl::storeLabel(const Label& label)
{
    m_pItem->setMinimalUMDSize(label.minimalSize);
    m_pItem->setUMDWindowRect(label.rect);
    m_pItem->setBinary(label.bits);
}

bool MVRItemControl::updateUMDBinary(const QSize& box, QString text)
{
    if (!m_pItem)
        return false;
    // Only a null string means the stored text; an empty but non-null one is drawn as it is.
    if (text.isNull())
        text = m_pItem->getUMD();
    UMDLabel label;
    // True here means that there is an item, not that a label was drawn. A box too small for text
    // keeps the old label.
    if (!renderUMD(box, text, label))
        return true;
    const QPoint at = placeUMD(m_pItem->getWindowRect(), box, label.size, pictureSize());
    storeLabel(Label{label.minimalSize, QRect(at, label.size), label.bits});
    return true;
}

// ---- Window data ------------------------------------------------------------------

bool MVRItemControl::updateMvrItemData(MVRItemParameters& map, bool send)
{
    if (!m_pItem || !m_pItem->getParent())
        return false;
    MVRItem& item = *m_pItem;
    // Taken before any redraw, because the code below changes the label on the item before the
    // device has answered.
    const Label before = currentLabel();
    const bool full = hasParameter(map, MVRItem::FullDetail);
    const bool hasRect = hasParameter(map, MVRItem::WindowRect);
    const QRect newRect = hasRect ? getParameter<QRect>(MVRItem::WindowRect, map) : QRect();

    if (full || hasRect) {
        const QRect l0 = item.getUMDWindowRect();
        // A label with an area of 16000 is kept as long as the new window is at least that large.
        // With FullDetail but no WindowRect, newRect is empty, so this call changes nothing and
        // the next block draws the label.
        if (!(area(newRect.size()) >= 16000 && area(l0.size()) == 16000))
            updateUMDBinary(newRect.size(), QString());
        if (area(item.getUMDWindowRect().size()) != area(l0.size()))
            map[MVRItem::LabelChanged] = true;
    }
    if (full || hasParameter(map, MVRItem::UMDText)) {
        const QString text =
            hasParameter(map, MVRItem::UMDText) ? getParameter<QString>(MVRItem::UMDText, map) : QString();
        // A null text, as with FullDetail alone, redraws the stored one. The box comes from the
        // stored window, since newRect isn't written to the item until the end.
        updateUMDBinary(getScreenMVRItemMaxRect().toRect().size(), text);
    }
    if (hasParameter(map, MVRItem::UMDEnable) && getParameter<bool>(MVRItem::UMDEnable, map))
        map[MVRItem::LabelChanged] = true;
    // This asks for the enable state before the update, as the map's UMDEnable is applied further
    // down.
    if (hasParameter(map, MVRItem::UMDText) && item.getUMDEnable())
        map[MVRItem::LabelChanged] = true;
    if (full || hasRect) {
        // updateUMDBinary placed the label by the stored window position, so it is placed again
        // for the new rectangle. A 480x270 window at (0, 0) with a 200x32 label gives (140, 238).
        const QRect r = hasRect ? newRect : getScreenMVRItemMaxRect().toRect();
        QRect label = item.getUMDWindowRect();
        const int x = r.x() + (r.width() - label.width()) / 2;
        const int y = r.y() + r.height() - label.height();
        label.moveTopLeft(keepOnPicture(x, y, r, label.size(), pictureSize()));
        item.setUMDWindowRect(label);
    }

    if (send) {
        QString error;
        if (!OperationInterface::instance()->execUpdateTask<MVRItem::ParameterType, MVRItem>(map, item, error)) {
            qWarning().noquote() << error;
            // The label is all that has to be undone, because no other value has been written to
            // the item yet.
            storeLabel(before);
            return false;
        }
    }
    // Reached once the device has accepted the request, or directly when send is false. From here
    // the map's values go into the model.
    const auto has = [&](MVRItem::ParameterType key) { return hasParameter(map, key); };
    if (has(MVRItem::OrgPoint))
        item.setOrgPoint(getParameter<QPoint>(MVRItem::OrgPoint, map));
    if (has(MVRItem::UMDText))
        item.setUMD(getParameter<QString>(MVRItem::UMDText, map));
    if (hasRect)
        item.setWindowRect(newRect);
    if (has(MVRItem::UMDColor))
        item.setUMDColor(getParameter<QColor>(MVRItem::UMDColor, map));
    if (has(MVRItem::BorderColor))
        item.setBorderColor(getParameter<QColor>(MVRItem::BorderColor, map));
    if (has(MVRItem::SizeMode))
        item.setWindowSizeMode(getParameter<MVRItem::WindowSizeMode>(MVRItem::SizeMode, map));
    if (has(MVRItem::BorderWidth))
        item.setBorderWidth(getParameter<int>(MVRItem::BorderWidth, map));
    if (has(MVRItem::BorderHeight))
        item.setBorderHeight(getParameter<int>(MVRItem::BorderHeight, map));
    if (has(MVRItem::UMDEnable))
        item.setUMDEnable(getParameter<bool>(MVRItem::UMDEnable, map));
    if (has(MVRItem::SelectEnable))
        item.setSelectEnable(getParameter<bool>(MVRItem::SelectEnable, map));
    return true;
}

bool MVRItemControl::updateMVRItemFullDatail()
{
    MVRItemParameters map;
    // updateMvrItemData only looks at whether this key is present, so apart from the label no item
    // value changes.
    map[MVRItem::FullDetail] = m_pItem;
    return updateMvrItemData(map, true);
}

// ---- Sizes ------------------------------------------------------------------------

QSize MVRItemControl::getMinRange() const
{
    const QSize fallback(64, 64);
    if (!m_pItem)
        return fallback;
    QSize source = fallback;
    int mh = 0;
    int mw = 0;
    const any ptr = m_pItem->getPtr();
    switch (m_pItem->getType()) {
    case MVRItem::InputWindow: {
        if (ptr.empty()) {
            qCritical() << "any object is emtpy!";
            return fallback;
        }
        const Model::Input* input = m_pItem->getInputSource();
        const auto connectors = input ? input->getConnectors() : QList<std::shared_ptr<Model::Connector>>();
        if (connectors.isEmpty() || !connectors.first())
            return fallback;
        const auto* info = Model::ConnectorConfig::instance()->findConnectorInfo(1, connectors.first()->getType());
        if (!info)
            return fallback;
        source = info->frameSize;
        // input can't be null here: a null one yields an empty connector list, which has already
        // returned. The first number of the pair goes to the height, the second to the width.
        mh = input->getMixFrame().first;
        mw = input->getMixFrame().second;
        break;
    }
    case MVRItem::PGMWindow:
    case MVRItem::PVWWindow: {
        if (ptr.empty()) {
            qCritical() << "any object is emtpy!";
            return fallback;
        }
        const auto screen = m_pItem->getSourceScreen();
        if (!screen)
            return fallback;
        source = screen->getFrameRate();
        mh = screen->getGrid().first;
        mw = screen->getGrid().second;
        break;
    }
    default: return fallback;
    }
    if (source.width() == 0)
        source.setWidth(64);
    if (source.height() == 0)
        source.setHeight(64);
    // Zero counts as one, so each direction gets at least one extra unit.
    mh = mh == 0 ? 1 : mh;
    mw = mw == 0 ? 1 : mw;
    // Counts in units of 64 pixels, rounded up; dividing by 64.0 keeps the fraction for ceil. A
    // 1920x1080 source with a 1x1 grid gives 30 + 1 by 17 + 1, so 31x18.
    return QSize(int(std::ceil(source.width() / 64.0) + mw), int(std::ceil(source.height() / 64.0) + mh));
}

QRectF MVRItemControl::getScreenMVRItemMaxRect() const
{
    if (!m_pItem)
        return QRectF(0, 0, 0, 0);
    QRectF r(m_pItem->getWindowRect());
    if (m_pItem->getType() != MVRItem::PGMWindow && m_pItem->getType() != MVRItem::PVWWindow)
        return r;
    const auto screen = m_pItem->getSourceScreen();
    if (!screen)
        return r;
    // Screen windows are cut to the mosaic size with the top left corner kept: 480x270 with a
    // 300x200 mosaic becomes 300x200. Other types return their rectangle unchanged.
    const QSizeF mosaic = ScreenControl(screen).getScreenMosaicSize();
    if (r.width() > mosaic.width())
        r.setWidth(mosaic.width());
    if (r.height() > mosaic.height())
        r.setHeight(mosaic.height());
    return r;
}

// ---- Source switch ----------------------------------------------------------------

void MVRItemControl::setItemData(const any& source, Model::MVRItem::Type type)
{
    // The old source is released first, so a source that is gone or doesn't match the type leaves
    // the item without a new one and with its type unchanged.
    m_pItem->release();
    if (type == MVRItem::InputWindow && source.holds<Model::weak_RInput>()) {
        const auto input = source.cast<Model::weak_RInput>();
        if (input.data()) {
            m_pItem->setType(MVRItem::InputWindow);
            m_pItem->setPtr(input);
        }
    } else if (type == MVRItem::PGMWindow && source.holds<Model::weak_RPGM>()) {
        const auto bus = source.cast<Model::weak_RPGM>();
        if (bus.data() && bus->parent()) {
            m_pItem->setType(MVRItem::PGMWindow);
            m_pItem->setPtr(bus->parent(), MVRItem::PGMWindow);
        }
    } else if (type == MVRItem::PVWWindow && source.holds<Model::weak_RPVW>()) {
        const auto bus = source.cast<Model::weak_RPVW>();
        if (bus.data() && bus->parent()) {
            m_pItem->setType(MVRItem::PVWWindow);
            m_pItem->setPtr(bus->parent(), MVRItem::PVWWindow);
        }
    }
}

bool MVRItemControl::createOnDevice(const MVRItemParameters& map, QString& error)
{
    return OperationInterface::instance()->execCreateTask<MVRItem::ParameterType, MVRItem, MVR>(
        map, *m_pItem, m_pItem->getParent(), error);
}

// Takes the window off the device, creates it with the new source and relabels it. A
// refusal puts the old source back in the model and the old window back on the device.
bool MVRItemControl::switchTo(const MVRItemParameters& createMap, const QString& label,
                              const std::function<void()>& setSource)
{
    const auto mvr = m_pItem->getParent();
    const QString oldName = m_pItem->getName();
    const auto oldType = m_pItem->getType();
    // Name, type and source have to be read before setSource runs, because it releases the source.
    const any oldSource = m_pItem->getPtr();
    const auto restoreOnDevice = [&] {
        QString error;
        if (!createOnDevice(sourceMap(oldType, oldSource), error))
            qWarning().noquote() << "restore mvritem failed" << error;
    };

    setSource();
    QString error;
    std::vector<MVRItem*> list{m_pItem.get()};
    if (!OperationInterface::instance()->execRemoveTask<MVRItem, MVR>(list, mvr, error)) {
        qWarning().noquote() << error;
        // The remove was refused, so only the model needs its old source back.
        setItemData(oldSource, oldType);
        return false;
    }
    if (!createOnDevice(createMap, error)) {
        // The model goes back first, since createOnDevice passes the item itself along with the
        // map.
        setItemData(oldSource, oldType);
        restoreOnDevice();
        return false;
    }
    MVRItemParameters labelMap{{MVRItem::UMDText, any(label)},
                               {MVRItem::UMDEnable, any(m_pItem->getUMDEnable())},
                               {MVRItem::UMDColor, any(m_pItem->getUMDColor())}};
    // Draws the stored, still old text at the window's size. If the update below is refused, this
    // is the label it puts back.
    updateUMDBinary(m_pItem->getWindowRect().size(), QString());
    if (updateMvrItemData(labelMap, true))
        return true;

    // The window now exists with the new source, so it must be removed again before the old one
    // can be created.
    setItemData(oldSource, oldType);
    std::vector<MVRItem*> again{m_pItem.get()};
    if (OperationInterface::instance()->execRemoveTask<MVRItem, MVR>(again, mvr, error))
        restoreOnDevice();
    labelMap[MVRItem::UMDText] = oldName;
    // The first updateMvrItemData call may have added this key to the map, which it takes by
    // reference; the second call decides on it afresh.
    labelMap.erase(MVRItem::LabelChanged);
    updateUMDBinary(m_pItem->getWindowRect().size(), QString());
    if (!updateMvrItemData(labelMap, true))
        qWarning() << "update UMD Info failed";
    // Still false when the rollback worked, because the switch itself didn't happen.
    return false;
}

bool MVRItemControl::switchSource(std::shared_ptr<Model::Screen> screen, Model::MVRItem::Type type)
{
    const auto mvr = m_pItem ? m_pItem->getParent() : nullptr;
    if (!screen || !mvr || !mvr->getParent())
        return false;
    MVRItemParameters createMap;
    // Any type other than PGMWindow is entered as PVW, so type should be one of these two. A
    // screen named Main gets the label Main-PGM or Main-PVW.
    createMap[type == MVRItem::PGMWindow ? MVRItem::SourceScreenPGM : MVRItem::SourceScreenPVW] = screen;
    return switchTo(createMap, suffixed(screen->getName(), type), [&] {
        m_pItem->setType(type);
        m_pItem->release();
        m_pItem->setPtr(screen, type);
    });
}

bool MVRItemControl::switchSource(Model::weak_RInput input)
{
    const auto mvr = m_pItem ? m_pItem->getParent() : nullptr;
    if (!input.data() || !mvr || !mvr->getParent())
        return false;
    MVRItemParameters createMap{{MVRItem::SourceInput, any(input)}};
    // The lambda captures by reference, which holds because switchTo calls it before returning. An
    // input's name is used as the label without a suffix.
    return switchTo(createMap, input->getName(), [&] {
        m_pItem->setType(MVRItem::InputWindow);
        m_pItem->release();
        m_pItem->setPtr(input);
    });
}

} // namespace Tarvik
