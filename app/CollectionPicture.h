#pragma once

#include <string>

#include "game/meta/collection/CollectionType.h"

namespace zuli::app {

class AppSession;

// The user of a started session given a collection that owns some and lacks some, set on the
// in-process server's own storage (costumes 3, 7 and 11; rescues of three friends, two of them
// enough for their reward; pieces of three treasures, two full sets; treasure 203 complete);
// then the save is loaded again. It changes that user's save: pictures are taken with a
// user data folder of their own (--user-data), whose server holds a user of its own. False with the reason in error (no in-process server, no user).
bool GrantCollectionSample(AppSession& session, std::string* error);

// Opens the collection over the lobby on the given tab, after granting the sample.
bool OpenCollectionPicture(AppSession& session, eCollectionType tab, std::string* error);
// The rows of the screen pictures: each tab.
bool OpenCollection(AppSession& session, std::string* error);
bool OpenCollectionFriends(AppSession& session, std::string* error);
bool OpenCollectionTreasures(AppSession& session, std::string* error);

}  // namespace zuli::app
