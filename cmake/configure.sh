# Sourced by ./run and ./run-tests.
# configure DIR [CMAKE-OPTIONS...]: configures the build folder DIR of the
# suite, with the Ninja generator where ninja is installed and Make where it
# is not. A folder configured before keeps the generator it has.
configure() {
  local dir=$1
  shift
  local generator=()
  if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null; then
    generator=(-G Ninja)
  fi
  cmake -S . -B "$dir" -Wno-dev "${generator[@]}" "$@"
}
