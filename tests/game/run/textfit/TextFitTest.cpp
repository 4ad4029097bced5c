/*
 * Draws the game's screens and popups in thirteen languages and fails where a label's letters do
 * not fit. Each test opens a screen or popup from its template, fills it with wide figures or the
 * shipped texts and steps frames until it stands as wanted; ShotAndCheck then saves the picture
 * and hands the trees to LabelFit. LabelFit judges the labels as last drawn, so a frame must be
 * drawn after the last change and before a check. Language, string table and label drawer are
 * global settings of LocalString, set in the constructor and taken back in the destructor.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/localisation/CSharpFormat.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/popups/UIMsgBox.h"
#include "game/frame/utilities/InstanceManager.h"
#include "game/meta/lobby/LobbyScreen.h"
#include "game/meta/lobby/RegisterLobbyComponents.h"
#include "game/online/account/AccountManager.h"
#include "game/run/BoosterSlot.h"
#include "game/online/ads/UIAdCard.h"
#include "game/run/FeverSystem.h"
#include "game/run/GameLabel.h"
#include "game/run/GameScreen.h"
#include "game/run/GoalRock.h"
#include "game/run/Popup_Pause.h"
#include "game/run/Popup_Playon.h"
#include "game/run/Popup_Result.h"
#include "game/meta/RegisterMetaComponents.h"
#include "game/meta/start/Age13Screen.h"
#include "game/meta/start/TitleScreen.h"
#include "game/meta/start/UIPopup_AgeVerification.h"
#include "game/run/tutorial/Step_Talk.h"
#include "game/run/tutorial/TutorialObject.h"
#include "game/run/tutorial/TutorialScreen.h"
#include "game/run/tutorial/TutorialScript.h"
#include "tests/game/hud/HudShown.h"
#include "tests/game/run/popups/PopupFixture.h"
#include "tests/game/run/textfit/LabelFit.h"
#include "tests/support/OffscreenLook.h"

namespace zuli::textfit {
namespace {

using Look = zuli::testing::OffscreenLook;

// An unknown code fails the test but still returns English, so that the set-up can go on to its
// end.
Language LanguageOf(std::string_view code) {
    for (int i = 0; i < kLanguageCount; ++i)
        if (LanguageCode(i) == code) return static_cast<Language>(i);
    ADD_FAILURE() << "no language " << code;
    return Language::en;
}

// Puts each fault on an indented line of its own, ready to follow a message; no faults give an
// empty text.
std::string Lines(const std::vector<std::string>& faults) {
    std::string text;
    for (const auto& f : faults) text += "\n  " + f;
    return text;
}

// Every screen and popup of a run drawn off-screen in one language with the shipped texts and
// tables and the real fonts, each label checked where the label drawer put its letters, and
// written as build/<preset>/screenshots/textfit/<language>/<picture>.png to look at. The run
// shows its largest figures, so the counters are as wide as a long run makes them.
class TextFitTest : public popuptest::PopupFixture, public ::testing::WithParamInterface<const char*> {
protected:
    TextFitTest() : look(engine, assets, engine::Color{0.05f, 0.32f, 0.50f, 1}), fit(look.fonts, look.text) {
        engine.SetAssets(&assets);
        Read(tables.localstringList, "localstring");
        // The shipped define table is read over the small one that the base fixture has already
        // set.
        Read(tables.definelist, "define");
        Read(tables.itemlist, "item");
        LocalString::SetTable(&tables.localstringList);
        LocalString::BindLabelDrawer(&look.text);
        LocalString::ForceInitialize(LanguageOf(GetParam()));
        battle->SetEnemyManager(&enemies);
        RegisterMetaComponents(registry);
        // One folder for each language, so that the runs do not overwrite each other's pictures.
        folder = Look::ShotFolder() / "textfit" / GetParam();
        std::filesystem::create_directories(folder);
    }
    ~TextFitTest() override {
        UIPopupManager::Instance().HideAll();
        // The drawer and the tables are destroyed with this fixture, so LocalString must not keep
        // a pointer to either.
        LocalString::BindLabelDrawer(nullptr);
        LocalString::ForceInitialize(Language::en);
        LocalString::SetTable(nullptr);
    }

    static void Read(BaseTableList& list, const char* name) {
        std::ifstream in(screentest::SourceDir() / "content/Tables" / (std::string(name) + ".txt"));
        std::stringstream text;
        text << in.rdbuf();
        const TableResult r = list.SetRow(text.str());
        // On a failure ASSERT_TRUE returns from this function alone, and the constructor carries
        // on with the next table.
        ASSERT_TRUE(r.IsOk()) << name << ": " << r.Error();
    }

    // Draws the frame, writes it and checks the labels of each tree as drawn in it.
    // Floating notes (skip) go over anything; they are checked on their own.
    void ShotAndCheck(const char* picture, std::initializer_list<const engine::GameObject*> trees,
                      std::vector<const engine::GameObject*> skip = {}) {
        std::string error;
        EXPECT_TRUE(look.render->SaveScreenshot(folder / picture, &error)) << error;
        for (const engine::GameObject* tree : trees) {
            ASSERT_NE(tree, nullptr) << picture;
            const std::vector<std::string> faults = fit.Faults(*tree, true, skip);
            EXPECT_TRUE(faults.empty()) << GetParam() << " " << picture << ":" << Lines(faults);
            // A tree in which no label was looked at has no faults either, so an empty result
            // counts only together with this check.
            EXPECT_GT(fit.checked(), 0) << picture << ": no label drawn under " << tree->name();
        }
    }

    // Steps frames without drawing them: only the pictures need drawing.
    void Steps(int frames) {
        engine.SetDrawHook({});
        Frames(frames);
        // Drawing has to be on again for what follows, such as plain Frame() calls whose labels
        // are checked right after them.
        engine.SetDrawHook([this] { look.render->DrawFrame(); });
    }

    // Hands the screen from the template to the run controller and steps one frame before a test
    // fills it. A missing template throws, as a reference has to be returned.
    GameScreen& Screen() {
        engine::GameObject* object = InstanceManager::Instance().GetFromResources(GameScreen::kTemplatePath);
        if (!object) throw std::runtime_error("no game screen template: " + templates.lastError());
        object->SetActive(true);
        GameScreen* screen = object->GetComponent<GameScreen>();
        battle->SetGameScreen(screen);
        Frame();
        return *screen;
    }

    // The counters as a long run fills them.
    void FillHud(GameScreen& s) {
        engine.prefs().SetInt("Slot1", 1);
        engine.prefs().SetInt("Slot2", 1);
        engine.prefs().SetInt("Slot3", 1);
        // The last figure is the score, which the result test reads back from its popup as
        // 12,345,678.
        hudtest::HudShown{123456, 99, 2.55f, 12345678}.ShowOn(s, *battle, tables, player);
    }

    // Puts the seconds into the translated pattern, so the label is measured with its number in
    // the place where each language has it.
    std::string Remaining(int seconds) {
        std::string text, error;
        const FormatArg args[] = {seconds};
        CSharpFormat::AppendComposite(text, LocalString::Get("text_remain_time"), args, error);
        return text;
    }

    Look look;
    LabelFit fit;
    testing::FakeEnemies enemies;
    std::filesystem::path folder;
};

TEST_P(TextFitTest, TheHudItsMessageNotesAndLabels) {
    engine::GameObject* root = InstanceManager::Instance().GetFromResources("Prefab/UI/UIMainRoot");
    ASSERT_NE(root, nullptr) << templates.lastError();
    root->SetActive(true);
    GameScreen& s = Screen();
    FillHud(s);
    s.FeverSystem_->RefreshFeverBar(1);
    // The ready gauge's caption, which the fever system leaves hidden for now.
    s.FeverSystem_->gameObject().FindChild("Caption")->SetActive(true);
    s.EndMsgStage();
    // The notes float over the course, clear of the message.
    s.SetHeadUp(HeadUpType::AddTime, {-4, -1.2f, 0}, 20);
    s.SetHeadUp(HeadUpType::DelTime, {4, -1.2f, 0}, -5);
    s.SetHeadUpText(HeadUpType::Score, {3.5f, -2.2f, 0}, "+12,345");
    // The time-out label stands where the message does; they never show together (the player
    // escapes 2 s after the time-out), so it is drawn apart from it here.
    GameLabel* remain = GameLabel::Create({0, 150, 0}, Remaining(10), 1);
    GameLabel* timeout = GameLabel::Create({0, -150, 0}, LocalString::Get("text_timeout"), 1);
    ASSERT_NE(remain, nullptr);
    ASSERT_NE(timeout, nullptr);
    Steps(20);
    // The notes may cover other labels, so their subtree is left out here and they are checked one
    // by one below.
    ShotAndCheck("hud.png", {&s.gameObject()}, {s.HeadUpList});
    // HeadUpList is the object passed as skipped above and HeadUPList holds the notes themselves;
    // the names differ in the case of one letter.
    std::vector<const engine::GameObject*> notes{&remain->gameObject(), &timeout->gameObject()};
    for (engine::GameObject* note : s.HeadUPList)
        if (note->activeInHierarchy()) notes.push_back(note);
    // The two labels and the three notes set above. A note that had already gone would otherwise
    // miss its check unnoticed.
    ASSERT_EQ(notes.size(), 5u);
    for (const engine::GameObject* note : notes) {
        // Without neighbours a note is checked for its own box and for missing characters, and not
        // for what it floats over.
        const std::vector<std::string> faults = fit.Faults(*note, false);
        EXPECT_TRUE(faults.empty()) << GetParam() << " hud.png:" << Lines(faults);
    }
}

TEST_P(TextFitTest, TheGoalPanel) {
    GameScreen& s = Screen();
    FillHud(s);
    s.FeverSystem_->RefreshFeverBar(0.95f);
    // Shown by hand, since no run gets as far as the goal here.
    s.GoalRock_->gameObject().SetActive(true);
    s.GoalRock_->SetGoal(Decimal::FromInt(12345678), 188, 30);
    s.GoalRock_->UpdateGoal({0, 1.2f, 0});
    Frames(2);
    ShotAndCheck("goal.png", {&s.gameObject()});
}

TEST_P(TextFitTest, ThePausePopup) {
    GameScreen& s = Screen();
    FillHud(s);
    Popup_Pause* pause = Open<Popup_Pause>(PopupType::Pause, true);
    ASSERT_NE(pause, nullptr);
    pause->Set([] {}, [] {});
    // Half a second for the popup to settle before its picture is taken.
    Steps(30);
    ShotAndCheck("pause.png", {&pause->gameObject()});
}

TEST_P(TextFitTest, TheContinueOffer) {
    // A six-digit balance, set before the popup opens and finds out what the user can pay.
    SetUser(123456, 0);
    GameScreen& s = Screen();
    FillHud(s);
    Popup_Playon* popup = Open<Popup_Playon>(PopupType::PlayOn, false);
    ASSERT_NE(popup, nullptr);
    // The callbacks do nothing, as it is the look of the offer that is checked and not its
    // outcome.
    popup->Set([] {}, [] {}, [] {});
    Steps(40);
    ShotAndCheck("playon.png", {&popup->gameObject()});
}

TEST_P(TextFitTest, TheResultWithItsRecordBadgeAndDoubledCoins) {
    GameScreen& s = Screen();
    FillHud(s);
    battle->iBattleCoin = 12345;
    battle->BattleTreasure = 12;
    // Twelve times the same number will do, since the popup shows how many there are: a label of
    // two digits.
    player.friends = std::vector<int>(12, 1);
    // A best score of 1000 lies below the score from FillHud, so the record badge appears.
    SetUser(0, 1000);
    battle->BattleResultPopup();
    // 80 frames are about 1.3 s, by which time the counts have reached their final and widest
    // figures.
    Steps(80);
    auto* popup = UIPopupManager::Instance().GetPopup<Popup_Result>(PopupType::Result);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->HighImage->gameObject().activeInHierarchy()) << "a new record";
    EXPECT_EQ(popup->Score->text(), "12,345,678");
    ShotAndCheck("result.png", {&popup->gameObject()});
    // The badge's art (Art/UI/Badge_NewRecord.svg) has its yellow disc at a radius of 50 of 160.
    const engine::RectF badge = popup->HighImage->rectTransform().worldRect();
    const engine::Vector2 centre{badge.x + badge.w / 2, badge.y + badge.h / 2};
    const engine::Text* record = popup->HighImage->gameObject().GetComponentInChildren<engine::Text>();
    ASSERT_NE(record, nullptr);
    // The box check alone would pass letters in the corners of the badge, outside its round disc.
    // A badge 320 wide on the screen gives a radius of 320 * 50 / 160 = 100.
    EXPECT_EQ(fit.LettersOutside(*record, centre, badge.w * 50 / 160), 0)
        << GetParam() << ": \"" << record->text() << "\" runs off the badge's disc";

    // A user without advertisements gets the doubling when the coins have counted up.
    UIPopupManager::Instance().HideAll();
    Steps(30);
    // Changed between the two showings, so the popup opened next is the one that doubles without a
    // button.
    MobileAds::SetRemoveAD(true);
    battle->BattleResultPopup();
    // About 2.7 s, long enough for the first count, the doubling and the count up to the doubled
    // coins.
    Steps(160);
    popup = UIPopupManager::Instance().GetPopup<Popup_Result>(PopupType::Result);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->textDouble->activeInHierarchy()) << "the coins doubled";
    ShotAndCheck("result_doubled.png", {&popup->gameObject()});
}

TEST_P(TextFitTest, TheMessageBoxesOfARun) {
    struct Case {
        const char* key;
        bool question;
    };
    const Case cases[] = {
        {"msg_not_enough", false},
        {"text_internet_connection", false},
        {"msg_server_offline", false},
        {"text_game_exit", true},
    };
    GameScreen& s = Screen();
    FillHud(s);
    for (const Case& c : cases) {
        if (c.question)
            UIPopupManager::Instance().ShowMsgBox(LocalString::Get(c.key), [] {}, [] {}, true);
        else
            UIPopupManager::Instance().ShowMsgBox(LocalString::Get(c.key));
        Steps(30);
        auto* box = UIPopupManager::Instance().GetPopup<UIMsgBox>(PopupType::MsgBox);
        ASSERT_NE(box, nullptr) << c.key;
        // The joined name is a temporary that lives until the call has returned, so its c_str()
        // stays valid throughout.
        ShotAndCheck((std::string("msgbox_") + c.key + ".png").c_str(), {&box->gameObject()});
        // All cases use the same popup type, so one box is hidden and given half a second to go
        // before the next text is shown.
        UIPopupManager::Instance().HideAll();
        Steps(30);
    }
}

TEST_P(TextFitTest, TheAdCardCountingDownAndDone) {
    engine::GameObject* card = InstanceManager::Instance().GetFromResources("Prefab/UI/AdCard");
    ASSERT_NE(card, nullptr) << templates.lastError();
    card->SetActive(true);
    UIAdCard* ad = card->GetComponent<UIAdCard>();
    ASSERT_NE(ad, nullptr);
    // The outcome is ignored, as only the two states of the card are of interest.
    ad->Open(services::AdKind::Rewarded, [](services::AdOutcome) {});
    Frames(2);
    ShotAndCheck("adcard.png", {card});
    engine.time().SetTimeScale(0);
    // 24 steps of a quarter second pass 6 s of unscaled time, where frames of 1/60 s would take
    // 360 steps. The picture of the finished card follows.
    for (int i = 0; i < 6 * 4; ++i) engine.Step(0.25f);
    ShotAndCheck("adcard_done.png", {card});
}

// The age screen's four panels, each alone as the screen shows them, the year with its digits.
TEST_P(TextFitTest, TheAgeScreensPanels) {
    engine::GameObject* object = InstanceManager::Instance().GetFromResources("Prefab/Screen/Age13Screen");
    ASSERT_NE(object, nullptr) << templates.lastError();
    object->SetActive(true);
    Age13Screen* age = object->GetComponent<Age13Screen>();
    ASSERT_NE(age, nullptr);
    engine::GameObject* year = &age->_popupAgeVerification->gameObject();
    const std::pair<const char*, engine::GameObject*> panels[] = {{"age_year.png", year},
                                                                  {"age_terms.png", age->_popupTermsPrivacy},
                                                                  {"age_warning.png", age->_popupWarningSave},
                                                                  {"age_quit.png", age->_popupWarningClose}};
    for (const auto& [picture, panel] : panels) {
        // All four are hidden before one is shown, so whatever the template or the last round left
        // open is gone.
        for (const auto& [other, hidden] : panels) hidden->SetActive(false);
        panel->SetActive(true);
        if (panel == year)
            for (int d : {2, 0, 0, 8}) age->_popupAgeVerification->OnClick_Number(d);
        // Lets the newly shown panel go through two frames before it is drawn and measured.
        Steps(2);
        ShotAndCheck(picture, {panel});
    }
}

TEST_P(TextFitTest, TheTitlesStartAndConnectingAndTheAgePopup) {
    engine::GameObject* object = InstanceManager::Instance().GetFromResources("Prefab/Screen/TitleScreen");
    ASSERT_NE(object, nullptr) << templates.lastError();
    object->SetActive(true);
    TitleScreen* title = object->GetComponent<TitleScreen>();
    ASSERT_NE(title, nullptr);
    title->startRoot->SetActive(true);
    Steps(2);
    ShotAndCheck("title_start.png", {title->startRoot});
    // The start view is put away so that the next picture has the connecting view without it.
    title->startRoot->SetActive(false);
    title->connectingRoot->SetActive(true);
    Steps(2);
    ShotAndCheck("title_connecting.png", {title->connectingRoot});
    // The popup is checked on its own, so the title behind it is switched off first.
    object->SetActive(false);
    auto* popup = Open<UIPopup_AgeVerification>(PopupType::AgeVerification, true);
    ASSERT_NE(popup, nullptr);
    Steps(2);
    ShotAndCheck("age_popup.png", {&popup->gameObject()});
}

// The lobby with the largest counters and its booster panel open over it.
TEST_P(TextFitTest, TheLobbyAndItsBoosterPanel) {
    RegisterLobbyComponents(registry);
    AccountManager& account = AccountManager::Instance();
    // Nine digits of coins and, below, five of the other currency make the counters wide. They go
    // into the shared account before the lobby is opened.
    account.UserData.coin = 987654321;
    account.UserData.fcash = 99999;
    engine::GameObject* object = InstanceManager::Instance().GetFromResources("Prefab/Screen/LobbyScreen");
    ASSERT_NE(object, nullptr) << templates.lastError();
    object->SetActive(true);
    LobbyScreen& lobby = *object->GetComponent<LobbyScreen>();
    // The slots get their tables by hand, before the first frame and before one of them is tapped
    // below.
    for (BoosterSlot* slot : {lobby.Slot1, lobby.Slot2, lobby.Slot3}) slot->Tables = &tables;
    Frames(2);
    // Both counters are refreshed explicitly, so the pictures are sure to show the balances set
    // above.
    lobby.UpdateGold();
    lobby.UpdateDia();
    // Both alarms are switched on so that their marks are in the picture and in the comparison
    // with the labels around them.
    lobby._collectionAlarm->SetActive(true);
    lobby._attendanceAlarm->SetActive(true);
    Frames(2);
    ShotAndCheck("lobby.png", {object});
    lobby.BoosterModeOn();
    Frames(2);
    // The tap sets off the flying price, which has to be still in the air 30 frames later for the
    // checks below.
    lobby.Slot2->ButtonClick();
    Steps(30);
    // The price flying off a tapped slot goes over anything; it is checked on its own.
    const engine::GameObject* flying = &lobby.Slot2->MoveText->gameObject();
    ASSERT_TRUE(flying->activeInHierarchy());
    ShotAndCheck("lobby_boosters.png", {lobby.BoosterObj}, {flying});
    const std::vector<std::string> faults = fit.Faults(*flying, false);
    EXPECT_TRUE(faults.empty()) << GetParam() << " lobby_boosters.png:" << Lines(faults);
    // The account outlives this test, so the made-up balance is taken out again.
    account.UserData = {};
}

// Every text of the tutorial's script in the view that shows it: the talks with their text
// whole, the up-and-down texts and the tasks with their counts.
TEST_P(TextFitTest, TheTutorialsTalksAndTasks) {
    engine::GameObject* object = InstanceManager::Instance().GetFromResources(TutorialScreen::kTemplatePath);
    ASSERT_NE(object, nullptr) << templates.lastError();
    object->SetActive(true);
    TutorialScreen* screen = object->GetComponent<TutorialScreen>();
    TutorialObject* panel = screen->TutorialObject_;
    ASSERT_NE(panel, nullptr);
    panel->gameObject().SetActive(true);
    // The clock shows with the goal's task, as on the screen.
    screen->DistanceSystem_->gameObject().SetActive(true);
    TutorialScript script;
    script.InitTutoriaTable();
    int shots = 0;
    for (const auto& [slot, steps] : script.DicData) {
        // Each step is a copy, because its key and type are changed below and the script's own
        // data should stay as it is.
        for (TutorialData step : steps) {
            const eTutorialType t = step.Type;
            const bool talk = t == eTutorialType::Talk || t == eTutorialType::LobbyTalk;
            // Relies on the order of the enum: the tasks are the values from UpDown to Magnet.
            const bool task = t >= eTutorialType::UpDown && t <= eTutorialType::Magnet;
            if (!talk && !task) continue;
            const std::string name = "tutorial_" + std::to_string(slot) + "_" + step.StrKey.talkText;
            // An up-and-down step has a second text for when it is done, so it goes round twice;
            // the other types go round once.
            for (int after = 0; after < (t == eTutorialType::UpDown ? 2 : 1); ++after) {
                if (after) step.StrKey = step.StrAfterKey;
                // A lobby talk goes to the panel as a plain talk, so both kinds are measured in
                // the same view.
                step.Type = talk ? eTutorialType::Talk : t;
                panel->SetTutorialObject(step, [] {}, nullptr);
                Frame();
                // The click brings up the whole text at once, and the frame after it draws that
                // text for the check.
                if (talk) panel->TalkObject->ClickText();
                Frame();
                // A few to look at: the first talks, the coin task and the lobby's longest talk.
                if (shots++ < 4 || t == eTutorialType::GetCoin || step.StrKey.talkText == "text_tutorial_conv_17") {
                    ShotAndCheck((name + ".png").c_str(), {&panel->gameObject(), &screen->DistanceSystem_->gameObject()});
                    // ShotAndCheck has already looked at the panel, so the check without a picture
                    // is skipped.
                    continue;
                }
                // Uses the labels from the Frame() just drawn, which saves writing a picture for
                // every text of the script.
                const std::vector<std::string> faults = fit.Faults(panel->gameObject());
                EXPECT_TRUE(faults.empty()) << GetParam() << " " << name << ":" << Lines(faults);
            }
        }
    }
    // An empty or cut-off script would pass the loop without a single fault, so a minimum number
    // of texts is required.
    EXPECT_GT(shots, 30);
}

// Each code has to be one that LanguageOf finds. It also names the picture folder and, through the
// lambda below, the test instance, as in TheGoalPanel/ko.
const char* const kLanguages[] = {"en", "ko", "jp", "cn", "hi", "ru", "de", "fr", "es", "it", "br", "tw", "tr"};
INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace zuli::textfit
