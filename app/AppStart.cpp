/*
 * Brings the application up on a loop whose engine already runs, and takes it down again. Run
 * loads the tables into this object, points the frame's static classes at them and at the loop,
 * builds the interface from templates and starts the advertising service last, since the later
 * steps use what the earlier ones set. Those statics hold plain pointers into this object, so it
 * must stay alive while they are in use. The destructor takes the pointers back, also after a Run
 * that stopped halfway.
 */
#include "app/AppStart.h"

#include <string>
#include <vector>

#include "app/GameLoop.h"
#include "app/StartCheck.h"
#include "engine/core/Engine.h"
#include "game/frame/loading/FadeLoading.h"
#include "game/frame/loading/ImmediatelyLoading.h"
#include "game/frame/utilities/InstanceManager.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/utilities/MainThreadQueue.h"
#include "game/frame/resources/ResourceManager.h"
#include "game/frame/resources/ResourceTemplates.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/sound/SoundManager.h"
#include "game/frame/screens/TestUIScene.h"
#include "game/frame/loading/TransparentLoading.h"
#include "game/frame/widgets/UIMainRoot.h"
#include "game/frame/widgets/UIPool.h"
#include "game/online/ads/Global_InterstitialAD.h"
#include "game/online/ads/MobileAds.h"

namespace zuli::app {

std::optional<Language> LanguageFromCode(std::string_view code) {
    // The match is exact, so "EN" does not find "en".
    for (int i = 0; i < kLanguageCount; ++i)
        if (LanguageCode(i) == code) return static_cast<Language>(i);
    return std::nullopt;
}

AppStart::AppStart() = default;

AppStart::~AppStart() {
    // Still -1 when no listener was added, either because the config did not ask for one or
    // because Run failed first.
    if (interstitialListener_ >= 0) MobileAds::Event_Initialized.RemoveListener(interstitialListener_);
    ads_.reset();  // joins the service's worker while the job queue is still bound
    // Set only once Run got past the tables, so a start that failed earlier does not unbind a
    // drawer it never bound.
    if (bound_) LocalString::BindLabelDrawer(nullptr);
    LocalString::SetTable(nullptr);
    SoundManager::SetTable(nullptr);
    MainThreadQueue::Bind(nullptr);
    // The pools outlive this start only when the engine does; their loaders read templates_.
    if (InstanceManager::IsInstanceExists()) InstanceManager::Instance().SetResourceLoader({});
    if (UIPool::IsInstanceExists()) UIPool::Instance().SetResourceLoader({});
}

bool AppStart::Run(GameLoop& loop, const AppStartConfig& config, std::string* error) {
    // Only success or the error text is used here; when these texts cannot be read, the start ends
    // before any static is bound.
    const TableResult builtin = LocalString::ReadInternalString(ResourceManager::Instance().assetSource());
    if (!builtin) {
        if (error) *error = "built-in texts: " + builtin.Error();
        return false;
    }
    if (!LoadTables(loop, config, error)) return false;

    // The tables are loaded and checked by now, and tables_ is a member, so these pointers hold
    // until the destructor clears them.
    LocalString::SetTable(&tables_.localstringList);
    SoundManager::SetTable(&tables_.soundList);
    MainThreadQueue::Bind(&loop.engine().jobs());
    LocalString::BindLabelDrawer(&loop.textDrawer());
    bound_ = true;
    if (config.language) {
        LocalString::ForceInitialize(*config.language);
    } else {
        LocalString::Instance().Initialize();
    }
    SoundManager::Instance();
    if (!BuildInterface(loop, error)) return false;
    // After the interface: the ad card needs the root's top layer and the templates.
    if (config.preloadInterstitial)
        interstitialListener_ = MobileAds::Event_Initialized.AddListener([] {
            Global_InterstitialAD::Instance().LoadInterstitialAd();
        });
    // Created after the listener is in place, so an event raised while the service starts still
    // reaches it.
    ads_ = std::make_unique<AdServiceHost>(config.ads);
    return true;
}

bool AppStart::LoadTables(GameLoop& loop, const AppStartConfig& config, std::string* error) {
    const engine::AssetSource& assets = ResourceManager::Instance().assetSource();
    tables_.InitTableList();
    const int total = static_cast<int>(tables_.LoadQueue().size());
    int asked = 0;
    TableTexts texts;
    texts.reserve(static_cast<size_t>(total));
    std::string missing;  // why the last text asked for did not come
    ResourceManager& resources = ResourceManager::Instance();
    // A table's text is asked for only after the one before it was stored, so each request
    // reports the tables done so far.
    auto source = [&](const std::string& path) -> std::optional<std::string> {
        // asked still counts only the earlier requests here: the first request reports nothing,
        // and with 24 tables the second reports (1, 24).
        if (config.progress && asked > 0) config.progress(asked, total);
        ++asked;
        std::optional<std::vector<uint8_t>> bytes = assets.Read(path);
        if (!bytes) {
            missing = resources.WhyNotLoaded(path);
            return std::nullopt;
        }
        std::string text(bytes->begin(), bytes->end());
        // Keeps a copy beside the table's path for CheckStart. The index relies on Load asking
        // once per queue entry, in queue order; asked was already raised, so the first text
        // belongs to entry 0.
        texts.emplace_back(tables_.LoadQueue()[static_cast<size_t>(asked - 1)].path, text);
        return text;
    };
    engine::Engine& engine = loop.engine();
    const bool ok = tables_.Load(source, [&engine](std::string_view line) { engine.log().Error(line); });
    if (!ok) {
        engine.log().Error("Fatal! Failed table load");
        // missing is empty when each text asked for could be read; the message then carries the
        // table's own error alone.
        if (error) *error = "the tables did not load: " + tables_.LastError() + (missing.empty() ? "" : " (" + missing + ")");
        return false;
    }
    // No request follows the last table, so its progress is reported here.
    if (config.progress) config.progress(total, total);
    return CheckStart(tables_, texts, resources, error);
}

bool AppStart::BuildInterface(GameLoop& loop, std::string* error) {
    engine::Engine& engine = loop.engine();
    templates_ = std::make_unique<ResourceTemplates>(engine, loop.templates());
    // The loaders capture this raw pointer, so they must be replaced before templates_ is
    // destroyed; the destructor's body does so before the members go.
    ResourceTemplates* templates = templates_.get();
    InstanceManager::Instance().SetResourceLoader([templates](std::string_view path) { return templates->Load(path); });
    UIPool::Instance().SetResourceLoader([templates](std::string_view path) { return templates->Load(path); });

    const engine::TemplateResult<engine::GameObject*> root = loop.templates().Instantiate(engine, kRootTemplatePath);
    if (!root || !UIMainRoot::Instance()) {
        if (error) *error = std::string("the interface root (") + kRootTemplatePath + "): " + root.error();
        return false;
    }
    root_ = root.value();
    // The overlays take their templates through the pool and sit on the root's Top layer.
    FadeLoading::ResetForStart();
    TransparentLoading::ResetForStart();
    ImmediatelyLoading::ResetForStart();

    // Made now so the back key is routed from the first frame.
    ScreenManager::Instance();

    // Goes through the loader set above, which is why the reason for a failure is found in
    // templates_.
    testPage_ = InstanceManager::Instance().GetFromResources(TestUIScene::kTemplatePath);
    if (!testPage_) {
        if (error) *error = std::string("the test page (") + TestUIScene::kTemplatePath + "): " + templates_->lastError();
        return false;
    }
    UIMainRoot::Instance()->SetChild(UIRootType::BG, *testPage_);
    return true;
}

}  // namespace zuli::app
