#include "Manager/CsvManager.h"

#include "Common/CsvData.h"

#include <cstdio>

CsvManager* CsvManager::getInstance() {
    static CsvManager* instance = [] {
        CsvManager* manager = eng::create<CsvManager>();
        manager->retain();  // lives for the process
        return manager;
    }();
    return instance;
}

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
    tables_[fileName] = table;   // the one reference create hands over
    return table;
}

void CsvManager::saveAll() {
    for (auto& [name, table] : tables_) table->save();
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
