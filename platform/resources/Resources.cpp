/*
 * Finds text assets under a root folder and keeps their text in memory by resource path. LoadText
 * checks the path, looks in the cache, and only then searches the disk and stores what it read;
 * LoadJson builds on it and parses afresh on each call. Entries stay cached until ReleaseUnused
 * drops those not marked in use, so a file changed on disk is not seen while its text is cached.
 */
#include "platform/resources/Resources.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "platform/base/Log.h"
#include "platform/resources/ResourceError.h"

namespace platform {
namespace {

constexpr std::string_view kExtensions[] = {".txt", ".json", ".bytes", ""};

std::string Slashed(std::string_view resourcePath) {
    std::string path(resourcePath);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// "\" reads as "/"; nullopt for a path that would leave the root.
std::optional<std::string> Normalise(std::string_view resourcePath) {
    std::string path = Slashed(resourcePath);
    bool escapes = path.starts_with('/') || path.find('\0') != std::string::npos;
    // Checks each part between slashes, the last one included. "a/../b" is refused although it
    // would end inside the root, while a name such as "..x" passes because only an exact ".."
    // counts.
    for (size_t start = 0; !escapes && start <= path.size();) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        escapes = std::string_view(path).substr(start, end - start) == "..";
        start = end + 1;
    }
    if (escapes) {
        Log::Warning("resource path leaves the content root: " + path);
        return std::nullopt;
    }
    return path;
}

std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    // Text assets saved by editors often start with a byte order mark; it is not part of the text.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

}  // namespace

Resources::Resources(std::filesystem::path root) : m_root(std::move(root)) {
    std::error_code ec;
    if (!std::filesystem::is_directory(m_root, ec)) {
        throw ResourceError("content root is not a folder: " + m_root.string());
    }
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view normalised) const {
    // Without this an empty path would match a file named just ".txt" in the root.
    if (normalised.empty()) return std::nullopt;
    std::error_code ec;
    // The array order is the precedence. "Stages.json" is tried as "Stages.json.txt",
    // "Stages.json.json" and "Stages.json.bytes" before the exact name matches.
    for (std::string_view extension : kExtensions) {
        std::filesystem::path file = m_root / (std::string(normalised) + std::string(extension));
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view resourcePath) {
    const std::optional<std::string> path = Normalise(resourcePath);
    if (!path) return std::nullopt;
    if (auto it = m_cache.find(*path); it != m_cache.end()) return it->second.text;

    const std::optional<std::filesystem::path> file = Resolve(*path);
    if (!file) return std::nullopt;
    std::optional<std::string> text = ReadWhole(*file);
    if (!text) {
        Log::Warning("resource " + *path + " could not be read from " + file->string());
        return std::nullopt;
    }
    // The key is the path as asked for, without the extension found, so "Stages" and "Stages.txt"
    // become two entries even when both read one file. A new entry is not in use, so the next
    // ReleaseUnused drops it unless it is marked first.
    m_cache.emplace(*path, Entry{*text, false});
    return text;
}

std::optional<nlohmann::ordered_json> Resources::LoadJson(std::string_view resourcePath) {
    const std::optional<std::string> text = LoadText(resourcePath);
    if (!text) return std::nullopt;
    try {
        return nlohmann::ordered_json::parse(*text);
    } catch (const nlohmann::json::parse_error& error) {
        Log::Error("resource " + std::string(resourcePath) + " is not valid JSON: " + error.what());
        return std::nullopt;
    }
}

bool Resources::Exists(std::string_view resourcePath) const {
    const std::optional<std::string> path = Normalise(resourcePath);
    if (!path) return false;
    // A cached path counts as existing even if its file has since gone. Nothing is loaded here.
    return m_cache.contains(*path) || Resolve(*path).has_value();
}

// The pointer goes into the cache entry and dangles once ReleaseUnused drops it, so mark the path
// in use before keeping it. A path that Normalise refuses is never cached, so plain slash
// conversion is enough here and gives no warning.
const std::string* Resources::Cached(std::string_view resourcePath) const {
    const std::string path = Slashed(resourcePath);
    auto it = m_cache.find(path);
    return it == m_cache.end() ? nullptr : &it->second.text;
}

void Resources::MarkInUse(std::string_view resourcePath, bool inUse) {
    const std::string path = Slashed(resourcePath);
    if (auto it = m_cache.find(path); it != m_cache.end()) it->second.inUse = inUse;
}

void Resources::ReleaseUnused() {
    std::erase_if(m_cache, [](const auto& item) { return !item.second.inUse; });
}

}  // namespace platform
