#pragma once
// Merges a freshly read device into the data model: the device known under the same IP
// address takes the fresh data in place (keeping the user's multiviewer layout when it
// is the same unit), or the device joins the device list; then the model is completed
// from the device, the online flag set and the active device chosen.
//
// The library announces fresh devices from a thread of its own; the merge is queued to
// the thread this object lives in (the GUI thread), so the model is only changed there.

#include <tarvik/tarvik_global.h>

#include <QObject>

#include <memory>

namespace Model {
class Device;
}

class TARVIK_EXPORT ModelDataCheck : public QObject
{
    Q_OBJECT
public:
    static ModelDataCheck* instance();
    // Once deleted, instance() gives null: it is meant for shutdown.
    static void deleteInstance();

    void refreshDeviceInfo(std::shared_ptr<Model::Device> device);

    // True while a fresh device is being copied into the model's own: the screens,
    // layers, inputs and presets that go and come back meanwhile are the device's as it
    // holds them, so nothing that follows the model tells the device about them.
    static bool isMerging();

signals:
    void signal_refreshDeviceInfoBegin(std::shared_ptr<Model::Device> device);
    void signal_refreshDeviceInfoEnd(std::shared_ptr<Model::Device> device);
    void signal_showDeviceDataExceptionMessageBox();

private:
    ModelDataCheck();
    static ModelDataCheck* m_pInstance;
};
