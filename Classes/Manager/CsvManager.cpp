#include "Manager/CsvManager.h"
#include "Manager/Singleton.h"

#include "Common/Common.h"
#include "Common/CsvConstants.h"
#include "Common/CsvData.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Log.h"

#include <algorithm>

#include <cstdio>

CsvManager* CsvManager::getInstance() { return lifelong<CsvManager>(); }

bool CsvManager::init() {
    errorCheck();
    return true;
}

CsvManager::~CsvManager() {
    for (auto& [name, table] : tables_) table->release();
}

CsvData* CsvManager::getCsvData(const std::string& fileName) {
    if (auto it = tables_.find(fileName); it != tables_.end()) return it->second;
    return createCsvData(fileName);
}

CsvData* CsvManager::createCsvData(const std::string& fileName) {
    CsvData* table = CsvData::create(fileName);
    if (!table) return nullptr;  // a later call tries again
    repair(table, fileName);
    tables_[fileName] = table;   // the one reference create hands over
    return table;
}

void CsvManager::saveAll() {
    if (savePending_) return;
    savePending_ = true;
    eng::Director::get().atFrameEnd([this] { saveNow(); });
}

void CsvManager::saveNow() {
    savePending_ = false;
    // Conditions first, items last: a used item is only ever on disk after
    // what it was used for.
    const std::vector<std::string> order{CsvConstants::FileName::CONDITION, CsvConstants::FileName::HINT,
                                         CsvConstants::FileName::ITEM};
    for (const std::string& name : order)
        if (auto it = tables_.find(name); it != tables_.end()) it->second->save();
    for (auto& [name, table] : tables_)
        if (std::find(order.begin(), order.end(), name) == order.end()) table->save();
}

void CsvManager::repair(CsvData* table, const std::string& fileName) {
    const std::string defaults = eng::Files::readAll(eng::Files::get().fullPath(fileName));
    if (defaults.empty()) return;
    std::vector<std::string> lines = Velk::Common::splitString(defaults, "\n");
    for (std::string& line : lines) line = Velk::Common::replaceString(line, "\r", "");
    const std::vector<std::string> defaultKeys = CsvData::subCsvLine(lines.front());
    std::vector<CsvData::Row> defaultRows;
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (!lines[i].empty()) defaultRows.push_back(CsvData::subCsvLine(lines[i]));

    const std::vector<std::string> keys = table->getKeys();
    bool repaired = keys != defaultKeys;
    // The default copy's shape, with the saved cells wherever they exist.
    std::vector<CsvData::Row> rebuilt;
    for (const CsvData::Row& defaultRow : defaultRows) {
        if (defaultRow.empty()) continue;
        const int index = table->getIndexByID(defaultRow.front());
        if (index < 0) {
            rebuilt.push_back(defaultRow);
            repaired = true;
            continue;
        }
        const auto saved = table->getByID(defaultRow.front());
        CsvData::Row row;
        for (std::size_t k = 0; k < defaultKeys.size(); ++k) {
            auto it = saved.find(defaultKeys[k]);
            if (it != saved.end()) {
                row.push_back(it->second);
            } else {
                row.push_back(k < defaultRow.size() ? defaultRow[k] : std::string());
                repaired = true;
            }
        }
        rebuilt.push_back(std::move(row));
    }
    if (!repaired) return;
    eng::log("%s: the saved copy was damaged or incomplete; missing rows and columns restored from the default copy",
             fileName.c_str());
    table->replaceAll(defaultKeys, rebuilt);
}

bool CsvManager::save(const std::string& fileName) {
    CsvData* table = getCsvData(fileName);
    if (!table) {
        std::printf("保存できませんでした。 NotFound fileName = %s\n", fileName.c_str());
        return false;
    }
    table->save();
    return true;
}

bool CsvManager::addValue(const std::string& fileName, const std::vector<std::string>& row) {
    CsvData* table = getCsvData(fileName);
    if (!table) {
        std::printf("追加できませんでした。 NotFound fileName = %s\n", fileName.c_str());
        return false;
    }
    table->addValue(row);
    return true;
}

bool CsvManager::removeValue(const std::string& fileName, const std::string& id) {
    CsvData* table = getCsvData(fileName);
    if (!table) return false;
    table->removeValue(id);
    return true;
}

bool CsvManager::setValue(const std::string& fileName, const std::string& id, const std::string& key,
                          const std::string& value) {
    CsvData* table = getCsvData(fileName);
    if (!table) {
        std::printf("更新できませんでした。 NotFound fileName = %s\n", fileName.c_str());
        return false;
    }
    table->setValue(id, key, value);
    return true;
}
