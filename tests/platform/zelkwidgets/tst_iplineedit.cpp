// The address editor: the text it gives back for what was set or typed, the move to the next
// part on a full part or a dot, and the property and focus it passes on to its parts.
// Pictures go to <build>/test-output/zelkwidgets/.
#include <shippedtheme.h>
#include <testoutput.h>

#include <zelkwidgets/iplineedit.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using Zelk::Widgets::IPLineEdit;

TEST(IPLineEdit, setTextKeepsOnlyWholeValidPartsAndTextIsEmptyWhileAPartIsMissing)
{
    const struct {
        const char* set;
        const char* text;
        QStringList parts;
    } cases[] = {
        {"192.168.10.20", "192.168.10.20", {"192", "168", "10", "20"}},
        {" 10 . 0 .0. 1 ", "10.0.0.1", {"10", "0", "0", "1"}},
        {"0.0.0.255", "0.0.0.255", {"0", "0", "0", "255"}},
        {"10.256.0.1", "", {"10", "", "0", "1"}},
        {"10.x.0.1", "", {"10", "", "0", "1"}},
        {"10.0.1", "", {"10", "0", "1", ""}},
        {"", "", {"", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        IPLineEdit edit;
        QSignalSpy changed(&edit, &IPLineEdit::textChanged);
        edit.setText(QString::fromLatin1(c.set));
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.text));
        ASSERT_EQ(edit.fields().size(), 4);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(edit.fields().at(i)->text(), c.parts.at(i)) << i;
        }
        ASSERT_EQ(changed.size(), 1);
        EXPECT_EQ(changed.first().first().toString(), QString::fromLatin1(c.text));
        EXPECT_FALSE(edit.isModified());
    }
}

TEST(IPLineEdit, typingMovesOnAfterThreeDigitsOrADotAndReportsEachEdit)
{
    tiventest::useShippedTheme();
    IPLineEdit edit;
    edit.resize(260, 26);
    edit.show();
    QApplication::setActiveWindow(&edit);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
    QSignalSpy changed(&edit, &IPLineEdit::textChanged);
    const QList<QLineEdit*> f = edit.fields();

    edit.setIPFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f[0]->hasFocus(); }, 5000));
    QTest::keyClicks(f[0], QStringLiteral("192"));
    EXPECT_TRUE(f[1]->hasFocus());
    QTest::keyClicks(f[1], QStringLiteral("16"));
    // Two digits stay in the part; the dot moves on and is not typed into any part.
    EXPECT_TRUE(f[1]->hasFocus());
    QTest::keyClick(f[1], '.');
    EXPECT_TRUE(f[2]->hasFocus());
    EXPECT_EQ(f[1]->text(), QStringLiteral("16"));
    QTest::keyClicks(f[2], QStringLiteral("7."));
    EXPECT_TRUE(f[3]->hasFocus());
    EXPECT_TRUE(edit.text().isEmpty());
    QTest::keyClicks(f[3], QStringLiteral("254"));
    // The last part keeps the focus when full, and a dot there types nothing.
    EXPECT_TRUE(f[3]->hasFocus());
    QTest::keyClick(f[3], '.');
    EXPECT_TRUE(f[3]->hasFocus());
    EXPECT_EQ(edit.text(), QStringLiteral("192.16.7.254"));
    EXPECT_TRUE(edit.isModified());
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed.last().first().toString(), QStringLiteral("192.16.7.254"));
    EXPECT_TRUE(edit.grab().save(tiventest::testOutputFile(QStringLiteral("zelkwidgets"), "iplineedit-typed.png")));

    // Moving on selects the next part's text, so typing there replaces it.
    f[0]->setFocus();
    f[0]->selectAll();
    QTest::keyClicks(f[0], QStringLiteral("10."));
    EXPECT_EQ(f[1]->selectedText(), QStringLiteral("16"));
    QTest::keyClicks(f[1], QStringLiteral("1"));
    EXPECT_EQ(edit.text(), QStringLiteral("10.1.7.254"));

    edit.clear();
    EXPECT_TRUE(edit.text().isEmpty());
    for (QLineEdit* part : f) {
        EXPECT_TRUE(part->text().isEmpty());
    }
    EXPECT_TRUE(changed.last().first().toString().isEmpty());
}

TEST(IPLineEdit, aPropertyReachesTheEditorAndEveryPartAndDotsStandOnlyBetweenParts)
{
    IPLineEdit edit;
    // part . part . part . part, from the left edge on
    ASSERT_EQ(edit.layout()->count(), 7);
    for (int i = 0; i < 7; ++i) {
        QWidget* item = edit.layout()->itemAt(i)->widget();
        if (i % 2 == 0) {
            EXPECT_EQ(item, edit.fields().at(i / 2)) << i;
        } else {
            auto* dot = qobject_cast<QLabel*>(item);
            ASSERT_NE(dot, nullptr) << i;
            EXPECT_EQ(dot->text(), QStringLiteral(".")) << i;
        }
    }
    edit.setProperty("Strell_VK", QStringLiteral("Vk_Number"));
    EXPECT_EQ(edit.property("Strell_VK").toString(), QStringLiteral("Vk_Number"));
    for (QLineEdit* part : edit.fields()) {
        EXPECT_EQ(part->property("Strell_VK").toString(), QStringLiteral("Vk_Number"));
        EXPECT_EQ(part->maxLength(), 3);
    }
}
