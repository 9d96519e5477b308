#pragma once
// An empty cell of the empty-cell canvas.

#include <fenwald/fenwald_global.h>

#include <QGraphicsObject>

namespace Fenwald {

class FENWALD_EXPORT EmptyItemWidget : public QGraphicsObject
{
    Q_OBJECT
public:
    explicit EmptyItemWidget(QGraphicsItem* parent = nullptr);

    int type() const override { return EmptyItemType; }
    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), m_size); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void resize(const QSizeF& size);
    QSizeF size() const { return m_size; }

private:
    QSizeF m_size = QSizeF(180, 120);
};

} // namespace Fenwald
