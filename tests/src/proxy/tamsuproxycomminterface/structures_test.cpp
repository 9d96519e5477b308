// The RPC structures: printed text, bytes on the wire, reading of odd input and the
// limits that bound what a peer can make the reader allocate or nest.

#include "tamsuproxycommon_types.h"
#include "tamsuproxyrequests_types.h"
#include "tamsuproxyresponses_types.h"

#include <tamsuproxycomminterface/rpclimits.h>

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/protocol/TProtocolException.h>
#include <thrift/transport/TBufferTransports.h>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

using namespace Tamsu::Proxy::Comm::Interface;
using apache::thrift::protocol::TBinaryProtocol;
using apache::thrift::protocol::TProtocolException;
using apache::thrift::protocol::TType;
using apache::thrift::transport::TMemoryBuffer;

namespace {

template <class T>
std::string printed(const T& value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

// Two digits per byte, high half first: 0xC3 gives 12 and 3, so "C3". The loop variable is
// unsigned because a signed char from 0x80 up would shift to a negative index into digits.
std::string hexOf(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    }
    return text;
}

// Gives the bare structure without a message header, so the bytes begin with the type of the first
// written field and end with the stop byte 00.
template <class T>
std::string wireOf(const T& value)
{
    auto buffer = std::make_shared<TMemoryBuffer>();
    TBinaryProtocol protocol(buffer);
    value.write(&protocol);
    return buffer->getBufferAsString();
}

// Bytes written by hand with the protocol's own calls, for input no structure writes.
std::string craft(const std::function<void(TBinaryProtocol&)>& body)
{
    // Nothing checks that the calls in body fit together, so it can also leave a structure
    // unfinished, as the oversized list below does.
    auto buffer = std::make_shared<TMemoryBuffer>();
    TBinaryProtocol protocol(buffer);
    body(protocol);
    return buffer->getBufferAsString();
}

// Reads under the limits of the RPC layer: string and container sizes go to the protocol, while
// the nesting limit comes with the transport's configuration. The value is not reset first, so
// callers can see which members a read leaves alone. COPY gives the buffer its own bytes, so the
// const_cast never leads to a write into the caller's string.
template <class T>
void readInto(T& value, const std::string& bytes)
{
    auto buffer = std::make_shared<TMemoryBuffer>(reinterpret_cast<uint8_t*>(const_cast<char*>(bytes.data())),
                                                  static_cast<uint32_t>(bytes.size()), TMemoryBuffer::COPY,
                                                  Tamsu::makeRpcConfiguration());
    TBinaryProtocol protocol(buffer, Tamsu::RpcLimits::kMaxStringSize, Tamsu::RpcLimits::kMaxContainerSize, false, true);
    value.read(&protocol);
}

} // namespace

TEST(RpcStructures, printedTextFollowsTheInterfaceRules)
{
    ST_OneDeviceInfoPort_Data port;
    port.m_strDeviceKey = "K1";
    ST_LanAdditionalInfo lan;
    lan.__set_m_strDeviceNetCardIp("10.0.0.2");
    // 40000 does not fit a signed 16-bit field; the cast keeps the bits, and 40000 - 65536 =
    // -25536 is what gets printed.
    lan.m_nCommunicationPort = static_cast<int16_t>(40000);
    ST_Cascade_Data unlinked;
    unlinked.m_linkType = static_cast<EN_LinkType::type>(-1);
    ST_OnePort_Request_Info writeCode;
    // An int8_t is streamed as a character, not as a number, hence the byte 0x01 here, 'd' for 100
    // and 'A' for 65 below.
    writeCode.m_nPackageRWType = 1;
    ST_ProtolDataDoing_Response progress;
    progress.m_process = 100;
    ST_ProtoData_ThirdGenerationComm frame;
    frame.m_sourceAddress = 65;
    ST_Register_Request login;
    login.m_userName = "operator";
    login.m_password = "secret";
    ST_UnRegister_Request logout;
    logout.m_password = "secret";

    struct Case {
        const char* what;
        std::string text;
        std::string expected;
    } cases[] = {
        {"unset optional, empty list and set", printed(port),
         "ST_OneDeviceInfoPort_Data(m_strDeviceKey=K1, m_deviceTypeCount=0, m_cascadelist=[], m_netCardList={}, "
         "m_strLinkPortDesc=, m_deviceLinkStatus=<null>)"},
        {"one optional set, port as 16-bit pattern", printed(lan),
         "ST_LanAdditionalInfo(m_strCommunicationIp=, m_nCommunicationPort=-25536, m_strSubnetMask=, m_strNetGateway=, "
         "m_strDeviceNetCardInterfaceName=<null>, m_strDeviceNetCardIp=10.0.0.2)"},
    };
    // The full text is compared, so field order, separators and brackets are fixed as well as the
    // values.
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, c.expected) << c.what;
    }

    // Rows for structures where one field matters. The comma or bracket that closes most parts
    // pins the end of the value: "m_linkType=-1," would not accept -10.
    struct Contains {
        const char* what;
        std::string text;
        std::string part;
    } parts[] = {
        {"link type by name", printed(ST_Cascade_Data()), "m_linkType=LAN"},
        {"optional protocol unset", printed(ST_Cascade_Data()), "m_communicationProtocol=<null>)"},
        {"link type outside the table", printed(unlinked), "m_linkType=-1,"},
        {"i8 write code as the byte 0x01", printed(writeCode), std::string("m_nPackageRWType=\x01)")},
        {"i8 progress 100 as 'd'", printed(progress), "m_process=d,"},
        {"i8 65 as 'A'", printed(frame), "m_sourceAddress=A,"},
        {"login password masked", printed(login), "m_userName=operator, m_password=******,"},
        {"logout password masked", printed(logout), "m_password=******,"},
    };
    for (const Contains& c : parts) {
        EXPECT_NE(c.text.find(c.part), std::string::npos) << c.what << ": " << c.text;
    }
    // Finding the mask does not rule out the password appearing elsewhere in the text, so the
    // whole of it is searched.
    EXPECT_EQ(printed(login).find("secret"), std::string::npos);
    EXPECT_EQ(printed(logout).find("secret"), std::string::npos);
}

TEST(RpcStructures, bytesOnTheWire)
{
    ST_Package_Response_Header plain;
    ST_Package_Response_Header emptyMessage;
    // The setter raises the __isset flag even for an empty string, so the field goes out with
    // length zero; the direct assignment to notMarked below leaves the flag down and the text
    // unsent.
    emptyMessage.__set_m_msg("");
    ST_Package_Response_Header notMarked;
    notMarked.m_msg = "hidden";
    ST_Package_Response_Header ack255;
    // 255 fits a 16-bit field, so it travels as 00FF. Fields 1 to 4 take 48 hex digits (14 + 14 +
    // 10 + 10), which is why the row cuts ten digits from position 48: type, field number and
    // value of field 5.
    ack255.m_ackResult = 255;
    ST_ExitPemoServer exitRequest;
    exitRequest.m_clientKey = "K";
    ST_Register_Request login;
    login.m_client_port = static_cast<int16_t>(50000);
    ST_OneDeviceInfoPort_Data cards;
    // Inserted as b, a but held in a std::set, which iterates in order, so 61 comes before 62 in
    // the expected bytes.
    cards.m_netCardList = {"b", "a"};
    ST_ProtolDataFile_Response fileReply;
    fileReply.m_bIsSubPackageOfCombination = 1; // not through the setter: stays off the wire

    // Each field is a type byte, a two-byte field number and its value. The closing stop byte is
    // left off so that a row can append either it or a further field.
    const std::string header = "080001000000000B000200000000060003000006000400000600050000";
    struct Case {
        const char* what;
        std::string wire;
        std::string expected;
    } cases[] = {
        {"default header: fields 1-5, no 6", hexOf(wireOf(plain)), header + "00"},
        {"message set empty through the setter", hexOf(wireOf(emptyMessage)), header + "0B00060000000000"},
        {"message stored without the setter", hexOf(wireOf(notMarked)), header + "00"},
        {"ack 255 stays positive", hexOf(wireOf(ack255)).substr(48, 10), "06000500FF"},
        {"exit request", hexOf(wireOf(exitRequest)), "0B000100000001" "4B" "00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.wire, c.expected) << c.what;
    }
    // These structures have more fields than the one of interest, so just its bytes are searched
    // for, with type and number in front to tie the value to its field.
    EXPECT_NE(hexOf(wireOf(login)).find("060006C350"), std::string::npos) << "port 50000 as i16 -15536";
    EXPECT_NE(hexOf(wireOf(cards)).find("0E0004" "0B00000002" "0000000161" "0000000162"), std::string::npos)
        << "set written in ascending order";
    EXPECT_EQ(hexOf(wireOf(fileReply)).find("030005"), std::string::npos);
}

TEST(RpcStructures, readingSkipsWhatItDoesNotKnowAndKeepsWhatIsAbsent)
{
    // Field 2 of ST_ComAdditionalInfo arrives as a string, and an unknown field 7 sits
    // between the two declared ones; the object held values before.
    const std::string odd = craft([](TBinaryProtocol& p) {
        // The binary protocol does not write structure or field names, so "x" and the empty names
        // here have no effect on the bytes; type and number alone identify a field.
        p.writeStructBegin("x");
        p.writeFieldBegin("", apache::thrift::protocol::T_STRING, 1);
        p.writeString(std::string("COM3"));
        p.writeFieldEnd();
        // The reader has to skip this by its type, exactly four bytes, or it would not find field
        // 2 after it.
        p.writeFieldBegin("", apache::thrift::protocol::T_I32, 7);
        p.writeI32(99);
        p.writeFieldEnd();
        p.writeFieldBegin("", apache::thrift::protocol::T_STRING, 2);
        p.writeString(std::string("fast"));
        p.writeFieldEnd();
        p.writeFieldStop();
        p.writeStructEnd();
    });
    ST_ComAdditionalInfo com;
    // A value set beforehand shows that the mismatched field neither overwrites nor clears the
    // member; the lowered __isset flag shows that the value was kept, not read.
    com.m_nBaudRate = 115200;
    readInto(com, odd);
    EXPECT_EQ(com.m_strComName, "COM3");
    EXPECT_EQ(com.m_nBaudRate, 115200);
    EXPECT_FALSE(com.__isset.m_nBaudRate);

    // Field 5 of the image request does not exist; a header arriving as field 1 of the
    // exit request is skipped; a set with equal strings keeps one.
    const std::string withField5 = craft([](TBinaryProtocol& p) {
        p.writeStructBegin("x");
        p.writeFieldBegin("", apache::thrift::protocol::T_BOOL, 5);
        p.writeBool(true);
        p.writeFieldEnd();
        p.writeFieldBegin("", apache::thrift::protocol::T_BYTE, 7);
        // Sits behind the unknown field, so reading 4 proves that the skip ended at the right
        // byte.
        p.writeByte(4);
        p.writeFieldEnd();
        p.writeFieldStop();
        p.writeStructEnd();
    });
    ST_ProtolDataImage_Request image;
    readInto(image, withField5);
    EXPECT_EQ(image.m_nImageFormat, 4);
    EXPECT_FALSE(image.m_bIsRegisterAddrSelfIncreasing);

    ST_ExitPemoServer exitRequest;
    readInto(exitRequest, craft([](TBinaryProtocol& p) {
                 p.writeStructBegin("x");
                 p.writeFieldBegin("", apache::thrift::protocol::T_STRUCT, 1);
                 // The nested structure brings its own stop byte. The reader must walk through it
                 // to its end; taking that stop for the outer one would leave bytes behind.
                 ST_Package_Request_Header().write(&p);
                 p.writeFieldEnd();
                 p.writeFieldStop();
                 p.writeStructEnd();
             }));
    EXPECT_TRUE(exitRequest.m_clientKey.empty());

    ST_Register_Request login;
    readInto(login, craft([](TBinaryProtocol& p) {
                 p.writeStructBegin("x");
                 p.writeFieldBegin("", apache::thrift::protocol::T_SET, 5);
                 // The header announces three elements as sent; the set holds two after the
                 // repeated address is dropped, so the count on the wire is not the resulting
                 // size.
                 p.writeSetBegin(apache::thrift::protocol::T_STRING, 3);
                 p.writeString(std::string("10.0.0.9"));
                 p.writeString(std::string("10.0.0.1"));
                 p.writeString(std::string("10.0.0.9"));
                 p.writeSetEnd();
                 p.writeFieldEnd();
                 p.writeFieldStop();
                 p.writeStructEnd();
             }));
    EXPECT_EQ(login.m_client_ipSet, (std::set<std::string>{"10.0.0.1", "10.0.0.9"}));

    ST_Cascade_Data unlinked;
    // An enum travels as a 32-bit integer and is not checked against its named values on reading,
    // so -1 survives the round trip.
    unlinked.m_linkType = static_cast<EN_LinkType::type>(-1);
    ST_Cascade_Data back;
    readInto(back, wireOf(unlinked));
    EXPECT_EQ(static_cast<int>(back.m_linkType), -1);
}

TEST(RpcStructures, peerCannotNestOrSizeWithoutBound)
{
    // Nesting beyond the recursion limit, hidden in a field the reader skips.
    const std::string deep = craft([](TBinaryProtocol& p) {
        // Four levels beyond the limit, each an unknown field 99 holding the next structure, so
        // the depth has to be counted while skipping, not just while reading declared fields.
        const int levels = Tamsu::RpcLimits::kRecursionLimit + 4;
        for (int i = 0; i < levels; ++i) {
            p.writeStructBegin("x");
            p.writeFieldBegin("", apache::thrift::protocol::T_STRUCT, 99);
        }
        p.writeStructBegin("x");
        p.writeFieldStop();
        p.writeStructEnd();
        // Closes every level with its stop byte, so the input is well formed and its depth is the
        // one reason to refuse it.
        for (int i = 0; i < levels; ++i) {
            p.writeFieldEnd();
            p.writeFieldStop();
            p.writeStructEnd();
        }
    });
    ST_Cascade_Data cascade;
    try {
        readInto(cascade, deep);
        FAIL() << "deep nesting was read";
    } catch (const TProtocolException& e) {
        EXPECT_EQ(e.getType(), TProtocolException::DEPTH_LIMIT);
    }

    // A list header that claims more elements than the container limit.
    const std::string huge = craft([](TBinaryProtocol& p) {
        p.writeStructBegin("x");
        p.writeFieldBegin("", apache::thrift::protocol::T_LIST, 1);
        // The input ends after the list header. The count alone must cause the refusal: a reader
        // that went on to the elements would run out of data and raise a transport exception,
        // which the catch below does not take.
        p.writeListBegin(apache::thrift::protocol::T_STRUCT, Tamsu::RpcLimits::kMaxContainerSize + 1);
    });
    ST_Device_List list;
    try {
        readInto(list, huge);
        FAIL() << "oversized list was read";
    } catch (const TProtocolException& e) {
        EXPECT_EQ(e.getType(), TProtocolException::SIZE_LIMIT);
    }
    // Still empty, so no elements were allocated on the strength of the claimed count.
    EXPECT_TRUE(list.m_list_deviceData.empty());
}
