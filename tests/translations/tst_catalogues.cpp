// Every text of a catalogue's sources (as lupdate finds them) is in each of its shipped
// .ts files with a finished translation, and lupdate finds no tr() call whose context it
// cannot tell (such a text is looked up at run time under another context and never
// shows translated).
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <ostream>

namespace {

struct Catalogue
{
    QString name;
    QStringList sources;
    QStringList files;
};

// The catalogue's name in test output.
void PrintTo(const Catalogue& catalogue, std::ostream* os)
{
    *os << catalogue.name.toStdString();
}

// Each line holds name, sources and files separated by tabs, the last two being lists separated by
// semicolons: "a", "x;y", "a_de.ts" gives two sources and one file. An unreadable manifest gives
// an empty list, which CatalogueManifest reports as a failure, since this function also runs
// outside any test to generate the parameters.
std::vector<Catalogue> readManifest()
{
    std::vector<Catalogue> catalogues;
    QFile file(QStringLiteral(TIVEN_TRANSLATION_MANIFEST));
    if (!file.open(QIODevice::ReadOnly))
        return catalogues;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QStringList fields = QString::fromUtf8(line).split(QLatin1Char('\t'));
        // This also skips the empty piece that split leaves after a final line break.
        if (fields.size() != 3)
            continue;
        catalogues.push_back({fields[0], fields[1].split(QLatin1Char(';'), Qt::SkipEmptyParts),
                              fields[2].split(QLatin1Char(';'), Qt::SkipEmptyParts)});
    }
    return catalogues;
}

struct Entry
{
    QString translation;
    // A finished translation has no type attribute and so leaves this empty.
    QString type;  // "", "unfinished", "vanished", "obsolete"
    bool numerus = false;
};

// Context, source and comment joined, as the key of a message.
using Messages = QHash<QString, Entry>;

// The separator keeps neighbouring parts apart: without it, "ab" + "c" and "a" + "bc" would be the
// same key.
QString key(const QString& context, const QString& source, const QString& comment)
{
    return context + QChar(0x1f) + source + QChar(0x1f) + comment;
}

// Takes a key() string apart again for failure output, for example [Dialog] "Open" (menu); the
// brackets at the end appear only with a comment.
QString describe(const QString& key)
{
    const QStringList parts = key.split(QChar(0x1f));
    QString text = QStringLiteral("[%1] \"%2\"").arg(parts.value(0), parts.value(1));
    if (!parts.value(2).isEmpty())
        text += QStringLiteral(" (%1)").arg(parts.value(2));
    return text;
}

// Adds the messages of one .ts file to messages, or returns false with error set when the file
// cannot be opened or is not well-formed.
bool readTs(const QString& path, Messages& messages, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot open %1").arg(path);
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            // The name element precedes the messages of its context, so the value holds for every
            // message until the next name.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Entry entry;
            entry.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            QString source;
            QString comment;
            // readElementText leaves the reader on the child's end tag, so the name must be
            // compared too, or the loop would stop after the first child. The atEnd check ends it
            // on a file that breaks off inside a message.
            while (!(xml.isEndElement() && xml.name() == QLatin1String("message")) && !xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == QLatin1String("source")) {
                    source = xml.readElementText();
                } else if (xml.name() == QLatin1String("comment")) {
                    comment = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    entry.type = xml.attributes().value(QLatin1String("type")).toString();
                    // Plural messages keep their text in child elements, which readElementText
                    // treats as an error by default.
                    entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                }
            }
            messages.insert(key(context, source, comment), entry);
        }
    }
    // atEnd is also true after a parse error, so only this check tells a broken file from a
    // complete one.
    if (xml.hasError()) {
        error = QStringLiteral("%1: %2").arg(path, xml.errorString());
        return false;
    }
    return true;
}

class Catalogues : public ::testing::TestWithParam<Catalogue>
{
};

// Without this test a catalogue missing from the manifest would simply not be checked. Additional
// names in the manifest are accepted.
TEST(CatalogueManifest, namesTheShippedCatalogues)
{
    const std::vector<Catalogue> catalogues = readManifest();
    ASSERT_FALSE(catalogues.empty()) << TIVEN_TRANSLATION_MANIFEST;
    QStringList names;
    for (const Catalogue& c : catalogues)
        names << c.name;
    for (const char* name : {"core", "korvowidgets", "tarvik", "gulvar", "quisp", "slotresources", "zelkloadprogram",
                             "lindor", "harrowk", "oskan", "vantrel", "mordane", "dovrin", "kestrin", "custel"})
        EXPECT_TRUE(names.contains(QLatin1String(name))) << name;
}

TEST_P(Catalogues, holdEveryTextOfTheirSourcesFinished)
{
    const Catalogue& catalogue = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The scan goes into a new file in a temporary directory, so lupdate has no earlier entries to
    // merge and the shipped files stay untouched.
    const QString scanned = dir.filePath(catalogue.name + QStringLiteral(".ts"));
    QProcess lupdate;
    // Warnings written to standard error must end up in the log that is searched below.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(TIVEN_LUPDATE),
                  QStringList{QStringLiteral("-recursive"), QStringLiteral("-locations"), QStringLiteral("none")}
                      + catalogue.sources + QStringList{QStringLiteral("-ts"), scanned});
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    // readAll empties the buffer, but the streamed part is evaluated only when the assertion
    // fails, so the log below still gets the whole output.
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();
    const QString log = QString::fromUtf8(lupdate.readAll());

    // Texts whose context lupdate could not tell.
    static const QRegularExpression contextWarning(
        QStringLiteral("lacks Q_OBJECT macro|Qualifying with unknown namespace/class|Cannot invoke tr\\(\\) "
                       "from within a static function|tr\\(\\) cannot be called without context"));
    for (const QString& line : log.split(QLatin1Char('\n'))) {
        if (contextWarning.match(line).hasMatch())
            ADD_FAILURE() << catalogue.name.toStdString() << ": " << line.toStdString();
    }

    Messages texts;
    QString error;
    ASSERT_TRUE(readTs(scanned, texts, error)) << error.toStdString();
    // With no texts the loops below would have nothing to compare and the test would pass.
    ASSERT_FALSE(texts.isEmpty()) << catalogue.name.toStdString() << ": no texts in " << catalogue.sources.join(' ').toStdString();
    for (const QString& file : catalogue.files) {
        Messages shipped;
        ASSERT_TRUE(readTs(file, shipped, error)) << error.toStdString();
        QStringList missing;
        QStringList unfinished;
        // Only texts found in the sources are looked up; extra entries in a shipped file are
        // ignored. An entry with any type set, "vanished" included, or with a blank translation
        // counts as unfinished.
        for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
            const auto found = shipped.constFind(it.key());
            if (found == shipped.cend())
                missing << describe(it.key());
            else if (!found->type.isEmpty() || found->translation.trimmed().isEmpty())
                unfinished << describe(it.key());
        }
        // QHash has no fixed order; sorting keeps the failure output the same from run to run.
        missing.sort();
        unfinished.sort();
        EXPECT_TRUE(missing.isEmpty()) << file.toStdString() << " lacks " << missing.size() << ":\n  "
                                       << missing.join(QStringLiteral("\n  ")).toStdString();
        EXPECT_TRUE(unfinished.isEmpty()) << file.toStdString() << " leaves " << unfinished.size()
                                          << " unfinished:\n  " << unfinished.join(QStringLiteral("\n  ")).toStdString();
    }
}

// The catalogue name becomes part of the test name, so it must be unique and consist of characters
// that GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Shipped, Catalogues, ::testing::ValuesIn(readManifest()),
                         [](const ::testing::TestParamInfo<Catalogue>& info) { return info.param.name.toStdString(); });

} // namespace
