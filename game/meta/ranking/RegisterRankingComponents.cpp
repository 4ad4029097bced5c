/*
 * Registers the popup of the ranking and the three components it is built from. Popup_Rank refers
 * to the two tabs, and the world tab refers to a slot for the player's own row, so the
 * registrations mirror how the classes hold each other. What is registered are the references and
 * settings; state that changes at run time, such as RankType or GetServerData, is left out and
 * starts from its initial value in the class.
 */
#include "game/meta/ranking/RegisterRankingComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/frame/popups/PopupFields.h"
#include "game/meta/ranking/Popup_Rank.h"
#include "game/meta/ranking/Popup_RankMyInfo.h"
#include "game/meta/ranking/Popup_RankSlot.h"
#include "game/meta/ranking/Popup_RankWorld.h"

namespace zuli {

// The names given here are separate from the C++ members, so a renamed member must keep its string
// for the registered name to stay the same.
void RegisterRankingComponents(engine::ComponentRegistry& r) {
    using engine::Image;
    using engine::Text;
    // Held in a variable because ScaleFields needs the registration itself before the chain goes
    // on. Popup_Rank derives from UIPopupScale; the other three derive directly from Component and
    // need no such step.
    auto popup = r.Register<Popup_Rank>("Popup_Rank");
    ScaleFields(popup);
    popup.Reference<Text>("TitleText", &Popup_Rank::TitleText)
        .Reference<Text>("InfoText", &Popup_Rank::InfoText)
        .Reference<Text>("RankText", &Popup_Rank::RankText)
        .Reference<Text>("RecordText", &Popup_Rank::RecordText)
        .Object("RankOn", &Popup_Rank::RankOn)
        .Object("RankOff", &Popup_Rank::RankOff)
        .Object("RecordOn", &Popup_Rank::RecordOn)
        .Object("RecordOff", &Popup_Rank::RecordOff)
        .Reference<Popup_RankMyInfo>("MyRank", &Popup_Rank::MyRank)
        .Reference<Popup_RankWorld>("WorldRank", &Popup_Rank::WorldRank)
        .Reference<engine::Button>("btnWorld", &Popup_Rank::btnWorld)
        .Reference<engine::Button>("btnRecord", &Popup_Rank::btnRecord);

    // The two limits at the end are plain values. MaxLoadSlotCnt has to agree with the size of the
    // first page the account loads: set to 30 with a first page of 20, SetRank would see a short
    // page and loading would stop there.
    r.Register<Popup_RankWorld>("Popup_RankWorld")
        .Reference<Text>("WeekInfo", &Popup_RankWorld::WeekInfo)
        .Reference<Text>("RankName1", &Popup_RankWorld::RankName1)
        .Reference<Text>("RankScore1", &Popup_RankWorld::RankScore1)
        .Reference<Text>("RankName2", &Popup_RankWorld::RankName2)
        .Reference<Text>("RankScore2", &Popup_RankWorld::RankScore2)
        .Reference<Text>("RankName3", &Popup_RankWorld::RankName3)
        .Reference<Text>("RankScore3", &Popup_RankWorld::RankScore3)
        .Reference<Image>("_Rank1", &Popup_RankWorld::_Rank1)
        .Reference<Image>("_Rank2", &Popup_RankWorld::_Rank2)
        .Reference<Image>("_Rank3", &Popup_RankWorld::_Rank3)
        .Reference<engine::ScrollRect>("ScrollRT", &Popup_RankWorld::ScrollRT)
        .Reference<engine::RectTransform>("Content", &Popup_RankWorld::Content)
        .Reference<Popup_RankSlot>("MySlot", &Popup_RankWorld::MySlot)
        .Field("MaxSlotCnt", &Popup_RankWorld::MaxSlotCnt)
        .Field("MaxLoadSlotCnt", &Popup_RankWorld::MaxLoadSlotCnt);

    // Used for the player's own row and for the rows made from kSlotTemplate. Rank1 to Rank3 are
    // the medal objects, while the similarly named _Rank1 to _Rank3 of the world tab are images.
    r.Register<Popup_RankSlot>("Popup_RankSlot")
        .Object("Rank1", &Popup_RankSlot::Rank1)
        .Object("Rank2", &Popup_RankSlot::Rank2)
        .Object("Rank3", &Popup_RankSlot::Rank3)
        .Reference<Text>("Rank", &Popup_RankSlot::Rank)
        .Object("Mask", &Popup_RankSlot::Mask)
        .Reference<Image>("Submarine", &Popup_RankSlot::Submarine)
        .Reference<Text>("Name", &Popup_RankSlot::Name)
        .Reference<Text>("Score", &Popup_RankSlot::Score);

    // References without any plain value: four widgets for the current record, the same four for
    // the best one, and six counters. Rank1Text to Rank3Text show how often a place was reached,
    // not a place itself.
    r.Register<Popup_RankMyInfo>("Popup_RankMyInfo")
        .Reference<Text>("CurrentWeekText", &Popup_RankMyInfo::CurrentWeekText)
        .Reference<Image>("CurrentSubmarine", &Popup_RankMyInfo::CurrentSubmarine)
        .Reference<Text>("CurrentRank", &Popup_RankMyInfo::CurrentRank)
        .Reference<Text>("CurrentScore", &Popup_RankMyInfo::CurrentScore)
        .Reference<Text>("BestWeekText", &Popup_RankMyInfo::BestWeekText)
        .Reference<Image>("BestSubmarine", &Popup_RankMyInfo::BestSubmarine)
        .Reference<Text>("BestRank", &Popup_RankMyInfo::BestRank)
        .Reference<Text>("BestScore", &Popup_RankMyInfo::BestScore)
        .Reference<Text>("JoinCnt", &Popup_RankMyInfo::JoinCnt)
        .Reference<Text>("Rank1Text", &Popup_RankMyInfo::Rank1Text)
        .Reference<Text>("Rank2Text", &Popup_RankMyInfo::Rank2Text)
        .Reference<Text>("Rank3Text", &Popup_RankMyInfo::Rank3Text)
        .Reference<Text>("Rank100Text", &Popup_RankMyInfo::Rank100Text)
        .Reference<Text>("RankTop1Text", &Popup_RankMyInfo::RankTop1Text);
}

}  // namespace zuli
