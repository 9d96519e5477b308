// The device description at the edges of what it may hold: PGM entries that name no
// layer, and the largest grid a screen may have.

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

// A PGM entry of a damaged file that names no layer of its screen binds nothing, and
// the entries around it keep their layer and their source key.
TEST_F(SerializerGaps, aPgmEntryWithoutItsLayerLeavesTheOtherEntriesAsTheyWere)
{
    const QJsonObject demo = Model::testing::makeDemoDevice()->serailize();
    const QJsonArray pgm = demo[QStringLiteral("screens")][0][QStringLiteral("pgm")].toArray();
    ASSERT_EQ(pgm.size(), 1);
    const uint unique = uint(pgm.at(0).toArray().at(0).toDouble());
    const int sourceKey = pgm.at(0).toArray().at(1).toInt();
    ASSERT_NE(sourceKey, 7);

    Device copy;
    QString reason;
    ASSERT_TRUE(copy.readDescription(withScreenValue(demo, QStringLiteral("pgm"), QJsonArray{pgm.at(0), QJsonArray{987654, 7}}),
                                     &reason))
        << reason.toStdString();
    const auto entries = copy.findScreen(0)->getPGMLayers();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.front().first->getUniqueNo(), unique);
    EXPECT_EQ(int(entries.front().second), sourceKey);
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
