#include <control/callrecorder.h>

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

void CallRecorder::store(std::vector<CallRecord>& records)
{
    QMutexLocker lock(&m_mutex);
    const quint64 batch = m_nextBatch++;
    for (auto& r : records) {
        r.seq = m_nextSeq++;
        r.batchId = batch;
        m_calls.push_back(r);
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
                *it = r;
                break;
            }
}

// The handler runs without the lock, so it may itself make device calls.
bool CallRecorder::answer(std::vector<CallRecord>& records, QString& error)
{
    Handler handler;
    {
        QMutexLocker lock(&m_mutex);
        handler = m_handler;
    }
    QString reason;
    const bool ok = handler ? handler(records, reason) : true;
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
    {
        QMutexLocker lock(&m_mutex);
        if (m_transaction != 0) {
            for (auto& r : records) {
                r.transactionId = m_transaction;
                r.held = true;
            }
        }
    }
    store(records);
    if (!records.empty() && records.front().held) {
        QMutexLocker lock(&m_mutex);
        m_held.push_back(records);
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
        m_transaction = m_nextTransaction++;
        m_held.clear();
        records[0].transactionId = m_transaction;
    }
    store(records);
}

bool CallRecorder::isOpenTransaction() const
{
    QMutexLocker lock(&m_mutex);
    return m_transaction != 0;
}

bool CallRecorder::execTransaction(QString& error)
{
    std::vector<std::vector<CallRecord>> held;
    std::vector<CallRecord> exec(1);
    exec[0].api = Api::TransactionExec;
    exec[0].iface = Interface::Proxy;
    {
        QMutexLocker lock(&m_mutex);
        if (m_transaction == 0) {
            error = QStringLiteral("No open transaction");
            return false;
        }
        exec[0].transactionId = m_transaction;
        held.swap(m_held);
        m_transaction = 0;
    }
    store(exec);
    if (!answer(exec, error)) {
        for (auto& records : held)
            for (auto& r : records)
                r.cancelled = true;
        for (const auto& records : held)
            update(records);
        return false;
    }
    for (auto& records : held) {
        for (auto& r : records)
            r.held = false;
        if (!answer(records, error))
            return false;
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
        records[0].transactionId = m_transaction;
        held.swap(m_held);
        m_transaction = 0;
    }
    for (auto& batch : held) {
        for (auto& r : batch)
            r.cancelled = true;
        update(batch);
    }
    store(records);
}

} // namespace control
