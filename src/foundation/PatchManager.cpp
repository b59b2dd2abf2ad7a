#include "foundation/PatchManager.h"

#include <exception>
#include <string>

#include "foundation/VersionInfo.h"
#include "platform/base/Log.h"

namespace Tollbrook {

bool PatchManager::CheckPatch(const JSONObject& data) {
    VersionInfo local;
    try {
        local.Load();
    } catch (const std::exception& error) {
        // The stored manifest is only read, never merged: a damaged one must not block the new one.
        platform::Log::Warning(std::string("PatchManager: stored manifest not readable: ") + error.what());
    }
    VersionInfo server;
    server.Import(data);
    return server.Save();
}

}  // namespace Tollbrook
