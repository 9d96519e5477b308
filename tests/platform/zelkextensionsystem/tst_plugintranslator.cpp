// A plug-in's language: its catalogue is installed into the application only when it loads,
// a later language replaces the earlier one, and a failed change keeps the texts as they were.
#include <gtest/gtest.h>

#include <zelkextensionsystem/iplugin.h>

#include <QCoreApplication>

using Zelk::ExtensionSystem::IPlugin;

namespace {

class TranslatedPlugin : public IPlugin
{
    Q_OBJECT

public:
    bool initialize(const QStringList &, QString *) override { return true; }
    bool installTranslator(const QString &language) override
    {
        return IPlugin::installTranslator(QStringLiteral(TEST_TRANSLATIONS_DIR), QStringLiteral("greeter"), language);
    }
};

class UntranslatedPlugin : public IPlugin
{
    Q_OBJECT

public:
    bool initialize(const QStringList &, QString *) override { return true; }
};

QString hello()
{
    return QCoreApplication::translate("Greeter", "Hello");
}

} // namespace

TEST(PluginTranslator, aLanguageIsTakenOnlyWhenItsCatalogueLoads)
{
    const struct
    {
        const char *language;
        bool installed;
        const char *shown;
    } steps[] = {
        {"fr", true, "Bonjour"},
        {"de", false, "Bonjour"}, // no catalogue: the French texts stay
        {"", false, "Bonjour"},
        {"es", true, "Hola"}, // replaces the French catalogue rather than sitting under it
        {"fr", true, "Bonjour"},
    };
    {
        TranslatedPlugin plugin;
        for (const auto &step : steps) {
            SCOPED_TRACE(step.language);
            EXPECT_EQ(plugin.installTranslator(QString::fromLatin1(step.language)), step.installed);
            EXPECT_EQ(hello().toStdString(), step.shown);
        }
    }
    EXPECT_EQ(hello().toStdString(), "Hello") << "the catalogue goes with its plug-in";
}

// A plug-in without catalogues says so, so that the caller can warn about it.
TEST(PluginTranslator, aPluginWithoutCataloguesReportsEveryLanguageAsNotInstalled)
{
    UntranslatedPlugin plugin;
    for (const char *language : {"fr", "zh_CN", ""}) {
        EXPECT_FALSE(plugin.installTranslator(QString::fromLatin1(language))) << language;
    }
    EXPECT_EQ(hello().toStdString(), "Hello");
}

#include "tst_plugintranslator.moc"
