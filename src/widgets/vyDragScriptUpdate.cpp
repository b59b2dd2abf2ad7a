#include "widgets/vyDragScriptUpdate.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/core/Camera.h"
#include "platform/core/Input.h"
#include "platform/physics/Physics2D.h"
#include "widgets/vyButton.h"

namespace Tollbrook {

using platform::Input;
using platform::Vector3;

platform::Ref<vyDragScriptUpdate> vyDragScriptUpdate::SelectDragScript;

vyDragScriptUpdate::vyDragScriptUpdate() {
    Method("onPress", &vyDragScriptUpdate::onPress);
    Method("onRelease", &vyDragScriptUpdate::onRelease);
    Method("Play", &vyDragScriptUpdate::Play);
    Method("End", &vyDragScriptUpdate::End);
    Method("Clear", &vyDragScriptUpdate::Clear);
    Method("DispositionOriginPosition", &vyDragScriptUpdate::DispositionOriginPosition);
    Method("MoveOriginPosition", &vyDragScriptUpdate::MoveOriginPosition);
    Method("finishedMove", &vyDragScriptUpdate::finishedMove);
}

void vyDragScriptUpdate::Awake() {
    // Bound by name, so a destroyed driver is skipped rather than called.
    if (vyButton* button = GetComponent<vyButton>()) {
        button->OnDragStartEvent.emplace_back(this, "onPress");
        button->OnDragEndEvent.emplace_back(this, "onRelease");
    }
    if (m_tweenPosition) {
        m_tweenPosition->worldSpace(true);
        m_tweenPosition->AddOnFinished(this, [this] { finishedMove(); });
    }
}

void vyDragScriptUpdate::Start() {
    m_originWorldPosition = cacheTransform()->position();
}

void vyDragScriptUpdate::onPress() {
    platform::Log::Info("onPress");
    platform::Log::Info(cacheSceneObject()->name());
    if (SelectDragScript || mStatus != CommonStatus::Valid) return;
    SelectDragScript = this;
    if (const platform::Camera* camera = platform::Camera::main()) {
        scrSpace = camera->WorldToScreenPoint(cacheTransform()->position());
        scrSpace.z = kDragScreenDepth;
    }
    Play();
}

void vyDragScriptUpdate::onRelease() {
    if (mStatus == CommonStatus::Play) End();
}

void vyDragScriptUpdate::Play() {
    mStatus = CommonStatus::Play;
    if (const platform::Camera* camera = platform::Camera::main()) {
        const Vector3 pointer = Input::pointerPosition();
        if (isUseOffset)
            offset =
                cacheTransform()->position() - camera->ScreenToWorldPoint({pointer.x, pointer.y, scrSpace.z});
        // The follow step of this frame adds the offset, when it runs after this call.
        cacheTransform()->position(camera->ScreenToWorldPoint({pointer.x, pointer.y, 0}));
    }
    if (OnStartDrag) OnStartDrag(this);
}

bool vyDragScriptUpdate::IsIgnored(const platform::SceneObject* obj) const {
    return std::any_of(m_ignoreObjects.begin(), m_ignoreObjects.end(),
                       [obj](const platform::Ref<platform::SceneObject>& o) { return o.get() == obj; });
}

void vyDragScriptUpdate::End() {
    mStatus = CommonStatus::Use;
    SelectDragScript.reset();

    std::vector<platform::SceneObject*> targets;
    if (const platform::Camera* camera = platform::Camera::main()) {
        const Vector3 world = camera->ScreenToWorldPoint(Input::pointerPosition());
        const platform::SceneObject* own = cacheSceneObject();
        for (platform::Collider2D* hit : platform::Physics2D::OverlapPointAll({world.x, world.y})) {
            if (!hit) continue;
            platform::SceneObject* obj = hit->sceneObject();
            if (obj == own || !obj->CompareTag(kDropTargetTag) || IsIgnored(obj)) continue;
            targets.push_back(obj);
        }
    }
    if (OnEndDrag) OnEndDrag(this, targets);
}

void vyDragScriptUpdate::Clear() {
    SelectDragScript.reset();
    mStatus = CommonStatus::Valid;
}

void vyDragScriptUpdate::SetOriginWorldPosition(Vector3 pt) {
    m_originWorldPosition = pt;
}

void vyDragScriptUpdate::DispositionOriginPosition() {
    if (m_tweenPosition) m_tweenPosition->ResetToBeginning();
    cacheTransform()->position(m_originWorldPosition);
}

void vyDragScriptUpdate::MoveOriginPosition() {
    mStatus = CommonStatus::Move;
    if (!m_tweenPosition) return;
    m_tweenPosition->from(cacheTransform()->position());
    m_tweenPosition->to(m_originWorldPosition);
    m_tweenPosition->ResetToBeginning();
    m_tweenPosition->PlayForward();
}

void vyDragScriptUpdate::finishedMove() {
    Clear();
    if (OnEndMove) OnEndMove(this);
}

void vyDragScriptUpdate::Update() {
    if (!Input::GetPointer() || mStatus != CommonStatus::Play) return;
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return;
    // The pointer it tests, not the first touch: a device without touches has no touch 0.
    const Vector3 pointer = Input::pointerPosition();
    cacheTransform()->position(camera->ScreenToWorldPoint({pointer.x, pointer.y, scrSpace.z}) + offset);
}

void vyDragScriptUpdate::Abandon() {
    if (SelectDragScript == this) SelectDragScript.reset();
    MoveOriginPosition();
}

void vyDragScriptUpdate::LateUpdate() {
    // Every drag end arrives during Update (the detector's, or an owner's own End). A drag still playing
    // after the release lost its end: its collider was switched off, or it was let go near the press
    // point but off the object. Without this it would keep the lock and follow the next press.
    if (mStatus == CommonStatus::Play && Input::GetPointerUp()) Abandon();
}

void vyDragScriptUpdate::OnDisable() {
    // Hiding a dragged object stops its frame steps and so its release; the flight home resumes when it
    // is shown again.
    if (mStatus == CommonStatus::Play && alive()) Abandon();
}

}  // namespace Tollbrook
