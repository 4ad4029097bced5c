#include "game/run/RegisterPlainScreens.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/run/PlainLobbyScreen.h"
#include "game/run/PlainResultPanel.h"

namespace zuli {

void RegisterPlainScreens(engine::ComponentRegistry& r) {
    r.Register<PlainLobbyScreen>("PlainLobbyScreen")
        .Reference<engine::Button>("btnStart", &PlainLobbyScreen::btnStart)
        .Reference<engine::Text>("labelLast", &PlainLobbyScreen::labelLast);
    r.Register<PlainResultPanel>("PlainResultPanel")
        .Reference<engine::Text>("labelScore", &PlainResultPanel::labelScore)
        .Reference<engine::Text>("labelCoin", &PlainResultPanel::labelCoin)
        .Reference<engine::Text>("labelTreasure", &PlainResultPanel::labelTreasure)
        .Reference<engine::Button>("btnConfirm", &PlainResultPanel::btnConfirm);
}

}  // namespace zuli
