/*
 * Load fills the view and starts a reveal from zero characters, Update advances it by frame time,
 * and ClickText either finishes it or completes the step. skip_ is the state they share: false
 * while letters are still appearing, true once the whole text shows. StopShake frames the window's
 * shake, since it both remembers the rest position and puts the window back there.
 */
#include "game/run/tutorial/Step_Talk.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/text/Utf8.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/sound/SoundManager.h"

namespace zuli {

// A tag is skipped from '<' to the next '>', while a '<' with no '>' after it counts as a
// character. So the word Hi inside a pair of bold tags gives 2, and "a<b" gives 3.
int VisibleCharacterCount(std::string_view richText) {
    int count = 0;
    size_t pos = 0;
    while (pos < richText.size()) {
        if (richText[pos] == '<') {
            const size_t close = richText.find('>', pos);
            if (close != std::string_view::npos) {
                pos = close + 1;
                continue;
            }
        }
        engine::utf8::Next(richText, pos);
        ++count;
    }
    return count;
}

// Leaves the reveal, the tween and the window's home at their defaults, so a copy measures its own
// window.
Step_Talk::Step_Talk(const Step_Talk& other)
    : Step(other), textLabel(other.textLabel), nameLabel(other.nameLabel), characterObj(other.characterObj),
      talkWindow(other.talkWindow), textButton(other.textButton), charactersPerSecond(other.charactersPerSecond) {}

void Step_Talk::OnCloned(const engine::CloneMap& map) {
    textLabel = map.Map(textLabel);
    nameLabel = map.Map(nameLabel);
    for (engine::GameObject*& o : characterObj) o = map.Map(o);
    talkWindow = map.Map(talkWindow);
    textButton = map.Map(textButton);
}

void Step_Talk::Awake() {
    if (textButton) textButton->onClick.AddListener([this] { ClickText(); });
}

void Step_Talk::Load(const TutorialData& data, std::function<void()> callback) {
    skip_ = false;
    if (textLabel) {
        textLabel->SetText(data.StrKey.talkText.empty() ? std::string() : LocalString::Get(data.StrKey.talkText));
        total_ = VisibleCharacterCount(textLabel->text());
        shown_ = 0;
        textLabel->SetVisibleCharacters(0);
    } else {
        // With no label there is nothing to reveal, so the first tap completes the step.
        skip_ = true;
    }
    if (nameLabel) nameLabel->SetText(LocalString::Get("text_pemmo"));
    const int emotion = static_cast<int>(data.StrKey.talkEmotion);
    for (int i = 0; i < TutorialData::kEmotionCount; ++i)
        if (characterObj[i]) characterObj[i]->SetActive(i == emotion);
    // Must come before the new shake: it ends the old one and puts the window at rest first.
    StopShake();
    if (talkWindow && data.StrKey.talkWindow == TutorialData::WindowState::shake)
        shake_ = engine().tweens().ShakePosition(talkWindow->transform(), 1, {10, 10, 0}, 100, 90, true);
    Step::Load(data, std::move(callback));
    if (SoundManager::IsInstanceExists()) {
        SoundManager& sound = SoundManager::Instance();
        sound.Play("UI_Talk_Pop");
        if (data.StrKey.talkEmotion == TutorialData::Emotion::sad1) sound.Play("Voice_Sad");
        else if (data.StrKey.talkEmotion == TutorialData::Emotion::happy) sound.Play("Voice_Joy");
    }
}

void Step_Talk::Update() {
    if (skip_ || !textLabel) return;
    // The fraction is kept between frames: at 20 per second, a frame of 0.02 s adds 0.4 of a
    // character.
    shown_ += charactersPerSecond * engine().time().deltaTime();
    if (shown_ >= static_cast<float>(total_)) {
        textLabel->SetVisibleCharacters(-1);
        skip_ = true;
        return;
    }
    textLabel->SetVisibleCharacters(static_cast<int>(shown_));
}

void Step_Talk::ClickText() {
    if (!skip_) {
        skip_ = true;
        if (textLabel) textLabel->SetVisibleCharacters(-1);
        return;
    }
    StopShake();
    Complete();
}

void Step_Talk::StopShake() {
    if (!talkWindow) return;
    // Taken once, before the first shake starts; taken during one it would be a displaced
    // position.
    if (!homeKnown_) {
        windowHome_ = talkWindow->anchoredPosition();
        homeKnown_ = true;
    }
    shake_.Kill();
    talkWindow->SetAnchoredPosition(windowHome_);
}

void Step_Talk::OnDisable() { StopShake(); }

}  // namespace zuli
