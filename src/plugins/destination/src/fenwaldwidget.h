/*
 * Shows the active device's screens twice, as list entries and as items on a canvas, and keeps
 * both in step with the model. Signals from the connected device and from each shown screen reach
 * the private slots, which update the entry, the item and its tiles. User actions go the other
 * way, through the Tarvik controllers and the model hub, which also holds the active screen and
 * the selection. Slots such as slot_screenAdded return at once while isLevave() is true, so
 * changes made after the page is left are not followed one by one.
 */
#pragma once
// The centre page of the screen configuration mode: the active device's screens and AUX
// screens as cards in the screen list and as movable items on the mosaic canvas, with
// their outputs as tiles. It follows the model's notifications while it is entered.

#include "fenwaldview.h"

#include <korvowidgets/icenterwidget.h>
#include <model/output.h>

#include <QGraphicsView>
#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QPointer>

#include <memory>
#include <set>

class QAbstractButton;
class QFrame;
class QHBoxLayout;
class QToolButton;
class QVBoxLayout;
class ScreenScaleWidget;

namespace Fenwald {
template<int N>
class Panel;
class ScreenItemWidget;
class ScreenLayoutWidget;
} // namespace Fenwald

namespace Korvo {
namespace Widgets {
class NaviSliderFrame;
}
} // namespace Korvo

namespace Quisp {
class LocalWidget;
}

namespace Model {
class AuxScreen;
class Screen;
class ScreenBase;
class Device;
class Slot;
} // namespace Model

namespace Destination {
namespace Internal {

class FlickrScreenItem;
class CreateScreenWidget;

// One shown screen has an entry in m_screenList, an item in the scene of m_pScreenControl and a
// list of handles in m_screenConnections. The two add slots create them, and slot_screenRemoved
// has to take away all three.
class FenwaldWidget : public Korvo::Widgets::ICenterWidget
{
    Q_OBJECT
public:
    explicit FenwaldWidget(QWidget* parent = nullptr);
    ~FenwaldWidget() override;

    void enterWindow() override;
    void leaveWindow() override;
    void retranslateUi() override;
    QRect getMaskRect() override { return rect(); }

    // A device change runs resetPanel, connectModelHub and initScreens in this order, and connects
    // the device's own signals after them.
    void resetPanel();
    void connectModelHub();
    void initScreens();
    void addScreenGraphicsItem(std::shared_ptr<Model::ScreenBase> screen);
    void addScreenListItem(std::weak_ptr<Model::ScreenBase> screen);
    void addNoScreenTip();
    void addScaleWidget();
    void adaptDisplayScreen(QGraphicsView* view);
    void fixScreenSize(Fenwald::ScreenLayoutWidget* item);
    bool isOutsideScene(Fenwald::ScreenLayoutWidget* item) const;
    // Returns false when the user declines as well as when the clearing fails, so the result alone
    // does not tell which it was. The screen stays in the device; removing it is a separate step
    // for the caller.
    bool clearScreenContents(std::weak_ptr<Model::ScreenBase> screen, bool ask);
    Fenwald::ScreenLayoutWidget* findScreenLayoutWidget(std::weak_ptr<Model::ScreenBase> screen) const;
    Fenwald::ScreenItemWidget* findOutputItemWidget(std::weak_ptr<Model::ScreenBase> screen,
                                                     Model::weak_ROutput output) const;
    // Changes the z value of the canvas item only; the order kept in the model is handled by
    // selectScreen.
    void topWidget(Fenwald::ScreenLayoutWidget* item);
    // Writes a rectangle through the controllers and then moves the item to whatever the model
    // holds afterwards. Without a canvas item for the screen it returns with nothing written.
    void initScreenRect(std::weak_ptr<Model::ScreenBase> screen);
    // The item, its tiles and, where it needs one, the first canvas rectangle of a screen
    // that joins the page.
    void placeScreen(const std::shared_ptr<Model::ScreenBase>& screen);
    void applyScale(double factor, QGraphicsView* view);

    // The screen a canvas item or a tile stands for ("DataPtr").
    static void setLayoutScreen(Fenwald::ScreenLayoutWidget* item, const std::shared_ptr<Model::ScreenBase>& screen);
    static std::shared_ptr<Model::ScreenBase> layoutScreen(const Fenwald::ScreenLayoutWidget* item);
    static Model::weak_ROutput itemOutput(const Fenwald::ScreenItemWidget* item);

    // For tests and the window driver.
    Korvo::Widgets::NaviSliderFrame* screenList() const { return m_screenList; }
    QGraphicsView* graphicsView() const { return m_graphicsView; }
    QToolButton* buttonClear() const { return m_buttonClear; }
    QToolButton* buttonDetails() const { return m_buttonDetails; }
    QToolButton* noScreenTip() const { return m_noScreenTip; }
    ScreenScaleWidget* scaleWidget() const { return m_scaleWidget; }
    Fenwald::Panel<0>* panel() const { return m_pScreenControl.get(); }
    QList<FlickrScreenItem*> screenItems() const;
    const QMap<Model::ScreenBase*, QList<QMetaObject::Connection>>& screenConnections() const
    {
        return m_screenConnections;
    }
    double scale() const { return m_scale; }
    // Forwards the check with which the slots ignore model signals while the page is left.
    bool isLeft() const { return isLevave(); }
    QSizeF screenItemSize() const { return m_screenItemSize; }
    void setScreenItemSize(const QSizeF& size) { m_screenItemSize = size; }

signals:
    void signal_setScaleText(QString text);

private slots:
    void slot_addClicked(bool bAddOutput = true);
    void slot_flickrItemClosed();
    void slot_screenAdded(std::shared_ptr<Model::Screen> screen);
    void slot_screenRemoved(std::shared_ptr<Model::ScreenBase> screen);
    void slot_auxScreenAdded(std::shared_ptr<Model::AuxScreen> screen);
    void slot_flickrItemToggled(QAbstractButton* pButton, bool checked);
    void slot_outputAdded(std::shared_ptr<Model::ScreenBase> screen, Model::weak_ROutput output);
    void slot_outputRemoved(std::shared_ptr<Model::ScreenBase> screen, Model::weak_ROutput output);
    void slot_screenChanged();
    void slot_deviceChanged();
    void slot_screenSelected(Fenwald::ScreenLayoutWidget* item, bool selected);
    void slot_gridChanged(std::weak_ptr<Model::Screen> screen);
    void slot_outputIndexChanged(std::weak_ptr<Model::ScreenBase> screen, Model::weak_ROutput output);
    void on_buttonClear_clicked();
    void on_buttonZoomIn_clicked();
    void on_buttonZoomOut_clicked();
    void slot_buttonAdaptClicked();
    void slot_SlotOnlineStateChanged(std::weak_ptr<Model::Slot> slot);
    void slot_outputModelChanged();
    void slot_mosaicRectChanged();
    void slot__outputZOrderChanged(Model::weak_ROutput output);
    void slot_locationClicked(Fenwald::ScreenItemWidget* item);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setupUi();
    void connectScreen(const std::shared_ptr<Model::ScreenBase>& screen, bool gridConnection);
    void onItemMoved(const std::shared_ptr<Model::ScreenBase>& screen, Fenwald::ScreenLayoutWidget* item);
    void selectScreen(const std::shared_ptr<Model::ScreenBase>& screen);
    void showFloatingWidgets();
    void repaintCanvas();
    FlickrScreenItem* findListItem(const std::shared_ptr<Model::ScreenBase>& screen) const;
    bool freePlacement() const;
    bool belongsToPage(const std::shared_ptr<Model::ScreenBase>& screen) const;
    void layoutTiles(const std::shared_ptr<Model::ScreenBase>& screen);

    // The item size last used as a pattern. initScreenRect resets it and may take the size of
    // another item, and slot_gridChanged sets it to the size of the screen that changed.
    QSizeF m_screenItemSize = QSizeF(192, 108);
    QVBoxLayout* m_verticalLayout = nullptr;
    FenwaldView* m_graphicsView = nullptr;
    QFrame* m_line2 = nullptr;
    QHBoxLayout* m_horizontalLayout = nullptr;
    Korvo::Widgets::NaviSliderFrame* m_screenList = nullptr;
    QToolButton* m_buttonClear = nullptr;
    QToolButton* m_buttonDetails = nullptr;
    // Can be empty, so the slots test it before they use its scene or its items.
    std::shared_ptr<Fenwald::Panel<0>> m_pScreenControl;
    // The raw pointer key does not keep a screen alive. The entry has to go together with its
    // screen, because a later screen could get the same address and would then find the old
    // handles in its list.
    QMap<Model::ScreenBase*, QList<QMetaObject::Connection>> m_screenConnections;
    double m_scale = 1.0;
    // Can be null: the add slots call addScaleWidget in that case, and code that hides the widget
    // tests it first.
    ScreenScaleWidget* m_scaleWidget = nullptr;
    QToolButton* m_noScreenTip = nullptr;
    // The device whose screen signals reach the page.
    std::weak_ptr<Model::Device> m_connectedDevice;
    // The screens a rebuild of the page has given a first canvas rectangle.
    std::set<std::weak_ptr<Model::ScreenBase>, std::owner_less<std::weak_ptr<Model::ScreenBase>>> m_placedOnEntry;
    // While this is true, slot_screenAdded leaves the screen order alone and placeScreen may ask
    // for a rectangle for a screen that still has none.
    bool m_initialising = false;
    // True during the page's own write of an AUX rectangle, so that slot_mosaicRectChanged ignores
    // a signal raised by that write instead of entering itself again.
    bool m_writingMosaic = false;
    // The new-screen dialog of the last add action.
    QPointer<CreateScreenWidget> m_createDialog;

    // The connector location pop-up of the output tiles.
    std::unique_ptr<Quisp::LocalWidget> m_localWidget;

public:
    CreateScreenWidget* createDialog() const;
    Quisp::LocalWidget* localWidget() const { return m_localWidget.get(); }
};

} // namespace Internal
} // namespace Destination
