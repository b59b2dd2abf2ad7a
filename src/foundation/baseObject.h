#pragma once

#include "foundation/TBBehaviour.h"

namespace Tollbrook {

// A scene component with an activity flag, a pause flag and its own time scale; nothing in the game sets
// the flags.
class baseObject : public TBBehaviour {
public:
    bool isActive() const { return m_isActive; }
    bool isPause() const { return m_isPause; }
    float timeScale() const { return m_timeScale; }
    float currentTimeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale; }

protected:
    bool m_isActive = false;
    bool m_isPause = false;
    float m_timeScale = 1;
};

}  // namespace Tollbrook
