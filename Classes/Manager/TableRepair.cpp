/*
 * Checks a default table strictly, then rebuilds a saved one in its shape. checkDefault must run
 * first and answer the empty text, because repair relies on what that proves: unique ids, unique
 * columns and one cell per column in each row. repair then maps columns by name, finds rows by id
 * and fills the shape cell by cell, collecting messages as it goes. Both judge cells with the same
 * cellFault, so a fallback cell has already passed the test that the saved one failed.
 */
#include "Manager/TableRepair.h"

#include "Common/CsvConstants.h"
#include "engine/Utf8.h"

#include <algorithm>
#include <optional>
#include <set>
#include <unordered_map>

namespace TableRepair {
namespace {

namespace Keys = CsvConstants::Keys;

// Columns whose cells are flags: "0" or "1" and nothing else.
bool isFlagColumn(const std::string& key) {
    return key == Keys::Condition::IS_COMPLATE || key == Keys::Item::IS_GET || key == Keys::Item::IS_USE ||
           key == Keys::Hint::IS_OPEN;
}

// What a cell may hold in its column; the empty text when it is sound.
std::string cellFault(const std::string& key, const std::string& cell) {
    // Flag cells must match exactly, so "true", "01" and an empty cell all fail; the other columns
    // only have to be valid UTF-8.
    if (isFlagColumn(key)) return cell == "0" || cell == "1" ? "" : "is not 0 or 1";
    return eng::isValidUtf8(cell) ? "" : "is not UTF-8 text";
}

// A cell as it may be quoted in a log line: short, and readable whatever
// its bytes.
std::string quoted(const std::string& cell) {
    // Counted in bytes, so the cut can fall inside a multi-byte character. Cutting comes before
    // escaping so that such a torn end is escaped too and the log line stays readable.
    constexpr std::size_t shown = 24;
    const std::string text = eng::escapeInvalidUtf8(cell.size() > shown ? cell.substr(0, shown) : cell);
    return "\"" + text + (cell.size() > shown ? "…\"" : "\"");
}

std::string lineName(std::size_t index) { return "line " + std::to_string(index + 1); }

}  // namespace

std::vector<std::string> Table::lines() const {
    std::vector<std::string> out;
    out.reserve(rows.size() + 1);
    out.push_back(CsvData::makeCsvLine(keys));
    for (const CsvData::Row& row : rows) out.push_back(CsvData::makeCsvLine(row));
    return out;
}

std::string checkDefault(const std::vector<std::string>& lines, Table& shape) {
    // Cleared first, then filled as the reading goes: after a fault it may hold only part of the
    // table, so use it only when the answer is empty.
    shape = {};
    if (lines.empty() || (lines.size() == 1 && lines.front().empty())) return "is missing or empty";
    shape.keys = CsvData::subCsvLine(lines.front());
    if (shape.keys.front() != Keys::ID) return "has a header that does not start with " + Keys::ID;
    if (std::set<std::string>(shape.keys.begin(), shape.keys.end()).size() != shape.keys.size())
        return "names a column twice";
    std::set<std::string> ids;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        CsvData::Row row = CsvData::subCsvLine(lines[i]);
        // This exact match lets repair index a default row by any column without a bounds check.
        if (row.size() != shape.keys.size())
            return "has " + std::to_string(row.size()) + " cells on " + lineName(i) + " for " +
                   std::to_string(shape.keys.size()) + " columns";
        if (!ids.insert(row.front()).second) return "holds id " + quoted(row.front()) + " twice";
        for (std::size_t k = 0; k < row.size(); ++k) {
            const std::string fault = cellFault(shape.keys[k], row[k]);
            if (!fault.empty()) return "has a cell under " + shape.keys[k] + " on " + lineName(i) + " that " + fault;
        }
        shape.rows.push_back(std::move(row));
    }
    if (shape.rows.empty()) return "has no rows";
    return {};
}

Result repair(const std::vector<std::string>& saved, const Table& shape) {
    Result result;
    auto problem = [&](std::string text) { result.problems.push_back(std::move(text)); };
    if (saved.empty() || (saved.size() == 1 && saved.front().empty())) {
        problem("is empty");
        result.table = shape;
        return result;
    }

    // Where each of the default's columns stands in the saved header.
    const std::vector<std::string> header = CsvData::subCsvLine(saved.front());
    if (header != shape.keys)
        problem("has the columns " + quoted(CsvData::makeCsvLine(header)) + " where " +
                quoted(CsvData::makeCsvLine(shape.keys)) + " belong");
    // With default columns id, a, b and a saved header id, b this becomes 0, none, 1. Saved
    // columns that the default lacks are never looked up and so drop out of the result.
    std::vector<std::optional<std::size_t>> column(shape.keys.size());
    for (std::size_t k = 0; k < shape.keys.size(); ++k) {
        const auto at = std::find(header.begin(), header.end(), shape.keys[k]);
        if (at != header.end()) column[k] = static_cast<std::size_t>(at - header.begin());
    }

    // Each saved row found by its id, wherever it stands.
    std::unordered_map<std::string, std::size_t> place;
    // checkDefault has refused double ids, so emplace skips no row here.
    for (std::size_t r = 0; r < shape.rows.size(); ++r) place.emplace(shape.rows[r].front(), r);
    std::vector<const CsvData::Row*> found(shape.rows.size(), nullptr);
    std::vector<CsvData::Row> savedRows;
    savedRows.reserve(saved.size());
    // Blank lines are split too, so that line i stays at savedRows[i - 1]. found will keep
    // pointers into this vector, which therefore must not grow after this loop.
    for (std::size_t i = 1; i < saved.size(); ++i) savedRows.push_back(CsvData::subCsvLine(saved[i]));
    std::size_t next = 0;  // the default's index that the next row should have
    bool inOrder = true;
    for (std::size_t i = 1; i < saved.size(); ++i) {
        const CsvData::Row& row = savedRows[i - 1];
        if (saved[i].empty()) {
            problem("has a blank " + lineName(i));
            continue;
        }
        const auto it = place.find(row.front());
        if (it == place.end()) {
            problem("has a row with the unknown id " + quoted(row.front()) + " on " + lineName(i));
            continue;
        }
        if (found[it->second]) {
            problem("has a second row for id " + row.front() + " on " + lineName(i) + "; the first is kept");
            continue;
        }
        found[it->second] = &row;
        // Gaps are allowed, steps back are not: default indices 0, 2 pass, while 1, 0 fail because
        // 0 is below the 2 expected after 1.
        if (it->second < next) inOrder = false;
        next = it->second + 1;
        // Surplus cells only earn a message: column holds positions inside the header, so cells
        // beyond it are never read.
        if (row.size() > header.size())
            problem("has " + std::to_string(row.size() - header.size()) + " cells too many for id " + row.front());
    }
    if (!inOrder) problem("has its rows out of order");

    // The default's shape, filled with every sound saved cell.
    for (std::size_t r = 0; r < shape.rows.size(); ++r) {
        const CsvData::Row& fallback = shape.rows[r];
        const std::string& id = fallback.front();
        if (!found[r]) {
            problem("has no row for id " + id);
            result.table.rows.push_back(fallback);
            continue;
        }
        const CsvData::Row& row = *found[r];
        CsvData::Row rebuilt;
        rebuilt.reserve(shape.keys.size());
        bool cutShort = false;
        // A row's id is its first cell, whatever the header calls it.
        rebuilt.push_back(id);
        for (std::size_t k = 1; k < shape.keys.size(); ++k) {
            if (!column[k]) {
                rebuilt.push_back(fallback[k]);  // the whole column is missing, said above
                continue;
            }
            // A row of 2 cells has nothing at position 2, so that column falls back to the
            // default. The flag gathers all such columns into one message after the loop.
            if (*column[k] >= row.size()) {
                cutShort = true;
                rebuilt.push_back(fallback[k]);
                continue;
            }
            const std::string& cell = row[*column[k]];
            const std::string fault = cellFault(shape.keys[k], cell);
            if (!fault.empty()) {
                problem("id " + id + ", column " + shape.keys[k] + ": " + quoted(cell) + " " + fault);
                rebuilt.push_back(fallback[k]);
                continue;
            }
            rebuilt.push_back(cell);
        }
        if (cutShort) problem("has the row for id " + id + " cut short");
        result.table.rows.push_back(std::move(rebuilt));
    }
    // A sound save comes out of this exactly as it went in.
    result.table.keys = shape.keys;
    return result;
}

}  // namespace TableRepair
