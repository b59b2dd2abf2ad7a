#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/testing/TestApplication.h"

namespace platform {
// Readable failures for the label tests.
inline void PrintTo(Vector2 v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(Vector3 v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(Color c, std::ostream* os) {
    *os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
}  // namespace platform

namespace Tollbrook::testing {

// A number label of type L on an object with `quadCount` child quads sharing the material "Digits".
// The quads start off the label's line (999, 999) at scale 1, so an untouched quad is easy to tell.
// `configure` sets the template values before the label's set-up, which runs when the object first
// becomes active (unless `activate` is false).
template <class L>
struct QuadLabelScene {
    static constexpr platform::Vector3 kUntouched{999, 999, 0};

    platform::TestApplication app;
    std::shared_ptr<platform::Material> digits = platform::Material::Create("Digits");
    platform::SceneObject* root = nullptr;
    L* label = nullptr;
    std::vector<platform::MeshRenderer*> quads;

    template <class F>
    QuadLabelScene(int quadCount, F configure, bool activate = true) {
        digits->mainTexture("Font/digits");
        root = platform::SceneObject::Create("number");
        root->SetActive(false);
        root->transform()->localPosition({7, 5, 3});
        for (int i = 0; i < quadCount; ++i) {
            platform::SceneObject* quad =
                platform::SceneObject::Create("quad" + std::to_string(i), root->transform());
            quad->transform()->localPosition(kUntouched);
            auto* mesh = quad->AddComponent<platform::MeshRenderer>();
            mesh->localSize({1, 1});
            mesh->sharedMaterial(digits);
            quads.push_back(mesh);
        }
        label = root->AddComponent<L>();
        configure(*label);
        if (activate) {
            root->SetActive(true);
            app.Step();
        }
    }
    explicit QuadLabelScene(int quadCount) : QuadLabelScene(quadCount, [](L&) {}) {}

    platform::Transform* Quad(size_t i) const { return quads[i]->transform(); }
    platform::Vector3 Position(size_t i) const { return Quad(i)->localPosition(); }
    platform::Vector3 Scale(size_t i) const { return Quad(i)->localScale(); }
    // What quad i draws with (its private copy once the label made one).
    platform::Vector2 Offset(size_t i) const { return quads[i]->sharedMaterial()->mainTextureOffset(); }
    platform::Color Tint(size_t i) const { return quads[i]->sharedMaterial()->color(); }
};

}  // namespace Tollbrook::testing
