#pragma once

#include <string>
#include <string_view>

namespace Tollbrook {

// One manager's load of its settings entry. Everything the load could not take in as it was stored
// (text that does not parse, a record it leaves out, a field of the wrong kind or out of range, a
// value it brings into range) is noted; when the load ends, an entry with any note is set aside whole
// with one log line, so its next rewrite loses nothing. The record readers note into the innermost
// load in progress; loads run on the main loop only.
class SavedEntryLoad {
public:
    explicit SavedEntryLoad(std::string_view key);
    ~SavedEntryLoad();
    SavedEntryLoad(const SavedEntryLoad&) = delete;
    SavedEntryLoad& operator=(const SavedEntryLoad&) = delete;

    std::string_view key() const { return m_key; }
    // The stored text; a number stored in its place comes as its text, with isText() false.
    const std::string& text() const { return m_text; }
    // False when the entry holds a number: nothing of it can be read as the manager's JSON.
    bool isText() const { return m_isText; }

    void Note(std::string_view why);
    bool damaged() const { return m_notes > 0; }
    // Sets the text aside when anything was noted; the destructor calls it too. Runs once.
    void Finish();

    // Notes into the innermost load in progress; a record read outside any load notes nothing.
    static void NoteCurrent(std::string_view why);

private:
    std::string m_key;
    std::string m_text;
    bool m_isText = true;
    std::string m_firstNote;
    int m_notes = 0;
    bool m_finished = false;
    SavedEntryLoad* m_outer = nullptr;

    inline static SavedEntryLoad* s_current = nullptr;
};

}  // namespace Tollbrook
