/*
 * Gives resource manager tests a private world: empty folders, an engine, captured log lines and
 * helpers that ship bundles and wait for loads. Data goes from Ship and WriteCatalog into the
 * packaged folder, and from there through Manager into Run or LoadText, which step the engine
 * until the answer is in. Ship everything first, then write the catalogue, then initialise the
 * manager.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/frame/bundles/BundleCatalog.h"
#include "game/frame/utilities/MonoSingletonGroup.h"
#include "game/frame/resources/ResourceManager.h"
#include "game/frame/utilities/Setting.h"
#include "tests/game/frame/bundles/BundleTestKit.h"

namespace zuli::testkit {

// An engine with its own user data folder, a packaged-bundle folder and the resource manager.
class ResourceFixture : public ::testing::Test {
protected:
    using Assets = std::vector<std::pair<std::string, std::string>>;  // game path -> text

    void SetUp() override {
        home = FreshFolder("home");
        packaged = FreshFolder("packaged");
        // The folder must exist before the engine is given it, and the engine before the log
        // capture that hooks into it.
        engine = std::make_unique<engine::Engine>(engine::EngineConfig{.userDataFolder = home});
        log = std::make_unique<LogCapture>(*engine);
        Setting::instance().NotUseServerBundle = true;
    }
    void TearDown() override {
        // The singletons go while the engine is still alive. The log capture goes next, because
        // its destructor resets the sink on the engine.
        MonoSingletonGroup::DestroyImmediate();
        log.reset();
        engine.reset();
        // The settings object outlives the test, so a test that turned server bundles on must not
        // leave them on for the next.
        Setting::instance().NotUseServerBundle = true;
    }

    ResourceManager& Manager() {
        ResourceManager& manager = ResourceManager::Instance();
        // Set on every call, so a new manager made after DestroyImmediate gets the folder, and so
        // does a fixture that changed packaged after SetUp.
        manager.SetPackagedFolder(packaged);
        return manager;
    }

    static std::string Key(const std::string& path) { return std::string(kDefaultLoadPathPrefix) + path; }

    static std::vector<uint8_t> BundleOf(const Assets& assets) {
        std::vector<std::pair<std::string, std::string>> keyed;
        for (const auto& [path, text] : assets) keyed.emplace_back(Key(path), text);
        return MakeBundle(keyed);
    }

    // Writes a shipped bundle and lists it in the local catalogue written by WriteCatalog.
    void Ship(const std::string& name, const Assets& assets, int version = 1) {
        const std::vector<uint8_t> bytes = BundleOf(assets);
        WriteFile(packaged / name, bytes);
        CatalogEntry entry{name, static_cast<uint32_t>(bytes.size()), version, {}};
        for (const auto& [path, text] : assets) entry.assetKeys.push_back(Key(path));
        shipped.entries.push_back(std::move(entry));
    }
    // Writes whatever Ship has collected so far, so call it after the last Ship.
    void WriteCatalog() { WriteFile(packaged / "android.local.list", WriteLocalCatalog(shipped)); }

    // Runs a routine of the manager to its end.
    bool Run(engine::Routine routine) {
        ResourceManager& manager = Manager();
        const engine::RoutineHandle handle = manager.StartRoutine(std::move(routine));
        // False means the routine was still running when PumpUntil gave up.
        return PumpUntil(*engine, [&] { return !engine->routines().IsRunning(handle); });
    }

    // The text delivered by LoadAssetAsync, after pumping until it came.
    std::optional<std::string> LoadText(const std::string& path, int* calls = nullptr) {
        ResourceManager& manager = Manager();
        bool delivered = false;
        std::optional<std::string> text;
        manager.LoadAssetCallback<TextAsset>(path, [&](std::optional<TextAsset> asset) {
            if (calls) ++*calls;
            // Set for an empty answer as well, so a failed load ends the wait and returns nullopt
            // instead of running into the limit.
            delivered = true;
            if (asset) text = asset->text;
        });
        EXPECT_TRUE(PumpUntil(*engine, [&] { return delivered; })) << "no answer for " << path;
        return text;
    }

    std::filesystem::path home, packaged;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<LogCapture> log;
    BundleCatalogFile shipped;
};

}  // namespace zuli::testkit
