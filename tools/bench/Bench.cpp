// The benchmark. Each figure that has a plain baseline is measured against
// it in the same run and reported as a ratio, so that the machine's speed
// cancels out.
#include "Common/CsvData.h"
#include "Manager/CsvManager.h"
#include "Manager/Records.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/SceneFile.h"
#include "engine/Sprite.h"
#include "engine/Textures.h"
#include "engine/Widgets.h"
#include "engine/sdl/SdlRenderer.h"
#include "tools/drive/Driver.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A picture with some structure, so that blending has real work to do.
std::vector<std::uint8_t> picture(int w, int h, int seed, bool opaque) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = static_cast<std::uint8_t>((x * 3 + seed * 40) & 255);
            p[1] = static_cast<std::uint8_t>((y * 2 + seed * 17) & 255);
            p[2] = static_cast<std::uint8_t>(((x ^ y) + seed) & 255);
            const float dx = (x - w / 2.0f) / (w / 2.0f), dy = (y - h / 2.0f) / (h / 2.0f);
            p[3] = opaque ? 255 : static_cast<std::uint8_t>(std::clamp(1.0f - (dx * dx + dy * dy), 0.0f, 1.0f) * 255);
        }
    }
    return rgba;
}

// Runs our way and the plain baseline once each per iteration and reports
// both times (in the unit `scale` turns seconds into) and their ratio.
template <class Ours, class Plain>
void against(benchmark::State& state, const char* oursName, Ours ours, const char* plainName, Plain plain, double scale) {
    double oursSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        ours();
        const auto t1 = Clock::now();
        plain();
        const auto t2 = Clock::now();
        oursSeconds += std::chrono::duration<double>(t1 - t0).count();
        plainSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters[oursName] = oursSeconds / n * scale;
    state.counters[plainName] = plainSeconds / n * scale;
    state.counters["ratio"] = oursSeconds / plainSeconds;
}

void writePlain(const std::string& path, const std::string& bytes) {
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
}

// The engine drawing the running scene, against a bare SDL frame in which
// `copy` puts the same pictures in the same places.
template <class Copy>
void drawAgainstBare(benchmark::State& state, SDL_Renderer* sdl, Copy copy) {
    against(
        state, "engine_ms",
        [] {
            eng::Director::markDirty();
            eng::Director::get().draw();
        },
        "bare_ms",
        [&] {
            SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
            SDL_RenderClear(sdl);
            copy();
            SDL_RenderFlush(sdl);
        },
        1e3);
}

struct SpriteSpec {
    int texture;
    float x, y;
};

std::vector<SpriteSpec> layout() {
    std::vector<SpriteSpec> specs;
    for (int i = 0; i < 60; ++i) specs.push_back({i % 6, 60.0f + (i % 6) * 100.0f, 100.0f + (i / 6) * 100.0f});
    return specs;
}

// A 640 × 1136 scene: a full-screen opaque backdrop and 60 sprites of
// 96 × 96 with soft edges.
void BM_FrameAgainstBareSdl(benchmark::State& state) {
    auto renderer = eng::sdl::SdlRenderer::offscreen();
    auto& director = eng::Director::get();
    director.setRenderer(renderer.get());

    auto backdropPixels = picture(640, 1136, 0, true);
    std::vector<std::vector<std::uint8_t>> spritePixels;
    for (int i = 0; i < 6; ++i) spritePixels.push_back(picture(96, 96, i + 1, false));

    // The engine's way.
    std::shared_ptr<eng::Texture> backdrop = renderer->makeTexture(640, 1136, backdropPixels);
    std::vector<std::shared_ptr<eng::Texture>> textures;
    for (auto& p : spritePixels) textures.push_back(renderer->makeTexture(96, 96, p));
    eng::Scene* scene = eng::Scene::create();
    eng::Sprite* back = eng::Sprite::create();
    back->setTexture(backdrop);
    back->setPosition(320, 568);
    scene->addChild(back);
    for (const SpriteSpec& s : layout()) {
        eng::Sprite* sprite = eng::Sprite::create();
        sprite->setTexture(textures[static_cast<std::size_t>(s.texture)]);
        sprite->setPosition(s.x, s.y);
        scene->addChild(sprite);
    }
    director.runWithScene(scene);
    director.stepFrame();

    // The same pictures drawn with bare SDL calls on the same renderer.
    SDL_Renderer* sdl = renderer->native();
    auto upload = [&](int w, int h, const std::vector<std::uint8_t>& rgba) {
        SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
        SDL_UpdateTexture(t, nullptr, rgba.data(), w * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return t;
    };
    SDL_Texture* bareBackdrop = upload(640, 1136, backdropPixels);
    // The fastest plain drawing: the backdrop has no transparency, so it is
    // copied; the sprites have, so they blend.
    SDL_SetTextureBlendMode(bareBackdrop, SDL_BLENDMODE_NONE);
    std::vector<SDL_Texture*> bareSprites;
    for (auto& p : spritePixels) bareSprites.push_back(upload(96, 96, p));
    const auto specs = layout();

    drawAgainstBare(state, sdl, [&] {
        SDL_RenderCopy(sdl, bareBackdrop, nullptr, nullptr);
        for (const SpriteSpec& s : specs) {
            const SDL_Rect dst{static_cast<int>(s.x) - 48, 1136 - static_cast<int>(s.y) - 48, 96, 96};
            SDL_RenderCopy(sdl, bareSprites[static_cast<std::size_t>(s.texture)], nullptr, &dst);
        }
    });

    for (SDL_Texture* t : bareSprites) SDL_DestroyTexture(t);
    SDL_DestroyTexture(bareBackdrop);
    director.reset();
    eng::Textures::get().clear();
    director.setRenderer(nullptr);
}
BENCHMARK(BM_FrameAgainstBareSdl)->Unit(benchmark::kMillisecond);

// ---- tables -------------------------------------------------------------------

namespace fs = std::filesystem;

fs::path scratch(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("tovrin-bench-" + name + "-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

// A table of 120 rows shaped like the game's items.
std::string table120() {
    std::string text = "id,isGet,isUse";
    for (int id = 1001; id <= 1120; ++id) text += "\n" + std::to_string(id) + ",0," + std::to_string(id % 2);
    return text;
}

// Loading a saved table, against reading the same bytes with one plain read.
void BM_CsvLoad120(benchmark::State& state) {
    const fs::path dir = scratch("csvload");
    eng::Files::get().setWritablePath(dir.string());
    const std::string bytes = table120();
    { std::ofstream(dir / "Bench.csv", std::ios::binary) << bytes; }
    against(
        state, "load_us",
        [] {
            CsvData* table = CsvData::create("Bench.csv");
            benchmark::DoNotOptimize(table->getCount());
            table->release();
            eng::ReleasePool::drain();
        },
        "plain_read_us", [&] { benchmark::DoNotOptimize(eng::Files::readAll((dir / "Bench.csv").string())); }, 1e6);
    fs::remove_all(dir);
}
BENCHMARK(BM_CsvLoad120)->Unit(benchmark::kMicrosecond);

// Saving the table whole (temporary file, then rename), against one plain
// write of the same bytes.
void BM_CsvSave120(benchmark::State& state) {
    const fs::path dir = scratch("csvsave");
    eng::Files::get().setWritablePath(dir.string());
    { std::ofstream(dir / "Bench.csv", std::ios::binary) << table120(); }
    CsvData* table = CsvData::create("Bench.csv");
    const std::string bytes = table120();
    const std::string plainPath = (dir / "Plain.csv").string();
    against(state, "save_us", [&] { table->save(); }, "plain_write_us", [&] { writePlain(plainPath, bytes); }, 1e6);
    table->release();
    eng::ReleasePool::drain();
    fs::remove_all(dir);
}
BENCHMARK(BM_CsvSave120)->Unit(benchmark::kMicrosecond);

// The three progress tables at their real sizes, as a new game has them.
void writeProgressTables(const fs::path& dir) {
    std::string conditions = "id,isComplate", items = "id,isGet,isUse";
    std::string hints = "id,text,fileName,conditionId,conditionKey,isOpen";
    for (int id = 2001; id <= 2038; ++id) conditions += "\n" + std::to_string(id) + ",0";
    for (int id = 1001; id <= 1108; ++id) items += "\n" + std::to_string(id) + ",0,0";
    for (int id = 3000; id < 3040; ++id)
        hints += "\n" + std::to_string(id) + ",看看柜子的两个抽屉。\\nLook in the two drawers of the cabinet.,,2007|" +
                 std::to_string(id) + ",|,0";
    std::ofstream(dir / "Condition.csv", std::ios::binary) << conditions;
    std::ofstream(dir / "Item.csv", std::ios::binary) << items;
    std::ofstream(dir / "Hint.csv", std::ios::binary) << hints;
}

// Saving the three tables, against one plain write per file of the same bytes.
void BM_SaveAllAgainstPlainWrites(benchmark::State& state) {
    const fs::path dir = scratch("saveall");
    eng::Files::get().setWritablePath(dir.string());
    writeProgressTables(dir);
    auto* cache = CsvManager::getInstance();
    std::vector<std::pair<std::string, std::string>> plain;
    for (const char* name : {"Condition.csv", "Item.csv", "Hint.csv"}) {
        cache->getCsvData(name);
        plain.emplace_back((dir / (std::string("plain-") + name)).string(), eng::Files::readAll((dir / name).string()));
    }
    against(
        state, "saveAll_us", [&] { cache->saveAll(); }, "plain_us",
        [&] {
            for (const auto& [path, bytes] : plain) writePlain(path, bytes);
        },
        1e6);
    fs::remove_all(dir);
}
BENCHMARK(BM_SaveAllAgainstPlainWrites)->Unit(benchmark::kMicrosecond);

// One flag read through a record, the last row of the item table.
void BM_FlagRead(benchmark::State& state) {
    const fs::path dir = scratch("flag");
    eng::Files::get().setWritablePath(dir.string());
    writeProgressTables(dir);
    Item* item = Item::createWithId("1108");
    item->retain();
    for (auto _ : state) benchmark::DoNotOptimize(item->isGet());
    item->release();
    fs::remove_all(dir);
}
BENCHMARK(BM_FlagRead)->Unit(benchmark::kNanosecond);

// ---- scene files ------------------------------------------------------------------

// A scene file of 100 nodes: ten rows of images, texts and buttons.
void BM_SceneFileLoad100(benchmark::State& state) {
    const fs::path dir = scratch("scene");
    auto renderer = eng::sdl::SdlRenderer::offscreen();
    eng::Director::get().setRenderer(renderer.get());
    std::string children;
    for (int i = 0; i < 99; ++i) {
        const char* kinds[] = {"node", "panel", "text", "button"};
        const std::string kind = kinds[i % 4];
        if (!children.empty()) children += ",";
        children += R"({"kind": ")" + kind + R"(", "name": "n)" + std::to_string(i) + R"(", "tag": )" +
                    std::to_string(i) + R"(, "position": [)" + std::to_string(i * 6) + ", " + std::to_string(i * 11) +
                    R"(], "size": [40, 40], "opacity": 200)" +
                    (kind == "text" ? R"(, "text": "月")" : "") + (kind == "button" ? R"(, "title": "OK")" : "") + "}";
    }
    { std::ofstream(dir / "Hundred.csb") << R"({"version": 1, "root": {"name": "Hundred", "children": [)" << children << "]}}"; }
    eng::Files::get().setResourceRoot(dir.string());
    for (auto _ : state) {
        eng::Node* root = eng::SceneFile::load("Hundred.csb");
        benchmark::DoNotOptimize(root);
        eng::ReleasePool::drain();
    }
    eng::Textures::get().clear();
    eng::Director::get().setRenderer(nullptr);
    fs::remove_all(dir);
}
BENCHMARK(BM_SceneFileLoad100)->Unit(benchmark::kMicrosecond);

// ---- the process ---------------------------------------------------------------------

double secondsSince(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

// This thread's CPU time: a frame's own work, which other programs on a
// busy machine cannot stretch the way they stretch its wall time.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A program of the build started with a pipe on which it reports, one line
// each, the moments it reaches (TOVRIN_REPORT_FD): "first-frame VIDEO
// RENDERER" when its first frame is on the screen, "music" when the title
// music has started.
class Started {
public:
    Started(const std::string& name, const std::vector<std::string>& env) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        read_ = fds[0];
        const std::string program = std::string(TOVRIN_BUILD_DIR) + "/" + name;
        std::vector<std::string> envStrings = env;
        envStrings.push_back("TOVRIN_REPORT_FD=3");
        for (char** e = environ; *e; ++e) envStrings.emplace_back(*e);
        std::vector<char*> envp;
        for (auto& e : envStrings) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string arg0 = program;
        char* argv[] = {arg0.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        // The reading end first: it may itself be descriptor 3.
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
        started_ = Clock::now();
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, envp.data()) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
    }
    ~Started() {
        stop();
        if (read_ >= 0) ::close(read_);
    }
    bool running() const { return pid_ > 0; }

    // Seconds from the start to the moment, and the rest of its line;
    // negative when it does not come within the time.
    std::pair<double, std::string> waitFor(const std::string& moment, double timeout) {
        for (;;) {
            const auto newline = buffer_.find('\n');
            if (newline != std::string::npos) {
                const std::string line = buffer_.substr(0, newline);
                buffer_.erase(0, newline + 1);
                if (line.rfind(moment, 0) == 0) return {arrived_, line.size() > moment.size() ? line.substr(moment.size() + 1) : ""};
                continue;
            }
            const double left = timeout - secondsSince(started_);
            if (left <= 0 || read_ < 0) return {-1, ""};
            pollfd p{read_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left * 1000) + 1) <= 0) return {-1, ""};
            char chunk[256];
            const ssize_t n = ::read(read_, chunk, sizeof chunk);
            if (n <= 0) return {-1, ""};
            arrived_ = secondsSince(started_);
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }

    double sinceStart() const { return secondsSince(started_); }

    // CPU seconds of each thread so far, the first being the main thread.
    std::vector<double> threadCpu() const {
        std::vector<double> cpu;
        const fs::path tasks = "/proc/" + std::to_string(pid_) + "/task";
        std::error_code ec;
        std::vector<long> ids;
        for (const auto& entry : fs::directory_iterator(tasks, ec)) ids.push_back(std::stol(entry.path().filename().string()));
        std::sort(ids.begin(), ids.end());
        for (long id : ids) {
            std::ifstream in(tasks / std::to_string(id) / "stat");
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const auto close = text.rfind(')');
            if (close == std::string::npos) continue;
            std::istringstream fields(text.substr(close + 2));
            std::string f;
            std::vector<std::string> v;
            while (fields >> f) v.push_back(f);
            if (v.size() < 13) continue;
            cpu.push_back((std::stod(v[11]) + std::stod(v[12])) / static_cast<double>(::sysconf(_SC_CLK_TCK)));
        }
        return cpu;
    }

    // Asks the program to close as the window's close button would, and
    // makes sure of it after two seconds.
    void stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        int status = 0;
        for (int i = 0; i < 200 && ::waitpid(pid_, &status, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (::waitpid(pid_, &status, WNOHANG) == 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
        }
        pid_ = 0;
    }

private:
    pid_t pid_ = 0;
    int read_ = -1;
    Clock::time_point started_;
    double arrived_ = 0;
    std::string buffer_;
};

std::string videoDriver() { return "SDL_VIDEODRIVER=" + std::string(std::getenv("DISPLAY") ? "x11" : "dummy"); }

double medianOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    if (v.empty()) return 0;
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// 20 cold starts each of the game and of the bare window, taken in turn so
// that the machine's moods fall on both alike, timed to the first frame on
// the screen (not to the process's exit, which adds the audio's shutdown).
void BM_StartToFirstFrame(benchmark::State& state) {
    const fs::path save = scratch("start");
    const std::vector<std::string> env = {videoDriver(), "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + save.string()};
    std::vector<double> game, bare;
    std::string used;
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) {
            for (const char* program : {"tovrin", "tovrin-bare-window"}) {
                Started run(program, env);
                const auto [at, what] = run.waitFor("first-frame", 20);
                if (at < 0) {
                    state.SkipWithError((std::string(program) + " showed no first frame").c_str());
                    return;
                }
                (std::string(program) == "tovrin" ? game : bare).push_back(at);
                if (std::string(program) == "tovrin") used = what;
            }
        }
    }
    state.counters["median_ms"] = medianOf(game) * 1e3;
    state.counters["bare_ms"] = medianOf(bare) * 1e3;
    state.counters["ratio"] = medianOf(game) / medianOf(bare);
    // The quickest of each: on a busy machine the medians carry the other
    // programs' load, the quickest starts much less of it.
    const double quickest = *std::min_element(game.begin(), game.end());
    const double quickestBare = *std::min_element(bare.begin(), bare.end());
    state.counters["best_ms"] = quickest * 1e3;
    state.counters["bare_best_ms"] = quickestBare * 1e3;
    state.counters["best_ratio"] = quickest / quickestBare;
    // The video driver and renderer the game really ran on.
    state.SetLabel(used);
    fs::remove_all(save);
}
BENCHMARK(BM_StartToFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// Process start to the title music, median of 20.
void BM_StartToTitleMusic(benchmark::State& state) {
    const fs::path save = scratch("music");
    std::vector<double> starts;
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) {
            Started run("tovrin", {videoDriver(), "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + save.string()});
            const double at = run.waitFor("music", 20).first;
            if (at < 0) {
                state.SkipWithError("the title music did not start");
                return;
            }
            starts.push_back(at);
        }
    }
    state.counters["median_ms"] = medianOf(starts) * 1e3;
    fs::remove_all(save);
}
BENCHMARK(BM_StartToTitleMusic)->Iterations(1)->Unit(benchmark::kMillisecond);

// One window, idle on the title once its opening has played and it waits
// for a tap: the CPU it uses over ten seconds, as a share of one core, in
// all and for the main thread (the rest is the sound device's).
void idleOnTitle(benchmark::State& state, const std::string& audio) {
    const fs::path save = scratch("idle");
    for (auto _ : state) {
        Started run("tovrin", {videoDriver(), "SDL_AUDIODRIVER=" + audio, "XDG_DATA_HOME=" + save.string()});
        if (run.waitFor("first-frame", 20).first < 0) {
            state.SkipWithError("the window did not come up");
            return;
        }
        // The title's opening takes about five seconds.
        std::this_thread::sleep_for(std::chrono::duration<double>(std::max(0.0, 7.0 - run.sinceStart())));
        const auto before = run.threadCpu();
        const auto t0 = Clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(10));
        const auto after = run.threadCpu();
        const double wall = secondsSince(t0);
        double all = 0, main = 0;
        for (std::size_t i = 0; i < after.size(); ++i) {
            const double used = after[i] - (i < before.size() ? before[i] : 0);
            all += used;
            if (i == 0) main = used;
        }
        state.counters["core_percent"] = all / wall * 100;
        state.counters["main_thread_percent"] = main / wall * 100;
        state.counters["seconds"] = wall;
    }
    fs::remove_all(save);
}

// With the title music playing (into SDL's silent device).
void BM_IdleWindow(benchmark::State& state) { idleOnTitle(state, "dummy"); }
BENCHMARK(BM_IdleWindow)->Iterations(1)->Unit(benchmark::kMillisecond);
// With no sound device at all, so no music.
void BM_IdleWindowSilent(benchmark::State& state) { idleOnTitle(state, "none"); }
BENCHMARK(BM_IdleWindowSilent)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

// ---- the room ---------------------------------------------------------------------

// The real game on the play screen, the room's back wall in view.
struct PlayScreen {
    std::filesystem::path save = scratch("play");
    drive::Driver driver{drive::DriverOptions{save.string(), 0, "", ""}};
    // A title that follows an earlier run in this process waits two seconds
    // longer for its tap, so the wait covers both.
    // To the back wall, or to the front one without turning, or only to
    // the title waiting for its tap.
    // Simulated time runs far faster than a player's; after each pause the
    // worker is given the time that the pause gives it in play.
    explicit PlayScreen(bool toBackWall = true, bool enter = true) {
        driver.execute("wait 7.5");
        eng::Textures::get().waitForPrefetch();
        if (!enter) return;
        for (const char* line : {"tap 320 568", "wait 6.5"}) driver.execute(line);
        eng::Textures::get().waitForPrefetch();
        if (toBackWall)
            for (const char* line : {"tap 550 100", "wait 0.4", "tap 550 100", "wait 0.4"}) driver.execute(line);
        eng::Textures::get().waitForPrefetch();
        const auto now = nlohmann::json::parse(driver.execute("state"));
        ready = now["scene"] == "GameScene" && now["side"] == (toBackWall ? 2 : 0);
    }
    bool ready = false;
    ~PlayScreen() { fs::remove_all(save); }
    // The middle of a node of a scene file, on screen now.
    eng::Vec2 centre(const std::string& file, const std::string& path) {
        const auto listing = nlohmann::json::parse(driver.execute("nodes"));
        for (const auto& n : listing["nodes"])
            if (n["file"] == file && n["path"] == path)
                return {n["rect"][0].get<float>() + n["rect"][2].get<float>() / 2,
                        n["rect"][1].get<float>() + n["rect"][3].get<float>() / 2};
        return {320, 568};
    }
    // One frame in which a finger lifts at the point, drawn: its wall time,
    // and its CPU time in `cpu`.
    double tapFrame(eng::Vec2 at, double* cpu = nullptr) {
        auto& d = eng::Director::get();
        d.queueTouch(eng::Director::TouchPhase::Began, 0, at);
        d.stepFrame();
        d.draw();
        const auto t0 = Clock::now();
        const double c0 = threadSeconds();
        d.queueTouch(eng::Director::TouchPhase::Ended, 0, at);
        d.stepFrame();
        d.draw();
        if (cpu) *cpu = threadSeconds() - c0;
        return std::chrono::duration<double>(Clock::now() - t0).count();
    }
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Tapping the exit door: the frame in which the close-up is made and its
// fade's first frame drawn. The first opening is apart: it is the one that
// would decode the close-up's pictures, had they not been decoded ahead.
void BM_OpenCloseUp(benchmark::State& state) {
    PlayScreen play;
    if (!play.ready) {
        state.SkipWithError("the play screen did not come up");
        return;
    }
    const eng::Vec2 door = play.centre("HomeLayer.csb", "back/door");
    const eng::Vec2 back = play.centre("GameScene.csb", "footer/back");
    std::vector<double> frames, cpu;
    for (auto _ : state) {
        double work = 0;
        frames.push_back(play.tapFrame(door, &work));
        cpu.push_back(work);
        state.PauseTiming();
        play.driver.execute("wait 0.3");
        if (nlohmann::json::parse(play.driver.execute("state"))["stack"].size() != 2) {
            state.SkipWithError("the door did not open its close-up");
            return;
        }
        play.tapFrame(back);
        play.driver.execute("wait 0.5");
        state.ResumeTiming();
    }
    state.counters["first_ms"] = frames.front() * 1e3;
    state.counters["median_ms"] = median(std::vector<double>(frames.begin() + 1, frames.end())) * 1e3;
    state.counters["first_cpu_ms"] = cpu.front() * 1e3;
    state.counters["median_cpu_ms"] = median(std::vector<double>(cpu.begin() + 1, cpu.end())) * 1e3;
}
BENCHMARK(BM_OpenCloseUp)->Iterations(30)->Unit(benchmark::kMillisecond);

// Turning the room: the frame of the arrow's tap, drawn; the first turn
// of the play apart.
void BM_TurnRoom(benchmark::State& state) {
    PlayScreen play(false);
    if (!play.ready) {
        state.SkipWithError("the play screen did not come up");
        return;
    }
    std::vector<double> frames, cpu;
    for (auto _ : state) {
        double work = 0;
        frames.push_back(play.tapFrame({550, 100}, &work));
        cpu.push_back(work);
        state.PauseTiming();
        play.driver.execute("wait 0.3");
        state.ResumeTiming();
    }
    state.counters["first_ms"] = frames.front() * 1e3;
    state.counters["median_ms"] = median(std::vector<double>(frames.begin() + 1, frames.end())) * 1e3;
    state.counters["first_cpu_ms"] = cpu.front() * 1e3;
    state.counters["median_cpu_ms"] = median(std::vector<double>(cpu.begin() + 1, cpu.end())) * 1e3;
}
BENCHMARK(BM_TurnRoom)->Iterations(30)->Unit(benchmark::kMillisecond);

// From the title's tap to the play screen at rest, every frame stepped and
// drawn: the longest is the one in which the play screen is built.
void BM_EnterPlayScreen(benchmark::State& state) {
    std::vector<double> longest, longestCpu;
    for (auto _ : state) {
        state.PauseTiming();
        PlayScreen play(false, false);
        play.driver.execute("tap 320 568");
        state.ResumeTiming();
        auto& d = eng::Director::get();
        double slowest = 0, busiest = 0;
        for (int frame = 0; frame < 60 * 6; ++frame) {
            const auto t0 = Clock::now();
            const double c0 = threadSeconds();
            d.stepFrame();
            d.draw();
            slowest = std::max(slowest, secondsSince(t0));
            busiest = std::max(busiest, threadSeconds() - c0);
        }
        state.PauseTiming();
        if (nlohmann::json::parse(play.driver.execute("state"))["scene"] != "GameScene") {
            state.SkipWithError("the play screen did not come up");
            return;
        }
        longest.push_back(slowest);
        longestCpu.push_back(busiest);
        state.ResumeTiming();
    }
    state.counters["longest_frame_ms"] = median(longest) * 1e3;
    state.counters["longest_frame_cpu_ms"] = median(longestCpu) * 1e3;
}
BENCHMARK(BM_EnterPlayScreen)->Iterations(5)->Unit(benchmark::kMillisecond);

// A picture as plain SDL draws it fastest: one texture, copied where it has
// no transparency and shows at full strength, blended elsewhere.
struct BareCopy {
    SDL_Texture* texture;
    SDL_FRect to;
    Uint8 alpha;
    SDL_Color tint;
    bool flip;
};

bool opaqueSurface(SDL_Surface* s) {
    if (s->format->Amask == 0 && !s->format->palette && SDL_HasColorKey(s) != SDL_TRUE) return true;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!rgba) return false;
    bool opaque = true;
    for (int y = 0; y < rgba->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch);
        for (int x = 0; x < rgba->w && opaque; ++x) opaque = (row[x] >> 24) == 255;
    }
    SDL_FreeSurface(rgba);
    return opaque;
}

// The strength a node is drawn at: its own opacity times that of every
// ancestor that passes its opacity down.
float drawnAlpha(const eng::Node* node) {
    float alpha = node->getOpacity() / 255.0f;
    for (const eng::Node* p = node->getParent(); p; p = p->getParent())
        if (p->isCascadeOpacityEnabled()) alpha *= p->getOpacity() / 255.0f;
    return alpha;
}

// The play screen drawn by the engine, against the same pictures drawn in
// the same places the fastest way plain SDL can.
void BM_RoomFrameAgainstBareSdl(benchmark::State& state) {
    PlayScreen play;
    if (!play.ready) {
        state.SkipWithError("the play screen did not come up");
        return;
    }
    auto& director = eng::Director::get();
    auto* renderer = static_cast<eng::sdl::SdlRenderer*>(director.getRenderer());
    SDL_Renderer* sdl = renderer->native();
    std::vector<BareCopy> copies;
    int copied = 0;
    for (eng::Node* node : eng::Director::drawingOrder(director.getRunningScene())) {
        auto* image = dynamic_cast<eng::ImageView*>(node);
        auto* sprite = dynamic_cast<eng::Sprite*>(node);
        auto* button = dynamic_cast<eng::Button*>(node);
        const std::string file = image    ? image->getFile()
                                 : sprite ? sprite->getFile()
                                 : button ? button->getNormalFile()
                                          : "";
        const float alpha = drawnAlpha(node);
        if (file.empty() || !node->isShown() || alpha <= 0) continue;
        const std::string path = eng::Files::get().fullPath(file);
        SDL_Surface* surface = path.empty() ? nullptr : IMG_Load(path.c_str());
        if (!surface) continue;
        const auto* widget = dynamic_cast<eng::Widget*>(node);
        const eng::Color3B c = widget ? widget->getDisplayedColor() : node->getColor();
        const Uint8 a = static_cast<Uint8>(alpha * 255.0f + 0.5f);
        const bool copy = a == 255 && c == eng::Color3B{255, 255, 255} && opaqueSurface(surface);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl, surface);
        SDL_FreeSurface(surface);
        if (!texture) continue;
        SDL_SetTextureBlendMode(texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(texture, a);
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        copied += copy;
        const eng::Affine t = node->nodeToWorld();
        const eng::Size size = node->getContentSize();
        const eng::Vec2 p = t.apply({0, 0}), q = t.apply({size.width, size.height});
        copies.push_back({texture,
                          {std::min(p.x, q.x), 1136 - std::max(p.y, q.y), std::abs(q.x - p.x), std::abs(q.y - p.y)},
                          a,
                          {c.r, c.g, c.b, 255},
                          q.x < p.x});
    }
    drawAgainstBare(state, sdl, [&] {
        for (const BareCopy& c : copies)
            SDL_RenderCopyExF(sdl, c.texture, nullptr, &c.to, 0, nullptr, c.flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    });
    state.counters["pictures"] = static_cast<double>(copies.size());
    state.counters["copied"] = copied;
    for (const BareCopy& c : copies) SDL_DestroyTexture(c.texture);
}
BENCHMARK(BM_RoomFrameAgainstBareSdl)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The tables log every load; the figures are what matters here.
    eng::setLogSink([](const std::string&) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
