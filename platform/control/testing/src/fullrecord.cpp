/*
 * Swaps the shared recorder's setting and keeps the returned one, so nested objects must end in
 * reverse order.
 */
#include <control/testing/fullrecord.h>

#include <control/callrecorder.h>

namespace control {
namespace testing {

FullRecord::FullRecord(bool on)
    : m_before(CallRecorder::instance()->setFullRecord(on))
{
}

FullRecord::~FullRecord()
{
    CallRecorder::instance()->setFullRecord(m_before);
}

} // namespace testing
} // namespace control
