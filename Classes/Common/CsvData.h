// One comma-separated table in memory: the only format the game keeps its
// progress in. A table is read from its saved copy in the writable directory
// when there is one, otherwise from the default copy among the resources,
// and `save` writes it back whole to the saved copy.
//
// The format: lines end with "\n" (a "\r" anywhere is dropped on reading),
// the first line holds the keys, every later line is a row, cells are
// separated by "," with no quoting, and a line feed inside a cell is stored
// as a backslash followed by n. Every line becomes a row, an empty one
// included, and the writer puts no line feed after the last line, so a
// table saved unchanged comes back byte for byte.
//
// A row's id is its first cell, compared as an exact string; lookups take
// the first row with a matching id. A row seen through a lookup is a map
// from key to cell; where the header repeats a key, the first column wins.
#pragma once

#include "engine/Ref.h"

#include <map>
#include <string>
#include <vector>

class CsvData : public eng::Ref {
public:
    using Row = std::vector<std::string>;
    using Record = std::map<std::string, std::string>;

    // The table of that file (a bare name such as "Item.csv"). The caller
    // owns one reference and releases it when done; null if loading fails.
    static CsvData* create(const std::string& fileName);
    // A table of that file made from lines already read and checked, as
    // `readData` would give them; nothing is read from disk.
    static CsvData* createWithLines(const std::string& fileName, const std::vector<std::string>& lines);

    CsvData() = default;
    ~CsvData() override = default;

    bool init(const std::string& fileName);
    bool init(const std::string& fileName, const std::vector<std::string>& lines);
    // The cleaned lines of the saved copy, or of the default copy when no
    // saved one has any data; a file that exists nowhere reads as one empty
    // line.
    std::vector<std::string> readData(const std::string& fileName);
    // A file's text split into lines, each cleaned as `readData` cleans it:
    // carriage returns dropped and backslash-n turned into a line feed.
    static std::vector<std::string> cleanLines(const std::string& text);
    // The first line becomes the keys, every later line a row.
    void setCsvData(const std::vector<std::string>& lines);

    // Lookups change nothing. A key must be one of the table's keys (a
    // missing one is reported); a row shorter than the header simply lacks
    // the cells it does not have.
    Record getByID(const std::string& id) const;
    std::string getValue(const std::string& id, const std::string& key) const;
    // The column under the key, one cell per row.
    std::vector<std::string> getValues(const std::string& key) const;
    // The rows whose cell under the key equals the value.
    std::vector<Record> getValues(const std::string& key, const std::string& value) const;
    std::vector<Record> getValues(const std::string& key, int value) const;
    std::vector<Record> getAllValues() const;
    // The last row, or an empty map when there are none.
    Record getLastValue() const;
    // The length in bytes of getValue's text.
    int getValueCount(const std::string& id, const std::string& key) const;
    int getCount() const;
    std::vector<std::string> getKeys() const;
    // -1 when no row has the id; says nothing, unlike getByID.
    int getIndexByID(const std::string& id) const;
    // The first column with the key, or -1 after a report.
    int checkColumnNumber(const std::string& key) const;
    // Key i paired with cell i; on a repeated key the first pairing stays.
    static Record setKeyValue(const std::vector<std::string>& keys, const Row& row);

    // Edits change the memory copy only, until `save`.
    void addValue(const Row& row);
    void removeValue(const std::string& id);
    // Every row whose cell under the key equals the value, each removed by
    // its id: where two rows share an id, the first of them goes.
    void removeValue(const std::string& key, const std::string& value);
    void removeValue(const std::string& key, int value);
    // All rows go; the keys stay.
    void resetValue();
    // Replaces the first row with the id; nothing when there is none.
    void setValue(const std::string& id, const Row& row);
    // Sets one cell; a missing id or key is reported and changes nothing.
    void setValue(const std::string& id, const std::string& key, const std::string& value);
    void setValue(const std::string& id, const std::string& key, int value);

    // A line split at every ",", and joined back.
    static Row subCsvLine(const std::string& line);
    static std::string makeCsvLine(const Row& row);
    // A cell holding a list split at every "|", and joined back.
    static std::vector<std::string> getNestData(const std::string& cell);
    static std::string convertNestDataToString(const std::vector<std::string>& list);

    // Writes the table to its saved copy through a temporary file, so that a
    // save cut short leaves the previous copy whole. A failure is logged
    // with the file's name.
    // False when the write failed; the old copy is then left as it was.
    bool save() const;
    // Logs the file name, the keys and every row, one line each.
    void output() const;

    const std::string& getFileName() const { return fileName_; }
private:
    std::string savedPath() const;

    int columnCount_ = 0;
    std::string fileName_;
    std::vector<std::string> keys_;
    std::vector<Row> rows_;
};
