/*
 * Gathers what the game needs to know about its device: a data folder proven writable, a lasting
 * id, the language and the screen. Construction reads the language from the environment, then
 * prepares the data folder, the cache folder and the id in that order, because the id file is
 * written into the data folder. A failure in any of the folder steps leaves the constructor as a
 * DataFolderError, so a finished Device has its folders and its id.
 */
#include "platform/resources/Device.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>
#include <utility>

#include "platform/base/Log.h"
#include "platform/resources/DataFolderError.h"

namespace platform {
namespace {

constexpr size_t kIdLength = 32;

struct LanguageName {
    std::string_view code;
    std::string_view name;
};

constexpr LanguageName kLanguages[] = {
    {"ko", "Korean"},  {"ja", "Japanese"}, {"pt", "Portuguese"}, {"ru", "Russian"}, {"th", "Thai"},
    {"es", "Spanish"}, {"it", "Italian"},  {"de", "German"},     {"fr", "French"},
};

// tolower is undefined for negative values, so bytes pass through unsigned char first.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The view points into the environment's own storage, so it lasts only until the variable changes.
// Unset and empty variables look the same to callers.
std::string_view Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

// Capital hex digits are refused because MakeId writes lower case, so an id file holding them
// counts as damaged.
bool IsId(std::string_view text) {
    return text.size() == kIdLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string MakeId() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device source;
    std::string id;
    id.reserve(kIdLength);
    // With 32-bit draws each gives eight digits, lowest four bits first, so an id takes four
    // draws. Bits ending in 0x2f add 'f' and then '2'.
    while (id.size() < kIdLength) {
        unsigned int bits = source();
        for (int i = 0; i < 8 && id.size() < kIdLength; ++i, bits >>= 4) id.push_back(kHex[bits & 0xfu]);
    }
    return id;
}

}  // namespace

Device::Device(std::filesystem::path dataFolder)
    : m_dataFolder(std::move(dataFolder)),
      m_cacheFolder(m_dataFolder / "cache"),
      m_systemLanguage(LanguageFromEnvironment()) {
    PrepareDataFolder(m_dataFolder);
    std::error_code ec;
    std::filesystem::create_directories(m_cacheFolder, ec);
    if (ec)
        throw DataFolderError("cannot create the cache folder " + m_cacheFolder.string() + ": " +
                              ec.message());
    m_uniqueId = LoadOrMakeId();
}

std::filesystem::path Device::DefaultDataFolder() {
    // Relative values are to be ignored, as the XDG base directory rules say.
    const std::string_view xdg = Env("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.front() == '/') return std::filesystem::path(xdg) / "kettlewood";
    const std::string_view home = Env("HOME");
    if (home.empty() || home.front() != '/')
        throw DataFolderError("no data folder: neither XDG_DATA_HOME nor HOME is set to an absolute path");
    return std::filesystem::path(home) / ".local" / "share" / "kettlewood";
}

void Device::PrepareDataFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) throw DataFolderError("cannot create the data folder " + folder.string() + ": " + ec.message());
    if (!std::filesystem::is_directory(folder, ec)) {
        throw DataFolderError("the data folder " + folder.string() + " is not a folder");
    }
    const std::filesystem::path probe = folder / ".write-check";
    bool written = false;
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        // The flush pushes the bytes out while the stream can still report an error, such as a
        // full disk. The block then closes the file before it is removed, and the removal comes
        // before the throw so a failed check tries to leave nothing behind.
        written = static_cast<bool>(out << "ok") && static_cast<bool>(out.flush());
    }
    std::filesystem::remove(probe, ec);
    if (!written) throw DataFolderError("the data folder " + folder.string() + " is not writable");
}

std::string Device::LanguageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]; "zh-Hant-TW" style tags too.
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::vector<std::string> parts;
    // An empty locale still yields one empty part, so front() below is valid. "zh_TW.UTF-8" has
    // been cut to "zh_TW" here and gives "zh" and "tw".
    for (size_t start = 0; start <= locale.size();) {
        size_t end = locale.find_first_of("_-", start);
        if (end == std::string_view::npos) end = locale.size();
        parts.push_back(Lower(locale.substr(start, end - start)));
        start = end + 1;
    }
    const std::string& language = parts.front();
    if (language == "zh") {
        // The first part that decides wins: "zh-Hans-HK" is simplified because "hans" comes before
        // "hk". With no deciding part the result is plain "Chinese".
        for (size_t i = 1; i < parts.size(); ++i) {
            const std::string& p = parts[i];
            if (p == "hans" || p == "cn" || p == "sg") return "ChineseSimplified";
            if (p == "hant" || p == "tw" || p == "hk" || p == "mo") return "ChineseTraditional";
        }
        return "Chinese";
    }
    for (const LanguageName& entry : kLanguages) {
        if (language == entry.code) return std::string(entry.name);
    }
    return "English";
}

std::string Device::LanguageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string_view value = Env(name);
        // The first non-empty variable decides even when its language is unknown: LC_ALL=C gives
        // "English" although LANG may say ko_KR.
        if (!value.empty()) return LanguageFromLocale(value);
    }
    return "English";
}

void Device::SetScreenSize(int width, int height) {
    m_screenWidth = width;
    m_screenHeight = height;
}

Rect Device::safeArea() const {
    if (m_safeArea) return *m_safeArea;
    // Worked out on each call, so it follows SetScreenSize until an area is set. The default 1136
    // x 640 screen gives centre (568, 320) and size (1136, 640).
    const Vector2 size(static_cast<float>(m_screenWidth), static_cast<float>(m_screenHeight));
    return {size / 2, size};
}

std::string Device::LoadOrMakeId() {
    const std::filesystem::path file = m_dataFolder / kIdFileName;
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        std::ifstream in(file, std::ios::binary);
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
        if (IsId(text)) return text;
        // The id itself never reaches the log.
        Log::Warning("the device id file " + file.string() + " was damaged; a new id was made");
    }
    std::string id = MakeId();
    // The id is written beside the real file and renamed over it, so a write that stops halfway
    // cannot leave a cut-off id under the real name. On failure the temporary file is removed
    // before the throw.
    const std::filesystem::path temporary = file.string() + ".new";
    bool written = false;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        written = static_cast<bool>(out << id << '\n') && static_cast<bool>(out.flush());
    }
    if (written) std::filesystem::rename(temporary, file, ec);
    if (!written || ec) {
        std::filesystem::remove(temporary, ec);
        throw DataFolderError("cannot write the device id file " + file.string());
    }
    return id;
}

}  // namespace platform
