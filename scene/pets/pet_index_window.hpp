#pragma once

struct Stage;

/// The "Index" button on the HUD, and its window as the template that the pet system puts on the menu canvas.
void BuildPetIndexTemplate(const Stage& stage);
