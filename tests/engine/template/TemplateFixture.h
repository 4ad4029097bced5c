/*
 * Gives template tests a component whose fields cover the kinds a template can set, and a fixture
 * that loads JSON from memory. Registration binds each JSON field name to a setter that writes
 * into the live values. On waking, the component copies those values, so a test can compare what
 * was set before Awake with what is there later. The fixture connects the registry and the
 * in-memory assets to the loader.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/MemoryAssetSource.h"
#include "engine/template/TemplateLoader.h"

namespace engine_test {

enum class Mode { Walk, Swim };

struct ProbeValues {
    float speed = 0;
    int count = 0;
    bool flag = false;
    std::string label;
    engine::Vector2 size;
    engine::Vector3 offset;
    engine::Color tint;
    Mode mode = Mode::Walk;
    engine::FloatRange spread;
    engine::GameObject* target = nullptr;
    struct Probe* peer = nullptr;
};

// Every kind of field, and what it held when it woke.
struct Probe : engine::Component {
    void Awake() override {
        // Taken before anything else here, so a field that is set too late shows up in values but
        // not in atAwake.
        atAwake = values;
        ++awakeCount;
        ++totalAwakes;
    }
    ProbeValues values;
    ProbeValues atAwake;
    int awakeCount = 0;
    // Shared by every Probe in the process and not reset here, so only the difference between two
    // readings says anything about one test.
    static inline int totalAwakes = 0;
};

inline void RegisterProbe(engine::ComponentRegistry& registry) {
    registry.Register<Probe>("Probe")
        .Field<float>("speed", [](Probe& p, float v) { p.values.speed = v; })
        .Field<int>("count", [](Probe& p, int v) { p.values.count = v; })
        .Field<bool>("flag", [](Probe& p, bool v) { p.values.flag = v; })
        .CheckedField<std::string>("label",
                                   [](Probe& p, const std::string& v) -> std::string {
                                       // A returned message rejects the value and leaves the old
                                       // label in place; an empty string accepts it.
                                       if (v == "forbidden") return "that label is taken";
                                       p.values.label = v;
                                       return "";
                                   })
        .Field<engine::Vector2>("size", [](Probe& p, engine::Vector2 v) { p.values.size = v; })
        .Field<engine::Vector3>("offset", [](Probe& p, engine::Vector3 v) { p.values.offset = v; })
        .Field<engine::Color>("tint", [](Probe& p, engine::Color v) { p.values.tint = v; })
        .Field<engine::FloatRange>("spread", [](Probe& p, engine::FloatRange r) { p.values.spread = r; })
        .Enum<Mode>("mode", {{"Walk", Mode::Walk}, {"Swim", Mode::Swim}},
                    [](Probe& p, Mode m) { p.values.mode = m; })
        .Object("target", [](Probe& p, engine::GameObject* g) { p.values.target = g; })
        .Reference<Probe>("peer", [](Probe& p, Probe* other) { p.values.peer = other; });
}

class TemplateTest : public ::testing::Test {
protected:
    // loader is declared last, so registry and assets are already built when it is given them.
    TemplateTest() : loader(registry, &assets) { RegisterProbe(registry); }

    // Tests name a template without its extension: "Prefab/Order" is stored as
    // "Prefab/Order.json".
    void Add(const std::string& path, std::string json) { assets.Put(path + ".json", std::move(json)); }

    engine::Engine engine;
    engine::ComponentRegistry registry;
    engine::MemoryAssetSource assets;
    engine::TemplateLoader loader;
};

}  // namespace engine_test
