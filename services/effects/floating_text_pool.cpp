/*
 * Hands out floating texts from a stack of idle ones and takes each back when its animation
 * reports the end. Spawn takes or creates a text, places it, switches it on and plays it; Release
 * switches it off and stores it. A text is in the pool only while idle.
 */
#include "services/effects/floating_text_pool.hpp"

#include "engine/core/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/ui/rect_transform.hpp"
#include "services/effects/floating_text.hpp"

void FloatingTextPool::Spawn(std::string_view value, Color color)
{
    FloatingText* text = Take();
    if (!text)
        return;
    const Vec2 start{Random::Range(-_randomOffset.x, _randomOffset.x),
                     Random::Range(-_randomOffset.y, _randomOffset.y)};
    // Placed before Play, which measures the rise from this position.
    text->Owner().GetOrAdd<RectTransform>().SetAnchoredPosition(start);
    text->Owner().SetActive(true);
    // The reference is checked when the text finishes, as the pool may be gone by then.
    text->Play(value, color, [self = Ref(*this)](FloatingText& finished) {
        if (self)
            self->Release(finished);
    });
}

void FloatingTextPool::Wake()
{
    if (!ClaimInstance())
        return;
    if (!_spawnRoot)
        _spawnRoot = Owner();
    if (!_template) {
        Log::Error("[FloatingTextPool] Не назначен префаб текста");
        return;
    }
    for (int i = 0; i < _prewarmCount; ++i)
        pool.emplace_back(Create());
}

FloatingText& FloatingTextPool::Create()
{
    FloatingText& text = Instantiate(*_template, _spawnRoot);
    // The number only goes up, so with a template named Text the copies are Text_0, Text_1 and so
    // on.
    text.Owner().SetName(fmt::format("{}_{}", _template->Owner().Name(), createdCount++));
    text.Owner().SetActive(false);
    return text;
}

FloatingText* FloatingTextPool::Take()
{
    // Empty references are thrown away here until a usable text is found. With none left, a new
    // one is made, or null is returned if there is no template.
    while (!pool.empty()) {
        FloatingText* text = pool.back();
        pool.pop_back();
        if (text)
            return text;
    }
    return _template ? &Create() : nullptr;
}

void FloatingTextPool::Release(FloatingText& text)
{
    text.Owner().SetActive(false);
    // A text stored twice could be handed to two callers at once.
    if (std::ranges::find(pool, &text, &Ref<FloatingText>::Get) == pool.end())
        pool.emplace_back(text);
}
