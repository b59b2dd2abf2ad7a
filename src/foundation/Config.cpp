/*
 * Looks the backend password up in the application's string settings at every call, with the
 * built-in constant as the fallback.
 */
#include "foundation/Config.h"

#include "platform/core/Application.h"
#include "platform/storage/SettingsStore.h"

namespace Tollbrook {

std::string Config::DEFAULT_PASSWORD() {
    return platform::Application::current().settings().GetString(DEFAULT_PASSWORD_SETTING,
                                                                 DEFAULT_PASSWORD_BUILT_IN);
}

}  // namespace Tollbrook
