#pragma once

namespace platform {

// The process-wide culture of number and date texts. The platform's own formatting and parsing never read
// the machine's region; this also pins the C and C++ library locales, so nothing formatted or parsed
// through them afterwards follows the device either.
class Culture {
public:
    static void UseInvariant();
    // True while both library locales are the classic "C" one.
    static bool IsInvariant();
};

}  // namespace platform
