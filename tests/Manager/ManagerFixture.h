// A running engine with small progress tables of the test's own, a
// temporary writable directory, and a current screen for the managers to
// put their overlays and timed steps on.
#pragma once

#include "Common/VelkScene.h"
#include "Manager/SceneManager.h"
#include "support/ScreenFixture.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Settings.h"

#include <fstream>
#include <string>
#include <vector>

class ManagerFixture : public ScreenFixture {
protected:
    void useResources() override {
        resources_ = writable_.parent_path() / (writable_.filename().string() + "-res");
        std::filesystem::create_directories(resources_ / "res" / "CsvData");
        eng::Files::get().setResourceRoot(resources_.string());
        eng::Files::get().addSearchPath("res/CsvData");
    }

    void TearDown() override {
        eng::Files::setWriteGate(nullptr);
        ScreenFixture::TearDown();
        std::filesystem::remove_all(resources_);
    }

    void writeDefault(const std::string& name, const std::string& text) {
        std::ofstream(resources_ / "res" / "CsvData" / name, std::ios::binary) << text;
    }
    void writeSaved(const std::string& name, const std::string& text) {
        std::ofstream(writable_ / name, std::ios::binary) << text;
    }
    // The three default tables, small: every condition and item, one hint.
    void writeDefaultTables(const std::string& hintRow = "3000,look around,,2006,,0") {
        writeDefault("Condition.csv", conditionTable());
        writeDefault("Item.csv", itemTable());
        writeDefault("Hint.csv", "id,text,fileName,conditionId,conditionKey,isOpen\n" + hintRow);
    }
    std::string readSaved(const std::string& name) const { return eng::Files::readAll((writable_ / name).string()); }


    // Condition.csv with every row 2001-2038, Item.csv with 1001-1108.
    static std::string conditionTable(const std::vector<int>& complete = {}) {
        std::string text = "id,isComplate";
        for (int id = 2001; id <= 2038; ++id) {
            const bool done = std::find(complete.begin(), complete.end(), id) != complete.end();
            text += "\n" + std::to_string(id) + (done ? ",1" : ",0");
        }
        return text;
    }
    static std::string itemTable() {
        std::string text = "id,isGet,isUse";
        for (int id = 1001; id <= 1108; ++id) text += "\n" + std::to_string(id) + ",0,0";
        return text;
    }

    std::filesystem::path resources_;
};
