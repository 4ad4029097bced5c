#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace physics_test {

using namespace engine;

// Counts every contact call it hears and can act on an enter or an exit.
class ContactLog : public Component {
public:
    void OnTriggerEnter2D(Collider2D& other) override {
        ++triggerEnter;
        last = &other;
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay2D(Collider2D& other) override {
        ++triggerStay;
        last = &other;
    }
    void OnTriggerExit2D(Collider2D& other) override {
        ++triggerExit;
        last = &other;
        if (onExit) onExit(other);
    }
    void OnCollisionEnter2D(Collider2D& other) override {
        ++collisionEnter;
        last = &other;
        if (onEnter) onEnter(other);
    }
    void OnCollisionExit2D(Collider2D& other) override {
        ++collisionExit;
        last = &other;
        if (onExit) onExit(other);
    }

    int triggerEnter = 0, triggerStay = 0, triggerExit = 0, collisionEnter = 0, collisionExit = 0;
    Collider2D* last = nullptr;
    std::function<void(Collider2D&)> onEnter;
    std::function<void(Collider2D&)> onExit;
};

// An engine stepped one fixed step (0.02 s) per frame, gravity as the world sets it.
class PhysicsTest : public ::testing::Test {
public:
    static constexpr float kStep = 0.02f;

protected:
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(kStep);
    }

    GameObject& Object(const char* name, Vector2 at) {
        GameObject& g = engine.CreateGameObject(name);
        g.transform().SetPosition(at);
        return g;
    }

    // A body with a box collider and a ContactLog; gravity off unless asked.
    GameObject& BoxBody(const char* name, Vector2 at, RigidbodyType2D type, bool trigger = false,
                        Vector2 size = {1, 1}, float gravityScale = 0) {
        GameObject& g = Object(name, at);
        auto& rb = g.AddComponent<Rigidbody2D>();
        rb.SetBodyType(type);
        rb.SetGravityScale(gravityScale);
        auto& box = g.AddComponent<BoxCollider2D>();
        box.SetSize(size);
        box.SetIsTrigger(trigger);
        g.AddComponent<ContactLog>();
        return g;
    }

    // A box collider without a body (a static body of its own) and a ContactLog.
    GameObject& StaticBox(const char* name, Vector2 at, bool trigger, Vector2 size = {1, 1}) {
        GameObject& g = Object(name, at);
        auto& box = g.AddComponent<BoxCollider2D>();
        box.SetSize(size);
        box.SetIsTrigger(trigger);
        g.AddComponent<ContactLog>();
        return g;
    }

    static ContactLog& LogOf(GameObject& g) { return *g.GetComponent<ContactLog>(); }

    Engine engine;
};

}  // namespace physics_test
