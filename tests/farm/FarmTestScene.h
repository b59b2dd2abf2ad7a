/*
 * Sets up a farm test without the shipped layouts: it loads tables and save data, builds a UI root
 * with its camera and registers hand-made popup templates. Tests then act through `t`, look at the
 * popup stack with Top, TopAs and Open, and get bound field views from View. Construction order
 * matters, since process state is reset before the application starts, and data and templates are
 * in place before the first test line runs.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "farm/FarmAdPopup.h"
#include "farm/FieldObject.h"
#include "farm/SelectSeedDetailPopup.h"
#include "farm/SelectSeedObject.h"
#include "farm/SelectSeedPopup.h"
#include "foundation/Config.h"
#include "platform/base/ProcessState.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/testing/TestApplication.h"
#include "platform/tween/TweenPosition.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "progression/FarmManager.h"
#include "progression/QBUser.h"
#include "progression/ShopStorageManager.h"
#include "progression/tables/ShopTable.h"
#include "services/PopupUI.h"
#include "services/UIManager.h"
#include "shop/InstallShopHooks.h"
#include "shop/ShopInducePopup.h"
#include "widgets/vyUIButton.h"

namespace Tollbrook::testing {

// The sample content's tables and a fresh save, a UI root, the shop prompt, and the farm's popups laid
// out with just the parts their classes read. The farm scene itself is built in content and checked there.
class FarmTestScene {
public:
    // `slidingDetail`: the seed detail popup slides out, so its close ends frames after the tap (and its
    // opening has no scale animation, so no click gate).
    explicit FarmTestScene(bool slidingDetail = false) : t(Options()), m_slidingDetail(slidingDetail) {
        // Runs after both members are initialised, which Register relies on: it reads
        // m_slidingDetail when it builds the detail popup's template.
        QBUser::LoadStaticDatas();
        QBUser::LoadDatas();
        InstallShopHooks();
        BuildRoot();
        Register();
    }
    // The body runs before members are destroyed, so process state is reset while `t` still
    // exists.
    ~FarmTestScene() { platform::ProcessState::ResetAll(); }

    static platform::TestOptions Options() {
        platform::ProcessState::ResetAll();
        return {};
    }

    // Gives the popup at the back of the stack, or null when nothing is open.
    static PopupUI* Top() {
        const auto& stack = PopupUI::popupStack();
        return stack.empty() ? nullptr : stack.back().get();
    }
    template <class P>
    static P* TopAs() {
        // Null means either an empty stack or a top popup of another type.
        return dynamic_cast<P*>(Top());
    }
    // Counts popups of one kind anywhere in the stack, not just on top, and skips empty entries.
    static int Open(PopupType kind) {
        int n = 0;
        for (const auto& p : PopupUI::popupStack())
            if (p && p->popupType() == kind) ++n;
        return n;
    }
    // The shop prompt opens the jewel pack's offer while its chances last; use them up so a short payment
    // opens the plain prompt.
    static void UseUpJewelOffer() {
        const ShopData* counter = ShopTable::GetData(Config::SHOP_INDUCE_JEWEL_PACK_SHOP_ID);
        ShopStorageManager* storage = ShopStorageManager::Instance();
        // Buys until the offer is no longer valid. With three chances left it buys at i = 0, 1 and
        // 2 and stops at 3. The cap of 100 ends the loop even if the offer never runs out, and a
        // missing table row skips it altogether.
        for (int i = 0; counter && storage->Valid(counter) && i < 100; ++i) storage->Purchase(counter);
    }
    // Past any show or hide animation.
    void Settle() { t.RunFor(1.0); }

    // A field view bound to field `index`, with the parts the tests read; no effect animations.
    FieldObject* View(int index) {
        using platform::SceneObject;
        SceneObject* obj = SceneObject::Create("Field" + std::to_string(index));
        auto* view = obj->AddComponent<FieldObject>();
        // The parts are assigned before the frame below runs and before Show binds the field, so
        // the view has them when it first needs them.
        view->m_buyButtonObject = SceneObject::Create("Buy", obj->transform());
        view->m_statusSeedObject = SceneObject::Create("Seed", obj->transform());
        view->m_statusCompleteObject = SceneObject::Create("Complete", obj->transform());
        view->m_rewardValueLabel =
            SceneObject::Create("Reward", obj->transform())->AddComponent<platform::UILabel>();
        t.Step();
        view->Show(FarmManager::Instance()->Get(index));
        return view;
    }

    platform::TestApplication t;

private:
    bool m_slidingDetail = false;

    void BuildRoot() {
        using platform::SceneObject;
        SceneObject* root = SceneObject::Create("UI Root", nullptr, SceneObject::kUILayer);
        root->AddComponent<platform::UIRoot>();
        SceneObject* cam = SceneObject::Create("Camera", root->transform(), SceneObject::kUILayer);
        platform::Camera* camera = cam->AddComponent<platform::Camera>();
        camera->isUICamera(true);
        // Hands the UI camera to the manager directly, since no layout is loaded here that could
        // wire it up.
        root->AddComponent<UIManager>()->uiCamera = camera;
    }

    static platform::SceneObject* Child(platform::SceneObject& parent, std::string_view name) {
        return platform::SceneObject::Create(name, parent.transform(), platform::SceneObject::kUILayer);
    }
    static platform::UILabel* Label(platform::SceneObject& parent, std::string_view name) {
        return Child(parent, name)->AddComponent<platform::UILabel>();
    }

    // Registers a builder under the popup's enum name. The builder runs when the template is
    // instantiated, long after Register has returned, so `fill` is captured by value.
    template <class P, class Fill>
    void Template(PopupType kind, Fill fill) {
        t.app().world().RegisterTemplate("QB/Popup/" + std::string(EnumName(kind)),
                                         [fill](platform::SceneObject& root) {
                                             root.layer(platform::SceneObject::kUILayer);
                                             P* popup = root.AddComponent<P>();
                                             platform::SceneObject* box = Child(root, "Box");
                                             // Every template gets its box first, and `fill` then
                                             // adds the parts particular to that popup beneath it.
                                             popup->boxArea = box->transform();
                                             fill(*popup, *box);
                                         });
    }

    void Register() {
        Template<ShopInducePopup>(
            PopupType::ShopInducePopup,
            [](ShopInducePopup& p, platform::SceneObject& box) { p.m_descLabel = Label(box, "Desc"); });
        Template<SelectSeedPopup>(PopupType::SelectSeedPopup,
                                  [](SelectSeedPopup& p, platform::SceneObject& box) {
                                      // Fewer entries than the sample's crops.
                                      for (int i = 0; i < 3; ++i) {
                                          // Each entry gets its own name label and lock object, so
                                          // the popup can change one without touching the others.
                                          platform::SceneObject* obj = Child(box, "Seed" + std::to_string(i));
                                          auto* entry = obj->AddComponent<SelectSeedObject>();
                                          entry->m_textLabel = Label(*obj, "Name");
                                          entry->m_lockObject = Child(*obj, "Lock");
                                          p.m_objects.emplace_back(entry);
                                      }
                                  });
        Template<SelectSeedDetailPopup>(
            PopupType::SelectSeedDetailPopup,
            [sliding = m_slidingDetail](SelectSeedDetailPopup& p, platform::SceneObject& box) {
                p.m_descLabel = Label(box, "Desc");
                p.m_timeValueLabel = Label(box, "Time");
                p.m_rewardValueLabel = Label(box, "Reward");
                p.m_button = Child(box, "Buy")->AddComponent<vyUIButton>();
                // Without the slide, movePosition is left unset and the popup has no sliding tween
                // to wait for.
                if (!sliding) return;
                auto* slide = box.AddComponent<platform::TweenPosition>();
                // Short enough that Settle(), which runs a full second, outlasts it.
                slide->duration(0.3f);
                // Starts disabled, so the tween does not play by itself as soon as the popup is
                // built.
                slide->enabled(false);
                p.movePosition = slide;
            });
        Template<FarmAdPopup>(PopupType::FarmAdPopup, [](FarmAdPopup& p, platform::SceneObject& box) {
            p.m_descLabel = Label(box, "Desc");
        });
        // A plain PopupUI with an empty box is enough here: tests can see that it opened, but it
        // has no labels or buttons of its own.
        Template<PopupUI>(PopupType::FieldRemovePopup, [](PopupUI&, platform::SceneObject&) {});
    }
};

}  // namespace Tollbrook::testing
