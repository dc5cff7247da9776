// The file and node names shared across the game: the resource search
// paths, each screen's scene file with the nodes it finds by name, and the
// image, particle and font files. The resources must use exactly these
// names. A few member names are misspelt (VLOUME_, DISPLYA); the game reads
// them under those names, so they stay.
//
// A screen's group holds NAME, the screen's scene file, then one member per
// node that the screen finds by name in it.
//
// The texts are inline so that they are built before the static
// initialisation of any unit that includes this header.
#pragma once

#include <string>
#include <vector>

namespace Constants {

// The directories added, in this order, to the engine's search paths at
// start-up: a bare file name resolves from the first one that has it.
namespace SearchPath {
inline const std::vector<std::string> LIST = {
    "res",
    "res/TitleScene",
    "res/TitleScene/Images",
    "res/SplashScene",
    "res/GameScene",
    "res/GameScene/SettingLayer",
    "res/ClearScene",
    "res/CreditScene",
    "res/GameScene/Images",
    "res/GameScene/Images/menu_icon/Buttons",
    "res/GameScene/Images/menu_icon/Labels",
    "res/GameScene/Images/number",
    "res/ObjectLayers",
    "res/ObjectLayers/Game",
    "res/ObjectLayers/Game/Images",
    "res/ObjectLayers/Bathroom",
    "res/ObjectLayers/Bathroom/Images",
    "res/ObjectLayers/Bonus",
    "res/ObjectLayers/Images",
    "res/ObjectLayers/View1",
    "res/ObjectLayers/View1/Images",
    "res/ObjectLayers/View2",
    "res/ObjectLayers/View2/Images",
    "res/ObjectLayers/View3",
    "res/ObjectLayers/View3/Images",
    "res/ObjectLayers/View4",
    "res/ObjectLayers/View4/Images",
    "res/ObjectLayers/Expansions",
    "res/ObjectLayers/Images/fusuma",
    "res/ObjectLayers/OutSide",
    "res/ObjectLayers/OutSide/Images",
    "res/Items",
    "res/Items/Images",
    "res/Images",
    "res/Sound",
    "res/Particle",
    "res/CsvData",
};
}  // namespace SearchPath

// The shared dialog box.
namespace Common {
inline const std::string DIALOG_BOX = "DialogBox.csb";
inline const std::string DIALOG_MESSAGE = "message";
}  // namespace Common

// Fonts.
namespace Font {
inline const std::string OSAKA_MONO = "OsakaMono.ttf";
}  // namespace Font

// Image files used by more than one screen.
namespace ImageFileName {
inline const std::string VLOUME_ON_LABEL = "name_on.png";
inline const std::string VLOUME_OFF_LABEL = "name_off.png";
inline const std::string VLOUME_ON_BTN = "icon_volume_on.png";
inline const std::string VLOUME_OFF_BTN = "icon_volume_off.png";
inline const std::string CLOSE_BTN = "icon_volume_off.png";
inline const std::string AGAIN = "icon_restart.png";
inline const std::string BLACK = "black.jpg";
inline const std::string WHITE = "white.jpg";
inline const std::string CLEAR = "clear.png";
inline const std::string TITLE_BACK = "titleBack.jpg";
inline const std::string TITLE_ZOOM = "title_zoom.jpg";
inline const std::string TITLE_CREDIT = "title_credit.jpg";
inline const std::string TITLE_LIGHTUP = "title_lightup.png";
inline const std::string ARROW = "arrow_pinball.png";
inline const std::string BALL = "ball.png";
inline const std::string GAUGE = "powerGauge.png";
inline const std::string MARU = "maru.png";
inline const std::string BATSU = "batsu.png";
inline const std::string GAME_TITLE_EN_1 = "title_en_1.png";
inline const std::string GAME_TITLE_EN_2 = "title_en_2.png";
}  // namespace ImageFileName

// Close-up pictures of single objects.
namespace Expansions {
inline const std::string GETA = "geta_ex.JPG";
inline const std::string TARGET = "target_ex.JPG";
inline const std::string ZABUTON = "zabuton_ex.JPG";
inline const std::string SHOJI = "shoji_ex.JPG";
inline const std::string DOG_ZABUTON = "dog_zabuton.JPG";
inline const std::string RABBIT_ZABUTON = "rabbit_zabuton.JPG";
}  // namespace Expansions

namespace TitleScene {
inline const std::string NAME = "TitleScene.csb";
inline const std::string NEW_GAME = "new";
inline const std::string LOAD_GAME = "load";
inline const std::string TITLE = "title";
inline const std::string CREDIT = "credit";
inline const std::string TITLE_NAME = "name";
inline const std::string LIGHTUP = "lightup";
inline const std::string GINGER = "ginger";
inline const std::string TITLE_CHANGE = "titleChange";
inline const std::string FADE = "fade";
inline const std::string CHALLENGE = "challenge";
}  // namespace TitleScene

namespace GameScene {
inline const std::string NAME = "GameScene.csb";
inline const std::string BACK = "back";
inline const std::string LEFT = "left";
inline const std::string RIGHT = "right";
inline const std::string FOOTER = "footer";
inline const std::string HEADER = "header";
inline const std::string LAYER = "layer";
}  // namespace GameScene

namespace ClearScene {
inline const std::string NAME = "ClearScene.csb";
inline const std::string TITLE = "title";
inline const std::string FRAME = "frame";
inline const std::string CLOSE = "close";
inline const std::string APP_STORE = "app_store";
inline const std::string GOOGLE_PLAY = "google_play";
inline const std::string REVIEW = "review";
inline const std::string GINGER = "ginger";
inline const std::string BACKGROUND = "clear_back";
inline const std::string SENTENCE = "sentence";
inline const std::string LABEL = "label";
}  // namespace ClearScene

namespace CreditScene {
inline const std::string NAME = "CreditScene.csb";
inline const std::string SENTENCE = "sentence";
inline const std::string BACK = "back";
}  // namespace CreditScene

namespace SplashScene {
inline const std::string NAME = "SplashScene.csb";
inline const std::string SPLASH = "splash";
}  // namespace SplashScene

namespace MenuLayer {
inline const std::string NAME = "MenuLayer.csb";
inline const std::string CLOSE = "close";
inline const std::string BACK = "back";
inline const std::string HINT = "hint";
inline const std::string ABOUT_AS = "aboutAs";
inline const std::string OTHER_APP = "otherApp";
inline const std::string SHARE = "share";
inline const std::string REVIEW = "review";
inline const std::string RETRY = "retry";
inline const std::string VOLUME = "volume";
inline const std::string VOLUME_LABEL = "volumeLabel";
inline const std::string VOLUME_ON = "ON";
inline const std::string VOLUME_OFF = "OFF";
inline const std::string HELP = "help";
inline const std::string SETTING = "setting";
inline const std::string ART = "art";
}  // namespace MenuLayer

namespace ItemListLayer {
inline const std::string NAME = "ItemListLayer.csb";
inline const std::string ITEMLIST = "itemList";
inline const std::string MENU = "menu";
inline const std::string IMAGE = "itemImage";
inline const std::string BORDER = "border";
// The node of item bar slot n: "item" and n in decimal (item1 to item6).
std::string ITEM(int n);
}  // namespace ItemListLayer

namespace HintViewLayer {
inline const std::string NAME = "HintViewLayer.csb";
inline const std::string TEXT = "hintText";
inline const std::string TEXTURE = "hintTexture";
inline const std::string CLOSE = "close";
inline const std::string BACK_GROUND = "backGround";
}  // namespace HintViewLayer

namespace ItemViewLayer {
inline const std::string NAME = "ItemViewLayer.csb";
inline const std::string LAYER = "itemViewLayer";
inline const std::string CLOSE = "close";
}  // namespace ItemViewLayer

namespace FrameLayer {
inline const std::string NAME = "FrameLayer.csb";
inline const std::string FRAME = "frame";
inline const std::string YES = "Yes";
inline const std::string NO = "No";
inline const std::string TEXT = "text";
inline const std::string IMAGE = "image";
}  // namespace FrameLayer

namespace TutorialLayer {
inline const std::string NAME = "TutorialLayer.csb";
inline const std::string TAP = "tap";
inline const std::string PRESS_HOLD = "press_hold";
inline const std::string SWIPE = "swipe";
inline const std::string HINT = "hint";
inline const std::string MEMO = "memo";
inline const std::string MUSIC = "music";
}  // namespace TutorialLayer

// Particle descriptions.
namespace Particle {
inline const std::string SNOW = "snow.plist";
inline const std::string SNOW_WINDOW = "snow_window.plist";
inline const std::string SNOW_CURTAIN = "snow_curtain.plist";
inline const std::string FIRE = "fire.plist";
inline const std::string FIRE_STONE = "fire_stone.plist";
inline const std::string MATCH = "match.plist";
inline const std::string FIREFLOWER = "fireflower.plist";
inline const std::string STAR = "star.plist";
inline const std::string STEAM = "steam.plist";
inline const std::string STEAM_KETTLE = "steam_kettle.plist";
inline const std::string STOVE = "stove.plist";
inline const std::string NINJA_SMOKE = "ninja_smoke.plist";
inline const std::string BURST = "burst.plist";
inline const std::string GAUGE = "gauge.plist";
inline const std::string FUSE = "spark.plist";
inline const std::string SMOKE = "smoke.plist";
}  // namespace Particle

namespace BonusListLayer {
inline const std::string NAME = "BonusListLayer.csb";
inline const std::string LAYER = "layer";
inline const std::string GULL = "bear";
inline const std::string LABEL = "label";
// The counter picture for n found: "number_", n in decimal, ".png".
std::string NUMBER(int n);
}  // namespace BonusListLayer

namespace GameAdLayer {
inline const std::string NAME = "GameAdLayer.csb";
// The two promotion buttons, one for each product advertised.
inline const std::string PROMOTION_LEFT = "promotionLeft";
inline const std::string PROMOTION_RIGHT = "promotionRight";
inline const std::string DISPLYA = "display";
inline const std::string LABEL = "label";
}  // namespace GameAdLayer

namespace SettingLayer {
inline const std::string NAME = "SettingLayer.csb";
inline const std::string CLOSE = "close";
inline const std::string SE = "se";
inline const std::string BGM = "bgm";
inline const std::string VOLUME_ON = "icon_volume_on.png";
inline const std::string VOLUME_OFF = "icon_volume_off.png";
inline const std::string LABEL = "label";
inline const std::string BLACK = "black";
}  // namespace SettingLayer

namespace ChocoEggLayer {
inline const std::string NAME = "ChocoEggLayer.csb";
inline const std::string BOX = "box";
inline const std::string OPEN = "open";
inline const std::string CHOCO_EGG = "chocoEgg";
inline const std::string CHOCOLATE = "chocolate";
inline const std::string EGG = "egg";
}  // namespace ChocoEggLayer

namespace PresentsLayer {
inline const std::string NAME = "PresentsLayer.csb";
inline const std::string BOX = "box";
inline const std::string OPEN = "open";
inline const std::string CAKE = "cake";
inline const std::string LETTER = "letter";
inline const std::string MESSAGE = "message";
inline const std::string TAG = "tag";
inline const std::string TAG_EN = "tag_en";
}  // namespace PresentsLayer

}  // namespace Constants
