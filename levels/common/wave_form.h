// The forms a wave takes: one group of one to four, or two groups apart in
// one of the split shapes. A form's factory makes its configuration and its
// handler family makes its handlers; each carries the form, so a wave that
// pairs one form's configuration with another's handlers does not compile.
#pragma once

#include <array>
#include <vector>

namespace castle {

enum class Form { single_1, single_2, single_3, single_4, split_1_1, split_2_1, split_2_2, split_3_2, split_3_3 };

// The two groups of a split form, the same on every level: group 1 the
// first visitors, group 2 those after them (a one-group form has none).
struct SplitGroups {
    int first = 0;   // group 1: visitors 1..first
    int second = 0;  // group 2: the next `second`

    constexpr int n() const { return first + second; }
    // The group visitor i is given (0: none of the form's).
    constexpr int group_of(int i) const { return i < 1 || i > n() ? 0 : i <= first ? 1 : 2; }
    // [1], [2]: each group's visitors, ascending.
    std::array<std::vector<int>, 3> members() const {
        std::array<std::vector<int>, 3> out;
        for (int i = 1; i <= n(); ++i) out[static_cast<size_t>(group_of(i))].push_back(i);
        return out;
    }
};

// By form, in the order of Form.
inline constexpr std::array<SplitGroups, 9> kSplitGroups = {{
    {}, {}, {}, {},  // the one-group forms
    {1, 1},          // split_1_1
    {2, 1},          // split_2_1
    {2, 2},          // split_2_2
    {3, 2},          // split_3_2
    {3, 3},          // split_3_3
}};
constexpr SplitGroups split_groups(Form f) { return kSplitGroups[static_cast<size_t>(f)]; }

// A configuration as form F's factory made it (Config: WaveConfig or
// SplitWaveConfig). Its fields are the configuration's own, so a level sets
// them as on the plain one; keep it `auto` to keep the form.
template <Form F, class Config>
struct Formed : Config {};

// Handlers as form F's family bound them.
template <Form F, class Handlers>
struct FormHandlers {
    explicit FormHandlers(Handlers h) : handlers(static_cast<Handlers&&>(h)) {}
    Handlers handlers;
};

}  // namespace castle
