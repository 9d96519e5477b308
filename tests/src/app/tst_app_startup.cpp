// Pure start-up rules of the desktop executable: argument walk, thread pool, style,
// process id option, message boxes, log line form and descriptors, locale fallbacks.
#include "appdialogs.h"
#include "applogging.h"
#include "appoptions.h"
#include "appstartup.h"

#include <gtest/gtest.h>
#include <testoutput.h>
#include <wexaspdlog/spdlogbase.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <fcntl.h>
#include <unistd.h>

using namespace App;

TEST(AppArguments, blockOptionIsAppendedOnce)
{
    EXPECT_EQ(withBlockOption({"Tiven"}), QStringList({"Tiven", "-block"}));
    EXPECT_EQ(withBlockOption({"Tiven", "-block", "x"}), QStringList({"Tiven", "-block", "x"}));
    // The option is matched by case, so "-BLOCK" stays as an ordinary argument and "-block" is
    // still added.
    EXPECT_EQ(withBlockOption({"Tiven", "-BLOCK"}), QStringList({"Tiven", "-BLOCK", "-block"}));
}

TEST(AppArguments, walkTable)
{
    struct Case
    {
        QStringList in;
        QStringList out;
        QString settingsPath;
        QStringList pluginPaths;
        bool test;
    };
    // Both path options are removed together with their value, while "-test" stays in the list. A
    // repeated settings path replaces the earlier one, but plug-in paths add up in order. An
    // option at the end without a value is dropped and sets nothing. The value is taken whatever
    // it looks like: in "-pluginpath -test" the second word becomes a path and the test flag stays
    // false.
    const Case cases[] = {
        {{"Tiven", "-block"}, {"Tiven", "-block"}, "", {}, false},
        {{"Tiven", "-settingspath", "/home/u/cfg", "-block"}, {"Tiven", "-block"}, "/home/u/cfg", {}, false},
        {{"Tiven", "-settingspath", "/a", "-settingspath", "/b"}, {"Tiven"}, "/b", {}, false},
        {{"Tiven", "-block", "-settingspath"}, {"Tiven", "-block"}, "", {}, false},
        {{"Tiven", "-pluginpath", "/p1", "-x", "-pluginpath", "/p2"}, {"Tiven", "-x"}, "", {"/p1", "/p2"}, false},
        {{"Tiven", "-pluginpath"}, {"Tiven"}, "", {}, false},
        {{"Tiven", "-test", "-block"}, {"Tiven", "-test", "-block"}, "", {}, true},
        {{"Tiven", "-test", "-settingspath", "/s"}, {"Tiven", "-test"}, "/s", {}, true},
        {{"Tiven", "-pluginpath", "-test"}, {"Tiven"}, "", {"-test"}, false},
        // A backslash is a file-name character here, not a separator.
        {{"Tiven", "-settingspath", "/s/a\\b", "-pluginpath", "/p\\q"}, {"Tiven"}, "/s/a\\b", {"/p\\q"}, false},
    };
    for (const Case &c : cases) {
        const ArgumentWalk walk = walkArguments(c.in);
        SCOPED_TRACE(c.in.join(' ').toStdString());
        EXPECT_EQ(walk.arguments, c.out);
        EXPECT_EQ(walk.settingsPath, c.settingsPath);
        EXPECT_EQ(walk.customPluginPaths, c.pluginPaths);
        EXPECT_EQ(walk.testOptionGiven, c.test);
    }
}

TEST(AppStartup, threadPoolLimitIsTwiceAndAtLeastFour)
{
    // The result is the larger of 4 and twice the input: 1 gives 2 and is raised to 4, while 3
    // gives 6.
    const std::pair<int, int> cases[] = {{0, 4}, {1, 4}, {2, 4}, {3, 6}, {8, 16}, {16, 32}};
    for (const auto &[current, expected] : cases)
        EXPECT_EQ(threadPoolLimit(current), expected) << current;
}

TEST(AppStartup, fusionStyleOnlyForWindowsStylesAtFractionalRatio)
{
    EXPECT_FALSE(switchToFusionStyle(1.0, "windowsvista"));
    // A ratio that differs from 1 only by rounding, here by 1e-14, must still count as 1. The
    // lines below show that 2.0 switches as well as 1.5, and that the case of the style name does
    // not matter.
    EXPECT_FALSE(switchToFusionStyle(1.0 + 1e-14, "windows"));
    EXPECT_TRUE(switchToFusionStyle(1.5, "windowsvista"));
    EXPECT_TRUE(switchToFusionStyle(2.0, "Windows"));
    EXPECT_FALSE(switchToFusionStyle(1.5, "fusion"));
}

TEST(AppOptions, processIdNeedsABase10Number)
{
    // -1 stands for "no process id", both for a missing option and for a value that is no decimal
    // number; "0x10" is refused, not read as 16.
    EXPECT_EQ(processIdOption({}), -1);
    EXPECT_EQ(processIdOption({{"-pid", "1234"}}), 1234);
    EXPECT_EQ(processIdOption({{"-pid", "0x10"}}), -1);
    EXPECT_EQ(processIdOption({{"-pid", ""}}), -1);
}

TEST(AppOptions, optionMapAndUsageText)
{
    // Only -pid takes a value: a help or version request on its own must parse.
    const QMap<QString, bool> expected = {{"-h", false},       {"-help", false},   {"/h", false},
                                          {"--help", false},   {"-version", false}, {"-client", false},
                                          {"-pid", true},      {"-block", false}};
    // The whole map is compared, so a new option has to be added here too. The settings and
    // plug-in path options are absent; walkArguments takes them out of the list.
    EXPECT_EQ(applicationOptions(), expected);
    // The program name is the file name up to its first dot, so "Tiven.bin.exe" becomes "Tiven".
    const QString usage = usageText("/opt/x/Tiven.bin.exe");
    EXPECT_TRUE(usage.startsWith("Usage: Tiven [OPTION]... [FILE]...\nOptions:\n    -help    "));
    EXPECT_TRUE(usage.contains("    -pluginpath <path>            Add a custom search path for plugins\n"));
}

TEST(AppDialogs, helpTextIsEscapedHtml)
{
    EXPECT_EQ(toHtml("a <b> & c"), "<html><pre>a &lt;b&gt; &amp; c</pre></html>");
    // Text that already looks like an entity is escaped again, so the box shows it literally.
    EXPECT_EQ(toHtml("&lt;"), "<html><pre>&amp;lt;</pre></html>");
}

TEST(AppLogging, messageLineAndLevels)
{
    QMessageLogContext full("/src/some/dir/screen.cpp", 42, "void f(int)", "default");
    EXPECT_EQ(formatLogMessage(full, "text {} x"), "text {} x\n//screen.cpp:void f(int)#42");
    QMessageLogContext none;
    EXPECT_EQ(formatLogMessage(none, "bare"), "bare\n//:#0");

    // The levels need an explicit mapping, because the numeric order of QtMsgType does not follow
    // severity: QtInfoMsg has the highest value there. An unknown type maps to 0.
    EXPECT_EQ(logLevelFor(QtDebugMsg), 1);
    EXPECT_EQ(logLevelFor(QtInfoMsg), 2);
    EXPECT_EQ(logLevelFor(QtWarningMsg), 3);
    EXPECT_EQ(logLevelFor(QtCriticalMsg), 4);
    EXPECT_EQ(logLevelFor(QtFatalMsg), 5);
    EXPECT_EQ(logLevelFor(static_cast<QtMsgType>(77)), 0);
}

TEST(AppLogging, logLevelComesFromTheSystemSettings)
{
    QTemporaryDir dir;
    const struct
    {
        const char *value; // nullptr: no key
        // Levels 0 to 6 are accepted. A missing key, a number outside that range or a word falls
        // back to 1.
        int level;
    } cases[] = {{nullptr, 1}, {"0", 0}, {"3", 3}, {"6", 6}, {"7", 1}, {"-2", 1}, {"debug", 1}};
    for (const auto &c : cases) {
        QSettings settings(dir.filePath(QStringLiteral("Tiven.ini")), QSettings::IniFormat);
        // The rows share one file, so the key of the previous row must go, or the row without a
        // key would still find one.
        settings.clear();
        if (c.value)
            settings.setValue(QStringLiteral("LogCFG/Level"), QString::fromLatin1(c.value));
        applyLogLevelSetting(settings);
        // The logger keeps its level between rows, so the fallback has to be set actively: "7"
        // follows "6" and must bring the level to 1.
        EXPECT_EQ(Wexa::SpdlogApplication::instance().level(), c.level) << (c.value ? c.value : "none");
    }
    // The logger is one object for the whole process, so the level is set back for the tests that
    // follow.
    Wexa::SpdlogApplication::instance().setLevel(0);
}

namespace {
// Copies the generated translation files named by the locales into a fresh folder.
QString translationsWith(QTemporaryDir &dir, const QStringList &locales)
{
    for (const QString &locale : locales)
        QFile::copy(QStringLiteral(TEST_TRANSLATIONS_DIR "/Tiven_%1.qm").arg(locale),
                    dir.filePath(QStringLiteral("Tiven_%1.qm").arg(locale)));
    return dir.path();
}
} // namespace

TEST(AppTranslation, localeFallbacks)
{
    struct Case
    {
        QStringList files;
        QStringList languages;
        QString locale;
        bool installed;
        QString translated;
    };
    // The wanted languages come first, then en_US, then zh_CN. In the second row the file for
    // de_DE is missing: the text comes from en_US, yet the reported locale stays de_DE. In the
    // third row no wanted language has a file, and en_US is reported itself. With no file at all
    // the first wanted language is reported and nothing is installed.
    const Case cases[] = {
        {{"de_DE", "en_US", "zh_CN"}, {"de_DE", "en_US"}, "de_DE", true, "[de_DE] Program has been started."},
        {{"en_US", "zh_CN"}, {"de_DE", "en_US"}, "de_DE", true, "[en_US] Program has been started."},
        {{"en_US", "zh_CN"}, {"fr_FR"}, "en_US", true, "[en_US] Program has been started."},
        {{"zh_CN"}, {"fr_FR"}, "zh_CN", true, "[zh_CN] Program has been started."},
        {{}, {"fr_FR", "it_IT"}, "fr_FR", false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.languages.join(',').toStdString());
        QTemporaryDir dir;
        // A new translator for each row, so that no text loaded by the previous row can answer.
        QTranslator translator;
        const TranslationChoice choice = chooseTranslation(translator, c.languages, translationsWith(dir, c.files));
        EXPECT_EQ(choice.locale, c.locale);
        EXPECT_EQ(choice.installed, c.installed);
        // Without a loaded file translate() returns a null string, which compares equal to the
        // empty one expected in the last row.
        EXPECT_EQ(translator.translate("Application", "Program has been started."), c.translated);
    }
}

TEST(AppStartup, foldersBesideTheExecutable)
{
    QTemporaryDir root;
    QDir(root.path()).mkpath("bin");
    // The share path keeps its "..", while the plug-in path is resolved. Only "bin" was created,
    // so the plug-in path must also come out when its folder does not exist.
    EXPECT_EQ(shareFolder(root.path() + "/bin"), root.path() + "/bin/../share");
    EXPECT_EQ(defaultPluginPath(root.path() + "/bin"),
              QFileInfo(root.path()).canonicalFilePath() + "/plugins/Tiven");
}

namespace {
bool closesOnExec(int fd)
{
    // The descriptor must be open: for a closed one fcntl returns -1, whose bits include
    // FD_CLOEXEC.
    return (::fcntl(fd, F_GETFD) & FD_CLOEXEC) != 0;
}
} // namespace

TEST(AppLogging, onlyTheLogFilesOwnDescriptorsAboveTheStandardStreamsCloseOnExec)
{
    QTemporaryDir dir;
    const QByteArray log = dir.filePath(QStringLiteral("Tiven.log")).toLocal8Bit();
    const QByteArray other = dir.filePath(QStringLiteral("other.log")).toLocal8Bit();
    // Two separate descriptors for one file show that every one of them is found, not just the
    // first. All are opened without O_CLOEXEC, so the flag starts out clear.
    const int first = ::open(log.constData(), O_CREAT | O_WRONLY, 0600);
    const int second = ::open(log.constData(), O_RDONLY);
    const int unrelated = ::open(other.constData(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    ASSERT_GE(unrelated, 0);
    // Standard error sent to the log file stays inherited: a started program keeps its stream.
    const int savedError = ::dup(2);
    ASSERT_GE(savedError, 0);
    ::dup2(first, 2);

    keepFileFromChildren(QString::fromLocal8Bit(log));
    // Read before standard error is restored: dup2 clears the flag on its target and would hide a
    // wrong result.
    const bool errorStream = closesOnExec(2);
    ::dup2(savedError, 2);
    ::close(savedError);

    EXPECT_TRUE(closesOnExec(first));
    EXPECT_TRUE(closesOnExec(second));
    EXPECT_FALSE(closesOnExec(unrelated));
    EXPECT_FALSE(errorStream);
    // A path that does not exist must match no open descriptor, so the unrelated one stays
    // inheritable.
    keepFileFromChildren(dir.filePath(QStringLiteral("missing.log")));
    EXPECT_FALSE(closesOnExec(unrelated));
    for (int fd : {first, second, unrelated}) {
        ::close(fd);
    }
}

TEST(AppDialogs, enterOnAShownBoxAnswersItsDefaultButton)
{
    // The test needs a box that is really shown, not one answered from the environment.
    ASSERT_FALSE(qEnvironmentVariableIsSet("TIVEN_MESSAGEBOX_ANSWERS"));
    // These boxes come before any plug-in sets the theme: the picture is the box as the user sees it then.
    QString defaultText;
    QElapsedTimer waited;
    waited.start();
    QTimer poll;
    // showMessageBox blocks until the box is answered, so the key press has to come from a timer
    // that runs in the event loop of the box.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            // If no modal box turns up within ten seconds, the windows are closed so that the test
            // can fail instead of hanging.
            if (waited.hasExpired(10000))
                QApplication::closeAllWindows();
            return;
        }
        // Stopped first, so that no later tick handles the box a second time. The text and the
        // picture are taken before the key press, because Return closes the box.
        poll.stop();
        defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
        box->grab().save(tiventest::testOutputFile(QStringLiteral("app"), QStringLiteral("handoverquestion.png")));
        QTest::keyClick(box, Qt::Key_Return);
    });
    // Must start before the blocking call below, or nothing would answer the box.
    poll.start(10);
    const QMessageBox::StandardButton answer =
        showMessageBox(QMessageBox::Question, QStringLiteral("Could not send message"), QStringLiteral("Start anew?"),
                       QMessageBox::Retry | QMessageBox::No | QMessageBox::Yes, QMessageBox::Retry);
    EXPECT_EQ(answer, QMessageBox::Retry);
    EXPECT_EQ(defaultText, QStringLiteral("Retry"));
}
