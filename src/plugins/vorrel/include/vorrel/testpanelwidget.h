#pragma once
// The automated test mode's centre page: the interface test and the ageing test beside
// a column of buttons. Entering clears the device for the tests; "exit" restores it.

#include <vorrel/vorrel_global.h>

#include <korvowidgets/icenterwidget.h>

class QButtonGroup;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace Vorrel {
namespace Internal {

class AgeingTest;
class InterfaceTest;

class VORREL_EXPORT TestPanelWidget : public Korvo::Widgets::ICenterWidget
{
    Q_OBJECT
public:
    explicit TestPanelWidget(QWidget* parent = nullptr);
    ~TestPanelWidget() override;

    void enterWindow() override;
    // Leaving the page by any road but "exit" stops a running ageing test.
    void leaveWindow() override;
    void retranslateUi() override;

    bool isEntered() const { return m_entered; }
    InterfaceTest* interfaceTest() const { return m_interface; }
    AgeingTest* ageingTest() const { return m_ageing; }
    QToolButton* interfaceButton() const { return m_interfaceButton; }
    QToolButton* ageingButton() const { return m_ageingButton; }
    QPushButton* exitButton() const { return m_exitButton; }

signals:
    void signal_enabledMode(bool enabled);
    void signal_exitTestMode();
    // The user declined to clear the device; the mode is to be left untouched.
    void signal_entryDeclined();

public slots:
    void slot_exitMode();

private:
    void switchPage(int id, bool checked);
    void setMVREnabled(bool enable);
    void enabledTestPattern(bool enable);
    void resetConnectorStatus();
    void removePresets(bool logFailures);

    QToolButton* m_interfaceButton;
    QToolButton* m_ageingButton;
    QPushButton* m_exitButton;
    QButtonGroup* m_group;
    QStackedWidget* m_stack;
    InterfaceTest* m_interface;
    AgeingTest* m_ageing;
    bool m_entered = false;
};

} // namespace Internal
} // namespace Vorrel
