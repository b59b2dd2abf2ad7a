#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Tollbrook {

// The folder of files delivered after installation (tables, the patch manifest, downloaded bundles): the
// device's temporary cache path followed by "/Assets/".
class CacheFolder {
public:
    CacheFolder() = delete;

    // The folder, made when missing.
    static std::string path();
    // True for a name that stays inside the folder: not empty, no "/" or "\", no "..", no NUL, not ".".
    // Names come from a server's manifest, so every file name built from one is checked here first.
    [[nodiscard]] static bool IsSafeName(std::string_view name);
    // The whole file, or nullopt when it cannot be read.
    static std::optional<std::string> ReadAll(const std::filesystem::path& file);
    // Writes a temporary file beside `file` and renames it over `file`, so a reader sees the old bytes or
    // the new, never a part. False (and no temporary left) when either step fails.
    [[nodiscard]] static bool WriteAtomically(const std::filesystem::path& file, std::string_view bytes);
};

}  // namespace Tollbrook
