/*
 * Changes a visitor's record first, then paints the layer that wins: hold, else cast, else
 * business. A change made under a hold waits in the record until let_go paints it. Painting goes
 * through tops, which keeps the bits by sequence in step with the records, since any_shows looks
 * only at visitors whose bit is set.
 */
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

// A sprite the table has not seen shows what it was made with.
VisitorPoses::Record* VisitorPoses::adopt(int i) const {
    const Ref& o = gs().enemy[static_cast<size_t>(i)];
    Record& r = records_[static_cast<size_t>(i)];
    const Seq seq = find_word<Seq>(o->sequence()).value_or(Seq::Standby);
    // The old top is carried over so that tops can clear this visitor's bit under it. A playing
    // sprite is recorded as frame 0, a stopped one with its frame.
    r = {o.get(), o->serial, {seq, o->playing() ? 0 : o->frame()}, false, false, r.top};
    tops(i, r, seq);
    return &r;
}

void VisitorPoses::tops(int i, Record& r, Seq seq) const {
    const auto bit = static_cast<uint8_t>(1u << i);
    showing_[static_cast<size_t>(r.top)] &= static_cast<uint8_t>(~bit);
    showing_[static_cast<size_t>(seq)] |= bit;
    r.top = seq;
}

void VisitorPoses::paint(int i, const Ref& o, Record& r) {
    const Pose p = r.hold ? Pose{Seq::Standby} : r.cast ? Pose{Seq::Skill} : r.business;
    tops(i, r, p.seq);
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
    if (!r->hold) paint(i, gs().enemy[i], *r);
}

void VisitorPoses::play_on(int i, Seq seq) {
    Record* r = record(i);
    // Returning for the same sequence also spares a cast under way, which pose would end.
    if (!r || !has(gs().enemy[i], seq) || r->business.seq == seq) return;
    pose(i, {seq});
}

void VisitorPoses::cast(int i) {
    Record* r = record(i);
    if (!r || is_dead(i)) return;
    r->cast = true;
    if (!r->hold) paint(i, gs().enemy[i], *r);
}

void VisitorPoses::end_cast(int i) {
    Record* r = record(i);
    if (!r || !r->cast || is_dead(i)) return;
    r->cast = false;
    const Ref& o = gs().enemy[i];
    // His walk may have ended during the cast; repainted, it would step on the spot.
    stand_if_not_moved(o, *r);
    if (!r->hold) paint(i, o, *r);
}

void VisitorPoses::hold(int i) {
    Record* r = record(i);
    if (!r || is_dead(i)) return;
    r->hold = true;
    const Ref& o = gs().enemy[i];
    plat::hold_moves(o);
    paint(i, o, *r);
}

void VisitorPoses::let_go(int i) {
    Record* r = record(i);
    if (!r || !r->hold) return;
    r->hold = false;
    const Ref& o = gs().enemy[i];
    // Comes before the test for the dead, so their moves are released too.
    plat::release_moves(o);
    if (is_dead(i)) return;
    stand_if_not_moved(o, *r);
    paint(i, o, *r);
}

// Does not ask is_dead, so it still paints once the status is Dead, when pose, cast and hold
// refuse.
void VisitorPoses::fall(int i) {
    Record* r = record(i);
    if (!r) return;
    const Ref& o = gs().enemy[i];
    // A body lies as it fell: nothing holds it.
    if (r->hold) plat::release_moves(o);
    r->business = {Seq::Dead};
    r->cast = r->hold = false;
    paint(i, o, *r);
}

void VisitorPoses::forget() {
    records_ = {};
    showing_ = {};
}

}  // namespace castle
