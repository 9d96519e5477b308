// The frameless message box shows its title, its text and a button per standard button
// asked for; each button answers with its own value, and a close by the title bar or by
// Escape answers Cancel where the box offers it. Pictures go to
// <build>/test-output/zelkwidgets/.
#include <shippedtheme.h>
#include <testoutput.h>

#include <zelkwidgets/framelessmessagebox.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <functional>

using Zelk::Widgets::FramelessMessageBox;
namespace testing_ = Zelk::Widgets::testing;

namespace {

// Opens message boxes with chosen standard buttons, acts on them as a user would and checks the
// buttons shown, the answer and the dialog result. Since exec() blocks, runBox registers a shown
// handler beforehand, and the test clicks or types from inside it. Tests that only look at a box
// call show() and read the labels through shownTexts. Boxes answered under a handler are also
// recorded, and one test counts and clears these records.
constexpr QMessageBox::StandardButtons kBackup = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;

// Keeps the order of box.buttons(), which the tests compare. Flags carry no order, so Ok | Close |
// Cancel is expected as OK, Cancel, Close.
QStringList shownTexts(const FramelessMessageBox& box)
{
    QStringList texts;
    for (QAbstractButton* button : box.buttons())
        texts << button->text();
    return texts;
}

// Runs the box as a caller does and acts on it once it shows; the box's answer.
int runBox(FramelessMessageBox& box, const std::function<void(FramelessMessageBox*)>& act)
{
    // Has to be set before exec(), which returns only after the box has closed. The action must
    // therefore close the box itself.
    testing_::setShownHandler([act](FramelessMessageBox* shown) { act(shown); });
    const int answer = box.exec();
    // Cleared so that the next box is not driven by this action, which may refer to locals of a
    // finished test.
    testing_::setShownHandler({});
    return answer;
}

// Sends a mouse click to the middle of the button rather than calling click(), and fails first if
// the button is null or hidden. ASSERT_TRUE leaves only this helper, not the test that called it.
void clickAtItsPlace(QAbstractButton* button)
{
    ASSERT_TRUE(button && button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

} // namespace

TEST(FramelessMessageBox, showsOneButtonPerStandardButtonInOrder)
{
    const struct
    {
        QMessageBox::StandardButtons buttons;
        QStringList texts;
    } cases[] = {{QMessageBox::Ok, {"OK"}},
                 {QMessageBox::Yes | QMessageBox::No, {"Yes", "No"}},
                 {kBackup, {"Yes", "No", "Cancel"}},
                 {QMessageBox::Ok | QMessageBox::Close | QMessageBox::Cancel, {"OK", "Cancel", "Close"}}};
    for (const auto& c : cases) {
        FramelessMessageBox box;
        box.setStandardButtons(c.buttons);
        box.show();
        EXPECT_EQ(shownTexts(box), c.texts) << c.texts.join(',').toStdString();
        // For these five values, button() must be null exactly where the flag was not asked for.
        for (QMessageBox::StandardButton which : {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No,
                                                  QMessageBox::Cancel, QMessageBox::Close})
            EXPECT_EQ(box.button(which) != nullptr, c.buttons.testFlag(which)) << c.texts.join(',').toStdString();
    }
    // Asking again for fewer buttons leaves no stray one behind.
    FramelessMessageBox box;
    box.setStandardButtons(kBackup);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.show();
    EXPECT_EQ(shownTexts(box), (QStringList{"Yes", "No"}));
    // ... and keeps the buttons still asked for, as they were.
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Close);
    // A QPointer turns null when its button is deleted, so a new button that happens to get the
    // same address cannot pass for the old one.
    const QPointer<QPushButton> close = box.button(QMessageBox::Close);
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Close | QMessageBox::Help);
    EXPECT_TRUE(close && box.button(QMessageBox::Close) == close);
    QCoreApplication::processEvents(); // a shown box shows buttons added to it from its event loop
    EXPECT_EQ(shownTexts(box), (QStringList{"OK", "Close", "Help"}));
}

TEST(FramelessMessageBox, eachButtonCloseAndEscapeAnswer)
{
    // The button is looked up when the action runs, because no box exists yet while the table is
    // built.
    const auto click = [](QMessageBox::StandardButton which) {
        return [which](FramelessMessageBox* box) { clickAtItsPlace(box->button(which)); };
    };
    // This is the title bar's button, not the standard Close button that
    // button(QMessageBox::Close) returns.
    const auto closeByTitleBar = [](FramelessMessageBox* box) { clickAtItsPlace(box->closeButton()); };
    const auto escape = [](FramelessMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); };
    const struct
    {
        const char* name;
        QMessageBox::StandardButtons buttons;
        std::function<void(FramelessMessageBox*)> act;
        int answer;
    } cases[] = {
        {"yes", kBackup, click(QMessageBox::Yes), QMessageBox::Yes},
        {"no", kBackup, click(QMessageBox::No), QMessageBox::No},
        {"cancel", kBackup, click(QMessageBox::Cancel), QMessageBox::Cancel},
        {"close with cancel", kBackup, closeByTitleBar, QMessageBox::Cancel},
        {"escape with cancel", kBackup, escape, QMessageBox::Cancel},
        {"close without cancel", QMessageBox::Yes | QMessageBox::No, closeByTitleBar, QMessageBox::NoButton},
        {"escape without cancel", QMessageBox::Yes | QMessageBox::No, escape, QMessageBox::NoButton},
        {"ok", QMessageBox::Ok, click(QMessageBox::Ok), QMessageBox::Ok},
        {"extra close", QMessageBox::Ok | QMessageBox::Close | QMessageBox::Cancel, click(QMessageBox::Close),
         QMessageBox::Close},
    };
    for (const auto& c : cases) {
        FramelessMessageBox box;
        box.setWindowTitle(QStringLiteral("Remind"));
        box.setText(QStringLiteral("Question"));
        box.setStandardButtons(c.buttons);
        // exec() gives the value of the standard button, while result() below gives the dialog
        // code: after Yes they are 0x4000 and 1.
        EXPECT_EQ(runBox(box, c.act), c.answer) << c.name;
        EXPECT_FALSE(box.isVisible()) << c.name;
        // Only Yes and OK accept the box, for whoever follows its accepted/rejected signals.
        const bool accepts = c.answer == QMessageBox::Yes || c.answer == QMessageBox::Ok;
        EXPECT_EQ(box.result(), accepts ? QDialog::Accepted : QDialog::Rejected) << c.name;
    }
    // The count is exact, nine records for nine cases, so tests that run earlier in the same
    // process must leave none behind.
    EXPECT_EQ(testing_::recordedBoxes().size(), int(sizeof(cases) / sizeof(cases[0])))
        << "boxes answered through the shown handler are recorded";
    testing_::clearRecordedBoxes();
}

TEST(FramelessMessageBox, withoutADefaultEnterAnswersNothing)
{
    FramelessMessageBox box;
    box.setStandardButtons(kBackup);
    box.setDefaultButton(QMessageBox::NoButton);
    // Stays -1 if the action never runs; 0 means the box was still open after Enter, 1 that Enter
    // closed it.
    int enterAnswered = -1;
    const int answer = runBox(box, [&enterAnswered](FramelessMessageBox* shown) {
        for (QAbstractButton* button : shown->buttons()) {
            auto* push = qobject_cast<QPushButton*>(button);
            // autoDefault matters as well: in a QDialog, Enter presses a focused push button that
            // has it, even when no default was set.
            EXPECT_FALSE(push->isDefault() || push->autoDefault()) << push->text().toStdString();
        }
        // Neither the box nor its focused button takes Enter as an answer.
        shown->button(QMessageBox::Yes)->setFocus();
        QTest::keyClick(shown->button(QMessageBox::Yes), Qt::Key_Return);
        QTest::keyClick(shown, Qt::Key_Return);
        enterAnswered = shown->isVisible() ? 0 : 1;
        // The box has to be closed here or exec() would not return; if Enter had already closed
        // it, the click would fail its visibility check.
        if (shown->isVisible())
            clickAtItsPlace(shown->button(QMessageBox::No));
    });
    EXPECT_EQ(enterAnswered, 0) << "Enter left the box open";
    // Enter went to Yes, so the answer No can only come from the click.
    EXPECT_EQ(answer, QMessageBox::No);

    // A default given to the statics' form is the one Enter presses.
    FramelessMessageBox chosen;
    chosen.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    chosen.setDefaultButton(QMessageBox::No);
    EXPECT_EQ(runBox(chosen, [](FramelessMessageBox* shown) { QTest::keyClick(shown, Qt::Key_Return); }),
              QMessageBox::No);
}

TEST(FramelessMessageBox, showsItsTitleAndTextInBothLanguages)
{
    tiventest::useShippedTheme();
    QTranslator chinese;
    // Qt adds the .qm suffix to the name itself.
    ASSERT_TRUE(chinese.load("zelkwidgets_zh_CN", TIVEN_TRANSLATIONS_DIR));
    const struct
    {
        const char* picture;
        // Null for English, whose texts are the source texts and need no translator.
        QTranslator* translator;
        QStringList texts;
    } languages[] = {{"messagebox-question.png", nullptr, {"Yes", "No", "Cancel"}},
                     {"messagebox-question-zh_CN.png", &chinese,
                      {QString::fromUtf8("是"), QString::fromUtf8("否"), QString::fromUtf8("取消")}}};
    for (const auto& language : languages) {
        // Installed before the box is built, so that its buttons get their labels in this
        // language.
        if (language.translator)
            QCoreApplication::installTranslator(language.translator);
        FramelessMessageBox box;
        box.setWindowTitle(QStringLiteral("Remind"));
        box.setText(QStringLiteral("Whether the current configuration needs to be backed up before the project file "
                                   "is imported?"));
        box.setStandardButtons(kBackup);
        box.show();
        // Lets pending layout events run before visibility and widths are checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(box.titleText(), QStringLiteral("Remind"));
        // A box is closed, never minimised or maximised.
        EXPECT_TRUE(box.closeButton()->isVisible());
        EXPECT_FALSE(box.minButton()->isVisible());
        EXPECT_FALSE(box.maxButton()->isVisible());
        EXPECT_TRUE(box.findChild<QLabel*>(QStringLiteral("messageBoxText"))->isVisible());
        EXPECT_EQ(shownTexts(box), language.texts);
        // A button narrower than its size hint could cut its label, and label lengths differ
        // between the languages.
        for (QAbstractButton* button : box.buttons())
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
        box.grab().save(tiventest::testOutputFile(QStringLiteral("zelkwidgets"), QString::fromLatin1(language.picture)));
        // Left installed, the translator would turn the English labels that other tests expect
        // into Chinese.
        if (language.translator)
            QCoreApplication::removeTranslator(language.translator);
    }
}
