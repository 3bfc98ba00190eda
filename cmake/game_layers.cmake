# The game builds one static library a layer, bottom to top. A layer sees only the folders it
# names: its sources are compiled against a view of the source tree (build/layers/NAME/) made of
# links to those folders (or, for a folder named "DIR/*", to the files at DIR's root and none of
# its subfolders, as the host interface is seen without its backends), so an include of a layer
# above or beside it is a missing file and the compiler stops the build there.
#
#   qm_game_layer(NAME DIRS folder... SEES folder-or-file... LINKS target...)
#
# DIRS are the folders whose .cpp files the library builds (DIR/* builds DIR's root only); a
# layer always sees its own DIRS. LINKS are the layers beneath it (public, so a program links
# the whole stack in order).
set(QM_GAME_LAYERS)

function(qm_layer_view view entry)
  set(src ${CMAKE_SOURCE_DIR}/${entry})
  if(entry MATCHES "^(.*)/\\*$")
    set(dir ${CMAKE_MATCH_1})
    file(MAKE_DIRECTORY ${view}/${dir})
    file(GLOB _files LIST_DIRECTORIES false CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*)
    foreach(f ${_files})
      get_filename_component(_n ${f} NAME)
      if(NOT EXISTS ${view}/${dir}/${_n})
        file(CREATE_LINK ${f} ${view}/${dir}/${_n} SYMBOLIC)
      endif()
    endforeach()
    return()
  endif()
  if(NOT EXISTS ${src})
    message(FATAL_ERROR "Game layer view: ${entry} does not exist")
  endif()
  get_filename_component(_parent ${view}/${entry} DIRECTORY)
  file(MAKE_DIRECTORY ${_parent})
  if(IS_DIRECTORY ${view}/${entry} AND NOT IS_SYMLINK ${view}/${entry})
    # Files at its root are seen already: the whole folder is seen now.
    file(REMOVE_RECURSE ${view}/${entry})
  endif()
  if(NOT EXISTS ${view}/${entry})
    file(CREATE_LINK ${src} ${view}/${entry} SYMBOLIC)
  endif()
endfunction()

function(qm_game_layer name)
  cmake_parse_arguments(L "" "" "DIRS;SEES;LINKS" ${ARGN})
  set(view ${CMAKE_BINARY_DIR}/layers/${name})
  file(REMOVE_RECURSE ${view})
  file(MAKE_DIRECTORY ${view})
  set(_sources)
  # Whole folders first, so that a "DIR/*" entry beside one of DIR's subfolders keeps both.
  set(_entries ${L_SEES} ${L_DIRS})
  list(REMOVE_DUPLICATES _entries)
  set(_roots ${_entries})
  list(FILTER _roots INCLUDE REGEX "/\\*$")
  list(FILTER _entries EXCLUDE REGEX "/\\*$")
  foreach(e ${_roots} ${_entries})
    qm_layer_view(${view} ${e})
  endforeach()
  foreach(d ${L_DIRS})
    string(REGEX REPLACE "/\\*$" "" d ${d})
    file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND _sources ${_src})
  endforeach()
  list(FILTER _sources EXCLUDE REGEX "/app/main\\.cpp$")
  add_library(${name} STATIC ${_sources})
  target_include_directories(${name} PRIVATE ${view})
  target_compile_options(${name} PRIVATE ${QM_WARNINGS})
  target_link_libraries(${name} PUBLIC quillmere_engine ${L_LINKS})
  set(QM_GAME_LAYERS ${QM_GAME_LAYERS} ${name} PARENT_SCOPE)
endfunction()
