// Wave 3's handlers as the families' data: group 1's pair and group 2's
// lone soldier while apart, the three once joined, and the meeting with
// its talks, the quarrel among them.
#include "levels/level_16/level_16_wave_3.h"

#include "levels/level_16/level_16_scenario.h"
#include "levels/level_16/level_16_wave_3_lines.h"
#include "support/trap_creation_and_collision.h"
#include "support/visitor_rules.h"

namespace castle::level_16 {

namespace {

using namespace family;
using script::Anim;
namespace l = level_16_lines::w3;
constexpr double kWrap = 240;

// One line of a chain whose cast is {a, b, the dead}, chosen by who lies
// dead: the words and the speaker differ with the comrade lost.
Beat by_the_dead(std::array<Beat, 4> lines) {
    return own([lines](const std::shared_ptr<Episode>& e) {
        const int dead = e->visitor(3);
        return script::seq(steps_of({lines[static_cast<size_t>(dead >= 1 && dead <= 3 ? dead : 3)]}, e));
    });
}

// Group 1 or the three: an ordinary trap shows after `wait` and works a
// second later; the timers in role `slot`'s slot.
Chain ordinary(double wait = 1000, int slot = 0) {
    return {door(), pause(wait, slot), reveal(), pause(1000, slot), trap_room(), strike()};
}
Chain harvest(bool first, int slot = 0) {
    Chain c = {door(), pause(1000, slot), strike()};
    if (first) c.push_back(harvest_seen());
    return c;
}
// A soldier alone at a trap says nothing.
TrapChains silent_alone(double later_wait = 1000) {
    return {ordinary(), ordinary(later_wait), harvest(true), harvest(false)};
}

// The game over of these members of a group: their shouts, every sprite
// to the front; the gold behind the destroyed room only for the three.
GameOverSpec lost_by(std::vector<int> members, int group, bool gold_background) {
    GameOverSpec g;
    for (int i : members) g.shout[static_cast<size_t>(i)] = said(l::kGameOver[static_cast<size_t>(i - 1)]);
    g.members = std::move(members);
    g.group = group;
    g.gold_background = gold_background;
    g.dead_to_front = true;
    return g;
}

// ---------------------------------------------------------------- group 1 apart: the leader and the kid

PairWaveData group1() {
    PairWaveData w;
    // Whoever died on the way to the object is out of the scene: a lone
    // survivor goes on alone.
    w.trap_reaction.approach = pair_approach();
    w.trap_reaction.approach.recount_at_lure = true;
    w.amulet.approach = w.trap_reaction.approach;

    auto& r = w.trap_reaction;
    // Alone, the kid takes his time over a trap he has seen before.
    r.lone[1] = silent_alone();
    r.lone[2] = silent_alone(3500);
    auto& pair = r.by_count[2];
    pair[kFirstOrdinary] = {door(),  line(1, said(l::kTrappedFool)), line(2, said(l::kStammer)),
                            reveal(), pause(),                        line(1, said(l::kHitTheHeart)),
                            trap_room(), strike()};
    pair[kLaterOrdinary] = ordinary();
    pair[kFirstHarvest] = {line(1, said(l::kLookFool)), line(2, said(l::kMoan)), door(),
                           line(1, said(l::kCursedTrapped)), strike(), harvest_seen()};
    pair[kLaterHarvest] = {door(), pause(), pause(), strike()};

    auto& t = w.trap_conclusion;
    // Both alive: no word, on at once (the first such end marks the wave's).
    t.both_talk = true;
    t.mourning[1] = {.kneel = true,
                     .stress_increase = true,
                     .lines = {line(1, said(l::kHisBrother))},
                     .facing = Resume::partner_unless_turn_room};
    t.mourning[2] = {.kneel = true, .stress_increase = true, .lines = {line(1, said(l::kDenial))}, .facing = Resume::room};

    auto& a = w.amulet;
    for (int s : {1, 2}) a.lone[static_cast<size_t>(s)] = {Chain{attack()}, Chain{attack()}};
    a.by_count[2] = {Chain{line(1, said(l::kGoad), 3500, 0, kWrap), line(2, said(l::kYesSir)), attack()},
                     Chain{attack()}};

    auto& ac = w.amulet_conclusion;
    ac.both_talk = false;
    ac.lone_by_service = true;
    ac.ease = true;
    ac.mourning[1] = {.kneel = true, .lines = {line(1, said(l::kDreadBrother), 2000)},
                      .facing = Resume::partner_unless_turn_room};
    ac.mourning[2] = {.kneel = true, .lines = {line(1, said(l::kShortCry), 2000)}, .facing = Resume::keep};

    auto& m = w.monster_alarm;
    m.members = {1, 2};
    m.cry[1] = said(l::kCries[0]);
    m.cry[2] = said(l::kCries[1]);
    m.pose[1] = "standby";
    m.pose[2] = "standby";
    // The monster busy with the elder brother is not sent at them.
    m.guard_group = 2;

    auto& mc = w.monster_conclusion;
    mc.n = 2;
    mc.lone_stands = true;
    mc.pair_talk = {line(1, said(l::kStillInOnePiece), 3500, 1, kWrap), line(2, said(l::kYesSirShort), 3500, 1)};
    mc.mourning[1] = {line(1, said(l::kFearBrother))};
    mc.mourning[2] = {line(1, said(l::kShortWail), 4000)};

    w.game_over = lost_by({1, 2}, 1, false);
    return w;
}

// ---------------------------------------------------------------- group 2 apart: the elder brother alone

SingleHandlersSpec group2() {
    SingleHandlersSpec w;
    w.who = 3;
    w.group = 2;
    w.monster_end_stands = true;
    TrapReactionSpec& r = w.trap;
    r.approach.members = {3};
    r.approach.group = 2;
    r.approach.lone_lure_in_own_slot = true;
    r.lone[3] = silent_alone();

    w.amulet.approach.members = {3};
    w.amulet.approach.group = 2;
    w.amulet.lone[3] = {Chain{attack()}, Chain{attack()}};

    w.alarm.members = {3};
    w.alarm.group = 2;
    w.alarm.cry[3] = said(l::kCries[2]);
    w.alarm.pose[3] = "standby";
    w.alarm.cry_ms = 1500;

    w.monster_end = {line(1, said(l::kCloseOne))};

    w.game_over = lost_by({3}, 2, false);
    return w;
}

// ---------------------------------------------------------------- the three, joined

TrioWaveData joined() {
    TrioWaveData w;
    ApproachSpec three;
    three.members = {1, 2, 3};
    three.group_anim = Anim::walk;
    three.recount_at_lure = true;

    auto& r = w.trap_reaction;
    r.approach = three;
    for (size_t s = 1; s <= 3; ++s) r.lone[s] = silent_alone();
    // Two: a first trap's timers in the partner's slot, a later one's in
    // the leader's; a harvest leaves the group's record alone.
    auto& pair = r.by_count[2];
    pair[kFirstOrdinary] = ordinary(1000, 2);
    pair[kLaterOrdinary] = ordinary();
    pair[kFirstHarvest] = {door(), pause(1000, 2), strike()};
    pair[kLaterHarvest] = {door(), pause(), strike()};
    // Three: the kid steps back in from beyond the far side.
    auto& trio = r.by_count[3];
    trio[kFirstOrdinary] = {door(), line(1, said(l::kAlarm)), reveal(), pause(), step_in(2), trap_room(), strike()};
    trio[kLaterOrdinary] = {door(), pause(), reveal(), pause(), step_in(2), trap_room(), strike()};
    trio[kFirstHarvest] = {door(), pause(), harvest_seen(), step_in(2, Anim::keep), trap_room(), strike()};
    trio[kLaterHarvest] = {door(), pause(), step_in(2, Anim::keep), trap_room(), strike()};

    // Laments: the lone survivor (cast {s, d1, d2}); two survivors (cast
    // {a, b, the dead}), the line by the comrade lost, in b's slot.
    auto laments = [](TrioConclusionSpec& c, const char* alone_1, const char* alone_2, const char* alone_3,
                      const char* dead_1, const char* dead_2, const char* dead_3) {
        c.lone_mourning[1] = {line(1, said(alone_1), 3500, 0, kWrap)};
        c.lone_mourning[2] = {line(1, said(alone_2))};
        c.lone_mourning[3] = {line(1, said(alone_3), 3500, 0, kWrap)};
        c.pair_mourning = {by_the_dead({Beat{}, line(1, said(dead_1), 3500, 2), line(2, said(dead_2), 3500, 2),
                                        line(2, said(dead_3), 3500, 2)})};
    };
    auto& t = w.trap_conclusion;
    laments(t, l::kGloryMine, l::kWailBrother, l::kFailedHim, l::kLeaderDead, l::kMyFault, l::kWailBrother);
    // The three's first trap end: they stand a while, wordless.
    t.trio_first = {pause(3500, 1)};

    auto& a = w.amulet;
    a.approach = three;
    a.approach.standby_at_lure[3] = true;
    a.approach.trigger_delay[3] = 1000;
    for (int s = 1; s <= 3; ++s) a.lone[static_cast<size_t>(s)] = {Chain{attack()}, Chain{attack()}};
    a.by_count[2] = {Chain{attack()}, Chain{attack()}};
    a.by_count[3] = {Chain{line(1, said(l::kAmuletThere), 3500, 1, kWrap), step_in(2), attack()},
                     Chain{step_in(2), attack()}};

    auto& ac = w.amulet_conclusion;
    ac.ease = true;
    laments(ac, l::kAmuletCredit, l::kAmuletCry, l::kAmuletSorry, l::kAmuletLeaderDead, l::kAmuletFailed,
            l::kAmuletBrother);

    auto& m = w.monster_alarm;
    m.members = {1, 2, 3};
    for (size_t i = 1; i <= 3; ++i) m.cry[i] = said(l::kCries[i - 1]);
    m.pose[2] = "standby";
    m.pose[3] = "standby";

    auto& mc = w.monster_conclusion;
    mc.n = 3;
    mc.lone_stands = true;
    mc.trio_talk = {line(1, said(l::kTaunt), 2000, 1)};
    // The walker's slot holds the line, whoever says it.
    mc.pair_talk = {by_the_dead({Beat{}, line(1, said(l::kLeaderDead), 3500, 1), line(2, said(l::kMyFault), 3500, 1),
                                 line(2, said(l::kWailBrother), 3500, 1)})};

    w.game_over = lost_by({1, 2, 3}, 1, true);
    return w;
}

// ---------------------------------------------------------------- the quarrel

// The elder brother learns the kid is dead and the leader scorns him: the
// elder strikes, the leader strikes back, and both fall. Nobody is handed
// back; the deaths and the wave's end do the rest.
Chain scripted_quarrel() {
    const std::array<int, 9> speaker = {3, 1, 3, 1, 3, 1, 3, 1, 3};
    const std::array<int, 9> slot = {3, 1, 1, 1, 1, 1, 1, 1, 1};
    const std::array<double, 9> wrap = {0, 0, kWrap, 0, kWrap, kWrap, kWrap, kWrap, 0};
    Chain c;
    for (size_t k = 0; k < 9; ++k)
        c.push_back(line(speaker[k], said(l::kQuarrel[k]), k == 8 ? 1000 : 3500, slot[k], wrap[k]));
    auto blow = [](int striker) {
        return own([striker](const std::shared_ptr<Episode>&) {
            return script::act([striker] {
                auto& s = gs();
                if (striker == 3)
                    for (int k = 1; k <= 3; ++k) s.amulet_ammo_collision[k] = false;
                show_sequence(s.enemy[striker], "attack");
            });
        });
    };
    auto sound = [](int striker) {
        const auto& s = gs();
        if (s.enemy_attack_sfx[striker] && plat::sound_known(*s.enemy_attack_sfx[striker]))
            plat::play_sound(*s.enemy_attack_sfx[striker]);
    };
    auto blood = [](int i) {
        plat::load_module<TrapCreationAndCollision>(TrapCreationAndCollision::kModule)->create_blood_particle(i);
    };
    c.push_back(blow(3));
    c.push_back(pause(700, 1));
    c.push_back(own([blood, sound](const std::shared_ptr<Episode>&) {
        return script::act([blood, sound] {
            blood(1);
            sound(3);
            show_sequence(gs().enemy[3], "standby");
        });
    }));
    c.push_back(line(1, said(l::kStruck), 2000, 1));
    c.push_back(blow(1));
    c.push_back(pause(700, 1));
    c.push_back(own([blood, sound](const std::shared_ptr<Episode>&) {
        return script::act([blood, sound] {
            sound(1);
            blood(3);
            gs().enemy_currentHP[1] = 0.0;
            gs().enemy_currentHP[3] = 0.0;
        });
    }));
    return c;
}

// ---------------------------------------------------------------- the meeting

JoinSpec join() {
    JoinSpec j;
    j.group1 = {1, 2};
    j.group2 = {3};
    j.runner_faces_meeting = true;
    // The kid drops to his knees by his brother.
    j.kneels_on_arrival[2] = true;
    // Each line's timer in the slot its place in the talk gives it.
    auto talk = [](std::initializer_list<int> speakers, std::initializer_list<int> slots, const auto& words,
                   std::initializer_list<double> wraps) {
        Chain c;
        auto sp = speakers.begin();
        auto sl = slots.begin();
        auto wr = wraps.begin();
        for (const char* w : words) c.push_back(line(*sp++, said(w), 3500, *sl++, *wr++));
        return c;
    };
    j.by_pattern = {
        {"AAA", talk({2, 3, 2, 3, 1}, {2, 2, 3, 2, 2}, l::kReunion, {0, 0, 0, 0, kWrap})},
        {"DAA", talk({2, 3, 2, 3, 2, 3}, {2, 2, 3, 2, 2, 3}, l::kReunionNoLeader, {0, 0, 0, kWrap, kWrap, kWrap})},
        // With the leader alive he has his say before they go on.
        {"AAD", {line(2, said(l::kLament), 3500, 2), line(1, said(l::kUrgeOn), 3500, 1, kWrap)}},
        {"DAD", {line(2, said(l::kLament), 3500, 2)}},
        {"ADA", scripted_quarrel(), false},
        {"ADD", {line(1, said(l::kLeaderAlone), 3500, 1, kWrap)}},
    };
    return j;
}

TwoOneWaveData make_wave_3() {
    TwoOneWaveData w;
    w.joined = joined();
    w.group1 = group1();
    w.group2 = group2();
    w.locked_door[1] = {.members = {1, 2}, .line = said(l::kNoise), .wrap = kWrap};
    w.locked_door[2] = {.members = {3}, .line = said(l::kShutDoor)};
    w.join = join();
    CrazyBattleSpec& c = w.crazy_battle;
    c.group1 = {1, 2};
    c.cry[1] = said(l::kCrazyChallenge);
    c.cry[2] = said(l::kCrazyFright);
    c.cry_wrap[2] = kWrap;
    c.gather = {2};
    return w;
}

}  // namespace

const TwoOneWaveData& wave_3() {
    static const TwoOneWaveData w = make_wave_3();
    return w;
}

SplitWaveConfig wave_3_config() {
    std::array<std::string, 6> last_words{};
    for (size_t k = 0; k < l::kLastWords.size(); ++k) last_words[k] = l::kLastWords[k];
    return controller_split_2_1(3, last_words, Level16Scenario::kModule);
}

SplitWaveHandlers wave_3_handlers(const std::shared_ptr<GameOverScreen>& screen) {
    const TwoOneWaveData* d = &wave_3();
    SplitWaveHandlers h;
    h.by_side[kJoined] = trio_wave_handlers(d->joined, screen);
    h.by_side[kGroup1] = handlers_single_2(d->group1, screen);
    h.by_side[kGroup2] = handlers_single_1(d->group2, screen);
    for (size_t g = 1; g <= 2; ++g) h.locked_door[g] = [d, g] { locked_door(d->locked_door[g]); };
    h.join = [d](int speaker) { family::join(d->join, speaker); };
    h.crazy_battle = [d] { crazy_battle(d->crazy_battle); };
    return h;
}

void wave_3_monster_battle(int group) {
    const TwoOneWaveData& w = wave_3();
    if (group == 0) trio_monster_battle(w.joined);
    else if (group == 1) single_2_monster_battle(w.group1);
    else if (group == 2) single_monster_alarm(w.group2);
}

}  // namespace castle::level_16
