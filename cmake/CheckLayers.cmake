# SPDX-FileCopyrightText: 2026 Fernhollow Software
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DSOURCE_DIR=<src> -P CheckLayers.cmake: fails when a file of SOURCE_DIR includes a
# header of a layer above or beside its own (the layers are in SlabrookLayers.cmake).
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/SlabrookLayers.cmake)
slabrook_check_layers(${SOURCE_DIR})
