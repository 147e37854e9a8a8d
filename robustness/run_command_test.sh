#!/usr/bin/env bash
# The ./run command given a name that is no program of the suite, or no name:
# it says so on standard error with the list of the programs, exits with
# status 2, and builds nothing.
#   run_command_test.sh PATH-OF-RUN "PROGRAM PROGRAM ..."
set -uo pipefail
run=$1
expected=$(tr ' ' '\n' <<<"$2" | sort)
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# check FIRST-LINE ARGS...: runs ./run with ARGS and checks what it does.
check() {
  local first=$1
  shift
  local out err status
  err=$("$run" "$@" 2>&1 >/dev/null)
  status=$?
  out=$("$run" "$@" 2>/dev/null)
  [ "$status" -eq 2 ] || fail "./run $*: status $status, not 2"
  [ -z "$out" ] || fail "./run $*: wrote to standard output: $out"
  [ "$(head -n 1 <<<"$err")" = "$first" ] || fail "./run $*: first line: $(head -n 1 <<<"$err")"
  grep -q "Building" <<<"$err" && fail "./run $*: built something"
  [ "$(grep '^  ' <<<"$err" | sed 's/^  //' | sort)" = "$expected" ] ||
    fail "./run $*: the programs listed are not the programs of the suite"
}

check "usage: ./run PROGRAM"
check "usage: ./run PROGRAM" american-lattice extra
for name in nosuch help clean all platform pause-probe robustness_tests ../run "" "-h"; do
  check "./run: '$name' is not a program of the suite. The programs:" "$name"
done

[ "$failures" -eq 0 ] && echo "all checks passed"
exit $((failures > 0))
