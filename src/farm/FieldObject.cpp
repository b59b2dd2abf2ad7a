/*
 * Draws one farm field from its Field's status and turns taps into changes of that Field. Show
 * hands in the Field, and SetLayout switches the scene objects, sprites and gauge to match; the
 * gauge's callbacks redraw the crop as it grows and complete it at the end. Buying, removing and
 * harvesting close a touch guard, change the Field at once and start an effect, whose event or a
 * timeout redraws the view and opens the guard. Seeds and ads are settled later, in popup and
 * video callbacks that may outlive the view.
 */
#include "farm/FieldObject.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "farm/FarmAdPopup.h"
#include "farm/FarmAdPopupData.h"
#include "farm/SelectSeedPopup.h"
#include "foundation/Util.h"
#include "platform/base/Formatter.h"
#include "progression/AdvertisementManager.h"
#include "progression/FarmManager.h"
#include "progression/tables/CropTable.h"
#include "progression/tables/RewardPoolTable.h"
#include "services/LangPack.h"
#include "services/PopupUI.h"
#include "services/SoundManager.h"

namespace Tollbrook {

namespace {

constexpr std::string_view kProductsFolder = "Ingame/Farm/products/";
constexpr std::string_view kFarmFolder = "Ingame/Farm/";

// Lets SetLayout pass each layout reference directly, since a missing one is skipped here.
void SetActive(const platform::Ref<platform::SceneObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

bool Owned(FieldStatus s) {
    return s == FieldStatus::EmptyField || s == FieldStatus::Production ||
           s == FieldStatus::FinishedProduction;
}

bool Growing(FieldStatus s) {
    return s == FieldStatus::Production || s == FieldStatus::FinishedProduction;
}

}  // namespace

FieldObject::FieldObject() {
    Method("onClickPurchase", &FieldObject::onClickPurchase);
    Method("onClickSeed", &FieldObject::onClickSeed);
    Method("onClickRemove", &FieldObject::onClickRemove);
    Method("onClickComplete", &FieldObject::onClickComplete);
    Method("onClickCompleteAD", &FieldObject::onClickCompleteAD);
    Method("onClickAD", &FieldObject::onClickAD);
    // CloseTouch invokes this method by its name, so the string here must match the one used
    // there.
    Method("OpenTouch", &FieldObject::OpenTouch);
}

void FieldObject::Start() {
    vyGaugeTimer* timer = m_vyGaugeTimer.get();
    if (!timer) return;
    const platform::Ref<FieldObject> self(this);
    timer->OnFinish = [self] {
        FieldObject* view = self.get();
        if (!view) return;
        // The Field has to change first, because SetLayout reads its status to swap the growing
        // layout for the finished one.
        if (view->m_field) view->m_field->CompleteCropPlant();
        view->SetLayout();
    };
    timer->OnChangeRate = [self](float rate) {
        FieldObject* view = self.get();
        if (!view) return;
        // Splits the rate into thirds, so the sprites are reloaded when a third is crossed and not
        // on each rate change: 0.5 gives 1.5 and so index 1, while 0.7 gives 2.
        const int i = static_cast<int>(std::floor(rate / (1.0f / 3.0f)));
        if (i != view->m_preIndex) view->refreshCropSprite();
        view->m_preIndex = i;
    };
}

// A null field is allowed: it hides the whole object, and SetLayout then treats the status as None
// and switches the parts off.
void FieldObject::Show(std::shared_ptr<Field> field) {
    m_field = std::move(field);
    m_preIndex = 2;
    cacheSceneObject()->SetActive(m_field != nullptr);
    SetLayout();
}

void FieldObject::SetLayout() {
    const FieldStatus status = m_field ? m_field->FieldStatus() : FieldStatus::None;
    const Tollbrook::CropData* crop = m_field ? m_field->CropData() : nullptr;

    // The lock picture covers both unowned states. Available adds the buy button to it and Lock
    // adds the info object, so those two are never on together.
    SetActive(m_lockObject, status == FieldStatus::Lock || status == FieldStatus::Available);
    SetActive(m_buyButtonObject, status == FieldStatus::Available);
    if (m_buyButtonValueTextMesh && m_field)
        if (const Tollbrook::FieldData* row = m_field->FieldData())
            m_buyButtonValueTextMesh->text(platform::Formatter::Format("{0}", row->Price()));
    SetActive(m_lockInfoObject, status == FieldStatus::Lock);

    SetActive(m_usableObject, Owned(status));
    SetActive(m_signObject, Growing(status));
    if (m_signTextMesh && crop && Growing(status)) {
        if (std::optional<std::string> font = LangPack::GetFont()) m_signTextMesh->font(*font);
        m_signTextMesh->text(LangPack::View(crop->SeedName()));
    }

    refreshCropSprite();

    if (vyGaugeTimer* timer = m_vyGaugeTimer.get()) {
        // A field in production whose crop row is missing has no grow time to measure against, so
        // its gauge is hidden and the ad button below stays off. The delete button depends on the
        // status alone and remains usable.
        if (status == FieldStatus::Production && crop)
            timer->Play(m_field->EndCropPlantingTime(), static_cast<float>(crop->GrowTimeSec()));
        else
            timer->Hide();
    }

    SetActive(m_adObject, status == FieldStatus::Production && crop);
    SetActive(m_statusDeleteObject, status == FieldStatus::Production);
    SetActive(m_statusCompleteObject, status == FieldStatus::FinishedProduction);
    if (m_statusCompleteSprite && crop && status == FieldStatus::FinishedProduction)
        m_statusCompleteSprite->sprite(Util::SpritePath(kFarmFolder, crop->CompleteFileName()));
    SetActive(m_statusSeedObject, status == FieldStatus::EmptyField);
}

// Runs from SetLayout and from the gauge's rate callback, so it reads the status afresh. The
// plants share one picture, and without a crop row they are switched on but keep the sprite they
// had.
void FieldObject::refreshCropSprite() {
    const FieldStatus status = m_field ? m_field->FieldStatus() : FieldStatus::None;
    const bool growing = Growing(status);
    const bool withCrop = growing && m_field->CropData();
    for (const platform::Ref<platform::SpriteRenderer>& plant : m_cropsSprites) {
        platform::SpriteRenderer* renderer = plant.get();
        if (!renderer) continue;
        renderer->sceneObject()->SetActive(growing);
        if (withCrop) renderer->sprite(Util::SpritePath(kProductsFolder, m_field->GetCropFileName()));
    }
}

void FieldObject::onClickPurchase() {
    ::Tollbrook::PlayEffect("btn_main");
    if (!m_validTouch || !m_field || m_field->FieldStatus() != FieldStatus::Available) return;
    // A refused purchase leaves the guard open and the layout as it was, so the player can tap
    // again.
    if (!FarmManager::Instance()->Purchase(m_field.get())) return;
    ::Tollbrook::PlayEffect("item_purchase");
    CloseTouch();
    ::Tollbrook::PlayEffect("farm_tool");
    // Only the button goes now. The lock picture stays under the effect until OpenTouch calls
    // SetLayout with the new status.
    SetActive(m_buyButtonObject, false);
    PlayEffect(m_buyEffectAnim, [this] { OnEffectEvent(); });
}

void FieldObject::onClickSeed() {
    ::Tollbrook::PlayEffect("btn_main");
    if (!m_validTouch || !m_field || m_field->FieldStatus() != FieldStatus::EmptyField) return;
    auto* popup = dynamic_cast<SelectSeedPopup*>(PopupUI::ShowPopup(PopupType::SelectSeedPopup));
    if (!popup) return;
    const platform::Ref<FieldObject> self(this);
    // The lambda shares ownership of the Field, so the crop goes to the field that was tapped even
    // if Show has given this view another one. The status is tested again because time passes
    // while the popup is open.
    popup->OnSeedPurchase = [self, field = m_field](const std::shared_ptr<const Tollbrook::CropData>& crop) {
        // Planted even when the view went meanwhile: the seed is already paid.
        if (field && field->FieldStatus() == FieldStatus::EmptyField) field->CropPlanting(crop);
        if (FieldObject* view = self.get()) {
            view->SetLayout();
            view->m_validTouch = true;
        }
    };
}

void FieldObject::onClickRemove() {
    ::Tollbrook::PlayEffect("btn_main");
    if (!m_validTouch || !m_field) return;
    PopupUI::ShowPopup(PopupType::FieldRemovePopup, nullptr, PopupAction(this, [this] {
                           // The crop may ripen while the confirmation is open; a finished crop is
                           // then kept for harvesting instead of being removed.
                           if (!m_field || m_field->FieldStatus() == FieldStatus::FinishedProduction) return;
                           CloseTouch();
                           m_field->Remove();
                           ::Tollbrook::PlayEffect("farm_tool");
                           PlayEffect(m_removeEffectAnim, [this] { OnEffectEvent(); });
                       }));
}

// Shared by the plain harvest and the ad harvest, which differ in the rate handed to OnReward. The
// guard closes before the reward is taken, so a second tap during the effect returns at the first
// check and is not paid again.
void FieldObject::complete(float rewardRate) {
    if (!m_validTouch || !m_field) return;
    CloseTouch();
    const int amount = m_field->OnReward(rewardRate);
    ::Tollbrook::PlayEffect("farm_fruit_get");
    const Tollbrook::CropData* crop = m_field->CropData();
    if (platform::SkeletonAnimation* gain = m_gainEffectAnim.get(); gain && crop) {
        // The skin is named before PlayEffect, because an initial skin is applied when the
        // skeleton is initialised there.
        gain->initialSkinName(crop->CompleteEffectSkin());
        gain->sceneObject()->SetActive(true);
        gain->timeScale(kGainTimeScale);
        PlayEffect(m_gainEffectAnim, [this] { OnEffectEvent(); });
    }
    // The pool row is looked up just to see that it exists; the number shown is the amount
    // OnReward returned. Without a row no reward text floats up.
    if (!crop || !RewardPoolTable::GetData(crop->RewardPoolID())) return;
    if (m_rewardValueLabel) {
        m_rewardValueLabel->sceneObject()->SetActive(true);
        m_rewardValueLabel->text(platform::Formatter::Format("+{0}", amount));
    }
    // The casts give both tweens their common base type, which the braced list needs. Each is
    // rewound before it plays, or a tween left at its end by the last harvest would not move.
    for (platform::UITweener* tween : {static_cast<platform::UITweener*>(m_rewardValueTweenPosition.get()),
                                       static_cast<platform::UITweener*>(m_rewardValueTweenAlpha.get())}) {
        if (!tween) continue;
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void FieldObject::onClickComplete() {
    ::Tollbrook::PlayEffect("btn_main");
    complete(1);
}

void FieldObject::onClickCompleteAD() {
    ::Tollbrook::PlayEffect("btn_main");
    AdvertisementManager* ads = AdvertisementManager::Instance();
    if (!ads) return;
    const platform::Ref<FieldObject> self(this);
    ads->ShowRewardBasedVideo(
        [self](bool success) {
            // The reward is taken when the video reports success, at twice the plain rate. The
            // view is looked up first, since it may be gone by then.
            if (FieldObject* view = self.get(); view && success) view->complete(2);
        },
        "Ads_farm2");
}

void FieldObject::onClickAD() {
    if (!m_field || !m_field->CropData()) return;
    // The Field hands out a plain pointer, so the row is fetched by id as a shared one that the
    // popup's data can hold.
    std::shared_ptr<const Tollbrook::CropData> crop = CropTable::GetShared(m_field->CropData()->id());
    PopupUI::ShowPopup(PopupType::FarmAdPopup, std::make_shared<FarmAdPopupData>(crop),
                       PopupAction(this, [this] {
                           AdvertisementManager* ads = AdvertisementManager::Instance();
                           if (!ads) return;
                           const platform::Ref<FieldObject> self(this);
                           ads->ShowRewardBasedVideo(
                               [self, field = m_field](bool success) {
                                   if (!success || !field) return;
                                   // Takes 600 seconds off the remaining time. The Field is
                                   // captured itself, so the watched ad counts even when the view
                                   // is gone; SetLayout then restarts the gauge with the new end
                                   // time.
                                   field->AddTime(-kShortenSec);
                                   if (FieldObject* view = self.get()) view->SetLayout();
                               },
                               "Ads_shorten10");
                       }));
}

// This member hides the sound function of the same name, which is why the sounds in this class are
// called with their full namespace. The handler is added after Initialize, which would otherwise
// drop it. With no skeleton `onEvent` never runs, and callers rely on CloseTouch's timeout.
void FieldObject::PlayEffect(const platform::Ref<platform::SkeletonAnimation>& anim,
                             std::function<void()> onEvent) {
    platform::SkeletonAnimation* skeleton = anim.get();
    if (!skeleton) return;
    skeleton->sceneObject()->SetActive(true);
    // Initialising drops the handlers of an earlier effect.
    skeleton->Initialize(true);
    skeleton->state().SetAnimation(0, kEffectAnimation, false);
    m_effectEvent = skeleton->state().Event.Add(
        this, [onEvent = std::move(onEvent)](platform::TrackEntry&, const platform::AnimationEvent&) {
            if (onEvent) onEvent();
        });
}

void FieldObject::CloseTouch() {
    m_validTouch = false;
    // Restarts the timeout, so an earlier one cannot open the guard too soon: closed at 0 s and
    // again at 2 s, it opens at 5 s and not at 3 s.
    CancelInvoke("OpenTouch");
    Invoke("OpenTouch", kTouchTimeout);
}

void FieldObject::OnEffectEvent() {
    OpenTouch();
}

void FieldObject::OpenTouch() {
    // When the effect's event comes first, this stops the timeout from redrawing a second time.
    CancelInvoke("OpenTouch");
    SetLayout();
    m_validTouch = true;
}

}  // namespace Tollbrook
