/*
 * Turns the JSON text of a held state into typed record values, and builds a default self-test
 * from a model id and a list of cards. parseHeldState lets JsonReader make a tree, then hands its
 * sections to the readers, which wrap their objects in Members and write straight into the
 * HeldState. They share one error string: empty means that nothing has failed, and the first
 * message stays. Since values are stored before the outcome is known, parseHeldState clears the
 * state again when that string is not empty at the end.
 */
#include "deviceemu/heldstate.h"

#include "deviceemu/devicecommands.h"

#include "jsonreader.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace DeviceEmu {

namespace {

using detail::Json;
using detail::JsonReader;

// The root counts as depth 0 and the deepest member read here, a section's value under selfTest,
// sits at depth 6, so 16 leaves room and still bounds the reader's recursion.
constexpr int kMaxStateDepth = 16;

// This and the helpers below set the tag together with the member that goes with it, so the two
// cannot drift apart at the call sites.
RecordValue integerValue(std::int64_t v)
{
    RecordValue value;
    value.tag = ValueTag::Integer;
    value.integer = v;
    return value;
}

RecordValue boolValue(bool v)
{
    RecordValue value;
    value.tag = ValueTag::Bool;
    value.boolean = v;
    return value;
}

RecordValue bytesValue(const std::string& v)
{
    RecordValue value;
    value.tag = ValueTag::Bytes;
    value.text = v;
    return value;
}

// The type name goes into text, the member that holds the payload of a Bytes value. Fields carry
// no names, so their order in the vector is what tells them apart.
RecordValue recordValue(const char* type, std::vector<RecordValue> fields)
{
    RecordValue value;
    value.tag = ValueTag::Record;
    value.text = type;
    value.items = std::move(fields);
    return value;
}

RecordValue listValue(std::vector<RecordValue> items)
{
    RecordValue value;
    value.tag = ValueTag::List;
    value.items = std::move(items);
    return value;
}

// Checked reads of the members of one object; the first failure sticks, with its path.
class Members
{
public:
    // Keeps references to the object and the error string, so both must outlive it. A value that
    // is no object has an empty member list, so later reads find nothing and return their
    // defaults.
    Members(const Json& object, std::string path, std::string& error) : m_object(object), m_path(std::move(path)), m_error(error)
    {
        if (object.kind != Json::Object)
            fail("is not an object");
    }
    bool ok() const { return m_error.empty(); }
    void fail(const std::string& why)
    {
        // Later failures are often only consequences of the first, such as a member read after its
        // object proved to be none, so they are dropped.
        if (m_error.empty())
            m_error = m_path + " " + why;
    }
    // Members other than these are typing mistakes.
    void only(std::initializer_list<const char*> names)
    {
        // The readers call this before they read members, so a misspelled required name is
        // reported as unknown and not as missing: "postion" in the first supply gives powers[0]
        // has no member "postion".
        for (const auto& member : m_object.members) {
            bool known = false;
            for (const char* name : names)
                known = known || member.first == name;
            if (!known)
                fail("has no member \"" + member.first + "\"");
        }
    }
    // Null stands for both absent and unusable. A wrong type fails even for an optional member,
    // and so does an explicit JSON null, which is present with the kind Null.
    const Json* get(const char* name, Json::Kind kind, bool required)
    {
        const Json* v = m_object.member(name);
        if (!v) {
            if (required)
                fail("lacks \"" + std::string(name) + "\"");
            return nullptr;
        }
        if (v->kind != kind) {
            fail("\"" + std::string(name) + "\" has the wrong type");
            return nullptr;
        }
        return v;
    }
    // Returns 0 after a failure or for an absent optional member, so a caller that needs to tell
    // absence from zero asks get() first.
    std::int64_t integer(const char* name, std::int64_t lo, std::int64_t hi, bool required = true)
    {
        const Json* v = get(name, Json::Number, required);
        if (!v)
            return 0;
        // The range is checked on the double, before the cast, because converting a double that
        // does not fit the integer type is undefined. Any spelling of a whole number passes: 1e2
        // is 100, while 1.5 differs from its floor and fails.
        if (v->number != std::floor(v->number) || v->number < double(lo) || v->number > double(hi)) {
            fail("\"" + std::string(name) + "\" is not a whole number from " + std::to_string(lo) + " to "
                 + std::to_string(hi));
            return 0;
        }
        return static_cast<std::int64_t>(v->number);
    }
    bool boolean(const char* name, bool required = true)
    {
        const Json* v = get(name, Json::Bool, required);
        return v && v->boolean;
    }
    // Always optional: an absent member gives an empty string and no failure. A text that is too
    // long is still returned, but the noted error makes the whole parse fail.
    std::string text(const char* name)
    {
        const Json* v = get(name, Json::String, false);
        if (v && v->text.size() > kMaxTextSize)
            fail("\"" + std::string(name) + "\" is longer than 4096 bytes");
        return v ? v->text : std::string();
    }
    // The pointer leads into the parsed tree, so it is valid only as long as the root that
    // parseHeldState holds.
    const std::vector<Json>* list(const char* name, bool required = false)
    {
        const Json* v = get(name, Json::Array, required);
        return v ? &v->items : nullptr;
    }
    const std::string& path() const { return m_path; }

private:
    const Json& m_object;
    std::string m_path;
    // Shared with the other readers of the same parse, so a failure noted through one Members is
    // seen by the rest.
    std::string& m_error;
};

constexpr std::int64_t kInt32Min = -2147483648LL;
constexpr std::int64_t kInt32Max = 2147483647LL;

// Slot and connector are required since they form the key. The other members are optional and set
// a field only when present, so an absent "signal" stays distinct from false.
void readConnector(const Json& json, std::size_t index, HeldState& state, std::string& error)
{
    Members f(json, "connectors[" + std::to_string(index) + "]", error);
    f.only({"slot", "connector", "signal", "size", "refresh", "losses"});
    const auto slot = static_cast<std::uint32_t>(f.integer("slot", 0, 255));
    const auto connector = static_cast<std::uint32_t>(f.integer("connector", 0, 255));
    // The key takes the connector before the slot. Two entries with the same pair land on one
    // object, where the later one overwrites just the fields it names.
    HeldFields& fields = state.objects[ObjectRef{"Model::Connector", connector, slot}];
    if (f.get("signal", Json::Bool, false))
        fields[kConnectorSignal] = boolValue(f.boolean("signal"));
    if (const auto* size = f.list("size")) {
        RecordValue v;
        v.tag = ValueTag::Size;
        if (size->size() != 2)
            f.fail("\"size\" is not [width, height]");
        // A wrong length is only noted above and the loop still runs, so the bound of 2 keeps the
        // writes within the width and height of ints.
        for (std::size_t i = 0; i < size->size() && i < 2; ++i) {
            const Json& n = (*size)[i];
            if (n.kind != Json::Number || n.number != std::floor(n.number) || n.number < 0 || n.number > 65535)
                f.fail("\"size\" holds no width and height from 0 to 65535");
            else
                v.ints[i] = static_cast<std::int32_t>(n.number);
        }
        fields[kConnectorSize] = v;
    }
    // Read directly and not through integer(), since a rate may have a fraction, such as 59.94.
    if (const Json* rate = f.get("refresh", Json::Number, false)) {
        if (rate->number < 0 || rate->number > 1000)
            f.fail("\"refresh\" is not from 0 to 1000");
        RecordValue v;
        v.tag = ValueTag::Real;
        v.real = rate->number;
        fields[kConnectorRefresh] = v;
    }
    if (f.get("losses", Json::Number, false))
        fields[kConnectorLosses] = integerValue(f.integer("losses", 0, kInt32Max));
}

void readGenlock(const Json& json, HeldState& state, std::string& error)
{
    Members f(json, "genlock", error);
    f.only({"enabled", "value", "syncInput", "state"});
    // These fields belong to the device as a whole, so they go to the single object without keys
    // that heldDeviceRef() names.
    HeldFields& fields = state.objects[heldDeviceRef()];
    // The desktop's own keys of the device: 7 switched on, 8 genlock or sync input, 9 the input.
    if (f.get("enabled", Json::Bool, false))
        fields[7] = boolValue(f.boolean("enabled"));
    if (f.get("value", Json::Number, false))
        fields[8] = integerValue(f.integer("value", 0, 1));
    if (f.get("syncInput", Json::Number, false))
        fields[9] = integerValue(f.integer("syncInput", 0, 255));
    if (f.get("state", Json::Number, false))
        fields[kGenlockState] = integerValue(f.integer("state", kInt32Min, kInt32Max));
}

void readPower(const Json& json, std::size_t index, HeldState& state, std::string& error)
{
    Members f(json, "powers[" + std::to_string(index) + "]", error);
    f.only({"position", "present", "ok", "signal", "status"});
    // The range of 0 to 255 is what makes the cast to eight bits lossless; widen both together.
    const auto position = static_cast<std::uint8_t>(f.integer("position", 0, 255));
    // All five members are required. A braced list is evaluated from left to right, so the first
    // bad one in this order is reported. A repeated position replaces the earlier entry.
    state.powers[position] = recordValue(
        "Power", {integerValue(position), boolValue(f.boolean("present")), boolValue(f.boolean("ok")),
                  boolValue(f.boolean("signal")), integerValue(f.integer("status", kInt32Min, kInt32Max))});
}

// The list must be there, though it may be empty. Paths grow with the nesting, so a message can
// point at selfTest.inputCard[0].sections[1].
RecordValue readBoards(Members& parent, const char* name, std::string& error)
{
    std::vector<RecordValue> boards;
    if (const auto* list = parent.list(name, true)) {
        for (std::size_t i = 0; i < list->size() && error.empty(); ++i) {
            Members board((*list)[i], parent.path() + "." + name + "[" + std::to_string(i) + "]", error);
            board.only({"slotId", "modelId", "sections"});
            std::vector<RecordValue> sections;
            if (const auto* readings = board.list("sections", true)) {
                for (std::size_t j = 0; j < readings->size() && error.empty(); ++j) {
                    Members reading((*readings)[j], board.path() + ".sections[" + std::to_string(j) + "]", error);
                    reading.only({"code", "value", "max", "min", "state"});
                    sections.push_back(recordValue(
                        "s_Sections", {integerValue(reading.integer("code", kInt32Min, kInt32Max)),
                                       bytesValue(reading.text("value")), bytesValue(reading.text("max")),
                                       bytesValue(reading.text("min")),
                                       integerValue(reading.integer("state", kInt32Min, kInt32Max))}));
                }
            }
            // slotId and modelId are read after the sections, so a failure inside a section is the
            // one reported if both are bad.
            boards.push_back(recordValue("s_EachmodleData",
                                         {integerValue(board.integer("slotId", kInt32Min, kInt32Max)),
                                          integerValue(board.integer("modelId", kInt32Min, kInt32Max)),
                                          listValue(std::move(sections))}));
        }
    }
    return listValue(std::move(boards));
}

void readSelfTest(const Json& json, HeldState& state, std::string& error)
{
    Members f(json, "selfTest", error);
    f.only({"deviceId", "mainControl", "ARMControl", "inputCard", "outputCard", "otherInfo"});
    std::vector<RecordValue> fields{integerValue(f.integer("deviceId", kInt32Min, kInt32Max))};
    // The order of these names is the order of the record's fields after deviceId. defaultSelfTest
    // builds the same record by hand and must keep the same order.
    for (const char* group : {"mainControl", "ARMControl", "inputCard", "outputCard", "otherInfo"})
        fields.push_back(readBoards(f, group, error));
    state.selfTest = recordValue("s_DeviceDiagnostics", std::move(fields));
    state.hasSelfTest = true;
}

// Lays out its fields as readBoards does: code, value, max, min, state. The limits stay empty and
// the state is 1.
RecordValue section(int code, const std::string& value)
{
    return recordValue("s_Sections",
                       {integerValue(code), bytesValue(value), bytesValue(""), bytesValue(""), integerValue(1)});
}

RecordValue board(int slot, int modelId, std::vector<RecordValue> sections)
{
    return recordValue("s_EachmodleData", {integerValue(slot), integerValue(modelId), listValue(std::move(sections))});
}

} // namespace

ObjectRef heldDeviceRef()
{
    return ObjectRef{"Model::Device", kNoKey, kNoKey};
}

// Replaces the state, never merges into it. On true the error is empty; on false it holds the
// first message and the state is a fresh HeldState.
bool parseHeldState(const std::string& json, HeldState& state, std::string& error)
{
    state = HeldState();
    error.clear();
    Json root;
    if (!JsonReader(json, kMaxStateDepth).document(root, error))
        return false;
    // No separate check of the root is needed: for the text [] the constructor notes "the state is
    // not an object" and the reads below find nothing.
    Members f(root, "the state", error);
    f.only({"connectors", "genlock", "powers", "selfTest", "refuse"});
    if (const auto* connectors = f.list("connectors"))
        for (std::size_t i = 0; i < connectors->size() && error.empty(); ++i)
            readConnector((*connectors)[i], i, state, error);
    if (const Json* genlock = f.get("genlock", Json::Object, false))
        readGenlock(*genlock, state, error);
    if (const auto* powers = f.list("powers"))
        for (std::size_t i = 0; i < powers->size() && error.empty(); ++i)
            readPower((*powers)[i], i, state, error);
    if (const Json* selfTest = f.get("selfTest", Json::Object, false))
        readSelfTest(*selfTest, state, error);
    if (const auto* refuse = f.list("refuse")) {
        // Set even for an empty list, so "refuse": [] can be told from a text that does not
        // mention refusals.
        state.hasRefuse = true;
        for (std::size_t i = 0; i < refuse->size() && error.empty(); ++i) {
            const Json& rule = (*refuse)[i];
            RefuseRule parsed;
            std::string why;
            // The tests run in this order, so why stays empty for an entry that is no string or is
            // too long, and the message then ends without a reason. The parsed rule serves only as
            // a check; the text itself is kept.
            if (rule.kind != Json::String || rule.text.size() > 256 || !parseRefuseRule(rule.text, parsed, why))
                error = "refuse[" + std::to_string(i) + "] is no refusal" + (why.empty() ? "" : ": " + why);
            else
                state.refuse.push_back(rule.text);
        }
    }
    if (!error.empty()) {
        // Sections read before the failure have already been stored, so they are dropped here to
        // keep a half-read state from reaching the caller.
        state = HeldState();
        return false;
    }
    return true;
}

RecordValue defaultSelfTest(std::uint16_t modelId, const std::vector<SlotCard>& cards)
{
    std::vector<RecordValue> inputs;
    std::vector<RecordValue> outputs;
    for (const SlotCard& card : cards) {
        // Card model ids 0x1xxx are input cards, 0x2xxx output and multiviewer cards.
        std::vector<RecordValue> readings{section(0, "1.00V"), section(4, "45C"), section(18, "V1.0.0")};
        // The shift leaves the digits above the lowest three: 0x2A01 >> 12 is 2 and goes to the
        // outputs. A card with any other result is listed in neither group.
        if (card.modelId >> 12 == 1)
            inputs.push_back(board(card.position, card.modelId, std::move(readings)));
        else if (card.modelId >> 12 == 2)
            outputs.push_back(board(card.position, card.modelId, std::move(readings)));
    }
    // The main and ARM groups each get one board in slot 0 with the device's own model id. The
    // last group is empty but still present, since fields count by position.
    return recordValue("s_DeviceDiagnostics",
                       {integerValue(0), listValue({board(0, modelId, {section(4, "V1.0.0"), section(9, "V1.0.0")})}),
                        listValue({board(0, modelId, {section(18, "V1.0.0"), section(19, "V1.0.0")})}),
                        listValue(std::move(inputs)), listValue(std::move(outputs)), listValue({})});
}

} // namespace DeviceEmu
