// The names of the data tables and of the columns the game reads in them.
// Every table's first column is ID; a row's id is its first cell.
#pragma once

#include <string>

namespace CsvConstants {

namespace FileName {
inline const std::string HINT = "Hint.csv";
inline const std::string ITEM = "Item.csv";
inline const std::string CONDITION = "Condition.csv";
// Named but never loaded.
inline const std::string SENTENCE = "Sentence.csv";
inline const std::string EN_HINT = "Hint_English.csv";
}  // namespace FileName

namespace Keys {
inline const std::string ID = "id";

namespace Hint {
inline const std::string TEXT = "text";
inline const std::string FILENAME = "fileName";
inline const std::string CONDITION_ID = "conditionId";
inline const std::string CONDITION_KEY = "conditionKey";
inline const std::string IS_OPEN = "isOpen";
}  // namespace Hint

namespace Item {
inline const std::string IS_GET = "isGet";
inline const std::string IS_USE = "isUse";
}  // namespace Item

namespace Condition {
// Misspelt, like the column it names in the shipped tables.
inline const std::string IS_COMPLATE = "isComplate";
}  // namespace Condition

}  // namespace Keys

}  // namespace CsvConstants
