/*
 * Turns Box2D's fixture contacts into enter, stay and exit calls on game components. The Box2D
 * callbacks just count touching fixtures per collider pair; Dispatch walks the pairs afterwards
 * and calls the game, so it must run outside the step. Game code may end pairs or remove colliders
 * while it is being called, so colliders are named by handles that can go stale, and ended pairs
 * are flagged first and taken out at the end of Dispatch. The heard bits of a pair record who was
 * told of the enter and is therefore owed the exit.
 */
#include "engine/physics/ContactTracker.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsDetail.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Logger.h"

namespace engine {

namespace {

// A handle is a 12-bit generation above a 20-bit slot index: slot 5 in generation 2 is (2 << 20) |
// 5 = 2097157.
constexpr uint32_t kIndexBits = 20;
constexpr uint32_t kIndexMask = (1u << kIndexBits) - 1;
constexpr uint32_t kGenerationMask = (1u << (32 - kIndexBits)) - 1;

}  // namespace

using physics_detail::StaysActive;

// --- Handles -------------------------------------------------------------------------------

ContactTracker::ContactTracker(Logger& log) : log_(log) {
    // With all bits set, every layer collides with every other until SetLayersCollide clears a
    // pair.
    for (uint32_t& m : masks_) m = ~0u;
    slots_.reserve(1024);
    slots_.emplace_back();  // index 0 is never a handle, so no key is 0
    freeSlots_.reserve(1024);
    pairs_.reserve(1024);
    map_.Reserve(1024);
}

ContactTracker::~ContactTracker() = default;

uint32_t ContactTracker::Register(Collider2D& collider, int layer) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        // A larger index would spill into the generation bits. The 0 returned instead never
        // resolves, so ShouldCollide refuses that collider's fixtures.
        if (index > kIndexMask) {
            log_.Error("physics: more than ", kIndexMask, " colliders at once; '", collider.gameObject().name(),
                       "' gets no contacts");
            return 0;
        }
        slots_.emplace_back();
    }
    Slot& s = slots_[index];
    s.collider = &collider;
    s.pairCount = 0;
    s.layer = static_cast<uint8_t>(layer);
    return (s.generation << kIndexBits) | index;
}

void ContactTracker::Unregister(uint32_t handle) {
    Slot* s = SlotOf(handle);
    if (!s) return;
    s->collider = nullptr;
    // The new generation makes old handles to this slot stale before it is reused: 4094 becomes
    // 4095, and 4095 becomes 4095 % 4095 + 1 = 1.
    s->generation = s->generation % kGenerationMask + 1;  // 1..max, never 0
    freeSlots_.push_back(handle & kIndexMask);
}

const ContactTracker::Slot* ContactTracker::SlotOf(uint32_t handle) const {
    const uint32_t index = handle & kIndexMask;
    if (index == 0 || index >= slots_.size()) return nullptr;
    const Slot& s = slots_[index];
    return s.collider && s.generation == (handle >> kIndexBits) ? &s : nullptr;
}

ContactTracker::Slot* ContactTracker::SlotOf(uint32_t handle) {
    return const_cast<Slot*>(static_cast<const ContactTracker*>(this)->SlotOf(handle));
}

Collider2D* ContactTracker::Resolve(uint32_t handle) const {
    const Slot* s = SlotOf(handle);
    return s ? s->collider : nullptr;
}

int ContactTracker::layerOf(uint32_t handle) const {
    const Slot* s = SlotOf(handle);
    return s ? s->layer : 0;
}

void ContactTracker::SetLayer(uint32_t handle, int layer) {
    if (Slot* s = SlotOf(handle)) s->layer = static_cast<uint8_t>(layer);
}

// Both masks change together so the answer is the same whichever layer is asked first. The shifts
// need layers from 0 to 31.
void ContactTracker::SetLayersCollide(int a, int b, bool collide) {
    if (collide) {
        masks_[a] |= 1u << b;
        masks_[b] |= 1u << a;
    } else {
        masks_[a] &= ~(1u << b);
        masks_[b] &= ~(1u << a);
    }
}

uint64_t ContactTracker::KeyOf(uint32_t a, uint32_t b) {
    return (static_cast<uint64_t>(a) << 32) | b;
}

// The fixture's user data must hold its collider's handle; pieces that share a handle are counted
// as one pair.
uint32_t ContactTracker::HandleOf(b2Fixture* fixture) {
    return static_cast<uint32_t>(fixture->GetUserData().pointer);
}

// --- Box2D callbacks: bookkeeping only, never game code ------------------------------------

bool ContactTracker::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const Slot* sa = SlotOf(HandleOf(a));
    const Slot* sb = SlotOf(HandleOf(b));
    return sa && sb && LayersCollide(sa->layer, sb->layer);
}

void ContactTracker::BeginContact(b2Contact* contact) { Count(contact, +1); }

void ContactTracker::EndContact(b2Contact* contact) { Count(contact, -1); }

void ContactTracker::Count(b2Contact* contact, int delta) {
    uint32_t a = HandleOf(contact->GetFixtureA());
    uint32_t b = HandleOf(contact->GetFixtureB());
    // The same two colliders can arrive in either order, and sorting the handles gives them one
    // key.
    if (a > b) std::swap(a, b);
    const uint64_t key = KeyOf(a, b);
    if (uint32_t* index = map_.Find(key)) {
        Pair& p = pairs_[*index];
        // A collider of several pieces may go through 1, 2, 1, 0, and only 0 makes Dispatch end
        // the pair. The floor at 0 keeps a surplus end from cancelling a later begin.
        p.touching = std::max(0, p.touching + delta);
        return;
    }
    // An end without a pair belongs to a pair already ended by hand.
    if (delta < 0) return;
    Slot* sa = SlotOf(a);
    Slot* sb = SlotOf(b);
    if (!sa || !sb) return;
    // The kind is stored with the pair, so its exit matches its enter even if a collider's trigger
    // setting changes in between.
    const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    map_.Insert(key, static_cast<uint32_t>(pairs_.size()));
    pairs_.push_back({key, a, b, 1, trigger, 0, false});
    ++sa->pairCount;
    ++sb->pairCount;
}

// --- Pairs ---------------------------------------------------------------------------------

void ContactTracker::RemovePair(size_t index) {
    Pair& p = pairs_[index];
    if (p.removed) return;
    // The pair is flagged and left in place so that indexes held by loops further up the call
    // stack stay right. The early return above makes a second call harmless to the pair counts.
    p.removed = true;
    hasRemoved_ = true;
    map_.Erase(p.key);
    if (Slot* s = SlotOf(p.a)) --s->pairCount;
    if (Slot* s = SlotOf(p.b)) --s->pairCount;
}

// Slides the surviving pairs down in order. A moved pair's map entry must follow, or Count would
// update the wrong pair: if 1 of 0, 1, 2 is removed, 2 moves to 1 and the list shrinks to two.
void ContactTracker::Compact() {
    if (!hasRemoved_) return;
    hasRemoved_ = false;
    size_t out = 0;
    for (size_t i = 0; i < pairs_.size(); ++i) {
        if (pairs_[i].removed) continue;
        if (out != i) {
            pairs_[out] = pairs_[i];
            if (uint32_t* index = map_.Find(pairs_[out].key)) *index = static_cast<uint32_t>(out);
        }
        ++out;
    }
    pairs_.resize(out);
}

// A pair that began in the last step is not counted until Dispatch has announced it, as heard is
// still 0.
int ContactTracker::contactCount() const {
    int n = 0;
    for (const Pair& p : pairs_)
        if (!p.removed && p.heard != 0) ++n;
    return n;
}

// Has to run before Unregister: with a stale handle nothing is found and no exit is sent. A pair
// count of 0 saves the scan of the whole list.
void ContactTracker::EndContactsOf(uint32_t handle) {
    const Slot* s = SlotOf(handle);
    if (!s || s->pairCount == 0) return;
    for (size_t i = 0; i < pairs_.size(); ++i) {
        const Pair p = pairs_[i];
        if (p.removed || (p.a != handle && p.b != handle)) continue;
        // Removal comes before the calls, so a callback that ends the same contacts again finds
        // the pair gone and no exit is sent twice.
        RemovePair(i);
        DeliverExit(p, true);
    }
}

void ContactTracker::Dispatch() {
    // Pairs only appear during a Box2D step, so the list cannot grow while the game is called.
    for (size_t i = 0; i < pairs_.size(); ++i) {
        Pair& p = pairs_[i];
        if (p.removed) continue;
        if (p.touching > 0) {
            // The first Dispatch after a begin sends enter; later ones send stay for triggers,
            // while solid pairs stay silent until they end.
            if (p.heard == 0) {
                Deliver(i, p.trigger ? Event::TriggerEnter : Event::CollisionEnter);
            } else if (p.trigger) {
                Deliver(i, Event::TriggerStay);
            }
            continue;
        }
        // The copy keeps the heard bits for the exit. A pair that began and ended between two
        // dispatches has none, so it disappears without an enter or an exit.
        const Pair ended = p;
        RemovePair(i);
        DeliverExit(ended, false);
    }
    Compact();
}

void ContactTracker::Deliver(size_t index, Event event) {
    const uint32_t a = pairs_[index].a, b = pairs_[index].b;
    Notify(a, b, event, false, index, 0, kOwnA);
    if (Ended(index)) return;  // the other side hears neither enter nor exit
    Notify(b, a, event, false, index, 0, kOwnB);
}

void ContactTracker::DeliverExit(const Pair& ended, bool onlyStayingActive) {
    const Event exit = ended.trigger ? Event::TriggerExit : Event::CollisionExit;
    Notify(ended.a, ended.b, exit, onlyStayingActive, kEndedPair, ended.heard, kOwnA);
    Notify(ended.b, ended.a, exit, onlyStayingActive, kEndedPair, ended.heard, kOwnB);
}

// Tells the object that holds self, then the object of its body if that is another one. Each has
// its own heard bit, the body's being the next one up. An exit goes only to those whose bit is
// set, read from the heard argument because the pair is already removed.
void ContactTracker::Notify(uint32_t self, uint32_t other, Event event, bool onlyStayingActive, size_t pair,
                            uint8_t heard, uint8_t ownBit) {
    const uint8_t bodyBit = static_cast<uint8_t>(ownBit << 1);
    const bool enter = event == Event::TriggerEnter || event == Event::CollisionEnter;
    const bool exit = pair == kEndedPair;
    Collider2D* me = Resolve(self);
    Collider2D* them = Resolve(other);
    if (!me || !them) return;
    GameObject& own = me->gameObject();
    // Marked before the call: an object whose own enter call ends the pair hears the exit too.
    if (enter) pairs_[pair].heard |= ownBit;
    if (!exit || (heard & ownBit)) NotifyObject(own, *them, event, onlyStayingActive, pair);
    // The body's object hears about the contacts of colliders on its children too.
    me = Resolve(self);
    them = Resolve(other);
    // The calls just made may have unregistered a collider or ended the pair, so everything is
    // checked again before the body's object is told.
    if (!me || !them || Ended(pair)) return;
    Rigidbody2D* body = me->attachedRigidbody();
    // A collider on the body's own object was served by the first call, and a second would deliver
    // the event twice.
    if (!body || &body->gameObject() == &own) return;
    if (enter) pairs_[pair].heard |= bodyBit;
    if (!exit || (heard & bodyBit)) NotifyObject(body->gameObject(), *them, event, onlyStayingActive, pair);
}

void ContactTracker::NotifyObject(GameObject& object, Collider2D& other, Event event, bool onlyStayingActive,
                                  size_t pair) {
    // EndContactsOf asks for this filter; events sent from Dispatch skip it.
    if (onlyStayingActive && !StaysActive(object)) return;
    const auto& components = object.components();
    const size_t count = components.size();  // components added by a callback hear the next one
    // Both limits are needed: count leaves out components added during the loop, and size() stops
    // it if a callback has shortened the list.
    for (size_t i = 0; i < count && i < components.size(); ++i) {
        // A call that ended the pair has already sent the exits: no enter or stay after them.
        if (Ended(pair)) return;
        Component* c = components[i].get();
        // Tested at each component's turn, so one that an earlier callback in this loop disabled
        // is passed over.
        if (!c->isActiveAndEnabled()) continue;
        switch (event) {
            case Event::TriggerEnter: c->OnTriggerEnter2D(other); break;
            case Event::TriggerStay: c->OnTriggerStay2D(other); break;
            case Event::TriggerExit: c->OnTriggerExit2D(other); break;
            case Event::CollisionEnter: c->OnCollisionEnter2D(other); break;
            case Event::CollisionExit: c->OnCollisionExit2D(other); break;
        }
    }
}

}  // namespace engine
