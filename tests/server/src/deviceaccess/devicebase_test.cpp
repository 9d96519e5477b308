#include "linktestutil.h"

#include <pemocommontoolsinterface/pemo_tools.h>
#include <pemodeviceaccess/lancontroller.h>
#include <pemodeviceaccess/normalcomcontroller.h>
#include <pemodeviceaccess/usbcontroller.h>

#include <gtest/gtest.h>

namespace {

// A link with the base behaviour only, fed by hand.
class PlainLink : public DeviceBase
{
public:
    using DeviceBase::DeviceBase;
    int onAnalyze_recvDeviceData(const std::string& bytes) override
    {
        appendReceived(bytes);
        return notifyAccesser(1);
    }
    void open() override { setOpenState(true); }
    void close() override { setOpenState(false); }
    std::uint64_t read(std::string& out, std::uint64_t offset, std::uint64_t length) override
    {
        return takeReceived(out, offset, length);
    }
    int write(const std::string&, std::uint64_t, std::uint64_t) override { return 0; }
};

INTER_ST::CascadeData cascade(const std::string& key, const std::string& name, bool valid = true)
{
    INTER_ST::CascadeData data;
    data.linkPortDesc = "port@server";
    data.cascadeDeviceKey = key;
    data.deviceProductName = name;
    data.cascadeValid = valid;
    return data;
}

TEST(DeviceBase, newLinksStartWithTheirDefaults)
{
    const std::uint64_t before = PEMO_TOOLS::getCurMillisecond();
    PlainLink plain("port@server");
    LanController lan("127.0.0.1:5200@server");
    NormalComController com("/dev/null@server");
    USBController usb("USB.Port.1.Hub.1@server");
    EXPECT_EQ(plain.getLinkType(), INTER_ST::LINK_TYPE_NONE);
    EXPECT_EQ(lan.getLinkType(), INTER_ST::LINK_TYPE_LAN);
    EXPECT_EQ(usb.getLinkType(), INTER_ST::LINK_TYPE_USB);
    EXPECT_EQ(com.getLinkType(), INTER_ST::LINK_TYPE_COM);
    EXPECT_EQ(plain.getMaxHugePacketLen(), 256u);
    EXPECT_EQ(plain.getDevTimeOut(), 3000u);
    EXPECT_EQ(plain.getTryCheckConnectCount(), 0u);
    EXPECT_GE(plain.getLastReplyTime(), before);
    EXPECT_LE(plain.getLastReplyTime(), PEMO_TOOLS::getCurMillisecond());
    EXPECT_FALSE(plain.isOpen());
    EXPECT_EQ(plain.getLinkPortDesc(), "port@server");
}

TEST(DeviceBase, cascadeUpdatesReplaceInPlaceAndInvalidEntriesGo)
{
    PlainLink link("port@server");
    link.updateCascade(cascade("A", "first"));
    link.updateCascade(cascade("B", "second"));
    link.updateCascade(cascade("A", "first again"));
    std::list<INTER_ST::CascadeData> list;
    link.getCascadeList(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.front().deviceProductName, "first again");
    EXPECT_EQ(list.back().cascadeDeviceKey, "B");

    // A refresh keeps only what was stored again after the flags were cleared.
    link.setCascadeInfoInvaildFlag();
    link.updateCascade(cascade("B", "seen again"));
    link.clearInvaildCascadeInfo();
    link.getCascadeList(list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().deviceProductName, "seen again");

    link.setCascadeInfoInvaildFlag();
    link.clearInvaildCascadeInfo();
    EXPECT_TRUE(link.isCascadeListEmpty());
    EXPECT_EQ(link.getCascadeListSize(), 0u);
}

TEST(DeviceBase, readTakesWhatIsBufferedFromTheFront)
{
    PlainLink link("port@server");
    std::string out = "keep";
    EXPECT_EQ(link.read(out, 0, 10), 0u);
    EXPECT_EQ(out, "keep");

    // Two chunks that arrive before the user reads are read together.
    link.onAnalyze_recvDeviceData("abc");
    link.onAnalyze_recvDeviceData("defg");
    EXPECT_EQ(link.getReadBufferSize(), 7u);
    out.clear();
    EXPECT_EQ(link.read(out, 0, 5), 5u);
    EXPECT_EQ(out, "abcde");
    EXPECT_EQ(link.getReadBufferSize(), 2u) << "what was read has left the buffer";
    out.clear();
    EXPECT_EQ(link.read(out, 0, 100), 2u);
    EXPECT_EQ(out, "fg");
    EXPECT_EQ(link.getReadBufferSize(), 0u);
    EXPECT_EQ(link.read(out, 0, 100), 0u);

    // An offset past the bytes held takes nothing and leaves them for the next read.
    link.onAnalyze_recvDeviceData("hi");
    out = "keep";
    EXPECT_EQ(link.read(out, 3, 100), 0u);
    EXPECT_EQ(out, "keep");
    EXPECT_EQ(link.getReadBufferSize(), 2u);
    EXPECT_EQ(link.read(out, 0, 100), 2u);
    EXPECT_EQ(out, "hiep");
}

TEST(DeviceBase, bytesStayBufferedWhenTheAccesserIsGone)
{
    PlainLink link("port@server");
    {
        auto accesser = std::make_shared<LinkTest::CountingAccesser>();
        link.setDeviceAccesser(accesser);
        EXPECT_EQ(link.onAnalyze_recvDeviceData("xy"), 0);
    }
    EXPECT_EQ(link.onAnalyze_recvDeviceData("z"), 1);
    std::string out;
    EXPECT_EQ(link.read(out, 0, 10), 3u);
    EXPECT_EQ(out, "xyz");
}

} // namespace
