/*
 * Plays the opening of a chest and then lists the rewards one after another. SetData stores the
 * list and starts the show, at once if the object is active and otherwise from OnEnable. StartShow
 * runs the chest's sequence while the Watch routine waits for its chestDone_ flag; Watch then
 * empties the list and calls UpdateSlot. Each slot gets UpdateSlot as its callback, so the chain
 * feeds itself until SlotIdx reaches the end of ListData, which sets bOpen and lets ClickClose
 * through.
 */
#include "game/run/TreasureReward.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/sound/SoundManager.h"
#include "game/frame/utilities/InstanceManager.h"
#include "game/run/TreasureSlot.h"

namespace zuli {

namespace {
void SetActive(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
}  // namespace

void TreasureReward::OnCloned(const engine::CloneMap& map) {
    map.MapEach(TreasureSkeleton, ChestClosed, ChestOpen, TreasureScrollRect, TreasureContent, OutButton,
                effOpen_Before, effOpen_End, spawnObj, TitleText, OutText);
}

void TreasureReward::Awake() {
    if (OutButton) OutButton->onClick.AddListener([this] { ClickClose(); });
}

// Stops the chest's sequence and forgets the routine handle, so the next StartShow begins with no
// routine to stop.
void TreasureReward::OnDisable() {
    chest_.Kill();
    coAnimation = {};
}

void TreasureReward::SetData(const std::vector<TavorneWebApi::UserBox_Data>& list) {
    bOpen = false;
    // The list is copied because the slots read it over many later frames, when the caller's list
    // may be gone.
    ListData = list;
    SlotIdx = 0;
    SetActive(effOpen_Before, false);
    SetActive(effOpen_End, false);
    // The button stays hidden until UpdateSlot has passed the last reward.
    if (OutButton) OutButton->gameObject().SetActive(false);
    if (TitleText) TitleText->SetText(LocalString::Get("text_treasure_reward_title"));
    if (OutText) OutText->SetText(LocalString::Get("text_confirm"));
    // A panel shown during a frame's walk is active only at its end: the show starts then.
    startPending_ = true;
    if (gameObject().activeInHierarchy()) StartShow();
}

void TreasureReward::OnEnable() {
    if (startPending_) StartShow();
}

void TreasureReward::StartShow() {
    // Cleared first, so enabling the panel again later does not replay a show that has already
    // started.
    startPending_ = false;
    // The chest shakes, then springs open.
    chestDone_ = false;
    chest_.Kill();
    engine::TweenManager& tweens = engine().tweens();
    chest_ = tweens.CreateSequence();
    if (ChestClosed) ChestClosed->gameObject().SetActive(true);
    if (ChestOpen) ChestOpen->gameObject().SetActive(false);
    if (TreasureSkeleton) {
        engine::Transform& chest = TreasureSkeleton->transform();
        chest.SetLocalScale({1, 1, 1});
        // The shake takes 0.6 of kOpenTime and the punch below 0.4, so with kOpenTime at 1.0 they
        // last 0.6 s and 0.4 s and the pictures change between them.
        chest_.Append(tweens.ShakeScale(chest, kOpenTime * 0.6f, {0.12f, 0.12f, 0}, 12));
        chest_.AppendCallback([this] {
            if (ChestClosed) ChestClosed->gameObject().SetActive(false);
            if (ChestOpen) ChestOpen->gameObject().SetActive(true);
            SetActive(effOpen_End, true);
        });
        chest_.Append(tweens.PunchScale(chest, {0.25f, 0.25f, 0}, kOpenTime * 0.4f, 6));
    } else {
        // Without a chest to animate the sequence still lasts kOpenTime, so Watch is released
        // after the same time.
        chest_.AppendInterval(kOpenTime);
    }
    chest_.OnComplete([this] { chestDone_ = true; });
    chest_.SetUpdate(true).SetLink(gameObject());

    if (coAnimation) StopRoutine(coAnimation);
    coAnimation = StartRoutine(Watch());
    SetActive(effOpen_Before, true);
    if (SoundManager::IsInstanceExists()) SoundManager::Instance().Play("Eff_Treasurebox_Open");
}

// Waits frame by frame for the sequence's completion to set chestDone_. Slots left from an earlier
// show are removed only now, just before the first new one is added.
engine::Routine TreasureReward::Watch() {
    while (!chestDone_) co_await engine::NextFrame();
    ClearSlots();
    // The handle is dropped before the slots start, since the routine is about to end and the rest
    // of the show runs on the slots' callbacks.
    coAnimation = {};
    UpdateSlot();
}

// Works from the last child back. Detaching a slot is what lowers childCount and so ends the loop,
// whenever Destroy really frees the object.
void TreasureReward::ClearSlots() {
    if (!TreasureContent) return;
    engine::Transform& content = TreasureContent->transform();
    while (content.childCount() > 0) {
        engine::GameObject& slot = content.GetChild(content.childCount() - 1).gameObject();
        slot.transform().SetParent(nullptr, false);
        engine().Destroy(slot);
    }
}

// Shows the reward at SlotIdx and returns; the slot calls back for the next one. With two rewards
// it runs three times: for index 0, for index 1, and with SlotIdx 2 to finish. An empty list
// finishes on the first call.
void TreasureReward::UpdateSlot() {
    engine::Logger& log = engine().log();
    log.Info(" slot ", SlotIdx, " List ", ListData.size());
    if (SlotIdx >= static_cast<int>(ListData.size())) {
        log.Info(" End slot ", SlotIdx, " List ", ListData.size());
        bOpen = true;
        if (OutButton) OutButton->gameObject().SetActive(true);
        return;
    }
    engine::GameObject* object = InstanceManager::Instance().GetFromResources(TreasureSlot::kTemplatePath);
    TreasureSlot* slot = object ? object->GetComponent<TreasureSlot>() : nullptr;
    if (!slot) {
        log.Error("TreasureReward: no ", TreasureSlot::kTemplatePath);
        // Without a template no slot could call back, so the index jumps to the end and the second
        // call takes the finishing branch, which shows the close button.
        SlotIdx = static_cast<int>(ListData.size());
        UpdateSlot();
        return;
    }
    if (TreasureContent) object->transform().SetParent(&TreasureContent->transform(), false);
    object->transform().SetLocalScale({1, 1, 1});
    object->SetActive(true);
    // The layout is rebuilt with the new slot in it before the scroll position is set, so that
    // position applies to the content's new size.
    if (TreasureContent) engine::LayoutGroup::Rebuild(*TreasureContent);
    if (TreasureScrollRect) TreasureScrollRect->SetVerticalNormalizedPosition(0);
    slot->SetSpawnRoot(spawnObj);
    const TavorneWebApi::UserBox_Data& box = ListData[static_cast<size_t>(SlotIdx)];
    // Advanced before the slot gets its callback, so that callback finds the index of the next
    // reward.
    SlotIdx += 1;
    slot->SetTreasureData(box.type, box.reward_id, box.count, [this] { UpdateSlot(); });
}

void TreasureReward::ClickClose() {
    // bOpen turns true only after the last reward, so a click during the show does nothing.
    if (!bOpen) return;
    if (SoundManager::IsInstanceExists()) SoundManager::Instance().Play("UI_Button_Confirm");
    if (onClose) onClose();
}

}  // namespace zuli
