#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/testing/TestApplication.h"

// A temporary content folder holding the table texts a test writes, with a test application reading
// its resources from there; the folder is removed when the test ends.
class KitchenTableContent {
public:
    KitchenTableContent() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kettlewood-kitchen-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary content folder");
        m_root = pattern;
        m_app = std::make_unique<platform::TestApplication>(platform::TestOptions{m_root});
    }
    ~KitchenTableContent() {
        m_app.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }
    KitchenTableContent(const KitchenTableContent&) = delete;
    KitchenTableContent& operator=(const KitchenTableContent&) = delete;

    // Writes the text of table `name` ("Drinks" goes to Drinks.txt).
    void Write(std::string_view name, std::string_view text) const {
        std::ofstream out(m_root / (std::string(name) + ".txt"), std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }

    // Writes the text and loads it into the emptied table, so tests sharing a process stay apart.
    template <class Table>
    void Load(std::string_view text) const {
        Write(Table::tableName, text);
        Table::Clear();
        Table().loadDatas();
    }

private:
    std::filesystem::path m_root;
    std::unique_ptr<platform::TestApplication> m_app;
};
