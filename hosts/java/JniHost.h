// The phone's host, seen from the game. On the phone the game runs inside a
// Java activity: its static methods show the banners and the ads, schedule
// the notification, open pages and the share sheet, and it calls the game
// back when a reward is earned, a movie cannot be shown or it has something
// to log. This bridge joins the two over JNI.
//
// When the game's library is loaded, the bridge registers the four
// callbacks on the activity class and looks up, by name and signature, each
// host method the game may call. Only those the activity really has become
// eng::Host methods, so an activity without, say, a second banner just
// leaves the game's call to it doing nothing.
//
// Text crosses in UTF-16 both ways: the JNI calls that take "modified
// UTF-8" write characters beyond U+FFFF in a form the game does not use
// and, with JNI's checks on, refuse the game's own four-byte characters.
#pragma once

#include <jni.h>

namespace jnihost {

// The activity class, as JNI names it.
inline constexpr const char* kActivityClass = "tovrin/host/GameActivity";

// Registers the callbacks on the activity class and defines the host
// methods it has. JNI_OnLoad does this for the phone; a program that starts
// its own VM calls it once the class can be found. Without the class
// (logged) the game runs as under a host with no methods, and this answers
// false.
bool connect(JavaVM* vm, JNIEnv* env);

}  // namespace jnihost
