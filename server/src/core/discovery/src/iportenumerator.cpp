/*
 * Defines the enumerator interface's destructor out of line, with default behaviour.
 */
#include "pemoserverdiscovery/iportenumerator.h"

IPortEnumerator::~IPortEnumerator() = default;
