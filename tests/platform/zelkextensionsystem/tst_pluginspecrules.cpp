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

QJsonObject withMetaData(const QByteArray& metaDataJson)
{
    const QByteArray text = "{\"IID\": \"Tiven.Test\", \"MetaData\": " + metaDataJson + "}";
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << metaDataJson.constData();
    return document.object();
}

} // namespace

TEST(PluginSpecRules, dependencyTypesInAnyLetterCase)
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
        PluginSpecPrivate spec(nullptr);
        const QByteArray json = QByteArray(R"({"Name": "x", "Version": "1", "Dependencies": [{"Name": "core", "Type": ")")
                                + c.type + "\"}]}";
        ASSERT_TRUE(spec.readMetaData(withMetaData(json))) << c.type << spec.errorString.toStdString();
        ASSERT_EQ(spec.dependencies.size(), 1);
        EXPECT_EQ(spec.dependencies[0].type, c.expected) << c.type;
    }
}

// A malformed version sorts below every well-formed one; two malformed ones are equal.
TEST(PluginSpecRules, malformedVersionsSortFirst)
{
    EXPECT_EQ(PluginSpecPrivate::versionCompare("bad", "1.0"), -1);
    EXPECT_EQ(PluginSpecPrivate::versionCompare("1.0", "bad"), 1);
    EXPECT_EQ(PluginSpecPrivate::versionCompare("0", "bad"), 1) << "even the lowest version";
    EXPECT_EQ(PluginSpecPrivate::versionCompare("bad", "worse"), 0);
    EXPECT_EQ(PluginSpecPrivate::versionCompare("0", "0.0.0_1"), -1);
    EXPECT_EQ(PluginSpecPrivate::versionCompare("3.4.5_6", "3.4.5_7"), -1);
}

TEST(PluginSpecRules, dependenciesAreEqualOnlyInNameVersionAndType)
{
    const PluginDependency base{"core", "1.0", PluginDependency::Required};
    EXPECT_EQ(base, (PluginDependency{"core", "1.0", PluginDependency::Required}));
    EXPECT_EQ(qHash(base, 7), qHash(PluginDependency{"core", "1.0", PluginDependency::Required}, 7));
    for (const PluginDependency& other : {PluginDependency{"Core", "1.0", PluginDependency::Required},
                                          PluginDependency{"core", "1.0.1", PluginDependency::Required},
                                          PluginDependency{"core", "1.0", PluginDependency::Optional}})
        EXPECT_FALSE(base == other) << other.name.toStdString() << " " << other.version.toStdString();

    QHash<PluginDependency, int> found;
    found.insert(base, 1);
    found.insert(PluginDependency{"core", "1.0", PluginDependency::Optional}, 2);
    EXPECT_EQ(found.size(), 2);
    EXPECT_EQ(found.value(PluginDependency{"core", "1.0", PluginDependency::Required}), 1);
}

// Each reported error adds a line; the first one stays first.
TEST(PluginSpecRules, errorsPileUpLineByLine)
{
    PluginSpecPrivate spec(nullptr);
    EXPECT_FALSE(spec.readMetaData(withMetaData(R"({"Name": "x", "Version": "one"})")));
    spec.reportError(QStringLiteral("could not load"));
    EXPECT_TRUE(spec.hasError);
    EXPECT_EQ(spec.errorString.toStdString(), "Value \"one\" for key \"Version\" has invalid format\ncould not load");
}

TEST(PluginSpecRules, emptyListsAndArgumentsThatAreNoList)
{
    PluginSpecPrivate spec(nullptr);
    ASSERT_TRUE(spec.readMetaData(withMetaData(R"({"Name": "x", "Version": "1", "License": [], "Dependencies": []})")));
    EXPECT_TRUE(spec.license.isEmpty());
    EXPECT_TRUE(spec.dependencies.isEmpty());
    EXPECT_TRUE(spec.effectivelyEnabled);

    PluginSpecPrivate broken(nullptr);
    EXPECT_FALSE(broken.readMetaData(withMetaData(R"({"Name": "x", "Version": "1", "Arguments": "-a"})")));
    EXPECT_EQ(broken.errorString.toStdString(), "Value for key \"Arguments\" is not an array of objects");
    EXPECT_TRUE(broken.argumentDescriptions.isEmpty());
}

// A file that is no plug-in of the interface id is not taken, and keeps no path.
TEST(PluginSpecRules, aFileThatIsNoPluginIsNotTaken)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("libnothing.so");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a library\n");
    file.close();
    for (const QString& iid : {QStringLiteral("Tiven.Test"), QString()}) {
        PluginSpecPrivate spec(nullptr);
        EXPECT_FALSE(spec.read(path, iid)) << iid.toStdString();
        EXPECT_TRUE(spec.filePath.isEmpty());
        EXPECT_EQ(spec.state, PluginSpec::Invalid);
    }
}

namespace {

// A plug-in whose start-up is given by the test.
class StartingPlugin : public Zelk::ExtensionSystem::IPlugin
{
public:
    explicit StartingPlugin(int behaviour)
        : m_behaviour(behaviour)
    {
    }
    bool initialize(const QStringList& arguments, QString* errorString) override
    {
        m_arguments = arguments;
        switch (m_behaviour) {
        case 1:
            *errorString = QStringLiteral("no licence");
            return false;
        case 2:
            throw std::runtime_error("boom");
        case 3:
            throw 42;
        default:
            return true;
        }
    }
    bool delayedInitialize() override { return true; }
    int m_behaviour;
    QStringList m_arguments;
};

} // namespace

// A plug-in that refuses or throws is a failed plug-in and is never reported as started;
// only a running plug-in gets its delayed start-up.
TEST(PluginSpecRules, aFailedStartIsNeverReportedAsSuccess)
{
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
        PluginSpecPrivate spec(nullptr);
        auto* plugin = new StartingPlugin(c.behaviour);
        spec.plugin = plugin;
        spec.state = PluginSpec::Loaded;
        const bool started = spec.initializePlugin({QStringLiteral("-flat")});
        EXPECT_EQ(plugin->m_arguments, QStringList({QStringLiteral("-flat")}));
        EXPECT_FALSE(spec.delayedInitialize()) << "not running yet";
        if (c.error) {
            EXPECT_FALSE(started) << c.behaviour;
            EXPECT_TRUE(spec.hasError) << c.behaviour;
            EXPECT_EQ(spec.errorString.toStdString(), c.error);
            EXPECT_EQ(spec.state, PluginSpec::Loaded) << c.behaviour;
        } else {
            EXPECT_TRUE(started);
            EXPECT_FALSE(spec.hasError);
            EXPECT_EQ(spec.state, PluginSpec::Initialized);
            EXPECT_TRUE(spec.initializeExtensions());
            EXPECT_EQ(spec.state, PluginSpec::Running);
            EXPECT_TRUE(spec.delayedInitialize());
            EXPECT_EQ(spec.stop(), Zelk::ExtensionSystem::IPlugin::SynchronousShutdown);
            EXPECT_EQ(spec.state, PluginSpec::Stopped);
        }
        spec.kill();
        EXPECT_EQ(spec.plugin, nullptr);
        EXPECT_EQ(spec.state, PluginSpec::Deleted);
    }
    PluginSpecPrivate empty(nullptr);
    EXPECT_FALSE(empty.delayedInitialize());
    EXPECT_EQ(empty.stop(), Zelk::ExtensionSystem::IPlugin::SynchronousShutdown);
    empty.kill();
    EXPECT_EQ(empty.state, PluginSpec::Invalid) << "nothing to delete";
}
