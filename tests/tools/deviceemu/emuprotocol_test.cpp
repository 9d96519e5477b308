// The emulator's frame handling against the server's own analysers: every request
// kind built by the facade is answered by the emulated device and the answer is
// matched by the facade again.

#include <deviceemu/emuprotocol.h>
#include <pemoserverprotoanalyze/protostub.h>

#include <gtest/gtest.h>

namespace {

using DeviceEmu::DeviceState;

// Byte i is (i * 13 + seed) mod 256, so seed 1 gives 1, 14, 27 and so on. As 13 is odd, the bytes
// run through 256 different values before they repeat; another seed gives other bytes at the same
// offsets, which tells one test block from the next.
std::string pattern(std::size_t size, unsigned seed)
{
    std::string out(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        out[i] = static_cast<char>((i * 13 + seed) & 0xFF);
    return out;
}

// validLength goes in apart from the data because the two differ by kind: a read names a length
// and carries no payload, and the file writes below pass 0 and let the data speak for itself.
INTER_ST::ThirdGenerationCommRequest_Data request(std::uint8_t code, std::uint32_t reg, std::uint64_t validLength,
                                                  const std::string& data = {}, std::uint8_t destination = 0)
{
    INTER_ST::ThirdGenerationCommRequest_Data r;
    r.code = code;
    r.sourceAddress = 0xFE;
    r.destinationAddress = destination;
    r.boardAddress = {0, 0};
    // Least significant byte first: register 0x30000 becomes 00 00 03 00.
    r.registerUnitAddress = {static_cast<std::uint8_t>(reg), static_cast<std::uint8_t>(reg >> 8),
                             static_cast<std::uint8_t>(reg >> 16), static_cast<std::uint8_t>(reg >> 24)};
    r.validDataLength = validLength;
    r.data.assign(data.begin(), data.end());
    return r;
}

// Extended header: PacketSum 1, a command byte at header offset 2, E further bytes.
std::string extendedHeader(const std::string& further = {})
{
    std::string h(18, '\0');
    h[2] = 0x21;
    h[3] = 1;
    // The count fits one byte, so further may hold at most 255 bytes. With "\x01\x02" it is 2 and
    // the whole header is 20 bytes long.
    h[17] = static_cast<char>(further.size());
    return h + further;
}

// Each test gets a fresh fixture, so device memory and facade state never carry over from one test
// to another. Within a test both persist across transfers, which is how a read finds what an
// earlier write stored.
class EmulatorAgainstFacade : public ::testing::Test
{
protected:
    // Frames the request, lets the device answer each frame and feeds the answers back.
    // Returns the number of frames that were matched.
    std::size_t transfer(const std::string& tag, em_RequestType kind, INTER_ST::ThirdGenerationCommRequest_Data r,
                         std::uint64_t maxPerFrame)
    {
        std::list<ST_MSGToHardDriver> frames;
        // The facade cuts the request into as many frames as maxPerFrame demands; the callers
        // check that number through the return value.
        EXPECT_EQ(stub.analyze_ClientData(maxPerFrame, tag, kind, &r, frames, {}, true, 0, false), PROTO_ANALYZE_OK);
        std::size_t matched = 0;
        for (const auto& frame : frames) {
            DeviceEmu::RequestRecord record;
            const auto reply = state->answerRequest(*frame.data, DeviceEmu::ProtocolMode::Auto, record);
            EXPECT_TRUE(record.checksumOk);
            EXPECT_EQ(record.extended, tag == "3rdKorvo-proto");
            // The facade needs the sent frame beside the reply to match the two. A missing answer
            // just leaves matched behind, which the check after the loop reports.
            if (reply && stub.analyze_DeviceData(tag, kind, *reply, frame) == PROTO_ANALYZE_OK)
                ++matched;
            // Receive state is dropped before the next frame's answer comes in. The collected
            // reply package outlives this, since replyData reads it after the loop has ended.
            stub.clearRecvDeviceData();
        }
        EXPECT_EQ(matched, frames.size());
        return matched;
    }
    // The package is dereferenced unchecked, so call this only after a transfer with the same tag.
    std::string replyData(const std::string& tag)
    {
        const auto reply = stub.getReplyPackage(tag);
        return std::string(reply->data.begin(), reply->data.end());
    }

    // Two identities make destinations 0 and 1 valid. A test that needs other identities replaces
    // the whole state before its first transfer.
    std::unique_ptr<DeviceState> state = std::make_unique<DeviceState>(std::vector<DeviceEmu::CascadeIdentity>(2));
    ProtoStub stub;
};

TEST_F(EmulatorAgainstFacade, thirdGenerationRegistersAndFilesRoundTrip)
{
    const std::string bytes = pattern(300, 1);
    // 300 bytes at 128 per frame: 128 + 128 + 44, so three frames.
    EXPECT_EQ(transfer("3rd-proto", REQUEST_TYPE_WRITE_REGISTER, request(1, 0x2000, bytes.size(), bytes), 128), 3u);
    EXPECT_EQ(state->readMemory(0, 0x2000, bytes.size()), bytes);
    EXPECT_EQ(transfer("3rd-proto", REQUEST_TYPE_READ_REGISTER, request(0, 0x2000, bytes.size()), 128), 3u);
    EXPECT_EQ(replyData("3rd-proto"), bytes);

    const std::string file = pattern(70000, 2); // crosses a memory page
    // 68 full frames carry 69632 bytes and the 69th the last 368.
    EXPECT_EQ(transfer("3rd-proto", REQUEST_TYPE_WRITE_FILE, request(1, 0x30000, 0, file), 1024), 69u);
    EXPECT_EQ(state->readMemory(0, 0x30000, file.size()), file);
    EXPECT_EQ(transfer("3rd-proto", REQUEST_TYPE_READ_FILE, request(0, 0x30000, file.size()), 1024), 69u);
    EXPECT_EQ(replyData("3rd-proto"), file);

    // The second device of the cascade has registers of its own.
    EXPECT_EQ(transfer("3rd-proto", REQUEST_TYPE_WRITE_REGISTER, request(1, 0x2000, 2, "zz", 1), 128), 1u);
    EXPECT_EQ(state->readMemory(1, 0x2000, 2), "zz");
    // The write to device 1 used the same register number, so device 0 must still hold its first
    // two pattern bytes.
    EXPECT_EQ(state->readMemory(0, 0x2000, 2), bytes.substr(0, 2));
}

TEST_F(EmulatorAgainstFacade, extendedRegistersFilesAndPicturesRoundTrip)
{
    const std::string payload = pattern(40, 3);
    const std::string header = extendedHeader("\x01\x02");
    EXPECT_EQ(transfer("3rdKorvo-proto", REQUEST_TYPE_WRITE_REGISTER,
                       request(1, 0x500, header.size() + payload.size(), header + payload), 1024),
              1u);
    // The lengths passed count header and payload (20 + 40 = 60), but only the payload lands in
    // memory, starting at the register itself.
    EXPECT_EQ(state->readMemory(0, 0x500, payload.size()), payload);
    EXPECT_EQ(transfer("3rdKorvo-proto", REQUEST_TYPE_READ_REGISTER,
                       request(0, 0x500, header.size() + payload.size(), header), 1024),
              1u);
    const std::string data = replyData("3rdKorvo-proto");
    // The reply to an extended read repeats the request's header ahead of the payload, so the two
    // are compared apart.
    EXPECT_EQ(data.substr(0, header.size()), header);
    EXPECT_EQ(data.substr(header.size()), payload);

    const std::string file = pattern(3000, 4);
    // 3000 bytes at 256 per frame fill 11 frames and leave 184 bytes for a twelfth. The file write
    // takes one frame more than that; the picture write below, with the same bytes, does not.
    EXPECT_EQ(transfer("3rdKorvo-proto", REQUEST_TYPE_WRITE_FILE, request(1, 0x8000, 0, header + file), 256), 13u);
    EXPECT_EQ(state->readMemory(0, 0x8000, file.size()), file);
    EXPECT_EQ(transfer("3rdKorvo-proto", REQUEST_TYPE_WRITE_IMAGE, request(1, 0x9000, 0, header + file), 256), 12u);
    EXPECT_EQ(state->readMemory(0, 0x9000, file.size()), file);
    // The length again includes the header: 18 + 100 asks for the first 100 bytes of the file.
    EXPECT_EQ(transfer("3rdKorvo-proto", REQUEST_TYPE_READ_FILE, request(0, 0x8000, 18 + 100, std::string(18, '\0')),
                       1024),
              1u);
    EXPECT_EQ(replyData("3rdKorvo-proto").substr(18), file.substr(0, 100));
}

TEST_F(EmulatorAgainstFacade, theFindersQueriesGetTheDeviceIdentity)
{
    DeviceEmu::CascadeIdentity identity;
    identity.modelId = 0x01AB;
    identity.maxHugePacketLen = 0x0400;
    identity.serial = {1, 2, 3, 4, 5, 6, 7, 8};
    identity.mac = {0xA, 0xB, 0xC, 0xD, 0xE, 0xF};
    identity.name = "Emu";
    state = std::make_unique<DeviceState>(std::vector<DeviceEmu::CascadeIdentity>{identity});
    EXPECT_EQ(transfer("3rd-proto", REQUEST_TYPE_READ_REGISTER, request(0, DeviceEmu::kCascadeRegister, 68), 1024), 1u);
    const std::string block = replyData("3rd-proto");
    ASSERT_EQ(block.size(), 68u);
    EXPECT_EQ(block.substr(2, 2), "\xAB\x01");
    EXPECT_EQ(static_cast<unsigned char>(block[6]), 0xA8);
    // Low byte first, so 0x0400 reads 00 04. The explicit length is needed because the literal
    // starts with a zero byte, where a plain C string would end.
    EXPECT_EQ(block.substr(7, 2), std::string("\x00\x04", 2));
    EXPECT_EQ(block.substr(22, 8), "\x01\x02\x03\x04\x05\x06\x07\x08");
    EXPECT_EQ(static_cast<unsigned char>(block[61]), 0xA8);
    EXPECT_EQ(transfer("3rd-proto", REQUEST_TYPE_READ_REGISTER, request(0, DeviceEmu::kDeviceNameRegister, 88), 1024),
              1u);
    EXPECT_EQ(replyData("3rd-proto").substr(0, 4), std::string("Emu\0", 4));
    EXPECT_EQ(transfer("3rd-proto", REQUEST_TYPE_READ_REGISTER, request(0, DeviceEmu::kModelIdRegister, 2), 1024), 1u);
    EXPECT_EQ(replyData("3rd-proto"), "\xAB\x01");

    // Nobody answers behind the last device of the cascade; a bad checksum gets no answer.
    std::list<ST_MSGToHardDriver> frames;
    // The state now holds one identity, so destination 1 lies just past the end.
    auto behind = request(0, DeviceEmu::kCascadeRegister, 68, {}, 1);
    ASSERT_EQ(stub.analyze_ClientData(1024, "3rd-proto", REQUEST_TYPE_READ_REGISTER, &behind, frames, {}, false, 0, true),
              PROTO_ANALYZE_OK);
    DeviceEmu::RequestRecord record;
    EXPECT_FALSE(state->answerRequest(*frames.front().data, DeviceEmu::ProtocolMode::Auto, record));
    std::string corrupted = *frames.front().data;
    corrupted[18] ^= 1;
    EXPECT_FALSE(state->answerRequest(corrupted, DeviceEmu::ProtocolMode::Auto, record));
    // This frame is also addressed to device 1, so the missing answer alone proves nothing about
    // the checksum; the record's flag does.
    EXPECT_FALSE(record.checksumOk);
}

TEST(RequestFrameReader, framesComeOutWholeWhateverTheChunksAndJunk)
{
    ProtoStub stub;
    // Junk, with a lone 55 whose next byte is no AA: it starts no request, however long
    // the bytes behind it claim to be.
    std::string stream = "\x01\x02\x03\x55" + std::string(10, '\x01');
    std::vector<std::string> sent;
    // ASSERT_EQ leaves only the lambda when it fails, not the test.
    auto add = [&](const std::string& tag, em_RequestType kind, INTER_ST::ThirdGenerationCommRequest_Data r) {
        std::list<ST_MSGToHardDriver> frames;
        ASSERT_EQ(stub.analyze_ClientData(256, tag, kind, &r, frames, {}, false, 0, false), PROTO_ANALYZE_OK);
        for (const auto& f : frames) {
            sent.push_back(*f.data);
            stream += *f.data;
        }
    };
    // The frame announces 68 bytes but carries none: a read's length describes the answer, and the
    // reader must not wait for it.
    add("3rd-proto", REQUEST_TYPE_READ_REGISTER, request(0, 0, 68));
    add("3rd-proto", REQUEST_TYPE_WRITE_REGISTER, request(1, 4, 3, "abc"));
    // Here the frame carries the 19 header bytes only, though its length says 30.
    add("3rdKorvo-proto", REQUEST_TYPE_READ_REGISTER, request(0, 8, 30, extendedHeader("\x09")));
    add("3rdKorvo-proto", REQUEST_TYPE_READ_FILE, request(0, 8, 30, std::string(18, '\0')));
    add("3rdKorvo-proto", REQUEST_TYPE_WRITE_REGISTER, request(1, 8, 23, extendedHeader() + "hello"));
    for (std::size_t chunk : {std::size_t(1), std::size_t(7), stream.size()}) {
        // A new reader for each chunk size, so no leftover bytes reach the next round.
        DeviceEmu::RequestFrameReader reader;
        std::vector<std::string> seen;
        for (std::size_t at = 0; at < stream.size(); at += chunk) {
            reader.feed(stream.data() + at, std::min(chunk, stream.size() - at));
            std::string frame;
            bool ack = false;
            // One feed can complete several frames, or none, so the reader is drained each time.
            while (reader.next(frame, ack))
                seen.push_back(frame);
        }
        EXPECT_EQ(seen, sent) << "chunk " << chunk;
    }
}

// A frame is at least its 18 head bytes and its checksum: nothing shorter fits, however
// its last two bytes read.
TEST(FrameChecksum, onlyAFrameOfAWholeHeadCanFit)
{
    for (std::size_t size : {std::size_t(0), std::size_t(2), std::size_t(4), std::size_t(19), std::size_t(20)}) {
        std::string frame(size, '\0');
        // An empty frame has no bytes to mark or seal.
        if (size >= 2) {
            frame[0] = 0x55;
            frame[1] = static_cast<char>(0xAA);
            DeviceEmu::sealFrame(frame);
        }
        EXPECT_EQ(DeviceEmu::frameChecksumFits(frame), size == 20) << size << " bytes";
    }
}

TEST(DiscoveryReply, namesTheConnectedHostLeastSignificantOctetFirst)
{
    // C0 A8 00 0A is sent reversed, so bytes 24 to 27 read 10, 0, 168, 192.
    const std::string reply = DeviceEmu::discoveryReply(0xC0A8000A); // 192.168.0.10
    ASSERT_EQ(reply.size(), 28u);
    EXPECT_EQ(reply.substr(0, 8), "rpTolvu:");
    EXPECT_EQ(static_cast<unsigned char>(reply[27]), 192);
    EXPECT_EQ(static_cast<unsigned char>(reply[24]), 10);
    EXPECT_EQ(DeviceEmu::discoveryReply(0).substr(24), std::string(4, '\0'));
}

} // namespace
