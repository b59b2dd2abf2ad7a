#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class Object;

// Shared liveness record of one scene object or component. Handles keep it alive after the target is
// gone, so a handle to a destroyed target reads false and never aliases a new object at the same address.
struct LifeBlock {
    Object* target = nullptr;
    uint32_t handles = 0;  // main thread only, so a plain count is enough
    bool owned = true;     // the target itself still holds the block

    // Drops one handle and frees the block once neither a handle nor its target holds it. Out of line
    // on purpose: with the delete inlined into every handle copy, the optimiser reports false
    // use-after-free paths.
    static void ReleaseHandle(LifeBlock* block);
};

// Base of scene objects and components: a name, a creation index and a liveness block.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& name() const { return m_name; }
    void name(std::string_view n) { m_name.assign(n); }

    // Increases with every object made in the process; lookups and hit lists break ties by it.
    uint64_t creationIndex() const { return m_creationIndex; }
    // False from the moment the object is destroyed (immediately or at frame end).
    bool alive() const { return m_life->target != nullptr; }

    LifeBlock* lifeBlock() const { return m_life; }

protected:
    explicit Object(std::string_view name);
    // Marks the object dead: every handle reads false from here on. Memory is released later.
    void Kill();

private:
    std::string m_name;
    uint64_t m_creationIndex;
    LifeBlock* m_life;
};

}  // namespace platform
