/*
 * Checks the records over the CSV tables: Item and Condition objects are views of a row found by
 * its id, CsvManager writes the loaded tables out, and CsvData reads a saved copy in preference to
 * the default. Each test gets its own resource tree, with saves going to a folder beside the
 * defaults.
 */
#include "Common/CsvData.h"
#include "Manager/CsvManager.h"
#include "Manager/Records.h"

#include "engine/Files.h"
#include "engine/Ref.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A resource tree with small default tables, and an empty writable folder.
class RecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time out of each other's folders.
        root_ = fs::temp_directory_path() / ("tovrin-records-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "res" / "CsvData");
        // Row 1003 holds values other than 0 and 1 on purpose, to show how odd flags are read.
        write("Item.csv", "id,isGet,isUse\n1001,0,0\n1002,1,0\n1003,2,yes");
        write("Condition.csv", "id,isComplate\n2001,0\n2002,1");
        eng::Files::get().setResourceRoot(root_.string());
        eng::Files::get().clearSearchPaths();
        eng::Files::get().addSearchPath("res/CsvData");
        eng::Files::get().setWritablePath((root_ / "save").string());
    }
    void TearDown() override {
        eng::ReleasePool::drain();
        fs::remove_all(root_);
    }
    void write(const std::string& name, const std::string& text) {
        std::ofstream(root_ / "res" / "CsvData" / name, std::ios::binary) << text;
    }
    fs::path saved(const std::string& name) const { return root_ / "save" / name; }

    fs::path root_;
};

TEST_F(RecordsTest, SaveAllBeforeAnyRequestWritesNothing) {
    CsvManager::getInstance()->saveAll();
    EXPECT_FALSE(fs::exists(saved("Item.csv")));
}

TEST_F(RecordsTest, TwoRecordsOfOneIdSeeTheSameRow) {
    Item* a = Item::createWithId("1001");
    Item* b = Item::createWithId("1001");
    EXPECT_FALSE(b->isUse());
    // The change is made through one record after the other was created, so the second must read
    // the shared row and not a copy taken at creation.
    a->use();
    EXPECT_TRUE(b->isUse());
    EXPECT_EQ(b->getItemId(), 1001);
}

TEST_F(RecordsTest, OnlyZeroReadsClear) {
    EXPECT_FALSE(Item::createWithId("1001")->isGet());
    EXPECT_TRUE(Item::createWithId("1002")->isGet());
    EXPECT_TRUE(Item::createWithId("1003")->isGet()) << "2";
    EXPECT_TRUE(Item::createWithId("1003")->isUse()) << "yes";
    EXPECT_TRUE(Condition::createWithId("2002")->isComplate());
}

TEST_F(RecordsTest, AFreshInstallReadsTheDefaultsThenItsOwnSaves) {
    Condition* tutorial = Condition::createWithId("2001");
    EXPECT_FALSE(tutorial->isComplate());
    tutorial->complate();
    CsvManager::getInstance()->saveAll();
    ASSERT_TRUE(fs::exists(saved("Condition.csv")));
    // Later starts read the saved copy, whatever the defaults say.
    write("Condition.csv", "id,isComplate\n2001,0\n2002,0");
    // A fresh CsvData goes to the files, where a record could answer from the loaded table. Both
    // defaults now say 0, so a 1 can only come from the save.
    CsvData* reread = CsvData::create("Condition.csv");
    EXPECT_EQ(reread->getValue("2001", "isComplate"), "1");
    // The table was created directly here, so it is released by hand.
    reread->release();
}

}  // namespace
