/*
 * Draws an upgrade item's icon by switching on the layout for its kind and filling that layout's
 * sprites. Show stores the item and the scale; Refresh turns the layouts off before choosing
 * again, so an icon reused for another item does not keep the old layout. Back and front art is
 * picked by level through SetLevelSprite, which leaves the present sprite alone when there is no
 * usable entry.
 */
#include "meta/UpgradeIconUI.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Util.h"
#include "progression/EnchantManager.h"

namespace Tollbrook {

namespace {

// The overloads take the null test out of Refresh, since a layout may leave references unset.
void SetActive(const platform::Ref<platform::SceneObject>& obj, bool active) {
    if (obj) obj->SetActive(active);
}

void SetActive(const platform::Ref<platform::UISprite>& sprite, bool active) {
    if (sprite) sprite->sceneObject()->SetActive(active);
}

void SetSprite(const platform::Ref<platform::UISprite>& sprite, std::string_view name) {
    Util::SetUISpriteFileName(sprite, name, true);
}

// Entry `level` of a per-level list, when there is one worth drawing; a shorter name keeps the template's.
std::optional<std::string_view> LevelSprite(const std::vector<std::string>& names, std::optional<int> level) {
    // The level is used directly as the index: three names cover levels 0 to 2, and level 3 or an
    // unknown level yields nothing.
    if (!level || *level < 0 || *level >= static_cast<int>(names.size())) return std::nullopt;
    const std::string& name = names[static_cast<size_t>(*level)];
    if (name.size() < 2) return std::nullopt;
    // The view points into the caller's list, so it has to be used while that list is alive, as
    // SetLevelSprite does at once.
    return name;
}

void SetLevelSprite(const platform::Ref<platform::UISprite>& sprite, const std::vector<std::string>& names,
                    std::optional<int> level) {
    if (const std::optional<std::string_view> name = LevelSprite(names, level)) SetSprite(sprite, *name);
}

}  // namespace

void UpgradeIconUI::Show(const UpgradeData* data, float iconScale) {
    m_data = data;
    m_iconScale = iconScale;
    Refresh();
}

void UpgradeIconUI::Refresh() {
    for (const platform::Ref<platform::SceneObject>& obj : m_objects) SetActive(obj, false);
    const UpgradeData* data = m_data;
    // Without an item the icon stays blank, as the layouts have just been turned off.
    if (!data) return;
    const int kind = static_cast<int>(data->ObjectType());
    // The numeric value of the kind is the index into m_objects, so the enum's order and the
    // layout's order must agree. Kinds 0 to 4 have their own entry; a kind of 8 gives min(8, 5) =
    // 5, the shared one.
    const int layout = std::min(kind, kLayouts - 1);
    if (layout >= 0 && layout < static_cast<int>(m_objects.size())) SetActive(m_objects[layout], true);
    // Only a big blender icon hides the single sprite; the next item must see it again.
    SetActive(m_singleSprite, true);

    // The art follows the level of the item's first upgrade.
    std::optional<int> level;
    // Level stays unset when the item has no upgrades or the first has no record; the level-based
    // sprites are then left unchanged.
    if (data->EnchantEntitys() && !data->EnchantEntitys()->empty())
        if (const std::shared_ptr<EnchantEntity> first =
                EnchantManager::Instance()->Get(data->EnchantEntitys()->front()))
            level = first->Enchant();

    const std::string& content = data->ContentFileName();
    switch (data->ObjectType()) {
        case ObjectType::Material:
            SetSprite(m_materialContentSprite, content);
            SetLevelSprite(m_materialBackSprite, data->BackFileNames(), level);
            SetLevelSprite(m_materialFrontSprite, data->FrontFileNames(), level);
            break;
        case ObjectType::Straw:
            SetLevelSprite(m_strawBackSprite, data->BackFileNames(), level);
            SetLevelSprite(m_strawFrontSprite, data->FrontFileNames(), level);
            for (const platform::Ref<platform::UISprite>& straw : m_strawSprites) SetSprite(straw, content);
            if (platform::Transform* t = m_objectTrans.get()) {
                // Only x comes from the item; y and z are read back and kept from the layout.
                platform::Vector3 at = t->localPosition();
                at.x = data->PositionX();
                t->localPosition(at);
            }
            break;
        case ObjectType::Topping: {
            SetLevelSprite(m_toppingBackSprite, data->BackFileNames(), level);
            SetLevelSprite(m_toppingFrontSprite, data->FrontFileNames(), level);
            // Single shows one content sprite and Multi the list of toppings; any other value
            // hides both.
            const bool single = data->BowlInnerImageType() == BowlInnerImageType::Single;
            SetActive(m_toppingContentSprite, single);
            SetActive(m_toppingListObject, data->BowlInnerImageType() == BowlInnerImageType::Multi);
            if (single) {
                SetSprite(m_toppingContentSprite, content);
            } else {
                for (const platform::Ref<platform::UISprite>& topping : m_toppingSprites)
                    SetSprite(topping, content);
            }
            break;
        }
        case ObjectType::Blender:
            // A tab draws the blender as one sprite, which lives in the single-sprite layout.
            if (IsTab && kLayouts - 1 < static_cast<int>(m_objects.size()))
                SetActive(m_objects[kLayouts - 1], true);
            // Exactly one of the two drawings is on: the single sprite for a tab, the blender
            // object otherwise.
            SetActive(m_singleSprite, IsTab);
            SetSprite(m_singleSprite, content);
            SetActive(m_blenderObject, !IsTab);
            break;
        case ObjectType::Interior:
            // The level must fit the front list for either size of icon. A tab then takes the
            // front name and a larger icon the back name, which SetLevelSprite checks against its
            // own list as well.
            if (level && *level >= 0 && *level < static_cast<int>(data->FrontFileNames().size()))
                SetLevelSprite(m_interiorBottomSprite, IsTab ? data->FrontFileNames() : data->BackFileNames(),
                               level);
            break;
        case ObjectType::Elemental:
        case ObjectType::SideDish:
        case ObjectType::None:
            SetSprite(m_singleSprite, content);
            // These kinds are the ones that apply the scale given to Show; the other branches do
            // not read it.
            if (m_singleSprite)
                m_singleSprite->sceneObject()->transform()->localScale(
                    {m_iconScale, m_iconScale, m_iconScale});
            break;
        default:
            break;
    }
}

}  // namespace Tollbrook
