// Feeds arbitrary bytes to the stored settings as their file, starts the
// game's settings on them, and checks that the game always comes out with
// its first run recorded and both volumes a percentage, and that what is
// then stored reads back the same after a restart.
#include "Manager/DataManager.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Settings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

void require(bool holds) {
    if (!holds) std::abort();
}

const fs::path& file() {
    static const fs::path path = [] {
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        const fs::path dir = base / ("tovrin-settings-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        eng::setLogSink([](const std::string&) {});
        return dir / "settings.json";
    }();
    // Registered once the path stands, so it runs before the path goes.
    static const bool cleanup = (std::atexit([] {
                                     std::error_code ignored;
                                     fs::remove_all(file().parent_path(), ignored);
                                 }),
                                 true);
    (void)cleanup;
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(file(), std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                    static_cast<std::streamsize>(size));
    eng::Settings& settings = eng::Settings::get();
    settings.open(file().string());
    for (const char* key : {"initialSetting", "bgm", "se", "line", ""}) {
        settings.getBool(key);
        settings.getInt(key);
        settings.getFloat(key);
        settings.getString(key);
        settings.describe(key);
    }
    DataManager* data_ = DataManager::getInstance();
    data_->initialSetting();
    const int bgm = data_->getBgmVolume(), se = data_->getSeVolume();
    require(data_->isInitialSetting());
    require(bgm >= 0 && bgm <= 100 && se >= 0 && se <= 100);

    settings.open(file().string());  // the next start
    require(data_->isInitialSetting() && data_->getBgmVolume() == bgm && data_->getSeVolume() == se);
    return 0;
}
