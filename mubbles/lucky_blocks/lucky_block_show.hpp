#pragma once

#include "engine/core/object.hpp"

class Model;
struct MubbleData;

/// The scene in front of the player while a block opens: it flies out, shakes and shrinks away, the possible prizes
/// flash by, and the winner pops up. It decides and saves nothing. Times are seconds of game time.
class LuckyBlockShow {
public:
    /// Who appears, in this order. A creature that is missing or has no model is passed over.
    struct Cast {
        std::vector<const MubbleData*> roulette;
        const MubbleData* firstTimeShowoff = nullptr;
        /// Only when there is no first-time show-off.
        std::vector<const MubbleData*> commonShowoff;
        const MubbleData* winner = nullptr;
    };

    /// Without it the show begins with the roulette, where the last block landed.
    const Model* luckyBlockTemplate = nullptr;
    /// Where the block appears and where it lands, on the player's axes.
    Vec3 startOffset{0, 1.5f, -0.5f};
    Vec3 endOffset{0, 1, 2};
    float flyDuration = 0.6f;
    float flyArcHeight = 1.5f;
    float shakeDuration = 1.5f;
    float shakeStrength = 0.3f;
    int shakeVibrato = 15;
    float rouletteDuration = 2.5f;
    float rouletteStartInterval = 0.05f;
    float rouletteEndInterval = 0.4f;
    float resultScalePunch = 0.3f;
    float resultAppearDuration = 0.3f;
    /// Enlarges all that is shown, and with it the shaking.
    float propScale = 1;
    /// Optional: a template that lights up behind the creatures.
    Ref<Object> haloTemplate;

    Routine Play(Vec3 playerPosition, Quat playerRotation, Cast cast);
    /// Removes whatever the show has put into the world. It does so itself unless it is cut short.
    void CleanUp();
    /// Where the latest block landed.
    Vec3 EndPosition() const { return endPosition; }

private:
    Routine AnimateLuckyBlockFly(Ref<Object> block);
    Routine AnimateLuckyBlockShake(Ref<Object> block);
    static Routine AnimateLuckyBlockShrink(Ref<Object> block) { return ShrinkAway(block); }
    Routine AnimateRoulette(std::vector<Ref<Object>> models);
    Routine ShowTopMubblesBeforeCommon(std::vector<const MubbleData*> creatures);
    Routine ShowOff(const MubbleData* creature, float punch, float punchSeconds, float staySeconds);
    Routine AnimateWinnerReveal(Ref<Object> model);
    static Routine ShrinkAway(Ref<Object> model);

    /// At the end position; null for a creature without a model.
    Object* MakeModel(const MubbleData* creature);

    /// The parent of all that is shown, while the show runs.
    Ref<Object> props;
    Vec3 endPosition;
};
