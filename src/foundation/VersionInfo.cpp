/*
 * Keeps a list of patch entries in memory and moves it to and from a JSON file in the cache
 * folder. Load reads the file and hands it to Import, which rebuilds the list from either of two
 * layouts and passes each row through ConvertPatchInfo and then Add, where the checks sit. ToText
 * writes the list in the layout that Import tries first, so what Save stores can be loaded again.
 * Load and Import replace the whole list and never merge into it.
 */
#include "foundation/VersionInfo.h"

#include <cstdint>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "foundation/CacheFolder.h"
#include "foundation/Util.h"
#include "platform/base/Log.h"

namespace Tollbrook {

namespace {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        size_t length = 0;
        uint32_t cp = 0;
        // Smallest code point that needs this many bytes; a lower result is an overlong form. C0
        // 80 decodes to 0, below 0x80, and is refused.
        uint32_t least = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2, cp = lead & 0x1Fu, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, cp = lead & 0x0Fu, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, cp = lead & 0x07u, least = 0x10000;
        } else {
            // A continuation byte with no lead (80 to BF) or a lead of F8 and up.
            return false;
        }
        // Subtracting is sound because i is below the size here; a sequence cut off by the end of
        // the text fails.
        if (text.size() - i < length) return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC,
            // which passes the 0x800 minimum.
            cp = (cp << 6) | (next & 0x3Fu);
        }
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

}  // namespace

std::string VersionInfo::fullPath() {
    return CacheFolder::path() + std::string(kFileName);
}

void VersionInfo::Load() {
    const std::string path = fullPath();
    std::error_code error;
    // With the error code overload, a failed lookup also returns false, so it ends in an empty
    // list like a missing file, without an exception.
    if (!std::filesystem::exists(path, error)) {
        patchInfos.clear();
        return;
    }
    const std::string text = CacheFolder::ReadAll(path).value_or("");
    platform::Log::Info("text : " + text);
    Import(JSONObject(text));
}

// The old list is dropped before anything is read, so a throw leaves it empty, not as it was.
void VersionInfo::Import(const JSONObject& data) {
    patchInfos.clear();
    try {
        if (std::optional<std::vector<JSONObject>> rows = data.GetJSONList("VersionInfo")) {
            for (const JSONObject& row : *rows) {
                const auto type = Util::Parse<AssetType>(row.GetString("patchType"));
                PatchInfo info = ConvertPatchInfo(type, row);
                platform::Log::Info(info.name);
                Add(std::move(info));
            }
            return;
        }
        // In this layout the list a row stands in gives its type, and an absent list counts as
        // empty. Names must be unique across both lists.
        for (const JSONObject& row : data.GetJSONList("entityVersions").value_or(std::vector<JSONObject>{}))
            Add(ConvertPatchInfo(AssetType::Table, row));
        for (const JSONObject& row : data.GetJSONList("assetVersions").value_or(std::vector<JSONObject>{}))
            Add(ConvertPatchInfo(AssetType::AssetBundle, row));
    } catch (...) {
        // Half a manifest would be taken for the whole one.
        patchInfos.clear();
        throw;
    }
}

void VersionInfo::Add(PatchInfo info) {
    // Saving would replace bad bytes, so two such names could collide and the file would not read back.
    if (!IsValidUtf8(info.name)) throw PatchError("Patch entry name is not valid UTF-8.");
    // The same for the address and the digest: the stored entry would point elsewhere than the one sent.
    if (!IsValidUtf8(info.url) || !IsValidUtf8(info.version))
        throw PatchError("Patch entry \"" + info.name +
                         "\" has an address or version that is not valid UTF-8.");
    if (!CacheFolder::IsSafeName(info.name))
        throw PatchError("Patch entry name \"" + info.name + "\" is not a plain file name.");
    if (Find(info.name))
        throw PatchError("An item with the same key has already been added. Key: " + info.name);
    // The key is its own copy, so moving info cannot empty it.
    std::string name = info.name;
    patchInfos.emplace_back(std::move(name), std::move(info));
}

// Linear search by exact bytes. The pointer leads into patchInfos, so do not keep it across Load
// or Import.
const PatchInfo* VersionInfo::Find(std::string_view name) const {
    for (const auto& [key, info] : patchInfos)
        if (key == name) return &info;
    return nullptr;
}

// Absent fields become empty strings; nothing is rejected until Add.
PatchInfo VersionInfo::ConvertPatchInfo(AssetType assetType, const JSONObject& data) {
    PatchInfo info;
    info.patchType = assetType;
    info.name = data.GetString("name").value_or("");
    info.url = data.GetString("url").value_or("");
    info.version = data.GetString("version").value_or("");
    return info;
}

std::string VersionInfo::ToText() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& [name, info] : patchInfos) {
        nlohmann::ordered_json entry;
        entry["patchType"] = std::string(EnumName(info.patchType));
        entry["name"] = info.name;
        entry["url"] = info.url;
        entry["version"] = info.version;
        list.push_back(std::move(entry));
    }
    nlohmann::ordered_json document;
    document["VersionInfo"] = std::move(list);
    // Bad UTF-8 from a server becomes U+FFFD rather than an exception halfway through a save.
    return document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool VersionInfo::Save() const {
    const std::string path = fullPath();
    if (CacheFolder::WriteAtomically(path, ToText())) return true;
    platform::Log::Error("VersionInfo: cannot write " + path);
    return false;
}

}  // namespace Tollbrook
