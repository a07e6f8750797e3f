// Waves 1 and 2, two visitors each: the teacher (visitor 1) and his pupil
// (visitor 2); the reporter (visitor 1) and the artist (visitor 2). In the
// chains role 1 is the lead: the lone survivor, or visitor 1 while both
// live. Wave 2's first ordinary trap with both alive is the photo shoot.
#include "levels/level_10/level_10_handler_data.h"
#include "levels/level_10/level_10_lines.h"
#include "support/trap_creation_and_collision.h"
#include "rules/visitor_poses.h"
#include "rules/visitor_rules.h"
#include "movement/groups.h"

namespace castle::level_10 {

namespace {

using namespace family;
namespace lines = level_10_lines;

// Used for both the trap and the amulet approach, so a change here moves both scenes in both
// waves. Each scene gets its own returned copy.
ApproachSpec pair_approach() {
    ApproachSpec a;
    a.members = {1, 2};
    // The follower takes the lead's way when the walks start.
    a.pair_rule_at_lure = true;
    a.copy_opener_facing = false;
    // The pair keeps its wait in visitor 1's slot, a lone one in its own.
    a.lure_ms = 1000;
    // This is the shared slot, so the wait belongs to visitor 1 while two walk. The next flag
    // sends a lone visitor 2 to slot 2 instead.
    a.lure_slot = 1;
    a.lone_lure_in_own_slot = true;
    a.lone_anim = script::Anim::walk_if_not;
    a.group_anim = script::Anim::walk_if_not;
    return a;
}

// The scenes both waves' pairs play in the same shape, with each wave's
// words: the later trap word and the trap mourning, a lone member at an
// amulet and the amulet mourning, the alarm, the monster mourning and the
// game over.
struct PairWords {
    // The struct only borrows these texts and owns none of them. A field left out of the braces at
    // a call would be a null pointer, or 0 for the duration, with no error from the language.
    const char* trap_later;
    const char* trap_v1_mourns;
    const char* trap_v2_mourns;
    const char* amulet_v1_first;
    const char* amulet_v1_later;
    const char* amulet_v2_first;
    const char* amulet_v2_later;
    const char* amulet_v1_mourns;
    const char* amulet_v2_mourns;
    // One length serves both amulet mourners: 3500 in wave 1, 2000 in wave 2.
    double amulet_mourning_ms;
    const char* shout_v1;
    const char* shout_v2;
    const char* monster_v1_mourns;
    const char* monster_v2_mourns;
    // Counted from 0, unlike the visitor numbers: entry 0 is visitor 1's shout and entry 1 is
    // visitor 2's.
    std::array<const char*, 2> game_over;
};

// Fills the common half of a wave in place, through references into w. The wave makers call it
// first and then add their own chains to the same specs. They must keep adding to members:
// assigning a whole trap_conclusion or amulet later would wipe what is set here.
void shared_scenes(PairWave& w, const PairWords& p) {
    w.trap_reaction.approach = pair_approach();

    PairConclusionSpec& t = w.trap_conclusion;
    // Only the later talk is common to both waves. The first talk stays empty here, and wave 2
    // relies on that because it appends to it.
    t.later_talk = {line(1, said(p.trap_later), {.ms = 2000, .slot = 2, .wrap = 0})};
    // A survivor whose partner fell elsewhere walks on still striking.
    t.lone_keeps_sequence = true;
    // The index is the survivor's visitor number, but the speaker in line() is a role. A lone
    // survivor is the lead, so role 1 speaks in entry 2 as well; writing line(2) there would name
    // the fallen partner's role.
    t.mourning[1] = {.kneel = false,
                     .stress_increase = true,
                     .lines = {line(1, said(p.trap_v1_mourns), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap})},
                     .facing = Resume::partner_unless_turn_room};
    t.mourning[2] = {.kneel = true,
                     .stress_increase = true,
                     .lines = {line(1, said(p.trap_v2_mourns), {.ms = 2000, .slot = 0, .wrap = kBubbleWrap})},
                     .facing = Resume::room};

    AmuletReactionSpec& a = w.amulet;
    a.approach = pair_approach();
    // Lone chains are picked by visitor number and then by first or later amulet. The speaker is
    // role 1 in all four, since whoever is left is the lead. The talk stands before attack(), so
    // the blow waits for the words. The chains for two visitors differ by wave and are set in the
    // wave makers.
    a.lone[2][kFirstAmulet] = {line(1, said(p.amulet_v2_first), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap}), attack()};
    a.lone[2][kLaterAmulet] = {line(1, said(p.amulet_v2_later), kPlainLine), attack()};
    a.lone[1][kFirstAmulet] = {line(1, said(p.amulet_v1_first), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap}), attack()};
    a.lone[1][kLaterAmulet] = {line(1, said(p.amulet_v1_later), kPlainLine), attack()};

    PairConclusionSpec& ac = w.amulet_conclusion;
    // With no talk for two here, neither wave maker gives the amulet conclusion a first or later
    // talk.
    ac.both_talk = false;
    ac.lone_by_service = true;
    ac.ease = true;
    // stress_increase is not named in either amulet mourning, so it keeps the struct's own
    // default, while the trap mournings set it to true.
    ac.mourning[1] = {.kneel = true,
                      .lines = {line(1, said(p.amulet_v1_mourns), {.ms = p.amulet_mourning_ms, .slot = 0, .wrap = kBubbleWrap})},
                      .facing = Resume::partner_unless_turn_room};
    ac.mourning[2] = {.kneel = true,
                      .lines = {line(1, said(p.amulet_v2_mourns), {.ms = p.amulet_mourning_ms, .slot = 0, .wrap = kBubbleWrap})},
                      .facing = Resume::keep};

    MonsterAlarmSpec& m = w.monster_alarm;
    m.members = {1, 2};
    // Cries and poses are indexed by visitor number, so entries 1 and 2 are filled and entry 0 is
    // left as it was.
    m.cry[1] = Told(p.shout_v1, 1400, 0);
    m.cry[2] = Told(p.shout_v2, 1400, 0);
    m.pose[1] = Seq::Standby;
    m.pose[2] = Seq::Standby;
    m.guard_group = 2;

    MonsterConclusionSpec& mc = w.monster_conclusion;
    mc.n = 2;
    // These are bare chains, with no kneeling or facing settings as in the trap and amulet
    // mournings. Role 1 is again the survivor in both. The talk for a living pair is added by each
    // wave maker.
    mc.mourning[1] = {line(1, said(p.monster_v1_mourns), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap})};
    mc.mourning[2] = {line(1, said(p.monster_v2_mourns), {.ms = 4000, .slot = 0, .wrap = kBubbleWrap})};
    mc.lone_stands = true;

    GameOverSpec& g = w.game_over;
    g.members = {1, 2};
    // The index shifts by one here: game_over[0] goes to visitor 1 and game_over[1] to visitor 2.
    g.shout[1] = Told(p.game_over[0], 1000, 0);
    g.shout[2] = Told(p.game_over[1], 1000, 0);
    g.dead_to_front = true;
}

// ---------------------------------------------------------------- the photo shoot

// The artist strikes pose k: frame k of her "skill", held.
Beat pose(int k) {
    // The outer function receives the episode, and the inner one is the step itself. The step
    // holds its own copy of the shared pointer, so the episode stays alive as long as the step
    // does. Role 2 is turned into a visitor number and checked for life when the step runs, not
    // when the chain is built; if she is dead, no pose is shown.
    return own([k](const std::shared_ptr<Episode>& e) {
        return script::act([e, k] {
            const int v = e->visitor(2);
            if (!is_alive(v)) return;
            poses().show_still(v, Seq::Skill, k);
        });
    });
}
// The camera flashes over the room they stand in.
Beat flash(bool model_stands) {
    return own([model_stands](const std::shared_ptr<Episode>& e) {
        return script::act([e, model_stands] {
            plat::load_module<TrapCreationAndCollision>(TrapCreationAndCollision::kModule)
                ->flash_room(groups::room(1));
            // The flash goes off whether or not the artist lives; only her change of pose depends
            // on it. With model_stands false she is left in the pose she holds.
            const int v = e->visitor(2);
            if (model_stands && is_alive(v)) poses().show(v, Seq::Standby);
        });
    });
}

// Pose 1 is held through the next line until flash(true) puts her back on standby. Pose 2 has no
// flash of its own and stays until pose 3 replaces it. flash(false) leaves pose 3 standing while
// the door and the reveal follow. The door comes late here, whereas the other ordinary trap chains
// open with it. The ending is spelled out instead of using spring(), which leaves room for a pause
// and a line between reveal() and trap_room().
Chain photo_shoot() {
    namespace l = lines::w2;
    return {
        line(1, said(l::kShootSpot), kPlainLine),
        line(2, said(l::kShootWhatPose), {.ms = 3500, .slot = 2, .wrap = kBubbleWrap}),
        line(1, said(l::kShootDaring), kPlainLine),
        pose(1),
        line(1, said(l::kShootHold), kPlainLine),
        flash(true),
        line(1, said(l::kShootMore), kPlainLine),
        pose(2),
        line(2, said(l::kShootEmbarrassing), kPlainLine),
        line(1, said(l::kShootGoOn), kPlainLine),
        pose(3),
        pause(1000, 0),
        flash(false),
        pause(1000, 0),
        door(),
        pause(1000, 0),
        reveal(),
        pause(1000, 0),
        line(1, said(l::kShootBad), kPlainLine),
        trap_room(),
        strike(),
    };
}

// ---------------------------------------------------------------- wave 1: the casters

PairWave make_wave_1() {
    namespace l = lines::w1;
    PairWave w;
    // Designated initialisers must follow the order in which PairWords declares its fields, so a
    // new field needs the same place here, in wave 2's call and in the struct.
    shared_scenes(w, {.trap_later = l::kTrapLater,
                      .trap_v1_mourns = l::kTrapV1Mourns,
                      .trap_v2_mourns = l::kTrapV2Mourns,
                      .amulet_v1_first = l::kAmuletV1First,
                      .amulet_v1_later = l::kAmuletV1Later,
                      .amulet_v2_first = l::kAmuletV2First,
                      .amulet_v2_later = l::kAmuletV2Later,
                      .amulet_v1_mourns = l::kAmuletV1Mourns,
                      .amulet_v2_mourns = l::kAmuletV2Mourns,
                      .amulet_mourning_ms = 3500,
                      .shout_v1 = l::kShoutV1,
                      .shout_v2 = l::kShoutV2,
                      .monster_v1_mourns = l::kMonsterV1Mourns,
                      .monster_v2_mourns = l::kMonsterV2Mourns,
                      .game_over = l::kGameOver});

    TrapReactionSpec& r = w.trap_reaction;
    // The lone tables are keyed by visitor number and then by four trap kinds: first or later,
    // ordinary or harvest. As the lone visitor is the lead, the pupil's own lines are given to
    // role 1.
    auto& pupil = r.lone[2];
    // concat() takes a list of chains, hence the double braces: the first inner pair is the
    // opening chain, and spring() supplies the second.
    pupil[kFirstOrdinary] = concat({{door(), line(1, said(l::kTrapV2First), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap})},
                                    spring()});
    pupil[kLaterOrdinary] = concat({{door(), line(1, said(l::kTrapV2Later), kPlainLine)},
                                    spring()});
    // In both waves the first-harvest chains end with harvest_seen() and the later ones leave it
    // out. It comes after strike(), so a chain that stops before the blow never reaches it.
    pupil[kFirstHarvest] = {line(1, said(l::kTrapV2FirstHarvest), kPlainLine), door(), strike(),
                            harvest_seen()};
    pupil[kLaterHarvest] = {door(), strike()};
    auto& teacher = r.lone[1];
    teacher[kFirstOrdinary] = concat({{door(), line(1, said(l::kTrapV1First), kPlainLine)},
                                      spring()});
    teacher[kLaterOrdinary] = concat({{door(), pause(1000, 0),
                                       line(1, said(l::kTrapV1Later), kPlainLine)}, spring()});
    teacher[kFirstHarvest] = {line(1, said(l::kTrapV1FirstHarvest), kPlainLine), door(),
                              strike(), harvest_seen()};
    teacher[kLaterHarvest] = {door(), pause(1000, 0), strike()};
    // by_count[2] holds the chains for two living visitors. Here role 1 is the teacher and role 2
    // the pupil, so both numbers may speak.
    auto& pair = r.by_count[2];
    // The order is handed to spring() as a chain of its own, so it is spoken at the point spring()
    // chooses and not before the trap sequence begins.
    pair[kFirstOrdinary] = concat({{door(), line(1, said(l::kTrapPairFirst), kPlainLine)},
                                spring({line(1, said(l::kTrapPairFirstOrder), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap})})});
    pair[kLaterOrdinary] = concat({{door(), pause(1000, 0),
                                    line(2, said(l::kTrapPairLater), kPlainLine)}, spring()});
    pair[kFirstHarvest] = {door(), line(2, said(l::kTrapPairHarvest1), kPlainLine),
                           line(2, said(l::kTrapPairHarvest2), kPlainLine), strike(),
                           harvest_seen()};
    pair[kLaterHarvest] = {door(), pause(1000, 0),
                           line(2, said(l::kTrapPairLaterHarvest), kPlainLine), pause(1000, 0),
                           strike()};

    PairConclusionSpec& t = w.trap_conclusion;
    const auto& x = l::kTrapExchange;
    // Pupil and teacher take turns, the pupil first. The speakers are written out by hand, so the
    // six entries of kTrapExchange must keep their order; swapping two neighbours would put words
    // in the wrong mouth.
    t.first_talk = {line(2, said(x[0]), kPlainLine),         line(1, said(x[1]), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap}),
                    line(2, said(x[2]), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap}),
                    line(1, said(x[3]), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap}),
                    line(2, said(x[4]), kPlainLine),         line(1, said(x[5]), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap})};

    AmuletReactionSpec& a = w.amulet;
    a.by_count[2][kFirstAmulet] = {line(1, said(l::kAmuletPair1), kPlainLine),
                                   line(2, said(l::kAmuletPair2), {.ms = 3500, .slot = 2, .wrap = kBubbleWrap}),
                                   line(1, said(l::kAmuletPair3), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap}), attack()};
    a.by_count[2][kLaterAmulet] = {line(1, said(l::kAmuletPairLater), kPlainLine), attack()};

    MonsterConclusionSpec& mc = w.monster_conclusion;
    const auto& rl = l::kRelief;
    // The pupil opens and the teacher has the last word, again with the speakers fixed by position
    // in the array.
    mc.pair_talk = {line(2, said(rl[0]), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap}),
                    line(1, said(rl[1]), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap}),
                    line(2, said(rl[2]), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap}),
                    line(1, said(rl[3]), kPlainLine)};
    return w;
}

// ---------------------------------------------------------------- wave 2: the reporter and the artist

PairWave make_wave_2() {
    namespace l = lines::w2;
    PairWave w;
    // Visitor 1 is now the reporter and visitor 2 the artist. The scene shapes are those of wave
    // 1, apart from the words and the shorter amulet mourning.
    shared_scenes(w, {.trap_later = l::kTrapLater,
                      .trap_v1_mourns = l::kTrapV1Mourns,
                      .trap_v2_mourns = l::kTrapV2Mourns,
                      .amulet_v1_first = l::kAmuletV1First,
                      .amulet_v1_later = l::kAmuletV1Later,
                      .amulet_v2_first = l::kAmuletV2First,
                      .amulet_v2_later = l::kAmuletV2Later,
                      .amulet_v1_mourns = l::kAmuletV1Mourns,
                      .amulet_v2_mourns = l::kAmuletV2Mourns,
                      .amulet_mourning_ms = 2000,
                      .shout_v1 = l::kShoutV1,
                      .shout_v2 = l::kShoutV2,
                      .monster_v1_mourns = l::kMonsterV1Mourns,
                      .monster_v2_mourns = l::kMonsterV2Mourns,
                      .game_over = l::kGameOver});

    TrapReactionSpec& r = w.trap_reaction;
    auto& artist = r.lone[2];
    artist[kFirstOrdinary] = concat({{door(), line(1, said(l::kTrapV2First1), kPlainLine),
                                      line(1, said(l::kTrapV2First2), kPlainLine)}, spring()});
    artist[kLaterOrdinary] = concat({{door(), line(1, said(l::kTrapV2Later), kPlainLine)},
                                     spring()});
    // The artist speaks once before the door and once after it. Her later harvests reuse the
    // second text alone, so changing kTrapV2Harvest2 changes both chains.
    artist[kFirstHarvest] = {line(1, said(l::kTrapV2Harvest1), kPlainLine), door(),
                             line(1, said(l::kTrapV2Harvest2), kPlainLine), strike(),
                             harvest_seen()};
    artist[kLaterHarvest] = {door(), line(1, said(l::kTrapV2Harvest2), kPlainLine), strike()};
    auto& reporter = r.lone[1];
    reporter[kFirstOrdinary] = concat({{door(), line(1, said(l::kTrapV1First), kPlainLine)},
                                       spring()});
    reporter[kLaterOrdinary] = concat({{door(), pause(1000, 0),
                                        line(1, said(l::kTrapV1Later), kPlainLine)}, spring()});
    reporter[kFirstHarvest] = {line(1, said(l::kTrapV1Harvest1), kPlainLine), door(),
                               line(1, said(l::kTrapV1Harvest2), kPlainLine), strike(),
                               harvest_seen()};
    reporter[kLaterHarvest] = {door(), pause(1000, 0),
                               line(1, said(l::kTrapV1LaterHarvest), kPlainLine), strike()};
    auto& pair = r.by_count[2];
    // The photo shoot replaces the usual door, line and spring() for this one case. If either
    // visitor is alone at the first ordinary trap, the lone chains above are used and there is no
    // shoot.
    pair[kFirstOrdinary] = photo_shoot();
    pair[kLaterOrdinary] = concat({{door(), pause(1000, 0),
                                    line(2, said(l::kTrapPairLater), kPlainLine)}, spring()});
    pair[kFirstHarvest] = {line(2, said(l::kTrapPairHarvest1), kPlainLine), door(),
                           line(1, said(l::kTrapPairHarvest2), kPlainLine), strike(),
                           harvest_seen()};
    pair[kLaterHarvest] = {door(), pause(1000, 0),
                           line(2, said(l::kTrapPairLaterHarvest), kPlainLine), pause(1000, 0),
                           strike()};

    PairConclusionSpec& t = w.trap_conclusion;
    // The speaker follows from the position: even entries go to the artist, odd ones to the
    // reporter. So k = 0 gives role 2, k = 1 role 1 and k = 2 role 2 again. Inserting a single
    // entry swaps the speaker of all that follow. Duration and wrap come from the entry, while the
    // slot is fixed at 0.
    for (size_t k = 0; k < l::kTrapExchange.size(); ++k) {
        const auto& x = l::kTrapExchange[k];
        t.first_talk.push_back(line(k % 2 == 0 ? 2 : 1, said(x.text), {.ms = x.ms, .slot = 0, .wrap = x.wrap}));
    }

    AmuletReactionSpec& a = w.amulet;
    a.by_count[2][kFirstAmulet] = {line(2, said(l::kAmuletPair1), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap}),
                                   line(1, said(l::kAmuletPair2), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap}),
                                   line(2, said(l::kAmuletPair3), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap}), attack()};
    a.by_count[2][kLaterAmulet] = {line(2, said(l::kAmuletPairLater), kPlainLine), attack()};

    MonsterConclusionSpec& mc = w.monster_conclusion;
    // Same turn-taking as in the trap exchange: the artist speaks entry 0, the reporter entry 1.
    // An empty array would simply leave the pair without a talk.
    for (size_t k = 0; k < l::kRelief.size(); ++k) {
        const auto& x = l::kRelief[k];
        mc.pair_talk.push_back(line(k % 2 == 0 ? 2 : 1, said(x.text), {.ms = x.ms, .slot = 0, .wrap = x.wrap}));
    }
    return w;
}

}  // namespace

const PairWave& wave_1() {
    // Built on the first call and then shared, unchanged, until the program ends, so callers may
    // keep the reference. The same steps therefore serve all plays of the wave: they must look up
    // the visitors through the episode they are given and store nothing about one run.
    static const PairWave w = make_wave_1();
    return w;
}

const PairWave& wave_2() {
    // Built apart from wave 1, on its own first call, with the same lifetime.
    static const PairWave w = make_wave_2();
    return w;
}

}  // namespace castle::level_10
