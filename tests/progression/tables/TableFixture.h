#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <functional>

#include <gtest/gtest.h>

#include "foundation/TableError.h"
#include "platform/resources/Resources.h"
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
        out.close();
        // Resources keep the texts they read; a rewritten table must be read afresh.
        m_app->app().resources().ReleaseUnused();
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

// Runs `load` and expects the table error of one bad cell: the table, the row id and the column named.
inline void ExpectCellError(const std::function<void()>& load, std::string_view table, int id,
                            std::string_view column) {
    try {
        load();
        ADD_FAILURE() << "no table error";
    } catch (const Tollbrook::TableError& error) {
        const std::string message = error.what();
        EXPECT_EQ(error.table(), table) << message;
        EXPECT_NE(message.find("row " + std::to_string(id)), std::string::npos) << message;
        EXPECT_NE(message.find("\"" + std::string(column) + "\""), std::string::npos) << message;
    }
}
