#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/TableManager.h"
#include "game/wire/ResponseRecords.h"

namespace zuli::server {

// What `count` treasure boxes hold, drawn with the game's seeded generator (see the .cpp).
std::vector<TavorneWebApi::UserBox_Data> RollBoxes(const TableManager& tables, uint64_t seed, int32_t count);

// The seed of a stage result's boxes: the user and the call's request id, so a retried call
// rolls the same and a test that sends its own idempotency key knows the roll.
uint64_t BoxSeed(const std::string& uid, const std::string& requestId);

}  // namespace zuli::server
