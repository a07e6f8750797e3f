// The forms a wave takes: one group of one to four, or two groups apart in
// one of the split shapes. A form's factory makes its configuration and its
// handler family makes its handlers; each carries the form, so a wave that
// pairs one form's configuration with another's handlers does not compile.
#pragma once

namespace castle {

enum class Form { single_1, single_2, single_3, single_4, split_1_1, split_2_1, split_2_2, split_3_2, split_3_3 };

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
