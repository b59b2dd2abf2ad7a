#pragma once

#include <memory>

#include "foundation/Nullable.h"
#include "platform/base/ProcessState.h"

namespace Tollbrook {

// Base of the plain managers that exist once per process. The instance is made on first use and never
// replaced or released, so a manager keeps its state across scene changes; making it registers its
// release with ProcessState, so a fresh game in the same process starts without it. Main loop only: no lock.
//
// T needs a constructor without arguments; a private one works when T befriends VY_Singleton<T>.
template <class T>
class VY_Singleton : public Nullable {
public:
    static T* Instance() {
        if (!_instance) {
            platform::ProcessState::Register(&ResetForTest);
            _instance = std::shared_ptr<T>(new T());
        }
        return _instance.get();
    }

    // Tests only: forgets the instance so the next read makes a fresh one. The game never calls it.
    static void ResetForTest() { _instance.reset(); }

protected:
    VY_Singleton() = default;

private:
    inline static std::shared_ptr<T> _instance;
};

}  // namespace Tollbrook
