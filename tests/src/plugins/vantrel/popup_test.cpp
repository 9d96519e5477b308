// The console pop-up: the function-mode page's keys and the status view's state carriers.
#include <commandrig.h>
#include <shippedtheme.h>

#include "vantrelmode.h"

#include <vantrel/consoledisplaywidget.h>
#include "consolesupplement.h"
#include <vantrel/keypad.h>
#include <vantrel/supplementfunctionmode.h>

#include <slideclick.h>
#include <testoutput.h>

#include <coreplugin/propertypopupplaceholder.h>
#include <vantrel/consolefloatwidget.h>
#include "floatwidgetwidthbutton.h"
#include <korvowidgets/qzdropbutton.h>
#include <korvowidgets/tbar.h>
#include <korvowidgets/textticker.h>

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

using gulvartest::Rig;
using TivenTest::inFreshProcess;
using Vantrel::Internal::keypad;

namespace {

// Adds nothing to ConsoleKeys. TEST_F takes the suite's name from the fixture class, so this class
// makes the tests below run as PopupTest with the base's set-up.
class PopupTest : public gulvartest::ConsoleKeys
{
};

// Looks through all descendants of root, not just its direct children, and gives null when no
// object has both this name and the type T. Callers that go on to use the pointer more than once
// assert it first. Where a name such as "toolButton" is too common, pass the nearest parent as
// root.
template <typename T = QWidget>
T* child(const QWidget& root, const char* name)
{
    return root.findChild<T*>(QLatin1String(name));
}

} // namespace

TEST_F(PopupTest, FunctionKeysSendPressAndReleaseCodes)
{
    // An ASSERT that fails in here returns from this lambda only, so a check placed after the
    // inFreshProcess call would still run.
    inFreshProcess([] {
        // The rig is declared before the page, here and in the tests below, so it is destroyed
        // after it and outlives the widgets that are connected to its manager.
        Rig rig;
        Vantrel::Internal::SupplementFunctionMode page;
        EXPECT_EQ(page.keyButtonCount(), 32);
        // Presses and releases go into one list, tagged 'p' and 'r', so the checks below cover
        // their order as well as their number. Two separate spies would lose the order.
        std::vector<std::pair<char, unsigned>> seen;
        QObject::connect(Rig::manager(), &Gulvar::CommandManager::signalStandardKeyPressed,
                         [&](unsigned key, const QString&) { seen.push_back({'p', key}); });
        QObject::connect(Rig::manager(), &Gulvar::CommandManager::signalStandardKeyReleased,
                         [&](unsigned key) { seen.push_back({'r', key}); });
        QSignalSpy jumps(Rig::manager(), &Gulvar::CommandManager::signalECKeyClicked);

        auto* five = child<QToolButton>(page, "toolButton_111");
        ASSERT_TRUE(five);
        EXPECT_EQ(five->text(), QStringLiteral("5"));
        // Emitting the button's signals skips Qt's mouse handling and needs no visible page. This
        // half therefore checks only what the page does with the signals; the slide below checks
        // real mouse input.
        emit five->pressed();
        emit five->released();
        // Asserted rather than expected, because the next lines index seen[0] and seen[1]. The
        // expected key is the character code of the digit, 53 for '5', not the console's 131.
        ASSERT_EQ(seen.size(), 2u);
        // The console layer reads code 131 as the digit '5'.
        EXPECT_EQ(seen[0], std::make_pair('p', unsigned('5')));
        EXPECT_EQ(seen[1], std::make_pair('r', unsigned('5')));
        EXPECT_EQ(jumps.size(), 0) << "the page never makes the application jump";
        EXPECT_FALSE(Rig::manager()->getVirtualConsoleMode());

        // Pressed with the mouse, which slides off the key and back before it is let go:
        // one press and one release, the release when the mouse is let go.
        seen.clear();
        page.show();
        // QAbstractButton by itself emits released when the held pointer leaves the button and
        // pressed when it comes back. A key that passed these straight on would record p, r, p, r
        // here, four entries in place of two.
        tiventest::slideClickAt(five);
        EXPECT_EQ(seen, (std::vector<std::pair<char, unsigned>>{{'p', unsigned('5')}, {'r', unsigned('5')}}));
    });
}

TEST_F(PopupTest, SaveKeySendsItsReleaseOnThePress)
{
    inFreshProcess([] {
        Rig rig;
        Vantrel::Internal::SupplementFunctionMode page;
        std::vector<unsigned> seen;
        QObject::connect(Rig::manager(), &Gulvar::CommandManager::singal_keyPressed,
                         [&](unsigned key) { seen.push_back(key); });
        auto* save = child<QToolButton>(page, "toolButton_127");
        ASSERT_TRUE(save);
        emit save->pressed();
        // The counts are taken between the two emits, so the signals caused by the press can be
        // told from those caused by the release.
        const size_t afterPress = seen.size();
        emit save->released();
        const size_t afterRelease = seen.size();
        for (unsigned key : seen) {
            EXPECT_EQ(key, 122u);
        }
        // The same codes sent straight to the console layer.
        seen.clear();
        // The expected counts are measured, not written down, so the test does not depend on how
        // many signals the console layer gives for one code. If it gave one for each call, pair
        // would be 2 and release 1, and the key would have to show 2 after its press and 3 after
        // its release.
        Rig::press(122);
        Rig::release(122);
        const size_t pair = seen.size();
        // This second release follows one already sent, the same order as the key's own, whose
        // release on letting go comes after the one sent with the press.
        Rig::release(122);
        const size_t release = seen.size() - pair;
        EXPECT_EQ(afterPress, pair) << "press and release go out on the press";
        EXPECT_EQ(afterRelease - afterPress, release) << "the release goes out again";
    });
}

TEST_F(PopupTest, KeysFollowTheConsoleCaches)
{
    inFreshProcess([] {
        Rig rig;
        Vantrel::Internal::SupplementFunctionMode page;
        QWidget* enter = page.buttonOfKey(keypad::NUMBER_ENTER);
        QWidget* swap = page.buttonOfKey(keypad::FUNC_SWAP);
        ASSERT_TRUE(enter && swap);
        // The slot is called by name, so the name and the Q_ARG types must match its declaration.
        // A renamed slot still compiles; the call then fails at run time with a warning and only
        // the next expectation notices. In the same thread the call is direct, so its effect can
        // be read on the next line.
        QMetaObject::invokeMethod(&page, "slot_swapPGMEnableChanged", Q_ARG(bool, false));
        EXPECT_EQ(swap->styleSheet(), QStringLiteral("border-image:url(\":/darkstyle/icon_white.png\")"));
        QMetaObject::invokeMethod(&page, "slot_swapPGMEnableChanged", Q_ARG(bool, true));
        EXPECT_EQ(swap->styleSheet(), QStringLiteral("border-image:url(\":/darkstyle/icon_green.png\")"));

        // A console report for one of the page's keys redraws it from the cache (white: ENTER shows red).
        QMetaObject::invokeMethod(&page, "slot_ECKeyClicked", Q_ARG(uint, 113));
        // The colour comes from the manager's cache for code 113, the code that goes with the
        // ENTER key here. Red is the picture for a white lamp only, so it is compared only when
        // the cache holds white.
        if (Rig::manager()->getLedColorCache(113) == Model::Led_White) {
            EXPECT_EQ(enter->styleSheet(), QStringLiteral("border-image:url(\":/darkstyle/icon_red.png\")"));
        }
        // A key that is not on the page changes nothing.
        swap->setStyleSheet(QString());
        // The style sheet was emptied just before, so a redraw in whatever colour would show. Had
        // the green one stayed, redrawing it in green would pass unseen.
        QMetaObject::invokeMethod(&page, "slot_ECKeyClicked", Q_ARG(uint, 25));
        EXPECT_TRUE(swap->styleSheet().isEmpty());

        auto* time = page.oledLabel(keypad::OLED_CS096);
        ASSERT_TRUE(time);
        QMetaObject::invokeMethod(&page, "slot_ECKeyClicked", Q_ARG(uint, 110));
        // Code 110 is the console's code for the OLED_CS096 label. The report carries no text, so
        // the label has to fetch it from the manager's OLED cache.
        EXPECT_EQ(time->tickerText(), Rig::manager()->getOledTextCache(110));
        EXPECT_FALSE(page.tbarWidget()->isEnabled());
    });
}

TEST_F(PopupTest, StatusViewFollowsLinksAddressesAndLamps)
{
    inFreshProcess([] {
        Rig rig;
        Vantrel::Internal::ConsoleDisplayWidget view;
        auto* eth1 = child<QToolButton>(view, "toolButton_net");
        auto* eth2 = child<QToolButton>(view, "toolButton_net2");
        ASSERT_TRUE(eth1 && eth2);
        EXPECT_EQ(eth1->text(), QStringLiteral("ETH1"));
        EXPECT_EQ(eth2->text(), QStringLiteral("ETH2"));
        // The property names are crossed: the ETH1 button carries eth2StatusButton and the ETH2
        // button eth1StatusButton, and true means the link is down. A property that was never set
        // reads as false, so each is seen true once before a false counts as "up".
        EXPECT_TRUE(eth1->property("eth2StatusButton").toBool());
        EXPECT_TRUE(child(view, "label_in1")->property("in1Status").toBool()) << "no input signal";

        // Card "eth0" is the port labelled ETH1; any non-zero status is up.
        QMetaObject::invokeMethod(&view, "slot_netStatusChanged", Q_ARG(QString, "eth0"), Q_ARG(int, 1));
        EXPECT_FALSE(eth1->property("eth2StatusButton").toBool());
        EXPECT_TRUE(eth2->property("eth1StatusButton").toBool());
        QMetaObject::invokeMethod(&view, "slot_netStatusChanged", Q_ARG(QString, "eth2"), Q_ARG(int, 7));
        EXPECT_FALSE(eth2->property("eth1StatusButton").toBool());
        // Card names do not follow the labels: "eth0" drives ETH1 and "eth2" drives ETH2. "eth1"
        // belongs to neither button, so its status 0, which would mean down, must leave both up.
        QMetaObject::invokeMethod(&view, "slot_netStatusChanged", Q_ARG(QString, "eth1"), Q_ARG(int, 0));
        EXPECT_FALSE(eth1->property("eth2StatusButton").toBool());
        EXPECT_FALSE(eth2->property("eth1StatusButton").toBool());

        auto* single = child<QLabel>(view, "label_3");
        auto* a2 = child<QLabel>(view, "label_2");
        auto* a1 = child<QLabel>(view, "label_5");
        // With mode 0 one address is shown, in label_3: the second if it is not empty, else the
        // first, else the one already there. The rows run in order on one view, and the last
        // depends on the row before it: two empty strings keep 10.0.0.4.
        const struct
        {
            QString first, second, expect;
        } backup[] = {{"10.0.0.1", QString(), "10.0.0.1"},
                      {QString(), "10.0.0.2", "10.0.0.2"},
                      {"10.0.0.3", "10.0.0.4", "10.0.0.4"},
                      {QString(), QString(), "10.0.0.4"}};
        for (const auto& c : backup) {
            QMetaObject::invokeMethod(&view, "slot_netModeChanged", Q_ARG(int, 0), Q_ARG(QString, c.first),
                                      Q_ARG(QString, c.second));
            EXPECT_EQ(single->text(), c.expect);
            EXPECT_FALSE(single->isHidden());
            EXPECT_TRUE(a1->isHidden());
        }
        // Mode 2 hides all three labels but still stores the addresses, the first in label_5 and
        // the second in label_2.
        QMetaObject::invokeMethod(&view, "slot_netModeChanged", Q_ARG(int, 2), Q_ARG(QString, "a"), Q_ARG(QString, "b"));
        EXPECT_TRUE(single->isHidden() && a1->isHidden() && a2->isHidden());
        EXPECT_EQ(a2->text(), QStringLiteral("b"));
        EXPECT_EQ(a1->text(), QStringLiteral("a"));
        // 3 and -1 lie outside the indexes the view knows. Such a call must be ignored and must
        // not write its text into a label.
        QMetaObject::invokeMethod(&view, "slot_ipChanged", Q_ARG(int, 3), Q_ARG(QString, "x"));
        QMetaObject::invokeMethod(&view, "slot_ipChanged", Q_ARG(int, -1), Q_ARG(QString, "x"));
        EXPECT_NE(single->text(), QStringLiteral("x"));
        EXPECT_NE(a1->text(), QStringLiteral("x"));

        QMetaObject::invokeMethod(&view, "slot_grooseneckStatusChanged", Q_ARG(bool, true));
        EXPECT_TRUE(child(view, "frame_6")->property("grooseneck").toBool());
        QMetaObject::invokeMethod(&view, "slot_logoStatusChanged", Q_ARG(bool, false));
        EXPECT_FALSE(child(view, "label_logo")->property("qzlogo").toBool());
    });
}

TEST_F(PopupTest, ModeHandsOutOneConsolePopupThatKeepsItsSizeAndScrolls)
{
    tiventest::useShippedTheme();
    inFreshProcess([] {
        Rig rig;
        Vantrel::Internal::VantrelMode mode;
        auto* page = qobject_cast<Vantrel::Internal::QzSupplementWidget*>(mode.propertyPopupSubWidget());
        ASSERT_TRUE(page);
        // A second call has to return the same object, since the mode keeps one page and does not
        // build a new one for each request.
        EXPECT_EQ(mode.propertyPopupSubWidget(), page);
        EXPECT_EQ(page->modeId(), Zelk::Utils::Id::fromString(QStringLiteral("Vantrel")));
        EXPECT_EQ(page->navigationHolder(), nullptr);
        auto* content = qobject_cast<Vantrel::Internal::consolesupplement*>(page->contentHolder());
        ASSERT_TRUE(content);
        EXPECT_TRUE(content->functionMode() && content->displayWidget());

        // The pop-up as the window opens it: its page's size, the page in its holders.
        Core::PropertyPopupPlaceHolder popup(false);
        popup.fireCurrentModeChanged(&mode, nullptr);
        popup.resize(page->propertyPopupSize());
        page->enterWindow();
        popup.show();
        // Runs the posted layout and paint events. The sizes, scroll ranges and positions read
        // below are settled only after this.
        QCoreApplication::processEvents();
        EXPECT_EQ(page->propertyPopupSize(), QSize(800, 600));
        EXPECT_EQ(popup.size(), QSize(800, 600)) << "the pages do not stretch the pop-up";
        ASSERT_TRUE(content->isVisible());
        QScrollArea* scroll = content->scrollArea();
        // A scroll bar's maximum is the content's size less the viewport's, so above 0 means there
        // is something to scroll. It has to be: the view holds a handle at x 376 that is 580 wide
        // and 1075 high, so it is at least 956 by 1075 against a pop-up of 800 by 600.
        EXPECT_GT(scroll->horizontalScrollBar()->maximum(), 0) << "the pages scroll inside it";
        EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
        EXPECT_GE(content->height(), popup.height() / 2) << "the pages fill the pop-up";

        // At the first look the NUMBER and FUNCTION keys lie whole in the visible part,
        // and nothing lies over them.
        QWidget* viewport = scroll->viewport();
        int keys = 0;
        for (const char* tab : {"tabWidget_3", "tabWidget_2"}) {
            for (auto* key : child(*content, tab)->findChildren<Korvo::Widgets::QzDropButton*>()) {
                ++keys;
                // The key's rectangle is moved into the viewport's coordinates so that contains()
                // compares like with like. This must run before the scrolling further down, as it
                // is about the first look.
                const QRect shown(key->mapTo(viewport, QPoint(0, 0)), key->size());
                EXPECT_TRUE(viewport->rect().contains(shown)) << key->objectName().toStdString();
                // childAt gives the deepest visible widget at the key's centre. That may be the
                // key or something inside the key; a widget lying over it would be returned
                // instead.
                QWidget* top = viewport->childAt(shown.center());
                EXPECT_TRUE(top == key || key->isAncestorOf(top)) << key->objectName().toStdString();
            }
        }
        // Also makes sure the loops met their keys: with none found, the checks inside them would
        // pass without testing anything.
        EXPECT_EQ(keys, 14 + 12);
        // A black rule closes the function page between the FUNCTION tab and the status view.
        auto* line = child(*content->functionMode(), "line");
        ASSERT_TRUE(line && line->isVisible());
        // The line, the tab and the status view have different parents, so their x values can be
        // compared only once each is mapped to the content widget.
        const int lineX = line->mapTo(content, QPoint(0, 0)).x();
        QWidget* functionTab = child(*content, "tabWidget_2");
        EXPECT_EQ(line->width(), 1);
        EXPECT_GT(lineX, functionTab->mapTo(content, QPoint(functionTab->width() - 1, 0)).x());
        EXPECT_LT(lineX, content->displayWidget()->mapTo(content, QPoint(0, 0)).x());
        QWidget* functionPage = content->functionMode();
        const int middle = functionTab->mapTo(functionPage, functionTab->rect().center()).y();
        const QPoint lineMiddle = functionPage->mapTo(&popup, QPoint(line->x(), middle));
        // The line is one pixel wide, so the point must hit its column exactly. Lightness runs
        // from 0 to 255, and below 12 passes as black.
        EXPECT_LT(QColor(popup.grab().toImage().pixel(lineMiddle)).lightness(), 12) << "drawn black";

        // Every part keeps its own size, and the settings panel floats over the view whole.
        Vantrel::Internal::ConsoleDisplayWidget* view = content->displayWidget();
        EXPECT_EQ(child(*view, "frame_5")->size(), QSize(730, 439));
        auto* handle = view->settingHandle();
        EXPECT_EQ(handle->geometry(), QRect(376, 0, 580, 1075));
        EXPECT_EQ(handle->panel()->size(), QSize(535, 1075));
        EXPECT_TRUE(view->rect().contains(handle->geometry())) << "the view holds the whole handle";
        EXPECT_TRUE(handle->panel()->isVisible());
        popup.grab().save(tiventest::testOutputFile(QStringLiteral("vantrel"), QStringLiteral("popup.png")));

        // Scrolled to the clock: the date field shows its light text on a dark field.
        auto* date = child<QToolButton>(*handle->panel(), "toolButton");
        ASSERT_TRUE(date);
        // The outer area is scrolled first to bring the panel's part into view, then the panel's
        // own area, if it has one, moves the date within it.
        scroll->ensureWidgetVisible(date);
        if (auto* inner = handle->panel()->findChild<QScrollArea*>(QStringLiteral("scrollArea")))
            inner->ensureWidgetVisible(date);
        QCoreApplication::processEvents();
        const QImage field = date->grab().toImage();
        auto* text = date->findChild<QLabel*>();
        ASSERT_TRUE(text && !text->text().isEmpty());
        const QColor ground(field.pixel(4, field.height() / 2));
        EXPECT_LT(ground.lightness(), 80) << "the field is dark";
        // Counts bright pixels over the whole label, because where the strokes fall depends on the
        // font. The ground must be below 80 and a text pixel above 150, so the ground itself
        // cannot be counted as text.
        int light = 0;
        const QRect shown = text->geometry();
        for (int x = shown.left(); x <= shown.right(); ++x)
            for (int y = shown.top(); y <= shown.bottom(); ++y)
                light += QColor(field.pixel(x, y)).lightness() > 150;
        EXPECT_GT(light, 20) << "the date is drawn in light text";
        popup.grab().save(tiventest::testOutputFile(QStringLiteral("vantrel"), QStringLiteral("popup-clock.png")));
        popup.close();
    });
}

TEST_F(PopupTest, TabTitlesFitTheirTabs)
{
    inFreshProcess([] {
        Rig rig;
        Vantrel::Internal::SupplementFunctionMode page;
        page.resize(800, 800);
        page.show();
        QCoreApplication::processEvents();
        const auto tabs = page.findChildren<QTabWidget*>();
        ASSERT_EQ(tabs.size(), 3);
        for (QTabWidget* tab : tabs) {
            QTabBar* bar = tab->tabBar();
            const QString title = bar->tabText(0);
            // The width of a tab includes the style's horizontal padding, so that is taken off
            // first. A tab 90 wide with a padding of 24, for example, leaves 66 pixels for the
            // title.
            const int room = bar->tabRect(0).width() - bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
            EXPECT_GE(room, bar->fontMetrics().horizontalAdvance(title)) << title.toStdString();
        }
    });
}

// The transition tab is two rows of tickers over keys; the lower keys sit on the tab's
// bottom margin, with no empty band below them.
TEST_F(PopupTest, TransitionKeysReachTheBottomOfTheirTab)
{
    inFreshProcess([] {
        Rig rig;
        Vantrel::Internal::SupplementFunctionMode page;
        page.resize(800, 800);
        page.show();
        QCoreApplication::processEvents();
        QWidget* tab = child(page, "Page1_2");
        ASSERT_TRUE(tab);
        for (const char* name : {"toolButton_125", "toolButton_124", "toolButton_126"}) {
            QWidget* key = child(page, name);
            // geometry() is relative to the parent, so the distance below is meaningful only if
            // the key is a direct child of this tab.
            ASSERT_TRUE(key && key->parentWidget() == tab) << name;
            // QRect::bottom() is the last row inside the rectangle, hence the - 1: a key that ends
            // on the tab's last row gives 0. In a tab 200 high, a key at y 150 and 40 high has its
            // bottom at 189 and leaves 10, which passes.
            const int below = tab->height() - 1 - key->geometry().bottom();
            EXPECT_LE(below, 12) << name << " ends " << below << " px above the tab's bottom";
        }
    });
}

TEST_F(PopupTest, WipeDropSetsOnlyOfferedEffects)
{
    inFreshProcess([] {
        Rig rig;
        Vantrel::Internal::SupplementFunctionMode page;
        auto screen = Rig::hub()->activeScreen();
        if (!screen) {
            // front() on an empty list is undefined, so the list is checked before the first
            // screen is made the active one.
            ASSERT_FALSE(rig.device->getScreens().empty());
            Rig::hub()->setActivedScreen(rig.device->getScreens().front());
            screen = Rig::hub()->activeScreen();
        }
        ASSERT_TRUE(screen);
        auto* wipe = qobject_cast<Korvo::Widgets::QzDropButton*>(page.buttonOfKey(keypad::TRANSITION_WIPE));
        ASSERT_TRUE(wipe);
        // The effect is the number after the comma, or the whole text when there is no comma, as
        // in the "22" below.
        emit wipe->signal_swapKey(QStringLiteral("ScreenCommand,7"));
        EXPECT_EQ(int(screen->getSwitchEffect().getType()), 7);
        emit wipe->signal_swapKey(QStringLiteral("22"));
        EXPECT_EQ(int(screen->getSwitchEffect().getType()), 22);
        // Anything but the twelve offered effects is refused and nothing is sent.
        for (const char* text : {"ScreenCommand,1", "InputCommand,3x", "99", "", "ScreenCommand", "-3", "12"}) {
            // The texts fail in different ways: 1, 99, -3 and 12 are numbers outside the offered
            // set, "3x" is not a number, and "" and "ScreenCommand" hold none. The effect set
            // last, 22, has to survive each of them.
            EXPECT_EQ(Vantrel::Internal::SupplementFunctionMode::wipeEffectOf(QLatin1String(text)), -1) << text;
            EXPECT_FALSE(page.applyWipeDrop(QLatin1String(text))) << text;
            EXPECT_EQ(int(screen->getSwitchEffect().getType()), 22) << text;
        }
        // An offered effect with no screen to take it is refused as well.
        Rig::hub()->setActivedScreen(std::weak_ptr<Model::Screen>());
        ASSERT_FALSE(Rig::hub()->activeScreen());
        // The same text set effect 7 above, so the missing screen is what makes the difference.
        // This step comes last because the earlier ones need an active screen.
        EXPECT_FALSE(page.applyWipeDrop(QStringLiteral("ScreenCommand,7")));
    });
}

// The page lays its keys on its own dark ground, drawn in the shipped theme.
TEST_F(PopupTest, ThePageDrawsItsDarkGround)
{
    tiventest::useShippedTheme();
    inFreshProcess([] {
        Rig rig;
        Vantrel::Internal::SupplementFunctionMode page;
        page.resize(800, 800);
        page.show();
        QCoreApplication::processEvents();
        const QImage shot = page.grab().toImage();
        shot.save(tiventest::testOutputFile(QStringLiteral("vantrel"), QStringLiteral("function-page.png")));
        // The margin above the tabs is the page's own.
        EXPECT_EQ(QColor(shot.pixel(4, 30)), QColor(30, 31, 35));
        // The second sample is near the opposite corner, so the ground must reach across the whole
        // page. Both are compared exactly, since a flat ground has no blended edges.
        EXPECT_EQ(QColor(shot.pixel(shot.width() - 4, shot.height() - 4)), QColor(30, 31, 35));
    });
}
