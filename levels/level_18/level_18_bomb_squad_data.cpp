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
constexpr double kWrap = 240;

Split32Lines soldiers() {
    Split32Lines t;
    t.watch_out = l::kTrapScorn;
    t.harvest_disgust = l::kHarvestCurse;
    t.amulet_rally = l::kAmuletRally;
    t.amulet_rally_wrap = kWrap;
    t.monster_cries = l::kMonsterCries;
    t.group1_monster_cries = l::kGroup1MonsterCries;
    t.game_over = l::kGameOver;
    // The squad's mourner says the same whether the captain's group lives.
    t.mourn = t.mourn_waiting = l::kSquadMourns;
    t.monster_mourn_waiting = l::kSquadMonsterMourns;
    t.group1_locked = {l::kGroup1Locked, 3500, kWrap};
    t.group2_locked = {l::kGroup2Locked, 3500, 0};
    t.join_some = {{{l::kWhatKilledHim, 3500, 0}, {l::kRatherNotSay, 4500, 0}, {l::kGoOnThen, 3500, 0}}};
    t.crazy_cries = {{{l::kCrazyCries[0], 1400, 0}, {l::kCrazyCries[1], 1400, 0}, {l::kCrazyCries[2], 1400, kWrap}}};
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
    w.groups[2].monster_alarm.cry[5] = said(l::kSquadMonsterCry5);
    w.groups[2].monster_conclusion.mourning[4] = {line(1, said(l::kSquadMonsterMourns), 3500, 0, 0)};
    w.groups[2].monster_conclusion.mourning[5] = {line(1, said(l::kSquadMonsterMourns), 4000, 0, 0)};
    w.groups[2].monster_conclusion.mourning_waiting[4] = {line(1, said(l::kSquadMonsterMourns), 3500, 0, kWrap)};
    w.groups[2].monster_conclusion.mourning_waiting[5] = {line(1, said(l::kSquadMonsterMourns), 4000, 0, kWrap)};
    // The squad's mourner after a trap says the same whether the captain's
    // group lives or not.
    for (int i : {4, 5}) {
        Mourning& m = w.groups[2].trap_conclusion.mourning[static_cast<size_t>(i)];
        m.lines = m.lines_waiting = {line(1, said(l::kSquadMourns), 3500, 0, 0)};
    }
    soldiers_shouts(w.joined.monster_alarm, w.joined.game_over);
    soldiers_shouts(w.trio_group1->monster_alarm, w.trio_group1->game_over);
    soldiers_shouts(w.groups[2].monster_alarm, w.groups[2].game_over);
    w.locked_door[1].ms = w.locked_door[2].ms = 3500;
    w.crazy_battle.cry_ms = 1400;
    w.trio_group1->game_over.shout[3] = said(l::kGroup1GameOver3);
    JoinSpec& j = w.join;
    // Each runner goes to the nearer of the two, the second man on a tie.
    j.target_carries = false;
    j.all_alive = {line(1, said(l::kBothUnhurt), 3500, 1, 0)};
    j.none_alive = {line(1, said(l::kSquadGone), 3500, 1, 0),
                    line(1, said(l::kUseTheBomb), 3500, 1, kWrap),
                    kneels(),
                    line(1, said(l::kUnstrap), 3500, 1, 0),
                    line(1, said(l::kItsActive), 1500, 1, 0),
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
