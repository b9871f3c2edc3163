#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the generated pictures of this folder (see README.md): builds
# the generator on its own (this folder's CMakeLists.txt works stand-alone)
# and runs it on this folder. The results are committed; the program's build
# never runs this.
#
#   assets/generate.sh [BUILD_DIR]     (default: build-assets-generator/ at
#                                       the top of the repository)
# Needs CMake, a C++20 compiler, Qt 6 (Gui) and giflib (Debian: libgif-dev).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-"$here/../build-assets-generator"}
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --target cetvel_asset_generator
"$build/cetvel_asset_generator" "$here"
