# SPDX-FileCopyrightText: 2026 Fernhollow Software
# SPDX-License-Identifier: GPL-3.0-or-later
# slabrook_check_window_free(target ...)
# Stops configuration when one of the named libraries reaches Qt6::Widgets through its link
# libraries, naming the chain of targets that leads there. Call it once every target exists.
# A name that is no target in this build is skipped, so a library may be listed before it lands.
#
# Only targets are followed, through LINK_LIBRARIES and INTERFACE_LINK_LIBRARIES of each one;
# generator expressions, flags and plain library files are passed over. A static library's
# private links still show in its own LINK_LIBRARIES, so they are followed too.
function(slabrook_check_window_free)
    set(widgets Qt6::Widgets)
    if(TARGET Qt6::Widgets)
        get_target_property(real Qt6::Widgets ALIASED_TARGET)
        if(real)
            set(widgets ${real})
        endif()
    endif()

    foreach(root IN LISTS ARGN)
        if(NOT TARGET ${root})
            continue()
        endif()
        # Breadth first, remembering where each target was reached from, to print the path.
        set(queue ${root})
        set(seen ${root})
        string(MAKE_C_IDENTIFIER "${root}" key)
        set(from_${key} "")
        while(queue)
            list(POP_FRONT queue current)
            set(links "")
            foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
                get_target_property(value ${current} ${property})
                if(value)
                    list(APPEND links ${value})
                endif()
            endforeach()
            foreach(link IN LISTS links)
                if(link MATCHES "\\$<" OR link MATCHES "^::@" OR NOT TARGET "${link}")
                    continue()
                endif()
                get_target_property(real "${link}" ALIASED_TARGET)
                if(real)
                    set(link ${real})
                endif()
                if(link IN_LIST seen)
                    continue()
                endif()
                list(APPEND seen ${link})
                string(MAKE_C_IDENTIFIER "${link}" key)
                set(from_${key} ${current})
                if(link STREQUAL widgets)
                    set(path ${link})
                    set(step ${current})
                    while(NOT step STREQUAL "")
                        list(PREPEND path ${step})
                        string(MAKE_C_IDENTIFIER "${step}" key)
                        set(step "${from_${key}}")
                    endwhile()
                    list(JOIN path " -> " chain)
                    message(FATAL_ERROR
                        "${root} must not link Qt Widgets, but reaches it: ${chain}\n"
                        "Move the widget code into a separate widgets library, or drop the link.")
                endif()
                list(APPEND queue ${link})
            endforeach()
        endwhile()
    endforeach()
endfunction()
