/*
 * Fills one ranking row, both for the list and for the player's own place, which takes the same
 * path and then turns on its mask.
 */
#include "game/meta/ranking/Popup_RankSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/utilities/SB.h"
#include "game/meta/CloneRefs.h"
#include "game/meta/ranking/CostumePicture.h"
#include "game/online/account/AccountManager.h"

namespace zuli {

// bSetData is not copied, so a clone starts with false.
Popup_RankSlot::Popup_RankSlot(const Popup_RankSlot& other)
    : engine::Component(other),
      Rank1(other.Rank1),
      Rank2(other.Rank2),
      Rank3(other.Rank3),
      Rank(other.Rank),
      Mask(other.Mask),
      Submarine(other.Submarine),
      Name(other.Name),
      Score(other.Score) {}

void Popup_RankSlot::OnCloned(const engine::CloneMap& map) {
    engine::Component::OnCloned(map);
    RemapRefs(map, Rank1, Rank2, Rank3, Rank, Mask, Submarine, Name, Score);
}

// The number is written for the first three places too, along with their medal. From 100000 on the
// text is capped: 99999 is written in full, 100000 as 99999 with a plus.
void Popup_RankSlot::SetRankImage(int rank) {
    if (Rank1) Rank1->SetActive(rank == 1);
    if (Rank2) Rank2->SetActive(rank == 2);
    if (Rank3) Rank3->SetActive(rank == 3);
    if (!Rank) return;
    if (rank >= 1 && rank <= 3)
        Rank->SetText(SB::Str(rank));
    else if (rank < 100000)
        Rank->SetText(SB::NumberStr(rank));
    else
        Rank->SetText(SB::Str(SB::NumberStr(99999), "+"));
}

void Popup_RankSlot::SetRankSlot(const TavorneWebApi::RankData& d) {
    SetRankImage(d.rank);
    if (Mask) Mask->SetActive(false);
    if (Submarine) {
        // Costume 0 is drawn as costume 1. A costume without a picture hides the image, so a
        // reused row cannot show the sprite of its last entry.
        const std::string picture = CostumePicture(AccountManager::Instance().tables(), d.costume == 0 ? 1 : d.costume);
        Submarine->gameObject().SetActive(!picture.empty());
        if (!picture.empty()) Submarine->SetSpritePath(picture);
    }
    if (Name) Name->SetText(d.name);
    if (Score) Score->SetText(SB::NumberStr(d.score));
}

void Popup_RankSlot::SetMyRankSlot(const TavorneWebApi::RankData& d) {
    SetRankSlot(d);
    bSetData = true;
    // Has to follow SetRankSlot, which turns the mask off.
    if (Mask) Mask->SetActive(true);
}

}  // namespace zuli
