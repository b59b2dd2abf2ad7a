/*
 * Keeps settings in memory and hands the changes to WriteChanges in one batch when Commit is
 * called. Setters and deletions go through Touch, which lists an entry once however often it
 * changes, and reads see the new value at once. A deleted key stays as an entry holding monostate
 * until a commit succeeds, and a failed commit keeps the pending work for the next try.
 */
#include "platform/storage/BufferedSettingsStore.h"

#include <algorithm>

namespace platform {

const BufferedSettingsStore::Value* BufferedSettingsStore::Find(std::string_view key) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second.value;
}

// m_changes holds pointers to the map's own elements, so an entry listed there must not be erased
// before the list is finished with. Setting one key to 1 and then 2 leaves one change, whose value
// is 2.
BufferedSettingsStore::Entry& BufferedSettingsStore::Touch(std::string_view key) {
    auto it = m_values.find(key);
    if (it == m_values.end()) it = m_values.emplace(std::string(key), Entry{}).first;
    if (!it->second.dirty) {
        it->second.dirty = true;
        m_changes.push_back(&*it);
    }
    return it->second;
}

int BufferedSettingsStore::GetInt(std::string_view key, int defaultValue) const {
    const Value* v = Find(key);
    // Types are not converted: a key last set with SetFloat gives the default here, as does a
    // deleted one.
    const int* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : defaultValue;
}

float BufferedSettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    const Value* v = Find(key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : defaultValue;
}

std::string BufferedSettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* v = Find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(defaultValue);
}

void BufferedSettingsStore::SetInt(std::string_view key, int value) {
    Touch(key).value = value;
}

void BufferedSettingsStore::SetFloat(std::string_view key, float value) {
    Touch(key).value = value;
}

void BufferedSettingsStore::SetString(std::string_view key, std::string_view value) {
    Value& v = Touch(key).value;
    // Managers rewrite the same entry every frame: reuse the string's buffer.
    if (auto* s = std::get_if<std::string>(&v)) {
        s->assign(value);
    } else {
        v.emplace<std::string>(value);
    }
}

bool BufferedSettingsStore::HasKey(std::string_view key) const {
    const Value* v = Find(key);
    return v && !std::holds_alternative<std::monostate>(*v);
}

SettingKind BufferedSettingsStore::KindOf(std::string_view key) const {
    const Value* v = Find(key);
    if (!v) return SettingKind::None;
    if (std::holds_alternative<int>(*v)) return SettingKind::Int;
    if (std::holds_alternative<float>(*v)) return SettingKind::Float;
    if (std::holds_alternative<std::string>(*v)) return SettingKind::String;
    return SettingKind::None;
}

void BufferedSettingsStore::DeleteKey(std::string_view key) {
    auto it = m_values.find(key);
    // Deleting an unknown or already deleted key records no change, so it adds nothing to the next
    // commit.
    if (it == m_values.end() || std::holds_alternative<std::monostate>(it->second.value)) return;
    Touch(key).value = std::monostate{};
}

void BufferedSettingsStore::DeleteAll() {
    m_values.clear();
    // The list must go together with the map, since its pointers refer to elements just destroyed.
    // Keys set afterwards are listed anew and are passed along with the clear flag.
    m_changes.clear();
    m_clearAll = true;
}

bool BufferedSettingsStore::Commit() {
    // Covers the set-aside entries added since the last successful commit: with five held and
    // three committed, the last two are passed.
    const std::span<const SetAsideEntry> setAside =
        std::span<const SetAsideEntry>(m_setAside).subspan(m_setAsideCommitted);
    // An empty reason keeps the string's buffer: a commit that succeeds allocates nothing.
    if (m_changes.empty() && !m_clearAll) {
        m_commitFailure = WriteChanges(false, {}, setAside);
        if (!m_commitFailure.empty()) return false;
        m_setAsideCommitted = m_setAside.size();
        return true;
    }
    m_commitFailure = WriteChanges(m_clearAll, m_changes, setAside);
    if (!m_commitFailure.empty()) return false;
    m_setAsideCommitted = m_setAside.size();
    // Runs only after a successful write. Erasing a deleted entry leaves its pointer in m_changes
    // dangling, so the list is cleared straight after the loop and not read again.
    for (Change change : m_changes) {
        auto it = m_values.find(change->first);
        if (std::holds_alternative<std::monostate>(it->second.value)) {
            m_values.erase(it);
        } else {
            it->second.dirty = false;
        }
    }
    m_changes.clear();
    m_clearAll = false;
    return true;
}

size_t BufferedSettingsStore::pendingChanges() const {
    // A pending DeleteAll counts as one change: DeleteAll followed by setting two different keys
    // gives 3.
    return m_changes.size() + (m_clearAll ? 1 : 0);
}

void BufferedSettingsStore::SetAside(std::string_view key, std::string_view text, std::string_view reason) {
    // The reason is not compared, so a repeat of the same key and text keeps the first reason.
    // Committed entries stay in the list and still block repeats.
    const bool known = std::any_of(m_setAside.begin(), m_setAside.end(),
                                   [&](const SetAsideEntry& e) { return e.key == key && e.text == text; });
    if (known) return;
    m_setAside.push_back({std::string(key), std::string(text), std::string(reason)});
}

void BufferedSettingsStore::DropAtNextCommit(std::string_view key) {
    // Records a deletion for a key that has no entry in memory, which DeleteKey would ignore. A
    // key with an entry, even a pending deletion, is left as it is.
    if (!Find(key)) Touch(key).value = std::monostate{};
}

void BufferedSettingsStore::Load(std::string key, Value value) {
    // The entry is stored with dirty false and is not listed as a change, so loading a value does
    // not cause it to be written back.
    m_values.insert_or_assign(std::move(key), Entry{std::move(value), false});
}

}  // namespace platform
