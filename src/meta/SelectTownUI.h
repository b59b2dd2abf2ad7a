#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/TBBehaviour.h"
#include "meta/SelectTownObject.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "services/ParticleSystems.h"

namespace Tollbrook {

class Town;

// The lobby's ring of seven towns: the centred one at full size, the others smaller, turned one town per
// arrow press. The lobby learns the new centre when the first moving item arrives.
class SelectTownUI : public TBBehaviour {
public:
    static constexpr int kCount = 7;
    static constexpr float INTERVAL = 515.0f;
    static constexpr float kUnselectedScale = 0.7f;

    SelectTownUI();

    platform::Event<std::shared_ptr<Town>> OnSelectTown;

    // Set in the layout: item i shows town id i + 1.
    std::vector<platform::Ref<SelectTownObject>> m_objects;
    platform::Ref<ParticleSystems> m_buyParticle;

    void Init(int firstIndex);
    void Refresh();
    void ShowBuyEffect();
    SelectTownObject* GetCenterSelectTownObject() const;
    SelectTownObject* GetSelectTownObject(int id) const;

    void onClickLeft();
    void onClickRight();

    int pivot() const { return m_pivot; }
    int centerID() const { return m_ids[static_cast<size_t>(m_pivot)]; }
    // The x of a town id's place on the ring around the current centre.
    float PositionXOf(int id) const;

private:
    int OffsetOf(int id) const;
    void setTrans(int previousID);
    void PlayScales();
    void OnFinishTweenPosition();

    std::array<int32_t, kCount> m_ids{1, 2, 3, 4, 5, 6, 7};
    std::array<float, kCount> m_positionX{
        0, INTERVAL, 2 * INTERVAL, 3 * INTERVAL, -3 * INTERVAL, -2 * INTERVAL, -INTERVAL};
    int32_t m_pivot = 0;
    bool m_isFirstTweenCallback = true;
};

}  // namespace Tollbrook
