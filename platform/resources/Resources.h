#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

#include "platform/base/TextHash.h"

namespace platform {

// Text assets under the content root by resource path: "Stages" is Stages.txt (then .json, .bytes,
// then the exact name), "\" reads as "/". A miss is no asset, never an error, and is looked up again
// next time; a path leaving the root is a miss with a warning.
class Resources {
public:
    // Throws ResourceError when the root is not a folder.
    explicit Resources(std::filesystem::path root);

    const std::filesystem::path& root() const { return m_root; }

    std::optional<std::string> LoadText(std::string_view resourcePath);
    // Parse errors are logged with the path and give nullopt.
    std::optional<nlohmann::ordered_json> LoadJson(std::string_view resourcePath);
    bool Exists(std::string_view resourcePath) const;
    // The cached text of a path loaded before, or null.
    const std::string* Cached(std::string_view resourcePath) const;

    // A loaded text marked in use survives ReleaseUnused; a path not loaded is left alone.
    void MarkInUse(std::string_view resourcePath, bool inUse);
    // Drops every cached text not marked in use.
    void ReleaseUnused();
    size_t cachedCount() const { return m_cache.size(); }

private:
    struct Entry {
        std::string text;
        bool inUse = false;
    };
    // The file a normalised path names, or nullopt for a miss.
    std::optional<std::filesystem::path> Resolve(std::string_view normalised) const;

    std::filesystem::path m_root;
    TextMap<Entry> m_cache;
};

}  // namespace platform
