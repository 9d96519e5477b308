// What a scripted rule picks: every condition it names must hold for the call (operation,
// model class, each key, the predicate); a condition it leaves out takes any call.

#include <control/testing/script.h>

#include <gtest/gtest.h>

namespace {

using control::Api;
using control::CallRecord;
using control::testing::Match;

// Checks the conditions of a Match against a call record built by hand, with no device, recorder
// or installed script involved. The helper fills in only the operation, the class and the keys,
// leaving the values themselves unset, since the conditions tested here need no more. Each table
// row pairs a chain of conditions with the expected answer, and the loop compares that with
// matches().
CallRecord call(Api api, const QString& modelClass, std::vector<int> keys)
{
    CallRecord record;
    record.api = api;
    record.modelClass = modelClass;
    for (int key : keys) {
        control::ValueRecord value;
        value.key = key;
        record.values.push_back(value);
    }
    return record;
}

TEST(ScriptMatch, aRulePicksACallOnlyWhenEveryConditionItNamesHolds)
{
    const CallRecord screenUpdate = call(Api::Update, QStringLiteral("Model::Screen"), {6, 8});
    // Every case is judged against the same record, which has keys 6 and 8. Repeated hasKey calls
    // add up and do not replace each other: hasKey(9).hasKey(8) must fail although 8 is present.
    const struct
    {
        const char* name;
        Match match;
        bool picked;
    } cases[] = {
        {"no condition", Match(), true},
        {"same operation", Match().api(Api::Update), true},
        {"other operation", Match().api(Api::Query), false},
        {"same class", Match().modelClass(QStringLiteral("Model::Screen")), true},
        {"other class", Match().modelClass(QStringLiteral("Model::Device")), false},
        {"both keys", Match().hasKey(6).hasKey(8), true},
        {"one key missing", Match().hasKey(6).hasKey(9), false},
        {"first key missing", Match().hasKey(9).hasKey(8), false},
        {"predicate holds", Match().where([](const CallRecord& r) { return r.values.size() == 2; }), true},
        {"predicate fails", Match().api(Api::Update).where([](const CallRecord&) { return false; }), false},
        {"all hold", Match().api(Api::Update).modelClass(QStringLiteral("Model::Screen")).hasKey(8), true},
        {"class wrong among others", Match().api(Api::Update).modelClass(QStringLiteral("Model::Layer")).hasKey(8),
         false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.match.matches(screenUpdate), c.picked) << c.name;
    }
}

} // namespace
