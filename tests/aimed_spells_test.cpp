// A spell lands on the visitor the player sees at the place tapped. Level
// 10's third wave, four wardens held in room 3: warden 3 aimed at, and over
// him (drawn after him, in his box) whatever the row puts there. A body or
// one not drawn (a climber faded out on the stairs) lets the tap through to
// the one under it; a living visitor drawn on top is a fair target, held or
// not; the panels drawn over the castle (the visitors' bar, the eyes of
// evil) take the tap themselves. The statistics panel answers a tap the
// same way.
// And the same in play: waves where bodies bunch.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "combat/visitor_health.h"
#include "levels/registry/level_table.h"
#include "rules/visitor_poses.h"
#include "shell/level_shared_library.h"
#include "state/sound_keys.h"
#include "support/level_controller_shared_library.h"
#include "support/scenario_shared_library.h"
#include "tests/support/level10_fixture.h"

namespace castle::testing {
namespace aimed_spells_test {

constexpr int kWave = 3, kRoom = 3, kAimed = 3, kOver = 4;
constexpr int kWrath = 1, kShock = 2, kParalyze = 3;
constexpr int kDeathSpike = 6;

enum class Over {
    nothing,
    body,           // warden 4 fallen over him
    unseen,         // warden 4 faded out over him, as on the stairs
    held,           // warden 4, held by a Paralyze, over him
    living,         // warden 4, bunched with him, drawn over him
    over_a_body,    // he, living, over fallen warden 4
    he_fell,        // he lies there himself, nothing under him
    he_is_unseen,   // he is faded out himself, nothing under him
    bar,            // he stands under the visitors' bar, between its entries
    bar_entry,      // he stands under warden 2's entry in the bar
    eyes,           // he stands under the eyes of evil
};

struct AimRow {
    const char* name;
    Over over;
    int spell;                // the spell tapped on the spell's button
    std::vector<int> struck;  // who lost health; none: nothing spent, no sound
    int panel;                // whose panel a tap there opens with no spell aimed (0: none)
};
void PrintTo(const AimRow& r, std::ostream* os) { *os << r.name; }

const AimRow kRows[] = {
    {"NothingOverHim", Over::nothing, kWrath, {kAimed}, kAimed},
    {"ABodyLetsTheTapThrough", Over::body, kWrath, {kAimed}, kAimed},
    {"AnUnseenClimberLetsTheTapThrough", Over::unseen, kWrath, {kAimed}, kAimed},
    // Of two living, the one on top: struck, and his the panel.
    {"AHeldVisitorOnTopIsStruck", Over::held, kWrath, {kOver}, kOver},
    {"TheBunchedOneOnTopIsStruck", Over::living, kWrath, {kOver}, kOver},
    {"HeIsStruckOverABody", Over::over_a_body, kWrath, {kAimed}, kAimed},
    {"ABodyAloneTakesNoSpell", Over::he_fell, kWrath, {}, kAimed},
    {"OneUnseenTakesNoSpell", Over::he_is_unseen, kWrath, {}, 0},
    {"TheVisitorsBarTakesTheTap", Over::bar, kWrath, {}, 0},
    {"AnEntryInTheBarCastsNothing", Over::bar_entry, kWrath, {}, 2},
    {"TheEyesOfEvilTakeTheTap", Over::eyes, kWrath, {}, 0},
    // The shock runs through the room's visitors the player sees.
    {"AShockPassesTheUnseen", Over::unseen, kShock, {1, 2, kAimed}, kAimed},
    {"AShockThroughTheRoomPassesTheBody", Over::body, kShock, {1, 2, kAimed}, kAimed},
};

class AimedSpells : public Level10Test, public ::testing::WithParamInterface<AimRow> {
protected:
    std::shared_ptr<LevelSharedLibrary> library() {
        return plat::load_module<LevelSharedLibrary>(LevelSharedLibrary::kModule);
    }
    static std::shared_ptr<LevelControllerSharedLibrary> magic() {
        return plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
    }
    static std::shared_ptr<ScenarioSharedLibrary> visitors() {
        return plat::load_module<ScenarioSharedLibrary>(ScenarioSharedLibrary::kModule);
    }

    // The place tapped: the middle of the aimed warden's box.
    double x_ = 0, y_ = 0;

    // The wardens held in room 3, warden 1 striking (so the magic answers)
    // and warden 2 apart; warden 3 aimed at, and over him what the row says.
    void stand(Over over) {
        auto& s = gs();
        // Played from the amulet phase: the controls the player has seen
        // are gone, as in play.
        enter_and_place_amulets(6, 19, 18);
        s.wave_number = kWave - 1;
        start();
        run_ms(1400);
        tap_skip();
        ASSERT_TRUE(run_until([] { return gs().blood_harvest_start && !gs().screen_fader; }));
        ASSERT_EQ(s.enemy_number, 4);
        put_in(kRoom, {1, 2, 3, 4}, 1);
        const double mid = screen::room_centre_x(kRoom);
        s.enemy[1]->x = mid - 60;
        s.enemy[2]->x = mid + 60;
        s.enemy[kAimed]->x = s.enemy[kOver]->x = mid;
        poses().show(1, Seq::Attack);
        s.magic_blood = 500;
        tap(library()->magic_button());
        plat::step_frame();
        ASSERT_TRUE(magic()->player_magic().magic_window_open()) << "the magic did not answer";
        ASSERT_TRUE(magic()->player_magic().spell_button(kWrath)) << "the spells did not open";

        const auto fall = [&](int i) {
            s.enemy_currentHP[i] = 0.0;
            ASSERT_TRUE(run_until([i] { return is_dead(i); }, 2000)) << "warden " << i << " never fell";
            plat::step_frames(3);
        };
        const Ref& aimed = s.enemy[kAimed];
        const Ref& other = s.enemy[kOver];
        switch (over) {
        case Over::nothing:
            other->x = mid + 220;
            break;
        case Over::body:
            fall(kOver);
            other->to_front();
            break;
        case Over::unseen:
            other->alpha = 0;
            other->to_front();
            break;
        case Over::held:
            other->to_front();
            aim_and_tap(kParalyze, aimed->x, aimed->y);
            ASSERT_TRUE(poses().held(kOver)) << "the Paralyze did not hold warden 4";
            break;
        case Over::living:
            other->to_front();
            break;
        case Over::over_a_body:
            fall(kOver);
            aimed->to_front();
            break;
        case Over::he_fell:
            other->x = mid + 220;
            fall(kAimed);
            break;
        case Over::he_is_unseen:
            other->x = mid + 220;
            aimed->alpha = 0;
            break;
        case Over::bar:
        case Over::bar_entry: {
            // Where no visitor walks: set there to see which of the two a
            // tap reaches. Between entries 1 and 2, or on entry 2.
            other->x = mid + 220;
            const Ref& strip = s.ui_bar[1];
            ASSERT_TRUE(strip && strip->alpha > 0) << "the visitors' bar is not shown";
            const Ref& entry = s.enemy_uibar[2];
            ASSERT_TRUE(entry);
            const plat::Bounds one = s.enemy_uibar[1]->bounds(), two = entry->bounds();
            aimed->x = over == Over::bar ? (one.xMax + two.xMin) / 2 : entry->x;
            aimed->y = entry->y + 10;
            break;
        }
        case Over::eyes: {
            other->x = mid + 220;
            const Ref& eyes = s.eyes_of_evil_window;
            ASSERT_TRUE(eyes && eyes->alpha > 0) << "the eyes of evil are not shown";
            aimed->x = eyes->x;
            aimed->y = eyes->y;
            break;
        }
        }
        plat::step_frame();
        const plat::Bounds b = aimed->bounds();
        x_ = (b.xMin + b.xMax) / 2;
        y_ = (b.yMin + b.yMax) / 2;
        if (over == Over::bar_entry) y_ = s.enemy_uibar[2]->y;
        if (over == Over::bar || over == Over::bar_entry) {
            const plat::Bounds bar = s.ui_bar[1]->bounds();
            ASSERT_TRUE(x_ > bar.xMin && x_ < bar.xMax && y_ > bar.yMin && y_ < bar.yMax) << "the tap is not on the bar";
        }
    }

    // The spell's button, then a tap at (x, y).
    void aim_and_tap(int spell, double x, double y) {
        tap(magic()->player_magic().spell_button(spell));
        ASSERT_TRUE(gs().magic_enabler[1 + spell]) << "spell " << spell << " was not chosen";
        plat::inject_tap(x, y);
        plat::step_frame();
    }
};

std::vector<std::string> spell_sounds(const std::vector<plat::SoundEvent>& log) {
    std::vector<std::string> out;
    for (const plat::SoundEvent& e : log)
        if (e.sound == sounds::kWrath || e.sound == sounds::kShock || e.sound == sounds::kParalyze)
            out.push_back(e.sound);
    return out;
}

TEST_P(AimedSpells, TheSpellStrikesWhomThePlayerSeesThere) {
    const AimRow& row = GetParam();
    auto& s = gs();
    stand(row.over);
    if (HasFatalFailure()) return;
    std::array<double, 5> before{};
    for (int i = 1; i <= 4; ++i) before[static_cast<size_t>(i)] = s.enemy_currentHP[i].value_or(0);
    const double blood = s.magic_blood;
    plat::take_sound_log();
    aim_and_tap(row.spell, x_, y_);
    if (HasFatalFailure()) return;

    std::vector<int> struck;
    for (int i = 1; i <= 4; ++i)
        if (s.enemy_currentHP[i].value_or(0) < before[static_cast<size_t>(i)]) struck.push_back(i);
    EXPECT_EQ(struck, row.struck);
    const bool cast = !row.struck.empty();
    EXPECT_DOUBLE_EQ(blood - s.magic_blood, cast ? s.magic_blood_cost[row.spell] : 0.0);
    const char* sound = row.spell == kWrath ? sounds::kWrath : sounds::kShock;
    EXPECT_EQ(spell_sounds(plat::take_sound_log()), cast ? std::vector<std::string>{sound} : std::vector<std::string>{});
    // A tap that struck nobody leaves the spell chosen, for the next.
    EXPECT_EQ(s.magic_enabler[1 + row.spell], !cast);
}

TEST_P(AimedSpells, ThePanelIsOfWhomThePlayerSeesThere) {
    const AimRow& row = GetParam();
    stand(row.over);
    if (HasFatalFailure()) return;
    visitors()->close_panel();
    plat::inject_tap(x_, y_);
    plat::step_frame();
    EXPECT_EQ(visitors()->stat_panel() ? visitors()->stat_panel_visitor() : 0, row.panel);
}

INSTANTIATE_TEST_SUITE_P(Taps, AimedSpells, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- in play

// Waves played with Wrath cast again and again, as a player does: on the
// weakest now and then (bodies come of it), and a tap at every place where
// a body or one faded out is drawn over every living visitor there. Each
// such tap strikes the one the player sees at the place: the top-most drawn
// living visitor whose box holds it.
struct PlayedRow {
    int level, wave;
    void (*register_level)();
    uint64_t seed;
    int n;
    std::vector<std::pair<int, int>> traps;  // kind, room: what they strike first, which opens the magic
};
void PrintTo(const PlayedRow& r, std::ostream* os) { *os << "level " << r.level << " wave " << r.wave; }

const PlayedRow kPlayed[] = {
    // Four wardens, bunched in a room as they fall.
    {10, 3, &register_level<10>, 1, 4, {}},
    // Six priests in two groups, walking past their dead.
    {17, 1, &register_level<17>, 1, 6, {{kDeathSpike, 7}}},
};

class AimedInPlay : public LevelTest<void, void>, public ::testing::WithParamInterface<PlayedRow> {
protected:
    AimedInPlay() : LevelTest(GetParam().level, GetParam().seed, GetParam().register_level, 900000) {}
};

bool within(const plat::Bounds& b, double x, double y) { return b.xMin < x && x < b.xMax && b.yMin < y && y < b.yMax; }

// What the screen shows over the castle there: a panel, or the magic's controls.
bool under_controls(double x, double y) {
    const auto& s = gs();
    const auto lib = plat::load_module<LevelSharedLibrary>(LevelSharedLibrary::kModule);
    for (const Ref* o : {&s.ui_bar[1], &s.ui_bar[2], &s.eyes_of_evil_window, &lib->magic_button()})
        if (*o && (*o)->visible && (*o)->alpha > 0 && within((*o)->bounds(), x, y)) return true;
    return false;
}

TEST_P(AimedInPlay, EveryTapStrikesTheOneSeenThere) {
    const PlayedRow& row = GetParam();
    auto& s = gs();
    own_progress();
    enter_and_place_amulets(6, 19, 18);
    s.gold = 20000;
    for (const auto& [kind, room] : row.traps) build(kind, room);
    s.wave_number = row.wave - 1;
    auto lib = plat::load_module<LevelControllerSharedLibrary>(LevelControllerSharedLibrary::kModule);
    double next_kill = 0, next_check = 0;
    int bodies = 0;
    std::string fault;
    play_skipped(900000, [&] {
        s.magic_blood = 999;
        // The priests heal nobody: what a tap took from a visitor's health
        // tells who it struck.
        for (int i = 1; i <= row.n; ++i) s.enemy_currentMP[i] = 0.0;
        if (!lib->player_magic().magic_window_open() || !fault.empty()) return;
        if (s.ui_bar[2] && s.ui_bar[2]->alpha == 0) {
            plat::inject_tap(W / 22, H / 1.1);  // the magic panel
            plat::step_frame();
        }
        const Ref& wrath = lib->player_magic().spell_button(kWrath);
        if (!wrath) return;
        if (!s.magic_enabler[1 + kWrath]) tap(wrath);
        const double now = plat::now_ms();
        // A place where one not seen (a body, one faded out) is drawn over
        // every living one the player sees there, and one lies under it.
        std::map<const plat::Obj*, int> order;
        const auto drawn_at = [&](int i) { return order[s.enemy[i].get()]; };
        const auto seen = [&](int i) { return is_alive(i) && s.enemy[i]->alpha > 0; };
        // Of the visitors whose box holds the place, the top-most of those
        // `counts`, or 0.
        const auto top_at = [&](double x, double y, auto counts) {
            int top = 0;
            for (int i = 1; i <= row.n; ++i)
                if (s.enemy[i] && s.enemy[i]->visible && counts(i) && within(s.enemy[i]->bounds(), x, y) &&
                    (!top || drawn_at(i) > drawn_at(top)))
                    top = i;
            return top;
        };
        double x = 0, y = 0;
        int top = 0, cover = 0;
        for (int a = 1; a <= row.n && !top && now >= next_check; ++a) {
            if (!s.enemy[a] || !seen(a)) continue;
            for (int b = 1; b <= row.n && !top; ++b) {
                if (b == a || !s.enemy[b] || !s.enemy[b]->visible || seen(b)) continue;
                const plat::Bounds p = s.enemy[a]->bounds(), q = s.enemy[b]->bounds();
                const plat::Bounds both{std::max(p.xMin, q.xMin), std::min(p.xMax, q.xMax), std::max(p.yMin, q.yMin),
                                        std::min(p.yMax, q.yMax)};
                if (both.xMax - both.xMin < 4 || both.yMax - both.yMin < 4) continue;
                x = (both.xMin + both.xMax) / 2;
                y = (both.yMin + both.yMax) / 2;
                if (under_controls(x, y)) continue;
                if (order.empty())
                    plat::walk_tree(plat::stage(), [&](plat::Obj& o, double, double) { order.emplace(&o, order.size()); });
                cover = top_at(x, y, [](int) { return true; });
                if (seen(cover)) continue;
                top = top_at(x, y, seen);
            }
        }
        if (top) {
            if (is_dead(cover)) ++bodies;
            std::array<double, 7> before{};
            for (int i = 1; i <= row.n; ++i) before[static_cast<size_t>(i)] = s.enemy_currentHP[i].value_or(0);
            plat::inject_tap(x, y);
            plat::step_frame();
            std::vector<int> struck;
            for (int i = 1; i <= row.n; ++i)
                if (s.enemy_currentHP[i].value_or(0) < before[static_cast<size_t>(i)]) struck.push_back(i);
            if (struck != std::vector<int>{top})
                fault = "at " + std::to_string(now) + " ms a tap at " + std::to_string(x) + ", " + std::to_string(y) +
                        " on visitor " + std::to_string(top) + " under " + std::to_string(cover) + " struck " +
                        std::to_string(struck.size()) +
                        (struck.empty() ? "" : ", the first " + std::to_string(struck[0]));
            next_check = now + 500;
            return;
        }
        // The weakest struck now and then: bodies come of it.
        if (now < next_kill) return;
        next_kill = now + 2500;
        int aim = 0;
        for (int i : living_of(row.n))
            if (seen(i) && (!aim || health_of(i) < health_of(aim))) aim = i;
        if (!aim) return;
        const plat::Bounds b = s.enemy[aim]->bounds();
        plat::inject_tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
        plat::step_frame();
    });
    EXPECT_EQ(fault, "");
    EXPECT_GE(bodies, 3) << "a body lay over a living visitor too seldom";
}

INSTANTIATE_TEST_SUITE_P(Waves, AimedInPlay, ::testing::ValuesIn(kPlayed));

}  // namespace aimed_spells_test
}  // namespace castle::testing


