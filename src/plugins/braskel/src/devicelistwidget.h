#pragma once
// The device strip: one entry per device of the model, online and offline colours, a load
// bar while the device loads, and the strip's add button.

#include "braskel_global.h"

#include <korvowidgets/navislidercontentbutton.h>
#include <korvowidgets/navisliderframe.h>

#include <model/device.h>

#include <memory>

class QProgressBar;
class QToolButton;

namespace Braskel {
namespace Internal {

class BRASKEL_EXPORT DeviceDetailListWidgetItem : public Korvo::Widgets::NaviSliderContentButton
{
    Q_OBJECT
public:
    explicit DeviceDetailListWidgetItem(std::weak_ptr<Model::Device> device, QWidget* parent = nullptr);

    std::weak_ptr<Model::Device> device() const { return m_device; }
    void setDevice(std::weak_ptr<Model::Device> device);
    QToolButton* closeButton() const { return m_close; }
    QToolButton* saveButton() const { return m_save; }
    void setProgressVisible(bool visible);
    void setProgressValue(int percent);
    bool isProgressVisible() const;
    // The load bar as its device stands: shown with the read's progress while the device is
    // online and loading, hidden otherwise.
    void showLoadState();
    void updateItem();
    void retranslateUi() override;
    // Wide enough that the centred name and address clear the close and save buttons.
    QSize sizeHint() const override { return QSize(220, 48); }

signals:
    void signalButtonCloseClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The card's own texts follow a language switch at once.
    void changeEvent(QEvent* event) override;

private:
    std::weak_ptr<Model::Device> m_device;
    QProgressBar* m_progress = nullptr;
    QToolButton* m_close = nullptr;
    QToolButton* m_save = nullptr;
};

class BRASKEL_EXPORT DeviceListWidget : public Korvo::Widgets::NaviSliderFrame
{
    Q_OBJECT
public:
    explicit DeviceListWidget(QWidget* parent = nullptr);

    // Rebuilds the strip from the model and checks the active device's entry (the first
    // one without an active device), without announcing the toggle.
    void refreshDeviceList();
    DeviceDetailListWidgetItem* findDeviceItem(const std::weak_ptr<Model::Device>& device) const;
    void updateDeviceItem(const std::weak_ptr<Model::Device>& device);

public slots:
    // The close button of an entry: asks, then removes the entry's device from the model.
    void slotRemoveDevice();
};

} // namespace Internal
} // namespace Braskel
