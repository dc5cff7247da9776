/*
 * Fixes the exact texts of the shared constants, chiefly where they are irregular, and ties the
 * search path list to the file lookup. All tests but the last compare constants with literals or
 * with one another, so a changed name, message byte or list position shows up here. The last one
 * writes real files to a temporary directory and sets up the shared eng::Files instance, whose
 * search paths it clears again.
 */
#include "Common/Constants.h"
#include "Common/CsvConstants.h"
#include "Common/MessageConstants.h"
#include "Common/ObjectConstants.h"
#include "engine/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(ConstantsTest, SearchPathsKeepTheirOrder) {
    const auto& list = Constants::SearchPath::LIST;
    // A fatal check, because the indexed reads below have no bounds check and would run past the
    // end of a shorter list.
    ASSERT_EQ(list.size(), 37u);
    EXPECT_EQ(list.front(), "res");
    // Two entries from inside the list catch a move in the middle that leaves the count and both
    // ends as they were.
    EXPECT_EQ(list[11], "res/GameScene/Images/number");
    EXPECT_EQ(list[28], "res/ObjectLayers/Images/fusuma");
    EXPECT_EQ(list.back(), "res/CsvData");
}

TEST(ConstantsTest, NumberedNamesHaveNoPaddingOrFixedWidth) {
    EXPECT_EQ(Constants::ItemListLayer::ITEM(1), "item1");
    EXPECT_EQ(Constants::ItemListLayer::ITEM(6), "item6");
    // The step to two digits matters: padding would already show as "item01" for 1, and a
    // one-digit format would fail here.
    EXPECT_EQ(Constants::ItemListLayer::ITEM(10), "item10");
    EXPECT_EQ(Constants::BonusListLayer::NUMBER(0), "number_0.png");
    EXPECT_EQ(Constants::BonusListLayer::NUMBER(8), "number_8.png");
}

TEST(ConstantsTest, NamesThatShareAFile) {
    // Both sides are constants, so renaming the file in only one of them fails. VOLUME_OFF,
    // VLOUME_OFF_BTN and CLOSE_BTN all hold one text, so replacing that image changes each place
    // that uses any of them.
    EXPECT_EQ(Constants::SettingLayer::VOLUME_ON, Constants::ImageFileName::VLOUME_ON_BTN);
    EXPECT_EQ(Constants::SettingLayer::VOLUME_OFF, Constants::ImageFileName::VLOUME_OFF_BTN);
    EXPECT_EQ(Constants::ImageFileName::CLOSE_BTN, Constants::ImageFileName::VLOUME_OFF_BTN);
}

TEST(ConstantsTest, TextsThatDoNotFollowTheirNames) {
    // Neither side can be derived from the other: GULL holds "bear", and GETA ends in an
    // upper-case extension, which counts on a case-sensitive file system.
    EXPECT_EQ(Constants::BonusListLayer::GULL, "bear");
    EXPECT_EQ(Constants::Particle::FUSE, "spark.plist");
    EXPECT_EQ(Constants::ClearScene::BACKGROUND, "clear_back");
    EXPECT_EQ(Constants::GameAdLayer::DISPLYA, "display");
    EXPECT_EQ(Constants::Expansions::GETA, "geta_ex.JPG");
    EXPECT_EQ(Constants::MenuLayer::VOLUME_ON, "ON");
    EXPECT_EQ(Constants::FrameLayer::YES, "Yes");
    EXPECT_EQ(CsvConstants::FileName::EN_HINT, "Hint_English.csv");
    EXPECT_EQ(CsvConstants::Keys::Condition::IS_COMPLATE, "isComplate");
    EXPECT_EQ(CsvConstants::Keys::ID, "id");
}

// The escapes fix the bytes whatever encoding the compiler assumes for this source. GINGER has
// three line feeds between its sentences, so two blank lines, where EN_GINGER has two line feeds
// and one blank line.
TEST(ConstantsTest, MessagesAreByteExact) {
    // The plain and EN_ forms differ in full-width against ASCII punctuation
    // and, for GINGER, in the number of blank lines.
    EXPECT_EQ(MessageConstants::FrameLayer::GINGER,
              "\xE6\x89\xBE\xE5\x88\xB0\xE8\xB0\x83\xE7\x9A\xAE\xE7\x9A\x84\xE5\xB0\x8F\xE5\x85\x94\xE5\xAD\x90"
              "\xEF\xBC\x81\n\n\n"
              "\xE5\x9B\x9E\xE5\x88\xB0\xE6\xA0\x87\xE9\xA2\x98\xE7\x95\x8C\xE9\x9D\xA2\xE5\xBC\x80\xE5\xA7\x8B"
              "\xE6\xB8\xB8\xE6\x88\x8F\xEF\xBC\x81");
    EXPECT_EQ(MessageConstants::FrameLayer::EN_GINGER,
              "\xE6\x89\xBE\xE5\x88\xB0\xE8\xB0\x83\xE7\x9A\xAE\xE7\x9A\x84\xE5\xB0\x8F\xE5\x85\x94\xE5\xAD\x90"
              "!\n\n"
              "\xE5\x9B\x9E\xE5\x88\xB0\xE6\xA0\x87\xE9\xA2\x98\xE7\x95\x8C\xE9\x9D\xA2\xE5\xBC\x80\xE5\xA7\x8B"
              "\xE6\xB8\xB8\xE6\x88\x8F!");
    EXPECT_EQ(MessageConstants::FrameLayer::ITEM_MAX, "\xE9\x81\x93\xE5\x85\xB7\xE6\xA0\x8F\xE6\xBB\xA1\xE5\x95\xA6\xE3\x80\x82");
    EXPECT_EQ(MessageConstants::FrameLayer::EN_ITEM_MAX, "\xE9\x81\x93\xE5\x85\xB7\xE6\xA0\x8F\xE6\xBB\xA1\xE5\x95\xA6.");
    EXPECT_EQ(MessageConstants::FrameLayer::EN_SETUP_TWEET,
              "\xE6\x8E\xA8\xE7\x89\xB9\xE5\x87\x86\xE5\xA4\x87\xE4\xB8\xAD..");
    EXPECT_EQ(MessageConstants::FrameLayer::EN_GAME_2_2,
              "\xE5\x81\x9C\xE6\xAD\xA2\xE7\x82\xB9\xE5\x87\xBB\xE5\xB1\x8F\xE5\xB9\x95,\n\n"
              "\xE5\x85\x94\xE5\xAD\x90\xE4\xB8\x80\xE5\x8A\xA8\xE4\xB8\x8D\xE5\x8A\xA8!");
    EXPECT_EQ(MessageConstants::GameMachine::POWER, MessageConstants::GameMachine::EN_POWER);
    EXPECT_EQ(MessageConstants::GameMachine::EN_INSERT_COIN, MessageConstants::FrameLayer::EN_DISC_INSERT);
    // Forms that exist but are empty.
    EXPECT_EQ(MessageConstants::FrameLayer::HINT_MENU, "");
    // Which form is empty varies: the plain one for HINT_MENU, the EN_ one for TUTORIAL_FINISH.
    // Neither can serve as a general fallback for the other.
    EXPECT_NE(MessageConstants::FrameLayer::EN_HINT_MENU, "");
    EXPECT_EQ(MessageConstants::FrameLayer::TUTORIAL_START, "");
    EXPECT_EQ(MessageConstants::FrameLayer::EN_TUTORIAL_FINISH, "");
}

TEST(ConstantsTest, ObjectNamesFollowTheirTexts) {
    namespace N = ObjectConstants::ObjectName;
    EXPECT_EQ(N::FRONT, "front");  // first
    EXPECT_EQ(N::NET, "net");      // last
    EXPECT_EQ(N::LEFT_SIDE, "leftSide");
    EXPECT_EQ(N::ACTION_, "action_");
    EXPECT_EQ(N::RED_MAX, "red_max");
    EXPECT_EQ(N::ERASER_PRINT, "eraser_print");
    EXPECT_EQ(N::FLOATING_RINGS, "floatingRings");
    EXPECT_EQ(N::TOUCH, "touch");
    // Differs from TOUCH only by the final underscore, so the two must stay distinct texts.
    EXPECT_EQ(N::TOUCH_, "touch_");
    // The text differs from the identifier here, while ALART and CALENDER match theirs letter for
    // letter.
    EXPECT_EQ(N::MOKEY, "monkey");
    EXPECT_EQ(N::ALART, "alart");
    EXPECT_EQ(N::CALENDER, "calender");
}

// The first search directory that holds a name wins, as the start-up adds
// them in list order.
TEST(ConstantsTest, AFileInTwoSearchDirectoriesComesFromTheEarlierOne) {
    // The process id keeps test runs that go on at the same time out of each other's directory.
    const fs::path root = fs::temp_directory_path() / ("tovrin-constants-" + std::to_string(::getpid()));
    for (const char* dir : {"res/GameScene/Images", "res/Images"}) {
        fs::create_directories(root / dir);
        // Each copy holds the name of its own directory, so the content read later tells which one
        // was found. The unnamed stream closes at the end of the statement, so the file is
        // complete before the lookup.
        std::ofstream(root / dir / Constants::ImageFileName::BLACK) << dir;
    }
    eng::Files& files = eng::Files::get();
    files.setResourceRoot(root.string());
    // Paths left by an earlier test would come before the list and could decide the result.
    files.clearSearchPaths();
    for (const auto& dir : Constants::SearchPath::LIST) files.addSearchPath(dir);

    EXPECT_EQ(eng::Files::readAll(files.fullPath(Constants::ImageFileName::BLACK)), "res/GameScene/Images");

    // The Files instance outlives this test, so the paths must not stay behind for the next one.
    files.clearSearchPaths();
    fs::remove_all(root);
}

}  // namespace
