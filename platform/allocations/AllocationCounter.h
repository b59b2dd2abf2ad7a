#pragma once

#include <cstddef>

// Counts the heap allocations made through operator new in a program that links platform_allocations,
// so benchmarks and tests can tell how many a frame or a play makes. Linking it replaces every plain form
// of operator new and delete in that program.
namespace platform {
size_t AllocationCount();
}
