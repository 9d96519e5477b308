// The values of the configuration files at their bounds: a number is taken up to the
// largest its field holds and refused one beyond, sizes and connector pairs likewise; and
// a described sub-card's connectors take the connector kind record that fits them.
#include <model/connectorconfig.h>
#include <model/deviceconfigmanager.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Model;

namespace {

// Small XML texts are written into a temporary folder, read through the two configuration
// singletons, and the resulting records looked up by id or type. A row of a test table states the
// input and whether it is taken; a refused value must leave no record behind. Both singletons
// outlive a test, so their content is shared state: the fixture empties them around each test,
// readDevice() empties the device manager before it reads, and readCatalogue() leaves earlier
// connector records to its caller.
class ConfigReaderValues : public ::testing::Test
{
protected:
    // Records left by another test would satisfy a lookup that should fail. The fatal check on the
    // folder comes last; when it fails, gtest skips the test body but still runs TearDown().
    void SetUp() override
    {
        ConnectorConfig::instance()->clear();
        DeviceConfigManager::instance()->clear();
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override
    {
        ConnectorConfig::instance()->clear();
        DeviceConfigManager::instance()->clear();
    }

    // The name may contain a subfolder, as in "devices/m.xml". False means the file could not be
    // opened or took fewer bytes than given. The QFile is closed on return, so the text has
    // reached the file before a reader opens it.
    bool write(const QString& name, const QByteArray& bytes)
    {
        // QFile::open() creates no folders, so the parent path has to exist first.
        QDir().mkpath(QFileInfo(m_dir.filePath(name)).absolutePath());
        QFile file(m_dir.filePath(name));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }

    // One device description of model 0x7701 with these attributes on a child element.
    bool readDevice(const QByteArray& attributes, QString& error)
    {
        QDir(m_dir.filePath("devices")).removeRecursively();
        if (!write("devices/m.xml", "<DeviceConfig modelId=\"0x7701\" name=\"M\"><Values " + attributes + "/></DeviceConfig>"))
            return false;
        // Rows share the model id 0x7701: a record from an accepted row must not be found after a
        // refused one.
        DeviceConfigManager::instance()->clear();
        return DeviceConfigManager::instance()->readConfig(m_dir.filePath("devices"), error);
    }

    // Overwrites cfg.xml but does not clear ConnectorConfig. A test that reads more than once
    // either uses a new connector type per read or calls clear() itself.
    bool readCatalogue(const QByteArray& body, QString& error)
    {
        if (!write("cfg.xml", "<ConnectorConfig>\n" + body + "</ConnectorConfig>\n"))
            return false;
        return ConnectorConfig::instance()->readConfig(m_dir.filePath("cfg.xml"), error);
    }

    // Made anew for each test with the fixture object and deleted with its content when that
    // object goes.
    QTemporaryDir m_dir;
};

// A row passes through readDevice() and is then looked up by model id. One bad attribute refuses
// the whole description: the read answers false, no record exists and the error begins with the
// bare file name.
TEST_F(ConfigReaderValues, numbersPairsAndSizesAreTakenUpToTheirBoundsOnly)
{
    using Check = std::function<bool(const s_DeviceConfig&)>;
    // An empty value is judged by the kind of field: the pair list takes it as no pairs, while a
    // number and the single pair refuse it. Hexadecimal is taken with either case of prefix and
    // digits and with spaces around it, so " 0X0a " gives 10. An attribute the reader does not
    // know is passed over.
    const struct
    {
        const char* attributes;
        bool taken;
        // Left empty in refused rows. Calling an empty std::function throws, so the loop calls it
        // for taken rows alone.
        Check check;
    } cases[] = {
        {"echoRows=\"255\"", true, [](const s_DeviceConfig& c) { return c.echoRows == 255; }},
        {"echoRows=\"0xFF\"", true, [](const s_DeviceConfig& c) { return c.echoRows == 255; }},
        {"echoRows=\" 0X0a \"", true, [](const s_DeviceConfig& c) { return c.echoRows == 10; }},
        {"echoRows=\"0\"", true, [](const s_DeviceConfig& c) { return c.echoRows == 0; }},
        {"echoRows=\"256\"", false, {}},
        {"echoRows=\"0x100\"", false, {}},
        {"echoRows=\"0x\"", false, {}},
        {"echoRows=\"-1\"", false, {}},
        {"echoRows=\"\"", false, {}},
        {"echoPort=\"65535\"", true, [](const s_DeviceConfig& c) { return c.echo.port == 65535; }},
        {"echoPort=\"65536\"", false, {}},
        {"mvrOpenStatus=\"-3\"", true, [](const s_DeviceConfig& c) { return c.mvrOpenStatus == -3; }},
        {"mvrOpenStatus=\"open\"", false, {}},
        {"mvrConnectors=\"1:4  255:0\"", true,
         [](const s_DeviceConfig& c) {
             // The two spaces between the pairs yield no empty pair in the middle, and the pairs
             // keep the order of the text.
             return c.mvrConnectors
                    == (QList<QPair<quint8, quint8>>{qMakePair(quint8(1), quint8(4)), qMakePair(quint8(255), quint8(0))});
         }},
        {"mvrConnectors=\"\"", true, [](const s_DeviceConfig& c) { return c.mvrConnectors.isEmpty(); }},
        {"mvrConnectors=\"1:256\"", false, {}},
        {"mvrConnectors=\"1:4 2\"", false, {}},
        {"mvrConnectors=\"1:4:5\"", false, {}},
        {"auxOutputConnectors=\"1:\"", false, {}},
        {"mvrDisabledConnector=\"3:2\"", true,
         [](const s_DeviceConfig& c) { return c.mvrDisabledConnector == qMakePair(quint8(3), quint8(2)); }},
        {"mvrDisabledConnector=\"\"", false, {}},
        {"layerCrop=\"yes\"", false, {}},
        {"layerCrop=\"0\" unknownField=\"anything\"", true, [](const s_DeviceConfig& c) { return !c.layerCrop; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        QString error;
        EXPECT_EQ(readDevice(c.attributes, error), c.taken) << error.toStdString();
        const s_DeviceConfig* config = DeviceConfigManager::instance()->findDeviceConfigByID(0x7701);
        // Fatal on a mismatch, because the check below dereferences the pointer.
        ASSERT_EQ(config != nullptr, c.taken);
        if (c.taken) {
            EXPECT_TRUE(c.check(*config));
        } else {
            EXPECT_TRUE(error.startsWith("m.xml: bad value ")) << error.toStdString();
        }
    }
    // The model id takes all 16 bits.
    QString error;
    // A folder of its own keeps m.xml out of this read. The element has neither a name nor child
    // values, so the model id alone is enough for a record.
    ASSERT_TRUE(write("top/t.xml", "<DeviceConfig modelId=\"0xFFFF\"/>"));
    EXPECT_TRUE(DeviceConfigManager::instance()->readConfig(m_dir.filePath("top"), error)) << error.toStdString();
    EXPECT_TRUE(DeviceConfigManager::instance()->findDeviceConfigByID(0xFFFF));
}

TEST_F(ConfigReaderValues, sizesAndStandardsAreTakenUpToTheirBoundsOnly)
{
    const struct
    {
        const char* attribute;
        bool taken;
        QSize frame;
    } cases[] = {
        {"frame=\"100000x1\"", true, QSize(100000, 1)},
        {"frame=\"100001x1\"", false, {}},
        {"frame=\"1920x\"", false, {}},
        {"frame=\"1x2x3\"", false, {}},
        {"standards=\"1920x1080@60@50\"", false, {}},
        {"standards=\"1920x1080@\"", false, {}},
    };
    // Raised before use, so the six rows take types 41 to 46. The catalogue is not cleared between
    // them, and a type of its own keeps a refused row from finding an earlier row's record. Type
    // 60 below stays clear of that range.
    int type = 40;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attribute);
        ++type;
        QString error;
        EXPECT_EQ(readCatalogue("<Connector card=\"1\" type=\"" + QByteArray::number(type) + "\" " + c.attribute + "/>\n", error),
                  c.taken)
            << error.toStdString();
        s_ConnectorInfo info;
        ASSERT_EQ(ConnectorConfig::instance()->findConnectorInfo(CardInput, ConnectorType(type), info), c.taken);
        if (c.taken) {
            EXPECT_EQ(info.frameSize, c.frame);
        } else {
            EXPECT_TRUE(error.contains("bad value")) << error.toStdString();
        }
    }
    // Standards at the largest size and rate.
    QString error;
    ASSERT_TRUE(readCatalogue("<Connector card=\"1\" type=\"60\" standards=\"1920x1080@60 100000x100000@99999\"/>\n", error))
        << error.toStdString();
    s_ConnectorInfo info;
    ASSERT_TRUE(ConnectorConfig::instance()->findConnectorInfo(CardInput, ConnectorType(60), info));
    // Fatal, since the second standard is indexed next.
    ASSERT_EQ(info.standards.size(), 2);
    EXPECT_EQ(info.standards[1].width, 100000);
    EXPECT_EQ(info.standards[1].height, 100000);
    EXPECT_FLOAT_EQ(info.standards[1].rate, 99999.0f);
}

// A card connector takes the record of its own card kind and connector type; without one
// the slot connectors' record of that type; without either a bare record of its kinds.
// Input and expansion cards are input cards, output and AUX cards output cards.
TEST_F(ConfigReaderValues, aCardConnectorTakesTheConnectorKindRecordThatFitsIt)
{
    QString error;
    // The gaps decide the results: type 6 has a slot and an output record but no input record, and
    // type 9 has none. Connector 1 of card 0x1C01 therefore falls back to "slot DP", while
    // connector 1 of 0x1C03 gets "output DP" although the slot record exists too.
    ASSERT_TRUE(readCatalogue(R"(<Connector card="0" type="3" name="slot HDMI"/>
<Connector card="1" type="3" name="input HDMI"/>
<Connector card="0" type="6" name="slot DP"/>
<Connector card="2" type="6" name="output DP"/>
<Connector card="2" type="3" name="output HDMI"/>
<SubCard kind="input" modelId="0x1C01"><CardConnector index="0" type="3"/><CardConnector index="1" type="6"/>
  <CardConnector index="2" type="9"/></SubCard>
<SubCard kind="expansion" modelId="0x1C02"><CardConnector index="0" type="3"/></SubCard>
<SubCard kind="output" modelId="0x1C03"><CardConnector index="0" type="3"/><CardConnector index="1" type="6"/></SubCard>
<SubCard kind="aux" modelId="0x1C04"><CardConnector index="0" type="6"/></SubCard>
)",
                              error))
        << error.toStdString();
    const struct
    {
        quint16 card;
        uchar index;
        const char* name;
        int cardType;
        int connectorType;
    } cases[] = {
        {0x1C01, 0, "input HDMI", CardInput, 3},  {0x1C01, 1, "slot DP", CardSlotConnector, 6},
        {0x1C01, 2, "", CardInput, 9},            {0x1C02, 0, "input HDMI", CardInput, 3},
        {0x1C03, 0, "output HDMI", CardOutput, 3}, {0x1C03, 1, "output DP", CardOutput, 6},
        {0x1C04, 0, "output DP", CardOutput, 6},
    };
    for (const auto& c : cases) {
        // The index is a uchar and would be streamed as a character, so it is cast to print as a
        // number.
        SCOPED_TRACE(::testing::Message() << c.card << " connector " << int(c.index));
        const s_SubCard* card = ConnectorConfig::instance()->findSubCardByModelId(c.card);
        ASSERT_TRUE(card);
        // Checked separately because an empty name is a valid result here: connector 2 of 0x1C01
        // expects one.
        ASSERT_TRUE(card->connectorInfos.contains(c.index));
        const s_ConnectorInfo& info = card->connectorInfos[c.index];
        EXPECT_EQ(info.name, c.name);
        EXPECT_EQ(info.cardType, c.cardType);
        EXPECT_EQ(info.connectorType, c.connectorType);
    }
}

// Capacity labels are "number:label" pairs: a number beyond a byte or no number, or no
// label, leaves the sub-card out.
TEST_F(ConfigReaderValues, capacityLabelsNeedANumberAndALabel)
{
    const struct
    {
        const char* names;
        bool taken;
    } cases[] = {
        {"0:1080p 255:8K", true}, {"", true},        {"2:", false},  {":UHD", false},
        {"x:UHD", false},         {"256:UHD", false}, {"2:UHD 3:", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names);
        // All rows reuse model id 0x1D01, so the card of the row before has to go first.
        ConnectorConfig::instance()->clear();
        QString error;
        // Unlike a bad number or size, a bad label does not fail the read: it still answers true
        // and just the sub-card is missing. One bad pair is enough, as "2:UHD 3:" shows.
        ASSERT_TRUE(readCatalogue(QByteArray("<SubCard kind=\"input\" modelId=\"0x1D01\" capacityNames=\"") + c.names
                                      + "\"><CardConnector index=\"0\" type=\"3\"/></SubCard>\n",
                                  error))
            << error.toStdString();
        const s_SubCard* card = ConnectorConfig::instance()->findSubCardByModelId(0x1D01);
        EXPECT_EQ(card != nullptr, c.taken);
        EXPECT_EQ(ConnectorConfig::instance()->inputSubCards().size(), c.taken ? 1 : 0);
    }
    // The last row was refused and left no card, so one with good labels is read again for the
    // label lookup.
    ConnectorConfig::instance()->clear();
    QString error;
    ASSERT_TRUE(readCatalogue("<SubCard kind=\"input\" modelId=\"0x1D01\" capacityNames=\"0:1080p 255:8K\">"
                              "<CardConnector index=\"0\" type=\"3\"/></SubCard>\n",
                              error));
    EXPECT_EQ(ConnectorConfig::instance()->getCapacityStr(0x1D01, 0), "1080p");
    EXPECT_EQ(ConnectorConfig::instance()->getCapacityStr(0x1D01, 255), "8K");
}

} // namespace
