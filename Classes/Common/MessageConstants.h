// The texts shown in message frames. Most messages come in two forms, a plain
// one and one named with EN_ in front; both are in the same language and
// differ mostly in punctuation. Each caller names the form it shows: there is
// no switch between them. A few messages have only one form, and some forms
// are empty.
#pragma once

#include <string>

namespace MessageConstants {

namespace FrameLayer {
inline const std::string HINT_MOVIE = "是否观看广告获取提示？";
inline const std::string NOT_HINT_MOVIE = "无法观看广告。";
inline const std::string NEW_GAME = "到目前为止的记录将丢失。\n\n您确定吗？";
inline const std::string SETUP_TWEET = "推特准备中・・・。";
inline const std::string HINT_MENU = "";
inline const std::string TUTORIAL_FINISH = "";
inline const std::string TUTORIAL_START = "";
inline const std::string REVIEW = "你喜欢这款游戏吗？\n\n欢迎评价。\n\n这对于今后的开发非常有用。";
inline const std::string GINGER = "找到调皮的小兔子！\n\n\n回到标题界面开始游戏！";
inline const std::string ITEM_MAX = "道具栏满啦。";
}  // namespace FrameLayer

namespace Common {
inline const std::string UNLOCKED = "已解锁";
inline const std::string ERROR = "错误";
}  // namespace Common

namespace GameMachine {
inline const std::string ONE_MORE_PLAY = "再玩一遍？";
inline const std::string INSERT_COIN = "投入硬币开始游戏";
inline const std::string POWER = "请打开电源";
inline const std::string EN_PLAY_MORE = "再玩一遍?";
inline const std::string EN_INSERT_COIN = "投入硬币开始游戏.";
inline const std::string EN_POWER = "请打开电源";
}  // namespace GameMachine

namespace FrameLayer {
inline const std::string EN_HINT_MOVIE = "是否观看广告获取提示?";
inline const std::string EN_NOT_HINT_MOVIE = "无法观看广告.";
inline const std::string EN_NEW_GAME = "到目前为止的记录将丢失.\n\n您确定吗?";
inline const std::string EN_SETUP_TWEET = "推特准备中..";
inline const std::string EN_HINT_MENU = "可以在菜单界面中获取提示\n\n当您遇到困难的时候!";
inline const std::string EN_TUTORIAL_FINISH = "";
inline const std::string EN_TUTORIAL_START = "";
inline const std::string EN_REVIEW = "你喜欢这款游戏吗?\n\n欢迎评价.\n\n这对于今后的开发非常有用.";
inline const std::string EN_GINGER = "找到调皮的小兔子!\n\n回到标题界面开始游戏!";
inline const std::string EN_ITEM_MAX = "道具栏满啦.";
inline const std::string EN_DISC_INSERT = "投入硬币开始游戏.";
inline const std::string EN_GAME_1_1 = "点击屏幕,\n\n左边的兔子负责捣年糕!";
inline const std::string EN_GAME_1_2 = "每当你捣好一个年糕,\n\n小兔子都会把捣好的年糕放到右边!";
inline const std::string EN_GAME_1_3 = "小心不要捣到右边兔子的手!";
inline const std::string EN_GAME_2_1 = "点击屏幕左边, 让兔子向左移动.\n\n点击屏幕右边, 让兔子向右移动!";
inline const std::string EN_GAME_2_2 = "停止点击屏幕,\n\n兔子一动不动!";
inline const std::string EN_GAME_2_3 = "小兔子除了年糕什么都不要!";
}  // namespace FrameLayer

}  // namespace MessageConstants
