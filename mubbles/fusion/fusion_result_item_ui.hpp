#pragma once

#include "engine/core/component.hpp"

class Image;
class Text;
struct MubbleData;

/// One possible outcome in the fuse panel. Every part is optional.
class FusionResultItemUI : public Component {
public:
    Ref<Text> _probabilityText;
    Ref<Text> _nameText;
    Ref<Image> _iconImage;

    /// `probability` is in percent.
    void Setup(const MubbleData& data, float probability);
};
