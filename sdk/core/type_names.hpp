#pragma once

#include <string>
#include <typeinfo>

/// The type's name as written in code, with its namespaces.
std::string FullTypeName(const std::type_info& type);

/// The same without namespaces.
std::string ClassName(const std::type_info& type);
