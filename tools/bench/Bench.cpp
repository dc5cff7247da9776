// The benchmark. Each figure that has a plain baseline is measured against
// it in the same run and reported as a ratio, so that the machine's speed
// cancels out.
#include "Common/CsvData.h"
#include "Manager/CsvManager.h"
#include "Manager/Records.h"
#include "engine/Log.h"
#include "engine/Director.h"
#include "engine/SceneFile.h"
#include "engine/Widgets.h"
#include "tools/drive/Driver.h"
#include "engine/Files.h"
#include "engine/SceneFile.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Textures.h"
#include "engine/sdl/SdlRenderer.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_image.h>
#include <nlohmann/json.hpp>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cmath>
#include <memory>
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

// A 640 × 1136 scene: a full-screen backdrop and 60 sprites of 96 × 96.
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

// Runs the game in a window on SDL's offscreen video driver with the given
// environment, answering its wall time and CPU time in seconds.
std::pair<double, double> runGame(const std::vector<std::string>& env) {
    const std::string program = std::string(TOVRIN_BUILD_DIR) + "/tovrin";
    std::vector<std::string> envStrings = env;
    for (char** e = environ; *e; ++e) envStrings.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : envStrings) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string arg0 = program;
    char* argv[] = {arg0.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const auto t0 = Clock::now();
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data()) != 0) return {-1, -1};
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    posix_spawn_file_actions_destroy(&actions);
    const double cpu = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return {wall, cpu};
}

// The median wall time of 20 cold starts that quit at the given moment.
void coldStarts(benchmark::State& state, const std::string& quitAt) {
    const fs::path save = scratch("start");
    const std::string video = "SDL_VIDEODRIVER=" + std::string(std::getenv("DISPLAY") ? "x11" : "dummy");
    std::vector<double> walls;
    for (auto _ : state)
        for (int i = 0; i < 20; ++i)
            walls.push_back(runGame({"TOVRIN_QUIT_AFTER=" + quitAt, video, "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + save.string()}).first);
    std::sort(walls.begin(), walls.end());
    state.counters["median_ms"] = (walls[9] + walls[10]) / 2 * 1e3;
    fs::remove_all(save);
}

// Process start to the first picture presented, and to the title music.
void BM_StartToFirstFrame(benchmark::State& state) { coldStarts(state, "first-frame"); }
BENCHMARK(BM_StartToFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
void BM_StartToTitleMusic(benchmark::State& state) { coldStarts(state, "music"); }
BENCHMARK(BM_StartToTitleMusic)->Iterations(1)->Unit(benchmark::kMillisecond);

// An idle window: the CPU it uses over four seconds once the title has
// finished its opening and waits for a tap, as a share of one core.
void BM_IdleWindow(benchmark::State& state) {
    const fs::path save = scratch("idle");
    const std::string video = "SDL_VIDEODRIVER=" + std::string(std::getenv("DISPLAY") ? "x11" : "dummy");
    double share = 0;
    for (auto _ : state) {
        const auto opened = runGame({"TOVRIN_QUIT_AFTER=7", video, "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + save.string()});
        const auto idle = runGame({"TOVRIN_QUIT_AFTER=11", video, "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + save.string()});
        share = (idle.second - opened.second) / 4.0;
    }
    state.counters["core_percent"] = share * 100;
    fs::remove_all(save);
}
BENCHMARK(BM_IdleWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

// ---- the room ---------------------------------------------------------------------

// The real game on the play screen, the room's back wall in view.
struct PlayScreen {
    std::filesystem::path save = scratch("play");
    drive::Driver driver{drive::DriverOptions{save.string(), 0, "", ""}};
    // A title that follows an earlier run in this process waits two seconds
    // longer for its tap, so the wait covers both.
    PlayScreen() {
        for (const char* line : {"wait 7.5", "tap 320 568", "wait 6.5", "tap 550 100", "wait 0.4", "tap 550 100", "wait 0.4"})
            driver.execute(line);
        const auto now = nlohmann::json::parse(driver.execute("state"));
        ready = now["scene"] == "GameScene" && now["side"] == 2;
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
    // One frame in which a finger lifts at the point, drawn.
    double tapFrame(eng::Vec2 at) {
        auto& d = eng::Director::get();
        d.queueTouch(eng::Director::TouchPhase::Began, 0, at);
        d.stepFrame();
        d.draw();
        const auto t0 = Clock::now();
        d.queueTouch(eng::Director::TouchPhase::Ended, 0, at);
        d.stepFrame();
        d.draw();
        return std::chrono::duration<double>(Clock::now() - t0).count();
    }
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Tapping the exit door: the frame in which the close-up is made and its
// fade's first frame drawn.
void BM_OpenCloseUp(benchmark::State& state) {
    PlayScreen play;
    if (!play.ready) {
        state.SkipWithError("the play screen did not come up");
        return;
    }
    const eng::Vec2 door = play.centre("HomeLayer.csb", "back/door");
    const eng::Vec2 back = play.centre("GameScene.csb", "footer/back");
    std::vector<double> frames;
    for (auto _ : state) {
        frames.push_back(play.tapFrame(door));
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
    state.counters["median_ms"] = median(frames) * 1e3;
}
BENCHMARK(BM_OpenCloseUp)->Iterations(30)->Unit(benchmark::kMillisecond);

// Turning the room: the frame of the arrow's tap, drawn.
void BM_TurnRoom(benchmark::State& state) {
    PlayScreen play;
    if (!play.ready) {
        state.SkipWithError("the play screen did not come up");
        return;
    }
    std::vector<double> frames;
    for (auto _ : state) {
        frames.push_back(play.tapFrame({550, 100}));
        state.PauseTiming();
        play.driver.execute("wait 0.3");
        state.ResumeTiming();
    }
    state.counters["median_ms"] = median(frames) * 1e3;
}
BENCHMARK(BM_TurnRoom)->Iterations(30)->Unit(benchmark::kMillisecond);

// The play screen drawn by the engine, against the same pictures copied to
// the same places with bare SDL calls.
void BM_RoomFrameAgainstBareSdl(benchmark::State& state) {
    PlayScreen play;
    if (!play.ready) {
        state.SkipWithError("the play screen did not come up");
        return;
    }
    auto& director = eng::Director::get();
    auto* renderer = static_cast<eng::sdl::SdlRenderer*>(director.getRenderer());
    SDL_Renderer* sdl = renderer->native();
    struct Copy {
        SDL_Texture* texture;
        SDL_FRect to;
        Uint8 alpha;
    };
    std::vector<Copy> copies;
    for (eng::Node* node : eng::Director::drawingOrder(director.getRunningScene())) {
        auto* image = dynamic_cast<eng::ImageView*>(node);
        auto* sprite = dynamic_cast<eng::Sprite*>(node);
        auto* button = dynamic_cast<eng::Button*>(node);
        const std::string file = image    ? image->getFile()
                                 : sprite ? sprite->getFile()
                                 : button ? button->getNormalFile()
                                          : "";
        if (file.empty() || !node->isShown()) continue;
        const std::string path = eng::Files::get().fullPath(file);
        SDL_Texture* texture = path.empty() ? nullptr : IMG_LoadTexture(sdl, path.c_str());
        if (!texture) continue;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        const eng::Affine t = node->nodeToWorld();
        const eng::Size size = node->getContentSize();
        const eng::Vec2 a = t.apply({0, 0}), b = t.apply({size.width, size.height});
        copies.push_back({texture, {std::min(a.x, b.x), 1136 - std::max(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)},
                          node->getOpacity()});
    }
    drawAgainstBare(state, sdl, [&] {
        for (const Copy& c : copies) {
            SDL_SetTextureAlphaMod(c.texture, c.alpha);
            SDL_RenderCopyF(sdl, c.texture, nullptr, &c.to);
        }
    });
    state.counters["pictures"] = static_cast<double>(copies.size());
    for (const Copy& c : copies) SDL_DestroyTexture(c.texture);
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
