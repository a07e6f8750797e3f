// The art set and the sounds: levels 1 and 10 played headless, won and
// lost, with traps, monsters, amulets and spells, while every image drawn
// and every sound played is noted; each must be a file of the generated set,
// and a sheet's file must have the size its sheet declares.
// CASTLE_ART_REPORT=DIR writes what each play loaded as JSON, to check the
// generator against.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#ifdef CASTLE_HAVE_WINDOW
#include "platform/sdl/window.h"
#endif
#include "support/level_controller_shared_library.h"
#include "shell/level_shared_library.h"
#include "tests/support/level10_fixture.h"
#include "tests/support/level1_fixture.h"

namespace castle::testing {
namespace art_set_test {

namespace fs = std::filesystem;

constexpr const char* kGameOver = "assets/graphics/gameplay/game_over.jpg";

// What the game asked for: images with their sheets, and sound keys.
struct Loads {
    struct Image {
        int frame_w = 0, frame_h = 0, frames = 0, sheet_w = 0, sheet_h = 0;
        double w = 0, h = 0;
        std::string label;
    };
    std::map<std::string, Image> images;
    std::set<std::string> sounds;

    void note(const plat::Obj& o) {
        const plat::SheetRef& sheet = o.kind == plat::Kind::Button && o.button.sheet ? o.button.sheet : o.sheet;
        const std::string& path = sheet ? sheet->path : o.image;
        if (path.empty() || o.kind == plat::Kind::Text || o.kind == plat::Kind::Rect) return;
        Image& i = images[path];
        if (sheet) {
            i.frame_w = sheet->frame_width;
            i.frame_h = sheet->frame_height;
            i.frames = sheet->frame_count;
            i.sheet_w = sheet->sheet_width;
            i.sheet_h = sheet->sheet_height;
        }
        i.w = std::max(i.w, o.width());
        i.h = std::max(i.h, o.height());
        if (o.kind == plat::Kind::Button) i.label = o.button.label;
    }
    void take_sounds() {
        for (const plat::SoundEvent& e : plat::take_sound_log())
            if (!e.sound.empty()) sounds.insert(e.sound);
    }
};

// Width and height from a PNG's header; {0, 0} if it is no PNG.
std::pair<int, int> png_size(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24] = {};
    if (!in.read(reinterpret_cast<char*>(h), sizeof h) || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return {0, 0};
    auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
    return {be(16), be(20)};
}

Loads& loads() {
    static Loads l;
    return l;
}

// Every image and sound noted is in the set.
void check_set(const Loads& l) {
    const fs::path root = plat::resource_root();
    std::set<std::string> missing;
    for (const auto& [path, i] : l.images) {
        const fs::path file = root / path;
        if (!fs::is_regular_file(file)) {
            missing.insert(path);
            continue;
        }
        if (i.sheet_w > 0 && file.extension() == ".png") {
            EXPECT_EQ(png_size(file), std::make_pair(i.sheet_w, i.sheet_h)) << path << " is not the sheet's size";
        }
    }
    for (const std::string& key : l.sounds) {
        const auto it = gs().sfx.find(key);
        if (it == gs().sfx.end() || !fs::is_regular_file(root / "assets/sounds" / it->second))
            missing.insert("sound " + key);
    }
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
    // Every sound of the table, played or not.
    for (const auto& [key, file] : gs().sfx) EXPECT_TRUE(fs::is_regular_file(root / "assets/sounds" / file)) << key;
    EXPECT_GT(l.images.size(), 25u) << "the play drew too little to judge the set";
}

// The loads as JSON, for the generator's author.
void report(const Loads& l, const std::string& dir) {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [path, i] : l.images)
        j[path] = {{"frame", {i.frame_w, i.frame_h, i.frames}}, {"sheet", {i.sheet_w, i.sheet_h}},
                   {"shown", {i.w, i.h}}, {"label", i.label}};
    j["sounds"] = l.sounds;
    const auto* t = ::testing::UnitTest::GetInstance()->current_test_info();
    std::ofstream(dir + "/" + t->test_suite_name() + "." + t->name() + ".json") << j.dump(1) << "\n";
}

// Every frame the tree is looked over, so nothing drawn goes unnoticed.
template <class Base>
class Recorded : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        loads() = {};
        plat::add_frame_listener([] {
            plat::walk_tree(plat::stage(), [](plat::Obj& o, double, double) { loads().note(o); });
            loads().take_sounds();
        });
    }
    void TearDown() override {
        loads().take_sounds();
        check_set(loads());
        if (const char* dir = std::getenv("CASTLE_ART_REPORT")) report(loads(), dir);
        Base::TearDown();
    }
    std::shared_ptr<LevelControllerSharedLibrary> lib() {
        return plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
    }
    // The wave started from the build phase, its intro skipped, the magic
    // panel opened and, with `wrath`, wrath cast twice a second on a
    // visitor, until the wave ends.
    void play_wave(bool wrath, double limit_ms = 400000) {
        auto& s = gs();
        this->tap(this->menu()->start_button);
        ASSERT_EQ(s.game_state, Phase::LevelRunning);
        ASSERT_TRUE(this->run_until([] { return gs().skip_button && gs().skip_button->alpha >= 1; }, 5000));
        plat::step_frame();
        this->tap(s.skip_button);
        this->run_until([] { return !gs().screen_fader; });
        plat::inject_tap(layout::W / 22, layout::H / 1.1);  // the magic panel
        plat::step_frame();
        double next_cast = 0;
        const double end = plat::now_ms() + limit_ms;
        while (s.game_state == Phase::LevelRunning && plat::now_ms() < end) {
            plat::step_frame();
            const bool can_cast = lib()->player_magic().magic_window_open() && s.magic_blood >= s.magic_blood_cost[1];
            if (wrath && can_cast && plat::now_ms() >= next_cast) {
                next_cast = plat::now_ms() + 500;
                for (int i = 1; i <= 6; ++i) {
                    const Ref v = s.enemy[i];
                    if (!v || !lib()->player_magic().spell_button(1)) continue;
                    this->tap(lib()->player_magic().spell_button(1));
                    plat::inject_tap(v->x, v->y - 24);
                    plat::step_frame();
                    break;
                }
            }
        }
    }
    // The result window's button, then the next build phase.
    void continue_after_result() {
        this->run_ms(500);
        plat::inject_tap(layout::W / 2, layout::H / 2 + 140);
        plat::step_frames(3);
    }
    // The trap dialog of a worn trap: a repair; then again, recycle's
    // question, and cancel.
    void open_trap_dialog() {
        auto& s = gs();
        s.magic_unbreak_unlocked = true;
        int slot = 1;
        // Above the ground floor: there the hidden magic panel takes the taps.
        auto worn = [&](int i) {
            return s.trap[i].image && s.trap_healthbar_frame[i] && layout::floor_of(s.trap[i].room_number) >= 2;
        };
        while (slot < 20 && !worn(slot)) ++slot;
        ASSERT_TRUE(worn(slot)) << "no trap in sight has a bar";
        s.trap_currentHP[slot] = 1.0;
        this->tap(s.trap[slot].image);
        ASSERT_TRUE(s.confirmation_button[2]);
        this->tap(s.confirmation_button[2]);  // repair
        this->run_ms(1500);
        this->tap(s.trap[slot].image);
        ASSERT_TRUE(s.confirmation_button[1]);
        this->tap(s.confirmation_button[1]);  // recycle?
        this->run_ms(300);
        ASSERT_TRUE(s.confirmation_button[2]);
        this->tap(s.confirmation_button[2]);  // no
        this->run_ms(300);
    }
    // The info panels of a trap of each portrait sheet and of a monster.
    void open_info_panels() {
        auto m = this->menu();
        this->tap(m->build_button_closed_look());
        for (int k : {1, 8}) {
            this->tap(m->trap_card(k, 1));
            this->tap(m->action_button(2));
            this->run_ms(300);
            EXPECT_TRUE(m->trap_portrait_image()) << "trap " << k;
            this->tap(m->action_button(3));
        }
        this->tap(m->build_button_open_look());
        this->tap(m->summon_button_closed_look());
        this->tap(m->monster_card(2, 1));
        this->tap(m->action_button(2));
        this->run_ms(300);
        EXPECT_TRUE(m->monster_portrait_image());
        this->tap(m->action_button(3));
        this->tap(m->summon_button_open_look());
    }
    // Monster k placed in the room, then the placement given up.
    void preview_monster(int k, int room) {
        auto m = this->menu();
        if (!m->summon_button_open_look()->visible) this->tap(m->summon_button_closed_look());
        this->tap(m->monster_card(k, 1));
        this->tap(m->action_button(1));
        this->tap_room(room);
        EXPECT_TRUE(gs().monster.sprite) << "monster " << k;
        this->tap(m->action_button(4));
        this->run_ms(300);
    }
    // The intro skipped, then nothing done until the game-over picture is in
    // and tapped.
    void play_to_game_over() {
        this->run_ms(1500);
        this->tap_skip();
        ASSERT_TRUE(this->run_until([] { return gs().game_state != Phase::LevelRunning; }, 600000));
        ASSERT_EQ(gs().game_state, Phase::GameOver);
        ASSERT_TRUE(this->run_until([] { return loads().images.count(kGameOver) > 0; }, 20000));
        this->run_ms(4000);
        plat::inject_tap(layout::W / 2, layout::H / 2);
        plat::step_frames(3);
    }
};

using Level1Art = Recorded<Level1Test>;
using Level10Art = Recorded<Level10Test>;

// Won: amulets, a trap of every kind, the imp, four waves, the trap dialog
// and the info panels.
TEST_F(Level1Art, AWonLevel) {
    auto& s = gs();
    enter_level(1);
    plat::step_frame();
    place_amulets(2, 18, 19);
    s.gold = 1e6;
    s.magic_blood = 1e4;
    open_info_panels();
    // Killing traps first on the way, so that the kills leave their bodies.
    const int traps[][2] = {{1, 4}, {4, 6}, {8, 7}, {2, 8}, {5, 10}, {9, 11}, {7, 12}, {6, 13}, {3, 14}, {10, 15}};
    for (const auto& t : traps) {
        build(t[0], t[1]);
        ASSERT_TRUE(s.room_container[t[1]]) << "trap " << t[0];
    }
    summon(1, 9);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(::testing::Message() << "wave " << k);
        if (k == 2) open_trap_dialog();
        play_wave(false);
        ASSERT_EQ(s.game_state, Phase::WaveResult);
        continue_after_result();
    }
}

// Lost: wave 3 walks through an empty castle to the lord.
TEST_F(Level1Art, ALostLevel) {
    enter_level(1);
    plat::step_frame();
    place_amulets(17, 18, 19);
    summon(4, 1);
    gs().wave_number = 2;
    tap(menu()->start_button);
    play_to_game_over();
}

TEST_F(Level10Art, AWonLevel) {
    auto& s = gs();
    enter_and_place_amulets(4, 7, 12);
    s.gold = 1e6;
    s.magic_blood = 1e4;
    build(6, 8);
    summon(1, 6);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(::testing::Message() << "wave " << k);
        if (k == 3) {
            build(6, 4);
            build(1, 11);
        }
        if (!s.monster.sprite) summon(k == 2 ? 2 : 6, 6);
        play_wave(k >= 3);
        ASSERT_EQ(s.game_state, Phase::WaveResult);
        continue_after_result();
    }
}

TEST_F(Level10Art, ALostLevel) {
    auto& s = gs();
    enter_and_place_amulets(4, 7, 12);
    for (int k : {2, 3, 5}) preview_monster(k, 6);
    tap(menu()->summon_button_open_look());
    s.wave_number = 3;
    start();
    play_to_game_over();
}

#ifdef CASTLE_HAVE_WINDOW
// The sound files hold WAV data under the table's .ogg names: the mixer tells
// the format by content, so every one of them must load and play.
TEST(ArtSounds, TheMixerReadsEverySoundOfTheTable) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    plat::reset();
    reset_game_state();
    for (const auto& [key, file] : gs().sfx) plat::preload_sound(key, file);
    plat::set_audio_backend(plat::make_mixer_audio());
    ::testing::internal::CaptureStderr();
    for (const auto& [key, file] : gs().sfx) plat::play_sound(key);
    const std::string err = ::testing::internal::GetCapturedStderr();
    plat::set_audio_backend(nullptr);
    plat::reset();
    EXPECT_EQ(err.find("sound"), std::string::npos) << err;
}
#endif

}  // namespace
}  // namespace castle::testing
