#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "game/data/TableManager.h"

namespace zuli::server::test {

// The shipped tables of content/, so the rules are checked with the designed numbers.
inline std::unique_ptr<TableManager> LoadContentTables() {
    const char* source = std::getenv("ZULI_SOURCE_DIR");
    const std::filesystem::path folder = std::filesystem::path(source ? source : ".") / "content" / "Tables";
    auto tables = std::make_unique<TableManager>();
    const bool ok = tables->Load([&](const std::string& path) -> std::optional<std::string> {
        // "Tables/speedFile.txt" is content/Tables/speed.txt.
        std::string name = std::filesystem::path(path).filename().string();
        name = name.substr(0, name.size() - std::string("File.txt").size()) + ".txt";
        std::ifstream in(folder / name, std::ios::binary);
        if (!in) return std::nullopt;
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    });
    return ok ? std::move(tables) : nullptr;
}

// A test over the shipped tables.
class ContentTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        tables_ = LoadContentTables();
        ASSERT_NE(tables_, nullptr) << "the tables of content/ did not load";
    }
    std::unique_ptr<TableManager> tables_;
};

}  // namespace zuli::server::test
