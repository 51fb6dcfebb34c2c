#pragma once
// Reads PBN texts the way the program does (through the bridge-file object)
// and looks at what reached the deal database.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "storage/BridgeINIunit.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"

namespace vm::test {

class PBNImportTest : public ::testing::Test {
protected:
    // Writes the text as a PBN file and reads it.
    bool import(const std::string& text, const std::string& name = "club.pbn") {
        const std::filesystem::path file = dir / name;
        std::ofstream(file, std::ios::binary) << text;
        return importFile(file);
    }
    // Reads a shared file through a link in this test's own folder: the
    // database is made beside the link, never beside the shared file.
    bool importLinked(const std::filesystem::path& file) {
        const std::filesystem::path link = dir / file.filename();
        if (!std::filesystem::exists(link)) std::filesystem::create_symlink(file, link);
        messages.shown.clear();
        return importFile(link);
    }
    bool importFile(const std::filesystem::path& file) {
        db.reset();
        db = std::make_unique<TBridgeINI>(file.string(), false, messages, hands);
        return db->IsOpen();
    }
    // A Game column of a deal; "<no deal>" when there is no such deal.
    std::string game(int id, const std::string& column) {
        SqlStatement st(db->Connection(), "SELECT Cast(" + column + " as Blob) FROM Game WHERE ID=?1");
        st.bind(1, std::int64_t{id});
        return st.step() ? st.columnText(0) : "<no deal>";
    }
    // Each Game column named holds its value in that deal.
    void expectGame(int id, const std::vector<std::pair<std::string, std::string>>& columns) {
        for (const auto& [column, value] : columns) EXPECT_EQ(game(id, column), value) << "deal " << id << " " << column;
    }
    // A Data value of a deal; "<none>" when the deal has no such row.
    std::string data(int id, const std::string& key) {
        SqlStatement st(db->Connection(), "SELECT Cast(Value as Blob) FROM Data WHERE ID=?1 AND Key=?2");
        st.bind(1, std::int64_t{id}).bind(2, key);
        return st.step() ? st.columnText(0) : "<none>";
    }
    std::vector<std::string> ids() {
        std::vector<std::string> v;
        SqlStatement st(db->Connection(), "SELECT ID FROM Game ORDER BY ID");
        while (st.step()) v.push_back(st.columnText(0));
        return v;
    }
    // The message part of each error report shown (the line after "Board").
    std::vector<std::string> errorMessages() const {
        std::vector<std::string> v;
        for (const std::string& m : messages.shown) {
            const std::size_t board = m.find("\r\nBoard ");
            if (board == std::string::npos) continue;
            const std::size_t start = m.find("\r\n", board + 2) + 2;
            v.push_back(m.substr(start, m.find("\r\n", start) - start));
        }
        return v;
    }

    TempDir dir;
    RecordingMessages messages;
    SeatHands hands = MakeSeatHands();
    std::unique_ptr<TBridgeINI> db;
};

}  // namespace vm::test
