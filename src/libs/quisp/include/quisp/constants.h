#pragma once
// Values the device panel's helpers, items, scene and pop-up share with the pages that
// embed them.

#include <QGraphicsItem>
#include <QtGlobal>

namespace Quisp {
namespace Constants {

// Which parts of a panel are drawn (a bit mask).
enum PanelItemType : quint32 {
    eCaption = 0x02,
    eExpansionCard = 0x04, // slots of card type 1 or 6
    eInputCard = 0x08,     // slots of card type 2
    eOutputCard = 0x10,    // slots of card type 3 or 5
    eMainCard = 0x20
};

enum PanelWorkMode : quint32 {
    eConfigureMode = 0,
    eTestMode = 0x04,
    eSelectConnectorMode = 0x10
};

// Connector icon colours; the value keys the colour word of the icon file names. Both
// icon enums have a fixed underlying type: any int is a value of them (an unknown colour
// draws white, a size other than eIconSmall is normal), never undefined behaviour.
enum ConnectorIconType : int {
    eIconWhite = 0,
    eIconGreen = 1,
    eIconRed = 2,
    eIconGray = 3,
    eIconYellow = 4,
    eIconOrange = 5,
    eIconGreenSignalOrange = 6
};

enum ConnectorIconSizeType : int { eIconNormal = 0, eIconSmall = 1 };

enum DrawDirection { eTopToBottom, eRightToLeft, eLeftToRight };

// Graphics item kinds of the panel scene.
enum ItemKind {
    eSubcardItemType = QGraphicsItem::UserType + 1,
    ePanelItemType = QGraphicsItem::UserType + 2,
    eCaptionItemType = QGraphicsItem::UserType + 3
};

constexpr quint16 kNoModelId = 65535;
constexpr quint8 kNoSlot = 255;
constexpr quint16 kNoSubcard = 65535;

} // namespace Constants
} // namespace Quisp
