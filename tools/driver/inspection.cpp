/*
 * Finds what the scene holds for a caller that knows only a visible text or a class name. Class
 * names are matched through the C++ runtime's type information, walking up from a component's own
 * type to its bases. The results are plain pointers into the scene and own nothing.
 */
#include "tools/driver/inspection.hpp"

#include "engine/ui/text.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <span>

namespace {

bool IsNamed(const std::type_info& type, std::string_view className)
{
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    const std::string_view name = demangled ? demangled : "";
    // The qualified name may be left out: "Text" matches "ui::Text" but not "RichText". The view
    // points into the demangled buffer, so the comparison must precede the free.
    const bool matches = name == className || name.ends_with("::" + std::string(className));
    std::free(demangled);
    return matches;
}

bool IsOrDerivesFrom(const std::type_info& type, std::string_view className)
{
    if (IsNamed(type, className))
        return true;
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type))
        return IsOrDerivesFrom(*single->__base_type, className);
    // A class with several or virtual bases has this kind of type information. One without bases
    // has neither kind, so the cast gives null and the search ends in false.
    const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
    return several &&
           std::ranges::any_of(std::span(+several->__base_info, several->__base_count),
                               [&](const auto& base) { return IsOrDerivesFrom(*base.__base_type, className); });
}

} // namespace

std::vector<const Text*> ShownLabels()
{
    std::vector<const Text*> shown;
    std::ranges::copy_if(Scene::FindAll<Text>(), std::back_inserter(shown), &Text::IsShown);
    return shown;
}

bool IsShowing(std::string_view text)
{
    return std::ranges::any_of(Scene::FindAll<Text>(), [text](const Text* label) {
        return label->text.find(text) != std::string::npos && label->IsShown();
    });
}

std::vector<const Object*> ObjectsWithComponent(std::string_view className)
{
    std::vector<const Object*> objects;
    for (const Component* component : Scene::FindAll<Component>()) {
        if (IsOrDerivesFrom(*component->Kind().info, className) &&
            std::ranges::count(objects, &component->Owner()) == 0)
            objects.push_back(&component->Owner());
    }
    return objects;
}
