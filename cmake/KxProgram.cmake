include(${CMAKE_CURRENT_LIST_DIR}/WinxResources.cmake)

# kx_source_library(<name> <sources...>)
# A library of sources that are compiled into each target linking it (an
# interface library), with that target's definitions: the readers' capacities
# and the viewers' settings are chosen per program at build time.
function(kx_source_library name)
  add_library(${name} INTERFACE)
  target_sources(${name} INTERFACE ${ARGN})
  target_include_directories(${name} INTERFACE ${KX_SOURCE_ROOT})
endfunction()

# kx_add_program(<name> SOURCES <files...> [LIBRARIES <source libraries...>]
#                [DEFINITIONS <defs...>] [RESOURCES <file.rc>])
# Builds one program: a WIN32 executable against the real API on Windows,
# an executable linked with winx on Linux. The frame (kx_frame) and the
# libraries named are compiled into the program with its definitions.
# The .rc file goes to the resource compiler on Windows; on Linux it is turned
# into a generated source that embeds the same resources for winx.
function(kx_add_program name)
  cmake_parse_arguments(KX "" "RESOURCES" "SOURCES;LIBRARIES;DEFINITIONS" ${ARGN})
  set(sources ${KX_SOURCES})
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
  target_link_libraries(${name} PRIVATE kx_frame ${KX_LIBRARIES})
  target_include_directories(${name} PRIVATE ${KX_SOURCE_ROOT})
  target_compile_definitions(${name} PRIVATE ${KX_DEFINITIONS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
endfunction()

set(KX_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. CACHE INTERNAL "")
