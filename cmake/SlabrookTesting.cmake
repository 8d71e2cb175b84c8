# SPDX-FileCopyrightText: 2026 Fernhollow Software
# SPDX-License-Identifier: GPL-3.0-or-later
# slabrook_add_test(NAME name SOURCES ... LIBS ... [GUI])
# One QtTest executable registered with CTest. GUI tests run on the offscreen platform;
# every test gets its own HOME and XDG folders so that no test reads or writes the user's files.
function(slabrook_add_test)
    cmake_parse_arguments(T "GUI" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBS})
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    set(sandbox ${CMAKE_BINARY_DIR}/test-home/${T_NAME})
    # No print server unless the test asks for the private one (slabrook_use_cups): the system's
    # own is never asked, and a test that prints by mistake finds none.
    set(env "HOME=${sandbox}" "XDG_DATA_HOME=${sandbox}/data" "XDG_CONFIG_HOME=${sandbox}/config"
            "LC_ALL=C.UTF-8" "LANG=C.UTF-8" "CUPS_SERVER=${CMAKE_BINARY_DIR}/no-print-service.sock")
    if(T_GUI)
        list(APPEND env "QT_QPA_PLATFORM=offscreen")
    endif()
    set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "${env}")
endfunction()
