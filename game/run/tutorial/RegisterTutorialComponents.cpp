/*
 * Describes the tutorial's components to the engine's registry: each type gets a name, and each of
 * its settable members is bound to a string key. References name a component type, Object entries
 * take a whole game object, and Enum entries list the accepted words. The compiler checks the
 * members but not the strings, so renaming a member leaves its key as it was.
 */
#include "game/run/tutorial/RegisterTutorialComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/run/GameScreenFields.h"
#include "game/run/tutorial/ButtonClickMask.h"
#include "game/run/tutorial/ClickObject.h"
#include "game/run/tutorial/LobbyTutorial.h"
#include "game/run/tutorial/Step_Click.h"
#include "game/run/tutorial/Step_GetCoin.h"
#include "game/run/tutorial/Step_Talk.h"
#include "game/run/tutorial/Step_UpDown.h"
#include "game/run/tutorial/TutorialObject.h"
#include "game/run/tutorial/TutorialScreen.h"

namespace zuli {

void RegisterTutorialComponents(engine::ComponentRegistry& r) {
    // GameScreenFields receives the new registration first, and the chain goes on from what it
    // returns, so TutorialObject_ joins the same entry.
    GameScreenFields(r.Register<TutorialScreen>("TutorialScreen"))
        .Reference<TutorialObject>("TutorialObject_", &TutorialScreen::TutorialObject_);
    r.Register<TutorialObject>("TutorialObject")
        .Reference<Step_Talk>("TalkObject", &TutorialObject::TalkObject)
        .Reference<Step_UpDown>("UpDownObject", &TutorialObject::UpDownObject)
        .Reference<Step_GetCoin>("GetCoinObject", &TutorialObject::GetCoinObject)
        .Reference<Step_Click>("ClickObject_", &TutorialObject::ClickObject_)
        .Field("bDelayTutorial", &TutorialObject::bDelayTutorial);

    // The registration is kept in a variable because the loop below adds the picture keys to it.
    auto talk = r.Register<Step_Talk>("Step_Talk")
                    .Reference<engine::Text>("textLabel", &Step_Talk::textLabel)
                    .Reference<engine::Text>("nameLabel", &Step_Talk::nameLabel)
                    .Reference<engine::RectTransform>("talkWindow", &Step_Talk::talkWindow)
                    .Reference<engine::Button>("textButton", &Step_Talk::textButton)
                    .Field("charactersPerSecond", &Step_Talk::charactersPerSecond);
    // One picture per emotion, by the emotion's name.
    constexpr const char* kEmotions[TutorialData::kEmotionCount] = {"idle", "happy", "power", "sad1", "sad2"};
    // The position in kEmotions is the index into characterObj: i = 3 binds "character_sad1" to
    // characterObj[3]. Raising kEmotionCount without adding a name would leave a null pointer to
    // append here. Each lambda copies i, so it stays usable after the loop has ended.
    for (int i = 0; i < TutorialData::kEmotionCount; ++i)
        talk.Object(std::string("character_") + kEmotions[i],
                    [i](Step_Talk& s, engine::GameObject* o) { s.characterObj[static_cast<size_t>(i)] = o; });

    r.Register<Step_UpDown>("Step_UpDown")
        .Reference<engine::Text>("text", &Step_UpDown::text)
        .Object("hand", &Step_UpDown::hand);
    r.Register<Step_GetCoin>("Step_GetCoin").Reference<engine::Text>("text", &Step_GetCoin::text);
    // Step_Click also lists these three pointers in its copy constructor and in OnCloned. A new
    // reference needs adding there too, or a clone would lose it or keep pointing into the source.
    r.Register<Step_Click>("Step_Click")
        .Reference<ButtonClickMask>("mask", &Step_Click::mask)
        .Reference<engine::RectTransform>("finger", &Step_Click::finger)
        .Reference<engine::RectTransform>("canvas", &Step_Click::canvas);
    // Has no keys, since the mask looks up its overlay and its rectangle on its own object.
    r.Register<ButtonClickMask>("ButtonClickMask");
    r.Register<LobbyTutorial>("LobbyTutorial").Reference<TutorialObject>("panel", &LobbyTutorial::panel);

    using O = ClickObject::eClickObject;
    using C = ClickObject::eClickComponent;
    // Both word tables are written by hand, so a new enum value needs a row here before it can be
    // given by name. Step_Click reaches the same targets by number, casting its step's Value: 10
    // selects Btn_Start_Ready. m_ClickTarget matters for the two Select kinds only, as Awake puts
    // the component's own object in its place for Btn and Toggle.
    r.Register<ClickObject>("ClickObject")
        .Enum<O>("m_ClickObject",
                 {{"None", O::None},
                  {"Btn_Shop", O::Btn_Shop},
                  {"Btn_Shop_SubMarineMenu", O::Btn_Shop_SubMarineMenu},
                  {"Btn_Shop_SubMarine", O::Btn_Shop_SubMarine},
                  {"Btn_Shop_SubMarine_Buy", O::Btn_Shop_SubMarine_Buy},
                  {"Btn_Shop_SubMarine_Buy_Ok", O::Btn_Shop_SubMarine_Buy_Ok},
                  {"Btn_Shop_Exit", O::Btn_Shop_Exit},
                  {"Btn_Collection", O::Btn_Collection},
                  {"Btn_Collection_NewSubMarine", O::Btn_Collection_NewSubMarine},
                  {"Btn_Collection_NewSubMarine_Ok", O::Btn_Collection_NewSubMarine_Ok},
                  {"Btn_Collection_Exit", O::Btn_Collection_Exit},
                  {"Btn_Start_Ready", O::Btn_Start_Ready},
                  {"Btn_Start_Booster", O::Btn_Start_Booster},
                  {"Btn_Start", O::Btn_Start}},
                 &ClickObject::m_ClickObject)
        .Enum<C>("m_ClickComponent",
                 {{"None", C::None},
                  {"Btn", C::Btn},
                  {"Toggle", C::Toggle},
                  {"SelectButtonObject", C::SelectButtonObject},
                  {"SelectToggleObject", C::SelectToggleObject}},
                 &ClickObject::m_ClickComponent)
        .Object("m_ClickTarget", &ClickObject::m_ClickTarget);
}

}  // namespace zuli
