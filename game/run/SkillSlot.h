#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class CloneMap;
class Image;
}  // namespace engine

namespace zuli {

class EnemyManager;
class IRunPlayer;
class TableManager;

// The timed skill the player is using, with a cool-down mask that fills over the skill's time
// (or with the coins of a coin party shown so far); it holds while the player is not available.
class SkillSlot : public engine::Component {
public:
    static constexpr int ItemCoinParty = 51;
    static constexpr float kEmptyAlpha = 0.7f;
    // Used when the art's own size cannot be read (no renderer).
    static constexpr float kDefaultIconPixels = 100;

    engine::Image* ItemBG = nullptr;
    engine::Image* ItemImg = nullptr;
    engine::Image* ItemMaskImg = nullptr;
    float CoolTime = 0;
    bool bCoinParty = false;
    IRunPlayer* Player = nullptr;
    // The item table; the run controller's when not set.
    const TableManager* Tables = nullptr;
    // The coin party's counts; the spawn director's when not set.
    EnemyManager* Enemies = nullptr;

    void SetSkillSlot(IRunPlayer* player, int index, float value);
    void SetCoinPartySlot(IRunPlayer* player, int index);
    void EmptyItemSlot();

    // The icon's sprite path for an item's res: "Texture/Item/<res>" when such art exists,
    // else the item's own badge art.
    std::string IconPath(const std::string& res) const;

    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    bool Show(IRunPlayer* player, int index, const char* error);
    const TableManager* tables() const;

    std::string res_, path_;
    // Icon paths by item res, looked up once: skills come back often in a run.
    std::map<std::string, std::string, std::less<>> iconPaths_;
};

}  // namespace zuli
