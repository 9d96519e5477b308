// The console's status view and settings panel as the mouse meets them, in the shipped
// theme at 100 % and 150 %: every button, check box and list box of the shown panel under
// the mouse and held down. Pictures go to <build>/test-output/vantrel/.
#include "consoleunit.h"
#include "paneltesting.h"
#include <vantrel/consoledisplaywidget.h>
#include <vantrel/consolefloatwidget.h>
#include "floatwidgetwidthbutton.h"

#include <controllooks.h>
#include <freshprocess.h>
#include <shippedtheme.h>
#include <testoutput.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Vantrel::Internal;

namespace {

// A console unit with one gigabit port up and nothing else to do: the pictures need no
// real network.
class QuietUnit : public ConsoleUnit
{
public:
    QuietUnit() { setConsoleUnit(this); }
    ~QuietUnit() override { setConsoleUnit(nullptr); }
    int getCurrentDeviceIp(const QString& port, QString& ip, QString& mask, QString& gateway, int& status) override
    {
        if (port == QLatin1String("eth0")) {
            ip = QStringLiteral("10.0.0.5");
            mask = QStringLiteral("255.255.255.0");
            gateway = QStringLiteral("10.0.0.1");
            status = 1;
        }
        return 0;
    }
    int setCurrentDeviceIp(const QString&, const QString&, const QString&, const char*) override { return 0; }
    int setEthMode(const QString&, int) override { return 0; }
    int getNetStatus(const QString&) override { return 0; }
    int setBrightness(const QString&) override { return 0; }
    int setTime(const QString&) override { return 0; }
    int setDate(const QString&) override { return 0; }
    int restartConsel() override { return 0; }
};

class ConsoleLooksTest : public vantreltest::PanelFixture
{
protected:
    void drawTheConsole()
    {
        tiventest::useShippedTheme();
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path());
        QuietUnit unit;
        ConsoleDisplayWidget view;
        ASSERT_TRUE(view.settingHandle());
        view.resize(1123, 999);
        view.show();
        QCoreApplication::processEvents();
        view.grab().save(tiventest::testOutputFile("vantrel", tiventest::scaledName("looks-status")));
        // The "..." beside the address opens the panel.
        view.settingHandle()->button()->click();
        child<QToolButton>(view, "toolButton_2")->click();
        ConsoleFloatWidget* panel = view.settingHandle()->panel();
        ASSERT_TRUE(panel->isVisible());
        QCoreApplication::processEvents();
        view.grab().save(tiventest::testOutputFile("vantrel", tiventest::scaledName("looks-panel")));

        QList<QWidget*> controls;
        for (QAbstractButton* button : panel->findChildren<QAbstractButton*>())
            controls << button;
        for (QComboBox* box : panel->findChildren<QComboBox*>())
            controls << box;
        int looked = 0;
        for (QWidget* control : controls) {
            if (!control->isVisible() || !control->isEnabled() || control->objectName().isEmpty())
                continue;
            const std::string name = control->objectName().toStdString();
            const tiventest::MouseLooks looks = tiventest::looksUnderMouse(
                control, "vantrel", QStringLiteral("looks-panel-") + control->objectName());
            ++looked;
            auto* button = qobject_cast<QAbstractButton*>(control);
            // The chosen button of a group keeps the look that marks it chosen; the date
            // button carries a sheet of its own, without a look under the mouse.
            if ((!button || !button->isChecked()) && control->objectName() != QLatin1String("toolButton")) {
                EXPECT_TRUE(tiventest::visiblyDiffers(looks.normal, looks.hovered) || tiventest::visiblyDiffers(looks.normal, looks.pressed))
                    << name << ": neither the mouse over it nor holding it down shows";
            }
            if (button) {
                EXPECT_FALSE(button->isDown()) << name;
            }
        }
        EXPECT_GT(looked, 5);
    }
};

} // namespace

TEST_F(ConsoleLooksTest, TheStatusViewAndPanelUnderTheMouse)
{
    TivenTest::inFreshProcess([this] { drawTheConsole(); });
}

TEST_F(ConsoleLooksTest, TheStatusViewAndPanelUnderTheMouseAt150)
{
    tiventest::at150Percent([this] { drawTheConsole(); });
}
