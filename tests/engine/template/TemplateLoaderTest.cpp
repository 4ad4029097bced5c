/*
 * Checks that JSON templates turn into live object trees with the right fields, references and
 * lifecycle. Each test puts JSON into the fixture's memory source, instantiates it by path and
 * inspects the objects that come back. The Probe tests cover order, caching, parents and nesting,
 * while the physics and render tests register the engine's own components first and read their
 * fields back. A component type has to be registered before a template that uses it is
 * instantiated.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/template/registry/RegisterComponents.h"
#include "tests/engine/template/TemplateFixture.h"

using namespace engine;
using namespace engine_test;

namespace {

// References run both ways here: Root's probe names objects described further down, and Panel's
// probe names Root above it. They can only be resolved once the whole tree exists, yet must be in
// place before the first Awake. Paths start with the name of the template's root object.
const char* kHeadUp = R"({
  // Comments are allowed in templates.
  "name": "Root",
  "layer": 5,
  "position": [1, 2],
  "rotation": 90,
  "scale": [2, 3],
  "components": [{"type": "Probe", "fields": {
      "speed": 1.5, "count": 7, "flag": true, "label": "hello", "size": [3, 4],
      "offset": [1, 2, 3], "tint": "#FF000080", "mode": "Swim", "spread": [1, 2],
      "target": "Root/Panel/Button", "peer": "Root/Panel"}}],
  "children": [
    {"name": "Panel", "components": [{"type": "Probe", "fields": {"tint": [0, 0.5, 1], "target": "Root"}}],
     "children": [{"name": "Button", "active": false, "position": [0, -1, 2], "rotation": [0, 0, 45]}]},
    {"name": "Off", "components": [{"type": "Probe", "enabled": false}]}
  ]
})";

TEST_F(TemplateTest, CopyHasEveryFieldSetBeforeAwakeWithChildrenAndReferences) {
    Add("Prefab/UI/HeadUp", kHeadUp);
    auto made = loader.Instantiate(engine, "Prefab/UI/HeadUp");
    ASSERT_TRUE(made) << made.error();
    GameObject& root = *made.value();

    EXPECT_EQ(root.name(), "Root");
    EXPECT_EQ(root.layer(), 5);
    // Short forms are filled in: two numbers for a position leave z at 0, a single rotation is an
    // angle about z, and two numbers for a scale leave z at 1.
    EXPECT_EQ(root.transform().localPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(root.transform().localEulerAngles(), Vector3(0, 0, 90));
    EXPECT_EQ(root.transform().localScale(), Vector3(2, 3, 1));

    GameObject* panel = root.FindChild("Panel");
    GameObject* button = root.FindChild("Panel/Button");
    ASSERT_TRUE(panel && button);
    EXPECT_FALSE(button->activeSelf());
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_EQ(button->transform().localPosition(), Vector3(0, -1, 2));
    EXPECT_EQ(button->transform().localEulerAngles(), Vector3(0, 0, 45));

    Probe* probe = root.GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->awakeCount, 1);
    // The copy made on waking is checked, not the live values, so a field or reference that is set
    // after Awake fails the test.
    const ProbeValues& v = probe->atAwake;
    EXPECT_FLOAT_EQ(v.speed, 1.5f);
    EXPECT_EQ(v.count, 7);
    EXPECT_TRUE(v.flag);
    EXPECT_EQ(v.label, "hello");
    EXPECT_EQ(v.size, Vector2(3, 4));
    EXPECT_EQ(v.offset, Vector3(1, 2, 3));
    // The eight-digit form ends in alpha: FF, 00, 00 give red 1, green 0 and blue 0, and 80 is
    // 128, so alpha is 128 / 255, about 0.5.
    EXPECT_EQ(v.tint, Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(v.mode, Mode::Swim);
    EXPECT_EQ(v.spread.min, 1);
    EXPECT_EQ(v.spread.max, 2);
    EXPECT_EQ(v.target, button);
    // The JSON names the object Root/Panel, and the reference field turns that into the Probe
    // found on it.
    EXPECT_EQ(v.peer, panel->GetComponent<Probe>());

    Probe* panelProbe = panel->GetComponent<Probe>();
    EXPECT_EQ(panelProbe->atAwake.target, &root);
    // Three numbers for a colour leave alpha at 1.
    EXPECT_EQ(panelProbe->atAwake.tint, Color(0, 0.5f, 1, 1));

    // A disabled component is still created and can be found, but its Awake has not run.
    Probe* off = root.FindChild("Off")->GetComponent<Probe>();
    EXPECT_FALSE(off->enabled());
    EXPECT_EQ(off->awakeCount, 0);
}

TEST_F(TemplateTest, DescriptionIsParsedOnceAndEachCopyIsItsOwn) {
    Add("Prefab/UI/HeadUp", kHeadUp);
    auto a = loader.Instantiate(engine, "Prefab/UI/HeadUp");
    auto b = loader.Instantiate(engine, "Prefab/UI/HeadUp");
    ASSERT_TRUE(a && b);
    // With or without the extension, the path leads to the same cached description, so the parse
    // count stays at 1 after two copies and two loads.
    EXPECT_TRUE(loader.Load("Prefab/UI/HeadUp"));
    EXPECT_TRUE(loader.Load("Prefab/UI/HeadUp.json"));
    EXPECT_EQ(loader.parseCount(), 1);
    EXPECT_NE(a.value(), b.value());
    // A copy's references stay inside that copy.
    EXPECT_EQ(b.value()->GetComponent<Probe>()->values.target, b.value()->FindChild("Panel/Button"));

    assets.Clear();  // the cache no longer needs the asset
    EXPECT_TRUE(loader.Instantiate(engine, "Prefab/UI/HeadUp"));
    // With the cache emptied the loader has to go back to the asset source, which holds nothing
    // now, so instantiating fails.
    loader.ClearCache();
    EXPECT_FALSE(loader.Instantiate(engine, "Prefab/UI/HeadUp"));
}

TEST_F(TemplateTest, BuildsUnderAParentAndWakesWithIt) {
    Add("Prefab/Effect/Bubble", R"({"components": [{"type": "Probe"}]})");
    GameObject& parent = engine.CreateGameObject("parent");
    // Made inactive before the template is built under it, so the new child is not active in the
    // hierarchy and its probe must wait.
    parent.SetActive(false);
    auto made = loader.Instantiate(engine, "Prefab/Effect/Bubble", &parent);
    ASSERT_TRUE(made) << made.error();
    EXPECT_EQ(made.value()->name(), "Bubble");  // named after the path by default
    EXPECT_EQ(made.value()->transform().parent(), &parent.transform());
    EXPECT_EQ(made.value()->GetComponent<Probe>()->awakeCount, 0);
    // Activating the parent wakes the child that waited, and exactly once.
    parent.SetActive(true);
    EXPECT_EQ(made.value()->GetComponent<Probe>()->awakeCount, 1);
}

TEST_F(TemplateTest, NestedTemplateTakesOverridesAndKeepsItsOwnReferences) {
    // Used twice by the popup below, once changed and once as it stands. Its own reference to
    // Button/Label has to hold even where the copy is given another name.
    Add("Prefab/UI/Button", R"({"name": "Button", "position": [5, 5],
        "components": [{"type": "Probe", "fields": {"target": "Button/Label"}}],
        "children": [{"name": "Label", "components": [{"type": "Probe", "fields": {"label": "Button"}}]}]})");
    // Two scopes of names meet here. The override finds its object by the nested template's own
    // path, Button/Label, although the copy is called Ok. The references written in this template,
    // in the override as well as in the added component, are resolved from Popup.
    Add("Prefab/UI/Popup", R"({"name": "Popup", "children": [
        {"template": "Prefab/UI/Button", "name": "Ok", "position": [0, -2],
         "overrides": [{"object": "Button/Label", "type": "Probe", "fields": {"label": "OK", "target": "Popup"}}],
         "components": [{"type": "Probe", "fields": {"target": "Popup/Ok/Label"}}],
         "children": [{"name": "Icon"}]},
        {"template": "Prefab/UI/Button"}]})");
    auto made = loader.Instantiate(engine, "Prefab/UI/Popup");
    ASSERT_TRUE(made) << made.error();
    GameObject* ok = made.value()->FindChild("Ok");
    ASSERT_NE(ok, nullptr);
    // The position written beside the nested template replaces its [5, 5] and is not added to it.
    EXPECT_EQ(ok->transform().localPosition(), Vector3(0, -2, 0));
    std::vector<Probe*> probes;
    ok->GetComponents(probes);
    // The nested template's own component comes first and the one added by the popup second. The
    // first reaches the label through Button/Label and the second through Popup/Ok/Label, and both
    // must arrive at the same object.
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[0]->atAwake.target, ok->FindChild("Label"));
    EXPECT_EQ(probes[1]->atAwake.target, ok->FindChild("Label"));
    EXPECT_NE(ok->FindChild("Icon"), nullptr);
    const Probe* label = ok->FindChild("Label")->GetComponent<Probe>();
    EXPECT_EQ(label->atAwake.label, "OK");
    // The overriding target comes from the popup, so it points at the popup's root, outside the
    // nested copy.
    EXPECT_EQ(label->atAwake.target, made.value());
    GameObject* plain = made.value()->FindChild("Button");
    ASSERT_NE(plain, nullptr);
    // The second copy shows that the overrides of the first did not leak into the shared
    // description: it keeps its name, position and label text.
    EXPECT_EQ(plain->transform().localPosition(), Vector3(5, 5, 0));
    EXPECT_EQ(plain->FindChild("Label")->GetComponent<Probe>()->atAwake.label, "Button");
    // Popup and Button are parsed once each, although Button is built twice.
    EXPECT_EQ(loader.parseCount(), 2);
}

TEST_F(TemplateTest, PhysicsComponentsTakeTheirFields) {
    RegisterPhysicsComponents(registry);
    Add("Prefab/Character/Body", R"({"components": [
        {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic", "gravityScale": 0, "freezeRotation": true,
                                          "continuousCollision": true}},
        {"type": "BoxCollider2D", "fields": {"size": [3, 0.1], "offset": [0, 4.94]}},
        {"type": "CapsuleCollider2D", "fields": {"isTrigger": true, "size": [4.5, 1], "direction": "Horizontal"}}]})");
    auto made = loader.Instantiate(engine, "Prefab/Character/Body");
    ASSERT_TRUE(made) << made.error();
    auto* body = made.value()->GetComponent<Rigidbody2D>();
    auto* box = made.value()->GetComponent<BoxCollider2D>();
    auto* capsule = made.value()->GetComponent<CapsuleCollider2D>();
    ASSERT_TRUE(body && box && capsule);
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_EQ(body->gravityScale(), 0);
    EXPECT_TRUE(body->freezeRotation() && body->continuousCollision());
    EXPECT_EQ(box->size(), Vector2(3, 0.1f));
    EXPECT_EQ(box->offset(), Vector2(0, 4.94f));
    // The box's JSON leaves out isTrigger, so the component's default stays, whereas the capsule
    // sets it.
    EXPECT_FALSE(box->isTrigger());
    EXPECT_TRUE(capsule->isTrigger());
    EXPECT_EQ(capsule->direction(), CapsuleDirection2D::Horizontal);
    engine.Step(0.02f);  // the bodies join the world without trouble
    // Looked up after a step, once the body and its colliders are in the physics world.
    EXPECT_EQ(box->attachedRigidbody(), body);
}

TEST_F(TemplateTest, RenderComponentsTakeTheirFields) {
    RegisterRenderComponents(registry);
    // A range field takes either form: startLifetime [0.5, 1] sets both ends apart, and startSpeed
    // 2 sets min and max to the same number.
    Add("Prefab/Effect/Coin_S", R"({"components": [
        {"type": "Material", "fields": {"color": [1, 1, 1, 0.5]}},
        {"type": "SpriteRenderer", "fields": {"sprite": "Sprites/Coin.svg", "size": [1, 1], "color": "#FFD700",
                                             "flipX": true, "sortingLayer": 3, "orderInLayer": -2}},
        {"type": "ParticleSystem", "fields": {"startLifetime": [0.5, 1], "startSpeed": 2, "loop": false,
                                             "simulationSpace": "World", "maxParticles": 20}}]})");
    auto made = loader.Instantiate(engine, "Prefab/Effect/Coin_S");
    ASSERT_TRUE(made) << made.error();
    auto* sprite = made.value()->GetComponent<SpriteRenderer>();
    auto* particles = made.value()->GetComponent<ParticleSystem>();
    ASSERT_TRUE(sprite && particles);
    EXPECT_EQ(made.value()->GetComponent<Material>()->color.a, 0.5f);
    EXPECT_EQ(sprite->sprite(), "Sprites/Coin.svg");
    EXPECT_EQ(sprite->color, Color::FromHex(0xFFD700));
    EXPECT_TRUE(sprite->flipX);
    EXPECT_EQ(sprite->sortingLayer, 3);
    EXPECT_EQ(sprite->orderInLayer, -2);
    EXPECT_EQ(particles->startLifetime.min, 0.5f);
    EXPECT_EQ(particles->startLifetime.max, 1.0f);
    EXPECT_EQ(particles->startSpeed.min, 2.0f);
    EXPECT_EQ(particles->startSpeed.max, 2.0f);
    EXPECT_FALSE(particles->loop);
    EXPECT_EQ(particles->simulationSpace, ParticleSystem::SimulationSpace::World);
    EXPECT_EQ(particles->maxParticles, 20);
}

// Its setters ignore the value and only note their own name, so order holds the sequence in which
// the loader called them.
struct Recorder : Component {
    std::vector<std::string> order;
};

TEST_F(TemplateTest, FieldsAreSetInTheOrderWritten) {
    // The names run against the alphabet on purpose: a JSON object that sorted its keys would set
    // alpha first and fail, while the written order gives zeta, then alpha.
    registry.Register<Recorder>("Recorder")
        .Field<int>("zeta", [](Recorder& r, int) { r.order.push_back("zeta"); })
        .Field<int>("alpha", [](Recorder& r, int) { r.order.push_back("alpha"); });
    Add("Prefab/Order", R"({"components": [{"type": "Recorder", "fields": {"zeta": 1, "alpha": 2}}]})");
    auto made = loader.Instantiate(engine, "Prefab/Order");
    ASSERT_TRUE(made) << made.error();
    EXPECT_EQ(made.value()->GetComponent<Recorder>()->order, (std::vector<std::string>{"zeta", "alpha"}));
}

}  // namespace
