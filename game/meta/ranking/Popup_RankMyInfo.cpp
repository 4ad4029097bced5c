/*
 * Fills the record tab from the account's ranking history. SetMyRankInfo is the entry: it cleans
 * up the seasons and costumes, passes the current and the best record through one shared writer,
 * then fills the award counters. The history is read as it stands, so it has to be loaded before;
 * Popup_Rank does so by showing this tab from the answer to its request.
 */
#include "game/meta/ranking/Popup_RankMyInfo.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/utilities/GlobalUtils.h"
#include "game/frame/utilities/SB.h"
#include "game/meta/CloneRefs.h"
#include "game/meta/ranking/CostumePicture.h"
#include "game/meta/ranking/SeasonText.h"
#include "game/online/account/AccountManager.h"

namespace zuli {

namespace {

// Shared by both records, which differ just in the widgets passed in. Each widget may be null and
// is then skipped.
void WriteRecord(engine::Image* submarine, engine::Text* week, engine::Text* rankText, engine::Text* scoreText,
                 int costume, int rank, int score, int season) {
    const std::string picture = CostumePicture(AccountManager::Instance().tables(), costume);
    // Without a picture the image keeps the sprite it had.
    if (submarine && !picture.empty()) submarine->SetSpritePath(picture);
    // Zero stands for no season, as SetMyRankInfo passes it when the text is not a number.
    if (week) week->SetText(season <= 0 ? std::string("Empty") : GlobalUtils::GetYearWeekInfo(season));
    if (rankText) rankText->SetText(SB::FormatStr(LocalString::Get("text_ranking_rank"), SB::NumberStr(rank)));
    if (scoreText) scoreText->SetText(SB::NumberStr(score));
}

}  // namespace

// Plain pointer copies, which OnCloned then remaps; both lists must name the same members.
Popup_RankMyInfo::Popup_RankMyInfo(const Popup_RankMyInfo& other)
    : engine::Component(other),
      CurrentWeekText(other.CurrentWeekText),
      CurrentSubmarine(other.CurrentSubmarine),
      CurrentRank(other.CurrentRank),
      CurrentScore(other.CurrentScore),
      BestWeekText(other.BestWeekText),
      BestSubmarine(other.BestSubmarine),
      BestRank(other.BestRank),
      BestScore(other.BestScore),
      JoinCnt(other.JoinCnt),
      Rank1Text(other.Rank1Text),
      Rank2Text(other.Rank2Text),
      Rank3Text(other.Rank3Text),
      Rank100Text(other.Rank100Text),
      RankTop1Text(other.RankTop1Text) {}

void Popup_RankMyInfo::OnCloned(const engine::CloneMap& map) {
    engine::Component::OnCloned(map);
    RemapRefs(map, CurrentWeekText, CurrentSubmarine, CurrentRank, CurrentScore, BestWeekText, BestSubmarine, BestRank,
              BestScore, JoinCnt, Rank1Text, Rank2Text, Rank3Text, Rank100Text, RankTop1Text);
}

void Popup_RankMyInfo::SetMyRankInfo() {
    const auto& h = AccountManager::Instance().MyRankData.rank_history;
    const int now = SeasonNumber(h.now_season).value_or(0);
    // An unreadable best season falls back to the current one: with now at 120 and best
    // unreadable, both show 120. If neither can be read both are 0 and show "Empty". A best season
    // that reads as 0 does not fall back.
    const int best = SeasonNumber(h.best_season).value_or(now);
    // Costume numbers below 2 become 1, so 0 and -1 show costume 1 while 2 stays 2.
    SetCurrentRecord(h.now_costume < 2 ? 1 : h.now_costume, h.now_rank, h.now_score, now);
    SetBestRecord(h.best_costume < 2 ? 1 : h.best_costume, h.best_rank, h.best_score, best);
    SetAwardHistory();
}

void Popup_RankMyInfo::SetCurrentRecord(int costume, int rank, int score, int season) {
    WriteRecord(CurrentSubmarine, CurrentWeekText, CurrentRank, CurrentScore, costume, rank, score, season);
}

void Popup_RankMyInfo::SetBestRecord(int costume, int rank, int score, int season) {
    WriteRecord(BestSubmarine, BestWeekText, BestRank, BestScore, costume, rank, score, season);
}

// Pairs each text with its counter, so a further award needs one more pair here, besides its
// member, clone entry and registration.
void Popup_RankMyInfo::SetAwardHistory() {
    const auto& h = AccountManager::Instance().MyRankData.rank_history;
    const std::pair<engine::Text*, int> counters[] = {{JoinCnt, h.join},           {Rank1Text, h.top1_count},
                                                      {Rank2Text, h.top2_count},   {Rank3Text, h.top3_count},
                                                      {Rank100Text, h.top100_count}, {RankTop1Text, h.top1percent_count}};
    for (const auto& [text, value] : counters)
        if (text) text->SetText(SB::NumberStr(value));
}

}  // namespace zuli
