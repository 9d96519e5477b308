/*
 * Turns command records, verdicts and answers into bytes and back, and prints records and answers
 * as JSON. The encode functions append to a Writer and the decode functions pull the same fields
 * in the same order from a Reader, so a change to one layout has to be made on both sides. A
 * Reader remembers its first failure and then yields zeros and empty strings, which lets a decoder
 * run on and collect the reason at its end. Values nest, so writing, reading, comparing and
 * printing them are all recursive. Nothing is kept between calls except the checksum table, built
 * on first use.
 */
#include "deviceemu/commandrecord.h"

#include "jsonreader.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace DeviceEmu {

namespace {

// Indexed by the kind byte as it stands in a record, so the order is part of the format. Entry 0
// only fills the place of a number that is no kind. A further kind also needs the limit of 9
// raised in kindName, kindFromName and isOperationKind.
const char* const kKindNames[] = {"", "Create", "Update", "Query", "Remove", "Batch", "Transaction", "SpecialMode",
                                  "Cancel", "Store"};

// Lays numbers down least significant byte first, whatever the host's own order. It checks
// nothing: texts and counts have to fit their fields before they get here, and the limits on text
// length and depth are enforced on the reading side.
class Writer
{
public:
    void u8(std::uint8_t v) { m_out.push_back(static_cast<char>(v)); }
    // Writes only the low 16 bits of its argument: 0x1234 goes out as 34 12.
    void u16(std::uint32_t v)
    {
        u8(v & 0xFF);
        u8((v >> 8) & 0xFF);
    }
    void u32(std::uint32_t v)
    {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
    void u64(std::uint64_t v)
    {
        u32(static_cast<std::uint32_t>(v));
        u32(static_cast<std::uint32_t>(v >> 32));
    }
    void f64(double v)
    {
        // memcpy takes the bit pattern without breaking the aliasing rules, and u64 then gives it
        // the same byte order as the integers.
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        u64(bits);
    }
    void str(const std::string& s)
    {
        u16(static_cast<std::uint32_t>(s.size()));
        m_out += s;
    }
    void ref(const ObjectRef& r)
    {
        str(r.cls);
        u32(r.key);
        u32(r.owner);
    }
    // The tag goes first because nothing else tells the reader how many bytes follow. Items of a
    // list or record are complete values with tags of their own, so lists may mix types.
    void value(const RecordValue& v)
    {
        u8(static_cast<std::uint8_t>(v.tag));
        switch (v.tag) {
        case ValueTag::Empty: break;
        case ValueTag::Bool: u8(v.boolean ? 1 : 0); break;
        case ValueTag::Integer: u64(static_cast<std::uint64_t>(v.integer)); break;
        case ValueTag::Real: f64(v.real); break;
        case ValueTag::Text: str(v.text); break;
        // Bytes carry a 32-bit length and no text check, unlike str with its 16-bit length, so
        // binary data may be longer than a text.
        case ValueTag::Bytes:
            u32(static_cast<std::uint32_t>(v.text.size()));
            m_out += v.text;
            break;
        case ValueTag::Rect:
            for (int i = 0; i < 4; ++i)
                u32(static_cast<std::uint32_t>(v.ints[i]));
            break;
        case ValueTag::Size:
        case ValueTag::Point:
            u32(static_cast<std::uint32_t>(v.ints[0]));
            u32(static_cast<std::uint32_t>(v.ints[1]));
            break;
        case ValueTag::PointF:
            f64(v.reals[0]);
            f64(v.reals[1]);
            break;
        case ValueTag::Color: u32(static_cast<std::uint32_t>(v.ints[0])); break;
        case ValueTag::Object: ref(v.object); break;
        case ValueTag::List:
            u16(static_cast<std::uint32_t>(v.items.size()));
            for (const auto& item : v.items)
                value(item);
            break;
        case ValueTag::Picture:
            u32(v.file.address);
            u32(v.file.length);
            u32(v.file.crc);
            u16(v.file.width);
            u16(v.file.height);
            break;
        case ValueTag::Record:
            str(v.text);
            u16(static_cast<std::uint32_t>(v.items.size()));
            for (const auto& item : v.items)
                value(item);
            break;
        case ValueTag::NullObject: str(v.text); break;
        }
    }
    // Hands out the buffer itself, not a copy; encodeRecord needs that to fill in the length after
    // everything else is written.
    std::string& bytes() { return m_out; }

private:
    std::string m_out;
};

// Reads from untrusted bytes: every read checks what is left, the first failure sticks.
class Reader
{
public:
    // Only a reference to the bytes is kept, so the string must outlive the Reader; a temporary
    // would leave it dangling.
    explicit Reader(const std::string& bytes) : m_bytes(bytes) {}

    bool failed() const { return !m_error.empty(); }
    const std::string& error() const { return m_error; }
    std::size_t left() const { return m_bytes.size() - m_at; }
    // The position is where reading stands now. A read that runs out of bytes has not moved, so it
    // reports its own start; a value judged after reading reports the byte behind it. A wrong
    // version, the third byte of a record, is thus reported at byte 3.
    void fail(const std::string& why)
    {
        if (m_error.empty())
            m_error = why + " at byte " + std::to_string(m_at);
    }

    // Checks without moving on; the caller advances m_at. After a failure it refuses even when
    // enough bytes are left, so later reads cannot pick up data from the wrong place. Comparing
    // with left() also avoids a sum of position and length that could overflow.
    bool take(std::size_t n, const char* what)
    {
        if (failed())
            return false;
        if (left() < n) {
            fail(std::string("record ends inside ") + what);
            return false;
        }
        return true;
    }
    std::uint8_t u8(const char* what)
    {
        if (!take(1, what))
            return 0;
        return static_cast<std::uint8_t>(m_bytes[m_at++]);
    }
    std::uint32_t u16(const char* what)
    {
        if (!take(2, what))
            return 0;
        const std::uint32_t v = byte(0) | (byte(1) << 8);
        m_at += 2;
        return v;
    }
    std::uint32_t u32(const char* what)
    {
        if (!take(4, what))
            return 0;
        const std::uint32_t v = byte(0) | (byte(1) << 8) | (byte(2) << 16) | (byte(3) << 24);
        m_at += 4;
        return v;
    }
    std::uint64_t u64(const char* what)
    {
        // Two statements, because the operands of one expression could be evaluated in either
        // order and the halves would swap.
        const std::uint64_t low = u32(what);
        const std::uint64_t high = u32(what);
        return low | (high << 32);
    }
    double f64(const char* what)
    {
        const std::uint64_t bits = u64(what);
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        // Infinities and NaN are refused here, which also keeps them out of the JSON, where such
        // numbers cannot be written.
        if (!failed() && !std::isfinite(v))
            fail(std::string(what) + " is not a finite number");
        return v;
    }
    std::string raw(std::size_t n, const char* what)
    {
        if (!take(n, what))
            return std::string();
        std::string s = m_bytes.substr(m_at, n);
        m_at += n;
        return s;
    }
    std::string str(const char* what)
    {
        const std::size_t n = u16(what);
        // The length is judged before the bytes are taken, so an overlong text is reported as such
        // even when the record ends inside it.
        if (!failed() && n > kMaxTextSize) {
            fail(std::string(what) + " longer than 4096 bytes");
            return std::string();
        }
        std::string s = raw(n, what);
        if (!failed() && !isValidUtf8(s))
            fail(std::string(what) + " is not UTF-8");
        return s;
    }
    // Only the class name is required. Key and owner pass unchecked, so kNoKey is legal in both.
    ObjectRef ref(const char* what)
    {
        ObjectRef r;
        r.cls = str(what);
        r.key = u32(what);
        r.owner = u32(what);
        if (!failed() && r.cls.empty())
            fail(std::string(what) + " names no class");
        return r;
    }
    // A value directly in an entry has depth 0 and each list or record adds one, which bounds the
    // recursion however the input is nested. After a failure v may be half filled, so callers must
    // ask failed() before using it.
    void value(RecordValue& v, int depth)
    {
        if (depth > kMaxValueDepth) {
            fail("values nested deeper than 8");
            return;
        }
        const std::uint8_t tag = u8("value tag");
        if (failed())
            return;
        // The cast below is meaningful only for known tags. NullObject serves as the highest one,
        // so a tag added behind it is refused until this bound moves.
        if (tag > static_cast<std::uint8_t>(ValueTag::NullObject)) {
            fail("unknown value tag " + std::to_string(tag));
            return;
        }
        v.tag = static_cast<ValueTag>(tag);
        switch (v.tag) {
        case ValueTag::Empty: break;
        case ValueTag::Bool: {
            const std::uint8_t b = u8("bool");
            if (!failed() && b > 1)
                fail("bool that is neither 0 nor 1");
            v.boolean = b == 1;
            break;
        }
        case ValueTag::Integer: v.integer = static_cast<std::int64_t>(u64("integer")); break;
        case ValueTag::Real: v.real = f64("real"); break;
        case ValueTag::Text: v.text = str("text"); break;
        case ValueTag::Bytes: {
            // The length may claim up to 4 GiB; raw compares it with the bytes left before it
            // copies anything.
            const std::uint32_t n = u32("bytes");
            v.text = raw(n, "bytes");
            break;
        }
        case ValueTag::Rect:
            for (int i = 0; i < 4; ++i)
                v.ints[i] = static_cast<std::int32_t>(u32("rectangle"));
            break;
        case ValueTag::Size:
        case ValueTag::Point:
            v.ints[0] = static_cast<std::int32_t>(u32("pair"));
            v.ints[1] = static_cast<std::int32_t>(u32("pair"));
            break;
        case ValueTag::PointF:
            v.reals[0] = f64("point");
            v.reals[1] = f64("point");
            break;
        case ValueTag::Color: v.ints[0] = static_cast<std::int32_t>(u32("colour")); break;
        case ValueTag::Object: v.object = ref("object"); break;
        case ValueTag::List: items(v, depth); break;
        case ValueTag::Picture:
            v.file.address = u32("picture");
            v.file.length = u32("picture");
            v.file.crc = u32("picture");
            v.file.width = static_cast<std::uint16_t>(u16("picture"));
            v.file.height = static_cast<std::uint16_t>(u16("picture"));
            break;
        case ValueTag::Record:
            v.text = str("record name");
            if (!failed() && v.text.empty())
                fail("record without a type name");
            items(v, depth);
            break;
        case ValueTag::NullObject:
            v.text = str("null object");
            break;
        }
    }

    // A u16 count of (key, value) pairs, each key once.
    void entries(std::vector<std::pair<std::uint16_t, RecordValue>>& out, const char* what)
    {
        // The count is held against the bytes left before the loop starts. Duplicates are searched
        // in out itself, so out has to come in empty, or its old entries would count as seen.
        const std::size_t n = u16(what);
        if (!failed() && n > left())
            fail(std::to_string(n) + " " + what + "s in " + std::to_string(left()) + " bytes");
        for (std::size_t j = 0; j < n && !failed(); ++j) {
            std::pair<std::uint16_t, RecordValue> entry;
            entry.first = static_cast<std::uint16_t>(u16(what));
            for (const auto& seen : out)
                if (!failed() && seen.first == entry.first)
                    fail(std::string(what) + " " + std::to_string(entry.first) + " twice");
            value(entry.second, 0);
            out.push_back(std::move(entry));
        }
    }

private:
    // Shared by lists and records, whose items are stored alike. The count check comes before
    // resize, so a short input cannot ask for 65535 values.
    void items(RecordValue& v, int depth)
    {
        const std::size_t n = u16("list");
        // Every value takes at least its tag byte: a count beyond what is left is a lie.
        if (!failed() && n > left()) {
            fail("list of " + std::to_string(n) + " values in " + std::to_string(left()) + " bytes");
            return;
        }
        v.items.resize(n);
        for (std::size_t i = 0; i < n && !failed(); ++i)
            value(v.items[i], depth + 1);
    }
    // Without the step through unsigned char, a byte such as 0xFF could be sign-extended to
    // 0xFFFFFFFF and overwrite the other bytes when u16 and u32 combine them. There is no range
    // check: take must have succeeded first.
    std::uint32_t byte(std::size_t i) const { return static_cast<unsigned char>(m_bytes[m_at + i]); }

    const std::string& m_bytes;
    std::size_t m_at = 0;
    std::string m_error;
};

// Batch and Transaction hold operations and cannot be one themselves, so records never nest.
bool isOperationKind(std::uint8_t kind)
{
    return kind >= 1 && kind <= 9 && kind != static_cast<std::uint8_t>(RecordKind::Batch)
        && kind != static_cast<std::uint8_t>(RecordKind::Transaction);
}

// 17 significant digits bring a double back exactly when it is parsed again, at the price of forms
// like 0.10000000000000001 for 0.1.
void appendNumber(std::string& out, double v)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    out += buffer;
}

// A key or owner equal to kNoKey is left out instead of being printed as a number.
std::string refJson(const ObjectRef& r)
{
    std::string out = "{\"class\":" + jsonString(r.cls);
    if (r.key != kNoKey)
        out += ",\"key\":" + std::to_string(r.key);
    if (r.owner != kNoKey)
        out += ",\"owner\":" + std::to_string(r.owner);
    return out + "}";
}

// Meant for reading, not for turning back into a value: Bytes show only their size, a picture
// loses its checksum, and Point and PointF share one form.
std::string valueJson(const RecordValue& v)
{
    std::string out;
    switch (v.tag) {
    case ValueTag::Empty: return "null";
    case ValueTag::Bool: return v.boolean ? "true" : "false";
    case ValueTag::Integer: return std::to_string(v.integer);
    case ValueTag::Real: appendNumber(out, v.real); return out;
    case ValueTag::Text: return jsonString(v.text);
    case ValueTag::Bytes: return "{\"bytes\":" + std::to_string(v.text.size()) + "}";
    case ValueTag::Rect:
        return "{\"rect\":[" + std::to_string(v.ints[0]) + "," + std::to_string(v.ints[1]) + ","
               + std::to_string(v.ints[2]) + "," + std::to_string(v.ints[3]) + "]}";
    case ValueTag::Size: return "{\"size\":[" + std::to_string(v.ints[0]) + "," + std::to_string(v.ints[1]) + "]}";
    case ValueTag::Point: return "{\"point\":[" + std::to_string(v.ints[0]) + "," + std::to_string(v.ints[1]) + "]}";
    case ValueTag::PointF:
        out = "{\"point\":[";
        appendNumber(out, v.reals[0]);
        out += ",";
        appendNumber(out, v.reals[1]);
        return out + "]}";
    // The cast to unsigned prints the stored bits: -1 becomes #ffffffff, not a negative number.
    case ValueTag::Color: {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "#%08x", static_cast<unsigned>(v.ints[0]));
        return "{\"color\":\"" + std::string(buffer) + "\"}";
    }
    case ValueTag::Object: return "{\"object\":" + refJson(v.object) + "}";
    case ValueTag::NullObject: return "{\"object\":null,\"class\":" + jsonString(v.text) + "}";
    case ValueTag::Picture:
        return "{\"picture\":" + std::to_string(v.file.address) + ",\"length\":" + std::to_string(v.file.length)
               + ",\"width\":" + std::to_string(v.file.width) + ",\"height\":" + std::to_string(v.file.height) + "}";
    case ValueTag::List:
    case ValueTag::Record: {
        out = v.tag == ValueTag::Record ? "{\"type\":" + jsonString(v.text) + ",\"fields\":[" : "[";
        for (std::size_t i = 0; i < v.items.size(); ++i)
            out += (i ? "," : "") + valueJson(v.items[i]);
        return out + (v.tag == ValueTag::Record ? "]}" : "]");
    }
    }
    return "null";
}

} // namespace

// Returns an empty string for a number that is no kind; decodeRecord uses this as its test for
// unknown kinds.
std::string kindName(std::uint8_t kind)
{
    return kind >= 1 && kind <= 9 ? kKindNames[kind] : std::string();
}

// The match is exact, including case. The search starts at 1, so an empty name does not match the
// filler entry, and kind stays untouched when nothing fits.
bool kindFromName(const std::string& name, std::uint8_t& kind)
{
    for (std::uint8_t k = 1; k <= 9; ++k)
        if (name == kKindNames[k]) {
            kind = k;
            return true;
        }
    return false;
}

// Compares just the members the tag puts to use; the others may hold anything and must not make
// equal values differ. Reals are compared with ==, so 0.0 equals -0.0.
bool RecordValue::operator==(const RecordValue& o) const
{
    if (tag != o.tag)
        return false;
    switch (tag) {
    case ValueTag::Empty: return true;
    case ValueTag::Bool: return boolean == o.boolean;
    case ValueTag::Integer: return integer == o.integer;
    case ValueTag::Real: return real == o.real;
    case ValueTag::Text:
    case ValueTag::Bytes:
    case ValueTag::NullObject: return text == o.text;
    case ValueTag::Rect: return std::memcmp(ints, o.ints, sizeof ints) == 0;
    case ValueTag::Size:
    case ValueTag::Point: return ints[0] == o.ints[0] && ints[1] == o.ints[1];
    case ValueTag::Color: return ints[0] == o.ints[0];
    case ValueTag::PointF: return reals[0] == o.reals[0] && reals[1] == o.reals[1];
    case ValueTag::Object: return object == o.object;
    case ValueTag::Picture: return file == o.file;
    case ValueTag::List: return items == o.items;
    case ValueTag::Record: return text == o.text && items == o.items;
    }
    return false;
}

std::string encodeRecord(const CommandRecord& record)
{
    Writer w;
    w.u8('K');
    w.u8('R');
    w.u8(record.version);
    w.u8(record.kind);
    // Holds the place of the total length, which is known only once the operations are written.
    w.u32(0);
    w.u32(record.sequence);
    w.u16(static_cast<std::uint32_t>(record.operations.size()));
    w.u16(0);
    for (const auto& op : record.operations) {
        w.u8(op.kind);
        w.str(op.cls);
        // A material of -1 goes out as 0xFF, and decodeRecord's cast to a signed byte turns it
        // back into -1.
        w.u8(static_cast<std::uint8_t>(op.material));
        w.u8(static_cast<std::uint8_t>(op.objects.size()));
        for (const auto& object : op.objects)
            w.ref(object);
        w.u8(op.hasParent ? 1 : 0);
        if (op.hasParent)
            w.ref(op.parent);
        w.u16(static_cast<std::uint32_t>(op.entries.size()));
        for (const auto& entry : op.entries) {
            w.u16(entry.first);
            w.value(entry.second);
        }
    }
    std::string& out = w.bytes();
    // The length counts the whole record, header included, and goes into bytes 4 to 7. A record of
    // 300 bytes (0x12C) gets 2C 01 00 00.
    const std::uint32_t size = static_cast<std::uint32_t>(out.size());
    for (int i = 0; i < 4; ++i)
        out[4 + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
    return out;
}

// Needs only the magic and a complete header, so a sequence number can be had even from a record
// that decodeRecord rejects. Bytes 8 to 11 hold it, behind magic, version, kind and length.
bool recordSequence(const std::string& bytes, std::uint32_t& sequence)
{
    if (bytes.size() < kRecordHeaderSize || bytes[0] != 'K' || bytes[1] != 'R')
        return false;
    sequence = 0;
    for (int i = 0; i < 4; ++i)
        sequence |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[8 + i])) << (8 * i);
    return true;
}

// On failure reason is set and record keeps what was read up to then, so its contents count only
// when true is returned. Each check asks failed() first, because the zeros of a failed read say
// nothing about the input.
bool decodeRecord(const std::string& bytes, CommandRecord& record, std::string& reason)
{
    record = CommandRecord();
    if (bytes.size() < kRecordHeaderSize) {
        reason = "record ends inside its header (" + std::to_string(bytes.size()) + " bytes)";
        return false;
    }
    Reader r(bytes);
    const std::uint8_t m1 = r.u8("header");
    const std::uint8_t m2 = r.u8("header");
    if (!r.failed() && (m1 != 'K' || m2 != 'R'))
        r.fail("not a command record (magic)");
    record.version = r.u8("header");
    if (!r.failed() && record.version != kRecordVersion)
        r.fail("record version " + std::to_string(record.version) + " is not 1");
    record.kind = r.u8("header");
    if (!r.failed() && kindName(record.kind).empty())
        r.fail("unknown record kind " + std::to_string(record.kind));
    // The length must match exactly: a record cut short and one with bytes appended are both
    // refused before any operation is read.
    const std::uint32_t length = r.u32("header");
    if (!r.failed() && (length != bytes.size() || length > kMaxRecordSize))
        r.fail("length field " + std::to_string(length) + " for a record of " + std::to_string(bytes.size())
               + " bytes");
    record.sequence = r.u32("header");
    if (!r.failed() && record.sequence == 0)
        r.fail("sequence number 0");
    const std::size_t count = r.u16("header");
    // The read stands before the failed() test so that it always happens; the other way round the
    // two bytes could be left unread and be taken for the first operation.
    if (r.u16("header") != 0 && !r.failed())
        r.fail("reserved header bytes are not 0");
    const auto kind = static_cast<RecordKind>(record.kind);
    if (!r.failed()) {
        // Batches and transactions may hold any number of operations, even none; every other kind
        // holds exactly one.
        const bool many = kind == RecordKind::Batch || kind == RecordKind::Transaction;
        if (!many && count != 1)
            r.fail(kindName(record.kind) + " record with " + std::to_string(count) + " operations");
        if (count > r.left())
            r.fail(std::to_string(count) + " operations in " + std::to_string(r.left()) + " bytes");
    }
    // The loop condition stops after the first failure, but the body runs to its end, so the
    // operation that failed is still appended, half read.
    for (std::size_t i = 0; i < count && !r.failed(); ++i) {
        Operation op;
        op.kind = r.u8("operation kind");
        if (!r.failed() && !isOperationKind(op.kind))
            r.fail("operation kind " + std::to_string(op.kind));
        if (!r.failed() && kind == RecordKind::Batch && op.kind != static_cast<std::uint8_t>(RecordKind::Update))
            r.fail("a batch holds updates only");
        // Outside a batch or transaction the kind stands twice in the record, in the header and in
        // the operation, and both must agree. A transaction may mix kinds.
        if (!r.failed() && kind != RecordKind::Batch && kind != RecordKind::Transaction && op.kind != record.kind)
            r.fail("operation kind differs from the record kind");
        op.cls = r.str("class");
        op.material = static_cast<std::int8_t>(r.u8("material kind"));
        if (!r.failed() && (op.material < -1 || op.material > 1))
            r.fail("material kind " + std::to_string(op.material));
        const std::size_t objects = r.u8("objects");
        for (std::size_t j = 0; j < objects && !r.failed(); ++j)
            op.objects.push_back(r.ref("object"));
        const std::uint8_t parent = r.u8("parent");
        if (!r.failed() && parent > 1)
            r.fail("parent flag " + std::to_string(parent));
        op.hasParent = parent == 1;
        if (op.hasParent)
            op.parent = r.ref("parent");
        r.entries(op.entries, "key");
        record.operations.push_back(std::move(op));
    }
    // Leftover bytes mean that the counts and the data disagree, even though every operation could
    // be read.
    if (!r.failed() && r.left() != 0)
        r.fail(std::to_string(r.left()) + " bytes behind the last operation");
    if (r.failed()) {
        reason = r.error();
        return false;
    }
    return true;
}

std::string verdictName(Verdict verdict)
{
    switch (verdict) {
    case Verdict::None: return "none";
    case Verdict::Accepted: return "accepted";
    case Verdict::Refused: return "refused";
    case Verdict::Malformed: return "malformed";
    }
    return "none";
}

// The result has a fixed size whatever the reason's length. An answer length of 0 stands for no
// answer: the two answer fields are then left out and the version byte says so.
std::string encodeVerdict(Verdict verdict, std::uint32_t sequence, const std::string& reason,
                          std::uint32_t answerLength, std::uint32_t answerCrc)
{
    // Dropping bytes from the end until the text is valid removes a split character. A reason with
    // a bad byte further in loses everything from that byte on.
    std::string text = reason.substr(0, kMaxReasonSize);
    // Never cut a character in two.
    while (!text.empty() && !isValidUtf8(text))
        text.pop_back();
    Writer w;
    w.u8('K');
    w.u8('V');
    w.u8(answerLength > 0 ? kVerdictAnswerVersion : kRecordVersion);
    w.u8(static_cast<std::uint8_t>(verdict));
    w.u32(sequence);
    w.str(text);
    if (answerLength > 0) {
        w.u32(answerLength);
        w.u32(answerCrc);
    }
    std::string out = w.bytes();
    // Pads with zeros, but would also cut. The 10 bytes of header and text length, the longest
    // reason and the 8 answer bytes must therefore fit in kVerdictSize.
    out.resize(kVerdictSize, '\0');
    return out;
}

// The outputs are filled along the way and count only when true is returned. The two answer
// pointers may be null; without an answer they receive 0. Bytes behind the last field are not
// looked at, so the padding passes.
bool decodeVerdict(const std::string& bytes, Verdict& verdict, std::uint32_t& sequence, std::string& reason,
                   std::uint32_t* answerLength, std::uint32_t* answerCrc)
{
    Reader r(bytes);
    if (r.u8("verdict") != 'K' || r.u8("verdict") != 'V')
        return false;
    const std::uint8_t version = r.u8("verdict");
    if (version != kRecordVersion && version != kVerdictAnswerVersion)
        return false;
    const std::uint8_t v = r.u8("verdict");
    sequence = r.u32("verdict");
    const std::size_t n = r.u16("verdict");
    if (r.failed() || v > 3 || n > kMaxReasonSize)
        return false;
    reason = r.raw(n, "reason");
    std::uint32_t length = 0;
    std::uint32_t crc = 0;
    if (version == kVerdictAnswerVersion) {
        length = r.u32("answer length");
        crc = r.u32("answer checksum");
        // An answer length of 0 contradicts the version that announces an answer.
        if (length == 0 || length > kMaxAnswerSize)
            return false;
    }
    if (answerLength)
        *answerLength = length;
    if (answerCrc)
        *answerCrc = crc;
    verdict = static_cast<Verdict>(v);
    return !r.failed() && isValidUtf8(reason);
}

// The header carries no total length, unlike a record's; the receiver learns it from the verdict,
// which has the answer's length and checksum.
std::string encodeAnswer(const Answer& answer)
{
    Writer w;
    w.u8('K');
    w.u8('A');
    w.u8(kAnswerVersion);
    w.u8(0);
    w.u32(answer.sequence);
    w.u16(static_cast<std::uint32_t>(answer.objects.size()));
    w.u16(0);
    for (const auto& object : answer.objects) {
        w.ref(object.object);
        w.u16(static_cast<std::uint32_t>(object.fields.size()));
        for (const auto& field : object.fields) {
            w.u16(field.first);
            w.value(field.second);
        }
    }
    return w.bytes();
}

// Unlike decodeRecord, a failure at any point leaves the answer empty, so no partly read object
// reaches the caller.
bool decodeAnswer(const std::string& bytes, Answer& answer, std::string& reason)
{
    answer = Answer();
    if (bytes.size() > kMaxAnswerSize) {
        reason = "answer of " + std::to_string(bytes.size()) + " bytes";
        return false;
    }
    Reader r(bytes);
    // A wrong first byte skips the second read, which does no harm: the failure is recorded at
    // once and later reads do nothing.
    if ((r.u8("answer header") != 'K' || r.u8("answer header") != 'A') && !r.failed())
        r.fail("not an answer (magic)");
    if (r.u8("answer header") != kAnswerVersion && !r.failed())
        r.fail("answer version is not 1");
    if (r.u8("answer header") != 0 && !r.failed())
        r.fail("reserved answer byte is not 0");
    answer.sequence = r.u32("answer header");
    const std::size_t count = r.u16("answer header");
    if (r.u16("answer header") != 0 && !r.failed())
        r.fail("reserved answer bytes are not 0");
    if (!r.failed() && count > r.left())
        r.fail(std::to_string(count) + " objects in " + std::to_string(r.left()) + " bytes");
    for (std::size_t i = 0; i < count && !r.failed(); ++i) {
        AnswerObject object;
        object.object = r.ref("answered object");
        r.entries(object.fields, "field");
        answer.objects.push_back(std::move(object));
    }
    if (!r.failed() && r.left() != 0)
        r.fail(std::to_string(r.left()) + " bytes behind the last object");
    if (r.failed()) {
        reason = r.error();
        answer = Answer();
        return false;
    }
    return true;
}

// Field numbers become strings because JSON allows no other kind of member name.
std::string answerJson(const Answer& answer)
{
    std::string out = "[";
    for (std::size_t i = 0; i < answer.objects.size(); ++i) {
        const AnswerObject& object = answer.objects[i];
        out += (i ? "," : "") + std::string("{\"object\":") + refJson(object.object) + ",\"fields\":{";
        for (std::size_t j = 0; j < object.fields.size(); ++j)
            out += (j ? ",\"" : "\"") + std::to_string(object.fields[j].first) + "\":" + valueJson(object.fields[j].second);
        out += "}}";
    }
    return out + "]";
}

// The common reflected CRC-32, as in zlib: the text 123456789 gives 0xCBF43926 and empty input
// gives 0.
std::uint32_t crc32(const std::string& bytes)
{
    // Each entry is the effect of one byte worked out over its eight bits. A local static is
    // initialised once, even when several threads make the first call together.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    // The loop variable is unsigned so that bytes from 0x80 up are not sign-extended before they
    // meet the checksum.
    for (unsigned char b : bytes)
        c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// The lead byte gives the number of continuation bytes, n, and the first bits of the code point;
// each continuation byte adds six more. C3 A9 gives 3 << 6 | 0x29 = 0xE9. Empty text is valid.
bool isValidUtf8(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t n = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            n = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            n = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            n = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // i + n is the index of the character's last byte, so the text must reach beyond it; this
        // guards the reads in the loop below.
        if (i + n >= text.size())
            return false;
        for (std::size_t k = 1; k <= n; ++k) {
            const unsigned char d = static_cast<unsigned char>(text[i + k]);
            if ((d & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and values beyond U+10FFFF are not UTF-8.
        if ((n == 1 && cp < 0x80) || (n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10FFFF
            || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += n + 1;
    }
    return true;
}

// Any other JSON value, an array for instance, is false even when it is well formed. The UTF-8
// check comes first, so the parser sees only valid text.
bool isJsonObject(const std::string& text, int maxDepth)
{
    detail::Json root;
    std::string error;
    return isValidUtf8(text) && detail::JsonReader(text, maxDepth).document(root, error)
           && root.kind == detail::Json::Object;
}

std::string jsonString(const std::string& text)
{
    std::string out = "\"";
    // With a signed char, bytes from 0x80 up would count as below 0x20 and be escaped one by one;
    // unsigned, the bytes of a UTF-8 character pass through unchanged.
    for (unsigned char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                out += buffer;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

// The class at the top is that of the first operation, or an empty string when there is none. In a
// batch or transaction the others may differ, so each operation names its own.
std::string recordJson(const CommandRecord& record)
{
    std::string out = "{\"seq\":" + std::to_string(record.sequence) + ",\"kind\":" + jsonString(kindName(record.kind));
    out += ",\"class\":" + jsonString(record.operations.empty() ? std::string() : record.operations.front().cls);
    out += ",\"operations\":[";
    for (std::size_t i = 0; i < record.operations.size(); ++i) {
        const Operation& op = record.operations[i];
        out += i ? "," : "";
        out += "{\"kind\":" + jsonString(kindName(op.kind)) + ",\"class\":" + jsonString(op.cls);
        // A negative material is left out, so a missing member stands for -1.
        if (op.material >= 0)
            out += ",\"material\":" + std::to_string(op.material);
        out += ",\"objects\":[";
        for (std::size_t j = 0; j < op.objects.size(); ++j)
            out += (j ? "," : "") + refJson(op.objects[j]);
        out += "]";
        if (op.hasParent)
            out += ",\"parent\":" + refJson(op.parent);
        out += ",\"keys\":{";
        for (std::size_t j = 0; j < op.entries.size(); ++j)
            out += (j ? ",\"" : "\"") + std::to_string(op.entries[j].first) + "\":" + valueJson(op.entries[j].second);
        out += "}}";
    }
    return out + "]}";
}

} // namespace DeviceEmu
