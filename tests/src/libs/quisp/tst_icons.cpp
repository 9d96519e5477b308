// Connector icon paths, the icon tree, the icon state rule and the sub-card drawing.

#include "panelsupport.h"

#include <quisp/subcarddrawhelper.h>

#include <QFile>
#include <QtGlobal>

#include <gtest/gtest.h>

using namespace Quisp;
using namespace Quisp::Constants;

namespace {

QStringList g_warnings;

void collect(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
}

// A fresh helper per test, so its picture cache starts empty.
class IconTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SubcardDrawHelper::deleteInstance();
        helper = SubcardDrawHelper::getInstance();
    }
    void TearDown() override { SubcardDrawHelper::deleteInstance(); }
    SubcardDrawHelper* helper = nullptr;
};

} // namespace

TEST_F(IconTest, PathTable)
{
    struct Case
    {
        const char* name;
        Qt::Orientation orientation;
        ConnectorIconType type;
        int size; // any value but 1 is the normal size
        const char* path;
    };
    const Case cases[] = {
        {"hdmi", Qt::Horizontal, eIconGreen, eIconNormal, ":/icons/hori/icon_hdmi_green.png"},
        {"hdmi", Qt::Vertical, eIconGreen, eIconSmall, ":/icons/vert/icon_hdmi_green_small.png"},
        {"dvi", Qt::Horizontal, eIconGreenSignalOrange, 7, ":/icons/hori/icon_dvi_green_signalorange.png"},
        {"sdi", Qt::Horizontal, eIconGray, eIconNormal, ":/icons/hori/icon_sdi_gray.png"},
        {"dp", Qt::Vertical, ConnectorIconType(42), eIconNormal, ":/icons/vert/icon_dp_white.png"},
    };
    for (const auto& c : cases) {
        const ConnectorIconSizeType size = ConnectorIconSizeType(c.size);
        EXPECT_EQ(helper->findConnectorIconPath(QString::fromLatin1(c.name), c.orientation, c.type, size),
                  QString::fromLatin1(c.path));
        EXPECT_TRUE(QFile::exists(QString::fromLatin1(c.path))) << c.path;
    }
}

// Every picture the panel drawing can ask for is in the tree, at the layout's sizes.
TEST_F(IconTest, TreeHoldsWhatTheDrawingAsksFor)
{
    const ConnectorIconType drawn[] = {eIconWhite, eIconGreen, eIconGray, eIconOrange, eIconGreenSignalOrange};
    for (const char* name : {"hdmi", "dp", "dvi", "sdi", "vga"})
        for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical})
            for (ConnectorIconType t : drawn) {
                const QString path = helper->findConnectorIconPath(QString::fromLatin1(name), o, t, eIconNormal);
                EXPECT_FALSE(helper->cachedPixmap(path).isNull()) << path.toStdString();
            }
    // Optical ports resolve in the plain names too, so they draw and can be picked.
    for (ConnectorIconType t : {eIconGreen, eIconGray, eIconWhite}) {
        const QString path = helper->findConnectorIconPath(QStringLiteral("opticalport"), Qt::Horizontal, t, eIconNormal);
        EXPECT_EQ(helper->cachedPixmap(path).size(), QSize(74, 32)) << path.toStdString();
    }
    EXPECT_EQ(helper->cachedPixmap(helper->findConnectorIconPath(QStringLiteral("hdmi"), Qt::Horizontal, eIconWhite,
                                                                 eIconNormal))
                  .size(),
              QSize(52, 18));
    for (const char* fixed :
         {":/icons/vert/icon_power_green.png", ":/icons/vert/icon_power_white.png", ":/icons/hori/icon_power_cue.png",
          ":/icons/vert/icon_fastethernet_green.png", ":/icons/vert/icon_fastethernet_white.png",
          ":/icons/vert/icon_genlock_white.png", ":/icons/vert/icon_genlock_In_green.png",
          ":/icons/vert/icon_genlock_Loop_green.png", ":/icons/vert/icon_genlock_green.png",
          ":/icons/device_status_online.png", ":/icons/btn_interface_add_hover.png", ":/icons/btn_mvr_disable.png",
          ":/icons/icon_null_device_2x.png", ":/darkstyle/subcard.css", ":/icons/hori/icon_hdmi_green_2x.png"})
        EXPECT_TRUE(QFile::exists(QString::fromLatin1(fixed))) << fixed;
}

TEST_F(IconTest, MissingPathWarnsOnceAndEachFileLoadsOnce)
{
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    const QString missing =
        helper->findConnectorIconPath(QStringLiteral("nosuch"), Qt::Horizontal, eIconWhite, eIconNormal);
    helper->findConnectorIconPath(QStringLiteral("nosuch"), Qt::Horizontal, eIconWhite, eIconNormal);
    helper->findConnectorIconPath(QStringLiteral("hdmi"), Qt::Horizontal, eIconWhite, eIconNormal);
    helper->findConnectorIconPath(QStringLiteral("hdmi"), Qt::Horizontal, eIconWhite, eIconNormal);
    qInstallMessageHandler(previous);
    ASSERT_EQ(g_warnings.size(), 1);
    EXPECT_TRUE(g_warnings.first().contains(QStringLiteral("The connector icon path is invalid.")));
    EXPECT_TRUE(g_warnings.first().contains(missing));
    EXPECT_EQ(helper->cachedPixmapCount(), 2);
}

TEST_F(IconTest, IconStateRule)
{
    struct Case
    {
        quint8 disabled;
        bool enabled;
        quint8 capacity;
        bool signal;
        ConnectorIconType expected;
    };
    const Case cases[] = {
        {1, false, 255, false, eIconOrange}, {1, false, 255, true, eIconGreenSignalOrange},
        {0, true, 0, true, eIconGreen},      {0, true, 0, false, eIconWhite},
        {0, true, 255, true, eIconGray},     {0, false, 0, true, eIconGray},
    };
    for (const auto& c : cases) {
        Model::s_CardConnector connector;
        connector.capacityDisabled = c.disabled;
        connector.enabled = c.enabled;
        connector.capacityMode = c.capacity;
        connector.signal = c.signal;
        EXPECT_EQ(SubcardDrawHelper::iconTypeOf(connector), c.expected);
    }
}

TEST_F(IconTest, ConnectorRectanglesAndSeparatorsShareTheirEdge)
{
    Model::s_ConnectorInfo info;
    info.iconName = QStringLiteral("hdmi");
    Model::s_CardConnector connector;
    connector.margin = 0;
    QString path;
    const QRectF card(420, 92, 338, 52);
    EXPECT_EQ(helper->connectorBoundingRect<eRightToLeft>(card, &info, &connector, path), QRectF(706, 92, 52, 52));
    EXPECT_EQ(path, QStringLiteral(":/icons/hori/icon_hdmi_white.png"));
    connector.margin = 10;
    EXPECT_EQ(helper->connectorBoundingRect<eLeftToRight>(card, &info, &connector, path), QRectF(430, 92, 52, 52));
    EXPECT_EQ(helper->connectorBoundingRect<eTopToBottom>(QRectF(158, 64, 52, 338), &info, &connector, path),
              QRectF(158, 74, 52, 52));
    EXPECT_EQ(helper->connectorBoundingRect<eTopToBottom>(card, nullptr, &connector, path), QRectF(0, 0, 0, 0));

    Model::s_SubCard sub;
    EXPECT_TRUE(SubcardDrawHelper::capacitySeparators(eRightToLeft, card, &sub).isEmpty());
    sub.capacityGroups = {{100}};
    EXPECT_TRUE(SubcardDrawHelper::capacitySeparators(eRightToLeft, card, &sub).isEmpty());
    sub.capacityGroups = {{100}, {180}, {260}};
    const auto lines = SubcardDrawHelper::capacitySeparators(eRightToLeft, card, &sub);
    ASSERT_EQ(lines.size(), 2);
    // Measured from the right edge, like the connectors and the capacity groups.
    EXPECT_EQ(lines.at(0), QLineF(658, 92, 658, 144));
    EXPECT_EQ(lines.at(1), QLineF(578, 92, 578, 144));
    EXPECT_EQ(SubcardDrawHelper::capacitySeparators(eTopToBottom, QRectF(158, 64, 52, 338), &sub).at(0),
              QLineF(158, 164, 210, 164));
}
