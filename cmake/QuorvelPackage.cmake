# The Debian package (`make package`, or `cpack -G DEB` in the build folder): everything
# `cmake --install` puts under /usr, with stripped programs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VENDOR Vantory)
set(CPACK_PACKAGE_CONTACT "${QUORVEL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "guitar chord and scale shapes on a fretboard")
# Debian shows the description as lines of at most 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvel shows, builds, stores and plays chord and scale shapes on a\n"
    "six-string guitar fretboard: a chord library browsed by base note, chord\n"
    "names, a voicing finder, chord diagrams and sheets, playback through a\n"
    "synthesizer or a MIDI output, text tab copies, and the command-line\n"
    "companion quorvel-tool.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/docs/Quorvel_License.txt)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(QUORVEL_HOMEPAGE_IS_REAL)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUORVEL_HOMEPAGE})
endif()
# The shared libraries the programs link (Qt with its SVG library, whose package also holds the
# SVG plugins the pictures and icons need, RtMidi, ALSA, the C++ run-time) are found by
# dpkg-shlibdeps. Listed here is what is opened at run time by name: FluidSynth (its package is
# named after its library, libfluidsynth.so.3 -> libfluidsynth3), the General MIDI sound font of
# the built-in synthesizer
# (/usr/share/sounds/sf2/default-GM.sf2, which both sound font packages provide) and the MIME
# database the chord file type is added to.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "timgm6mb-soundfont | fluid-soundfont-gm, shared-mime-info")
if(QUORVEL_FLUIDSYNTH_SONAME MATCHES "^(lib.*)\\.so\\.([0-9]+)$")
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}${CMAKE_MATCH_2}, ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "desktop-file-utils, hicolor-icon-theme, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${PROJECT_SOURCE_DIR}/cmake/debian/postinst ${PROJECT_SOURCE_DIR}/cmake/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
