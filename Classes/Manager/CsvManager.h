// The three tables that hold a game's whole progress, each loaded once and
// kept for the life of the process, and written back whole.
#pragma once

#include "engine/Node.h"

#include <string>
#include <unordered_map>
#include <vector>

class CsvData;

class CsvManager : public eng::Node {
public:
    static CsvManager* getInstance();
    bool init() override;
    ~CsvManager() override;

    // The cached table, loaded on first request. A saved copy that is
    // damaged is logged, rebuilt from the default copy and written back; a
    // default copy that is broken leaves the saved copy as it is.
    CsvData* getCsvData(const std::string& fileName);
    CsvData* createCsvData(const std::string& fileName);
    // Writes every loaded table. Inside a frame the writing waits for the
    // frame's end, so that all one player action changed reaches the disk
    // together; outside a frame (leaving the app) it happens at once.
    void saveAll();
    // Writes now, in an order that a kill between two files cannot turn
    // into a lost game: what was achieved before what was spent. The first
    // write that fails ends it.
    void saveNow();

    bool save(const std::string& fileName);
    bool addValue(const std::string& fileName, const std::vector<std::string>& row);
    bool removeValue(const std::string& fileName, const std::string& id);
    bool setValue(const std::string& fileName, const std::string& id, const std::string& key, const std::string& value);
    void errorCheck() {}

private:
    std::unordered_map<std::string, CsvData*> tables_;  // each retained once
    bool savePending_ = false;
};
