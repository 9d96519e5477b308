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
#include <QPushButton>
#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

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

        // Before the walk below, whose press on the list box leaves its list open.
        probeGroupButtons(*panel);
        probeDateField(*panel);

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
            // The chosen button of a group keeps the look that marks it chosen.
            if (!button || !button->isChecked()) {
                EXPECT_TRUE(tiventest::visiblyDiffers(looks.normal, looks.hovered) || tiventest::visiblyDiffers(looks.normal, looks.pressed))
                    << name << ": neither the mouse over it nor holding it down shows";
            }
            if (button) {
                EXPECT_FALSE(button->isDown()) << name;
            }
        }
        EXPECT_GT(looked, 5);
    }

    // The pixels of `picture` within `least` of `colour` in every channel, the outer two
    // (logical) pixels of the rim left out.
    static int pixelsNear(const QImage& picture, const QColor& colour, int least = 40)
    {
        const int rim = int(std::ceil(2 * picture.devicePixelRatio()));
        int count = 0;
        for (int y = rim; y < picture.height() - rim; ++y) {
            for (int x = rim; x < picture.width() - rim; ++x) {
                const QColor p = picture.pixelColor(x, y);
                if (std::abs(p.red() - colour.red()) < least && std::abs(p.green() - colour.green()) < least
                    && std::abs(p.blue() - colour.blue()) < least)
                    ++count;
            }
        }
        return count;
    }

    // The chosen button of each group is dark with an orange border and keeps the text of
    // the others; the others are grey, darker under the mouse and held down.
    void probeGroupButtons(ConsoleFloatWidget& panel)
    {
        const QColor orange("#e67007");
        int chosen = 0;
        for (const char* name : {"pushButton_24", "pushButton_12", "pushButton_hundred", "pushButton_gigabit",
                                 "pushButton_indepent"}) {
            auto* button = child<QPushButton>(panel, name);
            ASSERT_TRUE(button) << name;
            tiventest::mouseAway(button);
            const QImage normal = tiventest::drawn(button);
            const QPoint field(button->width() / 2, 3);
            if (button->isChecked()) {
                ++chosen;
                EXPECT_TRUE(button->isFlat()) << name;
                EXPECT_EQ(tiventest::colourAt(normal, QPoint(0, button->height() / 2)), QColor("#964913")) << name;
                EXPECT_EQ(tiventest::colourAt(normal, field), QColor(31, 31, 31)) << name;
                EXPECT_EQ(pixelsNear(normal, orange), 0) << name << ": the chosen button's text is orange";
                continue;
            }
            EXPECT_EQ(tiventest::colourAt(normal, QPoint(0, button->height() / 2)), QColor("#636773")) << name;
            EXPECT_EQ(tiventest::colourAt(normal, field), QColor(62, 65, 73)) << name;
            const tiventest::MouseLooks looks =
                tiventest::looksUnderMouse(button, "vantrel", QStringLiteral("looks-group-") + button->objectName());
            EXPECT_EQ(tiventest::colourAt(looks.hovered, field), QColor(34, 36, 41)) << name;
            EXPECT_EQ(pixelsNear(looks.pressed, orange), 0) << name;
        }
        EXPECT_EQ(chosen, 3) << "one chosen button in each shown group";
    }

    // The date field: a dark field with a grey border, the border orange under the mouse
    // and held down.
    void probeDateField(ConsoleFloatWidget& panel)
    {
        auto* date = child<QToolButton>(panel, "toolButton");
        ASSERT_TRUE(date);
        const tiventest::MouseLooks looks = tiventest::looksUnderMouse(date, "vantrel", QStringLiteral("looks-date"));
        const QPoint border(0, date->height() / 2);
        const QPoint field(date->width() - 4, 3);
        EXPECT_EQ(tiventest::colourAt(looks.normal, border), QColor(117, 122, 136));
        EXPECT_EQ(tiventest::colourAt(looks.normal, field), QColor(30, 30, 30));
        EXPECT_EQ(tiventest::colourAt(looks.hovered, border), QColor(150, 73, 19)) << "the mouse over the date shows";
        EXPECT_EQ(tiventest::colourAt(looks.hovered, field), QColor(34, 36, 41));
        EXPECT_EQ(tiventest::colourAt(looks.pressed, border), QColor(150, 73, 19)) << "holding the date down shows";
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
