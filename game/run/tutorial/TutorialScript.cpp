/*
 * Builds the script as a table of steps keyed by slot number, each slot a list in playing order.
 * The local helpers in InitTutoriaTable fill in just the fields their kind uses, and every step
 * goes through SetTutorialData. Slots 1 to 6 hold the run's steps and 7 to 9 the lobby's, each
 * slot with one save among them. GetTutorialSlot then hands out the lists for reading.
 */
#include "game/run/tutorial/TutorialScript.h"

#include <utility>

namespace zuli {

namespace {

using T = eTutorialType;
using E = TutorialData::Emotion;
using W = TutorialData::WindowState;

TutorialData::TalkData Say(const char* key, E emotion = E::idle, W window = W::none) {
    return {key, emotion, window};
}

}  // namespace

void TutorialScript::SetTutorialData(int Slot, eTutorialType eType, float fValue, TutorialData::TalkData strText,
                                     TutorialData::TalkData strAfterText, float fDis, bool circle) {
    TutorialData step;
    step.Slot = Slot;
    step.Type = eType;
    step.Value = fValue;
    step.StrKey = std::move(strText);
    step.StrAfterKey = std::move(strAfterText);
    step.Distance = fDis;
    step.isCircle = circle;
    // Appending keeps the order of the calls, so moving a call in the table moves its step in the
    // script.
    DicData[Slot].push_back(std::move(step));
}

const TutorialScript::Steps* TutorialScript::GetTutorialSlot(int slot) const {
    const auto it = DicData.find(slot);
    // An empty slot counts as missing, so a non-null result has at least one step. The pointer
    // leads into DicData and is good only while that slot's entry exists.
    return it == DicData.end() || it->second.empty() ? nullptr : &it->second;
}

void TutorialScript::InitTutoriaTable() {
    // A second run would append every step again, since SetTutorialData does not replace what is
    // there.
    if (!DicData.empty()) return;
    const TutorialData::TalkData none;
    auto talk = [&](int slot, const char* key, E e = E::idle, W w = W::none) {
        SetTutorialData(slot, T::Talk, 0, Say(key, e, w));
    };
    auto lobbyTalk = [&](int slot, const char* key) { SetTutorialData(slot, T::LobbyTalk, 0, Say(key)); };
    auto click = [&](int slot, int target, const char* key = "", bool circle = true) {
        // The target index travels in Value as a float; the small whole numbers used here convert
        // exactly.
        SetTutorialData(slot, T::LobbyClick, static_cast<float>(target), Say(key), none, 0, circle);
    };
    // Value repeats the slot number, so save(3) carries 3 as the progress.
    auto save = [&](int slot) { SetTutorialData(slot, T::Save, static_cast<float>(slot), none); };

    SetTutorialData(1, T::BossMove, 0, none);
    talk(1, "text_tutorial_conv_01", E::sad1, W::shake);
    talk(1, "text_tutorial_conv_02", E::sad2);
    talk(1, "text_tutorial_conv_03", E::sad2);
    // Value 6 is a height in cells; the second text is for the way back down.
    SetTutorialData(1, T::UpDown, 6, Say("text_tutorial_goal_01"), Say("text_tutorial_goal_02"));
    talk(1, "text_tutorial_conv_04", E::happy);
    save(1);

    // Five coins to collect, with 60 world units between the object waves.
    SetTutorialData(2, T::GetCoin, 5, Say("text_tutorial_goal_03", E::power), none, 60);
    talk(2, "text_tutorial_conv_05", E::power);
    save(2);

    talk(3, "text_tutorial_conv_06", E::power);
    SetTutorialData(3, T::Friend, 1, Say("text_tutorial_goal_04"), none, 60);
    talk(3, "text_tutorial_conv_07", E::happy);
    save(3);

    talk(4, "text_tutorial_conv_08");
    SetTutorialData(4, T::Fever, 1, Say("text_tutorial_goal_05"));
    talk(4, "text_tutorial_conv_09", E::happy);
    save(4);

    talk(5, "text_tutorial_conv_10");
    talk(5, "text_tutorial_conv_11", E::power);
    SetTutorialData(5, T::Goal, 1, Say("text_tutorial_goal_06"), none, 50);
    talk(5, "text_tutorial_conv_12", E::happy);
    save(5);

    talk(6, "text_tutorial_conv_13");
    talk(6, "text_tutorial_conv_14");
    SetTutorialData(6, T::Magnet, 1, Say("text_tutorial_goal_07"), none, 60);
    talk(6, "text_tutorial_conv_15");
    talk(6, "text_tutorial_conv_16", E::power);
    save(6);
    // Stands after save(6), so the slot's progress step comes before the one that ends the screen.
    SetTutorialData(6, T::ScreenEnd, 0, Say("text_tutorial_conv_16", E::power));

    lobbyTalk(7, "text_tutorial_conv_17");
    lobbyTalk(7, "text_tutorial_conv_18");
    click(7, 0);
    // The one click with circle off; the empty key is written out only to reach that argument.
    click(7, 1, "", false);
    click(7, 2);
    click(7, 3);
    click(7, 4);
    // The save stands before the slot's last click, so progress 7 comes up before target 5 is
    // asked for.
    save(7);
    click(7, 5);

    lobbyTalk(8, "text_tutorial_conv_19");
    lobbyTalk(8, "text_tutorial_conv_20");
    // Adds three steps with the same text, one for each target.
    for (int target : {6, 7, 8}) click(8, target, "text_tutorial_conv_18");
    save(8);
    lobbyTalk(8, "text_tutorial_conv_21");
    lobbyTalk(8, "text_tutorial_conv_22");
    lobbyTalk(8, "text_tutorial_conv_23");
    click(8, 9, "text_tutorial_conv_18");

    click(9, 10);
    lobbyTalk(9, "text_tutorial_conv_24");
    lobbyTalk(9, "text_tutorial_conv_25");
    click(9, 11);
    lobbyTalk(9, "text_tutorial_conv_26");
    click(9, 12);
    save(9);
}

}  // namespace zuli
