/*
 * Switches the pieces of a settled guest's coin pile on or off; every Show sets each picture anew,
 * so nothing lingers from an earlier pile.
 */
#include "shift/GuestRewardCoinObject.h"

#include <cstddef>

#include "platform/core/SceneObject.h"
#include "services/SoundManager.h"

namespace Tollbrook {

namespace {

// A picture shows and pops in again, or hides.
void ShowPicture(const platform::Ref<platform::UITweener>& tween, bool shown) {
    if (!tween) return;
    tween->sceneObject()->SetActive(shown);
    if (!shown) return;
    tween->ResetToBeginning();
    tween->PlayForward();
}

// Counts 2 over three pictures show the first two and hide the third. A count above the row's size
// shows the whole row; zero or less hides it.
void ShowRow(const std::vector<platform::Ref<platform::UITweener>>& tweens, int count) {
    for (size_t i = 0; i < tweens.size(); ++i)
        ShowPicture(tweens[i], count > 0 && i < static_cast<size_t>(count));
}

}  // namespace

void GuestRewardCoinObject::Show(int gold, int silver, int starGem) {
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySound(SoundType::effect, "coin", false);
    cacheSceneObject()->SetActive(true);
    ShowRow(m_goldCoinTweeners, gold);
    ShowRow(m_silverCoinTweeners, silver);
    ShowPicture(m_starGemTweener, starGem > 0);
}

void GuestRewardCoinObject::Hide() {
    cacheSceneObject()->SetActive(false);
}

}  // namespace Tollbrook
