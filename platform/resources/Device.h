#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Vector.h"

namespace platform {

// Facts about the device, held as host settings so tests can set each one. The unique id is made
// once and kept in the data folder; everything else lives in memory.
class Device {
public:
    static constexpr int kDefaultScreenWidth = 1136;
    static constexpr int kDefaultScreenHeight = 640;
    static constexpr std::string_view kIdFileName = "device-id";

    // Prepares the data folder and its cache folder and reads (or makes) the id; throws
    // DataFolderError when the folder cannot be written.
    explicit Device(std::filesystem::path dataFolder);

    // $XDG_DATA_HOME/kettlewood, else $HOME/.local/share/kettlewood; relative values do not count.
    // Throws DataFolderError when neither gives a folder.
    static std::filesystem::path DefaultDataFolder();
    // Creates the folder and checks a file can be written in it; throws DataFolderError.
    static void PrepareDataFolder(const std::filesystem::path& folder);
    // "ko_KR.UTF-8" -> "Korean", "zh_TW" -> "ChineseTraditional", unknown -> "English".
    static std::string LanguageFromLocale(std::string_view locale);
    // From LC_ALL, then LC_MESSAGES, then LANG.
    static std::string LanguageFromEnvironment();

    const std::string& uniqueId() const { return m_uniqueId; }
    const std::string& systemLanguage() const { return m_systemLanguage; }
    void systemLanguage(std::string language) { m_systemLanguage = std::move(language); }
    bool internetReachable() const { return m_internetReachable; }
    void internetReachable(bool reachable) { m_internetReachable = reachable; }

    int screenWidth() const { return m_screenWidth; }
    int screenHeight() const { return m_screenHeight; }
    void SetScreenSize(int width, int height);
    // In screen pixels (centre and size); the whole screen unless set.
    Rect safeArea() const;
    void safeArea(Rect area) { m_safeArea = area; }

    const std::filesystem::path& dataFolder() const { return m_dataFolder; }
    const std::filesystem::path& cacheFolder() const { return m_cacheFolder; }

    // "Desktop", "Android" or "IPhonePlayer".
    const std::string& platformName() const { return m_platformName; }
    void platformName(std::string name) { m_platformName = std::move(name); }
    bool isIPhone() const { return m_platformName == "IPhonePlayer"; }
    const std::string& deviceModel() const { return m_deviceModel; }
    void deviceModel(std::string model) { m_deviceModel = std::move(model); }

    // Links are recorded; a desktop host may pass them on to the system.
    void OpenURL(std::string_view url) { m_openedUrls.emplace_back(url); }
    const std::vector<std::string>& openedUrls() const { return m_openedUrls; }
    const std::string& clipboard() const { return m_clipboard; }
    void clipboard(std::string_view text) { m_clipboard = text; }

private:
    std::string LoadOrMakeId();

    std::filesystem::path m_dataFolder;
    std::filesystem::path m_cacheFolder;
    std::string m_uniqueId;
    std::string m_systemLanguage;
    bool m_internetReachable = true;
    int m_screenWidth = kDefaultScreenWidth;
    int m_screenHeight = kDefaultScreenHeight;
    std::optional<Rect> m_safeArea;
    std::string m_platformName = "Desktop";
    std::string m_deviceModel = "Desktop";
    std::vector<std::string> m_openedUrls;
    std::string m_clipboard;
};

}  // namespace platform
