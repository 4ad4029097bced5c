/*
 * Tells the component registry which run components a screen template may place and which of their
 * members it may fill. Each Register call ties a type to its name and returns a builder, and the
 * chained calls tie a key to a member pointer: Reference for a component, Object for a game
 * object, Field for a plain value and Enum for a value written by name. RegisterRunComponents is
 * the one entry point; it registers two types itself and hands the registry to the group
 * functions. The keys are plain strings, so renaming a C++ member leaves its key as it was, while
 * changing a key cuts off the templates that use it.
 */
#include "game/run/RegisterRunComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/run/BoosterSlot.h"
#include "game/run/DistanceSystem.h"
#include "game/run/FeverSystem.h"
#include "game/run/GameLabel.h"
#include "game/run/GameScreen.h"
#include "game/run/GameScreenFields.h"
#include "game/run/tutorial/RegisterTutorialComponents.h"
#include "game/run/GoalRock.h"
#include "game/run/HeadUp.h"
#include "game/run/HudClearance.h"
#include "game/run/InGameBoosterSlot.h"
#include "game/run/PatternLineSwitch.h"
#include "game/frame/popups/PopupFields.h"
#include "game/online/ads/UIButton_RewarderAD.h"
#include "game/run/Popup_Pause.h"
#include "game/run/Popup_Playon.h"
#include "game/run/Popup_Result.h"
#include "game/run/SpriteScrollerChange.h"
#include "game/actors/SpriteScrollerChangeSlot.h"
#include "game/run/ScreenEffectUI.h"
#include "game/run/SkillSlot.h"
#include "game/run/TreasureReward.h"
#include "game/run/TreasureSlot.h"
#include "game/run/UICoinCollect.h"
#include "game/run/UIEffectText_CoinCash.h"
#include "game/run/UI_RuvoShoot.h"

namespace zuli {
namespace {

using engine::kEaseNames;

// The member list is kept in GameScreenFields, which receives the builder that Register returns,
// so a new GameScreen member is bound there and not here.
void RegisterGameScreen(engine::ComponentRegistry& r) { GameScreenFields(r.Register<GameScreen>("GameScreen")); }

// Keys belong to the type they are chained to. HeadUp and GoalRock can therefore both use TimeText
// and ScoreText without a clash.
void RegisterNotes(engine::ComponentRegistry& r) {
    r.Register<HeadUp>("HeadUp")
        .Reference<engine::Text>("TimeText", &HeadUp::TimeText)
        .Reference<engine::Text>("ScoreText", &HeadUp::ScoreText)
        .Object("NiceObj", &HeadUp::NiceObj)
        .Field("MoveTime", &HeadUp::MoveTime)
        .Field("MoveDis", &HeadUp::MoveDis);
    r.Register<GameLabel>("GameLabel").Reference<engine::Text>("label", &GameLabel::label);
    // Both colours are plain values stored in the template, while bg is a link to an Image
    // component, hence the two kinds of binding.
    r.Register<ScreenEffectUI>("ScreenEffectUI")
        .Reference<engine::Image>("bg", &ScreenEffectUI::bg)
        .Field("srcColor", &ScreenEffectUI::srcColor)
        .Field("destColor", &ScreenEffectUI::destColor);
    // Popup_Result sends its bonus coins through this component. The prefab is bound with Object
    // because it is a whole game object, while target is bound as a RectTransform.
    r.Register<UICoinCollect>("UICoinCollect")
        .Field("maxCoins", &UICoinCollect::maxCoins)
        .Object("animatedCoinPrefab", &UICoinCollect::animatedCoinPrefab)
        .Reference<engine::RectTransform>("target", &UICoinCollect::target)
        .Field("spread", &UICoinCollect::spread)
        .Field("spread_end", &UICoinCollect::spread_end)
        .Field("minAnimDuration", &UICoinCollect::minAnimDuration)
        .Field("maxAnimDuration", &UICoinCollect::maxAnimDuration)
        .Enum("easeType", kEaseNames, &UICoinCollect::easeType);
    r.Register<UIEffectText_CoinCash>("UIEffectText_CoinCash")
        .Reference<engine::Text>("label", &UIEffectText_CoinCash::label);
    // Both buttons are bound as Button components and not as game objects, so the code behind them
    // can use the component directly.
    r.Register<UI_RuvoShoot>("UI_RuvoShoot")
        .Reference<engine::Button>("ClickBtn", &UI_RuvoShoot::ClickBtn)
        .Reference<engine::Button>("PauseBtn", &UI_RuvoShoot::PauseBtn);
    // The key RectTransform leads to the member RectTransform_. It is the one binding in these
    // functions whose key differs from the member's name, so keep the key without the underscore
    // when editing.
    r.Register<GoalRock>("GoalRock")
        .Reference<engine::RectTransform>("RectTransform", &GoalRock::RectTransform_)
        .Reference<engine::Text>("ScoreText", &GoalRock::ScoreText)
        .Reference<engine::Text>("TimeText", &GoalRock::TimeText)
        .Reference<engine::Text>("AddText", &GoalRock::AddText)
        .Reference<engine::RectTransform>("CanvasRect", &GoalRock::CanvasRect);
}

// Registers the slot components of the run's screen. RunLinks reaches two of them through
// GameScreen: SkillSlot for skills and the coin party, and InGameBoosterSlot for the translucency
// of its first item.
void RegisterSlots(engine::ComponentRegistry& r) {
    r.Register<HudClearance>("HudClearance").Object("Extra", &HudClearance::Extra);
    // The three images are separate members with numbered keys, not a list, so a fourth one needs
    // its own member and its own line here.
    r.Register<InGameBoosterSlot>("InGameBoosterSlot")
        .Reference<engine::Image>("ItemImg1", &InGameBoosterSlot::ItemImg1)
        .Reference<engine::Image>("ItemImg2", &InGameBoosterSlot::ItemImg2)
        .Reference<engine::Image>("ItemImg3", &InGameBoosterSlot::ItemImg3);
    r.Register<SkillSlot>("SkillSlot")
        .Reference<engine::Image>("ItemBG", &SkillSlot::ItemBG)
        .Reference<engine::Image>("ItemImg", &SkillSlot::ItemImg)
        .Reference<engine::Image>("ItemMaskImg", &SkillSlot::ItemMaskImg);
    // SlotIdx is a plain value, so several slots can share this one type and still be told apart
    // by what the template stores in each.
    r.Register<BoosterSlot>("BoosterSlot")
        .Reference<engine::RectTransform>("priceTextRect", &BoosterSlot::priceTextRect)
        .Object("ItemSBg", &BoosterSlot::ItemSBg)
        .Reference<engine::Text>("ItemGoldText", &BoosterSlot::ItemGoldText)
        .Reference<engine::Text>("ItemInfo", &BoosterSlot::ItemInfo)
        .Object("ButtonOn", &BoosterSlot::ButtonOn)
        .Object("ButtonOff", &BoosterSlot::ButtonOff)
        .Reference<engine::Text>("MoveText", &BoosterSlot::MoveText)
        .Field("SlotIdx", &BoosterSlot::SlotIdx)
        .Field("MoveTime", &BoosterSlot::MoveTime)
        .Field("MoveDis", &BoosterSlot::MoveDis);
}

// The popups keep the builder in a local variable, because ScaleFields has to receive it before
// the popup's own members are chained on. A new scaling popup should follow the same two steps.
void RegisterPopups(engine::ComponentRegistry& r) {
    auto pause = r.Register<Popup_Pause>("Popup_Pause");
    ScaleFields(pause);
    pause.Reference<engine::Text>("PauseText", &Popup_Pause::PauseText)
        .Reference<engine::Text>("PlayText", &Popup_Pause::PlayText)
        .Reference<engine::Text>("ExitText", &Popup_Pause::ExitText)
        .Object("buttonExitObj", &Popup_Pause::buttonExitObj)
        .Reference<engine::Button>("btnContinue", &Popup_Pause::btnContinue)
        .Reference<engine::Button>("btnStop", &Popup_Pause::btnStop);
    // ItemObj_ is a Button despite its name, so it is bound with Reference and not with Object.
    // The rewarderAD key is also used by Popup_Result, each type having its own.
    auto playOn = r.Register<Popup_Playon>("Popup_Playon");
    ScaleFields(playOn);
    playOn.Reference<engine::Text>("TitleText", &Popup_Playon::TitleText)
        .Reference<engine::Button>("ItemObj_", &Popup_Playon::ItemObj_)
        .Reference<engine::Text>("MainText", &Popup_Playon::MainText)
        .Reference<engine::Image>("ItemCashImg1", &Popup_Playon::ItemCashImg1)
        .Reference<engine::Image>("ItemCashImg2", &Popup_Playon::ItemCashImg2)
        .Reference<engine::Text>("ItemText1", &Popup_Playon::ItemText1)
        .Reference<engine::Text>("ItemText2", &Popup_Playon::ItemText2)
        .Reference<engine::Text>("ItemTimeText1", &Popup_Playon::ItemTimeText1)
        .Reference<engine::Text>("ItemTimeText2", &Popup_Playon::ItemTimeText2)
        .Reference<UIButton_RewarderAD>("rewarderAD", &Popup_Playon::rewarderAD)
        .Reference<engine::Button>("btnMinusTime", &Popup_Playon::btnMinusTime);
    // These nine bindings are the same nine members that Popup_Result copies in its constructor
    // and remaps in OnCloned. A member added here but left out there would be filled on the
    // template's popup and lost or misdirected on its clones.
    auto result = r.Register<Popup_Result>("Popup_Result");
    ScaleFields(result);
    // Only links to other objects are bound. The flags hasReward, isSetRemoveAds and
    // removeAdsState and the two handlers are state of a running popup, set by its own code, and
    // have no key.
    result.Reference<engine::Image>("HighImage", &Popup_Result::HighImage)
        .Reference<engine::Text>("Score", &Popup_Result::Score)
        .Reference<engine::Text>("Friend_", &Popup_Result::Friend_)
        .Reference<engine::Text>("Coin", &Popup_Result::Coin)
        .Reference<engine::Text>("Treasure_", &Popup_Result::Treasure_)
        .Object("textDouble", &Popup_Result::textDouble)
        .Reference<UICoinCollect>("uiCoinCollect", &Popup_Result::uiCoinCollect)
        .Reference<UIButton_RewarderAD>("rewarderAD", &Popup_Result::rewarderAD)
        .Reference<engine::Button>("okButton", &Popup_Result::okButton);
}

// Registers the reward screen together with the slot type for its items. The closed and the open
// chest are two separate images, and the effects before and after opening are two separate game
// objects, so each needs its own key.
void RegisterTreasureReward(engine::ComponentRegistry& r) {
    r.Register<TreasureReward>("TreasureReward")
        .Reference<engine::RectTransform>("TreasureSkeleton", &TreasureReward::TreasureSkeleton)
        .Reference<engine::Image>("ChestClosed", &TreasureReward::ChestClosed)
        .Reference<engine::Image>("ChestOpen", &TreasureReward::ChestOpen)
        .Reference<engine::ScrollRect>("TreasureScrollRect", &TreasureReward::TreasureScrollRect)
        .Reference<engine::RectTransform>("TreasureContent", &TreasureReward::TreasureContent)
        .Reference<engine::Button>("OutButton", &TreasureReward::OutButton)
        .Object("effOpen_Before", &TreasureReward::effOpen_Before)
        .Object("effOpen_End", &TreasureReward::effOpen_End)
        .Reference<engine::RectTransform>("spawnObj", &TreasureReward::spawnObj)
        .Reference<engine::Text>("TitleText", &TreasureReward::TitleText)
        .Reference<engine::Text>("OutText", &TreasureReward::OutText);
    // ItemBG is a RectTransform here, while SkillSlot binds an Image under the same key. The type
    // in the angle brackets has to follow the member of the class at hand, so don't copy these
    // lines from one slot to another unchecked.
    r.Register<TreasureSlot>("TreasureSlot")
        .Object("ItemObject", &TreasureSlot::ItemObject)
        .Reference<engine::RectTransform>("ItemBG", &TreasureSlot::ItemBG)
        .Reference<engine::Image>("ItemImg", &TreasureSlot::ItemImg)
        .Reference<engine::Text>("ItemText", &TreasureSlot::ItemText)
        .Object("effItem", &TreasureSlot::effItem)
        .Reference<engine::RectTransform>("iconRoot", &TreasureSlot::iconRoot)
        .Reference<engine::Image>("iconImg", &TreasureSlot::iconImg);
}

// Registers the scrolling background. The speed is stored per layer or per slot and not on the
// scroller, so parts of one background can move at different rates.
void RegisterScenery(engine::ComponentRegistry& r) {
    r.Register<SpriteScrollerLayer>("SpriteScrollerLayer").Field("Speed", &SpriteScrollerLayer::Speed);
    // No members are bound, but the type still has to be registered for a template to be able to
    // place it by name.
    r.Register<SpriteScroller>("SpriteScroller");
    r.Register<SpriteScrollerChangeSlot>("SpriteScrollerChangeSlot")
        .Field("_scrollSpeed", &SpriteScrollerChangeSlot::_scrollSpeed)
        .Field("SpriteIdx", &SpriteScrollerChangeSlot::SpriteIdx);
    // Both layer members refer to SpriteScrollerChangeSlot, the type registered just above, and
    // not to SpriteScrollerLayer.
    r.Register<SpriteScrollerChange>("SpriteScrollerChange")
        .Reference<SpriteScrollerChangeSlot>("_BaseLayers", &SpriteScrollerChange::_BaseLayers)
        .Reference<SpriteScrollerChangeSlot>("_ChangeLayers", &SpriteScrollerChange::_ChangeLayers)
        .Object("_Rock", &SpriteScrollerChange::_Rock);
}

}  // namespace

// A new run component is added either in the group function it fits or directly here. Without a
// Register call on this path its name means nothing to the registry.
void RegisterRunComponents(engine::ComponentRegistry& r) {
    r.Register<DistanceSystem>("DistanceSystem")
        .Reference<engine::Text>("TimeText", &DistanceSystem::TimeText)
        .Reference<engine::Image>("FeverBar", &DistanceSystem::FeverBar)
        .Object("LightObj", &DistanceSystem::LightObj)
        .Object("EndObj", &DistanceSystem::EndObj);
    // FeverText is bound as a game object and FeverRateText as a Text component, although the
    // names look alike.
    r.Register<FeverSystem>("FeverSystem")
        .Reference<engine::Image>("FeverImg", &FeverSystem::FeverImg)
        .Object("FeverOn", &FeverSystem::FeverOn)
        .Object("FeverOff", &FeverSystem::FeverOff)
        .Reference<engine::Text>("FeverRateText", &FeverSystem::FeverRateText)
        .Object("FeverArrowObj", &FeverSystem::FeverArrowObj)
        .Object("FeverText", &FeverSystem::FeverText)
        .Reference<engine::Button>("FeverButton", &FeverSystem::FeverButton);
    // The groups share nothing but the registry. The tutorial and pattern line components come
    // from functions of their own, so their bindings are changed there.
    RegisterGameScreen(r);
    RegisterNotes(r);
    RegisterSlots(r);
    RegisterPopups(r);
    RegisterScenery(r);
    RegisterTutorialComponents(r);
    RegisterTreasureReward(r);
    RegisterPatternLineComponents(r);
}

}  // namespace zuli
