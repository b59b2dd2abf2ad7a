/*
 * Mixes fruit into a drink and delivers it, with m_currentDrinkData as the central state: null
 * means an empty jug, and it is set as soon as mixing starts. Blending picks the combined drink,
 * starts the animations and leaves the ending to a timed routine. A drop on a cup or cookie frame
 * empties the jug when the tilt ends, a drop on the trash when the cleaning callback arrives.
 * Cookie frames read the drink from the blender themselves, so it must stay set until they have
 * accepted it.
 */
#include "shift/stations/BlenderObject.h"

#include <cmath>
#include <memory>

#include "foundation/Config.h"
#include "foundation/Util.h"
#include "platform/base/Formatter.h"
#include "progression/EnchantEntity.h"
#include "progression/EnchantManager.h"
#include "progression/tables/DrinkTable.h"
#include "progression/tables/MaterialTable.h"
#include "progression/tables/ObjectType.h"
#include "progression/tables/SideDishMachineData.h"
#include "progression/tables/TutorialType.h"
#include "services/SoundManager.h"
#include "shift/CleanManager.h"
#include "shift/CupUI.h"
#include "shift/GameUI.h"
#include "shift/GuestObject.h"
#include "shift/OrderObject.h"
#include "shift/TutorialGameManger.h"
#include "shift/TutorialManager.h"
#include "shift/stations/BasketObject.h"
#include "shift/stations/CookieFrameObject.h"

namespace Tollbrook {

namespace {

constexpr std::string_view kCompleteRoutine = "CompleteBlending";
constexpr float kReturnDelaySec = 0.5f;
// The trash is recognised by its scene object's name alone, so renaming that object would stop
// drops on it from working.
constexpr std::string_view kTrashName = "Remove";

bool IsTutorialPlaying() {
    return TutorialManager::Instance()->IsPlaying();
}

bool IsTutorialStep(ObjectType objectType, TutorialType tutorialType) {
    return TutorialManager::Instance()->IsStep(objectType, tutorialType);
}

bool IsTutorialTarget(const platform::SceneObject* target) {
    return TutorialManager::Instance()->IsSelected(target);
}

// The cookie a frame bakes from the drink: a hot machine's or else an ice machine's.
int32_t CookieID(const DrinkData& drink, const CookieFrameObject& frame) {
    // A frame without a machine row counts as ice. CookieFrameObject chooses the cookie in the
    // same way, so the two must change together.
    const SideDishMachineData* machine = frame.sideDishMachineData();
    return machine && machine->Elemental() == Elemental::Hot ? drink.CookieHotID() : drink.CookieIceID();
}

}  // namespace

BlenderObject::BlenderObject() {
    Method("FinishedDropFruit", &BlenderObject::FinishedDropFruit);
    Method("FinishedTweeenRotation", &BlenderObject::FinishedTweeenRotation);
}

void BlenderObject::SetVisible(bool b) {
    if (m_rootObject) m_rootObject->SetActive(b);
}

bool BlenderObject::Blending(BasketObject* basket) {
    // The checks up to the drink lookup change nothing, so a refusal leaves the jug and its drink
    // as they were.
    if (GetCommonStatus() != CommonStatus::Valid || !basket) return false;
    const MaterialData* material = basket->MaterialData();
    if (!material) return false;
    // The lookup combines the new fruit with the drink still in the jug, so it has to run before
    // m_currentDrinkData is replaced.
    const DrinkData* drink = blendingMaterial(material);
    if (!drink) return false;

    m_currentDrinkData = drink;
    Use();

    if (m_growingSpriteHeight) m_growingSpriteHeight->Hide();
    if (m_blendingSprite) m_blendingSprite->sceneObject()->SetActive(true);
    if (m_blendingTweenRoatation) m_blendingTweenRoatation->enabled(true);
    if (m_blendingTweenColor) {
        // The colour change starts from what the swirl shows now: white after EmptyJug, or the
        // earlier drink's colour when a further fruit is added.
        m_blendingTweenColor->from(m_blendingSprite ? m_blendingSprite->color() : platform::Color::white());
        m_blendingTweenColor->to(drink->ColorBottom());
        m_blendingTweenColor->ResetToBeginning();
        m_blendingTweenColor->PlayForward();
    }
    if (m_dropFruitSprite) {
        m_dropFruitSprite->sceneObject()->SetActive(true);
        m_dropFruitSprite->sprite(Util::SpritePath("Ingame/Blender/", material->DropFruitFileName()));
    }
    if (m_dropFruitTweenPosition) {
        m_dropFruitTweenPosition->ResetToBeginning();
        m_dropFruitTweenPosition->PlayForward();
    }
    PlayEffect("mix_ing");

    // Without a fill record or a mixing-time upgrade the drink is ready at once rather than never.
    float delay = 0;
    if (const std::shared_ptr<Tollbrook::Basket>& record = basket->Basket())
        if (const std::shared_ptr<EnchantEntity> mixTime = record->GetEnchantEntityMixTime())
            delay = mixTime->Value();
    completeBlending(delay);
    ShowDebugText(delay);
    return true;
}

const DrinkData* BlenderObject::blendingMaterial(const MaterialData* material) const {
    if (!material) return nullptr;
    // Stays null for an empty jug, so the table is asked for the new fruit alone. With a drink of
    // fruit 3 in the jug and fruit 5 dropped in, the lookup gets the list {3} and the id 5.
    const std::vector<int>* current = nullptr;
    if (m_currentDrinkData && m_currentDrinkData->Materials()) current = &*m_currentDrinkData->Materials();
    return DrinkTable::GetData(current, material->id());
}

void BlenderObject::completeBlending(float delay) {
    // Start and stop share one key, so at most one mixing routine runs and a new one waits its
    // full delay.
    StopCoroutine(kCompleteRoutine);
    StartCoroutine(kCompleteRoutine, CompleteBlendingRoutine(delay));
}

platform::Routine BlenderObject::CompleteBlendingRoutine(float delay) {
    co_await platform::WaitForSeconds(delay);
    PlayEffect("mix_complete");
    if (m_blendingSprite) m_blendingSprite->sceneObject()->SetActive(false);
    if (m_blendingTweenRoatation) {
        m_blendingTweenRoatation->enabled(false);
        // Disabling the spin leaves the swirl at whatever angle it had reached, so it is turned
        // upright by hand.
        m_blendingTweenRoatation->transform()->localEulerAngles({0, 0, 0});
    }
    cacheTransform()->localEulerAngles({0, 0, 0});
    if (m_growingSpriteHeight) m_growingSpriteHeight->Show(m_currentDrinkData, false);
    // Counterpart of the Use call in Blending; the two bracket the mixing time.
    Clear();
    if (m_completeParticle) {
        m_completeParticle->sceneObject()->SetActive(true);
        m_completeParticle->Play();
    }
    // The basket's drop turned touches off for this step. They come back only now, when the
    // finished drink lets the tutorial go on.
    if (IsTutorialStep(ObjectType::Blender, TutorialType::DragEnd)) {
        TutorialManager::Instance()->NextTutorial();
        GameUI::Instance()->SetTouchValid(true);
    }
}

void BlenderObject::FinishedDropFruit() {
    if (m_dropFruitSprite) m_dropFruitSprite->sceneObject()->SetActive(false);
    // Sets the final colour directly, which also covers a blender without a colour tween. The
    // drink is checked because the jug may hold none.
    if (m_currentDrinkData && m_blendingSprite) m_blendingSprite->color(m_currentDrinkData->ColorBottom());
}

void BlenderObject::onStartDrag(vyDragScriptUpdate* widget) {
    BaseDragObject::onStartDrag(widget);
    if (IsTutorialPlaying() && IsTutorialStep(ObjectType::Blender, TutorialType::DragStart))
        TutorialManager::Instance()->NextTutorial();
}

void BlenderObject::onEndDrag(vyDragScriptUpdate* widget,
                              const std::vector<platform::SceneObject*>& targets) {
    // An empty jug has nothing to deliver, so no target is tried; the cookie test below also
    // dereferences the drink.
    if (!m_currentDrinkData) {
        isDragEndSuccess = false;
        BaseDragObject::onEndDrag(widget, targets);
        return;
    }
    const bool tutorial = IsTutorialPlaying();
    for (platform::SceneObject* target : targets) {
        if (!target) continue;
        // A guest without an open counter cup, or whose nearest shows no cup, is passed over.
        if (GuestObject* guest = target->GetComponent<GuestObject>()) {
            if (OrderObject* order = guest->GetNearPickupOrderObject(cacheTransform()->position())) {
                if (CupUI* cup = dynamic_cast<CupUI*>(order->GetSelectFoodUI())) {
                    pour(cup);
                    // The drop counts as handled even if the cup is full, since pour sends the
                    // blender home itself.
                    isDragEndSuccess = true;
                    return;
                }
            }
        }
        // The trash is ignored during a tutorial, so the drink a tutorial step needs cannot be
        // thrown away.
        if (target->name() == kTrashName && !tutorial) {
            PlayEffect("waste_basket");
            // Hidden while the cleaning runs; FinishedClean makes the blender visible again,
            // empties it and sends it home. The callback checks its reference first because it may
            // arrive after the blender is gone.
            cacheSceneObject()->SetActive(false);
            const platform::Ref<BlenderObject> self(this);
            CleanManager::Instance()->Clean([self] {
                if (self) self->FinishedClean();
            });
            isDragEndSuccess = true;
            return;
        }
        if (CookieFrameObject* frame = target->GetComponent<CookieFrameObject>()) {
            // Cookie stands last because it starts the baking. It reads the drink from this
            // blender, which still holds it until the tilt is over.
            if (frame->CookieStatus == CookieStatus::Cache && CookieID(*m_currentDrinkData, *frame) > 0 &&
                (!tutorial || IsTutorialTarget(target)) && frame->Cookie(this)) {
                PlayEffect("cookie_ready");
                PlayPour(frame->PourTransform ? frame->PourTransform->position()
                                              : cacheTransform()->position());
                // Touches stay off until the cookie is done.
                if (IsTutorialStep(ObjectType::SideDish, TutorialType::DragEnd)) {
                    TutorialGameManger::Instance()->HideObjects();
                    GameUI::Instance()->SetTouchValid(false);
                }
                isDragEndSuccess = true;
                return;
            }
        }
    }
    isDragEndSuccess = false;
    BaseDragObject::onEndDrag(widget, targets);
}

void BlenderObject::pour(CupUI* cup) {
    if (!cup || !cup->PourTransform) {
        MoveOriginPosition();
        return;
    }
    PlayEffect("pour_drink");
    if (cup->isFullDrink()) {
        MoveOriginPosition();
        return;
    }
    // One pour empties the jug: a drink is one layer.
    cup->AddDrink(m_currentDrinkData);
    PlayPour(cup->PourTransform->position());
}

// Shared by cups and cookie frames. Without a tilt the end handler is called directly; otherwise
// the jug would never be emptied or sent home.
void BlenderObject::PlayPour(platform::Vector3 pt) {
    cacheTransform()->position(pt);
    if (!m_pourAnimationTweener) {
        FinishedTweeenRotation();
        return;
    }
    m_pourAnimationTweener->ResetToBeginning();
    m_pourAnimationTweener->PlayForward();
}

void BlenderObject::FinishedTweeenRotation() {
    if (m_pourAnimationTweener) m_pourAnimationTweener->ResetToBeginning();
    // The drink stays in the jug during the tilt and is dropped here. A cookie frame is not
    // affected, as it kept its own pointer to the drink row.
    EmptyJug();
    Invoke("MoveOriginPosition", kReturnDelaySec);
}

void BlenderObject::FinishedClean() {
    cacheSceneObject()->SetActive(true);
    EmptyJug();
    MoveOriginPosition();
}

void BlenderObject::EmptyJug() {
    if (m_growingSpriteHeight) {
        m_growingSpriteHeight->Hide();
        m_growingSpriteHeight->SetTopColor(platform::Color::white());
        m_growingSpriteHeight->SetBottomColor(platform::Color::white());
    }
    // White is also the colour from which the next mix starts its colour change.
    if (m_blendingSprite) m_blendingSprite->color(platform::Color::white());
    // From here on blendingMaterial treats the next fruit as the first one.
    m_currentDrinkData = nullptr;
}

void BlenderObject::onEndMove(vyDragScriptUpdate* widget) {
    BaseDragObject::onEndMove(widget);
    // A drop that no target took moves the tutorial one step back, both when the drink was meant
    // for a guest's cup and when it was meant for a cookie frame.
    if (!isDragEndSuccess && IsTutorialPlaying() &&
        (IsTutorialStep(ObjectType::GuestCup, TutorialType::DragEnd) ||
         IsTutorialStep(ObjectType::SideDish, TutorialType::DragEnd)))
        TutorialManager::Instance()->PreTutorial();
}

void BlenderObject::ShowDebugText(float mixSeconds) {
    if (!m_debugText) return;
    m_debugText->sceneObject()->SetActive(Config::DEVELOPMENT);
    if (!Config::DEVELOPMENT || !m_currentDrinkData) return;
    float sale = 0;
    if (const auto& materials = m_currentDrinkData->Materials()) {
        for (int id : *materials) {
            const MaterialData* material = MaterialTable::GetData(id);
            if (!material) continue;
            if (const std::shared_ptr<EnchantEntity> price =
                    EnchantManager::Instance()->Get(material->EnchantIdPriceSale()))
                sale += std::ceil(price->Value());
        }
    }
    m_debugText->text(platform::Formatter::Format("{0}S\n{1}G", mixSeconds, sale));
}

}  // namespace Tollbrook
