#pragma once

#include <pemoserverenumerators/deviceportchangesink.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace EnumTest {

constexpr auto kWait = std::chrono::seconds(10);

// Stands in for the device finder: records every change and card hand-over.
class RecordingSink : public IDevicePortChangeSink
{
public:
    void onDealDeviceChange(std::shared_ptr<DeviceChangeMsgData> change) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_changes.push_back(std::move(change));
        m_cv.notify_all();
    }
    bool dealLocalNetCardOnline(const LocalNetCardInfo& card) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_cardsOnline.push_back(card.localIP);
        return m_acceptCards;
    }
    bool dealLocalNetCardOffline(const std::string& cardIp) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_cardsOffline.push_back(cardIp);
        return m_acceptCards;
    }

    // Changes of one descriptor and kind.
    std::size_t count(const std::string& desc, int change)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::size_t n = 0;
        for (const auto& c : m_changes)
            n += c->m_strLinkPortDesc == desc && c->m_emDevPortChangeType == change;
        return n;
    }
    bool waitForCount(const std::string& desc, int change, std::size_t n)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cv.wait_for(lock, kWait, [&] {
            std::size_t seen = 0;
            for (const auto& c : m_changes)
                seen += c->m_strLinkPortDesc == desc && c->m_emDevPortChangeType == change;
            return seen >= n;
        });
    }
    std::vector<std::shared_ptr<DeviceChangeMsgData>> changes()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_changes;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_changes.clear();
    }
    std::vector<std::string> cardsOnline()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_cardsOnline;
    }
    std::vector<std::string> cardsOffline()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_cardsOffline;
    }
    void acceptCards(bool accept)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_acceptCards = accept;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<std::shared_ptr<DeviceChangeMsgData>> m_changes;
    std::vector<std::string> m_cardsOnline;
    std::vector<std::string> m_cardsOffline;
    bool m_acceptCards = false;
};

// Registers a recording sink for the lifetime of a test.
struct SinkScope
{
    SinkScope() : sink(std::make_shared<RecordingSink>()) { DevicePortChangeSink::setSink(sink); }
    ~SinkScope() { DevicePortChangeSink::setSink(nullptr); }
    std::shared_ptr<RecordingSink> sink;
};

} // namespace EnumTest
