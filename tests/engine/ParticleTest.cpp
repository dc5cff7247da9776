// Emitters read from property lists, and the property list reader itself.
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/Plist.h"
#include "engine/Random.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using eng::Counted;
using eng::ParticleSystem;
using eng::PlistValue;

// Passes drawing on to the offscreen renderer and keeps what each frame
// asked for.
class Recorder final : public eng::Renderer {
public:
    // Holds a reference to the wrapped renderer, so that renderer has to outlive this object.
    explicit Recorder(eng::Renderer& inner) : inner_(inner) {}

    // The vertices are copied because the pointer passed to a draw call belongs to the caller. The
    // texture stays a bare pointer, good for comparing identity but keeping nothing alive.
    struct Call {
        const eng::Texture* texture;
        std::vector<eng::Vertex> vertices;
    };
    std::vector<Call> calls;  // of the last frame

    void drawTriangles(const eng::Texture* texture, const eng::Vertex* vertices, int count) override {
        calls.push_back({texture, {vertices, vertices + count}});
        inner_.drawTriangles(texture, vertices, count);
    }
    std::shared_ptr<eng::Texture> loadTexture(const std::string& path) override { return inner_.loadTexture(path); }
    std::shared_ptr<eng::Texture> makeText(const std::string& text, const eng::TextStyle& style) override {
        return inner_.makeText(text, style);
    }
    std::shared_ptr<eng::Texture> makeTexture(int w, int h, const std::vector<std::uint8_t>& rgba) override {
        return inner_.makeTexture(w, h, rgba);
    }
    void beginFrame(eng::Color4B clear) override {
        // Clearing here rather than in endFrame lets a test read the calls after the frame has
        // finished, until the next one begins.
        calls.clear();
        inner_.beginFrame(clear);
    }
    void endFrame() override { inner_.endFrame(); }
    bool saveScreenshot(const std::string& path) override { return inner_.saveScreenshot(path); }

private:
    eng::Renderer& inner_;
};

class ParticleTest : public EngineFixture {
protected:
    // The base set-up has to come first, since the recorder wraps the renderer_ it provides. From
    // then on the Director draws through the recorder.
    void SetUp() override {
        EngineFixture::SetUp();
        recorder_ = std::make_unique<Recorder>(*renderer_);
        eng::Director::get().setRenderer(recorder_.get());
        useResources(TOVRIN_TEST_DATA, "particles");
        eng::setLogSink([this](const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override {
        // The sink captured this fixture, so it is taken out before anything is torn down; a later
        // line would otherwise be pushed into a dead object.
        eng::setLogSink(nullptr);
        EngineFixture::TearDown();
        useResources(".", "");
    }

    // Files is shared by the whole process, so the old search paths are dropped before the new
    // folder goes in. An empty folder leaves the list empty, which is how TearDown uses it.
    static void useResources(const std::string& root, const std::string& folder) {
        eng::Files::get().setResourceRoot(root);
        eng::Files::get().clearSearchPaths();
        if (!folder.empty()) eng::Files::get().addSearchPath(folder);
    }

    // Matches the name anywhere in a line, over everything logged since the test began. A name
    // used twice in one test could therefore be answered by the earlier line.
    bool loggedAbout(const std::string& name) const {
        return std::any_of(logged.begin(), logged.end(),
                           [&](const std::string& line) { return line.find(name) != std::string::npos; });
    }

    // Draws the frame and answers what was drawn.
    const std::vector<Recorder::Call>& drawn() {
        eng::Director::get().draw(true);
        // This is the recorder's own list, not a copy: the next drawn frame empties and refills it
        // under the caller's reference.
        return recorder_->calls;
    }

    // Hands back a plain pointer to a node placed in the scene. A test that goes on using the
    // emitter after it leaves the scene holds it in a Counted, as the burst test does.
    ParticleSystem* emitter(const std::string& file, eng::Vec2 at = {320, 200}) {
        ParticleSystem* p = ParticleSystem::create(file);
        p->setPosition(at);
        scene->addChild(p);
        return p;
    }

    std::vector<std::string> logged;
    std::unique_ptr<Recorder> recorder_;
};

TEST_F(ParticleTest, ABurstEndsAndRemovesItselfAndMayBeShownAgain) {
    // The game keeps its emitters in counted pointers and shows them again
    // long after they removed themselves.
    Counted<ParticleSystem> burst = emitter("burst.plist");
    ASSERT_TRUE(burst->isLoaded());
    ASSERT_TRUE(burst->getTexture());
    burst->setAutoRemoveOnFinish(true);

    // The second round checks that an emitter which removed itself behaves the same once it is
    // added back and reset.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Twenty emitted over 0.1 s, each living at most 0.25 s.
        int framesTaken = 0;
        std::size_t most = 0;
        // Ends when the emitter drops out of the scene; the cap of 120 frames, two seconds, keeps
        // a burst that fails to finish from hanging the test.
        while (burst->getParent() && framesTaken < 120) {
            frames(1);
            ++framesTaken;
            most = std::max(most, burst->getParticleCount());
        }
        // A peak of exactly 20 means the whole burst was alive at once: no particle died before
        // the last was emitted.
        EXPECT_EQ(most, 20u);
        EXPECT_GE(framesTaken, 10);
        // 0.1 s of emitting plus at most 0.25 s of life is 0.35 s, or 21 frames at 60 a second;
        // two more are allowed for rounding at the edges.
        EXPECT_LE(framesTaken, 23);
        EXPECT_EQ(burst->getParent(), nullptr);
        EXPECT_FALSE(burst->isActive());
        EXPECT_EQ(burst->getParticleCount(), 0u);

        // The loop above runs only while there is a parent, so the burst must be back in the scene
        // before the next round.
        scene->addChild(burst);
        burst->resetSystem();
        EXPECT_TRUE(burst->isActive());
    }
}

TEST_F(ParticleTest, AnEndlessEmitterKeepsGoingInOneDrawCall) {
    ParticleSystem* fountain = emitter("endless.plist");
    // Set on purpose: an emitter that does not finish must stay in the scene even with this on.
    fountain->setAutoRemoveOnFinish(true);
    frames(600);
    EXPECT_TRUE(fountain->isActive());
    EXPECT_EQ(fountain->getParent(), scene);
    // 30 a second, each living a second.
    EXPECT_NEAR(static_cast<double>(fountain->getParticleCount()), 30, 2);

    const auto& calls = drawn();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].texture, fountain->getTexture().get());
    // Each particle is a quad of two separate triangles, six vertices, so 30 particles make 180.
    EXPECT_EQ(calls[0].vertices.size(), fountain->getParticleCount() * 6);
    // Angle 90 is straight up: 100 points a second for a second, 4 across.
    for (const eng::Vertex& v : calls[0].vertices) {
        EXPECT_NEAR(v.position.x, 320, 2.01);
        EXPECT_GE(v.position.y, 200 - 2.01);
        EXPECT_LE(v.position.y, 300 + 2.01);
    }

    // Moving particles keep the frame changing.
    EXPECT_FALSE(eng::Director::get().needsDraw());
    // The draw just made left nothing pending, so the change seen next can only come from this one
    // step.
    frames(1);
    EXPECT_TRUE(eng::Director::get().needsDraw());
}

TEST_F(ParticleTest, AFinishedEmitterLetsTheLoopSleep) {
    ParticleSystem* burst = emitter("burst.plist");
    // One second is far beyond the burst's 0.35 s. Auto-removal was not switched on, so the empty
    // emitter remains a child of the scene.
    frames(60);
    ASSERT_EQ(burst->getParent(), scene);
    ASSERT_EQ(burst->getParticleCount(), 0u);
    EXPECT_TRUE(drawn().empty());
    frames(10);
    EXPECT_FALSE(eng::Director::get().needsDraw());
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameParticles) {
    auto run = [&](std::uint64_t seed) {
        // Seeded before the emitter is created, so that every random number it draws comes from
        // the same point in the sequence.
        eng::Random::get().seed(seed);
        ParticleSystem* burst = emitter("burst.plist");
        frames(4);
        std::vector<float> picture;
        for (const auto& call : drawn())
            for (const eng::Vertex& v : call.vertices)
                picture.insert(picture.end(), {v.position.x, v.position.y, static_cast<float>(v.color.a)});
        // Without this the next run would also draw the previous burst, and the pictures would
        // differ whatever the seed.
        burst->removeFromParent();
        return picture;
    };
    const std::vector<float> first = run(7);
    // Two empty pictures would compare equal and prove nothing.
    EXPECT_FALSE(first.empty());
    // Compared float for float, with no tolerance: the same seed has to repeat the run exactly.
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

TEST_F(ParticleTest, MissingOrBrokenFilesAreLoggedByNameAndGiveAQuietEmitter) {
    for (const char* file : {"nowhere.plist", "broken.plist"}) {
        SCOPED_TRACE(file);
        ParticleSystem* quiet = emitter(file);
        // Callers get a node even when the file can't be read, so they can position and add it
        // without a check.
        ASSERT_NE(quiet, nullptr);
        EXPECT_TRUE(loggedAbout(file));
        EXPECT_FALSE(quiet->isLoaded());
        EXPECT_FALSE(quiet->isActive());
    }
    // A missing picture: the particles run, unseen.
    ParticleSystem* blind = emitter("no_texture.plist");
    // Loaded speaks for the property list alone; a picture that can't be found does not undo it.
    EXPECT_TRUE(blind->isLoaded());
    EXPECT_TRUE(loggedAbout("absent.png"));
    frames(30);
    EXPECT_GT(blind->getParticleCount(), 0u);
    // The two quiet emitters are still in the scene too, so this covers them as well.
    EXPECT_TRUE(drawn().empty());
}

TEST_F(ParticleTest, TheGameStarIsAShortGoldBurst) {
    useResources(TOVRIN_RESOURCE_ROOT, "res/Particle");
    // As the mini-games show it: at a point, half size.
    ParticleSystem* star = emitter("star.plist", {320, 568});
    star->setScale(0.5f);
    ASSERT_TRUE(star->getTexture());
    // Six frames are 0.1 s; the two later steps of 12 bring the total to 18 and then 30 frames.
    frames(6);
    const auto& calls = drawn();
    ASSERT_EQ(calls.size(), 1u);
    for (const eng::Vertex& v : calls[0].vertices) {
        // Red at least green and green at least blue, at every corner, is what gold means here.
        EXPECT_GE(v.color.r, v.color.g);
        EXPECT_GE(v.color.g, v.color.b);
        EXPECT_LT((v.position - eng::Vec2{320, 568}).length(), 120);
    }
    frames(12);  // 0.3 s in, some still shine
    EXPECT_GT(star->getParticleCount(), 0u);
    frames(12);  // 0.5 s in, all gone
    EXPECT_EQ(star->getParticleCount(), 0u);
}

// ---- property lists ------------------------------------------------------------

TEST_F(ParticleTest, EveryKindOfPlistValueIsRead) {
    const PlistValue plist = eng::parsePlist(R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist SYSTEM "plist.dtd">
<plist version="1.0">
<dict>
    <key>name</key><string>salt &amp; pepper</string>
    <key>pieces</key><string><![CDATA[<b>]]> &lt;</string>
    <key>space</key><string> </string>
    <key>empty</key><string/>
    <key>real</key><real>-2.5e1</real>
    <key>big</key><integer>-9007199254740993</integer>
    <key>yes</key><true/>
    <key>no</key><false/>
    <key>bytes</key><data>aGVs
        bG8=</data>
    <key>list</key><array><integer>1</integer><real>0.5</real><dict/><array/></array>
    <key>nested</key><dict><key>deeper</key><dict><key>x</key><string>y</string></dict></dict>
    <key>twice</key><integer>1</integer><key>twice</key><integer>2</integer>
</dict>
</plist>)",
                                             "kinds.plist");
    ASSERT_EQ(plist.type(), PlistValue::Type::Dict);
    // Thirteen keys are written, but the repeated one counts once.
    EXPECT_EQ(plist.size(), 12u);
    EXPECT_EQ(plist["name"].string(), "salt & pepper");
    // The CDATA section and the escaped text after it join into one string, and the markup inside
    // CDATA stays plain text.
    EXPECT_EQ(plist["pieces"].string(), "<b> <");
    EXPECT_EQ(plist["space"].string(), " ");
    EXPECT_EQ(plist["empty"].type(), PlistValue::Type::String);
    EXPECT_EQ(plist["empty"].string(), "");
    EXPECT_EQ(plist["real"].type(), PlistValue::Type::Real);
    EXPECT_EQ(plist["real"].number(), -25.0);
    EXPECT_EQ(plist["big"].type(), PlistValue::Type::Integer);
    // A double would round this to -9007199254740992, so integers must not pass through one.
    EXPECT_EQ(plist["big"].integer(), -9007199254740993LL);  // beyond a double's reach
    EXPECT_TRUE(plist["yes"].boolean());
    EXPECT_EQ(plist["no"].type(), PlistValue::Type::Boolean);
    // The fallback is true, so false here can only be the stored value.
    EXPECT_FALSE(plist["no"].boolean(true));
    // The encoded text is split over two lines in the source; the white space between the halves
    // is skipped.
    EXPECT_EQ(plist["bytes"].data(), (PlistValue::Data{'h', 'e', 'l', 'l', 'o'}));

    const PlistValue& list = plist["list"];
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].number(), 1.0);
    EXPECT_EQ(list[1].number(), 0.5);
    EXPECT_EQ(list[2].type(), PlistValue::Type::Dict);
    EXPECT_EQ(list[3].type(), PlistValue::Type::Array);
    // One past the last of four items: out of range answers none.
    EXPECT_TRUE(list[4].isNone());

    EXPECT_EQ(plist["nested"]["deeper"]["x"].string(), "y");
    EXPECT_EQ(plist["twice"].integer(), 2);
    // Lookups through what is not there, or not a container, chain safely.
    EXPECT_TRUE(plist["absent"]["deeper"][0].isNone());
    EXPECT_TRUE(plist["name"]["x"].isNone());
    // A string is not a number, so the fallback passed in comes back.
    EXPECT_EQ(plist["name"].number(3), 3.0);
    // Neither the repeated key nor the failed lookups above count as errors worth logging.
    EXPECT_TRUE(logged.empty());
}

TEST_F(ParticleTest, MalformedPlistsReadAsNothingAndAreLoggedByName) {
    // Properly closed, but nested a thousand deep: the reader has to refuse it by depth.
    std::string deep;
    for (int i = 0; i < 1000; ++i) deep += "<array>";
    for (int i = 0; i < 1000; ++i) deep += "</array>";
    // Most break one rule each. The long integer does not fit 64 bits, 1e999 overflows a double,
    // and 12x shows that a number must use up its whole text.
    const std::string cases[] = {
        "",
        "not xml at all",
        "<plist><dict>",
        "<dict/>",
        "<plist/>",
        "<plist>text</plist>",
        "<plist><dict/><dict/></plist>",
        "<plist><dict><key>a</key></dict></plist>",
        "<plist><dict><string>x</string></dict></plist>",
        "<plist><dict><key>a</key><key>b</key><true/></dict></plist>",
        "<plist><float>1</float></plist>",
        "<plist><integer>12x</integer></plist>",
        "<plist><integer>99999999999999999999</integer></plist>",
        "<plist><integer></integer></plist>",
        "<plist><real>abc</real></plist>",
        "<plist><real>1e999</real></plist>",
        "<plist><data>@@@@</data></plist>",
        "<plist><array>stray</array></plist>",
        "<plist><string><b/></string></plist>",
        "<plist><true>yes</true></plist>",
        "<plist>" + deep + "</plist>",
    };
    int i = 0;
    for (const std::string& text : cases) {
        // A separate name for each case keeps an earlier case's log line from satisfying a later
        // check; with the ending included, case1.plist is not found inside case10.plist.
        const std::string name = "case" + std::to_string(i++) + ".plist";
        // Cut to 60 characters because the deep case alone is 15,000 long.
        SCOPED_TRACE(name + ": " + text.substr(0, 60));
        EXPECT_TRUE(eng::parsePlist(text, name).isNone());
        EXPECT_TRUE(loggedAbout(name));
    }

    // Files: missing, broken, and one that is fine.
    EXPECT_TRUE(eng::readPlist("missing.plist").isNone());
    EXPECT_TRUE(loggedAbout("missing.plist"));
    EXPECT_TRUE(eng::readPlist("broken.plist").isNone());
    EXPECT_TRUE(loggedAbout("broken.plist"));
    // A good file still reads after all the failures, and its 20 is the peak the burst test
    // counts.
    EXPECT_EQ(eng::readPlist("burst.plist")["maxParticles"].integer(), 20);
}

}  // namespace
