// Sound through SDL2_mixer. The game's sound files are not part of the
// project, so a missing one is silence, reported once.
#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <string>
#include <unordered_map>

#include "platform/files.h"
#include "platform/sdl/descriptors.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/quiet.h"
#include "platform/sdl/window.h"

namespace plat {

namespace {

// The game addresses channels 1 .. 32; 0 and out-of-range mean "any free one".
constexpr int kChannels = 33;

class MixerAudio : public AudioBackend {
public:
    MixerAudio() {
        // Short of them, the sound libraries fail on the way, each saying so.
        if (sdl::free_descriptors() < sdl::kSoundDescriptors) {
            sdl::report_once("audio", "too few file descriptors for sound: the game plays without sound");
            return;
        }
        std::string why;
        sdl::without_stderr([&why] {
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
                why = SDL_GetError();
                return;
            }
            Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
            if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
                why = Mix_GetError();
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            }
        });
        if (!why.empty()) {
            sdl::report_once("audio", "no sound device: the game plays without sound (" + why + ")");
            return;
        }
        Mix_AllocateChannels(kChannels);
        open_ = true;
        start_music();
    }

    ~MixerAudio() override {
        if (!open_) return;
        Mix_HaltChannel(-1);
        if (music_) {
            Mix_HaltMusic();
            Mix_FreeMusic(music_);
        }
        for (auto& [k, c] : chunks_)
            if (c) Mix_FreeChunk(c);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void play(const std::string& file, int channel, int loops, double fade_in_ms) override {
        // Looked up even without a device, so a missing file is still reported.
        Mix_Chunk* c = chunk(file);
        if (!c) return;
        const int ch = mixer_channel(channel);
        if (fade_in_ms > 0) {
            Mix_FadeInChannel(ch, c, loops, static_cast<int>(fade_in_ms));
        } else {
            Mix_PlayChannel(ch, c, loops);
        }
    }

    void stop(int channel) override {
        if (open_) Mix_HaltChannel(mixer_channel(channel));
    }

    void fade_out(int channel, double ms) override {
        if (open_) Mix_FadeOutChannel(mixer_channel(channel), static_cast<int>(ms));
    }

private:
    // A sound file longer than this is not one of the game's.
    static constexpr std::size_t kMaxSoundBytes = 64 << 20;

    bool open_ = false;
    std::string music_bytes_;  // what the music plays from, for as long as it plays
    Mix_Music* music_ = nullptr;

    // The castle's tune loops quietly under everything the game plays, on
    // the mixer's music stream, apart from the game's 32 channels.
    void start_music() {
        // Named by the game's name for it, never the machine's path.
        static constexpr const char* kMusic = "assets/sounds/music.ogg";
        std::error_code ec;
        const std::string file = resource_path(kMusic);
        if (!std::filesystem::is_regular_file(file, ec)) {
            sdl::report_once("music", std::string("no music (") + kMusic + " is missing): the castle is quiet");
            return;
        }
        // Read whole, as the effects are, so that it holds no descriptor
        // while it plays, and told by its first bytes: the mixer would take
        // the name's ".ogg" at its word and refuse the WAV data the file holds.
        try {
            music_bytes_ = read_regular_file(file, kMaxSoundBytes);
        } catch (const FileError& e) {
            sdl::report_once("music", std::string("music ") + kMusic + " cannot be read (" + e.what() +
                                          "): the castle is quiet");
            return;
        }
        SDL_RWops* rw = SDL_RWFromConstMem(music_bytes_.data(), static_cast<int>(music_bytes_.size()));
        music_ = rw ? Mix_LoadMUSType_RW(rw, MUS_NONE, SDL_TRUE) : nullptr;
        if (!music_) {
            sdl::report_once("music", std::string("music ") + kMusic + " cannot be played (" + Mix_GetError() + ")");
            return;
        }
        Mix_VolumeMusic(MIX_MAX_VOLUME / 4);
        Mix_FadeInMusic(music_, -1, 3000);
    }
    std::unordered_map<std::string, Mix_Chunk*> chunks_;

    static int mixer_channel(int channel) { return channel >= 1 && channel < kChannels ? channel : -1; }

    Mix_Chunk* chunk(const std::string& file) {
        const std::string key = resource_root() + "|" + file;
        if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
        namespace fs = std::filesystem;
        std::error_code ec;
        std::string found;
        for (const std::string& name : {file, "assets/sounds/" + file,
                                        "assets/sounds/" + fs::path(file).filename().string()}) {
            const std::string full = resource_path(name);
            if (!file.empty() && fs::is_regular_file(full, ec)) {
                found = full;
                break;
            }
        }
        Mix_Chunk* c = nullptr;
        if (found.empty()) {
            sdl::report_once("sound:" + key, "missing sound " + file + ": silent");
        } else if (open_) {
            // Read whole and named by the game's name for it, never the
            // machine's path, as the pictures are; one that cannot be read
            // (short of descriptors among others) is silent.
            try {
                const std::string bytes = read_regular_file(found, kMaxSoundBytes);
                c = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
                if (!c) sdl::report_once("sound:" + key, "error: cannot read sound " + file + ": " + Mix_GetError());
            } catch (const FileError& e) {
                sdl::report_once("sound:" + key, "error: cannot read sound " + file + ": " + e.what() + ": silent");
            }
        }
        chunks_[key] = c;
        return c;
    }
};

}  // namespace

std::shared_ptr<AudioBackend> make_mixer_audio() { return std::make_shared<MixerAudio>(); }

}  // namespace plat
