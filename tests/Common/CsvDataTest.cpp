/*
 * Takes a comma-separated table through load, lookup, edit and save, using real files. The default
 * copy lies under the resource root and the saved copy under the writable path; loading prefers a
 * saved copy that has data, and save() writes only there. A typical test writes a file, loads it,
 * changes cells in memory, saves and compares the bytes. Log lines reach the fixture through the
 * engine's log sink, while failed assertions are read from eng::lastAssertion(). Loaded tables
 * stay alive until TearDown(), so raw pointers to them hold for the whole test.
 */
#include "Common/CsvData.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Ref.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The lines logged on loading tell which copy was read. They are compared whole, so they must
// match the logged text byte for byte.
const std::string SAVED_LOG = "Item.csv:保存済みデータ(Dataにあるやつ変えても変わんないよ!!)";
const std::string DEFAULT_LOG = "Item.csv:デフォルトデータ";

// Each test gets its own resource root (with the tables' search directory)
// and its own writable directory, and sees every log line.
class CsvDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("tovrin-csv-") + std::to_string(::getpid()) + "-" + info->name();
        // Names of parameterised tests contain slashes, which would otherwise add directory
        // levels.
        std::replace(name.begin(), name.end(), '/', '_');
        dir_ = fs::temp_directory_path() / name;
        // Process ids are reused, so remains of an earlier run could lie here and pass for a saved
        // copy.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "root/res/CsvData");
        eng::Files& files = eng::Files::get();
        files.setResourceRoot((dir_ / "root").string());
        files.clearSearchPaths();
        files.addSearchPath("res/CsvData");
        files.setWritablePath((dir_ / "save").string());
        // The sink captures this fixture, so TearDown() must take it off before the fixture is
        // destroyed.
        eng::setLogSink([this](const std::string& line) { logs_.push_back(line); });
    }

    void TearDown() override {
        // Gives back the one reference load() kept for each table. A test that released a table
        // itself would make this a second release.
        for (CsvData* table : tables_) table->release();
        eng::setLogSink(nullptr);
        eng::Files::get().clearSearchPaths();
        fs::remove_all(dir_);
    }

    // Binary mode writes CR and LF exactly as given, which the line ending tests rely on. The
    // stream closes at the end of the statement, so a load that follows sees the whole file.
    static void write(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    void writeDefault(const std::string& bytes) { write(dir_ / "root/res/CsvData/Item.csv", bytes); }
    // An ofstream creates no directories, so save/ must exist before this runs.
    void writeSaved(const std::string& bytes) { write(savedPath(), bytes); }
    fs::path savedPath() const { return dir_ / "save/Item.csv"; }
    // An empty optional means there is no file, which tests can tell apart from a file without
    // content.
    std::optional<std::string> savedBytes() const { return eng::Files::tryRead(savedPath().string()); }

    // A table as the cache holds it: the pool's reference gone, ours left.
    CsvData* load() {
        CsvData* table = CsvData::create("Item.csv");
        eng::ReleasePool::drain();
        if (table) tables_.push_back(table);
        return table;
    }
    // Writes only the default copy. A saved copy from earlier in the same test still wins, so a
    // test that wants these bytes must not have saved before or must remove that file first.
    CsvData* loadDefault(const std::string& bytes) {
        writeDefault(bytes);
        return load();
    }

    // Matches a whole line, not a part of one.
    bool logged(const std::string& line) const { return std::find(logs_.begin(), logs_.end(), line) != logs_.end(); }

    fs::path dir_;
    std::vector<std::string> logs_;
    std::vector<CsvData*> tables_;
};

TEST_F(CsvDataTest, CreateHandsTheCallerOneReference) {
    CsvData* table = loadDefault("id,a\n1,x");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->referenceCount(), 1u);
    EXPECT_EQ(table->getFileName(), "Item.csv");
}

TEST_F(CsvDataTest, SavedCopyWinsWhenItHasData) {
    // For saved and byDefault, nullopt means the file isn't written, while "" writes a file of
    // zero bytes.
    struct Case {
        const char* what;
        std::optional<std::string> saved, byDefault;
        std::vector<std::string> keys;
        std::string log;
    };
    const Case cases[] = {
        {"both", "id,saved", "id,default", {"id", "saved"}, SAVED_LOG},
        {"default only", std::nullopt, "id,default", {"id", "default"}, DEFAULT_LOG},
        {"empty saved copy", "", "id,default", {"id", "default"}, DEFAULT_LOG},
        {"saved only", "id,saved", std::nullopt, {"id", "saved"}, SAVED_LOG},
        {"neither", std::nullopt, std::nullopt, {""}, DEFAULT_LOG},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case must start without files: the saved copy of "both" would otherwise also win in
        // "default only".
        fs::remove(savedPath());
        fs::remove(dir_ / "root/res/CsvData/Item.csv");
        if (c.saved) writeSaved(*c.saved);
        if (c.byDefault) writeDefault(*c.byDefault);
        logs_.clear();
        CsvData* table = load();
        ASSERT_NE(table, nullptr);  // a missing table still loads, empty
        // With no file the empty text still splits into one header line of one empty cell, so the
        // keys are {""} and not an empty list. The header isn't counted as a row.
        EXPECT_EQ(table->getKeys(), c.keys);
        EXPECT_EQ(table->getCount(), 0);
        EXPECT_EQ(logs_, std::vector<std::string>{c.log});
    }
}

TEST_F(CsvDataTest, UnchangedTableSavesBackByteForByte) {
    struct Case {
        const char* what;
        std::string file, saved;
        int rows;
    };
    // Rows are the lines after the header, blank ones included: "id\n\n\n" splits into four lines,
    // a header and three rows of one empty cell each. Saving joins the same lines again, so the
    // final line feed returns. CR is the exception: it is dropped wherever it stands and never
    // written back.
    const Case cases[] = {
        {"plain", "id,a\n1,x\n2,y", "id,a\n1,x\n2,y", 2},
        {"final line feed", "id,a\n1,x\n", "id,a\n1,x\n", 2},
        {"empty last cell", "id,a,b\n1,x,", "id,a,b\n1,x,", 1},
        {"escaped line feed", "id,text\n1,one\\ntwo", "id,text\n1,one\\ntwo", 1},
        {"cells past the last key", "id,a\n1,x,extra", "id,a\n1,x,extra", 1},
        {"short row", "id,a\n1", "id,a\n1", 1},
        {"blank lines", "id\n\n\n", "id\n\n\n", 3},
        {"CR LF", "id,a\r\n1,x\r\n", "id,a\n1,x\n", 2},
        {"stray CR", "i\rd,a\n1,x\ry", "id,a\n1,xy", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case saved its table, and that copy would be read instead of this case's
        // default.
        fs::remove(savedPath());
        CsvData* table = loadDefault(c.file);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->getCount(), c.rows);
        table->save();
        EXPECT_EQ(savedBytes(), c.saved);
    }
}

TEST_F(CsvDataTest, CrLfFileReadsLikeLfFile) {
    CsvData* lf = loadDefault("id,a,b\n1,x,\n2,y,z");
    CsvData* crlf = loadDefault("id,a,b\r\n1,x,\r\n2,y,z");
    EXPECT_EQ(crlf->getKeys(), lf->getKeys());
    EXPECT_EQ(crlf->getAllValues(), lf->getAllValues());
    // A CR left on the header line would make the last key "b\r", and this lookup would miss.
    EXPECT_EQ(crlf->getValue("2", "b"), "z");
}

TEST_F(CsvDataTest, EndingsThatLeaveEmptyCells) {
    CsvData* table = loadDefault("id,a,b\n1,x,\n");
    ASSERT_EQ(table->getCount(), 2);
    EXPECT_EQ(table->getValue("1", "b"), "");
    // The trailing comma of "1,x," gives a third, empty cell, so the record still holds all three
    // keys.
    EXPECT_EQ(table->getByID("1").size(), 3u);
    // The final line feed becomes a row holding one empty cell.
    EXPECT_EQ(table->getLastValue(), (CsvData::Record{{"id", ""}}));
}

TEST_F(CsvDataTest, LineFeedInACellSurvivesSaveAndLoad) {
    CsvData* table = loadDefault("id,text\n1,old");
    table->setValue("1", "text", "two\nlines");
    table->save();
    // In memory the cell holds a real line feed; the file holds a backslash and an n. Written raw,
    // it would cut the row in two at the next load.
    EXPECT_EQ(savedBytes(), "id,text\n1,two\\nlines");
    EXPECT_EQ(load()->getValue("1", "text"), "two\nlines");
}

TEST_F(CsvDataTest, CommaInACellBecomesTwoCellsOnTheNextLoad) {
    CsvData* table = loadDefault("id,a,b\n1,old,keep");
    table->setValue("1", "a", "x,y");
    EXPECT_EQ(table->getValue("1", "a"), "x,y");
    table->save();
    // Commas have no escape, so the three cells are written as four: x, y and then keep. On
    // loading, y lands under b and keep moves past the last key.
    EXPECT_EQ(savedBytes(), "id,a,b\n1,x,y,keep");

    CsvData* reloaded = load();
    EXPECT_EQ(reloaded->getValue("1", "a"), "x");
    EXPECT_EQ(reloaded->getValue("1", "b"), "y");
    reloaded->save();
    EXPECT_EQ(savedBytes(), "id,a,b\n1,x,y,keep");  // the shifted cell stays past the keys
}

TEST_F(CsvDataTest, RepeatedIdsActOnTheFirstRow) {
    CsvData* table = loadDefault("id,a\n1,first\n1,second\n2,other");
    EXPECT_EQ(table->getByID("1").at("a"), "first");
    EXPECT_EQ(table->getValue("1", "a"), "first");
    EXPECT_EQ(table->getIndexByID("1"), 0);

    table->setValue("1", "a", "changed");
    table->save();
    EXPECT_EQ(savedBytes(), "id,a\n1,changed\n1,second\n2,other");

    table->removeValue("1");
    // With the first row gone, the second row with id 1 becomes the one that lookups find.
    EXPECT_EQ(table->getValue("1", "a"), "second");
    EXPECT_EQ(table->getCount(), 2);
}

TEST_F(CsvDataTest, RemovingByValueRemovesEachMatchByItsId) {
    // The "y" row with id 1 matches, but the first row with id 1 is the one
    // that goes.
    CsvData* table = loadDefault("id,a\n1,x\n1,y\n2,y\n3,z");
    // Rows 1,y and 2,y match, giving the ids 1 and 2. Removing id 1 takes its first row, 1,x, and
    // removing id 2 takes 2,y, so 1,y stays although it matched.
    table->removeValue("a", "y");
    table->save();
    EXPECT_EQ(savedBytes(), "id,a\n1,y\n3,z");

    // The number is compared as its decimal text, "3".
    table->removeValue("id", 3);
    EXPECT_EQ(table->getValues("id"), (std::vector<std::string>{"1"}));
}

TEST_F(CsvDataTest, LookupsByValueCompareWholeText) {
    CsvData* table = loadDefault("id,flag\n1,1\n2,01\n3, 1\n4,1\n5,10");
    const auto ids = [](const std::vector<CsvData::Record>& records) {
        std::vector<std::string> found;
        for (const auto& record : records) found.push_back(record.at("id"));
        return found;
    };
    // The number 1 is looked up as "1", so "01", " 1" and "10" don't match although two of them
    // would read as the same number.
    EXPECT_EQ(ids(table->getValues("flag", 1)), (std::vector<std::string>{"1", "4"}));
    EXPECT_EQ(ids(table->getValues("flag", "01")), (std::vector<std::string>{"2"}));
    EXPECT_TRUE(table->getValues("flag", "2").empty());
    EXPECT_EQ(table->getValues("flag"), (std::vector<std::string>{"1", "01", " 1", "1", "10"}));
    EXPECT_EQ(table->getIndexByID("01"), -1);  // ids too are whole texts
}

TEST_F(CsvDataTest, TableWithoutRowsAnswersEmpty) {
    CsvData* table = loadDefault("id,a");
    EXPECT_EQ(table->getCount(), 0);
    // There is no last row to return, so the answer is an empty record.
    EXPECT_TRUE(table->getLastValue().empty());
    EXPECT_TRUE(table->getAllValues().empty());
    EXPECT_TRUE(table->getValues("a").empty());
    EXPECT_TRUE(table->getValues("a", "x").empty());
}

TEST_F(CsvDataTest, RepeatedKeyKeepsTheFirstColumn) {
    CsvData* table = loadDefault("id,a,a\n1,first,second");
    EXPECT_EQ(table->getValue("1", "a"), "first");
    EXPECT_EQ(table->checkColumnNumber("a"), 1);
    table->setValue("1", "a", "set");
    // A record holds one entry for each key, so the second "a" column doesn't appear in it, and
    // setting "a" writes to the first column.
    EXPECT_EQ(table->getAllValues().front(), (CsvData::Record{{"id", "1"}, {"a", "set"}}));
}

TEST_F(CsvDataTest, AfterTheFirstSaveTheDefaultCopyIsNoLongerRead) {
    CsvData* table = loadDefault("id,isGet\n1001,0");
    table->setValue("1001", "isGet", 1);
    table->save();
    // The default copy gains row 1002, but the saved copy is read in its place and nothing is
    // merged, so the count below stays 1.
    writeDefault("id,isGet\n1001,0\n1002,0");

    logs_.clear();
    CsvData* next = load();
    EXPECT_EQ(next->getValue("1001", "isGet"), "1");
    EXPECT_EQ(next->getCount(), 1);
    EXPECT_TRUE(logged(SAVED_LOG));
}

TEST_F(CsvDataTest, MissingIdIsLoggedOrReportedAndChangesNothing) {
    CsvData* table = loadDefault("id,a\n1,x");
    logs_.clear();

    EXPECT_TRUE(table->getByID("9").empty());
    // One log call gives one entry here, even though its text contains a line feed.
    EXPECT_EQ(logs_, std::vector<std::string>{"該当のIDが存在しません\ngetByID:9file :Item.csv"});
    EXPECT_EQ(table->getValue("9", "a"), "");
    EXPECT_EQ(table->getValueCount("9", "a"), 0);

    logs_.clear();
    EXPECT_EQ(table->getIndexByID("9"), -1);
    table->removeValue("9");
    table->setValue("9", CsvData::Row{"9", "y"});
    EXPECT_TRUE(logs_.empty());  // these miss silently

    table->setValue("9", "a", "y");
    // A failed engine assertion is recorded and control returns, so the test can read its details
    // and go on to show that the table is unchanged.
    EXPECT_EQ(eng::lastAssertion().message, "not found ID =9");
    EXPECT_EQ(eng::lastAssertion().source, "Classes/Common/CsvData");
    EXPECT_EQ(eng::lastAssertion().operation, "setValue");

    table->save();
    EXPECT_EQ(savedBytes(), "id,a\n1,x");
}

TEST_F(CsvDataTest, MissingKeyIsReportedAndChangesNothing) {
    CsvData* table = loadDefault("id,a\n1,x");
    logs_.clear();
    // The result -1 is no usable index, so the calls below must stop at it: setting does nothing
    // and reading gives empty results.
    EXPECT_EQ(table->checkColumnNumber("nope"), -1);
    EXPECT_TRUE(logged("key = nope"));
    EXPECT_EQ(eng::lastAssertion().message, "key is not found");
    EXPECT_EQ(eng::lastAssertion().source, "Classes/Common/CsvData");
    EXPECT_EQ(eng::lastAssertion().operation, "checkColumnNumber");

    table->setValue("1", "nope", "y");
    EXPECT_EQ(table->getValue("1", "nope"), "");
    EXPECT_TRUE(table->getValues("nope").empty());
    table->save();
    EXPECT_EQ(savedBytes(), "id,a\n1,x");
}

TEST_F(CsvDataTest, ShortRowsAnswerEmptyAndGrowWhenSet) {
    CsvData* table = loadDefault("id,a,b\n1");
    EXPECT_EQ(table->getValue("1", "b"), "");
    EXPECT_EQ(table->getValues("b"), (std::vector<std::string>{""}));
    // A row without the cell doesn't match even an empty search text, although getValues("b")
    // above lists it as "".
    EXPECT_TRUE(table->getValues("b", "").empty());
    table->setValue("1", "b", "z");
    table->save();
    // Setting the third cell of a one-cell row fills the gap at "a" with an empty cell, hence the
    // two commas.
    EXPECT_EQ(savedBytes(), "id,a,b\n1,,z");
}

TEST_F(CsvDataTest, EditsStayInMemoryUntilSave) {
    CsvData* table = loadDefault("id,a\n1,x");
    table->addValue({"2", "y"});
    table->setValue("1", CsvData::Row{"1", "z"});
    EXPECT_EQ(table->getValueCount("2", "a"), 1);
    // Adding and replacing rows touches no file; the saved copy first appears with save().
    EXPECT_FALSE(savedBytes());
    table->save();
    EXPECT_EQ(savedBytes(), "id,a\n1,z\n2,y");

    table->resetValue();
    EXPECT_EQ(table->getKeys(), (std::vector<std::string>{"id", "a"}));
    table->save();
    // Resetting drops the rows but keeps the keys, so the header alone is written, without a line
    // feed after it.
    EXPECT_EQ(savedBytes(), "id,a");
}

TEST_F(CsvDataTest, ValueCountIsInBytes) {
    CsvData* table = loadDefault("id,text\n1,兔子");
    // Each of the two characters takes three bytes in UTF-8.
    EXPECT_EQ(table->getValueCount("1", "text"), 6);
}

TEST_F(CsvDataTest, SaveLeavesNoTemporaryFileAndAFailedOneKeepsTheOldCopy) {
    CsvData* table = loadDefault("id,a\n1,x");
    table->save();
    EXPECT_FALSE(fs::exists(dir_ / "save/Item.csv.tmp"));

    // A directory where the temporary file would go makes the write fail.
    fs::create_directory(dir_ / "save/Item.csv.tmp");
    table->setValue("1", "a", "y");
    logs_.clear();
    table->save();
    // The new bytes go to the temporary file first, so a failure there leaves the old saved copy
    // as it was.
    EXPECT_EQ(savedBytes(), "id,a\n1,x");
    // Fatal, because front() on an empty list would be undefined. The one line must name the path
    // that couldn't be saved.
    ASSERT_EQ(logs_.size(), 1u);
    EXPECT_NE(logs_.front().find(savedPath().string()), std::string::npos);
}

TEST_F(CsvDataTest, NestedListsSplitAndJoinAtBars) {
    // The same rule as for commas: two bars give three elements, the last one empty, and an empty
    // text gives one empty element.
    EXPECT_EQ(CsvData::getNestData("1|2|"), (std::vector<std::string>{"1", "2", ""}));
    EXPECT_EQ(CsvData::getNestData(""), (std::vector<std::string>{""}));
    EXPECT_EQ(CsvData::convertNestDataToString({"1", "2"}), "1|2");
    EXPECT_EQ(CsvData::subCsvLine("a,,b"), (CsvData::Row{"a", "", "b"}));
    EXPECT_EQ(CsvData::makeCsvLine({"a", "", "b"}), "a,,b");
}

TEST_F(CsvDataTest, OutputLogsNameKeysAndRows) {
    CsvData* table = loadDefault("id,a\n1,x\n2,y");
    logs_.clear();
    table->output();
    EXPECT_EQ(logs_, (std::vector<std::string>{"Item.csv", "id,a", "1,x", "2,y"}));
}

}  // namespace
