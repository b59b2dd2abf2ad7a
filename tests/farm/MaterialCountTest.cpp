/*
 * Tests two displays of material counts, one showing a single material and one a row of labels,
 * against the MaterialManager singleton. Stock is changed through Add and the text is read back
 * straight after, with no frame in between, so the displays have to follow the change event
 * itself. Switching the object off and on checks that changes made while hidden are picked up.
 */
#include <gtest/gtest.h>

#include "FarmTestScene.h"
#include "farm/MaterialCountObject.h"
#include "farm/MaterialCountingUI.h"
#include "platform/base/Formatter.h"
#include "platform/render/TextMesh.h"
#include "progression/MaterialManager.h"

namespace Tollbrook {
namespace {

using testing::FarmTestScene;

TEST(MaterialCountObject, FollowsItsMaterialOnlyAndReadsTheStockAgainWhenShownAgain) {
    FarmTestScene s;
    MaterialManager* stock = MaterialManager::Instance();
    platform::SceneObject* obj = platform::SceneObject::Create("Counter");
    auto* counter = obj->AddComponent<MaterialCountObject>();
    counter->MaterialID = 2;
    counter->m_textMesh = obj->AddComponent<platform::TextMesh>();
    // The component was added to an active object before its fields were set. Switching it off and
    // on enables it again with them in place.
    obj->SetActive(false);
    obj->SetActive(true);
    s.t.Step();
    const int start = stock->GetValue(2);
    EXPECT_EQ(counter->m_textMesh->text(), std::to_string(start));

    stock->Add(2, 5);
    EXPECT_EQ(counter->m_textMesh->text(), std::to_string(start + 5));
    stock->Add(3, 7);
    EXPECT_EQ(counter->m_textMesh->text(), std::to_string(start + 5));

    obj->SetActive(false);
    stock->Add(2, 4);
    obj->SetActive(true);
    // 5 + 4: the second amount arrived while the object was hidden.
    EXPECT_EQ(counter->m_textMesh->text(), std::to_string(start + 9));
    stock->Add(2, 1);
    EXPECT_EQ(counter->m_textMesh->text(), std::to_string(start + 10)) << "subscribed again";
}

TEST(MaterialCountingUI, LabelICountsMaterialIPlusOneAndIgnoresOtherIds) {
    FarmTestScene s;
    MaterialManager* stock = MaterialManager::Instance();
    // Takes the count past 999, so that the thousands separator of the format shows.
    stock->Add(1, 1200);
    platform::SceneObject* obj = platform::SceneObject::Create("Row");
    obj->SetActive(false);
    auto* row = obj->AddComponent<MaterialCountingUI>();
    for (int i = 0; i < 2; ++i)
        row->m_valueLabels.emplace_back(
            platform::SceneObject::Create("Label", obj->transform())->AddComponent<platform::UILabel>());
    obj->SetActive(true);
    EXPECT_EQ(row->m_valueLabels[0]->text(), platform::Formatter::Format("{0:#,##0}", stock->GetValue(1)));
    EXPECT_EQ(row->m_valueLabels[1]->text(), platform::Formatter::Format("{0:#,##0}", stock->GetValue(2)));

    const std::string first = row->m_valueLabels[0]->text();
    const std::string second = row->m_valueLabels[1]->text();
    // Label i shows material i + 1, so id 3 would map to index 2 and id 0 to index -1, both
    // outside the two labels.
    stock->Add(3, 50);
    stock->OnChangeMaterial.Invoke(0, 99);
    EXPECT_EQ(row->m_valueLabels[0]->text(), first);
    EXPECT_EQ(row->m_valueLabels[1]->text(), second);

    obj->SetActive(false);
    stock->Add(2, 3);
    obj->SetActive(true);
    EXPECT_EQ(row->m_valueLabels[1]->text(), platform::Formatter::Format("{0:#,##0}", stock->GetValue(2)));
}

}  // namespace
}  // namespace Tollbrook
