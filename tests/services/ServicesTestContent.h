/*
 * Gives each test its own folder on disk: the constructor makes a uniquely named one, Write fills
 * it, and the destructor deletes it with everything inside.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

// A temporary content folder that a test fills with table texts, removed when the test ends.
class ServicesTestContent {
public:
    ServicesTestContent() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kettlewood-services-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable buffer, and the path
        // is stored only afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary content folder");
        m_root = pattern;
    }
    ~ServicesTestContent() {
        // With an error code remove_all reports failure instead of throwing, which a destructor
        // must not do.
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }
    // A copy would delete the folder while the other object still uses it.
    ServicesTestContent(const ServicesTestContent&) = delete;
    ServicesTestContent& operator=(const ServicesTestContent&) = delete;

    const std::filesystem::path& root() const { return m_root; }

    // Writes `text` to `relativePath` under the root ("Langs.txt", "Atlas/Lobby.json").
    void Write(std::string_view relativePath, std::string_view text) const {
        WriteFile(m_root / relativePath, text);
    }

    static void WriteFile(const std::filesystem::path& file, std::string_view text) {
        // Lets a path such as "Atlas/Lobby.json" be written without making "Atlas" first.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }

private:
    std::filesystem::path m_root;
};
