/*
 * Answers recorded calls from a list of rules while a Script lives. The constructor installs a
 * handler that captures the Script and passes each call's records to answer, where the first
 * matching rule with uses left waits, then refuses or runs its hook. The setters return their own
 * object so that conditions and actions can be chained.
 */
#include <control/testing/script.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>

namespace control {
namespace testing {

Match& Match::api(Api value)
{
    m_api = value;
    return *this;
}

Match& Match::modelClass(const QString& name)
{
    m_modelClass = name;
    return *this;
}

Match& Match::hasKey(int key)
{
    m_keys.push_back(key);
    return *this;
}

Match& Match::where(std::function<bool(const CallRecord&)> predicate)
{
    m_predicate = std::move(predicate);
    return *this;
}

// Conditions that were not set are skipped, so a default Match accepts every record; those that
// were set must all hold.
bool Match::matches(const CallRecord& record) const
{
    if (m_api && *m_api != record.api)
        return false;
    if (!m_modelClass.isEmpty() && m_modelClass != record.modelClass)
        return false;
    for (int key : m_keys)
        if (!record.hasKey(key))
            return false;
    return !m_predicate || m_predicate(record);
}

Script::Rule& Script::Rule::refuse(const QString& text)
{
    m_refusal = text;
    return *this;
}

Script::Rule& Script::Rule::run(Hook hook)
{
    m_hook = std::move(hook);
    return *this;
}

Script::Rule& Script::Rule::times(int n)
{
    m_remaining = n;
    return *this;
}

Script::Rule& Script::Rule::delay(int ms, bool pumpEvents)
{
    m_delayMs = ms;
    m_pumpEvents = pumpEvents;
    return *this;
}

namespace {

void wait(int ms, bool pumpEvents)
{
    const bool gui = QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
    if (!pumpEvents || !gui) {
        QThread::msleep(static_cast<unsigned long>(ms));
        return;
    }
    QElapsedTimer clock;
    clock.start();
    for (qint64 left = ms; left > 0; left = ms - clock.elapsed()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Sleeps at most 10 ms a round so that events keep being served; with 4 ms left it sleeps
        // 4.
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(10, left)));
    }
}

} // namespace

Script::Script()
{
    CallRecorder::instance()->setHandler(
        [this](std::vector<CallRecord>& records, QString& error) { return answer(records, error); });
}

Script::~Script()
{
    CallRecorder::instance()->resetHandler();
}

Script::Rule& Script::when(const Match& match)
{
    // Each rule has its own allocation, so the returned reference survives growth of the vector,
    // until reset or destruction.
    m_rules.push_back(std::make_unique<Rule>());
    m_rules.back()->m_match = match;
    return *m_rules.back();
}

void Script::reset()
{
    m_rules.clear();
}

bool Script::answer(std::vector<CallRecord>& records, QString& error)
{
    for (auto& rule : m_rules) {
        // A used-up rule lets later ones answer; the initial -1 never counts down.
        if (rule->m_remaining == 0)
            continue;
        const bool hit = std::any_of(records.begin(), records.end(),
                                     [&](const CallRecord& r) { return rule->m_match.matches(r); });
        if (!hit)
            continue;
        // One use per call, however many records match, and taken before the wait, whose events
        // may bring in another call.
        if (rule->m_remaining > 0)
            --rule->m_remaining;
        if (rule->m_delayMs > 0)
            wait(rule->m_delayMs, rule->m_pumpEvents);
        // A refusal wins over a hook set on the same rule.
        if (rule->m_refusal) {
            error = *rule->m_refusal;
            return false;
        }
        if (rule->m_hook)
            for (auto& r : records)
                if (rule->m_match.matches(r))
                    rule->m_hook(r);
        return true;
    }
    // Calls that no rule matches are accepted unchanged.
    return true;
}

} // namespace testing
} // namespace control
