#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/data/TableManager.h"
#include "server/core/TableSource.h"

namespace zuli::server::test {

// A test over the shipped tables of content/, read as the server reads a content folder, so
// the rules are checked with the designed numbers.
class ContentTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* source = std::getenv("ZULI_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        tables_ = std::make_unique<TableManager>();
        std::string error;
        ASSERT_TRUE(LoadServerTables(*tables_, std::filesystem::path(source) / "content", {}, error)) << error;
    }
    std::unique_ptr<TableManager> tables_;
};

}  // namespace zuli::server::test
