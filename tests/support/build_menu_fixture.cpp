/*
 * Plays the part of the castle's rooms for the build menu and drives both by injected taps. A tap
 * on a room area is noted in the fixture's list and handed to the placer, which reads the game
 * phase to tell what is being placed, writes the game state and has the menu make its confirm
 * button. The fixture owns the menu, the counters and the placer, and its helpers walk the menu's
 * own buttons, a frame after each tap. State is shared through gs(), so set-up and tear-down both
 * reset it.
 */
#include "tests/support/build_menu_fixture.h"

#include "rules/castle_layout.h"

namespace castle::testing {

namespace {

// The order counts: a name's place plus one is the trap's number, by which give_bar finds its full
// health. So "death_spike", at index 5, is trap 6.
const char* const kTrapNames[10] = {"gas_room",      "killer_pendulum", "gear_of_death", "death_by_water",
                                    "needles_rain",  "death_spike",     "crazy_gas_room", "heat_of_demon",
                                    "demonic_hair",  "blood_harvest"};

// What a phase is placing: "gas_room_placement" gives "gas_room". A word without the suffix, or
// the suffix alone, gives an empty string, which matches no amulet, trap or monster in
// room_tapped. The length is tested first, as the subtraction would wrap round on a shorter word.
std::string placing(const std::string& state) {
    const std::string suffix = "_placement";
    if (state.size() <= suffix.size() || state.compare(state.size() - suffix.size(), suffix.size(), suffix) != 0)
        return "";
    return state.substr(0, state.size() - suffix.size());
}

}  // namespace

// An object not made yet counts as not visible, so a null reference may be asked about.
bool visible(const Ref& r) { return r && r->visible; }

// ---------------------------------------------------------------- placer

double StandInPlacer::room_x(int room) { return (layout::room_left(room) + layout::room_right(room)) / 2; }
double StandInPlacer::room_y(int room) { return layout::kFloorWalkY[layout::floor_of(room)] - 55; }

void StandInPlacer::make_rooms(std::function<void(int)> on_room) {
    for (int r = 1; r <= 20; ++r) {
        Ref area = plat::new_rect({}, room_x(r), room_y(r), layout::room_right(r) - layout::room_left(r), 115);
        area->alpha = 0;
        // Handled even when the placer refuses the room, so a refused tap is noted as the room's
        // and not as the floor's.
        area->on_tap([r, on_room](const plat::Event&) {
            on_room(r);
            return true;
        });
        rooms_.push_back(area);
    }
}

// True when the tap placed or moved something, false when the room is taken or the phase places
// nothing.
bool StandInPlacer::room_tapped(int room) {
    auto& s = gs();
    auto& menu = *menu_;
    const std::string what = placing(to_string(s.game_state));
    for (int k = 1; k <= 3; ++k) {
        if (what != "amulet_" + std::to_string(k)) continue;
        if (s.room_container[room]) return false;
        Ref placed = plat::new_rect({}, room_x(room), room_y(room), 40, 60);
        menu.amulet[k] = placed;
        Arr<Ref, 3>* looks[3] = {&menu.amulet_destruction, &menu.amulet_prosperity, &menu.amulet_madness};
        (*looks[k - 1])[1]->visible = false;
        (*looks[k - 1])[2]->visible = false;
        (*looks[k - 1])[3]->visible = true;
        s.room_container[room] = amulet_of_number(k);
        s.game_state = Phase::AmuletPlaced;
        // The count keeps the button from being made twice by one placer; the amulets may be
        // placed in any order.
        if (menu.amulet[1] && menu.amulet[2] && menu.amulet[3] && amulet_next_calls == 0) {
            ++amulet_next_calls;
            menu.create_amulet_next_button();
        }
        return true;
    }
    for (const char* name : kTrapNames) {
        if (what != name) continue;
        // A room already taken is refused, unless the preview itself stands there: with
        // write_room_at_preview its own mark fills the room.
        if (s.room_container[room] && s.trap_dummy.room != room) return false;
        const bool first = !s.trap_dummy.preview;
        if (first) s.trap_dummy.preview = plat::new_rect({}, 0, 0, 69, 84);
        if (write_room_at_preview) {
            // The mark moves with the preview: from room 4 to room 9, room 4 is emptied before 9
            // is written.
            if (s.trap_dummy.room) s.room_container[*s.trap_dummy.room].reset();
            s.room_container[room] = parse_word<TrapKind>(name);
        }
        s.trap_dummy.preview->x = room_x(room);
        s.trap_dummy.preview->y = room_y(room);
        s.trap_dummy.trap_name = parse_word<TrapKind>(name);
        s.trap_dummy.room = room;
        // The phase is left as it is, so later taps move the same preview; only the tap that made
        // it asks for the confirm button.
        if (first) {
            ++trap_next_calls;
            menu.create_trap_next_button();
        }
        return true;
    }
    for (int n = 1; n <= 6; ++n) {
        const MonsterKind kind = monster_of_number(n);
        if (what != spelling(kind)) continue;
        if (s.room_container[room]) return false;
        const bool first = !s.monster.sprite;
        if (first) {
            auto sheet = plat::make_sheet("assets/graphics/gameplay/" + to_string(kind) + ".png", 100, 100, 8, 800,
                                          100);
            s.monster.sprite = plat::new_sprite({}, sheet,
                                                {{.name = "summoned", .start = 1, .count = 4, .time = 400, .loop_count = 1},
                                                 {.name = "standby", .start = 5, .count = 4, .time = 800}});
            s.monster.sprite->alpha = 0.5;
            s.monster.marker2 = plat::new_rect({}, 0, 0, 10, 10);
            s.monster.marker5 = plat::new_rect({}, 0, 0, 10, 10);
        }
        s.monster.sprite->x = room_x(room);
        s.monster.sprite->y = room_y(room);
        s.monster.kind = kind;
        // The room is only remembered here; its container stays empty at the preview.
        s.room_container_monster = room;
        if (first) {
            ++summon_next_calls;
            menu.create_summon_next_button();
        }
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- fixture

void BuildMenuFixture::SetUp() {
    plat::reset();
    reset_game_state();
    // In place before the menu is loaded, so that no counter call of the menu goes unrecorded.
    counters = std::make_shared<RecordingCounters>();
    set_build_menu_counters(counters);
    auto& s = gs();
    s.gold = 5000;
    s.magic_blood = 200;
    s.skull = 40;
    s.game_state = Phase::AmuletPlacement;

    // Whatever no room takes lands here.
    Ref floor = plat::new_rect({}, 640, 360, 1280, 720);
    floor->alpha = 0;
    floor->on_tap([this](const plat::Event&) {
        room_taps.push_back("floor");
        return true;
    });
    load_menu();
}

void BuildMenuFixture::load_menu() {
    // Without the discard the loader could hand back the module already loaded, with its old
    // prices.
    plat::discard_module(BuildMenuCreator::kModule);
    menu = plat::load_module<BuildMenuCreator>(BuildMenuCreator::kModule);
    const bool first = !placer;
    placer = std::make_unique<StandInPlacer>(menu);
    // The room areas are made once in a test. Their handler looks up the placer at each tap, so
    // after a reload the same areas serve the new placer and its new menu.
    if (first) placer->make_rooms([this](int room) {
        room_taps.push_back("room " + std::to_string(room));
        placer->room_tapped(room);
    });
}

void BuildMenuFixture::TearDown() {
    set_build_menu_counters(nullptr);
    menu.reset();
    plat::reset();
    reset_game_state();
}

void BuildMenuFixture::open_build_phase() {
    m().create_amulet_menu();
    const int rooms[3] = {2, 7, 12};
    Arr<Ref, 3>* looks[3] = {&m().amulet_destruction, &m().amulet_prosperity, &m().amulet_madness};
    // Rooms 2, 7 and 12 are taken from here on, and the placer refuses a trap or a monster in
    // them.
    for (int k = 1; k <= 3; ++k) {
        tap((*looks[k - 1])[2]);
        tap_room(rooms[k - 1]);
    }
    tap(m().amulet_next_button);
    ASSERT_EQ(gs().game_state, Phase::TrapAndSummonPlacement);
    // The level library's part once the amulet phase has ended.
    m().create_build_menu();
    m().create_start_game_button();
    // Drops the sounds of the opening, as the next lines drop its counter calls and taps, so a
    // test sees only its own.
    sounds();
    counters->calls.clear();
    room_taps.clear();
}

// A missing object fails the test but returns from this helper alone: the caller runs on to its
// next step.
void BuildMenuFixture::tap(const Ref& obj) {
    ASSERT_TRUE(obj) << "tap on an object that is not there";
    const auto b = obj->bounds();
    tap_at((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
}

void BuildMenuFixture::tap_at(double x, double y) {
    plat::inject_tap(x, y);
    plat::step_frame();
}

void BuildMenuFixture::tap_room(int room) { tap_at(StandInPlacer::room_x(room), StandInPlacer::room_y(room)); }

std::vector<std::string> BuildMenuFixture::sounds() {
    std::vector<std::string> out;
    for (const auto& e : plat::take_sound_log())
        if (e.op == "play") out.push_back(e.sound);
    return out;
}

// BUILD must be closed at the start, and the room free, or no preview is set to confirm.
void BuildMenuFixture::build_trap(int k, int room) {
    if (!visible(m().build_button_closed_look())) FAIL() << "BUILD is not closed";
    tap(m().build_button_closed_look());
    tap(m().trap_card(k, 1));
    tap(m().action_button(1));
    tap_room(room);
    tap(m().trap_next_button);
}

void BuildMenuFixture::summon(int k, int room) {
    tap(m().summon_button_closed_look());
    tap(m().monster_card(k, 1));
    tap(m().action_button(1));
    tap_room(room);
    tap(m().summon_next_button);
}

void BuildMenuFixture::give_bar(int slot, double fraction) {
    auto& s = gs();
    const auto& t = s.trap[slot];
    ASSERT_TRUE(t) << "no trap in slot " << slot;
    int k = 0;
    for (int i = 1; i <= 10; ++i)
        if (spelling(t.trap_name) == kTrapNames[i - 1]) k = i;
    s.trap_healthbar_frame[slot] = plat::new_rect({}, t->x, t->y - 50, 42, 6);
    // Anchored at its left edge, the bar shortens from the right: at 0.5 it is 20 wide from x -
    // 20, inside a frame of 42.
    s.trap_healthbar[slot] = plat::new_rect({}, t->x - 20, t->y - 50, 40 * fraction, 4);
    s.trap_healthbar[slot]->anchor_x = 0;
    s.trap_healthbar[slot]->fill = {1, 0, 0};
    s.trap_currentHP[slot] = fraction * s.trap_healthpointmax[k];
}

}  // namespace castle::testing
