#pragma once

#include <string>
#include <string_view>

namespace zuli::CollectionArt {

// The pictures of the collection's entries: the swimmer's costume skin, the companion and the
// treasure as the run draws them.
std::string CostumePicture(std::string_view skinRes);
std::string FriendPicture(std::string_view friendsRes);
std::string TreasurePicture(std::string_view treasureRes);
// The collection's own art: "Collection_Blank", "Collection_Btn_Friend", ...
std::string Sprite(std::string_view name);

}  // namespace zuli::CollectionArt
