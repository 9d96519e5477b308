#pragma once
// The settings handle: owns the console settings panel and the tab that slides it in and
// out, and re-emits the panel's status signals for the status view.

#include <vantrel/vantrel_global.h>

#include <QWidget>

class QToolButton;

namespace Vantrel {
namespace Internal {

class ConsoleFloatWidget;

class VANTREL_EXPORT FloatWidgetWidthButton : public QWidget
{
    Q_OBJECT
public:
    explicit FloatWidgetWidthButton(QWidget* parent = nullptr);

    void retranslateUi();
    void loadPanelSettings();
    void showNetSetting(int netType);
    ConsoleFloatWidget* panel() const { return m_panel; }
    QToolButton* button() const { return m_button; }

signals:
    void signal_grooseneckStatusChanged(bool checked);
    void signal_frontStatusChanged(bool checked);
    void signal_sideStatusChanged(bool checked);
    void signal_logoStatusChanged(bool checked);
    void signal_timeChanged(const QString& text);
    void signal_ipChanged(int index, const QString& ip);
    void signal_netStatusChanged(const QString& port, int status);
    void signal_netModeChanged(int mode, const QString& eth0, const QString& eth2);

private slots:
    void slot_setFloatWidgetVisible();

private:
    void placeButton(bool shown);

    ConsoleFloatWidget* m_panel = nullptr;
    QToolButton* m_button = nullptr;
};

} // namespace Internal
} // namespace Vantrel
