#include <array>
#include <new>

#include "platform/core/Routine.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define KW_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define KW_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define KW_POISON(p, n) ((void)(p), (void)(n))
#define KW_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace platform::detail {

namespace {

// Frames are kept in classes of 64 bytes up to 4 KiB; a larger frame is allocated and freed as it comes.
constexpr std::size_t kClassBytes = 64;
constexpr std::size_t kClasses = 64;

struct FreeFrame {
    FreeFrame* next;
};

// Kept for the process's life: what the most routines alive at once used, per class.
std::array<FreeFrame*, kClasses> g_free{};

std::size_t ClassOf(std::size_t size) {
    return (size + kClassBytes - 1) / kClassBytes - 1;
}

}  // namespace

void* AllocateRoutineFrame(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) return ::operator new(size);
    if (FreeFrame* f = g_free[c]) {
        KW_UNPOISON(f, (c + 1) * kClassBytes);
        g_free[c] = f->next;
        return f;
    }
    return ::operator new((c + 1) * kClassBytes);
}

void FreeRoutineFrame(void* frame, std::size_t size) noexcept {
    if (!frame) return;
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) {
        ::operator delete(frame);
        return;
    }
    auto* f = static_cast<FreeFrame*>(frame);
    f->next = g_free[c];
    g_free[c] = f;
    // The link stays readable; the rest of a freed frame is off limits until it is handed out again.
    KW_POISON(reinterpret_cast<char*>(f) + sizeof(FreeFrame), (c + 1) * kClassBytes - sizeof(FreeFrame));
}

}  // namespace platform::detail
