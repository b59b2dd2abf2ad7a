#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/Component.h"
#include "platform/core/Input.h"
#include "platform/core/Ref.h"
#include "player/TutorialScript.h"

namespace Tollbrook {
class GameLayer;
class GameUI;
class GuestObject;
class OrderObject;
class CupUI;
class Recipe;
class DrinkData;
class DecorationData;
class BasketObject;
class BlenderObject;
class DecorationBowlObject;
class StageResultPopup;
class SideDishData;
}  // namespace Tollbrook

namespace Tollbrook::Player {

// The run cannot go on: a wait timed out or the player made no progress. The message names the step.
class PlayerStopped : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Plays the shift as a person would: it owns the primary pointer, reads the scene only, and acts only by
// queueing pointer steps (down, held, up at screen points). It is frame-driven: the host calls Update
// before every frame; each step is an input followed by a short wait until the scene answered it, with a
// time-out. What the input set going (a mix, a refill, a station's way home) is watched in the background
// while the player works on, so several drinks are under way at once and only a real hang stops the run.
class ScriptedPlayer {
public:
    // Where the player stands in the day.
    enum class Phase {
        // No shift scene yet, or its start popup still shows.
        Starting,
        Playing,
        // The result popup is open and has been read; the player holds until told where to go.
        Result,
        // The way on was tapped; waiting for the next shift scene (or the lobby).
        Leaving,
    };

    ScriptedPlayer() = default;
    ScriptedPlayer(const ScriptedPlayer&) = delete;
    ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;

    // One frame's decision at `now` seconds of host time (it may queue input for the coming frames).
    // Throws PlayerStopped when a wait times out.
    void Update(double now);

    Phase phase() const { return m_phase; }
    // The step being run or waited on, for messages; empty when idle.
    const std::string& currentStep() const { return m_currentStep; }
    // The open result popup once it was read; nullptr otherwise.
    StageResultPopup* resultPopup() const;

    // From Result: tap the popup's NextButton and wait for the next day's scene to start.
    void TapNext();
    // From Result: tap the popup's MainButton.
    void TapMain();

    // The screen point of a world point under the main camera.
    static platform::Vector2 Screen(platform::Vector3 world);

private:
    friend class TutorialScript;

    struct Step {
        std::string name;
        // Pointer steps queued when the step starts; the step then waits until they are consumed.
        std::vector<platform::Input::Step> input;
        // Then waits until this holds, for at least `minSeconds`, at most `timeout` seconds.
        std::function<bool()> until;
        double minSeconds = 0;
        double timeout = 0;
        // What the input set going that the player does not wait for (a mix, a refill, a station's way
        // home): watched in the background, so that only a real hang stops the run.
        std::function<bool()> settles;
        double settleTimeout = 0;
    };
    // A background watch: `name` is the step that started it.
    struct Watch {
        std::string name;
        std::function<bool()> settled;
        double timeout = 0;
        double deadline = 0;
    };
    // A blender as the player sees it.
    enum class BlenderState {
        // Home and empty: takes fruit.
        Idle,
        // Home with a drink: takes more fruit or pours.
        Ready,
        // The swirl shows: the drink is coming.
        Mixing,
        // Dragged, pouring, being cleaned or on its way home.
        Busy,
    };

    void Decide(double now);
    bool PlanPile();
    bool PlanRefills(bool onlyNeeded);
    // Taps an empty basket's refill prompt; the refill itself is watched in the background.
    void PlanBasketRefill(BasketObject& basket);
    // For a basket not ready to drag: taps its refill when it is empty and waiting (true), else false.
    bool RefillIfWaiting(BasketObject& basket);
    bool PlanItems();
    // The first action the item needs now; false when it waits (its drinks mix) or cannot be served in time.
    bool PlanItem(GuestObject& guest, const std::shared_ptr<Recipe>& item, double secondsLeft);
    // Work on layer `layer` of the cup in blender `b`: pour it, or add its next fruit.
    bool PlanLayer(GuestObject& guest, OrderObject& cup, CupUI& view, size_t layer, const DrinkData* drink,
                   BlenderObject& b);
    // A ready blender whose drink no open layer took is emptied, so a waiting layer gets one.
    bool PlanFreeBlender();
    bool PlanDecoration(GuestObject& guest, OrderObject& cup, CupUI& view, const DecorationData* deco);
    // Adds the drink's next fruit to blender `b`; false when its basket cannot give one now.
    bool PlanFruit(BlenderObject& b, const DrinkData* drink, std::string_view who);
    // A side dish from the town's machine: a finished one is decorated and handed over; else one is
    // started (on a free frame, or by a lever tap), unless enough are already on their way.
    bool PlanSideDish(GuestObject& guest, const std::shared_ptr<Recipe>& item);
    // A topping from its bowl onto a finished item.
    bool PlanItemDecoration(const platform::Component& target, const DecorationData* deco,
                            std::string_view who);
    // A finished item no open order can take (its guest left, or a topping too many) goes to the trash.
    bool PlanSpareSideDish();
    bool PlanResult(double now);

    // The input sequences of the design: a tap at a world point; a drag between two world points.
    void Tap(std::string name, platform::Vector3 at, std::function<bool()> until, double timeout,
             double minSeconds = 0);
    void Drag(std::string name, platform::Vector3 from, platform::Vector3 to, std::function<bool()> until,
              double timeout, double minSeconds = 0);
    void TapScreen(std::string name, platform::Vector2 at, std::function<bool()> until, double timeout);
    // Taps the result popup's button and waits, as step `step`, until `arrived`.
    void LeaveResult(std::string_view button, std::string step, std::function<bool()> arrived);
    // Counts plans of the same step in a row; too many means the scene does not answer.
    void NoteProgress(const std::string& name);
    // Adds a background watch to the step just planned.
    void SettlesWithin(std::function<bool()> settled, double timeout) {
        m_plan.back().settles = std::move(settled);
        m_plan.back().settleTimeout = timeout;
    }
    // Drops the watches that settled; throws naming the first past its time.
    void CheckWatches(double now);

    // The shift scene's controller, found again when its scene changed.
    GameLayer* Layer();
    // The slots of the scene in seating order, the boss last, gathered once per decision.
    void RefreshSlots();
    const std::vector<GuestObject*>& Slots() const { return m_slots; }
    BlenderState StateOf(const BlenderObject& b) const;
    // The unclaimed blender best placed to make `drink`: one holding it, else the most of its fruit,
    // else an idle one; nullptr when none can.
    BlenderObject* ClaimBlender(const DrinkData* drink);
    // Seconds of mixing a fruit takes at its upgrade level.
    double MixSeconds(int fruit);

    struct OpenItem {
        GuestObject* guest;
        std::shared_ptr<Recipe> item;
        double secondsLeft;
        size_t order;
    };

    Phase m_phase = Phase::Starting;
    TutorialScript m_tutorial;
    std::deque<Step> m_plan;
    std::vector<Watch> m_watches;
    bool m_stepStarted = false;
    double m_stepStart = 0;
    std::string m_currentStep;
    std::string m_lastPlanned;
    int m_samePlanCount = 0;
    double m_resultSeen = -1;
    platform::Ref<GameLayer> m_layer;
    platform::Ref<GameLayer> m_leftLayer;
    platform::Ref<GameUI> m_ui;
    double m_now = 0;
    // Working lists reused from frame to frame, so an idle frame allocates nothing.
    std::vector<GuestObject*> m_slots;
    std::vector<OpenItem> m_open;
    std::vector<int> m_neededFruits;
    std::vector<const DecorationData*> m_neededDecos;
    std::vector<DecorationBowlObject*> m_bowls;
    std::vector<BlenderObject*> m_blenders;
    // Parallel to m_blenders: taken by a layer in this decision.
    std::vector<char> m_claimed;
    // A layer found no blender in this decision.
    bool m_starved = false;
    // Side dishes of this decision: the open items in urgency order (per dish, the first ones are
    // matched with the finished and cooking ones), and the finished items already given to one.
    std::vector<const Recipe*> m_dishItems;
    std::vector<const platform::Component*> m_claimedDishes;
};

}  // namespace Tollbrook::Player
