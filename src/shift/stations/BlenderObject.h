#pragma once

#include <vector>

#include "platform/anim/ParticleSystem.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/tween/TweenColor.h"
#include "platform/tween/TweenPosition.h"
#include "platform/tween/TweenRotation.h"
#include "progression/tables/DrinkData.h"
#include "progression/tables/MaterialData.h"
#include "shift/stations/BaseDragObject.h"
#include "widgets/GrowingSpriteHeight.h"

namespace Tollbrook {

class BasketObject;
class CupUI;

// The blender station: turns the fruit dropped in from the baskets into a drink, mixing for the fruit's
// mixing time, then pours it as one layer into a guest's counter cup, onto a free cookie frame, or into
// the trash. A ready blender takes a further fruit and then holds the drink of all its fruit together.
class BlenderObject : public BaseDragObject {
public:
    BlenderObject();

    // Set in the scene; each may be missing.
    // The visible root, switched by SetVisible.
    platform::Ref<platform::SceneObject> m_rootObject;
    // Where a basket stands when it pours fruit in.
    platform::Ref<platform::Transform> BasketPourTransform;
    // The drink level in the jug.
    platform::Ref<GrowingSpriteHeight> m_growingSpriteHeight;
    // The swirl shown while mixing, recoloured towards the drink and spun.
    platform::Ref<platform::SpriteRenderer> m_blendingSprite;
    platform::Ref<platform::TweenColor> m_blendingTweenColor;
    platform::Ref<platform::TweenRotation> m_blendingTweenRoatation;
    // The fruit falling into the jug; the fall's end is bound to FinishedDropFruit.
    platform::Ref<platform::SpriteRenderer> m_dropFruitSprite;
    platform::Ref<platform::TweenPosition> m_dropFruitTweenPosition;
    // The tilt when pouring; its end is bound to FinishedTweeenRotation.
    platform::Ref<platform::TweenRotation> m_pourAnimationTweener;
    platform::Ref<platform::ParticleSystem> m_completeParticle;
    // Development label with the mixing seconds and the drink's sale value.
    platform::Ref<platform::TextMesh> m_debugText;
    // Whether the last drop was taken by a target.
    bool isDragEndSuccess = false;

    // The drink in the jug; nullptr when empty.
    const DrinkData* CurrentDrinkData() const { return m_currentDrinkData; }

    // Shows or hides the root; nothing without one.
    void SetVisible(bool b);
    // Offers the basket's fruit: true when the blender took it and started mixing. Only an idle or ready
    // blender (Valid) takes fruit, and only fruit that makes a drink with what is in the jug.
    [[nodiscard]] bool Blending(BasketObject* basket);
    // The drink the jug's fruit plus this one makes (in any order of adding), or nullptr.
    [[nodiscard]] const DrinkData* blendingMaterial(const MaterialData* material) const;
    // Mixing ends after `delay` seconds of game time.
    void completeBlending(float delay);
    void FinishedDropFruit();
    // End of a pour: the jug is empty and the blender flies home half a second later.
    void FinishedTweeenRotation();

    void onStartDrag(vyDragScriptUpdate* widget) override;
    void onEndDrag(vyDragScriptUpdate* widget, const std::vector<platform::SceneObject*>& targets) override;
    void onEndMove(vyDragScriptUpdate* widget) override;

private:
    platform::Routine CompleteBlendingRoutine(float delay);
    // Pours one layer into the cup, or flies home with the drink when the cup is full or has no pour point.
    void pour(CupUI* cup);
    void PlayPour(platform::Vector3 pt);
    // The trash's clean effect is over.
    void FinishedClean();
    // Hides the level and whitens the level and the swirl; the drink is gone.
    void EmptyJug();
    void ShowDebugText(float mixSeconds);

    const DrinkData* m_currentDrinkData = nullptr;
};

}  // namespace Tollbrook
