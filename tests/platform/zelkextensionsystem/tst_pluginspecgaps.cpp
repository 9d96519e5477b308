// Damaged plug-in descriptions the reader must refuse, whatever key carries the damage, and
// the version rules a dependency is resolved by.
#include <gtest/gtest.h>

#include "pluginspec_p.h"

#include <QJsonArray>
#include <QJsonObject>

using Zelk::ExtensionSystem::PluginDependency;
using Zelk::ExtensionSystem::PluginSpec;
using Zelk::ExtensionSystem::PluginSpecPrivate;

namespace {

// Puts the description into the outer object that readMetaData expects, with the interface id
// beside the plug-in's own data, as Qt stores it in a library.
QJsonObject described(const QJsonObject &metaData)
{
    return QJsonObject{{"IID", "Tiven.Test"}, {"MetaData", metaData}};
}

// The base for the damaged descriptions: name and version are good, so an error can come only from
// the key a test adds or replaces.
QJsonObject minimal()
{
    return QJsonObject{{"Name", "x"}, {"Version", "1.0"}};
}

} // namespace

// Every text key refuses a value of another type, and the plug-in stays unread.
TEST(PluginSpecGaps, everyTextKeyRefusesAnotherType)
{
    // Six keys with four values each make 24 descriptions, each with exactly one fault.
    for (const char *key : {"Version", "CompatVersion", "Vendor", "Copyright", "Url", "Category"}) {
        for (const QJsonValue &value : {QJsonValue(3), QJsonValue(true), QJsonValue(QJsonArray{"a"}), QJsonValue(QJsonObject{})}) {
            QJsonObject metaData = minimal();
            // insert replaces an existing value, so for Version the good 1.0 is overwritten and
            // not joined by a second entry.
            metaData.insert(key, value);
            // A fresh object for every value, so that no error or state is carried over from the
            // round before.
            PluginSpecPrivate description(nullptr);
            EXPECT_FALSE(description.readMetaData(described(metaData))) << key;
            EXPECT_EQ(description.errorString.toStdString(), QString("Value for key \"%1\" is not a string").arg(key).toStdString());
            EXPECT_EQ(description.state, PluginSpec::Invalid) << key;
        }
    }
    for (const char *key : {"Required", "Disabled by default"}) {
        QJsonObject metaData = minimal();
        // The text "true" is not converted: a flag has to be a real JSON bool.
        metaData.insert(key, "true");
        PluginSpecPrivate description(nullptr);
        EXPECT_FALSE(description.readMetaData(described(metaData))) << key;
        EXPECT_EQ(description.errorString.toStdString(), QString("Value for key \"%1\" is not a bool").arg(key).toStdString());
    }

    QJsonObject metaData = minimal();
    metaData.insert("Required", false);
    metaData.insert("Disabled by default", false);
    PluginSpecPrivate description(nullptr);
    ASSERT_TRUE(description.readMetaData(described(metaData))) << description.errorString.toStdString();
    EXPECT_FALSE(description.required);
    // The key is stated the other way round from the field: "Disabled by default" set to false
    // leaves the plug-in enabled.
    EXPECT_TRUE(description.enabledBySettings);
}

// One damaged entry anywhere in a list refuses the whole description, and the damaged
// plug-in provides nothing a dependency could be resolved to.
TEST(PluginSpecGaps, aDamagedEntryAfterGoodOnesRefusesTheDescription)
{
    // In each case the first entry is good and the second is damaged, so a reader that stopped
    // after the first would miss it. The good dependency on core has no version, which shows that
    // one may be left out.
    const struct
    {
        const char *key;
        QJsonArray entries;
        const char *error;
    } cases[] = {
        {"Dependencies", QJsonArray{QJsonObject{{"Name", "core"}}, QJsonObject{{"Name", "base"}, {"Version", "1.x"}}},
         "Value \"1.x\" for key \"Version\" has invalid format"},
        {"Dependencies", QJsonArray{QJsonObject{{"Name", "core"}}, QJsonObject{{"Name", ""}}},
         "Dependencies: \"Name\" is missing or not a string"},
        {"Dependencies", QJsonArray{QJsonObject{{"Name", "core"}}, QJsonObject{{"Name", "base"}, {"Version", 1}}},
         "Value for key \"Version\" is not a string"},
        {"Arguments", QJsonArray{QJsonObject{{"Name", "-a"}}, QJsonObject{{"Name", "-b"}, {"Parameter", 2}}},
         "Value for key \"Parameter\" is not a string"},
        {"Arguments", QJsonArray{QJsonObject{{"Name", "-a"}}, "-b"}, "Value for key \"Arguments\" is not an array of objects"},
    };
    for (const auto &c : cases) {
        QJsonObject metaData = minimal();
        metaData.insert(c.key, c.entries);
        PluginSpecPrivate description(nullptr);
        EXPECT_FALSE(description.readMetaData(described(metaData))) << c.error;
        EXPECT_EQ(description.errorString.toStdString(), c.error);
        EXPECT_EQ(description.state, PluginSpec::Invalid) << c.error;
        // x and 1.0 are the very name and version that minimal() declares, so the refusal comes
        // from the damage and not from a mismatch.
        EXPECT_FALSE(description.provides("x", "1.0")) << c.error;
        EXPECT_FALSE(description.provides("x", QString())) << c.error;
    }
}

// A dependency is met by a version from the compatible one up to the current one, with
// every part of the version counted, however many digits it has.
TEST(PluginSpecGaps, versionsCompareByEveryPartAtAnyLength)
{
    struct Case
    {
        const char *left;
        const char *right;
        // Exactly -1, 0 or 1, since it is compared for equality and negated for the swapped order.
        int result;
    };
    // Parts are compared from the left: 1.2.4 beats 1.2.3_9 because 4 against 3 decides before the
    // part after the underscore counts. Leading zeros do not matter, so 01.002 equals 1.2. The
    // twenty-digit parts exceed a 64-bit integer, and the pair ending in 99 and 98 would look
    // equal as floating-point numbers.
    for (const Case &c : {Case{"1.2.3_4", "1.2.3_5", -1}, Case{"1.2.4", "1.2.3_9", 1}, Case{"1.3", "1.2.9", 1},
                          Case{"01.002", "1.2", 0}, Case{"99999999999999999999", "1", 1},
                          Case{"1.99999999999999999999", "1.99999999999999999998", 1},
                          Case{"1.0.0_99999999999999999999", "1.0.0", 1}, Case{"000000000000000000000007", "7", 0}}) {
        EXPECT_EQ(PluginSpecPrivate::versionCompare(c.left, c.right), c.result) << c.left << " " << c.right;
        EXPECT_EQ(PluginSpecPrivate::versionCompare(c.right, c.left), -c.result) << c.right << " " << c.left;
    }

    PluginSpecPrivate core(nullptr);
    // This core meets requests from 2.1.0 up to 2.1.1, both ends included.
    ASSERT_TRUE(core.readMetaData(described(QJsonObject{{"Name", "core"}, {"Version", "2.1.1"}, {"CompatVersion", "2.1.0"}})));
    // 2.1.0_5 lies between the two ends, and 2.1 counts as 2.1.0 because a missing part is zero.
    for (const char *version : {"2.1.0", "2.1.1", "2.1.0_5", "2.1"}) {
        EXPECT_TRUE(core.provides("core", version)) << version;
    }
    // 2.0.9 is just below the range and 2.1.1_1 just above it. The very long last part guards
    // against overflow: if it were read as 0, the version would look like 2.1.0 and be accepted.
    for (const char *version : {"2.0.9", "2.1.1_1", "2.1.2", "2.1.100000000000000000000", "3"}) {
        EXPECT_FALSE(core.provides("core", version)) << version;
    }
}
