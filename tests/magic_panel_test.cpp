// The player's magic panel: chosen spells cast on tapped visitors, what the
// panel says and lights, and where it stands, over no visitor. Opened
// during a fight and left open when the wave ends, it must neither leave
// its spells on the screen nor, hidden, keep swallowing taps meant for what
// lies under it.
#include <array>
#include <set>
#include <string>
#include <vector>

#include "combat/create_health_bar.h"
#include "support/level_controller_shared_library.h"
#include "shell/level_shared_library.h"
#include "tests/support/level1_fixture.h"
#include "tests/support/case_name.h"
#include "rules/visitor_poses.h"

namespace castle::testing {
namespace magic_panel_test {

class MagicPanel : public Level1Test {
protected:
    std::shared_ptr<LevelSharedLibrary> library() {
        return plat::load_module<LevelSharedLibrary>(LevelSharedLibrary::kModule);
    }
    // The level keeps its controller's library loaded, and the panel with it.
    static PlayerMagic& magic() {
        return plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule)->player_magic();
    }
    // Wave 1's couple held apart in room 3, in the middle of the ground
    // floor; visitor 1 attacks when asked, which opens the magic.
    void fight(bool attack) {
        release_by_skip(1);
        put_in(3, {1, 2}, 1);
        const double mid = screen::room_centre_x(3);
        gs().enemy[1]->x = mid - 45;
        gs().enemy[2]->x = mid + 45;
        if (attack) poses().show(1, Seq::Attack);
        plat::step_frame();
    }
};

bool overlap(const plat::Bounds& a, const plat::Bounds& b) {
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

TEST_F(MagicPanel, LeftOpenAtTheWavesEndItTakesItsSpellsAndItsTapsWithIt) {
    auto& s = gs();
    enter_level(1);
    plat::step_frame();
    place_amulets(17, 18, 19);
    build(2, 4);  // a killer pendulum in room 4, under the panel's place
    ASSERT_EQ(s.room_container[4], TrapKind::KillerPendulum);
    tap(menu()->start_button);
    ASSERT_TRUE(run_until([] { return gs().skip_button && gs().skip_button->alpha >= 1; }, 3000));
    plat::step_frame();
    tap(s.skip_button);

    // The panel opened as soon as a visitor attacks, and left open.
    auto lib = plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
    ASSERT_TRUE(run_until([&] { return lib->player_magic().magic_window_open(); }, 120000)) << "nobody ever attacked";
    tap(library()->magic_button());
    plat::step_frame();
    ASSERT_TRUE(plat::find_named("spell_button[1]")) << "the spells did not open";

    ASSERT_TRUE(run_until([&] { return s.game_state != Phase::LevelRunning; }, 600000));
    ASSERT_EQ(s.game_state, Phase::WaveResult);
    for (int k = 1; k <= 3; ++k)
        EXPECT_FALSE(plat::find_named("spell_button[" + std::to_string(k) + "]")) << "spell " << k << " outlived the wave";
    EXPECT_FALSE(lib->player_magic().spell_button(1));

    run_ms(500);
    tap(library()->result_button());
    ASSERT_EQ(s.game_state, Phase::TrapAndSummonPlacement);
    // The built pendulum still answers its tap: its dialog opens.
    int slot = 0;
    for (int k = 1; k <= 20; ++k)
        if (s.trap[k].image && s.trap[k].trap_name == TrapKind::KillerPendulum) slot = k;
    ASSERT_NE(slot, 0);
    ASSERT_TRUE(s.trap[slot].image);
    tap(s.trap[slot].image);
    EXPECT_TRUE(s.confirmation_window) << "the hidden panel swallowed the tap on the trap";
}

// ---------------------------------------------------------------- the flow of taps

struct FlowCase {
    const char* name;
    std::vector<std::string> taps;  // "magic", "wrath", "shock", "paralyze", "visitor1", "visitor2"
    bool attack;                    // visitor 1 attacks: the magic is open
    double blood;
    std::array<double, 2> taken;      // share of each visitor's maximum health the taps took
    int spent;                        // the spell whose blood went; 0 for none
    std::vector<std::string> marks;   // what the casts showed over the visitors
    const char* status;               // the panel's line of help at the end; "" with the panel away
    int lit;                          // the spell lit at the end; 0 for none
};
void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.name; }

class MagicFlow : public MagicPanel, public ::testing::WithParamInterface<FlowCase> {
protected:
    void tap_named(const std::string& what) {
        static const std::vector<std::string> kSpells = {"wrath", "shock", "paralyze"};
        if (what == "magic") return tap(library()->magic_button());
        if (what.rfind("visitor", 0) == 0) return tap(gs().enemy[static_cast<size_t>(what.back() - '0')]);
        for (size_t k = 0; k < kSpells.size(); ++k)
            if (what == kSpells[k]) return tap(magic().spell_button(static_cast<int>(k) + 1));
        FAIL() << "no tap " << what;
    }
};

TEST_P(MagicFlow, TapsCastTheChosenSpellOnTheTappedVisitor) {
    const auto& c = GetParam();
    fight(c.attack);
    auto& s = gs();
    // The couple of the first wave: 825 and 625 health.
    ASSERT_EQ(s.enemy_healthpointmax[1].value_or(0), 825);
    ASSERT_EQ(s.enemy_healthpointmax[2].value_or(0), 625);
    s.magic_blood = c.blood;
    const std::array<double, 2> before = {*s.enemy_currentHP[1], *s.enemy_currentHP[2]};
    for (const auto& t : c.taps) {
        SCOPED_TRACE(t);
        tap_named(t);
        if (HasFatalFailure()) return;
    }
    for (int i = 1; i <= 2; ++i)
        EXPECT_DOUBLE_EQ(before[i - 1] - *s.enemy_currentHP[i], c.taken[i - 1] * *s.enemy_healthpointmax[i])
            << "visitor " << i;
    EXPECT_DOUBLE_EQ(s.magic_blood, c.blood - (c.spent ? s.magic_blood_cost[c.spent] : 0));
    std::vector<std::string> marks;
    for (const Ref& m : magic().cast_marks())
        if (m) marks.push_back(m->text());
    EXPECT_EQ(marks, c.marks);
    const Ref& status = magic().magic_status();
    EXPECT_EQ(status ? status->text() : "", c.status);
    for (int k = 1; k <= 3; ++k) {
        const Ref& ring = magic().spell_ring(k);
        EXPECT_EQ(ring && ring->visible, c.lit == k) << "spell " << k;
    }
    if (!c.attack) {
        EXPECT_FALSE(magic().spell_button(1)) << "spells with nobody to cast them on";
    }
}

constexpr const char* kChoose = "Choose a spell, then tap a visitor.";

// Wrath takes 0.2 of the health, shock 0.1 of everyone's in the room.
INSTANTIATE_TEST_SUITE_P(
    Taps, MagicFlow,
    ::testing::Values(
        FlowCase{"WrathOnTheTappedVisitor", {"magic", "wrath", "visitor1"}, true, 100, {0.2, 0}, 1, {"-165"}, kChoose, 0},
        FlowCase{"WrathOnTheOtherVisitor", {"magic", "wrath", "visitor2"}, true, 100, {0, 0.2}, 1, {"-125"}, kChoose, 0},
        FlowCase{"ShockThroughTheRoom", {"magic", "shock", "visitor2"}, true, 100, {0.1, 0.1}, 2, {"-83", "-63"},
                 kChoose, 0},
        FlowCase{"ParalyzeHurtsNobody", {"magic", "paralyze", "visitor1"}, true, 100, {0, 0}, 3, {"Paralyzed"},
                 kChoose, 0},
        FlowCase{"TheChosenSpellIsLit", {"magic", "shock"}, true, 100, {0, 0}, 0, {}, "Tap a visitor to cast Shock.",
                 2},
        FlowCase{"AnotherSpellTakesTheLight", {"magic", "wrath", "paralyze"}, true, 100, {0, 0}, 0, {},
                 "Tap a visitor to cast Paralyze.", 3},
        FlowCase{"ChosenAgainIsPutBack", {"magic", "wrath", "wrath", "visitor1"}, true, 100, {0, 0}, 0, {}, kChoose,
                 0},
        FlowCase{"PuttingThePanelAwayDropsTheSpell", {"magic", "wrath", "magic", "visitor1"}, true, 100, {0, 0}, 0,
                 {}, "", 0},
        FlowCase{"TooDearToChoose", {"magic", "wrath", "visitor1"}, true, 5, {0, 0}, 0, {},
                 "Not enough magic blood for a spell.", 0},
        FlowCase{"NobodyToTargetBeforeAnAttack", {"magic"}, false, 100, {0, 0}, 0, {},
                 "No visitor to target until one attacks.", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Under the ground floor the visitors' bars stand over the panel's strip:
// wherever a visitor walks there, a caster's two bars included, nothing is
// drawn over a spell's words or the panel's line of help; a fallen
// visitor's bars go with him.
TEST_F(MagicPanel, NothingCoversASpellsWordsOrTheLineOfHelp) {
    fight(true);
    tap(library()->magic_button());
    ASSERT_TRUE(magic().spell_button(1)) << "the spells did not open";
    auto& s = gs();
    // Visitor 2 with a caster's bars, as the priest has them.
    plat::load_module<CreateHealthBar>(CreateHealthBar::kModule)->create_enemy2_health_bar();
    for (Ref* bar : {&s.enemy_healthbar_frame[2], &s.enemy_healthbar[2], &s.enemy_magicbar_frame[2],
                     &s.enemy_magicbar[2]})
        (*bar)->alpha = 1;
    auto shown = [](plat::Obj& o) {
        for (Ref r = o.ref(); r; r = r->parent())
            if (!r->visible || r->alpha <= 0) return false;
        return true;
    };
    std::set<std::string> faults;
    auto look = [&](const std::string& when) {
        std::vector<Ref> words = {magic().magic_status()};
        for (int k = 1; k <= 3; ++k) words.push_back(magic().spell_label(k));
        for (const Ref& w : words) {
            ASSERT_TRUE(w);
            bool after = false;
            plat::walk_tree(plat::stage(), [&](plat::Obj& o, double, double) {
                if (&o == w.get()) after = true;
                else if (after && o.kind != plat::Kind::Group && shown(o) && overlap(o.bounds(), w->bounds()))
                    faults.insert(std::string(plat::kind_name(o.kind)) + " " + o.name + " over \"" + w->text() + "\" " +
                                  when);
            });
        }
    };
    for (double x = 20; x <= layout::W - 20; x += 10) {
        s.enemy[1]->x = x;
        s.enemy[2]->x = x + 25;
        plat::step_frame();
        look("with visitors at " + plat::format_number(x));
    }
    kill({2});
    plat::step_frame();
    EXPECT_FALSE(s.enemy_healthbar_frame[2]) << "a fallen visitor's bars stay";
    EXPECT_FALSE(s.enemy_magicbar_frame[2]) << "a fallen visitor's bars stay";
    look("after a fall");
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

TEST_F(MagicPanel, EachSpellShowsItsBloodCostOnItsButton) {
    gs().magic_blood_cost[1] = 12;
    gs().magic_blood_cost[2] = 18;
    gs().magic_blood_cost[3] = 33;
    fight(true);
    tap(library()->magic_button());
    const std::array<std::string, 3> words = {"Wrath  12 Blood", "Shock  18 Blood", "Paralyze  33 Blood"};
    for (int k = 1; k <= 3; ++k) {
        ASSERT_TRUE(magic().spell_label(k));
        EXPECT_EQ(magic().spell_label(k)->text(), words[static_cast<size_t>(k - 1)]);
        const plat::Bounds l = magic().spell_label(k)->bounds(), f = magic().spell_button(k)->bounds();
        EXPECT_TRUE(l.xMin >= f.xMin && l.xMax <= f.xMax && l.yMin >= f.yMin && l.yMax <= f.yMax) << "spell " << k;
    }
}

// Shown from the start of a wave to its end, the panel, its spells and the
// magic button leave every living visitor in sight and within a finger's reach.
namespace open_through_a_wave_it_covers_no_visitor {

class MagicPanelOpenThroughAWaveItCoversNoVisitor : public MagicPanel, public ::testing::WithParamInterface<int> {};

TEST_P(MagicPanelOpenThroughAWaveItCoversNoVisitor, Case) {
    int wave = GetParam();
    release_by_skip(wave);
    tap(library()->magic_button());
    auto& s = gs();
    ASSERT_GT(s.ui_bar[2]->alpha, 0);
    int frames = 0, covered = 0;
    while (s.game_state == Phase::LevelRunning && frames < 30 * 240) {
        plat::step_frame();
        ++frames;
        std::vector<Ref> controls = {s.ui_bar[2], library()->magic_button(), magic().magic_status()};
        for (int k = 1; k <= 3; ++k) controls.push_back(magic().spell_button(k));
        std::map<const plat::Obj*, int> drawn;
        plat::walk_tree(plat::stage(), [&](plat::Obj& o, double, double) { drawn.emplace(&o, drawn.size()); });
        for (int i = 1; i <= 6; ++i) {
            if (!is_alive(i) || !s.enemy[i]->visible) continue;
            for (const Ref& c : controls) {
                if (!c || !c->visible || c->alpha <= 0) continue;
                if (overlap(c->bounds(), s.enemy[i]->bounds()) && !covered++)
                    ADD_FAILURE() << "visitor " << i << " at " << s.enemy[i]->x << ", " << s.enemy[i]->y
                                  << " lies under " << (c->name.empty() ? c->image : c->name) << " at frame "
                                  << frames;
                // A ground-floor visitor's bars reach into the panel's
                // strip: they are drawn over it.
                for (const Ref* bar : {&s.enemy_healthbar_frame[i], &s.enemy_healthbar[i],
                                       &s.enemy_magicbar_frame[i], &s.enemy_magicbar[i]})
                    if (*bar && overlap(c->bounds(), (*bar)->bounds()) && drawn[bar->get()] < drawn[c.get()] &&
                        !covered++)
                        ADD_FAILURE() << "visitor " << i << "'s bar lies under "
                                      << (c->name.empty() ? c->image : c->name) << " at frame " << frames;
            }
        }
    }
    EXPECT_GT(frames, 300) << "the wave was over before the visitors walked";
}

INSTANTIATE_TEST_SUITE_P(
    MagicPanel, MagicPanelOpenThroughAWaveItCoversNoVisitor, ::testing::Values(1, 3),
    [](const ::testing::TestParamInfo<int>& info) {
        int wave = info.param;
        return row_name(info, case_name(::testing::Message() << "wave " << wave));
    });

}  // namespace open_through_a_wave_it_covers_no_visitor

}  // namespace
}  // namespace castle::testing
