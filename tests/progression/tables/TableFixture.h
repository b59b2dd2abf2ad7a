#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/testing/TestApplication.h"

// A test application over a temporary content folder that the test fills with table texts; the folder
// goes when the fixture does.
class TableFixture {
public:
    TableFixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kettlewood-tables-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary content folder");
        m_root = pattern;
        m_app = std::make_unique<platform::TestApplication>(platform::TestOptions{m_root});
    }
    ~TableFixture() {
        m_app.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }
    TableFixture(const TableFixture&) = delete;
    TableFixture& operator=(const TableFixture&) = delete;

    // Writes the text of the table resource `name` ("Stages" is Stages.txt).
    void Write(std::string_view name, std::string_view text) const {
        std::ofstream out(m_root / (std::string(name) + ".txt"), std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }

    // Writes the text and loads it into the emptied table.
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
