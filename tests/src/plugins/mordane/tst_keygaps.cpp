// One preset key on its own: which wish each menu entry, the cover button and the pencil
// report, the keyboard, the right-click menu against a held finger, and the hover looks.
#include "mordanefixture.h"

#include "mainwindow.h"

#include <mordane/presetmainwidget.h>
#include <mordane/presetwidgetitem.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGestureEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTapAndHoldGesture>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using Mordane::PresetWidgetItem;

namespace {
// A parent that counts the key presses its child lets through.
class KeyCatcher : public QWidget
{
public:
    int presses = 0;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        ++presses;
        e->accept();
    }
};

void holdPreset(PresetWidgetItem& key, Model::Preset::PresetType type)
{
    key.setPresetType(type);
    key.setHasPreset(true);
    key.setEditNameStatus(true);
}
} // namespace

// Each menu entry asks for exactly one thing: a save that also cleared (or a clear that
// also saved) would change the device behind the operator's back.
TEST(MordaneKeyGaps, eachMenuEntryAsksForItsOwnOperationOnly)
{
    PresetWidgetItem key;
    key.setPresetIndex(4);
    holdPreset(key, Model::Preset::FromPVW);
    key.retranslateUi();
    key.prepareMenu();
    QSignalSpy pvw(&key, &PresetWidgetItem::sigal_SavePVW);
    QSignalSpy pgm(&key, &PresetWidgetItem::sigal_SavePGM);
    QSignalSpy clear(&key, &PresetWidgetItem::sigal_Clear);
    struct Case
    {
        const char* text;
        int pvw;
        int pgm;
        int clear;
    };
    const QList<QAction*> actions = key.menuActions();
    ASSERT_EQ(actions.size(), 3);
    for (const Case c : {Case{"Save PVW", 1, 0, 0}, Case{"Save PGM", 0, 1, 0}, Case{"Clear", 0, 0, 1}}) {
        SCOPED_TRACE(c.text);
        pvw.clear();
        pgm.clear();
        clear.clear();
        const auto found = std::find_if(actions.begin(), actions.end(),
                                        [&c](QAction* a) { return a->text() == QLatin1String(c.text); });
        ASSERT_NE(found, actions.end());
        emit key.menu()->triggered(*found);
        EXPECT_EQ(pvw.count(), c.pvw);
        EXPECT_EQ(pgm.count(), c.pgm);
        EXPECT_EQ(clear.count(), c.clear);
    }
}

// The cover button selects its key before it asks for the save, so the save lands on this
// key; the pencil selects the key and opens the editor in place of the label.
TEST(MordaneKeyGaps, coverAndPencilSelectTheirKeyFirst)
{
    PresetWidgetItem key;
    key.setPresetIndex(7);
    holdPreset(key, Model::Preset::FromPGM);
    QStringList order;
    QObject::connect(&key, &PresetWidgetItem::sig_PresetSelectItem, [&order](int n) {
        order << QStringLiteral("select %1").arg(n);
    });
    QObject::connect(&key, &PresetWidgetItem::sigal_SavePVW, [&order] { order << QStringLiteral("save PVW"); });
    key.coverButton()->click();
    EXPECT_EQ(order, (QStringList{"select 7", "save PVW"}));

    order.clear();
    key.show();
    QTest::mousePress(key.pencil(), Qt::LeftButton);
    EXPECT_EQ(order, QStringList{"select 7"});
    EXPECT_FALSE(key.editNameStatus());
    EXPECT_TRUE(key.nameEditor()->isVisible());
    EXPECT_FALSE(key.nameLabel()->isVisible());
    QSignalSpy renamed(&key, &PresetWidgetItem::sig_PrestNameEdit);
    key.nameEditor()->setText(QStringLiteral("Intro"));
    emit key.nameEditor()->editingFinished();
    EXPECT_TRUE(key.editNameStatus());
    EXPECT_TRUE(key.nameLabel()->isVisible());
    ASSERT_EQ(renamed.count(), 1);
    EXPECT_EQ(renamed.at(0).at(0).toInt(), 7);
    EXPECT_EQ(renamed.at(0).at(1).toString(), "Intro");
}

// Translating the texts again keeps the name of a preset the key holds; an empty key
// shows its slot number.
TEST(MordaneKeyGaps, retranslatingKeepsAHeldPresetsName)
{
    PresetWidgetItem held;
    held.setPresetIndex(3);
    holdPreset(held, Model::Preset::FromPVW);
    held.setPresetName(QStringLiteral("Opening"));
    held.retranslateUi();
    EXPECT_EQ(held.nameLabel()->text(), "Opening");
    EXPECT_EQ(held.getPresetName(), "Opening");

    PresetWidgetItem empty;
    empty.setPresetIndex(5);
    empty.setPresetName(QStringLiteral("Stale"));
    empty.retranslateUi();
    EXPECT_EQ(empty.nameLabel()->text(), "Preset 5");
}

// Return and Enter go on to the page; every other key, Space included, is swallowed and
// clicks nothing.
TEST(MordaneKeyGaps, onlyReturnAndEnterPassThroughAndNoKeyClicks)
{
    KeyCatcher parent;
    auto* key = new PresetWidgetItem(&parent);
    QSignalSpy clicked(key, &QPushButton::clicked);
    struct Case
    {
        Qt::Key key;
        int passed;
    };
    for (const Case c : {Case{Qt::Key_Return, 1}, Case{Qt::Key_Enter, 1}, Case{Qt::Key_Space, 0}, Case{Qt::Key_A, 0}}) {
        SCOPED_TRACE(int(c.key));
        parent.presses = 0;
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
        QApplication::sendEvent(key, &press);
        QKeyEvent release(QEvent::KeyRelease, c.key, Qt::NoModifier);
        QApplication::sendEvent(key, &release);
        EXPECT_EQ(parent.presses, c.passed);
    }
    EXPECT_EQ(clicked.count(), 0);
}

// A right click on an empty key selects it (flat and default) and offers its menu; a
// tap-and-hold that Qt reports while that menu runs (the right press not yet released)
// opens no function pop-up, while one after the menu does.
TEST(MordaneKeyGaps, aRightClickSelectsTheKeyAndIsNoTapAndHold)
{
    QWidget holder;
    auto* key = new PresetWidgetItem(&holder);
    key->setPresetIndex(9);
    key->setHasPreset(false);
    holder.show();
    QSignalSpy selected(key, &PresetWidgetItem::sig_PresetSelectItem);
    QSignalSpy function(key, &PresetWidgetItem::sig_PresetFunctionItem);
    auto* gesture = new QTapAndHoldGesture(key);
    const auto hold = [key, gesture] {
        QGestureEvent event(QList<QGesture*>{gesture});
        QApplication::sendEvent(key, &event);
    };
    int shownActions = -1;
    QTimer::singleShot(0, key, [key, hold, &shownActions] {
        shownActions = key->menuActions().size();
        hold();
        key->menu()->close();
    });
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, key->rect().center(), key->mapToGlobal(key->rect().center()));
    QApplication::sendEvent(key, &menuEvent);
    EXPECT_EQ(shownActions, 2) << "an empty key offers Save PVW and Save PGM";
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).toInt(), 9);
    EXPECT_TRUE(key->isFlat());
    EXPECT_TRUE(key->isDefault());
    EXPECT_EQ(function.count(), 0);
    hold();
    EXPECT_EQ(function.count(), 1);
    qApp->setProperty("TouchMouse", QVariant());
}

// The hover looks: an empty key and a key showing its preset's name light up and go back;
// the selected key and a key whose name is being edited keep their look. The strip keeps
// the preset's colour.
TEST(MordaneKeyGaps, hoverLightsOnlyKeysThatAreNeitherSelectedNorEdited)
{
    struct Case
    {
        const char* what;
        bool holds;
        bool selected;
        bool editing;
        QEvent::Type event;
        const char* keyColour; // null: the look stays
    };
    for (const Case c : {Case{"empty in", false, false, false, QEvent::Enter, "#36353d"},
                         Case{"empty hover in", false, false, false, QEvent::HoverEnter, "#36353d"},
                         Case{"empty out", false, false, false, QEvent::Leave, "#201f24"},
                         Case{"held in", true, false, false, QEvent::Enter, "#4e525c"},
                         Case{"held out", true, false, false, QEvent::HoverLeave, "#3e4149"},
                         Case{"selected in", true, true, false, QEvent::Enter, nullptr},
                         Case{"selected empty in", false, true, false, QEvent::Enter, nullptr},
                         Case{"editing in", true, false, true, QEvent::Enter, nullptr}}) {
        SCOPED_TRACE(c.what);
        PresetWidgetItem key;
        key.setPresetIndex(2);
        if (c.holds)
            holdPreset(key, Model::Preset::FromPGM);
        if (c.selected)
            key.setDefault(true);
        if (c.editing)
            key.setEditNameStatus(false);
        key.setStyleSheet(QStringLiteral("/*before*/"));
        QEvent event(c.event);
        QApplication::sendEvent(&key, &event);
        if (c.keyColour) {
            EXPECT_TRUE(key.styleSheet().contains(QLatin1String(c.keyColour))) << key.styleSheet().toStdString();
        } else {
            EXPECT_EQ(key.styleSheet(), "/*before*/");
        }
        if (c.holds) {
            EXPECT_TRUE(key.typeStrip()->styleSheet().contains("rgb(192, 36, 37)"))
                << key.typeStrip()->styleSheet().toStdString();
        }
    }
}

// A new key shows its slot number and neither strip, pencil nor cover button; holding a
// preset shows them, and the selected key keeps its selected look when it gets one.
TEST(MordaneKeyGaps, holdingAPresetShowsStripPencilAndCover)
{
    QWidget holder;
    auto* key = new PresetWidgetItem(&holder);
    key->setPresetIndex(1);
    holder.show();
    EXPECT_EQ(key->nameLabel()->text(), "Preset 1");
    const auto parts = [key] {
        return std::vector<bool>{key->typeStrip()->isVisible(), key->pencil()->isVisible(),
                                 key->coverButton()->isVisible()};
    };
    EXPECT_EQ(parts(), (std::vector<bool>{false, false, false}));
    key->setDefault(true);
    key->setHasPreset(true);
    EXPECT_EQ(parts(), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(key->styleSheet().contains("#e67007")) << key->styleSheet().toStdString();
    key->setHasPreset(false);
    EXPECT_EQ(parts(), (std::vector<bool>{false, false, false}));
}

// In the page's theme an empty key is framed in the theme's grey and the selected key in
// orange, and each key's name sits on the key's own colour (also on a held key that lost
// the selection); the picture shows the keys as the operator sees them.
TEST_F(MordaneFixture, keysAreDrawnWithTheThemesFrames)
{
    m_window->show();
    enterPresetMode();
    page()->slot_ItemPresetSelect(1);
    page()->slot_ItemPresetSelect(5);
    settle();
    ASSERT_TRUE(key(1)->getHasPreset());
    ASSERT_TRUE(key(2)->isAux());
    ASSERT_FALSE(key(3)->getHasPreset());
    ASSERT_TRUE(key(5)->isDefault());
    struct Case
    {
        int key;
        const char* frame;
    };
    for (const Case c : {Case{3, "#6a6f7d"}, Case{5, "#e67007"}}) {
        const QImage picture = key(c.key)->grab().toImage();
        EXPECT_EQ(picture.pixelColor(0, picture.height() / 2), QColor(QLatin1String(c.frame))) << c.key;
    }
    for (int n : {1, 3, 5}) {
        const QImage picture = key(n)->grab().toImage();
        const QRect name = key(n)->nameLabel()->geometry();
        ASSERT_TRUE(key(n)->nameLabel()->isVisible()) << n;
        EXPECT_EQ(picture.pixelColor(name.left() + 2, name.center().y()),
                  picture.pixelColor(name.center().x(), name.top() - 2))
            << "key " << n << ": its name is drawn on a band of another colour";
    }
    // A held key's pencil carries the theme's pencil picture (light strokes on the dark key).
    ASSERT_TRUE(key(1)->pencil()->isVisible());
    const QImage pencil = key(1)->grab(key(1)->pencil()->geometry()).toImage();
    int light = 0;
    for (int y = 0; y < pencil.height(); ++y) {
        for (int x = 0; x < pencil.width(); ++x)
            light += pencil.pixelColor(x, y).lightness() > 150 ? 1 : 0;
    }
    EXPECT_GT(light, 5) << "the pencil is drawn without its picture";
    savePicture(page(), "keystates.png");
}

// Closing the right-click menu puts back the key's resting look: the held key keeps its
// preset's strip colour, and a key whose name is being edited is left as it is.
TEST(MordaneKeyGaps, closingTheMenuRestoresTheRestingLook)
{
    struct Case
    {
        const char* what;
        bool holds;
        bool editing;
        const char* keySheet; // null: the look stays
    };
    for (const Case c : {Case{"empty", false, false, "background-color:#201f24;"},
                         Case{"held", true, false, "background-color:#3e4149;"},
                         Case{"editing", true, true, nullptr}}) {
        SCOPED_TRACE(c.what);
        QWidget holder;
        auto* key = new PresetWidgetItem(&holder);
        if (c.holds)
            holdPreset(*key, Model::Preset::FromPGM);
        if (c.editing)
            key->setEditNameStatus(false);
        holder.show();
        QTimer::singleShot(0, key, [key] {
            key->setStyleSheet(QStringLiteral("/*before*/"));
            key->menu()->close();
        });
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, key->rect().center(),
                                    key->mapToGlobal(key->rect().center()));
        QApplication::sendEvent(key, &menuEvent);
        EXPECT_EQ(key->styleSheet(), QLatin1String(c.keySheet ? c.keySheet : "/*before*/"));
        if (c.holds) {
            EXPECT_TRUE(key->typeStrip()->styleSheet().contains("rgb(192, 36, 37)"))
                << key->typeStrip()->styleSheet().toStdString();
        }
    }
}
