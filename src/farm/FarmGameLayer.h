#pragma once

#include <string_view>
#include <vector>

#include "farm/FieldObject.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace Tollbrook {

// The farm scene: its music, the eight field views bound to the fields, the collection book on the first
// visit.
class FarmGameLayer : public platform::Behaviour {
public:
    static constexpr std::string_view kMusic = "bgm_farm";
    // The book's farm tab.
    static constexpr int kCollectTab = 3;

    // View i shows field index i.
    std::vector<platform::Ref<FieldObject>> m_fieldObjcets;

protected:
    void Start() override;
};

}  // namespace Tollbrook
