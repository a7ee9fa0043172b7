/*
 * Runs the opening as one coroutine: Play awaits its stages in turn, so the order of its calls is
 * the order on screen. Tweens are only started, and the waits beside them set the pace. What is
 * made hangs below one parent, so that destroying this parent clears the scene at the end as well
 * as after a break in the middle. The block's landing point is kept, and the creatures are placed
 * there.
 */
#include "mubbles/lucky_blocks/lucky_block_show.hpp"

#include "engine/core/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/render/model.hpp"
#include "engine/tween/tweens.hpp"
#include "mubbles/catalog/mubble_data.hpp"
#include "services/effects/pop_up.hpp"
#include "services/effects/punch.hpp"

namespace {

constexpr Tweens::Springiness OutAndBack{.vibrato = 1, .elasticity = 0};
constexpr Tweens::Springiness Bouncy{.vibrato = 2, .elasticity = 0.5f};

} // namespace

// The cast is taken by value, because the coroutine reads it again after its waits, when a
// caller's object may be gone.
Routine LuckyBlockShow::Play(Vec3 playerPosition, Quat playerRotation, Cast cast)
{
    props = Object::Create("LuckyBlockShow");
    props->SetLocalScale(propScale);

    if (luckyBlockTemplate) {
        endPosition = playerPosition + playerRotation * endOffset;
        const Ref<Object> block = luckyBlockTemplate->Instantiate(props, "LuckyBlock");
        block->SetPosition(playerPosition + playerRotation * startOffset);
        co_await AnimateLuckyBlockFly(block);
        co_await AnimateLuckyBlockShake(block);
        co_await AnimateLuckyBlockShrink(block);
    }

    if (haloTemplate)
        PopUp().Open(Instantiate(*haloTemplate, endPosition, Quat(), props), 0.3f);

    std::vector<Ref<Object>> models;
    for (const MubbleData* creature : cast.roulette) {
        if (Object* model = MakeModel(creature)) {
            model->SetActive(false);
            models.emplace_back(model);
        }
    }
    // AnimateRoulette takes a remainder by the number of models, so an empty list must not reach
    // it. The show-offs are passed over as well then, but the winner still gets its turn.
    if (models.empty()) {
        Log::Warning("[LuckyBlockOpener] Нет моделей для рулетки");
    } else {
        co_await AnimateRoulette(models);
        co_await ShowOff(cast.firstTimeShowoff, 0.2f, 0.4f, 0.6f);
        co_await ShowTopMubblesBeforeCommon(cast.commonShowoff);
    }

    if (const Ref<Object> winner = MakeModel(cast.winner))
        co_await AnimateWinnerReveal(winner);
    CleanUp();
}

void LuckyBlockShow::CleanUp()
{
    if (props)
        props->Destroy();
}

Routine LuckyBlockShow::AnimateLuckyBlockFly(Ref<Object> block)
{
    constexpr float GrowSeconds = 0.2f;
    PopUp().Open(*block, GrowSeconds);
    co_await Seconds(GrowSeconds);

    const Vec3 start = block->Position();
    // The middle point is halfway and then raised. With the default offsets and an unturned player
    // at the origin, the block goes from (0, 1.5, -0.5) over (0, 2.75, 0.75) to (0, 1, 2).
    const Vec3 arc[] = {start, Lerp(start, endPosition, 0.5f) + WorldUp * flyArcHeight, endPosition};
    Tweens::Path(*block, arc, flyDuration);
    Tweens::Turn(*block, {360, 720, 0}, flyDuration);
    co_await Seconds(flyDuration);
}

Routine LuckyBlockShow::AnimateLuckyBlockShake(Ref<Object> block)
{
    constexpr float HopHeight = 0.2f;
    Tweens::ShakePosition(*block, Vec3(shakeStrength), shakeDuration, {.vibrato = shakeVibrato, .randomness = 90});

    float interval = 0.15f;
    // The waits grow by a tenth: 0.15, 0.165, 0.18 and so on. Time is checked before a hop, so the
    // default 1.5 seconds give eight hops and end after about 1.72.
    for (float elapsed = 0; elapsed < shakeDuration; interval *= 1.1f) {
        Tweens::PunchPosition(*block, WorldUp * HopHeight * Random::Range(0.5f, 1.0f), 2 * interval, OutAndBack);
        co_await Seconds(interval);
        elapsed += interval;
    }
}

Routine LuckyBlockShow::AnimateRoulette(std::vector<Ref<Object>> models)
{
    float elapsed = 0;
    for (std::size_t step = 0; elapsed < rouletteDuration; ++step) {
        const float progress = elapsed / rouletteDuration;
        // Squaring the progress holds the fast pace for longer: halfway through, the default
        // interval is 0.05 + 0.35 * 0.25 = 0.14 seconds, where a straight line would give 0.23.
        const float interval = Lerp(rouletteStartInterval, rouletteEndInterval, progress * progress);

        const Ref<Object> model = models[step % models.size()];
        model->SetActive(true);
        // Ends before the model is hidden, as the same one may come up again a round later.
        PlayPunch(model.Get(), 0.1f, 0.8f * interval, OutAndBack);
        co_await Seconds(interval);
        model->SetActive(false);
        elapsed += interval;
    }
}

Routine LuckyBlockShow::ShowTopMubblesBeforeCommon(std::vector<const MubbleData*> creatures)
{
    for (const MubbleData* creature : creatures)
        co_await ShowOff(creature, 0.15f, 0.3f, 0.4f);
}

Routine LuckyBlockShow::ShowOff(const MubbleData* creature, float punch, float punchSeconds, float staySeconds)
{
    const Ref<Object> model = MakeModel(creature);
    if (!model)
        co_return;
    PlayPunch(model.Get(), punch, punchSeconds, OutAndBack);
    co_await Seconds(staySeconds);
    model->Destroy();
}

Routine LuckyBlockShow::AnimateWinnerReveal(Ref<Object> model)
{
    PopUp().Open(*model, resultAppearDuration);
    co_await Seconds(resultAppearDuration);
    PlayPunch(model.Get(), resultScalePunch, 0.3f, Bouncy);
    co_await Seconds(0.5f);
    co_await ShrinkAway(model);
}

Routine LuckyBlockShow::ShrinkAway(Ref<Object> model)
{
    constexpr float ShrinkSeconds = 0.3f;
    Tweens::Scale(*model, 0, ShrinkSeconds).Eased(Ease::InBack);
    co_await Seconds(ShrinkSeconds);
    model->Destroy();
}

Object* LuckyBlockShow::MakeModel(const MubbleData* creature)
{
    if (!creature || !creature->model)
        return nullptr;
    Object& model = creature->model->Instantiate(props, creature->mubbleName);
    model.SetPosition(endPosition);
    model.SetRotation(Euler(0, 180, 0));
    return &model;
}
