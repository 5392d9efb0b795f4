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

function(quorvel_warnings target)
  target_compile_options(${target} PRIVATE ${QUORVEL_WARNINGS})
endfunction()

# A program that belongs in the program folder.
function(quorvel_program target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QUORVEL_OUTPUT_DIR})
  quorvel_warnings(${target})
endfunction()

# Installs a link <prefix>/bin/NAME to the program NAME in the installed program folder, so that
# the program is on the PATH and still finds its companion files beside itself.
function(quorvel_install_bin_link name)
  install(CODE "file(MAKE_DIRECTORY \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR})
    file(CREATE_LINK ../${QUORVEL_INSTALL_DIR}/${name} \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${name} SYMBOLIC)")
endfunction()
