/*
 * Reads one settings entry as text and gathers the notes made while its owner parses it, then
 * passes the entry to SetAsideSavedEntry if there was at least one. Nested loads are linked
 * through m_outer and s_current, so they must end in reverse order of their construction.
 */
#include "progression/SavedEntryLoad.h"

#include "foundation/SavedEntry.h"
#include "platform/base/Formatter.h"
#include "platform/core/Application.h"
#include "platform/storage/SettingsStore.h"

namespace Tollbrook {

SavedEntryLoad::SavedEntryLoad(std::string_view key) : m_key(key), m_outer(s_current) {
    s_current = this;
    const platform::SettingsStore& settings = platform::Application::current().settings();
    switch (settings.KindOf(key)) {
        case platform::SettingKind::None:
            return;
        case platform::SettingKind::String:
            m_text = settings.GetString(key);
            return;
        case platform::SettingKind::Int:
            m_text = platform::Formatter::Format("{0}", settings.GetInt(key));
            break;
        case platform::SettingKind::Float:
            m_text = platform::Formatter::Format("{0}", settings.GetFloat(key));
            break;
    }
    // A stored 42 becomes the text "42" and is noted at once, so it is set aside even when the
    // caller returns straight away.
    m_isText = false;
    Note("it holds a number, not text");
}

SavedEntryLoad::~SavedEntryLoad() {
    Finish();
    s_current = m_outer;
}

void SavedEntryLoad::Note(std::string_view why) {
    if (m_notes++ == 0) m_firstNote = why;
}

void SavedEntryLoad::Finish() {
    if (m_finished) return;
    m_finished = true;
    if (m_notes == 0) return;
    // Three notes give the first one followed by "; 2 more".
    const std::string reason =
        m_notes == 1 ? m_firstNote : platform::Formatter::Format("{0}; {1} more", m_firstNote, m_notes - 1);
    SetAsideSavedEntry(m_key, m_text, reason);
}

void SavedEntryLoad::NoteCurrent(std::string_view why) {
    if (s_current) s_current->Note(why);
}

}  // namespace Tollbrook
