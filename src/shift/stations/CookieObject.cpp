/*
 * Ties a finished cookie to the frame it came from and, once the cookie is taken, sets that frame
 * back to Cache.
 */
#include "shift/stations/CookieObject.h"

#include <utility>

#include "shift/Recipe.h"
#include "shift/stations/CookieFrameObject.h"

namespace Tollbrook {

void CookieObject::Show(std::shared_ptr<Recipe> recipe, CookieFrameObject* frame) {
    m_cookieFrameObject = frame;
    ShowRecipe(std::move(recipe));
}

void CookieObject::ReleaseFrame() {
    if (m_cookieFrameObject) m_cookieFrameObject->CookieStatus = CookieStatus::Cache;
    m_cookieFrameObject.reset();
}

}  // namespace Tollbrook
