// Visitors at the amulets: blows, missiles, spells and healing; the spell
// effects themselves.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

#include "combat/amulet_collision.h"
#include "combat/amulet_records.h"
#include "combat/enemy_skill_controller.h"
#include "support/amulet_pass.h"
#include "support/monster_fight.h"
#include "support/combat_fixture.h"
#include "movement/groups.h"
#include "rules/visitor_poses.h"

namespace castle {
namespace combat_test {

// The amulet stands 60 x 80 at (640, 400): box x 610..670, y 360..440,
// so blows must reach its hit height 400.
constexpr double kAx = 640, kAy = 400;

class AmuletHits : public test::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        amulet = place_amulet(1, kAx, kAy);
        hits = plat::load_module<AmuletCollision>(AmuletCollision::kModule);
        for (int k = 1; k <= 3; ++k) amulet_healthbar(k).health = 1000;
    }

    // Visitor i, a hand fighter with a knife standing at the amulet.
    Ref fighter(int i, double atk = 150, double x = kAx, double y = kAy) {
        const auto s = static_cast<size_t>(i);
        Ref v = make_visitor(i, sequences->type_a_sequenceData, x, y);
        gs().enemy_weapon_type[s] = WeaponKind::Melee;
        gs().enemy_attack_sfx[s] = "attack_knife";
        gs().enemy_ATK[s] = atk;
        groups::assign(s, 1);
        return v;
    }

    Ref shooter(int i, double atk = 90) {
        const auto s = static_cast<size_t>(i);
        Ref v = make_visitor(i, sequences->type_b_sequenceData, 300, kAy);
        gs().enemy_weapon_type[s] = WeaponKind::Ranged;
        gs().enemy_attack_sfx[s] = "attack_bow";
        gs().enemy_ATK[s] = atk;
        groups::assign(s, 1);
        return v;
    }

    // A missile whose box spans x0..x1 and y0..y1.
    Ref missile(int i, double x0, double x1, double y0 = kAy - 5, double y1 = kAy + 5) {
        Ref m = plat::new_rect(view, (x0 + x1) / 2, (y0 + y1) / 2, x1 - x0, y1 - y0);
        gs().enemy_ammo[static_cast<size_t>(i)] = m;
        return m;
    }

    void hit(int k, int i) {
        const plat::Bounds box = gs().enemy[static_cast<size_t>(i)]->bounds();
        int broke = 0;
        if (k == 1) broke = hits->amulet_of_destruction_collision(i, box);
        if (k == 2) broke = hits->amulet_of_prosperity_collision(i, box);
        if (k == 3) broke = hits->amulet_of_madness_collision(i, box);
        // As the amulet controller does: the group that broke it is drawn.
        if (broke) groups::amulet_drew(broke);
    }

    // The amulet controller's call, every frame, for the listed visitors.
    void every_frame(std::vector<int> visitors, int k = 1) {
        plat::add_frame_listener([this, visitors, k] {
            for (int i : visitors) hit(k, i);
        });
    }

    // Holds a visitor on one frame of a sequence.
    static void pose(const Ref& v, const std::string& seq, int frame) {
        for (int i = 1; i <= 6; ++i)
            if (gs().enemy[i] == v) poses().show_still(i, parse_word<Seq>(seq), frame);
    }

    double health(int k = 1) { return *amulet_healthbar(k).health; }

    Ref amulet;
    std::shared_ptr<AmuletCollision> hits;
};

TEST_F(AmuletHits, MeleeBlowLandsOncePerPassAtFrameNine) {
    Ref v = fighter(1);
    poses().show(1, Seq::Attack);
    std::vector<int> hit_frames;
    double last = health();
    every_frame({1});
    plat::add_frame_listener([&] {
        if (health() != last) {
            hit_frames.push_back(v->frame());
            EXPECT_EQ(count_of(plat::Kind::Emitter), 1) << "a burst at each blow";
            last = health();
        }
    });
    plat::run_for_ms(1000);
    EXPECT_EQ(health(), 850);
    EXPECT_EQ(sounds_played(), std::vector<std::string>{"attack_knife"});
    plat::run_for_ms(1000);
    EXPECT_EQ(health(), 700) << "the next pass's frame 1 armed the switch again";
    EXPECT_EQ(hit_frames, (std::vector<int>{9, 9}));
    EXPECT_EQ(sounds_played(), std::vector<std::string>{"attack_knife"});
}

TEST_F(AmuletHits, BlowBrokenOffBeforeFrameNineDoesNotLand) {
    fighter(1);
    poses().show(1, Seq::Attack);
    every_frame({1});
    plat::run_for_ms(700);
    poses().show(1, Seq::Standby);
    plat::run_for_ms(2000);
    EXPECT_EQ(health(), 1000);
    EXPECT_TRUE(sounds_played().empty());
}

TEST_F(AmuletHits, HealthFloorsAtZeroAndRaisesTheHittersGroup) {
    struct Case {
        double health, blow, left;
        bool flag;
    };
    for (const Case c : {Case{1000, 150, 850, false}, Case{100, 100, 0, true}, Case{80, 150, 0, true},
                         Case{0, 150, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.health) + " - " + std::to_string(c.blow));
        SetUp();
        Ref v = fighter(1, c.blow);
        groups::assign(1, 2);
        amulet_healthbar(1).health = c.health;
        pose(v, "attack", 9);
        hit(1, 1);
        EXPECT_EQ(health(), c.left);
        EXPECT_EQ(gs().amulet_group_id[2], c.flag);
        EXPECT_FALSE(gs().amulet_group_id[1]);
    }
}

TEST_F(AmuletHits, BlowMustReachTheAmulet) {
    struct Case {
        const char* where;
        double x, y;
        bool lands;
    };
    // The visitor's 56 x 56 box against the amulet's 610..670 and height 400.
    const Case cases[] = {
        {"in front", kAx, kAy, true},          {"touching the left edge", 610 - 28, kAy, true},
        {"beside, left", 610 - 29, kAy, false}, {"beside, right", 670 + 29, kAy, false},
        {"above the hit height", kAx, 400 - 29, false}, {"below it", kAx, 400 + 29, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        SetUp();
        Ref v = fighter(1, 150, c.x, c.y);
        pose(v, "attack", 9);
        hit(1, 1);
        EXPECT_EQ(health(), c.lands ? 850 : 1000);
    }
}

TEST_F(AmuletHits, EachAmuletHasItsOwnHealthAndSwitches) {
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        SetUp();
        rooms->amulet[1] = Ref{};
        place_amulet(k, kAx, kAy);
        Ref v = fighter(1);
        pose(v, "attack", 9);
        for (int other = 1; other <= 3; ++other)
            if (other != k) hit(other, 1);  // other amulets are not placed
        hit(k, 1);
        for (int j = 1; j <= 3; ++j) {
            EXPECT_EQ(health(j), j == k ? 850 : 1000) << j;
            EXPECT_EQ(amulet_immunity_switch(j)[1], j == k) << j;
        }
    }
}

TEST_F(AmuletHits, EachVisitorHasItsOwnSwitch) {
    Ref a = fighter(1, 100), b = fighter(2, 30);
    pose(a, "attack", 9);
    pose(b, "attack", 9);
    hit(1, 1);
    hit(1, 2);
    hit(1, 1);
    hit(1, 2);
    EXPECT_EQ(health(), 870) << "one blow each";
    pose(a, "attack", 1);
    hit(1, 1);
    pose(a, "attack", 9);
    hit(1, 1);
    hit(1, 2);
    EXPECT_EQ(health(), 770) << "only visitor 1 started a new blow";
}

TEST_F(AmuletHits, SwitchesStartArmedAtLevelLoad) {
    // Left spent by the last level, and one never written at all: both arm.
    for (int k = 1; k <= 3; ++k) amulet_immunity_switch(k).fill(true);
    plat::discard_module(AmuletCollision::kModule);
    hits = plat::load_module<AmuletCollision>(AmuletCollision::kModule);
    for (int k = 1; k <= 3; ++k)
        for (bool spent : amulet_immunity_switch(k)) EXPECT_FALSE(spent) << k;
    Ref v = fighter(1);
    pose(v, "attack", 9);
    hit(1, 1);
    EXPECT_EQ(health(), 850) << "the first blow counts at once";
}

// The pass keeps the room placer and the hit module it found while the
// loaded modules stay as they are: reloaded, it reads the new ones, even
// with the old ones still held somewhere.
TEST_F(AmuletHits, ThePassReadsTheRoomPlacerLoadedNow) {
    MonsterFight fight;
    AmuletPass pass{fight};
    Ref v = fighter(1);
    pose(v, "attack", 9);
    pass.amulet_controller(visitors_1_to(1));
    EXPECT_EQ(health(), 850);

    const auto old_rooms = rooms;
    const auto old_hits = hits;
    plat::discard_module(RoomselectorCheck::kModule);
    plat::discard_module(AmuletCollision::kModule);
    rooms = plat::load_module<RoomselectorCheck>(RoomselectorCheck::kModule);
    place_amulet(1, kAx + 400, kAy);  // the new placer's, out of the fighter's reach
    pose(v, "attack", 1);
    pass.amulet_controller(visitors_1_to(1));
    pose(v, "attack", 9);
    pass.amulet_controller(visitors_1_to(1));
    EXPECT_EQ(health(), 850) << "the old placer's amulet, in reach, is no longer asked";

    v->x = kAx + 400;
    pose(v, "attack", 1);
    pass.amulet_controller(visitors_1_to(1));
    pose(v, "attack", 9);
    pass.amulet_controller(visitors_1_to(1));
    EXPECT_EQ(health(), 700) << "the new one is";
    EXPECT_TRUE(old_rooms->amulet[1]) << "the old placer still holds its own";
}

TEST_F(AmuletHits, MissileWithinReachHitsAndIsRemoved) {
    Ref v = shooter(1);
    pose(v, "attack", 4);
    Ref m = missile(1, 520, 580);  // ends 30 left of the amulet's 610
    hit(1, 1);
    EXPECT_EQ(health(), 910);
    EXPECT_TRUE(amulet_immunity_switch(1)[1]);
    EXPECT_FALSE(m);
    EXPECT_FALSE(gs().enemy_ammo[1]);
    EXPECT_EQ(count_of(plat::Kind::Emitter), 1);
    EXPECT_TRUE(sounds_played().empty()) << "a missile's hit plays no sound here";

    // The next missile counts only once a new shot (frame 10) armed it.
    missile(1, 600, 620);
    hit(1, 1);
    EXPECT_EQ(health(), 910);
    pose(v, "attack", 10);
    hit(1, 1);
    EXPECT_EQ(health(), 820);
}

// The amulets' pass looses the shooters' missiles as well as testing them.
// A shooter shoots once a swing wherever he stands: at the amulet's edge his
// missile hits as it is loosed, while his shot's frame shows for several game
// frames; from afar his missile still flies when his next swing starts.
struct ShotRow {
    std::string name;
    double off;  // how far left of the amulet's middle he stands
    int seen;    // missiles seen in flight between the game frames, in three swings
    int hits;    // in three swings
};

void PrintTo(const ShotRow& r, std::ostream* os) { *os << r.name; }

class ShooterAtAnAmulet : public AmuletHits, public ::testing::WithParamInterface<ShotRow> {
protected:
    // Shooter 1, `off` left of the amulet and facing it, in "attack" from
    // its first frame; the pass runs every game frame after `before`.
    Ref start_shooting(double off, std::function<void()> before = {}) {
        Ref v = shooter(1);
        v->x = kAx - off;
        v->y = kAy + 18;  // his missile flies at the amulet's hit height
        v->set_sequence("attack");
        v->play();
        plat::add_frame_listener([this, v, before] {
            if (before) before();
            pass.amulet_controller(visitors_1_to(1));
            const Ref& shot = gs().enemy_ammo[1];
            if (shot && !(shot == last_shot)) {
                last_shot = shot;
                loosed.push_back(v->frame());
            }
            if (health() != last_health) hit_frames.push_back(v->frame());
            last_health = health();
        });
        return v;
    }

    MonsterFight fight;
    AmuletPass pass{fight};
    Ref last_shot;
    std::vector<int> loosed, hit_frames;  // the shooter's frame at each
    double last_health = 1000;
};

TEST_P(ShooterAtAnAmulet, ShootsOnceASwing) {
    const ShotRow& r = GetParam();
    start_shooting(r.off);
    plat::run_for_ms(3000);
    EXPECT_EQ(loosed, std::vector<int>(static_cast<size_t>(r.seen), 10)) << "loosed on the shot's frame";
    EXPECT_EQ(hit_frames.size(), static_cast<size_t>(r.hits));
    EXPECT_EQ(health(), 1000 - 90 * r.hits) << "a shot of 90 a hit";
}

INSTANTIATE_TEST_SUITE_P(
    Shots, ShooterAtAnAmulet,
    ::testing::Values(ShotRow{"at_its_edge", 80, 0, 3},
                      // His missile reaches it on a later look at the shot's frame.
                      ShotRow{"a_step_off", 130, 3, 3},
                      // It reaches it only once his shot's frame is over, which no
                      // longer arms his switch: only his first missile counts.
                      ShotRow{"across_the_room", 300, 3, 1}),
    [](const auto& info) { return info.param.name; });

TEST_F(ShooterAtAnAmulet, AShotHeldBackByAMissileInFlightIsLoosedOnceItIsGone) {
    // A missile of his still flies (out of the amulet's reach) at the first
    // look at his shot's frame, and is gone at the next.
    Ref stray;
    bool seeded = false;
    Ref v;
    v = start_shooting(80, [&] {
        if (stray) plat::remove(stray);
        if (seeded || !v || v->frame() != 10) return;
        seeded = true;
        stray = plat::new_rect(view, 100, kAy, 18, 3);
        gs().enemy_ammo[1] = stray;
    });
    plat::run_for_ms(1000);
    ASSERT_TRUE(seeded);
    EXPECT_EQ(hit_frames, std::vector<int>{10}) << "his own, once the stray is gone";
    EXPECT_EQ(health(), 910);
}

TEST_F(AmuletHits, MissileOutOfReachMisses) {
    struct Case {
        const char* where;
        double x0, x1, y0, y1;
    };
    const Case cases[] = {
        {"61 left of the amulet", 480, 549, kAy - 5, kAy + 5},
        {"61 right of it", 731, 760, kAy - 5, kAy + 5},
        {"above the hit height", 620, 660, 350, 395},
        {"below it", 620, 660, 405, 430},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        SetUp();
        shooter(1);
        Ref m = missile(1, c.x0, c.x1, c.y0, c.y1);
        hit(1, 1);
        EXPECT_EQ(health(), 1000);
        EXPECT_TRUE(m);
    }
}

TEST_F(AmuletHits, WeaponDecidesThePath) {
    // A hand fighter's stray missile does nothing; a shooter's "skill" casts
    // nothing.
    Ref f = fighter(1);
    pose(f, "standby", 1);
    Ref m = missile(1, 620, 660);
    hit(1, 1);
    EXPECT_TRUE(m);
    EXPECT_EQ(health(), 1000);

    Ref s = shooter(2);
    s->x = kAx;
    gs().enemy_skill_type[2] = "fire";
    gs().enemy_skill_type_num[2] = 1;
    gs().enemy_skill_damage[2] = 300;
    pose(s, "attack", 1);  // the ranged table has no "skill": stand on frame 1
    hit(1, 2);
    EXPECT_FALSE(gs().enemy_skill_fx[2]);
    EXPECT_EQ(health(), 1000);
}

TEST_F(AmuletHits, AttackSpellCastsOnceWhileItsEffectShows) {
    Ref v = make_visitor(1, sequences->type_c_sequenceData, kAx, kAy, 100);
    gs().enemy_weapon_type[1] = WeaponKind::Melee;
    gs().enemy_skill_type[1] = "lightning";
    gs().enemy_skill_type_num[1] = 3;
    gs().enemy_skill_damage[1] = 200;
    gs().enemy_currentMP[1] = 100;
    gs().enemy_skill_MP_cost[3] = 20;
    groups::assign(1, 1);
    pose(v, "skill", 1);
    hit(1, 1);
    EXPECT_EQ(health(), 800);
    EXPECT_EQ(gs().enemy_currentMP[1], 80);
    const Ref fx = gs().enemy_skill_fx[1];
    ASSERT_TRUE(fx);
    EXPECT_DOUBLE_EQ(fx->x, kAx);
    EXPECT_DOUBLE_EQ(fx->y, kAy - 20);
    EXPECT_EQ(sounds_played(), std::vector<std::string>{"sfx41"});
    EXPECT_EQ(count_of(plat::Kind::Emitter), 0) << "spells show their own effect";

    every_frame({1});
    plat::run_for_ms(500);
    EXPECT_EQ(health(), 800) << "no new spell while the effect shows";
    plat::run_for_ms(600);
    EXPECT_FALSE(fx);
    EXPECT_EQ(health(), 600) << "the held cast frame casts again once the effect is gone";
}

TEST_F(AmuletHits, HealingSpellHealsTheCasterUpToItsMaximum) {
    for (double before : {850.0, 500.0}) {
        SCOPED_TRACE(before);
        SetUp();
        Ref v = make_visitor(1, sequences->type_c_sequenceData, kAx + 10, kAy + 5, 100);
        gs().enemy_weapon_type[1] = WeaponKind::Melee;
        gs().enemy_skill_type[1] = "healing";
        gs().enemy_skill_type_num[1] = 4;
        gs().enemy_skill_damage[1] = 0.3;
        gs().enemy_healthpointmax[1] = 1000;
        gs().enemy_currentHP[1] = before;
        pose(v, "skill", 1);
        hit(1, 1);
        EXPECT_DOUBLE_EQ(*gs().enemy_currentHP[1], before == 850 ? 1000 : 800);
        EXPECT_EQ(health(), 1000) << "the amulet is not touched";
        ASSERT_TRUE(gs().enemy_skill_fx[1]);
        EXPECT_DOUBLE_EQ(gs().enemy_skill_fx[1]->x, kAx + 10) << "shown on the caster";
        EXPECT_DOUBLE_EQ(gs().enemy_skill_fx[1]->y, kAy + 5);
        EXPECT_EQ(sounds_played(), std::vector<std::string>{"sfx32"});
    }
}

TEST_F(AmuletHits, BurstEndsWhenItsEmissionIsOver) {
    Ref v = fighter(1);
    pose(v, "attack", 9);
    hit(1, 1);
    ASSERT_EQ(count_of(plat::Kind::Emitter), 1);
    const auto& p = hits->particle_params();
    const double life_ms = (p["duration"].get<double>() + p["particleLifespan"].get<double>() +
                            p["particleLifespanVariance"].get<double>()) * 1000;
    EXPECT_GT(life_ms, 0);
    EXPECT_LT(life_ms, 1000) << "a short burst";
    plat::run_for_ms(life_ms + 2 * plat::kFrameMs);
    EXPECT_EQ(count_of(plat::Kind::Emitter), 0);
}

// A particle file that is missing or not emitter parameters is reported by
// name, and hits still wear the amulet down, without a burst.
TEST_F(AmuletHits, BadParticleFileIsNamedAndHitsStillCount) {
    char dir[] = "/tmp/castle_combat_XXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    const std::string root = dir;
    std::filesystem::create_directories(root + "/assets");
    const std::string saved = plat::resource_root();
    struct Case {
        const char* what;
        const char* content;  // nullptr: no file
    };
    for (const Case c : {Case{"missing", nullptr}, Case{"not JSON", "{ \"duration\": 0.1,"},
                         Case{"not an object", "[1, 2, 3]"}}) {
        SCOPED_TRACE(c.what);
        SetUp();
        const std::string file = root + "/assets/particle_hit_y.json";
        std::remove(file.c_str());
        if (c.content) std::ofstream(file) << c.content;
        plat::set_resource_root(root);
        plat::discard_module(AmuletCollision::kModule);
        ::testing::internal::CaptureStderr();
        hits = plat::load_module<AmuletCollision>(AmuletCollision::kModule);
        const std::string err = ::testing::internal::GetCapturedStderr();
        plat::set_resource_root(saved);
        EXPECT_NE(hits->particle_error().find("particle_hit_y.json"), std::string::npos) << hits->particle_error();
        EXPECT_NE(err.find("particle_hit_y.json"), std::string::npos) << err;

        Ref v = fighter(1);
        pose(v, "attack", 9);
        hit(1, 1);
        EXPECT_EQ(health(), 850);
        EXPECT_EQ(count_of(plat::Kind::Emitter), 0);
        EXPECT_EQ(sounds_played(), std::vector<std::string>{"attack_knife"});
    }
    std::filesystem::remove_all(root);
}

TEST_F(AmuletHits, ShippedParticleFileLoads) {
    EXPECT_EQ(hits->particle_error(), "");
    EXPECT_TRUE(hits->particle_params().is_object());
}

// ---------------------------------------------------------------- spell effects

class SpellEffects : public test::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        skills = plat::load_module<EnemySkillController>(EnemySkillController::kModule);
        make_visitor(3, sequences->type_c_sequenceData, 100, 100, 100);
    }
    std::shared_ptr<EnemySkillController> skills;
};

TEST_F(SpellEffects, EachSpellPlaysItsSoundCostsItsMagicAndShowsOnce) {
    struct Case {
        const char* word;
        size_t number;
        const char* sound;
        const char* sheet;
        int frame_height;
    };
    const Case cases[] = {
        {"fire", 1, "sfx39", "fire.png", 102},           {"ice", 2, "sfx40", "ice.png", 102},
        {"lightning", 3, "sfx41", "lightning.png", 102}, {"healing", 4, "sfx32", "healing_fx2.png", 102},
        {"earth", 5, "sfx42", "earth.png", 102},         {"final_slash", 6, "sfx66", "final_slash.png", 56},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        SetUp();
        gs().enemy_skill_type[3] = c.word;
        gs().enemy_currentMP[3] = 10;  // not enough: the cost is taken in full all the same
        gs().enemy_skill_MP_cost[c.number] = 15 + static_cast<double>(c.number);
        skills->enemy_skill_function(3, 321, 123);
        EXPECT_EQ(sounds_played(), std::vector<std::string>{c.sound});
        EXPECT_DOUBLE_EQ(*gs().enemy_currentMP[3], 10 - 15 - static_cast<double>(c.number));
        const Ref fx = gs().enemy_skill_fx[3];
        ASSERT_TRUE(fx);
        EXPECT_EQ(fx->image, std::string("assets/graphics/gameplay/magic_spritesheets/") + c.sheet);
        EXPECT_EQ(fx->sheet->frame_width, 56);
        EXPECT_EQ(fx->sheet->frame_height, c.frame_height);
        EXPECT_EQ(fx->sheet->frame_count, 20);
        EXPECT_EQ(fx->sheet->sheet_width, 1120);
        EXPECT_EQ(fx->sheet->sheet_height, c.frame_height);
        EXPECT_EQ(fx->sequence(), "enemy_skill_fx");
        EXPECT_EQ(fx->num, 3);
        EXPECT_DOUBLE_EQ(fx->x, 321);
        EXPECT_DOUBLE_EQ(fx->y, 123);
        int last_frame = 0;
        plat::add_frame_listener([&] {
            if (fx) last_frame = fx->shown_frame();
        });
        plat::run_for_ms(950);
        EXPECT_TRUE(fx);
        EXPECT_GE(last_frame, 19);
        plat::run_for_ms(100);
        EXPECT_FALSE(fx) << "gone after its one run of 1000 ms";
        EXPECT_FALSE(gs().enemy_skill_fx[3]);
    }
}

TEST_F(SpellEffects, NoSpellWordDoesNothing) {
    for (const Opt<std::string>& word : {Opt<std::string>{}, Opt<std::string>{"sleep"}}) {
        gs().enemy_skill_type[3] = word;
        gs().enemy_currentMP[3] = 50;
        skills->enemy_skill_function(3, 1, 1);
        EXPECT_TRUE(sounds_played().empty());
        EXPECT_EQ(gs().enemy_currentMP[3], 50);
        EXPECT_FALSE(gs().enemy_skill_fx[3]);
        EXPECT_EQ(count_of(plat::Kind::Sprite), 1) << "only the caster";
    }
}

TEST_F(SpellEffects, EndingEffectLeavesAnotherEffectInTheSharedSlot) {
    gs().enemy_skill_type[3] = "ice";
    skills->enemy_skill_function(3, 50, 50);
    const Ref mine = gs().enemy_skill_fx[3];
    plat::run_for_ms(500);
    // The level puts an effect of its own in the slot meanwhile.
    Ref theirs = plat::new_sprite(view, plat::make_sheet("lesson.png", 56, 102, 20, 1120, 102),
                                  {{.name = "lesson", .start = 1, .count = 20, .time = 5000, .loop_count = 1}});
    gs().enemy_skill_fx[3] = theirs;
    plat::run_for_ms(600);
    EXPECT_FALSE(mine) << "the spent effect is gone from the screen";
    EXPECT_TRUE(theirs);
    EXPECT_EQ(gs().enemy_skill_fx[3], theirs);
}

}  // namespace
}  // namespace castle
