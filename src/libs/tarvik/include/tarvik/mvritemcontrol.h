#pragma once
// The controller of one multiviewer window: its data on the device and in the model,
// switching it to another source, its size limits, and its under-monitor label: the
// text drawn into a one-bit bitmap of at most 492 x 32 pixels, stored in the window with
// the label's place on the multiviewer picture.

#include <tarvik/tarvik_global.h>

#include <model/mvritem.h>
#include <model/screen.h>
#include <publicfiles/parameter.h>

#include <QByteArray>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

#include <map>
#include <memory>

namespace Tarvik {

using MVRItemParameters = std::map<Model::MVRItem::ParameterType, any>;

// A rendered label: the smallest box of the text (plus 8 each way), the label's size
// and the packed bits, pixel 8i+b in bit b of byte i, row by row.
struct TARVIK_EXPORT UMDLabel
{
    QSize minimalSize;
    QSize size;
    QByteArray bits;
    int pixelSize = 0;
};

class TARVIK_EXPORT MVRItemControl
{
public:
    explicit MVRItemControl(std::shared_ptr<Model::MVRItem> item);

    // Adds key 15 to the map when the label changed. A refused update leaves the window
    // as it was, its label included.
    bool updateMvrItemData(MVRItemParameters& map, bool send);
    bool updateMVRItemFullDatail();
    // A refused switch is undone on the device and in the model.
    bool switchSource(std::shared_ptr<Model::Screen> screen, Model::MVRItem::Type type);
    bool switchSource(Model::weak_RInput input);
    QSize getMinRange() const;
    QRectF getScreenMVRItemMaxRect() const;
    // A null text draws the current label text.
    bool updateUMDBinary(const QSize& box, QString text);

    // The label for a box: false when the box leaves no room (8 pixels or less).
    static bool renderUMD(const QSize& box, const QString& text, UMDLabel& label);
    // Centred on the box's bottom edge from the window's corner, kept on the picture.
    static QPoint placeUMD(const QRect& window, const QSize& box, const QSize& label, const QSize& picture);

private:
    struct Label
    {
        QSize minimalSize;
        QRect rect;
        QByteArray bits;
    };
    Label currentLabel() const;
    void storeLabel(const Label& label);
    QSize pictureSize() const;
    void setItemData(const any& source, Model::MVRItem::Type type);
    bool createOnDevice(const MVRItemParameters& map, QString& error);
    bool switchTo(const MVRItemParameters& createMap, const QString& label,
                  const std::function<void()>& setSource);

    std::shared_ptr<Model::MVRItem> m_pItem;
};

} // namespace Tarvik
