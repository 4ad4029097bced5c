/*
 * Fills the goal panel with score, time left and bonus time, and keeps it over a point of the
 * world. SetGoal writes the texts and UpdateGoal sets the position; neither calls the other, so a
 * moving goal needs UpdateGoal again for each new position.
 */
#include "game/run/GoalRock.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/utilities/SB.h"
#include "game/frame/widgets/UIMainRoot.h"
#include "game/run/Decimal.h"
#include "game/run/GameScreen.h"

namespace zuli {

void GoalRock::Awake() {
    // A rectangle set by the template wins; otherwise the panel's own is used.
    if (!RectTransform_) RectTransform_ = gameObject().GetComponent<engine::RectTransform>();
}

void GoalRock::SetGoal(const Decimal& _Score, int _Time, float _AddTime) {
    // Each text is optional, so a panel lacking one still fills the others. The colour tags cover
    // only the value, not its label.
    if (ScoreText) {
        _Score.FormatGrouped(number_);
        text_ = SB::Str(LocalString::Get("text_score"), " : ", "<color=#FFDF00>", number_, "</color>");
        ScoreText->SetText(text_);
    }
    const std::string goalLine = LocalString::Get("text_goalLine");
    if (TimeText) {
        text_ = SB::Str(LocalString::Get("text_timeremain"), " : ", "<color=#FFDF00>", _Time, "</color>", goalLine);
        TimeText->SetText(text_);
    }
    if (AddText) {
        text_ = SB::Str(LocalString::Get("text_addtime"), " : ", "<color=#FFDF00>", _AddTime, "</color>", goalLine);
        AddText->SetText(text_);
    }
}

void GoalRock::UpdateGoal(engine::Vector3 Pos) {
    if (!RectTransform_) return;
    const engine::Camera fallback;
    const engine::Camera& camera = engine().render() ? engine().render()->camera() : fallback;
    const engine::Vector3 vp = camera.WorldToViewportPoint(Pos);
    // The size comes from CanvasRect, then the game screen's canvas, then the reference size.
    engine::RectTransform* canvas = CanvasRect;
    if (!canvas && GameScreen::Instance()) canvas = GameScreen::Instance()->GameScreenCanvas;
    const engine::Vector2 size = canvas ? canvas->size() : UIMainRoot::ReferenceSize;
    // Moves the origin from the corner to the centre: on 1000 by 600, viewport (0.5, 1) gives (0,
    // 300).
    RectTransform_->SetAnchoredPosition({vp.x * size.x - size.x / 2, vp.y * size.y - size.y / 2});
}

void GoalRock::OnCloned(const engine::CloneMap& map) {
    RectTransform_ = map.Map(RectTransform_);
    ScoreText = map.Map(ScoreText);
    TimeText = map.Map(TimeText);
    AddText = map.Map(AddText);
    CanvasRect = map.Map(CanvasRect);
}

}  // namespace zuli
