#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/VY_Singleton.h"

namespace Tollbrook {

// Looping effects shared by several users (the guests' "walk", the "last_5sec" warning): each name is
// counted, sounds while counted and stops when its last user ends it.
class SoundLoopManager : public VY_Singleton<SoundLoopManager> {
public:
    // One more user; the first starts the loop.
    void Play(std::string_view s);
    // One user fewer; at zero the loop stops and is forgotten.
    void End(std::string_view s);
    // Stops and forgets the loop whatever its count.
    void WholeStop(std::string_view s);
    // Stops every counted loop and keeps the counts.
    void Pause();
    // Starts every counted loop again.
    void Resume();
    // Stops every counted loop and forgets all counts.
    void AllStop();

private:
    friend class VY_Singleton<SoundLoopManager>;
    SoundLoopManager() = default;

    std::vector<std::pair<std::string, int>>::iterator Find(std::string_view s);
    static void StartLoop(std::string_view s);
    static void StopLoop(std::string_view s);

    // Name to number of users, in the order the loops started.
    std::vector<std::pair<std::string, int>> m_dict;
};

}  // namespace Tollbrook
