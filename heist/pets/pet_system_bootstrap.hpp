#pragma once

namespace PetSystemBootstrap {

/// The start-up hook for when the scene has woken: adds each piece of the pet system that the scene lacks, as far as
/// it has a pen, a player and a canvas to put them on.
void Install();

} // namespace PetSystemBootstrap
