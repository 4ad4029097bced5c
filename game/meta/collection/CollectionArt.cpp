/*
 * Builds the asset paths of the collection's pictures from a resource name, between a fixed folder
 * and a fixed tail. Whether the asset exists is left to the caller: Sprite("Collection_Blank")
 * gives "Art/UI/Collection/Collection_Blank.svg" either way.
 */
#include "game/meta/collection/CollectionArt.h"

namespace zuli::CollectionArt {

namespace {
// Reserves the full length first, so the appends need no second allocation.
std::string Join(std::string_view folder, std::string_view name, std::string_view tail) {
    std::string path;
    path.reserve(folder.size() + name.size() + tail.size());
    path.append(folder).append(name).append(tail);
    return path;
}
}  // namespace

std::string CostumePicture(std::string_view skinRes) { return Join("Art/Actors/Player/", skinRes, "_swim_0.svg"); }
std::string FriendPicture(std::string_view friendsRes) { return Join("Art/Actors/Friends/", friendsRes, "_idle_0.svg"); }
std::string TreasurePicture(std::string_view treasureRes) { return Join("Art/Actors/Treasures/", treasureRes, ".svg"); }
std::string Sprite(std::string_view name) { return Join("Art/UI/Collection/", name, ".svg"); }

}  // namespace zuli::CollectionArt
