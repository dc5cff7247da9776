// Feeds a default copy and a saved copy (the input split at its first NUL
// byte) to the table repair, and checks what the game relies on: the
// result always has the default's shape, flags are 0 or 1, text is UTF-8,
// a sound save comes back unchanged, and mending a mended table changes
// nothing.
#include "Manager/TableRepair.h"
#include "engine/Utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void require(bool holds) {
    if (!holds) std::abort();
}

bool isFlag(const std::string& key) { return key == "isComplate" || key == "isGet" || key == "isUse" || key == "isOpen"; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t split = bytes.find('\0');
    const std::string defaults = bytes.substr(0, split);
    const std::string saved = split == std::string::npos ? std::string() : bytes.substr(split + 1);

    TableRepair::Table shape;
    if (!TableRepair::checkDefault(CsvData::cleanLines(defaults), shape).empty()) return 0;

    const std::vector<std::string> savedLines = CsvData::cleanLines(saved);
    const TableRepair::Result result = TableRepair::repair(savedLines, shape);
    const TableRepair::Table& table = result.table;
    require(table.keys == shape.keys);
    require(table.rows.size() == shape.rows.size());
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        require(table.rows[r].size() == shape.keys.size());
        require(table.rows[r].front() == shape.rows[r].front());
        for (std::size_t k = 0; k < shape.keys.size(); ++k) {
            const std::string& cell = table.rows[r][k];
            require(eng::isValidUtf8(cell));
            if (isFlag(shape.keys[k])) require(cell == "0" || cell == "1");
        }
    }
    if (result.problems.empty()) require(table.lines() == savedLines);

    const TableRepair::Result again = TableRepair::repair(table.lines(), shape);
    require(again.problems.empty());
    require(again.table.rows == table.rows);
    return 0;
}
