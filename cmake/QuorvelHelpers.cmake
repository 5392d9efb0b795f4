# Collects the sources of a list of folders below src/ (headers and sources, picked up as they are added).
function(quorvel_collect_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS
         ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp ${PROJECT_SOURCE_DIR}/src/${dir}/*.h)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# The name the dynamic linker knows a shared library by (its SONAME: "libfoo.so.3"), for a
# library the programs open while they run instead of linking it.
function(quorvel_soname out library)
  execute_process(COMMAND ${CMAKE_READELF} -d ${library}
                  OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed ERROR_QUIET)
  if(failed OR NOT dynamic MATCHES "\\(SONAME\\)[^[]*\\[([^]]+)\\]")
    message(FATAL_ERROR "The library name (SONAME) of ${library} could not be read with '${CMAKE_READELF}'.")
  endif()
  set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

function(quorvel_warnings target)
  target_compile_options(${target} PRIVATE ${QUORVEL_WARNINGS})
endfunction()

# A program that belongs in the program folder.
function(quorvel_program target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QUORVEL_OUTPUT_DIR})
  quorvel_warnings(${target})
endfunction()

# One layer of the core: a static library over the given source folders. Its include root holds
# links to its own folders only, and it sees the folders of the layers it uses through theirs, so
# an include of a higher layer's header does not compile.
function(quorvel_layer name)
  cmake_parse_arguments(LAYER "" "" "FOLDERS;USES" ${ARGN})
  quorvel_collect_sources(sources ${LAYER_FOLDERS})
  add_library(${name} STATIC ${sources})
  quorvel_include_root(${name} ${LAYER_FOLDERS})
  target_link_libraries(${name} PUBLIC ${LAYER_USES})
  quorvel_warnings(${name})
endfunction()

# The include root of a layer's library: links to the layer's own source folders, and nothing
# else, under build/layers/<target>. The layers above the core (midi, render, ui) get theirs
# here too, so that none of them can include a header of a layer above it.
function(quorvel_include_root target)
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  file(MAKE_DIRECTORY ${root})
  foreach(folder IN LISTS ARGN)
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# Installs a link <prefix>/bin/NAME to the program NAME in the installed program folder, so that
# the program is on the PATH and still finds its companion files beside itself.
function(quorvel_install_bin_link name)
  install(CODE "file(MAKE_DIRECTORY \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR})
    file(CREATE_LINK ../${QUORVEL_INSTALL_DIR}/${name} \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${name} SYMBOLIC)")
endfunction()
