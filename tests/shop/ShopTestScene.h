/*
 * Builds a small running shop for tests: a test application with loaded tables and data, a UI root
 * with its camera, and popup templates made in code. The constructor does all the setup in a fixed
 * order, after which a test calls the QBUser openers and inspects the result through Top, TopAs
 * and Open. These read the shared static popup stack, so they need no scene instance. Process
 * state is reset both before the application is built and when the scene ends, which keeps one
 * scene's popups and counters out of the next.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/Config.h"
#include "meta/RewardCell.h"
#include "meta/RewardPopup.h"
#include "platform/base/FixedClock.h"
#include "platform/base/ProcessState.h"
#include "platform/core/Application.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/net/LocalPurchaseService.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UITexture.h"
#include "progression/QBUser.h"
#include "progression/ShopStorageManager.h"
#include "progression/Wealth.h"
#include "progression/tables/ShopTable.h"
#include "services/PopupUI.h"
#include "services/UIManager.h"
#include "shop/InstallShopHooks.h"
#include "shop/ShopDetailPopup.h"
#include "shop/ShopInducePopup.h"
#include "shop/ShopPopup.h"
#include "widgets/ScrollViewGrid.h"
#include "widgets/vyUIButton.h"

namespace Tollbrook::testing {

// The sample content's tables, a fresh wallet and purchase counters, a UI root, the shop hooks, and the
// shop's popups laid out with just the parts their classes read.
class ShopTestScene {
public:
    // Options is evaluated before t is constructed, so the reset inside it comes before the
    // application exists. Static tables are loaded ahead of the user's data, and the hooks, root
    // and templates are in place before a test can ask for a popup.
    ShopTestScene() : t(Options()) {
        QBUser::LoadStaticDatas();
        QBUser::LoadDatas();
        InstallShopHooks();
        BuildRoot();
        Register();
    }
    // The body of a destructor runs before the members are destroyed, so this reset happens while
    // t is still alive.
    ~ShopTestScene() { platform::ProcessState::ResetAll(); }

    static platform::TestOptions Options() {
        // Each application starts from a fresh process state.
        platform::ProcessState::ResetAll();
        return {};
    }

    // The cast is to a reference, so an application set up with another kind of purchase service
    // throws std::bad_cast here instead of returning null.
    platform::LocalPurchaseService& store() {
        return dynamic_cast<platform::LocalPurchaseService&>(t.app().purchase());
    }
    static const ShopData* Row(int id) { return ShopTable::GetData(id); }
    // The newest popup is the last entry of the stack. An empty stack gives null, which tests use
    // to show that nothing opened.
    static PopupUI* Top() {
        const auto& stack = PopupUI::popupStack();
        return stack.empty() ? nullptr : stack.back().get();
    }
    // Counts by popupType and not by class, because ShopDetailPopup serves two kinds that tests
    // must tell apart. Null entries in the stack are skipped.
    static int Open(PopupType kind) {
        int n = 0;
        for (const auto& p : PopupUI::popupStack())
            if (p && p->popupType() == kind) ++n;
        return n;
    }
    // Null means either that the stack is empty or that the top popup is of another class, so
    // callers assert on the result before using it.
    template <class P>
    static P* TopAs() {
        return dynamic_cast<P*>(Top());
    }
    // Past any show or hide animation.
    void Settle() { t.RunFor(1.0); }

    platform::TestApplication t;

private:
    void BuildRoot() {
        using platform::SceneObject;
        // The root, the camera below it and later all popup parts are put on the UI layer.
        // UIManager is added last because it takes the finished camera.
        SceneObject* root = SceneObject::Create("UI Root", nullptr, SceneObject::kUILayer);
        root->AddComponent<platform::UIRoot>();
        SceneObject* cam = SceneObject::Create("Camera", root->transform(), SceneObject::kUILayer);
        platform::Camera* camera = cam->AddComponent<platform::Camera>();
        camera->isUICamera(true);
        root->AddComponent<UIManager>()->uiCamera = camera;
    }

    static platform::SceneObject* Child(platform::SceneObject& parent, std::string_view name) {
        return platform::SceneObject::Create(name, parent.transform(), platform::SceneObject::kUILayer);
    }
    static platform::UILabel* Label(platform::SceneObject& parent, std::string_view name) {
        return Child(parent, name)->AddComponent<platform::UILabel>();
    }

    // Registers a builder under "QB/Popup/" followed by the name of the kind. The builder adds the
    // popup class and its box and then lets fill add the parts special to that kind. It keeps its
    // own copy of fill, since it runs when a popup is created, long after this call has returned.
    template <class P, class Fill>
    void Template(PopupType kind, Fill fill) {
        t.app().world().RegisterTemplate("QB/Popup/" + std::string(EnumName(kind)),
                                         [fill](platform::SceneObject& root) {
                                             root.layer(platform::SceneObject::kUILayer);
                                             P* popup = root.AddComponent<P>();
                                             platform::SceneObject* box = Child(root, "Box");
                                             popup->boxArea = box->transform();
                                             fill(*popup, *box);
                                         });
    }

    // A popup kind has to be registered here before a test can open it. When a popup class starts
    // to read another part, that part must be added to its fill as well.
    void Register() {
        Template<ShopPopup>(PopupType::ShopPopup, [](ShopPopup&, platform::SceneObject&) {});
        Template<ShopInducePopup>(
            PopupType::ShopInducePopup,
            [](ShopInducePopup& p, platform::SceneObject& box) { p.m_descLabel = Label(box, "Desc"); });
        Template<RewardPopup>(PopupType::RewardPopup, [](RewardPopup& p, platform::SceneObject& box) {
            p.m_descLabel = Label(box, "Desc");
        });
        // Both detail kinds share one class and one layout; they differ only in the path they are
        // registered under.
        for (PopupType kind : {PopupType::ShopDetailPopup, PopupType::ShopDetailPopupJewel})
            Template<ShopDetailPopup>(kind, [](ShopDetailPopup& p, platform::SceneObject& box) {
                p.m_descLabel = Label(box, "Limit");
                platform::SceneObject* contents = Child(box, "Contents");
                ScrollViewGrid* grid = contents->AddComponent<ScrollViewGrid>();
                grid->m_grid = Child(*contents, "Grid")->AddComponent<platform::UIGrid>();
                // The grid is handed a cell template, not finished cells. Its builder gives the
                // cell a value label, as the separate VIP cell below also gets.
                grid->scrollViewItem = ObjectTemplate("RewardCell", [](platform::SceneObject& cell) {
                    cell.AddComponent<RewardCell>()->m_valueLabel = Label(cell, "Value");
                });
                p.m_gird = grid;
                for (int i = 0; i < 2; ++i)
                    p.m_textures.emplace_back(Child(box, "Texture" + std::to_string(i)));
                platform::SceneObject* vip = Child(box, "VipCell");
                RewardCell* cell = vip->AddComponent<RewardCell>();
                cell->m_valueLabel = Label(*vip, "Value");
                p.m_vipRewardCell = cell;
                p.m_button = Child(box, "Buy")->AddComponent<vyUIButton>();
                p.m_confirmButtonObject = Child(box, "Confirm");
                p.m_bonusObject = Child(box, "Bonus");
                // The value label hangs under the bonus object and not under the box, so it
                // belongs to the part that is shown or hidden as a whole.
                p.m_bonusValueLabel = Label(*p.m_bonusObject, "Value");
            });
    }
};

}  // namespace Tollbrook::testing
