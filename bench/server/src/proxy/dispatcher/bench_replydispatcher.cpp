// Reply dispatcher throughput: replies per second from push to the observer through
// the queue and the worker thread, against delivering the same replies synchronously
// through the observer list on the pushing thread (the baseline, measured in the run).

#include <pemoservercore/inter_st_responses.h>
#include <tamsumsgdispatcher/notify.h>
#include <tamsumsgdispatcher/replydispatcher.h>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int kBatch = 20000;

class CountingObserver : public Tamsu::NOTIFY::IObserver
{
public:
    void update(std::shared_ptr<INTER_ST::InterProtocolBase>) override
    {
        if (m_count.fetch_add(1, std::memory_order_relaxed) + 1 >= m_target.load(std::memory_order_relaxed)) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done.notify_all();
        }
    }
    void expect(long target)
    {
        m_count = 0;
        m_target = target;
    }
    void wait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_done.wait_for(lock, std::chrono::seconds(60), [this] { return m_count.load() >= m_target.load(); });
    }

private:
    std::atomic<long> m_count{0};
    std::atomic<long> m_target{0};
    std::mutex m_mutex;
    std::condition_variable m_done;
};

std::vector<std::shared_ptr<INTER_ST::InterProtocolBase>> makeReplies()
{
    std::vector<std::shared_ptr<INTER_ST::InterProtocolBase>> replies;
    replies.reserve(kBatch);
    for (int i = 0; i < kBatch; ++i)
        replies.push_back(std::make_shared<INTER_ST::ProtolData_Response>());
    return replies;
}

double directRepliesPerSecond()
{
    static const double rate = [] {
        Tamsu::NOTIFY::Notify notify;
        auto observer = std::make_shared<CountingObserver>();
        notify.add(observer);
        const auto replies = makeReplies();
        observer->expect(kBatch * 10);
        const auto start = std::chrono::steady_clock::now();
        for (int round = 0; round < 10; ++round)
            for (const auto& reply : replies)
                notify.notifyObserver(reply);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        return kBatch * 10 / elapsed.count();
    }();
    return rate;
}

void BM_ReplyDispatcherThroughput(benchmark::State& state)
{
    const int producers = static_cast<int>(state.range(0));
    auto notify = std::make_shared<Tamsu::NOTIFY::Notify>();
    auto observer = std::make_shared<CountingObserver>();
    notify->add(observer);
    Tamsu::ReplyDispatcher dispatcher(notify);
    const auto replies = makeReplies();

    std::chrono::duration<double> busy{0};
    for (auto _ : state) {
        observer->expect(kBatch);
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::thread> threads;
        for (int p = 0; p < producers; ++p) {
            threads.emplace_back([&, p] {
                for (int i = p; i < kBatch; i += producers)
                    dispatcher.pushPackage(replies[static_cast<std::size_t>(i)]);
            });
        }
        for (auto& thread : threads)
            thread.join();
        observer->wait();
        busy += std::chrono::steady_clock::now() - start;
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    const double rate = busy.count() > 0 ? static_cast<double>(state.iterations()) * kBatch / busy.count() : 0.0;
    state.counters["replies_per_s"] = rate;
    state.counters["ratio_to_direct"] = rate / directRepliesPerSecond();
}

void BM_DirectNotifyBaseline(benchmark::State& state)
{
    Tamsu::NOTIFY::Notify notify;
    auto observer = std::make_shared<CountingObserver>();
    notify.add(observer);
    const auto replies = makeReplies();
    for (auto _ : state) {
        observer->expect(kBatch);
        for (const auto& reply : replies)
            notify.notifyObserver(reply);
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}

} // namespace

BENCHMARK(BM_DirectNotifyBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReplyDispatcherThroughput)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();
