#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"

namespace platform {

// A 2D collider on its object's layer. Shapes follow the object's world position, z rotation and scale.
class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    Vector2 offset() const { return m_offset; }
    void offset(Vector2 o) { m_offset = o; }
    bool isTrigger() const { return m_trigger; }
    void isTrigger(bool t) { m_trigger = t; }

    // Whether the world point lies inside the shape (edges included).
    virtual bool OverlapPoint(Vector2 worldPoint) const = 0;
    // Disabled colliders and colliders on inactive or destroyed objects are never hit.
    bool hittable() const;

    // Every collider in creation order (the physics queries walk it).
    static const std::vector<Collider2D*>& all();

protected:
    Collider2D();
    void OnComponentDestroyed() override;

private:
    Vector2 m_offset;
    bool m_trigger = false;
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return m_size; }
    void size(Vector2 s) { m_size = s; }
    bool OverlapPoint(Vector2 worldPoint) const override;

private:
    Vector2 m_size = Vector2::one();
};

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return m_radius; }
    void radius(float r) { m_radius = r; }
    bool OverlapPoint(Vector2 worldPoint) const override;

private:
    float m_radius = 0.5f;
};

}  // namespace platform
