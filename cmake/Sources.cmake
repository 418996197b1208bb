# Sources are collected per folder so that a new file needs no build edit.
function(hexfall_glob out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

function(hexfall_target_defaults target)
  target_compile_options(${target} PRIVATE ${HEXFALL_WARNINGS})
endfunction()
