/*
 * Builds an object from a template with one AudioSource and checks that each field written in the
 * JSON arrived in the component, including the group given by name.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/template/registry/RegisterComponents.h"
#include "tests/engine/template/TemplateFixture.h"

using namespace engine;
using namespace engine_test;

namespace {

TEST_F(TemplateTest, SoundComponentsTakeTheirFields) {
    RegisterAudioComponents(registry);
    Add("Prefab/Effect/Bell", R"({"components": [
        {"type": "AudioSource", "fields": {"clip": "UI_Button", "group": "Voice", "volume": 0.25, "loop": true,
                                          "playOnAwake": false, "pitch": 1.5}}]})");
    auto made = loader.Instantiate(engine, "Prefab/Effect/Bell");
    ASSERT_TRUE(made) << made.error();
    auto* sound = made.value()->GetComponent<AudioSource>();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->clip, "UI_Button");
    EXPECT_EQ(sound->group, AudioGroup::Voice);
    // Exact comparison is sound here because 0.25, like the 1.5 of pitch, has an exact float
    // value.
    EXPECT_EQ(sound->volume, 0.25f);
    EXPECT_TRUE(sound->loop);
    EXPECT_FALSE(sound->playOnAwake);
    EXPECT_EQ(sound->pitch, 1.5f);
}

}  // namespace
