#pragma once
// The slot resource view: one column per output card of the active device, each holding
// its layer resources; dragging a resource to another card decides which cards serve as
// VPUs. The view never writes the model: the caller reads the columns' resource counts,
// applies them and calls initResource again.

#include <jastro/jastro_global.h>
#include <jastro/slotitem.h>

#include <QGraphicsScene>
#include <QList>
#include <QObject>

#include <memory>

class QGraphicsView;
class LayoutWidget;

namespace Model {
class Slot;
}

class JASTRO_EXPORT Jastro : public QObject
{
    Q_OBJECT
public:
    explicit Jastro(QGraphicsView* view);
    ~Jastro() override;

    void initResource();
    // Every column, shown or hidden, topmost first (right to left).
    QList<SlotItem*> getSlots();
    void retranslateUi();
    void clear();
    void update();

    QGraphicsScene* scene();

signals:
    void signal_showMessage(QString text);
    bool signal_askMessage(QString text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void slot_resourceMoving(ResourcesItem* item);
    void slot_resourceMoved(ResourcesItem* item);

private:
    void initLayoutWidget();
    void resizeLayoutWidget();
    void initCtrl();
    bool checkPrevSlot(std::shared_ptr<Model::Slot> slot);
    bool checkCurrentSlot(std::shared_ptr<Model::Slot> slot);

    QGraphicsScene m_scene;
    QGraphicsView* m_view = nullptr;
    LayoutWidget* m_layoutWidget = nullptr;
    QList<SlotItem*> m_slotItems;
};
