// The exporter's pictures against whole renders of the model: at every
// checked moment of play, the backdrop with the pictures of the nodes shown
// laid on at their rectangles must look like the model rendered in that
// state. A rectangle off by a few points, or a picture of the wrong state,
// shows up as a difference along the object's edges.
#include "ArtFixture.h"

#include "engine/Widgets.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace {

constexpr int kSideHeight = 736;
// Renders are noisy and JPEG-compressed: compare averages over small blocks.
constexpr int kBlock = 4;
constexpr float kTolerance = 7.0f / 255.0f;  // mean block difference allowed
constexpr int kShift = 8;                    // points: a clearly misplaced rectangle

struct Layer {
    Picture picture;
    int x = 0, top = 0;  // pixels from the side's top left
};

// Lays a picture onto a copy of the backdrop.
void lay(Picture& onto, const Layer& layer) {
    for (int y = 0; y < layer.picture.height; ++y)
        for (int x = 0; x < layer.picture.width; ++x) {
            const int tx = layer.x + x, ty = layer.top + y;
            if (tx < 0 || ty < 0 || tx >= onto.width || ty >= onto.height) continue;
            const float a = layer.picture.at(x, y, 3);
            for (int c = 0; c < 3; ++c) onto.at(tx, ty, c) = layer.picture.at(x, y, c) * a + onto.at(tx, ty, c) * (1 - a);
        }
}

// A rectangle in pixels from the side's top left (x0, y0, x1, y1).
struct Area {
    int x0, y0, x1, y1;
    bool overlaps(int bx, int by, int size) const { return bx < x1 && bx + size > x0 && by < y1 && by + size > y0; }
};

// The mean difference of block averages inside a rectangle, leaving out
// the blocks that touch any of the `skipped` areas.
float difference(const Picture& a, const Picture& b, int x0, int y0, int x1, int y1, const std::vector<Area>& skipped) {
    double total = 0;
    int blocks = 0;
    for (int by = y0; by + kBlock <= y1; by += kBlock)
        for (int bx = x0; bx + kBlock <= x1; bx += kBlock) {
            if (std::any_of(skipped.begin(), skipped.end(), [&](const Area& s) { return s.overlaps(bx, by, kBlock); }))
                continue;
            for (int c = 0; c < 3; ++c) {
                double sa = 0, sb = 0;
                for (int y = by; y < by + kBlock; ++y)
                    for (int x = bx; x < bx + kBlock; ++x) {
                        sa += a.at(x, y, c);
                        sb += b.at(x, y, c);
                    }
                total += std::fabs(sa - sb) / (kBlock * kBlock);
            }
            ++blocks;
        }
    return blocks ? static_cast<float>(total / (3 * blocks)) : 0.0f;
}

class ExporterTest : public ArtFixture {
protected:
    // The picture of an image node at its rectangle, shifted by `dx` points.
    Layer layerOf(eng::ImageView* node, const std::string& file, int dx) {
        Layer l;
        l.picture = readPicture(eng::Files::get().fullPath(file));
        const eng::Rect r = node->getBoundingBox();
        l.x = static_cast<int>(std::lround(r.origin.x)) + dx;
        l.top = kSideHeight - static_cast<int>(std::lround(r.origin.y + r.size.height));
        return l;
    }
};

}  // namespace

TEST_F(ExporterTest, BackdropAndPicturesMatchTheModelAtEveryCheckedMoment) {
    std::ifstream in(renders() + "checks.json");
    ASSERT_TRUE(in.good()) << "no checks beside the renders";
    const nlohmann::json checks = nlohmann::json::parse(in)["checks"];
    ASSERT_FALSE(checks.empty());
    int compared = 0;
    for (const auto& check : checks) {
        const std::string side = check["side"], name = side + "/" + check["name"].get<std::string>();
        const Picture render = readPicture(renders() + check["render"].get<std::string>());
        auto* back = dynamic_cast<eng::ImageView*>(find(side + "/back"));
        ASSERT_NE(back, nullptr) << name;
        const Picture backdrop = readPicture(eng::Files::get().fullPath(back->getFile()));
        ASSERT_EQ(render.width, backdrop.width) << name;
        ASSERT_EQ(render.height, backdrop.height) << name;

        // Image nodes placed from the model, in drawing order; the shared
        // pictures placed by number (bottles, cells) are drawn head-on and
        // cannot match the perspective render, so they are left out, and
        // where they stand is left out of every comparison: there the
        // render shows them and the pictures laid cannot.
        std::vector<Area> placed;
        for (const auto& path : check["shown"]) {
            eng::Node* node = find(side + "/" + path.get<std::string>());
            if (!node) continue;
            eng::Node* picture = node->getChildrenCount() == 1 ? node->getChildren()[0] : node;
            if (!dynamic_cast<eng::ImageView*>(picture) || picture->getScaleX() == 1.0f) continue;
            eng::Rect r = node->getBoundingBox();
            for (eng::Node* up = node->getParent(); up && up != find(side); up = up->getParent()) {
                r.origin.x += up->getPosition().x;
                r.origin.y += up->getPosition().y;
            }
            placed.push_back({static_cast<int>(std::floor(r.minX())), kSideHeight - static_cast<int>(std::ceil(r.maxY())),
                              static_cast<int>(std::ceil(r.maxX())), kSideHeight - static_cast<int>(std::floor(r.minY()))});
        }
        std::vector<std::pair<eng::ImageView*, std::string>> shown;
        for (eng::Node* child : find(side)->getChildren()) {
            auto* image = dynamic_cast<eng::ImageView*>(child);
            const std::string path = child->getName();
            const bool listed = std::find(check["shown"].begin(), check["shown"].end(), path) != check["shown"].end();
            if (!image || !listed || child->getScaleX() != 1.0f) continue;
            const std::string file = check["pictures"].value(path, image->getFile());
            shown.emplace_back(image, file);
        }
        auto composite = [&](std::size_t shifted) {
            Picture out = backdrop;
            for (std::size_t i = 0; i < shown.size(); ++i)
                lay(out, layerOf(shown[i].first, shown[i].second, i == shifted ? kShift : 0));
            return out;
        };
        const Picture laid = composite(shown.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const Layer at = layerOf(shown[i].first, shown[i].second, 0);
            const int x0 = std::max(0, at.x), y0 = std::max(0, at.top);
            const int x1 = std::min(render.width, at.x + at.picture.width);
            const int y1 = std::min(render.height, at.top + at.picture.height);
            const float here = difference(laid, render, x0, y0, x1, y1, placed);
            EXPECT_LT(here, kTolerance) << name << ": " << shown[i].first->getName();
            // The comparison sees a misplaced rectangle: the same picture
            // moved sideways no longer agrees with the render, wherever it
            // shows something solid enough to move.
            int solid = 0;
            for (std::size_t k = 3; k < at.picture.rgba.size(); k += 4) solid += at.picture.rgba[k] > 0.9f;
            // Hotspot pictures padded with transparency for a finger, or
            // mostly shadow, have too little to move.
            if (solid < 400 || solid * 3 < at.picture.width * at.picture.height) continue;
            const Picture moved = composite(i);
            // A picture of even colour over a backdrop of the same (a dark
            // recess, a plain fan) changes the screen too little when moved
            // to tell a shift: only pictures whose move shows are checked.
            const int mx0 = std::max(0, x0 - kShift), mx1 = std::min(render.width, x1 + kShift);
            if (difference(moved, laid, mx0, y0, mx1, y1, placed) < 2 * kTolerance) continue;
            EXPECT_GT(difference(moved, render, mx0, y0, mx1, y1, placed), kTolerance)
                << name << ": " << shown[i].first->getName() << " moved " << kShift << " points still matches";
            ++compared;
        }
    }
    EXPECT_GT(compared, 10) << "too few pictures were compared to trust the check";
}
