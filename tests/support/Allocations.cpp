/*
 * Counts allocations by replacing the global operator new with one over malloc; delete only frees,
 * so the count never falls.
 */
#include "support/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

constinit long allocations = 0;

} // namespace

long Orvanto::Testing::AllocationsSoFar()
{
    return allocations;
}

#if !defined(_WIN32) && !defined(__SANITIZE_ADDRESS__)

void* operator new(std::size_t size)
{
    ++allocations;
    // malloc(0) may return null, which would pass for a lack of memory.
    if (void* memory = std::malloc(size > 0 ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

#endif
