# Run by CPack once the package's files are staged: a Debian package keeps the game's program
# in /usr/games (the game finds share/tezmo from there just as from bin/).
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
set(staged ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
if(EXISTS ${staged}/bin/tezmo)
    file(MAKE_DIRECTORY ${staged}/games)
    file(RENAME ${staged}/bin/tezmo ${staged}/games/tezmo)
    file(GLOB left ${staged}/bin/*)
    if(NOT left)
        file(REMOVE_RECURSE ${staged}/bin)
    endif()
endif()
