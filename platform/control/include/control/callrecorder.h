#pragma once
// The record of device operations. Every call is recorded and then answered: by the
// installed handler (tests), else by the fallback (the recording half of the tests,
// control_testing), else by the device half, which sends it to the device. Nothing
// here writes the model. A handler sees the records of one call (several for a batch)
// and may refuse with an error text or supply what a device would answer.
//
// The kept history holds what describes a call (classes, identities, keys, held types,
// printable values, result) but no map values: those may own model objects or pictures,
// which must not outlive their owners because of a log. Tests keep the values too
// (control::testing::FullRecord).
//
// A transaction belongs to the thread that opened it: that thread's calls are held until
// it executes or cancels; calls from other threads pass through as usual.

#include <control/callrecord.h>

#include <QMutex>

#include <deque>
#include <functional>
#include <map>
#include <thread>

namespace control {

namespace testing {
class FullRecord;
}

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
    // What answers when no handler is set; none (the default) sends to the device.
    void setFallback(Handler fallback);

    // Records the records of one call and answers them. Inside a transaction of the
    // calling thread a call is held: recorded and answered true, its handler run at
    // execution.
    bool submit(std::vector<CallRecord>& records, QString& error);

    // The transaction calls act on the calling thread's transaction.
    void openTransaction();
    bool isOpenTransaction() const;
    // Answers the transaction itself, then every held call in order; false at the
    // first refusal, the calls not answered then marked cancelled. The device half
    // sends the held calls as one record with one verdict. The transaction is closed
    // either way.
    bool execTransaction(QString& error);
    // Drops the held calls (marked cancelled) and closes the transaction.
    void cancelTransaction();

private:
    friend class testing::FullRecord;

    struct Transaction
    {
        quint64 id = 0;
        std::vector<std::vector<CallRecord>> held;
    };

    CallRecorder() = default;
    bool answer(std::vector<CallRecord>& records, QString& error);
    void store(std::vector<CallRecord>& records);
    void update(const std::vector<CallRecord>& records);
    void cancel(std::vector<std::vector<CallRecord>>& held);
    // What the history keeps of a record.
    CallRecord kept(const CallRecord& record) const;
    bool setFullRecord(bool on);

    mutable QMutex m_mutex;
    std::deque<CallRecord> m_calls;
    int m_capacity = 1000;
    quint64 m_nextSeq = 1;
    quint64 m_nextBatch = 1;
    quint64 m_nextTransaction = 1;
    std::map<std::thread::id, Transaction> m_transactions;
    bool m_fullRecord = false;
    Handler m_handler;
    Handler m_fallback;
};

} // namespace control
