/*
 * Builds the picture once and then reacts: the floating handle created with the view sends status
 * signals into the public slots, which set a property or a text on one part of the picture. Lamp
 * and input changes go through setState, because Qt does not look at a changed property again by
 * itself. The setting buttons work the other way, from slot_settingNet into the handle.
 */
#pragma once
// The console unit's status view: a picture of the console whose lamps, addresses, clock,
// port links and input signals follow dynamic properties that the style sheet draws.

#include <vantrel/vantrel_global.h>

#include <QWidget>

class QFrame;
class QLabel;
class QToolButton;
class QButtonGroup;

namespace Vantrel {
namespace Internal {
class FloatWidgetWidthButton;
}
} // namespace Vantrel

namespace Vantrel {
namespace Internal {

class VANTREL_EXPORT ConsoleDisplayWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ConsoleDisplayWidget(QWidget* parent = nullptr);

    void retranslateUi();
    void refreshSettingPanel();
    FloatWidgetWidthButton* settingHandle() const { return m_handle; }

public slots:
    void slot_grooseneckStatusChanged(bool checked);
    void slot_frontStatusChanged(bool checked);
    void slot_sideStatusChanged(bool checked);
    void slot_logoStatusChanged(bool checked);
    // Type picks the label: 0 the single address, 1 ETH2, 2 ETH1; other values are ignored.
    void slot_ipChanged(int type, const QString& ip);
    void slot_timeChanged(const QString& text);
    void slot_dviStateChanged();
    void slot_netStatusChanged(const QString& netCard, int status);
    void slot_netModeChanged(int mode, const QString& first, const QString& second);
    void slot_settingNet();

private:
    static void setState(QWidget* widget, const char* property, const QVariant& value);

    QFrame* m_grooseneck = nullptr;
    QFrame* m_side = nullptr;
    QFrame* m_front = nullptr;
    QLabel* m_logo = nullptr;
    QLabel* m_eth2Title = nullptr;
    QLabel* m_eth2 = nullptr;
    QLabel* m_single = nullptr;
    QLabel* m_eth1Title = nullptr;
    QLabel* m_eth1 = nullptr;
    QLabel* m_time = nullptr;
    QLabel* m_in1 = nullptr;
    QLabel* m_in2 = nullptr;
    QToolButton* m_eth2Button = nullptr;
    QToolButton* m_singleButton = nullptr;
    QToolButton* m_eth1Button = nullptr;
    QToolButton* m_net = nullptr;
    QToolButton* m_net2 = nullptr;
    QButtonGroup* m_settingButtons = nullptr;
    // Null while the constructor lays out the form, so code that also runs then, such as
    // retranslateUi, has to test it.
    FloatWidgetWidthButton* m_handle = nullptr;
};

} // namespace Internal
} // namespace Vantrel
