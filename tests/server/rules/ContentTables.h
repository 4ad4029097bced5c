#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/data/TableManager.h"
#include "server/core/TableSource.h"

namespace zuli::server::test {

// The shipped tables of content/, read as the server reads a content folder, so the rules are
// checked with the designed numbers; empty when they do not load (error says why).
inline std::unique_ptr<TableManager> LoadContentTables(std::string* error = nullptr) {
    const char* source = std::getenv("ZULI_SOURCE_DIR");
    auto tables = std::make_unique<TableManager>();
    std::string why;
    if (!LoadServerTables(*tables, std::filesystem::path(source ? source : ".") / "content", {}, why)) {
        if (error) *error = why;
        return nullptr;
    }
    return tables;
}

// A test over the shipped tables.
class ContentTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        tables_ = LoadContentTables(&error);
        ASSERT_NE(tables_, nullptr) << error;
    }
    std::unique_ptr<TableManager> tables_;
};

}  // namespace zuli::server::test
