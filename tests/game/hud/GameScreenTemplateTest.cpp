/*
 * Loads the game screen, the pooled labels and the flashes from their shipped templates and checks
 * the wiring that code relies on at run time. The first test walks from the screen's own
 * references to those of its parts, and makes sure they belong to the copy. The others follow
 * pooled objects from creation through their animation back to the pool, and check which UI layer
 * they are placed on. A renamed or dropped object in a template shows up here as a null reference.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OwnComponent.h"
#include "game/frame/widgets/UIMainRoot.h"
#include "game/run/DistanceSystem.h"
#include "game/run/FeverSystem.h"
#include "game/run/GameLabel.h"
#include "game/run/GoalRock.h"
#include "game/run/HeadUp.h"
#include "game/run/InGameBoosterSlot.h"
#include "game/run/ScreenEffectUI.h"
#include "game/run/SkillSlot.h"
#include "game/run/UICoinCollect.h"
#include "game/run/UI_RuvoShoot.h"
#include "tests/game/hud/HudFixture.h"

namespace zuli::hudtest {
namespace {

using GameScreenTemplateTest = HudFixture;

TEST_F(GameScreenTemplateTest, TheScreenLoadsWithEveryReferenceSet) {
    GameScreen& s = Screen();
    // Plain void pointers let components and game objects of different types share one null check.
    // The message gives the index counted from 0, so reference 6 is FeverSystem_.
    const void* refs[] = {s.CoinText,     s.ScoreRateText,   s.ScoreText,        s.TreasureText,    s.labelMsg,
                          s.MoveRect,     s.FeverSystem_,    s.BoosterSlot_,     s.DistanceSystem_, s.GameScreenCanvas,
                          s.HeadUpList,   s.PlayerHeadUp,    s.SkillSlot_,       s.GoalRock_,       s.TreasureReward_,
                          s.SpeedLine,    s.Celebration,     s.feverChargeEffect, s.treasureCollect, s.skillItemCollect};
    // EXPECT instead of ASSERT, so one run lists all the missing references and not just the
    // first.
    for (size_t i = 0; i < std::size(refs); ++i) EXPECT_NE(refs[i], nullptr) << "reference " << i;
    // The copy's references point into the copy, not into the template it was made from.
    const engine::Component* parts[] = {s.CoinText,       s.ScoreRateText, s.ScoreText,  s.TreasureText,
                                        s.labelMsg,       s.FeverSystem_,  s.BoosterSlot_, s.DistanceSystem_,
                                        s.PlayerHeadUp,   s.SkillSlot_,    s.GoalRock_,  s.treasureCollect,
                                        s.skillItemCollect};
    for (size_t i = 0; i < std::size(parts); ++i) EXPECT_TRUE(engine::IsBelow(s.gameObject(), parts[i])) << "part " << i;
    // These are game objects, not components, so they are tested through their transforms instead
    // of IsBelow.
    for (engine::GameObject* o : {s.MoveRect, s.HeadUpList, s.SpeedLine, s.Celebration, s.feverChargeEffect})
        EXPECT_TRUE(o->transform().IsChildOf(s.transform())) << o->name();
    EXPECT_EQ(GameScreen::Instance(), &s);

    // The parts' own references point into this copy.
    ASSERT_NE(s.DistanceSystem_, nullptr);
    // For each part the pointer is asserted first, since reading a field through null would crash
    // the test run; the fields themselves are only expected, so several can be reported at once.
    EXPECT_NE(s.DistanceSystem_->TimeText, nullptr);
    EXPECT_NE(s.DistanceSystem_->FeverBar, nullptr);
    EXPECT_NE(s.DistanceSystem_->LightObj, nullptr);
    EXPECT_NE(s.DistanceSystem_->EndObj, nullptr);
    ASSERT_NE(s.FeverSystem_, nullptr);
    EXPECT_NE(s.FeverSystem_->FeverImg, nullptr);
    EXPECT_NE(s.FeverSystem_->FeverButton, nullptr);
    EXPECT_NE(s.FeverSystem_->FeverOn, nullptr);
    ASSERT_NE(s.SkillSlot_, nullptr);
    EXPECT_NE(s.SkillSlot_->ItemMaskImg, nullptr);
    // The skill slot shows its progress by filling the mask in part, which needs the Filled image
    // type.
    EXPECT_EQ(s.SkillSlot_->ItemMaskImg->type(), engine::ImageType::Filled);
    ASSERT_NE(s.BoosterSlot_, nullptr);
    EXPECT_NE(s.BoosterSlot_->ItemImg3, nullptr);
    ASSERT_NE(s.PlayerHeadUp, nullptr);
    EXPECT_NE(s.PlayerHeadUp->TimeText, nullptr);
    EXPECT_NE(s.PlayerHeadUp->NiceObj, nullptr);
    ASSERT_NE(s.GoalRock_, nullptr);
    EXPECT_NE(s.GoalRock_->AddText, nullptr);
    EXPECT_FALSE(s.GoalRock_->gameObject().activeSelf()) << "the goal panel starts hidden";
    for (UICoinCollect* c : {s.treasureCollect, s.skillItemCollect}) {
        ASSERT_NE(c, nullptr);
        EXPECT_NE(c->target, nullptr);
        // A full queue means that the icons exist from the start and none is in use yet.
        EXPECT_EQ(c->queuedCount(), c->maxCoins) << "icons made when created";
    }
    UI_RuvoShoot* touch = s.gameObject().GetComponentInChildren<UI_RuvoShoot>(true);
    ASSERT_NE(touch, nullptr);
    EXPECT_NE(touch->ClickBtn, nullptr);
    EXPECT_NE(touch->PauseBtn, nullptr);
    EXPECT_EQ(s.MoveRect->GetComponent<engine::RectTransform>()->size(), engine::Vector2(1280, 720))
        << "the play area is the whole screen";
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(GameScreenTemplateTest, PooledLabelsAndFlashesGoBackAfterTheirAnimation) {
    // The 5 is a duration that the label is expected to ignore: it must be back in the pool after
    // 0.5 + 0.7 = 1.2 seconds, long before five have passed.
    GameLabel* label = GameLabel::Create({10, 20, 0}, "10 sec left", 5);
    ASSERT_NE(label, nullptr) << templates.lastError();
    ASSERT_NE(label->label, nullptr);
    EXPECT_EQ(label->label->text(), "10 sec left");
    EXPECT_TRUE(InstanceManager::Instance().IsHandedOut(label->gameObject()));
    Seconds(0.5f);
    EXPECT_TRUE(InstanceManager::Instance().IsHandedOut(label->gameObject())) << "held for a second";
    Seconds(0.7f);
    EXPECT_FALSE(InstanceManager::Instance().IsHandedOut(label->gameObject())) << "the duration does not stretch it";
    // Compares addresses: the pool hands out the object that just came back instead of making a
    // second one.
    EXPECT_EQ(GameLabel::Create({0, 0, 0}, "again", 1), label) << "the label is reused";

    ScreenEffectUI* flash = ScreenEffectUI::Create({0, 0, 0}, 3);
    ASSERT_NE(flash, nullptr) << templates.lastError();
    ASSERT_NE(flash->bg, nullptr);
    // Checked before a frame has run, so the flash must take its starting colour in Create itself.
    EXPECT_EQ(flash->bg->color(), flash->srcColor);
    Seconds(0.6f);
    // Returned after 0.6 seconds although 3 was passed, so that number does not hold the flash for
    // three seconds.
    EXPECT_FALSE(InstanceManager::Instance().IsHandedOut(flash->gameObject()));
    // The object can still be read after its return because the pool keeps it; it must have ended
    // exactly on the final colour.
    EXPECT_EQ(flash->bg->color(), flash->destColor);
}

TEST_F(GameScreenTemplateTest, LabelsAndFlashesGoOnTheFrontBackgroundLayer) {
    engine::GameObject* root = InstanceManager::Instance().GetFromResources("Prefab/UI/UIMainRoot");
    ASSERT_NE(root, nullptr) << templates.lastError();
    // The root comes from the pool and is switched on and given a frame here, before Instance and
    // its layers are asked for.
    root->SetActive(true);
    Frame();
    ASSERT_NE(UIMainRoot::Instance(), nullptr);
    engine::GameObject* front = UIMainRoot::Instance()->GetUIRoot(UIRootType::BG_Front);
    ASSERT_NE(front, nullptr);
    GameLabel* label = GameLabel::Create({-120, 80, 0}, "Time out", 1);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->transform().parent(), &front->transform());
    // The position given to Create is local to the layer, so it must come through the change of
    // parent unchanged.
    EXPECT_EQ(label->transform().localPosition(), engine::Vector3(-120, 80, 0));
    ScreenEffectUI* flash = ScreenEffectUI::Create({0, 0, 0}, 1);
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->transform().parent(), &front->transform());
}

}  // namespace
}  // namespace zuli::hudtest
