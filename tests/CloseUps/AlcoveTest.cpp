// The alcove on the real play screen: the calligraphy writes only with ink,
// one stroke at a time, and opens the drawer only once the rope is cut;
// the ink always starts it over on blank papers, with a chime the device
// holds to full volume; and the rabbit's trade spends the carrot and gives
// the paddle in one step, which the end of the frame saves at once.
#include "CloseUps/Alcove/Brush.h"
#include "CloseUps/Alcove/Rabbit.h"
#include "CloseUps/Alcove/RabbitSoba.h"
#include "CloseUps/Alcove/ShujiView.h"
#include "CloseUps/Panels/PanelEntries.h"
#include "CloseUps/Panels/Shuji.h"
#include "CloseUps/Room/HomeLayer.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Scenes/GameScene.h"
#include "Scenes/ItemListLayer.h"
#include "Scenes/ItemViewLayer.h"
#include "support/GameFixture.h"

#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Widgets.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace {

using PM = ProgressManager;
using IM = ItemManager;

class AlcoveTest : public GameFixture {
public:
    // Selects a held item, and leaves the bar's own click unheard.
    void select(int item) {
        ASSERT_NO_FATAL_FAILURE(GameFixture::select(item));
        sounds();
    }
    static void inked() { use(IM::INK); }
    // Taps on the papers, as the calligraphy's answer is written: each
    // paper as many times as its character is steps from the blank start,
    // every stroke let finish before the next.
    void write(ObjectLayer* panel, const std::vector<int>& characters) {
        for (std::size_t k = 0; k < characters.size(); ++k)
            for (int t = 0; t < characters[k]; ++t) {
                tapNode(panel, std::to_string(k + 1));
                seconds(0.75);
            }
    }
};

TEST_F(AlcoveTest, AStrokeHoldsOffTapsForSevenTenthsAndADryBrushWritesNothing) {
    game = startPlay({IM::INK});
    auto* panel = open<Shuji>();
    tapNode(panel, "1");
    seconds(0.75);
    EXPECT_EQ(Shuji::currentFileNames, Shuji::DEFAULT_FILENAMES) << "no ink yet";
    EXPECT_EQ(picture(panel, "1"), "shuji_no.png");
    EXPECT_FALSE(node(panel, "ink")->isVisible());

    inked();
    panel->loadLayer();
    EXPECT_TRUE(node(panel, "ink")->isVisible());
    EXPECT_TRUE(node(panel, "brush/ink")->isVisible()) << "the brush is wet";
    tapNode(panel, "1");
    seconds(0.3);
    EXPECT_EQ(picture(panel, "1"), "shuji_no.png") << "the character shows 0.4 s after the tap";
    tapNode(panel, "1");  // inside the stroke's 0.7 s
    seconds(0.15);
    EXPECT_EQ(picture(panel, "1"), "shuji_hime.png");
    seconds(0.3);  // 0.75 s
    tapNode(panel, "1");
    seconds(0.5);
    EXPECT_EQ(picture(panel, "1"), "shuji_okina.png") << "two strokes counted of three taps";
    EXPECT_EQ(Shuji::currentFileNames, (std::vector<int>{2, 0, 0, 0}));

    // Round the four characters and on: never back to the blank paper.
    seconds(0.25);
    for (int t = 0; t < 3; ++t) {
        tapNode(panel, "1");
        seconds(0.75);
    }
    EXPECT_EQ(picture(panel, "1"), "shuji_hime.png");
    EXPECT_TRUE(sounds().empty()) << "the brush makes no sound";
}

// The order of the characters is told by what the rope lets down, so an
// answer written before it is cut opens nothing; the rope then wipes the
// papers, and written again after the cut the answer opens the drawer:
// the drawer's view comes back still shut, and a second later slides open.
TEST_F(AlcoveTest, TheAnswerOpensTheDrawerOnlyWhenWrittenAfterTheRopeIsCut) {
    game = startPlay({});
    inked();
    auto* room = dynamic_cast<HomeLayer*>(top());
    ASSERT_NE(room, nullptr);
    room->switchThePoint(ObjectLayer::RIGHT);
    seconds(0.3);
    eng::Node* alcove = room->getPoints()[1]->getChildByName("open");  // on the right side
    ASSERT_NE(alcove, nullptr);
    EXPECT_EQ(alcove->getOpacity(), 0) << "the drawer is shut: its picture is transparent, yet tappable";
    tap(centreOf(alcove));
    seconds(0.3);
    ASSERT_TRUE(onTop<ShujiView>()) << "the alcove opens from the room's right side";
    auto* view = top();
    EXPECT_EQ(node(view, "rabbit")->getOpacity(), 0);
    tapOn(view, "rabbit");
    EXPECT_EQ(top(), view) << "the rabbit is out of reach while the drawer is shut";

    tapOn(view, "shuji");
    ASSERT_TRUE(onTop<Shuji>());
    write(top(), Shuji::CORRECT_FILENAMES);
    EXPECT_EQ(Shuji::currentFileNames, Shuji::CORRECT_FILENAMES);
    seconds(2);
    EXPECT_FALSE(PM::getInstance()->isComplete(PM::SHUJI_SOLVED)) << "the rope is not cut yet";
    back();

    PM::getInstance()->complateCondition(PM::ROPE_CUT);
    Shuji::forgetEarlyAnswer();  // as the rope does when it is cut
    tapOn(view, "shuji");
    auto* panel = top();
    EXPECT_EQ(picture(panel, "2"), "shuji_no.png") << "the papers are blank again";
    seconds(1);
    EXPECT_FALSE(PM::getInstance()->isComplete(PM::SHUJI_SOLVED));

    write(panel, Shuji::CORRECT_FILENAMES);  // settled half a second after the last stroke
    EXPECT_TRUE(PM::getInstance()->isComplete(PM::SHUJI_SOLVED));
    sounds();
    seconds(1.0);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"correct.mp3"})) << "a second after the solve";
    seconds(2.2);  // past 3 s and the fade
    EXPECT_EQ(top(), view) << "the solved calligraphy leaves the stack";
    EXPECT_FALSE(node(view, "open")->isVisible()) << "first drawn shut";
    EXPECT_TRUE(PM::getInstance()->isComplete(PM::SHUJI_DRAWER_OPENED));
    seconds(0.65);
    EXPECT_TRUE(node(view, "open")->isVisible()) << "a second later, open";
    EXPECT_EQ(node(view, "rabbit")->getOpacity(), 255);
    EXPECT_TRUE(node(view, "soba")->isVisible());
    EXPECT_EQ(sounds(), (std::vector<std::string>{"drawer-open1.m4a"}));
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(picture(view, std::to_string(k)),
                  Shuji::getFileName(Shuji::CORRECT_FILENAMES[static_cast<std::size_t>(k - 1)]));
    seconds(0.5);  // the 4.5 s block lifts
    tapOn(view, "rabbit");
    EXPECT_TRUE(onTop<RabbitSoba>());
}

// The ink always starts the calligraphy over, whatever it holds, and its
// chime asks for twice the effects volume: what reaches the device is
// doubled, but never past full.
struct InkVolume {
    int percent;   // the stored effects volume
    float device;  // what the device plays the chime at
};

void PrintTo(const InkVolume& v, std::ostream* out) { *out << v.percent << " %"; }

class InkChime : public AlcoveTest, public ::testing::WithParamInterface<InkVolume> {};

TEST_P(InkChime, TheInkWipesTheCalligraphyAndItsLoudChimeIsHeldAtFullVolume) {
    DataManager::getInstance()->saveSeVolume(GetParam().percent);
    game = startPlay({IM::INK});
    Shuji::currentFileNames = Shuji::CORRECT_FILENAMES;
    auto* panel = open<Shuji>();
    tapOn(panel, "brush");
    ASSERT_TRUE(onTop<Brush>());
    auto* brush = top();
    tapNode(brush, "ink");
    EXPECT_EQ(Shuji::currentFileNames, Shuji::CORRECT_FILENAMES) << "nothing selected";
    select(IM::INK);
    tapNode(brush, "ink");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"greate.mp3"}));
    EXPECT_FLOAT_EQ(eng::Audio::get().getEffectsVolume(), GetParam().percent * 2.0f / 100.0f);
    EXPECT_NEAR(eng::Audio::get().backend()->appliedEffectsVolume(), GetParam().device, 1.0f / 128);
    EXPECT_EQ(Shuji::currentFileNames, Shuji::DEFAULT_FILENAMES);
    EXPECT_TRUE(IM::getInstance()->isUse(IM::INK));
    EXPECT_EQ(IM::getInstance()->getCurrentItemCount(), 0);
    seconds(1.5);
    EXPECT_EQ(node(brush, "ink")->getOpacity(), 255);
    EXPECT_GT(node(brush, "obj")->getOpacity(), 0) << "the tip comes up black from 1 s";
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    seconds(1.1);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    back();
    ASSERT_EQ(top(), panel);
    EXPECT_TRUE(node(panel, "ink")->isVisible()) << "the calligraphy reloads with the ink";
    tapOn(panel, "brush");
    EXPECT_EQ(top(), panel) << "the wet brush opens nothing";
}

INSTANTIATE_TEST_SUITE_P(Alcove, InkChime, ::testing::Values(InkVolume{40, 0.8f}, InkVolume{100, 1.0f}),
                         [](const auto& info) { return "Effects" + std::to_string(info.param.percent); });

// The carrot goes and the paddle comes in one callback at 2.2 s, and no
// tap is taken before it: the one save at the end of that frame holds both.
TEST_F(AlcoveTest, TheTradeBlocksInputUntilItsOneStepWhichOneSaveHolds) {
    game = startPlay({IM::CARROT}, {PM::SHUJI_SOLVED, PM::SHUJI_DRAWER_OPENED});
    auto* view = open<ShujiView>();
    tapOn(view, "rabbit");
    ASSERT_TRUE(onTop<RabbitSoba>());
    tapOn(top(), "rabbit");
    ASSERT_TRUE(onTop<Rabbit>());
    auto* rabbit = top();
    eng::Node* paddle = node(rabbit, "obj");
    eng::Node* face = node(rabbit, "face");
    EXPECT_TRUE(paddle->isVisible());
    EXPECT_EQ(face->getOpacity(), 0);
    tapNode(rabbit, "obj");
    seconds(0.1);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents()) << "nothing selected: no trade";
    select(IM::CARROT);

    std::map<std::string, int> writes;
    eng::Files::setWriteGate([&](const std::string& path) {
        ++writes[std::filesystem::path(path).filename().string()];
        return true;
    });
    tapNode(rabbit, "obj");
    seconds(0.5);
    EXPECT_LT(paddle->getOpacity(), 255) << "the paddle fades over the first second";
    EXPECT_EQ(face->getOpacity(), 0) << "the face comes from 1 s";
    back();  // taken by nothing
    EXPECT_EQ(top(), rabbit);
    seconds(1.0);  // about 2 s
    EXPECT_GT(face->getOpacity(), 200);
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    EXPECT_FALSE(IM::getInstance()->isUse(IM::CARROT));
    EXPECT_FALSE(IM::getInstance()->isGet(IM::RICE_PADDLE));
    EXPECT_TRUE(writes.empty()) << "nothing saved before the trade";
    seconds(0.25);  // 2.25 s
    EXPECT_TRUE(IM::getInstance()->isUse(IM::CARROT));
    EXPECT_TRUE(IM::getInstance()->isGet(IM::RICE_PADDLE));
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    eng::Files::setWriteGate(nullptr);
    EXPECT_EQ(writes["Item.csv"], 1) << "the carrot spent and the paddle got reach the disk together";
    const std::string saved = eng::Files::readAll(eng::Files::get().writablePath() + "Item.csv");
    EXPECT_NE(saved.find("\n1012,1,1"), std::string::npos);
    EXPECT_NE(saved.find("\n1014,1,0"), std::string::npos);
    EXPECT_EQ(game->getItemListLayer()->getSlot(0)->getTag(), IM::RICE_PADDLE) << "in the carrot's place";
    ItemViewLayer::current()->close();
    seconds(0.5);
    back();
    back();
    EXPECT_EQ(top(), view);
    EXPECT_TRUE(node(view, "carrot")->isVisible()) << "the rabbit holds the carrot now";
    EXPECT_TRUE(node(view, "face")->isVisible());
}

}  // namespace
