# SPDX-FileCopyrightText: 2026 Fernhollow Software
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack once the package is built (CPACK_POST_BUILD_SCRIPTS). CPack gives any package with
# a library in /usr/lib postinst and postrm scripts that call ldconfig; the package's own ldconfig
# trigger does that work, so the scripts come out again and the package is put back together.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    set(tree "${CPACK_TOPLEVEL_DIRECTORY}/without-ldconfig-scripts")
    file(REMOVE_RECURSE "${tree}")
    execute_process(COMMAND dpkg-deb --raw-extract "${package}" "${tree}" RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "dpkg-deb could not unpack ${package}")
    endif()
    file(REMOVE "${tree}/DEBIAN/postinst" "${tree}/DEBIAN/postrm")
    execute_process(COMMAND dpkg-deb --root-owner-group --build "${tree}" "${package}"
                    RESULT_VARIABLE failed OUTPUT_QUIET)
    if(failed)
        message(FATAL_ERROR "dpkg-deb could not build ${package} again")
    endif()
    file(REMOVE_RECURSE "${tree}")
endforeach()
