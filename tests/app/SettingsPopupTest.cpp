/*
 * Drives the settings popup in a live session and follows each action to where it takes effect:
 * the saved preferences, the audio device, the opened addresses or the quit request. A test calls
 * Open, which waits for the lobby, and then Settings, which opens the popup and lets it settle.
 * Some effects arrive only with later frames, so steps are often followed by Frames before the
 * check. Resetting the session and calling Open again on the same user data acts as a restart of
 * the program.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GalleryFixture.h"
#include "app/AppSession.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/DesktopDevice.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/popups/UIMsgBox.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/frame/screens/ScreenManager.h"
#include "engine/audio/AudioSource.h"
#include "game/frame/sound/SoundManager.h"
#include "game/frame/sound/TsSound.h"
#include "game/meta/lobby/LobbyScreen.h"
#include "game/meta/settings/Popup_Settings.h"
#include "game/meta/settings/SettingSlot.h"
#include "game/meta/settings/UIOtherGame.h"
#include "game/online/account/AccountManager.h"
#include "game/online/auth/AuthManager.h"
#include "game/online/config/RemoteConfig.h"
#include "game/online/startup/StartScene.h"

namespace zuli::app {
namespace {

// The program's session without a window, started against the game server in this process
// and standing in the lobby; the settings opened as the lobby's Option button opens them.
class SettingsPopupTest : public ::testing::Test {
protected:
    // The folder carries the test's name and is emptied first, so no test starts from the
    // preferences or the server data of another test or of an earlier run.
    SettingsPopupTest() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        userData = TestUserData("settings") + "/" + test->name();
        std::filesystem::remove_all(userData);
        std::filesystem::create_directories(userData);
    }
    // The session ends here, while opened and userData still exist. Left to member order, opened
    // would be destroyed first, though the device's URL opener refers to it through this.
    ~SettingsPopupTest() override { session.reset(); }

    // The values the server's remote configuration answers (its file in the server's folder).
    void ServeRemoteValues(const nlohmann::json& values, int version = 1) {
        // Call this before Open, so that the file is in place when the session starts and fetches
        // its values.
        std::filesystem::create_directories(userData + "/server");
        std::ofstream(userData + "/server/remote_config.json") << nlohmann::json{{"version", version}, {"values", values}}.dump();
    }

    void Open() {
        AppOptions options;
        options.headless = true;
        options.startScreens = false;  // straight to the lobby, signed in
        options.userData = userData;
        options.bundles = BuiltBundles();
        session = std::make_unique<AppSession>(options, Backend::Headless);
        std::string error;
        ASSERT_TRUE(session->Open(options, &error)) << error;
        // Addresses are recorded instead of being handed to a browser, and true tells the caller
        // that the opening worked.
        device().SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        // At 1/60 second a frame, the start gets at most ten seconds of game time to reach the
        // lobby.
        for (int i = 0; i < 600 && !InLobby(); ++i) Frames(1);
        ASSERT_TRUE(InLobby());
    }
    // The start scene must be done as well as the lobby current with no switch under way. Before
    // the services or their start scene exist, the answer is simply false, so this can be polled
    // from the first frame.
    bool InLobby() {
        const StartScene* start = session->services ? session->services->startScene() : nullptr;
        return start && start->stage() == StartScene::Stage::Done &&
               ScreenManager::Instance().currentState() == ScreenState::Lobby && !ScreenManager::Instance().isSwitching();
    }
    Popup_Settings& Settings() {
        // As the lobby's button opens it: the popup pops in and enters after its setting is applied.
        LobbyScreen::Instance()->Option();
        Frames(30);  // the pop-in, and the switches reaching the sound manager through the job queue
        auto* popup = UIPopupManager::Instance().GetPopup<Popup_Settings>(PopupType::Setting);
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    // Casting to a reference throws std::bad_cast if the session runs on another kind of device,
    // so a wrong backend shows at once. The same holds for audio() below.
    engine::DesktopDevice& device() { return dynamic_cast<engine::DesktopDevice&>(session->loop.engine().device()); }
    engine::SilentAudioDevice& audio() { return dynamic_cast<engine::SilentAudioDevice&>(*session->loop.engine().audio()); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) session->Frame(1.0f / 60);
    }
    UIMsgBox* Box() { return UIPopupManager::Instance().GetPopup<UIMsgBox>(PopupType::MsgBox); }
    static std::string TextAt(const Popup_Settings& popup, const char* path) {
        // A wrong path or an object without a Text gives a marker string naming the path, so the
        // failed comparison tells which label was not found.
        const engine::Transform* t = popup.transform().Find(path);
        const auto* label = t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
        return label ? label->text() : "<no label at " + std::string(path) + ">";
    }
    // Opens the list and answers the language question of the slot for lang.
    void ChooseLanguage(Popup_Settings& popup, Language lang, bool yes) {
        // The list is clicked only while closed, so a test that has already opened it can call
        // this too.
        if (!popup.ScrollVIew) popup.ClickScrollView();
        ASSERT_EQ(popup.slots.size(), 13u);
        SettingSlot* slot = popup.slots[static_cast<size_t>(lang)];
        // Slots are picked by the language's number; the name check catches a list built in
        // another order before the wrong language is clicked.
        EXPECT_EQ(slot->gameObject().name(), std::to_string(static_cast<int>(lang)));
        slot->ClickSlot();
        ASSERT_NE(Box(), nullptr) << "the change is asked first";
        EXPECT_EQ(Box()->labelContents->text(), LocalString::Get("text_changed_language"));
        if (yes) Box()->EventYes();
        else Box()->EventNo();
    }

    std::string userData;
    std::unique_ptr<AppSession> session;
    std::vector<std::string> opened;
};

TEST_F(SettingsPopupTest, TheSwitchesAndTheLanguageAreKeptAcrossARestart) {
    Open();
    {
        Popup_Settings& popup = Settings();
        EXPECT_TRUE(popup.bSound);
        EXPECT_EQ(TextAt(popup, "Panel/Footer/IDText"), AccountManager::Instance().UserData.uid);
        EXPECT_FALSE(AccountManager::Instance().UserData.uid.empty());
        EXPECT_EQ(TextAt(popup, "Panel/Footer/VerText"), "1.0.0");
        popup.ClickSound();
        popup.ClickEffectSound();
        ChooseLanguage(popup, Language::ko, true);
        Frames(30);
    }
    // The first session is gone before the second opens on the same folder, so the switches read
    // below come from what was saved.
    session.reset();

    Open();
    EXPECT_EQ(LocalString::lang, Language::ko);
    SoundManager& sound = SoundManager::Instance();
    EXPECT_EQ(sound.volumeBGM(), 0);
    EXPECT_EQ(sound.volumeSE(), 0);
    // An advertisement mutes everything and unmutes it after: the switches still hold.
    sound.SetMute(true);
    sound.SetMute(false);
    // The frames let the unmuting reach the volumes before they are read.
    Frames(2);
    EXPECT_EQ(sound.volumeBGM(), 0) << "music came back after an advertisement though it was switched off";
    EXPECT_EQ(sound.volumeSE(), 0);

    Popup_Settings& popup = Settings();
    EXPECT_FALSE(popup.bSound);
    EXPECT_FALSE(popup.bEffectSound);
    // Each switch shows one of two objects, so On hidden and Off shown are checked separately.
    EXPECT_FALSE(popup.SoundOn->activeSelf());
    EXPECT_TRUE(popup.SoundOff->activeSelf());
    EXPECT_TRUE(popup.EffectSoundOff->activeSelf());
    EXPECT_EQ(popup.LangText->text(), "한국어");
    EXPECT_EQ(TextAt(popup, "Panel/Title"), "설정");
}

TEST_F(SettingsPopupTest, TheSwitchesReachTheAudioDevice) {
    Open();
    Popup_Settings& popup = Settings();
    SoundManager& sound = SoundManager::Instance();
    ASSERT_NE(sound.Play("BGM_Lobby"), nullptr);
    Frames(5);
    ASSERT_EQ(audio().musicClip(), "sound_bgm/BGM_Lobby.wav");
    EXPECT_NEAR(audio().EffectiveMusicVolume(), SoundManager::DefaultVolumeBGM, 1e-4f);

    popup.ClickSound();
    Frames(3);
    EXPECT_EQ(audio().EffectiveMusicVolume(), 0) << "music switched off still sounds";
    // The fallback of 1 differs from the expected 0, so a preference that was never written fails
    // here.
    EXPECT_EQ(session->loop.engine().prefs().GetFloat("SOUND_VOL_BGM", 1), 0);
    popup.ClickSound();
    Frames(3);
    EXPECT_NEAR(audio().EffectiveMusicVolume(), SoundManager::DefaultVolumeBGM, 1e-4f);

    popup.ClickEffectSound();
    Frames(3);
    TsSound* effect = sound.Play("click");
    ASSERT_NE(effect, nullptr);
    Frames(2);
    EXPECT_EQ(sound.volumeSE(), 0);
    ASSERT_NE(effect->Source(), nullptr);
    // An effect switched off is still given a channel and plays there at volume 0. Checking the
    // channel first makes sure the silence below belongs to a playing sound.
    ASSERT_NE(effect->Source()->channel(), engine::kNoChannel) << "the effect plays";
    EXPECT_EQ(audio().EffectiveVolume(effect->Source()->channel()), 0) << "an effect sounds though effects are off";
}

TEST_F(SettingsPopupTest, ChoosingALanguageRewritesTheLiveTextsAndNoKeepsThePopup) {
    Open();
    Popup_Settings& popup = Settings();
    ASSERT_EQ(TextAt(popup, "Panel/Title"), "Settings");

    // No: the list closes, the popup and the language stay.
    ChooseLanguage(popup, Language::de, false);
    Frames(2);
    EXPECT_FALSE(popup.ScrollVIew);
    EXPECT_FALSE(popup.ListPanel->activeSelf());
    EXPECT_TRUE(UIPopupManager::Instance().IsShow(PopupType::Setting));
    EXPECT_EQ(LocalString::lang, Language::en);

    struct Case {
        Language lang;
        const char* title;
        const char* music;
        const char* name;  // the language's own name in itself
    };
    // The order matters: the game begins in English, goes to Japanese and Russian, chooses Russian
    // a second time and returns to English, so each round starts from the language the round
    // before it left.
    const Case cases[] = {
        {Language::jp, "設定", "音楽", "日本語"},
        {Language::ru, "Настройки", "Музыка", "Русский"},
        {Language::ru, "Настройки", "Музыка", "Русский"},  // the current one again still asks
        {Language::en, "Settings", "Music", "English"},
    };
    for (const Case& c : cases) {
        // Answering yes closes the popup, so every round opens it again.
        Popup_Settings& shown = Settings();
        ChooseLanguage(shown, c.lang, true);
        EXPECT_EQ(LocalString::lang, c.lang);
        // No language has the number -1, so a choice that was not saved cannot pass.
        EXPECT_EQ(session->loop.engine().prefs().GetInt("Language", -1), static_cast<int>(c.lang));
        // Rewritten while it closes, the popup and the lobby alike.
        EXPECT_EQ(TextAt(shown, "Panel/Title"), c.title);
        // No frame has been stepped since the answer, so the captions must change within the call
        // itself, not on a later update.
        EXPECT_EQ(TextAt(shown, "Panel/MusicRow/Caption"), c.music);
        EXPECT_EQ(shown.LangText->text(), c.name);
        for (const SettingSlot* slot : shown.slots) {
            // Exactly the chosen slot may carry the mark; after Russian is chosen, the Japanese
            // slot's On must be hidden again.
            EXPECT_EQ(slot->On->activeSelf(), slot->SlotIdx == static_cast<int>(c.lang)) << slot->SlotIdx;
            EXPECT_EQ(slot->LangText->text(), LocalString::Get(LanguageNameKey(slot->SlotIdx))) << "written anew when the list opens";
        }
        EXPECT_TRUE(UIPopupManager::Instance().IsClosing(PopupType::Setting) ||
                    !UIPopupManager::Instance().IsShow(PopupType::Setting));
        // Half a second of frames lets the closing run out; until then the popup may still count
        // as closing.
        Frames(30);
        EXPECT_FALSE(UIPopupManager::Instance().IsShow(PopupType::Setting));
    }
}

TEST_F(SettingsPopupTest, TheBackKeyClosesTheListFirstThenThePopup) {
    Open();
    Popup_Settings& popup = Settings();
    popup.ClickScrollView();
    ASSERT_TRUE(popup.ListPanel->activeSelf());
    auto back = [&] {
        // The key is pushed inside the frame's input step, so the popups meet it as they would a
        // real press, once per call.
        session->Frame(1.0f / 60, [](engine::InputSystem& input) { input.Push({engine::InputKind::BackKey, 0, 0, 0}); });
    };
    back();
    EXPECT_FALSE(popup.ListPanel->activeSelf());
    EXPECT_TRUE(UIPopupManager::Instance().IsShow(PopupType::Setting));
    back();
    Frames(30);
    EXPECT_FALSE(UIPopupManager::Instance().IsShow(PopupType::Setting));
    // One press may close only one thing. Had the second press also reached the lobby behind the
    // popup, its quit question would be standing here.
    EXPECT_EQ(Box(), nullptr) << "the lobby's quit question came with the popup's close";
}

TEST_F(SettingsPopupTest, LinksQuitAndSignOutGoThroughTheDevice) {
    ServeRemoteValues({{"Terms_URL_string", "https://example.org/zuli-terms"},
                       {"PrivacyPolicy_URL_string", "https://example.org/zuli-privacy"}});
    Open();
    // The fetched values arrive some frames after the lobby is reached, so the links are clicked
    // only once the terms address has changed, or after 300 frames.
    for (int i = 0; i < 300 && RemoteConfig::Instance().Terms_URL() != "https://example.org/zuli-terms"; ++i) Frames(1);
    Popup_Settings& popup = Settings();
    popup.ClickStipulation();
    popup.ClickProtect();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/zuli-terms", "https://example.org/zuli-privacy"}));

    // Quit asks; no leaves the game running, yes ends it.
    popup.ClickQuit();
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->labelContents->text(), LocalString::Get("text_game_exit"));
    Box()->EventNo();
    // This also shows that nothing has asked to quit so far, so the request found at the end comes
    // from signing out.
    EXPECT_FALSE(device().IsQuitRequested());

    popup.ClickSignOut();
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->labelContents->text(), LocalString::Get("text_settings_signout_ask"));
    // A user has to be signed in beforehand, or the last check would hold without any sign-out.
    ASSERT_TRUE(AuthManager::Instance().User());
    Box()->EventYes();
    Frames(10);
    EXPECT_TRUE(device().IsQuitRequested());
    EXPECT_FALSE(AuthManager::Instance().User()) << "still signed in";
}

TEST_F(SettingsPopupTest, TheCrossPromotionButtonFollowsTheRemoteValues) {
    struct Case {
        const char* name;
        nlohmann::json values;
        bool shown;
        int icon;  // -1: none
        std::string address;
    };
    // Every case runs a whole session of its own, since the values are served before the start.
    // With icon 7 neither of the two pictures matches, so both must be off; the hidden case still
    // expects picture 0 to be chosen inside the hidden body.
    const Case cases[] = {
        {"defaults", nlohmann::json::object(), true, 0, RemoteConfig::Addresses().otherGame},
        {"second icon", {{"ADGameLink_Icon_int", 1}, {"ADGameLink_Android_string", "https://example.org/other"}}, true, 1,
         "https://example.org/other"},
        {"an icon beyond the pictures", {{"ADGameLink_Icon_int", 7}}, true, -1, RemoteConfig::Addresses().otherGame},
        {"hidden", {{"ADGameLink_Show_bool", false}}, false, 0, RemoteConfig::Addresses().otherGame},
    };
    for (const Case& c : cases) {
        ServeRemoteValues(c.values);
        Open();
        // The start's fetch, answered and applied.
        for (int i = 0; i < 120; ++i) Frames(1);
        Popup_Settings& popup = Settings();
        auto* button = popup.gameObject().GetComponentInChildren<UIOtherGame>(true);
        ASSERT_NE(button, nullptr) << c.name;
        EXPECT_EQ(button->Body->activeSelf(), c.shown) << c.name;
        ASSERT_EQ(button->Icons.size(), 2u);
        for (int i = 0; i < 2; ++i) EXPECT_EQ(button->Icons[i]->activeSelf(), i == c.icon) << c.name << " icon " << i;
        // The list keeps growing across cases, so it is emptied to leave just this click's
        // address. OnClick is called directly, which lets the hidden case check its address too.
        opened.clear();
        button->OnClick();
        EXPECT_EQ(opened, std::vector<std::string>{c.address}) << c.name;
        if (c.shown) {
            // It bobs up by 10 over a second and back; hidden, it is back at its place.
            auto* rect = button->Body->GetComponent<engine::RectTransform>();
            // Its bob began with the pop-in; shown again, it begins from its place.
            button->gameObject().SetActive(false);
            Frames(1);
            button->gameObject().SetActive(true);
            const float rest = rect->anchoredPosition().y;
            // Sixty frames of 1/60 second make one second: the first sixty end at the top, rest +
            // kBob, and the next sixty end back at rest. The margin of 0.5 leaves room for
            // rounding in the summed frame times.
            Frames(60);
            EXPECT_NEAR(rect->anchoredPosition().y, rest + UIOtherGame::kBob, 0.5f) << c.name;
            Frames(60);
            EXPECT_NEAR(rect->anchoredPosition().y, rest, 0.5f) << c.name;
            // Twenty frames stop the bob a third of a second into its next rise, away from its
            // place, so the check after hiding shows that hiding puts it back.
            Frames(20);
            button->gameObject().SetActive(false);
            Frames(1);
            EXPECT_NEAR(rect->anchoredPosition().y, rest, 0.2f) << c.name;
        }
        // The session ends before its folder is removed, and the next case then starts without
        // saved preferences or an old remote_config.json.
        session.reset();
        std::filesystem::remove_all(userData);
    }
}

}  // namespace
}  // namespace zuli::app
