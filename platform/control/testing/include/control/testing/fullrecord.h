#pragma once
// Keeps the map values of every recorded call (the product keeps only their texts) while
// it lives, so that tests can look at what was sent. The previous setting comes back on
// destruction.

namespace control {
namespace testing {

class FullRecord
{
public:
    explicit FullRecord(bool on = true);
    ~FullRecord();
    FullRecord(const FullRecord&) = delete;
    FullRecord& operator=(const FullRecord&) = delete;

private:
    bool m_before;
};

} // namespace testing
} // namespace control
