/*
 * Holds the current language and looks up texts for it, from the loaded table or the built-in one.
 * The state is static and shared: the language, both tables and one font hook. Initialize,
 * ForceInitialize and ChangeLanguage all set the language through Apply, which also tells the
 * hook, so fonts and texts change together.
 */
#include "game/frame/localisation/LocalString.h"

#include "engine/core/AssetSource.h"
#include "engine/core/Engine.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/text/LabelTextDrawer.h"
#include "game/frame/localisation/LocalStringLabel.h"
#include "game/frame/utilities/PrefKeys.h"

namespace zuli {

TableResult LocalString::ReadInternalString(std::string_view text) {
    InternalString.SetTableName("InternalStringTable");
    return InternalString.SetRow(text);
}

TableResult LocalString::ReadInternalString(const engine::AssetSource& assets) {
    const auto bytes = assets.Read(kInternalStringPath);
    if (!bytes) return TableResult::Fail(std::string("InternalStringTable: no text at ") + kInternalStringPath);
    return ReadInternalString(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

// Calls the new hook at once with the current code, so binding after Initialize does not miss the
// language already chosen. An empty function just clears the hook.
void LocalString::SetFontLanguageHook(std::function<void(std::string_view code)> hook) {
    fontHook_ = std::move(hook);
    if (fontHook_) fontHook_(LanguageCode(static_cast<int>(lang)));
}

void LocalString::BindLabelDrawer(engine::LabelTextDrawer* drawer) {
    if (!drawer) {
        SetFontLanguageHook({});
        return;
    }
    // There is a single hook, so binding a second drawer replaces the first. The lambda keeps a
    // raw pointer and does not own the drawer.
    SetFontLanguageHook([drawer](std::string_view code) { drawer->SetLanguage(std::string(code)); });
}

std::string LocalString::Get(std::string_view key) {
    const localstringRow* row = table_ ? table_->GetRow(key) : nullptr;
    if (!row) return std::string(key);
    // A row that exists but has an empty column gives an empty text, not the key.
    return std::string(LanguageColumn(*row, static_cast<int>(lang)));
}

std::string LocalString::InternalGet(std::string_view key) {
    const localstringRow* row = InternalString.GetRow(key);
    if (!row) return std::string(key);
    const int value = static_cast<int>(lang);
    if (value < 0 || value >= kLanguageCount) return std::string(row->text_en);
    const std::string_view text = LanguageColumn(*row, value);
    std::string out;
    out.reserve(text.size() + 8);
    for (size_t i = 0; i < text.size(); ++i) {
        // The bounds test keeps a lone backslash at the end as it is. Two stored characters become
        // two, CR and LF, so the length stays the same.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += "\r\n";
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void LocalString::Awake() {
    // A table that is already filled is kept, and having no assets is not treated as an error.
    if (!InternalString.Data.empty() || !engine().assets()) return;
    const TableResult read = ReadInternalString(*engine().assets());
    if (!read.IsOk()) engine().log().Error(read.Error());
}

void LocalString::Initialize() { Initialize(engine().prefs(), engine().device()); }

void LocalString::Initialize(const engine::PlayerPrefs& prefs, const engine::Device& device) {
    const int saved = prefs.GetInt(PrefKeys::Language, PrefKeys::LanguageDefault);
    // A negative number means no saved choice and asks the device; 0 is a real choice, English.
    // The result is not written back to the preferences.
    Apply(saved >= 0 ? LanguageFromPreference(saved)
                     : LanguageFromSystem(device.SystemLanguage(), device.SystemLocale()));
}

void LocalString::ForceInitialize(Language value) { Apply(value); }

void LocalString::ChangeLanguage(Language value, engine::PlayerPrefs& prefs,
                                 std::initializer_list<engine::GameObject*> refresh) {
    // Must come before the refresh below, so that objects waking up read their texts in the new
    // language.
    Apply(value);
    prefs.SetInt(PrefKeys::Language, static_cast<int>(value));
    for (engine::GameObject* object : refresh) {
        // Skipping inactive objects matters, since the SetActive(true) below would otherwise
        // switch them on.
        if (!object || !object->activeSelf()) continue;
        object->SetActive(false);
        object->SetActive(true);
    }
    // Labels outside those objects change too; a copy, as a rewrite may change the list.
    const std::vector<LocalStringLabel*> live = LocalStringLabel::Live();
    for (LocalStringLabel* label : live) label->Rewrite();
}

void LocalString::Apply(Language value) {
    // Set before the hook runs, so a hook that reads the language or calls Get sees the new one.
    lang = value;
    if (fontHook_) fontHook_(LanguageCode(static_cast<int>(value)));
}

}  // namespace zuli
