#include "slotitems_p.h"

#include <tarvik/resourcechecks.h>

#include <model/connector.h>
#include <model/device.h>
#include <model/deviceconfigmanager.h>
#include <model/objectbrige.h>
#include <model/slot.h>

#include <QGraphicsLinearLayout>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace {

QGraphicsProxyWidget* proxyFor(QLabel* label)
{
    auto* proxy = new QGraphicsProxyWidget;
    proxy->setWidget(label);
    return proxy;
}

} // namespace

QString slotName(quint16 modelId, int pos)
{
    const Model::s_DeviceConfig* c = Model::DeviceConfigManager::instance()->findDeviceConfigByID(modelId);
    if (!c)
        return QStringLiteral("invalid slot type.");
    const auto in = [pos](quint8 first, quint8 count) { return pos >= first && pos < int(first) + int(count); };
    if (in(c->inputSlotStart, c->inputSlotCount))
        return QStringLiteral("In%1").arg(pos - c->inputSlotStart + 1);
    if (in(c->outputSlotStart, c->outputSlotCount))
        return QStringLiteral("Out%1").arg(pos - c->outputSlotStart + 1);
    if (in(c->expansionSlotStart, c->expansionSlotCount))
        return QStringLiteral("Exp");
    return QStringLiteral("invalid slot type.");
}

QString connectorTag(int type)
{
    switch (type) {
    case 2:
    case 4:
    case 7:
    case 9:
        return QStringLiteral("SL");
    case 3:
    case 5:
    case 17:
        return QStringLiteral("DL");
    case 6:
    case 8:
        return QStringLiteral("4K");
    default:
        return QString();
    }
}

// ---- LayoutWidget, CaptionItem, ContentItem, FootNote ------------------------------

LayoutWidget::LayoutWidget(QGraphicsItem* parent) : QGraphicsWidget(parent)
{
    auto* layout = new QGraphicsLinearLayout(Qt::Horizontal);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    setLayout(layout);
}

CaptionItem::CaptionItem(const QString& text, QGraphicsItem* parent) : QGraphicsWidget(parent), m_text(text)
{
    setMaximumHeight(34);
}

CaptionItem::~CaptionItem() = default;

void CaptionItem::setText(const QString& text)
{
    m_text = text;
    update();
}

void CaptionItem::setTag(const QString& tag)
{
    m_tag = tag;
    update();
}

void CaptionItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    const QRectF r = boundingRect();
    painter->fillRect(r, QColor(69, 139, 222));
    // The name and the tag box sit side by side, centred together, so a long name never
    // runs under the tag.
    constexpr qreal tagWidth = 22;
    constexpr qreal gap = 4;
    const qreal textWidth = painter->fontMetrics().horizontalAdvance(m_text);
    const qreal left = r.left() + qMax<qreal>(0, (r.width() - textWidth - gap - tagWidth) / 2);
    painter->setPen(Qt::white);
    painter->drawText(QRectF(left, r.top(), textWidth, r.height()), Qt::AlignCenter, m_text);
    painter->setPen(Qt::yellow);
    const QRectF tagBox(left + textWidth + gap, 8, tagWidth, 16);
    painter->drawRoundedRect(tagBox, 2, 2);
    painter->drawText(tagBox, Qt::AlignCenter, m_tag);
    painter->restore();
}

ContentItem::ContentItem(QGraphicsItem* parent) : QGraphicsWidget(parent) {}

ContentItem::~ContentItem() = default;

void ContentItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    painter->fillRect(boundingRect(), m_background);
    painter->restore();
}

void ContentItem::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    QGraphicsWidget::resizeEvent(event);
    arrangeItems();
}

void ContentItem::addResource(int count)
{
    for (int i = 0; i < count; ++i) {
        auto* item = new ResourcesItem;
        item->setParent(static_cast<SlotItem*>(parentItem()));
        m_items.append(item);
        if (scene())
            scene()->addItem(item);
    }
    arrangeItems();
}

void ContentItem::bindItem(ResourcesItem* item)
{
    item->setParent(static_cast<SlotItem*>(parentItem()));
    m_items.append(item);
}

void ContentItem::removeItem(ResourcesItem* item)
{
    m_items.removeOne(item);
}

void ContentItem::arrangeItems()
{
    if (m_items.isEmpty())
        return;
    const QRectF r = boundingRect();
    const int x = int(r.left() + 8);
    const int y0 = int(r.top() + 8);
    for (int i = 0; i < m_items.size(); ++i) {
        m_items.at(i)->setPos(mapToScene(QPointF(x, y0 + 54 * i)));
        m_items.at(i)->resize(140, 50);
    }
}

void ContentItem::clearItems(bool deferred)
{
    while (!m_items.isEmpty()) {
        ResourcesItem* item = m_items.takeFirst();
        if (item->scene())
            item->scene()->removeItem(item);
        if (deferred)
            item->deleteLater();
        else
            delete item;
    }
}

FootNote::FootNote(QGraphicsItem* parent) : QGraphicsWidget(parent)
{
    auto* layout = new QGraphicsLinearLayout(Qt::Vertical);
    // Narrow side margins and a smaller type keep "Max Layers: 20 MIX" inside a full-width
    // column; the bottom margin keeps the text off the view's edge.
    layout->setContentsMargins(6, 4, 6, 8);
    layout->setSpacing(2);
    m_typeLabel = new QLabel;
    m_layersLabel = new QLabel;
    for (QLabel* label : {m_typeLabel, m_layersLabel}) {
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setStyleSheet(
            QStringLiteral("color: rgb(222, 222, 222); background: transparent; font-size: 12px;"));
        auto* proxy = proxyFor(label);
        proxy->setParentItem(this);
        layout->addItem(proxy);
    }
    setLayout(layout);
    retranslateUi();
}

void FootNote::setVPU(bool vpu)
{
    m_vpu = vpu;
    retranslateUi();
}

void FootNote::setMaxLayers(int layers)
{
    m_maxLayers = layers;
    retranslateUi();
}

void FootNote::retranslateUi()
{
    m_typeLabel->setText(m_vpu ? tr("Type: VPU") : tr("Type: OUTPUT"));
    m_layersLabel->setText(m_maxLayers != 0 ? tr("Max Layers: %1 MIX").arg(m_maxLayers) : QString());
}

QString FootNote::typeText() const
{
    return m_typeLabel->text();
}

QString FootNote::layersText() const
{
    return m_layersLabel->text();
}

// ---- ResourcesItem ------------------------------------------------------------------

ResourcesItem::ResourcesItem() : QGraphicsWidget(nullptr)
{
    setFlags(ItemIsSelectable | ItemIsMovable | ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
    initlayout();
}

ResourcesItem::~ResourcesItem() = default;

int ResourcesItem::type() const
{
    return Type;
}

SlotItem* ResourcesItem::getParent() const
{
    return m_parentColumn;
}

void ResourcesItem::setParent(SlotItem* column)
{
    m_parentColumn = column;
}

void ResourcesItem::initlayout()
{
    auto* outer = new QGraphicsLinearLayout(Qt::Horizontal);
    outer->setContentsMargins(20, 10, 0, 6);
    outer->setSpacing(8);
    auto* iconColumn = new QGraphicsLinearLayout(Qt::Vertical);
    iconColumn->setContentsMargins(0, 0, 0, 0);
    iconColumn->setSpacing(2);
    auto* textColumn = new QGraphicsLinearLayout(Qt::Vertical);
    textColumn->setContentsMargins(0, 0, 0, 0);
    textColumn->setSpacing(2);
    auto* icon = new QLabel;
    icon->setScaledContents(true);
    const QPixmap picture(QStringLiteral(":/darkstyle/icon_resource_normal.png"));
    icon->setPixmap(picture);
    icon->setFixedSize(picture.size());
    icon->setAttribute(Qt::WA_TranslucentBackground);
    m_textLabel = new QLabel;
    m_textLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_textLabel->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    iconColumn->addStretch(1);
    iconColumn->addItem(proxyFor(icon));
    iconColumn->addStretch(1);
    textColumn->addItem(proxyFor(m_textLabel));
    outer->addItem(iconColumn);
    outer->setStretchFactor(iconColumn, 1);
    outer->addItem(textColumn);
    outer->setStretchFactor(textColumn, 2);
    setLayout(outer);
    retranslateUi();
}

void ResourcesItem::retranslateUi()
{
    m_textLabel->setText(tr("Resource"));
}

void ResourcesItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    QPainterPath path;
    path.addRoundedRect(boundingRect(), 2, 2);
    painter->fillPath(path, QColor(35, 37, 42, isSelected() ? 128 : 255));
    painter->setPen(QPen(QColor(106, 111, 125), 1));
    painter->drawPath(path);
    painter->restore();
}

QVariant ResourcesItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSelectedHasChanged) {
        if (value.toBool()) {
            m_savedZ = int(zValue());
            setZValue(65535);
        } else {
            setZValue(m_savedZ);
        }
    }
    return value;
}

bool ResourcesItem::movedSincePress() const
{
    const QPointF now = scenePos();
    return std::fabs(now.x() - m_pressPos.x()) > 1e-12 || std::fabs(now.y() - m_pressPos.y()) > 1e-12;
}

void ResourcesItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_pressPos = scenePos();
    QGraphicsWidget::mousePressEvent(event);
}

void ResourcesItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (movedSincePress())
        emit moving(this);
    QGraphicsWidget::mouseMoveEvent(event);
}

void ResourcesItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (movedSincePress())
        emit moveOver(this);
    QGraphicsWidget::mouseReleaseEvent(event);
}

// ---- SlotItem -------------------------------------------------------------------------

SlotItem::SlotItem(QGraphicsItem* parent) : QGraphicsWidget(parent)
{
    initLayout();
    initChild();
}

SlotItem::~SlotItem()
{
    m_content->clearItems(true);
}

int SlotItem::type() const
{
    return Type;
}

void SlotItem::initLayout()
{
    auto* layout = new QGraphicsLinearLayout(Qt::Vertical);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    setLayout(layout);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMaximumWidth(170);
}

void SlotItem::initChild()
{
    m_caption = new CaptionItem(QString(), this);
    m_content = new ContentItem(this);
    m_footNote = new FootNote(this);
    m_content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_caption->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_footNote->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* l = static_cast<QGraphicsLinearLayout*>(layout());
    l->addItem(m_caption);
    l->addItem(m_content);
    l->addItem(m_footNote);
}

int SlotItem::getSlotPos() const
{
    return m_slotPos;
}

void SlotItem::setSlotPos(int pos)
{
    m_slotPos = pos;
    setVisible(pos >= 0);
    if (pos >= 0) {
        initContent();
        return;
    }
    m_caption->setTag(QString());
    m_caption->setText(QString());
    m_content->clearItems(false);
}

std::shared_ptr<Model::Slot> SlotItem::getPtr() const
{
    const auto device = Model::object_brige::instance()->activeDevice();
    return device ? device->getSlot(m_slotPos) : nullptr;
}

void SlotItem::initContent()
{
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return;
    const auto slot = getPtr();
    // A position the device has no slot for shows its name and nothing else.
    const auto connector = slot ? slot->getConnector(1) : nullptr;
    m_caption->setTag(connector ? connectorTag(connector->getType()) : QString());
    m_caption->setText(slotName(device->getModelID(), m_slotPos));
    if (!slot)
        return;
    if (slot->isVPU()) {
        m_footNote->setVPU(true);
        m_footNote->setMaxLayers(0);
        return;
    }
    addResource(int(slot->getVPUs().size()) + 1);
    m_footNote->setVPU(false);
    m_footNote->setMaxLayers(getTotalResourcesOfSlot(slot) / 2);
}

QList<ResourcesItem*> SlotItem::getItems() const
{
    return m_content->getItems();
}

void SlotItem::addResource(int count)
{
    m_content->addResource(count);
}

void SlotItem::bindItem(ResourcesItem* item)
{
    m_content->bindItem(item);
}

void SlotItem::removeItem(ResourcesItem* item)
{
    m_content->removeItem(item);
}

void SlotItem::mark(bool on)
{
    m_marked = on;
    QGraphicsWidget::update();
}

void SlotItem::update()
{
    m_content->arrangeItems();
    const int n = m_content->getItems().size();
    if (n > 0) {
        m_footNote->setVPU(false);
        m_footNote->setMaxLayers(getMaxResourcesOfSlot(n - 1) / 2);
    } else {
        m_footNote->setVPU(true);
        m_footNote->setMaxLayers(0);
    }
    QGraphicsWidget::update();
}

void SlotItem::retranslateUi()
{
    m_footNote->retranslateUi();
    for (ResourcesItem* item : m_content->getItems())
        item->retranslateUi();
}

void SlotItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    painter->setPen(QPen(m_marked ? QColor(185, 98, 2) : QColor(88, 91, 102), 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(boundingRect(), 2, 2);
    painter->restore();
}

bool SlotItem::isMarked() const
{
    return m_marked;
}

QString SlotItem::captionText() const
{
    return m_caption->text();
}

QString SlotItem::captionTag() const
{
    return m_caption->tag();
}

QString SlotItem::typeText() const
{
    return m_footNote->typeText();
}

QString SlotItem::layersText() const
{
    return m_footNote->layersText();
}
