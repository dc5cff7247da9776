/*
 * Records progress in the condition, hint and item tables and picks the hint to offer from it.
 * Condition records are built once in init, whereas hints are read from the table at each request.
 * Changes to the tables are followed by saveAll, but the sliding-panel values live in this object
 * alone and are never saved. The hint view and the answer panels plug in through two registered
 * functions, and each is skipped while unset.
 */
#include "Manager/ProgressManager.h"
#include "Manager/Singleton.h"

#include "Common/Common.h"
#include "Common/CsvConstants.h"
#include "Common/CsvData.h"
#include "Manager/CsvManager.h"
#include "Manager/ItemManager.h"
#include "engine/Log.h"

namespace Keys = CsvConstants::Keys;
namespace Files = CsvConstants::FileName;

namespace {

// A static inside a function is built on first use, so registering is possible however early it
// happens during start-up.
std::function<void()>& panelReset() {
    static std::function<void()> reset;
    return reset;
}

std::function<void(Hint*)>& hintPresenter() {
    static std::function<void(Hint*)> present;
    return present;
}

// Whether one marker of a hint is reached: an item got or used, a condition
// complete, or another hint unlocked.
bool markerHolds(const std::string& idText, const std::string& key) {
    // The number selects the kind of marker: 1004 is an item, 2006 a condition, and 3000 or above
    // a hint. For an item, every key other than IS_GET, the empty one included, asks whether it
    // was used.
    const int n = Velk::Common::stoi(idText);
    const std::string id = Velk::Common::to_string(n);
    if (n < 2000) {
        Item* item = Item::createWithId(id);
        return key == Keys::Item::IS_GET ? item->isGet() : item->isUse();
    }
    if (n <= 2999) return Condition::createWithId(id)->isComplate();
    return Hint::createWithId(id)->isOpen();
}

// Sets one column of every row of a table.
void setColumn(CsvData* table, const std::string& key, const std::string& value) {
    if (!table) return;
    for (const std::string& id : table->getValues(Keys::ID)) table->setValue(id, key, value);
}

}  // namespace

ProgressManager* ProgressManager::getInstance() { return lifelong<ProgressManager>(); }

bool ProgressManager::init() {
    CsvData* table = CsvManager::getInstance()->getCsvData(Files::CONDITION);
    if (!table) return true;
    for (const std::string& id : table->getValues(Keys::ID)) conditions.emplace_back(Condition::createWithId(id));
    return true;
}

Condition* ProgressManager::getCondition(ConditionType type) const {
    // By id, never by position: the records follow the table's rows.
    const std::string id = Velk::Common::to_string(static_cast<int>(type));
    for (const auto& condition : conditions)
        if (condition->getId() == id) return condition;
    // A table short of rows must never read as progress: the caller gets
    // a record of its own id, which the table reports as missing.
    eng::log("Condition.csv has no row for %d", static_cast<int>(type));
    return Condition::createWithId(id);
}

bool ProgressManager::isComplete(ConditionType type) const { return getCondition(type)->isComplate(); }

void ProgressManager::complateCondition(ConditionType type) {
    getCondition(type)->complate();
    CsvManager::getInstance()->saveAll();
}

Hint* ProgressManager::getHint() const {
    CsvData* table = CsvManager::getInstance()->getCsvData(Files::HINT);
    if (!table) return nullptr;
    Hint* last = nullptr;
    // Row order is the order in which hints are offered. One reached marker is enough to pass a
    // hint: with markers 1004 and 2006, completing 2006 moves on to the next row. A hint without
    // markers is never passed, so the search stops there. An empty table gives null.
    for (const std::string& id : table->getValues(Keys::ID)) {
        Hint* hint = Hint::createWithId(id);
        last = hint;
        const auto ids = hint->getConditionIds();
        const auto keys = hint->getConditionKeys();
        bool passed = false;
        for (std::size_t i = 0; i < ids.size() && !passed; ++i)
            passed = markerHolds(ids[i], i < keys.size() ? keys[i] : std::string());
        if (!passed) return hint;
    }
    return last;
}

void ProgressManager::provideIncentive() {
    Hint* hint = getHint();
    if (!hint) return;
    // Unlocked before it is presented, so the presenter receives a hint that is already released.
    hint->releaseHint();
    if (hintPresenter()) hintPresenter()(hint);
    CsvManager::getInstance()->saveAll();
}

void ProgressManager::setFusumaValue(FusumaType type, int bits) {
    // The set's number is stored in the hundreds and the open bits below it: bits 5 (binary 101)
    // for BOWL_VIEW are kept as 105, for GAME_MACHINE_VIEW as 205. Bits must stay below 100, or
    // the first set would run into the second set's numbers.
    fusumaValues[static_cast<std::size_t>(type - 1)] = bits + type * 100;
}

int ProgressManager::getFusumaVlaue(FusumaType type) const {
    return fusumaValues[static_cast<std::size_t>(type - 1)] - type * 100;
}

// n counts from 0 at the lowest bit: with bits 5, panels 0 and 2 read true and panel 1 false.
bool ProgressManager::getFusumaFlg(FusumaType type, int n) const { return (getFusumaVlaue(type) >> n) & 1; }

std::string ProgressManager::getFusumaFileName(FusumaType type) const {
    // Uses the stored number with its hundreds, so each set has its own pictures: 105 gives
    // fusuma105.png.
    const std::string name = "fusuma" + Velk::Common::to_string(fusumaValues[static_cast<std::size_t>(type - 1)]) + ".png";
    eng::log("%s", name.c_str());
    return name;
}

void ProgressManager::resetAllData() {
    // 100 and 200 are the two sets with no bit set.
    fusumaValues = {100, 200};
    if (panelReset()) panelReset()();
    auto* cache = CsvManager::getInstance();
    CsvData* hints = cache->getCsvData(Files::HINT);
    CsvData* items = cache->getCsvData(Files::ITEM);
    CsvData* conditionTable = cache->getCsvData(Files::CONDITION);
    setColumn(hints, Keys::Hint::IS_OPEN, "0");
    setColumn(items, Keys::Item::IS_GET, "0");
    setColumn(items, Keys::Item::IS_USE, "0");
    setColumn(conditionTable, Keys::Condition::IS_COMPLATE, "0");
    // Saved once, after all four columns are cleared, so that the save covers the whole reset.
    cache->saveAll();
    for (CsvData* table : {hints, items, conditionTable})
        if (table) table->output();
}

void ProgressManager::resetGingerBread() {
    fusumaValues = {100, 200};
    if (CsvData* items = CsvManager::getInstance()->getCsvData(Files::ITEM)) {
        // Clears only the got flag of items 1101 to 1108; puzzle items, conditions and hints keep
        // their state.
        for (const std::string& id : items->getValues(Keys::ID))
            if (ItemManager::isBonusItem(Velk::Common::stoi(id))) items->setValue(id, Keys::Item::IS_GET, "0");
    }
    CsvManager::getInstance()->saveAll();
}

void ProgressManager::setPanelReset(std::function<void()> reset) { panelReset() = std::move(reset); }

void ProgressManager::setHintPresenter(std::function<void(Hint*)> present) { hintPresenter() = std::move(present); }
