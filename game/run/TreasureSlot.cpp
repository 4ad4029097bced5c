/*
 * Shows one treasure reward: its picture and count grow into place while a second picture flies in
 * from spawnObj. SetTreasureData fills the slot and builds a sequence that calls SetCallback after
 * 0.2 s. SetCallback starts the flight, which Fly draws step by step, and then runs the stored
 * action so that the owner can add the next slot. SetSpawnRoot has to come before the flight
 * starts, or Fly has no starting point and leaves the picture where it is.
 */
#include "game/run/TreasureSlot.h"

#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/TableManager.h"
#include "game/frame/sound/SoundManager.h"
#include "game/run/RunWiring.h"

namespace zuli {

namespace {

constexpr float kFlightTime = 0.2f;

// Centre in world space: a rectangle at x 10 with width 40 gives 30.
engine::Vector2 CentreOf(const engine::RectTransform& rect) {
    const engine::RectF r = rect.worldRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
}

}  // namespace

std::string TreasureRewardPicture(int type, int rewardid) {
    switch (type) {
        case 1: return "Art/HUD/Coin_Icon.svg";
        case 2:
        case 5: return "Art/UI/Icon_Diamond.svg";
        // Only this type needs a table: rewardid picks the row and its treasure_res becomes the
        // file name. With no tables or no such row the result is empty, and SetTreasureData then
        // leaves the pictures as they are.
        case 6: {
            const TableManager* tables = CurrentRunSetup().tables;
            const TreasureRow* row = tables ? tables->treasurelist.GetRow(rewardid) : nullptr;
            return row ? "Art/Actors/Treasures/" + row->treasure_res + ".svg" : std::string();
        }
        default: return {};
    }
}

void TreasureSlot::OnCloned(const engine::CloneMap& map) {
    map.MapEach(ItemObject, ItemBG, ItemImg, ItemText, effItem, iconRoot, iconImg);
}

// Both tweens hold callbacks into this slot, so they end when it is hidden. Hidden before
// SetCallback has run, the slot does not call for the next reward.
void TreasureSlot::OnDisable() {
    show_.Kill();
    flight_.Kill();
}

void TreasureSlot::SetTreasureData(int type, int rewardid, int count, std::function<void()> action) {
    callbackAction = std::move(action);
    const std::string picture = TreasureRewardPicture(type, rewardid);
    // Every picture fits the slot's picture box, whatever the size of its art.
    for (engine::Image* image : {ItemImg, iconImg})
        if (image && !picture.empty()) image->SetSpritePath(picture);
    if (ItemText) ItemText->SetText("x " + std::to_string(count));

    engine::TweenManager& tweens = engine().tweens();
    show_.Kill();
    show_ = tweens.CreateSequence();
    if (ItemObject) {
        engine::Transform& body = ItemObject->transform();
        // The resting scale is read from the body rather than assumed: a body at 1 drops to 0.1
        // and grows back to 1, one at 0.8 starts from 0.08.
        const float s = body.localScale().x;
        body.SetLocalScale({s * 0.1f, s * 0.1f, 1});
        show_.InsertCallback(0.2f, [this] { SetCallback(); });
        show_.Append(tweens.Scale(body, s, 0.5f).SetEase(engine::Ease::OutBounce));
    } else {
        // The same 0.2 s without a body to animate, so the chain of rewards goes on either way.
        show_.InsertCallback(0.2f, [this] { SetCallback(); });
    }
    show_.SetUpdate(true).SetLink(gameObject());
    rewardType = type;
    if (iconRoot) iconRoot->gameObject().SetActive(false);
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) originPos = rect->anchoredPosition();
}

// Places the flying picture at part t of the way, from 0 at spawnObj to 1 at the target. Both ends
// are read afresh on each step, so the flight still lands on the picture if the list moves under
// it as further slots are added.
void TreasureSlot::Fly(float t) {
    if (!iconRoot || !spawnObj) return;
    auto* self = gameObject().GetComponent<engine::RectTransform>();
    if (!self) return;
    const engine::Vector2 from = CentreOf(*spawnObj);
    // It lands on the slot's own picture.
    const auto* target = ItemImg ? ItemImg->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    const engine::Vector2 to = CentreOf(target ? *target : *self);
    engine::Vector2 local;
    // The way is blended in world space and then turned into the slot's own space: from x 0 to x
    // 300, t 0.5 gives world x 150.
    if (self->WorldToLocal(from + (to - from) * t, local)) {
        const engine::RectF r = self->rect();
        // Taking off the rectangle's middle turns the local point into an offset from it: with r.x
        // 0 and width 200, a local x of 150 becomes 50.
        iconRoot->SetAnchoredPosition({local.x - (r.x + r.w / 2), local.y - (r.y + r.h / 2)});
    }
    iconRoot->transform().SetLocalScale({t, t, 1});
}

void TreasureSlot::SetCallback() {
    if (iconRoot) {
        iconRoot->gameObject().SetActive(true);
        // Put at the start at once, so the picture is not seen at its old place before the tween's
        // first step.
        Fly(0);
        flight_.Kill();
        flight_ = engine().tweens()
                      .To([] { return 0.0f; }, [this](float t) { Fly(t); }, 1.0f, kFlightTime)
                      .SetEase(engine::Ease::Linear);
        flight_.SetUpdate(true).SetLink(gameObject()).OnComplete([this] {
            if (iconRoot) iconRoot->gameObject().SetActive(false);
            if (SoundManager::IsInstanceExists()) SoundManager::Instance().Play("Eff_Treasurebox_Item");
        });
    }
    if (ItemBG) ItemBG->SetAnchoredPosition({0, 0});
    // The next reward starts while this picture is still flying.
    std::function<void()> next = std::move(callbackAction);
    // Called whether or not there is a picture to fly. The action is taken out of the member
    // first, so the slot does not hold on to it while the owner builds the next slot.
    if (next) next();
}

}  // namespace zuli
