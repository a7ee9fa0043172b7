find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(NATIVE REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer glesv2 bullet-float64 freetype2 libcurl stb)

# What any file may include.
add_library(everywhere INTERFACE)
target_include_directories(everywhere INTERFACE ${CMAKE_SOURCE_DIR})
target_compile_definitions(everywhere INTERFACE GLM_FORCE_CTOR_INIT)
target_link_libraries(everywhere INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json)

# What only the engine may include.
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::NATIVE)

# Precompiled. None is ours, so no edit invalidates them.
set(COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/gtc/quaternion.hpp> <glm/mat4x4.hpp>)
