#pragma once
// The record of device operations. Every call is recorded and, unless a handler
// refuses it, accepted; nothing here writes the model. A handler (installed by tests,
// or later by the device protocol) sees the records of one call (several for a batch)
// and may refuse with an error text or supply what a device would answer.

#include <control/callrecord.h>

#include <QMutex>

#include <deque>
#include <functional>

namespace control {

class CONTROL_EXPORT CallRecorder
{
public:
    // Returns false to refuse; `error` then holds the reason.
    using Handler = std::function<bool(std::vector<CallRecord>& records, QString& error)>;

    static CallRecorder* instance();

    std::vector<CallRecord> calls() const;
    std::vector<CallRecord> calls(Api api) const;
    CallRecord lastCall() const;
    int size() const;
    void clear();
    // The most recent records kept (older ones are dropped); default 1000.
    void setCapacity(int capacity);

    void setHandler(Handler handler);
    void resetHandler();

    // Records the records of one call and answers them. Inside an open transaction a
    // call is held: recorded and answered true, its handler run at execution.
    bool submit(std::vector<CallRecord>& records, QString& error);

    void openTransaction();
    bool isOpenTransaction() const;
    // Answers the transaction itself, then every held call in order; false at the
    // first refusal. The transaction is closed either way.
    bool execTransaction(QString& error);
    // Drops the held calls (marked cancelled) and closes the transaction.
    void cancelTransaction();

private:
    CallRecorder() = default;
    bool answer(std::vector<CallRecord>& records, QString& error);
    void store(std::vector<CallRecord>& records);
    void update(const std::vector<CallRecord>& records);

    mutable QMutex m_mutex;
    std::deque<CallRecord> m_calls;
    int m_capacity = 1000;
    quint64 m_nextSeq = 1;
    quint64 m_nextBatch = 1;
    quint64 m_nextTransaction = 1;
    quint64 m_transaction = 0;
    std::vector<std::vector<CallRecord>> m_held;
    Handler m_handler;
};

} // namespace control
