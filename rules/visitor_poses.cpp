#include "rules/visitor_poses.h"

namespace castle {

namespace {

bool is_dead(int i) { return gs().enemy_status[i] == Status::Dead; }

bool has(const Ref& o, Seq seq) {
    for (const auto& s : o->sequences)
        if (s.name == spelling(seq)) return true;
    return false;
}

}  // namespace

VisitorPoses::Record* VisitorPoses::record(int i) const {
    if (i < 1 || i > 6) return nullptr;
    const Ref& o = gs().enemy[i];
    if (!o) return nullptr;
    Record& r = records_[static_cast<size_t>(i)];
    if (r.sprite != o.get() || r.serial != o->serial) {
        // A sprite the table has not seen shows what it was made with.
        r = {o.get(), o->serial, {find_word<Seq>(o->sequence()).value_or(Seq::Standby), o->playing() ? 0 : o->frame()}};
    }
    return &r;
}

void VisitorPoses::paint(const Ref& o, const Record& r) {
    const Pose p = r.hold ? Pose{Seq::Standby} : r.cast ? Pose{Seq::Skill} : r.business;
    o->set_sequence(to_string(p.seq));
    if (p.frame) o->set_frame(p.frame);
    else o->play();
}

void VisitorPoses::stand_if_not_moved(const Ref& o, Record& r) {
    if (walking_pose(r.business.seq) && !plat::being_moved(o)) r.business = {Seq::Standby};
}

void VisitorPoses::pose(int i, Pose p) {
    Record* r = record(i);
    if (!r || is_dead(i)) return;
    r->business = p;
    r->cast = false;
    if (!r->hold) paint(gs().enemy[i], *r);
}

void VisitorPoses::play_on(int i, Seq seq) {
    Record* r = record(i);
    if (!r || !has(gs().enemy[i], seq) || r->business.seq == seq) return;
    pose(i, {seq});
}

Opt<Seq> VisitorPoses::business(int i) const {
    const Record* r = record(i);
    return r ? Opt<Seq>(r->business.seq) : std::nullopt;
}

Opt<Seq> VisitorPoses::shown(int i) const {
    const Record* r = record(i);
    if (!r) return std::nullopt;
    return r->hold ? Seq::Standby : r->cast ? Seq::Skill : r->business.seq;
}

void VisitorPoses::cast(int i) {
    Record* r = record(i);
    if (!r || is_dead(i)) return;
    r->cast = true;
    if (!r->hold) paint(gs().enemy[i], *r);
}

void VisitorPoses::end_cast(int i) {
    Record* r = record(i);
    if (!r || !r->cast || is_dead(i)) return;
    r->cast = false;
    const Ref& o = gs().enemy[i];
    stand_if_not_moved(o, *r);
    if (!r->hold) paint(o, *r);
}

bool VisitorPoses::casting(int i) const {
    const Record* r = record(i);
    return r && r->cast;
}

void VisitorPoses::hold(int i) {
    Record* r = record(i);
    if (!r || is_dead(i)) return;
    r->hold = true;
    const Ref& o = gs().enemy[i];
    plat::hold_moves(o);
    paint(o, *r);
}

void VisitorPoses::let_go(int i) {
    Record* r = record(i);
    if (!r || !r->hold) return;
    r->hold = false;
    const Ref& o = gs().enemy[i];
    plat::release_moves(o);
    if (is_dead(i)) return;
    stand_if_not_moved(o, *r);
    paint(o, *r);
}

bool VisitorPoses::held(int i) const {
    const Record* r = record(i);
    return r && r->hold;
}

void VisitorPoses::fall(int i) {
    Record* r = record(i);
    if (!r) return;
    const Ref& o = gs().enemy[i];
    // A body lies as it fell: nothing holds it.
    if (r->hold) plat::release_moves(o);
    r->business = {Seq::Dead};
    r->cast = r->hold = false;
    paint(o, *r);
}

void VisitorPoses::forget() { records_ = {}; }

}  // namespace castle
