#pragma once

#include "engine/ui/canvas_view.hpp"

/// Keeps the labels in the world from burying each other: of two that overlap on the screen, the one of lower
/// Standing fades out, or among equals the one that is further from the subject.
class LabelCrowd {
public:
    struct Member {
        const Canvas* canvas = nullptr;
        /// What it takes up of the screen, in clip space.
        Rect area;
        /// Metres from the camera.
        float distance = 0;
        /// What to multiply its colours by; set by Settle.
        float opacity = 1;
    };

    /// Call it once for every frame that is drawn, with all that take part in it.
    void Settle(std::span<Member> members);

private:
    struct Memory {
        const Canvas* canvas;
        float opacity;
        bool hasRoom;
    };

    struct Claim {
        Member* member;
        /// Null for one that has just come into sight.
        const Memory* memory;
        float metresFromSubject;
    };

    /// Best first.
    void RankClaims(std::span<Member> members);

    std::vector<Claim> claims;
    std::vector<const Member*> placed;
    std::vector<Memory> remembered;
    std::vector<Memory> settled;
    double lastTime = 0;
};
