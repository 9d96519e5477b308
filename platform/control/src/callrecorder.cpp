#include <control/callrecorder.h>

#include "devicehalf.h"

#include <QLoggingCategory>
#include <QMutexLocker>

Q_LOGGING_CATEGORY(lcControl, "korvo.control")

namespace control {

CallRecorder* CallRecorder::instance()
{
    static CallRecorder recorder;
    return &recorder;
}

std::vector<CallRecord> CallRecorder::calls() const
{
    QMutexLocker lock(&m_mutex);
    return std::vector<CallRecord>(m_calls.begin(), m_calls.end());
}

std::vector<CallRecord> CallRecorder::calls(Api api) const
{
    std::vector<CallRecord> result;
    for (const auto& r : calls())
        if (r.api == api)
            result.push_back(r);
    return result;
}

CallRecord CallRecorder::lastCall() const
{
    QMutexLocker lock(&m_mutex);
    return m_calls.empty() ? CallRecord() : m_calls.back();
}

int CallRecorder::size() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_calls.size());
}

void CallRecorder::clear()
{
    QMutexLocker lock(&m_mutex);
    m_calls.clear();
}

void CallRecorder::setCapacity(int capacity)
{
    QMutexLocker lock(&m_mutex);
    m_capacity = std::max(1, capacity);
    while (int(m_calls.size()) > m_capacity)
        m_calls.pop_front();
}

void CallRecorder::setHandler(Handler handler)
{
    QMutexLocker lock(&m_mutex);
    m_handler = std::move(handler);
}

void CallRecorder::resetHandler()
{
    setHandler(Handler());
}

void CallRecorder::setFallback(Handler fallback)
{
    QMutexLocker lock(&m_mutex);
    m_fallback = std::move(fallback);
}

CallRecord CallRecorder::kept(const CallRecord& record) const
{
    CallRecord r = record;
    if (!m_fullRecord)
        for (auto& v : r.values)
            v.value = any();
    return r;
}

bool CallRecorder::setFullRecord(bool on)
{
    QMutexLocker lock(&m_mutex);
    const bool before = m_fullRecord;
    m_fullRecord = on;
    if (!on)
        for (auto& r : m_calls)
            r = kept(r);
    return before;
}

void CallRecorder::store(std::vector<CallRecord>& records)
{
    QMutexLocker lock(&m_mutex);
    const quint64 batch = m_nextBatch++;
    for (auto& r : records) {
        r.seq = m_nextSeq++;
        r.batchId = batch;
        m_calls.push_back(kept(r));
    }
    while (int(m_calls.size()) > m_capacity)
        m_calls.pop_front();
}

void CallRecorder::update(const std::vector<CallRecord>& records)
{
    QMutexLocker lock(&m_mutex);
    for (const auto& r : records)
        for (auto it = m_calls.rbegin(); it != m_calls.rend(); ++it)
            if (it->seq == r.seq) {
                *it = kept(r);
                break;
            }
}

void CallRecorder::cancel(std::vector<std::vector<CallRecord>>& held)
{
    for (auto& records : held) {
        for (auto& r : records)
            r.cancelled = true;
        update(records);
    }
}

// The handler runs without the lock, so it may itself make device calls.
bool CallRecorder::answer(std::vector<CallRecord>& records, QString& error)
{
    Handler handler;
    {
        QMutexLocker lock(&m_mutex);
        handler = m_handler ? m_handler : m_fallback;
    }
    QString reason;
    const bool ok = handler ? handler(records, reason) : detail::DeviceHalf::instance().answer(records, reason);
    for (auto& r : records) {
        r.result = ok;
        r.error = ok ? QString() : reason;
    }
    if (!ok)
        error = reason;
    update(records);
    for (const auto& r : records)
        qCDebug(lcControl).noquote() << r.summary();
    return ok;
}

bool CallRecorder::submit(std::vector<CallRecord>& records, QString& error)
{
    bool held = false;
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_transactions.find(std::this_thread::get_id());
        if (it != m_transactions.end()) {
            for (auto& r : records) {
                r.transactionId = it->second.id;
                r.held = true;
            }
            held = true;
        }
    }
    store(records);
    if (held) {
        QMutexLocker lock(&m_mutex);
        const auto it = m_transactions.find(std::this_thread::get_id());
        if (it != m_transactions.end())
            it->second.held.push_back(records);
        return true;
    }
    return answer(records, error);
}

void CallRecorder::openTransaction()
{
    std::vector<CallRecord> records(1);
    records[0].api = Api::TransactionOpen;
    records[0].iface = Interface::Proxy;
    {
        QMutexLocker lock(&m_mutex);
        Transaction& t = m_transactions[std::this_thread::get_id()];
        t.id = m_nextTransaction++;
        t.held.clear();
        records[0].transactionId = t.id;
    }
    store(records);
}

bool CallRecorder::isOpenTransaction() const
{
    QMutexLocker lock(&m_mutex);
    return m_transactions.count(std::this_thread::get_id()) != 0;
}

bool CallRecorder::execTransaction(QString& error)
{
    std::vector<std::vector<CallRecord>> held;
    std::vector<CallRecord> exec(1);
    exec[0].api = Api::TransactionExec;
    exec[0].iface = Interface::Proxy;
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_transactions.find(std::this_thread::get_id());
        if (it == m_transactions.end()) {
            error = QStringLiteral("No open transaction");
            return false;
        }
        exec[0].transactionId = it->second.id;
        held.swap(it->second.held);
        m_transactions.erase(it);
    }
    store(exec);
    bool toDevice = false;
    {
        QMutexLocker lock(&m_mutex);
        toDevice = !m_handler && !m_fallback;
    }
    if (toDevice) {
        QString reason;
        const bool ok = detail::DeviceHalf::instance().answerTransaction(held, reason);
        exec[0].result = ok;
        exec[0].error = reason;
        update(exec);
        for (auto& records : held) {
            for (auto& r : records) {
                r.held = false;
                r.result = ok;
                r.error = reason;
                r.cancelled = !ok;
            }
            update(records);
        }
        if (!ok)
            error = reason;
        return ok;
    }
    if (!answer(exec, error)) {
        cancel(held);
        return false;
    }
    for (size_t i = 0; i < held.size(); ++i) {
        for (auto& r : held[i])
            r.held = false;
        if (!answer(held[i], error)) {
            // What follows the refused call is not sent.
            std::vector<std::vector<CallRecord>> rest(held.begin() + long(i) + 1, held.end());
            cancel(rest);
            return false;
        }
    }
    return true;
}

void CallRecorder::cancelTransaction()
{
    std::vector<std::vector<CallRecord>> held;
    std::vector<CallRecord> records(1);
    records[0].api = Api::TransactionCancel;
    records[0].iface = Interface::Proxy;
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_transactions.find(std::this_thread::get_id());
        if (it != m_transactions.end()) {
            records[0].transactionId = it->second.id;
            held.swap(it->second.held);
            m_transactions.erase(it);
        }
    }
    cancel(held);
    store(records);
}

} // namespace control
