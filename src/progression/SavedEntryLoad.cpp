#include "progression/SavedEntryLoad.h"

#include "foundation/SavedEntry.h"
#include "platform/base/Formatter.h"
#include "platform/core/Application.h"
#include "platform/storage/SettingsStore.h"

namespace Tollbrook {

namespace {

// Two defaults no stored text can answer both of: a key that returns each of them holds no text.
constexpr std::string_view kProbeA = "\x01";
constexpr std::string_view kProbeB = "\x02";

}  // namespace

SavedEntryLoad::SavedEntryLoad(std::string_view key) : m_key(key), m_outer(s_current) {
    s_current = this;
    const platform::SettingsStore& settings = platform::Application::current().settings();
    if (!settings.HasKey(key)) return;
    m_text = settings.GetString(key, kProbeA);
    if (m_text != kProbeA || settings.GetString(key, kProbeB) != kProbeB) return;
    m_isText = false;
    const int probe = settings.GetInt(key, 0);
    if (probe == settings.GetInt(key, 1))
        m_text = platform::Formatter::Format("{0}", probe);
    else
        m_text = platform::Formatter::Format("{0}", settings.GetFloat(key, 0));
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
    const std::string reason =
        m_notes == 1 ? m_firstNote : platform::Formatter::Format("{0}; {1} more", m_firstNote, m_notes - 1);
    SetAsideSavedEntry(m_key, m_text, reason);
}

void SavedEntryLoad::NoteCurrent(std::string_view why) {
    if (s_current) s_current->Note(why);
}

}  // namespace Tollbrook
