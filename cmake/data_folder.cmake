# The executables look for content/ and fonts/ beside themselves. Content is linked, so an edit needs no build.
find_file(FONT_FILE Comfortaa-Bold.ttf PATHS /usr/share/fonts/truetype/comfortaa REQUIRED)
set(data_folder ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})

add_custom_command(
    OUTPUT ${data_folder}/fonts/Comfortaa-Bold.ttf
    COMMAND ${CMAKE_COMMAND} -E copy ${FONT_FILE} ${data_folder}/fonts/Comfortaa-Bold.ttf
    DEPENDS ${FONT_FILE})
add_custom_target(data_folder DEPENDS ${data_folder}/fonts/Comfortaa-Bold.ttf)

file(MAKE_DIRECTORY ${data_folder})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content ${data_folder}/content SYMBOLIC)
