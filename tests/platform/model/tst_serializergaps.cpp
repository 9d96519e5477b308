// The device description at the edges of what it may hold: damaged PVW and PGM
// entries, bus layers that are not on their screen's list, and the largest grid a
// screen may have.

#include <modelfixture.h>

#include <model/screen.h>

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

using namespace Model;
using Model::testing::ModelFixture;

class SerializerGaps : public ModelFixture
{
};

QJsonObject withScreenValue(QJsonObject description, const QString& key, const QJsonValue& value)
{
    QJsonArray screens = description.value(QStringLiteral("screens")).toArray();
    QJsonObject screen = screens.at(0).toObject();
    screen.insert(key, value);
    screens[0] = screen;
    description.insert(QStringLiteral("screens"), screens);
    return description;
}

// A damaged entry of either bus is refused with its place in the file, whether it
// names no layer of its screen, holds no unique number or (PGM) no source key byte.
TEST_F(SerializerGaps, aDamagedBusEntryIsRefusedWithItsPlace)
{
    const QJsonObject demo = Model::testing::makeDemoDevice()->serailize();
    const QJsonObject screen = demo[QStringLiteral("screens")][0].toObject();
    const QJsonArray pgm = screen[QStringLiteral("pgm")].toArray();
    ASSERT_EQ(pgm.size(), 1);
    const QJsonValue listed = pgm.at(0).toArray().at(0);
    ASSERT_FALSE(screen[QStringLiteral("layers")].toArray().isEmpty());

    struct Row
    {
        const char* name;
        const char* bus;
        QJsonArray entries;
        const char* reason; // fragment of the refusal
    };
    const Row rows[] = {
        {"PVW entry naming no layer", "pvw", {listed, 987654}, "screens[0].pvw[1]: no layer with unique number 987654"},
        {"PVW entry as text", "pvw", {QStringLiteral("1")}, "screens[0].pvw[0]: expected a whole number"},
        {"PVW entry below zero", "pvw", {-1}, "screens[0].pvw[0]: -1 is out of range"},
        {"PGM entry naming no layer", "pgm", {pgm.at(0), QJsonArray{987654, 7}},
         "screens[0].pgm[1][0]: no layer with unique number 987654"},
        {"PGM entry with its number as text", "pgm", {QJsonArray{QStringLiteral("1"), 7}},
         "screens[0].pgm[0][0]: expected a whole number"},
        {"PGM entry with a source key above a byte", "pgm", {QJsonArray{listed, 256}},
         "screens[0].pgm[0][1]: 256 is out of range"},
        {"PGM entry that is no pair", "pgm", {QJsonArray{listed}}, "screens[0].pgm[0]: 1 entries, 2 expected"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Device copy;
        QString reason;
        EXPECT_FALSE(copy.readDescription(withScreenValue(demo, QString::fromLatin1(row.bus), row.entries), &reason));
        EXPECT_TRUE(reason.contains(QString::fromUtf8(row.reason))) << reason.toStdString();
        EXPECT_TRUE(copy.getScreens().empty());
    }
}

// A layer named twice on PGM (as a file saved while a repeat bind listed it twice
// holds) is read once with its first source key, and a layer between the two keeps
// its own.
TEST_F(SerializerGaps, aLayerNamedTwiceOnPgmKeepsItsFirstSourceAndTheOthersTheirs)
{
    const QJsonObject demo = Model::testing::makeDemoDevice()->serailize();
    const QJsonArray layers = demo[QStringLiteral("screens")][0].toObject()[QStringLiteral("layers")].toArray();
    ASSERT_GE(layers.size(), 2);
    const QJsonValue first = layers.at(0).toObject()[QStringLiteral("uniqueNo")];
    const QJsonValue second = layers.at(1).toObject()[QStringLiteral("uniqueNo")];
    const QJsonArray pgm{QJsonArray{first, 3}, QJsonArray{second, 5}, QJsonArray{first, 9}};

    Device copy;
    QString reason;
    ASSERT_TRUE(copy.readDescription(withScreenValue(demo, QStringLiteral("pgm"), pgm), &reason))
        << reason.toStdString();
    const auto read = copy.findScreen(0)->getPGMLayers();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].first->getUniqueNo(), uint(first.toInt()));
    EXPECT_EQ(read[0].second, uchar(3));
    EXPECT_EQ(read[1].first->getUniqueNo(), uint(second.toInt()));
    EXPECT_EQ(read[1].second, uchar(5));
}

// A layer put on a bus without being one of the screen's layers (a PGM copy of a PVW
// layer, which a swap take may move to PVW) has nothing in "layers" to name: the
// description leaves it out, so what is written reads back with the listed entries.
TEST_F(SerializerGaps, aBusLayerOffTheScreensListIsLeftOutOfTheDescription)
{
    const auto device = Model::testing::makeDemoDevice();
    const auto screen = device->findScreen(0);
    ASSERT_TRUE(screen);
    const QJsonObject before = device->serailize();
    const auto source = screen->getLayers().front();
    const auto offList = [&] {
        auto copy = std::make_shared<Layer>();
        *copy = *source;
        return copy;
    };
    screen->bind2PGM(offList(), source);
    screen->bind2PVW(offList());
    ASSERT_EQ(screen->getPGMLayers().size(), 2u);

    const QJsonObject written = device->serailize();
    EXPECT_EQ(written, before);
    Device copy;
    QString reason;
    ASSERT_TRUE(copy.readDescription(written, &reason)) << reason.toStdString();
    EXPECT_EQ(copy.serailize(), written);
}

// Rows and columns run up to 256; one more on either side is refused (the refusal is
// covered with the hostile descriptions).
TEST_F(SerializerGaps, aGridOf256By256IsRead)
{
    const QJsonObject demo = Model::testing::makeDemoDevice()->serailize();
    Device copy;
    QString reason;
    ASSERT_TRUE(copy.readDescription(withScreenValue(demo, QStringLiteral("grid"), QJsonArray{256, 256}), &reason))
        << reason.toStdString();
    EXPECT_EQ(copy.findScreen(0)->getGrid(), qMakePair(256, 256));
}

} // namespace
