#pragma once
// The "Connector Set" panel: a group of connectors drawn as a grid of tiles, with one
// button per arrangement whose cell count matches the number of connectors.

#include <korvowidgets/korvowidgets_global.h>

#include <QFrame>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QObject>
#include <QVector>

#include <memory>
#include <vector>

class QGraphicsView;
class QLabel;
class QToolButton;

// One tile: unit, slot and connector number on three lines.
class KORVOWIDGETS_EXPORT ConnectorItem : public QObject, public QGraphicsRectItem
{
    Q_OBJECT
public:
    ConnectorItem();

    QString m_unitText;
    QString m_slotText;
    QString m_connectorText;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;
    QString text() const;
};

// Lays the tiles out in a grid on its own scene, shown in the view it was made with.
class KORVOWIDGETS_EXPORT ConnectorMapWidget
{
public:
    enum Type { Type1x1 = 0, Type1x2, Type2x1, Type1x3, Type3x1, Type1x4, Type4x1, Type2x2 };

    explicit ConnectorMapWidget(QGraphicsView* view);
    ~ConnectorMapWidget();
    ConnectorMapWidget(const ConnectorMapWidget&) = delete;
    ConnectorMapWidget& operator=(const ConnectorMapWidget&) = delete;

    void setType(Type type);
    void addConnector(int unit, int slot, int connector);
    int count() const { return static_cast<int>(m_items.size()); }
    void update();

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    QGraphicsScene* scene() { return &m_scene; }
    const std::vector<std::shared_ptr<ConnectorItem>>& items() const { return m_items; }

private:
    void calcRect();
    void initItems();
    void initRow(int y, size_t& next);

    int m_columns = 0;
    int m_rows = 0;
    QGraphicsView* m_view;
    QGraphicsScene m_scene;
    std::vector<std::shared_ptr<ConnectorItem>> m_items;
};

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT ConnectorWidget : public QFrame
{
    Q_OBJECT
public:
    enum enumMixType { Mix1x1 = 0, Mix1x2, Mix2x1, Mix1x3, Mix3x1, Mix1x4, Mix4x1, Mix2x2 };

    explicit ConnectorWidget(QWidget* parent = nullptr);
    ConnectorWidget(ConnectorMapWidget::Type type, QWidget* parent);
    ConnectorWidget(QWidget* parent, Qt::WindowFlags flags);
    ~ConnectorWidget() override;

    void addConnectorMapWidgetConnectors(const QVector<QVector<int>>& connectors);
    void connectorMapWidgetReset();
    void setConnectorMapWidgetType(ConnectorMapWidget::Type type);
    // Offers the arrangements whose row × column equals the count.
    void setToolButtonsEnable(int count);

    ConnectorMapWidget* map() const { return m_map.get(); }
    QGraphicsView* graphicsView() const { return m_view; }
    QList<QToolButton*> toolButtons() const { return m_buttons; }
    QLabel* titleLabel() const { return m_title; }

signals:
    void signals_toolButton1x2Clicked();
    void signals_toolButton2x1Clicked();
    void signals_toolButton1x3Clicked();
    void signals_toolButton3x1Clicked();
    void signals_toolButton1x4Clicked();
    void signals_toolButton4x1Clicked();
    void signals_toolButton2x2Clicked();
    void signals_toolButtonClicked(int mix);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

public:
    // The mix code the panel reports for an arrangement; -1 for none.
    static int enumToInt(enumMixType type);

private:
    void build();
    void createConnections();

    QLabel* m_title = nullptr;
    QGraphicsView* m_view = nullptr;
    QList<QToolButton*> m_buttons;
    QFrame* m_buttonFrame = nullptr;
    std::shared_ptr<ConnectorMapWidget> m_map;
};

} // namespace Widgets
} // namespace Korvo
