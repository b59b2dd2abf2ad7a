/*
 * Pins the C++ and C library locales to the classic one; passing nullptr to setlocale reads the
 * locale without changing it.
 */
#include "platform/base/Culture.h"

#include <clocale>
#include <cstring>
#include <locale>

namespace platform {

void Culture::UseInvariant() {
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
}

bool Culture::IsInvariant() {
    const char* c = std::setlocale(LC_ALL, nullptr);
    return std::locale() == std::locale::classic() && c && std::strcmp(c, "C") == 0;
}

}  // namespace platform
