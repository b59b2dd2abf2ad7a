/*
 * Holds the screen size and safe area as static values shared by the whole program, next to a
 * fixed design size.
 */
#pragma once

#include "platform/base/Vector.h"

namespace platform {

// The screen in pixels, as the host reports it.
class Screen {
public:
    static constexpr int kDesignWidth = 1136;
    static constexpr int kDesignHeight = 640;

    static int width() { return s_width; }
    static int height() { return s_height; }
    static Rect safeArea() { return s_safeArea; }
    static void Set(int width, int height, Rect safeArea);
    // With no safe area given, the whole screen counts: 1136 by 640 gives centre (568, 320) and
    // size (1136, 640).
    static void Set(int width, int height) {
        Set(width, height, Rect{{width / 2.0f, height / 2.0f}, {static_cast<float>(width), static_cast<float>(height)}});
    }

private:
    static int s_width;
    static int s_height;
    static Rect s_safeArea;
};

}  // namespace platform
