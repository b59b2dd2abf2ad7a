/*
 * Turns overlapping requests for one looping effect into a single looped start and a single stop
 * at SoundManager. Play and End share the list of name and count pairs, and calls between the
 * first user and the last only change the number. Pause and Resume act on the sound alone, so the
 * counts outlive a silence.
 */
#include "services/SoundLoopManager.h"

#include <algorithm>
#include <limits>

#include "services/SoundManager.h"

namespace Tollbrook {

std::vector<std::pair<std::string, int>>::iterator SoundLoopManager::Find(std::string_view s) {
    return std::find_if(m_dict.begin(), m_dict.end(), [s](const auto& entry) { return entry.first == s; });
}

void SoundLoopManager::StartLoop(std::string_view s) {
    // Without the re-trigger guard: a loop ended and started again within 0.1 s must sound while counted.
    if (SoundManager* sound = SoundManager::instance())
        sound->PlayUISound(SoundManager::SoundType::effect, s, true);
}

void SoundLoopManager::StopLoop(std::string_view s) {
    if (SoundManager* sound = SoundManager::instance()) sound->StopSound(SoundManager::SoundType::effect, s);
}

void SoundLoopManager::Play(std::string_view s) {
    if (auto found = Find(s); found != m_dict.end()) {
        // Held at the largest int, as one more would be signed overflow.
        if (found->second < std::numeric_limits<int>::max()) ++found->second;
        return;
    }
    m_dict.emplace_back(std::string(s), 1);
    StartLoop(s);
}

void SoundLoopManager::End(std::string_view s) {
    auto found = Find(s);
    if (found == m_dict.end()) return;
    // With two users the first End leaves 1 and returns; the second reaches 0 and goes on to stop
    // the loop.
    if (--found->second > 0) return;
    StopLoop(s);
    m_dict.erase(found);
}

void SoundLoopManager::WholeStop(std::string_view s) {
    auto found = Find(s);
    if (found == m_dict.end()) return;
    StopLoop(s);
    m_dict.erase(found);
}

void SoundLoopManager::Pause() {
    for (const auto& entry : m_dict) StopLoop(entry.first);
}

void SoundLoopManager::Resume() {
    for (const auto& entry : m_dict) StartLoop(entry.first);
}

void SoundLoopManager::AllStop() {
    for (const auto& entry : m_dict) StopLoop(entry.first);
    m_dict.clear();
}

}  // namespace Tollbrook
