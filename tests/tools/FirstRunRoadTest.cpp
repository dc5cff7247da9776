// A first evening, played through the driver: a fresh save, the title, the
// six tutorial pages, the room, and the memo pad opened by its swipe, drawn
// on, typed into, closed and opened again.
#include "support/RoadFixture.h"

namespace {

class FirstRunRoadTest : public RoadFixture {
protected:
    // Ink on the memo's canvas: its unnamed children that carry a stroke's number.
    int strokes() {
        int count = 0;
        const json listing = run("nodes");
        for (const json& n : listing["nodes"])
            if (n["file"] == "MemoLayer.csb" && n["path"] == "back/" && n["tag"].get<int>() >= 0) ++count;
        return count;
    }
    void swipeFromTheRightEdge() {
        run("down 630 600");
        run("move 600 600");
        run("move 560 600");
        run("up 560 600");
        run("wait 0.5");
    }
    bool memoShown() {
        auto memo = nodesOf("MemoLayer.csb");
        return memo.count("obj") && memo["obj"]["shown"].get<bool>();
    }
};

TEST_F(FirstRunRoadTest, TheTutorialThenTheMemoPad) {
    start();
    run("wait 5.5");
    run("tap 320 568");
    run("wait 4.5");
    ASSERT_EQ(state()["scene"], "GameScene");

    // The pages, each turned once it is fully shown.
    const std::vector<std::string> pages = {"tap", "press_hold", "swipe", "music", "memo", "hint"};
    run("wait 0.5");
    for (const std::string& page : pages) {
        auto tutorial = nodesOf("TutorialLayer.csb");
        ASSERT_TRUE(tutorial.count(page)) << page;
        EXPECT_EQ(tutorial[page]["opacity"], 255) << page << " is fully shown";
        for (const std::string& other : pages) {
            if (other == page) continue;
            EXPECT_EQ(tutorial[other]["opacity"], 0) << other << " while " << page << " shows";
        }
        run("shot " + (save_ / ("tutorial-" + page + ".png")).string());
        run("tap 320 568");
        run("wait 2.6");
    }
    EXPECT_TRUE(nodesOf("TutorialLayer.csb").empty()) << "the tutorial has gone";
    EXPECT_EQ(stack(), json::array({"HomeLayer"}));

    swipeFromTheRightEdge();
    ASSERT_TRUE(memoShown());

    // A stroke, and its undo.
    run("down 200 600");
    for (int x : {220, 240, 260}) run("move " + std::to_string(x) + " 600");
    run("up 260 600");
    EXPECT_EQ(strokes(), 2);
    tapNode("MemoLayer.csb", "obj/back");
    EXPECT_EQ(strokes(), 0);

    // A dot, the eraser, and a typed memo.
    run("tap 320 500");
    tapNode("MemoLayer.csb", "obj/white");
    tapNode("MemoLayer.csb", "obj/label");
    EXPECT_EQ(run("type 兔子的钥匙在气球上 · the key hangs on the balloon"), json::object({{"ok", true}}));
    run("wait 0.2");
    EXPECT_EQ(nodesOf("MemoLayer.csb")["label"]["text"], "兔子的钥匙在气球上 · the key hangs on the balloon");
    run("shot " + (save_ / "memo.png").string());

    tapNode("MemoLayer.csb", "obj/close");
    run("wait 0.5");
    EXPECT_FALSE(memoShown());
    swipeFromTheRightEdge();
    ASSERT_TRUE(memoShown());
    auto memo = nodesOf("MemoLayer.csb");
    EXPECT_EQ(memo["label"]["text"], "兔子的钥匙在气球上 · the key hangs on the balloon");
    EXPECT_EQ(strokes(), 1);
    EXPECT_EQ(memo["obj/image"]["position"], memo["obj/white"]["position"]) << "the eraser is still in hand";
}

}  // namespace
