/*
 * Checks a number drawn with one sprite per decimal place. The fixture wires four place sprites to
 * the number and to a row of layout tools, then activates the object and steps a frame. SetValue
 * picks the digit sprites and hides unused high places at once, while the row closes up only at
 * the end of the frame. Tests of positions therefore have to step the scene before reading them.
 */
#include "widgets/SpriteNumber.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpriteAtlasScene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UISprite.h"
#include "widgets/AlignItem.h"
#include "widgets/AlignTools.h"

namespace Tollbrook {
namespace {

using platform::SceneObject;
using testing::SpriteAtlasScene;

// Four place sprites, 16 wide, in a left-aligned row of the layout tools (thousands first).
struct NumberFixture {
    SpriteAtlasScene scene;
    SpriteNumber* number = nullptr;
    AlignTools* tools = nullptr;

    NumberFixture() {
        SceneObject* root = SceneObject::Create("number");
        // Kept inactive while the lists are filled, because the first layout runs on enable and
        // needs all four places in the row.
        root->SetActive(false);
        number = root->AddComponent<SpriteNumber>();
        number->imgName = "num_{0}";
        tools = root->AddComponent<AlignTools>();
        tools->margin = 2;
        for (int place = 0; place < 4; ++place) {
            platform::UISprite* sprite =
                SpriteAtlasScene::Sprite("place" + std::to_string(place), root->transform(), "num_8");
            sprite->SetDimensions(16, 24);
            sprite->sceneObject()->AddComponent<AlignItem>()->Type = AlignItem::ItemType::Sprite;
            // Units first: index 0 is the ones place and index 3 the thousands.
            number->numberSprite.emplace_back(sprite);
        }
        // The row runs left to right, so it takes the places in the opposite order to
        // numberSprite.
        for (int place = 3; place >= 0; --place)
            tools->AlignItems.emplace_back(Sprite(place)->GetComponent<AlignItem>());
        number->alignTools.emplace_back(tools);
        root->SetActive(true);
        scene.Step();
    }
    platform::UISprite* Sprite(int place) const {
        return number->numberSprite[static_cast<size_t>(place)].get();
    }

    // The shown digits from the highest place down, "_" for a hidden place.
    std::string Shown() const {
        std::string text;
        for (int place = 3; place >= 0; --place) {
            const platform::UISprite* s = Sprite(place);
            // Dropping the four characters of "num_" leaves the digit, so "num_5" reads as "5".
            text += s->sceneObject()->activeSelf() ? s->spriteName().substr(4) : "_";
        }
        return text;
    }
};

TEST(SpriteNumber, HidesLeadingZerosAndKeepsTheUnits) {
    struct Case {
        int value;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {305, "_305"},        {0, "___0"},      {7, "___7"}, {1000, "1000"},
        {9040, "9040"},       {123456, "3456"},  // more digits than places: the places there are
        {2147483647, "3647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        NumberFixture f;
        // Shows all four places first, so the case proves that SetValue hides them again: 7 must
        // turn "8888" into "___7".
        f.number->SetValue(8888);
        f.number->SetValue(c.value);
        EXPECT_EQ(f.Shown(), c.shown);
    }
}

TEST(SpriteNumber, NegativeValueKeepsTheLastNumber) {
    NumberFixture f;
    f.number->SetValue(42);
    // A negative value is ignored as a whole: neither its sign nor its digits reach the sprites.
    f.number->SetValue(-42);
    EXPECT_EQ(f.Shown(), "__42");
}

TEST(SpriteNumber, LaysTheLayoutToolsOutAgainAtTheEndOfTheFrame) {
    NumberFixture f;
    // Positions are sprite centres: the thousands sit at 16 / 2 = 8, and the hundreds one width
    // and margin further on, 8 + 16 + 2 = 26.
    EXPECT_FLOAT_EQ(f.Sprite(2)->transform()->localPosition().x, 26) << "all four places, laid out on enable";
    f.number->SetValue(305);
    EXPECT_FLOAT_EQ(f.Sprite(2)->transform()->localPosition().x, 26) << "not before the end of the frame";
    f.scene.Step();
    // The hidden thousands leave no gap: 16-wide places 2 apart from 0.
    EXPECT_FLOAT_EQ(f.Sprite(2)->transform()->localPosition().x, 8);
    EXPECT_FLOAT_EQ(f.Sprite(1)->transform()->localPosition().x, 26);
    EXPECT_FLOAT_EQ(f.Sprite(0)->transform()->localPosition().x, 44);
}

TEST(SpriteNumber, SetAlphaClampsAndSkipsHiddenPlaces) {
    struct Case {
        float alpha;
        float shownAlpha;
    };
    const std::vector<Case> cases = {{0.25f, 0.25f}, {-1, 0}, {3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alpha);
        NumberFixture f;
        // Leaves two places shown, 5 and 0, and hides the hundreds and thousands. The units zero
        // counts as shown, so it must take the alpha too.
        f.number->SetValue(50);
        f.number->SetAlpha(c.alpha);
        EXPECT_FLOAT_EQ(f.Sprite(0)->alpha(), c.shownAlpha);
        EXPECT_FLOAT_EQ(f.Sprite(1)->alpha(), c.shownAlpha);
        EXPECT_FLOAT_EQ(f.Sprite(2)->alpha(), 1) << "hidden places keep theirs";
    }
}

}  // namespace
}  // namespace Tollbrook
