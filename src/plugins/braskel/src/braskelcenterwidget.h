#pragma once
// The device page: the device strip, the active device's panel and an overview bar.

#include "braskel_global.h"

#include <korvowidgets/icenterwidget.h>

#include <memory>

class QLabel;
class QToolButton;

namespace Model {
class Device;
}
namespace Korvo {
namespace Widgets {
class FixedBitLineEditEx;
}
} // namespace Korvo
namespace Quisp {
class DevicePanelGraphicsScene;
class DevicePanelGraphicsView;
} // namespace Quisp

namespace Braskel {
namespace Internal {

class DeviceListWidget;
class BraskelCenterWidgetPrivate;

class BRASKEL_EXPORT BraskelCenterWidget : public Korvo::Widgets::ICenterWidget
{
    Q_OBJECT
public:
    explicit BraskelCenterWidget(QWidget* parent = nullptr);
    ~BraskelCenterWidget() override;

    void enterWindow() override;
    void leaveWindow() override;
    void retranslateUi() override;
    QRect getMaskRect() override;

    DeviceListWidget* deviceStrip() const;
    Quisp::DevicePanelGraphicsScene* panelScene() const;
    Korvo::Widgets::FixedBitLineEditEx* nameEdit() const;
    QLabel* ipValue() const;
    QLabel* hardwareVersionValue() const;
    QLabel* layerCount() const;
    QLabel* screenCount() const;
    QLabel* presetCount() const;
    QLabel* syncStatusValue() const;
    // The form and logic behind the page (braskelcenterwidget_p.h).
    BraskelCenterWidgetPrivate* d_func() const { return d; }

private:
    BraskelCenterWidgetPrivate* d;
};

} // namespace Internal
} // namespace Braskel
