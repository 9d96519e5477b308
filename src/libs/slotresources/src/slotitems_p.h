#pragma once
// Internal items of the slot resource view: the row of columns and a column's parts.

#include <jastro/slotitem.h>

#include <QColor>
#include <QGraphicsWidget>

class QLabel;

class LayoutWidget : public QGraphicsWidget
{
public:
    explicit LayoutWidget(QGraphicsItem* parent = nullptr);
};

class CaptionItem : public QGraphicsWidget
{
    Q_OBJECT
public:
    CaptionItem(const QString& text, QGraphicsItem* parent);
    ~CaptionItem() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;
    void setText(const QString& text);
    void setTag(const QString& tag);
    QString text() const { return m_text; }
    QString tag() const { return m_tag; }

private:
    QString m_text;
    QString m_tag;
};

class ContentItem : public QGraphicsWidget
{
    Q_OBJECT
public:
    explicit ContentItem(QGraphicsItem* parent);
    ~ContentItem() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

    void addResource(int count);
    void bindItem(ResourcesItem* item);
    void removeItem(ResourcesItem* item);
    QList<ResourcesItem*> getItems() const { return m_items; }
    void arrangeItems();
    // Removes every resource from the scene and deletes it: at once, or deferred.
    void clearItems(bool deferred);

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;

private:
    QList<ResourcesItem*> m_items;
    QColor m_background = QColor(53, 55, 61);
};

class FootNote : public QGraphicsWidget
{
    Q_OBJECT
public:
    explicit FootNote(QGraphicsItem* parent);
    void setVPU(bool vpu);
    void setMaxLayers(int layers);
    void retranslateUi();
    QString typeText() const;
    QString layersText() const;

private:
    bool m_vpu = false;
    int m_maxLayers = 0;
    QLabel* m_typeLabel = nullptr;
    QLabel* m_layersLabel = nullptr;
};
