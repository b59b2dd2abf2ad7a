/*
 * Keeps a bowl's pictures, count and refill prompt in step with the decoration container it is
 * bound to. Show binds the container, and from then on its change event redraws the content,
 * prompt and count. A drag launches the floating decoration, which takes a unit only when its drop
 * is accepted. A tap on an empty bowl charges the refill first and fills the container after the
 * wait.
 */
#include "shift/stations/DecorationBowlObject.h"

#include <cmath>
#include <cstddef>

#include "foundation/Config.h"
#include "foundation/Util.h"
#include "platform/base/Formatter.h"
#include "progression/DecorationManager.h"
#include "progression/EnchantEntity.h"
#include "progression/StageRecordManager.h"
#include "progression/tables/BowlData.h"
#include "shift/GameWealthEffectManager.h"

namespace Tollbrook {

DecorationBowlObject::DecorationBowlObject() {
    // Bound by name to the bowl's tap-and-drag detector in the scene.
    Method("onClick", &DecorationBowlObject::onClick);
    Method("onDragStart", &DecorationBowlObject::onDragStart);
}

void DecorationBowlObject::Awake() {
    if (!m_decorationDragObject) return;
    // The floating decoration may outlive the bowl; a drop then takes nothing from the container.
    const platform::Ref<DecorationBowlObject> self(this);
    m_decorationDragObject->OnUse = [self] {
        if (self && self->m_decoration) (void)self->m_decoration->Use();
    };
}

void DecorationBowlObject::Show(const DecorationData* data) {
    m_data = data;
    cacheSceneObject()->SetActive(true);
    // Binding happens once, so repeated calls don't look up the container or set its change
    // handler again; they only refresh the count.
    if (!m_decoration && data) {
        m_decoration = DecorationManager::Instance()->Get(data->id());
        if (m_decoration) {
            // The container outlives the scene: its change reaches this bowl only while the bowl exists.
            const platform::Ref<DecorationBowlObject> self(this);
            m_decoration->OnChangeValue = [self](int32_t value) {
                if (self) self->onChangeValue(value);
            };
            ShowLayout();
        }
    }
    ShowCount();
}

void DecorationBowlObject::Hide() {
    cacheSceneObject()->SetActive(false);
}

void DecorationBowlObject::ShowLayout() {
    if (const BowlData* bowl = m_decoration ? m_decoration->BowlData() : nullptr) {
        if (m_backBowlSprite)
            m_backBowlSprite->sprite(Util::SpritePath("Ingame/Bowl/", bowl->BackFileName()));
        if (m_frontBowlSprite)
            m_frontBowlSprite->sprite(Util::SpritePath("Ingame/Bowl/", bowl->FrontFileName()));
    }
    // The back sprite is set before this point because ShowRefillObject hands that same sprite to
    // the prompt.
    ShowContent();
    ShowRefillObject();
}

void DecorationBowlObject::ShowContent() {
    const float rate = m_decoration ? m_decoration->GetValueRate() : 0.0f;
    const Tollbrook::DecorationData* row = m_decoration ? m_decoration->DecorationData() : nullptr;
    if (m_singleMaterialSprite) {
        // An empty bowl shows no picture. A rate of exactly 0.5 still counts as half; only above
        // it does the full picture appear.
        const bool single = rate > 0 && row && row->BowlInnerImageType() == BowlInnerImageType::Single;
        m_singleMaterialSprite->sceneObject()->SetActive(single);
        if (single)
            m_singleMaterialSprite->sprite(
                Util::SpritePath("Ingame/Deco/", row->FileName(), rate > 0.5f ? "_full" : "_half"));
    }
    // With 5 pieces, a rate of 0.6 shows all 5, a rate of 0.3 shows (5 + 1) / 2 = 3, and 0 shows
    // none. Rounding up keeps at least one piece visible while something is left.
    const size_t pieces = m_multiMaterialSprites.size();
    size_t shown = 0;
    if (rate > 0.5f)
        shown = pieces;
    else if (rate > 0)
        shown = (pieces + 1) / 2;  // ceil(pieces x 0.5)
    const bool multi = row && row->BowlInnerImageType() == BowlInnerImageType::Multi;
    for (size_t i = 0; i < pieces; ++i) {
        const platform::Ref<platform::SpriteRenderer>& piece = m_multiMaterialSprites[i];
        if (!piece) continue;
        // True only when a row exists, which is why the file name can be read below without
        // another check.
        const bool on = multi && i < shown;
        piece->sceneObject()->SetActive(on);
        if (on) piece->sprite(Util::SpritePath("Ingame/Deco/", row->FileName()));
    }
}

void DecorationBowlObject::ShowRefillObject() {
    if (!m_refillObject || !m_backBowlSprite) return;
    const float rate = m_decoration ? m_decoration->GetValueRate() : 0.0f;
    if (rate <= 0) {
        // A refill already paid for keeps its refilling look until its wait is over.
        if (m_refillObject->Status != CommonStatus::Use) m_refillObject->Show(m_backBowlSprite->sprite());
    } else {
        m_refillObject->Hide();
    }
}

void DecorationBowlObject::ShowCount() {
    if (m_countTextMesh && m_decoration)
        m_countTextMesh->text(platform::Formatter::Format("{0}", m_decoration->Value()));
}

void DecorationBowlObject::onChangeValue(int value) {
    (void)value;
    // These read the container again, so the value passed in is not needed.
    ShowContent();
    ShowRefillObject();
    ShowCount();
}

void DecorationBowlObject::onClick() {
    if (!m_decoration || m_decoration->Value() > 0) return;
    // Only a prompt in Play accepts the tap. One in Use is already refilling, so tapping again
    // cannot charge a second time.
    if (!m_refillObject || m_refillObject->Status != CommonStatus::Play) return;
    if (!m_data || m_data->DecoType() == DecoType::Candy) return;
    const std::shared_ptr<EnchantEntity> refillTime = m_decoration->GetEnchantEntityRefillTime();
    if (!refillTime) return;

    // Charged once, at the tap; the refill at the end of the wait charges nothing more.
    const int32_t cost = DecorationManager::Instance()->GetUseRefillGold(m_decoration.get());
    StageRecordManager::Instance()->AddRefillMaterialGold(cost);
    // Spending is negative: a cost of -30 is recorded and shown, while a cost of 0 is recorded
    // without an effect.
    if (cost < 0) GameWealthEffectManager::Instance()->Show(cacheTransform()->position(), cost);

    const float delay = refillTime->Value();
    // The callback shares ownership of the container, so it stays alive through the wait even if
    // the bowl is destroyed.
    const std::shared_ptr<Tollbrook::Decoration> container = m_decoration;
    m_refillObject->ShowReilling(
        delay, [container] { (void)DecorationManager::Instance()->Refill(container.get(), false); });

    if (m_debugTextMesh) {
        m_debugTextMesh->sceneObject()->SetActive(Config::DEVELOPMENT);
        if (Config::DEVELOPMENT) m_debugTextMesh->text(platform::Formatter::Format("{0}S", delay));
    }
}

void DecorationBowlObject::FinishRefill() {
    if (m_refillObject) (void)m_refillObject->FinishReilling();
}

void DecorationBowlObject::onDragStart() {
    // Checks the stock without taking from it; the unit leaves through OnUse, so a missed drop
    // costs nothing.
    if (!m_decoration || m_decoration->Value() <= 0 || !m_decorationDragObject) return;
    m_decorationDragObject->PlayDrag(m_data);
}

}  // namespace Tollbrook
