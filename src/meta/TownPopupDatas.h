#pragma once

#include <functional>
#include <memory>

#include "services/PopupData.h"

namespace Tollbrook {

class Town;

// The town whose interior the town upgrade popup shows.
class TownUpgradePopupData : public PopupData {
public:
    explicit TownUpgradePopupData(std::shared_ptr<Tollbrook::Town> town) : Town(std::move(town)) {}
    std::shared_ptr<Tollbrook::Town> Town;
};

// The town whose records and quests the town quest popup shows.
class TownQuestPopupData : public PopupData {
public:
    TownQuestPopupData(std::shared_ptr<Tollbrook::Town> town, std::function<void()> onRefresh)
        : Town(std::move(town)), OnRefesh(std::move(onRefresh)) {}
    std::shared_ptr<Tollbrook::Town> Town;
    // Run after every claimed quest reward, so the opener redraws its progress and badge; may be empty.
    std::function<void()> OnRefesh;
};

// The story page of a newly opened town.
class OutroPopupData : public PopupData {
public:
    explicit OutroPopupData(int townID) : TownID(townID) {}
    int TownID = 0;
};

}  // namespace Tollbrook
