# cmake -DFORBIDDEN=<file> -DLISTS=<file;...> [-DSYSTEM=<dir;...>] -P CheckIncludeDirs.cmake
# FORBIDDEN holds include directories (;-separated) that no listed module may compile with; each
# file in LISTS holds one module's include directories, named after the module. SYSTEM lists the
# compiler's own search directories, which every compile has anyway and so are no one's to forbid.
cmake_minimum_required(VERSION 3.25)
file(READ ${FORBIDDEN} forbidden)
if(SYSTEM)
  list(REMOVE_ITEM forbidden ${SYSTEM})
endif()
set(failed)
foreach(f ${LISTS})
  get_filename_component(module ${f} NAME_WE)
  file(READ ${f} dirs)
  foreach(d ${dirs})
    if(d IN_LIST forbidden)
      list(APPEND failed "${module}: ${d}")
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES failed)
if(failed)
  list(JOIN failed "\n  " text)
  message(FATAL_ERROR "These modules must reach cairo, pango, SDL and librsvg only through the platform's own types, "
                      "yet get their include directories:\n  ${text}")
endif()
