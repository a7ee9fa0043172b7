/*
 * Decides which labels have room on the screen and moves their opacity towards 1 or 0. Settle
 * ranks the members, lets each claim room in that order against those already placed, and writes
 * the opacity back into the member. The outcome is remembered by canvas until the next call, which
 * carries a fade on and favours the labels that show already.
 */
#include "engine/ui/label_crowd.hpp"

#include "engine/core/time.hpp"

namespace {

constexpr float FadeSeconds = 0.15f;
/// Metres of head start for a label that shows already, so that two side by side do not take turns.
constexpr float HoldersLead = 2;
/// For the same reason, the share of each side that may be covered is larger for one that shows than for a newcomer.
constexpr Vec2 HoldersSlack{0.02f, 0.2f};
// The negative share asks for a gap: beside a label 100 wide, a newcomer of the same width needs 4
// of free space, unless the two hardly overlap in height.
constexpr Vec2 NewcomersSlack{-0.04f, 0.08f};

bool Covers(const LabelCrowd::Member& placed, const LabelCrowd::Member& label, Vec2 slack)
{
    // The subject does not push out a label that is further from the camera than itself.
    if (placed.canvas->standing == Standing::Subject && label.distance > placed.distance)
        return false;
    // Negative on an axis where the two are apart; the value is then the width of the gap.
    const Vec2 shared = glm::min(placed.area.max, label.area.max) - glm::max(placed.area.min, label.area.min);
    const Vec2 allowed = glm::min(placed.area.Size(), label.area.Size()) * slack;
    return shared.x > allowed.x && shared.y > allowed.y;
}

} // namespace

void LabelCrowd::Settle(std::span<Member> members)
{
    // The share of a whole fade since the last call: 0.03 seconds give 0.2. The first call
    // measures from 0, but nothing is remembered then, so the step goes unused.
    const float step = static_cast<float>(Time::RealNow() - std::exchange(lastTime, Time::RealNow())) / FadeSeconds;
    RankClaims(members);
    placed.clear();
    settled.clear();
    for (const auto& [member, memory, metres] : claims) {
        const Vec2 slack = memory && memory->hasRoom ? HoldersSlack : NewcomersSlack;
        const auto coversIt = [&label = *member, slack](const Member* other) { return Covers(*other, label, slack); };
        // Whatever stands above a label has room without a test, yet is still placed and can cover
        // those ranked after it.
        const bool hasRoom = member->canvas->standing > Standing::Label || std::ranges::none_of(placed, coversIt);
        if (hasRoom)
            placed.push_back(member);
        // A newcomer starts fully shown or fully hidden; only a remembered one fades.
        member->opacity = memory ? Clamp01(memory->opacity + (hasRoom ? step : -step)) : (hasRoom ? 1 : 0);
        settled.push_back({member->canvas, member->opacity, hasRoom});
    }
    // The claims point into `remembered`, so the new state is gathered in `settled` and swapped in
    // after the loop.
    std::swap(remembered, settled);
}

void LabelCrowd::RankClaims(std::span<Member> members)
{
    const auto subject = std::ranges::find(members, Standing::Subject, [](Member& m) { return m.canvas->standing; });
    claims.clear();
    for (Member& member : members) {
        const auto known = std::ranges::find(remembered, member.canvas, &Memory::canvas);
        const Memory* memory = known != remembered.end() ? &*known : nullptr;
        const float metres = subject == members.end()
                                 ? member.distance
                                 : Distance(member.canvas->Owner().Position(), subject->canvas->Owner().Position());
        // A label 10 metres away that has room ranks as if at 8, ahead of a newcomer at 9.
        claims.push_back({&member, memory, metres - (memory && memory->hasRoom ? HoldersLead : 0)});
    }
    // The standings are compared crosswise, b before a, so the higher one comes first; the
    // distances are not, so the nearer one does.
    std::ranges::sort(claims, [](const Claim& a, const Claim& b) {
        return std::pair(b.member->canvas->standing, a.metresFromSubject) <
               std::pair(a.member->canvas->standing, b.metresFromSubject);
    });
}
