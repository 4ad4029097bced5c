#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "game/data/TableResult.h"

namespace zuli::test {

// Reads a table's rows from text; a row the list refuses fails the test with its reason.
template <class List>
void LoadOk(List& list, std::string_view text) {
    const TableResult result = list.SetRow(text);
    ASSERT_TRUE(result) << result.Error();
}

}  // namespace zuli::test
