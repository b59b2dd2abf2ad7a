#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace Tollbrook {

class AlignTools;

// A toolkit button with two looks, normal and locked, switched as one by Enabled: background and icon
// sprites, the tap collider, objects shown in one look only, and the colours of the value and description
// labels. Every part the layout leaves out is skipped.
class vyUIButton : public platform::Behaviour {
public:
    vyUIButton();

    // Fetched and cached on first use, again when the cached one has been destroyed.
    platform::Transform* cacheTransform() const;
    void cacheTransform(platform::Ref<platform::Transform> t) { m_cacheTransform = std::move(t); }
    platform::SceneObject* cacheSceneObject() const;
    void cacheSceneObject(platform::Ref<platform::SceneObject> obj) { m_cacheSceneObject = std::move(obj); }

    platform::Ref<platform::UISprite> m_bgSprite;
    // Currency or item icon.
    platform::Ref<platform::UISprite> m_iconSprite;
    // Price or count.
    platform::Ref<platform::UILabel> m_valueLabel;
    platform::Ref<platform::Collider2D> m_collider;
    std::string m_normalSpriteName;
    std::string m_lockSpriteName;
    std::string m_normalIconSpriteName;
    std::string m_lockIconSpriteName;
    platform::Color m_normalColor = platform::Color::black();
    platform::Color m_lockColor = platform::Color::black();
    // Lays out the icon and the value.
    platform::Ref<AlignTools> m_alignTools;
    // Shown only in the normal, respectively the locked look.
    platform::Ref<platform::SceneObject> m_onObject;
    platform::Ref<platform::SceneObject> m_offObject;
    platform::Ref<platform::UILabel> m_descLabel;
    platform::Color m_descNormalColor = platform::Color::black();
    platform::Color m_descLockColor = platform::Color::black();
    // The icon follows the look.
    bool EnabledIconSprite = true;
    // The value colour follows ValueEnabled.
    bool EnabledColor = true;
    // Raised by the click handler the layout binds.
    std::function<void(vyUIButton*)> OnClick;

    bool Enabled() const { return m_enalbed; }
    // The whole look; setting the same value again repeats every step.
    void Enabled(bool v);
    bool ValueEnabled() const { return m_valueEnalbed; }
    void ValueEnabled(bool v);
    // Normal or locked value colour, whatever EnabledColor says; stores nothing.
    void SetValueColor(bool b);
    void SetColliderEnabled(bool b);
    // Background and collider only; stores nothing.
    void SetDefaultEnabled(bool b);
    // Writes the value, then lays the content out again at the end of the frame.
    void SetValue(std::string_view text);
    // The icon takes the sprite and its atlas size, then the content is laid out again; no name changes
    // nothing.
    void SetIconSpriteName(std::optional<std::string_view> name);

    int Index() const { return m_index; }
    void Index(int i) { m_index = i; }

    // The toolkit click handler bound in the layout.
    void onClick();

private:
    void Realign();

    mutable platform::Ref<platform::Transform> m_cacheTransform;
    mutable platform::Ref<platform::SceneObject> m_cacheSceneObject;
    // The last calls only; nothing reads them back to restore a look.
    bool m_enalbed = true;
    bool m_valueEnalbed = true;
    // A free slot for the owner (a cell's index).
    int m_index = 0;
};

}  // namespace Tollbrook
