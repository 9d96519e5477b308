/*
 * Holds the widgets of a screen layout pop-up together with the state that outlives a single
 * event: the zoom factor, the smallest cell size, the drag tint flag and the signal connections
 * kept per screen. Model changes, canvas drags and zoom clicks arrive through the public slots,
 * while static setter and getter pairs tie a canvas item to its screen or output. Screens and
 * outputs travel as shared or weak pointers, but the connection map is keyed by the bare address.
 * The widget pointers start as null, so code that uses them has to run after the setup.
 */
#pragma once
// The content of the screen property pop-up: the active screen's layout canvas with the
// layout buttons, the tab pages under it and the strip of free outputs beside it.

#include <coreplugin/propertypopupsubwidget.h>
#include <model/output.h>

#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QPair>
#include <QPointF>
#include <QSizeF>

#include <memory>

class QFrame;
class QGraphicsItem;
class QGraphicsView;
class QLabel;
class QScrollArea;
class QSplitter;
class QStackedWidget;
class QTabBar;
class QToolButton;
class ScreenScaleWidget;

namespace Fenwald {
// Declaring the template is enough here, because the view only holds and returns pointers to
// Panel<0>. Code that calls into the panel has to include its full definition.
template<int N>
class Panel;
class ScreenItemWidget;
class ScreenLayoutWidget;
} // namespace Fenwald
namespace Korvo {
namespace Utils {
class FlickrFrame;
class FlickrItem;
} // namespace Utils
} // namespace Korvo
namespace Quisp {
class LocalWidget;
}
namespace Model {
class AuxScreen;
class Device;
class Screen;
class ScreenBase;
class Slot;
} // namespace Model

class ScreenDetailView : public Core::PropertyPopupSubWidget
{
    Q_OBJECT
public:
    // The widgets of the view, by their object names.
    struct Ui
    {
        // These stay null until the widgets are built. The struct is handed out as const, which
        // fixes the pointers but not the widgets behind them, so callers can still click or change
        // them.
        QSplitter* splitter = nullptr;
        QGraphicsView* graphicsView = nullptr;
        QFrame* buttonFrame = nullptr;
        QToolButton* button1x1 = nullptr;
        QToolButton* button1x2 = nullptr;
        QToolButton* button2x1 = nullptr;
        QToolButton* button1x3 = nullptr;
        QToolButton* button3x1 = nullptr;
        QToolButton* button1x4 = nullptr;
        QToolButton* button4x1 = nullptr;
        QToolButton* button2x2 = nullptr;
        QToolButton* buttonGrid = nullptr;
        QFrame* frame_2 = nullptr;
        QLabel* label_VLine_2 = nullptr;
        QLabel* label_HLine_4 = nullptr;
        Korvo::Utils::FlickrFrame* frameOutputs = nullptr;
        QFrame* frame_3 = nullptr;
        QToolButton* toolButton_arrow_top = nullptr;
        QToolButton* toolButton_arrow_down = nullptr;
    };

    explicit ScreenDetailView(QWidget* parent = nullptr);
    ~ScreenDetailView() override;

    void retranslateUi() override;
    void enterWindow() override;
    void leaveWindow() override;

    bool clearScreenContents();

    // The canvas.
    void showScreen(std::shared_ptr<Model::ScreenBase> screen);
    void addOutputItem(std::shared_ptr<Model::ScreenBase> screen, Model::weak_ROutput output);
    void fitGridLayout(Fenwald::ScreenLayoutWidget* layout);
    void placeAuxLayout(Fenwald::ScreenLayoutWidget* layout, const QRect& mosaic);
    void connectScreenSignals(const std::shared_ptr<Model::ScreenBase>& screen);
    void disconnectScreenSignals();
    void connectOutputSignals(const Model::weak_ROutput& output);
    void disconnectOutputSignals(const Model::weak_ROutput& output);
    Fenwald::ScreenLayoutWidget* findLayoutWidget(std::weak_ptr<Model::ScreenBase> screen) const;
    Fenwald::ScreenItemWidget* findOutputItem(std::weak_ptr<Model::ScreenBase> screen, Model::weak_ROutput output) const;
    Korvo::Utils::FlickrItem* findOutputTile(const Model::weak_ROutput& output) const;
    void refreshOutputTiles();
    void createScaleWidget();
    // Gives an output a grid cell and its origin; true when the device took the origin.
    bool setOutputGridCell(Fenwald::ScreenLayoutWidget* layout, Model::weak_ROutput output, QPair<int, int> cell);
    void reorderOutputs(int rows, int cols);

    // Writer and reader of the screen tied to a layout item. Both are static, so the tie belongs
    // to the item and can be read without a view. Keep the two in step when the storage changes.
    static void setLayoutScreen(Fenwald::ScreenLayoutWidget* item, const std::shared_ptr<Model::ScreenBase>& screen);
    static std::shared_ptr<Model::ScreenBase> layoutScreen(const Fenwald::ScreenLayoutWidget* item);
    // The same pairing for output items. The output is handed back as a weak handle, so a caller
    // has to check that it still exists before using it.
    static void setItemOutput(Fenwald::ScreenItemWidget* item, const Model::weak_ROutput& output);
    static Model::weak_ROutput itemOutput(const Fenwald::ScreenItemWidget* item);

    // For tests and the window driver.
    const Ui& ui() const { return m_ui; }
    // Gives a bare pointer without a share in the ownership. It must not be kept beyond the life
    // of the view, unless the caller knows another owner.
    Fenwald::Panel<0>* panel() const { return m_panel.get(); }
    QTabBar* tabBar() const { return m_tabBar; }
    QStackedWidget* pageStack() const { return m_pageStack; }
    // Takes a page kind, whereas switchPage, enterSubWidget and leaveSubWidget take an index. Both
    // are plain ints, so the compiler does not notice when one is passed for the other.
    QScrollArea* findPage(int kind) const;
    QLabel* pgmFrozenMask() const { return m_pgmFrozenMask; }
    ScreenScaleWidget* scaleWidget() const { return m_scaleWidget; }
    double scale() const { return m_scale; }
    int listedScreenType() const { return m_listedScreenType; }
    const QMap<Model::ScreenBase*, QList<QMetaObject::Connection>>& screenConnections() const
    {
        return m_screenConnections;
    }
    Quisp::LocalWidget* locationWidget() const { return m_locationWidget; }
    // The tint a refused drag leaves on the canvas.
    bool isDragTinted() const;

signals:
    // Carries the finished text, percent sign included, since ScreenScaleWidget puts the string on
    // its label unchanged. The bar itself starts with "100%", which matches an m_scale of 1.0.
    void signal_setScaleText(QString text);

public slots:
    void slot_setGridLayout(int rows, int cols);
    void slot_currentScreenChanged();
    // The screen comes as a shared pointer, so it stays alive while the slot runs and its address
    // is still valid as a key into m_screenConnections. The device is weak and may already be
    // gone.
    void slot_DeviceScreenRemoved(std::weak_ptr<Model::Device> device, std::shared_ptr<Model::Screen> screen);
    void slot_DeviceAuxScreenRemoved(std::weak_ptr<Model::Device> device, std::shared_ptr<Model::AuxScreen> screen);
    void slot_panelItemClosed(Fenwald::ScreenItemWidget* item);
    void slot_locationClicked(Fenwald::ScreenItemWidget* item);
    void slot_panelItemSelected(QGraphicsItem* item, bool selected);
    void slot_panelItemMoved(Fenwald::ScreenItemWidget* item);
    void slot_screenDataChanged(std::weak_ptr<Model::ScreenBase> screen);
    void slot_outputRemoved(std::shared_ptr<Model::ScreenBase> screen, Model::weak_ROutput output);
    void slot_updateBorderFuse(Model::weak_ROutput pOutput);
    void slot_updateOutputItemPos(Model::weak_ROutput pOutput);
    void slot_dropped(QString strName, QPointF scenePt);
    // The answer reaches the sender only through a direct call or a direct connection. A queued
    // connection would drop the return value.
    bool slot_dragEnter(QString strName, QPointF scenePt);
    bool slot_dragMove(QString strName, QPointF scenePt);
    void on_buttonGrid_clicked();
    void slot_outputChanged();
    void slot_focusOut();
    bool screenQuicklayout(int rows, int cols);
    bool checkScreenLayout(int nRows, int nCols);
    void slot_selectedScreensChanged();
    void slot_SlotOnlineStateChanged(std::weak_ptr<Model::Slot> slot);
    // Zooming is done here and not in the bar, whose handlers of the same name only emit a signal.
    void on_buttonZoomIn_clicked();
    void on_buttonZoomOut_clicked();
    void slot_buttonAdaptClicked();
    void leaveSubWidget(int index);
    void enterSubWidget(int index);
    void slot_screenMosaicRectChanged(std::shared_ptr<Model::ScreenBase> screen);
    void slotActivedDeviceChanged();
    void slot_dragLeave();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setupUi();
    void initSplitter();
    void initTabHost();
    void initOutputStrip();
    void connectModelSignals();
    void initLayoutButtons();
    void addPage(int kind);
    void setPageWidget(int kind, Core::PropertyPopupSubWidget* page);
    void ensureGeneralPage();
    void switchPage(int index);
    void updateOutputTab();
    void updateAdvanceTab();
    void updateCapabilityTab(int kind, bool supported, const QString& text);
    void setLayoutButtonsEnabled(bool enable);
    void setPagesEnabled(bool enable);
    void updatePGMFrozenMask(const std::shared_ptr<Model::ScreenBase>& screen);
    void onFrozenStatusChanged(const std::weak_ptr<Model::Screen>& screen);
    // Takes the bare address, which is all the map stores as its key.
    void dropScreenConnections(Model::ScreenBase* screen);
    void applyScale();
    void repaintScene();
    void setDragTint(bool on);
    // Checks whether a dragged output may join the active screen; the reason when not.
    bool dragFits(const Model::weak_ROutput& output, QString* reason) const;
    // Gives the output the timing, sample rate and colour space of the screen's first
    // output; true when it has them.
    bool adaptOutputTiming(const Model::weak_ROutput& output) const;
    // Puts an output removed by a replacing drop back where it was.
    void restoreReplacedOutput(const std::shared_ptr<Model::ScreenBase>& screen, const Model::weak_ROutput& output,
                               QPair<int, int> order, const QPoint& origin, bool freePlacement);
    bool relayoutRegular(int rows, int cols);

    Ui m_ui;
    std::shared_ptr<Fenwald::Panel<0>> m_panel;
    QTabBar* m_tabBar = nullptr;
    QStackedWidget* m_pageStack = nullptr;
    QSizeF m_minCellSize = QSizeF(120, 40);
    // The key does not keep its screen alive. An entry has to go before its screen does, since a
    // later screen could be created at the same address and would then be taken for the old one.
    QMap<Model::ScreenBase*, QList<QMetaObject::Connection>> m_screenConnections;
    QFrame* m_tabSeparator = nullptr;
    QLabel* m_pgmFrozenMask = nullptr;
    Quisp::LocalWidget* m_locationWidget = nullptr;
    ScreenScaleWidget* m_scaleWidget = nullptr;
    // The factor lives in the view, so it is valid even while m_scaleWidget is null.
    double m_scale = 1.0;
    int m_listedScreenType = 3;
    // Remembers the tint, so that a state query need not inspect the canvas.
    bool m_dragTinted = false;
};
