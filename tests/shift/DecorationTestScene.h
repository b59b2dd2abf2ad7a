#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/tween/TweenPosition.h"
#include "progression/DecorationManager.h"
#include "progression/EnchantManager.h"
#include "progression/StageRecordManager.h"
#include "progression/tables/BowlTable.h"
#include "progression/tables/CupTable.h"
#include "progression/tables/DecorationTable.h"
#include "progression/tables/DrinkTable.h"
#include "progression/tables/EnchantEntityTable.h"
#include "shift/CupUI.h"
#include "shift/GuestObject.h"
#include "shift/OrderObject.h"
#include "shift/Recipe.h"
#include "shift/stations/DecorationBowlObject.h"
#include "shift/stations/DecorationDragObject.h"
#include "shift/stations/ElementalObject.h"
#include "shift/stations/RefillObject.h"
#include "widgets/SpriteHeightProgressBar.h"
#include "widgets/vyButton.h"
#include "widgets/vyDragScriptUpdate.h"

#include "StationTestScene.h"

namespace Tollbrook::testing {

// The station table with the decorations on it:
//   1 ice (station, 3 a fill, refill 2 s, 5 gold a unit), 2 heat (station, 2 a fill, no refill-time
//   upgrade); 10 red straw (single picture), 11 blue straw (pieces), both Center; 20 cream topping (Top);
//   1000 candy. Straw, topping and candy bowls hold 4 and refill in 3 s; a straw costs 2 gold a unit.
// Built by hand for the reason the station table is (StationTestScene).
class DecorationTestScene : public StationTestScene {
public:
    static constexpr std::string_view kDecorations =
        "ID\tName_ENG\tDecoType\tFileName\tPositionType\tBowlInnerImageType\tEnchantIdQuantity\t"
        "EnchantIdRefillTime\tPurchasePrice\n"
        "1\tIce\tElemental\tice\tCenter\tNone\t1101\t1102\t5\n"
        "2\tHeat\tElemental\thot\tCenter\tNone\t1201\t0\t5\n"
        "10\tRed straw\tStraw\tstraw_red\tCenter\tSingle\t1110\t1111\t2\n"
        "11\tBlue straw\tStraw\tstraw_blue\tCenter\tMulti\t1110\t1111\t2\n"
        "20\tCream\tTopping\tcream\tTop\tSingle\t1120\t1111\t1\n"
        "1000\tCandy\tCandy\tcandy\tCenter\tSingle\t1130\t1111\t1\n";
    static constexpr std::string_view kBowls =
        "ID\tDecoType\tMaxValue\tEnchant\tBackFileName\tFrontFileName\n"
        "1\tStraw\t4\t0\tbowl_back_straw\tbowl_front_straw\n"
        "2\tTopping\t4\t0\tbowl_back_topping\tbowl_front_topping\n"
        "3\tCandy\t4\t0\tbowl_back_candy\tbowl_front_candy\n";
    static constexpr std::string_view kDecorationEnchants =
        "1101\tIce quantity\t3\tGold\t10\n"
        "1102\tIce refill\t2\tGold\t10\n"
        "1201\tHeat quantity\t2\tGold\t10\n"
        "1110\tStraw quantity\t4\tGold\t10\n"
        "1111\tBowl refill\t3\tGold\t10\n"
        "1120\tTopping quantity\t4\tGold\t10\n"
        "1130\tCandy quantity\t4\tGold\t10\n";

    static constexpr platform::Vector3 kBowlHome{2.0f, -2.6f, 0};
    static constexpr platform::Vector3 kStationHome{3.4f, -2.6f, 0};

    // The station table's reset (StationTestScene) covers the decorations' state too.
    DecorationTestScene() {
        Load<EnchantEntityTable>(std::string(kEnchantEntitys) + std::string(kDecorationEnchants));
        Load<DecorationTable>(kDecorations);
        Load<BowlTable>(kBowls);
        EnchantManager::Instance()->LoadDatas();
        DecorationManager::Instance()->LoadDatas();
    }

    static Decoration& Stock(int id) { return *DecorationManager::Instance()->Get(id); }

    // A bowl as the layout builds it: detector bound to onClick and onDragStart, back, front, single
    // and four piece sprites, count label, refill prompt, and its hidden floating decoration.
    DecorationBowlObject* AddBowl(platform::Vector3 at = kBowlHome) {
        platform::SceneObject* obj = platform::SceneObject::Create("Bowl");
        obj->SetActive(false);
        obj->transform()->position(at);
        obj->AddComponent<platform::BoxCollider2D>()->size({0.8f, 0.6f});
        auto* button = obj->AddComponent<vyButton>();
        auto* bowl = obj->AddComponent<DecorationBowlObject>();
        button->OnClickEvent.emplace_back(bowl, "onClick");
        button->OnDragStartEvent.emplace_back(bowl, "onDragStart");
        bowl->m_backBowlSprite = Sprite("Back", obj);
        bowl->m_frontBowlSprite = Sprite("Front", obj);
        bowl->m_singleMaterialSprite = Sprite("Single", obj);
        for (int i = 0; i < 4; ++i) bowl->m_multiMaterialSprites.emplace_back(Sprite("Piece", obj));
        bowl->m_countTextMesh =
            platform::SceneObject::Create("Count", obj->transform())->AddComponent<platform::TextMesh>();
        bowl->m_debugTextMesh =
            platform::SceneObject::Create("Debug", obj->transform())->AddComponent<platform::TextMesh>();

        platform::SceneObject* prompt = platform::SceneObject::Create("Refill", obj->transform());
        auto* refill = prompt->AddComponent<RefillObject>();
        refill->m_waitObject = platform::SceneObject::Create("Wait", prompt->transform());
        refill->m_refillingObject = platform::SceneObject::Create("Refilling", prompt->transform());
        refill->m_coverSprite = Sprite("Cover", prompt);
        prompt->SetActive(false);
        bowl->m_refillObject = refill;

        platform::SceneObject* floating = platform::SceneObject::Create("FloatingDeco");
        floating->SetActive(false);
        floating->transform()->position(at);
        vyDragScriptUpdate* driver = Driver(*floating);
        driver->isUseOffset = false;
        auto* deco = floating->AddComponent<DecorationDragObject>();
        deco->m_vyDragScriptUpdate = driver;
        deco->m_sprite = floating->AddComponent<platform::SpriteRenderer>();
        bowl->m_decorationDragObject = deco;
        obj->SetActive(true);
        return bowl;
    }

    // An element station as the layout builds it, its detector and driver on the station, its gauge
    // and label; shown and Valid.
    ElementalObject* AddStation(int decorationID, platform::Vector3 at = kStationHome) {
        platform::SceneObject* obj = platform::SceneObject::Create("Station" + std::to_string(decorationID));
        obj->SetActive(false);
        obj->transform()->position(at);
        obj->AddComponent<platform::BoxCollider2D>()->size({0.8f, 0.8f});
        obj->AddComponent<vyButton>();
        vyDragScriptUpdate* driver = Driver(*obj);
        auto* station = obj->AddComponent<ElementalObject>();
        station->DecorationID = decorationID;
        station->m_vyDragScriptUpdate = driver;
        platform::SceneObject* gauge = platform::SceneObject::Create("Gauge", obj->transform());
        station->m_progressBar = gauge->AddComponent<SpriteHeightProgressBar>();
        station->m_progressBar->m_sprite = gauge->AddComponent<platform::SpriteRenderer>();
        station->m_progressBar->m_height = 1.0f;
        station->m_debugTextMesh =
            platform::SceneObject::Create("Debug", obj->transform())->AddComponent<platform::TextMesh>();
        obj->SetActive(true);
        station->SetOriginDepth(0);
        station->Show();
        return station;
    }

    // Shows an open one-layer drink item on the counter cup, as the guest does.
    static void ShowDrinkCup(OrderObject& cup) { CounterGuest::ShowCup(cup, 1, {DrinkTable::GetData(1)}); }

private:
    static vyDragScriptUpdate* Driver(platform::SceneObject& obj) {
        auto* flight = obj.AddComponent<platform::TweenPosition>();
        flight->enabled(false);
        flight->duration(kFlightSec);
        vyDragScriptUpdate* driver = obj.AddComponent<vyDragScriptUpdate>();
        driver->m_tweenPosition = flight;
        return driver;
    }
    static platform::SpriteRenderer* Sprite(std::string_view name, platform::SceneObject* parent) {
        return platform::SceneObject::Create(name, parent->transform())
            ->AddComponent<platform::SpriteRenderer>();
    }
};

}  // namespace Tollbrook::testing
