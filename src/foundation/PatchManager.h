#pragma once

#include "foundation/JSONObject.h"

namespace Tollbrook {

// Takes a server's patch manifest into the cache.
class PatchManager {
public:
    PatchManager() = delete;

    // Imports the manifest and saves it over the stored one; true when it was stored. A manifest that
    // Import refuses raises its error and leaves the stored file as it was.
    static bool CheckPatch(const JSONObject& data);
};

}  // namespace Tollbrook
