#pragma once

#include <functional>
#include <vector>

#include "foundation/TBBehaviour.h"
#include "platform/base/Vector.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/TweenPosition.h"
#include "widgets/CommonStatus.h"

namespace Tollbrook {

// Drag driver of a world object: follows its detector's drag start and end, holds the one-drag lock,
// keeps the object under the pointer, hands the drop targets to its owner and flies the object home.
// What a drop means is the owner's business, told through the three callbacks.
class vyDragScriptUpdate : public TBBehaviour {
public:
    static constexpr const char* kDropTargetTag = "ValidDragEndObject";
    // Screen depth at which the pointer becomes a world point while dragging.
    static constexpr float kDragScreenDepth = -10.0f;

    using DragCallback = std::function<void(vyDragScriptUpdate*)>;
    using DropCallback = std::function<void(vyDragScriptUpdate*, const std::vector<platform::SceneObject*>&)>;

    vyDragScriptUpdate();

    bool isUseOffset = true;
    // Set by the owner, one each; an empty one is skipped.
    DragCallback OnStartDrag;
    DropCallback OnEndDrag;
    DragCallback OnEndMove;
    // Owners read and write it directly.
    CommonStatus mStatus = CommonStatus::Cache;
    // The flight home; duration and curve are layout data.
    platform::Ref<platform::TweenPosition> m_tweenPosition;
    // Never reported as drop targets; filled by the layout.
    std::vector<platform::Ref<platform::SceneObject>> m_ignoreObjects;
    platform::Vector3 scrSpace;
    platform::Vector3 offset;
    platform::Vector3 m_originWorldPosition;

    // The driver whose object is being dragged; a destroyed one reads as none.
    static platform::Ref<vyDragScriptUpdate> SelectDragScript;

    void onPress();
    void onRelease();
    void Play();
    void End();
    void Clear();
    void SetOriginWorldPosition(platform::Vector3 pt);
    void DispositionOriginPosition();
    void MoveOriginPosition();
    void finishedMove();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    bool IsIgnored(const platform::SceneObject* obj) const;
    // A drag that lost its detector's drag end: frees the lock and sends the object home.
    void Abandon();
};

}  // namespace Tollbrook
