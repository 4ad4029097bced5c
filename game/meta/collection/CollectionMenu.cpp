/*
 * Runs one tab button of the collection. SetData gives it its type and caption, MenuOn and MenuOff
 * switch between the on, off and locked looks, and a tap passes the type to onClick, leaving the
 * look unchanged until the owner calls back.
 */
#include "game/meta/collection/CollectionMenu.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace zuli {

void CollectionMenu::OnCloned(const engine::CloneMap& map) {
    map.MapEach(On, Off, Lock, Text, Alarm, Btn);
}

void CollectionMenu::Awake() {
    if (Btn) Btn->onClick.AddListener([this] { ClickOn(); });
}

void CollectionMenu::SetData(eCollectionType type, std::string_view text) {
    CollectionType = type;
    if (Text) Text->SetText(text);
}

void CollectionMenu::MenuOn() {
    if (On) On->SetActive(true);
    if (Off) Off->SetActive(false);
    if (Lock) Lock->SetActive(false);
}

// Off and Lock exclude each other: a locked tab shows the lock in place of the off look.
void CollectionMenu::MenuOff(bool locked) {
    if (On) On->SetActive(false);
    if (Off) Off->SetActive(!locked);
    if (Lock) Lock->SetActive(locked);
}

void CollectionMenu::SetAlarm(bool on) {
    if (Alarm) Alarm->SetActive(on);
}

void CollectionMenu::ClickOn() {
    if (onClick) onClick(CollectionType);
}

}  // namespace zuli
