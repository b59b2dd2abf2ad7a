/*
 * Links a finished skewer to the frame it came from; releasing it sets that frame back to Cache,
 * ready for new fruit, and drops the link.
 */
#include "shift/stations/TanghuruObject.h"

#include <utility>

#include "shift/Recipe.h"
#include "shift/stations/TanghuruFrameObject.h"

namespace Tollbrook {

void TanghuruObject::Show(std::shared_ptr<Recipe> recipe, TanghuruFrameObject* frame) {
    m_tanghuruFrameObject = frame;
    if (frame) Index = frame->Index;
    ShowRecipe(std::move(recipe));
}

void TanghuruObject::ReleaseFrame() {
    if (m_tanghuruFrameObject) m_tanghuruFrameObject->CookieStatus = CookieStatus::Cache;
    m_tanghuruFrameObject.reset();
}

}  // namespace Tollbrook
