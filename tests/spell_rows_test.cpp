// The spells, one row each, and each does what its row says. The player's,
// cast by taps: its name on its button, its sound, whom it strikes (the one
// tapped, or every one seen in his room), what it does to each by his own
// measure (a share of his health taken, or a hold of so many ms) and its
// cost. The casters': its sound, and whom it is cast at, by what it does
// (a companion healed, or an amulet struck). And a caster held by the
// player's Paralyze casts nothing until the hold is over.
#include <algorithm>
#include <string>
#include <vector>

#include "combat/amulet_collision.h"
#include "combat/caster_spells.h"
#include "movement/groups.h"
#include "rules/visitor_poses.h"
#include "shell/level_shared_library.h"
#include "shell/roomselector_check.h"
#include "support/level_controller_shared_library.h"
#include "support/player_magic.h"
#include "tests/support/level10_fixture.h"
#include "tests/support/level14_fixture.h"

namespace castle {
// Rows told by their names where a failure prints them.
void PrintTo(const PlayerSpellRow& r, std::ostream* os) { *os << r.name; }
void PrintTo(const CasterSpellRow& r, std::ostream* os) { *os << r.word; }
}  // namespace castle

namespace castle::testing {
namespace spell_rows_test {

std::vector<std::string> played(const std::vector<plat::SoundEvent>& log) {
    std::vector<std::string> out;
    for (const plat::SoundEvent& e : log)
        if (e.op == "play") out.push_back(e.sound);
    return out;
}

// ---------------------------------------------------------------- the player's


// Level 10's third wave: wardens 1, 2 and 3 held in room 3, warden 4 in
// room 4, warden 1 striking so that the magic answers; warden 3 tapped.
class PlayerSpellRows : public Level10Test, public ::testing::WithParamInterface<PlayerSpellRow> {
protected:
    static constexpr int kTapped = 3;

    void stand() {
        auto& s = gs();
        enter_and_place_amulets(6, 19, 18);
        s.wave_number = 2;
        start();
        run_ms(1400);
        tap_skip();
        ASSERT_TRUE(run_until([] { return gs().blood_harvest_start && !gs().screen_fader; }));
        put_in(3, {1, 2, 3}, 1);
        put_in(4, {4}, 1);
        const double mid = screen::room_centre_x(3);
        for (int i = 1; i <= 3; ++i) s.enemy[i]->x = mid + 60 * (i - 2);
        poses().show(1, Seq::Attack);
        s.magic_blood = 500;
        tap(plat::load_module<LevelSharedLibrary>(LevelSharedLibrary::kModule)->magic_button());
        plat::step_frame();
        ASSERT_TRUE(magic()->player_magic().spell_button(1)) << "the spells did not open";
    }
    static std::shared_ptr<LevelControllerSharedLibrary> magic() {
        return plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
    }
};

TEST_P(PlayerSpellRows, EachDoesWhatItsRowSays) {
    const PlayerSpellRow& row = GetParam();
    const int k = number_of(row.spell);
    auto& s = gs();
    stand();
    if (HasFatalFailure()) return;
    // Each his own measure of the spell.
    for (int i = 1; i <= 4; ++i)
        (s.*row.measure)[i] = row.does == SpellDoes::Hurts ? 0.05 * i : 1000.0 * i;
    const Ref& button = magic()->player_magic().spell_button(k);
    EXPECT_EQ(magic()->player_magic().spell_label(k)->text().rfind(row.name, 0), 0u) << "the button's words";
    std::array<double, 5> before{};
    for (int i = 1; i <= 4; ++i) before[static_cast<size_t>(i)] = s.enemy_currentHP[i].value_or(0);
    const double blood = s.magic_blood;
    tap(button);
    plat::take_sound_log();
    const plat::Bounds b = s.enemy[kTapped]->bounds();
    plat::inject_tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    plat::step_frame();

    EXPECT_EQ(played(plat::take_sound_log()), std::vector<std::string>{row.sound});
    EXPECT_DOUBLE_EQ(blood - s.magic_blood, s.magic_blood_cost[k]);
    const std::vector<int> struck = row.reach == SpellReach::Tapped ? std::vector<int>{kTapped} : std::vector<int>{1, 2, 3};
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE("warden " + std::to_string(i));
        const bool hit = std::ranges::find(struck, i) != struck.end();
        const double lost = before[static_cast<size_t>(i)] - s.enemy_currentHP[i].value_or(0);
        if (row.does == SpellDoes::Hurts) {
            EXPECT_DOUBLE_EQ(lost, hit ? 0.05 * i * s.enemy_healthpointmax[i].value_or(0) : 0.0);
            EXPECT_FALSE(poses().held(i));
        } else {
            EXPECT_EQ(lost, 0);
            EXPECT_EQ(poses().held(i), hit);
        }
    }
    if (row.does == SpellDoes::Holds) {
        // Held for his own time, then let go.
        run_ms(1000.0 * kTapped - 100);
        EXPECT_TRUE(poses().held(kTapped));
        run_ms(200);
        EXPECT_FALSE(poses().held(kTapped));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, PlayerSpellRows, ::testing::ValuesIn(kPlayerSpells),
                         [](const auto& info) { return std::string(info.param.name); });

// The rows are the panel's buttons from the left, as the runner names them.
TEST(PlayerSpellTable, TheButtonsInTheGamesCount) {
    const char* names[] = {"Wrath", "Shock", "Paralyze"};
    for (size_t k = 0; k < kPlayerSpells.size(); ++k) {
        EXPECT_EQ(number_of(kPlayerSpells[k].spell), static_cast<int>(k) + 1);
        EXPECT_STREQ(kPlayerSpells[k].name, names[k]);
        EXPECT_EQ(&row_of(kPlayerSpells[k].spell), &kPlayerSpells[k]);
    }
}

// ---------------------------------------------------------------- the casters'


// A caster striking the destruction amulet, a companion of his group at a
// third of his health beside him.
class CasterSpellRows : public ::testing::TestWithParam<CasterSpellRow> {
protected:
    void SetUp() override {
        plat::reset();
        reset_game_state();
        auto& s = gs();
        for (const auto& [key, file] : s.sfx) plat::preload_sound(key, file);
        auto rooms = plat::load_module<RoomselectorCheck>(RoomselectorCheck::kModule);
        amulet = plat::new_image({}, "assets/graphics/gameplay/amulet_destruction.png", 40, 40);
        amulet->x = 500;
        amulet->y = 600;
        rooms->amulet[1] = amulet;
        s.amulet_destruction_healthbar.health = 1000;
        for (int i = 1; i <= 2; ++i) {
            Ref v = plat::new_sprite({}, plat::make_sheet("caster.png", 56, 56, 90, 560, 504),
                                     {{.name = "attack", .start = 1, .count = 10, .time = 1000},
                                      {.name = "skill", .start = 11, .count = 3, .time = 600, .loop_count = 1},
                                      {.name = "standby", .start = 20, .count = 1}});
            v->x = 500 + 10 * i;
            v->y = 600;
            v->set_sequence("attack");
            v->play();
            s.enemy[i] = v;
            s.enemy_status[i] = Status::Attrctd;
            s.enemy_weapon_type[i] = WeaponKind::Melee;
            s.enemy_healthpointmax[i] = 900;
            groups::assign(i, 1);
        }
        s.enemy_currentHP[1] = 900;
        s.enemy_currentHP[2] = 300;
        s.enemy_ATK[1] = 0;  // only the spell wears the amulet here
        s.enemy_magicpointmax[1] = 100;
        s.enemy_currentMP[1] = 100;
        lib = plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
        hits = plat::load_module<AmuletCollision>(AmuletCollision::kModule);
    }
    void TearDown() override {
        plat::reset();
        reset_game_state();
    }
    // What the controller does every frame for the caster.
    void frames(int spell, int n) {
        for (int f = 0; f < n; ++f) {
            lib->enemy_skill_function(1, spell);
            hits->amulet_of_destruction_collision(1, gs().enemy[1]->bounds());
            hits->amulet_of_destruction_collision(2, gs().enemy[2]->bounds());
            plat::step_frame();
        }
    }
    Ref amulet;
    std::shared_ptr<LevelControllerSharedLibrary> lib;
    std::shared_ptr<AmuletCollision> hits;
};

TEST_P(CasterSpellRows, EachIsCastAtWhomItsRowSays) {
    const CasterSpellRow& row = GetParam();
    const int k = number_of(row.spell);
    auto& s = gs();
    s.enemy_skill_type[1] = row.word;
    s.enemy_skill_type_num[1] = k;
    s.enemy_skill_MP_cost[static_cast<size_t>(k)] = 20;
    // A heal's strength is a share of the caster's health; a strike's, what it takes.
    s.enemy_skill_damage[1] = row.does == CasterCast::Heals ? 0.25 : 150;
    plat::take_sound_log();
    frames(k, 30);  // one cast: the next waits its time
    EXPECT_EQ(played(plat::take_sound_log()), std::vector<std::string>{row.sound});
    EXPECT_DOUBLE_EQ(s.enemy_currentMP[1].value_or(0), 80);
    if (row.does == CasterCast::Heals) {
        EXPECT_DOUBLE_EQ(s.enemy_currentHP[2].value_or(0), 300 + 0.25 * 900) << "the companion healed";
        EXPECT_EQ(s.amulet_destruction_healthbar.health, 1000) << "the amulet untouched";
    } else {
        EXPECT_EQ(s.enemy_currentHP[2], 300) << "the companion as he was";
        EXPECT_EQ(s.amulet_destruction_healthbar.health, 850) << "the amulet struck";
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, CasterSpellRows, ::testing::ValuesIn(kCasterSpells),
                         [](const auto& info) { return std::string(info.param.word); });

TEST(CasterSpellTable, TheRowsByNumberAndByWord) {
    for (const CasterSpellRow& row : kCasterSpells) {
        EXPECT_EQ(caster_spell(number_of(row.spell)), &row);
        EXPECT_EQ(caster_spell(std::string_view(row.word)), &row);
    }
    EXPECT_EQ(row_of(CasterSpell::Healing).does, CasterCast::Heals);
    for (const std::optional<int> none : {std::optional<int>{}, std::optional<int>{0}, std::optional<int>{7}})
        EXPECT_FALSE(caster_spell(none));
    EXPECT_FALSE(caster_spell(std::string_view("sleep")));
}

// ---------------------------------------------------------------- a held caster

// Level 14's first wave: the priest (visitor 1) heals his companion
// (visitor 2). Held by the player's Paralyze he heals nobody, and sounds
// nothing: a heal would come from a man standing frozen. Let go, he heals.
class HeldCaster : public Level14Test {};

TEST_F(HeldCaster, HealsNobodyUntilTheHoldIsOver) {
    auto& s = gs();
    release_held(1);
    ASSERT_EQ(s.enemy_skill_type_num[1], number_of(CasterSpell::Healing));
    put_in(3, {1, 2}, 1);
    put_in(4, {3, 4}, 2);
    const double mid = screen::room_centre_x(3);
    s.enemy[1]->x = mid - 45;
    s.enemy[2]->x = mid + 45;
    poses().show(3, Seq::Attack);
    s.magic_blood = 500;
    tap(plat::load_module<LevelSharedLibrary>(LevelSharedLibrary::kModule)->magic_button());
    plat::step_frame();
    auto lib = plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
    ASSERT_TRUE(lib->player_magic().spell_button(number_of(PlayerSpell::Paralyze))) << "the spells did not open";
    tap(lib->player_magic().spell_button(number_of(PlayerSpell::Paralyze)));
    const plat::Bounds b = s.enemy[1]->bounds();
    plat::inject_tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    plat::step_frame();
    ASSERT_TRUE(lib->player_magic().held(1)) << "the priest was not held";

    const double max = s.enemy_healthpointmax[2].value_or(0);
    s.enemy_currentHP[2] = 0.3 * max;
    s.enemy_currentMP[1] = s.enemy_magicpointmax[1];
    plat::take_sound_log();
    // Held to the frame his hold ends, in which he may cast again.
    int frames = 0;
    for (plat::step_frame(); lib->player_magic().held(1); plat::step_frame()) {
        ++frames;
        ASSERT_DOUBLE_EQ(s.enemy_currentHP[2].value_or(0), 0.3 * max) << "healed by a held priest";
        ASSERT_EQ(std::ranges::count(played(plat::take_sound_log()), std::string(sounds::kHealing)), 0);
    }
    EXPECT_GT(frames, 30 * 2) << "held too short a time to tell";
    run_ms(1000);
    EXPECT_GT(s.enemy_currentHP[2].value_or(0), 0.3 * max) << "let go, he heals";
    EXPECT_EQ(std::ranges::count(played(plat::take_sound_log()), std::string(sounds::kHealing)), 1);
}

}  // namespace spell_rows_test
}  // namespace castle::testing
