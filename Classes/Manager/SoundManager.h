// Plays the game's music and effects through the engine's audio, at the
// player's two stored volume percentages: tracks fade out in ten steps,
// change with a pause between them, and effects play now or a little later.
#pragma once

#include "engine/Node.h"

#include <string>

// One instance serves the whole game. A sound's volume is a factor from the caller times the
// player's percentage, so callers pass how loud a sound should be relative to the others and leave
// the percentage out. Fades, track changes and delayed effects are timed on SceneManager's current
// screen; when there is none, each step is dropped with a log line.
class SoundManager : public eng::Node {
public:
    // Base volumes of the music tracks.
    static constexpr float BGM_TITLE_VOLUME = 0.5f;
    // A base is scaled by the stored music percentage when a track starts: 0.3 at 50 percent plays
    // at 0.15.
    static constexpr float BGM_GAME_VOLUME = 0.3f;
    static constexpr float BGM_MINI_GAME_VOLUME = 0.3f;
    // At 1.0 the player's percentage alone sets the level: 70 percent plays at 0.7.
    static constexpr float BGM_CLEAR_VOLUME = 1.0f;
    static constexpr float BGM_MINI_GAME_1_VOLUME = 0.4f;
    static constexpr float BGM_MINI_GAME_2_VOLUME = 0.4f;

    // Every sound file the game can name. Nothing plays BELL_LONG; its name
    // is ours.
    struct fileName {
        static inline const std::string A = "se_quorvane_instruments_piano1_6ra.mp3";
        static inline const std::string B = "se_quorvane_instruments_piano1_7si.mp3";
        // Differs from BELL_SHORT only in the extension, so the two names reach different files:
        // bell.mp3 here, bell.m4a there.
        static inline const std::string BELL = "bell.mp3";
        static inline const std::string BELL_LONG = "bell_long.mp3";
        static inline const std::string BELL_SHORT = "bell.m4a";
        // One digit away from bgm_game1.mp3, the file behind the two numbered mini-game tracks.
        // SoundManager::init preloads this one.
        static inline const std::string BGM_GAME = "bgm_game.mp3";
        static inline const std::string BGM_GINGER = "bgm_ginger.mp3";
        static inline const std::string BGM_MAGURO = "bgm_maguro.mp3";
        static inline const std::string BGM_MINI_GAME_1 = "bgm_game1.mp3";
        // Same file as BGM_MINI_GAME_1: replacing it changes the music behind both names.
        static inline const std::string BGM_MINI_GAME_2 = "bgm_game1.mp3";
        // play compares its file with this text to decide on looping, so a track started under
        // this name is played once, and so is one passed as STAGE_CLEAR, which holds the same
        // text.
        static inline const std::string BGM_STAGE_CLEAR = "stageclear.mp3";
        // Not to be mixed up with TITLE_BGM, which names title_bgm.m4a: this is the one that init
        // preloads.
        static inline const std::string BGM_TITLE = "bgm_title.mp3";
        static inline const std::string BIRD = "bird.mp3";
        static inline const std::string BIRD_CASE_OPEN = "birdCase_open.m4a";
        static inline const std::string BOAT = "boat.m4a";
        static inline const std::string BOMB = "bomb.mp3";
        static inline const std::string BREAK_GLASS = "glass-break4.mp3";
        static inline const std::string BTN_CUTE = "blink1.mp3";
        static inline const std::string BTN_PUSH = "btn_push.mp3";
        static inline const std::string CAR = "car.mp3";
        static inline const std::string CAT = "cat7.mp3";
        static inline const std::string CHALK = "blackboard-choke1.mp3";
        static inline const std::string CHICK = "chick-cry1.mp3";
        static inline const std::string CHICKEN = "chicken-cry1.mp3";
        static inline const std::string CLAP = "clap.m4a";
        static inline const std::string CLAP2 = "clap2.mp3";
        static inline const std::string CLEAN = "clean.mp3";
        static inline const std::string CLICK = "click.mp3";
        static inline const std::string CLOCK = "clock.m4a";
        static inline const std::string CLOCK_BELL = "clock_bell.mp3";
        static inline const std::string CLOSE_BOOK = "bookclose.mp3";
        static inline const std::string CLOSE_RANGE = "microwave-close1.mp3";
        static inline const std::string COLLISION = "collision.mp3";
        static inline const std::string COOKING = "cooking.m4a";
        static inline const std::string CORK = "cork.mp3";
        static inline const std::string CORRECT = "correct.mp3";
        static inline const std::string CRACKER = "cracker2.mp3";
        static inline const std::string CUSHION = "cushion.mp3";
        static inline const std::string CUT = "cut.mp3";
        static inline const std::string CUTTER = "cutting_a_paper.mp3";
        static inline const std::string D = "se_quorvane_instruments_piano1_2re.mp3";
        static inline const std::string DECORATION = "decoration.m4a";
        static inline const std::string DHUKUSHI = "dhukushi.mp3";
        static inline const std::string DIAL = "dial.m4a";
        static inline const std::string DIVE = "water-bukubuku3.mp3";
        static inline const std::string DIVING = "diving.mp3";
        static inline const std::string DOG = "dog_2.mp3";
        // Shares dog_2.mp3 with DOG, so both names sound alike.
        static inline const std::string DOG_2 = "dog_2.mp3";
        static inline const std::string DOOR_CLOSE = "door_close.mp3";
        static inline const std::string DOOR_CLOSE_LIGHT = "door_close_light.m4a";
        static inline const std::string DOOR_OPEN = "door_open.mp3";
        static inline const std::string DOOR_OPEN_LIGHT = "door_open_light.mp3";
        static inline const std::string DOOR_OPEN_OLD = "door_open_old.mp3";
        static inline const std::string DRAWER_OPEN = "drawer-open1.m4a";
        static inline const std::string E = "se_quorvane_instruments_piano1_3mi.mp3";
        static inline const std::string EARTHQUAKE = "magic_quake1.mp3";
        static inline const std::string F = "se_quorvane_instruments_piano1_4fa.mp3";
        static inline const std::string F1 = "F1.m4a";
        static inline const std::string FALL = "stone-rolls1.mp3";
        static inline const std::string FAN = "electric-fan-middle1.mp3";
        static inline const std::string FANFARE = "fanfare.m4a";
        static inline const std::string FIREWORKS = "fireworks.m4a";
        static inline const std::string FISHING_FINISH = "fishing_finish.mp3";
        static inline const std::string FURIN = "furin.mp3";
        static inline const std::string FUSE = "fuse1.mp3";
        static inline const std::string G = "se_quorvane_instruments_piano1_5so.mp3";
        static inline const std::string GAME_PUSH = "decision3.mp3";
        static inline const std::string GREATE = "greate.mp3";
        static inline const std::string GULL = "gull.mp3";
        static inline const std::string HAMMER = "hammer.m4a";
        // The end of the run that starts at LOW_C: the piano file names count from 1do up to 8do.
        static inline const std::string HIGH_C = "se_quorvane_instruments_piano1_8do.mp3";
        static inline const std::string INCORRECT = "incorrect.mp3";
        static inline const std::string INSERT_COIN = "insert_coin.mp3";
        static inline const std::string ITEM_GET = "itemGet.mp3";
        static inline const std::string ITEM_GET2 = "itemGet2.mp3";
        static inline const std::string JUMP = "jump.mp3";
        static inline const std::string KEY_FALL = "key_fall.mp3";
        static inline const std::string KNOCK = "knock.m4a";
        static inline const std::string LOCKER = "locker.mp3";
        static inline const std::string LOW_C = "se_quorvane_instruments_piano1_1do.mp3";
        static inline const std::string MAGURO = "maguro.m4a";
        static inline const std::string MIX = "mix.m4a";
        static inline const std::string MONKEY_ANGRY = "monkey_angry.mp3";
        static inline const std::string MONKEY_HAPPY = "monkey_happy.mp3";
        static inline const std::string NIGHT = "night.mp3";
        static inline const std::string NO_BTN = "no.mp3";
        static inline const std::string OPEN_RANGE = "microwave-open1.mp3";
        static inline const std::string OWL = "owl.mp3";
        static inline const std::string PAPER = "paper-take2.mp3";
        static inline const std::string PASSWORD_INPUT = "password_input.mp3";
        static inline const std::string PC_DOWNLOAD = "pc_download.mp3";
        static inline const std::string PEN_KNOCK = "pen_knock.mp3";
        static inline const std::string POT = "pot.mp3";
        static inline const std::string POURING_WATER = "water.m4a";
        static inline const std::string POWER_DOWN = "powerdown07.mp3";
        static inline const std::string PUROTAN = "mens-ou1.mp3";
        static inline const std::string RAMEN = "ramen.mp3";
        static inline const std::string RANGE = "range.m4a";
        static inline const std::string REFRIGERATOR_OPEN = "refrigerator_open.mp3";
        static inline const std::string REMOCOM_ON = "remocon_powerBtn.m4a";
        static inline const std::string SCISSORS = "scissors.mp3";
        static inline const std::string SCWREW = "screw.m4a";
        static inline const std::string SHINE = "eye-shine1.mp3";
        static inline const std::string SHOT = "billiard-ball1.mp3";
        static inline const std::string SIREN = "siren.mp3";
        // The text of BGM_STAGE_CLEAR under a second name. Through soundEffect it follows the
        // effects percentage, through play the music percentage.
        static inline const std::string STAGE_CLEAR = "stageclear.mp3";
        static inline const std::string STUDIUM_PEOPLE_GOAL = "people-stadium-cheer1.mp3";
        static inline const std::string SWITCHNG = "switching.mp3";
        static inline const std::string TABLE_TENNIS = "table-tennis-racket1.mp3";
        static inline const std::string TAIKO = "drum-japanese1.mp3";
        static inline const std::string TEA = "hot_tea.mp3";
        static inline const std::string TEA_SHORT = "tea_hot_short.mp3";
        static inline const std::string THROW = "knife-throw1.mp3";
        static inline const std::string TISSUE = "tissue-take1.mp3";
        static inline const std::string TITLE_BGM = "title_bgm.m4a";
        static inline const std::string TITLE_BTN = "title_btn.mp3";
        static inline const std::string TOILET = "toilet.m4a";
        static inline const std::string TOUCH = "touch.mp3";
        static inline const std::string TRASH = "paper-round1.mp3";
        static inline const std::string TRUMP = "trump.mp3";
        static inline const std::string TVBOARD_OPEN = "tvBoard_open.mp3";
        static inline const std::string USB_OPEN = "usb_open.mp3";
        static inline const std::string VANITY_BTN = "vanity_btn.mp3";
        static inline const std::string WASHING_MACHINE = "washingMachine.m4a";
        static inline const std::string WASHING_MACHINE_BTN = "washingMachine_btn.m4a";
        // Same file as POURING_WATER; a new water.m4a is heard under both names.
        static inline const std::string WASHING_SPACE = "water.m4a";
        static inline const std::string WATER_BATHTAB = "addwater_bathTab.m4a";
        static inline const std::string WATER_CLOSE = "water_close.mp3";
        static inline const std::string WATER_DROP = "water-drop3.mp3";
        static inline const std::string YES_BTN = "yes.mp3";    };

    // Made on the first call and retained for good, so callers neither create nor release one.
    // That first call also runs init and its preloading.
    static SoundManager* getInstance();
    // Loads three music tracks ahead and starts none of them; answers true however the loading
    // went.
    bool init() override;

    // Background music: ignored while a track plays (change tracks with
    // changeBackGroundMusic). Loops, except the stage-clear fanfare.
    void play(const std::string& file, float base);
    // Fades the music out in ten steps over the time and stops it at 0.9 of it.
    void stopMusic(float seconds);
    // One second puts the ten steps at 0, 0.1 and so on up to 0.9 s, where the music stops.
    // changeBackGroundMusic counts on this timing: its new track starts at 1.0 s, after the stop.
    void stopMusic() { stopMusic(1.0f); }
    // Needs the screen to last through the wait, because the fade and the new start both run on
    // it: if that screen is removed after half a second, neither the final stop nor the new track
    // comes.
    void changeBackGroundMusic(const std::string& file, float base);
    // Leaves the volume and baseBgmVolume alone, so resumptionMusci has only the playback to bring
    // back.
    void pauseMusic();
    void resumptionMusci();
    // The base without the player's percentage. Whoever changes that percentage during a track can
    // work out the new level from it: 0.3 at 60 percent is 0.18.
    float getDefaultBgmVolume() const { return baseBgmVolume; }

    // Here factor plays the part that base has for music: 0.8 at an effects percentage of 50 gives
    // 0.4. The percentage is read at each call, so a new setting counts from the next effect on.
    void soundEffect(const std::string& file, float factor);
    // The volume is worked out when the delay ends, not when this is called. The wait runs on the
    // current screen, so the effect is lost if that screen goes first.
    void soundEffect(const std::string& file, float factor, float delay);

private:
    // Holds the base of the latest play or changeBackGroundMusic call, and 0 before the first. A
    // track change sets it at once, a second before the new track starts.
    float baseBgmVolume = 0;
};
