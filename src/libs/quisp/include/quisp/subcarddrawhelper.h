#pragma once
// Draws a slot's sub-card: one state-coloured icon per card connector and dashed lines
// between its capacity groups; also the rectangle of each connector icon, and icon paths
// in the library's icon resource tree (each file loaded once).

#include <quisp/constants.h>
#include <quisp/quisp_global.h>

#include <model/cardconnector.h>
#include <model/connectorconfig.h>

#include <QLineF>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QRectF>
#include <QString>

class QPainter;
class QStyleOptionGraphicsItem;

namespace Quisp {

namespace Internal {
class SubcardDrawHelperPrivate;
}

class QUISP_EXPORT SubcardDrawHelper : public QObject
{
    Q_OBJECT
public:
    // The one helper of the process; deleteInstance ends it, and a later getInstance
    // makes a fresh one.
    static SubcardDrawHelper* getInstance();
    static void deleteInstance();

    QString findConnectorIconPath(const QString& iconName, Qt::Orientation orientation,
                                  const Constants::ConnectorIconType& iconType,
                                  const Constants::ConnectorIconSizeType& sizeType) const;

    template<Constants::DrawDirection Direction>
    void drawSubcard(const QRectF& rect, QMap<quint8, Model::s_CardConnector> connectors,
                     const Model::s_SubCard* subCard, const quint32& workMode, QPainter* painter,
                     const QStyleOptionGraphicsItem* option);

    template<Constants::DrawDirection Direction>
    QRectF connectorBoundingRect(const QRectF& rect, const Model::s_ConnectorInfo* info,
                                 const Model::s_CardConnector* connector, QString& iconPath);

    // The icon colour of a card connector in its current state.
    static Constants::ConnectorIconType iconTypeOf(const Model::s_CardConnector& connector);
    // The cached picture of a path (null when it did not load or was never asked for).
    QPixmap cachedPixmap(const QString& path) const;
    int cachedPixmapCount() const;
    // The dashed lines between capacity groups: one at the end of every group but the last.
    static QList<QLineF> capacitySeparators(Constants::DrawDirection direction, const QRectF& rect,
                                            const Model::s_SubCard* subCard);

private:
    SubcardDrawHelper();
    ~SubcardDrawHelper() override;

    template<Constants::DrawDirection Direction>
    void drawConnector(const QRectF& rect, const Model::s_ConnectorInfo* info,
                       const Model::s_CardConnector* connector, const quint32& workMode, QPainter* painter,
                       const QStyleOptionGraphicsItem* option);

    Internal::SubcardDrawHelperPrivate* d;
};

} // namespace Quisp
