#pragma once

#include <functional>
#include <memory>

#include "services/PopupData.h"

namespace Tollbrook {

class Town;

// The town a town popup (interior upgrades, quests, boosters) works on.
class TownUpgradePopupData : public PopupData {
public:
    explicit TownUpgradePopupData(std::shared_ptr<Town> owner) : town(std::move(owner)) {}
    std::shared_ptr<Tollbrook::Town> town;
};

class TownQuestPopupData : public PopupData {
public:
    TownQuestPopupData(std::shared_ptr<Town> owner, std::function<void()> onRefesh)
        : town(std::move(owner)), OnRefesh(std::move(onRefesh)) {}
    std::shared_ptr<Tollbrook::Town> town;
    // Run when a quest reward changed what the opener shows.
    std::function<void()> OnRefesh;
};

class BoosterPurchasePopupData : public PopupData {
public:
    BoosterPurchasePopupData(std::shared_ptr<Town> owner, std::function<void()> onRefresh)
        : town(std::move(owner)), OnRefresh(std::move(onRefresh)) {}
    std::shared_ptr<Tollbrook::Town> town;
    // Run after a booster was bought, so the opener shows the new booster state.
    std::function<void()> OnRefresh;
};

// The story page of a newly opened town.
class OutroPopupData : public PopupData {
public:
    explicit OutroPopupData(int townID) : TownID(townID) {}
    int TownID = 0;
};

}  // namespace Tollbrook
