#pragma once
// The preview rectangle of a layer being dropped on the layer canvas.

#include <fenwald/fenwald_global.h>

#include <QGraphicsRectItem>

namespace Fenwald {

class FENWALD_EXPORT dragRect : public QGraphicsRectItem
{
public:
    explicit dragRect(const QRectF& rect = QRectF(), QGraphicsItem* parent = nullptr);
};

} // namespace Fenwald
