#!/usr/bin/env bash
# ./run, then ./test, in one clone: ./test switches the tests back on that ./run left off
# in the build folder's cache, and a ctest run that finds no test fails.
# Configuring is real, in a temporary build folder; building is left out (cmake --build is
# a stand-in that does nothing), and the arguments given to ./test keep it to the suite
# and to listing (-N) or an empty selection.
# Arguments: <source folder> <cmake> <ctest>
set -euo pipefail
source_dir=$1
real_cmake=$2
real_ctest=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cat > "$work/bin/cmake" <<STUB
#!/usr/bin/env bash
[ "\${1:-}" = "--build" ] && exit 0
[ -n "\${SKIP_CONFIGURE:-}" ] && exit 0
exec "$real_cmake" "\$@"
STUB
ln -s "$real_ctest" "$work/bin/ctest"
chmod +x "$work/bin/cmake"

build="$work/build"
export TIVEN_BUILD_DIR="$build"
export PATH="$work/bin:$PATH"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
cached() { grep -q "^$1:BOOL=$2\$" "$build/CMakeCache.txt"; }

# ./run configures without the tests and stops for want of a display.
if env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$source_dir/run" > "$work/run.log" 2>&1; then
  fail "./run without a display succeeded"
fi
grep -q "no display found" "$work/run.log" || fail "./run did not stop for the display: $(tail -5 "$work/run.log")"
cached TIVEN_BUILD_TESTS OFF || fail "./run did not configure with the tests off"

# With that cache left as it is, the run finds no test and fails.
if SKIP_CONFIGURE=1 "$source_dir/test" -R . > "$work/notests.log" 2>&1; then
  fail "a run that finds no test passed: $(tail -5 "$work/notests.log")"
fi
grep -q "No tests were found" "$work/notests.log" || fail "no-test run said: $(tail -5 "$work/notests.log")"

# ./test configures the tests back on and finds them.
"$source_dir/test" -N > "$work/test.log" 2>&1 || fail "./test -N failed: $(tail -5 "$work/test.log")"
cached TIVEN_BUILD_TESTS ON || fail "./test left the tests off"
cached TIVEN_BUILD_BENCHMARKS ON || fail "./test left the benchmarks off"
total=$(sed -n 's/^Total Tests: \([0-9]*\)$/\1/p' "$work/test.log")
[ "${total:-0}" -gt 50 ] || fail "./test listed ${total:-no} tests: $(tail -5 "$work/test.log")"

[ "$failures" -eq 0 ] && echo "run-then-test: ok"
exit "$failures"
