#pragma once

namespace platform {
class World;
}

namespace Tollbrook {

// The start-up every host runs before its first scene (the headless host, a desktop host, the tests that
// enter the game as a host does), so all of them wire the game the same way.

// Each layer's answers to the calls from below it, lowest layer first: the player state's screen kind
// for the back key, then the shift's tutorial queries and pause. Installing again changes nothing.
void InstallGameHooks();

// The layouts, the language and content tables (bad content is a TableError naming it), the hooks, then
// the player's saved state.
void PrepareGame(platform::World& world);

// What the phone build does before its first scene: the layouts and the hooks. The title loads the tables and
// the saved state when the player taps it.
void BootGame(platform::World& world);

}  // namespace Tollbrook
