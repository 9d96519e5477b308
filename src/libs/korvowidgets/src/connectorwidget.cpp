/*
 * Shows connectors as text tiles in a graphics view and offers tool buttons that arrange them in a
 * grid. ConnectorWidget holds the view, the buttons and the current ConnectorMapWidget, which in
 * turn holds the scene and the tiles. Adding connectors only stores tiles; they reach the scene
 * when a grid type is set and update() runs, from a button click or from
 * setConnectorMapWidgetType(). A new connector list gets a fresh map, and the buttons offered are
 * those whose grid has exactly as many cells as the list has entries.
 */
#include <korvowidgets/connectorwidget.h>

#include <korvoutils/icon.h>
#include <zelkutils/flowlayout.h>

#include <QGraphicsView>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

// ---- ConnectorItem ----

ConnectorItem::ConnectorItem() : QGraphicsRectItem(0, 0, 90, 100) {}

// Must agree with kTileWidth and kTileHeight, which set the distance between tiles; a larger box
// here would make neighbours overlap.
QRectF ConnectorItem::boundingRect() const
{
    return QRectF(0, 0, 90, 100);
}

QString ConnectorItem::text() const
{
    return QStringLiteral("%1\n\n%2\n\n%3").arg(m_unitText, m_slotText, m_connectorText);
}

void ConnectorItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(QColor(128, 128, 128, 255));
    painter->drawRect(boundingRect());
    painter->setPen(Qt::white);
    painter->drawText(boundingRect(), Qt::AlignCenter, text());
}

// ---- ConnectorMapWidget ----

namespace {

struct Grid
{
    int rows;
    int columns;
};

// The numeric value of Type is the index, so the table order must match the enum: value 4 gives 3
// rows by 1 column. Anything outside 0 to 7 gives 0 by 0, which places no tile.
Grid gridOf(ConnectorMapWidget::Type type)
{
    static const Grid grids[] = {{1, 1}, {1, 2}, {2, 1}, {1, 3}, {3, 1}, {1, 4}, {4, 1}, {2, 2}};
    const int t = static_cast<int>(type);
    return t >= 0 && t < 8 ? grids[t] : Grid{0, 0};
}

constexpr int kTileWidth = 90;
constexpr int kTileHeight = 100;
constexpr int kMargin = 20;

} // namespace

ConnectorMapWidget::ConnectorMapWidget(QGraphicsView* view) : m_view(view)
{
    m_scene.setBackgroundBrush(QColor(31, 31, 31));
    if (m_view)
        m_view->setScene(&m_scene);
    const QRectF r = m_scene.sceneRect();
    m_scene.setSceneRect(0, 0, r.width(), r.height());
}

// A scene deletes the items still in it when it is destroyed, which would free the tiles a second
// time. The view is reset only if it shows this scene, so a newer map's scene stays in place.
ConnectorMapWidget::~ConnectorMapWidget()
{
    // The tiles are owned here, not by the scene: take them out before either goes.
    for (const auto& item : m_items)
        if (item->scene() == &m_scene)
            m_scene.removeItem(item.get());
    m_items.clear();
    if (m_view && m_view->scene() == &m_scene)
        m_view->setScene(nullptr);
}

void ConnectorMapWidget::setType(Type type)
{
    const Grid g = gridOf(type);
    m_rows = g.rows;
    m_columns = g.columns;
}

void ConnectorMapWidget::addConnector(int unit, int slot, int connector)
{
    auto item = std::make_shared<ConnectorItem>();
    item->m_unitText = QStringLiteral("Unit  %1").arg(unit);
    item->m_slotText = QObject::tr("Slot %1").arg(slot);
    item->m_connectorText = QObject::tr("Connector %1").arg(connector);
    m_items.push_back(std::move(item));
}

void ConnectorMapWidget::update()
{
    // items() returns a copy, so the loop may change the scene. removeItem() does not delete, and
    // the tiles live on in m_items to be placed anew.
    const auto present = m_scene.items();
    for (QGraphicsItem* item : present)
        m_scene.removeItem(item);
    m_scene.update(m_scene.sceneRect());
    calcRect();
    initItems();
}

void ConnectorMapWidget::calcRect()
{
    // A 2 by 2 grid gives 2 * 90 + 40 = 220 wide and 2 * 100 + 40 = 240 high.
    m_scene.setSceneRect(0, 0, m_columns * kTileWidth + 2 * kMargin, m_rows * kTileHeight + 2 * kMargin);
}

void ConnectorMapWidget::initItems()
{
    size_t next = 0;
    for (int r = 0; r < m_rows; ++r)
        initRow(kMargin + kTileHeight * r, next);
}

// All rows share next, so tiles fill the grid row by row: three tiles in a 2 by 2 grid land at
// (20, 20), (110, 20) and (20, 120). Tiles beyond the last cell stay out of the scene.
void ConnectorMapWidget::initRow(int y, size_t& next)
{
    for (int c = 0; c < m_columns && next < m_items.size(); ++c, ++next) {
        ConnectorItem* item = m_items[next].get();
        item->setPos(kMargin + kTileWidth * c, y);
        m_scene.addItem(item);
    }
}

// ---- ConnectorWidget ----

namespace Korvo {
namespace Widgets {

namespace {

struct ButtonEntry
{
    const char* icon;
    int row;
    int column;
    int mix;
    void (ConnectorWidget::*own)();
    ConnectorMapWidget::Type type;
};

// createConnections() pairs entry i with button i, so build() must create one button per entry in
// this order.
const ButtonEntry kButtons[] = {
    {"pattern_1x2", 1, 2, 1, &ConnectorWidget::signals_toolButton1x2Clicked, ConnectorMapWidget::Type1x2},
    {"pattern_2x1", 2, 1, 4, &ConnectorWidget::signals_toolButton2x1Clicked, ConnectorMapWidget::Type2x1},
    {"pattern_1x3", 1, 3, 2, &ConnectorWidget::signals_toolButton1x3Clicked, ConnectorMapWidget::Type1x3},
    {"pattern_3x1", 3, 1, 6, &ConnectorWidget::signals_toolButton3x1Clicked, ConnectorMapWidget::Type3x1},
    {"pattern_1x4", 1, 4, 3, &ConnectorWidget::signals_toolButton1x4Clicked, ConnectorMapWidget::Type1x4},
    {"pattern_4x1", 4, 1, 7, &ConnectorWidget::signals_toolButton4x1Clicked, ConnectorMapWidget::Type4x1},
    {"pattern_2x2", 2, 2, 5, &ConnectorWidget::signals_toolButton2x2Clicked, ConnectorMapWidget::Type2x2},
};

} // namespace

ConnectorWidget::ConnectorWidget(QWidget* parent) : QFrame(parent)
{
    // The view from build() is needed by the last call, whose empty list creates the first map,
    // hides the widget and turns the buttons off until a longer list arrives.
    build();
    createConnections();
    addConnectorMapWidgetConnectors({});
    setFrameStyle(0);
}

ConnectorWidget::ConnectorWidget(ConnectorMapWidget::Type type, QWidget* parent) : ConnectorWidget(parent)
{
    setConnectorMapWidgetType(type);
}

ConnectorWidget::ConnectorWidget(QWidget* parent, Qt::WindowFlags flags) : QFrame(parent, flags) {}

ConnectorWidget::~ConnectorWidget()
{
    // The map's scene goes before the view that shows it.
    m_map.reset();
}

// The codes after the first are the mix numbers of kButtons in table order, so the two tables must
// change together. Value 2 gives 4, and a value outside 0 to 7 gives -1.
int ConnectorWidget::enumToInt(enumMixType type)
{
    static const int codes[] = {0, 1, 4, 2, 6, 3, 7, 5};
    const int t = static_cast<int>(type);
    return t >= 0 && t < 8 ? codes[t] : -1;
}

void ConnectorWidget::build()
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    layout->setContentsMargins(16, 0, 16, 0);
    m_title = new QLabel(tr("Connector Set"), this);
    m_view = new QGraphicsView(this);
    m_view->setMinimumSize(280, 160);
    m_buttonFrame = new QFrame(this);
    auto* flow = new Zelk::Utils::FlowLayout(m_buttonFrame, -1, -1, -1);
    flow->setContentsMargins(8, 0, 8, 0);
    for (const ButtonEntry& entry : kButtons) {
        auto* button = new QToolButton(m_buttonFrame);
        button->setIconSize(QSize(32, 32));
        button->setIcon(Korvo::Utils::Icon::fromTheme(QLatin1String(entry.icon), QString()));
        button->setProperty("row", entry.row);
        button->setProperty("column", entry.column);
        button->setProperty("Mix", entry.mix);
        flow->addWidget(button);
        m_buttons.append(button);
    }
    layout->addWidget(m_title);
    layout->addWidget(m_view);
    layout->addWidget(m_buttonFrame);
}

void ConnectorWidget::createConnections()
{
    for (int i = 0; i < m_buttons.size(); ++i) {
        QToolButton* button = m_buttons[i];
        const ButtonEntry entry = kButtons[i];
        // m_map is looked up at click time, so a button works on the current map even after a
        // reset. The order per click is the button's own signal, the new arrangement, then
        // signals_toolButtonClicked from the second connection.
        connect(button, &QToolButton::clicked, this, [this, entry]() {
            emit(this->*entry.own)();
            if (m_map) {
                m_map->setType(entry.type);
                m_map->update();
            }
        });
        connect(button, &QToolButton::clicked, this,
                [this, button]() { emit signals_toolButtonClicked(button->property("Mix").toInt()); });
    }
}

void ConnectorWidget::addConnectorMapWidgetConnectors(const QVector<QVector<int>>& connectors)
{
    if (!m_view)
        return;
    connectorMapWidgetReset();
    for (const QVector<int>& c : connectors)
        if (c.size() >= 3)
            m_map->addConnector(c[0], c[1], c[2]);
    setVisible(connectors.size() >= 2);
    setToolButtonsEnable(connectors.size());
}

void ConnectorWidget::connectorMapWidgetReset()
{
    if (!m_view)
        return;
    // The new map's constructor switches the view to its scene before the old map dies, which
    // happens when fresh, holding the old pointer after the swap, goes out of scope.
    auto fresh = std::make_shared<ConnectorMapWidget>(m_view);
    std::swap(m_map, fresh);
    // The old map leaves the view alone: it only unsets its scene when that is still shown.
}

void ConnectorWidget::setConnectorMapWidgetType(ConnectorMapWidget::Type type)
{
    if (!m_map)
        return;
    m_map->setType(type);
    m_map->update();
}

void ConnectorWidget::setToolButtonsEnable(int count)
{
    if (!m_buttonFrame)
        return;
    const auto children = m_buttonFrame->children();
    for (QObject* child : children) {
        if (!child->inherits("QToolButton"))
            continue;
        // Rows times columns must equal the count: 4 offers the 1x4, 4x1 and 2x2 buttons, 3 offers
        // 1x3 and 3x1, and 5 offers none.
        const bool offered = child->property("row").toInt() * child->property("column").toInt() == count;
        child->setProperty("enabled", offered);
        child->setProperty("visible", offered);
    }
}

void ConnectorWidget::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
}

void ConnectorWidget::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
}

} // namespace Widgets
} // namespace Korvo
