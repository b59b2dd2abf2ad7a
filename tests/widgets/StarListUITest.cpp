/*
 * Checks how StarListUI draws a rating as a row of stars, from the value, the maximum and the hide
 * flag. StarFixture wires five sprites and five background slots into the component's lists. The
 * table test sets isHideInactive and the maximum before Show, then compares each star's
 * visibility, sprite and fill with the expected values. Hidden stars are compared too, so the
 * table also pins down what Show writes to them.
 */
#include "widgets/StarListUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LayoutTestScene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UISprite.h"

namespace Tollbrook {
namespace {

using testing::LayoutScene;

// Five stars in a grid of 50-wide cells over five background slots.
struct StarFixture {
    LayoutScene scene;
    StarListUI* stars = nullptr;

    StarFixture() {
        platform::SceneObject* obj = platform::SceneObject::Create("stars");
        stars = obj->AddComponent<StarListUI>();
        platform::SceneObject* row = platform::SceneObject::Create("row", obj->transform());
        platform::SceneObject* bgRow = platform::SceneObject::Create("bg", obj->transform());
        stars->m_grid = row->AddComponent<platform::UIGrid>();
        stars->m_grid->cellWidth(50);
        stars->m_bgGrid = bgRow->AddComponent<platform::UIGrid>();
        for (int i = 0; i < 5; ++i) {
            platform::SceneObject* star = platform::SceneObject::Create("star", row->transform());
            // Far outside the grid, so a shown star passes the position check just when the grid
            // has really placed it; star 0 would otherwise be at 0 already.
            star->transform()->localPosition({-999, 0, 0});
            stars->m_sprites.emplace_back(star->AddComponent<platform::UISprite>());
            stars->m_bgSprites.emplace_back(platform::SceneObject::Create("slot", bgRow->transform()));
        }
    }
};

// The star at the whole part of the value is filled with its fraction: 2.5 gives star 2 a fill of
// 0.5, and 3 gives star 3, which is hidden, a fill of 0. The maximum limits the shown stars and
// slots but not the fill, so 4.5 with a maximum of 3 still writes 0.5 to the hidden star 4.
TEST(StarListUI, ShowsWholeAndHalfRatingsAsFullStarsAndAPartlyFilledLastOne) {
    constexpr const char* on = "icon_star_on";
    constexpr const char* off = "icon_star_off";
    struct Case {
        const char* name;
        float value;
        int max;
        bool hideInactive;
        std::vector<bool> shown;
        std::vector<std::string> sprites;
        std::vector<float> fills;
        int slots;
    };
    const std::vector<Case> cases = {
        {"half rating, every star counts",
         2.5f,
         0,
         true,
         {1, 1, 1, 0, 0},
         {on, on, on, on, on},
         {1, 1, 0.5f, 1, 1},
         5},
        {"whole rating of five", 3, 5, true, {1, 1, 1, 0, 0}, {on, on, on, on, on}, {1, 1, 1, 0, 1}, 5},
        {"empty stars shown up to the maximum",
         2.5f,
         4,
         false,
         {1, 1, 1, 1, 0},
         {on, on, on, off, off},
         {1, 1, 0.5f, 1, 1},
         4},
        {"rating above the maximum",
         4.5f,
         3,
         true,
         {1, 1, 1, 0, 0},
         {on, on, on, on, on},
         {1, 1, 1, 1, 0.5f},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StarFixture f;
        f.stars->isHideInactive = c.hideInactive;
        f.stars->SetMax(c.max);
        f.stars->Show(c.value);
        for (size_t i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            const platform::UISprite* star = f.stars->m_sprites[i].get();
            EXPECT_EQ(star->sceneObject()->activeSelf(), c.shown[i]);
            EXPECT_EQ(star->spriteName(), c.sprites[i]);
            EXPECT_FLOAT_EQ(star->fillAmount(), c.fills[i]);
            // Slots follow the maximum and not the rating; a maximum of 0 counts as all five.
            EXPECT_EQ(f.stars->m_bgSprites[i]->activeSelf(), static_cast<int>(i) < c.slots);
            // The grid laid the shown stars out again.
            if (c.shown[i]) {
                EXPECT_FLOAT_EQ(star->transform()->localPosition().x, 50.0f * static_cast<float>(i));
            }
        }
    }
}

// SetMax is not called here, and after Show the field holds the length of the star list.
TEST(StarListUI, AMaximumOfZeroBecomesTheNumberOfStars) {
    StarFixture f;
    f.stars->Show(1);
    EXPECT_EQ(f.stars->m_max, 5);
}

}  // namespace
}  // namespace Tollbrook
