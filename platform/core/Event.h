#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

namespace detail {
struct EventCore {
    virtual ~EventCore() = default;
    virtual void Remove(uint64_t id) = 0;
};
}  // namespace detail

// A subscription to an `Event`; removing it twice, or after the event is gone, does nothing.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::EventCore> core, uint64_t id) : m_core(std::move(core)), m_id(id) {}
    void Disconnect() {
        if (auto core = m_core.lock()) core->Remove(m_id);
        m_core.reset();
    }
    bool connected() const { return !m_core.expired() && m_id != 0; }

private:
    std::weak_ptr<detail::EventCore> m_core;
    uint64_t m_id = 0;
};

// Disconnects when it goes out of scope; move-only.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : m_connection(std::move(c)) {}
    ScopedConnection(ScopedConnection&& o) noexcept : m_connection(std::move(o.m_connection)) { o.m_connection = {}; }
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            m_connection.Disconnect();
            m_connection = std::move(o.m_connection);
            o.m_connection = {};
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { m_connection.Disconnect(); }
    void Disconnect() { m_connection.Disconnect(); }

private:
    Connection m_connection;
};

// A multicast event. Listeners run in the order they were added; one removed while the event is being
// raised is skipped; a listener tied to an owner is skipped (and dropped) once the owner is destroyed.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() : m_core(std::make_shared<Core>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Connection Add(Listener fn) { return Add(nullptr, std::move(fn)); }
    // Ties the listener to `owner`: it never runs after the owner is destroyed.
    Connection Add(const Object* owner, Listener fn) {
        const uint64_t id = ++m_core->nextId;
        LifeBlock* block = owner ? owner->lifeBlock() : nullptr;
        if (block) ++block->handles;
        // Listeners added while the event is being raised join after the raise, so the list being walked
        // never moves under a running listener.
        (m_core->raising ? m_core->added : m_core->entries).push_back({id, std::move(fn), block});
        return Connection(m_core, id);
    }
    void Remove(Connection& c) { c.Disconnect(); }
    void Clear() {
        for (auto& e : m_core->entries) m_core->Drop(e);
        for (auto& e : m_core->added) m_core->Drop(e);
        if (m_core->raising == 0) m_core->Compact();
    }

    void operator()(Args... args) const { Invoke(args...); }
    void Invoke(Args... args) const {
        std::shared_ptr<Core> core = m_core;  // a listener may destroy the event's owner
        ++core->raising;
        const size_t count = core->entries.size();
        for (size_t i = 0; i < count && i < core->entries.size(); ++i) {
            auto& e = core->entries[i];
            if (e.id == 0) continue;
            if (e.owner && !e.owner->target) {
                core->Drop(e);
                continue;
            }
            // Removal only marks the entry until the raise ends, so calling in place is safe.
            e.fn(args...);
        }
        if (--core->raising == 0) core->Compact();
    }

    size_t listenerCount() const {
        size_t n = 0;
        for (auto* list : {&m_core->entries, &m_core->added})
            for (auto& e : *list)
                if (e.id != 0 && (!e.owner || e.owner->target)) ++n;
        return n;
    }
    bool empty() const { return listenerCount() == 0; }

private:
    struct Entry {
        uint64_t id;
        Listener fn;
        LifeBlock* owner;
    };
    struct Core : detail::EventCore {
        std::vector<Entry> entries;
        std::vector<Entry> added;
        uint64_t nextId = 0;
        int raising = 0;
        ~Core() override {
            for (auto& e : entries) Drop(e);
            for (auto& e : added) Drop(e);
        }
        void Drop(Entry& e) {
            e.id = 0;
            if (e.owner) {
                if (--e.owner->handles == 0 && !e.owner->owned) delete e.owner;
                e.owner = nullptr;
            }
        }
        void Remove(uint64_t id) override {
            for (auto& e : entries)
                if (e.id == id) Drop(e);
            for (auto& e : added)
                if (e.id == id) Drop(e);
            if (raising == 0) Compact();
        }
        void Compact() {
            std::erase_if(entries, [](const Entry& e) { return e.id == 0; });
            for (auto& e : added)
                if (e.id != 0) entries.push_back(std::move(e));
            added.clear();
        }
    };
    std::shared_ptr<Core> m_core;
};

}  // namespace platform
