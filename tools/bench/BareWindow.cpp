// The start-up baseline: the plainest SDL program that puts a window of
// the game's size on the screen with a renderer and presents one frame.
// It reports that moment the way the game does (TOVRIN_REPORT_FD).
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <unistd.h>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_Rect usable{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int height = std::max(480, static_cast<int>(usable.h * 0.92));
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * 640 / 1136, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return 1;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (const char* fd = std::getenv("TOVRIN_REPORT_FD")) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        const char* video = SDL_GetCurrentVideoDriver();
        const std::string line = std::string("first-frame ") + (video ? video : "none") + " " + (info.name ? info.name : "none") + "\n";
        if (::write(std::atoi(fd), line.data(), line.size()) < 0) return 1;
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
