#pragma once

#include <string_view>

namespace Tollbrook {

// The one way a reader gives up on (part of) a saved entry: logs one error line naming the entry and
// why, and keeps its text aside in the settings store, so the rewrite that follows loses nothing.
void SetAsideSavedEntry(std::string_view key, std::string_view text, std::string_view reason);

}  // namespace Tollbrook
