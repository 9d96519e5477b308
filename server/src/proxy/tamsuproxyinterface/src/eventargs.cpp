#include <tamsuproxyinterface/eventargs.h>

EventArgs::EventArgs(int eventCode) : m_nEventCode(eventCode) {}

int EventArgs::eventCode() const { return m_nEventCode; }
void EventArgs::setEventCode(int eventCode) { m_nEventCode = eventCode; }
