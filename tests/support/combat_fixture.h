// A fresh application with a level's view group, placed amulets and
// visitors, for the combat tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/game_state.h"
#include "combat/sequence_data.h"
#include "platform/platform.h"
#include "shell/roomselector_check.h"

namespace castle::test {

class CombatFixture : public ::testing::Test {
protected:
    void SetUp() override {
        plat::reset();
        reset_game_state();
        view = plat::new_group();
        rooms = plat::load_module<RoomselectorCheck>(RoomselectorCheck::kModule);
        sequences = plat::load_module<SequenceData>(SequenceData::kModule);
        plat::take_sound_log();
    }
    void TearDown() override {
        plat::reset();
        reset_game_state();
    }

    // An amulet standing in its room, 60 x 80, centred on (x, y).
    Ref place_amulet(int k, double x, double y) {
        Ref a = plat::new_image(view, "assets/graphics/gameplay/amulet.png", 60, 80);
        a->x = x;
        a->y = y;
        rooms->amulet[static_cast<size_t>(k)] = a;
        return a;
    }

    // Visitor i on a 56 x 56 sheet, made with one of the visitor tables.
    Ref make_visitor(int i, const SequenceTable& table, double x, double y, int sheet_frames = 90) {
        auto sheet = plat::make_sheet("visitor.png", 56, 56, sheet_frames, 560, sheet_frames / 10 * 56);
        Ref v = plat::new_sprite(view, sheet, table);
        v->x = x;
        v->y = y;
        gs().enemy[static_cast<size_t>(i)] = v;
        return v;
    }

    // Keys of the sounds played since the last call.
    std::vector<std::string> sounds_played() {
        std::vector<std::string> out;
        for (const auto& e : plat::take_sound_log())
            if (e.op == "play") out.push_back(e.sound);
        return out;
    }

    // Objects of one kind anywhere on the stage.
    static int count_of(plat::Kind kind) {
        int n = 0;
        plat::walk_tree(plat::stage(), [&](plat::Obj& o, double, double) { n += o.kind == kind; });
        return n;
    }

    Ref view;
    std::shared_ptr<RoomselectorCheck> rooms;
    std::shared_ptr<SequenceData> sequences;
};

}  // namespace castle::test
