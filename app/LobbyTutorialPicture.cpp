#include "app/LobbyTutorialPicture.h"

#include "app/AppSession.h"
#include "app/LobbyTutorialPlayer.h"
#include "app/Undrawn.h"
#include "engine/core/Engine.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/frame/utilities/PrefKeys.h"
#include "game/meta/lobby/LobbyScreen.h"
#include "game/run/BattleManager.h"
#include "game/run/tutorial/ClickObject.h"
#include "game/run/tutorial/Step_Talk.h"
#include "game/run/tutorial/TutorialObject.h"

namespace zuli::app {

namespace {

using Target = ClickObject::eClickObject;

// The steps of slots 7 and 8 up to the collection's new costume, with room to spare.
constexpr int kTapLimit = 40;
// A talk's text at 20 characters a second, with room to spare.
constexpr int kRevealFrames = 60 * 20;

bool At(Target target) {
    const TutorialData& step = BattleManager::Instance().TutorialData;
    if (target == Target::None) return step.Type == eTutorialType::LobbyTalk;
    return step.Type == eTutorialType::LobbyClick && static_cast<Target>(static_cast<int>(step.Value)) == target;
}

// The talk's text revealed to its end, as the player reads it.
bool WholeText(AppSession& session, const LobbyTutorialPlayer& player) {
    for (int i = 0; i < kRevealFrames; ++i) {
        const TutorialObject* panel = player.Panel();
        if (panel && panel->TalkObject && panel->TalkObject->isSkip()) return true;
        session.Frame(GameLoop::kFixedFrameTime);
    }
    return false;
}

// From the first step of slot 7, taps on until the click step on target stands ready (the first
// talk for None).
bool PlayTo(AppSession& session, Target target, std::string* error) {
    LobbyScreen* lobby = LobbyScreen::Instance();
    if (!lobby || !LobbyScreen::LobbyTutorial.open) {
        *error = "the tutorial's pictures need the lobby";
        return false;
    }
    session.loop.engine().prefs().SetInt(PrefKeys::Tutorial, 6);
    LobbyScreen::LobbyTutorial.open();
    Undrawn undrawn(session.loop);
    LobbyTutorialPlayer player(session);
    for (int taps = 0; taps < kTapLimit; ++taps) {
        const auto point = player.Ready();
        if (!point) {
            *error = player.Describe() + " never stood ready (a user who has bought costume 2 skips the shop's steps: "
                                         "take these pictures with a new --user-data)";
            return false;
        }
        if (At(target)) return target != Target::None || WholeText(session, player);
        player.Tap(*point);
    }
    *error = "the step was not reached";
    return false;
}

}  // namespace

bool OpenLobbyTutorialPicture(AppSession& session, std::string* error) { return PlayTo(session, Target::None, error); }

bool OpenLobbyTutorialShopPicture(AppSession& session, std::string* error) {
    return PlayTo(session, Target::Btn_Shop_SubMarine, error);
}

bool OpenLobbyTutorialCollectionPicture(AppSession& session, std::string* error) {
    return PlayTo(session, Target::Btn_Collection_NewSubMarine, error);
}

}  // namespace zuli::app
