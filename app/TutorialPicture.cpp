#include "app/TutorialPicture.h"

#include "app/AppSession.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/run/BattleManager.h"
#include "game/run/tutorial/Step_Talk.h"
#include "game/run/tutorial/TutorialObject.h"
#include "game/run/tutorial/TutorialScreen.h"

namespace zuli::app {

namespace {
// The switch, the boss's act and the first text, at the fixed frame time.
constexpr int kFrameLimit = 60 * 30;

const Step_Talk* ShownTalk() {
    const auto* screen = dynamic_cast<TutorialScreen*>(GameScreen::Instance());
    if (!screen || !screen->TutorialObject_ || !screen->TutorialObject_->TalkObject) return nullptr;
    const Step_Talk* talk = screen->TutorialObject_->TalkObject;
    return talk->gameObject().activeInHierarchy() ? talk : nullptr;
}
}  // namespace

bool OpenTutorialPicture(AppSession& session, std::string* error) {
    ScreenManager::Instance().Set(ScreenState::Tutorial);
    for (int i = 0; i < kFrameLimit; ++i) {
        const Step_Talk* talk = ShownTalk();
        if (talk && talk->isSkip()) return true;
        session.Frame(GameLoop::kFixedFrameTime);
    }
    if (error) *error = "the tutorial's first talk did not show";
    return false;
}

}  // namespace zuli::app
