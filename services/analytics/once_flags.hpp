#pragma once

#include "services/shared/pet_area.hpp"

#include <string>

/// Milestones that are reported once per install. Each is a 1 in the save store.
namespace OnceFlags {

/// Marks the milestone, and answers whether this is its first time.
bool TryMark(std::string_view key);
void Set(std::string_view key, bool marked);

/// The key of a milestone that every zone has.
std::string KeyFor(std::string_view prefix, PetArea zone);
void ClearZones(std::string_view prefix);

} // namespace OnceFlags
