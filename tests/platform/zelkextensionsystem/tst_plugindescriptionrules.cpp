// The finer rules of plug-in descriptions: dependency types in any letter case, the order of
// malformed versions, dependency identity, errors that pile up and libraries that are no
// plug-in of the interface.
#include <gtest/gtest.h>

#include "pluginspec_p.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

using Zelk::ExtensionSystem::PluginDependency;
using Zelk::ExtensionSystem::PluginSpec;
using Zelk::ExtensionSystem::PluginSpecPrivate;

namespace {

// Puts the JSON under "MetaData" beside an interface id, the shape readMetaData() takes. A parse
// error is reported here, so a mistake in a test's own JSON is not mistaken for a rule of the
// reader.
QJsonObject withMetaData(const QByteArray& metaDataJson)
{
    const QByteArray text = "{\"IID\": \"Tiven.Test\", \"MetaData\": " + metaDataJson + "}";
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << metaDataJson.constData();
    return document.object();
}

} // namespace

// The type is matched without regard to letter case, unlike plug-in names, and an empty type means
// the same as a missing one: required.
TEST(PluginDescriptionRules, dependencyTypesInAnyLetterCase)
{
    const struct
    {
        const char* type;
        PluginDependency::Type expected;
    } cases[] = {
        {"required", PluginDependency::Required}, {"Required", PluginDependency::Required},
        {"OPTIONAL", PluginDependency::Optional}, {"Optional", PluginDependency::Optional},
        {"", PluginDependency::Required},
    };
    for (const auto& c : cases) {
        PluginSpecPrivate description(nullptr);
        // The type is pasted between the quotes, so OPTIONAL ends up as "Type": "OPTIONAL".
        const QByteArray json = QByteArray(R"({"Name": "x", "Version": "1", "Dependencies": [{"Name": "core", "Type": ")")
                                + c.type + "\"}]}";
        ASSERT_TRUE(description.readMetaData(withMetaData(json))) << c.type << description.errorString.toStdString();
        // Asserted because the next line reads the first entry.
        ASSERT_EQ(description.dependencies.size(), 1);
        EXPECT_EQ(description.dependencies[0].type, c.expected) << c.type;
    }
}

// A malformed version sorts below every well-formed one; two malformed ones are equal.
TEST(PluginDescriptionRules, malformedVersionsSortFirst)
{
    EXPECT_EQ(PluginSpecPrivate::versionCompare("bad", "1.0"), -1);
    EXPECT_EQ(PluginSpecPrivate::versionCompare("1.0", "bad"), 1);
    EXPECT_EQ(PluginSpecPrivate::versionCompare("0", "bad"), 1) << "even the lowest version";
    EXPECT_EQ(PluginSpecPrivate::versionCompare("bad", "worse"), 0);
    // The missing parts of "0" count as zero, so the comparison gets as far as the last number,
    // where 0 is below 1.
    EXPECT_EQ(PluginSpecPrivate::versionCompare("0", "0.0.0_1"), -1);
    EXPECT_EQ(PluginSpecPrivate::versionCompare("3.4.5_6", "3.4.5_7"), -1);
}

// Equality and hash have to agree, because dependencies serve as hash keys.
TEST(PluginDescriptionRules, dependenciesAreEqualOnlyInNameVersionAndType)
{
    const PluginDependency base{"core", "1.0", PluginDependency::Required};
    EXPECT_EQ(base, (PluginDependency{"core", "1.0", PluginDependency::Required}));
    // Equal dependencies must hash alike for the same seed, or a lookup could search the wrong
    // bucket.
    EXPECT_EQ(qHash(base, 7), qHash(PluginDependency{"core", "1.0", PluginDependency::Required}, 7));
    // Each of the three differs from base in a single field: name by letter case, version, then
    // type.
    for (const PluginDependency& other : {PluginDependency{"Core", "1.0", PluginDependency::Required},
                                          PluginDependency{"core", "1.0.1", PluginDependency::Required},
                                          PluginDependency{"core", "1.0", PluginDependency::Optional}})
        EXPECT_FALSE(base == other) << other.name.toStdString() << " " << other.version.toStdString();

    QHash<PluginDependency, int> found;
    found.insert(base, 1);
    found.insert(PluginDependency{"core", "1.0", PluginDependency::Optional}, 2);
    // The two keys differ only in type and must stay separate entries; the lookup below then finds
    // the value of the required one.
    EXPECT_EQ(found.size(), 2);
    EXPECT_EQ(found.value(PluginDependency{"core", "1.0", PluginDependency::Required}), 1);
}

// Each reported error adds a line; the first one stays first.
TEST(PluginDescriptionRules, errorsPileUpLineByLine)
{
    PluginSpecPrivate description(nullptr);
    EXPECT_FALSE(description.readMetaData(withMetaData(R"({"Name": "x", "Version": "one"})")));
    // The read has already failed, so this message is appended behind a line break and does not
    // replace the first.
    description.reportError(QStringLiteral("could not load"));
    EXPECT_TRUE(description.hasError);
    EXPECT_EQ(description.errorString.toStdString(), "Value \"one\" for key \"Version\" has invalid format\ncould not load");
}

// An empty array is valid and gives an empty value, whereas a value that is no array is an error
// even if it looks like a single argument.
TEST(PluginDescriptionRules, emptyListsAndArgumentsThatAreNoList)
{
    PluginSpecPrivate description(nullptr);
    ASSERT_TRUE(description.readMetaData(withMetaData(R"({"Name": "x", "Version": "1", "License": [], "Dependencies": []})")));
    EXPECT_TRUE(description.license.isEmpty());
    EXPECT_TRUE(description.dependencies.isEmpty());
    // Without dependencies and without "Disabled by default" nothing keeps the plug-in from being
    // enabled.
    EXPECT_TRUE(description.effectivelyEnabled);

    PluginSpecPrivate broken(nullptr);
    EXPECT_FALSE(broken.readMetaData(withMetaData(R"({"Name": "x", "Version": "1", "Arguments": "-a"})")));
    EXPECT_EQ(broken.errorString.toStdString(), "Value for key \"Arguments\" is not an array of objects");
    // A failed read leaves no half-read arguments behind.
    EXPECT_TRUE(broken.argumentDescriptions.isEmpty());
}

// A file that is no plug-in of the interface id is not taken, and keeps no path.
TEST(PluginDescriptionRules, aFileThatIsNoPluginIsNotTaken)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The name looks like a library but the content is plain text, so the file has to be judged by
    // what it holds.
    const QString path = dir.filePath("libnothing.so");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a library\n");
    file.close();
    for (const QString& iid : {QStringLiteral("Tiven.Test"), QString()}) {
        PluginSpecPrivate description(nullptr);
        EXPECT_FALSE(description.read(path, iid)) << iid.toStdString();
        // An empty path together with the Invalid state shows that the description was left as it
        // was before the call.
        EXPECT_TRUE(description.filePath.isEmpty());
        EXPECT_EQ(description.state, PluginSpec::Invalid);
    }
}

namespace {

// A plug-in whose start-up is given by the test.
class StartingPlugin : public Zelk::ExtensionSystem::IPlugin
{
public:
    // The number selects how initialize() ends: 1 refuses with a message, 2 throws a standard
    // exception, 3 throws an int, and any other value succeeds.
    explicit StartingPlugin(int behaviour)
        : m_behaviour(behaviour)
    {
    }
    bool initialize(const QStringList& arguments, QString* errorString) override
    {
        // Stored before the switch, so the test can check the arguments even when the start fails.
        m_arguments = arguments;
        switch (m_behaviour) {
        case 1:
            *errorString = QStringLiteral("no licence");
            return false;
        case 2:
            throw std::runtime_error("boom");
        case 3:
            // Not derived from std::exception, so it has no what() text and must be caught by a
            // general handler.
            throw 42;
        default:
            return true;
        }
    }
    // Succeeds in every case, so a false result from the description's delayedInitialize() comes
    // from the description and not from the plug-in.
    bool delayedInitialize() override { return true; }
    int m_behaviour;
    QStringList m_arguments;
};

} // namespace

// A plug-in that refuses or throws is a failed plug-in and is never reported as started;
// only a running plug-in gets its delayed start-up.
TEST(PluginDescriptionRules, aFailedStartIsNeverReportedAsSuccess)
{
    // The error text is a fixed prefix followed by the plug-in's message, the exception's what()
    // or "Unknown exception". A null error marks the case that succeeds.
    const struct
    {
        int behaviour;
        const char* error;
    } cases[] = {
        {1, "Plugin initialization failed: no licence"},
        {2, "Plugin initialization failed: boom"},
        {3, "Plugin initialization failed: Unknown exception"},
        {0, nullptr},
    };
    for (const auto& c : cases) {
        PluginSpecPrivate description(nullptr);
        auto* plugin = new StartingPlugin(c.behaviour);
        // Plug-in and state are set by hand in place of loading a library, since
        // initializePlugin() starts from Loaded. The raw pointer stays usable until kill() below.
        description.plugin = plugin;
        description.state = PluginSpec::Loaded;
        const bool started = description.initializePlugin({QStringLiteral("-flat")});
        EXPECT_EQ(plugin->m_arguments, QStringList({QStringLiteral("-flat")}));
        // A plug-in is running only after initializeExtensions(), so even a successful start is
        // too early here.
        EXPECT_FALSE(description.delayedInitialize()) << "not running yet";
        if (c.error) {
            EXPECT_FALSE(started) << c.behaviour;
            EXPECT_TRUE(description.hasError) << c.behaviour;
            EXPECT_EQ(description.errorString.toStdString(), c.error);
            // A failed start does not advance the state; only the error tells it apart from a
            // plug-in that has yet to start.
            EXPECT_EQ(description.state, PluginSpec::Loaded) << c.behaviour;
        } else {
            EXPECT_TRUE(started);
            EXPECT_FALSE(description.hasError);
            EXPECT_EQ(description.state, PluginSpec::Initialized);
            // The steps have to come in this order, each moving the state on: Initialized,
            // Running, Stopped.
            EXPECT_TRUE(description.initializeExtensions());
            EXPECT_EQ(description.state, PluginSpec::Running);
            EXPECT_TRUE(description.delayedInitialize());
            EXPECT_EQ(description.stop(), Zelk::ExtensionSystem::IPlugin::SynchronousShutdown);
            EXPECT_EQ(description.state, PluginSpec::Stopped);
        }
        // Works after a failed start as well as after a stop, and clears the pointer in both
        // cases.
        description.kill();
        EXPECT_EQ(description.plugin, nullptr);
        EXPECT_EQ(description.state, PluginSpec::Deleted);
    }
    // A description without a plug-in accepts the same calls: the delayed start reports false,
    // stopping counts as already done, and kill() leaves the state alone.
    PluginSpecPrivate empty(nullptr);
    EXPECT_FALSE(empty.delayedInitialize());
    EXPECT_EQ(empty.stop(), Zelk::ExtensionSystem::IPlugin::SynchronousShutdown);
    empty.kill();
    EXPECT_EQ(empty.state, PluginSpec::Invalid) << "nothing to delete";
}
