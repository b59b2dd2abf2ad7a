/*
 * Plays one visit to the farm: Next leaves the lobby, NextElsewhere tends the fields and goes
 * back, and Next then reports Done. Each call on the farm does at most one thing. It waits for
 * queued input, then deals with an open popup, then scans the fields from the first one and acts
 * on the first that needs something. A full scan without an action sends the player back to the
 * lobby. What a later step needs, such as the chosen seed or the stock before a harvest, is kept
 * in members between calls.
 */
#include "player/FarmErrand.h"

#include <limits>
#include <string>

#include "farm/FarmGameLayer.h"
#include "farm/FarmGameUI.h"
#include "farm/FieldObject.h"
#include "farm/SelectSeedDetailPopup.h"
#include "farm/SelectSeedPopup.h"
#include "meta/LobbyUI.h"
#include "platform/core/Camera.h"
#include "platform/core/Input.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "player/ScreenQueries.h"
#include "player/UpgradeErrand.h"
#include "progression/BasketManager.h"
#include "progression/MaterialManager.h"
#include "progression/Wealth.h"
#include "progression/tables/CropTable.h"
#include "progression/tables/MaterialTable.h"
#include "services/PopupUI.h"

namespace Tollbrook::Player {

namespace {

// Screen pixels kept clear at either side before a button counts as reachable.
constexpr float kMargin = 60;
constexpr int kDragFrames = 12;

// Returns null while no farm layer is active, so it also serves as the test for having arrived.
FarmGameLayer* Farm() {
    return platform::World::current().FindFirstActive<FarmGameLayer>();
}

// The seed of the material the baskets hold least of, among the seeds the wallet covers above the reserve.
std::shared_ptr<const CropData> NeededSeed() {
    const MaterialManager* stock = MaterialManager::Instance();
    const Wealth* wallet = Wealth::Instance();
    const int64_t reserve = UpgradeErrand::Reserve();
    std::shared_ptr<const CropData> best;
    int32_t lowest = std::numeric_limits<int32_t>::max();
    for (const auto& crop : CropTable::Datas()) {
        // Crops whose material has no basket entry are left out, however low their stock is.
        if (!crop || !BasketManager::Instance()->Get(crop->MaterialID())) continue;
        const int64_t have = crop->SeedPriceType() == WealthType::Gold      ? wallet->Gold() - reserve
                             : crop->SeedPriceType() == WealthType::Diamond ? wallet->Diamond()
                                                                            : wallet->StarGem();
        if (have < crop->SeedPrice()) continue;
        const int32_t count = stock->GetValue(crop->MaterialID());
        if (count < lowest) {
            lowest = count;
            best = crop;
        }
    }
    return best;
}

// Falls back to the number when the table has no such row, so a log line can still be written.
std::string MaterialName(int id) {
    const MaterialData* row = MaterialTable::GetData(id);
    return row ? row->name_eng() : std::to_string(id);
}

}  // namespace

// The harvest material and the stock before it need no reset: they are read only while
// m_harvesting is set, and the three are written together.
void FarmErrand::Begin() {
    m_phase = Phase::Go;
    m_boughtField = false;
    m_planting = nullptr;
    m_seed.reset();
    m_harvesting = nullptr;
    m_reachedAt.reset();
}

LobbyErrand::Step FarmErrand::Next(LobbyUI& lobby, ErrandContext& ctx) {
    // Being asked in the lobby in any later phase means the trip is over.
    if (m_phase != Phase::Go) return Step::Done;
    m_phase = Phase::Tend;
    ctx.Tap(*lobby.sceneObject()->transform()->root(), "FarmButton", "lobby: go to the farm",
            [] { return Farm() != nullptr; });
    return Step::Acted;
}

// Writes the line for the last harvest once its field has left the finished state, since only then
// does the stock show the gain: 4 before and 10 now gives 6. Until then it returns early and keeps
// m_harvesting for the next call. Field numbers in the log start at 1, indexes at 0.
void FarmErrand::LogHarvest(ErrandContext& ctx) {
    const FieldObject* view = m_harvesting.get();
    if (!view || !view->field() || view->field()->FieldStatus() == FieldStatus::FinishedProduction) return;
    const int gained = MaterialManager::Instance()->GetValue(m_harvestMaterial) - m_stockBefore;
    ctx.Log("farm: harvested " + std::to_string(gained) + " " + MaterialName(m_harvestMaterial) +
            " in field " + std::to_string(view->field()->Index() + 1));
    m_harvesting = nullptr;
}

// True means a drag was queued and the caller must come back later; false means tap now. The false
// cases are a view inside the margins, a missing camera, and a strip that did not move after the
// last drag.
bool FarmErrand::Reach(const FieldObject& view) {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return false;
    const platform::Vector3 at = camera->WorldToScreenPoint(view.cacheTransform()->position());
    const auto width = static_cast<float>(platform::Screen::width());
    if (at.x >= kMargin && at.x <= width - kMargin) return false;
    // The strip is at its end already: tap where the view is.
    if (m_reachedAt && *m_reachedAt == at.x) return false;
    m_reachedAt = at.x;
    // Drag on the ground below the buttons, by the view's distance from the middle of the screen.
    const float y = static_cast<float>(platform::Screen::height()) * 0.12f;
    // The drag starts near the edge that leaves it the most room. On a screen 1000 wide, a view at
    // 1300 gives a shift of -800, so the drag runs from 970 to 170. A view at -200 gives 700, and
    // the drag runs from 30 to 730.
    const float shift = width / 2 - at.x;
    const float from = shift < 0 ? width - kMargin / 2 : kMargin / 2;
    platform::Input::QueueDrag({from, y}, {from + shift, y}, kDragFrames);
    return true;
}

LobbyErrand::Step FarmErrand::OnPopup(PopupUI& popup, ErrandContext& ctx) {
    platform::Transform& root = *popup.sceneObject()->transform();
    if (auto* list = dynamic_cast<SelectSeedPopup*>(&popup)) {
        for (const auto& entry : list->m_objects) {
            // Compares pointers, not contents: the entry has to hold the same table row that
            // NeededSeed returned.
            if (!entry || !m_seed || entry->data() != m_seed) continue;
            ctx.Tap(*entry->sceneObject()->transform(), "PriceButton", "farm: choose a seed",
                    [] { return TopPopupAs<SelectSeedDetailPopup>() != nullptr; });
            return Step::Acted;
        }
        // The wanted seed is not in the list, so the choice is dropped and the popup closed; the
        // next scan chooses again.
        m_seed.reset();
        ctx.Tap(root, "CloseButton", "farm: close the seeds", [] { return PopupUI::popupStack().empty(); });
        return Step::Acted;
    }
    if (dynamic_cast<SelectSeedDetailPopup*>(&popup)) {
        FieldObject* view = m_planting.get();
        if (view && m_seed)
            ctx.Log("farm: planted " + m_seed->name_eng() + " in field " +
                    std::to_string(view->field()->Index() + 1));
        // Copied before m_planting is cleared below, because the condition still has to watch this
        // field until its production starts.
        const platform::Ref<FieldObject> watched = m_planting;
        ctx.Tap(root, "BuyButton", "farm: buy the seed", [watched] {
            return !watched ||
                   (watched->field() && watched->field()->FieldStatus() == FieldStatus::Production);
        });
        m_planting = nullptr;
        return Step::Acted;
    }
    // The collection book of the first visit, or anything else: closed.
    const platform::Ref<PopupUI> watched(&popup);
    ctx.Tap(root, "CloseButton", "farm: close a popup",
            [watched] { return !watched || watched->isClosing(); });
    return Step::Acted;
}

LobbyErrand::Step FarmErrand::NextElsewhere(std::string_view scene, ErrandContext& ctx) {
    (void)scene;
    FarmGameLayer* farm = Farm();
    // Without a farm layer the scene is still changing. After the back button there is nothing
    // more to do here, and Next takes over in the lobby.
    if (!farm || m_phase == Phase::Leaving) return Step::Wait;
    // Reach works from positions on the screen, so a queued drag has to finish before they are
    // read again.
    if (!platform::Input::idle()) return Step::Wait;
    if (!PopupUI::popupStack().empty()) {
        PopupUI* top = ctx.SettledPopup();
        return top ? OnPopup(*top, ctx) : Step::Wait;
    }
    // Has to run before the scan, because another harvest would overwrite the material and the
    // stock count that the line is made from.
    LogHarvest(ctx);
    const Wealth* wallet = Wealth::Instance();
    for (const auto& ref : farm->m_fieldObjcets) {
        FieldObject* view = ref.get();
        if (!view || !view->field()) continue;
        // An effect still plays on this field: its redraw comes first.
        if (!view->validTouch()) return Step::Wait;
        const Field& field = *view->field();
        const std::string index = std::to_string(field.Index() + 1);
        const platform::Ref<FieldObject> watched(view);
        if (field.FieldStatus() == FieldStatus::FinishedProduction) {
            if (Reach(*view)) return Step::Wait;
            // Recorded only after Reach has let the tap go ahead, and before the tap itself, so
            // the stock is the one without this harvest.
            m_harvesting = watched;
            m_harvestMaterial = field.CropData() ? field.CropData()->MaterialID() : 0;
            m_stockBefore = MaterialManager::Instance()->GetValue(m_harvestMaterial);
            ctx.Tap(*view->cacheTransform(), "HarvestButton", "farm: harvest field " + index, [watched] {
                return !watched || !watched->field() ||
                       watched->field()->FieldStatus() != FieldStatus::FinishedProduction;
            });
            return Step::Acted;
        }
        // The flag limits the errand to one purchase per visit, even if the diamonds would cover
        // more. A price equal to the wallet's diamonds is still paid.
        if (field.FieldStatus() == FieldStatus::Available && !m_boughtField && field.FieldData() &&
            wallet->Diamond() >= field.FieldData()->Price()) {
            if (Reach(*view)) return Step::Wait;
            m_boughtField = true;
            ctx.Log("farm: bought field " + index);
            ctx.Tap(*view->cacheTransform(), "BuyButton", "farm: buy field " + index, [watched] {
                return !watched || !watched->field() ||
                       watched->field()->FieldStatus() != FieldStatus::Available;
            });
            return Step::Acted;
        }
        if (field.FieldStatus() == FieldStatus::EmptyField) {
            std::shared_ptr<const CropData> seed = NeededSeed();
            // No seed is affordable now, but a later field may still be ripe or for sale, so the
            // scan goes on.
            if (!seed) continue;
            if (Reach(*view)) return Step::Wait;
            m_seed = std::move(seed);
            m_planting = watched;
            ctx.Tap(*view->cacheTransform(), "SeedButton", "farm: open the seeds for field " + index,
                    [] { return TopPopupAs<SelectSeedPopup>() != nullptr; });
            return Step::Acted;
        }
    }
    FarmGameUI* ui = platform::World::current().FindFirstActive<FarmGameUI>();
    // The phase has not changed yet, so the next call scans again and retries the button.
    if (!ui) return Step::Wait;
    m_phase = Phase::Leaving;
    ctx.Tap(*ui->sceneObject()->transform(), "BackButton", "farm: back to the lobby",
            [] { return platform::World::current().FindFirstActive<LobbyUI>() != nullptr; });
    return Step::Acted;
}

}  // namespace Tollbrook::Player
