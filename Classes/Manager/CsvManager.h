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

    // The cached table, loaded on first request; null when neither copy exists.
    CsvData* getCsvData(const std::string& fileName);
    CsvData* createCsvData(const std::string& fileName);
    void saveAll();

    bool save(const std::string& fileName);
    bool addValue(const std::string& fileName, const std::vector<std::string>& row);
    bool removeValue(const std::string& fileName, const std::string& id);
    bool setValue(const std::string& fileName, const std::string& id, const std::string& key, const std::string& value);
    void errorCheck() {}

private:
    std::unordered_map<std::string, CsvData*> tables_;  // each retained once
};
