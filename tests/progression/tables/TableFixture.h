#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "foundation/TableError.h"
#include "platform/base/ProcessState.h"
#include "platform/resources/Resources.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestApplication.h"

// A test application over a temporary content folder that the test fills with table texts; the folder
// goes when the fixture does. The game's process-wide state (singletons, their event subscribers, loaded
// tables) starts fresh with each fixture and goes with it, so tests sharing a process stay apart.
class TableFixture {
public:
    TableFixture()
        : m_reset((platform::ProcessState::ResetAll(), 0)),
          m_app(std::make_unique<platform::TestApplication>(platform::TestOptions{m_content.path()})) {}
    // The application goes before its content folder.
    ~TableFixture() {
        m_app.reset();
        platform::ProcessState::ResetAll();
    }
    TableFixture(const TableFixture&) = delete;
    TableFixture& operator=(const TableFixture&) = delete;

    // Writes the text of the table resource `name` ("Stages" is Stages.txt).
    void Write(std::string_view name, std::string_view text) const {
        m_content.Write(std::string(name) + ".txt", text);
        // Resources keep the texts they read; a rewritten table must be read afresh.
        m_app->app().resources().ReleaseUnused();
    }

    // Takes the table resource `name` away, as from content that lacks it.
    void Remove(std::string_view name) const {
        std::filesystem::remove(m_content / (std::string(name) + ".txt"));
        m_app->app().resources().ReleaseUnused();
    }

    // Writes the text and loads it into the emptied table, so tests sharing a process stay apart.
    template <class Table>
    void Load(std::string_view text) const {
        Write(Table::tableName, text);
        Table::Clear();
        Table().loadDatas();
    }

private:
    int m_reset;
    platform::TempFolder m_content{"kettlewood-tables"};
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
