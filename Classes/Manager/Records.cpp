/*
 * Reads and writes single cells of CSV tables on behalf of conditions, hints and items. Creating
 * one ends in Record::initWithId, which stores the id and fetches the table by file name; from
 * then on cell reads go through getValue or flag, and the writers go through set. Creation must
 * come first: while table is null, cell reads answer empty or false and writes do nothing.
 */
#include "Manager/Records.h"

#include "Common/Common.h"
#include "Common/CsvConstants.h"
#include "Common/CsvData.h"
#include "Manager/CsvManager.h"

namespace Keys = CsvConstants::Keys;


// Answers true even when no row has this id, so a successful creation does not prove that the row
// exists.
bool Record::initWithId(const std::string& rowId, const std::string& fileName) {
    id = rowId;
    table = CsvManager::getInstance()->getCsvData(fileName);
    return true;
}

std::string Record::getValue(const std::string& key) const {
    if (!table) return {};
    const auto row = table->getByID(id);
    const auto it = row.find(key);
    return it == row.end() ? std::string() : it->second;
}

bool Record::flag(const std::string& key) const {
    // The index test matters because an empty text also differs from "0": without it, a blank
    // answer for an absent row would read as a set flag.
    if (!table || table->getIndexByID(id) < 0) return false;
    return getValue(key) != "0";
}

void Record::set(const std::string& key, const std::string& value) {
    if (table) table->setValue(id, key, value);
}

Condition* Condition::createWithId(const std::string& id) { return eng::create<Condition>(id); }
bool Condition::initWithId(const std::string& rowId) { return Record::initWithId(rowId, CsvConstants::FileName::CONDITION); }
bool Condition::isComplate() const { return flag(Keys::Condition::IS_COMPLATE); }
void Condition::complate() { set(Keys::Condition::IS_COMPLATE, "1"); }

Hint* Hint::createWithId(const std::string& id) { return eng::create<Hint>(id); }
bool Hint::initWithId(const std::string& rowId) { return Record::initWithId(rowId, CsvConstants::FileName::HINT); }
std::string Hint::getHintText() const { return getValue(Keys::Hint::TEXT); }
bool Hint::isOpen() const { return flag(Keys::Hint::IS_OPEN); }
void Hint::releaseHint() { set(Keys::Hint::IS_OPEN, "1"); }
std::vector<std::string> Hint::getConditionIds() const { return CsvData::getNestData(getValue(Keys::Hint::CONDITION_ID)); }
std::vector<std::string> Hint::getConditionKeys() const { return CsvData::getNestData(getValue(Keys::Hint::CONDITION_KEY)); }

Item* Item::createWithId(const std::string& id) { return eng::create<Item>(id); }
bool Item::initWithId(const std::string& rowId) { return Record::initWithId(rowId, CsvConstants::FileName::ITEM); }
int Item::getItemId() const { return Velk::Common::stoi(id); }
bool Item::isGet() const { return flag(Keys::Item::IS_GET); }
bool Item::isUse() const { return flag(Keys::Item::IS_USE); }
void Item::obtainItem() { set(Keys::Item::IS_GET, "1"); }
void Item::use() { set(Keys::Item::IS_USE, "1"); }
