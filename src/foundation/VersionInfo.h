#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/EnumNames.h"
#include "foundation/JSONObject.h"

namespace Tollbrook {

// What a patch manifest entry delivers.
enum class AssetType { Table = 0, AssetBundle = 1, None = 2 };

template <>
struct EnumNames<AssetType> {
    static constexpr std::pair<AssetType, std::string_view> members[] = {
        {AssetType::Table, "Table"},
        {AssetType::AssetBundle, "AssetBundle"},
        {AssetType::None, "None"},
    };
};

// One delivered table or bundle; `version` is the MD5 of its file (hex digits).
struct PatchInfo {
    AssetType patchType = AssetType::None;
    std::string name;
    std::string url;
    std::string version;

    bool operator==(const PatchInfo&) const = default;
};

// A manifest the server sent or the cache holds that cannot be taken: a name given twice, a name that
// would leave the cache folder, or a name that is not valid UTF-8.
class PatchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The patch manifest: which tables and bundles a server has delivered, stored as the cache file
// "VersionInfo" ({"VersionInfo":[{"patchType":..,"name":..,"url":..,"version":..},...]}).
class VersionInfo {
public:
    static constexpr std::string_view kFileName = "VersionInfo";

    // By name, in the order added.
    std::vector<std::pair<std::string, PatchInfo>> patchInfos;

    // The manifest file in the cache folder, which is made when missing.
    static std::string fullPath();

    // Fills the manifest from its file, or empties it when there is none. Raises PatchError (or UtilError
    // for an unknown "patchType") as Import does.
    void Load();
    // Empties the manifest, then takes the entries of "VersionInfo", or else "entityVersions" as tables and
    // "assetVersions" as bundles. Raises PatchError for a name given twice, one that is not a plain file
    // name or one that is not valid UTF-8; the manifest is then left empty.
    void Import(const JSONObject& data);
    // Writes the stored form (proper JSON escaping, no spaces) over the file in one step; false when the
    // file cannot be written.
    [[nodiscard]] bool Save() const;
    // The entry of that name, or nullptr.
    const PatchInfo* Find(std::string_view name) const;

    static PatchInfo ConvertPatchInfo(AssetType assetType, const JSONObject& data);
    // The stored form itself.
    std::string ToText() const;

private:
    void Add(PatchInfo info);
};

}  // namespace Tollbrook
