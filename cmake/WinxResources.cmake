# winx_embed_resources(<target> <file.rc>)
# Compiles a program's .rc (with the headers and icons it names) into a source
# of the target, from which winx reads its menus and icons at run time: what the
# resource compiler does for the same .rc on Windows. Needs CMake 3.20 (DEPFILE
# with Makefiles). In the source tree it runs the tool built there, in a build
# against an installed winx the tool installed with it (winx::embed_resources).
function(winx_embed_resources target rc)
  if(TARGET winx::embed_resources)
    set(tool winx::embed_resources)
  else()
    set(tool embed_resources)
  endif()
  get_filename_component(rc ${rc} ABSOLUTE)
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp)
  add_custom_command(OUTPUT ${generated}
    COMMAND ${tool} ${rc} ${generated} ${generated}.d
    DEPENDS ${tool} ${rc}
    DEPFILE ${generated}.d
    COMMENT "Embedding the resources of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${generated})
endfunction()
