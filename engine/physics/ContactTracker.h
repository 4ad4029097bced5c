#pragma once

#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <vector>

#include "engine/physics/ContactPairMap.h"

namespace engine {

class Collider2D;
class GameObject;
class Logger;

// Which collider pairs touch, and the enter, stay and exit calls that follow from it.
// During a Box2D step the listener only counts touching fixture pairs per collider pair
// (a capsule is three fixtures); Dispatch, after the step, compares with what was last
// reported and calls the game. Colliders are known by handles with a generation, so a
// report about a collider that has gone can never reach it.
class ContactTracker final : public b2ContactListener, public b2ContactFilter {
public:
    static constexpr int kLayerCount = 32;

    explicit ContactTracker(Logger& log);
    ContactTracker(const ContactTracker&) = delete;
    ContactTracker& operator=(const ContactTracker&) = delete;
    ~ContactTracker() override;

    uint32_t Register(Collider2D& collider, int layer);
    void Unregister(uint32_t handle);
    Collider2D* Resolve(uint32_t handle) const;
    int layerOf(uint32_t handle) const;
    void SetLayer(uint32_t handle, int layer);

    bool LayersCollide(int a, int b) const { return (masks_[a] >> b) & 1u; }
    void SetLayersCollide(int a, int b, bool collide);

    // Ends every contact of the collider now: exit calls to the objects that heard the enter
    // (only to components whose objects stay active), and the pairs are forgotten.
    // The caller then removes the collider's fixtures, whose end reports find nothing.
    void EndContactsOf(uint32_t handle);
    // Enter for new pairs, stay for lasting trigger pairs, exit for pairs that ended.
    void Dispatch();

    // Collider pairs in contact as last dispatched.
    int contactCount() const;

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

private:
    enum class Event : uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };

    struct Slot {
        Collider2D* collider = nullptr;
        uint32_t generation = 1;
        uint32_t pairCount = 0;
        uint8_t layer = 0;
    };

    struct Pair {
        uint64_t key;
        uint32_t a, b;
        int32_t touching;  // fixture contacts touching now
        bool trigger;
        uint8_t heard;     // objects told of the enter: kOwnA, kBodyA, kOwnB, kBodyB
        bool removed;
    };

    // Per side, the collider's own object and, when the collider sits below its body, the
    // body's object; the body bit is the own bit shifted by one.
    static constexpr uint8_t kOwnA = 1, kBodyA = 2, kOwnB = 4, kBodyB = 8;

    static uint64_t KeyOf(uint32_t a, uint32_t b);
    static uint32_t HandleOf(b2Fixture* fixture);
    const Slot* SlotOf(uint32_t handle) const;
    Slot* SlotOf(uint32_t handle);

    void Count(b2Contact* contact, int delta);
    void RemovePair(size_t index);
    void Compact();
    // Calls the event on both sides, stopping when the pair is ended by a call in between.
    void Deliver(size_t index, Event event);
    // Exit calls for a pair already removed, to the objects that heard its enter.
    void DeliverExit(const Pair& ended, bool onlyStayingActive);
    // Tells one side's objects. pair: the live pair an enter or stay is about, whose calls stop
    // once one of them ends it; an enter marks each object in it before telling it. An exit
    // (pair kEndedPair) goes only to the objects marked in heard.
    static constexpr size_t kEndedPair = ~size_t{0};
    void Notify(uint32_t self, uint32_t other, Event event, bool onlyStayingActive, size_t pair, uint8_t heard,
                uint8_t ownBit);
    void NotifyObject(GameObject& object, Collider2D& other, Event event, bool onlyStayingActive, size_t pair);
    bool Ended(size_t pair) const { return pair != kEndedPair && pairs_[pair].removed; }

    Logger& log_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<Pair> pairs_;
    ContactPairMap map_;
    uint32_t masks_[kLayerCount];
    bool hasRemoved_ = false;
};

}  // namespace engine
