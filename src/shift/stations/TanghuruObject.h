#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Ref.h"
#include "shift/stations/CookieItemObject.h"

namespace Tollbrook {

class Recipe;
class TanghuruFrameObject;

// A finished candied-fruit skewer waiting under its frame.
class TanghuruObject : public CookieItemObject {
public:
    TanghuruObject() : CookieItemObject(ObjectType::Tanghuru) {}

    // The frame's index, copied when shown.
    int32_t Index = -1;

    void Show(std::shared_ptr<Recipe> recipe, TanghuruFrameObject* frame);

    TanghuruFrameObject* tanghuruFrameObject() const { return m_tanghuruFrameObject.get(); }

protected:
    void ReleaseFrame() override;

private:
    platform::Ref<TanghuruFrameObject> m_tanghuruFrameObject;
};

}  // namespace Tollbrook
