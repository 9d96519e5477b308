// The path chooser: the browse button asks once, with the prompt its kind calls for, and a
// chosen path lands in the edit with one pathChanged; a path set or typed again reports
// nothing. Pictures go to <build>/test-output/zelkutils/.
#include <shippedtheme.h>
#include <testoutput.h>

#include <zelkutils/pathchooser.h>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using Zelk::Utils::PathChooser;

namespace {

struct Prompt
{
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
    QString title;
    QStringList filters;
};

// Clicks the browse button and answers every prompt that shows with `answer`; the prompts seen.
QList<Prompt> browseAndAnswer(PathChooser& chooser, const QString& answer)
{
    QList<Prompt> prompts;
    QElapsedTimer waited;
    waited.start();
    QPointer<QFileDialog> answered; // the prompt whose answer is on its way
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (waited.hasExpired(5000)) {
            // Whatever will not take the answer (a prompt, its warning) is closed, so the test ends.
            if (modal)
                modal->close();
            else
                poll.stop();
            return;
        }
        if (!dialog)
            return;
        // A folder prompt lists folders only, whatever mode word the dialog keeps for that.
        const QFileDialog::FileMode mode =
            dialog->testOption(QFileDialog::ShowDirsOnly) ? QFileDialog::Directory : dialog->fileMode();
        prompts.append({dialog->acceptMode(), mode, dialog->windowTitle(), dialog->nameFilters()});
        // Typed into the prompt's name field as a user does, then confirmed, outside this
        // timer: a warning the prompt may raise runs its own loop, where the timer must still fire.
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(answer);
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    poll.start(10);
    QAbstractButton* browse = chooser.buttonAtIndex(0);
    // The button's click runs the prompt modally; the timer answers it from inside.
    QTest::mouseClick(browse, Qt::LeftButton, Qt::NoModifier, browse->rect().center());
    return prompts;
}

} // namespace

TEST(PathChooser, browseAsksOnceWithThePromptOfItsKind)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("timing.edid"));
    {
        QFile edid(file);
        ASSERT_TRUE(edid.open(QIODevice::WriteOnly));
    }
    const QString title = QStringLiteral("Choose EDID templates file");
    const QString filter = QStringLiteral("EDID files (*.edid *.bin)");
    const struct
    {
        int kind;
        QFileDialog::AcceptMode acceptMode;
        QFileDialog::FileMode fileMode;
        QString answer;
    } cases[] = {
        {PathChooser::File, QFileDialog::AcceptOpen, QFileDialog::ExistingFile, file},
        {PathChooser::Any, QFileDialog::AcceptOpen, QFileDialog::ExistingFile, file},
        {PathChooser::SaveFile, QFileDialog::AcceptSave, QFileDialog::AnyFile, dir.filePath("new.edid")},
        {PathChooser::Directory, QFileDialog::AcceptOpen, QFileDialog::Directory, dir.path()},
        {PathChooser::ExistingDirectory, QFileDialog::AcceptOpen, QFileDialog::Directory, dir.path()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        PathChooser chooser;
        chooser.setExpectedKind(c.kind);
        chooser.setPromptDialogTitle(title);
        chooser.setPromptDialogFilter(filter);
        chooser.show();
        QSignalSpy changed(&chooser, &PathChooser::pathChanged);
        const QList<Prompt> prompts = browseAndAnswer(chooser, c.answer);
        ASSERT_EQ(prompts.size(), 1);
        EXPECT_EQ(prompts[0].acceptMode, c.acceptMode);
        EXPECT_EQ(prompts[0].fileMode, c.fileMode);
        EXPECT_EQ(prompts[0].title, title);
        if (c.fileMode != QFileDialog::Directory) {
            EXPECT_EQ(prompts[0].filters, QStringList{filter});
        }
        EXPECT_EQ(chooser.path(), c.answer);
        ASSERT_EQ(changed.count(), 1);
        EXPECT_EQ(changed[0][0].toString(), c.answer);
    }
}

TEST(PathChooser, onlyANewPathIsReported)
{
    tiventest::useShippedTheme();
    PathChooser chooser;
    chooser.resize(320, 30);
    chooser.show();
    QSignalSpy changed(&chooser, &PathChooser::pathChanged);
    chooser.setPath(QStringLiteral("/media/usb/picture.png"));
    chooser.setPath(QStringLiteral("/media/usb/picture.png"));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toString(), QStringLiteral("/media/usb/picture.png"));
    EXPECT_TRUE(chooser.grab().save(tiventest::testOutputFile(QStringLiteral("zelkutils"), "pathchooser.png")));

    // A typed path is reported when editing ends, without the blanks around it.
    chooser.lineEdit()->clear();
    chooser.lineEdit()->setFocus();
    QTest::keyClicks(chooser.lineEdit(), QStringLiteral(" /tmp/a.bin "));
    QTest::keyClick(chooser.lineEdit(), Qt::Key_Return);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed[1][0].toString(), QStringLiteral("/tmp/a.bin"));
    EXPECT_EQ(chooser.path(), QStringLiteral("/tmp/a.bin"));
}
