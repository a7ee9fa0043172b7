#pragma once

#include <string_view>
#include <vector>

class Object;
class Text;

/// The labels that are being shown, oldest first.
std::vector<const Text*> ShownLabels();
/// Whether one of them contains this text.
bool IsShowing(std::string_view text);

/// The active objects that have a component of the named class, or of a class derived from it.
std::vector<const Object*> ObjectsWithComponent(std::string_view className);
