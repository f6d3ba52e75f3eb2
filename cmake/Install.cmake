# Installing the game like any desktop program, and its Debian package.
#
#   cmake --install build [--prefix P]   program in bin/, resources in share/tezmo/, the
#                                         desktop entry, icons, metainfo and manual page
#   cpack -G DEB (in a build folder)      the same as a .deb, the program in /usr/games
#
# The game finds its resources beside its own program (share/tezmo next to bin/ or games/),
# else in the data directory compiled in below: never through the current directory or the
# source tree. A build folder links resources/ beside its programs so they run in place.

include(GNUInstallDirs)

# The one place the game's version lives: the package, the metainfo release and the manual
# page take it from here.
set(TEZMO_VERSION 1.0.0)
set(TEZMO_RELEASE_DATE 2027-01-01)
set(TEZMO_MAINTAINER "Tezmo developers <developers@tezmo.org>" CACHE STRING
    "Maintainer named in the Debian package")
set(TEZMO_APP_ID org.tezmo.Tezmo)
set(TEZMO_INSTALL_DATA_DIR "${CMAKE_INSTALL_DATADIR}/tezmo")

target_compile_definitions(engine PRIVATE
    TEZMO_INSTALL_DATA_DIR="${CMAKE_INSTALL_FULL_DATADIR}/tezmo")
target_compile_definitions(tezmo PRIVATE
    TEZMO_VERSION="${TEZMO_VERSION}" TEZMO_RELEASE_DATE="${TEZMO_RELEASE_DATE}")

# --- running in the build folder -----------------------------------------------------------
set(TEZMO_PROGRAM_DIRS "")
if(TEZMO_TESTS)
    list(APPEND TEZMO_PROGRAM_DIRS tests/tools)
endif()
if(TEZMO_BENCH)
    list(APPEND TEZMO_PROGRAM_DIRS bench)
endif()
if(TEZMO_FUZZ)
    list(APPEND TEZMO_PROGRAM_DIRS fuzz)
endif()
foreach(dir "." ${TEZMO_PROGRAM_DIRS})
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/${dir})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/resources ${CMAKE_BINARY_DIR}/${dir}/resources SYMBOLIC)
endforeach()

# --- files made at build time ----------------------------------------------------------------
set(TEZMO_DIST_DIR ${CMAKE_BINARY_DIR}/dist)
file(MAKE_DIRECTORY ${TEZMO_DIST_DIR})

# The manual page is written by the program from the usage text --help prints.
add_custom_command(
    OUTPUT ${TEZMO_DIST_DIR}/tezmo.6.gz
    COMMAND $<TARGET_FILE:tezmo> --man > ${TEZMO_DIST_DIR}/tezmo.6
    COMMAND gzip -9nf ${TEZMO_DIST_DIR}/tezmo.6
    DEPENDS tezmo
    COMMENT "Writing the manual page tezmo.6"
    VERBATIM)

configure_file(${CMAKE_SOURCE_DIR}/packaging/${TEZMO_APP_ID}.metainfo.xml.in
               ${TEZMO_DIST_DIR}/${TEZMO_APP_ID}.metainfo.xml @ONLY)

execute_process(COMMAND date -u -R -d ${TEZMO_RELEASE_DATE}
                OUTPUT_VARIABLE TEZMO_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${TEZMO_DIST_DIR}/changelog @ONLY)
add_custom_command(
    OUTPUT ${TEZMO_DIST_DIR}/changelog.gz
    COMMAND gzip -9nkf ${TEZMO_DIST_DIR}/changelog
    DEPENDS ${TEZMO_DIST_DIR}/changelog
    VERBATIM)

# The icon at the hicolor theme's usual sizes, drawn from the SVG the art generator writes.
set(TEZMO_ICON_SVG ${CMAKE_SOURCE_DIR}/packaging/tezmo.svg)
set(TEZMO_ICON_SIZES 16 22 24 32 48 64 128 256 512)
find_program(TEZMO_RSVG_CONVERT rsvg-convert)
set(TEZMO_ICON_PNGS)
if(TEZMO_RSVG_CONVERT)
    foreach(size ${TEZMO_ICON_SIZES})
        set(png ${TEZMO_DIST_DIR}/icons/${size}x${size}/tezmo.png)
        add_custom_command(
            OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${TEZMO_DIST_DIR}/icons/${size}x${size}
            COMMAND ${TEZMO_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${TEZMO_ICON_SVG}
            DEPENDS ${TEZMO_ICON_SVG}
            VERBATIM)
        list(APPEND TEZMO_ICON_PNGS ${png})
    endforeach()
else()
    message(WARNING "tezmo: rsvg-convert is missing (scripts/install-deps installs it): "
                    "only the scalable icon is installed")
endif()

# Everything `cmake --install` copies, without the tests and benchmarks.
add_custom_target(tezmo_dist ALL
    DEPENDS tezmo ${TEZMO_DIST_DIR}/tezmo.6.gz ${TEZMO_DIST_DIR}/changelog.gz ${TEZMO_ICON_PNGS})
if(TEZMO_TESTS)
    # The end-to-end tests install the game and build its package.
    add_dependencies(tests tezmo_dist)
endif()

# --- install rules ---------------------------------------------------------------------------
install(TARGETS tezmo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/ DESTINATION ${TEZMO_INSTALL_DATA_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${TEZMO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TEZMO_DIST_DIR}/${TEZMO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TEZMO_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
if(TEZMO_RSVG_CONVERT)
    foreach(size ${TEZMO_ICON_SIZES})
        install(FILES ${TEZMO_DIST_DIR}/icons/${size}x${size}/tezmo.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
endif()
install(FILES ${TEZMO_DIST_DIR}/tezmo.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${TEZMO_DIST_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# --- the Debian package ----------------------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tezmo)
set(CPACK_PACKAGE_VERSION ${TEZMO_VERSION})
set(CPACK_PACKAGE_CONTACT ${TEZMO_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "portrait puzzle-battle game with a chain-dragging hero")
set(CPACK_PACKAGE_DESCRIPTION
    "On an 11 x 7 board of coloured bricks you drag a chain of same-coloured
neighbours from the hero; he walks it, breaking bricks and striking monsters,
then fires his skills. Monsters walk or strike back. Clear waves for gold and
experience, pick a new skill, buff or chain at every level-up, and spend gold
on permanent upgrades between runs.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Found at run time, so shlibdeps cannot see them: the font the game draws with, and
# fontconfig, which finds it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei, fontconfig")
# Debian keeps games in /usr/games; `cmake --install` keeps the usual bin/.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/DebianLayout.cmake)
include(CPack)
