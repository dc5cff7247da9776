// Feeds arbitrary bytes to the table as if they were its saved copy, runs
// the lookups and edits the game uses, and checks that a save and a reload
// give back exactly the table that was saved.
#include "Common/CsvData.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Ref.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const std::string TABLE = "Fuzz.csv";

fs::path& workDirectory() {
    static fs::path dir;
    return dir;
}

void setUpOnce() {
    static const bool ready = [] {
        fs::path& dir = workDirectory();
        // Every run writes and syncs files: on a memory file system that
        // costs nothing, on a disk it would bound the speed of the search.
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        dir = base / ("tovrin-csv-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(dir / "root");
        eng::Files& files = eng::Files::get();
        // An empty resource tree: a table with no saved data has no default.
        files.setResourceRoot((dir / "root").string());
        files.clearSearchPaths();
        files.setWritablePath((dir / "save").string());
        eng::setLogSink([](const std::string&) {});
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(workDirectory(), ec);
        });
        return true;
    }();
    (void)ready;
}

CsvData* load() {
    CsvData* table = CsvData::create(TABLE);
    eng::ReleasePool::drain();
    if (!table) std::abort();  // loading never fails, whatever the bytes
    return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    setUpOnce();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string saved = eng::Files::get().writablePath() + TABLE;
    if (!eng::Files::writeAtomically(saved, bytes)) return 0;

    CsvData* table = load();
    const auto keys = table->getKeys();
    const int count = table->getCount();

    // Lookups over every key and the ids of the first rows.
    for (const std::string& key : keys) {
        table->getValues(key);
        table->getValues(key, "1");
        table->getValues(key, 0);
    }
    const auto ids = table->getValues(keys.front());
    for (std::size_t i = 0; i < ids.size() && i < 8; ++i) {
        const std::string& id = ids[i];
        if (table->getIndexByID(id) < 0) std::abort();
        table->getByID(id);
        for (const std::string& key : keys) {
            const std::string cell = table->getValue(id, key);
            if (CsvData::convertNestDataToString(CsvData::getNestData(cell)) != cell) std::abort();
        }
    }
    table->getAllValues();
    table->getLastValue();
    table->getByID("no such id\x01");
    table->checkColumnNumber("no such key\x01");

    // Edits that keep the table free of commas and carriage returns, so that
    // it must survive the round trip unchanged.
    if (!ids.empty()) {
        table->setValue(ids.front(), keys.back(), "two\nlines|back\\slash\\");
        table->setValue(ids.back(), keys.front(), ids.back());
        table->setValue("no such id\x01", keys.front(), 1);
    }
    if (count > 2) table->removeValue(ids[1]);
    const auto before = table->getAllValues();
    const auto rowsBefore = table->getCount();
    table->save();
    const std::string first = eng::Files::readAll(saved);

    CsvData* reloaded = load();
    // (An empty save reads back as the missing default, which is the same
    // table: one empty key and no rows.)
    if (reloaded->getKeys() != keys || reloaded->getCount() != rowsBefore || reloaded->getAllValues() != before) {
        std::abort();
    }
    reloaded->save();
    if (eng::Files::readAll(saved) != first) std::abort();

    table->release();
    reloaded->release();
    return 0;
}
