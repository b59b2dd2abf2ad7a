/*
 * Draws one town of the ring and moves it on the ring's orders. Show stores the town with its
 * table row, and Refresh picks the picture from them. Select adds lock, price and booster mark for
 * the centre, and Unselect takes lock and price away. Move and PlayScale start tweens, and the end
 * of a move is passed on through OnFinishTweenPosition.
 */
#include "meta/SelectTownObject.h"

#include <string>

#include "foundation/Util.h"
#include "platform/base/Formatter.h"
#include "platform/core/Transform.h"
#include "progression/Town.h"
#include "progression/tables/TownData.h"
#include "progression/tables/TownTable.h"
#include "services/LangPack.h"

namespace Tollbrook {

namespace {

void SetActive(const platform::Ref<platform::SceneObject>& obj, bool active) {
    if (obj) obj->SetActive(active);
}

}  // namespace

SelectTownObject::SelectTownObject() {
    Method("FinishTweenPosition", &SelectTownObject::FinishTweenPosition);
}

void SelectTownObject::Show(std::shared_ptr<Tollbrook::Town> town) {
    m_town = std::move(town);
    if (m_town) m_townData = m_town->TownData();
    Refresh();
}

void SelectTownObject::Refresh() {
    if (!m_town || !m_townData) return;
    // A town not yet bought uses a second picture named after the first: "town3" would become
    // "town3_lock".
    if (m_town->isPurchase())
        Util::SetUISpriteFileName(m_townSprite, m_townData->TownFileName(), true);
    else
        Util::SetUISpriteFileName(m_townSprite,
                                  platform::Formatter::Format(kLockFormat, m_townData->TownFileName()), true);
}

void SelectTownObject::Select() {
    const bool buyable = m_town && m_town->ValidPurchase();
    const Tollbrook::TownData* lockTown = m_townData ? TownTable::GetData(m_townData->LockTownID()) : nullptr;
    // Lock and price never show together: a town that can be bought now gets the price list, and
    // the lock needs one that is neither bought nor buyable.
    SetActive(m_lockObject, m_town && !m_town->isPurchase() && !buyable);
    // Without a row for LockTownID() the label keeps its earlier text.
    if (!buyable && lockTown && m_townData) {
        m_lockDescText.clear();
        platform::Formatter::AppendFormat(m_lockDescText, LangPack::View(kLockDescKey), lockTown->name(),
                                          m_townData->LockTownProgressDay());
        Util::SetUILabel(m_lockDescLabel, m_lockDescText);
    }
    if (m_openPriceWealthListUI) {
        if (buyable)
            m_openPriceWealthListUI->Show(m_townData->PriceTypes(), m_townData->Prices());
        else
            m_openPriceWealthListUI->Hide();
    }
    SetActive(m_boosterObject, m_town && m_town->IsBooster());
}

// The booster mark stays as Select last left it.
void SelectTownObject::Unselect() {
    SetActive(m_lockObject, false);
    if (m_openPriceWealthListUI) m_openPriceWealthListUI->Hide();
}

void SelectTownObject::Move(platform::Vector3 target) {
    if (!m_tweenPosition) return;
    // Starting from the current place lets a press during a running move carry on from there
    // without a jump.
    m_tweenPosition->from(cacheTransform()->localPosition());
    m_tweenPosition->to(target);
    m_tweenPosition->ResetToBeginning();
    m_tweenPosition->PlayForward();
}

void SelectTownObject::PlayScale(platform::Vector3 target) {
    if (!m_tweenScale) return;
    m_tweenScale->from(cacheTransform()->localScale());
    m_tweenScale->to(target);
    m_tweenScale->ResetToBeginning();
    m_tweenScale->PlayForward();
}

void SelectTownObject::StopMove() {
    if (m_tweenPosition) m_tweenPosition->enabled(false);
}

void SelectTownObject::FinishTweenPosition() {
    OnFinishTweenPosition();
}

}  // namespace Tollbrook
