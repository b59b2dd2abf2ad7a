/*
 * Checks how AlignItem measures the object it sits on and how it reports that object's active
 * flag. For measuring, a table of cases builds an object with some component, adds an AlignItem of
 * a given type and compares Width and Height. The size is the larger of FixedSize and the
 * component's own size on each axis, multiplied by the local scale.
 */
#include "widgets/AlignItem.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "LayoutTestScene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "widgets/SpriteTable.h"

namespace Tollbrook {
namespace {

using testing::LayoutScene;
using Type = AlignItem::ItemType;

// For example, a sprite 10 by 8 with a floor of 40 by 0 measures 40 by 8, since each axis is
// compared separately. A 30 by 20 sprite scaled by 2 and 0.5 measures 60 by 10.
TEST(AlignItem, MeasuresItsNamedComponentWithFixedSizeAsAFloorTimesItsLocalScale) {
    struct Case {
        const char* name;
        Type type;
        platform::Vector2 fixedSize;
        platform::Vector3 scale;
        std::function<void(platform::SceneObject&)> build;
        float width, height;
    };
    // In the last two rows the floor is the whole answer: one names a component that is not there,
    // and the other uses totalCheckType, which ignores the 50 by 50 sprite present on the object.
    const std::vector<Case> cases = {
        {"fixed", Type::Fixed, {40, 20}, {1, 1, 1}, [](platform::SceneObject&) {}, 40, 20},
        {"sprite narrower than its floor",
         Type::Sprite,
         {40, 0},
         {1, 1, 1},
         [](platform::SceneObject& o) { o.AddComponent<platform::UISprite>()->SetDimensions(10, 8); },
         40,
         8},
        {"scaled sprite",
         Type::Sprite,
         {0, 0},
         {2, 0.5f, 1},
         [](platform::SceneObject& o) { o.AddComponent<platform::UISprite>()->SetDimensions(30, 20); },
         60,
         10},
        {"label by its printed size",
         Type::Label,
         {0, 0},
         {1, 1, 1},
         [](platform::SceneObject& o) {
             auto* label = o.AddComponent<platform::UILabel>();
             // ResizeFreely lets the label's size follow its text, so the four characters at font
             // size 20 measure 40 by 20 here.
             label->overflowMethod(platform::UILabelOverflow::ResizeFreely);
             label->fontSize(20);
             label->text("abcd");
         },
         40,
         20},
        {"texture",
         Type::Texture,
         {0, 0},
         {1, 1, 1},
         [](platform::SceneObject& o) { o.AddComponent<platform::UITexture>()->SetDimensions(60, 30); },
         60,
         30},
        {"sprite renderer by its texture over 100",
         Type::SpriteRenderer,
         {0, 0},
         {1, 1, 1},
         [](platform::SceneObject& o) { o.AddComponent<platform::SpriteRenderer>("Game/cup"); },
         1.5f,
         0.9f},
        {"sprite renderer without a sprite",
         Type::SpriteRenderer,
         {0, 0},
         {1, 1, 1},
         [](platform::SceneObject& o) { o.AddComponent<platform::SpriteRenderer>(); },
         0,
         0},
        {"collider: 2D box width, 3D bounds height",
         Type::Collider,
         {0, 0},
         {1, 1, 1},
         [](platform::SceneObject& o) {
             // The two colliders have different sizes on both axes, so the expected 3 by 2 can
             // only come from the 2D width paired with the 3D height.
             o.AddComponent<platform::BoxCollider2D>()->size({3, 1});
             o.AddComponent<platform::BoxCollider>()->size({1, 2, 1});
         },
         3,
         2},
        {"sprite table: its total width, height from the floor alone",
         Type::SpriteTable,
         {0, 25},
         {1, 1, 1},
         [](platform::SceneObject& o) { o.AddComponent<SpriteTable>(); },
         0,
         25},
        {"named component missing", Type::Sprite, {5, 6}, {1, 1, 1}, [](platform::SceneObject&) {}, 5, 6},
        {"the count of kinds",
         Type::totalCheckType,
         {5, 6},
         {1, 1, 1},
         [](platform::SceneObject& o) { o.AddComponent<platform::UISprite>()->SetDimensions(50, 50); },
         5,
         6},
    };
    // The scene supplies the size of Game/cup, which the sprite renderer case depends on: 150 by
    // 90 divided by 100 gives 1.5 by 0.9.
    LayoutScene scene(LayoutScene::Files{{"Sprites.json", R"({"Game/cup": {"width": 150, "height": 90}})"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::SceneObject* obj = platform::SceneObject::Create("item");
        // The scale goes on the transform of the measured object itself, because that local scale
        // is what the item multiplies by.
        obj->transform()->localScale(c.scale);
        c.build(*obj);
        auto* item = obj->AddComponent<AlignItem>();
        item->Type = c.type;
        item->FixedSize = c.fixedSize;
        EXPECT_FLOAT_EQ(item->Width(), c.width);
        EXPECT_FLOAT_EQ(item->Height(), c.height);
    }
}

// IsActive is both getter and setter. An item under a hidden parent still counts as active, so
// hiding a whole row does not make its items look switched off one by one.
TEST(AlignItem, IsActiveReadsAndSetsItsOwnObject) {
    LayoutScene scene;
    platform::SceneObject* parent = platform::SceneObject::Create("parent");
    auto* item = platform::SceneObject::Create("item", parent->transform())->AddComponent<AlignItem>();
    parent->SetActive(false);
    EXPECT_TRUE(item->IsActive()) << "its own flag, not the hierarchy's";
    item->IsActive(false);
    // The setter is checked on the object as well as through the getter, to show that it changes
    // the object's flag and not a copy inside the item.
    EXPECT_FALSE(item->sceneObject()->activeSelf());
    EXPECT_FALSE(item->IsActive());
}

}  // namespace
}  // namespace Tollbrook
