/*
 * Gives marked symbols default visibility, whether building or using the library.
 */
#pragma once

#if defined(PEMOINTERCONNECTIONWORK_LIBRARY)
#define PEMOINTERCONNECTIONWORK_EXPORT __attribute__((visibility("default")))
#else
#define PEMOINTERCONNECTIONWORK_EXPORT __attribute__((visibility("default")))
#endif
