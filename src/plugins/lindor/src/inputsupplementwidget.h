#pragma once
// The input mode's page in the property pop-up: a table of the online inputs, the
// input's preview, and the General, EDID, Color and Matting tabs.

#include "lindor_global.h"

#include <coreplugin/propertypopupsubwidget.h>

#include <model/input.h>

#include <QPointer>

#include <map>
#include <memory>

class QFrame;
class QScrollArea;
class QStackedWidget;
class QTabBar;
class QTableWidgetItem;

namespace Model {
class Device;
class Slot;
} // namespace Model

namespace Korvo {
namespace Widgets {
class ThumbnailWidget;
class TouchTableWidget;
} // namespace Widgets
} // namespace Korvo

namespace Lindor {
namespace Internal {

class LINDOR_EXPORT InputSupplementWidget : public Core::PropertyPopupSubWidget
{
    Q_OBJECT
public:
    enum PageType { GeneralPage = 0, EdidPage = 1, ColorPage = 2, MattingPage = 3 };

    explicit InputSupplementWidget(QWidget* parent = nullptr);
    ~InputSupplementWidget() override;

    void retranslateUi() override;
    QWidget* navigationHolder() override;
    QWidget* thumbnailHolder() override;
    QWidget* contentHolder() override;
    QSize propertyPopupSize() override { return QSize(1250, 700); }
    void enterWindow() override;
    void leaveWindow() override;

    void updateInputVideo();

    // Busy flag of the General page: a crop is being written.
    bool m_interceptUpdating = false;

    Korvo::Widgets::TouchTableWidget* table() const { return m_table; }
    QTabBar* tabBar() const { return m_tabBar; }
    QStackedWidget* stack() const { return m_stack; }
    Korvo::Widgets::ThumbnailWidget* preview() const { return m_preview; }
    Core::PropertyPopupSubWidget* page(PageType type) const;
    bool isEdidAreaPresent() const;
    // The steps the first show runs after its 1 ms delay (tests call them directly).
    void enterNow();

public slots:
    void slot_ActiveDeviceChanged();
    void slot_ActiveDeviceChangedBegin();
    void slot_DeviceModelChanged(std::weak_ptr<Model::Device> device);
    void slot_DeviceInputAdded(std::weak_ptr<Model::Device> device, Model::weak_RInput input);
    void slot_DeviceInputRemoved(std::weak_ptr<Model::Device> device, Model::Input* input);
    void slot_itemClicked(QTableWidgetItem* item);
    void slot_SelectedInputChanged();
    void slot_currentChanged(int index);
    void slot_InputModelChanged();
    void slot_currentItemChanged(QTableWidgetItem* current, QTableWidgetItem* previous);
    void slot_SlotOnlineStateChanged(std::weak_ptr<Model::Slot> slot);

private:
    void createWidgets();
    void createConnects();
    bool shownTest() const;
    bool modeTest() const;
    Core::PropertyPopupSubWidget* pageAt(int index) const;
    void enterPage(int index);
    void leavePage(int index);
    void setPageWidget(int index, Core::PropertyPopupSubWidget* page);
    void createPage(int type, int index);
    void setPagesEnabled(bool enabled);
    void updateEdidTab(const Model::weak_RInput& input);
    void ensureGeneralPage();
    void refreshInputTable();
    QTableWidgetItem* findInputRow(int ioType, quint8 keyNo) const;
    void updateSeparator();

    std::map<int, Core::PropertyPopupSubWidget*> m_pages;
    Korvo::Widgets::TouchTableWidget* m_table = nullptr;
    QTabBar* m_tabBar = nullptr;
    QStackedWidget* m_stack = nullptr;
    Korvo::Widgets::ThumbnailWidget* m_preview = nullptr;
    QWidget* m_thumbnailHolder = nullptr;
    QWidget* m_contentHolder = nullptr;
    QFrame* m_separator = nullptr;
    QScrollArea* m_edidArea = nullptr;
    // The holders have no parent while the pop-up does not show them.
    QPointer<QWidget> m_ownedTable;
    QPointer<QWidget> m_ownedContent;
    QPointer<QWidget> m_ownedEdidArea;
};

} // namespace Internal
} // namespace Lindor
