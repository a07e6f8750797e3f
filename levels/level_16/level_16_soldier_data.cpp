// Wave 1: three soldiers trying out their new pistols, one group. A lone
// survivor says nothing at a trap; two left, the door opener speaks (its
// partner at a first harvest); all three, the leader (visitor 2 at a first
// harvest). Roles as the three-visitor family casts them.
#include "levels/families/trio_wave.h"
#include "levels/level_16/level_16_handler_data.h"
#include "levels/level_16/level_16_lines.h"

namespace castle::level_16 {

namespace {

using namespace family;
using script::Anim;
namespace l = level_16_lines::w1;
// Who strikes when: the trap shows a second after the door only for
// ordinary traps; the harvests are struck at once or a second on, by who
// is left.
void set_trap_reaction(TrapReactionSpec& r) {
    // Whoever died on the way to the trap is out of it; the rest go on.
    r.approach.recount_at_lure = true;
    const Chain ordinary = {door(), pause(), reveal(), pause(), trap_room(), strike()};
    for (size_t i = 1; i <= 3; ++i) {
        r.lone[i][kFirstOrdinary] = ordinary;
        r.lone[i][kLaterOrdinary] = ordinary;
    }
    r.lone[1][kFirstHarvest] = {door(), strike(), harvest_seen()};
    r.lone[1][kLaterHarvest] = {door(), pause(), strike()};
    r.lone[2][kFirstHarvest] = {door(), strike(), harvest_seen()};
    r.lone[2][kLaterHarvest] = {door(), strike()};
    r.lone[3][kFirstHarvest] = {door(), pause(), strike(), harvest_seen()};
    r.lone[3][kLaterHarvest] = {door(), strike()};

    // Two left: role 1 the door opener, role 2 its partner.
    auto& pair = r.by_count[2];
    pair[kFirstOrdinary] = {door(),      line(1, said(l::kPairFirst), {.ms = 3500, .slot = 1, .wrap = 0}), reveal(),
                            pause(1000, 2),
                            trap_room(), strike()};
    pair[kLaterOrdinary] = {door(), pause(1000, 1), line(1, said(l::kPairLater), {.ms = 3500, .slot = 1, .wrap = 0}),
                            reveal(), pause(1000, 1),
                            trap_room(), strike()};
    pair[kFirstHarvest] = {door(), line(2, said(l::kPairHarvest), {.ms = 3500, .slot = 2, .wrap = 0}), strike(),
                           harvest_seen()};
    pair[kLaterHarvest] = {door(), pause(1000, 1),
                           line(1, said(l::kPairHarvestLater), {.ms = 3500, .slot = 1, .wrap = 0}), strike()};

    // All three: visitor 2 steps up from beyond the far side, and its
    // arrival sets the room working, harvests too.
    auto& trio = r.by_count[3];
    trio[kFirstOrdinary] = {door(),     line(1, said(l::kTrioFirst), {.ms = 3500, .slot = 1, .wrap = 0}), reveal(),
                            pause(1000, 1),
                            step_in(2), trap_room(),                       strike()};
    trio[kLaterOrdinary] = {door(),      pause(1000, 1),
                            line(1, said(l::kTrioLater), {.ms = 3500, .slot = 1, .wrap = 0}), reveal(), pause(1000, 1),
                            step_in(2), trap_room(),    strike()};
    trio[kFirstHarvest] = {door(),      line(2, said(l::kTrioHarvest), {.ms = 3500, .slot = 3, .wrap = 0}),
                           harvest_seen(), step_in(2, Anim::keep),
                           trap_room(), strike()};
    trio[kLaterHarvest] = {door(),     pause(1000, 1),         line(1, said(l::kTrioHarvestLater), {.ms = 3500, .slot = 1, .wrap = 0}),
                           pause(1000, 1), step_in(2, Anim::keep), trap_room(),
                           strike()};
}

TrioLines soldier_lines() {
    TrioLines t;
    t.relief_1 = {l::kWeaponWorks, 3500, kBubbleWrap};
    t.relief_2 = {l::kMoveOn, 3500, 0};
    t.relief_later = {l::kFineWeapon, 3500, 0};
    t.amulet = {l::kOpenFire, 4500, kBubbleWrap};
    t.amulet_lament = {{l::kAmuletCurse, 3500, kBubbleWrap}};
    t.amulet_mourning = {{l::kAmuletLament, 3500, kBubbleWrap}};
    t.cries = told_alike(l::kCries, {1400, 0});
    t.pair_walker = {l::kCurseBeast, 3500, 0};
    t.lone = {l::kLoneCurse, 2000, 0};
    t.shouts = told_alike(l::kShouts, {1000, 0});
    return t;
}

TrioWaveData make_wave_1() {
    TrioWaveData w = trio_wave(soldier_lines());
    set_trap_reaction(w.trap_reaction);
    // After a trap only the three together speak: a survivor beside the
    // dead walks on without a word.
    for (auto& c : w.trap_conclusion.lone_mourning) c.clear();
    w.trap_conclusion.pair_mourning.clear();
    // A lone survivor with nobody beside him stands all the same before he
    // turns onto the way.
    w.trap_conclusion.stands = true;
    // After the monster the leader walks up to visitor 2 and boasts alone.
    w.monster_conclusion.trio_talk = {line(1, said(l::kPistolWon), {.ms = 2000, .slot = 1, .wrap = 0})};
    return w;
}

}  // namespace

const TrioWaveData& wave_1() {
    static const TrioWaveData w = make_wave_1();
    return w;
}

}  // namespace castle::level_16
