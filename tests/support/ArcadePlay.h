// The two arcade games won as a player wins them, by watching the screen:
// the rhythm game by tapping whenever the partner rabbit's hands come out
// of the mortar, the catch game by walking under the lowest dango and away
// from the balls. Shared by every test that plays them, whichever driver it
// speaks to: `nodes` answers the driver's node listing, `run` sends a
// command that moves the game.
#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace arcade {

using json = nlohmann::json;
using Nodes = std::function<json()>;
using Run = std::function<void(const std::string&)>;

// The places on the stand filled: grown to full size in the rhythm game,
// fully shown in the catch game.
inline int placesFilled(const json& listing, const std::string& scene, bool byScale) {
    int filled = 0;
    for (const json& n : listing["nodes"]) {
        if (n["file"] != scene) continue;
        const std::string path = n["path"];
        if (path.rfind("sanpou/", 0) != 0 || path.size() <= 7) continue;
        filled += byScale ? n["scale"][0].get<float>() >= 1 : n["opacity"] == 255;
    }
    return filled;
}

struct Played {
    int taps = 0;         // the player's moves
    double seconds = 0;   // of game time
    bool won = false;
};

inline Played rhythm(const Nodes& nodes, const Run& run, double limit = 120) {
    Played p;
    bool wasOut = false;
    for (json listing = nodes(); p.seconds < limit; listing = nodes()) {
        if (placesFilled(listing, "FirstGameLayer.csb", true) >= 10) return p.won = true, p;
        bool out = false;
        for (const json& n : listing["nodes"])
            if (n["file"] == "FirstGameLayer.csb" && n["path"] == "moon/rabbit1") out = n["position"][0] == 440;
        if (out && !wasOut) {
            run("tap 320 560");
            ++p.taps;
            p.seconds += 2.0 / 60;
        }
        wasOut = out;
        run("wait 0.05");
        p.seconds += 0.05;
    }
    return p;
}

inline Played catchGame(const Nodes& nodes, const Run& run, double limit = 600) {
    Played p;
    int held = 0;  // 0: no finger, 1: left, 2: right
    auto press = [&](int side) {
        if (held) run(held == 1 ? "up 100 500" : "up 540 500");
        held = side;
        if (held) run(held == 1 ? "down 100 500" : "down 540 500");
        ++p.taps;
        p.seconds += 2.0 / 60;
    };
    for (json listing = nodes(); p.seconds < limit; listing = nodes()) {
        if (placesFilled(listing, "SecondGameLayer.csb", false) >= 10) {
            p.won = true;
            break;
        }
        float at = 320;
        std::optional<float> goal;
        float lowest = 1e9f;
        std::vector<std::pair<float, float>> balls;
        for (const json& n : listing["nodes"]) {
            if (n["file"] != "SecondGameLayer.csb") continue;
            if (n["path"] == "me") at = n["position"][0].get<float>();
            if (n["path"] != "btn/" || !n["shown"].get<bool>() || n["opacity"].get<int>() < 255) continue;  // counted, fading
            const float x = n["position"][0].get<float>(), y = n["position"][1].get<float>();
            if (n["picture"] == "game_dango.png") {
                if (y > 450 && y < lowest) lowest = y, goal = x;
            } else if (y > 420) {
                balls.emplace_back(x, y);
            }
        }
        // Away from a ball that comes down on that spot first.
        if (goal)
            for (auto [bx, by] : balls)
                if (by < lowest && std::abs(bx - *goal) < 90) goal = *goal < 320 ? *goal + 200 : *goal - 200;
        const int wanted = !goal || std::abs(*goal - at) < 12 ? 0 : *goal < at ? 1 : 2;
        if (wanted != held) press(wanted);
        run("wait 0.05");
        p.seconds += 0.05;
    }
    if (held) press(0);
    return p;
}

}  // namespace arcade
