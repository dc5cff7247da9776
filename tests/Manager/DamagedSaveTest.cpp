// A saved table can come back damaged in many ways: a blank line, rows out
// of order or twice, cells that are no flags, a row torn short, columns
// added or swapped, an empty file, junk after the rows, or a broken default
// copy beside a good save. In every case the managers read the right rows,
// the log names the file, the next step of play is written on the right
// rows, and nothing that was saved soundly is lost.
#include "Manager/ManagerFixture.h"

#include "Common/CsvData.h"
#include "Manager/CsvManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"

#include "engine/Director.h"

#include <functional>

namespace {

using PM = ProgressManager;
using IM = ItemManager;

// The sound save every case starts from: the game cleared, the carrot
// held, the key got and used on the door.
std::string soundConditions() {
    std::string text = "id,isComplate";
    for (int id = 2001; id <= 2038; ++id) text += "\n" + std::to_string(id) + (id == 2002 ? ",1" : ",0");
    return text;
}
std::string soundItems() {
    std::string text = "id,isGet,isUse";
    for (int id = 1001; id <= 1108; ++id)
        text += "\n" + std::to_string(id) + (id == 1012 ? ",1,0" : id == 1021 ? ",1,1" : ",0,0");
    return text;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The lines of a table reversed below its header.
std::string reversedRows(const std::string& text) {
    std::vector<std::string> lines = CsvData::cleanLines(text);
    std::reverse(lines.begin() + 1, lines.end());
    std::string out = lines.front();
    for (std::size_t i = 1; i < lines.size(); ++i) out += "\n" + lines[i];
    return out;
}

// Every row of a table with its cells reordered by the same map.
std::string swappedColumns(const std::string& text) {
    std::string out;
    for (const std::string& line : CsvData::cleanLines(text)) {
        const auto cells = CsvData::subCsvLine(line);
        out += (out.empty() ? "" : "\n") + cells[0] + "," + cells[2] + "," + cells[1];
    }
    return out;
}

struct Damage {
    const char* name;
    const char* file;  // the damaged table
    std::function<std::string(const std::string&)> damage;
    // What a sound save would read that this damage must lose: a flag cell
    // torn or garbled cannot be trusted and reads as its default.
    bool loses = false;
    bool brokenDefault = false;  // the default copy is the broken one
};

void PrintTo(const Damage& d, std::ostream* out) { *out << d.name; }

class DamagedSaveTest : public ManagerFixture, public ::testing::WithParamInterface<Damage> {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        writeDefaultTables();
        writeSaved("Condition.csv", soundConditions());
        writeSaved("Item.csv", soundItems());
    }
};

TEST_P(DamagedSaveTest, TheRightRowsAreReadAndWrittenAndTheFileIsNamed) {
    const Damage& d = GetParam();
    const std::string file = d.file;
    const std::string sound = file == "Condition.csv" ? soundConditions() : soundItems();
    if (d.brokenDefault) {
        writeDefault(file, d.damage(file == "Condition.csv" ? conditionTable() : itemTable()));
    } else {
        writeSaved(file, d.damage(sound));
    }

    auto* pm = PM::getInstance();
    auto* im = IM::getInstance();
    // What was saved soundly reads as saved.
    EXPECT_EQ(pm->isComplete(PM::GAME_CLEARED), !(d.loses && file == "Condition.csv"));
    EXPECT_FALSE(pm->isComplete(PM::TOBIRA_OPENED));
    EXPECT_FALSE(pm->isComplete(PM::TUTORIAL_SHOWN));
    EXPECT_EQ(im->getItem(IM::KEY)->isUse(), !(d.loses && file == "Item.csv")) << "a used key never comes back";
    EXPECT_TRUE(im->getItem(IM::CARROT)->isGet());
    EXPECT_FALSE(im->getItem(IM::CARROT)->isUse());
    EXPECT_FALSE(im->getItem(IM::ARROW)->isGet());
    EXPECT_TRUE(loggedWith(file + (d.brokenDefault ? ": the default copy" : ": the saved copy")));

    // One step of play: the door opens, the carrot is spent.
    eng::Director::get().runOnEngineThread([&] {
        pm->complateCondition(PM::TOBIRA_OPENED);
        im->getItem(IM::CARROT)->use();
        CsvManager::getInstance()->saveAll();
    });
    eng::Director::get().stepFrame();

    // What a restart reads: the step on its rows, the old progress kept.
    CsvData* conditions = CsvData::create("Condition.csv");
    CsvData* items = CsvData::create("Item.csv");
    EXPECT_EQ(conditions->getValue("2006", "isComplate"), "1");
    EXPECT_EQ(conditions->getValue("2002", "isComplate"), d.loses && file == "Condition.csv" ? "0" : "1");
    EXPECT_EQ(conditions->getValue("2001", "isComplate"), "0");
    EXPECT_EQ(items->getValue("1012", "isUse"), "1");
    EXPECT_EQ(items->getValue("1021", "isUse"), d.loses && file == "Item.csv" ? "0" : "1");
    if (!d.brokenDefault) {
        // Rebuilt in the default's shape: every id once, in order.
        const std::vector<std::string> ids = (file == "Condition.csv" ? conditions : items)->getValues("id");
        ASSERT_EQ(ids.size(), file == "Condition.csv" ? 38u : 108u);
        EXPECT_EQ(ids.front(), file == "Condition.csv" ? "2001" : "1001");
        EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
        EXPECT_LT(readSaved(file).size(), 4096u) << "junk is not kept";
    }
    conditions->release();
    items->release();
}

const std::string JUNK(1 << 20, 'x');

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSaveTest,
    ::testing::Values(
        Damage{"BlankLineInConditions", "Condition.csv", [](auto t) { return replaced(t, "isComplate\n", "isComplate\n\n"); }},
        Damage{"BlankLineInItems", "Item.csv", [](auto t) { return replaced(t, "isUse\n", "isUse\n\n"); }},
        Damage{"TrailingLineFeed", "Item.csv", [](auto t) { return t + "\n"; }},
        Damage{"ReorderedRows", "Condition.csv", reversedRows},
        Damage{"DuplicateIdFirstWins", "Item.csv", [](auto t) { return replaced(t, "1021,1,1", "1021,1,1\n1012,0,0\n1021,0,0"); }},
        Damage{"UnknownId", "Condition.csv", [](auto t) { return replaced(t, "2003,0", "2003,0\n9999,1\n02002,0"); }},
        Damage{"WordsForFlags", "Condition.csv", [](auto t) { return replaced(replaced(t, "2001,0", "2001,zero"), "2003,0", "2003,2"); }},
        Damage{"EmptyFlagCell", "Item.csv", [](auto t) { return replaced(t, "1001,0,0", "1001,,0"); }},
        Damage{"GarbledFlagIsLost", "Item.csv", [](auto t) { return replaced(t, "1021,1,1", "1021,1,\xff"); }, true},
        Damage{"RowCutShort", "Condition.csv", [](auto t) { return replaced(t, "2002,1", "2002"); }, true},
        Damage{"TornLastRow", "Item.csv", [](auto t) { return t.substr(0, t.size() - 3); }},
        Damage{"ExtraColumn", "Item.csv", [](auto t) {
            std::string out;
            for (const std::string& line : CsvData::cleanLines(t)) out += (out.empty() ? "" : "\n") + line + ",x";
            return out;
        }},
        Damage{"SwappedColumns", "Item.csv", swappedColumns},
        Damage{"Empty", "Condition.csv", [](auto) { return std::string(); }, true},
        Damage{"HugeWithJunkAfterTheRows", "Item.csv", [](auto t) { return t + "\n" + JUNK; }},
        Damage{"BrokenDefaultConditions", "Condition.csv", [](auto) { return std::string("\x00\xff garbage", 10); }, false, true},
        Damage{"DefaultWithBadFlags", "Item.csv", [](auto t) { return replaced(t, "1001,0,0", "1001,maybe,0"); }, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ManagerFixture, ASoundSaveIsReadAsItIsAndNotRewritten) {
    writeDefault("Condition.csv", conditionTable());
    writeSaved("Condition.csv", soundConditions());
    int writes = 0;
    eng::Files::setWriteGate([&](const std::string&) { return ++writes, true; });
    EXPECT_TRUE(PM::getInstance()->isComplete(PM::GAME_CLEARED));
    EXPECT_EQ(writes, 0);
    EXPECT_FALSE(loggedWith("Condition.csv: the"));
}

}  // namespace

namespace {

// A hint's text torn inside a character is shown from the default copy;
// its unlock flag, sound, is kept.
TEST_F(ManagerFixture, AHintTextThatIsNoUtf8ComesFromTheDefault) {
    const std::string header = "id,text,fileName,conditionId,conditionKey,isOpen";
    writeDefault("Hint.csv", header + "\n3000,月见,,2006,,0\n3001,兔子,,2007,,0");
    writeSaved("Hint.csv", header + "\n3000,\xe6\x9c,,2006,,1\n3001,兔子,,2007,,0");
    Hint* first = Hint::createWithId("3000");
    EXPECT_EQ(first->getHintText(), "月见");
    EXPECT_TRUE(first->isOpen());
    EXPECT_TRUE(loggedWith("Hint.csv: the saved copy id 3000, column text"));
}

}  // namespace
