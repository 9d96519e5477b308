// The peripheral settings page as the mouse meets it, in the shipped theme at 100 % and
// 150 %: the empty state, then two servers with the buttons, the expand button and the
// check box under the mouse and held down. Pictures go to <build>/test-output/oskan/.
#include "peripheralrig.h"
#include <controllooks.h>
#include <shippedtheme.h>

#include "dwmediaprogramcommand.h"
#include <oskan/dwmediaserversender.h>
#include <oskan/dwtransportsettings.h>
#include <oskan/oskancenterwidget.h>

#include <testoutput.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

using namespace oskantest;
using gulvartest::Rig;
using TivenTest::inFreshProcess;

namespace {

class PeripheralLooksTest : public gulvartest::ConsoleKeys
{
protected:
    // Static, because both tests call it from a lambda that captures nothing, and void, because a
    // failing gtest ASSERT returns from the function it stands in. The steps build on each other:
    // the empty state can be pictured only before the first server is added.
    static void drawThePage()
    {
        Rig rig;
        Oskan::DwTransportSettings settings;
        // The port is picked at run time, so the test depends on no fixed number, and the settings
        // are made current before the sender starts.
        settings.localPort = freeUdpPort();
        Oskan::DwTransportSettings::setCurrent(settings);
        Oskan::DwMediaServerSender::instance()->start();
        ASSERT_NE(Oskan::DwMediaProgramCommand::registerWithConsole(), nullptr);

        Oskan::Internal::OskanCenterWidget page;
        page.resize(1221, 813);
        page.show();
        page.enterWindow();
        QCoreApplication::processEvents();
        const tiventest::MouseLooks empty = tiventest::looksUnderMouse(page.emptyStateButton(), "oskan", "looks-empty");
        EXPECT_TRUE(tiventest::visiblyDiffers(empty.hovered, empty.pressed)) << "the empty state's button shows that it is held down";

        // Each server gets the port of its own socket, so the two differ by port. The sockets are
        // locals and stay open until the last picture is taken.
        CaptureSocket a, b;
        addServer(a.port(), {{"Opening", 10, 4}, {"Interview", 11, 1}, {"Weather", 12, 3}}, true,
                  QStringLiteral("Studio A"));
        addServer(b.port(), {{"Loop", 20, 0}}, true, QStringLiteral("Studio B"));
        QCoreApplication::processEvents();
        page.enterWindow();
        QCoreApplication::processEvents();
        page.grab().save(tiventest::testOutputFile("oskan", tiventest::scaledName("looks-servers")));

        // These are Qt object names. Looking them up as QAbstractButton covers push buttons, tool
        // buttons and the check box in one loop; a renamed control fails the ASSERT with its name.
        for (const char* name : {"pBtn_refresh", "pushBtn_DeleteDevice", "pBtn_refreshlist", "pushBtn_UnbindAll",
                                 "buttonMediaServerExpand", "chkNullProgram"}) {
            auto* control = page.findChild<QAbstractButton*>(QString::fromLatin1(name));
            ASSERT_TRUE(control) << name;
            ASSERT_TRUE(control->isVisible()) << name;
            // The key panel scrolls sideways; its button is brought into view first.
            if (auto* area = page.findChild<QScrollArea*>(QStringLiteral("presetKeyScrollArea"));
                area && area->isAncestorOf(control)) {
                area->ensureWidgetVisible(control);
                // Scrolling moves the control, so pending events are handled before the mouse is
                // placed on it.
                QCoreApplication::processEvents();
            }
            const tiventest::MouseLooks looks =
                tiventest::looksUnderMouse(control, "oskan", QStringLiteral("looks-") + QString::fromLatin1(name));
            EXPECT_TRUE(tiventest::visiblyDiffers(looks.normal, looks.hovered)) << name << ": the mouse over it shows";
            EXPECT_TRUE(tiventest::visiblyDiffers(looks.normal, looks.pressed)) << name << ": held down shows";
            // The text shows whole.
            const int room = control->contentsRect().width() - (control->icon().isNull() ? 0 : control->iconSize().width());
            // An icon takes its width from the text: with contents 120 wide and a 16 wide icon, a
            // text of 104 still passes and one of 105 fails. A control without text measures 0.
            EXPECT_LE(control->fontMetrics().horizontalAdvance(control->text()), room) << name;
        }
    }
};

} // namespace

TEST_F(PeripheralLooksTest, ThePageAndItsControlsUnderTheMouse)
{
    tiventest::useShippedTheme();
    inFreshProcess([] { drawThePage(); });
}

TEST_F(PeripheralLooksTest, ThePageAndItsControlsUnderTheMouseAt150)
{
    tiventest::useShippedTheme();
    // Runs the same body as the test above, so each check on colours and text width also has to
    // hold at the larger scale.
    tiventest::at150Percent([] { drawThePage(); });
}
