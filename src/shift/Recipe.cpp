/*
 * Draws one ordered item from a recipe row, judges what was served against it, works out its
 * price, level and patience, and books the sale. The constructors fix the food kind, and the later
 * sums and bookings branch on it to read either the drinks or the side dish, while decorations are
 * treated alike for both. Table rows are held as plain pointers and compared by pointer or id, so
 * they have to outlive the item. Complete is the last step, once the item has been served.
 */
#include "shift/Recipe.h"

#include <memory>
#include <string_view>

#include "platform/base/Formatter.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "progression/EnchantManager.h"
#include "progression/StageRecordManager.h"
#include "progression/tables/CupTable.h"
#include "progression/tables/DecorationTable.h"
#include "progression/tables/DrinkTable.h"
#include "progression/tables/MaterialTable.h"
#include "progression/tables/SideDishTable.h"
#include "shift/OrderPick.h"
#include "shift/ShiftLog.h"
#include "shift/SideDishUI.h"

namespace Tollbrook {

namespace {

using platform::Numbers;

// A generated multi-layer drink gives up after this many draws across its layers.
constexpr int kMaxLayerDraws = 100;
// Patience an upgraded mixing or cooking time brings on top of the time itself.
constexpr float kMakingTimeMargin = 3.0f;

std::shared_ptr<EnchantEntity> Upgrade(int32_t id) {
    return EnchantManager::Instance()->Get(id);
}

// The smallest integer not below the value.
int32_t CeilToInt(float value) {
    return Numbers::TruncateToInt32(Numbers::Ceil(value));
}

// What an item's upgraded sale value adds to the price; nothing without the row or its upgrade record.
int32_t SalePrice(const QBEnchantEntity* row) {
    if (!row) return 0;
    const std::shared_ptr<EnchantEntity> sale = Upgrade(row->EnchantIdPriceSale());
    // Rounds up per row, not on the total: two values of 1.2 add 2 each, so 4 rather than 3.
    return sale ? CeilToInt(sale->Value()) : 0;
}

void Book(AchievementType type, int32_t targetID) {
    StageRecordManager::Instance()->AddAchievementValue(type, 1, targetID);
}

void Book(StageRecordType type, int32_t value) {
    StageRecordManager::Instance()->AddStageRecord(type, value);
}

template <class Row>
void AppendIds(std::string& text, const std::vector<const Row*>& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) text += "/ ";
        text += platform::Formatter::Format("{0}", rows[i]->id());
    }
}

}  // namespace

Recipe::Recipe(Tollbrook::FoodType foodType, int level, const Tollbrook::RecipeData* recipeData, bool isFixed)
    : m_foodType(foodType), m_recipeData(recipeData) {
    (void)level;
    // Without a row nothing is drawn and Status keeps its initial value.
    if (!m_recipeData) return;
    if (m_foodType == Tollbrook::FoodType::SideDish) {
        BuildSideDish();
    } else if (m_foodType == Tollbrook::FoodType::Drink) {
        // A drink whose layers could not be drawn stays in None.
        if (!BuildDrink(isFixed)) return;
    }
    // Also reached when no side dish or cup was found, so Play means that the draw ran to its end,
    // not that the item has content. UnservableReason tests for the missing row separately.
    Status = CommonStatus::Play;
}

Recipe::Recipe(const Tollbrook::SideDishData* sideDishData)
    : Status(CommonStatus::Play), SideDishData(sideDishData), m_foodType(Tollbrook::FoodType::SideDish) {}

// Takes the layers as given; they are not compared with the cup's layer count here.
Recipe::Recipe(Tollbrook::FoodType foodType, const Tollbrook::CupData* cupData,
               std::vector<const Tollbrook::DrinkData*> drinks)
    : Status(CommonStatus::Play), Drinks(std::move(drinks)), m_foodType(foodType), m_cupData(cupData) {}

void Recipe::BuildSideDish() {
    const std::span<const int> ids = OrderPick::Of(m_recipeData->SideDishIDs());
    // A row without side dishes leaves the item without one.
    if (!ids.empty()) {
        // The index is drawn without rates, unlike the weighted cup and drink picks.
        const int index = platform::Random::Range(0, static_cast<int>(ids.size()));
        SideDishData = SideDishTable::GetData(ids[static_cast<size_t>(index)]);
    }
    AddDecorations(m_recipeData->SideDishDecos(), m_recipeData->SideDishDecoRates());
}

bool Recipe::BuildDrink(bool isFixed) {
    // The pick is -1 when no cup rate is above 0. Without a cup row the layers are skipped, yet
    // decorations are still drawn and the build counts as done.
    m_cupData = CupTable::GetData(
        OrderPick::ID(OrderPick::Of(m_recipeData->CupIDs()), OrderPick::Of(m_recipeData->CupRates())));
    if (m_cupData) {
        // A fixed order takes the listed drinks in their own order and ignores the rates. Ids
        // without a row are dropped, so the number of drinks can differ from the cup's layers.
        if (isFixed) {
            for (int id : OrderPick::Of(m_recipeData->DrinkIDs()))
                if (const Tollbrook::DrinkData* drink = DrinkTable::GetData(id)) Drinks.push_back(drink);
        } else {
            const std::span<const int> ids = OrderPick::Of(m_recipeData->DrinkIDs());
            const std::span<const float> rates = OrderPick::Of(m_recipeData->DrinkRates());
            // Counted across the whole cup, not per layer. With a single drink in the list and a
            // cup of 2 layers, the first draw fills layer one, the other 99 repeat it, and the
            // build then returns false with one layer kept. Without this limit such a row would
            // loop forever.
            int draws = 0;
            for (int layer = 0; layer < m_cupData->Layer(); ++layer) {
                // Redraw until the layer differs from the one below it; a draw without a row is drawn again.
                do {
                    // Keeps the layers so far, without decorations.
                    if (draws == kMaxLayerDraws) return false;
                    ++draws;
                    m_drinkData = DrinkTable::GetData(OrderPick::ID(ids, rates));
                } while (!m_drinkData || m_drinkData == m_preDrinkData);
                Drinks.push_back(m_drinkData);
                // Remembers just the layer below, so drinks 1, 2, 1 can be drawn for three layers
                // while 1, 1, 2 cannot.
                m_preDrinkData = m_drinkData;
            }
        }
    }
    AddDecorations(m_recipeData->DrinkDecoIDs(), m_recipeData->DrinkDecoRates());
    return true;
}

void Recipe::AddDecorations(const std::optional<std::vector<std::vector<int>>>& ids,
                            const std::optional<std::vector<std::vector<float>>>& rates) {
    if (!ids || ids->empty()) return;
    // Stands in for an absent rate column. Being a named object of the same type, it lets the
    // conditional below yield a reference instead of copying the rates.
    static const std::vector<std::vector<float>> kNoRates;
    for (int id : Util::RandomIDs(*ids, rates ? *rates : kNoRates))
        if (const Tollbrook::DecorationData* deco = DecorationTable::GetData(id)) Decorations.push_back(deco);
}

std::string Recipe::ToListString() const {
    std::string text;
    if (!Drinks.empty()) {
        text += "Dirnks: ";
        AppendIds(text, Drinks);
    }
    if (SideDishData) {
        text += "SideDish: ";
        text += SideDishData->name();
    }
    if (!Decorations.empty()) {
        text += " Decorations: ";
        AppendIds(text, Decorations);
    }
    text += "\n";
    return text;
}

// Compares layer by layer, so the same drinks in another order are a wrong answer. A missing drink
// on either side never matches, not even another missing one, although both are logged as -1.
bool Recipe::EqualsDrinks(const std::vector<const Tollbrook::DrinkData*>& drinks) const {
    LogInfo("EqualsDrinks_DrinkCount: {0} {1}", Drinks.size(), drinks.size());
    if (Drinks.size() != drinks.size()) return false;
    for (size_t i = 0; i < Drinks.size(); ++i) {
        const int ordered = Drinks[i] ? Drinks[i]->id() : -1;
        const int served = drinks[i] ? drinks[i]->id() : -1;
        const bool equal = Drinks[i] && drinks[i] && ordered == served;
        LogInfo("Index:{0}, id:{1}, id:{2}, Equal:{3}", i, ordered, served, equal);
        if (!equal) return false;
    }
    return true;
}

float Recipe::GetOrderScale() const {
    if (m_foodType == Tollbrook::FoodType::Drink) return m_cupData ? m_cupData->OrderScale() : 1.0f;
    return SideDishData ? SideDishData->OrderScale() : 1.0f;
}

// Compares row pointers, so the served dish must come from the same table row. Null never matches,
// which also means an item without a side dish cannot be answered.
bool Recipe::EqualsSideDish(const Tollbrook::SideDishData* data) const {
    return data && data == SideDishData;
}

// The order of decorations does not matter: ordered 3, 5 matches served 5, 3. Equal sizes plus
// finding each ordered id amount to a full comparison as long as no decoration is ordered twice, a
// rule UnservableReason checks. Two empty lists match, but a null list does not.
bool Recipe::EqualsDecos(const std::vector<const Tollbrook::DecorationData*>* decos) const {
    if (!decos) {
        platform::Log::Info("Not Decos");
        return false;
    }
    LogInfo("EqualsDecos_Count  {0} {1}", Decorations.size(), decos->size());
    if (Decorations.size() != decos->size()) return false;
    for (const Tollbrook::DecorationData* ordered : Decorations) {
        bool found = false;
        for (const Tollbrook::DecorationData* served : *decos) {
            if (!ordered || !served) continue;
            LogInfo("Deco Ids, {0} {1}", ordered->id(), served->id());
            if (ordered->id() == served->id()) {
                found = true;
                break;
            }
        }
        if (!found) return false;
    }
    return true;
}

bool Recipe::isDecoration(DecoType type) const {
    for (const Tollbrook::DecorationData* deco : Decorations)
        if (deco && deco->DecoType() == type) return true;
    return false;
}

bool Recipe::isAnswerSideDish(const SideDishUI* sideDish) const {
    if (!sideDish) return false;
    // Both halves must hold: the right dish with a missing or extra decoration is still a wrong
    // answer.
    return EqualsSideDish(sideDish->GetSideDishData()) && EqualsDecos(&sideDish->Decorations());
}

int32_t Recipe::GetPrice() const {
    int32_t price = -1;
    if (m_foodType == Tollbrook::FoodType::Drink) {
        // A drink is valued through its fruits, not through the drink row. A fruit used in two
        // layers counts twice.
        for (const Tollbrook::DrinkData* drink : Drinks) {
            if (!drink) continue;
            for (int material : OrderPick::Of(drink->Materials()))
                price = Numbers::WrapAdd(price, SalePrice(MaterialTable::GetData(material)));
        }
    } else if (SideDishData) {
        // A side dish brings two amounts, its own and that of the material it is made from; either
        // adds 0 without an upgrade record.
        price = Numbers::WrapAdd(price, SalePrice(SideDishData));
        price = Numbers::WrapAdd(price, SalePrice(MaterialTable::GetData(SideDishData->MaterialID())));
    }
    for (const Tollbrook::DecorationData* deco : Decorations)
        price = Numbers::WrapAdd(price, SalePrice(deco));
    return price;
}

// Adds up the levels of the layers, or takes that of the side dish, then adds the decorations.
// Missing rows add nothing.
int32_t Recipe::GetLevel() const {
    int32_t level = 0;
    if (m_foodType == Tollbrook::FoodType::Drink) {
        for (const Tollbrook::DrinkData* drink : Drinks)
            if (drink) level = Numbers::WrapAdd(level, drink->Level());
    } else if (SideDishData) {
        level = SideDishData->Level();
    }
    for (const Tollbrook::DecorationData* deco : Decorations)
        if (deco) level = Numbers::WrapAdd(level, deco->Level());
    return level;
}

float Recipe::GetOrderTimeSec() const {
    float time = 0;
    if (m_foodType == Tollbrook::FoodType::Drink) {
        for (const Tollbrook::DrinkData* drink : Drinks) {
            if (!drink) continue;
            for (int id : OrderPick::Of(drink->Materials())) {
                const MaterialData* material = MaterialTable::GetData(id);
                if (!material) continue;
                // The margin is added per fruit, so mixing times of 2 and 4 give 2 + 3 + 4 + 3 =
                // 12 seconds. A fruit without an upgrade record adds neither its time nor the
                // margin.
                if (const std::shared_ptr<EnchantEntity> mix = Upgrade(material->EnchantIdMixTime()))
                    time += mix->Value() + kMakingTimeMargin;
            }
        }
    } else if (SideDishData) {
        // Here the margin comes once: a cooking time of 5 with 2 extra gives 5 + 3 + 2 = 10
        // seconds. The extra time still counts when the upgrade record is missing.
        const std::shared_ptr<EnchantEntity> cooking = Upgrade(SideDishData->EnchantIdRefillTime());
        time = cooking ? cooking->Value() + kMakingTimeMargin : 0.0f;
        time += static_cast<float>(SideDishData->ExtraOrderTime());
    }
    for (const Tollbrook::DecorationData* deco : Decorations)
        if (deco) time += deco->OrderTime();
    return time;
}

// Status is not tested on the way in, so a second call would book the same sale again; call it
// once per served item.
void Recipe::Complete() {
    Status = CommonStatus::Complete;
    for (const Tollbrook::DecorationData* deco : Decorations) {
        if (!deco) continue;
        // Straws and toppings are booked with target 0, without telling their ids apart, while an
        // Elemental decoration passes its own id. Candy books nothing.
        switch (deco->DecoType()) {
            case DecoType::Straw:
                Book(AchievementType::SellStraw, 0);
                break;
            case DecoType::Topping:
                Book(AchievementType::SellJelly, 0);
                break;
            case DecoType::Elemental:
                Book(AchievementType::UseDecoration, deco->id());
                break;
            case DecoType::Candy:
                break;
        }
    }
    Book(StageRecordType::SuccessSellFood, 1);
    if (m_foodType == Tollbrook::FoodType::SideDish) {
        Book(StageRecordType::SuccessSideOrder, 1);
        if (SideDishData) {
            // Books the achievement of the dish's own kind; the general side-dish achievement
            // after the switch follows for any kind, so a cookie raises both.
            switch (SideDishData->SideDishType()) {
                case SideDishType::Icecream:
                    Book(AchievementType::SellIcecream, SideDishData->id());
                    break;
                case SideDishType::Cookie:
                    Book(AchievementType::SellCookie, SideDishData->id());
                    break;
                case SideDishType::Tanghuru:
                    Book(AchievementType::SellTanghuru, SideDishData->id());
                    break;
                case SideDishType::None:
                    break;
            }
            Book(AchievementType::SellSideDish, SideDishData->id());
        }
    } else if (m_foodType == Tollbrook::FoodType::Drink) {
        // One booking per layer, against one drink order for the whole cup: a drink of 3 layers
        // raises SellDrink three times and SuccessDrinkOrder once.
        for (const Tollbrook::DrinkData* drink : Drinks)
            if (drink) Book(AchievementType::SellDrink, drink->id());
        Book(StageRecordType::SuccessDrinkOrder, 1);
    }
    // Adds the number of decorations of whatever kind, which is 0 for a plain item.
    Book(StageRecordType::SuccessTopping, static_cast<int32_t>(Decorations.size()));
}

}  // namespace Tollbrook
