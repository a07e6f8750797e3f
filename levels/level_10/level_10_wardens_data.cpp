// Waves 3 and 4: four wardens walking as one group, then their head warden
// alone. The wardens' chains are by how many live (role 1 the first living
// member); their conclusions count the dead.
#include "levels/level_10/level_10_handler_data.h"
#include "levels/level_10/level_10_lines.h"

namespace castle::level_10 {

namespace {

using namespace family;
namespace lines = level_10_lines;


// ---------------------------------------------------------------- wave 3

GroupWave make_wave_3() {
    namespace l = lines::w3;
    // The specs below are references into this object, so each assignment fills it directly.
    // Entries that are not assigned keep their defaults.
    GroupWave w;

    TrapReactionSpec& r = w.trap_reaction;
    r.approach = as_one_approach({1, 2, 3, 4});
    // The lure's second is kept in no warden's slot.
    r.approach.lure_ms = 1000;
    r.approach.lure_slot = 0;
    // The index is the number of wardens living, so entries 0 and 1 stay unset; a single survivor
    // is answered from the lone table instead. With wardens 1, 3 and 4 alive the chains come from
    // entry 3.
    for (int k = 2; k <= 4; ++k) {
        auto& chains = r.by_count[static_cast<size_t>(k)];
        // All four chains for this count end the same way, so the ending is built once. It has to
        // be made inside the loop because close_in takes k.
        const Chain strike_heart = concat({close_in(k), {trap_room(), strike()}});
        chains[kFirstOrdinary] = concat({{door(), line(1, said(l::kTrapFirst), kPlainLine),
                                          reveal(), pause(1000, 0)}, strike_heart});
        // A later trap brings no speech: a 1000 ms pause stands where the line was, so there is
        // still a beat between the door and the reveal.
        chains[kLaterOrdinary] = concat({{door(), pause(1000, 0), reveal(), pause(1000, 0)}, strike_heart});
        // In a harvest the line comes before the door, the reverse of an ordinary trap. Only the
        // first harvest has the harvest_seen step; the later chain goes from the door straight to
        // the shared ending.
        chains[kFirstHarvest] = concat({{line(1, said(l::kTrapHarvest), kPlainLine), door(),
                                         harvest_seen()}, strike_heart});
        chains[kLaterHarvest] = concat({{door()}, strike_heart});
    }
    // Here the index is the warden's own number, not a count: entry 3 is for warden 3 as the last
    // one alive. Entry 0 stays unset.
    for (int i = 1; i <= 4; ++i) {
        auto& lone = r.lone[static_cast<size_t>(i)];
        lone[kFirstOrdinary] = {door(), pause(1000, 0), reveal(), pause(1000, 0), trap_room(), strike()};
        // This copies the chain set just above, so it must come after that assignment; placed
        // earlier it would copy an empty chain.
        lone[kLaterOrdinary] = lone[kFirstOrdinary];
        // Alone in a harvest's room he only strikes at what is there.
        lone[kFirstHarvest] = {line(1, said(l::kTrapLoneHarvest), kPlainLine), door(), strike(),
                               harvest_seen()};
        lone[kLaterHarvest] = {door(), strike()};
    }

    // Role 1 the first speaker, role 2 the second; each in its own slot.
    CountingTrapSpec& t = w.trap_conclusion;
    // Role 2 speaks first and role 1 answers. Roles go by who is alive, not by warden number: if
    // warden 1 is dead, role 1 falls to warden 2.
    t.pair_first = {line(2, said(l::kManDown), {.ms = 3500, .slot = 2, .wrap = 0}),
                    line(1, said(l::kDamnIt), {.ms = 3500, .slot = 1, .wrap = 260})};
    // On later traps the order turns round and role 1 opens.
    t.pair_later = {line(1, said(l::kShit), {.ms = 3500, .slot = 1, .wrap = 0}),
                    line(2, said(l::kGoOn), {.ms = 3500, .slot = 2, .wrap = 0})};
    // With one warden left there is only role 1, so a lone chain must not give a line to role 2.
    t.lone_first = {line(1, said(l::kGodPlease), kPlainLine)};
    t.lone_later = {line(1, said(l::kUgh), kPlainLine)};

    AmuletReactionSpec& a = w.amulet;
    a.approach = as_one_approach({1, 2, 3, 4});
    // The amulet has its own approach object, so the lure values set for the trap do not carry
    // over and are given again.
    a.approach.lure_ms = 1000;
    a.approach.lure_slot = 0;
    for (int k = 2; k <= 4; ++k) {
        auto& chains = a.by_count[static_cast<size_t>(k)];
        chains[kFirstAmulet] = concat({{line(1, said(l::kAmuletSmash), kPlainLine)},
                                       close_in(k), {attack()}});
        // The pause replaces the spoken line of the first amulet. Its slot is -1, unlike the 0 in
        // the trap chains.
        chains[kLaterAmulet] = concat({{pause(1000, -1)}, close_in(k), {attack()}});
    }
    // A lone warden has nobody to close in with, so that step is left out. At a later amulet he
    // attacks at once, without the group's 1000 ms wait.
    for (int i = 1; i <= 4; ++i) {
        a.lone[static_cast<size_t>(i)][kFirstAmulet] = {line(1, said(l::kAmuletLone), kPlainLine),
                                                        attack()};
        a.lone[static_cast<size_t>(i)][kLaterAmulet] = {attack()};
    }

    CountingAmuletSpec& ac = w.amulet_conclusion;
    ac.pair_first = {line(2, said(l::kOfficerKilled), {.ms = 3500, .slot = 2, .wrap = 0}),
                     line(1, said(l::kStrengthen), {.ms = 3500, .slot = 1, .wrap = 260})};
    ac.pair_later = {line(1, said(l::kDammit), kPlainLine)};
    ac.lone = {line(1, said(l::kWhatHappened), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap})};

    MonsterAlarmSpec& m = w.monster_alarm;
    m.members = {1, 2, 3, 4};
    // Wardens count from 1 and the array of shouts from 0, hence the i - 1: warden 4 takes
    // kShouts[3]. Entry 0 of cry belongs to nobody.
    for (int i = 1; i <= 4; ++i) m.cry[static_cast<size_t>(i)] = Told(l::kShouts[static_cast<size_t>(i - 1)], 1400, 0);
    // The first warden keeps whatever he was doing; the others stand.
    m.pose = {std::nullopt, std::nullopt, Seq::Standby, Seq::Standby, Seq::Standby};

    CountingMonsterSpec& mc = w.monster_conclusion;
    mc.died_pair = {line(2, said(l::kMenDown), {.ms = 3500, .slot = 2, .wrap = 0}),
                    line(1, said(l::kBastard), {.ms = 3500, .slot = 1, .wrap = 260})};
    mc.died_lone = {line(1, said(l::kWhatNow), kPlainLine)};
    mc.none_pair = {line(2, said(l::kAnimal), {.ms = 3500, .slot = 2, .wrap = 0})};
    // The same text ends a lone warden's later trap, so rewording kUgh changes both places.
    mc.none_lone = {line(1, said(l::kUgh), kPlainLine)};

    GameOverSpec& g = w.game_over;
    g.members = {1, 2, 3, 4};
    // The same shift by one as in the alarm, but each shout is given 1000 ms instead of 1400.
    for (int i = 1; i <= 4; ++i) g.shout[static_cast<size_t>(i)] = Told(l::kGameOver[static_cast<size_t>(i - 1)], 1000, 0);
    g.dead_to_front = true;
    return w;
}

// ---------------------------------------------------------------- wave 4

SingleHandlersSpec make_wave_4() {
    namespace l = lines::w4;
    // Each of the four trap cases is filled in below. There is one visitor, so every line is for
    // role 1 and no chain has a close_in step.
    TrapChains head{};
    head[kFirstOrdinary] = {door(),      line(1, said(l::kTrapFirst), kPlainLine), reveal(),
                            pause(1000, 0), line(1, said(l::kTrapBoast), kPlainLine),
                            trap_room(), strike()};
    head[kLaterOrdinary] = {door(), pause(1000, 0), line(1, said(l::kTrapLater), kPlainLine),
                            reveal(), pause(1000, 0), trap_room(), strike()};
    // harvest_seen comes last here, after the strike, as in wave 3's lone chain; the group's chain
    // has it before closing in.
    head[kFirstHarvest] = {line(1, said(l::kHarvestAsk), kPlainLine),
                           line(1, said(l::kHarvestSins), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap}),
                           door(),
                           line(1, said(l::kHarvestLaugh), kPlainLine),
                           trap_room(),
                           strike(),
                           harvest_seen()};
    head[kLaterHarvest] = {door(), pause(1000, 0), line(1, said(l::kHarvestLater), kPlainLine),
                           pause(1000, 0), trap_room(), strike()};

    // Designated initialisers must follow the order in which the members are declared, so a new
    // one cannot be put just anywhere in this list.
    SingleHandlersSpec w = lone_visitor({.traps = head,
                                        .first_amulet = {line(1, said(l::kAmuletTrick), kPlainLine),
                                                         line(1, said(l::kNotStupid), kPlainLine),
                                                         attack()},
                                        .alarm = Told(l::kShout, 1400, 0),
                                        .trap_first_end = {line(1, said(l::kTrapNothing), kPlainLine)},
                                        .trap_later_end = {line(1, said(l::kStupidFools), kPlainLine)},
                                        .monster_end = {line(1, said(l::kWonder), {.ms = 2000, .slot = 0, .wrap = kBubbleWrap})},
                                        .game_over = Told(l::kGameOver, 2000, kBubbleWrap)});
    // His waits before a walk are kept in no slot.
    for (ApproachSpec* a : {&w.trap.approach, &w.amulet.approach}) {
        // The loop runs over pointers, so both approaches inside w are changed, not copies of
        // them.
        a->lure_ms = 1000;
        a->lure_slot = 0;
    }
    return w;
}

}  // namespace

// The table is built on the first call and kept until the program ends, so callers may hold on to
// the reference. Later calls return the same object.
const GroupWave& wave_3() {
    static const GroupWave w = make_wave_3();
    return w;
}

const family::SingleHandlersSpec& wave_4() {
    static const family::SingleHandlersSpec w = make_wave_4();
    return w;
}

}  // namespace castle::level_10
