#pragma once

#include <cstdint>

#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/UISprite.h"

namespace Tollbrook {

// A small two-colour drink icon of the 2D UI, coloured like the drink in a blender.
class BlenderUI : public TBBehaviour {
public:
    // Set in the template.
    platform::Ref<platform::UISprite> m_topSprite;
    platform::Ref<platform::UISprite> m_bottomSprite;
    int32_t DrinkID = 0;

protected:
    void Start() override;
};

}  // namespace Tollbrook
