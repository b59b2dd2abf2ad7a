/*
 * Takes a fruit container from drag to pour to refill, with the fill count in its shared record
 * deciding what the player sees and may do. A drop that is accepted takes one fruit from the
 * record and plays the tilt; the tilt's end books the flight home, where status and refill prompt
 * are worked out again. Changes of the count return through a callback that swaps the fruit
 * picture. Show has to come first, because it fetches the record that pouring and refilling depend
 * on.
 */
#include "shift/stations/BasketObject.h"

#include "foundation/Config.h"
#include "foundation/Util.h"
#include "platform/base/Formatter.h"
#include "progression/BasketManager.h"
#include "progression/EnchantEntity.h"
#include "progression/StageRecordManager.h"
#include "progression/tables/BasketData.h"
#include "progression/tables/MaterialTable.h"
#include "progression/tables/ObjectType.h"
#include "progression/tables/TutorialType.h"
#include "services/SoundManager.h"
#include "shift/GameUI.h"
#include "shift/GameWealthEffectManager.h"
#include "shift/TutorialGameManger.h"
#include "shift/TutorialManager.h"
#include "shift/stations/BlenderObject.h"
#include "shift/stations/TanghuruFrameObject.h"

namespace Tollbrook {

namespace {

constexpr float kTutorialRefillDelaySec = 0.5f;
constexpr float kReturnDelaySec = 0.5f;

bool IsTutorialPlaying() {
    return TutorialManager::Instance()->IsPlaying();
}

bool IsTutorialStep(ObjectType objectType, TutorialType tutorialType) {
    return TutorialManager::Instance()->IsStep(objectType, tutorialType);
}

bool IsTutorialTarget(const platform::SceneObject* target) {
    return TutorialManager::Instance()->IsSelected(target);
}

}  // namespace

BasketObject::BasketObject() {
    // Invoke finds a method by its registered string, so renaming a method means changing its
    // string here and wherever it is invoked.
    Method("onClick", &BasketObject::onClick);
    Method("FinishedTweeenRotation", &BasketObject::FinishedTweeenRotation);
    Method("_checkTutorialRefill", &BasketObject::_checkTutorialRefill);
}

const Tollbrook::MaterialData* BasketObject::MaterialData() const {
    // The row is kept once found, so changing MaterialID afterwards has no effect. A missing row
    // is not remembered and is looked up again at the next call.
    if (!m_materialData) m_materialData = MaterialTable::GetData(MaterialID);
    return m_materialData;
}

void BasketObject::Show() {
    cacheSceneObject()->SetActive(true);
    if (m_otherObject) m_otherObject->SetActive(true);
    // The record is fetched and the callback attached on the first Show only. A Show after Hide
    // just reactivates the objects, refreshes the status and books the tutorial check again.
    if (!m_isShown) {
        m_isShown = true;
        m_basket = BasketManager::Instance()->Get(MaterialID);
        if (m_basket) {
            // The record outlives the scene: its change reaches this view only while the view exists.
            const platform::Ref<BasketObject> self(this);
            m_basket->OnChangeValue = [self](int32_t) {
                if (self) self->OnChangeValue();
            };
            ShowLayout();
        }
    }
    UpdateStatus();
    Invoke("_checkTutorialRefill", kTutorialRefillDelaySec);
}

void BasketObject::Hide() {
    cacheSceneObject()->SetActive(false);
    if (m_otherObject) m_otherObject->SetActive(false);
}

void BasketObject::ShowLayout() {
    // The container pictures depend on the record's capacity row; without a record or row the
    // sprites keep what the scene gave them.
    if (const BasketData* capacity = m_basket ? m_basket->BasketData() : nullptr) {
        if (m_backSprite) m_backSprite->sprite(Util::SpritePath("Ingame/Basket/", capacity->BackFileName()));
        if (m_frontSprite)
            m_frontSprite->sprite(Util::SpritePath("Ingame/Basket/", capacity->FrontFileName()));
    }
    ShowMaterialSprite();
    ShowRefillObject();
}

void BasketObject::ShowMaterialSprite() {
    if (!m_materialSprite) return;
    // No record counts as a rate of 0, which hides the fruit. The test for the full picture is
    // strict: 0.5 still shows the half picture, 0.51 the full one.
    const float rate = m_basket ? m_basket->GetValueRate() : 0.0f;
    m_materialSprite->sceneObject()->SetActive(rate > 0);
    const Tollbrook::MaterialData* material = MaterialData();
    if (rate <= 0 || !material) return;
    m_materialSprite->sprite(Util::SpritePath(
        "Ingame/Basket/", rate > 0.5f ? material->FileNameFull() : material->FileNameHalf()));
}

void BasketObject::ShowRefillObject() {
    // The prompt borrows the back picture, so ShowLayout sets the sprites before it calls this.
    if (!m_refillObject || !m_backSprite) return;
    const float rate = m_basket ? m_basket->GetValueRate() : 0.0f;
    if (rate <= 0)
        m_refillObject->Show(m_backSprite->sprite());
    else
        m_refillObject->Hide();
}

void BasketObject::UpdateStatus() {
    SetCommonStatus(m_basket && m_basket->Value() > 0 ? CommonStatus::Valid : CommonStatus::None);
}

// Leaves the refill prompt alone: ShowLayout, onEndMove and the tutorial refill update that.
void BasketObject::OnChangeValue() {
    ShowMaterialSprite();
    // A basket at rest follows its count at once. One that is pouring or flying home stays busy until it
    // is home, where its state is set again; only its last fruit makes it undraggable already.
    const CommonStatus status = GetCommonStatus();
    if (status == CommonStatus::Valid || status == CommonStatus::None)
        UpdateStatus();
    else if (!m_basket || m_basket->Value() <= 0)
        SetCommonStatus(CommonStatus::None);
}

void BasketObject::BookRefillPrice(int32_t price) {
    StageRecordManager::Instance()->AddRefillMaterialGold(price);
    // A negative price is a cost: -30 goes to the stage record and is shown at the basket, while 0
    // goes to the record without an effect.
    if (price < 0) GameWealthEffectManager::Instance()->Show(cacheTransform()->position(), price);
}

void BasketObject::onClick() {
    // Every check stands before the charge, so a tap that cannot start a refill costs nothing.
    if (!m_basket || m_basket->Value() > 0) return;
    if (!m_refillObject || m_refillObject->Status != CommonStatus::Play) return;
    if (!MaterialData()) return;
    const std::shared_ptr<EnchantEntity> refillTime = m_basket->GetEnchantEntityRefillTime();
    if (!refillTime) return;

    // Gold is charged once, at the tap; the storehouse is drawn once, when the wait is over.
    BookRefillPrice(BasketManager::Instance()->GetUseRefillGold(m_basket.get()));
    const float delay = refillTime->Value();
    // The callback holds the record and not this object, so finishing the wait does not depend on
    // the basket object still existing.
    const std::shared_ptr<Tollbrook::Basket> basket = m_basket;
    m_refillObject->ShowReilling(delay,
                                 [basket] { (void)BasketManager::Instance()->Refill(basket.get(), false); });

    if (m_debugTextMesh) {
        m_debugTextMesh->sceneObject()->SetActive(Config::DEVELOPMENT);
        if (Config::DEVELOPMENT) m_debugTextMesh->text(platform::Formatter::Format("{0}S", delay));
    }
}

void BasketObject::_checkTutorialRefill() {
    // Show books this check whether or not a tutorial runs, so the conditions are tested here,
    // when the delay is over.
    if (!IsTutorialPlaying() || !m_basket || m_basket->Value() > 0 || !MaterialData()) return;
    // The price is worked out before Refill is called, while the count is still zero.
    BookRefillPrice(BasketManager::Instance()->GetUseRefillGold(m_basket.get()));
    (void)BasketManager::Instance()->Refill(m_basket.get(), false);
    ShowRefillObject();
}

void BasketObject::FinishRefill() {
    if (m_refillObject) (void)m_refillObject->FinishReilling();
}

void BasketObject::onStartDrag(vyDragScriptUpdate* widget) {
    BaseDragObject::onStartDrag(widget);
    if (m_shadowObject) m_shadowObject->SetActive(false);
    if (IsTutorialPlaying() && IsTutorialStep(ObjectType::Material, TutorialType::DragStart))
        TutorialManager::Instance()->NextTutorial();
}

// Targets are tried in the order given. In a tutorial only the selected target counts; otherwise
// the first blender, or the first frame that can use the fruit, ends the search. The result is
// left in isDragEndSuccess for onEndMove.
void BasketObject::onEndDrag(vyDragScriptUpdate* widget, const std::vector<platform::SceneObject*>& targets) {
    (void)widget;
    const bool tutorial = IsTutorialPlaying();
    bool tutorialBlenderDrop = false;
    for (platform::SceneObject* target : targets) {
        if (!target) continue;
        if (BlenderObject* blender = target->GetComponent<BlenderObject>()) {
            if (!tutorial) {
                // A blender always takes the drop; one that refuses the fruit sends the basket home.
                pour(blender);
                isDragEndSuccess = true;
                return;
            }
            if (IsTutorialTarget(target)) {
                pour(blender);
                if (IsTutorialStep(ObjectType::Blender, TutorialType::DragEnd)) {
                    TutorialGameManger::Instance()->HideObjects();
                    GameUI::Instance()->SetTouchValid(false);
                }
                // Unlike the normal drop this one does not return, so the result is carried past
                // the loop.
                tutorialBlenderDrop = true;
            }
        }
        if (TanghuruFrameObject* frame = target->GetComponent<TanghuruFrameObject>()) {
            const Tollbrook::MaterialData* material = MaterialData();
            // Use stands last in this chain because it takes a fruit: a busy frame, or a fruit
            // without a skewer dish, stops the test before anything is spent.
            if ((!tutorial || IsTutorialTarget(target)) && material && material->TanghuruID() > 0 &&
                frame->CookieStatus == CookieStatus::Cache && frame->TanghuruData(material) && m_basket &&
                m_basket->Use()) {
                PlayEffect("tanghulu_ready");
                (void)frame->Cookie(this);
                _pour(frame->PourTransform ? frame->PourTransform->position() : cacheTransform()->position());
                if (tutorial) {
                    TutorialGameManger::Instance()->HideObjects();
                    GameUI::Instance()->SetTouchValid(false);
                }
                isDragEndSuccess = true;
                return;
            }
        }
    }
    isDragEndSuccess = tutorialBlenderDrop;
    if (!tutorialBlenderDrop) BaseDragObject::onEndDrag(widget, targets);
}

void BasketObject::pour(BlenderObject* blender) {
    // The blender is asked before the fruit is taken, so a refused fruit stays in the basket.
    if (blender && blender->BasketPourTransform && blender->Blending(this) && m_basket && m_basket->Use())
        _pour(blender->BasketPourTransform->position());
    else
        MoveOriginPosition();
}

void BasketObject::_pour(platform::Vector3 pt) {
    cacheTransform()->position(pt);
    if (!m_pourAnimationTweener) {
        // Without a tilt the pour ends where it starts.
        FinishedTweeenRotation();
        return;
    }
    // A tween that has already run stands at its end, so it is rewound before it plays again.
    m_pourAnimationTweener->ResetToBeginning();
    m_pourAnimationTweener->PlayForward();
}

void BasketObject::FinishedTweeenRotation() {
    if (m_pourAnimationTweener) m_pourAnimationTweener->ResetToBeginning();
    Invoke("MoveOriginPosition", kReturnDelaySec);
}

void BasketObject::onEndMove(vyDragScriptUpdate* widget) {
    BaseDragObject::onEndMove(widget);
    UpdateStatus();
    // The last fruit may have been poured during this trip, so the prompt for an empty basket
    // opens here.
    ShowRefillObject();
    if (m_shadowObject) m_shadowObject->SetActive(true);
    // onStartDrag already moved the tutorial forward. A drop that no target took goes one step
    // back, whether the fruit was meant for a blender or a skewer frame.
    if (!isDragEndSuccess && IsTutorialPlaying() &&
        (IsTutorialStep(ObjectType::Blender, TutorialType::DragEnd) ||
         IsTutorialStep(ObjectType::SideDish, TutorialType::DragEnd)))
        TutorialManager::Instance()->PreTutorial();
}

}  // namespace Tollbrook
