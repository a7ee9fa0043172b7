#pragma once

#include "engine/core/color.hpp"
#include "engine/core/single_instance.hpp"

class FloatingText;

/// Reuses floating texts, and grows by one whenever more are flying than it holds.
class FloatingTextPool : public Component, public SingleInstance<FloatingTextPool> {
public:
    Ref<FloatingText> _template;
    /// Parent of the texts; this component's object when empty.
    Ref<Object> _spawnRoot;
    int _prewarmCount = 16;
    /// Half the width and height of the area in which texts start.
    Vec2 _randomOffset{60, 40};
    Color _defaultColor = Colors::White;

    int CreatedCount() const { return createdCount; }

    void Spawn(std::string_view value) { Spawn(value, _defaultColor); }
    void Spawn(std::string_view value, Color color);

private:
    void Wake() override;
    FloatingText& Create();
    FloatingText* Take();
    void Release(FloatingText& text);

    std::vector<Ref<FloatingText>> pool;
    int createdCount = 0;
};
