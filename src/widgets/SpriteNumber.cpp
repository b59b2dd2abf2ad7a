/*
 * Splits a non-negative int into decimal digits and gives one to each place sprite. SetValue walks
 * from the highest place down, so it can tell leading zeros from inner ones, and deactivates the
 * objects of the leading ones.
 */
#include "widgets/SpriteNumber.h"

#include <array>

#include "platform/base/Formatter.h"
#include "platform/core/SceneObject.h"
#include "widgets/AlignTools.h"

namespace Tollbrook {

namespace {
constexpr std::array<int, 10> kPowersOfTen = {1,      10,      100,      1000,      10000,
                                              100000, 1000000, 10000000, 100000000, 1000000000};

// The digit of place i; places beyond the range of int hold 0.
int DigitAt(int v, size_t place) {
    // For v = 507 and place 1, 507 / 10 is 50 and 50 % 10 gives 0.
    return place < kPowersOfTen.size() ? (v / kPowersOfTen[place]) % 10 : 0;
}
}  // namespace

void SpriteNumber::SetValue(int v) {
    // A negative value has no sprites to show ("num_-3"): keep the last one.
    if (v < 0) return;
    bool leading = true;
    for (size_t i = numberSprite.size(); i-- > 0;) {
        const int digit = DigitAt(v, i);
        // On four places 507 hides place 3; the 5 then ends the leading run, so the 0 after it
        // shows. Place 0 always ends it, so 0 reads "0". This runs before the null check, so a
        // missing sprite's digit counts too.
        if (digit != 0 || i == 0) leading = false;
        platform::UISprite* sprite = numberSprite[i].get();
        if (!sprite) continue;
        if (leading) {
            sprite->sceneObject()->SetActive(false);
            continue;
        }
        sprite->sceneObject()->SetActive(true);
        sprite->spriteName(platform::Formatter::Format(imgName, digit));
    }
    for (const platform::Ref<AlignTools>& tools : alignTools)
        if (AlignTools* t = tools.get()) t->SetAllign();
}

void SpriteNumber::SetAlpha(float v) {
    const float alpha = v < 0 ? 0.0f : (v > 1 ? 1.0f : v);
    for (const platform::Ref<platform::UISprite>& ref : numberSprite)
        if (platform::UISprite* sprite = ref.get(); sprite && sprite->sceneObject()->activeSelf())
            sprite->alpha(alpha);
}

}  // namespace Tollbrook
