// Reads the room's committed art back: the scene file through the game's
// search paths, and pictures as plain RGBA arrays to compare pixel by pixel.
#pragma once

#include "support/EngineFixture.h"

#include "Common/Constants.h"
#include "engine/Files.h"
#include "engine/SceneFile.h"

#include <SDL_image.h>

#include <cstdint>
#include <string>
#include <vector>

struct Picture {
    int width = 0, height = 0;
    std::vector<float> rgba;  // rows from the top, 0 to 1

    float at(int x, int y, int c) const { return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + c]; }
    float& at(int x, int y, int c) { return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + c]; }
};

inline Picture readPicture(const std::string& path) {
    Picture p;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return p;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    p.width = s->w;
    p.height = s->h;
    p.rgba.resize(static_cast<std::size_t>(p.width) * p.height * 4);
    SDL_LockSurface(s);
    for (int y = 0; y < p.height; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
        for (int i = 0; i < p.width * 4; ++i) p.rgba[static_cast<std::size_t>(y) * p.width * 4 + i] = row[i] / 255.0f;
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return p;
}

class ArtFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Files::get().setResourceRoot(TOVRIN_RESOURCE_ROOT);
        for (const std::string& path : Constants::SearchPath::LIST) eng::Files::get().addSearchPath(path);
        room = eng::SceneFile::load("HomeLayer.csb");
        ASSERT_NE(room, nullptr);
        room->retain();
    }
    void TearDown() override {
        if (room) room->release();
        EngineFixture::TearDown();
    }

    static std::string renders() { return std::string(TOVRIN_RESOURCE_ROOT) + "/art/room/renders/HomeLayer/"; }

    eng::Node* find(const std::string& path) const {
        eng::Node* node = room;
        std::size_t start = 0;
        while (node && start <= path.size()) {
            const std::size_t slash = path.find('/', start);
            node = node->getChildByName(path.substr(start, slash - start));
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        return node;
    }

    eng::Node* room = nullptr;
};
