#pragma once
// The output property pop-up: the list of the active device's online outputs, the preview
// and the General, Timing and Color tabs. The output edited is the first selected one;
// the list row and the model's selection are kept in step.

#include <coreplugin/propertypopupsubwidget.h>

#include <QIcon>
#include <QMap>

#include <memory>

class QFrame;
class QScrollArea;
class QStackedWidget;
class QTabBar;
class QTableWidgetItem;

namespace Model {
class Device;
class Output;
class Slot;
} // namespace Model

namespace Korvo {
namespace Widgets {
class FrameSupplementDisplayWidget;
class TouchTableWidget;
} // namespace Widgets
} // namespace Korvo

namespace Selvane {
namespace Internal {

class OutputSupplementWidget : public Core::PropertyPopupSubWidget
{
    Q_OBJECT
public:
    explicit OutputSupplementWidget(QWidget* parent = nullptr);

    void retranslateUi() override;
    QWidget* navigationHolder() override;
    QWidget* thumbnailHolder() override { return m_thumbnail; }
    QWidget* contentHolder() override { return m_content; }
    QSize propertyPopupSize() override { return QSize(1250, 600); }
    void enterWindow() override;
    void leaveWindow() override;

    // Set by the General page around its own writes; the page does not refill meanwhile.
    bool isWriteInProgress() const { return m_writeInProgress; }
    void setWriteInProgress(bool on) { m_writeInProgress = on; }

    Korvo::Widgets::TouchTableWidget* outputList() const { return m_outputList; }
    QTabBar* tabBar() const { return m_tabBar; }
    QStackedWidget* pageStack() const { return m_pageStack; }
    QFrame* separator() const { return m_separator; }
    Core::PropertyPopupSubWidget* page(int index) const { return m_pages.value(index); }
    Korvo::Widgets::FrameSupplementDisplayWidget* preview() const { return m_preview; }
    int listRefreshCount() const { return m_refreshCount; }

public slots:
    void slot_currentChanged(int index);
    void slot_itemClicked(QTableWidgetItem* item);
    void slot_selectTestChanged(QIcon icon);

private slots:
    void slot_ActiveDeviceChangedBegin();
    void slot_ActiveDeviceChanged();
    void slot_DeviceModelChanged(std::weak_ptr<Model::Device> device);
    void slot_DeviceOutputAdded(std::weak_ptr<Model::Device> device, Model::Output* output);
    void slot_DeviceOutputRemoved(std::weak_ptr<Model::Device> device, Model::Output* output);
    void slot_SlotOnlineStateChanged(std::weak_ptr<Model::Slot> slot);
    void slot_SelectedOutputChanged();
    void slot_currentItemChanged(QTableWidgetItem* current, QTableWidgetItem* previous);
    void slot_OutputModelChanged();

private:
    void refreshOutputList();
    // One list rebuild on the next event-loop turn for a burst of device changes.
    void scheduleRefresh();
    void setPagesEnabled(bool enabled);
    int rowOf(const Model::Output* output) const;
    Core::PropertyPopupSubWidget* createPage(int index);
    void updateSeparator();
    bool popupVisible() const;
    void enterPages();

    QMap<int, Core::PropertyPopupSubWidget*> m_pages;
    Korvo::Widgets::TouchTableWidget* m_outputList = nullptr;
    QTabBar* m_tabBar = nullptr;
    QStackedWidget* m_pageStack = nullptr;
    QWidget* m_thumbnail = nullptr;
    QWidget* m_content = nullptr;
    Korvo::Widgets::FrameSupplementDisplayWidget* m_preview = nullptr;
    QFrame* m_separator = nullptr;
    bool m_writeInProgress = false;
    bool m_refreshPending = false;
    int m_refreshCount = 0;
};

} // namespace Internal
} // namespace Selvane
