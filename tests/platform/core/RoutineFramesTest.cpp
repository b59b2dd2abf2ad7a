/*
 * Checks the allocator behind routine frames: a freed block is reused within its size class, and
 * blocks alive together do not overlap. Frames are raw memory here, no coroutine runs, and a free
 * passes the same size as its allocation.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/Routine.h"

using namespace platform;

TEST(RoutineFrames, AFreedFrameGoesToTheNextFrameOfItsSizeClass) {
    // In steps of 64 bytes, 200 and 193 both round up to 256, while 260 rounds up to 320. 128 and
    // 64 are whole steps already and stay apart.
    struct Case {
        std::size_t freed;
        std::size_t next;
        bool reused;
    };
    const std::vector<Case> cases = {
        {200, 200, true},   // the same routine again
        {200, 193, true},   // another routine of the same 64-byte class
        {200, 260, false},  // a larger class
        {128, 64, false},   // a smaller class
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.freed) + " then " + std::to_string(c.next));
        void* first = detail::AllocateRoutineFrame(c.freed);
        detail::FreeRoutineFrame(first, c.freed);
        void* second = detail::AllocateRoutineFrame(c.next);
        if (c.reused) {
            EXPECT_EQ(second, first);
        } else {
            EXPECT_NE(second, first) << "the freed frame stays pooled for its own class";
        }
        detail::FreeRoutineFrame(second, c.next);
    }
}

TEST(RoutineFrames, FramesAliveAtOnceAreDistinctAndWholeToWrite) {
    std::vector<void*> frames;
    for (int i = 0; i < 8; ++i) {
        void* f = detail::AllocateRoutineFrame(100);
        for (void* other : frames) EXPECT_NE(f, other);
        std::memset(f, i, 100);
        frames.push_back(f);
    }
    // Byte 99 is the last of the 100. Since frame i was filled with i, an overlap would leave a
    // later frame's number here.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(static_cast<unsigned char*>(frames[i])[99], i);
    for (void* f : frames) detail::FreeRoutineFrame(f, 100);
}
