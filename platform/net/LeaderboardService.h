#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

enum class LeaderboardScope { Today, Week, AllTime };

// Score boards of the phone's game service; completions run on the main loop.
class LeaderboardService {
public:
    virtual ~LeaderboardService() = default;

    [[nodiscard]] virtual bool IsAvailable() const = 0;
    [[nodiscard]] virtual bool IsSignedIn() const = 0;
    // When already signed in, done(true) runs at once. done may be empty.
    virtual void SignIn(std::function<void(bool)> done) = 0;
    virtual void ReportScore(std::string boardId, std::int32_t score, std::function<void(bool)> done) = 0;
    // closed runs when the player leaves the board.
    virtual void Show(std::string boardId, LeaderboardScope scope, std::function<void()> closed) = 0;
};

}  // namespace platform
