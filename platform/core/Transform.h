#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/Component.h"

namespace platform {

// Position, rotation and scale of a scene object and its place in the hierarchy. Rotation is an Euler
// triple in degrees; only z turns positions, which is all a 2D game needs.
class Transform final : public Component {
public:
    Vector3 localPosition() const { return m_localPosition; }
    void localPosition(Vector3 p) { m_localPosition = p; }
    Vector3 localEulerAngles() const { return m_localEuler; }
    void localEulerAngles(Vector3 e) { m_localEuler = e; }
    Vector3 localScale() const { return m_localScale; }
    void localScale(Vector3 s) { m_localScale = s; }

    Vector3 position() const;
    void position(Vector3 worldPosition);
    // Rotation about z in world space (the sum of the chain's z angles).
    float worldRotationZ() const;
    Vector3 lossyScale() const;

    // Converts between this transform's local space and world space.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* parent() const { return m_parent; }
    // Keeping the world pose rewrites the local pose so the object stays where it is on screen.
    void SetParent(Transform* parent, bool keepWorld = true);
    int childCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int i) const;
    const std::vector<Transform*>& children() const { return m_children; }
    int GetSiblingIndex() const;
    void SetAsLastSibling();
    Transform* Find(std::string_view childName) const;
    Transform* root();
    bool IsChildOf(const Transform* ancestor) const;

private:
    friend class SceneObject;
    friend class World;
    Transform() = default;

    Vector3 m_localPosition;
    Vector3 m_localEuler;
    Vector3 m_localScale = Vector3::one();
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
};

}  // namespace platform
