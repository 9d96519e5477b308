#pragma once
// The VPU setting page of the property pop-up: it hands the frame the VPU setting form
// and rebuilds the form's view whenever the page is entered, and while the pop-up shows
// the output mode, when the active device or its outputs change.

#include <coreplugin/propertypopupsubwidget.h>

#include <memory>

class VPUSettingWidget;

namespace Model {
class Device;
class Output;
} // namespace Model

namespace Selvane {
namespace Internal {

class VPUSupplement : public Core::PropertyPopupSubWidget
{
    Q_OBJECT
public:
    explicit VPUSupplement(QWidget* parent = nullptr);

    void retranslateUi() override;
    QWidget* navigationHolder() override { return nullptr; }
    QWidget* thumbnailHolder() override { return nullptr; }
    QWidget* contentHolder() override;
    QSize propertyPopupSize() override { return QSize(1366, 768); }
    void enterWindow() override;
    void leaveWindow() override {}

    VPUSettingWidget* content() const { return m_content; }

private slots:
    void slot_ActiveDeviceChanged();
    void slot_DeviceOutputAdded(std::weak_ptr<Model::Device> pDevice, Model::Output* pOutput);
    void slot_DeviceOutputRemoved(std::weak_ptr<Model::Device> pDevice, Model::Output* pOutput);

private:
    VPUSettingWidget* ensureContent();
    void refreshWhenShown();

    VPUSettingWidget* m_content = nullptr;
};

} // namespace Internal
} // namespace Selvane
