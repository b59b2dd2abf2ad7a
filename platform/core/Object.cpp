/*
 * Gives each object a heap-allocated LifeBlock, deleted by the object's destructor or by the last
 * handle, whichever lets go later.
 */
#include "platform/core/Object.h"

namespace platform {
namespace {
uint64_t g_nextCreationIndex = 1;
}

Object::Object(std::string_view name)
    : m_name(name), m_creationIndex(g_nextCreationIndex++), m_life(new LifeBlock{this, 0, true}) {}

Object::~Object() {
    // Covers objects destroyed without a prior Kill.
    m_life->target = nullptr;
    m_life->owned = false;
    if (m_life->handles == 0) delete m_life;
}

void Object::Kill() { m_life->target = nullptr; }

void LifeBlock::ReleaseHandle(LifeBlock* block) {
    if (block && --block->handles == 0 && !block->owned) delete block;
}

}  // namespace platform
