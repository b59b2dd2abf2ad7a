#include "shift/stations/BlenderObject.h"

namespace Tollbrook {

void BlenderObject::SetVisible(bool b) {
    if (m_rootObject) m_rootObject->SetActive(b);
}

}  // namespace Tollbrook
