/*
 * Lays a guest's order out on the sheet and turns the reports of the patience gauge into a gauge
 * picture and the sheet's two events. Awake connects the gauge, so it must run before reports can
 * have an effect; Show then fills the slots and starts the countdown. The last reported share
 * links the two: Show resets it to 1 and SetRate compares against it to notice the moment patience
 * runs low.
 */
#include "shift/OrderSheetObject.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "foundation/Config.h"
#include "platform/base/Formatter.h"
#include "platform/base/Numbers.h"
#include "platform/physics/Collider2D.h"
#include "progression/tables/DecoType.h"

namespace Tollbrook {

namespace {

// Space between two items, and the extra room a straw needs above an item that is not the first.
constexpr float kItemGap = 0.07f;
constexpr float kStrawGap = 0.15f;
constexpr int kDepthBand = 100;

}  // namespace

void OrderSheetObject::Awake() {
    if (!m_vyGaugeTimer) return;
    platform::Ref<OrderSheetObject> self(this);
    m_vyGaugeTimer->OnFinish = [self] {
        if (self && self->OnFinishOrderTime) self->OnFinishOrderTime();
    };
    m_vyGaugeTimer->OnChangeRate = [self](float rate) {
        if (self) self->SetRate(rate);
    };
}

void OrderSheetObject::Show(std::shared_ptr<Tollbrook::Recipes> recipes, bool isVip) {
    m_recipes = std::move(recipes);
    cacheSceneObject()->SetActive(true);
    if (m_vipFrameObject) m_vipFrameObject->SetActive(isVip);
    // Back to full, so a reused sheet can raise its low-patience event again for the new order.
    m_preRate = 1.0f;
    if (!m_recipes) return;

    const std::vector<std::shared_ptr<Tollbrook::Recipe>>& items = m_recipes->recipes();
    platform::Vector3 p{};
    int depth = Config::DEPTH_ORDER_SHEET;
    // Walks the slots, not the items: a boss order longer than the sheet shows what fits.
    for (size_t i = 0; i < m_orderObjects.size(); ++i) {
        if (OrderObject* slot = m_orderObjects[i].get()) {
            if (i < items.size()) {
                const std::shared_ptr<Tollbrook::Recipe>& item = items[i];
                const float scale = item ? item->GetOrderScale() : 1.0f;
                slot->Show(item, false, depth, scale, depth);
                // An item without a fitting view takes up no room. Otherwise the position moves
                // down before the slot is placed, by the scaled collider height plus the gap: a
                // box 1 high at scale 0.5 lowers it by 0.57.
                if (FoodUI* view = slot->GetSelectFoodUI()) {
                    if (const auto* box = view->sceneObject()->GetComponent<platform::BoxCollider2D>())
                        p.y -= box->size().y * scale + kItemGap;
                    if (i > 0 && item && item->isDecoration(DecoType::Straw)) p.y -= kStrawGap;
                    slot->SetPosition(p);
                }
            } else {
                slot->Hide();
            }
        }
        // The sign is tested before the cast, as -1 would become a huge index. With a value of 2,
        // slots 0 to 2 share a column and slot 3 starts over.
        if (PositionResetCount >= 0 && i == static_cast<size_t>(PositionResetCount)) p = {};
        // Advances for hidden slots too, so a slot's band depends on its index alone.
        depth = platform::Numbers::WrapAdd(depth, kDepthBand);
    }

    if (m_vyGaugeTimer) m_vyGaugeTimer->Play(m_recipes->PureOrderTime());
    SetGaugeSprite(GAUGE_FILE_NAMES[0]);
    if (m_debugTextMesh) {
        m_debugTextMesh->sceneObject()->SetActive(Config::DEVELOPMENT);
        if (Config::DEVELOPMENT)
            m_debugTextMesh->text(platform::Formatter::Format("{0}s", m_recipes->PureOrderTime()));
    }
}

void OrderSheetObject::Hide() {
    cacheSceneObject()->SetActive(false);
}

void OrderSheetObject::Stop() {
    if (m_vyGaugeTimer) m_vyGaugeTimer->Stop();
}

float OrderSheetObject::AddTime(float rate) {
    return m_vyGaugeTimer ? m_vyGaugeTimer->AddTime(rate) : 0.0f;
}

OrderObject* OrderSheetObject::GetEquals(const Tollbrook::Recipe* recipe) const {
    // Compares addresses, not contents, so two identical items in one order still lead to their
    // own slots.
    for (const platform::Ref<OrderObject>& slot : m_orderObjects)
        if (slot && slot->Recipe() && slot->Recipe().get() == recipe) return slot.get();
    return nullptr;
}

void OrderSheetObject::SetRate(float rate) {
    // Tested as a float first: a gauge of no length reports a share without bounds.
    const float band = std::floor((1.0f - rate) * 3.0f);
    if (band >= 0.0f && band < static_cast<float>(GAUGE_FILE_NAMES.size()))
        SetGaugeSprite(GAUGE_FILE_NAMES[static_cast<size_t>(band)]);
    // Raised on the crossing only: 0.31 followed by 0.29 raises it, a further 0.28 does not. If
    // time given back lifts the reported share above the mark, it can be raised again. This needs
    // the old share, so it is stored afterwards.
    if (rate <= CHECK_RATE && m_preRate > CHECK_RATE && OnChangeRate) OnChangeRate(CHECK_RATE);
    m_preRate = rate;
}

void OrderSheetObject::SetGaugeSprite(std::string_view name) {
    // Reports that stay within a band end here without setting the sprite again.
    if (name == m_preGaugeSpriteName) return;
    m_preGaugeSpriteName.assign(name);
    if (m_gaugeBarSprite) m_gaugeBarSprite->sprite(platform::Formatter::Format("Ingame/Order/{0}", name));
}

}  // namespace Tollbrook
