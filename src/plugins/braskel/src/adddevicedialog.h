#pragma once
// The add-device dialog: the list of candidate devices (page 0) and the hand-made device
// form (page 1).

#include "braskel_global.h"

#include <zelkwidgets/framelessdialog.h>

class QStackedLayout;

namespace Braskel {
namespace Internal {

class OnlineDeviceFrame;
class OfflineDeviceFrame;

class BRASKEL_EXPORT AddDeviceDialog : public Zelk::Widgets::FramelessDialog
{
    Q_OBJECT
public:
    explicit AddDeviceDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    static bool showDialog(QWidget* parent, Qt::WindowFlags flags);
    // The dialog most recently opened by showDialog while it lives.
    static AddDeviceDialog* current();

    void switchPage(int page);
    int currentPage() const;
    void accept() override;

    OnlineDeviceFrame* onlineFrame() const { return m_online; }
    OfflineDeviceFrame* offlineFrame() const { return m_offline; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QStackedLayout* m_stack = nullptr;
    OnlineDeviceFrame* m_online = nullptr;
    OfflineDeviceFrame* m_offline = nullptr;
};

} // namespace Internal
} // namespace Braskel
