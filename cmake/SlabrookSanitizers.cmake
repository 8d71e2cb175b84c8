# SPDX-FileCopyrightText: 2026 Fernhollow Software
# SPDX-License-Identifier: GPL-3.0-or-later
# The sanitizer build: every target under AddressSanitizer and UndefinedBehaviorSanitizer, the
# first undefined behaviour ending the program. The runtime is clang's shared one, because the
# printer setup library is a shared object loaded into other programs: with the static runtime
# it could only be loaded into an executable that carries the runtime itself.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "SLABROOK_SANITIZE needs clang (CXX=clang++ CC=clang)")
endif()
set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
add_compile_options(${sanitizers} -fno-omit-frame-pointer)
add_link_options(${sanitizers} -shared-libasan)

# Found by the executables without LD_LIBRARY_PATH.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libclang_rt.asan-x86_64.so
                OUTPUT_VARIABLE asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(asan_runtime_dir "${asan_runtime}" DIRECTORY)
add_link_options(-Wl,-rpath,${asan_runtime_dir})
set(SLABROOK_ASAN_RUNTIME "${asan_runtime}" CACHE INTERNAL "")
