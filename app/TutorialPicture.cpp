#include "app/TutorialPicture.h"

#include "app/AppSession.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/run/BattleManager.h"
#include "game/run/tutorial/Step_GetCoin.h"
#include "game/run/tutorial/Step_Talk.h"
#include "game/run/tutorial/Step_UpDown.h"
#include "game/run/tutorial/TutorialObject.h"
#include "game/run/tutorial/TutorialScreen.h"

namespace zuli::app {

namespace {
// The switch, the boss's act and the first text, at the fixed frame time.
constexpr int kFrameLimit = 60 * 30;

template <class View>
bool Shown(const View* view) {
    return view && view->gameObject().activeInHierarchy();
}

// The first step with a view is on show: a talk with its text whole, or a task.
bool StepShown() {
    const auto* screen = dynamic_cast<TutorialScreen*>(GameScreen::Instance());
    const TutorialObject* panel = screen ? screen->TutorialObject_ : nullptr;
    if (!panel) return false;
    if (Shown(panel->TalkObject)) return panel->TalkObject->isSkip();
    return Shown(panel->UpDownObject) || Shown(panel->GetCoinObject);
}
}  // namespace

bool OpenTutorialPicture(AppSession& session, std::string* error) {
    ScreenManager::Instance().Set(ScreenState::Tutorial);
    for (int i = 0; i < kFrameLimit; ++i) {
        if (StepShown()) return true;
        session.Frame(GameLoop::kFixedFrameTime);
    }
    if (error) *error = "no step of the tutorial showed";
    return false;
}

}  // namespace zuli::app
