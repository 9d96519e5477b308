/*
 * Maps an alternate signal stack for the calling thread and releases it when that thread ends.
 * installThreadCrashStack keeps the memory and the replaced stack in a thread_local object, so a
 * repeated call does not map a second one. The destructor puts the former stack back before
 * unmapping, because a signal must not land on unmapped memory.
 */
#include <zelkbreakpad/threadcrashstack.h>

#include "crashdumpwriter.h"

#include <csignal>

#include <sys/mman.h>

namespace ZelkBreakpad {

namespace {

// The stack this thread mapped; released when the thread ends.
struct ThreadStack
{
    void *memory = nullptr;
    stack_t previous{};

    ~ThreadStack()
    {
        if (!memory)
            return;
        stack_t current{};
        // If another stack was set since, it stays in place and just the memory goes.
        if (::sigaltstack(nullptr, &current) == 0 && current.ss_sp == memory) {
            stack_t disable{};
            disable.ss_flags = SS_DISABLE;
            ::sigaltstack((previous.ss_flags & SS_DISABLE) ? &disable : &previous, nullptr);
        }
        ::munmap(memory, kCrashStackSize);
    }
};

thread_local ThreadStack t_stack;

} // namespace

void *mapCrashStack(stack_t *previous)
{
    stack_t current{};
    if (::sigaltstack(nullptr, &current) == 0 && !(current.ss_flags & SS_DISABLE) && current.ss_size >= kCrashStackSize)
        return nullptr; // the thread already has a large enough one
    void *memory = ::mmap(nullptr, kCrashStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        return nullptr; // handlers still work, only not after a stack overflow
    stack_t stack{};
    stack.ss_sp = memory;
    stack.ss_size = kCrashStackSize;
    if (::sigaltstack(&stack, previous) != 0) {
        ::munmap(memory, kCrashStackSize);
        return nullptr;
    }
    return memory;
}

bool installThreadCrashStack()
{
    if (!t_stack.memory)
        t_stack.memory = mapCrashStack(&t_stack.previous);
    // Asks the kernel instead of testing memory, which stays null when the thread already had a
    // large enough stack.
    stack_t current{};
    return ::sigaltstack(nullptr, &current) == 0 && !(current.ss_flags & SS_DISABLE) &&
           current.ss_size >= kCrashStackSize;
}

} // namespace ZelkBreakpad
