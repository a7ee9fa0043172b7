#pragma once

class MubbleBackpackSlotUI;
class MubbleInventoryUI;

/// The plain backpack of a scene that has not authored one.
namespace FallbackBackpack {

/// Finds or makes whichever of the window, its content and its two buttons `view` lacks. A scene without a canvas gets
/// none of them.
void Complete(MubbleInventoryUI& view);
/// A cell in the content of `view`.
MubbleBackpackSlotUI& AddCell(const MubbleInventoryUI& view, int index);

} // namespace FallbackBackpack
