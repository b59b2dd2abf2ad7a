/*
 * Fills the two cached handles on first use, so later calls skip the lookup while the handle stays
 * alive.
 */
#include "foundation/TBBehaviour.h"

namespace Tollbrook {

platform::Transform* TBBehaviour::cacheTransform() const {
    if (!m_cacheTransform) m_cacheTransform = transform();
    return m_cacheTransform.get();
}

platform::SceneObject* TBBehaviour::cacheSceneObject() const {
    if (!m_cacheSceneObject) m_cacheSceneObject = sceneObject();
    return m_cacheSceneObject.get();
}

}  // namespace Tollbrook
