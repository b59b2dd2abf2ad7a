/*
 * Builds cup and side-dish views by hand for tests and turns table ids into the rows and recipes
 * those views take. Each view struct creates a root object, hangs child sprites under it, adds the
 * component under test and assigns the sprites to its members. The structs keep plain pointers and
 * destroy nothing, so the scene objects belong to the world that the test has set up. The free
 * helpers look ids up at the moment of the call, which means the tables have to be loaded first.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "OrderTestContent.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "progression/tables/CupTable.h"
#include "progression/tables/DecorationTable.h"
#include "progression/tables/DrinkTable.h"
#include "progression/tables/SideDishTable.h"
#include "shift/CupUI.h"
#include "shift/Recipe.h"
#include "shift/SideDishUI.h"
#include "shift/TutorialManager.h"

// A cup view as the shift's holder template builds it: back, straw and two topping sprites, two element
// markers and one fill view per layer (each grows to full in one second), with counts of its reports.
// One view alone, not the real layout's (content, above this layer): the views' tests need nothing else.
struct CupView {
    platform::SceneObject* obj = nullptr;
    Tollbrook::CupUI* cup = nullptr;
    platform::SpriteRenderer* back = nullptr;
    platform::SpriteRenderer* straw = nullptr;
    platform::SpriteRenderer* jellyCenter = nullptr;
    platform::SpriteRenderer* jellyTop = nullptr;
    platform::SceneObject* ice = nullptr;
    platform::SceneObject* heat = nullptr;
    std::vector<Tollbrook::GrowingSpriteHeight*> fills;
    // Counts the reports that name this cup; a report about another view is ignored.
    int finished = 0;

    // A negative fillViews means one fill view per layer. Another count gives a cup whose fill
    // views do not match its layers, so CupView(2, 1) has two layers and one view.
    explicit CupView(int layer, int fillViews = -1) {
        obj = platform::SceneObject::Create("Cup" + std::to_string(layer) + "L");
        // obj has to exist by now, because Sprite parents the new child to it.
        back = Sprite("Back", "Ingame/Cup/cup_1");
        // The template pictures differ from the ones decorations bring, which lets a test tell a
        // kept picture from a drawn one.
        straw = Sprite("Straw", "Ingame/Deco/template_straw");
        jellyCenter = Sprite("JellyCenter", "Ingame/Deco/template_jelly");
        jellyTop = Sprite("JellyTop", "Ingame/Deco/template_cream");
        ice = platform::SceneObject::Create("Ice", obj->transform());
        heat = platform::SceneObject::Create("Heat", obj->transform());
        cup = obj->AddComponent<Tollbrook::CupUI>();
        cup->ID = layer;
        cup->Layer = layer;
        cup->m_cupBackSprite = back;
        cup->m_strawSprite = straw;
        cup->m_jellyCenterSprite = jellyCenter;
        cup->m_jellyTopSprite = jellyTop;
        // The order matters to code that picks a marker by index: ice is 0 and heat is 1.
        cup->m_elementalObjects = {ice, heat};
        for (int i = 0; i < (fillViews < 0 ? layer : fillViews); ++i) {
            platform::SceneObject* fillObj =
                platform::SceneObject::Create("Fill" + std::to_string(i), obj->transform());
            platform::SceneObject* body = platform::SceneObject::Create("Body", fillObj->transform());
            auto* bodySprite = body->AddComponent<platform::SpriteRenderer>("Ingame/Cup/fill");
            bodySprite->drawMode(platform::SpriteDrawMode::Sliced);
            auto* fill = fillObj->AddComponent<Tollbrook::GrowingSpriteHeight>();
            fill->m_bottomSpriteRenderer = bodySprite;
            fill->MinHeight = 0;
            // The layers share a height of 0.72, so one layer gets 0.72, two get 0.36 each and
            // three get 0.24 each. The divisor is the layer count even when fillViews asks for
            // another number of views.
            fill->MaxHeight = 0.72f / static_cast<float>(layer);
            fillObj->SetActive(false);
            fills.push_back(fill);
            // Added to both lists in the same order, so FillShown(i) speaks of the cup's own entry
            // i.
            cup->m_growingSpriteHeights.emplace_back(fill);
        }
        // The lambda holds the address of this CupView. Keep the struct in place while the cup can
        // still report: a copy's cup would go on counting in the original.
        cup->OnCheckFinishedCallback = [this](Tollbrook::FoodUI* view) {
            if (view == cup) ++finished;
        };
    }

    // Reads the sprite's own flag and not its parents', so a straw on a hidden cup still counts as
    // shown.
    bool Shown(const platform::SpriteRenderer* sprite) const { return sprite->sceneObject()->activeSelf(); }
    // The index is not checked; i must be below the number of fill views built.
    bool FillShown(size_t i) const { return fills[i]->sceneObject()->activeSelf(); }

private:
    platform::SpriteRenderer* Sprite(const char* name, const char* picture) {
        platform::SceneObject* child = platform::SceneObject::Create(name, obj->transform());
        return child->AddComponent<platform::SpriteRenderer>(picture);
    }
};

// A side-dish view: the dish and two topping sprites.
struct SideDishView {
    platform::SceneObject* obj = nullptr;
    Tollbrook::SideDishUI* view = nullptr;
    platform::SpriteRenderer* main = nullptr;
    platform::SpriteRenderer* jellyCenter = nullptr;
    platform::SpriteRenderer* jellyTop = nullptr;

    SideDishView() {
        // The root comes first, as the three Sprite calls below attach to it. All three children
        // start with the same template picture.
        obj = platform::SceneObject::Create("Icecream");
        main = Sprite("Main");
        jellyCenter = Sprite("JellyCenter");
        jellyTop = Sprite("JellyTop");
        view = obj->AddComponent<Tollbrook::SideDishUI>();
        view->m_mainSprite = main;
        view->m_jellyCenterSprite = jellyCenter;
        view->m_jellyTopSprite = jellyTop;
    }

private:
    platform::SpriteRenderer* Sprite(const char* name) {
        platform::SceneObject* child = platform::SceneObject::Create(name, obj->transform());
        return child->AddComponent<platform::SpriteRenderer>("Ingame/SideDish/template");
    }
};

inline const Tollbrook::DrinkData* Drink(int id) {
    return Tollbrook::DrinkTable::GetData(id);
}
inline const Tollbrook::DecorationData* Deco(int id) {
    return Tollbrook::DecorationTable::GetData(id);
}

// An ordered drink item: the cup row, its drinks and decorations.
inline std::shared_ptr<Tollbrook::Recipe> OrderedDrink(int cupID, std::vector<int> drinks,
                                                       std::vector<int> decos = {}) {
    std::vector<const Tollbrook::DrinkData*> rows;
    // Rows keep the order and the repeats of the ids, so {1, 1} asks for the same drink twice.
    for (int id : drinks) rows.push_back(Drink(id));
    auto item = std::make_shared<Tollbrook::Recipe>(Tollbrook::FoodType::Drink,
                                                    Tollbrook::CupTable::GetData(cupID), rows);
    // Decorations are appended as given, with no test for two of one kind and place.
    for (int id : decos) item->Decorations.push_back(Deco(id));
    return item;
}

inline std::shared_ptr<Tollbrook::Recipe> OrderedSideDish(int sideDishID, std::vector<int> decos = {}) {
    auto item = std::make_shared<Tollbrook::Recipe>(Tollbrook::SideDishTable::GetData(sideDishID));
    for (int id : decos) item->Decorations.push_back(Deco(id));
    return item;
}

// Compares and prints better than row pointers in a failed check. Each row is dereferenced, so the
// list must hold no null.
inline std::vector<int> DecoIds(const std::vector<const Tollbrook::DecorationData*>& rows) {
    std::vector<int> ids;
    for (const Tollbrook::DecorationData* row : rows) ids.push_back(row->id());
    return ids;
}
