#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// The folder cannot be made or a file in it cannot be written; the message names the path.
class TempFolderError : public std::runtime_error {
public:
    explicit TempFolderError(const std::string& message) : std::runtime_error(message) {}
};

// A fresh folder under the system temporary directory for one test, removed with everything in it when
// the object goes. The prefix names the folder ("kw-audio" gives kw-audio-XXXXXX), so a folder left by a
// crashed test tells which test made it.
class TempFolder {
public:
    explicit TempFolder(std::string_view prefix = "kettlewood-test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // A path below the folder; nothing is made.
    std::filesystem::path operator/(std::string_view relative) const { return m_path / relative; }

    // Writes `text` byte for byte to `relative` below the folder ("Atlas/num.json"), replacing an earlier
    // file and making its parent folders. A path that leads outside the folder is refused.
    void Write(std::string_view relative, std::string_view text) const;

private:
    std::filesystem::path m_path;
};

}  // namespace platform
