// A monster battle's start, the group's first member walking as the
// monster meets the group: his walk is cancelled all the same, and he goes
// on showing "walk" where he stopped, until the fight poses him; in the
// forms that stand him, he shows "standby". One row per form, named by
// level, wave and group (the joined group, or a group while the groups walk
// apart), each a wave played by the runner's commands with the imp posted
// where the group meets it walking: the amulets out of the way on the top
// floor, or, where the groups join only once one has caught the other up
// (level 18's bomb squad), on the way with harmless traps that hold them.
#include <gtest/gtest.h>

#include <string>

#include "movement/groups.h"
#include "tests/waves/runner_rows.h"

namespace castle::testing {
namespace battle_start_pose_test {

enum class Form { one_group, joined, group1, group2 };

struct Case {
    const char* name;
    int level, wave;
    Form form;
    int first;        // the form's first member
    int imp_room;     // where the imp is posted
    uint64_t seed;
    Seq shows;        // his pose in the battle's first frame
    bool held_by_traps = false;
};

const Case kCases[] = {
    {"level17_wave1_joined", 17, 1, Form::joined, 1, 19, 1, Seq::Walk},
    {"level17_wave1_group1", 17, 1, Form::group1, 1, 1, 1, Seq::Walk},
    {"level17_wave1_group2", 17, 1, Form::group2, 4, 5, 1, Seq::Walk},
    {"level17_wave2", 17, 2, Form::one_group, 1, 1, 2, Seq::Walk},
    {"level17_wave3_joined", 17, 3, Form::joined, 1, 19, 1, Seq::Walk},
    {"level17_wave3_group1", 17, 3, Form::group1, 1, 1, 1, Seq::Standby},
    {"level17_wave3_group2", 17, 3, Form::group2, 3, 5, 1, Seq::Standby},
    {"level17_wave4", 17, 4, Form::one_group, 1, 1, 1, Seq::Walk},
    {"level18_wave1", 18, 1, Form::one_group, 1, 1, 1, Seq::Walk},
    {"level18_wave2_joined", 18, 2, Form::joined, 1, 19, 1, Seq::Walk},
    {"level18_wave2_group1", 18, 2, Form::group1, 1, 1, 1, Seq::Standby},
    {"level18_wave2_group2", 18, 2, Form::group2, 3, 5, 1, Seq::Standby},
    {"level18_wave3_joined", 18, 3, Form::joined, 1, 19, 1, Seq::Walk},
    {"level18_wave3_group1", 18, 3, Form::group1, 1, 1, 1, Seq::Walk},
    {"level18_wave3_group2", 18, 3, Form::group2, 4, 5, 1, Seq::Walk},
    {"level18_wave4_joined", 18, 4, Form::joined, 1, 13, 1, Seq::Walk, true},
    {"level18_wave4_group1", 18, 4, Form::group1, 1, 1, 1, Seq::Walk},
    {"level18_wave4_group2", 18, 4, Form::group2, 4, 5, 1, Seq::Standby},
    {"level19_wave1", 19, 1, Form::one_group, 1, 1, 1, Seq::Walk},
    {"level19_wave2", 19, 2, Form::one_group, 1, 1, 3, Seq::Standby},
    {"level19_wave3", 19, 3, Form::one_group, 1, 1, 2, Seq::Standby},
    {"level19_wave4", 19, 4, Form::one_group, 1, 1, 1, Seq::Walk},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The first member from the frame before the battle's first "Panic"
// frame on: what he showed, where he stood, and what he did after it.
class FirstMember : public Watch {
public:
    FirstMember(RunnerGame& g, const Case& c) : c_(c) {
        g.after_each_frame([this] { look(); });
    }
    bool act(RunnerGame&, double) override { return false; }
    // Seen through: the battle began and his pose changed after it, or the
    // fight went on long enough.
    std::string fault() const override { return done_ ? "seen" : ""; }

    std::string before, first_frame, then;  // poses: the frame before, the first, the next one taken
    std::string form;                       // the form that met the monster
    bool walk_cancelled = false;
    bool moved = false;  // while he kept the first frame's pose

private:
    void look() {
        const auto& s = gs();
        const Ref& o = s.enemy[c_.first];
        if (done_ || s.game_state != Phase::LevelRunning || !o) return;
        const std::string seq = o->sequence();
        if (first_frame.empty()) {
            const int g = groups::group_of(c_.first);
            if (s.enemy_status[c_.first] == Status::Panic && groups::fights(g)) {
                first_frame = seq;
                form = !groups::apart() ? "the one or joined group" : "group " + std::to_string(g) + " apart";
                walk_cancelled = !plat::tween_running(s.enemy_transition[c_.first]);
                x_ = o->x;
                y_ = o->y;
                frames_ = 0;
            } else {
                before = seq;
            }
            return;
        }
        if (seq != first_frame || is_dead(c_.first)) {
            then = is_dead(c_.first) ? "fell" : seq;
            done_ = true;
            return;
        }
        moved = moved || o->x != x_ || o->y != y_;
        done_ = ++frames_ >= kWatchedFrames;
    }
    static constexpr int kWatchedFrames = 30 * 20;
    const Case& c_;
    bool done_ = false;
    double x_ = 0, y_ = 0;
    int frames_ = 0;
};

constexpr const char* kRichProgress = "tests/waves/rich_progress.json";

// The rich progress with traps that cost little, hold long and hurt no one.
std::string harmless_traps_progress() {
    std::ifstream in(plat::resource_path(kRichProgress));
    plat::json j = plat::json::parse(in);
    j["trap_cost"] = std::vector<int>(10, 10);
    j["trap_healthpointmax"] = std::vector<int>(10, 150);
    j["trap_damage"] = std::vector<int>(10, 0);
    return progress_file("harmless_traps_rich", j);
}

class BattleStartPose : public RunnerRows, public ::testing::WithParamInterface<Case> {};

TEST_P(BattleStartPose, TheFirstMemberShowsThePoseHisFormGives) {
    const Case& c = GetParam();
    const Row row{c.level, c.wave, c.seed, c.name, c.held_by_traps ? harmless_traps_progress() : kRichProgress};
    std::shared_ptr<FirstMember> seen;
    const RowResult r = play_row(
        row,
        [&c] {
            castle::testing::SetUp u;
            u.amulets = {{Amulet::Destruction, 16}, {Amulet::Prosperity, 17}, {Amulet::Madness, 18}};
            if (c.held_by_traps) {
                u.amulets = {{Amulet::Destruction, 10}, {Amulet::Prosperity, 12}, {Amulet::Madness, 14}};
                u.traps = {{TrapKind::GasRoom, 2}, {TrapKind::KillerPendulum, 4}, {TrapKind::GasRoom, 6},
                           {TrapKind::KillerPendulum, 8}};
            }
            u.monster = {{MonsterKind::Imp, c.imp_room}};
            u.skip_at_ms = 1400;
            return u;
        },
        kWaveLimitMs,
        [&](RunnerGame& g) {
            seen = std::make_shared<FirstMember>(g, c);
            return seen;
        });
    ASSERT_TRUE(seen);
    ASSERT_FALSE(seen->first_frame.empty()) << "the monster never met the group: " << report(r);
    const bool joined_or_one = c.form == Form::one_group || c.form == Form::joined;
    ASSERT_EQ(seen->form, joined_or_one ? "the one or joined group"
                                        : "group " + std::to_string(c.form == Form::group1 ? 1 : 2) + " apart");
    ASSERT_EQ(seen->before, "walk") << "he did not walk as the monster came";
    EXPECT_EQ(seen->first_frame, spelling(c.shows)) << "in the battle's first frame";
    EXPECT_TRUE(seen->walk_cancelled) << "his walk goes on";
    EXPECT_FALSE(seen->moved) << "he moved in the pose the battle's start left him";
    EXPECT_TRUE(seen->then.empty() || seen->then == "attack" || seen->then == "fell")
        << "after the first frame he went on to \"" << seen->then << "\", not to the fight";
}

INSTANTIATE_TEST_SUITE_P(Waves, BattleStartPose, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace battle_start_pose_test
}  // namespace castle::testing
