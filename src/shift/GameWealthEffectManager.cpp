/*
 * Hands each amount to the first pooled object whose Status is Cache, and makes another only when
 * the search finds none. An object returns to the pool through its own Hide, not through the
 * manager.
 */
#include "shift/GameWealthEffectManager.h"

#include "foundation/Util.h"

namespace Tollbrook {

void GameWealthEffectManager::Awake() {
    for (int i = 0; i < kInitialCount; ++i)
        Util::CreateObject<GameWealthEffectObject>(m_parent, m_itemObject, &m_objects);
}

void GameWealthEffectManager::Show(platform::Vector3 worldPosition, int price) {
    GameWealthEffectObject* item = nullptr;
    for (const platform::Ref<GameWealthEffectObject>& obj : m_objects) {
        if (obj && obj->Status == CommonStatus::Cache) {
            item = obj.get();
            break;
        }
    }
    if (!item) item = Util::CreateObject<GameWealthEffectObject>(m_parent, m_itemObject, &m_objects);
    if (item) item->Show(worldPosition, price);
}

}  // namespace Tollbrook
