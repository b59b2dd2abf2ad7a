#pragma once

#include <cstddef>

// Counts heap allocations made through operator new in this program, so benchmarks can report how many a
// frame makes.
namespace bench {
size_t AllocationCount();
}
