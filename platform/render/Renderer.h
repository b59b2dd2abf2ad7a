#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/render/Material.h"

namespace platform {

// Base of everything drawn in the world (sprites, text, meshes, skeletons, particles). It keeps the
// drawing state a front end needs: draw order, colour, material and bounds.
class Renderer : public Behaviour {
public:
    ~Renderer() override;

    // Higher draws later (on top) within a sorting layer; any int, read and written freely.
    int sortingOrder() const { return m_sortingOrder; }
    void sortingOrder(int order) { m_sortingOrder = order; }
    const std::string& sortingLayerName() const { return m_sortingLayerName; }
    void sortingLayerName(std::string_view name) { m_sortingLayerName.assign(name); }

    Color color() const { return m_color; }
    void color(Color c) { m_color = c; }

    // The material drawn with: the private copy once one exists, else the shared one (may be null).
    Material* sharedMaterial() const;
    // Replaces the shared material and drops any private copy.
    void sharedMaterial(std::shared_ptr<Material> material);
    // This renderer's private copy, made from the shared material on first use (from a blank material
    // when there is none); changing it leaves every other renderer alone. Freed with the renderer or
    // by Material::Destroy.
    Material* material();
    bool hasMaterialCopy() const { return m_copy != nullptr; }

    // World-space centre and size; the base reports its position and no size.
    virtual Rect bounds() const;

protected:
    Renderer() = default;
    void OnComponentDestroyed() override;

    // Centre at the object's world position plus `localOffset`, size scaled by the object's scale.
    Rect BoundsFromLocal(Vector2 localOffset, Vector2 localSize) const;

private:
    friend class Material;
    void DropMaterialCopy();

    int m_sortingOrder = 0;
    std::string m_sortingLayerName = "Default";
    Color m_color;
    std::shared_ptr<Material> m_shared;
    std::unique_ptr<Material> m_copy;
};

}  // namespace platform
