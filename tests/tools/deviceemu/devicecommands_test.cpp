// The device's side of the desktop's device commands: the record decoder against
// well-formed and broken records, and a device that judges records written into its
// mailbox the way the server's frames write them, keeps the stored document and tells
// what it holds.

#include "deviceemu/commandrecord.h"
#include "deviceemu/devicecommands.h"
#include "deviceemu/emuprotocol.h"
#include "deviceemu/heldstate.h"
#include "deviceemu/replyfaults.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <unistd.h>

using namespace DeviceEmu;

namespace {

// The tag says which member of a RecordValue counts, so it is set together with the number. The
// members of the other kinds keep their defaults, which matters wherever whole values are
// compared.
RecordValue integer(std::int64_t v)
{
    RecordValue value;
    value.tag = ValueTag::Integer;
    value.integer = v;
    return value;
}

// The starting point of most records here: one Update of one object with one entry, key 22, a
// rect. Tests that damage the encoded form rely on this shape. The rect is the last thing written,
// one tag byte and four ints of 4 bytes, so its tag lies 17 bytes before the end. A further entry
// appended behind it would move that offset.
CommandRecord layerUpdate(std::uint32_t sequence, const std::string& cls = "Model::Layer")
{
    CommandRecord record;
    record.kind = static_cast<std::uint8_t>(RecordKind::Update);
    record.sequence = sequence;
    Operation op;
    // The operation carries a kind of its own beside the record's. Tests that later set
    // record.kind to Batch leave this one at Update, the one kind of operation a batch takes.
    op.kind = record.kind;
    op.cls = cls;
    op.objects.push_back({cls, 17, 2});
    RecordValue rect;
    rect.tag = ValueTag::Rect;
    rect.ints[0] = 10;
    rect.ints[1] = 20;
    rect.ints[2] = 640;
    rect.ints[3] = 360;
    op.entries.emplace_back(22, rect);
    record.operations.push_back(op);
    return record;
}

// Every kind of value once, nested where values nest.
CommandRecord everyValue()
{
    // The rect is missing from these values; the round-trip test covers it by running layerUpdate
    // beside this record.
    CommandRecord record;
    record.kind = static_cast<std::uint8_t>(RecordKind::Create);
    record.sequence = 7;
    Operation op;
    op.kind = record.kind;
    op.cls = "Model::Materail";
    op.material = 1;
    op.objects.push_back({"Model::Materail", 3, 1});
    op.hasParent = true;
    op.parent = {"Model::Device", 0, kNoKey};
    std::uint16_t key = 0;
    // Each value gets the next key, 0 for the first and 13 for the null object at the end, because
    // a key that occurs twice makes the decoder refuse the record. The value is taken by copy, so
    // v can be reused for the next kind.
    auto add = [&](RecordValue v) { op.entries.emplace_back(key++, v); };
    add(RecordValue());
    RecordValue v;
    v.tag = ValueTag::Bool;
    v.boolean = true;
    add(v);
    // Below the smallest 32-bit number, -2147483648, so an encoding that narrowed integers to 4
    // bytes would bring back something else.
    add(integer(-5000000000LL));
    v = RecordValue();
    v.tag = ValueTag::Real;
    // 0.25, like the 1.5 and -2.5 further down, has an exact binary form, so comparing for
    // equality after the round trip is sound.
    v.real = 0.25;
    add(v);
    v = RecordValue();
    v.tag = ValueTag::Text;
    // The quotes have to be escaped when the record is written as JSON and the ü is two bytes of
    // UTF-8; the round-trip test checks both the text and the JSON.
    v.text = "Bühne \"1\"";
    add(v);
    v = RecordValue();
    v.tag = ValueTag::Bytes;
    // The length must be given: built from the literal alone, the string would end at its first
    // byte, a zero. The 0xff also makes it invalid as UTF-8, so these bytes would not pass as
    // text.
    v.text = std::string("\0\x01\xff", 3);
    add(v);
    for (ValueTag tag : {ValueTag::Size, ValueTag::Point, ValueTag::Color}) {
        v = RecordValue();
        v.tag = tag;
        v.ints[0] = -3;
        // A colour keeps 0 in its second int while size and point get 9. The round trip compares
        // whole values, so a number put into an int that a kind does not carry would show up as a
        // difference.
        v.ints[1] = tag == ValueTag::Color ? 0 : 9;
        add(v);
    }
    v = RecordValue();
    v.tag = ValueTag::PointF;
    v.reals[0] = 1.5;
    v.reals[1] = -2.5;
    add(v);
    v = RecordValue();
    v.tag = ValueTag::Object;
    v.object = {"Model::Input", 4, kNoKey};
    add(v);
    v = RecordValue();
    v.tag = ValueTag::Picture;
    // In order: address, length, checksum, width and height. Nothing is stored at that address;
    // decoding carries the reference along without looking at what it points to.
    v.file = {kPictureArea, 100, 0x1234, 64, 32};
    add(v);
    RecordValue list;
    list.tag = ValueTag::List;
    // Used as the fourth item of the record below, so the values nest two levels deep: a list
    // inside a record.
    list.items = {integer(1), integer(2)};
    RecordValue rgb;
    rgb.tag = ValueTag::Record;
    rgb.text = "s_RGBAll";
    rgb.items = {integer(50), integer(50), integer(50), list};
    add(rgb);
    v = RecordValue();
    v.tag = ValueTag::NullObject;
    v.text = "Model::Output";
    add(v);
    record.operations.push_back(op);
    return record;
}

TEST(CommandRecord, everyValueComesBackAsItWasWritten)
{
    for (const CommandRecord& sent : {layerUpdate(1), everyValue()}) {
        CommandRecord got;
        std::string reason;
        // Asserted, not just expected, because the lines after it index into the decoded
        // operations, which a failed decode may leave empty.
        ASSERT_TRUE(decodeRecord(encodeRecord(sent), got, reason)) << reason;
        EXPECT_EQ(got.kind, sent.kind);
        EXPECT_EQ(got.sequence, sent.sequence);
        ASSERT_EQ(got.operations.size(), 1u);
        const Operation& a = got.operations[0];
        const Operation& b = sent.operations[0];
        EXPECT_EQ(a.cls, b.cls);
        EXPECT_EQ(a.material, b.material);
        EXPECT_EQ(a.objects, b.objects);
        EXPECT_EQ(a.hasParent, b.hasParent);
        EXPECT_TRUE(a.parent == b.parent);
        EXPECT_EQ(a.entries, b.entries);
        // Takes the decoded record, not the sent one, through the state file's JSON, so the
        // quotes, the raw bytes and the nested values all have to come out as well-formed JSON.
        EXPECT_TRUE(isJsonObject(recordJson(got))) << recordJson(got);
    }
}

// The state file tells a background (0) from a logo (1) and names no kind for other
// operations.
TEST(CommandRecord, theStateFileNamesTheMaterialKind)
{
    // The comma in the searched text pins the whole number: "\"material\":1," would not match a
    // 10. A null pointer stands for the case in which the member must be missing altogether.
    const struct
    {
        std::int8_t material;
        const char* listed;
    } cases[] = {{0, "\"material\":0,"}, {1, "\"material\":1,"}, {-1, nullptr}};
    for (const auto& c : cases) {
        CommandRecord record = everyValue();
        record.operations[0].material = c.material;
        CommandRecord got;
        std::string reason;
        ASSERT_TRUE(decodeRecord(encodeRecord(record), got, reason)) << reason;
        const std::string json = recordJson(got);
        if (c.listed) {
            EXPECT_NE(json.find(c.listed), std::string::npos) << json;
        } else {
            // Searches for the bare member name, so -1 written out as a number would fail here
            // too.
            EXPECT_EQ(json.find("\"material\""), std::string::npos) << json;
        }
    }
}

TEST(CommandRecord, brokenRecordsAreRefusedWithTheirReason)
{
    // Each case starts from this record, which the decoder accepts as it stands, so one changed
    // byte is enough to bring about the expected reason.
    const std::string good = encodeRecord(layerUpdate(3));
    auto patched = [&](std::size_t at, char byte) {
        std::string bytes = good;
        bytes[at] = byte;
        return bytes;
    };
    // A list that claims 65535 values, and values nested nine deep.
    CommandRecord liar = layerUpdate(4);
    RecordValue list;
    list.tag = ValueTag::List;
    list.items = {integer(1)};
    liar.operations[0].entries.emplace_back(1, list);
    std::string lying = encodeRecord(liar);
    // The list ends in its single integer, a tag byte and 8 bytes, 9 in all. The two bytes before
    // that, at 11 and 10 from the end, are the item count; with both at 0xff it reads 65535 while
    // one value follows.
    lying[lying.size() - 11] = '\xff';
    lying[lying.size() - 10] = '\xff';
    CommandRecord deep = layerUpdate(5);
    RecordValue nested = integer(1);
    // Wraps from the inside out: each round puts the value so far into a new list, so after nine
    // rounds the integer sits below nine lists.
    for (int i = 0; i < 9; ++i) {
        RecordValue outer;
        outer.tag = ValueTag::List;
        outer.items = {nested};
        nested = outer;
    }
    deep.operations[0].entries.emplace_back(1, nested);
    CommandRecord twice = layerUpdate(6);
    // Repeats the rect entry with its key 22. The encoder writes what it is given, so it is the
    // decoder that has to notice the repeated key.
    twice.operations[0].entries.push_back(twice.operations[0].entries[0]);
    CommandRecord notUtf8 = layerUpdate(8);
    // 0xc0 0xaf is the two-byte overlong form of the slash, 0x2f. A decoder that only checked for
    // lead and continuation bytes would take it.
    notUtf8.operations[0].cls = "Model::\xc0\xaf";
    CommandRecord loneContinuation = layerUpdate(10);
    loneContinuation.operations[0].cls = "Model::\x80";
    CommandRecord batchOfCreates = layerUpdate(9);
    // Only the record's kind and the operation's kind differ from an accepted batch, so the reason
    // must come from the rule that a batch holds updates.
    batchOfCreates.kind = static_cast<std::uint8_t>(RecordKind::Batch);
    batchOfCreates.operations[0].kind = static_cast<std::uint8_t>(RecordKind::Create);
    CommandRecord unknownMaterial = layerUpdate(11);
    unknownMaterial.operations[0].material = 2;

    // The patched offsets follow the header: magic at 0, version at 2, kind at 3, length from 4,
    // sequence number in 8 to 11, a reserved byte at 14. The length counts the whole record, so
    // both a field one too high and a record cut by three bytes fail on it. Each reason is a
    // fragment looked for in the decoder's message.
    const struct
    {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"empty", std::string(), "ends inside its header"},
        {"half a header", good.substr(0, 9), "ends inside its header"},
        {"magic", patched(0, 'X'), "magic"},
        {"version", patched(2, 2), "version 2"},
        {"kind", patched(3, 42), "unknown record kind 42"},
        {"length", patched(4, char(good.size() + 1)), "length field"},
        {"sequence 0", [&] { std::string b = good; b[8] = b[9] = b[10] = b[11] = 0; return b; }(), "sequence number 0"},
        {"cut short", good.substr(0, good.size() - 3), "length field"},
        {"reserved bytes", patched(14, 1), "reserved header bytes"},
        {"unknown tag", patched(good.size() - 17, 99), "unknown value tag 99"},
        {"a list that lies", lying, "values in"},
        {"too deep", encodeRecord(deep), "nested deeper"},
        {"key twice", encodeRecord(twice), "key 22 twice"},
        {"not UTF-8", encodeRecord(notUtf8), "not UTF-8"},
        {"a lone continuation byte", encodeRecord(loneContinuation), "not UTF-8"},
        {"batch of creates", encodeRecord(batchOfCreates), "updates only"},
        {"material kind beyond a logo", encodeRecord(unknownMaterial), "material kind 2"},
    };
    for (const auto& c : cases) {
        CommandRecord record;
        // New for each case, so that a reason left by the case before cannot satisfy the search.
        std::string reason;
        EXPECT_FALSE(decodeRecord(c.bytes, record, reason)) << c.name;
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.name << ": " << reason;
    }
}

TEST(CommandRecord, verdictsAndDocumentsAreCheckedBeforeTheyAreTrusted)
{
    Verdict verdict = Verdict::None;
    std::uint32_t sequence = 0;
    std::string reason;
    // The reason is cut at a character boundary, never inside one.
    const std::string longReason = std::string(199, 'x') + "ü";
    // The reason is 201 bytes long: 199 x and the two bytes of ü. A cut after byte 200 would keep
    // half of the ü, so the cut moves back and the 199 x come out alone.
    ASSERT_TRUE(decodeVerdict(encodeVerdict(Verdict::Refused, 12, longReason), verdict, sequence, reason));
    EXPECT_EQ(verdict, Verdict::Refused);
    EXPECT_EQ(sequence, 12u);
    EXPECT_EQ(reason, std::string(199, 'x'));
    // A register of zero bytes, as it reads before anything is written to it, must not pass for a
    // verdict.
    EXPECT_FALSE(decodeVerdict(std::string(kVerdictSize, '\0'), verdict, sequence, reason));

    // Covers white space around the object, an exponent, an empty inner object, hex digits in both
    // cases and a surrogate pair written as two escapes.
    for (const char* good : {"{}", " {\"a\": [1, -2.5e3, true, null, \"\\u00e9\"], \"b\": {}} ",
                             "{\"a\": \"\\u00ff\\u00FF\\uD83D\\uDE00\"}"})
        EXPECT_TRUE(isJsonObject(good)) << good;
    // Among these are the near misses a lenient parser takes: a trailing comma, a second value
    // after the object, a number with a leading zero and a raw control character inside a string.
    // An array is valid JSON but is no object.
    for (const char* bad : {"", "[]", "{", "{\"a\":}", "{\"a\":1,}", "{} {}", "{\"a\":01}", "{\"a\":\"\x01\"}",
                            "{\"a\":tru}", "{\"a\",1}"})
        EXPECT_FALSE(isJsonObject(bad)) << bad;
    EXPECT_FALSE(isJsonObject(std::string(100, '[') + "1" + std::string(100, ']')));
    // A zero byte is no white space: neither padding after the object nor inside it.
    for (const std::string& bad : {std::string("{}\0", 3), std::string("{\0}", 3), std::string("\0{}", 3),
                                   std::string("{\"a\":\0 1}", 9)})
        EXPECT_FALSE(isJsonObject(bad)) << bad.size();
    // The well-known check value of the CRC-32 that zlib and PNG use. Another polynomial, start
    // value or final inversion would fail here, and with it the checksums of staged documents,
    // answers and captures.
    EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
}

// Only the two verdict versions are read; anything else in the register is no verdict.
TEST(CommandRecord, aVerdictOfAnUnknownFormIsNoVerdict)
{
    // Without an answer the encoder writes version 1; given a length and a checksum it writes
    // version 2. Both forms are needed, as the patched cases below start from one or the other.
    const std::string plain = encodeVerdict(Verdict::Accepted, 5, "ok");
    const std::string answered = encodeVerdict(Verdict::Accepted, 5, "", 40, 0x1234);
    auto patched = [](std::string bytes, std::size_t at, char byte) {
        bytes[at] = byte;
        return bytes;
    };
    // Writes the answer's length into bytes 10 to 13, low byte first: 32768, the largest allowed,
    // becomes 00 80 00 00. The rest of the verdict stays valid, so the length alone decides these
    // cases.
    auto withLength = [&](std::uint32_t length) {
        std::string bytes = answered;
        for (int i = 0; i < 4; ++i)
            bytes[10 + i] = static_cast<char>((length >> (8 * i)) & 0xFF);
        return bytes;
    };
    const struct
    {
        const char* name;
        std::string bytes;
        bool read;
    } cases[] = {
        {"version 1", plain, true},
        {"version 2 with its answer", answered, true},
        {"version 0", patched(plain, 2, 0), false},
        {"version 3", patched(plain, 2, 3), false},
        {"verdict 4", patched(plain, 3, 4), false},
        {"answer of the largest length", withLength(kMaxAnswerSize), true},
        {"answer of no length", withLength(0), false},
        {"answer longer than its area", withLength(kMaxAnswerSize + 1), false},
    };
    for (const auto& c : cases) {
        Verdict verdict = Verdict::None;
        std::uint32_t sequence = 0;
        std::string reason;
        // Passed along so that the verdict is read together with its answer's length, the way a
        // caller that goes on to fetch the answer reads it.
        std::uint32_t length = 0;
        EXPECT_EQ(decodeVerdict(c.bytes, verdict, sequence, reason, &length), c.read) << c.name;
    }
}

// UTF-8 at the edges of each length class: the smallest and largest value of each form is
// text, one below a form's smallest (an overlong form), surrogates and values beyond
// U+10FFFF are not.
TEST(CommandRecord, textIsUtf8ExactlyAtTheEdgesOfEachForm)
{
    // No entry contains a zero byte, so turning the literals into strings by their terminator
    // loses nothing.
    const struct
    {
        const char* bytes;
        bool text;
    } cases[] = {
        {"\x7f", true},
        {"\xc2\x80", true},             // U+0080
        {"\xc1\xbf", false},            // U+007F in two bytes
        {"\xdf\xbf", true},             // U+07FF
        {"\xe0\xa0\x80", true},         // U+0800
        {"\xe0\x9f\xbf", false},        // U+07FF in three bytes
        {"\xed\x9f\xbf", true},         // U+D7FF
        {"\xed\xa0\x80", false},        // U+D800
        {"\xed\xbf\xbf", false},        // U+DFFF
        {"\xee\x80\x80", true},         // U+E000
        {"\xf0\x90\x80\x80", true},     // U+10000
        {"\xf0\x8f\xbf\xbf", false},    // U+FFFF in four bytes
        {"\xf4\x8f\xbf\xbf", true},     // U+10FFFF
        {"\xf4\x90\x80\x80", false},    // U+110000
        {"\xf8\x88\x80\x80\x80", false},
        {"a\xe2\x82", false},           // cut inside a character
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isValidUtf8(c.bytes), c.text) << ::testing::PrintToString(std::string(c.bytes));
    }
}

// A device fed the way the server feeds it: the record in frames of at most 1024 bytes
// at growing addresses.
class Commands : public ::testing::Test
{
protected:
    // Builds a new device in place of any earlier one: its memory, verdicts, received records and
    // held values start over, and only what lies in the store folder carries across. The default
    // model 0x7506 is the 29958 that the stored document further down names.
    void make(CommandOptions options = CommandOptions(), std::uint16_t model = 0x7506)
    {
        CascadeIdentity identity;
        identity.modelId = model;
        // One device in the cascade, hence the index 0 in the memory and state calls of these
        // tests.
        m_state = std::make_unique<DeviceState>(std::vector<CascadeIdentity>{identity}, options);
    }
    // Cuts the bytes as the server's frames do: 2500 bytes go out as 1024, 1024 and 452 at
    // address, address + 1024 and address + 2048. An empty string writes nothing.
    void write(std::uint32_t address, const std::string& bytes)
    {
        for (std::size_t at = 0; at < bytes.size(); at += 1024)
            m_state->writeMemory(0, address + static_cast<std::uint32_t>(at), bytes.substr(at, 1024));
    }
    void send(const std::string& bytes, int channel = 0)
    {
        // Each channel has its own mailbox and verdict register, one stride apart. A record sent
        // on channel 1 must have its verdict read from channel 1 as well.
        write(kCommandMailbox + static_cast<std::uint32_t>(channel) * kChannelStride, bytes);
    }
    // Reads the register as it stands, so it returns the last verdict written, even when a later
    // record got none. Sequence and reason are overwritten by the decoder. Before a first verdict
    // the register does not decode and the test fails here.
    Verdict verdict(std::uint32_t& sequence, std::string& reason, int channel = 0)
    {
        Verdict v = Verdict::None;
        const std::string bytes =
            m_state->readMemory(0, kVerdictRegister + static_cast<std::uint32_t>(channel) * kChannelStride, kVerdictSize);
        EXPECT_TRUE(decodeVerdict(bytes, v, sequence, reason));
        return v;
    }
    // Stages a document; the store operation that names it.
    Operation stagedStore(const std::string& document, std::uint32_t crcOffset = 0, std::uint32_t at = kStagingArea)
    {
        // The document goes in before the record that names it is sent, because the device judges
        // a record as soon as it has arrived whole and reads the staged bytes then.
        write(at, document);
        Operation op;
        op.kind = static_cast<std::uint8_t>(RecordKind::Store);
        op.cls = "Model::Device";
        RecordValue file;
        file.tag = ValueTag::Picture;
        // The checksum is that of the document plus crcOffset: 0 gives a matching one, 1 a wrong
        // one over undamaged bytes. Width and height mean nothing for a document and stay 0.
        file.file = {at, static_cast<std::uint32_t>(document.size()), crc32(document) + crcOffset, 0, 0};
        op.entries.emplace_back(0, file);
        return op;
    }
    // Stages a document and sends the store record that names it.
    void store(const std::string& document, std::uint32_t sequence, std::uint32_t crcOffset = 0)
    {
        CommandRecord record;
        record.kind = static_cast<std::uint8_t>(RecordKind::Store);
        record.sequence = sequence;
        record.operations.push_back(stagedStore(document, crcOffset));
        // Store records go out on channel 1, so their verdicts are read with channel 1.
        send(encodeRecord(record), 1);
    }

    // Null until make() runs, so a test has to call make() before it writes, sends or reads.
    std::unique_ptr<DeviceState> m_state;
};

TEST_F(Commands, recordsAreJudgedInArrivalOrderAndTheVerdictNamesTheirSequence)
{
    CommandOptions options;
    RefuseRule rule;
    std::string error;
    ASSERT_TRUE(parseRefuseRule("Update:Model::Layer", rule, error));
    options.refuse.push_back(rule);
    // Move is no record kind. The valid rule has already been copied into the options, so whatever
    // this call leaves in rule does no harm.
    EXPECT_FALSE(parseRefuseRule("Move:Model::Layer", rule, error));
    make(options);

    // A big record still arrives whole: 3000 bytes of text in three frames.
    CommandRecord screen = layerUpdate(1, "Model::Screen");
    RecordValue name;
    name.tag = ValueTag::Text;
    name.text = std::string(3000, 's');
    // Key 0, next to the rect under key 22; the same key again would make the record malformed
    // before its size came into play.
    screen.operations[0].entries.emplace_back(0, name);
    send(encodeRecord(screen));
    std::uint32_t sequence = 0;
    std::string reason;
    EXPECT_EQ(verdict(sequence, reason), Verdict::Accepted);
    EXPECT_EQ(sequence, 1u);

    send(encodeRecord(layerUpdate(2)));
    EXPECT_EQ(verdict(sequence, reason), Verdict::Refused);
    EXPECT_EQ(sequence, 2u);
    EXPECT_NE(reason.find("Update Model::Layer"), std::string::npos) << reason;

    // Byte size - 17 is the rect's tag, and 99 is no known tag. The header is intact, so the
    // device can still name sequence number 3 in its verdict.
    std::string broken = encodeRecord(layerUpdate(3, "Model::Screen"));
    broken[broken.size() - 17] = 99;
    send(broken);
    EXPECT_EQ(verdict(sequence, reason), Verdict::Malformed);
    EXPECT_EQ(sequence, 3u);

    // A well-formed record whose class the device does not know is refused, not malformed;
    // malformed is kept for bytes that do not decode.
    send(encodeRecord(layerUpdate(4, "Model::Teapot")));
    EXPECT_EQ(verdict(sequence, reason), Verdict::Refused);
    EXPECT_NE(reason.find("unknown class"), std::string::npos) << reason;

    // A header whose length field no record can have is judged at once.
    std::string liar = encodeRecord(layerUpdate(5, "Model::Screen"));
    // Byte 6 is the third byte of the length field, low byte first, so 0x10 there adds 0x100000, 1
    // MiB, to a length that has to fit a mailbox of 64 KiB.
    liar[6] = 0x10;
    // Only the header is sent. A verdict at this point shows that the device does not wait for the
    // impossible rest, which would leave the sender without an answer.
    send(liar.substr(0, kRecordHeaderSize));
    EXPECT_EQ(verdict(sequence, reason), Verdict::Malformed);
    EXPECT_EQ(sequence, 5u);

    // Refused and malformed records are kept as well, in order of arrival, so all five are listed
    // and record i carries sequence number i + 1.
    const auto records = m_state->receivedRecords(0);
    ASSERT_EQ(records.size(), 5u);
    const Verdict expected[] = {Verdict::Accepted, Verdict::Refused, Verdict::Malformed, Verdict::Refused,
                                Verdict::Malformed};
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].sequence, i + 1);
        EXPECT_EQ(records[i].verdict, expected[i]) << i;
    }
    EXPECT_EQ(records[0].kind, "Update");
    EXPECT_EQ(records[0].cls, "Model::Screen");
    const std::string state = m_state->commandStateJson(0);
    EXPECT_TRUE(isJsonObject(state)) << state;
    EXPECT_NE(state.find("\"kind\":\"Update\",\"class\":\"Model::Screen\",\"accepted\":true"), std::string::npos);
    EXPECT_NE(state.find("\"rect\":[10,20,640,360]"), std::string::npos);
}

TEST_F(Commands, aRuleWithoutAClassRefusesEveryRecordOfItsKindAndNoOther)
{
    CommandOptions options;
    RefuseRule rule;
    std::string error;
    ASSERT_TRUE(parseRefuseRule("Batch", rule, error)) << error;
    options.refuse.push_back(rule);
    make(options);

    send(encodeRecord(layerUpdate(1, "Model::Screen")));
    std::uint32_t sequence = 0;
    std::string reason;
    EXPECT_EQ(verdict(sequence, reason), Verdict::Accepted) << reason;

    CommandRecord batch = layerUpdate(2, "Model::Screen");
    // The operation inside stays an Update of the same class that was just accepted on its own, so
    // the refusal can only come from the record's kind.
    batch.kind = static_cast<std::uint8_t>(RecordKind::Batch);
    send(encodeRecord(batch));
    EXPECT_EQ(verdict(sequence, reason), Verdict::Refused);
    EXPECT_EQ(sequence, 2u);
    EXPECT_NE(reason.find("Batch is switched off"), std::string::npos) << reason;
}

TEST_F(Commands, aMutedDeviceTakesRecordsButWritesNoVerdict)
{
    CommandOptions options;
    // One record is answered and the device is silent from the second on.
    options.muteAfter = 1;
    make(options);
    send(encodeRecord(layerUpdate(1)));
    send(encodeRecord(layerUpdate(2)));
    std::uint32_t sequence = 0;
    std::string reason;
    // The register still holds the verdict for record 1 after record 2 has arrived: a muted device
    // leaves the old verdict standing, and a client can tell only by the sequence number.
    EXPECT_EQ(verdict(sequence, reason), Verdict::Accepted);
    EXPECT_EQ(sequence, 1u);
    const auto records = m_state->receivedRecords(0);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_FALSE(records[1].answered);
    EXPECT_NE(m_state->commandStateJson(0).find("\"verdict\":\"unanswered\""), std::string::npos);
}

// A fault on the wire strikes the reply to the first record its rule matches, once; what
// goes out instead is what a test relies on: a damaged reply fails its checksum, a cut or
// closed one is a part of it, a duplicate is the reply twice, a late one is the reply
// after the server's time-out, and a stray is a whole reply under the next label (one the
// server takes for the answer to its next request, not a damaged frame it drops).
TEST_F(Commands, aReplyFaultStrikesTheFirstMatchingRecordOnceAndGoesOutAsItsOptionSays)
{
    CommandOptions options;
    ReplyFaultRule rule;
    std::string error;
    // Maps a command-line option to its fault; options that are no reply fault, such as the
    // refusal option, give None.
    ASSERT_EQ(replyFaultOfOption("--stray-at"), ReplyFault::Stray);
    EXPECT_EQ(replyFaultOfOption("--refuse"), ReplyFault::None);
    EXPECT_FALSE(parseReplyFaultRule(ReplyFault::Stray, "Move:Model::Layer", rule, error));
    ASSERT_TRUE(parseReplyFaultRule(ReplyFault::Stray, "Update:Model::Layer", rule, error)) << error;
    options.replyFaults.push_back(rule);
    make(options);

    // The reply to a register read, as the device sends it.
    std::string request(20, '\0');
    // A read request by hand: the start bytes 55 AA, label 7 in byte 3, the register's address
    // from byte 12 and a length of 2 bytes in byte 16. The label matters later, when the stray
    // reply must carry the next one.
    request[0] = static_cast<char>(0x55);
    request[1] = static_cast<char>(0xAA);
    request[3] = 7;
    request[12] = static_cast<char>(kModelIdRegister);
    request[16] = 2;
    // Sealing comes last, since the checksum covers the bytes set before it.
    sealFrame(request);
    RequestRecord asked;
    const auto reply = m_state->answerRequest(request, ProtocolMode::ThirdOnly, asked);
    ASSERT_TRUE(reply && frameChecksumFits(*reply));
    // No record has been sent yet, so a plain register read goes out undisturbed even though a
    // rule is waiting.
    EXPECT_EQ(asked.fault, ReplyFault::None);

    send(encodeRecord(layerUpdate(1, "Model::Screen")));
    EXPECT_EQ(m_state->takeReplyFault(0), ReplyFault::None);
    send(encodeRecord(layerUpdate(2)));
    // Taking the fault uses it up: the second call for the same record gives None. The screen
    // update before it did not match the rule and left it waiting.
    EXPECT_EQ(m_state->takeReplyFault(0), ReplyFault::Stray);
    EXPECT_EQ(m_state->takeReplyFault(0), ReplyFault::None);
    send(encodeRecord(layerUpdate(3)));
    EXPECT_EQ(m_state->takeReplyFault(0), ReplyFault::None) << "a rule strikes once";
    const std::string state = m_state->commandStateJson(0);
    // The mark has to lie between "seq":2 and "seq":3 in the text, which ties it to the second
    // record, and there must be no other mark after it.
    const std::size_t marked = state.find("\"fault\":\"stray\"");
    ASSERT_NE(marked, std::string::npos) << state;
    EXPECT_EQ(state.find("\"fault\"", marked + 1), std::string::npos) << state;
    EXPECT_LT(state.find("\"seq\":2"), marked);
    EXPECT_GT(state.find("\"seq\":3"), marked);

    const auto pieces = [&](ReplyFault fault) { return faultedReply(fault, *reply); };
    // True for a real part of the reply: not empty, shorter than the whole, and equal to its first
    // bytes. An empty or complete piece would be neither a cut nor a closed reply.
    const auto prefix = [&](const FaultedPiece& p) {
        return !p.bytes.empty() && p.bytes.size() < reply->size() && reply->compare(0, p.bytes.size(), p.bytes) == 0;
    };
    ASSERT_EQ(pieces(ReplyFault::Damage).size(), 1u);
    EXPECT_EQ(pieces(ReplyFault::Damage)[0].bytes.size(), reply->size());
    EXPECT_FALSE(frameChecksumFits(pieces(ReplyFault::Damage)[0].bytes));
    ASSERT_EQ(pieces(ReplyFault::Cut).size(), 1u);
    EXPECT_TRUE(prefix(pieces(ReplyFault::Cut)[0]));
    EXPECT_FALSE(pieces(ReplyFault::Cut)[0].closeAfter);
    ASSERT_EQ(pieces(ReplyFault::Close).size(), 1u);
    EXPECT_TRUE(prefix(pieces(ReplyFault::Close)[0]));
    EXPECT_TRUE(pieces(ReplyFault::Close)[0].closeAfter);
    ASSERT_EQ(pieces(ReplyFault::Duplicate).size(), 2u);
    EXPECT_EQ(pieces(ReplyFault::Duplicate)[0].bytes, *reply);
    EXPECT_EQ(pieces(ReplyFault::Duplicate)[1].bytes, *reply);
    ASSERT_EQ(pieces(ReplyFault::Late).size(), 1u);
    EXPECT_EQ(pieces(ReplyFault::Late)[0].bytes, *reply);
    EXPECT_GT(pieces(ReplyFault::Late)[0].delayMs, 3000) << "after the server's time-out of a frame";
    ASSERT_EQ(pieces(ReplyFault::Stray).size(), 1u);
    const std::string both = pieces(ReplyFault::Stray)[0].bytes;
    // Reply and stray travel in one piece, the true reply first, so the stray is already waiting
    // when the server sends its next request.
    ASSERT_EQ(both.size(), 2 * reply->size());
    EXPECT_EQ(both.substr(0, reply->size()), *reply);
    const std::string stray = both.substr(reply->size());
    EXPECT_TRUE(frameChecksumFits(stray));
    // The request's label 7 plus 1. The frame is sealed again after the change, which is why its
    // checksum fits.
    EXPECT_EQ(static_cast<std::uint8_t>(stray[3]), 8);
    // Compares everything between the label and the two checksum bytes: 4 bytes are left out at
    // the front and 2 at the end, hence size - 6.
    EXPECT_EQ(stray.substr(4, reply->size() - 6), reply->substr(4, reply->size() - 6));
}

TEST_F(Commands, theStoredDocumentIsWhatTheDeviceShowsAndOutlivesTheRunInItsStore)
{
    // An array, not a pointer to a literal, because mkdtemp writes the name it picked over the six
    // X.
    char folder[] = "/tmp/deviceemu-store-XXXXXX";
    ASSERT_TRUE(::mkdtemp(folder));
    CommandOptions options;
    options.storeDir = folder;
    make(options);
    const std::string layout = m_state->readMemory(0, kSlotLayoutRegister, kSlotLayoutSize);
    EXPECT_EQ(layout.substr(0, 4), std::string("KS\x01\x05", 4));
    EXPECT_EQ(layout.substr(4, 4), std::string("\x00\x01\x01\x10", 4)); // slot 0, fitted, card 0x1001
    std::string info = m_state->readMemory(0, kDocumentInfoRegister, kDocumentInfoSize);
    EXPECT_EQ(info.substr(4, 4), std::string(4, '\0')); // no document yet

    const std::string document = "{\"modelId\":29958,\"screens\":[{\"keyNo\":0,\"name\":\"Screen1\"}]}";
    store(document, 1);
    std::uint32_t sequence = 0;
    std::string reason;
    EXPECT_EQ(verdict(sequence, reason, 1), Verdict::Accepted) << reason;
    info = m_state->readMemory(0, kDocumentInfoRegister, kDocumentInfoSize);
    // The document's length stands from byte 4, low byte first. Looking at one byte is enough
    // because this document has 58 bytes; one of 256 or more would need the bytes after it too.
    EXPECT_EQ(static_cast<unsigned char>(info[4]), document.size());
    EXPECT_EQ(m_state->readMemory(0, kDocumentArea, document.size()), document);
    EXPECT_EQ(m_state->storeCount(0), 1u);

    // Hostile or damaged documents never replace the stored one.
    store("{\"screens\": [", 2);
    EXPECT_EQ(verdict(sequence, reason, 1), Verdict::Refused);
    EXPECT_NE(reason.find("not a JSON object"), std::string::npos);
    // The bytes are a valid object; only the checksum in the record is off by one, so this refusal
    // comes from the checksum and not from the JSON.
    store("{\"a\":1}", 3, 1);
    EXPECT_EQ(verdict(sequence, reason, 1), Verdict::Refused);
    EXPECT_NE(reason.find("checksum"), std::string::npos);
    EXPECT_EQ(m_state->document(0), document);

    // A device with the same serial number finds it in the store again.
    make(options);
    // The new device has received no record, so the document can only have come from the store
    // folder, under the file name made from its serial number.
    EXPECT_EQ(m_state->document(0), document);
    EXPECT_EQ(m_state->readMemory(0, kDocumentArea, document.size()), document);
    EXPECT_NE(m_state->commandStateJson(0).find("\"document\":" + document), std::string::npos);
    // The file has to go first: rmdir removes a folder only when it is empty.
    std::remove((std::string(folder) + "/device0000000000000000.json").c_str());
    ::rmdir(folder);
}

// A store inside a transaction keeps its document only when the whole transaction is
// accepted: an operation after it that is refused leaves the stored document as it was.
TEST_F(Commands, aStoreInARefusedTransactionKeepsNothing)
{
    make();
    const std::string first = "{\"screens\":[]}";
    store(first, 1);
    std::uint32_t sequence = 0;
    std::string reason;
    ASSERT_EQ(verdict(sequence, reason, 1), Verdict::Accepted) << reason;

    const std::string second = "{\"screens\":[{\"keyNo\":1}]}";
    // Only the operation is taken from the record, so the sequence number 0 that a decoder would
    // refuse never goes out.
    Operation noObject = layerUpdate(0).operations[0];
    noObject.kind = static_cast<std::uint8_t>(RecordKind::Create);
    noObject.objects.clear();
    const struct
    {
        const char* what;
        // A function, so that the second operation is built inside the loop. Building a
        // stagedStore writes to the device's staging area, which must happen in the case's own
        // turn and not while the table is set up.
        std::function<Operation()> after;
        Verdict expected;
    } cases[] = {
        {"a create of no object", [&] { return noObject; }, Verdict::Refused},
        {"an unknown class", [] { return layerUpdate(0, "Model::Nothing").operations[0]; }, Verdict::Refused},
        {"a damaged second store", [&] { return stagedStore(second, 1); }, Verdict::Refused},
        {"a layer update", [] { return layerUpdate(0).operations[0]; }, Verdict::Accepted},
    };
    std::uint32_t next = 2;
    for (const auto& c : cases) {
        // Counted before the transaction, so the check below sees whether this one transaction
        // added a store, not how many came before.
        const std::uint32_t stores = m_state->storeCount(0);
        CommandRecord transaction;
        transaction.kind = static_cast<std::uint8_t>(RecordKind::Transaction);
        transaction.sequence = next++;
        transaction.operations.push_back(stagedStore(second));
        transaction.operations.push_back(c.after());
        send(encodeRecord(transaction));
        EXPECT_EQ(verdict(sequence, reason), c.expected) << c.what << ": " << reason;
        const bool kept = c.expected == Verdict::Accepted;
        EXPECT_EQ(m_state->document(0), kept ? second : first) << c.what;
        EXPECT_EQ(m_state->storeCount(0), stores + (kept ? 1 : 0)) << c.what;
        // The document area is read as well, so a refused transaction cannot have left the new
        // document where a client would fetch it.
        const std::string shown = kept ? second : first;
        EXPECT_EQ(m_state->readMemory(0, kDocumentArea, shown.size()), shown) << c.what;
    }
}

// A staged document may end on the staging area's last byte; one byte more lies outside.
TEST_F(Commands, aStagedDocumentMayEndOnTheLastByteOfItsArea)
{
    make();
    const std::string document = "{\"screens\":[]}";
    // The first address behind the area. The document has 14 bytes and is staged at end - 14, so
    // its last byte falls on the area's last byte.
    const auto end = static_cast<std::uint32_t>(kStagingArea + kAreaSize);
    for (std::uint32_t over : {0u, 1u}) {
        CommandRecord record;
        record.kind = static_cast<std::uint8_t>(RecordKind::Store);
        record.sequence = 1 + over;
        record.operations.push_back(stagedStore(document, 0, end - static_cast<std::uint32_t>(document.size())));
        // Only the length in the record grows. The staged bytes stay where they are, and the extra
        // byte the record claims is the one at end.
        record.operations[0].entries[0].second.file.length += over;
        send(encodeRecord(record), 1);
        std::uint32_t sequence = 0;
        std::string reason;
        EXPECT_EQ(verdict(sequence, reason, 1), over ? Verdict::Refused : Verdict::Accepted) << reason;
        EXPECT_EQ(sequence, 1 + over);
    }
    // The second, refused record leaves in place what the first one stored.
    EXPECT_EQ(m_state->document(0), document);
}

// The mailbox is 64 KiB: a write just behind it (the channel's verdict register) leaves a
// record being written alone.
TEST_F(Commands, aWriteBehindTheMailboxLeavesTheRecordInProgress)
{
    make();
    const std::string record = encodeRecord(layerUpdate(5));
    // With the header alone the device knows the length and waits for the rest, so a record is in
    // progress during the next write.
    send(record.substr(0, kRecordHeaderSize));
    // Mailbox plus kMaxRecordSize is the first address that no longer belongs to the mailbox. Were
    // these zeros counted as part of the record, it would not come out whole.
    write(kCommandMailbox + static_cast<std::uint32_t>(kMaxRecordSize), std::string(4, '\0'));
    write(kCommandMailbox + static_cast<std::uint32_t>(kRecordHeaderSize), record.substr(kRecordHeaderSize));
    std::uint32_t sequence = 0;
    std::string reason;
    EXPECT_EQ(verdict(sequence, reason), Verdict::Accepted) << reason;
    EXPECT_EQ(sequence, 5u);
}

// One operation on one object with the given entries.
CommandRecord single(RecordKind kind, std::uint32_t sequence, const std::string& cls, const ObjectRef& object,
                     std::vector<std::pair<std::uint16_t, RecordValue>> entries)
{
    CommandRecord record;
    record.kind = static_cast<std::uint8_t>(kind);
    record.sequence = sequence;
    Operation op;
    op.kind = record.kind;
    op.cls = cls;
    op.objects.push_back(object);
    // The entries arrive by value and are moved in. An empty list is allowed; a Remove carries
    // none.
    op.entries = std::move(entries);
    record.operations.push_back(op);
    return record;
}

RecordValue objectValue(const ObjectRef& ref)
{
    RecordValue value;
    value.tag = ValueTag::Object;
    value.object = ref;
    return value;
}

// The answer the last verdict names, empty when it names none.
Answer answerOf(DeviceState& state, std::uint32_t sequence)
{
    Verdict verdict = Verdict::None;
    std::uint32_t answered = 0;
    std::uint32_t length = 0;
    std::uint32_t crc = 0;
    std::string reason;
    // Reads channel 0, so it serves records sent with the default channel. It expects the record
    // to have been accepted; tests that wait for a refusal read the register themselves.
    EXPECT_TRUE(decodeVerdict(state.readMemory(0, kVerdictRegister, kVerdictSize), verdict, answered, reason, &length,
                              &crc));
    EXPECT_EQ(verdict, Verdict::Accepted) << reason;
    EXPECT_EQ(answered, sequence);
    Answer answer;
    // Version 1 of the verdict names no answer and leaves the length 0. What the answer area holds
    // then is not read, as it may still be an earlier answer.
    if (length == 0)
        return answer;
    const std::string bytes = state.readMemory(0, kAnswerArea, length);
    // Checksum and sequence number together show that the bytes belong to this verdict and not to
    // the record before it.
    EXPECT_EQ(crc32(bytes), crc);
    EXPECT_TRUE(decodeAnswer(bytes, answer, reason)) << reason;
    EXPECT_EQ(answer.sequence, sequence);
    return answer;
}

// The pointer leads into the answer passed in and is valid as long as that answer lives. A missing
// object or key gives null, so callers assert before they dereference.
const RecordValue* field(const Answer& answer, const ObjectRef& object, std::uint16_t key)
{
    for (const auto& o : answer.objects)
        if (o.object == object)
            for (const auto& f : o.fields)
                if (f.first == key)
                    return &f.second;
    return nullptr;
}

TEST_F(Commands, anAcceptedRecordAnswersWhatTheDeviceHoldsAndNothingElse)
{
    CommandOptions options;
    std::string error;
    ASSERT_TRUE(parseHeldState(R"({"connectors": [{"slot": 1, "connector": 0, "signal": true, "size": [1280, 720],
                                                   "refresh": 50}],
                                   "genlock": {"state": 2}})",
                               options.held, error))
        << error;
    make(options);
    const ObjectRef input{"Model::Input", 3, kNoKey};
    const ObjectRef device{"Model::Device", 0, kNoKey};
    // The reference names the connector first and the slot second: {0, 1} is connector 0 in slot
    // 1, the one the state-in text above describes.
    const ObjectRef connector{"Model::Connector", 0, 1};
    RecordValue name;
    name.tag = ValueTag::Text;
    name.text = "Camera";
    // Three entries to tell apart what is kept: the name and the number are plain values and are
    // held, while the reference under key 35 is not.
    send(encodeRecord(single(RecordKind::Update, 1, "Model::Input", input,
                             {{0, name}, {35, objectValue(input)}, {7, integer(3)}})));
    send(encodeRecord(single(RecordKind::Update, 2, "Model::Device", device, {{7, integer(1)}})));

    // The input answers the plain values it was sent; a reference is not held.
    send(encodeRecord(single(RecordKind::Query, 3, "Model::Input", input, {{35, objectValue(input)}})));
    Answer answer = answerOf(*m_state, 3);
    ASSERT_TRUE(field(answer, input, 0));
    EXPECT_EQ(field(answer, input, 0)->text, "Camera");
    EXPECT_TRUE(field(answer, input, 7));
    EXPECT_FALSE(field(answer, input, 35));

    // A connector query names the connector; genlock answers its switch and its state.
    send(encodeRecord(single(RecordKind::Query, 4, "Model::Device", device, {{15, objectValue(connector)}})));
    answer = answerOf(*m_state, 4);
    ASSERT_TRUE(field(answer, connector, kConnectorSignal));
    EXPECT_TRUE(field(answer, connector, kConnectorSignal)->boolean);
    EXPECT_EQ(field(answer, connector, kConnectorSize)->ints[0], 1280);
    EXPECT_EQ(field(answer, connector, kConnectorRefresh)->real, 50.0);
    // The answer joins two sources: key 7 is the switch that record 2 sent, and the state comes
    // from the genlock entry of the held state.
    send(encodeRecord(single(RecordKind::Query, 5, "Model::Device", device, {{29, integer(1)}})));
    answer = answerOf(*m_state, 5);
    ASSERT_TRUE(field(answer, device, 7) && field(answer, device, kGenlockState));
    EXPECT_EQ(field(answer, device, kGenlockState)->integer, 2);

    // Of what it holds nothing of, it answers nothing: a verdict of version 1.
    send(encodeRecord(single(RecordKind::Query, 6, "Model::Device", device,
                             {{15, objectValue({"Model::Connector", 1, 1})}, {30, integer(0)}})));
    EXPECT_TRUE(answerOf(*m_state, 6).objects.empty());
    EXPECT_EQ(m_state->readMemory(0, kVerdictRegister, 3), std::string("KV\x01", 3));

    // Without a self-test result of the test's, every card is normal.
    send(encodeRecord(single(RecordKind::Update, 7, "Model::Device", device, {{22, integer(0)}, {23, integer(255)}})));
    answer = answerOf(*m_state, 7);
    const RecordValue* result = field(answer, device, kSelfTestResult);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->text, "s_DeviceDiagnostics");
    // The items follow the order of the state-in text: device id, main control, ARM control, input
    // cards, output cards, other info. Index 3 is therefore the list of input cards.
    ASSERT_EQ(result->items.size(), 6u);
    EXPECT_EQ(result->items[3].items.size(), 2u) << "two input cards in 7506";
    EXPECT_NE(m_state->commandStateJson(0).find("\"answer\":[{\"object\":{\"class\":\"Model::Device\""),
              std::string::npos);

    // A removed input holds nothing any more.
    send(encodeRecord(single(RecordKind::Remove, 8, "Model::Input", input, {})));
    send(encodeRecord(single(RecordKind::Query, 9, "Model::Input", input, {{35, objectValue(input)}})));
    EXPECT_TRUE(answerOf(*m_state, 9).objects.empty());
}

TEST_F(Commands, theSourceTestAnswersTheCountedLossesAndItsResetStartsThemAgain)
{
    CommandOptions options;
    std::string error;
    ASSERT_TRUE(parseHeldState(R"({"connectors": [{"slot": 0, "connector": 1, "losses": 3},
                                                   {"slot": 0, "connector": 2, "signal": true}]})",
                               options.held, error))
        << error;
    make(options);
    const ObjectRef device{"Model::Device", 0, kNoKey};
    // Connector 1 in slot 0. Connector 2 of the same slot has a signal but no count of losses, so
    // it is left out of the answer.
    const ObjectRef counted{"Model::Connector", 1, 0};
    RecordValue yes;
    yes.tag = ValueTag::Bool;
    yes.boolean = true;
    send(encodeRecord(single(RecordKind::Query, 1, "Model::Device", device, {{kSourceTestQuery, yes}})));
    Answer answer = answerOf(*m_state, 1);
    ASSERT_EQ(answer.objects.size(), 1u) << "only the connector whose losses are counted";
    ASSERT_TRUE(field(answer, counted, kConnectorLosses));
    EXPECT_EQ(field(answer, counted, kConnectorLosses)->integer, 3);
    // A reset other than 0 keeps the count; 0 starts it again.
    send(encodeRecord(single(RecordKind::Update, 2, "Model::Device", device, {{kSourceTestControl, integer(1)}})));
    send(encodeRecord(single(RecordKind::Query, 3, "Model::Device", device, {{kSourceTestQuery, yes}})));
    // The answer is a temporary here, so the pointer from field() may be used within this one
    // expression but not stored.
    EXPECT_EQ(field(answerOf(*m_state, 3), counted, kConnectorLosses)->integer, 3);
    send(encodeRecord(single(RecordKind::Update, 4, "Model::Device", device, {{kSourceTestControl, integer(0)}})));
    send(encodeRecord(single(RecordKind::Query, 5, "Model::Device", device, {{kSourceTestQuery, yes}})));
    ASSERT_TRUE(field(answerOf(*m_state, 5), counted, kConnectorLosses));
    // The count is answered as 0 and does not vanish: after its reset the connector is still one
    // whose losses are counted.
    EXPECT_EQ(field(answerOf(*m_state, 5), counted, kConnectorLosses)->integer, 0);
    // A count below nought is no state.
    EXPECT_FALSE(parseHeldState(R"({"connectors": [{"slot": 0, "connector": 1, "losses": -1}]})", options.held, error));
}

TEST_F(Commands, theCutoutColourQueryAnswersTheHeldMattingWithTheColourAtTheHeldPoint)
{
    make(CommandOptions{});
    const ObjectRef input{"Model::Input", 2, kNoKey};
    RecordValue matting;
    matting.tag = ValueTag::Record;
    matting.text = "MattingParamer";
    // Twelve numbers, eleven of 7 and a final 1, so that the fields the device fills in stand out
    // from those it must hand back unchanged.
    for (int i = 0; i < 12; ++i)
        matting.items.push_back(integer(i == 11 ? 1 : 7));
    RecordValue point;
    point.tag = ValueTag::Point;
    point.ints[0] = 300;
    point.ints[1] = -2;
    const std::pair<std::uint16_t, RecordValue> query{kInputCutoutColorQuery, [] {
        RecordValue on;
        on.tag = ValueTag::Bool;
        on.boolean = true;
        return on;
    }()};

    // Without a matting record and a point held, nothing is answered.
    send(encodeRecord(single(RecordKind::Update, 1, "Model::Input", input, {{kInputMattingPoint, point}})));
    send(encodeRecord(single(RecordKind::Query, 2, "Model::Input", input, {query})));
    EXPECT_TRUE(answerOf(*m_state, 2).objects.empty());

    send(encodeRecord(single(RecordKind::Update, 3, "Model::Input", input, {{kInputMatting, matting}})));
    send(encodeRecord(single(RecordKind::Query, 4, "Model::Input", input, {query})));
    const Answer answer = answerOf(*m_state, 4);
    const RecordValue* found = field(answer, input, kInputMatting);
    ASSERT_TRUE(found);
    ASSERT_EQ(found->items.size(), 12u);
    // The held record with the point and the gradient's colour there; the rest as held.
    const std::int64_t expected[] = {7, 7, 7, 7, 7, 300, -2, 300 % 256, 254, 128, 7, 1};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(found->items[size_t(i)].integer, expected[i]) << i;
    EXPECT_FALSE(field(answer, input, kInputMattingPoint)) << "only the matting record is answered";
}

// A PGM capture and an input live capture answer the captured picture as a file at the
// capture area: the gradient, whole, with its length and checksum; a capture switched off
// ({40: false}) and a plain screen update bring none.
TEST_F(Commands, aCaptureAnswersThePictureAtTheCaptureArea)
{
    make(CommandOptions{});
    RecordValue on;
    on.tag = ValueTag::Bool;
    on.boolean = true;
    RecordValue off = on;
    off.boolean = false;
    const struct
    {
        const char* cls;
        std::uint16_t key;
    } captures[] = {{"Model::Screen", kScreenCapture}, {"Model::Input", kInputLiveCapture}};
    std::uint32_t sequence = 1;
    for (const auto& c : captures) {
        const ObjectRef object{c.cls, 2, kNoKey};
        send(encodeRecord(single(RecordKind::Update, sequence, c.cls, object, {{c.key, on}})));
        // The number is raised only after the answer has been read, so update and answer use the
        // same one and the next record gets a new one.
        const Answer answer = answerOf(*m_state, sequence++);
        const RecordValue* file = field(answer, object, c.key);
        ASSERT_TRUE(file) << c.cls;
        ASSERT_EQ(file->tag, ValueTag::Picture);
        EXPECT_EQ(file->file.address, kCaptureArea);
        EXPECT_EQ(file->file.width, kCaptureWidth);
        EXPECT_EQ(file->file.height, kCaptureHeight);
        // Three bytes for each pixel, without padding at the end of a row; the pixel offset below
        // counts on that.
        ASSERT_EQ(file->file.length, std::uint32_t(kCaptureWidth) * kCaptureHeight * 3u);
        const std::string picture = m_state->readMemory(0, kCaptureArea, file->file.length);
        EXPECT_EQ(crc32(picture), file->file.crc);
        EXPECT_EQ(picture, capturePicture(kCaptureWidth, kCaptureHeight));
        // The pixel at (150, 100): red x, green y, blue 128.
        const std::size_t at = (std::size_t(100) * kCaptureWidth + 150) * 3;
        EXPECT_EQ(picture.substr(at, 3), std::string("\x96\x64\x80", 3)) << c.cls;

        // The picture of the capture before still lies in the capture area, so what matters is
        // that the answer no longer names it.
        send(encodeRecord(single(RecordKind::Update, sequence, c.cls, object, {{c.key, off}})));
        EXPECT_TRUE(answerOf(*m_state, sequence++).objects.empty()) << c.cls;
    }
    // Uses the key right after the capture key with the same true value, so the answer must depend
    // on the key and not on a boolean being set.
    send(encodeRecord(single(RecordKind::Update, sequence, "Model::Screen", {"Model::Screen", 2, kNoKey},
                             {{kScreenCapture + 1, on}})));
    EXPECT_TRUE(answerOf(*m_state, sequence).objects.empty());
}

TEST(HeldState, aStateInFileIsCheckedBeforeAnyOfItIsHeld)
{
    HeldState state;
    std::string error;
    ASSERT_TRUE(parseHeldState(R"({"powers": [{"position": 1, "present": true, "ok": false, "signal": true,
                                               "status": 2}],
                                   "selfTest": {"deviceId": 0, "mainControl": [{"slotId": 0, "modelId": 1,
                                                "sections": [{"code": 4, "value": "V\u00e9", "state": 0}]}],
                                                "ARMControl": [], "inputCard": [], "outputCard": [],
                                                "otherInfo": []},
                                   "genlock": {"enabled": true, "value": 1, "syncInput": 3}})",
                               state, error))
        << error;
    // A genlock without its state holds the desktop's own keys: switched on, genlock, input.
    const HeldFields& device = state.objects[heldDeviceRef()];
    ASSERT_EQ(device.size(), 3u);
    EXPECT_TRUE(device.at(7).boolean);
    EXPECT_EQ(device.at(8).integer, 1);
    EXPECT_EQ(device.at(9).integer, 3);
    ASSERT_EQ(state.powers.count(1), 1u);
    // Item 2 is "ok", after position and present. It is the one flag set to false in the text, so
    // a shift by one place in either direction would show.
    EXPECT_EQ(state.powers[1].items[2].boolean, false);
    ASSERT_TRUE(state.hasSelfTest);
    // The path runs through main control, its first board, that board's sections, the first
    // section and its value. The escape for é has become its two UTF-8 bytes.
    EXPECT_EQ(state.selfTest.items[1].items[0].items[2].items[0].items[1].text, "V\xc3\xa9");

    // Several cases sit just past a limit: slot 256 no longer fits a byte, and 65536 no longer
    // fits 16 bits. The last two are one half of a surrogate pair each, high and low, without the
    // other.
    const struct
    {
        const char* json;
        const char* reason;
    } bad[] = {
        {"{", "at byte"},
        {"[]", "is not an object"},
        {R"({"connector": []})", "no member \"connector\""},
        {R"({"connectors": [{"slot": 256, "connector": 0}]})", "\"slot\""},
        {R"({"connectors": [{"slot": 0, "connector": 0, "size": [1]}]})", "\"size\""},
        {R"({"connectors": [{"slot": 0, "connector": 0, "size": [1280.5, 720]}]})", "\"size\""},
        {R"({"connectors": [{"slot": 0, "connector": 0, "size": [-1, 720]}]})", "\"size\""},
        {R"({"connectors": [{"slot": 0, "connector": 0, "size": [1280, 65536]}]})", "\"size\""},
        {R"({"connectors": [{"slot": 0, "connector": 0, "signal": 1}]})", "wrong type"},
        {R"({"genlock": {"value": 2}})", "\"value\""},
        {R"({"powers": [{"position": 0}]})", "lacks \"present\""},
        {R"({"selfTest": {"deviceId": 0, "mainControl": [{"slotId": 0, "modelId": 1, "sections": [{"value": ""}]}]}})",
         "lacks \"code\""},
        {R"({"selfTest": {"deviceId": 1.5}})", "whole number"},
        {"{\"a\": \"\\ud800\"}", "surrogate"},
        {"{\"a\": \"\\udfff\"}", "surrogate"},
    };
    for (const auto& c : bad) {
        EXPECT_FALSE(parseHeldState(c.json, state, error)) << c.json;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << ": " << error;
        // The first case runs with the state just read, which has powers and a self-test. Finding
        // it empty shows that a failed parse clears what was there before and keeps nothing of its
        // own.
        EXPECT_TRUE(state.objects.empty() && state.powers.empty() && !state.hasSelfTest) << c.json;
    }
}

TEST(SlotCards, layoutsParseAndEveryShippedModelHasOne)
{
    std::vector<SlotCard> cards;
    std::string error;
    // Position in decimal, then the card's model in hexadecimal. 64 is refused as a position,
    // 10000 no longer fits 16 bits, and a position may be named once.
    ASSERT_TRUE(parseCards("0:1001,4:2101", cards, error)) << error;
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[1].position, 4);
    EXPECT_EQ(cards[1].modelId, 0x2101);
    std::vector<SlotCard> again;
    ASSERT_TRUE(parseCards(",0:1001,,4:2101", again, error)) << "empty fields are skipped: " << error;
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[1].modelId, 0x2101);
    for (const char* bad : {"0", "x:1001", "0:zz", "64:1001", "0:1001,0:2001", "0:10000"})
        EXPECT_FALSE(parseCards(bad, cards, error)) << bad;
    for (std::uint16_t model : {0x7502, 0x7506, 0x750A})
        EXPECT_FALSE(defaultCards(model).empty()) << model;
}

} // namespace

// A state-in "refuse" list replaces the refusals in effect while the device runs: an empty
// list accepts again, and the state file says which are in effect.
TEST_F(Commands, aHeldRefusalListReplacesTheRefusalsInEffect)
{
    CommandOptions options;
    RefuseRule rule;
    std::string error;
    ASSERT_TRUE(parseRefuseRule("Update:Model::Layer", rule, error));
    options.refuse.push_back(rule);
    make(options);
    std::uint32_t sequence = 0;
    std::string reason;
    // The steps build on each other. The third brings a held state without a refuse member and
    // must leave the list of the second in effect; the fourth has an empty list, which is a list
    // and lifts the refusals.
    const struct
    {
        const char* held;
        const char* layer;  // the verdict of a layer update then
        const char* screen; // and of a screen update
        const char* shown;  // the refusals the state file lists
    } steps[] = {
        {nullptr, "refused", "accepted", R"("refuse":["Update:Model::Layer"])"},
        {R"({"refuse": ["Update:Model::Screen", "Batch"]})", "accepted", "refused",
         R"("refuse":["Update:Model::Screen","Batch"])"},
        {R"({"connectors": []})", "accepted", "refused", R"("refuse":["Update:Model::Screen","Batch"])"},
        {R"({"refuse": []})", "accepted", "accepted", R"("refuse":[])"},
    };
    std::uint32_t next = 1;
    for (const auto& step : steps) {
        // The first step sets no held state, so it shows the rule given in the options at the
        // start.
        if (step.held) {
            HeldState held;
            ASSERT_TRUE(parseHeldState(step.held, held, error)) << error;
            m_state->setHeldState(held);
        }
        for (const auto& [cls, wanted] : {std::pair<const char*, const char*>{"Model::Layer", step.layer},
                                          {"Model::Screen", step.screen}}) {
            send(encodeRecord(layerUpdate(next++, cls)));
            EXPECT_EQ(verdictName(verdict(sequence, reason)), std::string(wanted)) << cls << " after " << (step.held ? step.held : "-");
        }
        EXPECT_NE(m_state->commandStateJson(0).find(step.shown), std::string::npos) << step.shown;
    }

    // A batch rule with a class refuses batches of that class's operations only.
    HeldState held;
    ASSERT_TRUE(parseHeldState(R"({"refuse": ["Batch:Model::Screen"]})", held, error)) << error;
    m_state->setHeldState(held);
    for (const auto& [cls, wanted] : {std::pair<const char*, const char*>{"Model::Screen", "refused"},
                                      {"Model::Layer", "accepted"}}) {
        // The operation inside is an Update of the class, and the rule compares that class. The
        // batch itself has none.
        CommandRecord batch = layerUpdate(next++, cls);
        batch.kind = static_cast<std::uint8_t>(RecordKind::Batch);
        send(encodeRecord(batch));
        EXPECT_EQ(verdictName(verdict(sequence, reason)), std::string(wanted)) << "a batch of " << cls;
    }
    send(encodeRecord(layerUpdate(next++, "Model::Screen")));
    EXPECT_EQ(verdict(sequence, reason), Verdict::Accepted) << "a screen update outside a batch";

    // A rule is at most 256 bytes long.
    const auto ruleOf = [](std::size_t length) {
        // "Update:Model::" has 14 characters, so a rule of 256 is filled up with 242 L. A length
        // below 14 would wrap the unsigned subtraction.
        return "{\"refuse\": [\"Update:Model::" + std::string(length - 14, 'L') + "\"]}";
    };
    ASSERT_TRUE(parseHeldState(ruleOf(256), held, error)) << error;
    EXPECT_EQ(held.refuse.size(), 1u);
    for (const std::string bad :
         {std::string(R"({"refuse": ["Move"]})"), std::string(R"({"refuse": [3]})"),
          std::string(R"({"refuse": "Update"})"), ruleOf(257)}) {
        EXPECT_FALSE(parseHeldState(bad, held, error)) << bad;
        // held still carries the list from the successful parse when the first bad text is read,
        // so a false flag means that the failure cleared it.
        EXPECT_FALSE(held.hasRefuse) << bad;
    }
}

// The answer area holds kMaxAnswerSize bytes: an answer that fills it exactly is
// answered, one byte more refuses the record, and then neither the answer nor the
// capture it would have named is written.
TEST_F(Commands, anAnswerMayFillItsAreaExactlyAndOneByteMoreRefusesTheRecordWithNothingWritten)
{
    const ObjectRef device{"Model::Device", 0, kNoKey};
    const ObjectRef screen{"Model::Screen", 1, kNoKey};
    RecordValue on;
    on.tag = ValueTag::Bool;
    on.boolean = true;
    // A self-test of eight long readings and one of pad bytes, with a capture beside it.
    auto heldWithPad = [](std::size_t pad) {
        std::string sections;
        // Eight readings of 4000 bytes take 32000 of the 32768 in the answer area. What is left
        // has to hold the structure, the capture's file entry and the pad.
        for (int i = 0; i < 8; ++i)
            sections += "{\"code\": " + std::to_string(i) + ", \"value\": \"" + std::string(4000, 'v')
                        + "\", \"state\": 1},";
        // No comma after this one: the eight before it each end in a comma, and a trailing comma
        // would be refused as JSON.
        sections += "{\"code\": 8, \"value\": \"" + std::string(pad, 'p') + "\", \"state\": 1}";
        const std::string board = "[{\"slotId\": 0, \"modelId\": 1, \"sections\": [" + sections + "]}]";
        HeldState held;
        std::string error;
        EXPECT_TRUE(parseHeldState("{\"selfTest\": {\"deviceId\": 0, \"mainControl\": " + board
                                       + ", \"ARMControl\": [], \"inputCard\": [], \"outputCard\": [], "
                                         "\"otherInfo\": []}}",
                                   held, error))
            << error;
        return held;
    };
    // Key 22 on the device makes it answer its self-test. The capture goes into the same batch, so
    // both have to fit the answer and a refusal must hold back both.
    CommandRecord record = single(RecordKind::Update, 1, "Model::Device", device, {{22, integer(0)}});
    record.operations.push_back(single(RecordKind::Update, 1, "Model::Screen", screen, {{kScreenCapture, on}})
                                    .operations.front());
    record.kind = static_cast<std::uint8_t>(RecordKind::Batch);
    // Does without answerOf because that expects an accepted record, while one of the runs here
    // has to be refused.
    auto answerLength = [this](Verdict& verdict, std::string& reason) {
        std::uint32_t sequence = 0;
        std::uint32_t length = 0;
        std::uint32_t crc = 0;
        const std::string bytes = m_state->readMemory(0, kVerdictRegister, kVerdictSize);
        EXPECT_TRUE(decodeVerdict(bytes, verdict, sequence, reason, &length, &crc));
        return length;
    };
    Verdict verdict = Verdict::None;
    std::string reason;

    make(CommandOptions{});
    m_state->setHeldState(heldWithPad(0));
    send(encodeRecord(record));
    // Measures the answer with an empty pad. The pad is plain text, so each character adds one
    // byte, and 32768 less this length is the pad that fills the area exactly.
    const std::uint32_t unpadded = answerLength(verdict, reason);
    ASSERT_EQ(verdict, Verdict::Accepted) << reason;
    ASSERT_LE(unpadded, kMaxAnswerSize);
    const std::size_t pad = kMaxAnswerSize - unpadded;
    ASSERT_LE(pad, 4096u);

    const std::string nothing(kCaptureWidth * kCaptureHeight * 3u, '\0');
    // A new device, because the measuring run wrote an answer and a picture. Only in untouched
    // memory do zero bytes prove that the refused record wrote nothing.
    make(CommandOptions{});
    m_state->setHeldState(heldWithPad(pad + 1));
    send(encodeRecord(record));
    EXPECT_EQ(answerLength(verdict, reason), 0u);
    EXPECT_EQ(verdict, Verdict::Refused);
    EXPECT_NE(reason.find("at most 32768"), std::string::npos) << reason;
    EXPECT_EQ(m_state->readMemory(0, kAnswerArea, 64), std::string(64, '\0'));
    // Compared inside EXPECT_TRUE so that a failure prints this sentence and not two whole
    // pictures.
    EXPECT_TRUE(m_state->readMemory(0, kCaptureArea, nothing.size()) == nothing) << "a refused capture wrote its picture";

    // The same device that has just refused: one character less and the record goes through, so
    // the refusal left nothing behind that blocks the next record.
    m_state->setHeldState(heldWithPad(pad));
    record.sequence = 2;
    send(encodeRecord(record));
    EXPECT_EQ(answerLength(verdict, reason), kMaxAnswerSize);
    EXPECT_EQ(verdict, Verdict::Accepted) << reason;
    EXPECT_TRUE(m_state->readMemory(0, kCaptureArea, nothing.size()) == capturePicture(kCaptureWidth, kCaptureHeight));
}

// A query of the whole object answers every value held: an output's under key 29, an
// input's under key 35; another key of the same object answers nothing.
TEST_F(Commands, aWholeObjectQueryAnswersEveryHeldValueOnlyUnderItsClassesKey)
{
    make(CommandOptions{});
    RecordValue name;
    name.tag = ValueTag::Text;
    name.text = "Stage";
    const struct
    {
        const char* cls;
        std::uint16_t key;
        bool answered;
    } cases[] = {
        {"Model::Output", 29, true},
        {"Model::Output", 35, false},
        {"Model::Input", 35, true},
        {"Model::Input", 29, false},
    };
    std::uint32_t sequence = 1;
    for (const auto& c : cases) {
        const ObjectRef object{c.cls, 4, kNoKey};
        send(encodeRecord(single(RecordKind::Update, sequence, c.cls, object, {{0, name}, {7, integer(2)}})));
        // The answer itself is not needed; the call checks that the update was accepted under its
        // own number before the query relies on the values.
        answerOf(*m_state, sequence++);
        send(encodeRecord(single(RecordKind::Query, sequence, c.cls, object, {{c.key, objectValue(object)}})));
        const Answer answer = answerOf(*m_state, sequence++);
        if (!c.answered) {
            EXPECT_TRUE(answer.objects.empty()) << c.cls << " " << c.key;
            continue;
        }
        ASSERT_TRUE(field(answer, object, 0) && field(answer, object, 7)) << c.cls;
        EXPECT_EQ(field(answer, object, 0)->text, "Stage");
        EXPECT_EQ(field(answer, object, 7)->integer, 2);
    }
}
