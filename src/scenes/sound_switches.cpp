/*
 * Adds one object with five audio sources and an RPlayer, which is given the sources, the music
 * and the lists of effect clips. The sources are told apart by the order in which they were added.
 */
#include "scenes/sound_switches.h"

#include <initializer_list>

namespace tarnwick {
namespace {

// Order and repeats are kept, so a name's place in the call is its clip's place in the list:
// "click" becomes effects/click, at 0.
std::vector<AudioClip> effects(std::initializer_list<const char*> names) {
    std::vector<AudioClip> clips;
    for (const char* name : names) clips.emplace_back(std::string("effects/") + name);
    return clips;
}

}  // namespace

RPlayer& addSoundPlayer(Object& root, std::string_view music) {
    Object& object = root.addChild("SoundPlayer");
    const auto source = [&] { return &object.add<AudioSource>(); };
    // The sources come first, so that they are awake when the player starts the music.
    const Ref<AudioSource> sources[]{source(), source(), source(), source(), source()};

    auto& player = object.add<RPlayer>();
    player.MUSICSOURCE = sources[0];
    player.SOUNDSOURCE = sources[1];
    player.SOURCE3 = sources[2];
    player.SOURCE4 = sources[3];
    player.SOURCE5 = sources[4];
    // An empty name turns the default music off and leaves the clip unset.
    player.PlayMusicDefault = !music.empty();
    if (!music.empty()) player.bg_music_clip = AudioClip(music);
    player.soundclips = effects({"popup", "star_lit", "colour_clear", "score_count", "star_second", "star_third"});
    player.source3clips = effects({"critter", "sigh"});
    player.source4clips = effects({"monkey", "critter", "monkey", "birdsong"});
    player.source5clips =
        effects({"click", "hint", "coin", "tick", "whoosh", "bad_move", "game_over", "victory", "reward"});
    return player;
}

}  // namespace tarnwick
