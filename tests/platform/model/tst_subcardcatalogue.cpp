// The sub-card part of the connector catalogue: a described card comes with its
// connectors, capacity modes and connector groups, the device descriptions get the cards
// fitted to them, and a bad sub-card is left out on its own with a warning.
#include <model/connectorconfig.h>
#include <model/device.h>
#include <model/deviceconfigmanager.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Model;

namespace {

// The source root is a string literal set by the build, so it joins with the path at compile time.
// The tests therefore read the files in the source tree, not an installed copy.
const QString kShare = QStringLiteral(TIVEN_SOURCE_ROOT "/src/plugins/coreplugin/share");

// Global because a Qt message handler is a plain function with no user pointer, so the handler has
// nowhere else to put what it catches.
QStringList g_warnings;
void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // Messages of other types are dropped rather than passed to the previous handler, so debug
    // output is silent while a test of this fixture runs.
    if (type == QtWarningMsg)
        g_warnings << text;
}

// The catalogue and the device manager are process-wide singletons, so the fixture empties both on
// each side of a test. Without that, cards or models left by one test would be found by the next.
class SubCardCatalogue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ConnectorConfig::instance()->clear();
        DeviceConfigManager::instance()->clear();
        g_warnings.clear();
        // The previous handler has to be kept here, as TearDown puts it back. A failed assertion
        // below still leads to TearDown, so the handler does not outlive the test.
        m_previous = qInstallMessageHandler(collectWarnings);
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override
    {
        qInstallMessageHandler(m_previous);
        ConnectorConfig::instance()->clear();
        DeviceConfigManager::instance()->clear();
    }

    // Wraps the given sub-card XML in a small catalogue, writes it to the test's own directory and
    // has the singleton read it. Truncate lets one test call this many times on the same path
    // without leftovers of a longer earlier file. When the file cannot be opened it returns false
    // and leaves error as it was.
    bool read(const QByteArray& subCards, QString& error)
    {
        const QString path = m_dir.filePath("cfg.xml");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        file.write("<ConnectorConfig>\n"
                   "<Connector card=\"1\" type=\"3\" name=\"HDMI\"/>\n"
                   "<Connector card=\"0\" type=\"6\" name=\"DP\"/>\n"
                   + subCards + "</ConnectorConfig>\n");
        // Closing flushes the buffered text; readConfig opens the file by its path and could
        // otherwise see it cut short.
        file.close();
        return ConnectorConfig::instance()->readConfig(path, error);
    }

    // gtest builds a new fixture object for each test, so each gets its own directory, which is
    // removed when the object is destroyed after TearDown.
    QTemporaryDir m_dir;
    QtMessageHandler m_previous = nullptr;
};

// Two connectors; capacity group 0 offers mode 0 (one group) and mode 2 (two groups, the
// second the default).
const QByteArray kSwitchCard = R"(
<SubCard kind="input" modelId="0x1A01" name="Switch In" devices="0x7A51" slots="input mvr" switchable="1"
         showCapacity="1" capacityNames="2:UHD">
  <CardConnector index="0" type="3" margin="8"/>
  <CardConnector index="1" type="3" position="1" margin="88" printKey="5"/>
  <CapacityGroup id="0" position="378">
    <Capacity id="0" name="Two HD">
      <ConnectorGroup id="0" name="HDMI">
        <CardConnector index="0" type="3" capacity="0"/><CardConnector index="1" type="3" capacity="0"/>
      </ConnectorGroup>
    </Capacity>
    <Capacity id="2" name="One UHD">
      <ConnectorGroup id="0" name="HDMI 2.0"><CardConnector index="0" type="5" capacity="2"/></ConnectorGroup>
      <ConnectorGroup id="1" name="DP" default="1"><CardConnector index="0" type="6" capacity="2" workMode="1"/></ConnectorGroup>
    </Capacity>
  </CapacityGroup>
</SubCard>
)";

TEST_F(SubCardCatalogue, aDescribedCardCarriesItsConnectorsModesAndGroups)
{
    s_DeviceConfig before;
    before.modelId = 0x7A51;
    // The model lists card 0x1A01 itself, under a name that differs from the catalogue's "Switch
    // In". The name found after the read shows which of the two entries survived.
    before.inputSubCards = {{0x1A01, true, QStringLiteral("listed by hand")}};
    DeviceConfigManager::instance()->registerDeviceConfig(before);

    QString error;
    // The second card names two devices. 0x7A51 is registered already, while 0x7A52 is unknown
    // until its description is read at the end of the test, so both orders of loading are covered.
    ASSERT_TRUE(read(kSwitchCard + R"(<SubCard kind="output" modelId="0x2A01" name="Out" devices="0x7A51 0x7A52">
                                        <CardConnector index="0" type="3"/></SubCard>)",
                     error))
        << error.toStdString();
    EXPECT_TRUE(g_warnings.isEmpty()) << g_warnings.join('\n').toStdString();
    ConnectorConfig* catalogue = ConnectorConfig::instance();

    const s_SubCard* card = catalogue->findSubCardByModelId(0x1A01);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->name, "Switch In");
    EXPECT_TRUE(catalogue->isSubCardSwitch(0x1A01));
    EXPECT_TRUE(catalogue->isShowConnectorCapacity(0x1A01));
    EXPECT_EQ(catalogue->getCapacityStr(0x1A01, 2), "UHD");
    // capacityNames holds pairs of mode and label. "2:UHD" names mode 2 alone, so mode 0 falls
    // back to the default label "SL".
    EXPECT_EQ(catalogue->getCapacityStr(0x1A01, 0), "SL");
    ASSERT_EQ(card->cardConnectors.size(), 2);
    EXPECT_EQ(card->cardConnectors[1].margin, 88u);
    // The explicit printKey wins for connector 1. Connector 0 gives none and gets its index plus
    // one, 0 + 1 = 1.
    EXPECT_EQ(card->cardConnectors[1].printKeyNo, 5);
    EXPECT_EQ(card->cardConnectors[0].printKeyNo, 1) << "printed keys count from 1";
    // The connector kind comes from the card kind's record.
    EXPECT_EQ(card->connectorInfos[0].name, "HDMI");
    EXPECT_EQ(card->connectorInfos[0].cardType, int(CardInput));
    ASSERT_EQ(card->capacityGroups.size(), 1);
    EXPECT_EQ(card->capacityGroups[0].position, 378);

    const auto groups = catalogue->getCapacityGroup(0x1A01);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].position, 378);
    const auto modes = catalogue->getSubCardCapacitys(0x1A01, 0);
    // Modes are found by their id and not by their place in the file: ids 0 and 2 are kept with
    // the gap, so the second mode is reached with 2, not 1.
    EXPECT_EQ(modes.keys(), (QList<uchar>{0, 2}));
    EXPECT_EQ(modes[2].name, "One UHD");
    // The arguments narrow step by step: card, capacity group id, mode id. The next call adds the
    // connector group id as a fourth step.
    const auto connectorGroups = catalogue->getSubCardConnectorGroup(0x1A01, 0, 2);
    ASSERT_EQ(connectorGroups.size(), 2);
    // A group without a default attribute reads as 0, so a mode's default is whichever group says
    // so, here the second and not simply the first.
    EXPECT_EQ(connectorGroups[0].isDefault, 0);
    EXPECT_EQ(connectorGroups[1].isDefault, 1);
    EXPECT_EQ(connectorGroups[1].name, "DP");
    const auto dp = catalogue->getSubCardCardConnectors(0x1A01, 0, 2, 1);
    ASSERT_EQ(dp.size(), 1);
    // Connector 0 is type 3 in the card's own list but type 6 in this group. What a connector is
    // therefore depends on the chosen mode and group, and must be taken from here for a switchable
    // card.
    EXPECT_EQ(dp[0].connectorType, 6);
    EXPECT_EQ(dp[0].capacityMode, 2);
    EXPECT_EQ(dp[0].workMode, 1);
    EXPECT_EQ(catalogue->getSubCardCardConnectors(0x1A01, 0, 0, 0).size(), 2);
    // The card fits two slot lists, "input mvr", yet counts once here, because the catalogue's
    // lists go by the card's kind and not by its slots.
    EXPECT_EQ(catalogue->inputSubCards().size(), 1);
    EXPECT_EQ(catalogue->outputSubCards().size(), 1);

    // A description read before the catalogue gets its cards too; one it lists already
    // is kept as it is.
    const s_DeviceConfig* a = DeviceConfigManager::instance()->findDeviceConfigByID(0x7A51);
    ASSERT_TRUE(a);
    // Still one entry, so the catalogue did not add 0x1A01 a second time beside the listed one.
    ASSERT_EQ(a->inputSubCards.size(), 1);
    EXPECT_EQ(a->inputSubCards[0].cardName, "listed by hand");
    // The check for a card already listed works per slot list. 0x1A01 stood in the input list
    // only, so the multiviewer list still receives it, this time under the catalogue's name.
    ASSERT_EQ(a->mvrSlotSubCards.size(), 1);
    EXPECT_EQ(a->mvrSlotSubCards[0].CardName(), "Switch In");
    ASSERT_EQ(a->outputSubCards.size(), 1);
    EXPECT_EQ(a->outputSubCards[0].modelId, 0x2A01);

    // And one read after it.
    QDir().mkpath(m_dir.filePath("devices"));
    // QFile does not create parent directories, which is why the directory is made first. It also
    // keeps this file apart from cfg.xml, since the device manager is given a directory to read.
    QFile file(m_dir.filePath("devices/b.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<DeviceConfig modelId="0x7A52" name="B"/>)");
    file.close();
    ASSERT_TRUE(DeviceConfigManager::instance()->readConfig(m_dir.filePath("devices"), error)) << error.toStdString();
    const s_DeviceConfig* b = DeviceConfigManager::instance()->findDeviceConfigByID(0x7A52);
    ASSERT_TRUE(b);
    // 0x1A01 names only device 0x7A51, so this model gets no input card, while the output card
    // names both devices.
    EXPECT_TRUE(b->inputSubCards.isEmpty());
    ASSERT_EQ(b->outputSubCards.size(), 1);
    EXPECT_EQ(b->outputSubCards[0].cardName, "Out");
}

// Each bad sub-card sits between two good ones: it is left out whole with a warning that
// gives its line and the reason, and the card after it is still read.
TEST_F(SubCardCatalogue, aBadSubCardIsLeftOutWithAWarning)
{
    struct Case
    {
        const char* name;
        QByteArray subCard; // model id 0x1B01
        // Matched as a part of the warning, so a case can give just the words that tell its reason
        // from the others.
        const char* reason;
    };
    // The same element serves as a connector of the card and as a connector inside a group, since
    // both places use CardConnector.
    const QByteArray conn = R"(<CardConnector index="0" type="3"/>)";
    // One fault per row, most under model id 0x1B01. The duplicate row reuses 0x1A01, which the
    // warning prints in decimal: 0x1A01 = 4096 + 2560 + 1 = 6657. That row is an output card while
    // the first holder is an input card, so model ids are unique across kinds. In "0x7A51 many"
    // one bad word rejects the whole card, not just that word. The capacity 300 is refused where 2
    // is accepted; modes are keyed by uchar, which ends at 255.
    const std::vector<Case> cases = {
        {"unknown kind", R"(<SubCard kind="video" modelId="0x1B01"/>)", "without a known kind"},
        {"bad model id", R"(<SubCard kind="input" modelId="0x1B01Z"/>)", "bad value \"0x1B01Z\" of modelId"},
        {"no model id", R"(<SubCard kind="input"/>)", "missing or bad modelId"},
        {"connector without type", R"(<SubCard kind="input" modelId="0x1B01"><CardConnector index="0"/></SubCard>)",
         "missing type"},
        {"index twice", "<SubCard kind=\"input\" modelId=\"0x1B01\">" + conn + conn + "</SubCard>",
         "connector index 0 given twice"},
        {"bad device id", R"(<SubCard kind="input" modelId="0x1B01" devices="0x7A51 many"/>)", "of devices"},
        {"unknown slot list", R"(<SubCard kind="input" modelId="0x1B01" slots="input side"/>)", "of slots"},
        {"bad capacity label", R"(<SubCard kind="input" modelId="0x1B01" capacityNames="2"/>)", "of capacityNames"},
        {"same model twice", R"(<SubCard kind="output" modelId="0x1A01"/>)", "sub-card 6657 given twice"},
        {"switchable without modes", "<SubCard kind=\"input\" modelId=\"0x1B01\" switchable=\"1\">" + conn + "</SubCard>",
         "switchable sub-card without capacity modes"},
        {"bad value deep inside",
         "<SubCard kind=\"input\" modelId=\"0x1B01\">" + conn
             + R"(<CapacityGroup id="0"><Capacity id="1"><ConnectorGroup id="0">
                  <CardConnector index="0" type="3" capacity="300"/></ConnectorGroup></Capacity></CapacityGroup></SubCard>)",
         "bad value \"300\" of capacity"},
        {"empty connector group",
         "<SubCard kind=\"input\" modelId=\"0x1B01\">" + conn
             + R"(<CapacityGroup id="0"><Capacity id="1"><ConnectorGroup id="0"/></Capacity></CapacityGroup></SubCard>)",
         "connector group 0 has no connector"},
        {"two default groups",
         "<SubCard kind=\"input\" modelId=\"0x1B01\">" + conn + R"(<CapacityGroup id="0"><Capacity id="1">
                  <ConnectorGroup id="0" default="1">)" + conn + R"(</ConnectorGroup>
                  <ConnectorGroup id="1" default="1">)" + conn + R"(</ConnectorGroup></Capacity></CapacityGroup></SubCard>)",
         "capacity mode 1 has more than one default group"},
        {"mode without group",
         "<SubCard kind=\"input\" modelId=\"0x1B01\">" + conn
             + R"(<CapacityGroup id="0"><Capacity id="1"/></CapacityGroup></SubCard>)",
         "capacity mode 1 has no connector group"},
        {"capacity group twice",
         "<SubCard kind=\"input\" modelId=\"0x1B01\">" + conn
             + R"(<CapacityGroup id="0" position="10"/><CapacityGroup id="0" position="20"/></SubCard>)",
         "capacity group 0 given twice"},
        {"capacity group without id",
         "<SubCard kind=\"input\" modelId=\"0x1B01\">" + conn + R"(<CapacityGroup position="10"/></SubCard>)",
         "missing id"},
        {"capacity mode without id",
         "<SubCard kind=\"input\" modelId=\"0x1B01\">" + conn + R"(<CapacityGroup id="0"><Capacity name="x">
                  <ConnectorGroup id="0">)" + conn + R"(</ConnectorGroup></Capacity></CapacityGroup></SubCard>)",
         "missing id"},
        {"connector group without id",
         "<SubCard kind=\"input\" modelId=\"0x1B01\">" + conn + R"(<CapacityGroup id="0"><Capacity id="1">
                  <ConnectorGroup name="x">)" + conn + R"(</ConnectorGroup></Capacity></CapacityGroup></SubCard>)",
         "missing id"},
        {"bad connector after a good one in a group",
         "<SubCard kind=\"input\" modelId=\"0x1B01\">" + conn + R"(<CapacityGroup id="0"><Capacity id="1">
                  <ConnectorGroup id="0">)" + conn + R"(<CardConnector index="1" type="3" enabled="maybe"/>
                  </ConnectorGroup></Capacity></CapacityGroup></SubCard>)",
         "bad value \"maybe\" of enabled"},
        {"table names a connector the card lacks",
         "<SubCard kind=\"input\" modelId=\"0x1B01\">" + conn + R"(<CapacityGroup id="0"><Capacity id="1">
                  <ConnectorGroup id="0"><CardConnector index="0" type="3" position="4"/></ConnectorGroup>
                  </Capacity></CapacityGroup></SubCard>)",
         "names connector position 4, which the card lacks"},
    };
    // Fits 0x7A51 and has two connectors, so the checks below can tell that it was read in full
    // after the bad card was skipped.
    const QByteArray after = R"(<SubCard kind="output" modelId="0x2A01" devices="0x7A51"><CardConnector index="0" type="3"/>
                                <CardConnector index="1" type="3"/></SubCard>)";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every turn reads 0x1A01 and 0x2A01 again. Starting from an empty catalogue keeps a card
        // of the previous turn from standing in for one that this turn failed to read.
        ConnectorConfig::instance()->clear();
        g_warnings.clear();
        QString error;
        // A bad sub-card does not make the read fail: the result stays true and the reason goes to
        // the warnings instead of error.
        ASSERT_TRUE(read(kSwitchCard + c.subCard + "\n" + after + "\n", error)) << error.toStdString();
        // Exactly one, which also shows that the good cards on both sides raise nothing and that
        // one fault is not reported twice.
        ASSERT_EQ(g_warnings.size(), 1) << g_warnings.join('\n').toStdString();
        EXPECT_TRUE(g_warnings[0].startsWith("cfg.xml: line ")) << g_warnings[0].toStdString();
        EXPECT_TRUE(g_warnings[0].contains(c.reason)) << g_warnings[0].toStdString();
        ConnectorConfig* catalogue = ConnectorConfig::instance();
        EXPECT_FALSE(catalogue->findSubCardByModelId(0x1B01));
        // Several rows fail only after part of the capacity table has been parsed, so the tables
        // are checked as well as the card: a rejected card must leave no modes behind.
        EXPECT_TRUE(catalogue->getSubCardCapacitys(0x1B01, 0).isEmpty());
        // Three fits: the switch card as input and as multiviewer card, and the output card. The
        // row with "0x7A51 many" would make it four if the valid id were kept from a card that is
        // then rejected.
        EXPECT_TRUE(catalogue->subCardFits(0x7A51).size() == 3);
        ASSERT_TRUE(catalogue->findSubCardByModelId(0x1A01));
        // For the duplicate row this shows that the first card holding a model id is the one kept.
        EXPECT_EQ(catalogue->findSubCardByModelId(0x1A01)->name, "Switch In");
        ASSERT_TRUE(catalogue->findSubCardByModelId(0x2A01));
        EXPECT_EQ(catalogue->findSubCardByModelId(0x2A01)->cardConnectors.size(), 2);
        EXPECT_EQ(catalogue->inputSubCards().size(), 1);
        EXPECT_EQ(catalogue->outputSubCards().size(), 1);
    }

    // A file that is not well formed is still refused whole.
    QString error;
    // The text ends inside a tag, and read() still appends the closing root element after it. Here
    // the read returns false and the message arrives in error, in the same "file: line" form the
    // warnings use.
    EXPECT_FALSE(read(kSwitchCard + "<SubCard kind=\"input\" modelId=\"0x1B01\"><CardConnector", error));
    EXPECT_TRUE(error.startsWith("cfg.xml: line ")) << error.toStdString();
}

// What the product ships: every listed card is described, every card a device model is
// fitted with is listed, and each demo model can carry an input, an output and a
// multiviewer card that the multiviewer can be switched on on; the switchable input card
// offers two modes.
TEST_F(SubCardCatalogue, theShippedCatalogueDescribesTheCardsOfTheShippedModels)
{
    QString error;
    ASSERT_TRUE(ConnectorConfig::instance()->readConfig(kShare + "/config/KorvoConnectorCfg.xml", error))
        << error.toStdString();
    ASSERT_TRUE(DeviceConfigManager::instance()->readConfig(kShare + "/config/devices", error)) << error.toStdString();
    // Since a bad sub-card only causes a warning while both reads still succeed, this is the check
    // that catches a faulty entry in the shipped files.
    EXPECT_TRUE(g_warnings.isEmpty()) << g_warnings.join('\n').toStdString();
    ConnectorConfig* catalogue = ConnectorConfig::instance();
    QList<quint16> listed;
    // The kinds are walked as numbers 0 to 3 and cast, so a kind added to the enum is not covered
    // until this bound is raised.
    for (int kind = 0; kind < 4; ++kind)
        for (const s_SubCardEntry& entry : catalogue->subCards(ConnectorConfig::SubCardKind(kind))) {
            const s_SubCard* card = catalogue->findSubCardByModelId(entry.modelId);
            ASSERT_TRUE(card) << entry.modelId;
            EXPECT_FALSE(card->cardConnectors.isEmpty()) << entry.modelId;
            EXPECT_FALSE(card->name.isEmpty()) << entry.modelId;
            listed << entry.modelId;
        }
    // The checks below apply to the two demo models alone; other shipped models are passed over.
    for (const s_DeviceConfig& model : DeviceConfigManager::instance()->deviceModels()) {
        if (model.modelId != 0x7502 && model.modelId != 0x7506)
            continue;
        SCOPED_TRACE(model.modelId);
        EXPECT_FALSE(model.inputSubCards.isEmpty());
        EXPECT_FALSE(model.outputSubCards.isEmpty());
        EXPECT_FALSE(model.mvrSlotSubCards.isEmpty());
        // Pointers, so the three lists are walked in place without being copied.
        for (const auto* list : {&model.inputSubCards, &model.outputSubCards, &model.mvrSlotSubCards})
            for (const s_SubCardConfig& card : *list)
                EXPECT_TRUE(listed.contains(card.modelId)) << card.modelId;
        // The multiviewer is switched on only on a card of exactly four connectors, and
        // claims the connectors the model lists for it.
        for (const s_SubCardConfig& entry : model.mvrSlotSubCards) {
            const s_SubCard* card = catalogue->findSubCardByModelId(entry.modelId);
            ASSERT_TRUE(card) << entry.modelId;
            EXPECT_EQ(card->cardConnectors.size(), 4) << entry.modelId;
            // The first part of each pair is a connector's key on the card, the same key
            // cardConnectors is indexed by. A key the card does not have would leave the
            // multiviewer claiming a connector that is not there.
            for (const auto& connector : model.mvrConnectors)
                EXPECT_TRUE(card->cardConnectors.contains(connector.first)) << entry.modelId << " " << int(connector.first);
        }
    }
    // The outputs of one card get a name each: a drag and the screen's output list name
    // them by it.
    Device device(0x7506);
    for (const s_SubCardEntry& entry : catalogue->subCards(ConnectorConfig::OutputSubCards)) {
        const s_SubCard* card = catalogue->findSubCardByModelId(entry.modelId);
        // A set drops repeats, so equal sizes mean distinct names: four outputs of which two share
        // a name would give 3 against 4.
        QSet<QString> names;
        for (auto it = card->cardConnectors.cbegin(); it != card->cardConnectors.cend(); ++it)
            names << device.getOutputName(2, it->printKeyNo, it.key());
        EXPECT_EQ(names.size(), card->cardConnectors.size()) << entry.modelId;
    }
    const quint16 switchable = 0x1002;
    ASSERT_TRUE(catalogue->isSubCardSwitch(switchable));
    EXPECT_EQ(catalogue->getSubCardCapacitys(switchable, 0).size(), 2);
    // keys() returns a list of its own, which the loop keeps alive, so it does not matter that the
    // returned modes are a temporary. Each group of each mode must offer four connectors.
    for (const uchar mode : catalogue->getSubCardCapacitys(switchable, 0).keys())
        for (const s_ConnectorGroup& group : catalogue->getSubCardConnectorGroup(switchable, 0, mode))
            EXPECT_EQ(catalogue->getSubCardCardConnectors(switchable, 0, mode, group.id).size(), 4) << int(mode);
}


// The size range a connector kind offers is its input or its output range, found by the
// kind alone; a kind the catalogue lacks gives none and leaves the range as it was.
TEST_F(SubCardCatalogue, aConnectorKindGivesItsInputOrOutputSizeRange)
{
    ConnectorConfig* catalogue = ConnectorConfig::instance();
    // Fills just the fields the lookup needs. The records are registered directly, so this test
    // needs no file.
    const auto kind = [](CardType card, ConnectorType type, QSize inMin, QSize inMax, QSize outMin, QSize outMax) {
        s_ConnectorInfo info;
        info.cardType = card;
        info.connectorType = type;
        info.inputMinSize = inMin;
        info.inputMaxSize = inMax;
        info.outputMinSize = outMin;
        info.outputMaxSize = outMax;
        return info;
    };
    // All eight sizes of the two records differ, so a range taken from the wrong kind or the wrong
    // side cannot pass by chance.
    const s_ConnectorInfo hdmi = kind(CardInput, CT_HDMI14, {640, 480}, {1920, 1200}, {800, 600}, {2048, 1152});
    const s_ConnectorInfo dp = kind(CardOutput, CT_DP12, {320, 240}, {3840, 2160}, {1024, 768}, {4096, 2160});
    catalogue->registerConnectorInfo(hdmi);
    catalogue->registerConnectorInfo(dp);

    // Each kind is asked for both directions although one is registered for input cards and the
    // other for output cards. The isInput flag picks the range, not the card type of the record.
    const struct
    {
        ConnectorType type;
        bool isInput;
        QSize min;
        QSize max;
    } rows[] = {
        {CT_HDMI14, true, hdmi.inputMinSize, hdmi.inputMaxSize},
        {CT_HDMI14, false, hdmi.outputMinSize, hdmi.outputMaxSize},
        {CT_DP12, true, dp.inputMinSize, dp.inputMaxSize},
        {CT_DP12, false, dp.outputMinSize, dp.outputMaxSize},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << int(row.type) << (row.isInput ? " input" : " output"));
        // Declared anew for each row, so a lookup that wrote nothing could not pass on the values
        // of the row before.
        s_ResolutionRangeInfo range;
        ASSERT_TRUE(catalogue->findResolutionRangeInfo(row.type, range, row.isInput));
        EXPECT_EQ(range.minSize, row.min);
        EXPECT_EQ(range.maxSize, row.max);
    }

    // Four different small numbers that no registered range holds, so an overwritten or swapped
    // field would show.
    s_ResolutionRangeInfo untouched;
    untouched.minSize = QSize(1, 2);
    untouched.maxSize = QSize(3, 4);
    // CT_SDI is unknown here because SetUp emptied the catalogue and two other kinds were
    // registered. Callers can thus preset a fallback range and keep it when the result is false.
    EXPECT_FALSE(catalogue->findResolutionRangeInfo(CT_SDI, untouched, true));
    EXPECT_EQ(untouched.minSize, QSize(1, 2));
    EXPECT_EQ(untouched.maxSize, QSize(3, 4));
}

} // namespace
