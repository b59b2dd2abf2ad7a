/*
 * Reports an unreadable saved entry and has the current application's settings store keep its
 * text; the log line carries only the key and the reason.
 */
#include "foundation/SavedEntry.h"

#include "foundation/Log.h"
#include "platform/base/Formatter.h"
#include "platform/core/Application.h"
#include "platform/storage/SettingsStore.h"

namespace Tollbrook {

void SetAsideSavedEntry(std::string_view key, std::string_view text, std::string_view reason) {
    Log::e(platform::Formatter::Format("saved entry {0} does not read whole ({1}); its text is kept aside",
                                       key, reason));
    platform::Application::current().settings().SetAside(key, text, reason);
}

}  // namespace Tollbrook
