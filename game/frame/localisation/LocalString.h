#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "game/data/TableResult.h"
#include "game/data/localstringList.h"
#include "game/frame/localisation/Language.h"
#include "game/frame/utilities/MonoSingleton.h"

namespace engine {
class AssetSource;
class Device;
class GameObject;
class LabelTextDrawer;
class PlayerPrefs;
}  // namespace engine

namespace zuli {

// Every visible text by key, in the chosen language: the localstring data table once it is
// loaded, and the built-in table for the start-up messages shown before it.
class LocalString : public MonoSingleton<LocalString> {
public:
    // The built-in table's resource path in the shipped bundles.
    static constexpr const char* kInternalStringPath = "Texts/InternalStringTable.txt";

    static inline Language lang = Language::en;
    static inline localstringList InternalString;

    // Fills InternalString from the built-in table's text; a later key replaces an earlier one.
    static TableResult ReadInternalString(std::string_view text);
    // The same from the resource, before the first scene; an error when it cannot be read.
    static TableResult ReadInternalString(const engine::AssetSource& assets);

    // The loaded localstring table Get reads; start-up sets it once the tables are in.
    static void SetTable(const localstringList* table) { table_ = table; }

    // Called whenever the language is set, with its font chain code ("en", "ko", ...), so the
    // label drawer switches the fonts every language needs.
    static void SetFontLanguageHook(std::function<void(std::string_view code)> hook);
    // The usual hook: the label drawer of the interface follows the language at once and on
    // every change. Null unbinds; a bound drawer must be unbound before it goes.
    static void BindLabelDrawer(engine::LabelTextDrawer* drawer);

    // The current language's text of key, as stored. A key missing from the table (or no
    // table yet) gives the key itself, so a forgotten text shows up where it belongs.
    static std::string Get(std::string_view key);
    // The same from the built-in table, with each backslash-n turned into a line break.
    static std::string InternalGet(std::string_view key);

    // Reads the built-in table from the engine's assets when nobody has yet.
    void Awake() override;
    // Chooses the language from the "Language" preference or else the device.
    void Initialize();
    static void Initialize(const engine::PlayerPrefs& prefs, const engine::Device& device);
    static void ForceInitialize(Language value);
    // The settings' choice: sets the language, saves it as the "Language" preference, makes
    // each given object inactive and active again (null entries and inactive objects are left
    // alone) so everything under it shows itself anew, and has every live localised label
    // write its text in the new language.
    static void ChangeLanguage(Language value, engine::PlayerPrefs& prefs,
                               std::initializer_list<engine::GameObject*> refresh);

private:
    static void Apply(Language value);

    static inline const localstringList* table_ = nullptr;
    static inline std::function<void(std::string_view)> fontHook_;
};

}  // namespace zuli
