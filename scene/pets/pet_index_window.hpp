#pragma once

/// The "Index" button and its window, as the template that the pet system puts on the menu canvas.
void BuildPetIndexTemplate();
