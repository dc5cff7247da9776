// The three progress tables shipped with the game: the shape the code
// indexes by, a new game's flags, and hints that can be shown and retired.
#include "Common/CsvConstants.h"
#include "Common/CsvData.h"

#include "engine/Files.h"
#include "engine/Ref.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace Keys = CsvConstants::Keys;

const std::string kDefaults = std::string(TOVRIN_RESOURCE_ROOT) + "/res/CsvData/";

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

std::vector<char32_t> codePoints(const std::string& utf8) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t cp = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (int k = 1; k < length && i + k < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out.push_back(cp);
        i += length;
    }
    return out;
}

bool isIdeograph(char32_t cp) { return cp >= 0x4E00 && cp <= 0x9FFF; }

bool allDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// The tables as a fresh install reads them: nothing saved yet, so every
// table comes from the default copy among the resources.
class DefaultTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        save_ = fs::temp_directory_path() / ("tovrin-defaults-" + std::to_string(::getpid()));
        fs::remove_all(save_);
        eng::Files::get().setResourceRoot(TOVRIN_RESOURCE_ROOT);
        eng::Files::get().clearSearchPaths();
        eng::Files::get().addSearchPath("res/CsvData");
        eng::Files::get().setWritablePath(save_.string());
        for (const std::string& name : {CsvConstants::FileName::CONDITION, CsvConstants::FileName::ITEM,
                                        CsvConstants::FileName::HINT}) {
            CsvData* table = CsvData::create(name);
            ASSERT_NE(table, nullptr) << name;
            tables_.push_back(table);
        }
    }
    void TearDown() override {
        for (CsvData* table : tables_) table->release();
        eng::ReleasePool::drain();
        fs::remove_all(save_);
    }
    CsvData* conditions() const { return tables_[0]; }
    CsvData* items() const { return tables_[1]; }
    CsvData* hints() const { return tables_[2]; }

    fs::path save_;
    std::vector<CsvData*> tables_;
};

// The reader has no quoting, so a stray comma or line feed in a text would
// silently shift cells; and a final line feed would add an empty row that
// the code's index arithmetic does not expect.
TEST_F(DefaultTablesTest, EveryFileIsPlainLinesOfExactlyTheHeadersCells) {
    for (const std::string& name : {CsvConstants::FileName::CONDITION, CsvConstants::FileName::ITEM,
                                    CsvConstants::FileName::HINT}) {
        SCOPED_TRACE(name);
        const std::string bytes = eng::Files::readAll(kDefaults + name);
        ASSERT_FALSE(bytes.empty());
        EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF") << "a byte-order mark would become part of the first key";
        EXPECT_EQ(bytes.find('\r'), std::string::npos);
        EXPECT_NE(bytes.back(), '\n');
        const auto lines = split(bytes, '\n');
        const std::size_t columns = split(lines.front(), ',').size();
        for (std::size_t i = 1; i < lines.size(); ++i)
            EXPECT_EQ(split(lines[i], ',').size(), columns) << "line " << i + 1 << ": " << lines[i];
    }
}

// The managers index conditions and items by id minus the first id, so the
// ids run without a gap, and a new game starts with nothing done.
TEST_F(DefaultTablesTest, ConditionsAndItemsAreEveryIdInOrderAllClear) {
    struct Case {
        CsvData* table;
        std::vector<std::string> keys;
        int first, last;
    };
    const Case cases[] = {
        {conditions(), {Keys::ID, Keys::Condition::IS_COMPLATE}, 2001, 2038},
        {items(), {Keys::ID, Keys::Item::IS_GET, Keys::Item::IS_USE}, 1001, 1108},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table->getFileName());
        EXPECT_EQ(c.table->getKeys(), c.keys);
        std::vector<std::string> expected;
        for (int id = c.first; id <= c.last; ++id) expected.push_back(std::to_string(id));
        EXPECT_EQ(c.table->getValues(Keys::ID), expected);
        for (const auto& row : c.table->getAllValues())
            for (std::size_t k = 1; k < c.keys.size(); ++k)
                EXPECT_EQ(row.at(c.keys[k]), "0") << row.at(Keys::ID) << " " << c.keys[k];
    }
}

TEST_F(DefaultTablesTest, HintsHaveTheColumnsAndStartLocked) {
    EXPECT_EQ(hints()->getKeys(),
              (std::vector<std::string>{Keys::ID, Keys::Hint::TEXT, Keys::Hint::FILENAME, Keys::Hint::CONDITION_ID,
                                        Keys::Hint::CONDITION_KEY, Keys::Hint::IS_OPEN}));
    ASSERT_GT(hints()->getCount(), 0) << "the last row is what a finished game shows";
    std::set<std::string> seen;
    for (const auto& row : hints()->getAllValues()) {
        const std::string& id = row.at(Keys::ID);
        EXPECT_TRUE(allDigits(id) && std::stoi(id) >= 3000) << id << ": markers name hints from 3000 up";
        EXPECT_TRUE(seen.insert(id).second) << id << " twice";
        EXPECT_EQ(row.at(Keys::Hint::IS_OPEN), "0") << id;
        EXPECT_EQ(row.at(Keys::Hint::FILENAME), "") << id;
    }
}

// A marker that names no row, or an item key that is neither flag, would
// make a hint retire at the wrong moment or never; a hint that does not
// name itself would be shown again and again instead of the next one.
TEST_F(DefaultTablesTest, EveryMarkerNamesARealFlagAndEveryHintRetiresOnceWatched) {
    for (const auto& row : hints()->getAllValues()) {
        const std::string& id = row.at(Keys::ID);
        SCOPED_TRACE("hint " + id);
        const auto ids = CsvData::getNestData(row.at(Keys::Hint::CONDITION_ID));
        const auto keys = CsvData::getNestData(row.at(Keys::Hint::CONDITION_KEY));
        ASSERT_EQ(ids.size(), keys.size());
        ASSERT_FALSE(ids.empty() || ids.front().empty());
        bool namesItself = false;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            ASSERT_TRUE(allDigits(ids[i])) << "'" << ids[i] << "'";
            const int n = std::stoi(ids[i]);
            if (n < 2000) {
                EXPECT_GE(items()->getIndexByID(ids[i]), 0) << ids[i];
                EXPECT_TRUE(keys[i] == Keys::Item::IS_GET || keys[i] == Keys::Item::IS_USE)
                    << ids[i] << " " << keys[i];
            } else if (n <= 2999) {
                EXPECT_GE(conditions()->getIndexByID(ids[i]), 0) << ids[i];
                EXPECT_TRUE(n != 2005 && n != 2020) << "nothing ever completes " << n;
            } else {
                EXPECT_GE(hints()->getIndexByID(ids[i]), 0) << ids[i];
                namesItself = namesItself || ids[i] == id;
            }
        }
        EXPECT_TRUE(namesItself);
    }
}

// The hint panel shows a Chinese line over an English line, and holds about
// sixty characters of the one and a hundred and twenty of the other.
TEST_F(DefaultTablesTest, EveryTextIsOneChineseLineAndOneEnglishLineThatFitThePanel) {
    for (const auto& row : hints()->getAllValues()) {
        SCOPED_TRACE("hint " + row.at(Keys::ID));
        const auto lines = split(row.at(Keys::Hint::TEXT), '\n');
        ASSERT_EQ(lines.size(), 2u) << row.at(Keys::Hint::TEXT);
        const auto chinese = codePoints(lines[0]);
        int ideographs = 0;
        for (char32_t cp : chinese) ideographs += isIdeograph(cp) ? 1 : 0;
        EXPECT_GT(ideographs, 0) << lines[0];
        EXPECT_LE(chinese.size(), 60u) << lines[0];
        int letters = 0;
        for (unsigned char c : lines[1]) {
            EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "the English line is plain text: " << lines[1];
            letters += std::isalpha(c) ? 1 : 0;
        }
        EXPECT_GT(letters, 0) << lines[1];
        EXPECT_LE(lines[1].size(), 120u) << lines[1];
    }
}

}  // namespace
