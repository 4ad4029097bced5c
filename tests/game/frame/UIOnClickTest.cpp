/*
 * Loads a UI template from JSON text, instantiates it and taps buttons on the copy, to show that
 * click actions written in the template's data run for that copy. The asset has to be put in place
 * before the template is loaded, and frames have to pass after the tap before the message box is
 * looked for.
 */
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/popups/UIMsgBox.h"
#include "game/frame/widgets/UIOnClick.h"
#include "game/frame/popups/UIPopupManager.h"
#include "tests/game/frame/ScreenFixture.h"

namespace zuli::screentest {
namespace {

using UIOnClickTest = ScreenFixture;

TEST_F(UIOnClickTest, TemplateActionsRunOnTheButtonsClick) {
    assets.Put("Prefab/UI/Actions.json", R"({
      "name": "Actions",
      "children": [
        {"name": "Panel"},
        {"name": "Close", "components": [
          {"type": "Button"},
          {"type": "UIOnClick", "fields": {"action": "Back", "target": "Actions/Panel"}}]},
        {"name": "Help", "components": [
          {"type": "Button"},
          {"type": "UIOnClick", "fields": {"action": "MessageBox", "key": "text_help_unknown_key"}}]}]
    })");
    engine::GameObject* actions = templates.Load("Prefab/UI/Actions");
    ASSERT_NE(actions, nullptr) << templates.lastError();
    engine::GameObject& copy = engine.Instantiate(*actions);
    engine::GameObject* panel = copy.FindChild("Panel");

    // The target path in the data starts at the root's name, so it has to be resolved within the
    // instance the button belongs to; both panels are checked for that.
    Tap(copy.FindChild("Close")->GetComponent<engine::Button>());
    EXPECT_FALSE(panel->activeSelf()) << "the copy's own panel, not the template's";
    EXPECT_TRUE(actions->FindChild("Panel")->activeSelf());

    Tap(copy.FindChild("Help")->GetComponent<engine::Button>());
    Frames(20);
    UIMsgBox* box = UIPopupManager::Instance().GetPopup<UIMsgBox>(PopupType::MsgBox);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->labelContents->text(), LocalString::Get("text_help_unknown_key"));
}

}  // namespace
}  // namespace zuli::screentest
