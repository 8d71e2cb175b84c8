# SPDX-FileCopyrightText: 2026 Fernhollow Software
# SPDX-License-Identifier: GPL-3.0-or-later
# slabrook_add_module(NAME name SOURCES ... LIBS ...)
# A part of the program that the program opens the first time it is needed, so that it starts
# without the libraries only that part uses: <build>/lib/slabrook/lib<name>.so, where the program
# looks beside its own folder (<bin>/../lib/slabrook), in the build tree as installed. The modules
# are listed in the global property SLABROOK_MODULES for the install and the program's build.
function(slabrook_add_module)
    cmake_parse_arguments(M "" "NAME" "SOURCES;LIBS" ${ARGN})
    add_library(${M_NAME} MODULE ${M_SOURCES})
    set_target_properties(${M_NAME} PROPERTIES
        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib/slabrook
        CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    # Only the entry points are exported: the static libraries linked in stay the module's own.
    # Once opened it stays (nodelete): its windows and objects live on.
    target_link_options(${M_NAME} PRIVATE -Wl,--exclude-libs,ALL -Wl,--no-undefined -Wl,-z,nodelete)
    target_link_libraries(${M_NAME} PRIVATE ${M_LIBS})
    set_property(GLOBAL APPEND PROPERTY SLABROOK_MODULES ${M_NAME})
endfunction()
