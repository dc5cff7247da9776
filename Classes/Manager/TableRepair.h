// A saved progress table held up against the default copy it grew from.
// The default copy fixes a table's shape: its columns, its ids and their
// order. A saved copy is trusted only cell by cell: rows are matched by id
// wherever they stand, and every cell that is missing, torn or not what its
// column can hold is taken from the default instead. Nothing here touches a
// file, so the rules can be checked on any bytes.
#pragma once

#include "Common/CsvData.h"

#include <string>
#include <vector>

namespace TableRepair {

struct Table {
    std::vector<std::string> keys;
    std::vector<CsvData::Row> rows;

    // The lines that CsvData builds this table from.
    std::vector<std::string> lines() const;
};

// Reads the default copy's cleaned lines into `shape`. Answers what is
// wrong with them, or the empty text when they can stand as the shape of
// every saved copy. Blank lines are passed over.
std::string checkDefault(const std::vector<std::string>& lines, Table& shape);

struct Result {
    Table table;                        // what the game plays on from
    std::vector<std::string> problems;  // one line each; none when the save was sound
};

// The saved copy's cleaned lines measured against a sound default shape.
// A sound save comes back as it was; a damaged one comes back in the
// default's order with each saved cell kept by id wherever it is sound (the
// first of two rows with one id wins).
Result repair(const std::vector<std::string>& saved, const Table& shape);

}  // namespace TableRepair
