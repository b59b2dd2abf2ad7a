/*
 * Runs two levers that pour pooled ice creams into waiting slots. Init reads the side dish rows
 * and slot limits that the taps depend on, so it comes first. A tap passes through a chain of
 * refusals, then closes its lever, starts the pour and books the price; the end of the pour parks
 * the item and opens the lever again. Which slots are taken is not stored but worked out from the
 * ice creams' own Index and status.
 */
#include "shift/stations/SideDishGameManager.h"

#include <memory>
#include <string_view>
#include <utility>

#include "foundation/Config.h"
#include "platform/base/Formatter.h"
#include "progression/EnchantEntity.h"
#include "progression/EnchantManager.h"
#include "progression/StageRecordManager.h"
#include "progression/tables/ObjectType.h"
#include "progression/tables/SideDishData.h"
#include "progression/tables/SideDishTable.h"
#include "progression/tables/TutorialType.h"
#include "services/SoundManager.h"
#include "shift/GameWealthEffectManager.h"
#include "shift/Recipe.h"
#include "shift/TutorialManager.h"

namespace Tollbrook {

namespace {

constexpr int kBananaSideDishID = 1;
constexpr int kChocoSideDishID = 2;
constexpr size_t kLeverCount = 2;

template <class T>
T* At(const std::vector<platform::Ref<T>>& list, size_t index) {
    // An index past the end gives nullptr just like an empty entry, so callers need a single test
    // for scene lists that are too short or have gaps.
    return index < list.size() ? list[index].get() : nullptr;
}

}  // namespace

SideDishGameManager::SideDishGameManager() {
    Method("onClickBanana", &SideDishGameManager::onClickBanana);
    Method("onClickChoco", &SideDishGameManager::onClickChoco);
}

void SideDishGameManager::Awake() {
    // A tap adds its lever to the list; room for both keeps the taps from allocating.
    m_playTweens.reserve(kLeverCount);
}

void SideDishGameManager::Init() {
    cacheSceneObject()->SetActive(true);
    // Both rows are fetched before the levers are set up, because InitLever reads them through
    // Data.
    m_bananaData = SideDishTable::GetData(kBananaSideDishID);
    m_chocoData = SideDishTable::GetData(kChocoSideDishID);
    InitLever(IcecreamType::Banana);
    InitLever(IcecreamType::Choco);
}

void SideDishGameManager::InitLever(IcecreamType type) {
    // Stays 0 without a valid row or its quantity upgrade, which covers all three slots and makes
    // FreeSlot refuse the lever.
    int32_t n = 0;
    if (const SideDishData* data = Data(type); data && data->Valid())
        if (const std::shared_ptr<EnchantEntity> quantity =
                EnchantManager::Instance()->Get(data->EnchantIdQuantity()))
            n = static_cast<int32_t>(quantity->Value());
    const size_t first = Slot(type) * CONST_ICECREAM_GROUP_COUNT;
    // Covers are numbered across both levers. For Choco, first is 3, and with n = 2 the covers 3
    // and 4 go off while 5 stays on, since 5 - 3 is not below 2.
    for (size_t i = first; i < first + CONST_ICECREAM_GROUP_COUNT; ++i)
        if (platform::SceneObject* cover = At(m_covers, i))
            cover->SetActive(static_cast<int32_t>(i - first) >= n);
    m_validSlotCount[Slot(type)] = n;
}

const SideDishData* SideDishGameManager::Data(IcecreamType type) const {
    return type == IcecreamType::Banana ? m_bananaData : m_chocoData;
}

bool SideDishGameManager::IsTakenSlot(int32_t slot) const {
    for (const platform::Ref<IcecreamObject>& item : m_icecreamObjects) {
        // An item still pouring is in Use and does not count here, even though a slot has already
        // been picked for it. The closed lever keeps that slot from being given out twice.
        if (!item || item->Index != slot) continue;
        // One flying back still owns its slot: it lands there.
        const CommonStatus status = item->GetCommonStatus();
        if (status == CommonStatus::Play || status == CommonStatus::Valid || status == CommonStatus::Move)
            return true;
    }
    return false;
}

int32_t SideDishGameManager::TakenCount(IcecreamType type) const {
    const int32_t first = static_cast<int32_t>(Slot(type)) * CONST_ICECREAM_GROUP_COUNT;
    int32_t n = 0;
    for (int32_t slot = first; slot < first + CONST_ICECREAM_GROUP_COUNT; ++slot)
        n += IsTakenSlot(slot) ? 1 : 0;
    return n;
}

int32_t SideDishGameManager::FreeSlot(IcecreamType type) const {
    // Compares the number of taken slots with the limit before looking for a gap. With a limit of
    // 2 and only slot 1 taken, the count is 1 and slot 0 is returned; with 0 and 1 taken the
    // answer is -1, although slot 2 is empty.
    if (TakenCount(type) >= m_validSlotCount[Slot(type)]) return -1;
    const int32_t first = static_cast<int32_t>(Slot(type)) * CONST_ICECREAM_GROUP_COUNT;
    for (int32_t slot = first; slot < first + CONST_ICECREAM_GROUP_COUNT; ++slot)
        if (!IsTakenSlot(slot)) return slot;
    return -1;
}

void SideDishGameManager::onClickBanana() {
    onClickLever(IcecreamType::Banana);
}

void SideDishGameManager::onClickChoco() {
    onClickLever(IcecreamType::Choco);
}

void SideDishGameManager::onClickLever(IcecreamType type) {
    const size_t t = Slot(type);
    if (!m_validMakings[t]) return;
    const int32_t slot = FreeSlot(type);
    if (slot < 0) return;
    // Without its row or its pouring time the lever could never finish: it refuses before anything is
    // paid or marked, and stays usable.
    const SideDishData* data = Data(type);
    const std::shared_ptr<EnchantEntity> refillTime =
        data ? EnchantManager::Instance()->Get(data->EnchantIdRefillTime()) : nullptr;
    if (!refillTime) return;

    PlayEffect("icecream_ing");
    IcecreamObject* item = FirstPooled();
    // An empty pool ends the tap while the lever is still open and nothing has been booked.
    if (!item) return;

    // Closed before the pour starts, because a pour without a tween can finish inside
    // PlayPourAnimation. Closing the lever after that call would undo FinishPour and leave it
    // shut.
    m_validMakings[t] = false;
    item->SetOriginDepth(Config::DEPTH_ICECREAM_PRODUCE);
    item->Show(std::make_shared<Recipe>(data));
    const float seconds = refillTime->Value();
    ShowDebugText(type, seconds);
    platform::Transform* pour = At(m_pourTransforms, t);
    // The callback runs after the pouring time, so it holds refs and tests them then: the machine
    // in the lambda, the ice cream in FinishPour.
    const platform::Ref<SideDishGameManager> self(this);
    const platform::Ref<IcecreamObject> poured(item);
    // Without a pour point the slide starts from wherever the item now stands in its parent.
    item->PlayPourAnimation(pour ? pour->localPosition() : item->cacheTransform()->localPosition(), seconds,
                            [self, type, poured, slot] {
                                if (self) self->FinishPour(type, poured, slot);
                            });
    PlayLever(type);
    BookPrice(type, *data);

    TutorialManager* tutorial = TutorialManager::Instance();
    if (type == IcecreamType::Banana && tutorial->IsPlaying() &&
        tutorial->IsStep(ObjectType::SideDish, TutorialType::Touch))
        tutorial->NextTutorial();
}

void SideDishGameManager::FinishPour(IcecreamType type, platform::Ref<IcecreamObject> item, int32_t slot) {
    if (item && slot >= 0) {
        platform::Transform* wait = At(m_waitTansforms, static_cast<size_t>(slot));
        // A missing waiting point parks the item where the pour left it, and it still takes the
        // slot number.
        item->FinishCreateIcecream(wait ? wait->position() : item->cacheTransform()->position(), slot);
    }
    // Outside the test above on purpose: the lever opens again even if the ice cream is gone, or
    // it could not pour any more.
    m_validMakings[Slot(type)] = true;
    PlayEffect("icecream_on");
}

IcecreamObject* SideDishGameManager::FirstPooled() const {
    // Only Cache counts as pooled, so items that are pouring, waiting, dragged or flying back are
    // passed over.
    for (const platform::Ref<IcecreamObject>& item : m_icecreamObjects)
        if (item && item->GetCommonStatus() == CommonStatus::Cache) return item.get();
    return nullptr;
}

void SideDishGameManager::ShowDebugText(IcecreamType type, float seconds) {
    platform::TextMesh* text =
        type == IcecreamType::Banana ? m_bananaDebugText.get() : m_chocoDebugText.get();
    if (!text) return;
    // The label is switched both ways, so one left visible in the scene is hidden when the
    // development flag is off.
    text->sceneObject()->SetActive(Config::DEVELOPMENT);
    if (Config::DEVELOPMENT) text->text(platform::Formatter::Format("{0}sec", seconds));
}

void SideDishGameManager::PlayLever(IcecreamType type) {
    platform::TweenRotation* tween = At(m_leverTweens, Slot(type));
    if (!tween) return;
    // Forward first: after a swing back the tween's start is its far end.
    tween->PlayForward();
    tween->ResetToBeginning();
    // Marks this run as a pull, which is how FinishedTween knows that its end should start a swing
    // back.
    m_playTweens.emplace_back(tween);
}

void SideDishGameManager::FinishedTween(platform::TweenRotation* tween) {
    for (auto it = m_playTweens.begin(); it != m_playTweens.end(); ++it) {
        if (it->get() != tween) continue;
        // Removed before the reverse run starts, so when the swing back ends no entry is found and
        // the lever rests instead of swinging on.
        m_playTweens.erase(it);
        tween->PlayReverse();
        return;
    }
}

void SideDishGameManager::BookPrice(IcecreamType type, const SideDishData& data) {
    // Costs are booked as negative gold: a price of 50 gives -50, in the tally and in the effect
    // over the lever. A price of 0 is booked as 0 and shows no effect.
    const int32_t cost = -data.PurchasePrice();
    StageRecordManager::Instance()->AddRefillMaterialGold(cost);
    if (cost >= 0) return;
    platform::Transform* lever = At(m_buttonTrans, Slot(type));
    GameWealthEffectManager::Instance()->Show(lever ? lever->position() : transform()->position(), cost);
}

}  // namespace Tollbrook
