#!/usr/bin/env bash
# Closure Compiler as em++ calls it (EM_CLOSURE_COMPILER, set by src/app/CMakeLists.txt for the
# page's link): the jar that scripts/setup.sh installs here with npm ci, on Debian's Java.
exec java -jar "$(dirname "${BASH_SOURCE[0]}")/node_modules/google-closure-compiler-java/compiler.jar" "$@"
