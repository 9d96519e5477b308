#pragma once

#include <QtGlobal>

#if defined(FENWALD_LIBRARY)
#define FENWALD_EXPORT Q_DECL_EXPORT
#else
#define FENWALD_EXPORT Q_DECL_IMPORT
#endif

namespace Fenwald {

// Graphics item types of the canvas items (QGraphicsItem::UserType + n).
enum ItemType {
    EmptyItemType = 65539,
    LayerItemType = 65540,
    ScreenItemType = 65541,
    ScreenLayoutItemType = 65542,
    BoundingRectItemType = 65543,
    CircleItemType = 65544,
    ImageItemType = 65545,
    EffectCoverItemType = 65546,
    EffectMaskItemType = 65547
};

} // namespace Fenwald
