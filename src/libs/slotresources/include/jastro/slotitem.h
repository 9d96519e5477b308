#pragma once
// The items of the slot resource view: a column per output-card slot (caption, content
// with its resources, foot note with role and layer capacity) and the draggable
// resource. Resource items are top-level scene items that know their column.

#include <jastro/jastro_global.h>

#include <QGraphicsWidget>
#include <QList>
#include <QPointF>

#include <memory>

class QLabel;

namespace Model {
class Slot;
}

class CaptionItem;
class ContentItem;
class FootNote;
class SlotItem;

class JASTRO_EXPORT ResourcesItem : public QGraphicsWidget
{
    Q_OBJECT
public:
    enum { Type = QGraphicsItem::UserType + 2 };

    ResourcesItem();
    ~ResourcesItem() override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;
    int type() const override;

    SlotItem* getParent() const;
    void setParent(SlotItem* column);
    void retranslateUi();

signals:
    void moveOver(ResourcesItem* item);
    void moving(ResourcesItem* item);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void initlayout();
    bool movedSincePress() const;

    QPointF m_pressPos;
    int m_savedZ = 0;
    SlotItem* m_parentColumn = nullptr;
    QLabel* m_textLabel = nullptr;
};

class JASTRO_EXPORT SlotItem : public QGraphicsWidget
{
public:
    enum { Type = QGraphicsItem::UserType + 1 };

    explicit SlotItem(QGraphicsItem* parent = nullptr);
    ~SlotItem() override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;
    int type() const override;

    int getSlotPos() const;
    void setSlotPos(int pos);
    std::shared_ptr<Model::Slot> getPtr() const;
    QList<ResourcesItem*> getItems() const;
    void addResource(int count);
    void bindItem(ResourcesItem* item);
    void removeItem(ResourcesItem* item);
    void mark(bool on);
    void update();
    void retranslateUi();

    // What the column shows: caption name and connector tag, role and layer lines.
    bool isMarked() const;
    QString captionText() const;
    QString captionTag() const;
    QString typeText() const;
    QString layersText() const;

private:
    void initLayout();
    void initChild();
    void initContent();

    CaptionItem* m_caption = nullptr;
    ContentItem* m_content = nullptr;
    FootNote* m_footNote = nullptr;
    bool m_marked = false;
    int m_slotPos = -1;
};

// The caption of a column and its connector tag ("SL", "DL", "4K" or empty).
JASTRO_EXPORT QString slotName(quint16 modelId, int pos);
JASTRO_EXPORT QString connectorTag(int connectorType);
