/*
 * Demangles a type's runtime name and, for the short form, cuts off its namespaces.
 */
#include "sdk/core/type_names.hpp"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

std::string FullTypeName(const std::type_info& type)
{
    // The demangler allocates with malloc, hence std::free. It returns null on failure, and the
    // raw name is used instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

std::string ClassName(const std::type_info& type)
{
    const std::string name = FullTypeName(type);
    // The search stops at the first '<', so scopes inside template arguments do not count:
    // a::List<b::Item> gives List<b::Item>.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}
