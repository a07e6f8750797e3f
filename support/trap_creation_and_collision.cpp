/*
 * Runs a trap's episode in a castle room, from the doors shutting on a group until they open
 * again. Closing the doors records which room and group hold each one; the reveal swaps the trap's
 * picture, and the room's work then hurts the visitors inside through a timer that re-arms itself.
 * Meanwhile attacking visitors wear down the trap's health through its heart. Destroying the trap
 * or calling the group back stops the work and reopens the doors. Per-room work and door holders
 * live in the module, while traps, hearts and visitors live in the shared game state.
 */
#include "support/trap_creation_and_collision.h"

#include "rules/call_probe.h"

#include <algorithm>

#include "combat/visitor_health.h"
#include "widgets/resources_number_creator.h"
#include "rules/blows.h"
#include "rules/castle_screen.h"
#include "rules/visitor_poses.h"
#include "rules/visitor_rules.h"
#include "movement/enemy_movement.h"
#include "movement/groups.h"

namespace castle {

namespace {

// These are values of trap_kind_index, which also index the damage tables and the triggered flags,
// so they must stay in step with that numbering.
constexpr int kSpike = 6, kCrazyGas = 7, kHair = 9, kHarvest = 10;
// The room's harm per tick, as a multiple of the kind's trap_damage (the
// build menu shows the player the same figures).
constexpr double kDamageTimes[] = {0, 1, 5, 1, 4, 1, 0, 0, 3, 3, 0};
constexpr double kBarWidth = CreateHealthBar::kBarWidth;

constexpr const char* kRevealedSheet = "assets/graphics/gameplay/trap_active_spritesheet.png";
constexpr const char* kHeartImage = "assets/graphics/gameplay/trap_heart.png";
constexpr const char* kHarvestImage = "assets/graphics/gameplay/blood_harvest.png";
constexpr double kHeartSize = 34;

// A slot counts as filled only while its trap has an image. Null covers both an empty slot and a
// number outside 1..20, so callers need just one check.
Trap* trap_in(int slot) {
    if (slot < 1 || slot > 20) return nullptr;
    Trap& t = gs().trap[slot];
    return t.image ? &t : nullptr;
}

// Scans the slots because a trap knows its room but a room does not know its slot. A trap whose
// image has been removed is no longer found, which matters for the order of teardown.
Trap* trap_of_room(int room) {
    for (int s = 1; s <= 20; ++s)
        if (Trap* t = trap_in(s); t && t->room_number == room) return t;
    return nullptr;
}

// One heart per room: a second call while it stands changes nothing. It rests on the trap's upper
// edge, so a trap 60 high at y 400 gets its heart at 400 - 30 - 17 = 353.
void make_heart(int room, const Trap& t) {
    auto& s = gs();
    if (s.trap_heart[room]) return;
    Ref heart = plat::new_image(t.image->parent(), kHeartImage, kHeartSize, kHeartSize);
    heart->x = t.image->x;
    heart->y = t.image->y - t.image->height() / 2 - kHeartSize / 2;
    // The heart stands where the bar is: the bar stays over it, readable
    // while the heart is struck.
    if (t.number >= 1 && t.number <= 20) heart->place_below(s.trap_healthbar_frame[t.number]);
    s.trap_heart[room] = heart;
}

// Only the picture changes here. A door without a sprite, or whose sheet lacks the sequence, is
// skipped, and the record of who shut it holds regardless.
void door_sequence(int d, Seq name) {
    auto& s = gs();
    if (d < 1 || d > 20) return;
    if (Ref& anim = s.door_anim[d]; anim && has_sequence(anim, name)) show_sequence(anim, name);
}

}  // namespace

TrapCreationAndCollision::TrapCreationAndCollision() = default;

// Each floor has four doors between its five rooms, numbered on from the floor below. Room 7 is
// second on floor 2, so first = 4 and j = 1 give doors 5 and 6. The end rooms 6 and 10 have one
// door each, 5 and 8. A room outside the castle's current size gets none.
TrapCreationAndCollision::Doors TrapCreationAndCollision::doors_of(int room, bool upgraded) {
    Doors out;
    if (room < 1 || room > layout::last_room(upgraded)) return out;
    const int f = layout::floor_of(room);
    const int j = (room - 1) % layout::kRoomsPerFloor;  // 0..4 along the numbering
    const int first = 4 * (f - 1);
    if (j >= 1) out.door[out.count++] = first + j;
    if (j <= 3) out.door[out.count++] = first + j + 1;
    return out;
}

// True only for the room whose trap shut the door. The neighbour on the other side of that door
// does not count as shut.
bool TrapCreationAndCollision::room_shut(int room) const {
    for (int d = 1; d <= 20; ++d)
        if (door_shut_by_[d] == room) return true;
    return false;
}

bool TrapCreationAndCollision::room_shut_on(int room, int gid) const {
    for (int d = 1; d <= 20; ++d)
        if (door_shut_by_[d] == room && door_shut_on_[d] == gid) return true;
    return false;
}

// ---------------------------------------------------------------- doors

void TrapCreationAndCollision::shut(int room, int gid) {
    for (int d : doors_of(room, gs().castle_size_upgraded)) {
        // The first room to shut a door keeps it. Rooms 2 and 3 share door 2: if room 2 holds it,
        // room 3 takes only door 3, and opening room 3 later leaves door 2 shut.
        if (door_shut_by_[d]) continue;
        door_shut_by_[d] = room;
        door_shut_on_[d] = gid;
        door_sequence(d, Seq::Closing);
    }
}

void TrapCreationAndCollision::open(int room) {
    for (int d = 1; d <= 20; ++d) {
        if (door_shut_by_[d] != room) continue;
        door_shut_by_[d] = 0;
        door_shut_on_[d] = 0;
        door_sequence(d, Seq::Opening);
    }
}

// A room's doors shut on the group where it stood then: a death as they
// shut may have left it a room short of its trap, where none of its
// members ends.
void TrapCreationAndCollision::open_shut_on(int gid) {
    // open() releases all the doors that room holds, so the loop finds its second door already
    // free and does not open it twice.
    for (int d = 1; d <= 20; ++d)
        if (door_shut_by_[d] && door_shut_on_[d] == gid) open(door_shut_by_[d]);
}

// A nonzero `at` names the room directly; 0 means the room the group is in now. With no room to be
// found, nothing is shut.
void TrapCreationAndCollision::close_door(int gid, int at) {
    if (gid < 1 || gid > 2) return;
    const int room = at ? at : groups::room(gid);
    if (room < 1) return;
    shut(room, gid);
    // A harvest's room needs no reveal: its heart is there once the doors shut.
    if (const Trap* t = trap_of_room(room); t && t->trap_name == TrapKind::BloodHarvestTransformed) make_heart(room, *t);
}

// Frees every door whoever holds it, and shows it standing open at once instead of playing the
// opening movement.
void TrapCreationAndCollision::close_door_end_wave() {
    for (int d = 1; d <= 20; ++d) {
        if (!door_shut_by_[d]) continue;
        door_shut_by_[d] = 0;
        door_shut_on_[d] = 0;
        door_sequence(d, Seq::Opened);
    }
}

// ---------------------------------------------------------------- the trap and its room

void TrapCreationAndCollision::create_trap(int slot, int room, int gid) {
    auto& s = gs();
    Trap* t = trap_in(slot);
    if (!t) return;
    const int k = trap_kind_index(t->trap_name);
    // Kind 10, the harvest, leaves here: the revealed sheet has nine frames, one for each kind 1
    // to 9.
    if (k < 1 || k > 9) return;
    (gid == 2 ? s.trap_triggered_group2 : s.trap_triggered)[k] = true;
    RoomWork& w = rooms_[room];
    // The first reveal stays until stop_room, so a second call does not stack another picture on
    // it. The trap's own image is hidden, not removed, since trap_in takes a missing image for an
    // empty slot.
    if (!w.revealed) {
        auto sheet = plat::make_sheet(kRevealedSheet, 69, 84, 9, 621, 84);
        Ref look = plat::new_sheet_image(t->image->parent(), sheet, k, t->image->width(), t->image->height());
        look->x = t->image->x;
        look->y = t->image->y;
        w.revealed = look;
        t->image->visible = false;
    }
    w.slot = slot;
    w.kind = k;
    w.gid = gid;
}

// The slot, kind and group are refreshed even when the room is already working, but the timers are
// started only once. Otherwise a second call would leave two chains of ticks hurting the same
// visitors.
void TrapCreationAndCollision::create_trap_room(int slot, int room, int gid) {
    Trap* t = trap_in(slot);
    if (!t) return;
    RoomWork& w = rooms_[room];
    w.slot = slot;
    w.kind = trap_kind_index(t->trap_name);
    w.gid = gid;
    make_heart(room, *t);
    // A blood harvest already works; a room works once per episode.
    if (w.kind == kHarvest || w.working) return;
    w.working = true;
    if (w.kind == kSpike || w.kind == kCrazyGas) {
        // Sixteen seconds, then the trap is spent: its episode ends as a
        // destroyed trap's does, once, and it never springs again.
        w.clock = plat::timer(kTimedTrapMs, [self = weak_from_this(), room, slot] {
            // The timers hold the module weakly, so a pending one neither keeps it alive nor runs
            // on it once it is gone.
            const auto lib = self.lock();
            if (!lib) return;
            RoomWork& r = lib->rooms_[room];
            // The clock may only spend the trap it was started for: a room stopped meanwhile, or
            // working for another slot, is left alone.
            if (!r.working || r.slot != slot) return;
            plat::cancel(r.tick);
            // Only the health is set to zero. The doors, the heart and the working flag stay as
            // they are until the room is ended through end_trap_room or stop_room.
            gs().trap_currentHP[slot] = 0.0;
        });
    }
    start_room_work(room);
}

// The first harm comes one full interval after the start, not at once; only the gas on group 2
// acts immediately. Later ticks are armed by room_tick itself.
void TrapCreationAndCollision::start_room_work(int room) {
    RoomWork& w = rooms_[room];
    const double every = w.kind == kSpike ? kSpikeEveryMs : kRoomTickMs;
    w.tick = plat::timer(every, [self = weak_from_this(), room] {
        if (const auto lib = self.lock()) lib->room_tick(room);
    });
    if (w.kind == kCrazyGas && w.gid == 2) {
        // The gas turns group 2's visitors on their companions.
        for (int i : visitors_in(room))
            if (groups::group_of(i) == 2) gs().enemy_status[i] = Status::Crazy;
    }
}

// Returns a snapshot in rising order of visitors who are alive, have health left and are tracked
// in this room. An empty list is normal, and callers must allow for it.
std::vector<int> TrapCreationAndCollision::visitors_in(int room) const {
    std::vector<int> out;
    const auto& s = gs();
    for (int i = 1; i <= 6; ++i)
        if (s.enemy[i] && !is_dead(i) && s.enemy_room_pos[i] == room && s.enemy_currentHP[i].value_or(0) > 0)
            out.push_back(i);
    return out;
}

void TrapCreationAndCollision::kill(int i, TrapKind by) { castle::hurt(i, health_of(i), by); }

// A trap takes at most what is left: its kill leaves exactly nothing.
void TrapCreationAndCollision::hurt(int i, double damage, TrapKind by) {
    castle::hurt(i, std::min(damage, health_of(i)), by);
}

// Each tick arms the next one at its end, so an early return ends the chain. That is what happens
// when the room has stopped working or its slot no longer has a trap.
void TrapCreationAndCollision::room_tick(int room) {
    RoomWork& w = rooms_[room];
    if (!w.working) return;
    auto& s = gs();
    const Trap* t = trap_in(w.slot);
    if (!t) return;
    const TrapKind by = t->trap_name;
    const std::vector<int> inside = visitors_in(room);
    if (w.kind == kSpike) {
        // One visitor impaled at a time.
        if (!inside.empty()) kill(inside[static_cast<size_t>(plat::random_int(static_cast<int>(inside.size())) - 1)], by);
    } else if (w.kind == kCrazyGas) {
        // Each visitor takes the attack strength of a random companion in the room. With strengths
        // 10 and 14, the first loses 14 and the second 10; one left alone with strength 10 loses
        // half of it, 5.
        if (w.gid == 1) {
            // Maddened, they turn on each other.
            for (int i : inside) {
                if (s.enemy_currentHP[i].value_or(0) <= 0) continue;
                std::vector<int> others;
                for (int j : inside)
                    if (j != i) others.push_back(j);
                const double blow = others.empty() ? s.enemy_ATK[i].value_or(0) / 2
                                                   : s.enemy_ATK[others[static_cast<size_t>(plat::random_int(static_cast<int>(others.size())) - 1)]].value_or(0);
                hurt(i, blow, by);
            }
        } else {
            // Group 2 is only turned crazy, with no harm from the tick itself. Repeating it each
            // tick catches members who came in after the work began.
            for (int i : inside)
                if (groups::group_of(i) == 2 && s.enemy_status[i] != Status::Crazy) s.enemy_status[i] = Status::Crazy;
        }
    } else if (w.kind >= 1 && w.kind <= 9) {
        // Spike and gas never reach this line, and their multiplier is 0. A kind with base damage
        // 8 and multiplier 3 takes 24 from every visitor inside, up to the health each has left.
        const double damage = s.trap_damage[w.kind] * kDamageTimes[w.kind];
        for (int i : inside) {
            hurt(i, damage, by);
            if (w.kind == kHair && s.enemy_currentMP[i])
                s.enemy_currentMP[i] = std::max(0.0, *s.enemy_currentMP[i] - kDemonicHairMagic);
        }
    }
    w.tick = plat::timer(w.kind == kSpike ? kSpikeEveryMs : kRoomTickMs, [self = weak_from_this(), room] {
        if (const auto lib = self.lock()) lib->room_tick(room);
    });
}

// Ends the work and restores the trap's look, but leaves the doors shut and the trap's health
// untouched. Callers that want the way free must also call open().
void TrapCreationAndCollision::stop_room(int room) {
    RoomWork& w = rooms_[room];
    plat::cancel(w.tick);
    plat::cancel(w.clock);
    w.working = false;
    plat::remove(gs().trap_heart[room]);
    if (w.revealed) {
        plat::remove(w.revealed);
        if (Trap* t = trap_of_room(room)) t->image->visible = true;
    }
    plat::remove(w.effect);
    w.slot = 0;
    w.kind = 0;
}

void TrapCreationAndCollision::end_trap_room(int room) {
    if (room < 1 || room > 25) return;
    auto& s = gs();
    // The harvest's picture and payment timer are not part of the room's work, so stop_room would
    // leave them running.
    if (Trap* t = trap_of_room(room); t && t->trap_name == TrapKind::BloodHarvestTransformed) {
        plat::remove(s.blood_harvest[t->number]);
        plat::cancel(s.blood_harvest_timer[room]);
        s.blood_harvest_timer[room] = {};
    }
    stop_room(room);
    open(room);
}

// ---------------------------------------------------------------- the traps' bars

GroupNews TrapCreationAndCollision::trap_destroyed_function(int slot, int g) {
    auto& s = gs();
    GroupNews fallen;
    if (slot < 1 || slot > 20) return fallen;
    auto& t = s.trap[slot];
    if (!t.image) return fallen;
    const int room = t.room_number;
    // The room must be ended while the trap still has its image and name, because end_trap_room
    // finds it by them. The room number is copied beforehand since the slot is wiped below.
    plat::load_module<TrapCreationAndCollision>(TrapCreationAndCollision::kModule)->end_trap_room(room);
    plat::remove(s.trap_healthbar[slot]);
    plat::remove(s.trap_healthbar_frame[slot]);
    s.trap_currentHP[slot].reset();
    if (room >= 1 && room <= 25) s.room_container[room].reset();
    plat::remove(t.image);
    t = {};
    // Any group number is brought into 1..2, so a 0 reports the fall to group 1.
    const int to = std::clamp(g, 1, 2);
    fallen.raise(to);
    return fallen;
}

// ---------------------------------------------------------------- hearts

void TrapCreationAndCollision::trap_heart_collision(int slot, int room, int j) {
    auto& s = gs();
    if (!s.trap_heart[room] || j < 1 || j > 6 || slot < 1 || slot > 20) return;
    const Ref& o = s.enemy[j];
    Opt<double>& hp = s.trap_currentHP[slot];
    if (!o || is_dead(j) || !hp) return;
    if (!poses().shows(j, Seq::Attack)) return;
    const WeaponKind weapon = s.enemy_weapon_type[j].value_or(WeaponKind::Melee);
    // The spent flag is kept for each pair of visitor and slot, so one visitor's blow does not use
    // up another's.
    if (!blow::lands(heart_blow_spent_[j][slot], poses().frame(j), weapon)) return;
    *hp = std::max(0.0, *hp - s.enemy_ATK[j].value_or(0));
    if (weapon == WeaponKind::Melee && s.enemy_attack_sfx[j]) plat::play_sound_if_known(*s.enemy_attack_sfx[j]);
}

// ---------------------------------------------------------------- blood harvest

void TrapCreationAndCollision::create_blood_harvest(int slot, int room) {
    auto& s = gs();
    Trap* t = trap_in(slot);
    // One harvest per slot: while its picture stands, a repeated call returns before it can
    // restart the payment timer.
    if (!t || s.blood_harvest[slot]) return;
    Ref fx = plat::new_image(t->image->parent(), kHarvestImage, t->image->width(), t->image->height());
    fx->x = t->image->x;
    fx->y = t->image->y;
    s.blood_harvest[slot] = fx;
    plat::cancel(s.blood_harvest_timer[room]);
    s.blood_harvest_timer[room] = plat::timer(kBloodHarvestEveryMs, [self = weak_from_this(), room] {
        if (const auto lib = self.lock()) lib->pay_blood_harvest(room);
    });
}

void TrapCreationAndCollision::pay_blood_harvest(int room) {
    auto& s = gs();
    const Trap* t = trap_of_room(room);
    if (!t || !s.blood_harvest[t->number]) {
        // With the trap or its harvest picture gone, the chain of payments ends here by not arming
        // another timer.
        s.blood_harvest_timer[room] = {};
        return;
    }
    // The harvest gathers once the visitors are inside the castle.
    if (s.blood_harvest_start) {
        const double before = s.magic_blood;
        // The counter shows what was really gained. With 3 left below the cap and a yield of 5, it
        // shows 3; at the cap nothing is shown.
        s.magic_blood = std::min(kMagicBloodCap, s.magic_blood + s.trap_damage[kHarvest]);
        if (s.magic_blood > before && plat::module_loaded(ResourcesNumberCreator::kModule)) {
            auto counters = plat::load_module<ResourcesNumberCreator>(ResourcesNumberCreator::kModule);
            counters->create_blood_number();
            counters->increase_blood_fx(s.magic_blood - before);
        }
    }
    // Armed even when nothing was paid, so payments begin by themselves once blood_harvest_start
    // is set.
    s.blood_harvest_timer[room] = plat::timer(kBloodHarvestEveryMs, [self = weak_from_this(), room] {
        if (const auto lib = self.lock()) lib->pay_blood_harvest(room);
    });
}

// ---------------------------------------------------------------- back to normal

void TrapCreationAndCollision::transform_trap_to_normal() {
    auto& s = gs();
    for (int room = 1; room <= 25; ++room) {
        stop_room(room);
        plat::remove(s.trap_heart[room]);
        plat::cancel(s.blood_harvest_timer[room]);
        s.blood_harvest_timer[room] = {};
    }
    for (int slot = 1; slot <= 20; ++slot) {
        plat::remove(s.blood_harvest[slot]);
        if (Trap* t = trap_in(slot)) {
            if (t->trap_name == TrapKind::BloodHarvestTransformed) t->trap_name = TrapKind::BloodHarvest;
            t->image->visible = true;
        }
    }
    for (auto& row : heart_blow_spent_) row.fill(false);
}

void TrapCreationAndCollision::transform_trap_to_normal_not_wave_end(int g, std::span<const int> members) {
    // The probe hears a group of three at most, the places left 0.
    const auto at = [members](size_t k) { return k < members.size() ? double(members[k]) : 0.0; };
    probe_call(CallName::TransformTrapToNormalNotWaveEnd, {double(g), at(0), at(1), at(2)});
    auto& s = gs();
    // Rooms come from two sources: those working on group g and those where its members stand. A
    // room may be listed twice, and the second pass finds it already stopped and its doors open.
    std::vector<int> rooms;
    for (int room = 1; room <= 25; ++room)
        if (rooms_[room].working && rooms_[room].gid == g) rooms.push_back(room);
    for (int m : members) {
        if (m < 1 || m > 6) continue;
        if (const Opt<int>& r = s.enemy_room_pos[m]; r && *r >= 1 && *r <= 25) rooms.push_back(*r);
    }
    for (int room : rooms) {
        if (Trap* t = trap_of_room(room); t && t->trap_name == TrapKind::BloodHarvestTransformed) {
            // The harvest keeps working; only its episode ends.
            plat::remove(s.trap_heart[room]);
            open(room);
            continue;
        }
        stop_room(room);
        open(room);
    }
    open_shut_on(g);
    // Walks of the other group held at those doors go on, walking.
    auto walks = plat::load_module<EnemyMovement>(EnemyMovement::kModule);
    for (int i = 1; i <= 6; ++i)
        if (groups::group_of(i) != g && !is_dead(i)) walks->resume_walk(i);
}

// The visitor number goes only to the probe. Every shut harvest room is opened, and the living
// members of group 1 walk on.
void TrapCreationAndCollision::blood_harvest_door_unlocker_split_group(int i) {
    probe_call(CallName::BloodHarvestDoorUnlockerSplitGroup, {double(i)});
    for (int room = 1; room <= 25; ++room) {
        const Trap* t = trap_of_room(room);
        if (t && t->trap_name == TrapKind::BloodHarvestTransformed && room_shut(room)) open(room);
    }
    auto walks = plat::load_module<EnemyMovement>(EnemyMovement::kModule);
    for (int i = 1; i <= 6; ++i)
        if (groups::group_of(i) == 1 && !is_dead(i)) walks->resume_walk(i);
}

// ---------------------------------------------------------------- small effects

void TrapCreationAndCollision::flash_room(int room) {
    if (room < 1 || room > 25) return;
    Ref flash = plat::new_rect(gs().screenGroup, screen::room_centre_x(room), screen::room_middle_y(room),
                               screen::room_width(room), screen::kRoomHeight);
    flash->alpha = 0.9;
    // The callback holds its own reference to the rectangle, so it can remove it when the fade
    // ends.
    plat::tween(flash, {.alpha = 0.0, .time = 300, .on_complete = [flash]() mutable { plat::remove(flash); }});
}

// The spurt is placed in the visitor's own parent and rises 30 units while fading, from 10 above
// the visitor's y to 40 above it.
void TrapCreationAndCollision::create_blood_particle(int i) {
    probe_call(CallName::CreateBloodParticle, {double(i)});
    const Ref& o = gs().enemy[i];
    if (!o) return;
    Ref spurt = plat::new_rect(o->parent(), o->x, o->y - 10, 14, 14);
    spurt->fill = {0.7, 0, 0};
    plat::tween(spurt, {.y = o->y - 40, .alpha = 0.0, .time = 500, .on_complete = [spurt]() mutable { plat::remove(spurt); }});
}

void TrapCreationAndCollision::memory_cleanup() {
    // The working looks stand beside the trap images, outside the level's
    // fields: only this module knows them.
    for (auto& w : rooms_) {
        // Timers and pictures must go before rooms_ is cleared, as the clearing drops the handles
        // needed to cancel and remove them.
        plat::cancel(w.tick);
        plat::cancel(w.clock);
        plat::remove(w.revealed);
        plat::remove(w.effect);
    }
    rooms_ = {};
    door_shut_by_ = {};
    door_shut_on_ = {};
}

}  // namespace castle
