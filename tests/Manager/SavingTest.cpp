// Progress that reached the disk is never lost or half-written: a table on
// disk is always a whole copy, one player action reaches the disk as one,
// and a damaged table is mended from the default copy.
#include "Manager/ManagerFixture.h"

#include "Common/CsvData.h"
#include "Manager/CsvManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/Records.h"

#include "engine/Director.h"

#include <functional>

namespace {

using PM = ProgressManager;

class SavingTest : public ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        writeDefaultTables();
    }

    // One player action: everything happens inside one frame.
    static void action(std::function<void()> what) {
        eng::Director::get().runOnEngineThread(std::move(what));
        eng::Director::get().stepFrame();
    }
    // What an item bar does: the used item marked and saved, then the
    // new one marked and saved.
    static void use(const char* item) {
        Item::createWithId(item)->use();
        CsvManager::getInstance()->saveAll();
    }
    static void get(const char* item) {
        Item::createWithId(item)->obtainItem();
        CsvManager::getInstance()->saveAll();
    }
};

TEST_F(SavingTest, OneActionReachesTheDiskAsOneWrite) {
    int writes = 0;
    eng::Files::setWriteGate([&](const std::string&) {
        ++writes;
        return true;
    });
    // Loading all three first, so that each save writes them all.
    action([] {
        PM::getInstance()->getHint();
        Item::createWithId("1001");
    });
    writes = 0;
    action([] {
        use("1024");
        get("1021");
    });
    EXPECT_EQ(writes, 3) << "three tables, each written once";
}

// A scripted play in which power fails at each write in turn. Whatever is
// on disk afterwards, no item is spent without what it was spent on.
TEST_F(SavingTest, AKillAtAnyWriteNeverSpendsAnItemForNothing) {
    struct Step {
        std::function<void()> act;
        const char* spent;                // the item used up, if any
        std::function<bool(CsvData&, CsvData&)> product;  // what it bought: (items, conditions)
    };
    auto got = [](const char* id) { return [id](CsvData& items, CsvData&) { return items.getValue(id, "isGet") == "1"; }; };
    auto done = [](const char* id) { return [id](CsvData&, CsvData& c) { return c.getValue(id, "isComplate") == "1"; }; };
    const std::vector<Step> play{
        {[] { get("1024"); }, nullptr, nullptr},
        {[] { use("1024"); get("1021"); }, "1024", got("1021")},  // the bow and arrow win the key
        {[] { get("1005"); }, nullptr, nullptr},
        {[] { use("1005"); get("1007"); }, "1005", got("1007")},  // the seal signs for the parcel
        {[] { use("1021"); PM::getInstance()->complateCondition(PM::TOBIRA_OPENED); }, "1021", done("2006")},
    };

    for (int killAt = 1; killAt <= 16; ++killAt) {
        SCOPED_TRACE("power fails at write " + std::to_string(killAt));
        std::filesystem::remove_all(writable_);
        eng::Files::get().setWritablePath(writable_.string());
        PM::getInstance()->resetAllData();  // the cache and records start afresh
        int writes = 0;
        eng::Files::setWriteGate([&](const std::string&) { return ++writes < killAt; });
        for (const Step& step : play) action(step.act);
        eng::Files::setWriteGate(nullptr);

        // What a restart would read.
        CsvData* items = CsvData::create("Item.csv");
        CsvData* conditions = CsvData::create("Condition.csv");
        for (const Step& step : play) {
            if (!step.spent || items->getValue(step.spent, "isUse") != "1") continue;
            EXPECT_TRUE(step.product(*items, *conditions)) << step.spent << " is spent but its product is not on disk";
        }
        items->release();
        conditions->release();
    }
}

// A write that fails (a full disk) ends the save there: the key is not
// spent on disk without the open door, and the next save writes it all.
TEST_F(SavingTest, AFailedWriteEndsTheSaveAndTheNextSaveWritesEverything) {
    action([] {
        PM::getInstance()->getHint();
        get("1021");
    });
    std::vector<std::string> written;
    bool full = true;
    eng::Files::setWriteGate([&](const std::string& path) {
        written.push_back(std::filesystem::path(path).filename().string());
        return !(full && written.back() == "Condition.csv");
    });
    action([] {
        use("1021");
        PM::getInstance()->complateCondition(PM::TOBIRA_OPENED);
    });
    EXPECT_EQ(written, std::vector<std::string>{"Condition.csv"}) << "nothing is written after the failed write";
    EXPECT_TRUE(loggedWith("Condition.csv: not saved"));
    EXPECT_NE(readSaved("Item.csv").find("1021,1,0"), std::string::npos) << "the key is still held on disk";

    full = false;
    written.clear();
    action([] { get("1012"); });
    EXPECT_EQ(written, (std::vector<std::string>{"Condition.csv", "Hint.csv", "Item.csv"}));
    EXPECT_NE(readSaved("Condition.csv").find("2006,1"), std::string::npos);
    EXPECT_NE(readSaved("Item.csv").find("1021,1,1"), std::string::npos);
}

TEST_F(SavingTest, WhatAKilledSaveLeftBehindIsRemovedAtStart) {
    writeSaved("Item.csv.tmp", "1001,1");
    writeSaved("settings.json.tmp", "{");
    writeSaved("Item.csv", itemTable());
    eng::Files::get().removeUnfinishedWrites();
    EXPECT_FALSE(std::filesystem::exists(writable_ / "Item.csv.tmp"));
    EXPECT_FALSE(std::filesystem::exists(writable_ / "settings.json.tmp"));
    EXPECT_TRUE(std::filesystem::exists(writable_ / "Item.csv"));
    EXPECT_TRUE(loggedWith("Item.csv.tmp"));
}

TEST_F(SavingTest, ADamagedSavedTableIsMendedFromTheDefaults) {
    // Rows 2003 and 2004 lost, a column header garbled in Item.csv.
    std::string conditions = conditionTable({2001, 2002});
    for (const char* row : {"\n2003,0", "\n2004,0"}) conditions.erase(conditions.find(row), std::string(row).size());
    writeSaved("Condition.csv", conditions);
    writeSaved("Item.csv", "id,isGot\n1001,1");
    auto* pm = PM::getInstance();
    EXPECT_TRUE(loggedWith("Condition.csv"));
    EXPECT_TRUE(pm->isComplete(PM::GAME_CLEARED)) << "saved progress kept";
    EXPECT_FALSE(pm->isComplete(PM::MINI_GAME_1_CLEARED)) << "a lost row is restored, not taken for progress";
    EXPECT_EQ(pm->getCondition(PM::MINI_GAME_2_CLEARED)->getId(), "2004") << "rows back in their places";
    EXPECT_FALSE(Item::createWithId("1001")->isGet());
    EXPECT_TRUE(loggedWith("Item.csv"));
}

TEST_F(SavingTest, UnreadableGarbageIsReplacedByTheDefaults) {
    writeSaved("Condition.csv", std::string("\x00\xff\xfe garbage", 12));
    EXPECT_FALSE(PM::getInstance()->isComplete(PM::TUTORIAL_SHOWN));
    EXPECT_EQ(PM::getInstance()->getCondition(PM::ROPE_CUT)->getId(), "2038");
}

}  // namespace
