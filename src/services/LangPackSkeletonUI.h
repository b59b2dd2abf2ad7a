#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"

namespace Tollbrook {

// Shows the skin of the current language on the skeletal animation of its object.
class LangPackSkeletonUI : public platform::Behaviour {
public:
    LangPackSkeletonUI();

    // Skin names by language number, set by the layout; an entry may be missing.
    std::vector<std::optional<std::string>> skinNames;

    void value(std::string_view skinName);
    void OnChangeLang();
    // The current language's skin, or "default".
    std::string GetSkinName() const;

protected:
    void OnEnable() override;
    void Start() override;

private:
    bool mStarted = false;
};

}  // namespace Tollbrook
