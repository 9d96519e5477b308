/*
 * Supplies the observer base's do-nothing update and its out-of-line destructor.
 */
#include "tamsumsgdispatcher/iobserver.h"

namespace Tamsu {
namespace NOTIFY {

void IObserver::update(std::shared_ptr<INTER_ST::InterProtocolBase>) {}

IObserver::~IObserver() = default;

} // namespace NOTIFY
} // namespace Tamsu
