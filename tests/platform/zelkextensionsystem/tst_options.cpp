// Command-line parsing for the application, the manager and the plug-ins, and the option
// and version lists of the help and version texts.
#include "pluginmanagerfixture.h"

#include <QTextStream>

using namespace Zelk::ExtensionSystem;

namespace {

// Takes a plain function pointer, which fits because the manager's formatting functions are
// static. The two numbers are the columns where options and descriptions begin.
QString format(void (*formatter)(QTextStream &, int, int), int optionIndentation, int descriptionIndentation)
{
    QString text;
    QTextStream str(&text);
    formatter(str, optionIndentation, descriptionIndentation);
    str.flush();
    return text;
}

} // namespace

// Points the manager at the "order" folder, whose plug-ins (alpha to gamma and core) supply the
// options and versions expected below.
class Options : public PluginManagerFixture
{
protected:
    void SetUp() override
    {
        PluginManagerFixture::SetUp();
        // The base set-up has to run first, as it prepares the fixture that the paths are set on.
        PluginManager::setPluginPaths({caseFolder("order")});
    }
};

// An argument is an application option, a manager option, a plug-in option or a positional
// argument. Anything that begins with a dash and belongs to nobody is an error.
TEST_F(Options, parseOptionsSortsEveryArgument)
{
    // The value tells whether the option takes an argument: -pid consumes the next word, -client
    // does not.
    const QMap<QString, bool> appOptions{{"-client", false}, {"-pid", true}, {"-block", false}, {"-help", false}};
    using Found = QMap<QString, QString>;
    struct Case
    {
        QStringList args;
        QString error; // empty: accepted
        Found found;
        QStringList positional;
        QStringList alphaArguments;
        bool testRun;
    };
    // In the second case -pid takes 42, "file" is left over as positional, and -client and -block
    // are found with an empty value. Plug-in options go to the plug-in that declared them,
    // parameter included, so alpha gets "-alphaparam", "v" and "-alphaflag" while "x" stays
    // positional. A lone dash counts as an unknown option.
    const Case cases[] = {
        {{}, "", {}, {}, {}, false},
        {{"-client", "-pid", "42", "file", "-block"}, "", {{"-client", ""}, {"-pid", "42"}, {"-block", ""}}, {"file"}, {},
         false},
        {{"file", "-pid", "7"}, "", {{"-pid", "7"}}, {"file"}, {}, false},
        {{"-pid"}, "The option -pid requires an argument.", {}, {}, {}, false},
        {{"-test", "a"}, "", {}, {"a"}, {}, true},
        {{"-profile", "a"}, "", {}, {"a"}, {}, false},
        {{"-bogus"}, "Unknown option -bogus", {}, {}, {}, false},
        {{"a", "-"}, "Unknown option -", {}, {}, {}, false},
        {{"-alphaparam", "v", "-alphaflag", "x"}, "", {}, {"x"}, {"-alphaparam", "v", "-alphaflag"}, false},
        {{"-alphaparam"}, "The option -alphaparam requires an argument.", {}, {}, {}, false},
        {{"-load"}, "The option -load requires an argument.", {}, {}, {}, false},
        {{"-noload", "nosuch"}, "The plugin 'nosuch' does not exist.", {}, {}, {}, false},
        {{"-noload", "gamma", "b"}, "", {}, {"b"}, {}, false},
    };
    for (const Case &c : cases) {
        const std::string label = c.args.join(' ').toStdString();
        Found found;
        // Starts with old text so that a successful parse is seen to clear it.
        QString error = "stale";
        // The first entry stands for the program name and must not show up among the positional
        // arguments.
        const bool ok = PluginManager::parseOptions(QStringList{"prog"} + c.args, appOptions, &found, &error);
        EXPECT_EQ(ok, c.error.isEmpty()) << label;
        EXPECT_EQ(error.toStdString(), c.error.toStdString()) << label;
        // After a rejected command line only the message is checked; the other results are not
        // promised.
        if (!ok)
            continue;
        EXPECT_EQ(found, c.found) << label;
        EXPECT_EQ(PluginManager::arguments(), c.positional) << label;
        // All cases run on the same manager, so each parse must start afresh: alpha's arguments
        // from one case and the test-run flag from another may not reach the next.
        EXPECT_EQ(findPlugin("alpha")->arguments(), c.alphaArguments) << label;
        EXPECT_EQ(PluginManager::testRunRequested(), c.testRun) << label;
    }
    // Without places for the results the parse still works.
    EXPECT_TRUE(PluginManager::parseOptions({"prog", "-client"}, appOptions, nullptr, nullptr));
    EXPECT_FALSE(PluginManager::parseOptions({"prog", "-bogus"}, appOptions, nullptr, nullptr));
}

// Descriptions line up at a fixed column, counted from the start of the line and not from the
// option.
TEST_F(Options, optionListsPutDescriptionsAtTheirColumn)
{
    // "-load <plugin>" is 14 characters behind an indentation of 4, so 16 spaces lead to column
    // 34. In the narrow layout below, "-test" ends at column 7 and still fits before 10, while
    // "-profile" ends exactly at 10 and has to wrap.
    EXPECT_EQ(format(&PluginManager::formatOptions, 4, 34).toStdString(),
              "    -load <plugin>                Load <plugin> (\"all\" loads every plugin)\n"
              "    -noload <plugin>              Do not load <plugin> (\"all\" skips every plugin)\n"
              "    -test                         Test run with settings in a fresh temporary folder\n"
              "    -profile                      Profile plugin loading\n");
    // An option that reaches the column moves its description to the next line.
    EXPECT_EQ(format(&PluginManager::formatOptions, 2, 10).toStdString(),
              "  -load <plugin>\n"
              "          Load <plugin> (\"all\" loads every plugin)\n"
              "  -noload <plugin>\n"
              "          Do not load <plugin> (\"all\" skips every plugin)\n"
              "  -test   Test run with settings in a fresh temporary folder\n"
              "  -profile\n"
              "          Profile plugin loading\n");
    // Only alpha declares options, so the other plug-ins add no lines, not even empty ones.
    EXPECT_EQ(format(&PluginManager::formatPluginOptions, 4, 34).toStdString(),
              "    -alphaflag                    Switch alpha on\n"
              "    -alphaparam <value>           Give alpha a value\n");
}

// The list is sorted by name and covers all plug-ins found, including delta from a sub-folder and
// epsilon, which is off by default.
TEST_F(Options, versionListHasOneLinePerPlugin)
{
    QString text;
    QTextStream str(&text);
    PluginManager::formatPluginVersions(str);
    str.flush();
    EXPECT_EQ(text.toStdString(),
              "  alpha 1.0.0 Alpha test plug-in\n"
              "  beta 1.0.0 Beta test plug-in\n"
              "  core 1.2.0 Core test plug-in\n"
              "  delta 1.0.0 Delta test plug-in, in a sub-folder\n"
              "  epsilon 1.0.0 Epsilon test plug-in, off unless asked for\n"
              "  gamma 1.0.0 Gamma test plug-in\n");
}
