#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks and runs them. Arguments go to Google Benchmark.
set -euo pipefail
cd "$(dirname "$0")"

tools/install_packages.sh xvfb
tools/build.sh release benchmarks
exec build/release/bin/benchmarks "$@"
