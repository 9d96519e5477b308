#pragma once
// The destination mode's page of the property pop-up: the active device's screens in
// the navigation column and the screen detail view as content.

#include <coreplugin/propertypopupsubwidget.h>

#include <memory>

class QTableWidgetItem;
class ScreenDetailView;

namespace Korvo {
namespace Widgets {
class TouchTableWidget;
}
} // namespace Korvo
namespace Model {
class Device;
class Screen;
class ScreenBase;
} // namespace Model

namespace Destination {
namespace Internal {

class DestinationSupplementWidget : public Core::PropertyPopupSubWidget
{
    Q_OBJECT
public:
    explicit DestinationSupplementWidget(QWidget* parent = nullptr);
    ~DestinationSupplementWidget() override;

    void retranslateUi() override;
    QWidget* navigationHolder() override;
    QWidget* thumbnailHolder() override { return nullptr; }
    QWidget* contentHolder() override;
    QSize propertyPopupSize() override { return QSize(1200, 700); }
    void enterWindow() override;
    void leaveWindow() override;

    // Rebuilds the screen list now.
    void updateScreenList();
    // True while the pop-up shows this page.
    bool isDestinationPageShown() const;

    // For tests.
    Korvo::Widgets::TouchTableWidget* navigationTable() const { return m_navigationTable; }
    ScreenDetailView* screenDetailView() const { return m_screenDetailView; }
    bool isLeft() const { return isLevave(); }

private:
    // Rebuilds the screen list once control is back in the event loop, so that a
    // rebuild never deletes the items of a signal being delivered.
    void scheduleScreenList();
    void slot_currentItemChanged(QTableWidgetItem* current, QTableWidgetItem* previous);
    void slot_screenNameChanged();
    void slot_deviceChangedBegin();
    void slot_deviceChanged();
    void slot_deviceScreenChanged(std::weak_ptr<Model::Device> device, std::shared_ptr<Model::Screen> screen);
    void applyOutputSelection(const std::shared_ptr<Model::ScreenBase>& screen);

    Korvo::Widgets::TouchTableWidget* m_navigationTable = nullptr;
    ScreenDetailView* m_screenDetailView = nullptr;
    bool m_listPending = false;
};

} // namespace Internal
} // namespace Destination
