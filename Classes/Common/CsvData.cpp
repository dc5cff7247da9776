/*
 * Turns comma-separated text into a key list and rows of string cells, answers lookups on them and
 * writes them back. Text passes from readData through cleanLines to init, where setCsvData splits
 * it; save takes the same steps in reverse. Lookups by id rest on getIndexByID and lookups by key
 * on checkColumnNumber; both scan from the front. Numbers are stored and compared as their decimal
 * text, and edits stay in rows_ until save is called.
 */
#include "Common/CsvData.h"

#include "Common/Common.h"
#include "engine/Files.h"
#include "engine/Log.h"

#include <algorithm>

namespace {
const std::string CELL_SEPARATOR = ",";
// Differs from the cell separator, so a list inside a cell survives the splitting of its line.
const std::string LIST_SEPARATOR = "|";
const std::string LINE_END = "\n";
// A line feed inside a cell is stored as these two characters.
const std::string ESCAPED_LINE_FEED = "\\n";
}  // namespace

CsvData* CsvData::create(const std::string& fileName) {
    CsvData* table = eng::create<CsvData>(fileName);
    // The release pool drops its reference at the end of the frame; this one
    // is the caller's.
    if (table) table->retain();
    return table;
}

CsvData* CsvData::createWithLines(const std::string& fileName, const std::vector<std::string>& lines) {
    CsvData* table = eng::create<CsvData>(fileName, lines);
    if (table) table->retain();
    return table;
}

// readData runs before fileName_ is set, so it must work from its argument and not from savedPath.
bool CsvData::init(const std::string& fileName) { return init(fileName, readData(fileName)); }

bool CsvData::init(const std::string& fileName, const std::vector<std::string>& lines) {
    fileName_ = fileName;
    // Text split into lines gives at least one piece, so even a file found nowhere passes here,
    // with a single empty key. Only an empty list handed in directly is refused.
    if (lines.empty()) return false;
    setCsvData(lines);
    columnCount_ = static_cast<int>(keys_.size());
    return true;
}

// The two parts are joined with nothing between them, so the writable path has to end with its own
// separator.
std::string CsvData::savedPath() const { return eng::Files::get().writablePath() + fileName_; }

std::vector<std::string> CsvData::readData(const std::string& fileName) {
    eng::Files& files = eng::Files::get();
    std::string text = eng::Files::readAll(files.writablePath() + fileName);
    // Empty text is the only sign that there is no saved copy, so a saved file of zero bytes also
    // falls back to the default.
    const bool saved = !text.empty();
    if (!saved) {
        const std::string path = files.fullPath(fileName);
        if (!path.empty()) text = eng::Files::readAll(path);
    }

    const std::vector<std::string> lines = cleanLines(text);
    if (saved) {
        // Once saved, the saved copy wins at every start: a changed default
        // copy among the resources is no longer seen.
        eng::log("%s:保存済みデータ(Dataにあるやつ変えても変わんないよ!!)", fileName.c_str());
    } else {
        eng::log("%s:デフォルトデータ", fileName.c_str());
    }
    return lines;
}

std::vector<std::string> CsvData::cleanLines(const std::string& text) {
    std::vector<std::string> lines;
    for (const std::string& piece : Velk::Common::splitString(text, LINE_END)) {
        // Carriage returns go first, so CR LF files read like LF files.
        const std::string line = Velk::Common::replaceString(piece, "\r", "");
        lines.push_back(Velk::Common::replaceString(line, ESCAPED_LINE_FEED, LINE_END));
    }
    return lines;
}

void CsvData::setCsvData(const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    keys_ = subCsvLine(lines.front());
    // A file that ends in a line feed yields one last row holding a single empty cell, which
    // getCount and getLastValue include.
    for (auto line = lines.begin() + 1; line != lines.end(); ++line) rows_.push_back(subCsvLine(*line));
}

CsvData::Record CsvData::getByID(const std::string& id) const {
    const int index = getIndexByID(id);
    if (index < 0) {
        const std::string message = "該当のIDが存在しません\ngetByID:" + id + "file :" + fileName_;
        eng::log("%s", message.c_str());
        return {};
    }
    return setKeyValue(keys_, rows_[static_cast<std::size_t>(index)]);
}

std::string CsvData::getValue(const std::string& id, const std::string& key) const {
    const Record record = getByID(id);
    // After a successful init there is at least one key, and a row found by id has at least one
    // cell, so an empty record means the id was not found, which getByID has already logged.
    if (record.empty()) return {};
    const auto cell = record.find(key);
    if (cell != record.end()) return cell->second;
    // Either the key is not in the header (reported here) or the row is
    // shorter than the header and has no such cell.
    checkColumnNumber(key);
    return {};
}

std::vector<std::string> CsvData::getValues(const std::string& key) const {
    const int column = checkColumnNumber(key);
    if (column < 0) return {};
    const auto index = static_cast<std::size_t>(column);
    std::vector<std::string> cells;
    cells.reserve(rows_.size());
    // A short row contributes an empty string instead of being skipped, so that cell i still
    // belongs to row i.
    for (const Row& row : rows_) cells.push_back(index < row.size() ? row[index] : std::string());
    return cells;
}

std::vector<CsvData::Record> CsvData::getValues(const std::string& key, const std::string& value) const {
    const int column = checkColumnNumber(key);
    if (column < 0) return {};
    const auto index = static_cast<std::size_t>(column);
    std::vector<Record> records;
    for (const Row& row : rows_) {
        // A row too short to have the column never matches, not even when the value looked for is
        // empty.
        if (index < row.size() && row[index] == value) records.push_back(setKeyValue(keys_, row));
    }
    return records;
}

std::vector<CsvData::Record> CsvData::getValues(const std::string& key, int value) const {
    // The comparison is between texts: 7 matches a cell "7" but not "07".
    return getValues(key, Velk::Common::to_string(value));
}

std::vector<CsvData::Record> CsvData::getAllValues() const {
    std::vector<Record> records;
    records.reserve(rows_.size());
    for (const Row& row : rows_) records.push_back(setKeyValue(keys_, row));
    return records;
}

CsvData::Record CsvData::getLastValue() const {
    if (rows_.empty()) return {};
    return setKeyValue(keys_, rows_.back());
}

int CsvData::getValueCount(const std::string& id, const std::string& key) const {
    // A missing id or key also gives 0, the same as an empty cell.
    return static_cast<int>(getValue(id, key).size());
}

int CsvData::getCount() const { return static_cast<int>(rows_.size()); }

std::vector<std::string> CsvData::getKeys() const { return keys_; }

int CsvData::getIndexByID(const std::string& id) const {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // addValue accepts a row without cells, and calling front on it would be undefined, so the
        // emptiness test comes first.
        if (!rows_[i].empty() && rows_[i].front() == id) return static_cast<int>(i);
    }
    return -1;
}

int CsvData::checkColumnNumber(const std::string& key) const {
    // columnCount_ is set by init alone, so before a successful init no key is found, whatever
    // keys_ holds.
    const auto count = std::min(keys_.size(), static_cast<std::size_t>(columnCount_));
    for (std::size_t i = 0; i < count; ++i) {
        if (keys_[i] == key) return static_cast<int>(i);
    }
    eng::log("key = %s", key.c_str());
    eng::reportAssertion("key is not found", __FILE__, __func__, __LINE__);
    return -1;
}

CsvData::Record CsvData::setKeyValue(const std::vector<std::string>& keys, const Row& row) {
    Record record;
    // The shorter side sets the length. Keys id, name, isGet with the row 3,lamp give id=3 and
    // name=lamp and no isGet entry; cells beyond the header are dropped.
    const std::size_t count = std::min(keys.size(), row.size());
    // emplace keeps an existing entry, so a repeated key keeps its first cell.
    for (std::size_t i = 0; i < count; ++i) record.emplace(keys[i], row[i]);
    return record;
}

// Neither the length nor the id is checked. A row whose id is already in use stays hidden from id
// lookups behind the earlier one.
void CsvData::addValue(const Row& row) { rows_.push_back(row); }

void CsvData::removeValue(const std::string& id) {
    const int index = getIndexByID(id);
    // Later rows move up by one, so an index taken before this call may no longer fit.
    if (index >= 0) rows_.erase(rows_.begin() + index);
}

void CsvData::removeValue(const std::string& key, const std::string& value) {
    const int column = checkColumnNumber(key);
    if (column < 0) return;
    const auto index = static_cast<std::size_t>(column);
    // The ids are gathered first because erasing from rows_ inside the loop over it would
    // invalidate the loop. A row that has the column has a first cell too, so front is valid.
    std::vector<std::string> ids;
    for (const Row& row : rows_) {
        if (index < row.size() && row[index] == value) ids.push_back(row.front());
    }
    for (const std::string& id : ids) removeValue(id);
}

void CsvData::removeValue(const std::string& key, int value) { removeValue(key, Velk::Common::to_string(value)); }

void CsvData::resetValue() { rows_.clear(); }

void CsvData::setValue(const std::string& id, const Row& row) {
    const int index = getIndexByID(id);
    // The new row's first cell is not compared with id, so a replacement may also change the row's
    // id.
    if (index >= 0) rows_[static_cast<std::size_t>(index)] = row;
}

void CsvData::setValue(const std::string& id, const std::string& key, const std::string& value) {
    // Both lookups run before either result is acted on, so a call with a wrong key and a wrong id
    // reports both.
    const int column = checkColumnNumber(key);
    const int index = getIndexByID(id);
    if (index < 0) {
        eng::reportAssertion("not found ID =" + id, __FILE__, __func__, __LINE__);
        return;
    }
    if (column < 0) return;  // already reported by checkColumnNumber
    Row row = rows_[static_cast<std::size_t>(index)];
    const auto cell = static_cast<std::size_t>(column);
    // A row shorter than the header grows to hold the cell it is given.
    if (row.size() <= cell) row.resize(cell + 1);
    row[cell] = value;
    // The row is stored under the id passed in, so it is still found when the cell just changed
    // was the id itself.
    setValue(id, row);
}

void CsvData::setValue(const std::string& id, const std::string& key, int value) {
    setValue(id, key, Velk::Common::to_string(value));
}

CsvData::Row CsvData::subCsvLine(const std::string& line) { return Velk::Common::splitString(line, CELL_SEPARATOR); }

// Cells must hold no comma: "a,b" would be read back as two cells and shift those after it.
std::string CsvData::makeCsvLine(const Row& row) { return Velk::Common::joinStrings(row, CELL_SEPARATOR); }

std::vector<std::string> CsvData::getNestData(const std::string& cell) {
    // An empty cell gives a list of one empty element, not an empty list; both join back to an
    // empty cell.
    return Velk::Common::splitString(cell, LIST_SEPARATOR);
}

std::string CsvData::convertNestDataToString(const std::vector<std::string>& list) {
    return Velk::Common::joinStrings(list, LIST_SEPARATOR);
}

bool CsvData::save() const {
    std::vector<std::string> lines;
    lines.reserve(rows_.size() + 1);
    lines.push_back(makeCsvLine(keys_));
    for (const Row& row : rows_) lines.push_back(makeCsvLine(row));
    // Escaping has to happen while the lines are still separate. After the join it would also
    // escape the breaks between rows and leave the table as one line.
    for (std::string& line : lines) line = Velk::Common::replaceString(line, LINE_END, ESCAPED_LINE_FEED);
    // No line feed after the last line: a file that had one comes back with
    // it through the empty last row it was read into.
    return eng::Files::writeAtomically(savedPath(), Velk::Common::joinStrings(lines, LINE_END));
}

void CsvData::output() const {
    eng::log("%s", fileName_.c_str());
    eng::log("%s", makeCsvLine(keys_).c_str());
    // Line feeds inside cells are logged as they are, not escaped as in save, so such a row
    // spreads over several lines.
    for (const Row& row : rows_) eng::log("%s", makeCsvLine(row).c_str());
}
