// Light handles on one row of a progress table, addressed by id. A record
// copies nothing: every read looks the row up again, so two records for the
// same id always agree. Writers change the table in memory only; whoever
// changes a flag saves afterwards.
#pragma once

#include "engine/Node.h"

#include <string>
#include <vector>

class CsvData;

// What the three records share: an id and the table of their file.
class Record : public eng::Node {
public:
    std::string getValue(const std::string& key) const;
    const std::string& getId() const { return id; }

protected:
    bool initWithId(const std::string& rowId, const std::string& fileName);
    // A flag is set when its cell holds anything but "0". A row that is not
    // in the table at all is never progress.
    bool flag(const std::string& key) const;
    void set(const std::string& key, const std::string& value);

    std::string id;
    CsvData* table = nullptr;  // kept alive by the table cache
};

class Condition : public Record {
public:
    static Condition* createWithId(const std::string& id);
    bool initWithId(const std::string& rowId);
    // The two-phase creation's second step.
    using eng::Node::init;
    bool init(const std::string& rowId) { return initWithId(rowId); }
    bool isComplate() const;
    void complate();
};

class Hint : public Record {
public:
    static Hint* createWithId(const std::string& id);
    bool initWithId(const std::string& rowId);
    // The two-phase creation's second step.
    using eng::Node::init;
    bool init(const std::string& rowId) { return initWithId(rowId); }
    std::string getHintText() const;
    bool isOpen() const;
    void releaseHint();
    std::vector<std::string> getConditionIds() const;
    std::vector<std::string> getConditionKeys() const;
};

class Item : public Record {
public:
    static Item* createWithId(const std::string& id);
    bool initWithId(const std::string& rowId);
    // The two-phase creation's second step.
    using eng::Node::init;
    bool init(const std::string& rowId) { return initWithId(rowId); }
    int getItemId() const;
    bool isGet() const;
    bool isUse() const;
    void obtainItem();
    void use();
};
