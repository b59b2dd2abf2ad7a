/*
 * Makes a uniquely named folder for a test, writes files into it and deletes the whole tree on
 * destruction. Creation and writing report failures as TempFolderError, while the destructor
 * swallows them. File names are checked as text before anything touches the disk.
 */
#include "platform/testing/TempFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <fstream>
#include <system_error>

namespace platform {

TempFolder::TempFolder(std::string_view prefix) {
    if (prefix.empty() || prefix.find('/') != std::string_view::npos)
        throw TempFolderError("temporary folder prefix \"" + std::string(prefix) + "\" must be a plain name");
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) throw TempFolderError("no system temporary directory: " + ec.message());
    // mkdtemp replaces the six X characters in place, so it needs this writable string, which
    // afterwards holds the real path.
    std::string pattern = (base / (std::string(prefix) + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) {
        // errno is saved before the message is built, since later calls could change it.
        const std::error_code error(errno, std::generic_category());
        throw TempFolderError("cannot make a temporary folder " + pattern + ": " + error.message());
    }
    m_path = pattern;
}

TempFolder::~TempFolder() {
    // Never throws: a folder that cannot go is left behind under its readable name.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

void TempFolder::Write(std::string_view relative, std::string_view text) const {
    // Normalizing first exposes hidden climbs: "a/../../b" becomes "../b" and is refused, while
    // "a/../b" is just "b".
    const std::filesystem::path inside = std::filesystem::path(relative).lexically_normal();
    if (inside.empty() || inside == "." || inside.is_absolute() || *inside.begin() == "..")
        throw TempFolderError("\"" + std::string(relative) + "\" is not a file inside " + m_path.string());
    const std::filesystem::path file = m_path / inside;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) throw TempFolderError("cannot make the folders of " + file.string() + ": " + ec.message());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Buffered bytes may fail only when flushed, so the stream is closed before its state is
    // checked.
    out.close();
    if (!out) throw TempFolderError("cannot write " + file.string());
}

}  // namespace platform
