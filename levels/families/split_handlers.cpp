#include "levels/families/split_handlers.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "movement/groups.h"
#include "movement/visitor_walks.h"
#include "support/scenario_shared_library.h"
#include "widgets/textbox_creator.h"
#include "support/trap_creation_and_collision.h"
#include "rules/visitor_poses.h"
#include "rules/visitor_rules.h"

namespace castle::family {

namespace {

std::shared_ptr<ScenarioSharedLibrary> visitors() {
    return plat::load_module<ScenarioSharedLibrary>(ScenarioSharedLibrary::kModule);
}

// A pending step and a shown line of each, cut.
void cut(const std::vector<int>& who) {
    auto& s = gs();
    auto boxes = plat::load_module<TextboxCreator>(TextboxCreator::kModule);
    for (int i : who) {
        plat::cancel(s.enemy_timer[i]);
        s.enemy_timer[i] = {};
        if (s.enemy_text[i]) boxes->remove_textbox_enemy(i);
    }
}

std::vector<int> living_of(const std::vector<int>& who) {
    std::vector<int> v;
    for (int i : who)
        if (is_alive(i)) v.push_back(i);
    return v;
}

}  // namespace

// ---------------------------------------------------------------- locked door

void locked_door(const LockedDoorSpec& spec) {
    auto& s = gs();
    int speaker = 0;
    for (auto it = spec.members.rbegin(); it != spec.members.rend(); ++it) {
        const int i = *it;
        if (!is_alive(i)) continue;
        plat::pause(s.enemy_transition[i]);
        poses().show(i, Seq::Standby);
        speaker = i;
    }
    if (!speaker) return;
    const Told& line = spec.line;
    const std::string words = line.say.keyed  ? line.say.keyed->of(s.enemy_personality[speaker])
                              : line.say.text ? line.say.text
                                              : "";
    script::run({script::shout(speaker, script::says(words), {.ms = line.ms, .slot = speaker, .wrap = line.wrap})});
}

// ---------------------------------------------------------------- join

double reunion_target(int runner, int speaker, const std::vector<int>& group2) {
    auto& s = gs();
    const double sx = s.enemy[speaker] ? s.enemy[speaker]->x : 0;
    double target = 0;
    bool have = false;
    for (int k : group2) {
        if (!s.enemy[k]) continue;
        const plat::Bounds b = s.enemy[k]->bounds();
        const double edge = s.enemy[k]->x > sx ? b.xMin : b.xMax;
        const double x = s.enemy[runner]->x;
        if (!have || !(std::abs(target - x) < std::abs(edge - x))) target = edge;
        have = true;
    }
    return have ? target : s.enemy[runner]->x;
}

const JoinSpec::PatternTalk* pattern_talk(const JoinSpec& spec) {
    for (const JoinSpec::PatternTalk& p : spec.by_pattern) {
        const std::string pattern = p.pattern;
        bool fits = true;
        for (size_t k = 0; k < pattern.size() && fits; ++k) {
            const int i = static_cast<int>(k) + 1;
            fits = pattern[k] == '?' || (pattern[k] == 'A') == !is_dead(i);
        }
        if (fits) return &p;
    }
    return nullptr;
}

namespace {

std::vector<int> everyone_of(const JoinSpec& spec) {
    std::vector<int> all = spec.group1;
    all.insert(all.end(), spec.group2.begin(), spec.group2.end());
    return all;
}

// The reunion cuts both groups' episodes short: a trap room either had set
// working is put back, for the joined group to meet afresh. Left working,
// its clock would end the trap under the joined group's own episode, which
// would then strike at nothing.
void put_trap_rooms_back() {
    auto traps = plat::load_module<TrapCreationAndCollision>(TrapCreationAndCollision::kModule);
    for (int g = 1; g <= 2; ++g) traps->transform_trap_to_normal_not_wave_end(g);
}

// Group 2 takes id 1, and everyone of it not dead walks with group 1 from
// now on, a crazed one too.
void merge_groups(const JoinSpec& spec) {
    groups::merge(spec.group2);
}

// The reunion holds the group, between two steps or in one: no step under
// way hands it on, every pending line is cut, and every episode begun
// before ends here.
void hold_everyone(const JoinSpec& spec) {
    groups::hold(1);
    cut(everyone_of(spec));
    cut_episodes_short();
}

// Group 2's living stop where they are, turned against the way the
// speaker faces. Where the runners turn to the meeting point before they
// run, that is the way it is about to run: a speaker come in with its back
// to them still ends face to face with them, as at every other meeting.
void wait_for_runners(const JoinSpec& spec, const std::vector<int>& g2, int speaker) {
    auto& s = gs();
    int way = s.enemy[speaker] && facing(speaker) > 0 ? +1 : -1;
    if (spec.runner_faces_meeting && s.enemy[speaker]) {
        const std::vector<int>& meet = spec.meeting.empty() ? spec.group2 : spec.meeting;
        way = s.enemy[speaker]->x < reunion_target(speaker, speaker, meet) ? +1 : -1;
    }
    const int away = -way;
    for (int i : g2) {
        set_facing(i, away);
        script::halt_now(i);
        s.enemy_status[i] = Status::Regrouped;
        poses().show(i, Seq::Standby);
    }
}

// A runner at the meeting: it faces its partner, kneels where it should,
// else stands; the first to arrive has group 2 stand too. A runner killed
// on its way lies as it fell, whoever it was to kneel by.
void arrive_at_meeting(const JoinSpec& spec, int i, bool lead, const std::vector<int>& g2) {
    const int partner = spec.group2.empty() ? 0 : spec.group2.front();
    if (spec.runner_faces_meeting && partner && gs().enemy[partner])
        set_facing(i, is_dead(partner) ? facing(partner) : -facing(partner));
    const bool at_body = spec.runner_kneels_at_body && partner && is_dead(partner);
    if (is_alive(i) && (spec.kneels_on_arrival[static_cast<size_t>(i)] || at_body)) poses().show_still(i, Seq::Dead, 7);
    else poses().show(i, Seq::Standby);
    if (lead)
        for (int k : g2)
            if (is_alive(k)) poses().show(k, Seq::Standby);
}

// Each runner's run to the meeting.
using Runs = std::vector<std::pair<int, plat::TweenId>>;

// Group 1's living run to group 2's near side.
std::shared_ptr<Runs> run_to_group2(const JoinSpec& spec, int speaker, const std::vector<int>& g2) {
    auto& s = gs();
    auto runs = std::make_shared<Runs>();
    const std::vector<int>& meet = spec.meeting.empty() ? spec.group2 : spec.meeting;
    bool first_runner = true;
    std::optional<double> carried;
    const JoinSpec* sp = &spec;
    for (int i : living_of(spec.group1)) {
        s.enemy_status[i] = Status::Regrouped;
        script::halt_now(i);
        const double x = carried ? *carried : reunion_target(i, speaker, meet);
        if (spec.target_carries && !carried && meet.size() >= 2 && x == reunion_target(i, speaker, {meet.back()}))
            carried = x;
        const Ref o = s.enemy[i];
        const bool lead = first_runner;
        first_runner = false;
        if (spec.runner_faces_meeting) set_facing(i, o->x < x ? +1 : -1);
        runs->emplace_back(i, walks::walk({.who = i,
                                           .to = x,
                                           .speed = spec.run_speed,
                                           .look = {.seq = Seq::Run},
                                           .sets = walks::Sets::as_it_moves},
                                          [sp, i, lead, g2] { arrive_at_meeting(*sp, i, lead, g2); }));
    }
    return runs;
}

// What the reunion says, to whom, and whether the group is handed back
// after it.
struct ReunionTalk {
    const Chain* chain;
    std::shared_ptr<Episode> e;
    bool hands_back = true;
};

ReunionTalk reunion_talk(const JoinSpec& spec, int speaker, const std::vector<int>& g2) {
    if (!spec.by_pattern.empty())
        if (const JoinSpec::PatternTalk* p = pattern_talk(spec))
            return {&p->talk, talk_episode(members_1_to(static_cast<int>(std::string(p->pattern).size())), 1),
                    p->hands_back};
    // No pattern fits: the talk by group 2's count.
    const bool all_alive = g2.size() == spec.group2.size();
    const Chain* talk = g2.empty() ? &spec.none_alive : all_alive ? &spec.all_alive : &spec.some_alive;
    // With nobody of group 2 left its first is still named: the one mourned.
    const int named = !g2.empty() ? g2.front() : spec.group2.empty() ? 0 : spec.group2.front();
    return {talk, talk_episode(named ? std::vector<int>{speaker, named} : std::vector<int>{speaker}, 1)};
}

// After the talk the one group walks on, "Calm"; group 2's dead are left
// where they lie. A run still under way (held by a Paralyze all through the
// talk) is over with it: let go, it would carry its runner on under the
// group's next business, and his arrival stand those of it at work.
void walk_on_as_one(const JoinSpec& spec, bool none_of_group2, const Runs& runs) {
    if (none_of_group2 && spec.none_alive_ends_wave) return;
    for (const auto& [i, run] : runs) {
        if (!plat::tween_running(run)) continue;
        plat::cancel(run);
        if (is_alive(i)) poses().show(i, Seq::Standby);
    }
    for (int i : spec.group2)
        if (none_of_group2 || is_dead(i)) clear_room(i);
    // A fight begun during the talk is the fight's to end: its conclusion
    // hands the group back.
    if (groups::either_fights()) return;
    // Group 1's first living leads; with none of group 1 left, group 2 goes
    // the way its fallen lead faces.
    const bool group1_left = std::any_of(spec.group1.begin(), spec.group1.end(), is_alive);
    groups::hand_back(everyone_of(spec), 1, {.facing_of = group1_left || none_of_group2 ? 0 : spec.group1.front()});
}

}  // namespace

void join(const JoinSpec& spec, int speaker) {
    const bool fighting = groups::either_fights();
    if (!fighting) put_trap_rooms_back();
    merge_groups(spec);
    if (fighting) return;

    hold_everyone(spec);
    const std::vector<int> g2 = living_of(spec.group2);
    wait_for_runners(spec, g2, speaker);
    const std::shared_ptr<Runs> runs = run_to_group2(spec, speaker, g2);
    const ReunionTalk talk = reunion_talk(spec, speaker, g2);
    if (!talk.hands_back) {
        play(*talk.chain, talk.e);
        return;
    }
    const JoinSpec* sp = &spec;
    play(*talk.chain, talk.e, [sp, none = g2.empty(), runs] { walk_on_as_one(*sp, none, *runs); });
}

// ---------------------------------------------------------------- the crazed visitor

void crazy_battle(const CrazyBattleSpec& spec) {
    auto& s = gs();
    // Group 1's chains and the crazed ones' are cut; group 2's own go on.
    std::vector<int> cut_of = spec.group1;
    for (int i = 1; i <= 6; ++i)
        if (has_status(i, Status::Crazy)) cut_of.push_back(i);
    cut(cut_of);
    // The fight has group 1 until it is over, a step under way too.
    groups::hold(1);
    auto lib = visitors();
    for (int i : living_of(spec.group1)) {
        lib->increase_stress_meter(i);
        s.enemy_status[i] = Status::Panic;
        script::halt_now(i);
        poses().show(i, Seq::Standby);
        const size_t k = static_cast<size_t>(i);
        const Told& cry = spec.cry[k];
        const std::string words = cry.say.keyed  ? cry.say.keyed->of(s.enemy_personality[i])
                                  : cry.say.text ? cry.say.text
                                                 : "";
        script::run({script::shout(i, script::says(words), {.ms = cry.ms, .slot = i, .wrap = cry.wrap})});
    }
    const int opener = groups::door_opener(1);
    for (int i : spec.gather)
        if (is_alive(i) && i != opener && opener >= 1) lib->move_enemies_toward_door_opener(i, opener);
    lib->move_crazy_enemies_toward_door_opener();
}

}  // namespace castle::family
