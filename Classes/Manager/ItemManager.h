// The one way in to items: a record per row of the item table, the picture
// of each item, and every slot operation, which it hands to the item bar of
// the game screen. Close-ups never talk to the bar directly.
#pragma once

#include "Manager/Records.h"
#include "engine/Node.h"

#include <string>
#include <vector>

class ItemListLayer;

class ItemManager : public eng::Node {
public:
    enum ItemType : int {
        NONE = 0,
        COIN1 = 1001,
        COIN2 = 1002,
        INK = 1003,
        CUTTER = 1004,
        HANKO = 1005,
        UCHIWA = 1006,
        BOX = 1007,
        RACKET = 1008,
        DRIVER = 1009,
        BINOCULARS = 1011,
        CARROT = 1012,
        RICE = 1013,
        RICE_PADDLE = 1014,
        MOCHI = 1015,
        HORAI_BALL_BRANCH = 1016,
        YUMI = 1017,
        SHAMISEN = 1018,
        STRING = 1019,
        ARROW = 1020,
        KEY = 1021,
        CHOPSTICK = 1022,
        YUMIYA = 1023,
        YUMIYA_ARROW = 1024,
    };

    // The ranges of the item table: the puzzle items that go into the bar,
    // the rows that only keep the numbering, and the eight bonus rabbits.
    static constexpr int FIRST_PUZZLE_ITEM = COIN1;
    static constexpr int LAST_PUZZLE_ITEM = YUMIYA_ARROW;
    static constexpr int FIRST_BONUS_ITEM = 1101;
    static constexpr int LAST_BONUS_ITEM = 1108;
    static constexpr int BONUS_ITEM_COUNT = LAST_BONUS_ITEM - FIRST_BONUS_ITEM + 1;
    static constexpr bool isBonusItem(int type) { return type >= FIRST_BONUS_ITEM && type <= LAST_BONUS_ITEM; }
    // An item that can stand in the bar: anything below the bonus range.
    static constexpr bool isBarItem(int type) { return type >= FIRST_PUZZLE_ITEM && type < FIRST_BONUS_ITEM; }

    struct fileName {
        static inline const std::string COIN1 = "coin.jpg";
        static inline const std::string COIN2 = "coin.jpg";
        static inline const std::string INK = "ink.jpg";
        static inline const std::string CUTTER = "cutter.jpg";
        static inline const std::string HANKO = "hanko.jpg";
        static inline const std::string UCHIWA = "uchiwa.jpg";
        static inline const std::string BOX = "box.jpg";
        static inline const std::string BOX_OPEN = "box_open.jpg";
        static inline const std::string RACKET = "racket.jpg";
        static inline const std::string DRIVER = "driver.jpg";
        static inline const std::string BONUS = "bonus.jpg";
        static inline const std::string BINOCULARS = "binoculars.jpg";
        static inline const std::string CARROT = "carrot.jpg";
        static inline const std::string RICE = "rice.jpg";
        static inline const std::string RICE_PADDLE = "ricePaddle.jpg";
        static inline const std::string MOCHI = "mochi.jpg";
        static inline const std::string HORAI_BALL_BRANCH = "HoraiBallBranch.jpg";
        static inline const std::string YUMI = "yumi.jpg";
        static inline const std::string SHAMISEN = "shamisen.jpg";
        static inline const std::string SHAMISEN2 = "shamisen2.jpg";
        static inline const std::string STRING = "string.jpg";
        static inline const std::string ARROW = "arrow.jpg";
        static inline const std::string KEY = "key.jpg";
        static inline const std::string CHOPSTICK = "chopStick.jpg";
        static inline const std::string YUMIYA = "yumiya.jpg";
        static inline const std::string YUMIYA_ARROW = "yumiya_arrow.jpg";
    };

    static ItemManager* getInstance();
    bool init() override;

    Item* getItem(int type) const;
    bool isGet(int type) const { return getItem(type)->isGet(); }
    bool isUse(int type) const { return getItem(type)->isUse(); }
    // The box shows itself open as soon as the cutter is used.
    std::string getItemFileName(int type) const;

    void addItem(int type);
    void removeItem(int type);
    void removeForItemListLayer(int type);
    int getCurrentItemType() const;
    int getCurrentItemCount() const;
    eng::Vec2 getItemPosition(int type) const;
    void showItemViewLayer(int type);
    void loadTexture();
    void setVisible(int type, bool visible);
    void output() {}
    ItemListLayer* getItemListLayer() const;

private:
    std::vector<eng::Counted<Item>> items;
};
