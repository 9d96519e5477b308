// The console status view beyond its first states: which label each address report and
// working mode writes, which port each "..." opens the panel on, the lamp overlays and
// the link icons of the two port buttons.
#include <commandrig.h>
#include <shippedtheme.h>
#include <testoutput.h>

#include <vantrel/consoledisplaywidget.h>
#include <vantrel/consolefloatwidget.h>
#include "floatwidgetwidthbutton.h"

#include <korvoutils/icon.h>

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using gulvartest::Rig;
using TivenTest::inFreshProcess;
using Vantrel::Internal::ConsoleDisplayWidget;

namespace {

class ConsoleDisplayGapsTest : public gulvartest::ConsoleKeys
{
};

template <typename T = QWidget>
T* child(const QWidget& root, const char* name)
{
    T* found = root.findChild<T*>(QLatin1String(name));
    EXPECT_TRUE(found) << name;
    return found;
}

QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(QSize(16, 16)).toImage();
}

} // namespace

// Type 0 is the single address, 1 the ETH2 address, 2 the ETH1 address; the independent
// mode writes its two addresses and leaves the single one alone.
TEST_F(ConsoleDisplayGapsTest, EachAddressReachesItsOwnLabel)
{
    inFreshProcess([] {
        Rig rig;
        ConsoleDisplayWidget view;
        auto* single = child<QLabel>(view, "label_3");
        auto* eth2 = child<QLabel>(view, "label_2");
        auto* eth1 = child<QLabel>(view, "label_5");
        ASSERT_TRUE(single && eth2 && eth1);
        const struct
        {
            int type;
            QLabel* label;
        } reports[] = {{0, single}, {1, eth2}, {2, eth1}};
        for (const auto& r : reports) {
            for (QLabel* label : {single, eth2, eth1})
                label->setText(QStringLiteral("before"));
            const QString address = QStringLiteral("10.1.1.%1").arg(r.type + 1);
            view.slot_ipChanged(r.type, address);
            for (QLabel* label : {single, eth2, eth1}) {
                EXPECT_EQ(label->text(), label == r.label ? address : QStringLiteral("before"))
                    << "type " << r.type << ", " << label->objectName().toStdString();
            }
        }
        for (QLabel* label : {single, eth2, eth1})
            label->setText(QStringLiteral("before"));
        for (const int type : {-1, 3}) {
            view.slot_ipChanged(type, QStringLiteral("x"));
            for (QLabel* label : {single, eth2, eth1}) {
                EXPECT_EQ(label->text(), QStringLiteral("before")) << "type " << type;
            }
        }

        single->setText(QStringLiteral("10.9.9.9"));
        view.slot_netModeChanged(1, QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.2"));
        EXPECT_EQ(eth1->text(), QStringLiteral("10.0.0.1"));
        EXPECT_EQ(eth2->text(), QStringLiteral("10.0.0.2"));
        EXPECT_EQ(single->text(), QStringLiteral("10.9.9.9")) << "the single address is not the independent mode's";
        for (const char* shown : {"label", "label_2", "toolButton", "label_4", "label_5", "toolButton_2"}) {
            EXPECT_FALSE(child(view, shown)->isHidden()) << shown;
        }
        EXPECT_TRUE(single->isHidden());
        EXPECT_TRUE(child(view, "toolButton_3")->isHidden());
    });
}

// The "..." beside the ETH2 address opens the panel on ETH2, the one beside ETH1 on ETH1,
// and the one beside the single address on the manual page without choosing a port. The
// two port buttons are exclusive; the single one stands alone.
TEST_F(ConsoleDisplayGapsTest, EachSettingButtonOpensThePanelOnItsPort)
{
    inFreshProcess([] {
        Rig rig;
        ConsoleDisplayWidget view;
        auto* panel = view.settingHandle()->panel();
        auto* eth2Button = child<QToolButton>(view, "toolButton");
        auto* eth1Button = child<QToolButton>(view, "toolButton_2");
        auto* singleButton = child<QToolButton>(view, "toolButton_3");
        auto* hundred = child<QPushButton>(*panel, "pushButton_hundred");
        auto* gigabit = child<QPushButton>(*panel, "pushButton_gigabit");
        auto* manual = child<QPushButton>(*panel, "pushButton_Manual");
        ASSERT_TRUE(eth2Button && eth1Button && singleButton && hundred && gigabit && manual);

        eth1Button->click();
        EXPECT_TRUE(gigabit->isChecked());
        EXPECT_FALSE(hundred->isChecked());
        EXPECT_TRUE(manual->isChecked());
        eth2Button->click();
        EXPECT_TRUE(hundred->isChecked());
        EXPECT_FALSE(gigabit->isChecked());
        EXPECT_FALSE(eth1Button->isChecked()) << "the port buttons are exclusive";
        EXPECT_TRUE(eth2Button->isChecked());

        singleButton->click();
        EXPECT_TRUE(hundred->isChecked()) << "no port is chosen";
        EXPECT_FALSE(gigabit->isChecked());
        EXPECT_TRUE(singleButton->isChecked());
        EXPECT_TRUE(eth2Button->isChecked()) << "the single button is in no group";
        EXPECT_FALSE(panel->isHidden());
    });
}

// Each lamp's property follows its switch both ways, and the overlay the style sheet draws
// for it changes with it.
TEST_F(ConsoleDisplayGapsTest, LampsFollowTheirSwitchesBothWays)
{
    tiventest::useShippedTheme();
    inFreshProcess([] {
        Rig rig;
        ConsoleDisplayWidget view;
        view.resize(1123, 999);
        view.show(); // laid out as shown: the front strip is then about 14 px tall
        const struct
        {
            void (ConsoleDisplayWidget::*slot)(bool);
            const char* object;
            const char* property;
        } lamps[] = {{&ConsoleDisplayWidget::slot_grooseneckStatusChanged, "frame_6", "grooseneck"},
                     {&ConsoleDisplayWidget::slot_sideStatusChanged, "frame_7", "side"},
                     {&ConsoleDisplayWidget::slot_frontStatusChanged, "frame_8", "front"},
                     {&ConsoleDisplayWidget::slot_logoStatusChanged, "label_logo", "qzlogo"}};
        for (const auto& lamp : lamps) {
            QWidget* element = child(view, lamp.object);
            ASSERT_TRUE(element);
            (view.*lamp.slot)(false);
            EXPECT_FALSE(element->property(lamp.property).toBool()) << lamp.property;
            const QImage off = element->grab().toImage();
            (view.*lamp.slot)(true);
            EXPECT_TRUE(element->property(lamp.property).toBool()) << lamp.property;
            EXPECT_NE(element->grab().toImage(), off) << lamp.property << " draws another overlay";
        }
        EXPECT_TRUE(view.grab().save(
            tiventest::testOutputFile(QStringLiteral("vantrel"), QStringLiteral("status-view-lamps-switched.png"))));
    });
}

// Only the icon tells a port's link: card "eth0" is the button labelled ETH1 with the eth2
// icons, card "eth2" the button labelled ETH2 with the eth1 icons; any other card is none.
TEST_F(ConsoleDisplayGapsTest, LinkReportsSwapThePortIcons)
{
    tiventest::useShippedTheme();
    inFreshProcess([] {
        Rig rig;
        ConsoleDisplayWidget view;
        auto* eth1 = child<QToolButton>(view, "toolButton_net");
        auto* eth2 = child<QToolButton>(view, "toolButton_net2");
        ASSERT_TRUE(eth1 && eth2);
        const auto icon = [](const char* name) {
            return iconImage(Korvo::Utils::Icon::fromTheme(QLatin1String(name), QString()));
        };
        ASSERT_NE(icon("eth2_online"), icon("eth2_offline")) << "the theme has both pictures";
        EXPECT_EQ(iconImage(eth1->icon()), icon("eth2_offline"));
        EXPECT_EQ(iconImage(eth2->icon()), icon("eth1_offline"));

        const struct
        {
            const char* card;
            int status;
            const char* eth1Icon;
            const char* eth2Icon;
        } reports[] = {{"eth0", 1, "eth2_online", "eth1_offline"}, {"eth2", 7, "eth2_online", "eth1_online"},
                       {"eth1", 0, "eth2_online", "eth1_online"},  {"eth0", 0, "eth2_offline", "eth1_online"},
                       {"eth2", 0, "eth2_offline", "eth1_offline"}};
        for (const auto& r : reports) {
            view.slot_netStatusChanged(QLatin1String(r.card), r.status);
            EXPECT_EQ(iconImage(eth1->icon()), icon(r.eth1Icon)) << r.card << " " << r.status;
            EXPECT_EQ(iconImage(eth2->icon()), icon(r.eth2Icon)) << r.card << " " << r.status;
            EXPECT_EQ(eth1->property("eth2StatusButton").toBool(), QByteArray(r.eth1Icon).endsWith("offline"));
            EXPECT_EQ(eth2->property("eth1StatusButton").toBool(), QByteArray(r.eth2Icon).endsWith("offline"));
        }
    });
}
