/*
 * Builds a look from three authored entries; the style's other fields keep the defaults that
 * Immediate::Style gives them.
 */
#include "sdk/overlay/element_style.hpp"

#include "engine/core/data.hpp"

ElementStyle ElementStyle::Read(const Data& data)
{
    ElementStyle element;
    data.ReadInto("background", element.style.background);
    element.style.sprite = Sprite(data.Get<std::string>("sprite", {}));
    data.ReadInto("textColor", element.style.textColor);
    return element;
}
