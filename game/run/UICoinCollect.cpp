/*
 * Flies pooled icons from a point to a target and reports when a collection has arrived. MakeIcons
 * fills the pool once; queue_ holds the indices of the free icons and AddCoins takes them from its
 * front. Every call of AddCoins that launches icons is tied to a batch that counts its icons in
 * flight. Landed returns an icon to the queue, lowers that count and runs the batch's callback at
 * zero.
 */
#include "game/run/UICoinCollect.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/sound/SoundManager.h"

namespace zuli {

// Copies the settings only. The icons, queue, batches and made_ start fresh, so a copy makes its
// own icons instead of pointing at those of the original.
UICoinCollect::UICoinCollect(const UICoinCollect& other)
    : engine::Component(other), maxCoins(other.maxCoins), animatedCoinPrefab(other.animatedCoinPrefab),
      target(other.target), spread(other.spread), spread_end(other.spread_end),
      minAnimDuration(other.minAnimDuration), maxAnimDuration(other.maxAnimDuration), easeType(other.easeType) {}

void UICoinCollect::Awake() { MakeIcons(); }

// Runs from Awake and again from AddCoins, in case coins are added before Awake; made_ lets only
// the first call through. Without a prefab the queue stays empty, so AddCoins returns early.
void UICoinCollect::MakeIcons() {
    if (made_) return;
    made_ = true;
    // A negative maxCoins counts as 0, since the cast to size_t below would turn it into a huge
    // number.
    const int count = maxCoins > 0 ? maxCoins : 0;
    icons_.reserve(static_cast<size_t>(count));
    batches_.reserve(static_cast<size_t>(count));
    if (!animatedCoinPrefab) {
        if (count > 0) engine().log().Error("UICoinCollect: no animatedCoinPrefab on ", gameObject().name());
        return;
    }
    for (int i = 0; i < count; ++i) {
        engine::GameObject& icon = engine().Instantiate(*animatedCoinPrefab, &gameObject());
        icon.SetActive(false);
        icons_.push_back({&icon, icon.GetComponent<engine::RectTransform>(), -1});
        queue_.push_back(i);
    }
    // The picture is a model only; the copies fly.
    if (animatedCoinPrefab->transform().IsChildOf(transform())) animatedCoinPrefab->SetActive(false);
}

int UICoinCollect::flyingCount() const {
    int n = 0;
    // A batch of -1 marks an icon at rest, so any index from 0 up means it is flying.
    for (const Icon& icon : icons_) n += icon.batch >= 0 ? 1 : 0;
    return n;
}

engine::Vector2 UICoinCollect::TargetPosition() const { return CentreOf(target); }

// Goes from the rectangle's own space to world space and on to this rectangle's space. With a
// missing rectangle or a failed conversion the result is {0, 0}, the middle of this rectangle.
engine::Vector2 UICoinCollect::CentreOf(const engine::RectTransform* rect) const {
    const engine::RectTransform* own = gameObject().GetComponent<engine::RectTransform>();
    if (!rect || !own) return {0, 0};
    const engine::RectF r = rect->rect();
    const engine::Vector2 world = rect->LocalToWorld({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
    engine::Vector2 local{0, 0};
    if (!own->WorldToLocal(world, local)) return {0, 0};
    const engine::RectF me = own->rect();
    // Icons are anchored at the middle of this rectangle.
    return {local.x - (me.x + me.w * 0.5f), local.y - (me.y + me.h * 0.5f)};
}

// Finds a batch with nothing in flight, or adds one. Batches are passed on by index, which stays
// valid when the vector grows. Each busy batch holds at least one icon, so there are never more
// batches than icons.
int UICoinCollect::TakeBatch() {
    for (size_t i = 0; i < batches_.size(); ++i)
        if (batches_[i].pending == 0) return static_cast<int>(i);
    batches_.emplace_back();
    return static_cast<int>(batches_.size() - 1);
}

void UICoinCollect::AddCoins(engine::Vector2 position, int amount, std::function<void()> onCompleted) {
    MakeIcons();
    // Leaves before a batch is taken, because a batch without icons would never reach its last
    // landing.
    if (amount <= 0 || queue_.empty()) return;
    const int batch = TakeBatch();
    batches_[static_cast<size_t>(batch)].onCompleted = std::move(onCompleted);
    engine::Random& random = engine().random();
    const engine::Vector2 end = TargetPosition();
    // Stops at the free icons: an amount of 15 with 10 free flies 10, and the other 5 are dropped.
    for (int n = 0; n < amount && !queue_.empty(); ++n) {
        const int index = queue_.front();
        queue_.pop_front();
        Icon& icon = icons_[static_cast<size_t>(index)];
        icon.batch = batch;
        ++batches_[static_cast<size_t>(batch)].pending;
        // Only x is scattered: from x 100 with spread 40 the icons start between 60 and 140. With
        // the random durations they land one after another, so the last to land need not be the
        // last launched.
        const engine::Vector2 from{position.x + random.Range(-spread, spread), position.y};
        const engine::Vector2 to{end.x + random.Range(-spread_end, spread_end), end.y};
        const float duration = random.Range(minAnimDuration, maxAnimDuration);
        icon.object->SetActive(true);
        engine::RectTransform* rect = icon.rect;
        if (!rect) {
            Landed(index);
            continue;
        }
        rect->SetAnchoredPosition(from);
        engine().tweens()
            .To([rect] { return rect->anchoredPosition(); }, [rect](engine::Vector2 p) { rect->SetAnchoredPosition(p); },
                to, duration)
            .SetEase(easeType)
            .SetLink(*icon.object)
            .OnComplete([this, index] { Landed(index); });
    }
}

// Frees the icon first and reports afterwards, so a callback that calls AddCoins again already
// finds this icon in the queue.
void UICoinCollect::Landed(int iconIndex) {
    Icon& icon = icons_[static_cast<size_t>(iconIndex)];
    const int batch = icon.batch;
    icon.batch = -1;
    icon.object->SetActive(false);
    queue_.push_back(iconIndex);
    if (SoundManager::IsInstanceExists()) SoundManager::Instance().Play("Eff_Sound_Get_Coin");
    if (batch < 0) return;
    Batch& b = batches_[static_cast<size_t>(batch)];
    if (--b.pending > 0) return;
    // The callback is moved out and the member cleared before the call: with pending at 0 the
    // batch is free, and an AddCoins made inside the callback may take it and store a new one
    // there.
    std::function<void()> done = std::move(b.onCompleted);
    b.onCompleted = nullptr;
    if (done) done();
}

// Drops the callbacks, so an icon landing after this reports to nobody.
void UICoinCollect::OnDestroy() {
    for (Batch& b : batches_) b.onCompleted = nullptr;
}

void UICoinCollect::OnCloned(const engine::CloneMap& map) {
    animatedCoinPrefab = map.Map(animatedCoinPrefab);
    target = map.Map(target);
}

}  // namespace zuli
