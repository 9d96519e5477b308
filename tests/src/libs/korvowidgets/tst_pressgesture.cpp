#include "widgettestsupport.h"

#include <korvowidgets/pressgesture.h>
#include <korvowidgets/qzdropbutton.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Korvo::Widgets;

namespace {

// A console key of the on-screen keypad and what connectPressGesture reported, "P" for a
// press and "R" for a release.
struct Key
{
    Key()
    {
        button.resize(60, 40);
        button.show();
        connectPressGesture(&button, &context, [this] { calls += 'P'; }, [this] { calls += 'R'; });
    }

    // The held left mouse moved to `to` (inside or outside the button).
    void drag(QPoint to)
    {
        QMouseEvent move(QEvent::MouseMove, to, button.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&button, &move);
    }

    QObject context;
    QzDropButton button;
    std::string calls;
};

const QPoint on(30, 20);
const QPoint off(200, 20);

TEST(PressGesture, oneUseOfTheButtonIsOnePressAndOneReleaseHoweverTheMouseSlides)
{
    struct Case
    {
        const char* name;
        std::vector<QPoint> moves; // while held, after the press at `on`
        QPoint release;
    };
    const Case cases[] = {
        {"a click", {}, on},
        {"slid off and let go there", {off}, off},
        {"slid off and back", {off, on}, on},
        {"off and back twice", {off, on, off, on}, on},
        {"off, back and off again", {off, on, off}, off},
    };
    for (const Case& c : cases) {
        Key key;
        QTest::mousePress(&key.button, Qt::LeftButton, {}, on);
        EXPECT_EQ(key.calls, "P") << c.name << ": the press goes out when the mouse goes down";
        for (const QPoint& to : c.moves)
            key.drag(to);
        EXPECT_EQ(key.calls, "P") << c.name << ": nothing more while the mouse is held";
        QTest::mouseRelease(&key.button, Qt::LeftButton, {}, c.release);
        EXPECT_EQ(key.calls, "PR") << c.name;
    }
}

TEST(PressGesture, theSpaceKeyIsAUseOfItsOwn)
{
    Key key;
    QTest::keyClick(&key.button, Qt::Key_Space);
    EXPECT_EQ(key.calls, "PR");
}

TEST(PressGesture, anotherMouseButtonWhileTheLeftIsHeldEndsNothing)
{
    Key key;
    QTest::mousePress(&key.button, Qt::LeftButton, {}, on);
    QTest::mouseClick(&key.button, Qt::RightButton, {}, on);
    QCoreApplication::processEvents();
    EXPECT_EQ(key.calls, "P");
    key.drag(off);
    EXPECT_EQ(key.calls, "P") << "the left button is still held";
    QTest::mouseRelease(&key.button, Qt::LeftButton, {}, on);
    EXPECT_EQ(key.calls, "PR");
}

TEST(PressGesture, aDoubleClickIsTwoUsesAndTheSpaceKeyOneMore)
{
    Key key;
    // What the window system sends for a double click: press, release, double click, release.
    QTest::mouseClick(&key.button, Qt::LeftButton, {}, on);
    QMouseEvent second(QEvent::MouseButtonDblClick, on, key.button.mapToGlobal(on), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(&key.button, &second);
    EXPECT_EQ(key.calls, "PRP");
    QTest::mouseRelease(&key.button, Qt::LeftButton, {}, on);
    EXPECT_EQ(key.calls, "PRPR");

    key.calls.clear();
    key.button.setFocus();
    QTest::keyClick(&key.button, Qt::Key_Space);
    EXPECT_EQ(key.calls, "PR");
}

TEST(PressGesture, aButtonHiddenOrDisabledWhileDownIsReleasedOnceAndPressesAgainLater)
{
    for (const bool hide : {true, false}) {
        Key key;
        QTest::mousePress(&key.button, Qt::LeftButton, {}, on);
        if (hide)
            key.button.hide();
        else
            key.button.setEnabled(false);
        // Not inside the hide (the page switch that hides a console key): the release's own
        // page switch would run inside it.
        EXPECT_EQ(key.calls, "P") << (hide ? "hidden" : "disabled");
        QCoreApplication::processEvents();
        EXPECT_EQ(key.calls, "PR") << (hide ? "hidden" : "disabled");
        QTest::mouseRelease(&key.button, Qt::LeftButton, {}, on);
        EXPECT_EQ(key.calls, "PR") << (hide ? "hidden" : "disabled") << ": the late mouse release adds nothing";

        key.button.show();
        key.button.setEnabled(true);
        QTest::mouseClick(&key.button, Qt::LeftButton, {}, on);
        EXPECT_EQ(key.calls, "PRPR") << (hide ? "hidden" : "disabled");
    }
}

// Shown and pressed again before the hidden key's release was made: that release comes
// before the new press, and the new use is left alone.
TEST(PressGesture, aKeyPressedAgainBeforeItsHiddenReleaseIsMadeIsReleasedOnceEachUse)
{
    Key key;
    QTest::mousePress(&key.button, Qt::LeftButton, {}, on);
    key.button.hide();
    key.button.show();
    QTest::mousePress(&key.button, Qt::LeftButton, {}, on);
    EXPECT_EQ(key.calls, "PRP");
    QCoreApplication::processEvents();
    EXPECT_EQ(key.calls, "PRP") << "the new use was ended by the old one's release";
    QTest::mouseRelease(&key.button, Qt::LeftButton, {}, on);
    EXPECT_EQ(key.calls, "PRPR");
}

// Disabled while held and enabled again before the mouse release came back: the next use
// by the space key is still released.
TEST(PressGesture, aKeyDisabledWhileHeldIsUsedByTheSpaceKeyAfterwards)
{
    Key key;
    QTest::mousePress(&key.button, Qt::LeftButton, {}, on);
    key.button.setEnabled(false);
    QCoreApplication::processEvents();
    key.button.setEnabled(true);
    key.button.setFocus();
    QTest::keyClick(&key.button, Qt::Key_Space);
    EXPECT_EQ(key.calls, "PRPR");
}

TEST(PressGesture, aPressWhoseReleaseNeverReachedTheButtonIsReleasedBeforeTheNextPress)
{
    Key key;
    QTest::mousePress(&key.button, Qt::LeftButton, {}, on);
    // The release went elsewhere (a window that grabbed the mouse); the next use starts.
    QTest::mousePress(&key.button, Qt::LeftButton, {}, on);
    QTest::mouseRelease(&key.button, Qt::LeftButton, {}, on);
    EXPECT_EQ(key.calls, "PRPR");
}

TEST(PressGesture, nothingIsCalledOnceTheContextIsGone)
{
    auto context = std::make_unique<QObject>();
    QzDropButton button;
    button.resize(60, 40);
    int calls = 0;
    connectPressGesture(&button, context.get(), [&] { ++calls; }, [&] { ++calls; });
    QTest::mousePress(&button, Qt::LeftButton, {}, on);
    context.reset();
    QTest::mouseRelease(&button, Qt::LeftButton, {}, on);
    QTest::mouseClick(&button, Qt::LeftButton, {}, on);
    EXPECT_EQ(calls, 1);
}

} // namespace
