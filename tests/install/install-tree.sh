#!/usr/bin/env bash
# Installs the build into a fresh prefix for the checks of the installed tree.
set -euo pipefail
build=$1
prefix=$2
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
