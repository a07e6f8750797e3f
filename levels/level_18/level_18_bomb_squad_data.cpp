// Wave 4: the captain with two soldiers (visitors 1 to 3) and the bomb
// squad (4 and 5), apart until they meet: the three-and-two form with the
// soldiers' words, a one-line reunion, and a squad found dead leaving its
// bomb to the captain's group.
#include "levels/families/split_3_2_wave.h"
#include "levels/level_18/level_18_bombing.h"
#include "levels/level_18/level_18_handler_data.h"
#include "levels/level_18/level_18_lines.h"
#include "rules/visitor_rules.h"

namespace castle::level_18 {

namespace {

using namespace family;
namespace l = level_18_lines::w4;
Split32Lines soldiers() {
    Split32Lines t;
    t.watch_out = {l::kTrapScorn, 3500, 0};
    t.harvest_disgust = {l::kHarvestCurse, 3500, kBubbleWrap};
    t.amulet_rally = {l::kAmuletRally, 3500, kBubbleWrap};
    // The cries at the monster and the shouts in the lord's room, each on
    // one line, as long as every wave of the level has them.
    t.monster_cries = told_alike(l::kMonsterCries, {1400, 0});
    t.group1_monster_cries = told_alike(l::kGroup1MonsterCries, {1400, 0});
    t.game_over = told_alike(l::kGameOver, {1000, 0});
    // The squad's mourner says the same whether the captain's group lives.
    t.mourn = t.mourn_waiting = {l::kSquadMourns, 3500, 0};
    t.monster_mourn_waiting = {{{l::kSquadMonsterMourns, 3500, kBubbleWrap}, {l::kSquadMonsterMourns, 4000, kBubbleWrap}}};
    t.monster_mourn = {{{l::kSquadMourns, 3500, 0}, {l::kSquadMourns, 4000, 0}}};
    t.group1_locked = {l::kGroup1Locked, 3500, kBubbleWrap};
    t.group2_locked = {l::kGroup2Locked, 3500, 0};
    t.join_some = {{{l::kWhatKilledHim, 3500, 0}, {l::kRatherNotSay, 4500, 0}, {l::kGoOnThen, 3500, 0}}};
    t.crazy_cries = {{{l::kCrazyCries[0], 1400, 0}, {l::kCrazyCries[1], 1400, 0}, {l::kCrazyCries[2], 1400, kBubbleWrap}}};
    return t;
}

// The speaker kneels at the bodies to take the bomb.
Beat kneels() {
    return own([](const std::shared_ptr<Episode>& e) { return script::kneel({e->visitor(1)}); });
}

Beat bomb_goes_off_at_speaker() {
    return own([](const std::shared_ptr<Episode>& e) {
        return script::act([e] { bomb_goes_off(e->visitor(1)); });
    });
}

family::SplitWaveData make_wave_4() {
    family::SplitWaveData w = split_3_2_wave(soldiers());
    // The squad's second man cries his own at the monster; the captain's
    // third ends his shout in full.
    w.groups[2].monster_alarm.cry[5] = {l::kSquadMonsterCry5, 1400, 0};
    w.groups[2].monster_conclusion.mourning[4] = {line(1, said(l::kSquadMonsterMourns), kPlainLine)};
    w.groups[2].monster_conclusion.mourning[5] = {line(1, said(l::kSquadMonsterMourns), {.ms = 4000, .slot = 0, .wrap = 0})};
    w.groups[2].monster_conclusion.mourning_waiting[4] = {line(1, said(l::kSquadMonsterMourns), {.ms = 3500, .slot = 0, .wrap = kBubbleWrap})};
    w.groups[2].monster_conclusion.mourning_waiting[5] = {line(1, said(l::kSquadMonsterMourns), {.ms = 4000, .slot = 0, .wrap = kBubbleWrap})};
    // The squad's mourner after a trap says the same whether the captain's
    // group lives or not.
    for (int i : {4, 5}) {
        Mourning& m = w.groups[2].trap_conclusion.mourning[static_cast<size_t>(i)];
        m.lines = m.lines_waiting = {line(1, said(l::kSquadMourns), kPlainLine)};
    }
    w.trio_group1->game_over.shout[3] = {l::kGroup1GameOver3, 1000, 0};
    JoinSpec& j = w.join;
    // Each runner goes to the nearer of the two, the second man on a tie.
    j.target_carries = false;
    j.all_alive = {line(1, said(l::kBothUnhurt), {.ms = 3500, .slot = 1, .wrap = 0})};
    j.none_alive = {line(1, said(l::kSquadGone), {.ms = 3500, .slot = 1, .wrap = 0}),
                    line(1, said(l::kUseTheBomb), {.ms = 3500, .slot = 1, .wrap = kBubbleWrap}),
                    kneels(),
                    line(1, said(l::kUnstrap), {.ms = 3500, .slot = 1, .wrap = 0}),
                    line(1, said(l::kItsActive), {.ms = 1500, .slot = 1, .wrap = 0}),
                    bomb_goes_off_at_speaker()};
    j.none_alive_ends_wave = true;
    return w;
}

}  // namespace

const family::SplitWaveData& wave_4() {
    static const family::SplitWaveData w = make_wave_4();
    return w;
}

}  // namespace castle::level_18
