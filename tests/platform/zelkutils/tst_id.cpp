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

TEST(Id, ordersByNameWhateverOrderTheNamesCameIn)
{
    // "zeta" is interned before "alpha": the order is still that of the names.
    const Id zeta("Korvo.Order.zeta");
    const Id alpha = Id::fromName("Korvo.Order.alpha");
    EXPECT_TRUE(alpha < zeta);
    EXPECT_FALSE(zeta < alpha);
    EXPECT_FALSE(alpha < alpha);
    EXPECT_TRUE(Id() < alpha);
}

TEST(Id, everyWayOfNamingReachesTheSameId)
{
    const Id page("Korvo.Page.Output");
    EXPECT_EQ(Id::fromName("Korvo.Page.Output"), page);
    EXPECT_EQ(page.name(), QByteArray("Korvo.Page.Output"));
    EXPECT_EQ(page.withSuffix(QStringLiteral(".Central")), page.withSuffix(".Central"));
    EXPECT_EQ(page.toSetting().userType(), int(QMetaType::QString));
    EXPECT_FALSE(Id::fromSetting(QVariant()).isValid());
    EXPECT_TRUE(Id().name().isEmpty());
    EXPECT_NE(page, "Korvo.Page");
    EXPECT_EQ(QVariant::fromValue(page).value<Id>(), page);
}

} // namespace
