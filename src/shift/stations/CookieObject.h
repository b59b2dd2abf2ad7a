/*
 * Adds to the shared drag behaviour the link between a cookie and its frame.
 */
#pragma once

#include <memory>

#include "platform/core/Ref.h"
#include "shift/stations/CookieItemObject.h"

namespace Tollbrook {

class CookieFrameObject;
class Recipe;

// A finished cookie waiting under its mould.
class CookieObject : public CookieItemObject {
public:
    CookieObject() : CookieItemObject(ObjectType::Cookie) {}

    void Show(std::shared_ptr<Recipe> recipe, CookieFrameObject* frame);

    CookieFrameObject* cookieFrameObject() const { return m_cookieFrameObject.get(); }

protected:
    void ReleaseFrame() override;

private:
    // Set by Show and emptied by ReleaseFrame, so a released cookie no longer points at a frame.
    platform::Ref<CookieFrameObject> m_cookieFrameObject;
};

}  // namespace Tollbrook
