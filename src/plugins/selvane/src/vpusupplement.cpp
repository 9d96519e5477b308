/*
 * Wraps the VPU setting form as a page of the property pop-up. The form is created when first
 * needed, by contentHolder() or enterWindow(). Changes of the active device or of its outputs lead
 * to a rebuild, but just while the page can be seen.
 */
#include "vpusupplement.h"

#include "outputhelpers.h"
#include "vpusettingwidget.h"

#include <coreplugin/propertypopupplaceholder.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>

namespace Selvane {
namespace Internal {

VPUSupplement::VPUSupplement(QWidget* parent) : Core::PropertyPopupSubWidget(parent)
{
    connect(Model::object_brige::instance(), &Model::object_brige::signal_deviceChanged, this,
            &VPUSupplement::slot_ActiveDeviceChanged);
    auto* list = Model::DeviceList::instance();
    connect(list, &Model::DeviceList::signalDeviceOutputAdded, this, &VPUSupplement::slot_DeviceOutputAdded);
    connect(list, &Model::DeviceList::signalDeviceOutputRemoved, this, &VPUSupplement::slot_DeviceOutputRemoved);
}

VPUSettingWidget* VPUSupplement::ensureContent()
{
    // The form is a child of this page, so Qt deletes it along with the page.
    if (!m_content)
        m_content = new VPUSettingWidget(this);
    return m_content;
}

void VPUSupplement::retranslateUi()
{
    if (m_content)
        m_content->retranslateUi();
}

QWidget* VPUSupplement::contentHolder()
{
    return ensureContent();
}

void VPUSupplement::enterWindow()
{
    ensureContent()->scheduleRebuild();
}

void VPUSupplement::refreshWhenShown()
{
    Core::PropertyPopupPlaceHolder* frame = Core::PropertyPopupPlaceHolder::getInstance();
    // A change that comes while the pop-up is hidden can be dropped, as enterWindow() schedules a
    // rebuild on the next entry anyway.
    if (isOutputModeLive() && frame && frame->isVisible())
        enterWindow();
}

void VPUSupplement::slot_ActiveDeviceChanged()
{
    refreshWhenShown();
}

void VPUSupplement::slot_DeviceOutputAdded(std::weak_ptr<Model::Device>, Model::Output*)
{
    // Restoring the outputs of a card can bring many of these signals in a row; scheduleRebuild()
    // folds them together.
    refreshWhenShown();
}

void VPUSupplement::slot_DeviceOutputRemoved(std::weak_ptr<Model::Device>, Model::Output*)
{
    refreshWhenShown();
}

} // namespace Internal
} // namespace Selvane
