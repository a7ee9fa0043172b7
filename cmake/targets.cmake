# A target whose only job is to precompile headers for others to reuse.
function(add_precompiled_headers name)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PRIVATE everywhere)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

# Every .cpp file in and below a folder, but for a main.cpp.
function(find_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} ${CMAKE_BINARY_DIR}/empty.cpp PARENT_SCOPE)
endfunction()

function(add_folder_library name folder)
    find_sources(sources ${folder})
    add_library(${name} STATIC ${sources})
endfunction()

# A folder of the game, standing on the layers named after it.
function(add_layer name folder)
    add_folder_library(${name} ${folder})
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()

add_precompiled_headers(common_headers ${COMMON_HEADERS})
