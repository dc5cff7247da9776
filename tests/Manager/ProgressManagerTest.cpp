/*
 * Runs ProgressManager against small tables: which hint is current, what a reward unlocks, how
 * conditions and sliding panels are kept, and what the two kinds of reset clear. The tests change
 * state through Item, Hint and Condition records, then ask the manager, which sees those changes
 * without being told. Where saving matters they read the file in the writable folder instead of
 * the records.
 */
#include "Manager/ManagerFixture.h"

#include "Common/CsvData.h"
#include "Manager/CsvManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/Records.h"

namespace {

using PM = ProgressManager;

// In the hint rows, ids and keys are split at the bar and paired by position. For 3001,
// "1023|3001" with "isUse|" pairs item 1023 with isUse and hint 3001 with an empty key. Items need
// a key to say which flag counts; conditions and hints leave it empty.
class ProgressManagerTest : public ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        writeDefault("Condition.csv", conditionTable());
        writeDefault("Item.csv", itemTable());
        // 3000: passed once the key is got; 3001: passed once the bow is used
        // up, or once 3000 is unlocked; 3002: once the door is open or the
        // key is got; 3003: the last word.
        writeDefault("Hint.csv",
                     "id,text,fileName,conditionId,conditionKey,isOpen\n"
                     "3000,find the key,,1021,isGet,0\n"
                     "3001,string the bow,,1023|3001,isUse|,0\n"
                     "3002,open the door,,2006|1021,|isGet,0\n"
                     "3003,all done,,3003,,0");
    }
    static PM* pm() { return PM::getInstance(); }
    static std::string current() { return pm()->getHint()->getId(); }
};

TEST_F(ProgressManagerTest, TheCurrentHintIsTheFirstWithNoMarkerReached) {
    EXPECT_EQ(current(), "3000");
    Item::createWithId("1021")->obtainItem();
    // 3000 is passed by its only marker; 3001 is current though 3002 is
    // passed too by its second marker.
    EXPECT_EQ(current(), "3001");
    Item::createWithId("1023")->obtainItem();
    EXPECT_EQ(current(), "3001") << "a got item does not pass an isUse marker";
    // Now 3000 and 3002 are passed by the got key and 3001 by the used bow, which leaves 3003.
    Item::createWithId("1023")->use();
    EXPECT_EQ(current(), "3003") << "3002 is passed by its second marker";
    // 3003 is its own marker, so opening it leaves no hint unpassed.
    Hint::createWithId("3003")->releaseHint();
    EXPECT_EQ(current(), "3003") << "with every hint passed the last one stays";
}

TEST_F(ProgressManagerTest, ProvidingTheIncentiveUnlocksTheHintShownBeforeAndSaves) {
    std::vector<std::string> shown;
    PM::setHintPresenter([&](Hint* h) { shown.push_back(h->getId()); });
    // With the key got, 3000 is passed and 3001 is current when the reward comes.
    Item::createWithId("1021")->obtainItem();
    pm()->provideIncentive();
    // Opening 3001 passes it by its own second marker, and the current hint then becomes 3003. The
    // hint to show must therefore be picked before the unlocking.
    EXPECT_EQ(shown, (std::vector<std::string>{"3001"}));
    EXPECT_TRUE(Hint::createWithId("3001")->isOpen());
    EXPECT_NE(readSaved("Hint.csv").find("3001,string the bow,,1023|3001,isUse|,1"), std::string::npos);
    PM::setHintPresenter(nullptr);
}

TEST_F(ProgressManagerTest, ConditionsCompleteAndSave) {
    EXPECT_FALSE(pm()->isComplete(PM::TOBIRA_OPENED));
    pm()->complateCondition(PM::TOBIRA_OPENED);
    EXPECT_TRUE(pm()->getCondition(PM::TOBIRA_OPENED)->isComplate());
    // The line breaks on both sides pin the match to a whole row; 2006 is neither the first nor
    // the last.
    EXPECT_NE(readSaved("Condition.csv").find("\n2006,1\n"), std::string::npos);
}

TEST_F(ProgressManagerTest, SlidingPanelValuesNameTheirPicture) {
    EXPECT_EQ(pm()->getFusumaFileName(PM::BOWL_VIEW), "fusuma100.png");
    pm()->setFusumaValue(PM::GAME_MACHINE_VIEW, 3);
    // The last digit follows the value, 0 above and 3 here, and the first digit differs with the
    // view.
    EXPECT_EQ(pm()->getFusumaFileName(PM::GAME_MACHINE_VIEW), "fusuma203.png");
    pm()->setFusumaValue(PM::BOWL_VIEW, 2);
    EXPECT_EQ(pm()->getFusumaVlaue(PM::BOWL_VIEW), 2);
    // A value of 2 has flag 0 off and flag 1 on, like the bits of binary 10.
    EXPECT_FALSE(pm()->getFusumaFlg(PM::BOWL_VIEW, 0));
    EXPECT_TRUE(pm()->getFusumaFlg(PM::BOWL_VIEW, 1));
}

TEST_F(ProgressManagerTest, ANewGameClearsEverythingAndEveryPanelsEntry) {
    int resets = 0;
    PM::setPanelReset([&] { ++resets; });
    // One change of each kind is made first, so that the reset has something to clear.
    pm()->complateCondition(PM::BOX_OPENED);
    Item::createWithId("1004")->obtainItem();
    Item::createWithId("1004")->use();
    Hint::createWithId("3000")->releaseHint();
    pm()->setFusumaValue(PM::BOWL_VIEW, 3);

    pm()->resetAllData();
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(pm()->isComplete(PM::BOX_OPENED));
    EXPECT_FALSE(Item::createWithId("1004")->isGet());
    EXPECT_FALSE(Item::createWithId("1004")->isUse());
    EXPECT_FALSE(Hint::createWithId("3000")->isOpen());
    EXPECT_EQ(pm()->getFusumaVlaue(PM::BOWL_VIEW), 0);
    EXPECT_EQ(current(), "3000");
    // Ids follow a line break, not a comma, so ",1" could only be a flag still set.
    EXPECT_EQ(readSaved("Item.csv").find(",1"), std::string::npos);
}

TEST_F(ProgressManagerTest, AfterTheEndingOnlyTheBonusItemsAreFoundAgain) {
    // 1101 and 1108 are bonus items that lose their got flag; 1012 is the puzzle item that must
    // keep it.
    for (const char* id : {"1101", "1108", "1012"}) Item::createWithId(id)->obtainItem();
    Item::createWithId("1101")->use();
    pm()->setFusumaValue(PM::GAME_MACHINE_VIEW, 1);
    pm()->resetGingerBread();
    EXPECT_FALSE(Item::createWithId("1101")->isGet());
    EXPECT_FALSE(Item::createWithId("1108")->isGet());
    EXPECT_TRUE(Item::createWithId("1101")->isUse()) << "use stays";
    EXPECT_TRUE(Item::createWithId("1012")->isGet()) << "puzzle items keep their state";
    EXPECT_EQ(pm()->getFusumaVlaue(PM::GAME_MACHINE_VIEW), 0);
}

}  // namespace
