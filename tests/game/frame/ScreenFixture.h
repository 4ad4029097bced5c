/*
 * Gives screen tests a whole engine to run in: component registration, template loading, pooling,
 * loading overlays, input and a captured log. A test puts templates in memory, drives time with
 * Frame or Frames, and then looks at objects or log lines. The singletons involved outlive a
 * single test, so the constructor resets the overlays and the destructor removes the singleton
 * group.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/core/AssetSource.h"
#include "engine/core/MemoryAssetSource.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SyntheticInput.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateLoader.h"
#include "engine/template/registry/RegisterComponents.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "game/frame/loading/FadeLoading.h"
#include "game/frame/loading/ImmediatelyLoading.h"
#include "game/frame/utilities/InstanceManager.h"
#include "game/frame/utilities/MonoSingletonGroup.h"
#include "game/frame/utilities/RegisterFrameComponents.h"
#include "game/frame/screens/RegisterScreenComponents.h"
#include "game/frame/resources/ResourceTemplates.h"
#include "game/frame/sound/SoundManagerComponents.h"
#include "game/frame/loading/TransparentLoading.h"

namespace zuli::screentest {

// The fallback climbs from tests/game/frame to the source root, three folders up.
inline std::filesystem::path SourceDir() {
    const char* dir = std::getenv("ZULI_SOURCE_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::path(__FILE__).parent_path() / "../../..";
}

// An engine with the game's templates and overlays, the pool, a log capture and a back key.
class ScreenFixture : public ::testing::Test {
protected:
    ScreenFixture()
        : content(SourceDir() / "content"), assets(&content), controllers(&assets), loader(registry, &assets),
          templates(engine, loader), synthetic(input) {
        engine.SetInput(&input);
        engine.log().SetSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
        engine::RegisterEngineComponents(registry, controllers);
        RegisterFrameComponents(registry);
        RegisterScreenComponents(registry);
        RegisterSoundManagerComponents(registry);
        InstanceManager::Instance().SetResourceLoader([this](std::string_view path) { return templates.Load(path); });
        FadeLoading::ResetForStart();
        TransparentLoading::ResetForStart();
        ImmediatelyLoading::ResetForStart();
    }
    ~ScreenFixture() override {
        // Done in the body, while the templates, loader and input are still alive for anything the
        // singletons do as they go.
        MonoSingletonGroup::DestroyImmediate();
        // The sink appends to lines, which is destroyed before engine, so it must be gone before
        // the members are.
        engine.log().SetSink({});
    }

    // The back key is pressed after BeginFrame and before Step, so that it belongs to the frame
    // being stepped.
    void Frame(bool back = false) {
        input.BeginFrame();
        if (back) synthetic.PressBack();
        engine.Step(1.0f / 60);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Compares whole lines, so part of a message does not match.
    bool Logged(std::string_view line) const {
        for (const auto& l : lines)
            if (l == line) return true;
        return false;
    }
    int CountLogged(std::string_view line) const {
        int n = 0;
        for (const auto& l : lines) n += l == line ? 1 : 0;
        return n;
    }
    // A null button fails the test but returns from Tap only; the caller carries on.
    static void Tap(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        engine::PointerEventData data;
        button->OnPointerDown(data);
        button->OnPointerUp(data);
        button->OnPointerClick(data);
    }

    // Declaration order matters from here on: members are built top to bottom and several take the
    // address of an earlier one, such as assets of content and loader of registry and assets.
    engine::Engine engine;
    engine::FolderAssetSource content;
    // Templates of the test in memory in front of the game's content folder.
    engine::MemoryAssetSource assets;
    engine::ComponentRegistry registry;
    engine::AnimatorControllerLoader controllers;
    engine::TemplateLoader loader;
    ResourceTemplates templates;
    engine::InputSystem input;
    engine::SyntheticInput synthetic;
    std::vector<std::string> lines;
};

}  // namespace zuli::screentest
