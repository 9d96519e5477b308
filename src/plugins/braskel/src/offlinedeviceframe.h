/*
 * Declares a form that turns what the user enters into a Model::Device and hands it on through
 * signal_addDevice, while its inline getters lend out the widgets without giving up ownership.
 */
#pragma once
// The hand-made device form of the add-device dialog: name, model, IP address and the
// sub-cards placed in the model's panel.

#include "braskel_global.h"

#include <QFrame>

#include <memory>

// Forward declarations are enough because the class holds only pointers to these types; code that
// calls through a getter must include the real header.
class QComboBox;

namespace Korvo {
namespace Widgets {
class FixedBitLineEditEx;
}
} // namespace Korvo
namespace Model {
class Device;
}
namespace Quisp {
class DevicePanelGraphicsScene;
class DevicePanelGraphicsView;
} // namespace Quisp
namespace Zelk {
namespace Widgets {
class IPLineEdit;
}
} // namespace Zelk

namespace Braskel {
namespace Internal {

class BRASKEL_EXPORT OfflineDeviceFrame : public QFrame
{
    Q_OBJECT
public:
    explicit OfflineDeviceFrame(QWidget* parent = nullptr);
    ~OfflineDeviceFrame() override;

    bool createDevice();
    QString ipAddress() const;
    bool checkInput(const QString& name, const QString& ip);

    Korvo::Widgets::FixedBitLineEditEx* nameEdit() const { return m_name; }
    Zelk::Widgets::IPLineEdit* ipEdit() const { return m_ip; }
    QComboBox* typeBox() const { return m_type; }
    Quisp::DevicePanelGraphicsScene* panelScene() const { return m_scene; }

signals:
    // Shared ownership travels with the signal, so a receiver keeps the device alive by copying
    // the pointer.
    void signal_addDevice(std::shared_ptr<Model::Device> device);

public slots:
    void on_TypeComboBox_currentIndexChanged(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void remind(const QString& text);

    // The widget pointers start as null, and the getters return them unchecked.
    Korvo::Widgets::FixedBitLineEditEx* m_name = nullptr;
    QComboBox* m_type = nullptr;
    Zelk::Widgets::IPLineEdit* m_ip = nullptr;
    Quisp::DevicePanelGraphicsView* m_view = nullptr;
    Quisp::DevicePanelGraphicsScene* m_scene = nullptr;
    bool selectAllOnPress = true;
};

} // namespace Internal
} // namespace Braskel
