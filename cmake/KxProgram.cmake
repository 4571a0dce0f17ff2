include(${CMAKE_CURRENT_LIST_DIR}/WinxResources.cmake)

# kx_add_program(<name> SOURCES <files...> [DEFINITIONS <defs...>] [RESOURCES <file.rc>])
# Builds one program: a WIN32 executable against the real API on Windows,
# an executable linked with winx on Linux. The frame sources are compiled into
# every program so that per-program constants can be chosen at build time.
# The .rc file goes to the resource compiler on Windows; on Linux it is turned
# into a generated source that embeds the same resources for winx.
function(kx_add_program name)
  cmake_parse_arguments(KX "" "RESOURCES" "SOURCES;DEFINITIONS" ${ARGN})
  set(sources ${KX_SOURCES} ${KX_FRAME_SOURCES})
  if(WIN32)
    if(KX_RESOURCES)
      list(APPEND sources ${KX_RESOURCES})
    endif()
    add_executable(${name} WIN32 ${sources})
    target_link_libraries(${name} PRIVATE user32 gdi32 comdlg32 opengl32 glu32)
  else()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE winx)
    if(KX_RESOURCES)
      winx_embed_resources(${name} ${KX_RESOURCES})
    endif()
  endif()
  target_include_directories(${name} PRIVATE ${KX_SOURCE_ROOT})
  target_compile_definitions(${name} PRIVATE ${KX_DEFINITIONS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
endfunction()

set(KX_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. CACHE INTERNAL "")
