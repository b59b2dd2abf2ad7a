/*
 * Provides file access for the download cache: its folder, a check on file names, whole-file reads
 * and writes that replace a file in one step. Failures come back as false or an empty optional, or
 * are logged by path().
 */
#include "foundation/CacheFolder.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/core/Application.h"
#include "platform/resources/Device.h"

namespace Tollbrook {

std::string CacheFolder::path() {
    std::string folder = platform::Application::current().device().cacheFolder().string() + "/Assets/";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) platform::Log::Warning("CacheFolder: cannot create " + folder + ": " + error.message());
    return folder;
}

bool CacheFolder::IsSafeName(std::string_view name) {
    if (name.empty() || name == ".") return false;
    // Refuses two dots anywhere, so "a..b" fails as well as "..".
    if (name.find("..") != std::string_view::npos) return false;
    // The explicit length 3 keeps the NUL in the set; without it the view would end before that
    // character.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::optional<std::string> CacheFolder::ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool CacheFolder::WriteAtomically(const std::filesystem::path& file, std::string_view bytes) {
    // The bytes go to a neighbour such as "sound.abpack.part", so a failed write leaves the
    // existing file untouched. The inner block closes the stream before the rename, which Windows
    // may refuse on an open file.
    std::filesystem::path temporary = file;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    return true;
}

}  // namespace Tollbrook
