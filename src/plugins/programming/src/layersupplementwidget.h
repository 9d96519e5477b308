/*
 * Ties rows of two tables to model layers and keeps one screen's data on display. m_items is the
 * link between the two sides: it leads from a table item to the layer behind it, so a click can be
 * turned into a layer and a model change into a row. Model changes arrive through the slots,
 * several of which carry the layer as a weak pointer. Connection handles are kept in two lists,
 * and the held screen, the last clicked item and the selected input key are shared state that has
 * to stay in step with the tables.
 */
#pragma once
// The layer property pop-up: the active screen's PVW and PGM layers in two lists, a
// live preview of the selected layer's input and the four layer pages (General, Layout,
// Color, Input), each made the first time its tab is shown. The lists and the hub's
// layer selection follow each other; the pages read the selection from the hub.

#include <coreplugin/propertypopupsubwidget.h>
#include <model/input.h>

#include <QMutex>

#include <map>
#include <memory>
#include <vector>

class QFrame;
class QScrollArea;
class QStackedWidget;
class QTabBar;
class QTableWidget;
class QTableWidgetItem;

namespace Korvo {
namespace Widgets {
class TouchTableWidget;
}
} // namespace Korvo

namespace Model {
class Device;
class Layer;
class Screen;
} // namespace Model

namespace Programming {
namespace Internal {

class InputVideoPreviewWidget;

class LayerSupplementWidget : public Core::PropertyPopupSubWidget
{
    Q_OBJECT
public:
    explicit LayerSupplementWidget(QWidget* parent = nullptr);
    ~LayerSupplementWidget() override;

    void retranslateUi() override;
    QWidget* navigationHolder() override { return m_navigationHolder; }
    QWidget* thumbnailHolder() override { return m_thumbnailHolder; }
    QWidget* contentHolder() override { return m_contentHolder; }
    // The size is fixed and does not depend on the page or the number of layers, so longer content
    // has to scroll or fit inside 1019 x 600.
    QSize propertyPopupSize() override { return QSize(1019, 600); }
    void enterWindow() override;
    void leaveWindow() override;

    // Repaints the preview with the selected input's latest frame.
    void updateInputVideo();

    // Not inline like the getters below: TouchTableWidget is only forward declared here, and
    // turning its pointer into a QTableWidget pointer needs the full class.
    QTableWidget* pvwTable() const;
    QTableWidget* pgmTable() const;
    QTabBar* navigationTabBar() const { return m_navigationTabBar; }
    QTabBar* busTabBar() const { return m_busTabBar; }
    InputVideoPreviewWidget* inputPreview() const { return m_preview; }
    QFrame* separatorLine() const { return m_line; }
    QScrollArea* pageScrollArea(int index) const;
    Core::PropertyPopupSubWidget* page(int index) const;
    int selectedInputKey() const { return m_selectedInputKey; }
    std::shared_ptr<Model::Layer> layerOfItem(QTableWidgetItem* item) const;
    // The input the preview shows for a selected input key: none for a key below 0.
    static Model::weak_RInput previewInput(const std::shared_ptr<Model::Device>& device, int key);

public slots:
    void slot_currentChanged(int index);
    void slot_TabTarChanged(int index);
    void slot_itemClicked(QTableWidgetItem* item);
    void slot_ActiveScreen();
    void slot_selectedLayersChanged();
    // A weak pointer can have expired by the time the slot runs, so it has to be locked and tested
    // before the layer is used.
    void slot_layerPVWRemoved(std::weak_ptr<Model::Layer> layer);
    void slot_layerPGMRemoved(std::weak_ptr<Model::Layer> layer);
    void slot_layerAdded(std::weak_ptr<Model::Layer> layer);
    void slot_screenFrozen();
    void slot_currentItemChanged(QTableWidgetItem* current);
    void slot_DeviceChange();
    void slot_layerModelChanged();
    void slot_PVWBind(std::weak_ptr<Model::Layer> layer);
    void slot_PvwToPgm();
    void slot_UpDataLayer();
    void slot_notifyUpdateLayer(std::vector<std::shared_ptr<Model::Screen>> screens, int bits);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void initContentWidget();
    void initNavigationWidget();
    void addPageScrollArea();
    Korvo::Widgets::TouchTableWidget* makeTable();
    void createTableConnects();
    void createModelConnects();
    void destroyModelConnects();
    void connectHeldScreen();
    void disconnectHeldScreen();
    void connectLayer(const std::shared_ptr<Model::Layer>& layer);
    void delayedEnterWindow();
    void createGeneralPage();
    void installPage(int index, Core::PropertyPopupSubWidget* page);
    void enterCurrentPage(int index);
    void leaveCurrentPage(int index);
    void setPagesEnabled(bool enabled);
    void updateLayerList();
    void rebuildLayerList();
    void clearTables();
    QTableWidgetItem* makeItem(const std::shared_ptr<Model::Layer>& layer, int row);
    QTableWidgetItem* findLayerItem(const std::shared_ptr<Model::Layer>& layer) const;
    void removeLayerRow(QTableWidgetItem* item, int bus);
    void removeLayerOfBus(const std::weak_ptr<Model::Layer>& layer, int bus);
    void refreshLayerNames();
    void applyPreviewRule(const std::shared_ptr<Model::Layer>& layer, bool checkOnline);
    void applySeparatorRule(QScrollArea* area);
    bool firstIsFrozenPGM(const std::shared_ptr<Model::Layer>& layer) const;

    // The keys are plain pointers to items that a table deletes along with their row, so an entry
    // must go when its row does. The values share ownership: a layer dropped by the model stays
    // alive until its entry here is erased.
    std::map<QTableWidgetItem*, std::shared_ptr<Model::Layer>> m_items;
    // Shared ownership keeps this screen valid while its connections are being undone, even if the
    // model has already let go of it.
    std::shared_ptr<Model::Screen> m_screen;
    // Keyed by page index and filled gradually, so a missing index is normal; operator[] would
    // insert a null page, find() does not.
    std::map<int, Core::PropertyPopupSubWidget*> m_pages;
    // Does not own the item and is not cleared by Qt when a table deletes it, so it must be reset
    // before that row goes.
    QTableWidgetItem* m_lastClicked = nullptr;
    Korvo::Widgets::TouchTableWidget* m_pvwTable = nullptr;
    Korvo::Widgets::TouchTableWidget* m_pgmTable = nullptr;
    QTabBar* m_navigationTabBar = nullptr;
    QTabBar* m_busTabBar = nullptr;
    QStackedWidget* m_pageStack = nullptr;
    QStackedWidget* m_tableStack = nullptr;
    QWidget* m_navigationHolder = nullptr;
    QWidget* m_thumbnailHolder = nullptr;
    QWidget* m_contentHolder = nullptr;
    InputVideoPreviewWidget* m_preview = nullptr;
    // Starts at -1, which falls in the range below 0 that previewInput() maps to no input.
    int m_selectedInputKey = -1;
    QFrame* m_line = nullptr;
    // A plain QMutex is not recursive: a method that holds it must not call another one that locks
    // it, or the thread blocks itself.
    QMutex m_listMutex;
    std::vector<QMetaObject::Connection> m_hubConnections;
    // Kept apart from m_hubConnections so that one set can be dropped and made again without
    // touching the other.
    std::vector<QMetaObject::Connection> m_screenConnections;
};

} // namespace Internal
} // namespace Programming
