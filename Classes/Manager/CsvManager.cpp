#include "Manager/CsvManager.h"
#include "Manager/Singleton.h"
#include "Manager/TableRepair.h"

#include "Common/Common.h"
#include "Common/CsvConstants.h"
#include "Common/CsvData.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Log.h"

#include <algorithm>
#include <optional>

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

namespace {

// How many lines of problems one table may add to the log.
constexpr std::size_t PROBLEMS_LOGGED = 12;
// A saved table never outgrows its default copy by much: its cells are
// the default's, with flags of one character. What is larger is junk.
std::size_t savedLimit(std::size_t defaultBytes) { return 4 * defaultBytes + 4096; }
// Without a sound default there is no shape to measure against.
constexpr std::size_t LIMIT_WITHOUT_DEFAULT = 1 << 20;

void logProblems(const std::string& fileName, const std::vector<std::string>& problems) {
    for (std::size_t i = 0; i < problems.size() && i < PROBLEMS_LOGGED; ++i)
        eng::log("%s: the saved copy %s", fileName.c_str(), problems[i].c_str());
    if (problems.size() > PROBLEMS_LOGGED)
        eng::log("%s: and %zu more problems", fileName.c_str(), problems.size() - PROBLEMS_LOGGED);
}

}  // namespace

CsvData* CsvManager::createCsvData(const std::string& fileName) {
    eng::Files& files = eng::Files::get();
    const std::string defaultPath = files.fullPath(fileName);
    const std::string defaultText = defaultPath.empty() ? std::string() : eng::Files::readAll(defaultPath);
    TableRepair::Table shape;
    const std::string defaultFault = TableRepair::checkDefault(CsvData::cleanLines(defaultText), shape);
    const std::size_t limit = defaultFault.empty() ? savedLimit(defaultText.size()) : LIMIT_WITHOUT_DEFAULT;
    bool cut = false;
    const std::optional<std::string> saved = eng::Files::tryRead(files.writablePath() + fileName, limit, cut);

    std::vector<std::string> lines;
    bool mended = false;
    if (!saved) {
        eng::log("%s:デフォルトデータ", fileName.c_str());
        if (!defaultFault.empty()) eng::log("%s: the default copy %s", fileName.c_str(), defaultFault.c_str());
        lines = CsvData::cleanLines(defaultText);
    } else {
        eng::log("%s:保存済みデータ(Dataにあるやつ変えても変わんないよ!!)", fileName.c_str());
        lines = CsvData::cleanLines(*saved);
        if (!defaultFault.empty()) {
            // A broken default must never overwrite a good save: play on
            // from the save as it stands.
            eng::log("%s: the default copy %s; the saved copy is kept as it is", fileName.c_str(),
                     defaultFault.c_str());
            if (cut) eng::log("%s: the saved copy is over %zu bytes; only that much was read", fileName.c_str(), limit);
        } else {
            TableRepair::Result result = TableRepair::repair(lines, shape);
            if (cut) {
                result.problems.insert(result.problems.begin(),
                                       "is over " + std::to_string(limit) + " bytes, more than the table can hold");
            }
            if (!result.problems.empty()) {
                logProblems(fileName, result.problems);
                eng::log("%s: rebuilt in the default copy's shape, keeping every sound saved cell", fileName.c_str());
                lines = result.table.lines();
                mended = true;
            }
        }
    }

    CsvData* table = CsvData::createWithLines(fileName, lines);
    if (!table) return nullptr;  // a later call tries again
    tables_[fileName] = table;   // the one reference create hands over
    // The mended copy replaces the damaged one at once, so the damage is
    // not met again at the next start.
    if (mended) table->save();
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
    // what it was used for. The first write that fails ends the save, so
    // nothing written after it can get ahead of it; the next save writes
    // everything again.
    std::vector<std::string> order{CsvConstants::FileName::CONDITION, CsvConstants::FileName::HINT,
                                   CsvConstants::FileName::ITEM};
    for (const auto& [name, table] : tables_)
        if (std::find(order.begin(), order.end(), name) == order.end()) order.push_back(name);
    for (const std::string& name : order) {
        const auto it = tables_.find(name);
        if (it == tables_.end() || it->second->save()) continue;
        eng::log("%s: not saved; the save stops here and is made again whole next time", name.c_str());
        return;
    }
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
