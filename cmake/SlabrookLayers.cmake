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

# The layers of src/, each folder with the folders (or single headers) it may include from:
# layers point one way, platform <- settings <- subsystems <- shell <- app. The estimator is
# the window-free core and reads no settings; the printer setup library is a deliverable of its
# own, of which the program sees only the public C header.
set(SLABROOK_LAYERS
    platform
    platformwidgets settings estimator
    jobfiles jobdocument printing jobwidgets mixyourown printersetup
    shell app)
set(SLABROOK_LAYER_platform)
set(SLABROOK_LAYER_platformwidgets platform)
set(SLABROOK_LAYER_settings platform)
set(SLABROOK_LAYER_estimator platform)
set(SLABROOK_LAYER_jobfiles estimator platform)
set(SLABROOK_LAYER_jobdocument jobfiles estimator settings platform)
set(SLABROOK_LAYER_printing estimator settings platform platformwidgets printersetup/qtrnpsd.h)
set(SLABROOK_LAYER_jobwidgets jobdocument jobfiles estimator settings platform platformwidgets)
set(SLABROOK_LAYER_mixyourown printing estimator settings platform platformwidgets)
set(SLABROOK_LAYER_printersetup platform platformwidgets)
set(SLABROOK_LAYER_shell mixyourown jobwidgets printing jobdocument jobfiles estimator settings platform platformwidgets)
set(SLABROOK_LAYER_app shell mixyourown jobwidgets printing jobdocument jobfiles estimator settings platform
                       platformwidgets)

# slabrook_check_layers(source_dir)
# Fails with every include, under source_dir, of a folder its own folder may not include from,
# and with every folder that has no place in the layers.
function(slabrook_check_layers source_dir)
    set(problems "")
    file(GLOB folders LIST_DIRECTORIES true RELATIVE ${source_dir} ${source_dir}/*)
    foreach(folder IN LISTS folders)
        if(IS_DIRECTORY ${source_dir}/${folder} AND NOT folder IN_LIST SLABROOK_LAYERS)
            string(APPEND problems "  src/${folder} has no place in the layers (cmake/SlabrookLayers.cmake)\n")
        endif()
    endforeach()
    foreach(folder IN LISTS SLABROOK_LAYERS)
        file(GLOB_RECURSE files ${source_dir}/${folder}/*.h ${source_dir}/${folder}/*.cpp ${source_dir}/${folder}/*.c)
        foreach(path IN LISTS files)
            file(STRINGS ${path} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
            foreach(line IN LISTS includes)
                string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
                string(REGEX MATCH "^[^/]+" top "${header}")
                if(top STREQUAL folder OR NOT top IN_LIST SLABROOK_LAYERS OR header STREQUAL top)
                    continue() # its own, a folder of its own (help/, tools/), or beside it
                endif()
                if(NOT top IN_LIST SLABROOK_LAYER_${folder} AND NOT header IN_LIST SLABROOK_LAYER_${folder})
                    file(RELATIVE_PATH shown ${source_dir}/.. ${path})
                    string(APPEND problems "  ${shown} includes ${header}: ${folder} may not include from ${top}\n")
                endif()
            endforeach()
        endforeach()
    endforeach()
    if(problems)
        message(FATAL_ERROR "Includes that run against the layers:\n${problems}")
    endif()
endfunction()
