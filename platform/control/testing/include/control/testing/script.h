#pragma once
// Scripted answers for tests: rules that pick device operations and refuse them or run
// a hook on them (supplying what a device would, such as a capture image). Rules are
// tried in the order they were added; the first matching rule answers. Constructing a
// Script installs it as the recorder's handler; destroying it removes it.

#include <control/callrecorder.h>

#include <functional>
#include <optional>
#include <vector>

namespace control {
namespace testing {

class Match
{
public:
    Match& api(Api value);
    Match& modelClass(const QString& name);
    Match& hasKey(int key);
    Match& where(std::function<bool(const CallRecord&)> predicate);
    bool matches(const CallRecord& record) const;

private:
    std::optional<Api> m_api;
    QString m_modelClass;
    std::vector<int> m_keys;
    std::function<bool(const CallRecord&)> m_predicate;
};

class Script
{
public:
    using Hook = std::function<void(CallRecord&)>;

    class Rule
    {
    public:
        Rule& refuse(const QString& text);
        Rule& run(Hook hook);
        // Fires at most n times.
        Rule& times(int n);

    private:
        friend class Script;
        Match m_match;
        std::optional<QString> m_refusal;
        Hook m_hook;
        int m_remaining = -1;

    public:
        // Keeps the call waiting for ms milliseconds before it is answered; with
        // pumpEvents on the GUI thread, events are processed meanwhile (so busy dialogs
        // paint and timers may fire), elsewhere the thread sleeps.
        Rule& delay(int ms, bool pumpEvents = true);

    private:
        int m_delayMs = 0;
        bool m_pumpEvents = true;
    };

    Script();
    ~Script();
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    Rule& when(const Match& match);
    void reset();

private:
    bool answer(std::vector<CallRecord>& records, QString& error);
    std::vector<std::unique_ptr<Rule>> m_rules;
};

} // namespace testing
} // namespace control
