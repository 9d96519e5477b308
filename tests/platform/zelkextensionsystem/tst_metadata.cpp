// Plug-in metadata reading and the version rules, checked on the metadata reader directly.
#include <gtest/gtest.h>

#include "pluginspec_p.h"

#include <QJsonDocument>
#include <QJsonObject>

using Zelk::ExtensionSystem::PluginDependency;
using Zelk::ExtensionSystem::PluginSpec;
using Zelk::ExtensionSystem::PluginSpecPrivate;

namespace {

// Wraps the given JSON the way readMetaData() expects it: {"Name": "tiny"} becomes {"IID":
// "Tiven.Test", "MetaData": {"Name": "tiny"}}. The argument may be any JSON value, not just an
// object, which the error cases below make use of.
QJsonObject pluginMetaData(const char *metaDataJson)
{
    const QByteArray text = QByteArray("{\"IID\": \"Tiven.Test\", \"MetaData\": ") + metaDataJson + "}";
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    // EXPECT and not ASSERT, because the ASSERT macros can only be used in functions returning
    // void. It separates a typing error in a test's JSON from a rejection by the reader.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << metaDataJson;
    return document.object();
}

} // namespace

// Sets every key the reader knows to a value that differs from its default where possible, then
// checks the fields one by one, so a key that is mixed up or dropped shows at its own line.
TEST(PluginMetaData, readsEveryField)
{
    PluginSpecPrivate pluginSpec(nullptr);
    // With a failed read the fields below would mean nothing, so the test stops here.
    ASSERT_TRUE(pluginSpec.readMetaData(pluginMetaData(R"({
        "Name": "core", "Version": "2.1.1", "CompatVersion": "2.1.0", "Required": true,
        "Vendor": "Bexwood", "Copyright": "(C) Bexwood", "License": ["line one", "line two"],
        "Category": "Core", "Description": "The core", "Url": "http://localhost/",
        "Arguments": [{"Name": "-color", "Parameter": "color", "Description": "Override the colour"},
                      {"Name": "-flat"}],
        "Dependencies": [{"Name": "base", "Version": "1.0"},
                         {"Name": "extra", "Version": "2.0.0_3", "Type": "optional"},
                         {"Name": "plain"}]
    })")));
    EXPECT_FALSE(pluginSpec.hasError) << pluginSpec.errorString.toStdString();
    EXPECT_EQ(pluginSpec.state, PluginSpec::Read);
    EXPECT_EQ(pluginSpec.name, "core");
    EXPECT_EQ(pluginSpec.version, "2.1.1");
    EXPECT_EQ(pluginSpec.compatVersion, "2.1.0");
    EXPECT_TRUE(pluginSpec.required);
    EXPECT_EQ(pluginSpec.vendor, "Bexwood");
    EXPECT_EQ(pluginSpec.copyright, "(C) Bexwood");
    // An array of strings is joined with line breaks, which lets long texts be written as several
    // JSON lines.
    EXPECT_EQ(pluginSpec.license, "line one\nline two");
    EXPECT_EQ(pluginSpec.category, "Core");
    EXPECT_EQ(pluginSpec.description, "The core");
    EXPECT_EQ(pluginSpec.url, "http://localhost/");
    // The metadata has no "Disabled by default", so the plug-in counts as enabled.
    EXPECT_TRUE(pluginSpec.enabledBySettings);

    // The size is asserted first because the lines below index into the list.
    ASSERT_EQ(pluginSpec.argumentDescriptions.size(), 2);
    EXPECT_EQ(pluginSpec.argumentDescriptions[0].name, "-color");
    EXPECT_EQ(pluginSpec.argumentDescriptions[0].parameter, "color");
    EXPECT_EQ(pluginSpec.argumentDescriptions[0].description, "Override the colour");
    EXPECT_TRUE(pluginSpec.argumentDescriptions[1].parameter.isEmpty());

    ASSERT_EQ(pluginSpec.dependencies.size(), 3);
    // The extra parentheses keep the commas inside the braces from being taken as separate macro
    // arguments.
    EXPECT_EQ(pluginSpec.dependencies[0], (PluginDependency{"base", "1.0", PluginDependency::Required}));
    EXPECT_EQ(pluginSpec.dependencies[1], (PluginDependency{"extra", "2.0.0_3", PluginDependency::Optional}));
    // Without "Version" the requested version stays empty, and without "Type" the dependency is a
    // required one.
    EXPECT_EQ(pluginSpec.dependencies[2], (PluginDependency{"plain", "", PluginDependency::Required}));
    // The raw object is the inner "MetaData" part, so plug-ins can look up keys of their own
    // directly in it, without going through the wrapper.
    EXPECT_EQ(pluginSpec.metaData.value("Category").toString(), "Core");
}

// Name and Version are the only keys a plug-in must give; everything else has a default.
TEST(PluginMetaData, defaultsForAMinimalPlugin)
{
    PluginSpecPrivate pluginSpec(nullptr);
    ASSERT_TRUE(pluginSpec.readMetaData(pluginMetaData(R"({"Name": "tiny", "Version": "3"})")));
    // A missing CompatVersion falls back to Version, so the plug-in then provides exactly one
    // version, here 3.
    EXPECT_EQ(pluginSpec.compatVersion, "3");
    EXPECT_FALSE(pluginSpec.required);
    EXPECT_TRUE(pluginSpec.enabledBySettings);
    EXPECT_TRUE(pluginSpec.dependencies.isEmpty());

    PluginSpecPrivate off(nullptr);
    ASSERT_TRUE(off.readMetaData(pluginMetaData(R"({"Name": "off", "Version": "1", "Disabled by default": true})")));
    EXPECT_FALSE(off.enabledBySettings);
    // The setting carries through to the effective state at once, before any dependencies are
    // resolved.
    EXPECT_FALSE(off.effectivelyEnabled);
}

// Each entry breaks one rule and expects the exact message, so the wording is part of what is
// tested. The entries are otherwise well formed; a second mistake could let another message win.
TEST(PluginMetaData, malformedMetadataGivesAnErrorNeverACrash)
{
    struct Case
    {
        const char *metaData;
        const char *error;
    };
    // The first entry is valid JSON but no object, so it passes the parser and must be refused by
    // the reader. A missing version and one of the wrong type get different messages: the first is
    // treated as an empty string with a bad format, the second as no string at all.
    const Case cases[] = {
        {R"("just text")", "Plugin meta data not found"},
        {R"({"Version": "1.0"})", "Plugin name is missing or not a string"},
        {R"({"Name": 7, "Version": "1.0"})", "Plugin name is missing or not a string"},
        {R"({"Name": "x"})", "Value \"\" for key \"Version\" has invalid format"},
        {R"({"Name": "x", "Version": 1})", "Value for key \"Version\" is not a string"},
        {R"({"Name": "x", "Version": "1.2.3.4"})", "Value \"1.2.3.4\" for key \"Version\" has invalid format"},
        {R"({"Name": "x", "Version": "1.0", "CompatVersion": "new"})",
         "Value \"new\" for key \"CompatVersion\" has invalid format"},
        {R"({"Name": "x", "Version": "1.0", "Required": "yes"})", "Value for key \"Required\" is not a bool"},
        {R"({"Name": "x", "Version": "1.0", "Disabled by default": 1})",
         "Value for key \"Disabled by default\" is not a bool"},
        {R"({"Name": "x", "Version": "1.0", "Vendor": 3})", "Value for key \"Vendor\" is not a string"},
        {R"({"Name": "x", "Version": "1.0", "License": 5})",
         "Value for key \"License\" is not a string and not an array of strings"},
        {R"({"Name": "x", "Version": "1.0", "Description": ["ok", 1]})",
         "Value for key \"Description\" is not a string and not an array of strings"},
        {R"({"Name": "x", "Version": "1.0", "Dependencies": {"Name": "core"}})",
         "Value for key \"Dependencies\" is not an array of objects"},
        {R"({"Name": "x", "Version": "1.0", "Dependencies": ["core"]})",
         "Value for key \"Dependencies\" is not an array of objects"},
        {R"({"Name": "x", "Version": "1.0", "Dependencies": [{"Version": "1.0"}]})",
         "Dependencies: \"Name\" is missing or not a string"},
        {R"({"Name": "x", "Version": "1.0", "Dependencies": [{"Name": "core", "Version": "latest"}]})",
         "Value \"latest\" for key \"Version\" has invalid format"},
        {R"({"Name": "x", "Version": "1.0", "Dependencies": [{"Name": "core", "Type": "sometimes"}]})",
         "Value \"sometimes\" for key \"Type\" has invalid format"},
        {R"({"Name": "x", "Version": "1.0", "Dependencies": [{"Name": "core", "Type": 1}]})",
         "Value for key \"Type\" is not a string"},
        {R"({"Name": "x", "Version": "1.0", "Arguments": [{"Parameter": "file"}]})",
         "Arguments: \"Name\" is missing or not a string"},
        {R"({"Name": "x", "Version": "1.0", "Arguments": [{"Name": "-a", "Description": false}]})",
         "Value for key \"Description\" is not a string"},
    };
    for (const Case &c : cases) {
        // A fresh description for each case, since errors and state stay in the object after a
        // failed read.
        PluginSpecPrivate pluginSpec(nullptr);
        EXPECT_FALSE(pluginSpec.readMetaData(pluginMetaData(c.metaData))) << c.metaData;
        EXPECT_TRUE(pluginSpec.hasError) << c.metaData;
        EXPECT_EQ(pluginSpec.errorString.toStdString(), c.error) << c.metaData;
        EXPECT_EQ(pluginSpec.state, PluginSpec::Invalid) << c.metaData;
    }

    PluginSpecPrivate pluginSpec(nullptr);
    // Here the "MetaData" key is absent altogether, which the helper cannot produce because it
    // adds that key itself.
    EXPECT_FALSE(pluginSpec.readMetaData(QJsonObject{{"IID", "Tiven.Test"}}));
    EXPECT_EQ(pluginSpec.errorString, "Plugin meta data not found");
}

TEST(PluginVersion, formatAndOrder)
{
    // One to three numbers separated by dots; the part after the underscore appears only behind a
    // full three-part version.
    for (const char *valid : {"1", "1.2", "1.2.3", "1.2.3_4", "10.0.0_12", "0.0.1"})
        EXPECT_TRUE(PluginSpecPrivate::isValidVersion(valid)) << valid;
    // Nothing is trimmed or filled in: a trailing dot, a leading space or an underscore without a
    // number makes the whole version invalid.
    for (const char *invalid : {"", "a", "1.", "1..2", "1.2.3.4", "1_2_3", "-1", " 1", "1.2.3_"})
        EXPECT_FALSE(PluginSpecPrivate::isValidVersion(invalid)) << invalid;

    struct Case
    {
        const char *left;
        const char *right;
        int result;
    };
    // Parts are compared as numbers, so 1.10 is above 1.9 and 2 is below 10, unlike in a text
    // comparison. Missing parts count as zero, which makes 1.2 equal to 1.2.0_0, and the number
    // after the underscore decides last.
    for (const Case &c : {Case{"1.2.3", "1.2.3", 0}, Case{"1.2", "1.2.0_0", 0}, Case{"1.10", "1.9", 1},
                          Case{"1.2.3_1", "1.2.3", 1}, Case{"2", "10", -1}, Case{"1.0.9", "1.1", -1}}) {
        EXPECT_EQ(PluginSpecPrivate::versionCompare(c.left, c.right), c.result) << c.left << " " << c.right;
        // Swapping the sides must flip the sign; for equal versions the result stays 0.
        EXPECT_EQ(PluginSpecPrivate::versionCompare(c.right, c.left), -c.result) << c.right << " " << c.left;
    }
}

// A plug-in provides a requested version when the names match and CompatVersion <= requested <=
// Version.
TEST(PluginVersion, providesWithinTheCompatibleRange)
{
    PluginSpecPrivate pluginSpec(nullptr);
    ASSERT_TRUE(pluginSpec.readMetaData(pluginMetaData(R"({"Name": "core", "Version": "1.2.0", "CompatVersion": "1.0.0"})")));
    struct Case
    {
        const char *name;
        const char *version;
        bool provides;
    };
    // With the range 1.0.0 to 1.2.0, 1.1 lies inside, 1.2.1 is too new and 0.9 too old. Both ends
    // belong to the range, an empty request accepts any version, and the name is compared with its
    // letter case.
    const Case cases[] = {
        {"core", "1.0.0", true}, {"core", "1.1", true},  {"core", "1.2.0", true},  {"core", "", true},
        {"core", "1.2.1", false}, {"core", "2.0", false}, {"core", "0.9", false},   {"Core", "1.1", false},
        {"other", "1.1", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(pluginSpec.provides(c.name, c.version), c.provides) << c.name << " " << c.version;

    // The result of the read is ignored because it is meant to fail. A description that could not
    // be read must not satisfy a dependency, even though its JSON names the right plug-in.
    PluginSpecPrivate broken(nullptr);
    broken.readMetaData(pluginMetaData(R"({"Name": "core", "Version": "bad"})"));
    EXPECT_FALSE(broken.provides("core", "1.0"));
}
