#include "tests/support/allocation_count.hpp"

#include <cstddef>

// NOLINTBEGIN(bugprone-reserved-identifier): these are the allocators' own names.

namespace {

thread_local int allocations = 0;

} // namespace

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

/// A sanitizer has taken over the heap, and calls this for every block.
extern "C" void __sanitizer_malloc_hook(const volatile void* /*block*/, std::size_t /*size*/)
{
    ++allocations;
}

#else

extern "C" void* __libc_malloc(std::size_t size);

extern "C" void* malloc(std::size_t size) noexcept
{
    ++allocations;
    return __libc_malloc(size);
}

#endif

// NOLINTEND(bugprone-reserved-identifier)

int CountAllocations(const std::function<void()>& work)
{
    allocations = 0;
    work();
    return allocations;
}
