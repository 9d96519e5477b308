// Identifiers of modes, centre widgets and actions.

#include <zelkutils/id.h>

#include <QSet>

#include <gtest/gtest.h>

namespace {

using Zelk::Utils::Id;

TEST(Id, equalNamesAreOneIdAndSuffixesMakeNewOnes)
{
    const Id mode("Korvo.Mode.Programming");
    EXPECT_TRUE(mode.isValid());
    EXPECT_FALSE(Id().isValid());
    EXPECT_EQ(mode, Id::fromString(QStringLiteral("Korvo.Mode.Programming")));
    EXPECT_EQ(mode, "Korvo.Mode.Programming");
    EXPECT_NE(mode, Id("Korvo.Mode.Destination"));
    const Id central = mode.withSuffix(".Central");
    EXPECT_EQ(central.toString(), QStringLiteral("Korvo.Mode.Programming.Central"));
    EXPECT_EQ(Id::fromSetting(central.toSetting()), central);
    EXPECT_TRUE(Id("a") < Id("b"));
    EXPECT_EQ(QSet<Id>({mode, Id("Korvo.Mode.Programming"), central}).size(), 2);
    EXPECT_EQ(Id(""), Id());
}

} // namespace
