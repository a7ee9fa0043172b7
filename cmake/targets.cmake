# A target whose only job is to precompile headers for others to reuse.
function(add_precompiled_headers name)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
    set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
    target_link_libraries(${name} PRIVATE everywhere)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

# A unity build compiles up to eight files of one folder together, which about halves the time of a clean build. The
# price is that a file-local name must be unique within its folder.
function(group_by_folder)
    foreach(source IN LISTS ARGN)
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${CMAKE_SOURCE_DIR})
        string(MAKE_C_IDENTIFIER ${folder} group)
        list(LENGTH files_of_${group} place)
        list(APPEND files_of_${group} ${source})
        math(EXPR batch "${place} / 8")
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group}_${batch})
    endforeach()
endfunction()

# Every .cpp file in and below a folder, but for a main.cpp.
function(find_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    group_by_folder(${sources})
    set(${result} ${sources} ${CMAKE_BINARY_DIR}/empty.cpp PARENT_SCOPE)
endfunction()

function(add_folder_library name folder)
    find_sources(sources ${folder})
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES UNITY_BUILD_MODE GROUP)
endfunction()

function(add_folder_executable name folder)
    find_sources(sources ${folder})
    add_executable(${name} ${sources})
    set_target_properties(${name} PROPERTIES UNITY_BUILD_MODE GROUP)
endfunction()

# A folder of the game, standing on the layers named after it.
function(add_layer name folder)
    add_folder_library(${name} ${folder})
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()

add_precompiled_headers(common_headers ${COMMON_HEADERS})
